// Product: the class laws for products of List, Maybe and Identity, which
// instances exist for which components, mfix split into the two sides,
// laziness (Pair never forces its fields, and every operation forces its
// arguments' constructors only when its result is demanded); folding,
// traversing, comparing, and the text form.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Data/Functor/Identity.hpp"
#include "Data/Functor/Product.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Data/Semigroup.hpp"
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
using Data::Functor::Identity::IdentityF;
using Data::Functor::Product::Pair;
using Data::Functor::Product::Product;
using Data::Functor::Product::ProductF;
using Data::List::List;
using Data::List::ListF;
using Data::List::NonEmpty::NonEmpty;
using Data::List::NonEmpty::NonEmptyF;
using Data::Maybe::Maybe;
using Data::Maybe::MaybeF;
using Laws::describe;
using Test::Kit::Components;
using Test::Kit::expect_error;
using Test::Samples::build;
using Test::Kit::kUndefined;
using Test::Kit::never;
using Test::Kit::undefined;

using S = std::string;

// Shared sample arrows: inc and twice go inside the function products for ap, and text changes the
// element type to string.
const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, long> twice([](const long& x) { return 2 * x; });
const Fn<long, S> text([](const long& x) { return std::to_string(x); });
// An effect in the list applicative.
const Fn<long, List<S>> spelled([](const long& x) {
  // Each element yields a list of two strings, so a traversal over n elements gives 2^n results.
  return Data::List::from_vector<S>({std::to_string(x), "."});
});

// Builds a Product from two sample element lists, one per component, through build for each
// component type.
template <class F, class G, class A>
Product<F, G, A> pair(const std::vector<Lazy<A>>& xs, const std::vector<Lazy<A>>& ys) {
  return Product<F, G, A>::pair(build<F>(xs), build<G>(ys));
}

// Every pair of the given shapes that both components can hold.
template <class F, class G, class A>
std::vector<Product<F, G, A>> pairs(const std::vector<std::vector<Lazy<A>>>& shapes) {
  // Combines every shape on the left with every shape on the right, keeping only those that fits
  // accepts for each component; three shapes give at most nine pairs.
  std::vector<Product<F, G, A>> out;
  for (const auto& xs : shapes)
    for (const auto& ys : shapes)
      if (::Test::Samples::fits<F>(xs.size()) && ::Test::Samples::fits<G>(ys.size()))
        out.push_back(pair<F, G, A>(xs, ys));
  return out;
}

using ComponentPairs =
    ::testing::Types<Components<ListF, MaybeF>, Components<MaybeF, ListF>,
                     Components<IdentityF, ListF>, Components<MaybeF, IdentityF>>;

template <class P>
class ProductLaws : public ::testing::Test {};
TYPED_TEST_SUITE(ProductLaws, ComponentPairs);

TYPED_TEST(ProductLaws, FunctorApplicativeMonad) {
  using F = typename TypeParam::F;
  using G = typename TypeParam::G;
  using P = ProductF<F, G>;
  using FL = Fn<long, long>;
  using FS = Fn<long, S>;
  // The shapes include an empty one so the laws also meet products with an empty side where a
  // component allows it.
  const auto xs = pairs<F, G, long>({{1L, 2L}, {}, {3L}});
  const auto fs = pairs<F, G, FL>({{inc, twice}, {}, {twice}});
  const auto gs = pairs<F, G, FS>({{text}});
  const std::vector<Lazy<long>> as{5L, -2L};
  // Kleisli arrows whose sides depend on the element.
  const Fn<long, Product<F, G, long>> k([](const long& a) {
    return a % 2 == 0 ? pair<F, G, long>({a / 2}, {a / 2, a})
                      : pair<F, G, long>({a, a + 1}, {a});
  });
  const Fn<long, Product<F, G, S>> h([](const long& a) {
    // text.defer keeps each string unevaluated until demanded, so h adds no forcing of its own.
    return pair<F, G, S>({text.defer(a)}, {text.defer(a + 10)});
  });

  Laws::functor<P>(xs, inc, text, Lazy<long>(8L));
  Laws::applicative<P>(xs, as, fs, gs, inc);
  Laws::apply<P>(xs, fs, gs);
  Laws::monad<P>(xs, as, fs, k, h);
  Laws::bind<P>(xs, k, h);
}

TYPED_TEST(ProductLaws, ChoiceWhenBothComponentsHaveIt) {
  using F = typename TypeParam::F;
  using G = typename TypeParam::G;
  using P = ProductF<F, G>;
  // The choice instances exist for the product exactly when both components are Alternative; the
  // static_asserts check this for Alternative, Alt and Plus alike.
  constexpr bool both = Control::Applicative::IsAlternative<F> && Control::Applicative::IsAlternative<G>;
  static_assert(Control::Applicative::IsAlternative<P> == both);
  static_assert(Data::Functor::Alt::IsAlt<P> == both);
  static_assert(Data::Functor::Plus::IsPlus<P> == both);
  // if constexpr keeps the law calls from being compiled for component pairs that lack the
  // instances.
  if constexpr (both) {
    const auto xs = pairs<F, G, long>({{1L, 2L}, {}, {3L}});
    Laws::alternative<P, long>(xs);
    Laws::alt<P>(xs, text);
    Laws::plus<P, long>(xs);
    using MP = Control::Monad::MonadPlus<P>;
    for (const auto& x : xs) {
      // For the product, mzero must equal empty and mplus must equal orElse on every pair of
      // samples.
      LAWS_EXPECT_SAME("mzero = empty", MP::template mzero<long>(),
                       (Control::Applicative::Alternative<P>::template empty<long>()));
      for (const auto& y : xs)
        LAWS_EXPECT_SAME("mplus = <|>", MP::mplus(x, y),
                         Control::Applicative::Alternative<P>::orElse(x, y));
    }
  }
}

// ---------------------------------------------------------------------------

static_assert(core::Uniform<ProductF<ListF, MaybeF>>);
// A list and Identity product has MonadFix, which the mfix test below relies on for its own list
// and Maybe pair.
static_assert(Control::Monad::Fix::IsMonadFix<ProductF<ListF, IdentityF>>);

TEST(Product, PairDeducesItsComponents) {
  // Pair deduces both functor tags and the element type from its two arguments.
  auto p = Pair(Data::List::singleton<long>(1L), Data::Maybe::Just<long>(2L));
  static_assert(std::is_same_v<decltype(p), Product<ListF, MaybeF, long>>);
  EXPECT_EQ(describe(p), "Pair [1] (Just 2)");
}

TEST(Product, OperationsWorkOnEachSide) {
  using P = ProductF<ListF, MaybeF>;
  using Ap = Control::Applicative::Applicative<P>;
  auto x = pair<ListF, MaybeF, long>({1L, 2L}, {3L});
  auto none = pair<ListF, MaybeF, long>({}, {});
  auto fs = pair<ListF, MaybeF, Fn<long, long>>({inc, twice}, {twice});
  struct Case {
    const char* name;
    std::string got;
    const char* expected;
  };
  // Each side works alone: ap on the list side gives [inc 1, inc 2, twice 1, twice 2] = [2,3,2,4]
  // while the Maybe side gives twice 3 = 6; bind gives [1,1,2,2] and Just 30; orElse with an empty
  // left takes both sides from x; alt appends the lists and keeps the first Just.
  const Case cases[] = {
      {"fmap", describe(Data::Functor::fmap(text, x)), R"(Pair ["1","2"] (Just "3"))"},
      {"pure", describe(Ap::pure(Lazy<long>(4L))), "Pair [4] (Just 4)"},
      {"ap", describe(Ap::ap(fs, x)), "Pair [2,3,2,4] (Just 6)"},
      {"bind", describe(Control::Monad::bind(x, Fn<long, Product<ListF, MaybeF, long>>([](const long& a) {
                                               return pair<ListF, MaybeF, long>({a, a}, {a * 10});
                                             }))),
       "Pair [1,1,2,2] (Just 30)"},
      {"orElse", describe(Control::Applicative::orElse(none, x)), "Pair [1,2] (Just 3)"},
      {"empty", describe(Control::Applicative::empty<P, long>()), "Pair [] Nothing"},
      {"zero", describe(Data::Functor::Plus::zero<P, long>()), "Pair [] Nothing"},
      {"alt", describe(Data::Functor::Alt::alt(x, x)), "Pair [1,2,1,2] (Just 3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.expected);
  }
}

// mfix f = Pair (mfix (fstP . f)) (mfix (sndP . f)): each side ties its own
// knot.
TEST(Product, MfixTiesEachSide) {
  using L = List<long>;
  using Fx = Control::Monad::Fix::MonadFix<ProductF<ListF, MaybeF>>;
  // Each side's mfix sees only that side's result: the list side ties xs to its own single element
  // and the Maybe side to its own Just, so the two knots never mix.
  auto p = Fx::mfix(Fn<L, Product<ListF, MaybeF, L>>([](Lazy<L> xs) {
    return Pair(Data::List::singleton<L>(L::cons(1L, L(xs))), Data::Maybe::Just<L>(L::cons(2L, L(xs))));
  }));
  List<L> first = p.first();
  // The list side holds one element, itself the endless list of ones.
  ASSERT_EQ(Data::List::length(first), 1);
  EXPECT_EQ(Data::List::to_vector(Data::List::take(3, first.head().force())),
            (std::vector<long>{1, 1, 1}));
  // The Maybe side's knot gives an endless list of twos.
  EXPECT_EQ(Data::List::to_vector(Data::List::take(3, p.second().fromJust().force())),
            (std::vector<long>{2, 2, 2}));
}

// ---------------------------------------------------------------------------
// Laziness

TEST(ProductLaziness, PairDoesNotForceItsFields) {
  // Pair stores the undefined components as they are; only inspecting one of them raises the
  // error.
  auto p = Pair(List<long>(undefined<List<long>>()), Maybe<long>(undefined<Maybe<long>>()));
  expect_error([&] { p.first().null(); }, kUndefined);
  expect_error([&] { p.second().isJust(); }, kUndefined);
  // pure builds both components around the undefined element without forcing it, so null and
  // isJust see defined constructors.
  auto q = Control::Applicative::Applicative<ProductF<ListF, MaybeF>>::pure(undefined<long>());
  EXPECT_FALSE(q.first().null());
  EXPECT_TRUE(q.second().isJust());
}

// Every operation on an undefined product fails only when its result is
// demanded, and then with the product's own failure.
TEST(ProductLaziness, OperationsDeferTheirWork) {
  using P = ProductF<ListF, MaybeF>;
  using Pr = Product<ListF, MaybeF, long>;
  using PrF = Product<ListF, MaybeF, Fn<long, long>>;
  // bad and bad_fs are undefined products, and k would fail if it were ever run.
  Pr bad(undefined<Pr>());
  PrF bad_fs(undefined<PrF>());
  Fn<long, Pr> k = never<long, Pr>();
  Fn<long, Fn<long, long>> add(
      [](const long& a) { return Fn<long, long>([a](const long& b) { return a + b; }); });
  struct Case {
    const char* name;
    Pr result;
  };
  const Case cases[] = {
      {"fmap", Data::Functor::fmap(inc, bad)},
      {"ap", Control::Applicative::Applicative<P>::ap(bad_fs, bad)},
      {"liftA2", Control::Applicative::Applicative<P>::liftA2(add, bad, bad)},
      {"orElse", Control::Applicative::Alternative<P>::orElse(bad, bad)},
      {"bind", Control::Monad::Monad<P>::bind(bad, k)},
      {"apply", Data::Functor::Apply::Apply<P>::apply(bad_fs, bad)},
      {"liftF2", Data::Functor::Apply::Apply<P>::liftF2(add, bad, bad)},
      {"bindB", Data::Functor::Bind::Bind<P>::bindB(bad, k)},
      {"alt", Data::Functor::Alt::Alt<P>::alt(bad, bad)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Building each case above raised nothing; forcing the result to weak head normal form reaches
    // bad and raises its own undefined error.
    expect_error([&] { c.result.whnf(); }, kUndefined);
  }
}

// Demanding a result forces the arguments' constructors, never their fields
// or elements; a Kleisli arrow runs only when a side needs it.
TEST(ProductLaziness, FieldsStayUnforced) {
  using P = ProductF<ListF, MaybeF>;
  using Pr = Product<ListF, MaybeF, long>;
  // fields has a known Pair constructor with undefined components; elems below has defined
  // components whose elements are undefined.
  Pr fields(Pair(List<long>(undefined<List<long>>()), Maybe<long>(undefined<Maybe<long>>())));
  Pr elems = pair<ListF, MaybeF, long>({undefined<long>()}, {undefined<long>()});
  struct Case {
    const char* name;
    Pr result;
  };
  const Case on_fields[] = {
      {"fmap", Data::Functor::fmap(inc, fields)},
      {"orElse", Control::Applicative::Alternative<P>::orElse(fields, fields)},
      {"bind", Control::Monad::Monad<P>::bind(fields, never<long, Pr>())},
      {"alt", Data::Functor::Alt::Alt<P>::alt(fields, fields)},
  };
  for (const auto& c : on_fields) {
    SCOPED_TRACE(c.name);
    // Each operation must build its Pair without forcing the undefined components, and bind must
    // not run the failing arrow.
    EXPECT_NO_THROW(c.result.whnf());
  }
  const Case on_elements[] = {
      {"fmap", Data::Functor::fmap(inc, elems)},
      {"ap", Control::Applicative::ap(pair<ListF, MaybeF, Fn<long, long>>({inc}, {twice}), elems)},
      {"orElse", Control::Applicative::Alternative<P>::orElse(elems, elems)},
  };
  for (const auto& c : on_elements) {
    SCOPED_TRACE(c.name);
    // null and isJust inspect only the components' constructors, so the undefined elements stay
    // unforced.
    EXPECT_FALSE(c.result.first().null());
    EXPECT_TRUE(c.result.second().isJust());
  }
}

// ---------------------------------------------------------------------------
// Folding, traversing, comparing, text

using LL = Product<ListF, ListF, long>;

LL ll(const std::vector<Lazy<long>>& xs, const std::vector<Lazy<long>>& ys) {
  return pair<ListF, ListF, long>(xs, ys);
}

TEST(ProductClasses, FoldableAndTraversable) {
  // Samples include an all-empty product and products with only one side filled.
  const std::vector<LL> xs{ll({}, {}), ll({1L, 2L}, {3L}), ll({}, {4L, 5L})};
  Laws::foldable<ProductF<ListF, ListF>, long>(xs);
  Laws::traversable<ProductF<ListF, ListF>>(xs, text, spelled);
  EXPECT_EQ(describe(Data::Foldable::toList(ll({1L}, {2L, 3L}))), "[1,2,3]");
  // The second field is not looked at before the first is used up.
  LL partial = Pair(Data::List::singleton<long>(1L), List<long>(undefined<List<long>>()));
  // toList yields the first field's 1 as its head without needing the undefined second field.
  EXPECT_EQ(Data::Foldable::toList(partial).head().force(), 1);
  // Effects run over the first field, then the second.
  Fn<long, List<long>> both([](const long& x) { return Data::List::from_vector<long>({x, -x}); });
  // traverse runs the first field's effects before the second's, so the first element varies
  // slowest across the four results.
  EXPECT_EQ(describe(Data::Traversable::traverse<ListF>(both, ll({1L}, {2L}))),
            "[Pair [1] [2],Pair [1] [-2],Pair [-1] [2],Pair [-1] [-2]]");
}

TEST(ProductClasses, Foldable1AndTraversable1) {
  const std::vector<std::vector<Lazy<long>>> shapes{{1L}, {2L, 3L}};
  const Fn<long, NonEmpty<S>> spelled1([](const long& x) {
    return Data::List::NonEmpty::nonEmpty<S>(std::to_string(x), Data::List::from_vector<S>({"."}));
  });
  // A product is Foldable1 and Traversable1 when both components are; the static_asserts below
  // show that a List or Maybe component removes the instance.
  Laws::foldable1<ProductF<NonEmptyF, IdentityF>, long>(pairs<NonEmptyF, IdentityF, long>(shapes));
  Laws::traversable1<ProductF<NonEmptyF, IdentityF>>(pairs<NonEmptyF, IdentityF, long>(shapes), text, spelled1);
  Laws::foldable1<ProductF<NonEmptyF, NonEmptyF>, long>(pairs<NonEmptyF, NonEmptyF, long>(shapes));
  Laws::traversable1<ProductF<NonEmptyF, NonEmptyF>>(pairs<NonEmptyF, NonEmptyF, long>(shapes), text, spelled1);
  static_assert(!Data::Foldable1::IsFoldable1<ProductF<NonEmptyF, ListF>>);
  static_assert(!Data::Semigroup::Traversable::IsTraversable1<ProductF<MaybeF, IdentityF>>);
  // <> gets the second field's fold unevaluated: First never looks at it.
  using First = Data::Semigroup::First<long>;
  auto partial = Pair(::Test::Samples::build<NonEmptyF, long>({1L}), NonEmpty<long>(undefined<NonEmpty<long>>()));
  const Fn<long, First> first([](Lazy<long> a) { return First(std::move(a)); });
  // foldMap1 combines the two sides with <>, and First returns the left value 1 without evaluating
  // the undefined right side.
  EXPECT_EQ(Data::Foldable1::foldMap1(first, partial).force().getFirst().force(), 1);
  // last needs the second field's final element, so it forces the undefined field and fails.
  expect_error([&] { Data::Foldable1::last(partial).force(); }, kUndefined);
}

TEST(ProductClasses, EqOrd) {
  // Products order by the first field, then the second: [] sorts before [1], [1] with [] before
  // [1] with [0], and all of these before [2].
  auto increasing = [] {
    return std::vector<LL>{ll({}, {5L}), ll({1L}, {}), ll({1L}, {0L}), ll({2L}, {})};
  };
  Laws::eq_ord(increasing(), increasing());
  auto with_maybe = [] {
    // With Maybe first, Nothing sorts before any Just, and equal Justs are ordered by the list.
    return std::vector<Product<MaybeF, ListF, long>>{pair<MaybeF, ListF, long>({}, {1L}),
                                                     pair<MaybeF, ListF, long>({0L}, {}),
                                                     pair<MaybeF, ListF, long>({0L}, {0L})};
  };
  Laws::eq_ord(with_maybe(), with_maybe());
}

TEST(ProductClasses, ShowRead) {
  Laws::show_read<LL>({{ll({}, {}), "Pair [] []"}, {ll({1L}, {-2L, 3L}), "Pair [1] [-2,3]"}});
  Laws::show_read<Product<ListF, MaybeF, long>>({{pair<ListF, MaybeF, long>({1L}, {2L}), "Pair [1] (Just 2)"},
                                                 {pair<ListF, MaybeF, long>({}, {}), "Pair [] Nothing"}});
  using Inner = Data::Functor::Compose::Compose<ListF, ListF, long>;
  using Nested = Product<Data::Functor::Compose::ComposeF<ListF, ListF>, ListF, long>;
  Nested n = Pair(Inner(Data::List::singleton<List<long>>(Data::List::singleton<long>(1L))),
                  Data::List::singleton<long>(2L));
  // The nested Compose value is parenthesized as an argument of Pair.
  Laws::show_read<Nested>({{n, "Pair (Compose [[1]]) [2]"}});
  // A Pair with only one component gives no complete parse.
  EXPECT_TRUE(Text::Read::readsComplete<LL>("Pair [1]").empty());
  // Without parentheses Compose's argument would be misread, so this text gives no complete parse.
  EXPECT_TRUE(Text::Read::readsComplete<Nested>("Pair Compose [[1]] [2]").empty());
}

}  // namespace
