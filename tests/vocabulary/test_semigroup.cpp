// Semigroup and Monoid: the laws for every instance (including the monoid
// and semigroup wrappers and a semigroup that defines only <>), stimes by repeated
// squaring, how much of each operand <> demands, long Endo chains and
// strict folds of a million elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Core/Fn.hpp"
#include "Core/Lazy.hpp"
#include "Data/Foldable.hpp"
#include "Data/List.hpp"
#include "Data/List/NonEmpty.hpp"
#include "Data/Maybe.hpp"
#include "Data/Monoid.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

namespace {

using core::Fn;
using core::Lazy;
using Data::List::List;
using Data::List::NonEmpty::NonEmpty;
using Data::Maybe::Maybe;
using Data::Monoid::AllOf;
using Data::Monoid::AnyOf;
using Data::Monoid::Dual;
using Data::Monoid::Endo;
using Data::Monoid::First;
using Data::Monoid::Last;
using Data::Monoid::Monoid;
using Data::Monoid::Product;
using Data::Monoid::Sum;
using Data::Ord::Ordering;
using Data::Semigroup::Semigroup;
using ::Test::Kit::Tracked;
using ::Test::Kit::expect_error;
using ::Test::Kit::undefined;

namespace L = Data::List;

// A semigroup that defines only <>: sums, and counts how often it combined.
struct Counted {
  // Counts every combination that was actually forced. Tests that count set it back to zero first,
  // since the laws tests also add to it.
  static inline long appends = 0;
  long n;
};

}  // namespace

// Only sappend is given here. The sconcat and stimes the tests call on Counted come from the
// SemigroupDefaults base.
template <>
struct Data::Semigroup::Semigroup<Counted> : SemigroupDefaults<Counted> {
  static Lazy<Counted> sappend(Lazy<Counted> a, Lazy<Counted> b) {
    // Returns a delayed value: the counter rises only when a combination is forced, so a count
    // measures the work done and not the number of calls made.
    return core::delay<Counted>([a, b]() {
      ++Counted::appends;
      return Counted{a.force().n + b.force().n};
    });
  }
};

// Max<Tracked> needs an ordering on Tracked, taken here from its built-in comparisons.
template <>
struct Data::Ord::Ord<::Test::Kit::Tracked> : BuiltinOrd<::Test::Kit::Tracked> {};

namespace {

Fn<long, long> add(long k) {
  return Fn<long, long>([k](const long& x) { return x + k; });
}
Fn<long, long> mul(long k) {
  return Fn<long, long>([k](const long& x) { return x * k; });
}

// Turns a Maybe into std::optional so that EXPECT_EQ can compare it and print it.
std::optional<long> opt(const Maybe<long>& m) {
  if (m.isNothing()) return std::nullopt;
  return m.fromJust().force();
}

// Per instance: sample values and an observation that decides equality.
template <class T>
struct Case;

template <>
struct Case<Ordering> {
  // Each Case gives a few sample values and an observe function. observe turns a value into
  // something comparable with ==, and the laws tests compare observations and not the values
  // themselves.
  static std::vector<Lazy<Ordering>> samples() {
    return {Ordering::LT, Ordering::EQ, Ordering::GT};
  }
  static Ordering observe(const Lazy<Ordering>& x) { return x.force(); }
};
template <>
struct Case<std::string> {
  static std::vector<Lazy<std::string>> samples() {
    return {std::string(""), std::string("ab"), std::string("c")};
  }
  static std::string observe(const Lazy<std::string>& x) { return x.force(); }
};
template <>
struct Case<std::monostate> {
  static std::vector<Lazy<std::monostate>> samples() { return {std::monostate{}}; }
  // Forces the unit and then returns 0, so every unit looks equal but a value that raises while
  // forced still fails the test.
  static int observe(const Lazy<std::monostate>& x) { return (x.force(), 0); }
};
template <>
struct Case<List<long>> {
  static std::vector<Lazy<List<long>>> samples() {
    return {L::from_vector<long>({}), L::from_vector<long>({1, 2}), L::from_vector<long>({3})};
  }
  static std::vector<long> observe(const Lazy<List<long>>& x) {
    // Forces the whole list into a vector.
    return L::to_vector(List<long>(x));
  }
};
template <>
struct Case<NonEmpty<long>> {
  static std::vector<Lazy<NonEmpty<long>>> samples() {
    return {Data::List::NonEmpty::nonEmpty<long>(1L, L::from_vector<long>({2})),
            Data::List::NonEmpty::nonEmpty<long>(3L, L::nil<long>())};
  }
  static std::vector<long> observe(const Lazy<NonEmpty<long>>& x) {
    return L::to_vector(Data::List::NonEmpty::toList(NonEmpty<long>(x)));
  }
};
template <>
struct Case<Endo<long>> {
  // Functions that do not commute with each other, so that a swap in the order of composition
  // would change the observation.
  static std::vector<Lazy<Endo<long>>> samples() {
    return {Endo<long>{add(1)}, Endo<long>{mul(2)}, Endo<long>{add(-3)}, Endo<long>{mul(-1)}};
  }
  // Endos are compared as functions at the four points 0, 1, -2 and 5.
  static std::vector<long> observe(const Lazy<Endo<long>>& e) {
    std::vector<long> out;
    for (long x : {0L, 1L, -2L, 5L}) out.push_back(e.force().appEndo(x));
    return out;
  }
};
template <>
struct Case<Dual<std::string>> {
  static std::vector<Lazy<Dual<std::string>>> samples() {
    return {Dual<std::string>{std::string("x")}, Dual<std::string>{std::string("")},
            Dual<std::string>{std::string("yz")}};
  }
  static std::string observe(const Lazy<Dual<std::string>>& d) { return d.force().getDual().force(); }
};
template <>
struct Case<Dual<List<long>>> {
  // Lists of different lengths, so that the swapped order of Dual shows in the observed result.
  static std::vector<Lazy<Dual<List<long>>>> samples() {
    return {Dual<List<long>>{L::from_vector<long>({1})},
            Dual<List<long>>{L::from_vector<long>({2, 3})}};
  }
  static std::vector<long> observe(const Lazy<Dual<List<long>>>& d) {
    return L::to_vector(List<long>(d.force().getDual()));
  }
};
template <>
struct Case<Sum<long>> {
  static std::vector<Lazy<Sum<long>>> samples() {
    return {Sum<long>{0}, Sum<long>{5}, Sum<long>{-2}};
  }
  static long observe(const Lazy<Sum<long>>& x) { return x.force().getSum().force(); }
};
template <>
struct Case<Product<long>> {
  static std::vector<Lazy<Product<long>>> samples() {
    // The samples include 0, the product's absorbing value, and the identity 1.
    return {Product<long>{1}, Product<long>{3}, Product<long>{-2}, Product<long>{0}};
  }
  static long observe(const Lazy<Product<long>>& x) { return x.force().getProduct().force(); }
};
template <>
struct Case<AnyOf> {
  static std::vector<Lazy<AnyOf>> samples() { return {AnyOf{false}, AnyOf{true}}; }
  static bool observe(const Lazy<AnyOf>& x) { return x.force().getAny; }
};
template <>
struct Case<AllOf> {
  static std::vector<Lazy<AllOf>> samples() { return {AllOf{false}, AllOf{true}}; }
  static bool observe(const Lazy<AllOf>& x) { return x.force().getAll; }
};
template <>
struct Case<First<long>> {
  static std::vector<Lazy<First<long>>> samples() {
    // Nothing and two different Justs, so the laws can see which Just is kept.
    return {First<long>{Maybe<long>()}, First<long>{Data::Maybe::Just<long>(1L)},
            First<long>{Data::Maybe::Just<long>(2L)}};
  }
  static std::optional<long> observe(const Lazy<First<long>>& x) { return opt(x.force().getFirst); }
};
template <>
struct Case<Last<long>> {
  static std::vector<Lazy<Last<long>>> samples() {
    return {Last<long>{Maybe<long>()}, Last<long>{Data::Maybe::Just<long>(1L)},
            Last<long>{Data::Maybe::Just<long>(2L)}};
  }
  static std::optional<long> observe(const Lazy<Last<long>>& x) { return opt(x.force().getLast); }
};

// The semigroup wrappers (Data::Semigroup's First and Last are not the
// Maybe-wrapping monoids above).
using MinL = Data::Semigroup::Min<long>;
using MaxL = Data::Semigroup::Max<long>;
using SFirst = Data::Semigroup::First<long>;
using SLast = Data::Semigroup::Last<long>;
using WrapS = Data::Semigroup::WrappedMonoid<std::string>;
using ArgLS = Data::Semigroup::Arg<long, std::string>;
using MaxArg = Data::Semigroup::Max<ArgLS>;
using MinArg = Data::Semigroup::Min<ArgLS>;

template <class W>
struct WrapperCase {
  // 3 is there twice so the law checks meet equal operands. field() reads the single wrapped
  // value.
  static std::vector<Lazy<W>> samples() { return {W{3L}, W{-1L}, W{7L}, W{3L}}; }
  // Observes the wrapped long, forcing it.
  static long observe(const Lazy<W>& x) { return x.force().field().force(); }
};
template <>
struct Case<MinL> : WrapperCase<MinL> {};
template <>
struct Case<MaxL> : WrapperCase<MaxL> {};
template <>
struct Case<SFirst> : WrapperCase<SFirst> {};
template <>
struct Case<SLast> : WrapperCase<SLast> {};
template <>
struct Case<WrapS> {
  static std::vector<Lazy<WrapS>> samples() {
    return {WrapS{std::string("a")}, WrapS{std::string("")}, WrapS{std::string("bc")}};
  }
  static std::string observe(const Lazy<WrapS>& x) { return x.force().unwrapMonoid().force(); }
};
// Equal keys with different values: the law checks see which one is kept.
template <class W>
struct ArgCase {
  static std::vector<Lazy<W>> samples() {
    // Keys 1 and 2 each occur with two different values. Equal keys compare equal, so only the
    // observed value shows which operand was kept.
    auto arg = [](long k, const char* v) { return W(Lazy<ArgLS>(ArgLS(k, std::string(v)))); };
    return {arg(1, "a"), arg(2, "b"), arg(1, "c"), arg(2, "d")};
  }
  // Observes only the value half of the kept Arg, since ties on the key are what this case is
  // about.
  static std::string observe(const Lazy<W>& x) { return x.force().field().force().value().force(); }
};
template <>
struct Case<MaxArg> : ArgCase<MaxArg> {};
template <>
struct Case<MinArg> : ArgCase<MinArg> {};

template <>
struct Case<Counted> {
  // Plain sums, so the law checks only look at the result. The counter is not reset here.
  static std::vector<Lazy<Counted>> samples() { return {Counted{1}, Counted{10}, Counted{100}}; }
  static long observe(const Lazy<Counted>& x) { return x.force().n; }
};

// Chooses the observation through the Case specialization for the deduced T.
template <class T>
auto obs(const Lazy<T>& x) {
  return Case<T>::observe(x);
}

// ---------------------------------------------------------------------------
// Semigroup laws

template <class T>
class SemigroupLaws : public ::testing::Test {
 protected:
  // Each test gets its own copy of the samples.
  std::vector<Lazy<T>> xs = Case<T>::samples();
  static Lazy<T> op(Lazy<T> a, Lazy<T> b) { return Semigroup<T>::sappend(a, b); }
  // x <> x <> ... <> x, n >= 1 times, associated to the right.
  static Lazy<T> power(long n, Lazy<T> x) { return n == 1 ? x : op(x, power(n - 1, x)); }
};

using SemigroupInstances =
    ::testing::Types<Ordering, std::string, std::monostate, List<long>, NonEmpty<long>, Endo<long>,
                     Dual<std::string>, Dual<List<long>>, Sum<long>, Product<long>, AnyOf, AllOf,
                     First<long>, Last<long>, Counted, MinL, MaxL, SFirst, SLast, WrapS, MaxArg,
                     MinArg>;
TYPED_TEST_SUITE(SemigroupLaws, SemigroupInstances);

// With n samples, all n^3 bracketings are compared.
TYPED_TEST(SemigroupLaws, Associative) {
  for (const auto& x : this->xs)
    for (const auto& y : this->xs)
      for (const auto& z : this->xs)
        EXPECT_EQ(obs(this->op(this->op(x, y), z)), obs(this->op(x, this->op(y, z))));
}

// With an empty rest, sconcat gives x itself. With a two-element rest it must give x <> (y <> z),
// both from the member sconcat and from the free NonEmpty one.
TYPED_TEST(SemigroupLaws, SconcatFoldsFromTheRight) {
  using T = TypeParam;
  for (const auto& x : this->xs) {
    EXPECT_EQ(obs(Semigroup<T>::sconcat(x, L::nil<T>())), obs(x));
    for (const auto& y : this->xs)
      for (const auto& z : this->xs) {
        List<T> rest = L::cons<T>(y, L::cons<T>(z, L::nil<T>()));
        auto expected = obs(this->op(x, this->op(y, z)));
        EXPECT_EQ(obs(Semigroup<T>::sconcat(x, rest)), expected);
        EXPECT_EQ(obs(Data::List::NonEmpty::sconcat(Data::List::NonEmpty::nonEmpty<T>(x, rest))),
                  expected);
      }
  }
}

// Counts up to 11 cover odd and even steps of a splitting scheme, and each must match the plain
// repetition.
TYPED_TEST(SemigroupLaws, StimesRepeatsTheValue) {
  for (const auto& x : this->xs)
    for (long n = 1; n <= 11; ++n)
      EXPECT_EQ(obs(Semigroup<TypeParam>::stimes(n, x)), obs(this->power(n, x))) << "n = " << n;
}

// Counts below one are refused only on demand: stimes itself hands back a pending value, and the
// error is raised when the result is observed.
TYPED_TEST(SemigroupLaws, StimesRejectsACountBelowOneWhenDemanded) {
  using T = TypeParam;
  for (long n : {0L, -1L, -64L}) {
    Lazy<T> r = Semigroup<T>::stimes(n, this->xs.front());  // nothing raised yet
    // Unit accepts any count because every combination of units gives unit.
    if constexpr (std::is_same_v<T, std::monostate>) {
      (void)r.force();  // () <> () = (): every count is accepted
    } else {
      expect_error([&] { (void)obs(r); }, Data::Semigroup::kStimesMessage);
    }
  }
}

// most_appends is twice floor(log2 n) for n = 1, 2, 7 and 1000. 1000 has floor(log2) 9, giving 18.
// For 2^20 only the 20 squarings are needed, so its limit is 20.
TEST(Stimes, UsesRepeatedSquaring) {
  struct CountCase {
    long n;
    long most_appends;  // at most 2 * floor(log2 n)
  };
  for (auto c : {CountCase{1, 0}, CountCase{2, 1}, CountCase{7, 4}, CountCase{1000, 18},
                 CountCase{1L << 20, 20}}) {
    // Set back to zero so that each case counts only its own combinations.
    Counted::appends = 0;
    // Summing n copies of 3 must give 3n, whatever grouping stimes uses.
    EXPECT_EQ(Semigroup<Counted>::stimes(c.n, Counted{3}).force().n, 3 * c.n);
    EXPECT_LE(Counted::appends, c.most_appends) << "n = " << c.n;
  }
}

// ---------------------------------------------------------------------------
// Monoid laws

template <class T>
class MonoidLaws : public ::testing::Test {
 protected:
  // Uses the same Case samples as the semigroup tests.
  std::vector<Lazy<T>> xs = Case<T>::samples();
};

using MonoidInstances = ::testing::Types<Ordering, std::string, std::monostate, List<long>,
                                         Endo<long>, Dual<std::string>, Dual<List<long>>, Sum<long>,
                                         Product<long>, AnyOf, AllOf, First<long>, Last<long>,
                                         MinL, MaxL, WrapS>;
// Runs over a subset of SemigroupInstances.
TYPED_TEST_SUITE(MonoidLaws, MonoidInstances);

TYPED_TEST(MonoidLaws, MemptyIsAnIdentity) {
  using M = Monoid<TypeParam>;
  for (const auto& x : this->xs) {
    // mempty must leave x unchanged on either side.
    EXPECT_EQ(obs(M::mappend(M::mempty(), x)), obs(x));
    EXPECT_EQ(obs(M::mappend(x, M::mempty())), obs(x));
  }
}

TYPED_TEST(MonoidLaws, MappendIsSappend) {
  for (const auto& x : this->xs)
    for (const auto& y : this->xs)
      EXPECT_EQ(obs(Monoid<TypeParam>::mappend(x, y)), obs(Semigroup<TypeParam>::sappend(x, y)));
}

// mconcat of the empty list must be mempty itself.
TYPED_TEST(MonoidLaws, MconcatIsTheRightFoldOfMappend) {
  using T = TypeParam;
  using M = Monoid<T>;
  EXPECT_EQ(obs(M::mconcat(L::nil<T>())), obs(M::mempty()));
  List<T> all = L::nil<T>();
  Lazy<T> expected = M::mempty();
  // Walking the samples from the back builds both the list and x0 <> (x1 <> (... <> mempty)), the
  // right fold that mconcat must match.
  for (auto it = this->xs.rbegin(); it != this->xs.rend(); ++it) {
    all = L::cons<T>(*it, all);
    expected = M::mappend(*it, expected);
  }
  EXPECT_EQ(obs(M::mconcat(all)), obs(expected));
  // The free Data::Monoid::mconcat must agree with the member one.
  EXPECT_EQ(obs(Data::Monoid::mconcat(all)), obs(expected));
}

// ---------------------------------------------------------------------------
// What <> demands of its operands

struct DemandCase {
  const char* name;
  // Each case is a self-contained check, run by the single parameterized test below and named by
  // its name field.
  std::function<void()> check;
};

class Demand : public ::testing::TestWithParam<DemandCase> {};

TEST_P(Demand, LeavesTheUndecidingOperandAlone) { GetParam().check(); }

INSTANTIATE_TEST_SUITE_P(
    Operands, Demand,
    ::testing::Values(
        DemandCase{
            "ListAppendReadsTheRightOnlyAfterTheLeft",
            [] {
              // The right operand is undefined. Taking two elements reads only the left list, and
              // length has to walk into the right one, which raises.
              Lazy<List<long>> xs = Semigroup<List<long>>::sappend(L::from_vector<long>({1, 2}),
                                                                   undefined<List<long>>());
              EXPECT_EQ(L::to_vector(L::take<long>(2, List<long>(xs))), (std::vector<long>{1, 2}));
              expect_error([&] { (void)L::length(List<long>(xs)); }, ::Test::Kit::kUndefined);
            }},
        DemandCase{"NonEmptyAppendReadsTheRightOnlyAfterTheLeft",
                   [] {
                     // The same for NonEmpty: the first two elements come from the left operand
                     // alone.
                     Lazy<NonEmpty<long>> x = Semigroup<NonEmpty<long>>::sappend(
                         Data::List::NonEmpty::nonEmpty<long>(1L, L::from_vector<long>({2})),
                         undefined<NonEmpty<long>>());
                     List<long> xs = Data::List::NonEmpty::toList(NonEmpty<long>(x));
                     EXPECT_EQ(L::to_vector(L::take<long>(2, xs)), (std::vector<long>{1, 2}));
                   }},
        DemandCase{
            "OrderingLooksRightOnlyAfterEQ",
            [] {
              using S = Semigroup<Ordering>;
              // LT and GT settle the comparison, so the undefined right operand is never forced.
              // Only EQ goes on to the right one, as the third check shows.
              EXPECT_EQ(S::sappend(Ordering::LT, undefined<Ordering>()).force(), Ordering::LT);
              EXPECT_EQ(S::sappend(Ordering::GT, undefined<Ordering>()).force(), Ordering::GT);
              EXPECT_EQ(S::sappend(Ordering::EQ, Ordering::GT).force(), Ordering::GT);
            }},
        DemandCase{
            "UnitDemandsNothing",
            [] {
              using S = Semigroup<std::monostate>;
              (void)S::sappend(undefined<std::monostate>(), undefined<std::monostate>()).force();
              (void)S::sconcat(undefined<std::monostate>(), L::nil<std::monostate>()).force();
            }},
        DemandCase{
            "AnyStopsAtTrueAndAllAtFalse",
            [] {
              // True settles Any and false settles All, so the right operand is never read.
              EXPECT_TRUE(
                  Semigroup<AnyOf>::sappend(AnyOf{true}, undefined<AnyOf>()).force().getAny);
              EXPECT_FALSE(
                  Semigroup<AllOf>::sappend(AllOf{false}, undefined<AllOf>()).force().getAll);
            }},
        DemandCase{"FirstStopsAtJustAndLastLooksRightFirst",
                   [] {
                     // First stops at the left Just. Last reads its right operand first, and here
                     // that is a Just, so the undefined left is skipped.
                     auto first = Semigroup<First<long>>::sappend(
                         First<long>{Data::Maybe::Just<long>(1L)}, undefined<First<long>>());
                     EXPECT_EQ(opt(first.force().getFirst), 1);
                     auto last = Semigroup<Last<long>>::sappend(
                         undefined<Last<long>>(), Last<long>{Data::Maybe::Just<long>(2L)});
                     EXPECT_EQ(opt(last.force().getLast), 2);
                   }},
        DemandCase{"SemigroupFirstAndLastNeverLookAtTheOtherOperand",
                   [] {
                     // The semigroup First keeps the left operand and Last the right, whatever the
                     // other one is, so the undefined operands are never forced.
                     EXPECT_EQ(Data::Semigroup::sappend(SFirst{1L}, undefined<SFirst>()).force().getFirst().force(), 1);
                     EXPECT_EQ(Data::Semigroup::sappend(undefined<SLast>(), SLast{2L}).force().getLast().force(), 2);
                     // A rest whose spine is undefined: sconcat for First returns the head without
                     // walking the list.
                     List<SFirst> rest = L::delay_list<SFirst>([] { return undefined<List<SFirst>>(); });
                     EXPECT_EQ(Semigroup<SFirst>::sconcat(SFirst{3L}, rest).force().getFirst().force(), 3);
                     // Only the final element counts for Last, so the undefined head and the
                     // undefined first element of the list are never forced.
                     List<SLast> lasts = L::cons<SLast>(undefined<SLast>(), L::cons<SLast>(SLast{4L}, L::nil<SLast>()));
                     EXPECT_EQ(Semigroup<SLast>::sconcat(undefined<SLast>(), lasts).force().getLast().force(), 4);
                   }},
        DemandCase{"MinAndMaxForceBothOperandsOnlyWhenDemanded",
                   [] {
                     // Min must compare both operands, so forcing raises. Building the combination
                     // did not.
                     auto m = Data::Semigroup::sappend(MinL{1L}, undefined<MinL>());  // nothing raised yet
                     expect_error([&] { (void)m.force(); }, ::Test::Kit::kUndefined);
                     // WrappedMonoid keeps the wrapped monoid's own laziness.
                     using WrapL = Data::Semigroup::WrappedMonoid<List<long>>;
                     // The wrapped list append reads the right operand only after the left, so
                     // taking one element raises nothing.
                     auto w = Data::Semigroup::sappend(WrapL{L::from_vector<long>({1})}, undefined<WrapL>());
                     EXPECT_EQ(L::to_vector(L::take<long>(1, List<long>(w.force().unwrapMonoid()))),
                               (std::vector<long>{1}));
                   }},
        DemandCase{"ArgKeepsTheLeftOperandOnEqualKeys",
                   [] {
                     ArgLS a(1L, std::string("a")), b(1L, std::string("b"));
                     auto value = [](auto w) { return w.force().field().force().value().force(); };
                     // The keys tie, so both Min and Max keep the left operand, "a".
                     EXPECT_EQ(value(Data::Semigroup::sappend(MinArg(Lazy<ArgLS>(a)), MinArg(Lazy<ArgLS>(b)))), "a");
                     EXPECT_EQ(value(Data::Semigroup::sappend(MaxArg(Lazy<ArgLS>(a)), MaxArg(Lazy<ArgLS>(b)))), "a");
                     // Only the key is compared: the values are never looked at.
                     ArgLS u(1L, undefined<std::string>());
                     // Both values are undefined, yet eq succeeds, which shows it compares only
                     // the keys.
                     EXPECT_TRUE(Data::Eq::Eq<ArgLS>::eq(u, ArgLS(1L, undefined<std::string>())));
                   }},
        DemandCase{"EndoAppliesThePendingRightOnlyIfTheLeftNeedsIt",
                   [] {
                     // A constant function: the composition never calls the right function, so the
                     // undefined right Endo is never forced.
                     Fn<long, long> five([](Lazy<long>) { return 5L; });
                     auto e =
                         Semigroup<Endo<long>>::sappend(Endo<long>{five}, undefined<Endo<long>>());
                     EXPECT_EQ(e.force().appEndo(0L), 5);
                     // add(1) needs its argument, so applying the composition forces the undefined
                     // right Endo and raises.
                     auto strict = Semigroup<Endo<long>>::sappend(Endo<long>{add(1)},
                                                                  undefined<Endo<long>>());
                     expect_error([&] { (void)strict.force().appEndo(0L); },
                                  ::Test::Kit::kUndefined);
                   }},
        DemandCase{"DualSwapsTheOperandsAndKeepsTheirDemand",
                   [] {
                     using D = Dual<List<long>>;
                     // Dual a <> Dual b = Dual (b ++ a): a is read only after b.
                     auto d = Semigroup<D>::sappend(undefined<D>(), D{L::from_vector<long>({7})});
                     // Taking one element reads only b's list, [7], so the undefined a is never
                     // forced.
                     EXPECT_EQ(L::to_vector(L::take<long>(1, List<long>(d.force().getDual()))),
                               (std::vector<long>{7}));
                     auto s = Semigroup<Dual<std::string>>::sappend(
                         Dual<std::string>{std::string("a")}, Dual<std::string>{std::string("b")});
                     // The strings are appended in swapped order, "b" then "a".
                     EXPECT_EQ(s.force().getDual().force(), "ba");
                   }},
        DemandCase{"MconcatOfAnInfiniteListIsProductive",
                   [] {
                     // An endless list of [1,2] lists: mconcat yields elements on demand, so
                     // taking 5 ends.
                     Lazy<List<long>> xs = Monoid<List<long>>::mconcat(
                         L::repeat<List<long>>(L::from_vector<long>({1, 2})));
                     EXPECT_EQ(L::to_vector(L::take<long>(5, List<long>(xs))),
                               (std::vector<long>{1, 2, 1, 2, 1}));
                     // Any is settled at the second element, true, so the endless run of false
                     // after it is never reached.
                     List<AnyOf> anys = L::cons<AnyOf>(
                         AnyOf{false}, L::cons<AnyOf>(AnyOf{true}, L::repeat<AnyOf>(AnyOf{false})));
                     EXPECT_TRUE(Monoid<AnyOf>::mconcat(anys).force().getAny);
                   }},
        DemandCase{
            "SconcatIsLazyInTheRest",
            [] {
              // sconcat (LT :| EQ : undefined) = LT <> (EQ <> ...) = LT
              List<Ordering> rest = L::cons<Ordering>(Ordering::EQ, L::delay_list<Ordering>([] {
                                                        return undefined<List<Ordering>>();
                                                      }));
              // LT decides at once, so the undefined tail behind EQ is never reached.
              EXPECT_EQ(Semigroup<Ordering>::sconcat(Ordering::LT, rest).force(), Ordering::LT);
              // Starting from EQ the fold has to go on, past the second EQ, into the undefined
              // tail, which raises.
              expect_error([&] { (void)Semigroup<Ordering>::sconcat(Ordering::EQ, rest).force(); },
                           ::Test::Kit::kUndefined);
            }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Long chains of Endo

TEST(EndoChain, AMillionStrictCompositionsApplyAtTheDefaultStackSize) {
  // Builds the composition one step at a time and forces each step, so every pending mappend is
  // evaluated as soon as it is made.
  constexpr long kN = ::Test::Kit::stress(1'000'000);
  Lazy<Endo<long>> acc = Monoid<Endo<long>>::mempty();
  for (long i = 0; i < kN; ++i) {
    acc = Monoid<Endo<long>>::mappend(acc, Endo<long>{add(1)});
    acc.force();
  }
  // kN compositions of (+1) applied to 0 give kN.
  EXPECT_EQ(acc.force().appEndo(0L), kN);
}

TEST(EndoChain, StimesOfAMillionComposesByDoubling) {
  constexpr long kN = ::Test::Kit::stress(1'000'000);
  // kN copies of (+2) applied to 1 give 2*kN + 1. With stimes the composition is built by
  // doubling.
  EXPECT_EQ(Semigroup<Endo<long>>::stimes(kN, Endo<long>{add(2)}).force().appEndo(1L),
            2 * kN + 1);
}

TEST(StrictFolds, MinAndMaxFoldAMillionElementsInConstantStack) {
  constexpr long kN = ::Test::Kit::stress(1'000'000);
  // The list 1, 2, ..., kN, built lazily with iterate and take.
  List<long> ones_to_n = L::take<long>(kN, L::iterate<long>(add(1), 1L));
  List<MinL> mins = L::map<long, MinL>(Fn<long, MinL>([](const long& x) { return MinL{kN - x}; }),
                                       ones_to_n);
  // kN - x is smallest at x = kN, where it is 0.
  EXPECT_EQ(Monoid<MinL>::mconcat(mins).force().getMin().force(), 0);
  List<MaxL> maxs = L::map<long, MaxL>(Fn<long, MaxL>([](const long& x) { return MaxL{x}; }),
                                       ones_to_n);
  // The seed 0 is below every element, so the maximum is the last element, kN.
  EXPECT_EQ(Semigroup<MaxL>::sconcat(MaxL{0L}, maxs).force().getMax().force(), kN);
  // The mempty of Min<long> is the largest long, so it is an identity for min.
  EXPECT_EQ(Monoid<MinL>::mempty().force().getMin().force(), std::numeric_limits<long>::max());
}

TEST(StrictFolds, FoldMapIntoAStrictMonoidReleasesTheListBehindIt) {
  // The mapped elements hold Tracked values: a fold that kept the mapped list
  // alive while it walked would hold all of them at once.
  Fn<Tracked, Tracked> next([](const Tracked& t) { return Tracked(t.v + 1); });
  // Each call builds a fresh lazy list of Tracked 0 to 999, so neither fold can reuse cells from
  // the other.
  auto generated = [&next] { return L::take<Tracked>(1000, L::iterate<Tracked>(next, Lazy<Tracked>(Tracked(0)))); };
  long peak = 0;
  // Records the largest number of live Tracked objects seen at any element the fold reaches.
  auto watch = [&peak](const Tracked& t) {
    peak = std::max(peak, Tracked::live);
    return t;
  };
  using Fo = Data::Foldable::Foldable<Data::List::ListF>;
  using SumT = Sum<Tracked>;
  using MaxT = Data::Semigroup::Max<Tracked>;
  // The sum of 0 to 999 is 999 * 1000 / 2 = 499500.
  auto sum = Fo::foldMap(Fn<Tracked, SumT>([&](const Tracked& t) { return SumT{watch(t)}; }), generated());
  EXPECT_EQ(sum.force().getSum().force().v, 999 * 1000 / 2);
  auto max = Semigroup<MaxT>::sconcat(
      MaxT{Tracked(-1)}, L::map(Fn<Tracked, MaxT>([&](const Tracked& t) { return MaxT{watch(t)}; }), generated()));
  EXPECT_EQ(max.force().getMax().force().v, 999);
  // If the folds let go of the cells behind them, at most 8 Tracked are alive at once and not the
  // 1000 of a kept list.
  EXPECT_LE(peak, 8);
  // Replacing the results releases the old sums, so only the two new Tracked(0) values stay alive.
  sum = Lazy<SumT>(SumT{Tracked(0)});
  max = Lazy<MaxT>(MaxT{Tracked(0)});
  EXPECT_EQ(Tracked::live, 2);
}

TEST(EndoChain, ComposesRightToLeft) {
  // (Endo (+1) <> Endo (*2)) x = (x * 2) + 1
  auto e = Data::Monoid::mappend(Endo<long>{add(1)}, Endo<long>{mul(2)});
  // mul(2) runs first and add(1) second: 5 * 2 + 1 = 11.
  EXPECT_EQ(Data::Monoid::appEndo(e.force(), 5L).force(), 11);
}

TEST(FreeFunctions, FindTheInstanceFromValuesOrHandles) {
  // The free functions find the instance from a plain value or from a Lazy handle, and the two can
  // be mixed in one call.
  EXPECT_EQ(
      Data::Semigroup::sappend(std::string("ab"), Lazy<std::string>(std::string("c"))).force(),
      "abc");
  // "xy" three times gives "xyxyxy".
  EXPECT_EQ(Data::Semigroup::stimes(3, std::string("xy")).force(), "xyxyxy");
  EXPECT_EQ(Data::Monoid::mempty<std::string>().force(), "");
  EXPECT_EQ(Data::Monoid::mappend(Sum<long>{2}, Sum<long>{3}).force().getSum().force(), 5);
}

}  // namespace
