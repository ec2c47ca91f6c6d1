// Representable instance of Tagged: one position, the unit.
//
//   tabulate h = Tagged (h ())   (h runs when the value is demanded)
//   index x    forces the unit position, then yields the value (forcing
//              the box, not the value)
#pragma once

#include <utility>

#include "Core/Fn.hpp"
#include "Data/Functor/Rep/Class.hpp"
#include "Data/Tagged.hpp"

template <class S>
struct Data::Functor::Rep::Representable<Data::Tagged::TaggedF<S>> {
  using rep = Unit;
  template <class A>
  static Data::Tagged::Tagged<S, A> tabulate(Fn<Unit, A> h) {
    return Data::Tagged::tagged<S>(h.defer(Lazy<Unit>(Unit{})));
  }
  template <class A>
  static Fn<Unit, A> index(Data::Tagged::Tagged<S, A> x) {
    return detail::unit_index<A>(std::move(x),
                                 [](const Data::Tagged::Tagged<S, A>& y) { return y.untag(); });
  }
};
