// Invariant Day convolution, observed through the two Days it forgets into:
// combining through the covariant Day (lists, dap), splitting through the
// contravariant Day (consumers that say what they were fed).  The three
// Days are used side by side, each through its own namespace.
#include "Data/Functor/Invariant/Day.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/List.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

namespace kit = ::Test::Kit;

namespace {

using core::Fn;
using core::Lazy;
namespace Cv = Data::Functor::Contravariant;
namespace ID = Data::Functor::Invariant::Day;
namespace CD = Data::Functor::Contravariant::Day;
namespace DD = Data::Functor::Day;
using Cv::Op;
using Data::List::List;
using Data::List::ListF;
using Data::Tuple::Pair;

using S = std::string;
using Say = Op<S, long>;
using SayF = Cv::OpF<S>;
using Vec = std::vector<long>;
using Strs = std::vector<S>;

Say says(const char* who) {
  S w = who;
  return Cv::op(Fn<long, S>([w](const long& x) { return w + std::to_string(x); }));
}
Fn<long, Fn<long, long>> tens() { return core::fn2<long, long, long>([](long b, long c) { return 10 * b + c; }); }
Fn<long, Pair<long, long>> digits() {
  return Fn<long, Pair<long, long>>(
      [](const long& a) { return Data::Tuple::pair(Lazy<long>(a / 10), Lazy<long>(a % 10)); });
}
Fn<long, long> add(long n) { return Fn<long, long>([n](const long& x) { return x + n; }); }
Fn<long, long> mul(long n) { return Fn<long, long>([n](const long& x) { return x * n; }); }

// Combining: forget the split, then liftA2 the combining function.
Vec combined(const ID::Day<ListF, ListF, long>& d) { return kit::vec(DD::dap(ID::toCovariant(d))); }
// Splitting: forget the combining function, then ask each side.
Strs splitAt(const ID::Day<SayF, SayF, long>& d, long a) {
  auto c = ID::toContravariant(d);
  return {CD::day1(c).getOp()(a), CD::day2(c).getOp()(a)};
}

TEST(InvariantDay, ForgettingOneFunction) {
  auto pairs = DD::dap(ID::toCovariant(ID::day(kit::list({1, 2}), kit::list({3}))));
  Strs shown;
  for (const auto& p : kit::vec(pairs)) shown.push_back(std::to_string(*p.first()) + std::to_string(*p.second()));
  EXPECT_EQ(shown, (Strs{"13", "23"}));
  auto c = ID::toContravariant(ID::day(says("x"), says("y")));
  Pair<long, long> p = Data::Tuple::pair(Lazy<long>(5L), Lazy<long>(6L));
  EXPECT_EQ(CD::day1(c).getOp()(p), "x5");
  EXPECT_EQ(CD::day2(c).getOp()(p), "y6");
}

// invmap f g then invmap f' g' combines with f' ∘ f ∘ k and splits with
// s ∘ g ∘ g'; the sides are never touched.
TEST(InvariantDay, InvmapComposes) {
  using Data::Functor::Invariant::invmap;
  ID::Day<ListF, ListF, long> d(kit::list({1, 2}), kit::list({3}), tens(), digits());
  auto e = invmap(add(1), kit::never<long, long>(), invmap(mul(2), kit::never<long, long>(), d));
  EXPECT_EQ(combined(e), (Vec{27, 47}));
  ID::Day<SayF, SayF, long> c(says("x"), says("y"), tens(), digits());
  auto b = invmap(kit::never<long, long>(), add(1), invmap(kit::never<long, long>(), mul(3), c));
  EXPECT_EQ(splitAt(b, 4), (Strs{"x1", "y5"}));  // (4 + 1) * 3 = 15

  using L = List<long>;
  ID::Day<ListF, ListF, long> untouched(L(kit::undefined<L>()), L(kit::undefined<L>()), tens(), digits());
  EXPECT_NO_THROW(invmap(add(1), add(1), untouched).whnf());
}

TEST(InvariantDay, IdentityIsTheUnit) {
  EXPECT_EQ(kit::vec(ID::elim1(ID::intro1(kit::list({1, 2})))), (Vec{1, 2}));
  EXPECT_EQ(kit::vec(ID::elim2(ID::intro2(kit::list({3})))), (Vec{3}));
  EXPECT_EQ(ID::elim1(ID::intro1(says("x"))).getOp()(7L), "x7");
  EXPECT_EQ(ID::elim2(ID::intro2(says("y"))).getOp()(8L), "y8");
}

TEST(InvariantDay, SwappedTwice) {
  ID::Day<ListF, ListF, long> d(kit::list({1, 2}), kit::list({3, 4}), tens(), digits());
  EXPECT_EQ(combined(ID::swapped(d)), (Vec{13, 23, 14, 24}));
  EXPECT_EQ(combined(ID::swapped(ID::swapped(d))), combined(d));
  ID::Day<SayF, SayF, long> c(says("x"), says("y"), tens(), digits());
  EXPECT_EQ(splitAt(ID::swapped(c), 57), (Strs{"y7", "x5"}));
  EXPECT_EQ(splitAt(ID::swapped(ID::swapped(c)), 57), splitAt(c, 57));
}

// ---------------------------------------------------------------------------
// Associativity, observed through natural transformations on the nested Day.

struct ToContravariant {
  template <class F, class G, class X>
  CD::Day<F, G, X> operator()(ID::Day<F, G, X> d) const {
    return ID::toContravariant(d);
  }
};
struct Combine {
  template <class X>
  List<X> operator()(ID::Day<ListF, ListF, X> d) const {
    return DD::dap(ID::toCovariant(d));
  }
};

template <class H>
using Right = ID::Day<H, ID::DayF<H, H>, long>;  // Day x (Day y z)
template <class H>
using Left = ID::Day<ID::DayF<H, H>, H, long>;  // Day (Day x y) z

Vec combinedR(const Right<ListF>& d) { return kit::vec(DD::dap(DD::trans2(Combine{}, ID::toCovariant(d)))); }
Vec combinedL(const Left<ListF>& d) { return kit::vec(DD::dap(DD::trans1(Combine{}, ID::toCovariant(d)))); }
Strs partsR(const Right<SayF>& d, long a) {
  auto c = CD::trans2(ToContravariant{}, ID::toContravariant(d));
  return {CD::day1(c).getOp()(a), CD::day1(CD::day2(c)).getOp()(a), CD::day2(CD::day2(c)).getOp()(a)};
}
Strs partsL(const Left<SayF>& d, long a) {
  auto c = CD::trans1(ToContravariant{}, ID::toContravariant(d));
  return {CD::day1(CD::day1(c)).getOp()(a), CD::day2(CD::day1(c)).getOp()(a), CD::day2(c).getOp()(a)};
}

// a ↦ (a / 100, a % 100), and the rest into its digits; b c d ↦ 100 b + 10 c + d
Fn<long, Pair<long, long>> hundreds() {
  return Fn<long, Pair<long, long>>(
      [](const long& a) { return Data::Tuple::pair(Lazy<long>(a / 100), Lazy<long>(a % 100)); });
}
Fn<long, Fn<long, long>> hundredsBack() {
  return core::fn2<long, long, long>([](long b, long cd) { return 100 * b + cd; });
}

TEST(InvariantDayAssoc, CombinesAndSplitsAsBefore) {
  Right<ListF> d(kit::list({1, 2}), ID::Day<ListF, ListF, long>(kit::list({3}), kit::list({4, 5}), tens(), digits()),
                 hundredsBack(), hundreds());
  EXPECT_EQ(combinedR(d), (Vec{134, 135, 234, 235}));
  EXPECT_EQ(combinedL(ID::assoc(d)), combinedR(d));
  EXPECT_EQ(combinedR(ID::disassoc(ID::assoc(d))), combinedR(d));

  Right<SayF> c(says("x"), ID::Day<SayF, SayF, long>(says("y"), says("z"), tens(), digits()), hundredsBack(),
                hundreds());
  EXPECT_EQ(partsR(c, 123), (Strs{"x1", "y2", "z3"}));
  EXPECT_EQ(partsL(ID::assoc(c), 123), (Strs{"x1", "y2", "z3"}));
  EXPECT_EQ(partsR(ID::disassoc(ID::assoc(c)), 456), partsR(c, 456));
}

// The split built by assoc selects lazily: the first component comes from
// the outer split alone, even when the inner one fails.
TEST(InvariantDayAssoc, TheSplitIsLazy) {
  Right<SayF> c(says("x"), ID::Day<SayF, SayF, long>(says("y"), says("z"), tens(), kit::never<long, Pair<long, long>>()),
                hundredsBack(), hundreds());
  auto l = ID::assoc(c);
  auto sides = CD::trans1(ToContravariant{}, ID::toContravariant(l));
  EXPECT_EQ(CD::day1(CD::day1(sides)).getOp()(987L), "x9");
  kit::expect_error([&] { (void)CD::day2(CD::day1(sides)).getOp()(987L); },
                    "Test.Kit: never-called function was called");
  // The same for disassoc: the last component comes from the outer split.
  Left<SayF> m(ID::Day<SayF, SayF, long>(says("x"), says("y"), tens(), kit::never<long, Pair<long, long>>()),
               says("z"), tens(), digits());
  auto r = CD::trans2(ToContravariant{}, ID::toContravariant(ID::disassoc(m)));
  EXPECT_EQ(CD::day2(CD::day2(r)).getOp()(45L), "z5");
}

}  // namespace
