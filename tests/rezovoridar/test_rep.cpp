/*
 * Tests the representable-functor operations on a two-entry table V2 indexed by bool, plus the Co
 * wrapper and the Identity, function, Proxy, Compose and Product instances. V2 gets Functor,
 * Representable, Foldable and Traversable instances, and its index counts each read in g_reads.
 * The tests trace fixed tables through the derived operations to check the entries, which entries
 * get forced and the order of effects. Semigroup and Monoid for bool are specialized as exclusive
 * or before the Co comonad test.
 */
#include "Data/Functor/Rep.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Data/List.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

namespace kit = ::Test::Kit;

// A table with two positions, false and true, whose entries are stored once
// computed: the shape of a data-structure instance.
struct V2F;
struct V2Rep {
  // Entry at[0] holds the false position and at[1] the true one, because get uses the bool itself
  // as the array index.
  core::CellRef at[2];
};
template <class A>
class V2 : public core::Data<V2Rep> {
 public:
  using tag = V2F;
  using elem = A;
  using Data::Data;
  // take_cell moves each argument's cell into the table, so the entries are not evaluated here.
  static V2 make(core::Lazy<A> f, core::Lazy<A> t) {
    return core::construct<V2>(V2Rep{{std::move(f).take_cell(), std::move(t).take_cell()}});
  }
  // whnf evaluates the table before choosing a cell, so an undefined V2 fails on any get while its
  // entries stay unforced.
  core::Lazy<A> get(bool b) const { return core::Lazy<A>(whnf().at[b]); }
};
struct V2F {
  template <class A>
  using apply = V2<A>;
};

template <>
struct Data::Functor::Functor<V2F> : FunctorDefaults<V2F> {
  template <class A, class B>
  static V2<B> fmap(core::Fn<A, B> f, V2<A> x) {
    // f.defer delays each application, so mapping forces neither x's entries nor f.
    return V2<B>::make(f.defer(x.get(false)), f.defer(x.get(true)));
  }
};

// Counts the positions read.
inline int g_reads = 0;

template <>
struct Data::Functor::Rep::Representable<V2F> {
  using rep = bool;
  template <class A>
  static V2<A> tabulate(core::Fn<bool, A> h) {
    // h is deferred at each position and runs only when that entry is read.
    return V2<A>::make(h.defer(core::Lazy<bool>(false)), h.defer(core::Lazy<bool>(true)));
  }
  template <class A>
  static core::Fn<bool, A> index(V2<A> x) {
    // The lambda holds a copy of x, and each call bumps g_reads before reading, so the tests can
    // count how many positions were demanded.
    return core::Fn<bool, A>([x](bool b) {
      ++g_reads;
      return x.get(b);
    });
  }
};

// V2 folds and traverses false first, then true.
template <>
struct Data::Foldable::Foldable<V2F> : FoldableDefaults<V2F> {
  template <class A, class M>
  static core::Lazy<M> foldMap(core::Fn<A, M> f, V2<A> x) {
    // The false entry is the left operand of mappend, which fixes the visiting order that
    // ifoldMapRep is checked against.
    return Data::Monoid::Monoid<M>::mappend(f.defer(x.get(false)), f.defer(x.get(true)));
  }
};
template <>
struct Data::Traversable::Traversable<V2F> : TraversableDefaults<V2F> {
  template <class G, class A, class GB>
  static core::App<G, V2<core::ElemOf<GB>>> traverse(core::Fn<A, GB> f, V2<A> x) {
    using B = core::ElemOf<GB>;
    auto make = core::fn2<B, B, V2<B>>([](core::Lazy<B> a, core::Lazy<B> b) { return V2<B>::make(a, b); });
    // The false entry's effect is the first argument of liftA2, so in the list applicative it
    // varies slowest: choices over v2(1, 2) give (1,2), (1,100), (10,2), (10,100).
    return Control::Applicative::Applicative<G>::liftA2(make, GB(f.call(x.get(false))), GB(f.call(x.get(true))));
  }
};

namespace {

using core::Fn;
using core::Lazy;
using namespace Data::Functor::Rep;

V2<long> v2(long f, long t) { return V2<long>::make(f, t); }
// Forces the false entry and then the true one, returning them as a vector that can be compared.
std::vector<long> both(const V2<long>& x) { return {x.get(false).force(), x.get(true).force()}; }
using Vec = std::vector<long>;

Fn<long, Fn<long, long>> plus() {
  return core::fn2<long, long, long>([](long a, long b) { return a + b; });
}

TEST(RepDerived, PositionwiseOperations) {
  auto a = v2(1, 2), b = v2(10, 20);
  // With a = (1,2) and b = (10,20), mzipWithRep and liftR2 add positionwise to (11,22). apRep
  // negates 10 at false and squares 20 at true, giving (-10,400). liftR3 gives (1+10+1, 2+20+2).
  // imapRep adds 100 only at true.
  EXPECT_EQ(both(fmapRep(Fn<long, long>([](long x) { return x * 3; }), a)), (Vec{3, 6}));
  EXPECT_EQ(both(pureRep<V2F>(Lazy<long>(7L))), (Vec{7, 7}));
  EXPECT_EQ(both(mzipWithRep(plus(), a, b)), (Vec{11, 22}));
  EXPECT_EQ(both(liftR2(plus(), a, b)), (Vec{11, 22}));
  auto fs = V2<Fn<long, long>>::make(Fn<long, long>([](long x) { return -x; }),
                                      Fn<long, long>([](long x) { return x * x; }));
  EXPECT_EQ(both(apRep(fs, b)), (Vec{-10, 400}));
  Fn<long, Fn<long, Fn<long, long>>> sum3([](Lazy<long> x) {
    return Fn<long, Fn<long, long>>([x](Lazy<long> y) {
      return Fn<long, long>([x, y](long z) { return x.force() + y.force() + z; });
    });
  });
  EXPECT_EQ(both(liftR3(sum3, a, b, a)), (Vec{12, 24}));
  Fn<bool, Fn<long, long>> tagged([](bool p) { return Fn<long, long>([p](long x) { return p ? x + 100 : x; }); });
  EXPECT_EQ(both(imapRep(tagged, a)), (Vec{1, 102}));
}

TEST(RepDerived, AskAndLocal) {
  // askRep holds each position as its own entry. localRep f x reads x at f p, so negation swaps
  // (1,2) and a constant true makes ask answer true at false.
  auto ask = askRep<V2F>();
  EXPECT_FALSE(ask.get(false).force());
  EXPECT_TRUE(ask.get(true).force());
  auto flipped = localRep(Fn<bool, bool>([](bool p) { return !p; }), v2(1, 2));
  EXPECT_EQ(both(flipped), (Vec{2, 1}));
  auto local_ask = localRep(Fn<bool, bool>([](bool) { return true; }), ask);
  EXPECT_TRUE(local_ask.get(false).force());
}

TEST(RepDerived, BindReadsOnlyTheDiagonal) {
  auto m = v2(1, 2);
  Fn<long, V2<long>> k([](Lazy<long> x) {
    // The off-diagonal entry fails if it is ever computed.
    return V2<long>::make(core::delay<long>([x] { return x.force() * 10; }), kit::undefined<long>());
  });
  // bindRep keeps entry p of k applied to m's entry p. Here k 1 read at false gives 10, and the
  // undefined off-diagonal entry is never forced.
  auto r = bindRep(m, k);
  EXPECT_EQ(r.get(false).force(), 10);
  auto k2 = Fn<long, V2<long>>([](Lazy<long> x) {
    return V2<long>::make(kit::undefined<long>(), core::delay<long>([x] { return x.force() + 5; }));
  });
  // k2 applied to 2 and read at true gives 2 + 5 = 7, while its undefined false entry stays
  // untouched.
  EXPECT_EQ(bindRep(m, k2).get(true).force(), 7);
}

TEST(RepDerived, MfixPureIgnoresItsArgumentAndSelfReferenceIsDetected) {
  auto ones = mfixRep<V2F>(Fn<long, V2<long>>([](Lazy<long>) { return pureRep<V2F>(Lazy<long>(1L)); }));
  EXPECT_EQ(both(ones), (Vec{1, 1}));

  // Placing the argument inside the result: each position refers to itself.
  using L = Data::List::List<long>;
  // self is the fixed point's own entry at the same position, so false unfolds to 1,1,1,... and
  // true unfolds to 2,2,2,...
  auto cyc = mfixRep<V2F>(Fn<L, V2<L>>([](Lazy<L> self) {
    return V2<L>::make(L::cons(1L, L(self)), L::cons(2L, L(self)));
  }));
  EXPECT_EQ(Data::List::to_vector(Data::List::take(3, L(cyc.get(false)))), (Vec{1, 1, 1}));
  EXPECT_EQ(Data::List::to_vector(Data::List::take(3, L(cyc.get(true)))), (Vec{2, 2, 2}));

  // A position whose value demands itself reports the loop.
  auto loop = mfixRep<V2F>(Fn<long, V2<long>>([](Lazy<long> x) {
    return V2<long>::make(core::delay<long>([x] { return x.force() + 1; }), 0L);
  }));
  // The true entry is the constant 0 and does not depend on x. Only the false entry feeds back
  // into itself and reports the loop.
  EXPECT_EQ(loop.get(true).force(), 0);
  kit::expect_error([&] { loop.get(false).force(); }, core::kLoopMessage);
}

// Positions combine by exclusive or; false is the identity.
struct XorMonoid {
  // Both operands are forced, and != on bools is exclusive or, so true with true gives false.
  static Lazy<bool> sappend(Lazy<bool> a, Lazy<bool> b) { return a.force() != b.force(); }
  static Lazy<bool> mappend(Lazy<bool> a, Lazy<bool> b) { return sappend(a, b); }
  static Lazy<bool> mempty() { return false; }
};

TEST(RepDerived, StoreLikeComonad) {
  auto w = v2(5, 6);
  // Entry q of d's table at p is w at p xor q. extractRep reads at mempty, which is false, and
  // gets back w. extendRep applies sumBoth to (5,6) at false, giving 65, and to (6,5) at true,
  // giving 56.
  auto d = duplicateRep<XorMonoid>(w);
  // read at p then at q: the element at p xor q
  for (bool p : {false, true})
    for (bool q : {false, true}) EXPECT_EQ(d.get(p).force().get(q).force(), w.get(p != q).force());
  EXPECT_EQ(both(extractRep<XorMonoid>(d).force()), both(w));
  EXPECT_EQ(extractRepBy(Lazy<bool>(true), w).force(), 6);
  Fn<V2<long>, long> sumBoth([](const V2<long>& x) { return x.get(false).force() + 10 * x.get(true).force(); });
  EXPECT_EQ(both(extendRep<XorMonoid>(sumBoth, w)), (Vec{65, 56}));
  EXPECT_EQ(both(extendedRep<XorMonoid>(sumBoth, w)), (Vec{65, 56}));
  EXPECT_EQ(both(duplicatedRep<XorMonoid>(w).get(true).force()), (Vec{6, 5}));
}

TEST(RepDerived, DistributeAndCollectOverAFunctor) {
  using L = Data::List::List<V2<long>>;
  L tables = L::cons(v2(1, 2), L::cons(v2(3, 4), {}));
  // Each entry is the list of the tables' entries at that position, so the true entry is [2,4].
  // collectRep first maps x to (x,-x), so its true entry is [-1,-2].
  auto d = distributeRep<V2F>(tables);
  EXPECT_EQ(Data::List::to_vector(d.get(true).force()), (Vec{2, 4}));
  auto c = collectRep(Fn<long, V2<long>>([](long x) { return v2(x, -x); }), Data::List::from_vector<long>({1, 2}));
  EXPECT_EQ(Data::List::to_vector(c.get(true).force()), (Vec{-1, -2}));
}

TEST(RepDerived, IndexOfATableArgumentIsFormedOnce) {
  // Entries are computed on demand, one read of the argument per entry.
  g_reads = 0;
  // fmapRep reads nothing when it is built. Forcing one entry reads the argument exactly once.
  auto r = fmapRep(Fn<long, long>([](long x) { return x + 1; }), v2(1, 2));
  EXPECT_EQ(g_reads, 0);
  EXPECT_EQ(r.get(true).force(), 3);
  EXPECT_EQ(g_reads, 1);
}

TEST(RepIdentity, IndexForcesTheUnitPosition) {
  auto t = tabulate<Data::Functor::Identity::IdentityF>(Fn<Unit, long>([](Unit) { return 4L; }));
  EXPECT_EQ(index(t, Lazy<Unit>(Unit{})).force(), 4);
  // Index forces the Unit position itself, so an undefined position throws even before the result
  // is forced.
  EXPECT_THROW(index(t, kit::undefined<Unit>()), core::ProgramError);
  // tabulate never calls h before an entry is demanded
  auto lazy = tabulate<Data::Functor::Identity::IdentityF>(kit::never<Unit, long>());
  (void)lazy;
}

TEST(RepCo, InstancesComeFromTheDerivedOperations) {
  using C = Co<V2F, long>;
  using M = Control::Monad::Monad<CoF<V2F>>;
  using Ap = Control::Applicative::Applicative<CoF<V2F>>;
  auto both_co = [](const C& c) { return both(unCo(c)); };
  C a(v2(1, 2));
  // seqR keeps the second table and seqL keeps the first.
  EXPECT_EQ(both_co(Ap::pure(Lazy<long>(3L))), (Vec{3, 3}));
  EXPECT_EQ(both_co(Ap::liftA2(plus(), a, a)), (Vec{2, 4}));
  EXPECT_EQ(both_co(Ap::seqR(a, C(v2(8, 9)))), (Vec{8, 9}));
  EXPECT_EQ(both_co(Ap::seqL(a, C(v2(8, 9)))), (Vec{1, 2}));
  // x = 1 at false gives (1,100) read at false, and x = 2 at true gives (2,200) read at true,
  // which yields (1,200).
  EXPECT_EQ(both_co(M::bind(a, Fn<long, C>([](long x) { return C(v2(x, x * 100)); }))), (Vec{1, 200}));
  // x >> y never evaluates x
  EXPECT_EQ(both_co(M::then(C(kit::undefined<V2<long>>()), C(v2(4, 5)))), (Vec{4, 5}));
  using B = Data::Functor::Bind::Bind<CoF<V2F>>;
  auto nested = Co<V2F, C>(V2<C>::make(C(v2(1, 2)), C(v2(3, 4))));
  // join takes the diagonal: (1,2) at false gives 1, and (3,4) at true gives 4.
  EXPECT_EQ(both_co(B::join(nested)), (Vec{1, 4}));
  auto lowered = Control::Comonad::Trans::Class::ComonadTrans<CoTrans>::lower(a);
  // lower hands back the wrapped table's own cell rather than a copy of it.
  EXPECT_TRUE(lowered.same_cell(unCo(a)));
}

}  // namespace

namespace {

// Position monoid for Co's comonad: exclusive or.
}  // namespace

template <>
struct Data::Semigroup::Semigroup<bool> {
  // Both operands are forced, and a != b on bools is exclusive or.
  static core::Lazy<bool> sappend(core::Lazy<bool> a, core::Lazy<bool> b) { return a.force() != b.force(); }
};
template <>
struct Data::Monoid::Monoid<bool> {
  static core::Lazy<bool> mempty() { return false; }
  static core::Lazy<bool> mappend(core::Lazy<bool> a, core::Lazy<bool> b) {
    return Data::Semigroup::Semigroup<bool>::sappend(a, b);
  }
};

namespace {

TEST(RepCo, ComonadReaderAndDistributive) {
  using C = Co<V2F, long>;
  using W = Control::Comonad::Comonad<CoF<V2F>>;
  C a(v2(1, 2));
  // extract reads at mempty (false), and duplicate at true shifts the positions by xor, giving
  // (2,1). extend reads each shifted table at true: 2*10 = 20 at false, then (2,1) at true gives
  // 1*10 = 10.
  EXPECT_EQ(W::extract(a).force(), 1);
  auto d = W::duplicate(a);
  EXPECT_EQ(both(unCo(C(unCo(d).get(true)))), (Vec{2, 1}));
  auto e = W::extend(Fn<C, long>([](const C& c) { return unCo(c).get(true).force() * 10; }), a);
  EXPECT_EQ(both(unCo(e)), (Vec{20, 10}));
  using Ex = Data::Functor::Extend::Extend<CoF<V2F>>;
  EXPECT_EQ(both(unCo(Ex::extended(Fn<C, long>([](const C& c) { return unCo(c).get(false).force(); }), a))),
            (Vec{1, 2}));
  using MR = Control::Monad::Reader::Class::MonadReader<bool, CoF<V2F>>;
  auto asked = unCo(MR::ask());
  EXPECT_TRUE(asked.get(true).force());
  auto rd = unCo(MR::reader(Fn<bool, long>([](bool p) { return p ? 7L : 3L; })));
  EXPECT_EQ(both(rd), (Vec{3, 7}));
  using D = Data::Distributive::Distributive<CoF<V2F>>;
  auto lists = Data::List::List<C>::cons(a, Data::List::List<C>::cons(C(v2(3, 4)), {}));
  auto dist = D::distribute(lists);
  EXPECT_EQ(Data::List::to_vector(unCo(dist).get(true).force()), (Vec{2, 4}));
}

TEST(RepInstances, FunctionsProxyComposeProduct) {
  using Data::Functor::Identity::IdentityF;
  // functions: identity both ways
  using FF = Data::Function::FnF<long>;
  // For functions, tabulate and index are identities, so position 5 gives 15.
  auto f = tabulate<FF, long>(Fn<long, long>([](long x) { return x * 3; }));
  EXPECT_EQ(index(f, Lazy<long>(5L)).force(), 15);
  // Proxy: tabulate never calls h; index forces its position
  using PF = Data::Proxy::ProxyF;
  // Proxy's position type is Void, so h can never be called. Forcing the index forces the
  // undefined position and throws.
  auto p = tabulate<PF, long>(kit::never<Data::Void::Void, long>());
  EXPECT_THROW(index(p, kit::undefined<Data::Void::Void>()).force(), core::ProgramError);
  // Compose: the pair position, outer then inner
  using CF = Data::Functor::Compose::ComposeF<V2F, V2F>;
  using P2 = Rep<CF>;
  // Compose's position is a pair: the outer V2 position comes first and the inner one second,
  // giving 10 and 1 in the sum.
  auto c = tabulate<CF, long>(Fn<P2, long>([](const P2& q) {
    return (Data::Tuple::fst(q).force() ? 10L : 0L) + (Data::Tuple::snd(q).force() ? 1L : 0L);
  }));
  for (bool i : {false, true})
    for (bool j : {false, true})
      EXPECT_EQ(index(c, Lazy<P2>(Data::Tuple::pair<bool, bool>(i, j))).force(), (i ? 10 : 0) + (j ? 1 : 0));
  // Product: reading Left never builds the second half
  using PrF = Data::Functor::Product::ProductF<V2F, Data::Function::FnF<long>>;
  using E = Rep<PrF>;
  auto calls = std::make_shared<int>(0);
  auto pr = tabulate<PrF, long>(Fn<E, long>([calls](const E& e) {
    ++*calls;
    return e.isLeft() ? 1L : 2L;
  }));
  // Product's position is Either: Left selects the V2 half and Right selects the function half.
  EXPECT_EQ(index(pr, Lazy<E>(E::left(true))).force(), 1);
  EXPECT_EQ(index(pr, Lazy<E>(E::right(9L))).force(), 2);
  // an undefined pair fails before the position is looked at
  using Pr = Data::Functor::Product::Product<V2F, Data::Function::FnF<long>, long>;
  EXPECT_THROW(index(Pr(kit::undefined<Pr>()), Lazy<E>(E::left(true))).force(), core::ProgramError);
}

}  // namespace

namespace {

TEST(RepIndexed, FoldTraverseAndTabulated) {
  using L = Data::List::List<long>;
  // ifoldMapRep visits false then true, as fold does
  Fn<bool, Fn<long, L>> tagged([](bool p) {
    return Fn<long, L>([p](long x) { return Data::List::singleton(Lazy<long>(p ? -x : x)); });
  });
  // The false entry 3 comes first and is kept as is. The true entry 4 comes second and is negated.
  EXPECT_EQ(Data::List::to_vector(ifoldMapRep(tagged, v2(3, 4)).force()), (Vec{3, -4}));
  // itraverseRep sequences the effects in the order of sequenceA
  Fn<bool, Fn<long, L>> choices([](bool p) {
    return Fn<long, L>([p](long x) { return Data::List::from_vector<long>({x, p ? 100 : 10}); });
  });
  auto all = itraverseRep<Data::List::ListF>(choices, v2(1, 2));
  std::vector<Vec> seen;
  for (Lazy<V2<long>> t : all) seen.push_back(both(t.force()));
  EXPECT_EQ(seen, (std::vector<Vec>{{1, 2}, {1, 100}, {10, 2}, {10, 100}}));
  // tabulated over functions: p = id on V2 tables, seen as functions of positions
  using Data::Functor::Identity::IdentityF;
  Fn<V2<long>, Data::Functor::Identity::Identity<V2<long>>> p(
      [](Lazy<V2<long>> t) { return Data::Functor::Identity::identity(t); });
  // With p as the identity, tabulated turns the position function into a V2 and back again, so out
  // agrees with the input function at both positions.
  auto q = tabulated<V2F, V2F, Data::Profunctor::FnP, IdentityF, long, long>(p);
  auto out = q(Fn<bool, long>([](bool b) { return b ? 9L : 8L; })).run().force();
  EXPECT_EQ(out(true), 9);
  EXPECT_EQ(out(false), 8);
}

}  // namespace
