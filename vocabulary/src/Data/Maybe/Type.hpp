// The optional-value type Maybe and its basic functions; the class
// instances are in Data/Maybe.hpp.
#pragma once

#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"

namespace Data::Maybe {

using core::CellRef;
using core::Fn;
using core::Lazy;

struct MaybeF;

// Repr: the element's cell, or null for Nothing.  Just never forces its field.
template <class A>
class Maybe : public core::Data<CellRef> {
 public:
  using tag = MaybeF;
  using elem = A;
  using Data::Data;

  // Nothing.
  Maybe() : Data(nothing_cell()) {}
  static Maybe just(Lazy<A> a) { return core::construct<Maybe>(std::move(a).take_cell()); }

  bool isJust() const { return static_cast<bool>(whnf()); }
  bool isNothing() const { return !whnf(); }
  // The field of a Just (forces the constructor only).
  Lazy<A> fromJust() const {
    const CellRef& r = whnf();
    if (!r) core::error("Maybe.fromJust: Nothing");
    return Lazy<A>(r);
  }

 private:
  static CellRef nothing_cell() {
    return core::constant_cell<CellRef>(CellRef());
  }
};

struct MaybeF {
  template <class A>
  using apply = Maybe<A>;
};

template <class A>
Maybe<A> Just(Lazy<A> a) {
  return Maybe<A>::just(std::move(a));
}
template <class A>
Maybe<A> Nothing() {
  return Maybe<A>();
}

// maybe d f m
template <class A, class B>
Lazy<B> maybe(Lazy<B> d, Fn<A, B> f, Maybe<A> m) {
  const CellRef& r = m.whnf();
  if (!r) return d;
  return f(Lazy<A>(r));
}

template <class A>
Lazy<A> fromMaybe(Lazy<A> d, Maybe<A> m) {
  const CellRef& r = m.whnf();
  return r ? Lazy<A>(r) : d;
}

}  // namespace Data::Maybe
