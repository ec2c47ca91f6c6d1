// Representable instance of the wrapper functors (Dual, Sum, Product, Min,
// Max and the semigroup First and Last): one position, the unit, as
// Identity.
//
//   tabulate h = W (h ())   (h runs when the field is demanded)
//   index x    forces the unit position, then yields the field (x's own
//              cell, not forced)
#pragma once

#include <utility>

#include "Core/Fn.hpp"
#include "Data/Functor/Rep/Class.hpp"
#include "Data/Newtype.hpp"

template <Data::Newtype::Wrapper F>
struct Data::Functor::Rep::Representable<F> {
  using rep = Unit;
  template <class A>
  static App<F, A> tabulate(Fn<Unit, A> h) {
    return Data::Newtype::wrap<F>(h.defer(Lazy<Unit>(Unit{})));
  }
  template <class A>
  static Fn<Unit, A> index(App<F, A> x) {
    return detail::unit_index<A>(std::move(x), [](const App<F, A>& y) { return y.field(); });
  }
};
