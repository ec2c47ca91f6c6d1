// Test kit: values that fail when demanded, lists from and to vectors, an
// element that counts its live copies, small fixture types shared by the
// tests, and a type constructor (a list) that counts how often each of its
// Functor, Foldable, Applicative, Monad and Traversable operations is called
// and records the functions given to fmap.
//
// The rest of the kit: Test/Kit/Errors.hpp (expected failures), Test/Laws.hpp
// and Test/Laws/Classes.hpp (law harnesses), Test/Samples.hpp (sample values
// of the standard functors), Test/Samples/Triple3.hpp (a client's record
// described through Generic1), Test/Samples/Nested.hpp (values nested to any
// depth, with Show and Read).
//
// Inside a GoogleTest body the name Test is the fixture's base class
// (testing::Test): name the kit there as ::Test::Kit, or through an alias
// (namespace kit = ::Test::Kit;).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/List.hpp"
#include "Data/Maybe/Type.hpp"
#include "Data/Ord.hpp"
#include "Data/Traversable.hpp"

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

// A Lazy<T> as a T: a data value is a handle to the same cell, left
// unforced; any other value is computed now.
template <class T>
T value(Lazy<T> x) {
  if constexpr (core::IsData<T>) return T(std::move(x));
  else return x.force();
}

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

// ---------------------------------------------------------------------------
// Lists from and to vectors

// The list of the values, each in its own evaluated cell.
template <class A>
List<A> list(const std::vector<A>& xs) {
  return Data::List::from_vector(xs);
}
inline List<long> list(std::initializer_list<long> xs) {
  return Data::List::from_vector(std::vector<long>(xs));
}

// The list of the cells themselves, from the i-th on: the list shares them,
// pending or not.
template <class A>
List<A> list_of(const std::vector<Lazy<A>>& xs, std::size_t from = 0) {
  List<A> out;
  for (std::size_t i = xs.size(); i-- > from;) out = List<A>::cons(xs[i], out);
  return out;
}

// Each value in a cell of its own.
template <class A>
std::vector<Lazy<A>> lazies(const std::vector<A>& xs) {
  return std::vector<Lazy<A>>(xs.begin(), xs.end());
}

// Every element, demanded in order.
template <class A>
std::vector<A> vec(const List<A>& xs) {
  return Data::List::to_vector(xs);
}

// The first n elements (fewer if the list is shorter), demanded in order
// without building another list.
template <class A>
std::vector<A> first(const List<A>& xs, std::size_t n) {
  std::vector<A> out;
  for (auto it = xs.begin(); it != xs.end() && out.size() < n; ++it) out.push_back((*it).force());
  return out;
}

// from, from + 1, ..., to, built as it is consumed; each element a value of
// its own (not computed from the one before), three cells an element.
inline List<long> one_to(long to, long from = 1) {
  return Data::List::delay_list<long>([to, from]() -> Data::List::ListRep {
    if (from > to) return Data::List::ListRep();
    return Data::List::ListRep(
        new Data::List::ListNode(Lazy<long>(from).take_cell(), one_to(to, from + 1).take_cell()));
  });
}

// ---------------------------------------------------------------------------
// Fixture types

// Elements equal and ordered by key only (Eq and Ord below): equal keys with
// different tags show which of several equal elements an operation returns.
struct Keyed {
  long key;
  char tag;
};

// A type constructor with no instances at all.
struct NoClasses {
  template <class A>
  using apply = Data::Maybe::Maybe<A>;
};

// Two component type constructors, a parameter of a typed test.
template <class F_, class G_>
struct Components {
  using F = F_;
  using G = G_;
};

// ---------------------------------------------------------------------------
// Counting

// Shared log of one family of Counting values: how often each operation was
// called.  A value made by an operation shares the log of the operation's
// first Counting argument; pure makes a fresh log.
struct CountLog final : core::RcObject {
  void destroy() const noexcept override { core::destroy_as(this); }
  std::size_t fmaps = 0;
  std::size_t folds = 0;       // traversals by foldMap
  std::size_t aps = 0;         // <*>
  std::size_t liftA2s = 0;
  std::size_t binds = 0;       // >>=
  std::size_t traversals = 0;  // traverse (sequenceA, mapM and sequence go through it)
  std::vector<core::FnRef> given;  // every function passed to fmap, erased
};

struct CountingRep {
  core::Ref<CountLog> log;
  core::CellRef values;  // payload: a ListRep
};

struct CountingF;

// A list whose Functor, Foldable, Applicative, Monad and Traversable
// operations are counted.  Each operation does what the list's does; it
// evaluates its first Counting argument to reach the log (not the list), no
// other argument, and counts when it is called, not when its result is
// demanded.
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
  core::Ref<CountLog> log_ref() const { return whnf().log; }
  List<A> values() const { return List<A>(whnf().values); }
  // The list, without evaluating this value until the list is demanded.
  List<A> values_later() const {
    return ::Data::List::delay_list<A>([self = *this]() { return self.values(); });
  }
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

// A family of Counting values sharing one log, from lists of values.
template <class A>
std::vector<Counting<A>> countings(const std::vector<std::vector<A>>& xss,
                                   core::Ref<CountLog> log = core::make_ref<CountLog>()) {
  std::vector<Counting<A>> out;
  for (const auto& xs : xss) out.push_back(Counting<A>::make(Data::List::from_vector(xs), log));
  return out;
}

}  // namespace Test::Kit

template <>
struct Data::Eq::Eq<Test::Kit::Keyed> : EqDefaults<Test::Kit::Keyed> {
  static bool eq(const Test::Kit::Keyed& a, const Test::Kit::Keyed& b) { return a.key == b.key; }
};
template <>
struct Data::Ord::Ord<Test::Kit::Keyed> : OrdDefaults<Test::Kit::Keyed> {
  static Ordering compare(const Test::Kit::Keyed& a, const Test::Kit::Keyed& b) {
    return a.key < b.key ? Ordering::LT : a.key > b.key ? Ordering::GT : Ordering::EQ;
  }
};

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

// <*> and liftA2 are counted apart; *> and <* are the defaults (through
// <$ and <*>, and liftA2), so they show in those counts.
template <>
struct Control::Applicative::Applicative<Test::Kit::CountingF>
    : ApplicativeDefaults<Test::Kit::CountingF> {
  template <class A>
  static Test::Kit::Counting<A> pure(Lazy<A> a) {
    return Test::Kit::Counting<A>::make(Data::List::singleton(std::move(a)));
  }
  template <class A, class B>
  static Test::Kit::Counting<B> ap(Test::Kit::Counting<Fn<A, B>> fs, Test::Kit::Counting<A> xs) {
    const auto& r = fs.whnf();
    r.log->aps += 1;
    return Test::Kit::Counting<B>::make(Applicative<Data::List::ListF>::ap(fs.values(), xs.values_later()),
                                        r.log);
  }
  template <class A, class B, class C, class FA, class FB>
  static Test::Kit::Counting<C> liftA2(Fn<A, Fn<B, C>> f, FA x, FB y) {
    const auto& r = x.whnf();
    r.log->liftA2s += 1;
    return Test::Kit::Counting<C>::make(
        Applicative<Data::List::ListF>::liftA2(std::move(f), x.values(), y.values_later()), r.log);
  }
};

template <>
struct Control::Monad::Monad<Test::Kit::CountingF> : MonadDefaults<Test::Kit::CountingF> {
  template <class A, class B>
  static Test::Kit::Counting<B> bind(Test::Kit::Counting<A> xs, Fn<A, Test::Kit::Counting<B>> k) {
    const auto& r = xs.whnf();
    r.log->binds += 1;
    Fn<A, Data::List::List<B>> each(
        [k = std::move(k)](Lazy<A> a) { return Test::Kit::Counting<B>(k.call(std::move(a))).values(); });
    return Test::Kit::Counting<B>::make(Data::List::concat_map(std::move(each), xs.values()), r.log);
  }
};

template <>
struct Data::Traversable::Traversable<Test::Kit::CountingF>
    : TraversableDefaults<Test::Kit::CountingF> {
  template <class G, class A, class GB>
  static App<G, Test::Kit::Counting<ElemOf<GB>>> traverse(Fn<A, GB> f, Test::Kit::Counting<A> t) {
    using B = ElemOf<GB>;
    const auto& r = t.whnf();
    r.log->traversals += 1;
    Fn<Data::List::List<B>, Test::Kit::Counting<B>> rewrap(
        [log = r.log](const Data::List::List<B>& ys) { return Test::Kit::Counting<B>::make(ys, log); });
    return Functor<G>::fmap(std::move(rewrap),
                            Traversable<Data::List::ListF>::template traverse<G>(std::move(f), t.values()));
  }
};
