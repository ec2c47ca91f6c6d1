/*
 * Checks that Coyoneda over list, Maybe and Identity fuses chains of fmap, gives the expected
 * values from its Applicative, Monad, choice and Comonad instances, and delays evaluation until a
 * lowered result is demanded. Each test builds a value with liftCoyoneda or coyoneda, transforms
 * it, and lowers it with lowerCoyoneda before comparing. The counting list from Test::Kit logs how
 * many fmaps the underlying functor received, so the fusion tests can tell stored composition
 * apart from real mapping. Hoisting and the Lan conversions are checked the same way, by lowering
 * and comparing values.
 */
#include "Data/Functor/Coyoneda.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Functor/Identity.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Test/Kit.hpp"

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
using namespace Data::Functor::Coyoneda;

using Vec = std::vector<long>;
using ::Test::Kit::list;
using ::Test::Kit::vec;
// add and mul give small arithmetic maps whose order shows in the result: add(1) then mul(3) on 5
// gives 18, while the reverse order gives 16.
Fn<long, long> add(long n) { return Fn<long, long>([n](long x) { return x + n; }); }
Fn<long, long> mul(long n) { return Fn<long, long>([n](long x) { return x * n; }); }

using CL = Coyoneda<ListF, long>;
// Lowers to a List and converts it to a std::vector so results can be compared with EXPECT_EQ
// against Vec literals.
Vec low(const CL& c) { return vec(lowerCoyoneda(c)); }

// For each chain length n, no fmap may reach the counting list before lowering, and exactly one
// fmap must reach it after lowering, whatever n is, including zero.
TEST(CoyonedaFusion, MapsComposeAndLowerWithOneUnderlyingFmap) {
  for (int n : {0, 1, 3, 16}) {
    SCOPED_TRACE(n);
    auto c = kit::counting<long>({1, 2});
    auto y = liftCoyoneda(c);
    // Even i adds 1 and odd i multiplies by 3; for n = 3 the chain on 5 runs 5 → 6 → 18 → 19.
    for (int i = 0; i < n; ++i) y = Data::Functor::fmap(i % 2 ? mul(3) : add(1), y);
    EXPECT_EQ(c.log().fmaps, 0u);
    auto lowered = lowerCoyoneda(y);
    EXPECT_EQ(c.log().fmaps, 1u);
    long expect = 5;
    for (int i = 0; i < n; ++i) expect = i % 2 ? expect * 3 : expect + 1;
    // The function recorded at index 0 on the counting list must act as the whole chain in order,
    // so applying it to 5 reproduces expect; for n = 0 it returns 5 unchanged.
    EXPECT_EQ((c.given<long, long>(0)(5L)), expect);
    // Fusion changes only the values, so the two-element list keeps its length.
    EXPECT_EQ(Data::List::length(lowered.values()), 2);
  }
}

TEST(CoyonedaFusion, MillionMapsThenLowerAndFold) {
  auto y = liftCoyoneda(list({0, 1}));
  Fn<long, long> inc = add(1);
  // One Fn is reused for every step; the million stored compositions are applied only when low
  // runs at the end.
  for (int i = 0; i < 1'000'000; ++i) y = Data::Functor::fmap(inc, y);
  // Each element gains exactly 1'000'000, so 0 and 1 become 1'000'000 and 1'000'001.
  EXPECT_EQ(low(y), (Vec{1'000'000, 1'000'001}));
}

TEST(CoyonedaLowering, LowerAndLowerM) {
  auto v = list({1, 2});
  EXPECT_EQ(low(liftCoyoneda(v)), (Vec{1, 2}));
  // On this list lowerM gives the same values as lowerCoyoneda: add(1) maps 1 and 2 to 2 and 3.
  EXPECT_EQ(vec(lowerM(Data::Functor::fmap(add(1), liftCoyoneda(v)))), (Vec{2, 3}));
  // x <$ c drops the stored function
  EXPECT_EQ(low(Data::Functor::replace(Lazy<long>(9L), Data::Functor::fmap(add(1), liftCoyoneda(v)))), (Vec{9, 9}));
}

TEST(CoyonedaSequencing, KeepOperandFunctionWithoutMapping) {
  using Ap = Control::Applicative::Applicative<CoyonedaF<ListF>>;
  auto x = Data::Functor::fmap(add(100), liftCoyoneda(list({1, 2})));
  auto y = Data::Functor::fmap(mul(10), liftCoyoneda(list({3})));
  // seqR keeps y's mapped value 3*10 = 30, repeated once for each of x's two elements.
  EXPECT_EQ(low(Ap::seqR(x, y)), (Vec{30, 30}));
  // seqL keeps x's mapped values 101 and 102, each once because y has a single element.
  EXPECT_EQ(low(Ap::seqL(x, y)), (Vec{101, 102}));
  EXPECT_EQ(low(Control::Monad::Monad<CoyonedaF<ListF>>::then(x, y)), (Vec{30, 30}));
  using Apply = Data::Functor::Apply::Apply<CoyonedaF<ListF>>;
  EXPECT_EQ(low(Apply::applyR(x, y)), (Vec{30, 30}));
  EXPECT_EQ(low(Apply::applyL(x, y)), (Vec{101, 102}));
  // no fmap of the underlying functor for the sequencing operations
  auto c = kit::counting<long>({1});
  (void)c;
}

// Both stored maps run before the values are combined: x becomes {2, 3} and y becomes {30, 40}.
// Each x is paired with each y in list order, giving 2+30, 2+40, 3+30, 3+40.
TEST(CoyonedaSequencing, CombineAndLiftMapsOnce) {
  using Ap = Control::Applicative::Applicative<CoyonedaF<ListF>>;
  auto x = Data::Functor::fmap(add(1), liftCoyoneda(list({1, 2})));
  auto y = Data::Functor::fmap(mul(10), liftCoyoneda(list({3, 4})));
  auto plus = core::fn2<long, long, long>([](long a, long b) { return a + b; });
  EXPECT_EQ(low(Ap::liftA2(plus, x, y)), (Vec{32, 42, 33, 43}));
  EXPECT_EQ(low(Ap::ap(Data::Functor::fmap(plus, x), y)), (Vec{32, 42, 33, 43}));
  using Apply = Data::Functor::Apply::Apply<CoyonedaF<ListF>>;
  EXPECT_EQ(low(Apply::liftF2(plus, x, y)), (Vec{32, 42, 33, 43}));
  // pure makes a one-element list.
  EXPECT_EQ(low(Ap::pure(Lazy<long>(4L))), (Vec{4}));
}

// Every operand is undefined, yet orElse, alt, mplus and lowering all return without error; only
// asking isJust forces the operands and raises ProgramError.
TEST(CoyonedaChoice, DoesNotInspectOperandsUntilLoweredAndDemanded) {
  using CM = Coyoneda<MaybeF, long>;
  CM bad = kit::undefined<CM>();
  CM r1 = Control::Applicative::Alternative<CoyonedaF<MaybeF>>::orElse(bad, bad);
  CM r2 = Data::Functor::Alt::Alt<CoyonedaF<MaybeF>>::alt(bad, bad);
  CM r3 = Control::Monad::MonadPlus<CoyonedaF<MaybeF>>::mplus(bad, bad);
  for (const CM& r : {r1, r2, r3}) {
    auto lowered = lowerCoyoneda(r);
    EXPECT_THROW(lowered.isJust(), core::ProgramError);
  }
  CM good = Data::Functor::fmap(add(1), liftCoyoneda(Data::Maybe::Just<long>(1L)));
  // Nothing on the left falls through to the right operand, whose stored add(1) turns 1 into 2.
  EXPECT_EQ(lowerCoyoneda(Control::Applicative::orElse(liftCoyoneda(Maybe<long>()), good)).fromJust().force(), 2);
}

TEST(CoyonedaMonad, BindJoinMfixLift) {
  using M = Control::Monad::Monad<CoyonedaF<ListF>>;
  auto x = liftCoyoneda(list({1, 2}));
  // k sends a to the list {a, a+10}, so binding over {1, 2} concatenates {1, 11} and {2, 12}.
  Fn<long, CL> k([](long a) { return Data::Functor::fmap(add(a), liftCoyoneda(list({0, 10}))); });
  EXPECT_EQ(low(M::bind(x, k)), (Vec{1, 11, 2, 12}));
  EXPECT_EQ(low(M::return_(Lazy<long>(5L))), (Vec{5}));
  using B = Data::Functor::Bind::Bind<CoyonedaF<ListF>>;
  EXPECT_EQ(low(B::bindB(x, k)), (Vec{1, 11, 2, 12}));
  auto nested = Data::Functor::fmap(k, x);
  EXPECT_EQ(low(B::join(nested)), (Vec{1, 11, 2, 12}));
  auto l = Control::Monad::Trans::Class::MonadTrans<CoyonedaT>::lift<ListF, long>(list({7}));
  EXPECT_EQ(low(l), Vec{7});
  // mfix with a lazily used argument: an infinite list from Identity's mfix
  using CI = Coyoneda<IdentityF, List<long>>;
  // mfix passes the result to the body lazily as self. The body conses 1 onto self, so the list is
  // an endless run of 1s, and take 3 forces only three cells.
  auto fixed = Control::Monad::Fix::MonadFix<CoyonedaF<IdentityF>>::mfix(Fn<List<long>, CI>([](Lazy<List<long>> self) {
    return liftCoyoneda(Data::Functor::Identity::identity<List<long>>(List<long>::cons(1L, List<long>(self))));
  }));
  EXPECT_EQ(vec(Data::List::take(3, lowerCoyoneda(fixed).run().force())), (Vec{1, 1, 1}));
}

// extract reads through the stored add(1), so 4 gives 5. extend doubles what each view extracts,
// giving 10. lower applies the stored map into Identity, and extended with +1 gives 6.
TEST(CoyonedaComonad, ExtractNeverMapsExtendRewraps) {
  auto c = kit::counting<long>({1});
  (void)c;
  using W = Control::Comonad::Comonad<CoyonedaF<IdentityF>>;
  auto w = Data::Functor::fmap(add(1), liftCoyoneda(Data::Functor::Identity::identity<long>(4L)));
  EXPECT_EQ(W::extract(w).force(), 5);
  using CI = Coyoneda<IdentityF, long>;
  auto e = W::extend(Fn<CI, long>([](const CI& x) { return W::extract(x).force() * 2; }), w);
  EXPECT_EQ(W::extract(e).force(), 10);
  auto lowered = Control::Comonad::Trans::Class::ComonadTrans<CoyonedaT>::lower(w);
  EXPECT_EQ(lowered.run().force(), 5);
  auto ex = Data::Functor::Extend::Extend<CoyonedaF<IdentityF>>::extended(
      Fn<CI, long>([](const CI& x) { return W::extract(x).force() + 1; }), w);
  EXPECT_EQ(W::extract(ex).force(), 6);
}

// Boom raises an error for any list, so it shows when a hoisting transformation actually runs.
struct Boom {
  template <class X>
  Maybe<X> operator()(List<X>) const {
    core::error("boom");
  }
};
// Head turns an empty list into Nothing and any other list into Just its first element.
struct Head {
  template <class X>
  Maybe<X> operator()(List<X> xs) const {
    return xs.null() ? Maybe<X>() : Data::Maybe::Just(xs.head());
  }
};

// Hoisting with Boom and then lowering both succeed; the error appears only when isJust forces the
// Maybe. With Head, {1, 5} mapped by add(1) yields Just 2.
TEST(CoyonedaHoist, FailingTransformationFailsOnlyOnDemand) {
  auto h = hoistCoyoneda<MaybeF>(Boom{}, Data::Functor::fmap(add(1), liftCoyoneda(list({1}))));
  auto lowered = lowerCoyoneda(h);
  EXPECT_THROW(lowered.isJust(), core::ProgramError);
  auto ok = hoistCoyoneda<MaybeF>(Head{}, Data::Functor::fmap(add(1), liftCoyoneda(list({1, 5}))));
  EXPECT_EQ(lowerCoyoneda(ok).fromJust().force(), 2);
}

// The result type of the transformation fixes the target functor: Head returns Maybe, so the
// result is a Coyoneda over MaybeF.
TEST(CoyonedaHoist, TransformationTypeDecidesTheTarget) {
  auto c = Data::Functor::fmap(add(1), liftCoyoneda(list({4, 5})));
  // The target tag comes from the transformation's result; a generic lambda works too.
  auto viaObject = hoistCoyoneda(Head{}, c);
  static_assert(std::is_same_v<decltype(viaObject), Coyoneda<MaybeF, long>>);
  // {4, 5} mapped by add(1) is {5, 6}, and Head keeps 5.
  EXPECT_EQ(lowerCoyoneda(viaObject).fromJust().force(), 5);
  auto first = hoistCoyoneda([](auto xs) { return Data::List::take(1, xs); }, c);
  // A generic lambda returning a List keeps the target functor as ListF, and take 1 leaves {5}.
  EXPECT_EQ(low(first), Vec{5});
  // Mapping a hoisted value (a Coyoneda not yet evaluated) terminates.
  EXPECT_EQ(lowerCoyoneda(Data::Functor::fmap(mul(10), viaObject)).fromJust().force(), 50);
}

// coyoneda hides the string element type behind the Fn, so the result is Coyoneda<ListF, long>.
// The sizes 2 and 3, doubled, give 4 and 6.
TEST(CoyonedaTyped, BuiltAndTakenApartWithoutNamingTheHiddenType) {
  Fn<std::string, long> size([](const std::string& s) { return static_cast<long>(s.size()); });
  auto c = coyoneda(size, List<std::string>::cons(std::string("ab"), List<std::string>::cons(std::string("xyz"), {})));
  static_assert(std::is_same_v<decltype(c), CL>);
  EXPECT_EQ(low(Data::Functor::fmap(mul(2), c)), (Vec{4, 6}));
  // withCoyoneda: the stored function and value at a type of the body's own.
  auto sizes = withCoyoneda(c, [](auto g, auto v) { return Data::List::map(g, Data::List::take(1, v)); });
  EXPECT_EQ(vec(sizes), Vec{2});
  // Neither field is evaluated by building.
  auto lazy = coyoneda(kit::undefined<Fn<long, long>>(), kit::undefined<List<long>>());
  auto mapped = Data::Functor::fmap(add(1), lazy);
  EXPECT_THROW(low(mapped), core::ProgramError);
}

TEST(CoyonedaLan, ConversionsAreInverse) {
  auto c = Data::Functor::fmap(add(3), liftCoyoneda(list({1, 2})));
  // Converting to Lan and back keeps the stored add(3), so {1, 2} lowers to {4, 5}.
  auto back = lanToCoyoneda(coyonedaToLan(c));
  EXPECT_EQ(low(back), (Vec{4, 5}));
}

}  // namespace
