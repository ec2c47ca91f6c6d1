// Free: the class laws over Maybe, List and Identity layers, the MonadFree
// instance and the folds, laziness of the constructors and of every
// operation, values a million layers deep (dropped without recursion, and
// built by binds and maps on demand while a loop walks them); folding,
// traversing, comparing, and the text form.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Control/Monad/Free.hpp"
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

using Control::Monad::Free::Free;
using Control::Monad::Free::FreeF;
using Control::Monad::Free::Pure;
using Control::Monad::Free::Roll;
using core::App;
using core::Fn;
using core::Lazy;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
using Data::List::List;
using Data::List::ListF;
using Data::Maybe::Maybe;
using Data::Maybe::MaybeF;
using Laws::describe;
using Test::Kit::expect_error;
using Test::Samples::build;
using Test::Kit::kUndefined;
using Test::Kit::never;
using Test::Kit::undefined;

using S = std::string;

const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, long> twice([](const long& x) { return 2 * x; });
const Fn<long, S> text([](const long& x) { return std::to_string(x); });
// An effect in the list applicative, and a test in Maybe.
const Fn<long, List<S>> spelled([](const long& x) {
  return Data::List::from_vector<S>({std::to_string(x), "."});
});
const Fn<long, Maybe<long>> positive([](const long& x) {
  return x > 0 ? Data::Maybe::Just<long>(x) : Maybe<long>();
});

// One layer of F holding the given values.
template <class F, class A>
Free<F, A> layer(const std::vector<Lazy<Free<F, A>>>& xs) {
  return Free<F, A>::free(build<F>(xs));
}
template <class F, class A>
Free<F, A> pure(Lazy<A> a) {
  return Pure<F>(std::move(a));
}

// Pure 1, Free [Pure 2], Free [Free [Pure 3, Pure 4]], Free [] as far as
// the layer functor can hold them (Maybe keeps the first, Identity needs one).
template <class F, class A>
std::vector<Free<F, A>> samples(std::vector<Lazy<A>> v) {
  std::vector<Free<F, A>> out{pure<F>(v[0]), layer<F, A>({pure<F>(v[1])}),
                              layer<F, A>({layer<F, A>({pure<F>(v[2]), pure<F>(v[3])})})};
  if (::Test::Samples::fits<F>(0)) out.push_back(layer<F, A>({}));
  return out;
}

template <class F>
class FreeLaws : public ::testing::Test {};
using LayerFunctors = ::testing::Types<MaybeF, ListF, IdentityF>;
TYPED_TEST_SUITE(FreeLaws, LayerFunctors);

TYPED_TEST(FreeLaws, FunctorApplicativeMonad) {
  using F = TypeParam;
  using M = FreeF<F>;
  using FL = Fn<long, long>;
  using FS = Fn<long, S>;
  const auto xs = samples<F, long>({1L, 2L, 3L, 4L});
  const auto fs = samples<F, FL>({inc, twice, inc, twice});
  const auto gs = samples<F, FS>({text, text, text, text});
  const std::vector<Lazy<long>> as{5L, -2L};
  // Kleisli arrows that stop at once or add layers, depending on the element.
  const Fn<long, Free<F, long>> k([](const long& a) {
    return a % 2 == 0 ? pure<F>(Lazy<long>(a / 2))
                      : layer<F, long>({pure<F>(Lazy<long>(a)), pure<F>(Lazy<long>(a + 1))});
  });
  const Fn<long, Free<F, S>> h([](const long& a) {
    return layer<F, S>({layer<F, S>({pure<F>(text.defer(a))})});
  });
  Laws::functor<M>(xs, inc, text, Lazy<long>(8L));
  Laws::applicative<M>(xs, as, fs, gs, inc);
  Laws::apply<M>(xs, fs, gs);
  Laws::monad<M>(xs, as, fs, k, h);
  Laws::bind<M>(xs, k, h);
}

// ---------------------------------------------------------------------------

TEST(Free, ConstructorsAndWrap) {
  using Fr = Free<MaybeF, long>;
  auto three = Roll(Data::Maybe::Just<Fr>(Pure<MaybeF>(Lazy<long>(3L))));
  static_assert(std::is_same_v<decltype(three), Fr>);
  EXPECT_EQ(describe(three), "Free (Just (Pure 3))");
  EXPECT_EQ(describe(Pure<MaybeF>(Lazy<long>(3L))), "Pure 3");
  auto wrapped = Control::Monad::Free::Class::wrap<FreeF<MaybeF>>(Data::Maybe::Just<Fr>(three));
  EXPECT_EQ(describe(wrapped), "Free (Just (Free (Just (Pure 3))))");
  EXPECT_TRUE(wrapped.layer().fromJust().force().same_cell(three));
  expect_error([&] { three.fromPure(); }, "Free.fromPure: Free");
  expect_error([&] { Pure<MaybeF>(Lazy<long>(3L)).layer(); }, "Free.layer: Pure");
}

TEST(Free, OperationsWorkThroughTheLayers) {
  using Fr = Free<ListF, long>;
  // Free [Pure 1, Free [Pure 2, Pure 3]]
  Fr t = layer<ListF, long>({pure<ListF>(Lazy<long>(1L)),
                             layer<ListF, long>({pure<ListF>(Lazy<long>(2L)), pure<ListF>(Lazy<long>(3L))})});
  Fn<long, Fr> split([](const long& a) {
    return layer<ListF, long>({pure<ListF>(Lazy<long>(a)), pure<ListF>(Lazy<long>(-a))});
  });
  auto fs = layer<ListF, Fn<long, long>>(
      {pure<ListF>(Lazy<Fn<long, long>>(inc)), pure<ListF>(Lazy<Fn<long, long>>(twice))});
  struct Case {
    const char* name;
    std::string got;
    const char* expected;
  };
  const Case cases[] = {
      {"fmap", describe(Data::Functor::fmap(text, t)),
       R"(Free [Pure "1",Free [Pure "2",Pure "3"]])"},
      {"bind", describe(Control::Monad::bind(t, split)),
       "Free [Free [Pure 1,Pure -1],Free [Free [Pure 2,Pure -2],Free [Pure 3,Pure -3]]]"},
      {"ap", describe(Control::Applicative::ap(fs, pure<ListF>(Lazy<long>(5L)))),
       "Free [Pure 6,Pure 10]"},
      {"ap into layers", describe(Control::Applicative::ap(pure<ListF>(Lazy<Fn<long, long>>(inc)), t)),
       "Free [Pure 2,Free [Pure 3,Pure 4]]"},
      {"liftF", describe(Control::Monad::Free::liftF(Data::List::from_vector<long>({1, 2}))),
       "Free [Pure 1,Pure 2]"},
      {"retract", describe(Control::Monad::Free::retract(t)), "[1,2,3]"},
      {"foldFree into Maybe: the first path",
       describe(Control::Monad::Free::foldFree(
           [](const List<Fr>& xs) { return xs.null() ? Maybe<Fr>() : Data::Maybe::Just<Fr>(xs.head()); }, t)),
       "Just 1"},
      {"hoistFree to Maybe",
       describe(Control::Monad::Free::hoistFree(
           [](const List<Fr>& xs) { return xs.null() ? Maybe<Fr>() : Data::Maybe::Just<Fr>(xs.head()); }, t)),
       "Free (Just (Pure 1))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.expected);
  }
}

TEST(Free, Iter) {
  using Fr = Free<ListF, long>;
  Fn<List<long>, long> sum([](const List<long>& xs) {
    return Data::List::foldl_strict([](long a, long b) { return a + b; }, 0L, xs);
  });
  Fr t = layer<ListF, long>({pure<ListF>(Lazy<long>(1L)),
                             layer<ListF, long>({pure<ListF>(Lazy<long>(2L)), pure<ListF>(Lazy<long>(3L))})});
  EXPECT_EQ(Control::Monad::Free::iter(sum, t).force(), 6);
  EXPECT_EQ(Control::Monad::Free::iter(sum, layer<ListF, long>({})).force(), 0);
  // phi decides what to demand: an Identity layer's value is passed through.
  Fn<Identity<long>, long> run([](const Identity<long>& x) { return x.run(); });
  auto deep = layer<IdentityF, long>({layer<IdentityF, long>({pure<IdentityF>(Lazy<long>(9L))})});
  EXPECT_EQ(Control::Monad::Free::iter(run, deep).force(), 9);
}

// ---------------------------------------------------------------------------
// Laziness

TEST(FreeLaziness, ConstructorsDoNotForceTheirFields) {
  auto p = Pure<MaybeF>(undefined<long>());
  EXPECT_TRUE(p.isPure());
  auto f = Free<MaybeF, long>::free(Maybe<Free<MaybeF, long>>(undefined<Maybe<Free<MaybeF, long>>>()));
  EXPECT_FALSE(f.isPure());
  expect_error([&] { f.layer().isJust(); }, kUndefined);
  auto lifted = Control::Monad::Free::liftF(Maybe<long>(undefined<Maybe<long>>()));
  EXPECT_FALSE(lifted.isPure());
}

// Each operation looks at its arguments only when its result is demanded.
TEST(FreeLaziness, OperationsDeferTheirWork) {
  using M = FreeF<MaybeF>;
  using Fr = Free<MaybeF, long>;
  using FrF = Free<MaybeF, Fn<long, long>>;
  Fr bad(undefined<Fr>());
  FrF bad_f(undefined<FrF>());
  struct Case {
    const char* name;
    Fr result;
  };
  const Case cases[] = {
      {"fmap", Data::Functor::fmap(inc, bad)},
      {"ap", Control::Applicative::Applicative<M>::ap(bad_f, pure<MaybeF>(Lazy<long>(1L)))},
      {"ap, argument",
       Control::Applicative::Applicative<M>::ap(pure<MaybeF>(Lazy<Fn<long, long>>(inc)), bad)},
      {"bind", Control::Monad::Monad<M>::bind(bad, never<long, Fr>())},
      {"apply", Data::Functor::Apply::Apply<M>::apply(bad_f, bad)},
      {"bindB", Data::Functor::Bind::Bind<M>::bindB(bad, never<long, Fr>())},
      {"hoistFree", Control::Monad::Free::hoistFree([](Maybe<Fr> m) { return m; }, bad)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_error([&] { c.result.isPure(); }, kUndefined);
  }
}

// The layers below the first are reached only on demand; elements and
// functions are not forced to build the shape.
TEST(FreeLaziness, LayersAndElementsOnDemand) {
  using M = FreeF<MaybeF>;
  using Fr = Free<MaybeF, long>;
  // Free (Just ⊥)
  Fr open = Roll(Data::Maybe::Just<Fr>(undefined<Fr>()));
  struct Case {
    const char* name;
    Fr result;
  };
  const Case cases[] = {
      {"fmap", Data::Functor::fmap(inc, open)},
      {"ap", Control::Applicative::ap(pure<MaybeF>(Lazy<Fn<long, long>>(inc)), open)},
      {"ap, function layer",
       Control::Applicative::Applicative<M>::ap(
           Roll(Data::Maybe::Just<Free<MaybeF, Fn<long, long>>>(undefined<Free<MaybeF, Fn<long, long>>>())),
           pure<MaybeF>(Lazy<long>(1L)))},
      {"bind", Control::Monad::bind(open, never<long, Fr>())},
      {"hoistFree", Control::Monad::Free::hoistFree([](Maybe<Fr> m) { return m; }, open)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.result.isPure());
    ASSERT_TRUE(c.result.layer().isJust());
    expect_error([&] { c.result.layer().fromJust().force().isPure(); }, kUndefined);
  }
  // Pure ⊥ stays unforced through fmap, <*> and >>= (k gets it unforced).
  Fr hole = pure<MaybeF>(undefined<long>());
  EXPECT_TRUE(Data::Functor::fmap(inc, hole).isPure());
  EXPECT_TRUE(Control::Applicative::ap(pure<MaybeF>(undefined<Fn<long, long>>()), hole).isPure());
  Fn<long, Fr> again([](Lazy<long> a) { return pure<MaybeF>(a); });
  EXPECT_TRUE(Control::Monad::bind(hole, again).isPure());
  expect_error([&] { Data::Functor::fmap(inc, hole).fromPure().force(); }, kUndefined);
}

// ---------------------------------------------------------------------------
// Folding, traversing, comparing, text

using LF = Free<ListF, long>;

LF p(long x) { return pure<ListF>(Lazy<long>(x)); }
LF l(const std::vector<Lazy<LF>>& xs) { return layer<ListF, long>(xs); }

TEST(FreeClasses, FoldableAndTraversable) {
  const std::vector<LF> xs{p(1), l({}), l({p(1), l({p(2), p(3)}), l({})})};
  Laws::foldable<FreeF<ListF>, long>(xs);
  Laws::traversable<FreeF<ListF>>(xs, text, spelled);
  EXPECT_EQ(describe(Data::Foldable::toList(l({p(1), l({p(2), p(3)})}))), "[1,2,3]");
  // The layers after the first element are not looked at to get it.
  LF partial = l({p(1), undefined<LF>()});
  EXPECT_EQ(Data::Foldable::toList(partial).head().force(), 1);
  EXPECT_EQ(describe(Data::Traversable::traverse<MaybeF>(positive, l({p(1), l({p(2)})}))),
            "Just (Free [Pure 1,Free [Pure 2]])");
  EXPECT_EQ(describe(Data::Traversable::traverse<MaybeF>(positive, l({p(1), l({p(0)})}))), "Nothing");
}

TEST(FreeClasses, EqOrd) {
  auto increasing = [] { return std::vector<LF>{p(1), p(2), l({}), l({p(0)}), l({l({})})}; };
  Laws::eq_ord(increasing(), increasing());
  auto with_maybe = [] {
    return std::vector<Free<MaybeF, long>>{pure<MaybeF>(Lazy<long>(0L)), layer<MaybeF, long>({}),
                                           layer<MaybeF, long>({pure<MaybeF>(Lazy<long>(0L))}),
                                           layer<MaybeF, long>({layer<MaybeF, long>({})})};
  };
  Laws::eq_ord(with_maybe(), with_maybe());
}

TEST(FreeClasses, ShowRead) {
  Laws::show_read<LF>({{p(3), "Pure 3"},
                       {p(-3), "Pure (-3)"},
                       {l({}), "Free []"},
                       {l({p(1), l({p(2)}), l({})}), "Free [Pure 1,Free [Pure 2],Free []]"}});
  using MF = Free<MaybeF, long>;
  Laws::show_read<MF>({{pure<MaybeF>(Lazy<long>(3L)), "Pure 3"},
                       {layer<MaybeF, long>({pure<MaybeF>(Lazy<long>(3L))}), "Free (Just (Pure 3))"},
                       {layer<MaybeF, long>({}), "Free Nothing"}});
  using CF = Data::Functor::Compose::ComposeF<ListF, ListF>;
  using Nested = Free<CF, long>;
  Nested n = Roll(Data::Functor::Compose::Compose<ListF, ListF, Nested>(
      Data::List::singleton<List<Nested>>(Data::List::singleton<Nested>(Pure<CF>(Lazy<long>(1L))))));
  Laws::show_read<Nested>({{n, "Free (Compose [[Pure 1]])"}});
  EXPECT_TRUE(Text::Read::readsComplete<LF>("Free Pure 1").empty());
  EXPECT_TRUE(Text::Read::readsComplete<LF>("Pure").empty());
}

// ---------------------------------------------------------------------------
// Deep values

constexpr long kDeep = ::Test::Kit::stress(1'000'000);

// Walks the Identity layers in a loop, keeping only the current layer.
template <class A>
std::pair<long, A> walk(Free<IdentityF, A> x) {
  long layers = 0;
  while (!x.isPure()) {
    Free<IdentityF, A> next = x.layer().run().force();
    x = std::move(next);
    ++layers;
  }
  return {layers, x.fromPure().force()};
}

TEST(FreeDeep, DroppingAMillionLayers) {
  Free<IdentityF, long> x = pure<IdentityF>(Lazy<long>(7L));
  for (long i = 0; i < kDeep; ++i) x = Roll(Data::Functor::Identity::identity<Free<IdentityF, long>>(x));
  Free<MaybeF, long> y = pure<MaybeF>(Lazy<long>(7L));
  for (long i = 0; i < kDeep; ++i) y = Roll(Data::Maybe::Just<Free<MaybeF, long>>(y));
  EXPECT_EQ(walk(x), std::make_pair(kDeep, 7L));  // walks a copy: x is still whole
  x = pure<IdentityF>(Lazy<long>(0L));
  y = pure<MaybeF>(Lazy<long>(0L));
}

// countdown n = liftF (Identity n) >>= \m -> if m == 0 then Pure "done" else countdown (m - 1)
Free<IdentityF, S> countdown(long n) {
  using Fr = Free<IdentityF, S>;
  auto step = Control::Monad::Free::liftF(Data::Functor::Identity::identity<long>(n));
  return Control::Monad::bind(step, Fn<long, Fr>([](const long& m) {
                                return m == 0 ? pure<IdentityF>(Lazy<S>(S("done"))) : countdown(m - 1);
                              }));
}

// A value made by a million binds, consumed by a loop: each layer is built
// when the loop reaches it.  The value is kept whole while it is walked,
// then dropped at once.
TEST(FreeDeep, BindsBuildLayersOnDemand) {
  Free<IdentityF, S> whole = countdown(kDeep);
  EXPECT_EQ(walk(whole), std::make_pair(kDeep + 1, S("done")));
  whole = pure<IdentityF>(Lazy<S>(S("")));
}

// Mapped and applied to on the way, without keeping what was walked.  A
// tenth of the depth already needs far more than the default stack if a
// layer cost a nested call.
TEST(FreeDeep, MapsAndApsBuildLayersOnDemand) {
  constexpr long n = kDeep / 10;
  Fn<S, long> size([](const S& s) { return static_cast<long>(s.size()); });
  auto fs = Control::Applicative::pure<FreeF<IdentityF>>(Lazy<Fn<long, long>>(inc));
  EXPECT_EQ(walk(Control::Applicative::ap(fs, Data::Functor::fmap(size, countdown(n)))),
            std::make_pair(n + 1, 5L));
}

}  // namespace
