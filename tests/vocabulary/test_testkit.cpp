// The test kit's own instruments: the counting list obeys the laws of each
// class it has, does what the list does, and counts each operation once, at
// the call; the list helpers share cells and stop where asked; the error
// expectations tell one message (and one error type) from another.
#include "Test/Kit.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Data/Foldable.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Data/Traversable.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"
#include "Test/Samples.hpp"

namespace Laws = Test::Laws;

namespace {

namespace kit = ::Test::Kit;
using core::Fn;
using core::Lazy;
using Data::List::List;
using Data::List::ListF;
using Data::Maybe::Maybe;
using Data::Maybe::MaybeF;
using kit::Counting;
using kit::CountingF;
using kit::CountLog;
using Laws::describe;

using S = std::string;
using Ap = Control::Applicative::Applicative<CountingF>;
using Mo = Control::Monad::Monad<CountingF>;
using Tr = Data::Traversable::Traversable<CountingF>;
using Fu = Data::Functor::Functor<CountingF>;
using Fo = Data::Foldable::Foldable<CountingF>;

// The shared functions for the whole file. `minus` is curried: `minus(a)(b)` gives `a - b`, so
// `liftA2(minus, …)` pairs elements from two operands and its result depends on their order.
const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, long> twice([](const long& x) { return 2 * x; });
const Fn<long, S> text([](const long& x) { return std::to_string(x); });
const Fn<long, Fn<long, long>> minus([](const long& a) {
  return Fn<long, long>([a](const long& b) { return a - b; });
});

// Shorthand used wherever a test needs one Counting value built from a vector of elements rather
// than a batch from `kit::countings`.
template <class A>
Counting<A> cnt(std::vector<A> xs) {
  return kit::counting<A>(std::move(xs));
}

// ---------------------------------------------------------------------------
// Laws

TEST(CountingLaws, FunctorApplicativeMonad) {
  // The samples cover two elements, none and one, so every law is also checked on the empty
  // Counting.
  const auto xs = kit::countings<long>({{1, 2}, {}, {7}});
  Laws::functor<CountingF>(xs, inc, text, Lazy<long>(0L));
  // `fs` holds an empty Counting of functions, so `<*>` with nothing to apply is covered. `gs`
  // holds one and two functions, so results of different lengths are combined.
  const std::vector<Counting<Fn<long, long>>> fs{cnt<Fn<long, long>>({inc, twice}), cnt<Fn<long, long>>({})};
  const std::vector<Counting<Fn<long, S>>> gs{cnt<Fn<long, S>>({text}), cnt<Fn<long, S>>({text, text})};
  Laws::applicative<CountingF>(xs, {Lazy<long>(3L)}, fs, gs, inc);
  // `k` turns each x into [x, -x]. `h` gives an empty Counting for negatives, and -1 is among the
  // pure samples, so a continuation that sometimes yields nothing is exercised.
  const Fn<long, Counting<long>> k([](const long& x) { return cnt<long>({x, -x}); });
  const Fn<long, Counting<S>> h([](const long& x) {
    return x < 0 ? cnt<S>({}) : cnt<S>({std::to_string(x), "."});
  });
  Laws::monad<CountingF>(xs, {Lazy<long>(3L), Lazy<long>(-1L)}, fs, k, h);
}

TEST(CountingLaws, FoldableTraversable) {
  // A three-element, an empty and a one-element negative sample for the foldable and traversable
  // laws.
  const auto xs = kit::countings<long>({{1, 2, 3}, {}, {-4}});
  Laws::foldable<CountingF, long>(xs);
  // The effect into List turns x into [x, 10x], so traversing a Counting enumerates one result per
  // combination of choices.
  Laws::traversable<CountingF>(xs, inc, Fn<long, List<long>>([](const long& x) {
                                 return kit::list({x, 10 * x});
                               }));
}

// ---------------------------------------------------------------------------
// What each operation counts, and that it does what the list does

std::string counts(const CountLog& log) {
  // Renders all six counters in a fixed order, so one string comparison checks every counter at
  // once and a failure shows which one differs.
  return "fmaps=" + std::to_string(log.fmaps) + " folds=" + std::to_string(log.folds) +
         " aps=" + std::to_string(log.aps) + " liftA2s=" + std::to_string(log.liftA2s) +
         " binds=" + std::to_string(log.binds) + " traversals=" + std::to_string(log.traversals);
}

// Each case runs on a fresh log, compares the rendered result with what the plain list operation
// gives, and checks that exactly one counter (or the documented pair) moved.
TEST(CountingCounts, EachOperationCountsItselfOnceInTheLogOfItsFirstArgument) {
  using LAp = Control::Applicative::Applicative<ListF>;
  using LTr = Data::Traversable::Traversable<ListF>;
  // Every input used with `positive` (1, 2) is above zero, so its traversals end in Just.
  const Fn<long, Maybe<long>> positive(
      [](const long& x) { return x > 0 ? Data::Maybe::Just<long>(x) : Maybe<long>(); });
  // Traversing [1,2] with `around` gives the four combinations of {0,2} × {1,3}.
  const Fn<long, List<long>> around([](const long& x) { return kit::list({x - 1, x + 1}); });
  struct Case {
    const char* what;
    // Runs the operation on values sharing `log` and describes the result,
    // and describes what the list's own operation gives.
    std::function<S(core::Ref<CountLog>)> run;
    // Computed from Data::List's own operations on the same numbers, so the Counting operation
    // must agree with the list.
    S list_result;
    const char* counted;
  };
  // Each call builds fresh Countings [1,2] and [10,20] on the given log. Calling it twice in one
  // case still counts into the same log.
  auto two = [](core::Ref<CountLog> log) { return kit::countings<long>({{1, 2}, {10, 20}}, log); };
  const List<long> l1 = kit::list({1, 2}), l2 = kit::list({10, 20});
  // The `*>` case counts one fmap and one ap because seqR is derived through `<$` and `<*>`. The
  // `<*` case counts only a liftA2 because seqL goes through it.
  const Case cases[] = {
      {"fmap", [&](auto log) { return describe(Fu::fmap(inc, two(log)[0])); },
       describe(Data::List::map(inc, l1)), "fmaps=1 folds=0 aps=0 liftA2s=0 binds=0 traversals=0"},
      {"foldMap", [&](auto log) { return describe(Fo::sum(two(log)[1]).force()); },
       describe(Data::Foldable::Foldable<ListF>::sum(l2).force()),
       "fmaps=0 folds=1 aps=0 liftA2s=0 binds=0 traversals=0"},
      {"<*>",
       [&](auto log) {
         // The functions are built on the same log, since the `<*>` count goes to the log of its
         // first operand.
         auto fs = Counting<Fn<long, long>>::make(kit::list<Fn<long, long>>({inc, twice}), log);
         return describe(Ap::ap(fs, two(log)[1]));
       },
       describe(LAp::ap(kit::list<Fn<long, long>>({inc, twice}), l2)),
       "fmaps=0 folds=0 aps=1 liftA2s=0 binds=0 traversals=0"},
      {"liftA2", [&](auto log) { return describe(Ap::liftA2(minus, two(log)[0], two(log)[1])); },
       describe(LAp::liftA2(minus, l1, l2)), "fmaps=0 folds=0 aps=0 liftA2s=1 binds=0 traversals=0"},
      {"*> (through <$ and <*>)", [&](auto log) { return describe(Ap::seqR(two(log)[0], two(log)[1])); },
       describe(LAp::seqR(l1, l2)), "fmaps=1 folds=0 aps=1 liftA2s=0 binds=0 traversals=0"},
      {"<* (through liftA2)", [&](auto log) { return describe(Ap::seqL(two(log)[0], two(log)[1])); },
       describe(LAp::seqL(l1, l2)), "fmaps=0 folds=0 aps=0 liftA2s=1 binds=0 traversals=0"},
      {">>=",
       [&](auto log) {
         // The continuation builds its results on the same log, yet only one bind is expected, so
         // building values with make counts nothing.
         return describe(Mo::bind(two(log)[0], Fn<long, Counting<long>>([log](const long& x) {
                                    return Counting<long>::make(kit::list({x, -x}), log);
                                  })));
       },
       describe(Control::Monad::Monad<ListF>::bind(l1, Fn<long, List<long>>([](const long& x) {
                                                      return kit::list({x, -x});
                                                    }))),
       "fmaps=0 folds=0 aps=0 liftA2s=0 binds=1 traversals=0"},
      {"traverse", [&](auto log) { return describe(Tr::traverse<MaybeF>(positive, two(log)[0])); },
       describe(LTr::traverse<MaybeF>(positive, l1)), "fmaps=0 folds=0 aps=0 liftA2s=0 binds=0 traversals=1"},
      {"traverse into the list", [&](auto log) { return describe(Tr::traverse<ListF>(around, two(log)[0])); },
       describe(LTr::traverse<ListF>(around, l1)), "fmaps=0 folds=0 aps=0 liftA2s=0 binds=0 traversals=1"},
      {"sequenceA (through traverse)",
       [&](auto log) {
         // The expected result is written literally, since it is the list's sequenceA over [Just
         // 1, Just 2].
         auto ms = Counting<Maybe<long>>::make(
             kit::list<Maybe<long>>({Data::Maybe::Just<long>(1L), Data::Maybe::Just<long>(2L)}), log);
         return describe(Tr::sequenceA<MaybeF>(ms));
       },
       "Just [1,2]", "fmaps=0 folds=0 aps=0 liftA2s=0 binds=0 traversals=1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh log per case keeps counts from one case leaking into the next.
    auto log = core::make_ref<CountLog>();
    const S got = c.run(log);
    EXPECT_EQ(got, c.list_result);
    EXPECT_EQ(counts(*log), c.counted);
  }
}

TEST(CountingCounts, ResultsShareTheLogOfTheFirstOperandPureStartsAFreshOne) {
  auto log = core::make_ref<CountLog>();
  auto xs = kit::countings<long>({{1, 2}}, log)[0];
  // fmap's result carries the log of its Counting operand, `xs`.
  auto ys = Fu::fmap(inc, xs);
  EXPECT_EQ(ys.log_ref().get(), log.get());
  // pure has no operand to inherit from, so its result gets a log of its own.
  auto p = Ap::pure(Lazy<Fn<long, long>>(twice));
  EXPECT_NE(p.log_ref().get(), log.get());
  // The ap is counted in `p`'s log and the result keeps it. That is why `log` shows no aps below.
  auto zs = Ap::ap(p, ys);
  EXPECT_EQ(zs.log_ref().get(), p.log_ref().get());
  // Although the continuation builds with a log of its own via `cnt`, bind's result carries `ys`'s
  // log, which is `log`.
  auto ws = Mo::bind(ys, Fn<long, Counting<long>>([](const long& x) { return cnt<long>({x}); }));
  EXPECT_EQ(ws.log_ref().get(), log.get());
  // `log` got the fmap and the bind. `p`'s log got only the ap.
  EXPECT_EQ(counts(*log), "fmaps=1 folds=0 aps=0 liftA2s=0 binds=1 traversals=0");
  EXPECT_EQ(counts(p.log()), "fmaps=0 folds=0 aps=1 liftA2s=0 binds=0 traversals=0");
  // `ys` is [2,3], so applying `twice` gives [4,6], and binding a singleton continuation gives
  // back [2,3].
  EXPECT_EQ(describe(zs), "[4,6]");
  EXPECT_EQ(describe(ws), "[2,3]");
}

// The operations count when called and demand no more than the list's: the
// second operand of <*> and liftA2, the continuation of >>= and the
// elements are demanded only with the result.
TEST(CountingCounts, OperationsCountAtTheCallAndDemandOnlyTheirFirstOperand) {
  auto log = core::make_ref<CountLog>();
  auto xs = kit::countings<long>({{1, 2}}, log)[0];
  // Any demand of `bad` raises the kit's kUndefined error.
  const Counting<long> bad(kit::undefined<Counting<long>>());
  const Counting<Fn<long, long>> fs =
      Counting<Fn<long, long>>::make(kit::list<Fn<long, long>>({inc}), log);
  // `bad` is only the second operand here, so building these results must not touch it.
  auto applied = Ap::ap(fs, bad);
  auto lifted = Ap::liftA2(minus, xs, bad);
  // Demanding `bound`'s values raises an error, which shows the continuation runs only then.
  auto bound = Mo::bind(xs, kit::never<long, Counting<long>>());
  auto mapped = Fu::fmap(kit::never<long, long>(), xs);
  // All four operations are already counted, once each, before any result is demanded.
  EXPECT_EQ(counts(*log), "fmaps=1 folds=0 aps=1 liftA2s=1 binds=1 traversals=0");
  kit::expect_error([&] { applied.values().null(); }, kit::kUndefined);
  kit::expect_error([&] { lifted.values().null(); }, kit::kUndefined);
  // Any error is accepted here, not only kUndefined.
  EXPECT_NE(kit::error_message([&] { (void)bound.values().null(); }), kit::kNoError)
      << "the continuation runs when the result is demanded";
  // `mapped`'s spine has two cells without the mapped function ever being called.
  EXPECT_EQ(Data::List::length(mapped.values()), 2) << "the spine does not need the elements";
  // fmap does demand its Counting operand at the call, so mapping over `bad` raises right away.
  kit::expect_error([&] { Fu::fmap(inc, bad); }, kit::kUndefined);
}

// ---------------------------------------------------------------------------
// List helpers and error expectations

TEST(KitLists, ListOfSharesTheCellsFirstStopsEarly) {
  // The first cell is undefined, so any test that forced it would fail with kUndefined.
  const std::vector<Lazy<long>> cells{kit::undefined<long>(), Lazy<long>(2L), Lazy<long>(3L)};
  const List<long> whole = kit::list_of(cells);
  // The second argument is the index to start from, so this list skips the undefined cell.
  const List<long> rest = kit::list_of(cells, 1);
  // same_cell compares the Lazy cell's identity: `list_of` puts the given cell in the list rather
  // than a forced copy.
  EXPECT_TRUE(whole.head().same_cell(cells[0])) << "the cell itself, not forced";
  EXPECT_EQ(kit::vec(rest), (std::vector<long>{2, 3}));
  // The range is a billion long, so this returns quickly only because `first` stops after three
  // elements.
  EXPECT_EQ(kit::first(kit::one_to(1'000'000'000), 3), (std::vector<long>{1, 2, 3}));
  // The second argument is the starting value: counting from -1 up to 3.
  EXPECT_EQ(kit::vec(kit::one_to(3, -1)), (std::vector<long>{-1, 0, 1, 2, 3}));
  EXPECT_EQ(kit::vec(kit::list<S>({"a", "b"})), (std::vector<S>{"a", "b"}));
}

// `error_message` returns the message of the kit's error type, kNoError when nothing is thrown,
// and the message of another type only when that type is named. Any other type propagates.
TEST(KitErrors, MessageAndTypeAreBothChecked) {
  EXPECT_EQ(kit::error_message([] { kit::undefined<long>().force(); }), kit::kUndefined);
  EXPECT_EQ(kit::error_message([] {}), kit::kNoError);
  EXPECT_EQ(kit::error_message<std::runtime_error>([] { throw std::runtime_error("other"); }), "other");
  EXPECT_THROW(kit::error_message([] { throw std::runtime_error("other"); }), std::runtime_error)
      << "an error of another type passes through";
  kit::expect_error([] { core::error("m"); }, "m");
  kit::expect_error<std::runtime_error>([] { throw std::runtime_error("r"); }, "r");
}

}  // namespace
