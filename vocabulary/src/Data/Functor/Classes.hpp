// Equality and order lifted to type constructors.
//
//   Eq1<F>:                     liftEq(Fn<A, Fn<B, bool>>, App<F, A>, App<F, B>) -> bool
//   Ord1<F> (superclass Eq1):   liftCompare(Fn<A, Fn<B, Ordering>>, App<F, A>, App<F, B>) ->
//   Ordering
//
// Each class has one slot, so no defaults.  The element relation is an Fn
// and receives the element cells unevaluated: it decides what to demand.
// eq1 and compare1 lift the element type's own Eq and Ord.
//
// Instances here: List (element-wise; liftCompare is lexicographic).
#pragma once

#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/List/Type.hpp"
#include "Data/Ord.hpp"

namespace Data::Functor::Classes {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;
using Data::Ord::Ordering;

template <class F>
struct Eq1;

template <class F>
concept IsEq1 = requires { sizeof(Eq1<F>); };

template <class F>
struct Ord1;

template <class F>
concept IsOrd1 = requires { sizeof(Ord1<F>); };

// ---------------------------------------------------------------------------
// Free functions

template <class A, class B, class FA, class FB>
  requires IsEq1<TagOf<FA>>
bool liftEq(Fn<A, Fn<B, bool>> eq, FA x, FB y) {
  return Eq1<TagOf<FA>>::liftEq(std::move(eq), std::move(x), std::move(y));
}
template <class A, class B, class FA, class FB>
  requires IsOrd1<TagOf<FA>>
Ordering liftCompare(Fn<A, Fn<B, Ordering>> cmp, FA x, FB y) {
  return Ord1<TagOf<FA>>::liftCompare(std::move(cmp), std::move(x), std::move(y));
}

// eq1 = liftEq (==)
template <class FA>
  requires IsEq1<TagOf<FA>> && Data::Eq::IsEq<ElemOf<FA>>
bool eq1(FA x, FA y) {
  using A = ElemOf<FA>;
  auto eq = core::fn2<A, A, bool>([](const A& a, const A& b) { return Data::Eq::Eq<A>::eq(a, b); });
  return Eq1<TagOf<FA>>::liftEq(eq, std::move(x), std::move(y));
}
// compare1 = liftCompare compare
template <class FA>
  requires IsOrd1<TagOf<FA>> && Data::Ord::IsOrd<ElemOf<FA>>
Ordering compare1(FA x, FA y) {
  using A = ElemOf<FA>;
  auto cmp = core::fn2<A, A, Ordering>(
      [](const A& a, const A& b) { return Data::Ord::Ord<A>::compare(a, b); });
  return Ord1<TagOf<FA>>::liftCompare(cmp, std::move(x), std::move(y));
}

}  // namespace Data::Functor::Classes

// ---------------------------------------------------------------------------
// Lists

template <>
struct Data::Functor::Classes::Eq1<Data::List::ListF> {
  template <class A, class B>
  static bool liftEq(Fn<A, Fn<B, bool>> eq, Data::List::List<A> xs, Data::List::List<B> ys) {
    return Data::Eq::detail::lists_equal_by(
        [&eq](const Lazy<A>& x, const Lazy<B>& y) { return eq.call(x).force().call(y).force(); },
        std::move(xs), std::move(ys));
  }
};

template <>
struct Data::Functor::Classes::Ord1<Data::List::ListF> {
  using eq1 = Eq1<Data::List::ListF>;
  template <class A, class B>
  static Ordering liftCompare(Fn<A, Fn<B, Ordering>> cmp, Data::List::List<A> xs,
                              Data::List::List<B> ys) {
    return Data::Ord::detail::compare_lists_by(
        [&cmp](const Lazy<A>& x, const Lazy<B>& y) { return cmp.call(x).force().call(y).force(); },
        std::move(xs), std::move(ys));
  }
};
