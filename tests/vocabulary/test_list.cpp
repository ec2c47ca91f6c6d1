// Lazy lists: infinite and self-referential lists read to a finite prefix,
// elements and spines demanded only when needed, the partial accessors
// failing on demand, long lists summed and dropped at the default stack size.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Core/Fn.hpp"
#include "Core/Lazy.hpp"
#include "Data/Functor.hpp"
#include "Data/List.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

namespace {

using core::Fn;
using core::Lazy;
using Data::List::List;
using Data::List::to_vector;
using ::Test::Kit::expect_error;
using ::Test::Kit::undefined;

namespace L = Data::List;

const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, long> twice([](const long& x) { return 2 * x; });

// ---------------------------------------------------------------------------
// Infinite lists, read to a finite prefix

struct PrefixCase {
  const char* name;
  std::function<List<long>()> build;
  std::vector<long> expected;
};

class Prefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(Prefix, ReadsTheExpectedElements) {
  EXPECT_EQ(to_vector(GetParam().build()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Prefix,
    ::testing::Values(
        PrefixCase{"TakeOfIterate", [] { return L::take<long>(5, L::iterate<long>(inc, 1L)); },
                   {1, 2, 3, 4, 5}},
        PrefixCase{"TakeOfRepeat", [] { return L::take<long>(3, L::repeat<long>(7L)); }, {7, 7, 7}},
        PrefixCase{"TakeNothingOfUndefined",
                   [] { return L::take<long>(0, L::delay_list<long>([] { return undefined<List<long>>(); })); },
                   {}},
        PrefixCase{"TakeNegative", [] { return L::take<long>(-2, L::repeat<long>(1L)); }, {}},
        PrefixCase{"TakeBeyondTheEnd", [] { return L::take<long>(10, L::from_vector<long>({4, 5})); },
                   {4, 5}},
        PrefixCase{"TakeOfTake",
                   [] { return L::take<long>(3, L::take<long>(100, L::iterate<long>(twice, 1L))); },
                   {1, 2, 4}},
        PrefixCase{"FmapOfIterate",
                   [] {
                     return L::take<long>(
                         4, Data::Functor::fmap([](const long& x) { return 3 * x; }, L::iterate<long>(inc, 0L)));
                   },
                   {0, 3, 6, 9}},
        PrefixCase{"Ones",
                   [] {
                     List<long> ones = core::fix<List<long>>(
                         [](Lazy<List<long>> self) { return List<long>::cons(1L, self); });
                     return L::take<long>(4, ones);
                   },
                   {1, 1, 1, 1}},
        PrefixCase{"PowersOfTwoFromThemselves",
                   [] {
                     // xs = 1 : map (*2) xs
                     List<long> xs = core::fix<List<long>>([](Lazy<List<long>> self) {
                       return List<long>::cons(1L, L::map(twice, List<long>(self)));
                     });
                     return L::take<long>(8, xs);
                   },
                   {1, 2, 4, 8, 16, 32, 64, 128}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InfiniteList, IterateComputesEachElementOnceFromThePreviousOne) {
  int runs = 0;
  Fn<long, long> step([&runs](const long& x) {
    ++runs;
    return x + 10;
  });
  List<long> xs = L::iterate<long>(step, 0L);
  EXPECT_EQ(to_vector(L::take<long>(4, xs)), (std::vector<long>{0, 10, 20, 30}));
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(to_vector(L::take<long>(5, xs)), (std::vector<long>{0, 10, 20, 30, 40}));
  EXPECT_EQ(runs, 4);  // the first four were shared, not recomputed
}

TEST(InfiniteList, RepeatSharesOneElementCell) {
  int runs = 0;
  Lazy<long> x = core::delay<long>([&runs] {
    ++runs;
    return 3L;
  });
  long n = 0;
  for (Lazy<long> e : L::take<long>(4, L::repeat(x))) {
    EXPECT_TRUE(e.same_cell(x));
    EXPECT_EQ(*e, 3);
    ++n;
  }
  EXPECT_EQ(n, 4);
  EXPECT_EQ(runs, 1);
}

TEST(SelfReferentialList, OnesIsACycleOfOneNode) {
  List<long> ones =
      core::fix<List<long>>([](Lazy<List<long>> self) { return List<long>::cons(1L, self); });
  EXPECT_TRUE(ones.tail().same_cell(ones));
  EXPECT_TRUE(ones.tail().tail().same_cell(ones));
}

TEST(SelfReferentialList, EachElementOfAMappedSelfIsComputedOnce) {
  int runs = 0;
  Fn<long, long> step([&runs](const long& x) {
    ++runs;
    return 2 * x;
  });
  List<long> xs = core::fix<List<long>>([step](Lazy<List<long>> self) {
    return List<long>::cons(1L, L::map(step, List<long>(self)));
  });
  EXPECT_EQ(to_vector(L::take<long>(10, xs)).back(), 512);
  EXPECT_EQ(runs, 9);
  EXPECT_EQ(to_vector(L::take<long>(11, xs)).back(), 1024);
  EXPECT_EQ(runs, 10);
}

// ---------------------------------------------------------------------------
// Demand: elements and spine only when needed

TEST(ListDemand, LengthDoesNotForceElements) {
  const List<long> xs = L::cons<long>(1L, L::cons<long>(undefined<long>(), L::nil<long>()));
  EXPECT_EQ(L::length(xs), 2);
  EXPECT_EQ(L::length(L::take<long>(3, L::repeat(undefined<long>()))), 3);
  EXPECT_EQ(L::length(L::map(::Test::Kit::never<long, long>(), xs)), 2);
  EXPECT_EQ(*xs.head(), 1);
  expect_error([&] { (void)to_vector(xs); }, ::Test::Kit::kUndefined);
  expect_error([&] { (void)to_vector(xs); }, ::Test::Kit::kUndefined);
}

TEST(ListDemand, UndefinedTailFailsOnlyWhenTheSpineReachesIt) {
  List<long> xs = L::cons<long>(1L, L::delay_list<long>([] { return undefined<List<long>>(); }));
  EXPECT_EQ(*xs.head(), 1);
  EXPECT_EQ(to_vector(L::take<long>(1, xs)), (std::vector<long>{1}));
  expect_error([&] { (void)L::length(xs); }, ::Test::Kit::kUndefined);
  expect_error([&] { (void)xs.tail().null(); }, ::Test::Kit::kUndefined);
}

TEST(ListDemand, MapDefersEachApplication) {
  std::vector<long> seen;
  Fn<long, long> record([&seen](const long& x) {
    seen.push_back(x);
    return x;
  });
  List<long> ys = L::map(record, L::from_vector<long>({1, 2, 3}));
  EXPECT_EQ(L::length(ys), 3);
  EXPECT_TRUE(seen.empty());
  auto it = ys.begin();
  ++it;
  EXPECT_EQ(**it, 2);
  EXPECT_EQ(seen, (std::vector<long>{2}));
}

using ::Test::Kit::Tracked;

TEST(ListDemand, FoldOverAGeneratedListReleasesWhatItHasPassed) {
  // Nothing but the fold may hold the list: an argument kept alive until the
  // end of the call (for example take's) would retain every element passed.
  Fn<Tracked, Tracked> next([](const Tracked& t) { return Tracked(t.v + 1); });
  long peak = 0;
  long sum = L::foldl_strict(
      [&peak](long acc, const Tracked& t) {
        peak = std::max(peak, Tracked::live);
        return acc + t.v;
      },
      0L, L::take<Tracked>(1000, L::iterate<Tracked>(next, Lazy<Tracked>(Tracked(0)))));
  EXPECT_EQ(sum, 999 * 1000 / 2);
  EXPECT_LE(peak, 4);
  EXPECT_EQ(Tracked::live, 0);
}

// ---------------------------------------------------------------------------
// Partial accessors: an empty (or too short) list fails when the result is
// demanded, with the Prelude's message.

struct PartialCase {
  const char* name;
  std::function<core::Handle()> make;  // must not fail
  const char* message;                 // raised by demanding the result
};

class Partial : public ::testing::TestWithParam<PartialCase> {};

TEST_P(Partial, FailsWhenDemanded) {
  const auto& c = GetParam();
  core::Handle result = c.make();
  expect_error([&] { result.cell()->force(); }, c.message);
  expect_error([&] { result.cell()->force(); }, c.message);  // and again on every demand
}

const List<long> kEmpty;

INSTANTIATE_TEST_SUITE_P(
    Lists, Partial,
    ::testing::Values(
        PartialCase{"Head", [] { return L::head(kEmpty); }, "Prelude.head: empty list"},
        PartialCase{"Tail", [] { return L::tail(kEmpty); }, "Prelude.tail: empty list"},
        PartialCase{"Last", [] { return L::last(kEmpty); }, "Prelude.last: empty list"},
        PartialCase{"Init", [] { return L::init(kEmpty); }, "Prelude.init: empty list"},
        PartialCase{"HeadMember", [] { return kEmpty.head(); }, "Prelude.head: empty list"},
        PartialCase{"TailMember", [] { return kEmpty.tail(); }, "Prelude.tail: empty list"},
        PartialCase{"TailOfTailMember", [] { return L::singleton<long>(1L).tail().tail(); },
                    "Prelude.tail: empty list"},
        PartialCase{"IndexPastTheEnd", [] { return L::index(L::from_vector<long>({1, 2, 3}), 3); },
                    "Prelude.!!: index too large"},
        PartialCase{"IndexOfEmpty", [] { return L::index(kEmpty, 0); }, "Prelude.!!: index too large"},
        // The index is checked before the list is looked at.
        PartialCase{"IndexNegative",
                    [] { return L::index(L::delay_list<long>([] { return undefined<List<long>>(); }), -1); },
                    "Prelude.!!: negative index"}),
    [](const auto& info) { return std::string(info.param.name); });

// On a long enough list each accessor reads only the spine it needs and no
// element but the one it returns.
TEST(ListPartial, AccessorsDemandOnlyWhatTheyReturn) {
  const Lazy<long> u = undefined<long>();
  const List<long> xs = L::cons(u, L::cons<long>(2L, L::cons(u, L::cons<long>(4L, L::nil<long>()))));
  const List<long> open = L::cons<long>(1L, L::delay_list<long>([] { return undefined<List<long>>(); }));
  EXPECT_EQ(L::head(open).force(), 1);
  EXPECT_EQ(open.head().force(), 1);
  EXPECT_EQ(L::length(L::tail(xs)), 3);
  EXPECT_EQ(L::last(xs).force(), 4);
  EXPECT_EQ(L::length(L::init(xs)), 3);
  EXPECT_EQ(L::index(xs, 1).force(), 2);
  EXPECT_EQ(L::index(xs, 3).force(), 4);
  EXPECT_EQ(to_vector(L::take<long>(3, L::init(L::iterate<long>(inc, 0L)))), (std::vector<long>{0, 1, 2}));
  EXPECT_TRUE(L::init(L::singleton<long>(u)).null());
}

// ---------------------------------------------------------------------------
// Long lists at the default stack size

TEST(ListStress, TenMillionElementsSummedStrictlyAndDropped) {
  constexpr long kN = ::Test::Kit::stress(10'000'000);
  // The list is consumed while it is summed: the fold releases the spine
  // behind it, one node at a time.
  long sum = L::foldl_strict([](long acc, long x) { return acc + x; }, 0L,
                             L::take<long>(kN, L::iterate<long>(inc, 1L)));
  EXPECT_EQ(sum, kN * (kN + 1) / 2);
}

TEST(ListStress, LongEvaluatedListHeldThenDroppedAtOnce) {
  constexpr long kN = ::Test::Kit::stress(1'000'000);
  List<long> xs = L::take<long>(kN, L::iterate<long>(inc, 0L));
  EXPECT_EQ(L::foldl_strict([](long acc, long x) { return acc + x; }, 0L, xs), kN * (kN - 1) / 2);
  EXPECT_EQ(L::length(xs), kN);
  xs = List<long>();  // releases a million nodes and elements
  EXPECT_TRUE(xs.null());
}

TEST(ListStress, UnevaluatedChainOfAMillionThunksDropped) {
  constexpr long kN = ::Test::Kit::stress(1'000'000);
  // Walking iterate's spine leaves every element pending: element k is an
  // unevaluated application to element k - 1.
  List<long> cur = L::iterate<long>(inc, 0L);
  for (long i = 0; i < kN; ++i) cur = cur.tail();
  Lazy<long> last = cur.head();
  cur = List<long>();
  EXPECT_FALSE(last.evaluated());
  last = Lazy<long>(0L);  // releases the whole chain
  EXPECT_EQ(*last, 0);
}

}  // namespace
