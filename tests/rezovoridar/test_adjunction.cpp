/*
 * Tests adjunctions between left and right functors over sample values. The pairs: environment
 * pairs with functions from that environment, Identity with itself, Compose, Sum with Product, Env
 * with Reader, Writer with Traced, generic representation types, and Free with Cofree. Each test
 * checks the free functions such as splitL, extractL, indexAdjunction and zipR, and the round
 * trips through leftAdjunct and rightAdjunct. static_asserts check that RightOf picks the expected
 * right functor. Undefined inputs show which arguments get forced, and the Free/Cofree tests check
 * that counit walks very deep values and that unit builds only what is read.
 */
#include "Data/Functor/Adjunction.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Test/Kit.hpp"
#include "Data/Monoid.hpp"

namespace kit = ::Test::Kit;

namespace {

using core::Fn;
using core::Lazy;
using Data::Function::FnF;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
using Data::Functor::Rep::Unit;
using Data::Tuple::Pair;
using Data::Tuple::PairF;
using namespace Data::Functor::Adjunction;

using PA = Adjunction<PairF<long>, FnF<long>>;
// Builds a left-functor value (e, a): the environment first, the payload second.
Pair<long, long> pr(long e, long a) { return Data::Tuple::pair<long, long>(e, a); }
// Forces a pair's first component; taking auto lets it read pairs of any component type.
long fstOf(const auto& p) { return Data::Tuple::fst(p).force(); }
long sndOf(const auto& p) { return Data::Tuple::snd(p).force(); }

TEST(AdjunctionPairs, FreeFunctions) {
  auto p = pr(3, 4);
  // splitL (e, a) = (a, (e, ()))
  auto s = splitL(p);
  // splitL of (3, 4) moves the payload 4 to the front and nests the environment 3 with unit.
  EXPECT_EQ(fstOf(s), 4);
  EXPECT_EQ(fstOf(Data::Tuple::snd(s).force()), 3);
  // extractL (e, a) = a
  EXPECT_EQ(extractL(p).force(), 4);
  // tabulateAdjunction h = e ↦ h (e, ())
  auto t = tabulateAdjunction<FnF<long>>(Fn<Pair<long, Unit>, long>([](const Pair<long, Unit>& q) { return fstOf(q) * 2; }));
  // t is a function of the environment; h receives (5, ()) and doubles the first component, giving
  // 10.
  EXPECT_EQ(t(5L), 10);
  // indexAdjunction g (e, x) = g e
  Fn<long, long> g([](long e) { return e + 100; });
  // g is applied to the environment: 3+100 = 103. The payload 4 is never used.
  EXPECT_EQ(indexAdjunction(g, p).force(), 103);
  // zapWithAdjunction h g (e, b) = h (g e) b
  auto minus = core::fn2<long, long, long>([](long x, long y) { return x - y; });
  // h (g e) b with e = 3 and b = 4: 103 - 4 = 99.
  EXPECT_EQ(zapWithAdjunction(minus, g, p).force(), 99);
  // zipR (g1, g2) = e ↦ (g1 e, g2 e)
  Fn<long, long> g2([](long e) { return -e; });
  auto z = zipR(Data::Tuple::pair<Fn<long, long>, Fn<long, long>>(g, g2));
  // Both functions read the same environment 7: g gives 107 and g2 gives -7.
  EXPECT_EQ(fstOf(z(7L)), 107);
  EXPECT_EQ(sndOf(z(7L)), -7);
  // duplicateL (e, a) = (e, (e, a))
  auto d = duplicateL(p);
  // duplicateL (3, 4) is (3, (3, 4)); these three lines read the 3, 3 and 4 in turn.
  EXPECT_EQ(fstOf(d), 3);
  EXPECT_EQ(fstOf(Data::Tuple::snd(d).force()), 3);
  EXPECT_EQ(sndOf(Data::Tuple::snd(d).force()), 4);
  // unsplitL a s = a <$ s
  auto u = unsplitL(Lazy<long>(9L), Data::Tuple::pair<long, Unit>(1L, Unit{}));
  // The payload becomes 9, while the unit pair's environment 1 is kept.
  EXPECT_EQ(sndOf(u), 9);
}

TEST(AdjunctionPairs, Laziness) {
  // rightAdjunct on an undefined pair calls the function with unevaluated
  // components; counit forces the pair.
  auto called = std::make_shared<bool>(false);
  Fn<long, Fn<long, long>> g([called](Lazy<long>) {
    *called = true;
    return Fn<long, long>([](Lazy<long>) { return 1L; });
  });
  auto bad = kit::undefined<Pair<long, long>>();
  // rightAdjunct calls g with lazy components of the undefined pair. g ignores them, so 1 comes
  // out and the pair is never forced.
  EXPECT_EQ(PA::rightAdjunct(g)(bad), 1);
  EXPECT_TRUE(*called);
  auto c = PA::counit(Pair<long, Fn<long, long>>(kit::undefined<Pair<long, Fn<long, long>>>()));
  // counit returns a lazy result; only force() evaluates the undefined pair and throws
  // ProgramError.
  EXPECT_THROW(c.force(), core::ProgramError);
  // indexAdjunction never evaluates the element
  Fn<long, long> g1([](long e) { return e; });
  // Only the environment 2 is read, so the undefined payload is never forced.
  EXPECT_EQ(indexAdjunction(g1, Data::Tuple::pair<long, long>(2L, kit::undefined<long>())).force(), 2);
  // zipR / unzipR components are independent
  auto z = zipR(Data::Tuple::pair<Fn<long, long>, Fn<long, long>>(g1, kit::undefined<Fn<long, long>>()));
  // The second function is undefined, but only the first is applied.
  EXPECT_EQ(fstOf(z(4L)), 4);
  auto un = unzipR(Fn<long, Pair<long, long>>([](Lazy<long> e) { return Data::Tuple::pair(e, kit::undefined<long>()); }));
  // unzipR splits a pair-valued function into two. The first works on 6; the second throws only
  // when called.
  EXPECT_EQ(Data::Tuple::fst(un).force()(6L), 6);
  EXPECT_THROW(Data::Tuple::snd(un).force()(6L), core::ProgramError);
}

// rightAdjunct unit = id and leftAdjunct counit = id, and the two
// correspondences invert each other, on sample values.
TEST(AdjunctionLaws, PairsAndFunctions) {
  // unit a is the function e ↦ (e, a). rightAdjunct unit must give back the pair (e, a) unchanged,
  // component by component.
  Fn<long, Fn<long, Pair<long, long>>> unit([](Lazy<long> a) { return PA::unit(a); });
  for (long e : {0L, 5L})
    for (long a : {1L, -2L}) {
      EXPECT_EQ(PA::rightAdjunct(unit)(pr(e, a)).second().force(), a);
      EXPECT_EQ(fstOf(PA::rightAdjunct(unit)(pr(e, a))), e);
      // f encodes both components, for example (5, -2) → 48, so a swap or a lost component would
      // show.
      Fn<Pair<long, long>, long> f([](const Pair<long, long>& p) { return fstOf(p) * 10 + sndOf(p); });
      EXPECT_EQ(PA::rightAdjunct(PA::leftAdjunct(f))(pr(e, a)), f(pr(e, a)));
      // h(a)(e) = a - e; the round trip must keep the order of the two arguments.
      Fn<long, Fn<long, long>> h([](Lazy<long> x) {
        return Fn<long, long>([x](long y) { return x.force() - y; });
      });
      EXPECT_EQ(PA::leftAdjunct(PA::rightAdjunct(h))(a)(e), h(a)(e));
    }
  // leftAdjunct counit = id
  Fn<Pair<long, Fn<long, long>>, long> counit([](const Pair<long, Fn<long, long>>& p) { return PA::counit(p); });
  Fn<long, long> g([](long e) { return e * e; });
  // leftAdjunct counit is the identity, so applying it to g gives g: 6*6 = 36.
  EXPECT_EQ(PA::leftAdjunct(counit)(g)(6L), 36);
}

TEST(AdjunctionLaws, IdentityAndComposite) {
  using AI = Adjunction<IdentityF, IdentityF>;
  // unit wraps 4 in two Identity layers, and counit removes both.
  auto u = AI::unit(Lazy<long>(4L));
  EXPECT_EQ(Identity<long>(u.run()).run().force(), 4);
  EXPECT_EQ(AI::counit(u).force(), 4);
  Fn<Identity<long>, long> f([](const Identity<long>& i) { return i.run().force() + 1; });
  // f adds 1 to the wrapped value, so the round trip on 1 gives 2.
  EXPECT_EQ(AI::rightAdjunct(AI::leftAdjunct(f))(Data::Functor::Identity::identity<long>(1L)), 2);

  // Compose (pairs, Identity) ⊣ Compose (Identity, functions)
  using CF = Data::Functor::Compose::ComposeF<PairF<long>, IdentityF>;
  using CU = Data::Functor::Compose::ComposeF<IdentityF, FnF<long>>;
  // The right adjoint of Compose(pair, Identity) must be Compose(Identity, functions), with the
  // nesting reversed.
  static_assert(std::is_same_v<RightOf<CF>, CU>);
  using AC = Adjunction<CF, CU>;
  auto fa = core::App<CF, long>(Data::Tuple::pair<long, Identity<long>>(3L, Data::Functor::Identity::identity<long>(11L)));
  // rightAdjunct (leftAdjunct f) = f
  Fn<core::App<CF, long>, long> fc([](const core::App<CF, long>& c) {
    auto p = c.getCompose();
    return Data::Tuple::fst(p).force() * 100 + Identity<long>(Data::Tuple::snd(p)).run().force();
  });
  // fc encodes the environment 3 and the inner 11 as 3*100 + 11 = 311.
  EXPECT_EQ(AC::rightAdjunct(AC::leftAdjunct(fc))(fa), 311);
  // counit (unit-side) round trip: rightAdjunct unit = id
  Fn<long, core::App<CU, core::App<CF, long>>> unit([](Lazy<long> a) { return AC::unit(a); });
  // rightAdjunct unit must map fa to an equal value, which fc confirms by giving 311 again.
  auto again = core::App<CF, long>(AC::rightAdjunct(unit).call(fa));
  EXPECT_EQ(fc(again), 311);
  // The free functions work on the composite too.
  EXPECT_EQ(extractL(fa).force(), 11);
}

TEST(AdjunctionLaws, SumAndProduct) {
  using I = IdentityF;
  using S = Data::Functor::Sum::SumF<I, I>;
  using P = Data::Functor::Product::ProductF<I, I>;
  using AS = Adjunction<S, P>;
  using Prod = Data::Functor::Product::Product<I, I, long>;
  auto u = AS::unit(Lazy<long>(5L));
  auto lhs = Data::Functor::Sum::Sum<I, I, long>(u.first().run());
  // unit of Sum ⊣ Product has a first half that is a Sum in the left injection.
  EXPECT_TRUE(lhs.isInL());
  // counit selects the half the Sum's constructor names
  auto pairOf = [](long a, long b) {
    return Prod::pair(Data::Functor::Identity::identity<long>(a), Data::Functor::Identity::identity<long>(b));
  };
  using SP = Data::Functor::Sum::Sum<I, I, Prod>;
  // Over the product (1, 2), counit on inL reads 1 and on inR reads 2.
  EXPECT_EQ(AS::counit(SP::inL(Data::Functor::Identity::identity<Prod>(pairOf(1, 2)))).force(), 1);
  EXPECT_EQ(AS::counit(SP::inR(Data::Functor::Identity::identity<Prod>(pairOf(1, 2)))).force(), 2);
  // extractL through the composite adjunction
  auto sv = Data::Functor::Sum::Sum<I, I, long>::inR(Data::Functor::Identity::identity<long>(42L));
  // extractL on InR reaches 42 through the right Identity.
  EXPECT_EQ(extractL(sv).force(), 42);
}

}  // namespace

namespace {

TEST(AdjunctionTransformers, EnvAndReader) {
  using Env = Control::Comonad::Trans::Env::EnvTF<long, IdentityF>;
  using Rd = Control::Monad::Trans::Reader::ReaderTF<long, IdentityF>;
  static_assert(std::is_same_v<RightOf<Env>, Rd>);
  using A = Adjunction<Env, Rd>;
  using E = Control::Comonad::Trans::Env::EnvT<long, IdentityF, long>;
  E x = Control::Comonad::Trans::Env::envT(Lazy<long>(3L), Data::Functor::Identity::identity<long>(4L));
  Fn<E, long> f([](const E& w) {
    return Control::Comonad::Trans::Env::ask(w).force() * 10 + w.lower().run().force();
  });
  // f reads the environment 3 and the value 4 as 3*10 + 4 = 34.
  EXPECT_EQ(A::rightAdjunct(A::leftAdjunct(f))(x), 34);
  // unit read at an environment gives that environment back with the value
  auto u = A::unit(Lazy<long>(9L));
  // unit 9 read at environment 2 gives an EnvT holding environment 2 and value 9, so f gives 2*10
  // + 9 = 29.
  E back(Identity<E>(u.run().call(Lazy<long>(2L))).run());
  EXPECT_EQ(f(back), 29);
  EXPECT_EQ(extractL(x).force(), 4);
}

TEST(AdjunctionTransformers, WriterAndTraced) {
  using S = std::string;
  using Wr = Control::Monad::Trans::Writer::Lazy::WriterTF<S, IdentityF>;
  using Tr = Control::Comonad::Trans::Traced::TracedTF<S, IdentityF>;
  static_assert(std::is_same_v<RightOf<Wr>, Tr>);
  using A = Adjunction<Wr, Tr>;
  using W = Control::Monad::Trans::Writer::Lazy::WriterT<S, IdentityF, long>;
  W x(Data::Functor::Identity::identity<Data::Tuple::Pair<long, S>>(Data::Tuple::pair<long, S>(5L, S("abc"))));
  Fn<W, long> f([](const W& w) {
    auto p = Identity<Data::Tuple::Pair<long, S>>(w.run()).run().force();
    return Data::Tuple::fst(p).force() * 100 + static_cast<long>(Data::Tuple::snd(p).force().size());
  });
  // f sees the value 5 and the output "abc" of length 3, so 5*100 + 3 = 503. The round trip
  // therefore also keeps the written output.
  EXPECT_EQ(A::rightAdjunct(A::leftAdjunct(f))(x), 503);
  EXPECT_EQ(extractL(x).force(), 5);
}

}  // namespace

namespace {

TEST(AdjunctionGenerics, WrappersCompositionSumAndEmpty) {
  namespace G = Data::Generics;
  // Rec1 (pairs) ⊣ Rec1 (functions): extractL and the round trip
  using RF = G::Rec1F<PairF<long>>;
  using RU = G::Rec1F<FnF<long>>;
  static_assert(std::is_same_v<RightOf<RF>, RU>);
  auto r = G::Rec1<PairF<long>, long>(Data::Tuple::pair<long, long>(2L, 5L));
  EXPECT_EQ(extractL(r).force(), 5);
  using AR = Adjunction<RF, RU>;
  Fn<G::Rec1<PairF<long>, long>, long> f([](const G::Rec1<PairF<long>, long>& x) {
    auto p = x.unRec1();
    return Data::Tuple::fst(p).force() * 10 + Data::Tuple::snd(p).force();
  });
  // (2, 5) gives 2*10 + 5 = 25.
  EXPECT_EQ(AR::rightAdjunct(AR::leftAdjunct(f))(r), 25);
  // IdentityT the same way
  using IF = Control::Monad::Trans::Identity::IdentityTF<PairF<long>>;
  using IU = Control::Monad::Trans::Identity::IdentityTF<FnF<long>>;
  using AI = Adjunction<IF, IU>;
  auto it = Control::Monad::Trans::Identity::IdentityT<PairF<long>, long>(Data::Tuple::pair<long, long>(1L, 7L));
  Fn<decltype(it), long> g([](const decltype(it)& x) { return Data::Tuple::snd(x.runIdentityT()).force(); });
  // Only the payload 7 is read.
  EXPECT_EQ(AI::rightAdjunct(AI::leftAdjunct(g))(it), 7);
  // Par1
  using AP = Adjunction<G::Par1F, G::Par1F>;
  // Par1 is its own adjoint, so counit undoes unit and returns 3.
  EXPECT_EQ(AP::counit(AP::unit(Lazy<long>(3L))).force(), 3);
  // :+: ⊣ :*:
  using SF = G::Sum1F<G::Par1F, G::Par1F>;
  using PU = G::Prod1F<G::Par1F, G::Par1F>;
  static_assert(std::is_same_v<RightOf<SF>, PU>);
  using AS = Adjunction<SF, PU>;
  auto u = AS::unit(Lazy<long>(4L));
  using S1 = G::Sum1<G::Par1F, G::Par1F, long>;
  // The second half of Sum1 ⊣ Prod1's unit holds a Sum1 in the right injection.
  EXPECT_TRUE(S1(u.second().unPar1()).isR1());
  auto sv = G::Sum1<G::Par1F, G::Par1F, long>::r1(G::par1(Lazy<long>(8L)));
  EXPECT_EQ(extractL(sv).force(), 8);
  // :.: composite
  using CF = G::Comp1F<PairF<long>, G::Par1F>;
  using CU = G::Comp1F<G::Par1F, FnF<long>>;
  static_assert(std::is_same_v<RightOf<CF>, CU>);
  auto cv = G::Comp1<PairF<long>, G::Par1F, long>(
      Data::Tuple::pair<long, G::Par1<long>>(1L, G::par1(Lazy<long>(6L))));
  EXPECT_EQ(extractL(cv).force(), 6);
  // V1 ⊣ U1: counit and rightAdjunct force their argument
  using AV = Adjunction<G::V1F, G::U1F>;
  auto bad = G::V1<G::U1<long>>(kit::undefined<G::V1<G::U1<long>>>());
  // V1 has no values, so its counit can only be given an undefined argument; forcing the result
  // forces it and throws.
  EXPECT_THROW(AV::counit(bad).force(), core::ProgramError);
  auto rv = AV::rightAdjunct(Fn<long, G::U1<long>>([](Lazy<long>) { return G::U1<long>(); }));
  // rightAdjunct likewise forces its V1 argument when called, even though the function it wraps
  // ignores its input.
  EXPECT_THROW(rv(G::V1<long>(kit::undefined<G::V1<long>>())), core::ProgramError);
}

}  // namespace

namespace {

TEST(AdjunctionFreeCofree, CounitWalksOneStepPerLayer) {
  using Control::Comonad::Cofree::Cofree;
  using Control::Monad::Free::Free;
  using FrF = Control::Monad::Free::FreeF<IdentityF>;
  using CoF = Control::Comonad::Cofree::CofreeF<IdentityF>;
  static_assert(std::is_same_v<RightOf<FrF>, CoF>);
  using A = Adjunction<FrF, CoF>;
  using C = Cofree<IdentityF, long>;
  using M = Free<IdentityF, C>;
  // The stream n, n+1, n+2, ... as a Cofree over Identity.
  std::function<C(long)> from = [&from](long n) {
    // Each tail is a delayed call, so only the nodes that counit walks to are ever built.
    return C::node(Lazy<long>(n), core::delay<Identity<C>>([&from, n] {
                     return Data::Functor::Identity::identity<C>(from(n + 1));
                   }));
  };
  // counit (Pure (a :< t)) = a, never looking at t
  auto leaf = C::node(Lazy<long>(4L), kit::undefined<Identity<C>>());
  // counit of Pure returns the root label and never touches the undefined tail.
  EXPECT_EQ(A::counit(M::pure(leaf)).force(), 4);
  // three layers move three steps down
  M m = M::pure(from(10));
  // Each Free layer moves one step down the stream, so three layers from 10 reach 13.
  for (int i = 0; i < 3; ++i) m = M::free(Data::Functor::Identity::identity<M>(m));
  EXPECT_EQ(A::counit(m).force(), 13);
  // a million layers deep (a tenth under the sanitizers): a loop, no stack overflow
  const long layers = kit::stress(1'000'000);
  M deep = M::pure(from(0));
  for (long i = 0; i < layers; ++i) deep = M::free(Data::Functor::Identity::identity<M>(deep));
  // Starting from 0, the label reached after layers steps equals layers itself.
  EXPECT_EQ(A::counit(deep).force(), layers);
}

TEST(AdjunctionFreeCofree, UnitUnfoldsOnlyWhatIsRead) {
  using FrF = Control::Monad::Free::FreeF<IdentityF>;
  using CoF = Control::Comonad::Cofree::CofreeF<IdentityF>;
  using A = Adjunction<FrF, CoF>;
  using Fr = Control::Monad::Free::Free<IdentityF, long>;
  // unit 7 is a Cofree whose label at depth k is Pure 7 under k Free layers.
  auto u = A::unit(Lazy<long>(7L));
  // the root label is Pure 7
  EXPECT_TRUE(Fr(u.extract()).isPure());
  // two steps down: Free (Free (Pure 7))
  auto c1 = Identity<decltype(u)>(u.unwrap()).run().force();
  // Each line steps one level down the Cofree by unwrapping its Identity tail.
  auto c2 = Identity<decltype(u)>(c1.unwrap()).run().force();
  Fr label(c2.extract());
  int layers = 0;
  // Peels Free layers until Pure, counting them; at depth 2 the count must be 2, with 7
  // underneath.
  while (!label.isPure()) {
    label = Fr(Identity<Fr>(label.layer()).run());
    ++layers;
  }
  EXPECT_EQ(layers, 2);
  EXPECT_EQ(label.fromPure().force(), 7);
}

}  // namespace
