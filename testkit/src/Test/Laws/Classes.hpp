// Law harnesses for the classes of folding, traversing, comparing and text,
// in the style of Test/Laws.hpp (whose Describe<T> they use):
//
//   Laws::foldable<F>(xs)            every fold agrees with toList
//   Laws::traversable<F>(xs, f, k)   identity, fmap / foldMap through traverse,
//                                    traverse agrees with sequenceA . fmap
//   Laws::foldable1<F>(xs)           xs non-empty; every semigroup fold agrees
//                                    with toList
//   Laws::traversable1<F>(xs, f, k)  effects with an Apply that has no pure,
//                                    in toList order; fmap through traverse1;
//                                    traverse1 agrees with traverse and with
//                                    sequence1 . fmap
//   Laws::eq_ord(xs, ys)             xs strictly increasing, ys[i] equal to
//                                    xs[i] but built separately; Eq1 / Ord1
//                                    (when the type constructor has them)
//                                    agree with Eq / Ord
//   Laws::show_read(cases)           show gives the text; read (show x) gives
//                                    x back, also at precedence 11 and in
//                                    parentheses
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Foldable1.hpp"
#include "Data/Functor/Classes.hpp"
#include "Data/Functor/Const.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/List.hpp"
#include "Data/List/NonEmpty.hpp"
#include "Data/Maybe.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Traversable.hpp"
#include "Data/Traversable.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"
#include "Test/Laws.hpp"

namespace Test::Laws {

namespace detail {

// xs is taken by value and read front to back. Each element is consed onto out, so 1, 2, 3 builds
// [1], then [2,1], then [3,2,1].
template <class A>
Data::List::List<A> reverse(Data::List::List<A> xs) {
  Data::List::List<A> out;
  for (auto it = xs.begin(); it != xs.end(); ++it) out = Data::List::List<A>::cons(*it, out);
  return out;
}

// Turns each element into a one-element list. Folding with list concatenation then rebuilds the
// element order.
template <class A>
Fn<A, Data::List::List<A>> singleton_fn() {
  // The Lazy handle is moved into singleton, so the element is not forced.
  return Fn<A, Data::List::List<A>>([](Lazy<A> a) { return Data::List::singleton(std::move(a)); });
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Foldable

template <class F, class A>
void foldable(const std::vector<App<F, A>>& xs) {
  using Fo = Data::Foldable::Foldable<F>;
  using L = Data::List::List<A>;
  // cons_fn gives (:) as a curried Fn, suitable for the right folds.
  auto cons = Control::Applicative::cons_fn<A>();
  // The accumulator comes first and the element second, as foldl needs. Consing each element onto
  // the accumulator yields toList in reverse.
  auto snoc = Fn<L, Fn<A, L>>([](Lazy<L> acc) { return Fn<A, L>([acc](Lazy<A> a) { return L::cons(a, L(acc)); }); });
  for (const auto& x : xs) {
    SCOPED_TRACE(describe(x));
    // toList is the reference every fold below is compared with.
    L list = Fo::toList(x);
    // The strict and lazy right folds must both rebuild the same list. Their results are forced
    // with value before they are described.
    LAWS_EXPECT_SAME("foldr (:) [] = toList", value(Fo::foldr(cons, Lazy<L>(L()), x)), list);
    LAWS_EXPECT_SAME("foldr' (:) [] = toList", value(Fo::foldrStrict(cons, Lazy<L>(L()), x)), list);
    LAWS_EXPECT_SAME("foldMap (:[]) = toList", value(Fo::foldMap(detail::singleton_fn<A>(), x)), list);
    LAWS_EXPECT_SAME("foldMap' (:[]) = toList", value(Fo::foldMapStrict(detail::singleton_fn<A>(), x)), list);
    // With snoc, foldl over the elements 1, 2, 3 gives [3,2,1], matching the reversed reference.
    LAWS_EXPECT_SAME("foldl (flip (:)) [] = reverse . toList", value(Fo::foldl(snoc, Lazy<L>(L()), x)),
                     detail::reverse(list));
    LAWS_EXPECT_SAME("foldl' (flip (:)) [] = reverse . toList", value(Fo::foldlStrict(snoc, Lazy<L>(L()), x)),
                     detail::reverse(list));
    // length and null are compared directly with EXPECT_EQ, not through describe.
    EXPECT_EQ(Fo::length(x), Data::List::length(list)) << "law: length = length . toList";
    EXPECT_EQ(Fo::null(x), list.null()) << "law: null = null . toList";
  }
}

// ---------------------------------------------------------------------------
// Traversable.  f: a pure function; k: an effect in the list applicative.

template <class F, class A, class B>
void traversable(const std::vector<App<F, A>>& xs, Fn<A, B> f, Fn<A, Data::List::List<B>> k) {
  using T = Data::Traversable::Traversable<F>;
  using Fu = Data::Functor::Functor<F>;
  using Data::Functor::Identity::Identity;
  using Data::Functor::Identity::IdentityF;
  using Data::Maybe::Maybe;
  using Data::Maybe::MaybeF;
  using KF = Data::Functor::Const::ConstF<Data::List::List<B>>;
  using Data::List::ListF;
  // All the laws below run on each sample, and the trace names that sample.
  for (const auto& x : xs) {
    SCOPED_TRACE(describe(x));
    Fn<A, Identity<A>> pure_identity([](Lazy<A> a) { return Data::Functor::Identity::identity(a); });
    // Traversing with the Identity constructor must rebuild x unchanged, and run unwraps the
    // Identity.
    LAWS_EXPECT_SAME("traverse Identity = Identity", value(T::template traverse<IdentityF>(pure_identity, x).run()), x);
    Fn<A, Maybe<A>> just([](Lazy<A> a) { return Data::Maybe::Just(a); });
    Maybe<App<F, A>> m = T::template traverse<MaybeF>(just, x);
    // This is checked separately so the next check only calls fromJust when traverse returned a
    // Just.
    EXPECT_TRUE(m.isJust()) << "law: traverse Just = Just";
    if (m.isJust()) {
      LAWS_EXPECT_SAME("traverse Just = Just", value(m.fromJust()), x);
    }
    // f is deferred over the Lazy argument, so the element is only computed if the result is
    // described.
    Fn<A, Identity<B>> via_identity(
        [f](Lazy<A> a) { return Data::Functor::Identity::identity(f.defer(std::move(a))); });
    LAWS_EXPECT_SAME("fmap f = runIdentity . traverse (Identity . f)",
                     value(T::template traverse<IdentityF>(via_identity, x).run()), Fu::fmap(f, x));
    // Const keeps only the list k returns and discards the B. Traversing with it therefore
    // accumulates those lists in traversal order.
    Fn<A, Data::Functor::Const::Const<Data::List::List<B>, B>> via_const([k](Lazy<A> a) {
      return Data::Functor::Const::Const<Data::List::List<B>, B>(k.call(std::move(a)));
    });
    LAWS_EXPECT_SAME("foldMap k = getConst . traverse (Const . k)",
                     value(T::template traverse<KF>(via_const, x).get()),
                     value(Data::Foldable::Foldable<F>::foldMap(k, x)));
    // Both sides are lists of F B structures, one for each combination of k's choices, compared
    // through the List description.
    LAWS_EXPECT_SAME("traverse k = sequenceA . fmap k", T::template traverse<ListF>(k, x),
                     T::template sequenceA<ListF>(Fu::fmap(k, x)));
  }
}

// ---------------------------------------------------------------------------
// Foldable1.  NonEmpty is a semigroup with no identity that keeps its
// operands in order, so folding into it shows every element, in order.

template <class F, class A>
void foldable1(const std::vector<App<F, A>>& xs) {
  namespace NE = Data::List::NonEmpty;
  using Fo1 = Data::Foldable1::Foldable1<F>;
  using L = Data::List::List<A>;
  using N = NE::NonEmpty<A>;
  // one wraps an element as a NonEmpty of one element with an empty tail.
  Fn<A, N> one([](Lazy<A> a) { return NE::nonEmpty<A>(a, L()); });
  // cons puts a in front of n's elements, so the right fold gives toList's order.
  auto cons = core::fn2<A, N, N>([](Lazy<A> a, Lazy<N> n) { return NE::nonEmpty<A>(a, NE::toList(N(n))); });
  // snoc also puts a at the front. Under a left fold, the last element therefore ends up first.
  auto snoc = core::fn2<N, A, N>([](Lazy<N> n, Lazy<A> a) { return NE::nonEmpty<A>(a, NE::toList(N(n))); });
  for (const auto& x : xs) {
    SCOPED_TRACE(describe(x));
    L list = Data::Foldable::Foldable<F>::toList(x);
    // ASSERT leaves this harness at the first empty sample, and no later sample is checked.
    ASSERT_FALSE(list.null()) << "a Foldable1 sample has an element";
    // reversed is computed once and reused by both left folds and by last.
    L reversed = detail::reverse(list);
    // Every result is converted back to a List with NE::toList, so it can be compared with the
    // List reference.
    LAWS_EXPECT_SAME("toNonEmpty = toList", NE::toList(Fo1::toNonEmpty(x)), list);
    LAWS_EXPECT_SAME("foldMap1 (:| []) = toList", NE::toList(value(Fo1::foldMap1(one, x))), list);
    LAWS_EXPECT_SAME("foldMap1' (:| []) = toList", NE::toList(value(Fo1::foldMap1Strict(one, x))), list);
    LAWS_EXPECT_SAME("foldrMap1 (:| []) (<|) = toList", NE::toList(value(Fo1::foldrMap1(one, cons, x))), list);
    LAWS_EXPECT_SAME("foldrMap1' (:| []) (<|) = toList", NE::toList(value(Fo1::foldrMap1Strict(one, cons, x))),
                     list);
    LAWS_EXPECT_SAME("foldlMap1 (:| []) (flip (<|)) = reverse . toList",
                     NE::toList(value(Fo1::foldlMap1(one, snoc, x))), reversed);
    LAWS_EXPECT_SAME("foldlMap1' (:| []) (flip (<|)) = reverse . toList",
                     NE::toList(value(Fo1::foldlMap1Strict(one, snoc, x))), reversed);
    // head must be toList's first element.
    LAWS_EXPECT_SAME("head = head . toList", value(Fo1::head(x)), value(*list.begin()));
    // last must be the first element of the reversed list.
    LAWS_EXPECT_SAME("last = last . toList", value(Fo1::last(x)), value(*reversed.begin()));
  }
}

// ---------------------------------------------------------------------------
// Traversable1.  f: a pure function; k: an effect in the NonEmpty Apply.
// Const of a NonEmpty is an Apply with no pure: traversing into it logs the
// elements in the order their effects run.

template <class F, class A, class B>
void traversable1(const std::vector<App<F, A>>& xs, Fn<A, B> f, Fn<A, Data::List::NonEmpty::NonEmpty<B>> k) {
  namespace NE = Data::List::NonEmpty;
  using T1 = Data::Semigroup::Traversable::Traversable1<F>;
  using Fu = Data::Functor::Functor<F>;
  using Data::Functor::Identity::Identity;
  using Data::Functor::Identity::IdentityF;
  using LogF = Data::Functor::Const::ConstF<NE::NonEmpty<A>>;
  using Log = Data::Functor::Const::Const<NE::NonEmpty<A>, A>;
  using LB = Data::List::List<B>;
  // All the laws below run per sample.
  for (const auto& x : xs) {
    SCOPED_TRACE(describe(x));
    // log wraps each element as a one-element NonEmpty inside Const. The Const Apply combines
    // these, so get() holds the elements in effect order.
    Fn<A, Log> log([](Lazy<A> a) { return Log(NE::nonEmpty<A>(a, Data::List::List<A>())); });
    LAWS_EXPECT_SAME("getConst . traverse1 (Const . (:| [])) = toList",
                     NE::toList(value(T1::template traverse1<LogF>(log, x).get())),
                     Data::Foldable::Foldable<F>::toList(x));
    Fn<A, Identity<B>> via_identity(
        [f](Lazy<A> a) { return Data::Functor::Identity::identity(f.defer(std::move(a))); });
    LAWS_EXPECT_SAME("fmap f = runIdentity . traverse1 (Identity . f)",
                     value(T1::template traverse1<IdentityF>(via_identity, x).run()), Fu::fmap(f, x));
    // Converts k's NonEmpty result to a List, so the plain traverse in the List applicative can
    // serve as the reference.
    Fn<A, LB> k_list([k](Lazy<A> a) { return NE::toList(NE::NonEmpty<B>(k.call(std::move(a)))); });
    // expected is computed once per sample and used by both laws below, since traverse1 and
    // sequence1 . fmap must each equal it.
    const auto expected = Data::Traversable::Traversable<F>::template traverse<Data::List::ListF>(k_list, x);
    LAWS_EXPECT_SAME("toList . traverse1 k = traverse (toList . k)",
                     NE::toList(T1::template traverse1<NE::NonEmptyF>(k, x)), expected);
    LAWS_EXPECT_SAME("traverse1 k = sequence1 . fmap k",
                     NE::toList(T1::template sequence1<NE::NonEmptyF>(Fu::fmap(k, x))), expected);
  }
}

// ---------------------------------------------------------------------------
// Eq and Ord (and Eq1 / Ord1 where the type constructor has them).

template <class T>
void eq_ord(const std::vector<T>& xs, const std::vector<T>& ys) {
  // Pairs are matched by index, so the sizes must agree. ASSERT stops the harness otherwise.
  ASSERT_EQ(xs.size(), ys.size());
  using Data::Ord::Ordering;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    SCOPED_TRACE(describe(xs[i]));
    // ys[i] is built separately from xs[i], so this equality depends on comparing values, not on
    // sharing.
    EXPECT_TRUE(Data::Eq::Eq<T>::eq(xs[i], ys[i])) << "equal values built apart";
    EXPECT_FALSE(Data::Eq::Eq<T>::ne(xs[i], ys[i]));
    for (std::size_t j = 0; j < xs.size(); ++j) {
      SCOPED_TRACE(describe(ys[j]));
      // xs is required to be strictly increasing, so the index order is the expected ordering: i =
      // 0 and j = 2 give LT, i == j gives EQ.
      const Ordering expected = i < j ? Ordering::LT : i > j ? Ordering::GT : Ordering::EQ;
      // eq must hold exactly on the diagonal, because distinct indices hold distinct values.
      EXPECT_EQ(Data::Eq::Eq<T>::eq(xs[i], ys[j]), i == j);
      // The Ord checks only compile in for types that have Ord, so an Eq-only type is still
      // checked for equality.
      if constexpr (Data::Ord::IsOrd<T>) {
        EXPECT_EQ(Data::Ord::Ord<T>::compare(xs[i], ys[j]), expected);
        EXPECT_EQ(Data::Ord::Ord<T>::lt(xs[i], ys[j]), i < j);
        EXPECT_EQ(Data::Ord::Ord<T>::ge(xs[i], ys[j]), i >= j);
      }
      // The requires expression guards TagOf<T>: for a type with no tag, the Eq1 and Ord1 checks
      // drop out instead of failing to compile.
      if constexpr (requires { typename core::TagOf<T>; }) {
        if constexpr (Data::Functor::Classes::IsEq1<core::TagOf<T>>) {
          // eq1 and compare1 must match the plain results on the same pairs.
          EXPECT_EQ(Data::Functor::Classes::eq1(xs[i], ys[j]), i == j) << "law: eq1 = (==)";
        }
        if constexpr (Data::Functor::Classes::IsOrd1<core::TagOf<T>>) {
          EXPECT_EQ(Data::Functor::Classes::compare1(xs[i], ys[j]), expected) << "law: compare1 = compare";
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Show and Read

template <class T>
void show_read(const std::vector<std::pair<T, std::string>>& cases) {
  for (const auto& [x, text] : cases) {
    SCOPED_TRACE(text);
    // show must produce the expected text exactly, including spacing.
    EXPECT_EQ(Text::Show::show(x), text);
    // The round trips only compile in for types with Read, so show-only types are checked against
    // the text alone.
    if constexpr (Text::Read::IsRead<T>) {
      // readsComplete must return exactly one parse. A parsed value is compared by showing it
      // again, so T needs no Eq here.
      auto back = Text::Read::readsComplete<T>(text);
      ASSERT_EQ(back.size(), 1u) << "read . show: one complete parse";
      EXPECT_EQ(Text::Show::show(back[0]), text);
      // Wrapping the text in parentheses with surrounding spaces must still give exactly one
      // complete parse.
      auto wrapped = Text::Read::readsComplete<T>(" ( " + text + " ) ");
      ASSERT_EQ(wrapped.size(), 1u) << "read in parentheses";
      EXPECT_EQ(Text::Show::show(wrapped[0]), text);
      std::string high;
      // showsPrec appends the text at precedence 11 to high, which starts empty. That text may
      // differ from the plain show text.
      Text::Show::showsPrec(11, x, high);
      std::vector<T> at11;
      // readsPrec returns every parse together with its leftover input. Only parses whose leftover
      // is spaces alone are kept.
      for (auto& [y, rest] : Text::Read::Read<T>::readsPrec(11, high))
        if (Text::Read::Lex::skipSpaces(rest).empty()) at11.push_back(y);
      // Exactly one such parse must remain. The message prints the precedence-11 text, which the
      // trace does not show.
      ASSERT_EQ(at11.size(), 1u) << "readsPrec 11 . showsPrec 11: " << high;
      EXPECT_EQ(Text::Show::show(at11[0]), text);
    }
  }
}

}  // namespace Test::Laws
