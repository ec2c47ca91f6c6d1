// Contravariant Day convolution: what each side is fed (day, runDay, day1,
// day2, diag, intro1/2), contramapping and >$ on the split, the symmetry and
// associativity round trips, the natural transformations, and the
// representable instance.
#include "Data/Functor/Contravariant/Day.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

namespace kit = ::Test::Kit;

namespace {

using core::Any;
using core::Fn;
using core::Lazy;
namespace Cv = Data::Functor::Contravariant;
using namespace Data::Functor::Contravariant::Day;
using Cv::Op;
using Data::Tuple::Pair;

using S = std::string;
using Say = Op<S, long>;  // a consumer that says what it was fed
Say says(const char* who) {
  S w = who;
  return Cv::op(Fn<long, S>([w](const long& x) { return w + std::to_string(x); }));
}
S ask(const Say& c, long a) { return c.getOp()(a); }
Fn<long, long> add(long n) { return Fn<long, long>([n](const long& x) { return x + n; }); }
Fn<long, long> mul(long n) { return Fn<long, long>([n](const long& x) { return x * n; }); }

// a ↦ (a / 10, a % 10)
Fn<long, Pair<long, long>> digits() {
  return Fn<long, Pair<long, long>>(
      [](const long& a) { return Data::Tuple::pair(Lazy<long>(a / 10), Lazy<long>(a % 10)); });
}

TEST(ContraDay, EachSideIsFedItsHalf) {
  auto d = day(says("x"), says("y"));
  Pair<long, long> p = Data::Tuple::pair(Lazy<long>(3L), Lazy<long>(4L));
  EXPECT_EQ(day1(d).getOp()(p), "x3");
  EXPECT_EQ(day2(d).getOp()(p), "y4");
  auto both = runDay(d);
  EXPECT_EQ((*both.first()).getOp()(p), "x3");
  EXPECT_EQ((*both.second()).getOp()(p), "y4");
  // runDay computes each side on demand: a side whose consumer fails does
  // not disturb the other.
  auto half = runDay(Day(says("x"), Say(kit::undefined<Say>()), digits()));
  EXPECT_EQ(ask(*half.first(), 57), "x5");
  kit::expect_error([&] { (void)ask(*half.second(), 57); }, kit::kUndefined);

  auto twice = diag(says("d"));
  EXPECT_EQ(ask(day1(twice), 6), "d6");
  EXPECT_EQ(ask(day2(twice), 6), "d6");
  // The Proxy side of intro1 / intro2 ignores ().
  EXPECT_EQ(ask(day2(intro1(says("i"))), 8), "i8");
  EXPECT_EQ(ask(day1(intro2(says("i"))), 9), "i9");
  (void)day1(intro1(says("i")));
}

// contramap g (contramap h d) splits with the split of d after h after g.
TEST(ContraDay, ContramapComposesInFrontOfTheSplit) {
  auto d = Day(says("x"), says("y"), digits());
  auto e = Cv::contramap(mul(10), Cv::contramap(add(1), d));
  EXPECT_EQ(ask(day1(e), 2), "x2");  // (2 * 10 + 1) / 10
  EXPECT_EQ(ask(day2(e), 2), "y1");
}

// v >$ d feeds the split of v to both sides whatever the input; the split of
// v is computed once.
TEST(ContraDay, CreplaceSharesTheSplit) {
  long splits = 0;
  Fn<long, Pair<long, long>> counted([&splits](const long& a) {
    ++splits;
    return Data::Tuple::pair(Lazy<long>(a / 10), Lazy<long>(a % 10));
  });
  auto d = Cv::creplace<S>(Lazy<long>(42L), Day(says("x"), says("y"), counted));
  auto sides = runDay(d);
  for (const char* s : {"a", "b"}) {
    EXPECT_EQ((*sides.first()).getOp()(S(s)), "x4");
    EXPECT_EQ((*sides.second()).getOp()(S(s)), "y2");
  }
  EXPECT_EQ(splits, 1);
}

// ---------------------------------------------------------------------------
// Symmetry and associativity: the same parts, in the same places.

using Three = std::vector<S>;
// Day x (Day y z) read at a: what x, y and z are fed.
template <class F, class GH>
Three parts(const Day<F, GH, long>& d, long a) {
  return {ask(day1(d), a), ask(day1(day2(d)), a), ask(day2(day2(d)), a)};
}
template <class FG, class H>
Three partsL(const Day<FG, H, long>& d, long a) {
  return {ask(day1(day1(d)), a), ask(day2(day1(d)), a), ask(day2(d), a)};
}

TEST(ContraDay, SwappedTwiceAndAssocRoundTrip) {
  auto d = Day(says("x"), says("y"), digits());
  auto s = swapped(d);
  EXPECT_EQ(ask(day1(s), 57), "y7");
  auto ss = swapped(s);
  for (long a : {57L, 90L}) {
    EXPECT_EQ(ask(day1(ss), a), ask(day1(d), a));
    EXPECT_EQ(ask(day2(ss), a), ask(day2(d), a));
  }
  // a ↦ (a / 100, a % 100), and the rest into its digits
  Fn<long, Pair<long, long>> hundreds(
      [](const long& a) { return Data::Tuple::pair(Lazy<long>(a / 100), Lazy<long>(a % 100)); });
  auto nested = Day(says("x"), Day(says("y"), says("z"), digits()), hundreds);
  EXPECT_EQ(parts(nested, 123), (Three{"x1", "y2", "z3"}));
  auto left = assoc(nested);
  EXPECT_EQ(partsL(left, 123), (Three{"x1", "y2", "z3"}));
  EXPECT_EQ(parts(disassoc(left), 456), parts(nested, 456));
}

// Taking the argument apart waits for the result to be demanded.
TEST(ContraDay, RearrangingIsLazyInTheArgument) {
  using D = Day<Cv::OpF<S>, Cv::OpF<S>, long>;
  D bad(kit::undefined<D>());
  auto s = swapped(bad);
  kit::expect_error([&] { s.whnf(); }, kit::kUndefined);
  using N = Day<Cv::OpF<S>, DayF<Cv::OpF<S>, Cv::OpF<S>>, long>;
  auto a = assoc(N(kit::undefined<N>()));
  kit::expect_error([&] { a.whnf(); }, kit::kUndefined);
}

// Natural transformations Op S -> Predicate.
struct NonEmpty {
  template <class X>
  Cv::Predicate<X> operator()(Op<S, X> o) const {
    return Cv::predicate(core::compose(Fn<S, bool>([](const S& s) { return !s.empty(); }), o.getOp()));
  }
};
struct Failing {
  template <class X>
  Cv::Predicate<X> operator()(Op<S, X>) const {
    core::error("transformation ran");
  }
};

TEST(ContraDay, TransformOneSide) {
  auto d = Day(says("x"), says("y"), digits());
  auto t1 = trans1(NonEmpty{}, d);
  EXPECT_TRUE(day1(t1).getPredicate()(12L));
  EXPECT_EQ(ask(day2(t1), 12), "y2");
  auto t2 = trans2(Failing{}, d);
  EXPECT_EQ(ask(day1(t2), 12), "x1");
  kit::expect_error([&] { (void)day2(t2).getPredicate()(12L); }, "transformation ran");
}

// ---------------------------------------------------------------------------
// Representable: answers are pairs of both sides' answers.

using D2 = DayF<Cv::OpF<long>, Cv::OpF<long>>;
using R = Cv::Rep::Representable<D2>;
using RP = Pair<long, long>;

RP answer(const Day<Cv::OpF<long>, Cv::OpF<long>, long>& d, long a) {
  return R::index(d)(a);
}

TEST(ContraDayRep, IndexAfterTabulate) {
  long calls = 0;
  Fn<long, RP> h([&calls](const long& a) {
    ++calls;
    return Data::Tuple::pair(Lazy<long>(a * 2), Lazy<long>(-a));
  });
  auto d = R::tabulate(h);
  RP r = answer(d, 5);
  EXPECT_EQ(*r.first(), 10);
  EXPECT_EQ(*r.second(), -5);
  EXPECT_EQ(calls, 1);  // both halves read one evaluation of h a
}

TEST(ContraDayRep, ContramapWithRep) {
  using E = Data::Either::Either<long, RP>;
  auto sq = Cv::op(Fn<long, long>([](const long& x) { return x * x; }));
  auto d = Day(sq, sq, digits());
  Fn<long, E> h([](const long& b) {
    return b < 0 ? E::right(Data::Tuple::pair(Lazy<long>(7L), Lazy<long>(8L))) : E::left(b);
  });
  RP left = answer(R::contramapWithRep(h, d), 34);
  EXPECT_EQ(*left.first(), 9);
  EXPECT_EQ(*left.second(), 16);
  // An h that always answers Right never consults the split.
  auto never = Day(sq, sq, kit::never<long, Pair<long, long>>());
  RP right = answer(R::contramapWithRep(h, never), -1);
  EXPECT_EQ(*right.first(), 7);
  EXPECT_EQ(*right.second(), 8);
}

}  // namespace
