// Representable instance of Reverse: the wrapped functor's positions, table
// and reading.  Wrapping the table F builds shares its cell.
#pragma once

#include <utility>

#include "Core/Fn.hpp"
#include "Data/Functor/Rep/Class.hpp"
#include "Data/Functor/Reverse.hpp"

template <class F>
  requires Data::Functor::Rep::IsRepresentable<F>
struct Data::Functor::Rep::Representable<Data::Functor::Reverse::ReverseF<F>> {
  using rep = Rep<F>;
  template <class A>
  static Data::Functor::Reverse::Reverse<F, A> tabulate(Fn<rep, A> h) {
    return Data::Functor::Reverse::Reverse<F, A>(Representable<F>::tabulate(std::move(h)));
  }
  template <class A>
  static Fn<rep, A> index(Data::Functor::Reverse::Reverse<F, A> x) {
    return Representable<F>::index(std::move(x).getReverse());
  }
};
