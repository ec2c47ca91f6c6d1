/*
 * Checks a left Kan extension value, which holds a function out of Maybe, Identity or a composed
 * functor together with a list of hidden values. toLan lowers it: it passes the whole list through
 * a natural transformation into the function's input functor, then applies the stored function to
 * each result. Most tests read results by lowering with Wrap or a like Just/identity wrapper, so
 * each expected element is the stored function applied to one wrapped hidden value. The rest check
 * fmap, replace, laziness of the fields, applicative pairing, the adjunction conversions and a
 * decompose/compose round trip.
 */
#include "Data/Functor/Kan/Lan.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Test/Kit.hpp"

namespace kit = ::Test::Kit;

namespace {

using core::Any;
using core::App;
using core::Fn;
using core::Lazy;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
using Data::List::List;
using Data::List::ListF;
using Data::Maybe::Maybe;
using Data::Maybe::MaybeF;
using namespace Data::Functor::Kan::Lan;

using Vec = std::vector<long>;
using ::Test::Kit::list;
using ::Test::Kit::vec;

// Lan Maybe List a: a list of hidden values and a function from Maybe b.
Lan<MaybeF, ListF, long> sample() {
  // Just x maps to x*10 and Nothing to -1, so lowering {1,2,3} with Wrap, which wraps every
  // element in Just, gives 10,20,30.
  Fn<Maybe<long>, long> v([](const Maybe<long>& m) { return m.isJust() ? m.fromJust().force() * 10 : -1L; });
  return lan(v, list({1, 2, 3}));
}

// List x -> List (Maybe x), counting its calls.
struct Wrap {
  // The counter sits behind a shared_ptr so that copies of Wrap, such as the one a lambda captures
  // by value, raise one shared count.
  std::shared_ptr<int> calls = std::make_shared<int>(0);
  template <class X>
  List<Maybe<X>> operator()(List<X> xs) const {
    // The count rises once per call, not once per element.
    ++*calls;
    return Data::List::map(Fn<X, Maybe<X>>([](Lazy<X> x) { return Data::Maybe::Just(x); }), xs);
  }
};

TEST(Lan, ToLanCallsTheTransformationOnce) {
  Wrap s;
  auto r = toLan(s, sample());
  EXPECT_EQ(vec(r), (Vec{10, 20, 30}));
  // A count of one for a three-element list shows toLan hands the whole list to the transformation
  // in one call.
  EXPECT_EQ(*s.calls, 1);
}

TEST(Lan, UniversalProperty) {
  // fromLan t x = t (glan x)
  Wrap s;
  auto x = list({4, 5});
  // fromLan is given toLan with Wrap, so x comes back with each element in Just; unwrapping gives
  // 4,5.
  auto viaFrom = fromLan<MaybeF>([s](auto l) { return toLan(s, l); }, x);
  Vec got;
  for (Lazy<Maybe<long>> m : viaFrom) got.push_back(Maybe<long>(m).fromJust().force());
  EXPECT_EQ(got, (Vec{4, 5}));
  auto g = glan<MaybeF>(x);
  // glan keeps both hidden values, so lowering it with Wrap gives a list of length 2.
  EXPECT_EQ(Data::List::length(toLan(s, g)), 2);
}

TEST(Lan, FunctorComposesOntoTheStoredFunction) {
  // fmap composes +1 after the stored function: Just 1 gives 10, then 11.
  auto l = Data::Functor::fmap(Fn<long, long>([](long x) { return x + 1; }), sample());
  EXPECT_EQ(vec(toLan(Wrap{}, l)), (Vec{11, 21, 31}));
  // replace ignores the stored function's result, so each of the three elements becomes 7.
  auto r = Data::Functor::replace(Lazy<long>(7L), sample());
  EXPECT_EQ(vec(toLan(Wrap{}, r)), (Vec{7, 7, 7}));
}

TEST(LanTyped, TakenApartAtAHiddenType) {
  // withLan sees the function and the value at one type of its own.
  auto l = Data::Functor::fmap(Fn<long, long>([](long x) { return x + 1; }), sample());
  // The generic lambda receives the function and the list at the hidden type; fmap leaves the
  // list's length at 3.
  long n = withLan(l, [](auto, auto xs) { return static_cast<long>(Data::List::length(xs)); });
  EXPECT_EQ(n, 3);
  // Applying the function to Just each hidden value gives the lowered list.
  List<long> out = withLan(l, [](auto f, auto xs) {
    using X = core::ElemOf<decltype(xs)>;
    // Composing f after Just does by hand what lowering with Wrap does, so the output matches:
    // 11,21,31.
    return Data::List::map(core::compose(f, Fn<X, Maybe<X>>([](Lazy<X> x) { return Data::Maybe::Just(x); })), xs);
  });
  EXPECT_EQ(vec(out), (Vec{11, 21, 31}));
  // toLan with a generic lambda: the same transformation as Wrap.
  auto wrap = [](auto xs) {
    using X = core::ElemOf<decltype(xs)>;
    return Data::List::map(Fn<X, Maybe<X>>([](Lazy<X> x) { return Data::Maybe::Just(x); }), xs);
  };
  EXPECT_EQ(vec(toLan(wrap, l)), vec(toLan(Wrap{}, l)));
}

TEST(LanTyped, ConstructorReadsItsTypesFromTheArguments) {
  Fn<Maybe<long>, long> v([](const Maybe<long>& m) { return m.isJust() ? m.fromJust().force() : 0L; });
  auto l = lan(v, list({4}));
  // lan reads Maybe from the function's argument, List from the list and long from the function's
  // result.
  static_assert(std::is_same_v<decltype(l), Lan<MaybeF, ListF, long>>);
  // Lazy handles are accepted, and stay unevaluated.
  auto lazy = lan(Lazy<Fn<Maybe<long>, long>>(v), core::delay<List<long>>([] { return list({5, 6}); }));
  static_assert(std::is_same_v<decltype(lazy), Lan<MaybeF, ListF, long>>);
  // Both lazy handles are forced only when toLan runs; this v returns the value unchanged, so 5,6
  // come back.
  EXPECT_EQ(vec(toLan(Wrap{}, lazy)), (Vec{5, 6}));
  // A hidden type different from the result type.
  Fn<Maybe<std::string>, long> len([](const Maybe<std::string>& m) { return static_cast<long>(m.fromJust().force().size()); });
  // The hidden type is string and the result is long; "abc" gives its size, 3.
  auto strings = lan(len, List<std::string>::cons(std::string("abc"), {}));
  static_assert(std::is_same_v<decltype(strings), Lan<MaybeF, ListF, long>>);
  EXPECT_EQ(vec(toLan(Wrap{}, strings)), Vec{3});
}

TEST(Lan, FieldsAreNotForced) {
  // Both fields are undefined values; building the Lan and mapping over it must not force them.
  auto l = lan(kit::undefined<Fn<Maybe<long>, long>>(), kit::undefined<List<long>>());
  auto m = Data::Functor::fmap(Fn<long, long>([](long x) { return x; }), l);
  (void)m;
  auto undefinedLan = Lan<MaybeF, ListF, long>(kit::undefined<Lan<MaybeF, ListF, long>>());
  // Wrapping an undefined Lan and lowering it still builds without forcing anything.
  auto r = toLan(Wrap{}, undefinedLan);
  // Only demanding the spine of the list through null forces the undefined value and throws.
  EXPECT_THROW(r.null(), core::ProgramError);
}

TEST(Lan, ApplicativePairsStoredValuesOnce) {
  using Ap = Control::Applicative::Applicative<LanF<IdentityF, ListF>>;
  using L = Lan<IdentityF, ListF, long>;
  // run returns the Identity's contents, so lowering through identity gives back the hidden values
  // themselves.
  Fn<Identity<long>, long> run([](const Identity<long>& i) { return i.run().force(); });
  L a = lan(run, list({1, 2}));
  L b = lan(run, list({10, 20}));
  auto lower = [](auto l) {
    return toLan([](auto xs) {
      using X = core::ElemOf<decltype(xs)>;
      return Data::List::map(Fn<X, Identity<X>>([](Lazy<X> x) { return Data::Functor::Identity::identity(x); }), xs);
    }, l);
  };
  auto sum = core::fn2<long, long, long>([](long x, long y) { return x + y; });
  // Every element of a is paired with every element of b, with b varying fastest: 1+10, 1+20,
  // 2+10, 2+20.
  EXPECT_EQ(vec(lower(Ap::liftA2(sum, a, b))), (Vec{11, 21, 12, 22}));
  // seqR keeps b's values, repeated once for each of a's two elements.
  EXPECT_EQ(vec(lower(Ap::seqR(a, b))), (Vec{10, 20, 10, 20}));
  // seqL keeps a's values, each repeated once for each of b's two elements.
  EXPECT_EQ(vec(lower(Ap::seqL(a, b))), (Vec{1, 1, 2, 2}));
  EXPECT_EQ(vec(lower(Ap::pure(Lazy<long>(3L)))), (Vec{3}));
  using Apply = Data::Functor::Apply::Apply<LanF<IdentityF, ListF>>;
  // Apply's liftF2 gives the same pairing as Applicative's liftA2.
  EXPECT_EQ(vec(lower(Apply::liftF2(sum, a, b))), (Vec{11, 21, 12, 22}));
}

TEST(Lan, PureNeverEvaluatesItsStoredUnitWhenOnlyTheFunctionIsUsed) {
  // An applicative whose pure fails: pure of Lan over it still works through its function.
  using Ap = Control::Applicative::Applicative<LanF<IdentityF, ListF>>;
  auto l = Ap::pure(Lazy<long>(5L));
  // The stored function of pure is taken out directly, without lowering.
  Fn<Identity<Any>, long> f = l.function();
  // The function returns 5 even for an undefined argument, so it never forces its input.
  EXPECT_EQ(f(Data::Functor::Identity::identity(kit::undefined<Any>())), 5);
}

TEST(Lan, AdjunctionConversions) {
  // lanToAdjoint (adjointToLan y) = leftAdjunct counit y
  auto y = Data::Functor::Identity::identity<long>(8L);
  // With Identity as the adjoint, converting to a Lan and back returns the original 8.
  auto back = lanToAdjoint<IdentityF>(adjointToLan<IdentityF>(y));
  EXPECT_EQ(back.run().force(), 8);
  auto ys = List<Identity<long>>::cons(y, {});
  // The composed conversions round-trip a one-element list of Identity values.
  auto composed = lanToComposedAdjoint<IdentityF>(composedAdjointToLan<IdentityF>(ys));
  EXPECT_EQ(Identity<long>(composed.head()).run().force(), 8);
}

TEST(Lan, DecomposeThenCompose) {
  using Data::Functor::Composition::ComposeO;
  using C = Data::Functor::Compose::ComposeF<MaybeF, IdentityF>;
  // v unwraps the Compose to a Maybe of Identity, and gives 0 for Nothing.
  Fn<App<C, long>, long> v([](const App<C, long>& c) {
    auto m = Data::Functor::Compose::getCompose(c);
    return m.isJust() ? Identity<long>(m.fromJust()).run().force() : 0L;
  });
  auto l = lan<C>(v, list({1, 2}));
  // The Lan along Compose Maybe Identity is split into nested extensions and joined again;
  // lowering must still give 1,2.
  auto round = composeLan<ComposeO>(decomposeLan<ComposeO, MaybeF, IdentityF>(l));
  auto lower = [](auto x) {
    return toLan([](auto xs) {
      using X = core::ElemOf<decltype(xs)>;
      return Data::List::map(Fn<X, App<C, X>>([](Lazy<X> e) {
        return App<C, X>(Data::Maybe::Just<Identity<X>>(Data::Functor::Identity::identity(e)));
      }), xs);
    }, x);
  };
  EXPECT_EQ(vec(lower(round)), (Vec{1, 2}));
}

}  // namespace
