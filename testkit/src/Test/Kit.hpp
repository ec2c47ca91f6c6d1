// Test kit: values that fail when demanded, an element that counts its live
// copies, and a type constructor that counts how often it is mapped and
// records the functions it was given.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Foldable.hpp"
#include "Data/List.hpp"

namespace Test::Kit {

using core::Fn;
using core::Lazy;
using Data::List::List;

// The size of a stress test: full size where code is optimised, divided by
// FF_STRESS_DIVISOR where every step costs many times more (the sanitizer
// build divides by 10: a hundred thousand nested demands still cross the
// stack-segment boundary many times).
#ifndef FF_STRESS_DIVISOR
#define FF_STRESS_DIVISOR 1
#endif
constexpr long stress(long n) { return n / FF_STRESS_DIVISOR; }

inline constexpr const char* kUndefined = "Test.Kit: undefined forced";

// A value that raises a ProgramError with kUndefined when demanded.
template <class T>
Lazy<T> undefined() {
  return core::bottom<T>(kUndefined);
}

// A function that must never be called.
template <class A, class B>
Fn<A, B> never() {
  return Fn<A, B>([](Lazy<A>) -> Lazy<B> { core::error("Test.Kit: never-called function was called"); });
}

// An element that counts how many of its kind are alive: a fold that must
// release what it has passed shows it by the peak of `live`.  + and < let it
// stand in a numeric or ordered monoid.
struct Tracked {
  static inline long live = 0;
  long v;
  explicit Tracked(long x) : v(x) { ++live; }
  Tracked(const Tracked& o) : v(o.v) { ++live; }
  Tracked& operator=(const Tracked&) = default;
  ~Tracked() { --live; }
  friend Tracked operator+(const Tracked& a, const Tracked& b) { return Tracked(a.v + b.v); }
  friend bool operator<(const Tracked& a, const Tracked& b) { return a.v < b.v; }
};

// Shared log of one family of Counting values.
struct CountLog final : core::RcObject {
  void destroy() const noexcept override { core::destroy_as(this); }
  std::size_t fmaps = 0;
  std::size_t folds = 0;  // traversals by foldMap
  std::vector<core::FnRef> given;  // every function passed to fmap, erased
};

struct CountingRep {
  core::Ref<CountLog> log;
  core::CellRef values;  // payload: a ListRep
};

struct CountingF;

// A list whose fmap is counted.  Every value derived by fmap shares the log.
template <class A>
class Counting : public core::Data<CountingRep> {
 public:
  using tag = CountingF;
  using elem = A;
  using Data::Data;

  static Counting make(List<A> xs, core::Ref<CountLog> log = core::make_ref<CountLog>()) {
    return core::construct<Counting>(CountingRep{std::move(log), std::move(xs).take_cell()});
  }
  const CountLog& log() const { return *whnf().log; }
  List<A> values() const { return List<A>(whnf().values); }
  // The i-th function given to fmap, at the types of the caller's choice.
  template <class X, class Y>
  Fn<X, Y> given(std::size_t i) const {
    return Fn<X, Y>(whnf().log->given.at(i));
  }
};

struct CountingF {
  template <class A>
  using apply = Counting<A>;
};

template <class A>
Counting<A> counting(std::vector<A> xs) {
  return Counting<A>::make(Data::List::from_vector(xs));
}

}  // namespace Test::Kit

template <>
struct Data::Functor::Functor<Test::Kit::CountingF> : FunctorDefaults<Test::Kit::CountingF> {
  template <class A, class B>
  static Test::Kit::Counting<B> fmap(core::Fn<A, B> f, Test::Kit::Counting<A> x) {
    const auto& r = x.whnf();
    r.log->fmaps += 1;
    r.log->given.push_back(f.base());
    return Test::Kit::Counting<B>::make(Data::List::map(f, x.values()), r.log);
  }
};

// foldMap walks the list once and counts the walk.
template <>
struct Data::Foldable::Foldable<Test::Kit::CountingF> : FoldableDefaults<Test::Kit::CountingF> {
  template <class A, class M>
  static core::Lazy<M> foldMap(core::Fn<A, M> f, Test::Kit::Counting<A> x) {
    x.whnf().log->folds += 1;
    return Foldable<Data::List::ListF>::foldMap(std::move(f), x.values());
  }
};
