// Compose: the class laws for compositions of List, Maybe and Identity,
// which instances exist for which components, the newtype sharing its cell
// with the wrapped value, laziness inherited from the components; folding,
// traversing, distributing, comparing, and the text form.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Data/Functor/Compose.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"
#include "Test/Samples.hpp"

namespace Laws = Test::Laws;

namespace {

using core::App;
using core::Fn;
using core::Lazy;
using Data::Functor::Compose::Compose;
using Data::Functor::Compose::ComposeF;
using Data::Functor::Identity::IdentityF;
using Data::List::List;
using Data::List::ListF;
using Data::List::NonEmpty::NonEmpty;
using Data::List::NonEmpty::NonEmptyF;
using Data::Maybe::Maybe;
using Data::Maybe::MaybeF;
using Laws::describe;
using Test::Kit::Components;
using Test::Kit::expect_error;
using Test::Kit::NoClasses;
using Test::Samples::build;
using Test::Samples::fits;
using Test::Kit::kUndefined;
using Test::Kit::undefined;

using S = std::string;

const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, long> twice([](const long& x) { return 2 * x; });
const Fn<long, S> text([](const long& x) { return std::to_string(x); });
// An effect in the list applicative, and a test in Maybe.
const Fn<long, List<S>> spelled([](const long& x) {
  // The list effect yields the number's text followed by ".", so every traversal step has two
  // results and the result lists multiply.
  return Data::List::from_vector<S>({std::to_string(x), "."});
});
// The same effect as a NonEmpty, for the traversal that needs only Apply.
const Fn<long, NonEmpty<S>> spelled1([](const long& x) {
  return Data::List::NonEmpty::nonEmpty<S>(std::to_string(x), Data::List::from_vector<S>({"."}));
});
// Fails with Nothing on zero or negatives, so a traversal over a structure holding 0 yields
// Nothing.
const Fn<long, Maybe<long>> positive([](const long& x) {
  return x > 0 ? Data::Maybe::Just<long>(x) : Maybe<long>();
});
// Curried subtraction, lazy in its first argument.
const Fn<long, Fn<long, long>> minus([](Lazy<long> a) {
  // a is forced only when the returned function is applied. This keeps liftA2 over undefined
  // elements lazy until an element is read.
  return Fn<long, long>([a](const long& b) { return a.force() - b; });
});

// Compose (outer of inners): every inner list is built with G, the outer
// list of them with F.  Identity components use the first entry only.
template <class F, class G, class A>
Compose<F, G, A> composed(const std::vector<std::vector<Lazy<A>>>& xss) {
  // Every inner vector becomes one G layer through build<G>.
  std::vector<Lazy<App<G, A>>> inner;
  for (const auto& xs : xss) inner.push_back(build<G>(xs));
  return Compose<F, G, A>(build<F>(inner));
}

template <class F, class G, class A>
std::vector<Compose<F, G, A>> all_composed(const std::vector<std::vector<std::vector<Lazy<A>>>>& shapes) {
  // Only shapes the components can hold are kept: fits<F> checks the outer count and fits<G>
  // checks each inner count. A shape that either one rejects is dropped, not changed to fit.
  std::vector<Compose<F, G, A>> out;
  for (const auto& xss : shapes) {
    bool ok = fits<F>(xss.size());
    for (const auto& xs : xss) ok = ok && fits<G>(xs.size());
    if (ok) out.push_back(composed<F, G, A>(xss));
  }
  return out;
}

template <class F, class G>
std::vector<Compose<F, G, long>> samples() {
  // The shapes include an empty outer layer, an empty inner layer and mixed sizes. Which of them
  // survive depends on the component pair.
  return all_composed<F, G, long>({{{1L, 2L}, {}, {3L}}, {{4L}}, {{}}, {{5L}, {6L, 7L}}, {}});
}

template <class P>
class ComposeLaws : public ::testing::Test {};

// Both orders of two different components (a layer used in the other's place
// shows), and a component without choice outside.
using ComponentPairs =
    ::testing::Types<Components<ListF, MaybeF>, Components<MaybeF, ListF>, Components<IdentityF, ListF>>;
TYPED_TEST_SUITE(ComposeLaws, ComponentPairs);

// The ASSERT_FALSE line stops the laws from passing on an empty sample set when no shape fits the
// pair.
TYPED_TEST(ComposeLaws, FunctorApplicativeApply) {
  using F = typename TypeParam::F;
  using G = typename TypeParam::G;
  using C = ComposeF<F, G>;
  const auto xs = samples<F, G>();
  ASSERT_FALSE(xs.empty());
  Laws::functor<C>(xs, inc, text, Lazy<long>(8L));

  using FL = Fn<long, long>;
  using FS = Fn<long, S>;
  // The function samples have uneven inner sizes, so the pairing in <*> is checked across layers
  // of different lengths.
  const std::vector<Compose<F, G, FL>> fs{composed<F, G, FL>({{inc, twice}, {twice}}),
                                          composed<F, G, FL>({{twice}})};
  const std::vector<Compose<F, G, FS>> gs{composed<F, G, FS>({{text}, {text, text}})};
  Laws::applicative<C>(xs, {Lazy<long>(5L), Lazy<long>(-2L)}, fs, gs, inc);
  Laws::apply<C>(xs, fs, gs);
}

TYPED_TEST(ComposeLaws, ChoiceWhereTheOuterComponentHasIt) {
  using F = typename TypeParam::F;
  using G = typename TypeParam::G;
  using C = ComposeF<F, G>;
  // Choice comes only from the outer component. With ListF or MaybeF outside, Compose must be
  // Alternative and Plus; with IdentityF outside, the static_assert requires none of Alternative,
  // Alt or Plus.
  if constexpr (Control::Applicative::IsAlternative<F>) {
    static_assert(Control::Applicative::IsAlternative<C> && Data::Functor::Plus::IsPlus<C>);
    const auto xs = samples<F, G>();
    Laws::alternative<C, long>(xs);
    Laws::alt<C>(xs, text);
    Laws::plus<C, long>(xs);
  } else {
    static_assert(!Control::Applicative::IsAlternative<C> && !Data::Functor::Alt::IsAlt<C> &&
                  !Data::Functor::Plus::IsPlus<C>);
  }
}

// Non-empty components: the semigroup folds and the Apply-only traversal.
template <class P>
class ComposeNonEmptyLaws : public ::testing::Test {};
using NonEmptyPairs = ::testing::Types<Components<NonEmptyF, NonEmptyF>, Components<IdentityF, NonEmptyF>>;
TYPED_TEST_SUITE(ComposeNonEmptyLaws, NonEmptyPairs);

TYPED_TEST(ComposeNonEmptyLaws, Foldable1AndTraversable1) {
  using F = typename TypeParam::F;
  using G = typename TypeParam::G;
  using C = ComposeF<F, G>;
  // Both pairs can hold only non-empty shapes, so all_composed drops the shapes with an empty
  // layer.
  const auto xs = samples<F, G>();
  ASSERT_FALSE(xs.empty());
  Laws::foldable1<C, long>(xs);
  Laws::traversable1<C>(xs, text, spelled1);
}

// ---------------------------------------------------------------------------
// Which instances exist: each follows the components' instances.

static_assert(Data::Functor::IsFunctor<ComposeF<ListF, MaybeF>>);
// Functor needs both components to be functors; NoClasses on either side removes it.
static_assert(!Data::Functor::IsFunctor<ComposeF<NoClasses, MaybeF>>);
static_assert(!Data::Functor::IsFunctor<ComposeF<MaybeF, NoClasses>>);
static_assert(!Control::Applicative::IsApplicative<ComposeF<MaybeF, NoClasses>>);
// Maybe outside Identity is Alternative, but Identity outside Maybe is not: the outer layer gives
// the choice.
static_assert(Control::Applicative::IsAlternative<ComposeF<MaybeF, IdentityF>>);
static_assert(!Control::Applicative::IsAlternative<ComposeF<IdentityF, MaybeF>>);
// An outer Maybe is not enough when the inner layer has no Applicative.
static_assert(!Control::Applicative::IsAlternative<ComposeF<MaybeF, NoClasses>>);
static_assert(!Data::Functor::Alt::IsAlt<ComposeF<ListF, NoClasses>>);
static_assert(Data::Functor::Apply::IsApply<ComposeF<IdentityF, ListF>>);
// Traversable1 and Foldable1 need both layers to be non-empty. Maybe inside, or List outside,
// rules them out.
static_assert(Data::Semigroup::Traversable::IsTraversable1<ComposeF<NonEmptyF, IdentityF>>);
static_assert(!Data::Foldable1::IsFoldable1<ComposeF<NonEmptyF, MaybeF>>);
static_assert(!Data::Semigroup::Traversable::IsTraversable1<ComposeF<ListF, NonEmptyF>>);
// Compose over uniform components is uniform: retyped in O(1).
static_assert(core::Uniform<ComposeF<ListF, MaybeF>>);

// ---------------------------------------------------------------------------
// The newtype: wrapping and unwrapping keep the wrapped value's cell.

TEST(Compose, SharesTheWrappedCell) {
  List<Maybe<long>> inner = Data::List::singleton<Maybe<long>>(Data::Maybe::Just<long>(1L));
  Compose<ListF, MaybeF, long> c(inner);
  // same_cell shows that wrapping did not copy the list into a new cell.
  EXPECT_TRUE(c.same_cell(inner));
  EXPECT_TRUE(Data::Functor::Compose::getCompose(c).same_cell(inner));
  EXPECT_EQ(describe(c), "Compose [Just 1]");
  // Demanding the Compose demands the wrapped value, and nothing more.
  Compose<ListF, MaybeF, long> bad(List<Maybe<long>>(undefined<List<Maybe<long>>>()));
  // Forcing the Compose forces the wrapped list, which is undefined.
  expect_error([&] { Lazy<Compose<ListF, MaybeF, long>>(bad).force(); }, kUndefined);
  Compose<ListF, MaybeF, long> lazy_elem(
      Data::List::singleton<Maybe<long>>(undefined<Maybe<long>>()));
  // Here the element is undefined, but null looks only at the list's spine, so nothing fails.
  EXPECT_FALSE(lazy_elem.getCompose().null());
}

TEST(Compose, OperationsWorkThroughBothLayers) {
  using Ap = Control::Applicative::Applicative<ComposeF<ListF, MaybeF>>;
  using Al = Control::Applicative::Alternative<ComposeF<MaybeF, ListF>>;
  // The outer layer is a list, so <*> pairs each function entry with each value entry.
  auto xs = composed<ListF, MaybeF, long>({{1L}, {}, {2L}});
  auto fs = composed<ListF, MaybeF, Fn<long, long>>({{inc}, {twice}, {}});
  struct Case {
    const char* name;
    std::string got;
    const char* expected;
  };
  // Worked example for ap: fs = [Just inc, Just twice, Nothing] and xs = [Just 1, Nothing, Just
  // 2]. inc gives Just 2, Nothing, Just 3; twice gives Just 2, Nothing, Just 4; Nothing gives
  // three Nothings. seqR gives xs once for Just 1 and three Nothings for Nothing.
  const Case cases[] = {
      {"fmap", describe(Data::Functor::fmap(text, xs)), R"(Compose [Just "1",Nothing,Just "2"])"},
      {"replace", describe(Data::Functor::replace(Lazy<long>(0L), xs)),
       "Compose [Just 0,Nothing,Just 0]"},
      {"pure", describe(Ap::pure(Lazy<long>(3L))), "Compose [Just 3]"},
      {"ap", describe(Ap::ap(fs, xs)),
       "Compose [Just 2,Nothing,Just 3,Just 2,Nothing,Just 4,Nothing,Nothing,Nothing]"},
      {"seqR", describe(Ap::seqR(composed<ListF, MaybeF, long>({{1L}, {}}), xs)),
       "Compose [Just 1,Nothing,Just 2,Nothing,Nothing,Nothing]"},
      {"seqL", describe(Ap::seqL(xs, composed<ListF, MaybeF, long>({{9L}}))),
       "Compose [Just 1,Nothing,Just 2]"},
      {"orElse takes the outer choice",
       describe(Al::orElse(composed<MaybeF, ListF, long>({}),
                           composed<MaybeF, ListF, long>({{1L, 2L}}))),
       "Compose (Just [1,2])"},
      {"empty", describe(Al::empty<long>()), "Compose Nothing"},
      {"zero", describe(Data::Functor::Plus::zero<ComposeF<ListF, MaybeF>, long>()),
       "Compose []"},
      {"alt", describe(Data::Functor::Alt::alt(xs, composed<ListF, MaybeF, long>({{}}))),
       "Compose [Just 1,Nothing,Just 2,Nothing]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.expected);
  }
}

// Alternative's some/many come through the defaults: many of an outer
// Nothing is the pure empty list.
TEST(Compose, ManyAndSomeOfAFailure) {
  using Al = Control::Applicative::Alternative<ComposeF<MaybeF, IdentityF>>;
  // many v is some v <|> pure []. some of an outer Nothing fails, so the outer choice falls to
  // pure [], which is Just (Identity []).
  auto none = Al::empty<long>();
  EXPECT_EQ(describe(Al::many(none)), "Compose (Just (Identity []))");
  EXPECT_EQ(describe(Al::some(none)), "Compose Nothing");
}

// ---------------------------------------------------------------------------
// Laziness: each operation is as lazy as the components' operations; the
// elements and the unused alternatives are never forced.

TEST(ComposeLaziness, ResultsAreBuiltOnDemand) {
  using CF = ComposeF<ListF, MaybeF>;
  using Ap = Control::Applicative::Applicative<CF>;
  using ApM = Control::Applicative::Applicative<ComposeF<MaybeF, ListF>>;
  using Apl = Data::Functor::Apply::Apply<CF>;
  using C = Compose<ListF, MaybeF, long>;
  using CFn = Compose<ListF, MaybeF, Fn<long, long>>;
  // Both outer lists are undefined, so any result that inspects them early would throw while the
  // cases table is being built.
  C bad(List<Maybe<long>>(undefined<List<Maybe<long>>>()));
  CFn bad_fs(List<Maybe<Fn<long, long>>>(undefined<List<Maybe<Fn<long, long>>>>()));
  struct Case {
    const char* name;
    C result;
  };
  const Case cases[] = {
      {"fmap", Data::Functor::fmap(inc, bad)},
      {"ap", Ap::ap(bad_fs, bad)},
      {"liftA2", Ap::liftA2(minus, bad, bad)},
      {"apply", Apl::apply(bad_fs, bad)},
      {"orElse", Control::Applicative::Alternative<CF>::orElse(bad, bad)},
      {"alt", Data::Functor::Alt::alt(bad, bad)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Building the cases did not throw. Demanding the result's spine does throw, so each operation
    // reached its operands only on demand.
    expect_error([&] { c.result.getCompose().null(); }, kUndefined);
  }
  // An outer Just short-circuits <|>: the right side is never looked at.
  auto right = Compose<MaybeF, ListF, long>(Maybe<List<long>>(undefined<Maybe<List<long>>>()));
  auto left = composed<MaybeF, ListF, long>({{1L}});
  EXPECT_EQ(describe(Control::Applicative::Alternative<ComposeF<MaybeF, ListF>>::orElse(left, right)),
            "Compose (Just [1])");
  EXPECT_EQ(describe(ApM::pure(Lazy<long>(1L))), "Compose (Just [1])");
}

TEST(ComposeLaziness, ElementsAreNotForced) {
  using CF = ComposeF<ListF, MaybeF>;
  using Ap = Control::Applicative::Applicative<CF>;
  // The elements are undefined, but the outer list and the Just/Nothing shapes are known.
  auto xs = composed<ListF, MaybeF, long>({{undefined<long>()}, {}, {undefined<long>()}});
  auto fs = composed<ListF, MaybeF, Fn<long, long>>({{inc}});
  // The shapes: Just / Nothing for each entry, elements untouched.
  auto shape = [](const Compose<ListF, MaybeF, long>& c) {
    std::string out;
    // Only isJust is read from each entry, so an element is forced only if an operation forced it.
    for (auto it = c.getCompose().begin(); it != c.getCompose().end(); ++it)
      out += Maybe<long>(*it).isJust() ? 'J' : 'N';
    return out;
  };
  struct Case {
    const char* name;
    Compose<ListF, MaybeF, long> result;
    const char* shape;
  };
  // Worked example for liftA2: for each x in J N J, it pairs with all of J N J. J gives JNJ, N
  // gives NNN and J gives JNJ, so the result is JNJNNNJNJ. orElse with a list outside
  // concatenates, giving JNJJNJ.
  const Case cases[] = {
      {"fmap", Data::Functor::fmap(inc, xs), "JNJ"},
      {"pure", Ap::pure(undefined<long>()), "J"},
      {"ap", Ap::ap(fs, xs), "JNJ"},
      {"liftA2", Ap::liftA2(minus, xs, xs), "JNJNNNJNJ"},
      {"seqR", Ap::seqR(xs, composed<ListF, MaybeF, long>({{2L}})), "JNJ"},
      {"orElse", Control::Applicative::Alternative<CF>::orElse(xs, xs), "JNJJNJ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shape(c.result), c.shape);
  }
}

// ---------------------------------------------------------------------------
// Folding, traversing and distributing

using LL = Compose<ListF, ListF, long>;

LL ll(const std::vector<std::vector<Lazy<long>>>& xss) { return composed<ListF, ListF, long>(xss); }

TEST(ComposeClasses, FoldableAndTraversable) {
  // The samples include an empty outer list and an outer list whose only inner list is empty.
  const std::vector<LL> xs{ll({}), ll({{}}), ll({{1L, 2L}, {}, {3L}}), ll({{4L}, {5L, 6L}})};
  Laws::foldable<ComposeF<ListF, ListF>, long>(xs);
  Laws::traversable<ComposeF<ListF, ListF>>(xs, text, spelled);
  EXPECT_EQ(describe(Data::Foldable::toList(ll({{1L, 2L}, {}, {3L}}))), "[1,2,3]");
  // Every element is positive here. In the next case the 0 makes positive return Nothing, and the
  // whole traversal becomes Nothing.
  EXPECT_EQ(describe(Data::Traversable::traverse<MaybeF>(positive, ll({{1L, 2L}, {3L}}))),
            "Just (Compose [[1,2],[3]])");
  EXPECT_EQ(describe(Data::Traversable::traverse<MaybeF>(positive, ll({{1L, 0L}, {3L}}))), "Nothing");
}

TEST(ComposeClasses, Traverse1ThroughBothLayers) {
  auto nn = [](const std::vector<std::vector<Lazy<long>>>& xss) {
    return composed<NonEmptyF, NonEmptyF, long>(xss);
  };
  EXPECT_EQ(describe(Data::Semigroup::Traversable::traverse1<MaybeF>(positive, nn({{1L, 2L}, {3L}}))),
            "Just (Compose ((1 :| [2]) :| [3 :| []]))");
  EXPECT_EQ(describe(Data::Semigroup::Traversable::traverse1<MaybeF>(positive, nn({{1L, 0L}, {3L}}))), "Nothing");
}

// The folds stop where the folded function stops: an infinite outer list,
// and an undefined inner list after the first element.
TEST(ComposeClasses, FoldsAreLazy) {
  // The outer list is infinite. take 3 ends only because toList yields its elements as they are
  // demanded.
  LL endless(Data::List::repeat<List<long>>(Data::List::singleton<long>(1L)));
  EXPECT_EQ(describe(Data::List::take(3, Data::Foldable::toList(endless))), "[1,1,1]");
  // null stops at the first element instead of walking the infinite list.
  EXPECT_FALSE(Data::Foldable::null(endless));
  // The inner list is 7 followed by an undefined tail. Reading the head must not reach the tail.
  LL partial(Data::List::singleton<List<long>>(List<long>::cons(7L, List<long>(undefined<List<long>>()))));
  EXPECT_EQ(Data::Foldable::toList(partial).head().force(), 7);
}

TEST(ComposeClasses, Distributive) {
  using I = Data::Functor::Identity::Identity<long>;
  using II = Compose<IdentityF, IdentityF, long>;
  auto ii = [](long x) {
    return II(Data::Functor::Identity::identity<I>(Data::Functor::Identity::identity<long>(x)));
  };
  List<II> xs = Data::List::from_vector<II>({ii(1), ii(2)});
  using D = Data::Distributive::Distributive<ComposeF<IdentityF, IdentityF>>;
  // distribute turns a list of Identity (Identity x) into one Identity (Identity list). collect
  // first maps with twin, so [1,2,3] becomes [10,20,30].
  EXPECT_EQ(describe(D::distribute(xs)), "Compose (Identity (Identity [1,2]))");
  Fn<long, II> twin([ii](const long& x) { return ii(x * 10); });
  EXPECT_EQ(describe(D::collect(twin, Data::List::from_vector<long>({1, 2, 3}))),
            "Compose (Identity (Identity [10,20,30]))");
  // Nothing is looked at until the result is.
  auto pending = D::distribute(List<II>(undefined<List<II>>()));
  // The undefined input list is reached only when the length of the innermost result is demanded.
  expect_error([&] { Data::List::length(pending.getCompose().run().force().run().force()); }, kUndefined);
}

// ---------------------------------------------------------------------------
// Comparing and the text form

TEST(ComposeClasses, EqOrd) {
  auto increasing = [] {
    // The samples run in lexicographic order of the nested lists: [] is first, [[]] comes next, a
    // prefix comes before its extension, and otherwise the first differing element decides.
    return std::vector<LL>{ll({}), ll({{}}), ll({{1L}}), ll({{1L}, {0L}}), ll({{2L}})};
  };
  Laws::eq_ord(increasing(), increasing());
  // Nothing < Just, then the inner lists.
  auto with_maybe = [] {
    return std::vector<Compose<ListF, MaybeF, long>>{composed<ListF, MaybeF, long>({{}}),
                                                     composed<ListF, MaybeF, long>({{1L}}),
                                                     composed<ListF, MaybeF, long>({{1L}, {}})};
  };
  Laws::eq_ord(with_maybe(), with_maybe());
  // Without Eq on the inner component there is no Eq for the Compose.
  static_assert(!Data::Eq::IsEq<Compose<ListF, NoClasses, long>>);
}

TEST(ComposeClasses, ShowRead) {
  using ML = Compose<MaybeF, ListF, long>;
  Laws::show_read<ML>({{composed<MaybeF, ListF, long>({{1L}}), "Compose (Just [1])"},
                       {composed<MaybeF, ListF, long>({}), "Compose Nothing"}});
  Laws::show_read<LL>({{ll({}), "Compose []"}, {ll({{1L, 2L}, {}, {-3L}}), "Compose [[1,2],[],[-3]]"}});
  using Nested = Compose<ListF, ComposeF<ListF, ListF>, long>;
  // A nested Compose shows its inner constructor in full inside the outer list.
  Laws::show_read<Nested>({{Nested(Data::List::singleton<LL>(ll({{1L}}))), "Compose [Compose [[1]]]"}});
  std::string high;
  // Precedence 11 is that of function application, so the constructor application is bracketed.
  Text::Show::showsPrec(11, ll({{1L}}), high);
  EXPECT_EQ(high, "(Compose [[1]])");
  // An unbalanced bracket is rejected. Extra spaces and redundant parentheses are accepted. A
  // different constructor name is rejected.
  EXPECT_TRUE(Text::Read::readsComplete<LL>("Compose [[1]").empty());
  EXPECT_EQ(Text::Read::readsComplete<LL>("Compose ( [ [ 1 ] ] )").size(), 1u);
  EXPECT_TRUE(Text::Read::readsComplete<LL>("Pair [[1]]").empty());
}

}  // namespace
