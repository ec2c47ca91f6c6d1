// Representable instance of Backwards: the wrapped functor's positions, table
// and reading.  Wrapping the table F builds shares its cell.
#pragma once

#include <utility>

#include "Control/Applicative/Backwards.hpp"
#include "Core/Fn.hpp"
#include "Data/Functor/Rep/Class.hpp"

template <class F>
  requires Data::Functor::Rep::IsRepresentable<F>
struct Data::Functor::Rep::Representable<Control::Applicative::Backwards::BackwardsF<F>> {
  using rep = Rep<F>;
  template <class A>
  static Control::Applicative::Backwards::Backwards<F, A> tabulate(Fn<rep, A> h) {
    return Control::Applicative::Backwards::Backwards<F, A>(
        Representable<F>::tabulate(std::move(h)));
  }
  template <class A>
  static Fn<rep, A> index(Control::Applicative::Backwards::Backwards<F, A> x) {
    return Representable<F>::index(std::move(x).forwards());
  }
};
