// Representable instance of IdentityT: the wrapped functor's positions, table
// and reading.  Wrapping the table F builds shares its cell.
#pragma once

#include <utility>

#include "Control/Monad/Trans/Identity.hpp"
#include "Core/Fn.hpp"
#include "Data/Functor/Rep/Class.hpp"

template <class F>
  requires Data::Functor::Rep::IsRepresentable<F>
struct Data::Functor::Rep::Representable<Control::Monad::Trans::Identity::IdentityTF<F>> {
  using rep = Rep<F>;
  template <class A>
  static Control::Monad::Trans::Identity::IdentityT<F, A> tabulate(Fn<rep, A> h) {
    return Control::Monad::Trans::Identity::IdentityT<F, A>(
        Representable<F>::tabulate(std::move(h)));
  }
  template <class A>
  static Fn<rep, A> index(Control::Monad::Trans::Identity::IdentityT<F, A> x) {
    return Representable<F>::index(std::move(x).runIdentityT());
  }
};
