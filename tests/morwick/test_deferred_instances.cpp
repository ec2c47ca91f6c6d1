// Folding, traversal, comparison, text, representable and adjunction
// instances of Yoneda and Coyoneda, checked side by side.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Data/Functor/Coyoneda.hpp"
#include "Data/Functor/Yoneda.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Test/Kit.hpp"

namespace kit = ::Test::Kit;

// A list whose own folding operations lie: every fold other than foldMap
// gives a wrong answer, so a result reached through them shows it.  Its fmap
// is counted.
struct LiarF {
  // The values under this tag are plain lists; only the instance records looked up through LiarF
  // differ from those of ListF.
  template <class A>
  using apply = Data::List::List<A>;
};
// Counts every call of LiarF's fmap. Tests that read it reset it first, because it is shared
// across tests.
inline int g_liar_fmaps = 0;

template <>
struct Data::Functor::Functor<LiarF> : FunctorDefaults<LiarF> {
  template <class A, class B>
  static Data::List::List<B> fmap(core::Fn<A, B> f, Data::List::List<A> xs) {
    // Counted before delegating, so a lowering that maps once through LiarF shows exactly 1.
    ++g_liar_fmaps;
    return Data::List::map(f, xs);
  }
};
template <>
struct Data::Foldable::Foldable<LiarF> : FoldableDefaults<LiarF> {
  template <class A, class M>
  static core::Lazy<M> foldMap(core::Fn<A, M> f, Data::List::List<A> xs) {
    // This is the only fold here that gives a true answer, because it delegates to the list's own
    // foldMap.
    return Foldable<Data::List::ListF>::foldMap(f, xs);
  }
  template <class A, class B>
  static core::Lazy<B> foldr(core::Fn<A, core::Fn<B, B>>, core::Lazy<B> z, Data::List::List<A>) {
    // Ignores the function and the list, so any fold routed through it yields the seed, e.g. 0 for
    // a sum.
    return z;
  }
  template <class FA>
  static std::ptrdiff_t length(FA) {
    // Chosen so that a length reached through LiarF's record cannot match the real count of a
    // short list.
    return 999;
  }
  template <class FA>
  static bool null(FA) {
    return true;
  }
};

namespace {

using core::Fn;
using core::Lazy;
using Data::List::List;
using Data::List::ListF;

using Vec = std::vector<long>;
using ::Test::Kit::list;

// The two constructions behind one interface.
struct UseYoneda {
  // Maps a base tag to the tag whose Foldable, Ord, Show, Read and other records the typed tests
  // look up.
  template <class F>
  using Tag = Data::Functor::Yoneda::YonedaF<F>;
  // The word that show prints and read expects before the lowered structure, as in "liftYoneda
  // [1,2]".
  static constexpr const char* keyword = "liftYoneda";
  template <class FA>
  static auto lift(FA x) {
    // Here the tag is deduced from the argument, so list({...}) is lifted over its own list tag.
    return Data::Functor::Yoneda::liftYoneda(std::move(x));
  }
  // Lifted over the type constructor F, whatever x's own tag is.
  template <class F, class A>
  static auto lift_as(core::App<F, A> x) {
    // The tests call it with <LiarF, long>, so a plain list literal gets LiarF's counted and lying
    // records.
    return Data::Functor::Yoneda::liftYoneda<F>(x);
  }
  template <class T>
  static auto lower(const T& t) {
    // Gives back the underlying structure so the tests can compare its contents as a vector.
    return Data::Functor::Yoneda::lowerYoneda(t);
  }
};
// Presents the same interface as UseYoneda, so each typed test runs unchanged over both
// constructions.
struct UseCoyoneda {
  template <class F>
  using Tag = Data::Functor::Coyoneda::CoyonedaF<F>;
  static constexpr const char* keyword = "liftCoyoneda";
  template <class FA>
  static auto lift(FA x) {
    return Data::Functor::Coyoneda::liftCoyoneda(std::move(x));
  }
  template <class F, class A>
  static auto lift_as(core::App<F, A> x) {
    return Data::Functor::Coyoneda::liftCoyoneda<F>(x);
  }
  template <class T>
  static auto lower(const T& t) {
    return Data::Functor::Coyoneda::lowerCoyoneda(t);
  }
};

template <class U>
class Deferred : public ::testing::Test {};
using Constructions = ::testing::Types<UseYoneda, UseCoyoneda>;
// Every TYPED_TEST below runs once with UseYoneda and once with UseCoyoneda.
TYPED_TEST_SUITE(Deferred, Constructions);

// Doubling gives [2,4,6], so the expected length 3 and null false can come only from foldMap:
// LiarF's own length says 999 and its null says true.
TYPED_TEST(Deferred, FoldingGoesThroughFoldMapOnly) {
  using U = TypeParam;
  using Fo = Data::Foldable::Foldable<typename U::template Tag<LiarF>>;
  auto x = Data::Functor::fmap(Fn<long, long>([](long v) { return v * 2; }),
                               U::template lift_as<LiarF, long>(list({1, 2, 3})));
  EXPECT_EQ(Fo::length(x), 3);
  EXPECT_FALSE(Fo::null(x));
  EXPECT_EQ(Data::List::to_vector(Fo::toList(x)), (Vec{2, 4, 6}));
  EXPECT_EQ(Fo::sum(x).force(), 12);
  auto minus = core::fn2<long, long, long>([](long a, long b) { return a - b; });
  // The right fold of [2,4,6] with subtraction from 0 is 2 - (4 - (6 - 0)) = 4, while LiarF's own
  // foldr would hand back the seed 0 unchanged.
  EXPECT_EQ(Fo::foldr(minus, Lazy<long>(0L), x).force(), 2 - (4 - 6));
}

TYPED_TEST(Deferred, EmptyStructureMessages) {
  using U = TypeParam;
  using Fo = Data::Foldable::Foldable<typename U::template Tag<ListF>>;
  auto empty = U::lift(List<long>());
  auto pick = core::fn2<long, long, long>([](long a, long) { return a; });
  struct Case {
    Lazy<long> result;
    const char* message;
  };
  // The partial folds are only built here, not forced. An error raised while building the vector
  // would escape outside the try block below.
  std::vector<Case> cases{{Fo::foldr1(pick, empty), "foldr1: empty structure"},
                          {Fo::foldl1(pick, empty), "foldl1: empty structure"},
                          {Fo::maximum(empty), "maximum: empty structure"},
                          {Fo::minimum(empty), "minimum: empty structure"}};
  for (const Case& c : cases) {
    try {
      // Forcing is the point where the empty-structure error must surface; if it returns normally,
      // the next line records the failure.
      c.result.force();
      ADD_FAILURE() << "expected " << c.message;
    } catch (const core::ProgramError& e) {
      // The message must match exactly, including the operation name before the colon.
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TYPED_TEST(Deferred, MaxAndMinReturnTheArgumentsThemselvesOnTies) {
  using U = TypeParam;
  using T = decltype(U::lift(list({})));
  using O = Data::Ord::Ord<T>;
  Lazy<T> x = U::lift(list({1, 2}));
  Lazy<T> y = U::lift(list({1, 2}));
  // x and y are equal, so max must return the second argument and min the first. same_cell checks
  // that the result is that very Lazy cell.
  EXPECT_TRUE(O::max(x, y).same_cell(y));
  EXPECT_TRUE(O::min(x, y).same_cell(x));
  Lazy<T> big = U::lift(list({3}));
  // [3] against [1,2] compares lexicographically: 1 < 3, so big is greater than x, as the LT on
  // the next lines also shows.
  EXPECT_TRUE(O::max(big, x).same_cell(big));
  EXPECT_TRUE(O::min(big, x).same_cell(x));
  EXPECT_EQ(O::compare(x.force(), big.force()), Data::Ord::Ordering::LT);
  EXPECT_TRUE(Data::Eq::Eq<T>::eq(x.force(), y.force()));
  EXPECT_FALSE(Data::Eq::Eq<T>::eq(x.force(), big.force()));
}

TYPED_TEST(Deferred, TextForms) {
  using U = TypeParam;
  using T = decltype(U::lift(list({})));
  const std::string kw = U::keyword;
  auto x = U::lift(list({1, 2}));
  EXPECT_EQ(Text::Show::show(x), kw + " [1,2]");
  std::string out;
  // Precedence 11 is above function application, so the keyword form must come out wrapped in
  // parentheses.
  Text::Show::Show<T>::showsPrec(11, x, out);
  EXPECT_EQ(out, "(" + kw + " [1,2])");
  EXPECT_EQ(Text::Show::show(Data::Functor::fmap(Fn<long, long>([](long v) { return v + 1; }), x)), kw + " [2,3]");

  struct Case {
    std::string text;
    int prec;
    bool parses;
  };
  // Bare text parses up to precedence 10 and needs parentheses at 11. Extra parentheses and spaces
  // are accepted. A changed or quoted keyword, or an unclosed bracket or parenthesis, gives no
  // complete parse.
  std::vector<Case> cases{{kw + " [1,2]", 0, true},          {kw + " [1,2]", 10, true},
                          {kw + " [1,2]", 11, false},        {"(" + kw + " [1,2])", 11, true},
                          {"((" + kw + " [1,2]))", 0, true}, {" ( " + kw + "  [1,2] ) ", 11, true},
                          {kw + "x [1,2]", 0, false},         {"lift [1,2]", 0, false},
                          {kw + " [1,2", 0, false},           {"(" + kw + " [1,2]", 0, false},
                          {"\"" + kw + "\" [1]", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // readsPrec yields every (value, rest) pair. A parse counts as complete only when rest holds
    // nothing but spaces, and each complete parse must lower to [1,2].
    auto parses = Text::Read::Read<T>::readsPrec(c.prec, c.text);
    bool complete = false;
    for (auto& [value, rest] : parses) {
      if (rest.find_first_not_of(' ') == std::string_view::npos) {
        complete = true;
        EXPECT_EQ(Data::List::to_vector(U::lower(value)), (Vec{1, 2}));
      }
    }
    EXPECT_EQ(complete, c.parses);
  }
  // read of show round-trips
  auto back = Text::Read::read<T>(Text::Show::show(x));
  EXPECT_EQ(Data::List::to_vector(U::lower(back)), (Vec{1, 2}));
}

TYPED_TEST(Deferred, TraverseRelifts) {
  using U = TypeParam;
  using Tr = Data::Traversable::Traversable<typename U::template Tag<ListF>>;
  // After the fmap the structure holds [2,3], and traverse must apply the pending function before
  // it chooses.
  auto x = Data::Functor::fmap(Fn<long, long>([](long v) { return v + 1; }), U::lift(list({1, 2})));
  // traverse with the list applicative: each element to two choices
  Fn<long, List<long>> choices([](long v) { return list({v, -v}); });
  // With the list applicative, the choices {2,-2} and {3,-3} combine in order into four results.
  // Each result comes back lifted, so it is lowered before comparing.
  auto results = Tr::template traverse<ListF>(choices, x);
  std::vector<Vec> seen;
  for (auto r : results) seen.push_back(Data::List::to_vector(U::lower(r.force())));
  EXPECT_EQ(seen, (std::vector<Vec>{{2, 3}, {2, -3}, {-2, 3}, {-2, -3}}));
}

TYPED_TEST(Deferred, RepresentableOverIdentity) {
  using U = TypeParam;
  using Unit = Data::Functor::Rep::Unit;
  using R = Data::Functor::Rep::Representable<typename U::template Tag<Data::Functor::Identity::IdentityF>>;
  // Identity has a single position keyed by Unit, so tabulate stores just the one entry 7.
  auto t = R::tabulate(Fn<Unit, long>([](Unit) { return 7L; }));
  EXPECT_EQ(R::index(t)(Lazy<Unit>(Unit{})), 7);
  // index demands its key: an undefined Unit raises ProgramError even though there is only one
  // position.
  EXPECT_THROW(R::index(t)(kit::undefined<Unit>()), core::ProgramError);
  // tabulate never runs h before an entry is demanded
  auto lazy = R::tabulate(kit::never<Unit, long>());
  (void)lazy;
}

TYPED_TEST(Deferred, AdjunctionOverPairsAndFunctions) {
  using U = TypeParam;
  using PF = Data::Tuple::PairF<long>;
  using FF = Data::Function::FnF<long>;
  using Adj = Data::Functor::Adjunction::Adjunction<typename U::template Tag<PF>, typename U::template Tag<FF>>;
  auto p = U::lift(Data::Tuple::pair<long, long>(3L, 4L));
  // rightAdjunct h p = h (snd p) (fst p), through the lifts
  using YF = decltype(U::lift(Fn<long, long>([](long) { return 0L; })));
  // h 4 is the function e -> 40 + e, and applying it to the fst, 3, gives 43.
  Fn<long, YF> h([](long a) { return U::lift(Fn<long, long>([a](long e) { return a * 10 + e; })); });
  EXPECT_EQ(Adj::rightAdjunct(h)(p), 43);
  // counit (unit a) at a pair recovers a
  auto u = Adj::unit(Lazy<long>(5L));
  // The unit of 5 is a lifted function of the environment. Applied to 9, it yields a lifted pair
  // whose fst is 9 and whose snd is 5.
  auto inner = U::lower(u)(Lazy<long>(9L));
  auto pairBack = U::lower(inner);
  EXPECT_EQ(Data::Tuple::snd(pairBack).force(), 5);
  EXPECT_EQ(Data::Tuple::fst(pairBack).force(), 9);
}

// ---------------------------------------------------------------------------
// Construction-specific cases

TEST(YonedaInstances, RanRoundTripBehavesTheSame) {
  using namespace Data::Functor::Yoneda;
  // y holds [2,3]. After the round trip through Ran, running with v*1 must still give [2,3], and
  // running with v*7 must give [14,21].
  auto y = Data::Functor::fmap(Fn<long, long>([](long v) { return v + 1; }), liftYoneda(list({1, 2})));
  auto back = ranToYoneda(yonedaToRan(y));
  for (long m : {1L, 7L}) {
    Fn<long, long> k([m](long v) { return v * m; });
    EXPECT_EQ(Data::List::to_vector(back.run(k)), Data::List::to_vector(y.run(k)));
  }
}

TEST(YonedaInstances, FoldingLowersOnceThroughFmap) {
  // The counter is global, so it is reset before the single lowering this test measures.
  g_liar_fmaps = 0;
  auto y = UseYoneda::lift_as<LiarF, long>(list({1, 2}));
  EXPECT_EQ(Data::Foldable::Foldable<Data::Functor::Yoneda::YonedaF<LiarF>>::sum(y).force(), 3);
  EXPECT_EQ(g_liar_fmaps, 1);
}

TEST(CoyonedaInstances, FoldingAndComparingNeverMap) {
  g_liar_fmaps = 0;
  using namespace Data::Functor::Coyoneda;
  // The tripling is kept beside the hidden list rather than applied through LiarF's fmap.
  auto c = Data::Functor::fmap(Fn<long, long>([](long v) { return v * 3; }),
                               UseCoyoneda::lift_as<LiarF, long>(list({1, 2})));
  // The fold applies the stored tripling inside foldMap: 3 + 6 = 9. The length is 2 rather than
  // LiarF's 999, and the fmap count stays 0.
  EXPECT_EQ(Data::Foldable::Foldable<CoyonedaF<LiarF>>::sum(c).force(), 9);
  EXPECT_EQ(Data::Foldable::Foldable<CoyonedaF<LiarF>>::length(c), 2);
  EXPECT_EQ(g_liar_fmaps, 0);
}

TEST(CoyonedaInstances, DifferentHiddenTypesCompare) {
  using namespace Data::Functor::Coyoneda;
  // One side hides strings, the other longs; both show [3,5].
  auto strings = coyoneda(
      Fn<std::string, long>([](const std::string& s) { return static_cast<long>(s.size()); }),
      List<std::string>::cons(std::string("abc"), List<std::string>::cons(std::string("abcde"), {})));
  auto longs = Data::Functor::fmap(Fn<long, long>([](long v) { return v + 1; }), liftCoyoneda(list({2, 4})));
  using T = Coyoneda<ListF, long>;
  // One side maps sizes 3 and 5 from strings, the other maps 2 and 4 through +1. Both give [3,5],
  // so they are equal despite their different hidden types.
  EXPECT_TRUE(Data::Eq::Eq<T>::eq(strings, longs));
  // [3,5] against [3,6] ties on the first element and then 5 < 6, giving LT.
  EXPECT_EQ(Data::Ord::Ord<T>::compare(strings, liftCoyoneda(list({3, 6}))), Data::Ord::Ordering::LT);
}

TEST(CoyonedaInstances, MillionMapsThenFold) {
  using namespace Data::Functor::Coyoneda;
  auto c = liftCoyoneda(list({0, 1}));
  Fn<long, long> inc([](long v) { return v + 1; });
  // Each fmap composes another +1 onto the stored function without touching the list.
  for (int i = 0; i < 1'000'000; ++i) c = Data::Functor::fmap(inc, c);
  // The fold applies all million increments: 0 becomes 1,000,000 and 1 becomes 1,000,001, for a
  // sum of 2,000,001.
  EXPECT_EQ(Data::Foldable::Foldable<CoyonedaF<ListF>>::sum(c).force(), 2'000'001);
}

TEST(CoyonedaInstances, IndexLowersOncePerCall) {
  using namespace Data::Functor::Coyoneda;
  using Unit = Data::Functor::Rep::Unit;
  using R = Data::Functor::Rep::Representable<CoyonedaF<Data::Functor::Identity::IdentityF>>;
  auto c = liftCoyoneda(Data::Functor::Identity::identity<long>(5L));
  // The same index function is called twice below, and both calls must give 5.
  auto ix = R::index(c);
  EXPECT_EQ(ix(Lazy<Unit>(Unit{})), 5);
  EXPECT_EQ(ix(Lazy<Unit>(Unit{})), 5);
}

}  // namespace

// ---------------------------------------------------------------------------
// The instance is the record of the tag named in the type, not of the value's
// own type: CountedMaybeF's values are Maybe values, and its Functor, Monad,
// MonadFix and MonadFree records count their calls, so an operation that
// reached Maybe's records instead leaves the counts at zero.

struct CountedMaybeF {
  template <class A>
  using apply = Data::Maybe::Maybe<A>;
};
struct Counts {
  // Both the global tally and the per-case lower bounds in the Yoneda table use this struct.
  int fmaps = 0, binds = 0, returns = 0, wraps = 0;
};
// Shared by all four counted records; tests reset it with {} before each measured step.
inline Counts g_counted;

template <>
struct Data::Functor::Functor<CountedMaybeF> : FunctorDefaults<CountedMaybeF> {
  template <class A, class B>
  static Data::Maybe::Maybe<B> fmap(core::Fn<A, B> f, Data::Maybe::Maybe<A> m) {
    ++g_counted.fmaps;
    // Counts first, then uses Maybe's own fmap, so results stay those of Maybe.
    return Functor<Data::Maybe::MaybeF>::fmap(std::move(f), std::move(m));
  }
};
template <>
struct Control::Applicative::Applicative<CountedMaybeF> : Applicative<Data::Maybe::MaybeF> {};
template <>
struct Control::Monad::Monad<CountedMaybeF> : MonadDefaults<CountedMaybeF> {
  template <class A, class B>
  static Data::Maybe::Maybe<B> bind(Data::Maybe::Maybe<A> m, core::Fn<A, Data::Maybe::Maybe<B>> k) {
    ++g_counted.binds;
    return Monad<Data::Maybe::MaybeF>::bind(std::move(m), std::move(k));
  }
  template <class A>
  static Data::Maybe::Maybe<A> return_(core::Lazy<A> a) {
    ++g_counted.returns;
    // Counted separately from bind, so a path that goes through the Monad record shows both binds
    // and returns.
    return Data::Maybe::Just(std::move(a));
  }
};
template <>
struct Control::Monad::Fix::MonadFix<CountedMaybeF> : MonadFix<Data::Maybe::MaybeF> {};
template <>
struct Control::Monad::Free::Class::MonadFree<Data::Functor::Identity::IdentityF, CountedMaybeF> {
  template <class A>
  static Data::Maybe::Maybe<A> wrap(Data::Functor::Identity::Identity<Data::Maybe::Maybe<A>> layer) {
    ++g_counted.wraps;
    // Runs the Identity layer and forces the inner Maybe, which becomes the result directly.
    return layer.run().force();
  }
};

// A tag with no class instances at all.
struct BareListF {
  // With no Functor, Monad or other records, this tag can only pass through calls that need none
  // of them.
  template <class A>
  using apply = Data::List::List<A>;
};

namespace {

using Data::Maybe::Maybe;

// Returns -1 for Nothing. Every expected value in these tests is positive, so a Nothing shows up
// as a mismatch.
long justValue(const Maybe<long>& m) { return m.isJust() ? m.fromJust().force() : -1; }

TEST(TagNamedInTheType, YonedaMapsAndBindsWithTheNamedRecords) {
  using namespace Data::Functor::Yoneda;
  using Y = Yoneda<CountedMaybeF, long>;
  using Ord = Data::Ord::Ord<Maybe<long>>;
  Fn<long, long> add1([](long v) { return v + 1; });
  auto just = [](long v) { return Data::Maybe::Just<long>(Lazy<long>(v)); };
  struct Case {
    const char* name;
    std::function<Y()> make;
    // Expected results: max of Just 2 and Just 5 plus 1 gives 6, minM gives 2 + 1 = 3, mfix
    // ignores its argument and gives 8 + 1 = 9, and wrap gives 20 + 1 = 21.
    long expect;  // of run(add1)
    // These are lower bounds, checked with EXPECT_GE, since a construction may reach a record more
    // than once.
    Counts at_least;
  };
  std::vector<Case> cases{
      {"liftYoneda<F>", [&] { return liftYoneda<CountedMaybeF>(just(3)); }, 4, {1, 0, 0, 0}},
      {"lift", [&] { return Control::Monad::Trans::Class::MonadTrans<YonedaT>::lift<CountedMaybeF, long>(just(3)); },
       4, {0, 1, 1, 0}},
      {"maxF", [&] { return maxF<Ord>(liftYoneda<CountedMaybeF>(just(2)), liftYoneda<CountedMaybeF>(just(5))); }, 6,
       {1, 0, 0, 0}},
      {"maxM", [&] { return maxM<Ord>(liftYoneda<CountedMaybeF>(just(2)), liftYoneda<CountedMaybeF>(just(5))); }, 6,
       {0, 1, 1, 0}},
      {"minM", [&] { return minM<Ord>(liftYoneda<CountedMaybeF>(just(2)), liftYoneda<CountedMaybeF>(just(5))); }, 3,
       {0, 1, 1, 0}},
      {"mfix",
       [&] {
         return Control::Monad::Fix::MonadFix<YonedaF<CountedMaybeF>>::mfix(
             Fn<long, Y>([just](Lazy<long>) { return liftYoneda<CountedMaybeF>(just(8)); }));
       },
       9, {0, 1, 1, 0}},
      {"wrap",
       [&] {
         auto layer = Data::Functor::Identity::identity<Y>(liftYoneda<CountedMaybeF>(just(20)));
         return Control::Monad::Free::Class::MonadFree<Data::Functor::Identity::IdentityF,
                                                       YonedaF<CountedMaybeF>>::wrap(layer);
       },
       21, {0, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset before make, so the calls made while building the Yoneda count toward the bounds as
    // well as the run.
    g_counted = {};
    Y y = c.make();
    EXPECT_EQ(justValue(y.run(add1)), c.expect);
    EXPECT_GE(g_counted.fmaps, c.at_least.fmaps);
    EXPECT_GE(g_counted.binds, c.at_least.binds);
    EXPECT_GE(g_counted.returns, c.at_least.returns);
    EXPECT_GE(g_counted.wraps, c.at_least.wraps);
  }
}

TEST(TagNamedInTheType, CoyonedaLowersWithTheNamedRecords) {
  using namespace Data::Functor::Coyoneda;
  Fn<long, long> add1([](long v) { return v + 1; });
  auto c = coyoneda<CountedMaybeF>(add1, Data::Maybe::Just<long>(Lazy<long>(3L)));
  static_assert(std::is_same_v<decltype(c), Coyoneda<CountedMaybeF, long>>);
  g_counted = {};
  // lowerM lowers with the tag's Monad: add1 of 3 gives 4, using one bind and no fmap.
  EXPECT_EQ(justValue(lowerM(c)), 4);
  EXPECT_EQ(g_counted.binds, 1);
  EXPECT_EQ(g_counted.fmaps, 0);
  g_counted = {};
  // lowerCoyoneda lowers with the tag's Functor instead: add1 twice over 3 gives 5, using one fmap
  // and no bind.
  EXPECT_EQ(justValue(lowerCoyoneda(Data::Functor::fmap(add1, c))), 5);
  EXPECT_EQ(g_counted.fmaps, 1);
  EXPECT_EQ(g_counted.binds, 0);
  g_counted = {};
  auto lifted = liftCoyoneda<CountedMaybeF>(Data::Maybe::Just<long>(Lazy<long>(7L)));
  EXPECT_EQ(justValue(lowerM(lifted)), 7);
  EXPECT_EQ(g_counted.binds, 1);
  // Monad instance of Coyoneda over the tag: >>= lowers its continuation's
  // results with the tag's Monad too.
  using M = Control::Monad::Monad<CoyonedaF<CountedMaybeF>>;
  g_counted = {};
  // c yields 4, and the continuation wraps it in a Just under add1 again, so lowering gives 5; the
  // bind count is only a lower bound.
  auto bound = M::bind(c, Fn<long, Coyoneda<CountedMaybeF, long>>([add1](Lazy<long> v) {
                         return coyoneda<CountedMaybeF>(add1, Data::Maybe::Just<long>(v));
                       }));
  EXPECT_EQ(justValue(lowerM(bound)), 5);
  EXPECT_GE(g_counted.binds, 3);
}

// Entry points are constrained by their classes: a tag with no instances is
// rejected at the call, not inside the library.
template <class F>
concept LiftsYoneda = requires(Data::List::List<long> xs) { Data::Functor::Yoneda::liftYoneda<F>(xs); };
// As a requires-expression, a tag without the needed class makes the concept false instead of
// failing to compile.
template <class F>
concept LowersCoyoneda = requires(Data::Functor::Coyoneda::Coyoneda<F, long> c) {
  Data::Functor::Coyoneda::lowerCoyoneda(c);
};
template <class F>
concept LowersCoyonedaM = requires(Data::Functor::Coyoneda::Coyoneda<F, long> c) {
  Data::Functor::Coyoneda::lowerM(c);
};

// ListF meets all three concepts and BareListF meets none, so these checks hold only if each entry
// point is constrained.
TEST(TagNamedInTheType, EntryPointsRequireTheirClasses) {
  static_assert(LiftsYoneda<ListF> && !LiftsYoneda<BareListF>);
  static_assert(LowersCoyoneda<ListF> && !LowersCoyoneda<BareListF>);
  static_assert(LowersCoyonedaM<ListF> && !LowersCoyonedaM<BareListF>);
  // A Coyoneda over a bare tag is still built and mapped: only lowering needs F's class.
  auto c = Data::Functor::Coyoneda::liftCoyoneda<BareListF>(list({1, 2}));
  // fmap here only composes the tripling with the stored function, so the bare tag needs no
  // Functor record.
  auto mapped = Data::Functor::fmap(Fn<long, long>([](long v) { return v * 3; }), c);
  // The hidden value and function, taken apart without F's Functor.
  List<long> out = Data::Functor::Coyoneda::withCoyoneda(mapped, [](auto g, auto v) { return Data::List::map(g, v); });
  // The hidden list [1,2] is mapped by the composed function outside any instance, giving [3,6].
  EXPECT_EQ(Data::List::to_vector(out), (Vec{3, 6}));
}

}  // namespace
