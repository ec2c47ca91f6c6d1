/*
 * Checks Curried over lists: running its body against a list of incoming functions, the order in
 * which fmap composes, how ap reassociates onto the underlying applicative, the functor and
 * applicative laws, the adjunction with Day, the adjoint round trips, and laziness. Most checks
 * lower with lowerCurried and compare the result as a vector. The counting lists from Test::Kit
 * log fmaps and aps, which shows how much work reaches the underlying functor. The Describe
 * specialisation lets the law checks print a Curried by lowering it to a List.
 */
#include "Data/Functor/Day/Curried.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/List.hpp"
#include "Test/Kit.hpp"
#include "Test/Laws.hpp"

namespace kit = ::Test::Kit;
namespace Laws = ::Test::Laws;

namespace {

using core::Any;
using core::App;
using core::Fn;
using core::Lazy;
using Data::Functor::Day::Day;
using Data::List::List;
using Data::List::ListF;
using namespace Data::Functor::Day::Curried;

using Vec = std::vector<long>;
using kit::list;
using kit::vec;

using C = Curried<ListF, ListF, long>;
using Ap = Control::Applicative::Applicative<CurriedF<ListF, ListF>>;

// plus and times give maps whose order shows in the result: times(2) then plus(1) on 3 gives 7.
Fn<long, long> plus(long n) {
  return Fn<long, long>([n](long x) { return x + n; });
}
Fn<long, long> times(long n) {
  return Fn<long, long>([n](long x) { return x * n; });
}

// Applies every incoming function to 3 (a body written over its result type).
C at3() {
  // The body recovers its result type R from the element type of the incoming list, so the same
  // body serves any R the caller demands.
  return curried<ListF, ListF, long>([](auto fs) {
    using R = core::ElemOf<core::ElemOf<decltype(fs)>>;
    return Data::List::map(Fn<Fn<long, R>, R>([](const Fn<long, R>& k) { return k.call(3L); }), fs);
  });
}

}  // namespace

template <class A>
struct Test::Laws::Describe<CurriedNs::Curried<Data::List::ListF, Data::List::ListF, A>> {
  // Prints by lowering to a List and describing that list.
  static std::string of(const CurriedNs::Curried<Data::List::ListF, Data::List::ListF, A>& c) {
    return describe(Data::List::List<A>(CurriedNs::lowerCurried(c)));
  }
};

namespace {

TEST(Curried, RunAppliesTheBodyToTheIncomingFunctions) {
  auto fs = List<Fn<long, long>>::cons(plus(1), List<Fn<long, long>>::cons(times(5), {}));
  // Each incoming function is applied to 3: plus(1) gives 4 and times(5) gives 15.
  EXPECT_EQ(vec(runCurried(at3(), fs)), (Vec{4, 15}));
  // lowerCurried (pure a) = pure a
  EXPECT_EQ(vec(lowerCurried(Ap::pure(Lazy<long>(7L)))), Vec{7});
  // Lowering runs at3 on pure id, so the single value is 3 itself.
  EXPECT_EQ(vec(lowerCurried(at3())), Vec{3});
}

TEST(Curried, FmapMapsTheIncomingFunctionsInOrder) {
  // fmap f (fmap g c) on x = c (fmap (λk → k ∘ f ∘ g) x): g runs first.
  auto c = Data::Functor::fmap(plus(1), Data::Functor::fmap(times(2), at3()));
  EXPECT_EQ(vec(lowerCurried(c)), Vec{7});
  auto fs = List<Fn<long, long>>::cons(times(10), {});
  // The incoming times(10) is applied after the stored maps: 7 * 10 = 70.
  EXPECT_EQ(vec(runCurried(c, fs)), Vec{70});
  EXPECT_EQ(vec(lowerCurried(Data::Functor::replace(Lazy<long>(9L), at3()))), Vec{9});
  // Over a counted list: the maps reach it as one fmap when the value is run.
  auto log = core::make_ref<kit::CountLog>();
  auto xs = kit::countings<long>({{1, 2}}, log);
  // Both maps are only stored in the Curried, so the log stays empty until the value is lowered.
  auto d = Data::Functor::fmap(plus(1), Data::Functor::fmap(times(2), liftCurried(xs[0])));
  EXPECT_EQ(log->fmaps + log->aps, 0u);
  // lowerCurried runs d on pure id, whose log counts what is done to it.
  auto lowered = lowerCurried(d);
  // 1 and 2 each pass through times(2) and then plus(1).
  EXPECT_EQ(vec(lowered.values()), (Vec{3, 5}));
  EXPECT_EQ(lowered.log().fmaps, 1u);
  EXPECT_EQ(lowered.log().aps, 1u);
}

TEST(Curried, ApplicationsReassociateToTheRight) {
  auto log = core::make_ref<kit::CountLog>();
  auto fs = kit::countings<Fn<long, long>>({{plus(1), times(10)}}, log);
  auto xs = kit::countings<long>({{1, 2}}, log);
  // Every function in {plus(1), times(10)} is applied to every x in {1, 2}, in that order.
  auto r = lowerCurried(
      Control::Applicative::Applicative<CurriedF<kit::CountingF, kit::CountingF>>::ap(liftCurried(fs[0]), liftCurried(xs[0])));
  EXPECT_EQ(vec(r.values()), (Vec{2, 3, 10, 20}));
  // (fmap (.) (pure id) <*> fs) <*> xs
  EXPECT_EQ(r.log().aps, 2u);
  EXPECT_EQ(r.log().fmaps, 1u);
  // sum gives 10a + b so each result shows its pairing: 1 and 3 give 13, 2 and 3 give 23.
  auto sum = core::fn2<long, long, long>([](long a, long b) { return 10 * a + b; });
  EXPECT_EQ(vec(lowerCurried(Ap::liftA2(sum, liftCurried(list({1, 2})), liftCurried(list({3}))))), (Vec{13, 23}));
  // seqR keeps the right list once for each left element; seqL repeats each left element once per
  // right element.
  EXPECT_EQ(vec(lowerCurried(Ap::seqR(liftCurried(list({1, 2})), liftCurried(list({3, 4}))))), (Vec{3, 4, 3, 4}));
  EXPECT_EQ(vec(lowerCurried(Ap::seqL(liftCurried(list({1, 2})), liftCurried(list({3, 4}))))), (Vec{1, 1, 2, 2}));
}

TEST(Curried, FunctorAndApplicativeLaws) {
  // The samples include an empty list and the body-only at3; gs includes an empty list of
  // functions.
  std::vector<C> xs = {liftCurried(list({1, 2})), at3(), liftCurried(list({}))};
  Laws::functor<CurriedF<ListF, ListF>>(xs, plus(1), times(3), Lazy<long>(5L));
  auto fns = [](std::vector<Fn<long, long>> v) {
    return liftCurried(Data::List::from_vector(v));
  };
  std::vector<Curried<ListF, ListF, Fn<long, long>>> fs = {fns({plus(1), times(2)})};
  std::vector<Curried<ListF, ListF, Fn<long, long>>> gs = {fns({times(-1)}), fns({})};
  Laws::applicative<CurriedF<ListF, ListF>>(xs, {Lazy<long>(4L)}, fs, gs, plus(7));
}

TEST(Curried, TheAdjunctionWithDay) {
  // applied (Day u (unapplied v) k) = Day (fmap k u) v id
  auto u = list({1, 2});
  auto v = list({10, 20});
  auto k = core::fn2<long, long, long>([](long b, long c) { return 100 * b + c; });
  // The right side of d is v wrapped by unapplied, with k combining b from u and c from v as 100b
  // + c.
  Day<ListF, CurriedF<ListF, Data::Functor::Day::DayF<ListF, ListF>>, long> d(u, unapplied<ListF>(v), k);
  auto back = applied(d);
  // same_cell shows applied returns v's own cell rather than a rebuilt list.
  EXPECT_TRUE(back.right().same_cell(v));
  EXPECT_EQ(vec(Data::Functor::Day::dap(back)), (Vec{110, 120, 210, 220}));
  // toCurried and fromCurried: dap as the transformation gives x ↦ x <*> v.
  auto dap = [](auto day) { return Data::Functor::Day::dap(day); };
  auto t = toCurried<ListF>(dap, v);
  auto fs = List<Fn<long, long>>::cons(plus(1), List<Fn<long, long>>::cons(times(2), {}));
  // Running t on fs computes fs <*> v: plus(1) applied to 10 and 20 gives 11 and 21, and times(2)
  // gives 20 and 40.
  EXPECT_EQ(vec(runCurried(t, fs)), (Vec{11, 21, 20, 40}));
  auto s = [dap](auto w) { return toCurried<ListF>(dap, w); };
  // Both routes through fromCurried must give the same grid as applying dap directly to Day u v k.
  EXPECT_EQ(vec(fromCurried(s, Day(u, v, k))), (Vec{110, 120, 210, 220}));
  auto via_unapplied = fromCurried([](auto w) { return unapplied<ListF>(w); }, Day(u, v, k));
  EXPECT_EQ(vec(Data::Functor::Day::dap(via_unapplied)), (Vec{110, 120, 210, 220}));
}

TEST(Curried, AdjointConversionsRoundTrip) {
  using Data::Function::FnF;
  using Data::Tuple::PairF;
  // v is the function side of the pair and function adjunction over long; the round trip must
  // agree with v at every sampled point, including negative and zero inputs.
  Fn<long, long> v([](long e) { return e * e - 1; });
  Fn<long, long> back = curriedToAdjoint<FnF<long>>(adjointToCurried<PairF<long>>(v));
  for (long e : {-2L, 0L, 5L}) EXPECT_EQ(back(e), v(e));
  Fn<long, List<long>> w([](long e) { return list({e, e + 1}); });
  Fn<long, List<long>> wback = curriedToComposedAdjoint<FnF<long>>(composedAdjointToCurried<PairF<long>>(w));
  // w(3) is {3, 4} both before and after the round trip.
  EXPECT_EQ(vec(wback(3L)), (Vec{3, 4}));
}

TEST(Curried, NothingIsRunBeforeItIsDemanded) {
  // bottom raises an error when forced. Mapping it, applying it and lowering it must all still
  // return; only inspecting the lowered list forces it.
  C bottom(kit::undefined<C>());
  auto fs = Data::Functor::fmap(core::const_<long>(Lazy<Fn<long, long>>(plus(1))), bottom);
  auto m = Data::Functor::fmap(plus(1), Ap::ap(fs, bottom));
  List<long> r = lowerCurried(m);
  EXPECT_THROW(r.null(), core::ProgramError);
  // Nor is a function mapped over it.
  auto by_bottom = Data::Functor::fmap(Fn<long, long>(kit::undefined<Fn<long, long>>()), at3());
  List<long> s = lowerCurried(by_bottom);
  EXPECT_THROW(Data::List::length(s), core::ProgramError);
  // pure never looks at the incoming structure's functions until demanded.
  auto p = runCurried(Ap::pure(Lazy<long>(1L)), List<Fn<long, long>>::cons(kit::undefined<Fn<long, long>>(), {}));
  // pure ignores the incoming function, so the list has length 1 even though that function is
  // undefined.
  EXPECT_EQ(Data::List::length(p), 1);
}

TEST(Curried, AMillionMapsThenOneLowering) {
  // kit::stress sets the chain length; each map adds 1, so the value is 1 + n.
  const long n = kit::stress(1'000'000);
  auto c = liftCurried(kit::counting<long>({1}));
  for (long i = 0; i < n; ++i) c = Data::Functor::fmap(plus(1), c);
  auto lowered = lowerCurried(c);
  EXPECT_EQ(vec(lowered.values()), (Vec{1 + n}));
  // The whole chain reaches the counting list as a single fmap.
  EXPECT_EQ(lowered.log().fmaps, 1u);
}

}  // namespace
