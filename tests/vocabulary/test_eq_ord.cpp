// Eq and Ord: the laws for every instance (built-in types, lists, non-empty
// lists, and one instance per minimal definition), max/min tie rules seen
// through cell identity, how much of a list a comparison demands, and that a
// comparison handed the last handles of two generated lists runs in constant
// memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "Core/Fn.hpp"
#include "Core/Lazy.hpp"
#include "Data/Eq.hpp"
#include "Data/Functor/Classes.hpp"
#include "Data/List.hpp"
#include "Data/List/NonEmpty.hpp"
#include "Data/Ord.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

namespace {

using core::Lazy;
using Data::Eq::Eq;
using Data::List::List;
using Data::List::NonEmpty::NonEmpty;
using Data::Ord::Ord;
using Data::Ord::Ordering;
using ::Test::Kit::expect_error;
using ::Test::Kit::list;
using ::Test::Kit::undefined;

namespace L = Data::List;

// ---------------------------------------------------------------------------
// Test-only instances, one per minimal definition.  Each compares a key and
// ignores a tag, so equal values can still be told apart.

struct ViaEq {
  // The key is the only field the Eq instance compares; the tag is ignored, so two values with the
  // same key are equal but still tell apart by tag.
  long key;
  char tag;
};
// Its Eq instance defines only ne, so the eq that every law test calls has to come from
// EqDefaults.
struct ViaNe {
  long key;
  char tag;
};
// Its Eq instance defines eq, and its Ord instance defines compare on the key, so the lt, le, gt,
// ge, max and min checked below come from OrdDefaults.
struct ViaCompare {
  long key;
  char tag;
};
// Its Ord instance defines only le, so compare and the other comparisons must be built from le
// alone.
struct ViaLe {
  long key;
  char tag;
};

}  // namespace

// Defines eq alone; NeIsTheNegationOfEq checks the ne that EqDefaults supplies.
template <>
struct Data::Eq::Eq<ViaEq> : EqDefaults<ViaEq> {
  static bool eq(const ViaEq& x, const ViaEq& y) { return x.key == y.key; }
};
// Defines ne alone; eq is expected to be its negation, e.g. {1,'a'} and {1,'b'} give ne false, so
// eq must be true.
template <>
struct Data::Eq::Eq<ViaNe> : EqDefaults<ViaNe> {
  static bool ne(const ViaNe& x, const ViaNe& y) { return x.key != y.key; }
};
template <>
struct Data::Eq::Eq<ViaCompare> : EqDefaults<ViaCompare> {
  static bool eq(const ViaCompare& x, const ViaCompare& y) { return x.key == y.key; }
};
template <>
struct Data::Ord::Ord<ViaCompare> : OrdDefaults<ViaCompare> {
  // Three-way on the key only, e.g. keys 3 and 1 give GT, and keys 3 and 3 give EQ whatever the
  // tags.
  static Ordering compare(const ViaCompare& x, const ViaCompare& y) {
    return x.key < y.key ? Ordering::LT : x.key > y.key ? Ordering::GT : Ordering::EQ;
  }
};
template <>
struct Data::Eq::Eq<ViaLe> : EqDefaults<ViaLe> {
  static bool eq(const ViaLe& x, const ViaLe& y) { return x.key == y.key; }
};
template <>
struct Data::Ord::Ord<ViaLe> : OrdDefaults<ViaLe> {
  // With only le given, two keys of 3 give le true both ways, and the derived compare must report
  // EQ.
  static bool le(const ViaLe& x, const ViaLe& y) { return x.key <= y.key; }
};

namespace {

// Builds a NonEmpty from a head and a vector tail, e.g. ne<long>(1, {2}) holds 1 then 2 and
// ne<long>(2, {}) holds just 2.
template <class T>
NonEmpty<T> ne(T h, std::vector<T> t) {
  return Data::List::NonEmpty::nonEmpty<T>(std::move(h), L::from_vector(t));
}

// Sample values per instance: each list holds values that are equal to one
// another but are distinct cells, so the tie rules of max and min show.
template <class T>
struct Samples;

template <>
struct Samples<long> {
  // The two zeros are equal but separate entries, so the pair loops meet a genuine equal pair that
  // is not one value compared with itself.
  static std::vector<long> values() { return {-3, 0, 0, 7, 42}; }
};
template <>
struct Samples<int> {
  static std::vector<int> values() { return {-1, 2, 2, 5}; }
};
template <>
struct Samples<bool> {
  static std::vector<bool> values() { return {false, true, true, false}; }
};
template <>
struct Samples<char> {
  // 'M' sorts before the lowercase letters in char order, so this sample has an element below the
  // 'a' entries as well as above them.
  static std::vector<char> values() { return {'a', 'z', 'a', 'M'}; }
};
template <>
struct Samples<std::string> {
  // Contains the empty string and two separate "ab" entries; "ab" sits between "a" and "b", so
  // prefix and first-difference ordering both show.
  static std::vector<std::string> values() { return {"", "a", "ab", "b", "ab"}; }
};
template <>
struct Samples<std::monostate> {
  // std::monostate has one value, so every pair is equal; SamplesHoldBothEqualAndUnequalPairs
  // exempts it from needing an unequal pair.
  static std::vector<std::monostate> values() { return {{}, {}}; }
};
template <>
struct Samples<Ordering> {
  static std::vector<Ordering> values() {
    return {Ordering::GT, Ordering::LT, Ordering::EQ, Ordering::LT};
  }
};
template <>
struct Samples<List<long>> {
  // The list {1, 2} appears twice, and {1, 3} versus {2} makes the first element decide before
  // length matters.
  static std::vector<List<long>> values() {
    return {list<long>({}),  list<long>({1}),    list<long>({1, 2}),   list<long>({1, 2}),
            list<long>({2}), list<long>({1, 3}), list<long>({0, 9, 9})};
  }
};
template <>
struct Samples<List<std::string>> {
  static std::vector<List<std::string>> values() {
    // {"x"} appears twice, and {"x", ""} extends it by an empty string, so a longer list whose
    // extra element is the least string still counts as greater.
    return {list<std::string>({}), list<std::string>({"x"}), list<std::string>({"x", ""}),
            list<std::string>({"x"}), list<std::string>({"w", "z"})};
  }
};
template <>
struct Samples<NonEmpty<long>> {
  static std::vector<NonEmpty<long>> values() {
    // ne(1, {}) is a proper prefix of ne(1, {2}), and ne(0, {5, 5}) has the smallest head but the
    // longest tail.
    return {ne<long>(1, {}), ne<long>(1, {2}), ne<long>(1, {2}), ne<long>(0, {5, 5}),
            ne<long>(2, {})};
  }
};
template <>
struct Samples<ViaEq> {
  // The first two are equal by key and differ by tag; the third is unequal to both.
  static std::vector<ViaEq> values() { return {{1, 'a'}, {1, 'b'}, {2, 'c'}}; }
};
template <>
struct Samples<ViaNe> {
  static std::vector<ViaNe> values() { return {{1, 'a'}, {1, 'b'}, {2, 'c'}}; }
};
template <>
struct Samples<ViaCompare> {
  // Keys are 3, 1, 3, 2, so there is a tie (tags a and c) plus values both below and above it.
  static std::vector<ViaCompare> values() { return {{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}}; }
};
template <>
struct Samples<ViaLe> {
  static std::vector<ViaLe> values() { return {{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}}; }
};

// ---------------------------------------------------------------------------
// Eq laws

template <class T>
class EqLaws : public ::testing::Test {
 protected:
  // Each test gets a fresh copy from Samples<T>, so tests share no state.
  std::vector<T> xs = Samples<T>::values();
};

using EqInstances =
    ::testing::Types<long, int, bool, char, std::string, std::monostate, Ordering, List<long>,
                     List<std::string>, NonEmpty<long>, ViaEq, ViaNe, ViaCompare, ViaLe>;
// Fourteen types. ViaEq and ViaNe have only Eq, so they appear here but not in OrdInstances.
TYPED_TEST_SUITE(EqLaws, EqInstances);

TYPED_TEST(EqLaws, Reflexive) {
  for (const TypeParam& x : this->xs) EXPECT_TRUE(Eq<TypeParam>::eq(x, x));
}

TYPED_TEST(EqLaws, Symmetric) {
  for (const TypeParam& x : this->xs)
    for (const TypeParam& y : this->xs) EXPECT_EQ(Eq<TypeParam>::eq(x, y), Eq<TypeParam>::eq(y, x));
}

// This loop is cubic in the sample size; with at most seven samples that is at most 343 triples.
TYPED_TEST(EqLaws, Transitive) {
  for (const TypeParam& x : this->xs)
    for (const TypeParam& y : this->xs)
      for (const TypeParam& z : this->xs)
        if (Eq<TypeParam>::eq(x, y) && Eq<TypeParam>::eq(y, z)) {
          EXPECT_TRUE(Eq<TypeParam>::eq(x, z));
        }
}

TYPED_TEST(EqLaws, NeIsTheNegationOfEq) {
  for (const TypeParam& x : this->xs)
    for (const TypeParam& y : this->xs) {
      // On bools, EXPECT_NE means eq and ne give opposite answers for every ordered pair.
      EXPECT_NE(Eq<TypeParam>::eq(x, y), Eq<TypeParam>::ne(x, y));
      // The free Data::Eq::ne must pick the instance from the argument type and agree with the
      // member.
      EXPECT_EQ(Data::Eq::ne(x, y), Eq<TypeParam>::ne(x, y));
    }
}

TYPED_TEST(EqLaws, SamplesHoldBothEqualAndUnequalPairs) {
  // Guards the other laws against vacuous samples.
  bool some_equal = false, some_unequal = false;
  // Only pairs with i < j are visited, so an equal pair must come from two separate entries, not
  // from one value compared with itself.
  for (std::size_t i = 0; i < this->xs.size(); ++i)
    for (std::size_t j = i + 1; j < this->xs.size(); ++j)
      (Eq<TypeParam>::eq(this->xs[i], this->xs[j]) ? some_equal : some_unequal) = true;
  EXPECT_TRUE(some_equal);
  // monostate has a single value, so no unequal pair can exist.
  if (!std::is_same_v<TypeParam, std::monostate>) {
    EXPECT_TRUE(some_unequal);
  }
}

// ---------------------------------------------------------------------------
// Ord laws

template <class T>
class OrdLaws : public ::testing::Test {
 protected:
  std::vector<T> xs = Samples<T>::values();
};

using OrdInstances =
    ::testing::Types<long, int, bool, char, std::string, std::monostate, Ordering, List<long>,
                     List<std::string>, NonEmpty<long>, ViaCompare, ViaLe>;
TYPED_TEST_SUITE(OrdLaws, OrdInstances);

// Swaps LT and GT and leaves EQ, so antisymmetry reads compare(x, y) == flip(compare(y, x)).
Ordering flip(Ordering o) {
  return o == Ordering::LT ? Ordering::GT : o == Ordering::GT ? Ordering::LT : Ordering::EQ;
}

TYPED_TEST(OrdLaws, CompareIsAntisymmetricAndAgreesWithEq) {
  using O = Ord<TypeParam>;
  for (const TypeParam& x : this->xs)
    for (const TypeParam& y : this->xs) {
      EXPECT_EQ(O::compare(x, y), flip(O::compare(y, x)));
      // This ties the two instances together: for ViaCompare the separately written eq and compare
      // must agree on every pair.
      EXPECT_EQ(O::compare(x, y) == Ordering::EQ, Eq<TypeParam>::eq(x, y));
    }
}

TYPED_TEST(OrdLaws, ComparisonsAgreeWithCompare) {
  using O = Ord<TypeParam>;
  for (const TypeParam& x : this->xs)
    for (const TypeParam& y : this->xs) {
      // For ViaCompare, le and the rest are derived from compare; for ViaLe, compare is derived
      // from le. Both directions of OrdDefaults are checked against one another here.
      Ordering c = O::compare(x, y);
      EXPECT_EQ(O::lt(x, y), c == Ordering::LT);
      EXPECT_EQ(O::le(x, y), c != Ordering::GT);
      EXPECT_EQ(O::gt(x, y), c == Ordering::GT);
      EXPECT_EQ(O::ge(x, y), c != Ordering::LT);
      // The free compare must pick the same instance as Ord<TypeParam>.
      EXPECT_EQ(Data::Ord::compare(x, y), c);
    }
}

TYPED_TEST(OrdLaws, LeIsATotalTransitiveOrder) {
  using O = Ord<TypeParam>;
  for (const TypeParam& x : this->xs)
    for (const TypeParam& y : this->xs) {
      // Totality: for every pair at least one direction holds, and both hold on ties.
      EXPECT_TRUE(O::le(x, y) || O::le(y, x));
      for (const TypeParam& z : this->xs)
        if (O::le(x, y) && O::le(y, z)) {
          EXPECT_TRUE(O::le(x, z));
        }
    }
}

// max x y = if x <= y then y else x;  min x y = if x <= y then x else y.
// The result is one of the argument cells: on a tie max returns the second
// and min the first.
TYPED_TEST(OrdLaws, MaxAndMinReturnTheArgumentChosenByLe) {
  using O = Ord<TypeParam>;
  for (const TypeParam& xv : this->xs)
    for (const TypeParam& yv : this->xs) {
      // Each value gets its own Lazy cell, so same_cell can tell which argument came back even
      // when the two values are equal.
      Lazy<TypeParam> x(xv), y(yv);
      bool le = O::le(xv, yv);
      Lazy<TypeParam> mx = O::max(x, y), mn = O::min(x, y);
      // Example: the long samples 0 and 0 give le true, so max must be the y cell and min the x
      // cell.
      EXPECT_TRUE(mx.same_cell(le ? y : x));
      EXPECT_TRUE(mn.same_cell(le ? x : y));
      // The free max and min must return the very same cell as the instance methods, not only an
      // equal value.
      EXPECT_TRUE(Data::Ord::max(x, y).same_cell(mx));
      EXPECT_TRUE(Data::Ord::min(x, y).same_cell(mn));
    }
}

// The tags make the chosen argument visible: a and b tie on key 1, so max yields b (the second)
// and min yields a (the first).
TEST(OrdTies, MaxReturnsTheSecondAndMinTheFirstOfEqualArguments) {
  Lazy<ViaLe> a(ViaLe{1, 'a'}), b(ViaLe{1, 'b'});
  EXPECT_EQ(Ord<ViaLe>::max(a, b).force().tag, 'b');
  EXPECT_EQ(Ord<ViaLe>::min(a, b).force().tag, 'a');
  Lazy<ViaCompare> c(ViaCompare{1, 'c'}), d(ViaCompare{1, 'd'});
  EXPECT_EQ(Ord<ViaCompare>::max(c, d).force().tag, 'd');
  EXPECT_EQ(Ord<ViaCompare>::min(c, d).force().tag, 'c');
}

// ---------------------------------------------------------------------------
// Lists and non-empty lists: lexicographic, demanded only as far as needed

struct ListOrderCase {
  // Used as the test-name suffix by the lambda passed to INSTANTIATE_TEST_SUITE_P.
  const char* name;
  std::vector<long> x, y;
  Ordering expected;
};

class ListOrder : public ::testing::TestWithParam<ListOrderCase> {};

TEST_P(ListOrder, IsLexicographic) {
  const auto& c = GetParam();
  EXPECT_EQ(Ord<List<long>>::compare(list(c.x), list(c.y)), c.expected);
  EXPECT_EQ(Eq<List<long>>::eq(list(c.x), list(c.y)), c.expected == Ordering::EQ);
  // NonEmpty cannot be empty, so BothEmpty, EmptyFirst and EmptySecond check only List.
  if (!c.x.empty() && !c.y.empty()) {
    NonEmpty<long> nx = Data::List::NonEmpty::fromList(list(c.x));
    NonEmpty<long> ny = Data::List::NonEmpty::fromList(list(c.y));
    EXPECT_EQ(Ord<NonEmpty<long>>::compare(nx, ny), c.expected);
    EXPECT_EQ(Eq<NonEmpty<long>>::eq(nx, ny), c.expected == Ordering::EQ);
  }
}

// In FirstDifferenceDecides, 1 < 2 settles the order even though {1, 9, 9} is longer than {2}. In
// PrefixIsSmaller, {1, 2} runs out first, so it is LT.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListOrder,
    ::testing::Values(ListOrderCase{"BothEmpty", {}, {}, Ordering::EQ},
                      ListOrderCase{"EmptyFirst", {}, {0}, Ordering::LT},
                      ListOrderCase{"EmptySecond", {0}, {}, Ordering::GT},
                      ListOrderCase{"PrefixIsSmaller", {1, 2}, {1, 2, 0}, Ordering::LT},
                      ListOrderCase{"FirstDifferenceDecides", {1, 9, 9}, {2}, Ordering::LT},
                      ListOrderCase{"LaterDifferenceDecides", {1, 2, 4}, {1, 2, 3}, Ordering::GT},
                      ListOrderCase{"Equal", {5, 6, 7}, {5, 6, 7}, Ordering::EQ}),
    [](const auto& info) { return std::string(info.param.name); });

// The tail of x after 2 is undefined, and y's third element is undefined. Because 2 < 3 at the
// second position settles the result, forcing either would fail the test.
TEST(ListDemand, ComparisonStopsAtTheFirstDifference) {
  // The elements and spine after the first difference are never looked at.
  List<long> x = L::cons<long>(
      1L, L::cons<long>(2L, L::delay_list<long>([] { return undefined<List<long>>(); })));
  // y's third element is an undefined cell that only a walk past the first difference would force.
  List<long> y =
      L::cons<long>(1L, L::cons<long>(3L, L::cons<long>(undefined<long>(), L::nil<long>())));
  EXPECT_FALSE(Eq<List<long>>::eq(x, y));
  EXPECT_EQ(Ord<List<long>>::compare(x, y), Ordering::LT);
  EXPECT_EQ(Ord<List<long>>::compare(y, x), Ordering::GT);
}

// repeat never ends, so eq must return false once the finite list runs out, not keep walking.
TEST(ListDemand, AnInfiniteListComparesWithAFiniteOne) {
  List<long> ones = L::repeat<long>(1L);
  EXPECT_FALSE(Eq<List<long>>::eq(ones, list<long>({1, 1, 1})));
  // After three equal 1s the finite list is exhausted and the infinite one still has elements, so
  // the result is GT.
  EXPECT_EQ(Ord<List<long>>::compare(ones, list<long>({1, 1, 1})), Ordering::GT);
  // The second elements are 1 and 2, so the result is LT before the infinite tail matters.
  EXPECT_EQ(Ord<List<long>>::compare(ones, list<long>({1, 2})), Ordering::LT);
}

TEST(ListDemand, AFailingElementFailsTheComparisonThatReachesIt) {
  // The heads are equal, so eq has to move on to the second element, which is undefined; the call
  // must raise kUndefined.
  List<long> x = L::cons<long>(1L, L::cons<long>(undefined<long>(), L::nil<long>()));
  expect_error([&] { (void)Eq<List<long>>::eq(x, list<long>({1, 2})); }, ::Test::Kit::kUndefined);
}

// The heads 1 and 2 differ, so x's undefined tail must never be demanded.
TEST(ListDemand, NonEmptyComparesHeadsBeforeTails) {
  NonEmpty<long> x = Data::List::NonEmpty::nonEmpty<long>(
      1L, L::delay_list<long>([] { return undefined<List<long>>(); }));
  NonEmpty<long> y = Data::List::NonEmpty::nonEmpty<long>(2L, L::nil<long>());
  EXPECT_FALSE(Eq<NonEmpty<long>>::eq(x, y));
  EXPECT_EQ(Ord<NonEmpty<long>>::compare(x, y), Ordering::LT);
}

TEST(ListStress, AMillionElementListEqualsItselfAtTheDefaultStackSize) {
  // Holds 0 through 999999. Both arguments below are the same handle, and the walk must finish
  // without using stack in proportion to the length.
  List<long> xs =
      L::take<long>(1'000'000, L::iterate<long>(core::fn([](const long& x) { return x + 1; }), 0L));
  EXPECT_TRUE(Eq<List<long>>::eq(xs, xs));
  EXPECT_EQ(Ord<List<long>>::compare(xs, xs), Ordering::EQ);
}

// ---------------------------------------------------------------------------
// Constant memory: a comparison given the last handles of two lists keeps
// nothing behind its walk.

using ::Test::Kit::Tracked;

// Tracked elements from, ..., to - 1, the spine generated on demand.
List<Tracked> tracked(long from, long to) {
  // The delay makes each node exist only when the spine is demanded. from >= to yields an empty
  // ListRep, the end of the list; e.g. tracked(0, 2) gives 0, 1, then the end.
  return L::delay_list<Tracked>([from, to]() -> L::ListRep {
    if (from >= to) return {};
    return L::ListRep(
        new L::ListNode(Lazy<Tracked>(Tracked(from)).take_cell(), tracked(from + 1, to).take_cell()));
  });
}

// The most Tracked values alive at once while elements were compared.
long peak = 0;

}  // namespace

template <>
struct Data::Eq::Eq<Tracked> : EqDefaults<Tracked> {
  // Records Tracked::live at every element comparison, so peak shows the most elements that were
  // alive at once.
  static bool eq(const Tracked& x, const Tracked& y) {
    peak = std::max(peak, Tracked::live);
    return x.v == y.v;
  }
};
template <>
struct Data::Ord::Ord<Tracked> : OrdDefaults<Tracked> {
  static Ordering compare(const Tracked& x, const Tracked& y) {
    peak = std::max(peak, Tracked::live);
    // Uses only <, so EQ comes out when neither value is less than the other.
    return x.v < y.v ? Ordering::LT : y.v < x.v ? Ordering::GT : Ordering::EQ;
  }
};

namespace {

// Every entry point that walks two lists, given two equal lists.
struct Walk {
  const char* name;
  // Takes both lists by value so each lambda can move them into the call; the call then holds the
  // last handles.
  std::function<void(List<Tracked>, List<Tracked>)> run;
};

// Every walk gets two equal lists, so each entry expects the answer for equality: eq true, ne
// false, lt false, le true, and so on.
const Walk kWalks[] = {
    {"eq", [](List<Tracked> x, List<Tracked> y) { EXPECT_TRUE(Data::Eq::eq(std::move(x), std::move(y))); }},
    {"ne", [](List<Tracked> x, List<Tracked> y) { EXPECT_FALSE(Data::Eq::ne(std::move(x), std::move(y))); }},
    {"compare",
     [](List<Tracked> x, List<Tracked> y) {
       EXPECT_EQ(Data::Ord::compare(std::move(x), std::move(y)), Ordering::EQ);
     }},
    {"lt", [](List<Tracked> x, List<Tracked> y) { EXPECT_FALSE(Data::Ord::lt(std::move(x), std::move(y))); }},
    {"le", [](List<Tracked> x, List<Tracked> y) { EXPECT_TRUE(Data::Ord::le(std::move(x), std::move(y))); }},
    {"gt", [](List<Tracked> x, List<Tracked> y) { EXPECT_FALSE(Data::Ord::gt(std::move(x), std::move(y))); }},
    {"ge", [](List<Tracked> x, List<Tracked> y) { EXPECT_TRUE(Data::Ord::ge(std::move(x), std::move(y))); }},
    {"eq1",
     [](List<Tracked> x, List<Tracked> y) {
       EXPECT_TRUE(Data::Functor::Classes::eq1(std::move(x), std::move(y)));
     }},
    {"compare1",
     [](List<Tracked> x, List<Tracked> y) {
       EXPECT_EQ(Data::Functor::Classes::compare1(std::move(x), std::move(y)), Ordering::EQ);
     }},
    {"NonEmpty eq",
     [](List<Tracked> x, List<Tracked> y) {
       // fromList turns each moved list into a NonEmpty before comparing, so the NonEmpty
       // instances get the same memory check.
       EXPECT_TRUE(Data::Eq::eq(Data::List::NonEmpty::fromList(std::move(x)),
                                Data::List::NonEmpty::fromList(std::move(y))));
     }},
    {"NonEmpty compare",
     [](List<Tracked> x, List<Tracked> y) {
       EXPECT_EQ(Data::Ord::compare(Data::List::NonEmpty::fromList(std::move(x)),
                                    Data::List::NonEmpty::fromList(std::move(y))),
                 Ordering::EQ);
     }},
};

TEST(ListMemory, EveryTwoListWalkReleasesWhatItHasCompared) {
  for (const Walk& w : kWalks) {
    SCOPED_TRACE(w.name);
    // peak is shared by all walks, so it is reset before each one.
    peak = 0;
    // Both lists are temporaries, so nothing outside run keeps a handle to the 10,000-element
    // spines.
    w.run(tracked(0, 10'000), tracked(0, 10'000));
    // A positive peak shows the element instances were actually called.
    EXPECT_GT(peak, 0);  // the elements were compared
    // If the walks kept what they had passed, up to 20,000 Tracked values would be alive; the
    // bound of 4 allows only a handful.
    EXPECT_LE(peak, 4);
    // Once the walk is over, every Tracked must have been destroyed.
    EXPECT_EQ(Tracked::live, 0);
  }
}

// Held whole, the two lists would take gigabytes.
TEST(ListStress, TwoGeneratedTenMillionElementListsCompareInConstantMemory) {
  // stress(...) sets the length. The first list has one more element than the second, so after kN
  // - 1 equal elements it is the longer one and the result is GT.
  constexpr long kN = ::Test::Kit::stress(10'000'000);
  peak = 0;
  EXPECT_EQ(Data::Ord::compare(tracked(0, kN), tracked(0, kN - 1)), Ordering::GT);
  // The same small bound as for 10,000 elements, so memory does not grow with the length.
  EXPECT_LE(peak, 4);
  EXPECT_EQ(Tracked::live, 0);
}

// Instances exist exactly where the element type has one.
static_assert(Data::Eq::IsEq<List<List<long>>>);
// A NonEmpty of strings gets Ord because std::string has one.
static_assert(Data::Ord::IsOrd<NonEmpty<std::string>>);
// Fn<long, long> has no Eq instance, so a List of Fn must have none either.
static_assert(!Data::Eq::IsEq<List<core::Fn<long, long>>>);
// ViaEq has Eq but no Ord, so List<ViaEq> must not be Ord.
static_assert(!Data::Ord::IsOrd<List<ViaEq>>);

}  // namespace
