// The lazy core: cells evaluated at most once and shared, failures on demand,
// self-reference, functions and their composition, erased results.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/List.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

namespace {

using core::Fn;
using core::Lazy;
using Data::List::List;
using ::Test::Kit::expect_error;
using ::Test::Kit::undefined;

// A deferred value that counts how often its code runs.
Lazy<long> counted(long value, int& runs) {
  return core::delay<long>([value, &runs] {
    ++runs;
    return value;
  });
}

// ---------------------------------------------------------------------------
// Cells: at most once, shared

TEST(Cell, EvaluatesAtMostOnceAcrossHandles) {
  int runs = 0;
  Lazy<long> a = counted(42, runs);
  Lazy<long> b = a;  // a second handle to the same cell
  EXPECT_TRUE(a.same_cell(b));
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(b.evaluated());

  EXPECT_EQ(*a, 42);
  EXPECT_TRUE(b.evaluated());
  EXPECT_EQ(*b, 42);
  EXPECT_EQ(*a, 42);
  EXPECT_EQ(runs, 1);
}

TEST(Cell, EqualValuesInDistinctCellsAreNotTheSameCell) {
  Lazy<long> a(7L), b(7L);
  EXPECT_EQ(*a, *b);
  EXPECT_FALSE(a.same_cell(b));
}

TEST(Cell, ForwardedResultIsShared) {
  // A thunk returning another deferred value forwards to it: demanding either
  // runs each piece of code once.
  int inner_runs = 0, outer_runs = 0;
  Lazy<long> inner = counted(5, inner_runs);
  Lazy<long> outer = core::delay<long>([inner, &outer_runs] {
    ++outer_runs;
    return inner;
  });
  EXPECT_EQ(*outer, 5);
  EXPECT_EQ(*inner, 5);
  EXPECT_EQ(*outer, 5);
  EXPECT_EQ(inner_runs, 1);
  EXPECT_EQ(outer_runs, 1);
}

TEST(Cell, DataValueAndItsLazyHandleShareOneCell) {
  int runs = 0;
  List<long> xs = Data::List::delay_list<long>([&runs] {
    ++runs;
    return List<long>::cons(1L, List<long>());
  });
  Lazy<List<long>> handle(xs);
  EXPECT_TRUE(handle.same_cell(xs));
  EXPECT_FALSE(xs.null());
  EXPECT_TRUE(handle.evaluated());
  EXPECT_EQ(*List<long>(handle).head(), 1);
  EXPECT_EQ(runs, 1);
}

// ---------------------------------------------------------------------------
// Failure on demand

struct FailureCase {
  const char* name;
  std::function<Lazy<long>(int& runs)> make;
  std::string message;
};

class Failure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(Failure, RaisedOnDemandAndAgainOnEveryLaterDemand) {
  int runs = 0;
  Lazy<long> x = GetParam().make(runs);
  Lazy<long> y = x;
  EXPECT_EQ(runs, 0);  // building the value raises nothing
  expect_error([&] { (void)*x; }, GetParam().message);
  expect_error([&] { (void)*x; }, GetParam().message);
  expect_error([&] { (void)*y; }, GetParam().message);
  EXPECT_LE(runs, 1);  // the failure is remembered, not recomputed
  EXPECT_FALSE(x.evaluated());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, Failure,
    ::testing::Values(
        FailureCase{"Undefined", [](int&) { return undefined<long>(); }, ::Test::Kit::kUndefined},
        FailureCase{"Bottom", [](int&) { return core::bottom<long>("head: empty list"); },
                    "head: empty list"},
        FailureCase{"ThunkRaises",
                    [](int& runs) {
                      return core::delay<long>([&runs]() -> long {
                        ++runs;
                        core::error("odd input");
                      });
                    },
                    "odd input"},
        FailureCase{"ForwardsToFailure",
                    [](int& runs) {
                      return core::delay<long>([&runs] {
                        ++runs;
                        return undefined<long>();
                      });
                    },
                    ::Test::Kit::kUndefined},
        FailureCase{"StrictLeafOnFailingArgument",
                    [](int& runs) {
                      Fn<long, long> inc([&runs](const long& x) {
                        ++runs;
                        return x + 1;
                      });
                      return inc.defer(undefined<long>());
                    },
                    ::Test::Kit::kUndefined},
        FailureCase{"LeafRaises",
                    [](int& runs) {
                      Fn<long, long> check([&runs](const long& x) -> long {
                        ++runs;
                        if (x < 0) core::error("negative");
                        return x;
                      });
                      return check.defer(Lazy<long>(-1L));
                    },
                    "negative"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FailureNotDemanded, ConstructorFieldsAreNotForced) {
  List<long> xs = List<long>::cons(undefined<long>(), List<long>());
  EXPECT_FALSE(xs.null());
  EXPECT_TRUE(xs.tail().null());
  expect_error([&] { (void)*xs.head(); }, ::Test::Kit::kUndefined);

  using Data::Functor::Identity::Identity;
  Identity<long> i = Identity<long>::make(undefined<long>());
  Lazy<long> inside = i.run();  // unwrapping forces the box, not its content
  expect_error([&] { (void)*inside; }, ::Test::Kit::kUndefined);
}

TEST(FailureNotDemanded, FmapOverUndefinedContentIsLazy) {
  using Data::Functor::Identity::Identity;
  Identity<long> i = Identity<long>::make(undefined<long>());
  auto seven = Data::Functor::fmap(core::const_<long>(Lazy<long>(7L)), i);
  EXPECT_EQ(*seven.run(), 7);
  auto doubled = Data::Functor::fmap([](const long& x) { return 2 * x; }, i);
  Lazy<long> r = doubled.run();
  expect_error([&] { (void)*r; }, ::Test::Kit::kUndefined);
}

// ---------------------------------------------------------------------------
// Self-reference

struct LoopCase {
  const char* name;
  // Builds a self-referential value; returns how to demand it.
  std::function<std::function<void()>()> make;
};

class Loop : public ::testing::TestWithParam<LoopCase> {};

TEST_P(Loop, SelfDemandRaisesLoopOnEveryDemand) {
  std::function<void()> demand = GetParam().make();
  expect_error(demand, core::kLoopMessage);
  expect_error(demand, core::kLoopMessage);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Loop,
    ::testing::Values(
        LoopCase{"PlainSelfDemand",
                 [] {
                   auto x = core::fix<long>([](Lazy<long> self) { return *self + 1; });
                   return std::function<void()>([x] { (void)*x; });
                 }},
        LoopCase{"ThroughAnotherCell",
                 [] {
                   auto x = core::fix<long>([](Lazy<long> self) {
                     Lazy<long> twice = core::delay<long>([self] { return 2 * *self; });
                     return *twice + 1;
                   });
                   return std::function<void()>([x] { (void)*x; });
                 }},
        LoopCase{"ListThatIsItself",
                 [] {
                   List<long> xs = core::fix<List<long>>([](Lazy<List<long>> self) { return self; });
                   return std::function<void()>([xs] { (void)xs.null(); });
                 }},
        LoopCase{"ListWhoseSpineNeedsItsOwnLength",
                 [] {
                   List<long> xs = core::fix<List<long>>([](Lazy<List<long>> self) {
                     long n = Data::List::length(List<long>(self));
                     return List<long>::cons(n, List<long>());
                   });
                   return std::function<void()>([xs] { (void)xs.null(); });
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Fix, ValueNotDemandingItselfIsComputed) {
  auto x = core::fix<long>([](Lazy<long>) { return 10L; });
  EXPECT_EQ(*x, 10);
}

// ---------------------------------------------------------------------------
// Functions

TEST(Function, StrictLeafForcesItsArgumentOnlyWhenItsResultIsDemanded) {
  int fn_runs = 0, arg_runs = 0;
  Fn<long, long> inc([&fn_runs](const long& x) {
    ++fn_runs;
    return x + 1;
  });
  Lazy<long> arg = counted(1, arg_runs);
  Lazy<long> r = inc.defer(arg);
  EXPECT_EQ(arg_runs, 0);
  EXPECT_EQ(fn_runs, 0);
  EXPECT_EQ(*r, 2);
  EXPECT_EQ(*r, 2);
  EXPECT_EQ(arg_runs, 1);
  EXPECT_EQ(fn_runs, 1);

  // Applied now: the argument is needed now.
  EXPECT_EQ(inc(arg), 2);
  EXPECT_EQ(fn_runs, 2);
  EXPECT_EQ(arg_runs, 1);
}

TEST(Function, LazyLeafNeverForcesAnUnusedArgument) {
  Fn<long, long> seven = core::const_<long>(Lazy<long>(7L));
  EXPECT_EQ(seven(undefined<long>()), 7);
  EXPECT_EQ(*seven.defer(undefined<long>()), 7);

  // A lambda over Lazy<A> is lazy even though A converts to Lazy<A>.
  Fn<long, long> pick_second = [](Lazy<long>) { return 2L; };
  EXPECT_EQ(pick_second(undefined<long>()), 2);
  auto deduced = core::fn([](Lazy<std::string> s) noexcept { return s; });  // noexcept too
  EXPECT_NO_THROW((void)deduced.call(undefined<std::string>()));

  // Curried: the first argument is dropped, the partial application is fine.
  auto second = core::fn2<long, long, long>([](Lazy<long>, const long& b) { return b; });
  Fn<long, long> partial = second(undefined<long>());
  EXPECT_EQ(partial(Lazy<long>(3L)), 3);
}

TEST(Function, StrictLeafReturningLazyForcesOnlyTheChosenValue) {
  Lazy<long> yes(1L);
  Lazy<long> no = undefined<long>();
  Fn<bool, long> choose([yes, no](const bool& c) { return c ? yes : no; });
  Fn<long, long> twice([](const long& x) { return 2 * x; });
  Fn<bool, long> chain = core::compose(twice, choose);
  EXPECT_EQ(chain(Lazy<bool>(true)), 2);
  expect_error([&] { (void)*chain.call(Lazy<bool>(false)); }, ::Test::Kit::kUndefined);
}

// The three ways to apply a function: f(x) runs now and demands the result,
// f.call(x) runs now and hands on what the body returned, f.defer(x) runs
// nothing until demanded.  The body returns a lazy value that fails.
TEST(Function, ApplicationRunsAndDemandsAsItsNameSays) {
  int runs = 0;
  Fn<long, long> f([&runs](const long&) {
    ++runs;
    return undefined<long>();
  });
  expect_error([&] { (void)f(Lazy<long>(1L)); }, ::Test::Kit::kUndefined);
  EXPECT_EQ(runs, 1);
  Lazy<long> called = f.call(Lazy<long>(1L));
  EXPECT_EQ(runs, 2);  // ran, result not demanded
  Lazy<long> deferred = f.defer(Lazy<long>(1L));
  EXPECT_EQ(runs, 2);  // nothing ran
  expect_error([&] { (void)*called; }, ::Test::Kit::kUndefined);
  expect_error([&] { (void)*deferred; }, ::Test::Kit::kUndefined);
  EXPECT_EQ(runs, 3);
  Fn<long, List<long>> repeat_([](const long& x) { return Data::List::repeat(Lazy<long>(x)); });
  EXPECT_EQ(*Data::List::head(repeat_(4L)), 4);  // a data result is its (infinite) handle
}

// Leaves to build chains from, strict or lazy, each recording its calls.
struct Chain : ::testing::Test {
  std::vector<std::string> calls;
  Fn<long, long> inc{[this](const long& x) {
    calls.push_back("inc");
    return x + 1;
  }};
  Fn<long, long> times10_lazy{[this](Lazy<long> x) {
    calls.push_back("times10");
    return 10 * *x;
  }};
  Fn<long, long> minus3{[this](const long& x) noexcept {
    calls.push_back("minus3");
    return x - 3;
  }};
  Fn<long, long> ignore_lazy{[this](Lazy<long>) {
    calls.push_back("ignore");
    return 100L;
  }};
};

TEST_F(Chain, IdentityIsANeutralElement) {
  auto id = core::id<long>();
  for (const auto& f : {core::compose(inc, id), core::compose(id, inc), core::compose(id, core::compose(inc, id))}) {
    EXPECT_TRUE(f.base() == inc.base());  // composing with id allocates nothing
    EXPECT_EQ(f(Lazy<long>(1L)), 2);
  }
  EXPECT_EQ(id(Lazy<long>(5L)), 5);
  EXPECT_EQ(*core::compose(id, id).call(Lazy<long>(5L)), 5);
}

TEST_F(Chain, DeferRunsNothingUntilDemanded) {
  auto f = core::compose(minus3, core::compose(times10_lazy, inc));
  int arg_runs = 0;
  Lazy<long> r = f.defer(counted(4, arg_runs));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(arg_runs, 0);
  EXPECT_EQ(*r, 47);  // (4 + 1) * 10 - 3
  EXPECT_EQ(*r, 47);
  // The lazy leaf starts first and demands inc's result itself.
  EXPECT_EQ(calls, (std::vector<std::string>{"times10", "inc", "minus3"}));
  EXPECT_EQ(arg_runs, 1);
}

TEST_F(Chain, StrictEndsAroundLazyMiddle) {
  // Both associations flatten to the same sequence.
  auto left = core::compose(core::compose(minus3, times10_lazy), inc);
  auto right = core::compose(minus3, core::compose(times10_lazy, inc));
  EXPECT_EQ(left(Lazy<long>(0L)), 7);
  EXPECT_EQ(right(Lazy<long>(2L)), 27);
  EXPECT_EQ(*core::compose(inc, core::compose(times10_lazy, times10_lazy)).call(Lazy<long>(2L)), 201);
}

TEST_F(Chain, LeavesBeforeAnIgnoringLeafDoNotRun) {
  // ignore . inc: inc's result is never demanded, so neither inc nor the
  // (undefined) argument is run.  The same holds deeper in a chain.
  struct Case {
    Fn<long, long> f;
    long expected;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {core::compose(ignore_lazy, inc), 100, {"ignore"}},
      {core::compose(minus3, core::compose(ignore_lazy, core::compose(inc, times10_lazy))), 97,
       {"ignore", "minus3"}},
      {core::compose(core::compose(inc, ignore_lazy), core::compose(inc, inc)), 101, {"ignore", "inc"}},
      {core::compose(core::const_<long>(Lazy<long>(7L)), inc), 7, {}},
  };
  for (const auto& c : cases) {
    calls.clear();
    EXPECT_EQ(*c.f.defer(undefined<long>()), c.expected);
    EXPECT_EQ(calls, c.calls);
  }
}

struct ChainFailureCase {
  const char* name;
  int throwing_leaf;  // 0, 1 or 2 in application order
  bool lazy_middle;
};

class ChainFailure : public ::testing::TestWithParam<ChainFailureCase> {};

TEST_P(ChainFailure, PropagatesAndLeavesTheCellFailed) {
  const auto& c = GetParam();
  std::vector<int> runs(3, 0);
  // Leaf i adds one; the chosen leaf fails on the input it sees when the
  // chain is applied to 0.
  auto leaf = [&](int i) {
    if (i == 1 && c.lazy_middle) {
      return Fn<long, long>([&runs, &c, i](Lazy<long> x) -> long {
        ++runs[i];
        if (c.throwing_leaf == i && *x == i) core::error("step " + std::to_string(i));
        return *x + 1;
      });
    }
    return Fn<long, long>([&runs, &c, i](const long& x) -> long {
      ++runs[i];
      if (c.throwing_leaf == i && x == i) core::error("step " + std::to_string(i));
      return x + 1;
    });
  };
  auto f = core::compose(leaf(2), core::compose(leaf(1), leaf(0)));
  Lazy<long> r = f.defer(Lazy<long>(0L));
  const std::string message = "step " + std::to_string(c.throwing_leaf);
  expect_error([&] { (void)*r; }, message);
  std::vector<int> after_first = runs;
  expect_error([&] { (void)*r; }, message);
  EXPECT_EQ(runs, after_first);  // re-demand rethrows without re-running
  EXPECT_EQ(runs[c.throwing_leaf], 1);
  EXPECT_FALSE(r.evaluated());
  // The failure belongs to that application, not to the function.
  EXPECT_EQ(f(Lazy<long>(10L)), 13);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ChainFailure,
    ::testing::Values(ChainFailureCase{"First", 0, false}, ChainFailureCase{"Middle", 1, false},
                      ChainFailureCase{"Last", 2, false}, ChainFailureCase{"FirstLazyMiddle", 0, true},
                      ChainFailureCase{"MiddleLazy", 1, true}, ChainFailureCase{"LastLazyMiddle", 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Intermediate values of a fused chain that need destruction are destroyed
// exactly once, whether the chain finishes or a later leaf fails.
TEST(ChainValues, IntermediatesAreDestroyedOnSuccessAndFailure) {
  using ::Test::Kit::Tracked;
  const long before = Tracked::live;
  Fn<long, Tracked> wrap([](const long& x) { return Tracked(x); });
  Fn<Tracked, Tracked> step([](const Tracked& t) {
    if (t.v == 13) core::error("thirteen");
    return Tracked(t.v + 1);
  });
  Fn<Tracked, long> unwrap([](const Tracked& t) { return t.v; });
  auto f = core::compose(unwrap, core::compose(step, core::compose(step, core::compose(step, wrap))));
  EXPECT_EQ(f(Lazy<long>(1L)), 4);
  EXPECT_EQ(Tracked::live, before);
  expect_error([&] { (void)*f.call(Lazy<long>(12L)); }, "thirteen");  // fails at the second step
  EXPECT_EQ(Tracked::live, before);
  auto ends_tracked = core::compose(step, core::compose(step, wrap));
  {
    Lazy<Tracked> r = ends_tracked.call(Lazy<long>(5L));
    EXPECT_EQ((*r).v, 7);
    EXPECT_EQ(Tracked::live, before + 1);  // the result alone
  }
  EXPECT_EQ(Tracked::live, before);
}

// ---------------------------------------------------------------------------
// Erased results, retyped in O(1)

TEST(Retype, ErasedFmapResultIsReadAtTheCallersType) {
  using ::Test::Kit::Counting;
  int shows = 0;
  Fn<long, std::string> show([&shows](const long& x) {
    ++shows;
    return std::to_string(x);
  });
  Counting<long> c = ::Test::Kit::counting<long>({1, 20, 300});

  Fn<long, core::Any> erased = show.retype<long, core::Any>();
  Counting<core::Any> any = Data::Functor::fmap(erased, c);

  Counting<std::string> typed = core::retype<std::string, ::Test::Kit::CountingF>(any);
  auto typed_too = core::retype_as<std::string>(any);
  static_assert(std::is_same_v<decltype(typed_too), Counting<std::string>>);
  EXPECT_TRUE(typed.same_cell(any));  // a new view, not a copy
  EXPECT_TRUE(typed_too.same_cell(any));
  EXPECT_EQ(shows, 0);  // retyping touched no element

  EXPECT_EQ(Data::List::to_vector(typed.values()), (std::vector<std::string>{"1", "20", "300"}));
  EXPECT_EQ(Data::List::to_vector(typed_too.values()), (std::vector<std::string>{"1", "20", "300"}));
  EXPECT_EQ(shows, 3);  // both views read the same element cells
  EXPECT_EQ(typed.log().fmaps, 1u);
  Fn<long, std::string> given = typed.given<long, std::string>(0);
  EXPECT_EQ(given(Lazy<long>(5L)), "5");
}

// ---------------------------------------------------------------------------
// Long chains of functions

TEST(CoreStress, MillionComposedFunctionsRunAndDropWithoutOverflow) {
  constexpr long kDepth = ::Test::Kit::stress(1'000'000);
  Fn<long, long> inc([](const long& x) { return x + 1; });
  Fn<long, long> outer = core::id<long>();  // ((inc . inc) . inc) ...
  Fn<long, long> inner = core::id<long>();  // inc . (inc . (inc ...))
  for (long i = 0; i < kDepth; ++i) {
    outer = core::compose(outer, inc);
    inner = core::compose(inc, inner);
  }
  EXPECT_EQ(outer(Lazy<long>(0L)), kDepth);
  EXPECT_EQ(inner(Lazy<long>(1L)), kDepth + 1);
  Lazy<long> pending = outer.defer(Lazy<long>(2L));
  outer = inc;  // the chain stays alive through the pending application
  EXPECT_EQ(*pending, kDepth + 2);
}

}  // namespace
