/*
 * Checks a Yoneda wrapper around a functor value, a body run with a continuation k. fmap composes
 * functions onto k without touching the structure inside, and lowerYoneda or lower runs the body
 * once with the composite. Counting structures from the kit and counting continuations check that
 * fusion, sharing and laziness hold. Further tests cover typed and erased bodies, identity
 * elements, Alternative's some and many, choice by max and min records, mfix and wrap, the laws on
 * lists, Maybe and Identity, and the Apply, Bind and transformer shapes. Several class templates
 * are specialised for local tag types outside the anonymous namespace, which is then reopened.
 */
#include "Data/Functor/Yoneda.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Functor/Identity.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Test/Kit.hpp"
#include "Test/Laws.hpp"
#include "Test/Samples.hpp"

namespace kit = ::Test::Kit;
namespace {

using core::Any;
using core::Fn;
using core::Lazy;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
using Data::List::List;
using Data::List::ListF;
using Data::Maybe::Maybe;
using Data::Maybe::MaybeF;
using namespace Data::Functor::Yoneda;

using Vec = std::vector<long>;

using ::Test::Kit::list;
using ::Test::Kit::vec;

// Returns a function that adds n; mul below multiplies by n.
Fn<long, long> add(long n) {
  return Fn<long, long>([n](long x) { return x + n; });
}
Fn<long, long> mul(long n) {
  return Fn<long, long>([n](long x) { return x * n; });
}

// A function that counts its calls.
struct Calls {
  // The counter is shared, so every function made by wrap, and every copy of this object, counts
  // into one place.
  std::shared_ptr<int> n = std::make_shared<int>(0);
  template <class A, class B>
  Fn<A, B> wrap(Fn<A, B> f) const {
    // Each call raises the count and then delegates to f with the same lazy argument.
    return Fn<A, B>([n = n, f](Lazy<A> a) -> Lazy<B> {
      ++*n;
      return f.call(a);
    });
  }
};

// ---------------------------------------------------------------------------
// Fusion

TEST(YonedaFusion, ChainOfMapsLowersWithOneUnderlyingFmap) {
  // A chain of length 0 checks that lowering with no maps still makes one underlying fmap.
  for (int n : {0, 1, 2, 5, 16}) {
    SCOPED_TRACE(n);
    auto c = kit::counting<long>({1, 2, 3});
    auto y = liftYoneda(c);
    // The maps alternate: +1 at even i and *2 at odd i.
    for (int i = 0; i < n; ++i) y = Data::Functor::fmap(i % 2 ? mul(2) : add(1), y);
    // The counting structure logs its fmap calls; composing maps must leave the count at zero.
    EXPECT_EQ(c.log().fmaps, 0u);  // mapping never touches the structure
    auto lowered = lowerYoneda(y);
    EXPECT_EQ(c.log().fmaps, 1u);
    // The one function given to the underlying fmap is the composite.
    long expect = 10;
    // The composite is rebuilt by hand; for n=5 it is 10, 11, 22, 23, 46, 47, so 47.
    for (int i = 0; i < n; ++i) expect = i % 2 ? expect * 2 : expect + 1;
    // given(0) is the function passed to the single underlying fmap; applying it to 10 must give
    // the same composite result.
    EXPECT_EQ((c.given<long, long>(0)(10L)), expect);
    Vec out = vec(lowered.values());
    EXPECT_EQ(out.size(), 3u);
  }
}

TEST(YonedaFusion, LowerAfterLiftIsOneFmapWithIdentity) {
  auto c = kit::counting<long>({7});
  auto lowered = lowerYoneda(liftYoneda(c));
  EXPECT_EQ(c.log().fmaps, 1u);
  // With no maps, the function handed to the underlying fmap is the identity kind.
  EXPECT_EQ(c.log().given.at(0)->kind(), core::FnBase::Kind::Identity);
  EXPECT_EQ(vec(lowered.values()), Vec{7});
}

TEST(YonedaFusion, MillionMapsThenLowerDoNotOverflow) {
  auto y = liftYoneda(list({0, 1}));
  Fn<long, long> inc = add(1);
  // A million composed increments, lowered once, turn 0,1 into 1000000,1000001 without overflowing
  // the stack.
  for (int i = 0; i < 1'000'000; ++i) y = Data::Functor::fmap(inc, y);
  EXPECT_EQ(vec(lowerYoneda(y)), (Vec{1'000'000, 1'000'001}));
}

TEST(YonedaFusion, MappingAnUnevaluatedValueDoesNotForceIt) {
  Yoneda<ListF, long> bad = kit::undefined<Yoneda<ListF, long>>();
  // Mapping twice over an undefined value must not force it; only lowering throws.
  auto y = Data::Functor::fmap(add(1), bad);
  y = Data::Functor::fmap(add(1), y);
  EXPECT_THROW(lowerYoneda(y), core::ProgramError);
  auto good = core::delay<Yoneda<ListF, long>>([] { return liftYoneda(list({1})); });
  // The delayed value is forced only at lowering, and 1+1 gives 2.
  EXPECT_EQ(vec(lowerYoneda(Data::Functor::fmap(add(1), Yoneda<ListF, long>(good)))), Vec{2});
}

TEST(YonedaFusion, ReplaceAppliesKOncePerRun) {
  auto y = liftYoneda(list({1, 2, 3, 4, 5}));
  // replace sets every element to 9; a run then applies k to that 9.
  auto r = Data::Functor::replace(Lazy<long>(9L), y);
  Calls calls;
  Fn<long, long> k = calls.wrap(add(100));
  EXPECT_EQ(vec(r.run(k)), (Vec{109, 109, 109, 109, 109}));
  // k ran once for all five elements, so its result is shared within a run.
  EXPECT_EQ(*calls.n, 1);
  EXPECT_EQ(vec(r.run(k)), (Vec{109, 109, 109, 109, 109}));
  EXPECT_EQ(*calls.n, 2);  // once per run
}

// ---------------------------------------------------------------------------
// Hand-written bodies, generic over the result type

// A body as a callable object: k's result type is the caller's.
struct DoubledList {
  // The list is mapped twice, so each run returns it doubled.
  List<long> xs;
  template <class B>
  List<B> operator()(Fn<long, B> k) const {
    return Data::List::append(Data::List::map(k, xs), Data::List::map(k, xs));
  }
};

TEST(YonedaTypedBody, GenericLambdaAndCallableObjectRunAtTheCallersType) {
  auto runs = std::make_shared<int>(0);
  auto xs = list({1, 2});
  // The generic lambda counts its runs and maps k over xs with fmap.
  auto viaLambda = yoneda<ListF, long>([xs, runs](auto k) {
    ++*runs;
    return Data::Functor::fmap(k, xs);
  });
  // The template-lambda body gives Just (k 7) over Maybe.
  auto viaTemplate = yoneda<MaybeF, long>([]<class B>(Fn<long, B> k) { return Data::Maybe::Just<B>(k.call(7L)); });
  auto viaObject = Yoneda<ListF, long>::from(DoubledList{xs});

  // Maps compose without running the body; one run per lowering.
  auto mapped = Data::Functor::fmap(mul(10), Data::Functor::fmap(add(1), viaLambda));
  EXPECT_EQ(*runs, 0);
  // The two maps fuse into one run: (1+1)*10 and (2+1)*10.
  EXPECT_EQ(vec(mapped.lower()), (Vec{20, 30}));
  EXPECT_EQ(*runs, 1);
  // Any result type: the body never sees the one it is run at.
  Fn<long, std::string> show([](long x) { return std::to_string(x); });
  // The same body runs at a string result type; this is the second run.
  List<std::string> shown = viaLambda.run(show);
  EXPECT_EQ(Data::List::to_vector(shown), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(*runs, 2);

  // k is +1, so Just 7 gives 8.
  EXPECT_EQ(viaTemplate.run(add(1)).fromJust().force(), 8);
  // DoubledList gives 1,2,1,2, and +1 gives 2,3,2,3.
  EXPECT_EQ(vec(Data::Functor::fmap(add(1), viaObject).lower()), (Vec{2, 3, 2, 3}));
}

// Erased and typed bodies of the same value agree.
TEST(YonedaTypedBody, AgreesWithTheErasedForm) {
  auto xs = list({3, 4, 5});
  auto typed = yoneda<ListF, long>([xs](auto k) { return Data::List::map(k, xs); });
  // An erased body takes a continuation into Any.
  auto erasedBody = [xs](const Fn<long, Any>& k) { return Data::List::map(k, xs); };
  auto erased = yoneda<ListF, long>(erasedBody);
  // Each form is recognised as what it is.
  namespace E = Data::Functor::Erased;
  // The concepts tell the two body forms apart: the erased lambda counts only as erased, the
  // generic one as typed.
  static_assert(E::ErasedBody<decltype(erasedBody), core::IdT, ListF, long>);
  static_assert(!E::TypedBody<decltype(erasedBody), core::IdT, ListF, long>);
  auto typedBody = [xs](auto k) { return Data::List::map(k, xs); };
  static_assert(E::TypedBody<decltype(typedBody), core::IdT, ListF, long>);
  // The two forms must agree for add, multiply and identity continuations.
  for (const auto& f : {add(1), mul(3), core::id<long>()}) {
    EXPECT_EQ(vec(typed.run(f)), vec(erased.run(f)));
  }
}

// ---------------------------------------------------------------------------
// Identities that never call k, and share their underlying value

template <class Y>
void expect_shared_and_k_unused(const Y& y) {
  auto k = kit::never<long, long>();
  // Two runs with one k must return one shared cell, which same_cell checks below.
  auto a = y.run(k);
  auto b = y.run(k);
  EXPECT_TRUE(a.same_cell(b));
}

TEST(YonedaIdentities, ZeroEmptyMzeroShareAndNeverCallK) {
  expect_shared_and_k_unused(Data::Functor::Plus::zero<YonedaF<ListF>, long>());
  expect_shared_and_k_unused(Control::Applicative::empty<YonedaF<ListF>, long>());
  expect_shared_and_k_unused(Control::Monad::mzero<YonedaF<MaybeF>, long>());
  auto z = Control::Applicative::empty<YonedaF<MaybeF>, long>();
  // empty over Maybe lowers to Nothing.
  EXPECT_TRUE(z.run(kit::never<long, long>()).isNothing());
}

// ---------------------------------------------------------------------------
// Alternative's some and many go through pure, <*> and <|> of the underlying
// functor, never its own some/many.

struct GuardedF {
  // GuardedF applies to Maybe, so it can reuse Maybe's instances below.
  template <class A>
  using apply = Maybe<A>;
};

}  // namespace

// Functor and Applicative are inherited from Maybe unchanged.
template <>
struct Data::Functor::Functor<GuardedF> : Functor<MaybeF> {};
template <>
struct Control::Applicative::Applicative<GuardedF> : Applicative<MaybeF> {};
// Alternative is inherited from Maybe except some and many, which raise an error, so any call to
// them fails the test.
template <>
struct Control::Applicative::Alternative<GuardedF> : Alternative<MaybeF> {
  template <class FA>
  static auto some(FA) -> Maybe<List<core::ElemOf<FA>>> {
    core::error("underlying some called");
  }
  template <class FA>
  static auto many(FA) -> Maybe<List<core::ElemOf<FA>>> {
    core::error("underlying many called");
  }
};

namespace kit = ::Test::Kit;
namespace {

TEST(YonedaAlternative, SomeAndManyUseOnlyPureApAndChoice) {
  using Alt = Control::Applicative::Alternative<YonedaF<GuardedF>>;
  // The body maps k over Nothing, so every run gives Nothing.
  auto failing = Yoneda<GuardedF, long>::from(
      [](const Fn<long, Any>& k) { return Data::Functor::Functor<MaybeF>::fmap(k, Maybe<long>()); });
  // many on a failing value: pure (k [])
  Fn<List<long>, long> k([](List<long> xs) { return Data::List::length(xs) + 40; });
  // many on a value that always fails gives pure (k []), and the empty list's length 0 plus 40
  // gives 40.
  Maybe<long> m = Alt::many(failing).run(k);
  ASSERT_TRUE(m.isJust());
  EXPECT_EQ(m.fromJust().force(), 40);
  // some on a failing value fails
  EXPECT_TRUE(Alt::some(failing).run(k).isNothing());
}

TEST(YonedaAlternative, ChoiceRunsBothSidesWithK) {
  auto a = liftYoneda(list({1}));
  auto b = liftYoneda(list({2, 3}));
  // For lists the choice concatenates, and k (*10) reaches both sides: 10, 20, 30.
  EXPECT_EQ(vec(Control::Applicative::orElse(a, b).run(mul(10))), (Vec{10, 20, 30}));
  EXPECT_EQ(vec(Data::Functor::Alt::alt(a, b).run(mul(10))), (Vec{10, 20, 30}));
  EXPECT_EQ(vec(Control::Monad::mplus(a, b).run(mul(10))), (Vec{10, 20, 30}));
}

TEST(YonedaAlternative, ChoiceOnFailingOperandsFailsOnlyWhenDemanded) {
  using Y = Yoneda<MaybeF, long>;
  // Each choice is built from undefined operands; lowering must still not force them.
  Y bad = kit::undefined<Y>();
  auto r1 = Control::Applicative::orElse(bad, bad);
  auto r2 = Data::Functor::Alt::alt(bad, bad);
  auto r3 = Control::Monad::mplus(bad, bad);
  for (const Y& r : {r1, r2, r3}) {
    auto lowered = r.lower();  // the runs are built, nothing demanded yet
    // Forcing the lowered result through isJust throws ProgramError.
    EXPECT_THROW(lowered.isJust(), core::ProgramError);
  }
}

TEST(YonedaAlt, SomeOfFailingIsFailureManyIsEmptyList) {
  auto nothing = liftYoneda(Maybe<long>());
  // many of Nothing succeeds with an empty list; some of Nothing, checked below, fails.
  auto many = Data::Functor::Alt::Alt<YonedaF<MaybeF>>::many(nothing).lower();
  ASSERT_TRUE(many.isJust());
  EXPECT_TRUE(many.fromJust().force().null());
  EXPECT_TRUE(Data::Functor::Alt::Alt<YonedaF<MaybeF>>::some(nothing).lower().isNothing());
}

// ---------------------------------------------------------------------------
// maxF / minF / maxM / minM choose by the given record

// Orders lists by length only.
struct ByLength {
  // On equal lengths max returns b, because the comparison is strict.
  static Lazy<List<long>> max(Lazy<List<long>> a, Lazy<List<long>> b) {
    return Data::List::length(List<long>(a)) > Data::List::length(List<long>(b)) ? a : b;
  }
  // On equal lengths min returns a, because the comparison is <=.
  static Lazy<List<long>> min(Lazy<List<long>> a, Lazy<List<long>> b) {
    return Data::List::length(List<long>(a)) <= Data::List::length(List<long>(b)) ? a : b;
  }
};

// A monad over lists whose fmap fails: the M forms must map through bind.
struct NoFmapListF {
  // NoFmapListF applies to List, so its Applicative and Monad can come from lists.
  template <class A>
  using apply = List<A>;
};

}  // namespace

// Functor comes from FunctorDefaults, but its fmap raises an error, so a passing test shows fmap
// was never called.
template <>
struct Data::Functor::Functor<NoFmapListF> : FunctorDefaults<NoFmapListF> {
  template <class A, class B>
  static Data::List::List<B> fmap(Fn<A, B>, Data::List::List<A>) {
    core::error("fmap called");
  }
};
template <>
struct Control::Applicative::Applicative<NoFmapListF> : Applicative<ListF> {};
template <>
struct Control::Monad::Monad<NoFmapListF> : Monad<ListF> {};

namespace kit = ::Test::Kit;
namespace {

// A record with min only: not a record for maxF / maxM.
struct OnlyMin {
  // OnlyMin has min but no max; it returns its first argument.
  static Lazy<List<long>> min(Lazy<List<long>> a, Lazy<List<long>>) { return a; }
};

// MaxFAccepts holds when maxF with record R is well formed; MinMAccepts does the same for minM.
template <class R>
concept MaxFAccepts = requires(Yoneda<ListF, long> y) { maxF<R>(y, y); };
template <class R>
concept MinMAccepts = requires(Yoneda<ListF, long> y) { minM<R>(y, y); };

TEST(YonedaOrder, RecordsAreCheckedByTheirOperations) {
  static_assert(MaxRecord<ByLength, List<long>> && MinRecord<ByLength, List<long>>);
  static_assert(MaxRecord<Data::Ord::Ord<List<long>>, List<long>>);
  // OnlyMin fails MaxRecord because it has no max, but passes MinRecord.
  static_assert(!MaxRecord<OnlyMin, List<long>> && MinRecord<OnlyMin, List<long>>);
  static_assert(MaxFAccepts<ByLength> && !MaxFAccepts<OnlyMin> && !MaxFAccepts<int>);
  static_assert(MinMAccepts<OnlyMin> && !MinMAccepts<int>);
  using YAp = Control::Applicative::Applicative<YonedaF<MaybeF>>;
  // Yoneda's Maybe Applicative counts as a some/many record; ByLength does not.
  static_assert(SomeManyRecord<YAp, MaybeF, long> && !SomeManyRecord<ByLength, MaybeF, long>);
  // The type's own Ord is a record: lexicographic order.
  auto a = liftYoneda(list({1, 9}));
  auto b = liftYoneda(list({2}));
  // Lexicographically [2] is greater than [1,9], since 2 > 1 at the first element.
  EXPECT_EQ(vec(maxF<Data::Ord::Ord<List<long>>>(a, b).lower()), Vec{2});
  EXPECT_EQ(vec(minF<Data::Ord::Ord<List<long>>>(a, b).lower()), (Vec{1, 9}));
}

TEST(YonedaOrder, MaxAndMinByGivenRecord) {
  auto shortList = liftYoneda(list({9, 9}));
  auto longList = liftYoneda(list({1, 1, 1}));
  // ByLength picks the longer list, and +1 gives 2,2,2; min picks the two-element list, giving
  // 10,10.
  EXPECT_EQ(vec(maxF<ByLength>(shortList, longList).run(add(1))), (Vec{2, 2, 2}));
  EXPECT_EQ(vec(minF<ByLength>(shortList, longList).run(add(1))), (Vec{10, 10}));
  // With different lengths, swapping the arguments does not change which list is chosen.
  EXPECT_EQ(vec(maxF<ByLength>(longList, shortList).lower()), (Vec{1, 1, 1}));

  // The body maps k through the list monad's bind, never through NoFmapListF's fmap.
  auto s = Yoneda<NoFmapListF, long>::from([](const Fn<long, Any>& k) {
    return Control::Monad::Monad<ListF>::bind(
        list({9, 9}), Fn<long, List<Any>>([k](Lazy<long> a) { return Data::List::singleton(k.call(a)); }));
  });
  // lift wraps the list as a Yoneda over NoFmapListF.
  auto l = Control::Monad::Trans::Class::MonadTrans<YonedaT>::lift<NoFmapListF, long>(list({1, 1, 1}));
  // maxM and minM pass without hitting the failing fmap, so they map only through bind.
  EXPECT_EQ(vec(maxM<ByLength>(s, l).run(add(1))), (Vec{2, 2, 2}));
  EXPECT_EQ(vec(minM<ByLength>(s, l).run(add(1))), (Vec{10, 10}));
}

// Picks the first argument, counting its calls.
struct CountingMax {
  // The count is static, so the test resets it before use.
  static inline int calls = 0;
  static Lazy<List<long>> max(Lazy<List<long>> a, Lazy<List<long>>) {
    ++calls;
    return a;
  }
};

TEST(YonedaOrder, MaxIsComputedOncePerValue) {
  CountingMax::calls = 0;
  // The record's max is called once, and its result is shared by lower and by run.
  auto m = maxF<CountingMax>(liftYoneda(list({1})), liftYoneda(list({2})));
  EXPECT_EQ(vec(m.lower()), Vec{1});
  EXPECT_EQ(vec(m.run(add(1))), Vec{2});
  EXPECT_EQ(CountingMax::calls, 1);
}

// ---------------------------------------------------------------------------
// mfix and wrap: the underlying value is computed once, shared by all runs

TEST(YonedaShared, MfixComputesItsUnderlyingValueOnce) {
  auto calls = std::make_shared<int>(0);
  // g counts its calls and ignores its lazy argument.
  Fn<long, Yoneda<ListF, long>> g([calls](Lazy<long>) {
    ++*calls;
    return liftYoneda(list({1, 2}));
  });
  auto y = Control::Monad::Fix::mfix<YonedaF<ListF>>(g);
  EXPECT_EQ(vec(y.run(add(1))), (Vec{2, 3}));
  EXPECT_EQ(vec(y.run(mul(3))), (Vec{3, 6}));
  // Whatever the first runs cost, later runs must not call g again.
  int after = *calls;
  EXPECT_EQ(vec(y.run(add(5))), (Vec{6, 7}));
  EXPECT_EQ(*calls, after);
}

TEST(YonedaShared, MfixTiesTheKnotLazily) {
  // ones = 1 : ones, built through Identity's mfix.
  Fn<List<long>, Yoneda<IdentityF, List<long>>> g([](Lazy<List<long>> self) {
    // self is the fixed point fed back lazily; consing 1 onto it makes an endless list of ones.
    return liftYoneda(Data::Functor::Identity::identity<List<long>>(List<long>::cons(1L, List<long>(self))));
  });
  auto y = Control::Monad::Fix::mfix<YonedaF<IdentityF>>(g);
  List<long> ones = y.lower().run().force();
  // take 4 forces only four cells of the endless list.
  EXPECT_EQ(vec(Data::List::take(4, ones)), (Vec{1, 1, 1, 1}));
}

}  // namespace

// A MonadFree instance for the test: one Identity layer folds into Identity,
// counting how often wrap runs.
inline int g_wraps = 0;
template <>
struct Control::Monad::Free::Class::MonadFree<IdentityF, IdentityF> {
  template <class A>
  static Identity<A> wrap(Identity<Identity<A>> layer) {
    // The counter shows how often the underlying wrap runs; the layer is unwrapped by running it.
    ++g_wraps;
    return layer.run().force();
  }
};

namespace kit = ::Test::Kit;
namespace {

TEST(YonedaShared, WrapComputesItsUnderlyingValueOnce) {
  g_wraps = 0;
  auto inner = liftYoneda(Data::Functor::Identity::identity<long>(20L));
  auto layer = Data::Functor::Identity::identity<Yoneda<IdentityF, long>>(inner);
  // Wrapping over Yoneda uses this Identity instance; two runs with different k must share a
  // single wrap.
  auto y = Control::Monad::Free::Class::MonadFree<IdentityF, YonedaF<IdentityF>>::wrap(layer);
  EXPECT_EQ(y.run(add(1)).run().force(), 21);
  EXPECT_EQ(y.run(mul(2)).run().force(), 40);
  EXPECT_EQ(g_wraps, 1);
}

// ---------------------------------------------------------------------------
// Laws, on lists, Maybe and Identity, by the kit's harnesses (a Yoneda value
// is described by its lowered value)

std::string lowerMaybe(const Yoneda<MaybeF, long>& y) {
  // Describes the Yoneda value by lowering it to a Maybe.
  auto m = y.lower();
  return m.isJust() ? "Just " + std::to_string(m.fromJust().force()) : "Nothing";
}

}  // namespace

template <class F, class A>
struct Test::Laws::Describe<Data::Functor::Yoneda::Yoneda<F, A>> {
  static std::string of(const Data::Functor::Yoneda::Yoneda<F, A>& y) {
    // Law failures print a Yoneda value as liftYoneda applied to its lowered value.
    return "liftYoneda " + ::Test::Laws::arg(::Test::Laws::describe(y.lower()));
  }
};

namespace {

namespace Laws = ::Test::Laws;

// The monad and applicative laws of YonedaF<F> on the samples xs, with the
// function-valued samples fs; continuations return through the instance.
template <class F>
void monad_and_applicative_laws(const std::vector<Yoneda<F, long>>& xs,
                                const std::vector<Yoneda<F, Fn<long, long>>>& fs) {
  using Y = Yoneda<F, long>;
  using YF = YonedaF<F>;
  using M = Control::Monad::Monad<YF>;
  // as holds plain values for pure and return; k and h return through the instance's return_.
  std::vector<Lazy<long>> as{Lazy<long>(3L), Lazy<long>(5L)};
  Fn<long, Y> k([](long x) { return M::return_(Lazy<long>(x * 2)); });
  Fn<long, Y> h([](long x) { return M::return_(Lazy<long>(x + 7)); });
  // The monad, applicative and functor laws are checked on the same samples.
  Laws::monad<YF>(xs, as, fs, k, h);
  Laws::applicative<YF>(xs, as, fs, fs, mul(3));
  Laws::functor<YF>(xs, add(2), mul(3), Lazy<long>(9L));
}

template <class F>
Yoneda<F, Fn<long, long>> pureFn(Fn<long, long> f) {
  // Lifts f into YonedaF<F> through pure.
  return Control::Applicative::Applicative<YonedaF<F>>::pure(Lazy<Fn<long, long>>(f));
}

TEST(YonedaLaws, MonadAndApplicativeOnLists) {
  using LF = List<Fn<long, long>>;
  // The samples include an empty list and a value that is already mapped, so both the unmapped and
  // the fused forms are covered.
  monad_and_applicative_laws<ListF>(
      {liftYoneda(list({})), liftYoneda(list({1, 2, 3})), Data::Functor::fmap(mul(5), liftYoneda(list({4})))},
      {pureFn<ListF>(add(2)), liftYoneda(LF::cons(add(1), LF::cons(mul(10), {}))), liftYoneda(LF())});
}

TEST(YonedaLaws, MonadAndApplicativeOnMaybe) {
  monad_and_applicative_laws<MaybeF>(
      {liftYoneda(Maybe<long>()), liftYoneda(Data::Maybe::Just<long>(4L))},
      {pureFn<MaybeF>(add(2)), liftYoneda(Maybe<Fn<long, long>>())});
}

TEST(YonedaLaws, MonadApplicativeAndComonadOnIdentity) {
  using Y = Yoneda<IdentityF, long>;
  std::vector<Y> samples{liftYoneda(Data::Functor::Identity::identity<long>(6L)),
                         Data::Functor::fmap(mul(2), liftYoneda(Data::Functor::Identity::identity<long>(-1L)))};
  monad_and_applicative_laws<IdentityF>(samples, {pureFn<IdentityF>(add(2))});

  using W = Control::Comonad::Comonad<YonedaF<IdentityF>>;
  // p and q read the value through the comonad's extract.
  Fn<Y, long> p([](const Y& w) { return W::extract(w).force() * 2; });
  Fn<Y, long> q([](const Y& w) { return W::extract(w).force() + 1; });
  Laws::comonad<YonedaF<IdentityF>>(samples, p, q);
  // Extend's laws, and Extend agrees with Comonad
  Laws::extend<YonedaF<IdentityF>>(samples, p, q);
}

// ---------------------------------------------------------------------------
// The remaining shapes: Apply, Bind, join, lift/lower

TEST(YonedaShapes, ApplyAndBindMatchTheUnderlyingOperations) {
  auto fs = liftYoneda(List<Fn<long, long>>::cons(add(1), List<Fn<long, long>>::cons(mul(10), {})));
  auto xs = liftYoneda(list({1, 2}));
  using Ap = Data::Functor::Apply::Apply<YonedaF<ListF>>;
  // [+1, *10] applied to [1,2] gives 2, 3, 10, 20, and the run adds 1000.
  EXPECT_EQ(vec(Ap::apply(fs, xs).run(add(1000))), (Vec{1002, 1003, 1010, 1020}));
  // applyR keeps the right-hand values once for each element on the left; applyL repeats each
  // left-hand value.
  EXPECT_EQ(vec(Ap::applyR(xs, xs).lower()), (Vec{1, 2, 1, 2}));
  EXPECT_EQ(vec(Ap::applyL(xs, xs).lower()), (Vec{1, 1, 2, 2}));

  using B = Data::Functor::Bind::Bind<YonedaF<ListF>>;
  Fn<long, Yoneda<ListF, long>> dup([](long x) { return liftYoneda(list({x, -x})); });
  // dup gives x and -x for each x, and the run doubles them: 2,-2,4,-4.
  EXPECT_EQ(vec(B::bindB(xs, dup).run(mul(2))), (Vec{2, -2, 4, -4}));
  auto nested = liftYoneda(List<Yoneda<ListF, long>>::cons(xs, List<Yoneda<ListF, long>>::cons(xs, {})));
  // join concatenates the two inner lists.
  EXPECT_EQ(vec(B::join(nested).lower()), (Vec{1, 2, 1, 2}));
}

TEST(YonedaShapes, LiftAndLowerTransformers) {
  // lift puts Just 4 into the transformer, and fmap +1 lowers to Just 5.
  auto y = Control::Monad::Trans::Class::MonadTrans<YonedaT>::lift<MaybeF, long>(Data::Maybe::Just<long>(4L));
  EXPECT_EQ(lowerMaybe(Data::Functor::fmap(add(1), y)), "Just 5");
  auto w = liftYoneda(Data::Functor::Identity::identity<long>(8L));
  auto lowered = Control::Comonad::Trans::Class::ComonadTrans<YonedaT>::lower(w);
  EXPECT_EQ(lowered.run().force(), 8);
}

TEST(YonedaShapes, SequencingLowersTheRightOperandOnly) {
  // m <*> n pushes k into m and lowers n with the identity.
  auto cm = kit::counting<long>({1});
  // ym's body maps k over the one-function list [+1].
  auto ym = Yoneda<ListF, Fn<long, long>>::from([](const Fn<Fn<long, long>, Any>& k) {
    return Data::List::map(k, List<Fn<long, long>>::cons(add(1), {}));
  });
  Calls calls;
  // yn passes through a counting add(0), so calls counts how often yn's elements are mapped.
  auto yn = Data::Functor::fmap(calls.wrap(add(0)), liftYoneda(list({5, 6})));
  auto r = Control::Applicative::Applicative<YonedaF<ListF>>::ap(ym, yn);
  // k (*2) is applied after the function from m: (5+1)*2 and (6+1)*2.
  EXPECT_EQ(vec(r.run(mul(2))), (Vec{12, 14}));
  // Two calls, one per element of yn, show that n is lowered once and that k is not pushed into
  // it.
  EXPECT_EQ(*calls.n, 2);
}

}  // namespace
