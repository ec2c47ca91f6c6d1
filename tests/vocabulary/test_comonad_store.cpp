#include "Control/Comonad/Trans/Store.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Control/Comonad/Trans/Env.hpp"
#include "Control/Comonad/Trans/Traced.hpp"
#include "Data/Function.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/List.hpp"
#include "Data/Tuple.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Samples.hpp"

namespace Test::Laws {
// A store by its values at the sample positions and its position.
template <class S, class W, class A>
struct Describe<Control::Comonad::Trans::Store::StoreT<S, W, A>> {
  static std::string of(const Control::Comonad::Trans::Store::StoreT<S, W, A>& x) {
    return "StoreT " + arg(describe(x.function())) + " " + describe(value(x.position()));
  }
};
}  // namespace Test::Laws

namespace {

namespace Laws = ::Test::Laws;
namespace kit = ::Test::Kit;
using core::Fn;
using core::Lazy;
using namespace Control::Comonad::Trans::Store;
using Data::Functor::Identity::IdentityF;
using Data::List::List;
using Data::Tuple::Pair;
using Data::Tuple::PairF;
using Vec = std::vector<long>;
namespace Cls = Control::Comonad::Store::Class;

using St = Store<long, long>;
using Co = Control::Comonad::Comonad<StoreF<long>>;
using Co2 = Control::Comonad::Comonad<StoreF<std::string>>;

// The store whose value at position i is 10 * i, at position s.
St tens(long s) { return store(Fn<long, long>([](long i) { return 10 * i; }), Lazy<long>(s)); }

Fn<long, long> plus(long n) {
  return Fn<long, long>([n](long i) { return i + n; });
}

TEST(Store, PositionsAndValues) {
  St w = tens(3);
  EXPECT_EQ(pos(w).force(), 3);
  EXPECT_EQ(Co::extract(w).force(), 30);
  EXPECT_EQ(peek(Lazy<long>(5L), w).force(), 50);
  EXPECT_EQ(peeks(plus(-1), w).force(), 20);
  St moved = seek(Lazy<long>(7L), w);
  EXPECT_EQ(pos(moved).force(), 7);
  EXPECT_EQ(Co::extract(moved).force(), 70);
  St nudged = seeks(plus(2), w);
  EXPECT_EQ(pos(nudged).force(), 5);
  EXPECT_EQ(Co::extract(nudged).force(), 50);
  // experiment reads the store at every position the functor holds.
  Fn<long, List<long>> around([](long s) { return kit::list({s - 1, s, s + 1}); });
  EXPECT_EQ(kit::vec(experiment(around, w)), (Vec{20, 30, 40}));
  // runStore gives the function and the position back.
  auto parts = runStore(w);
  Fn<long, long> f(parts.first());
  EXPECT_EQ(f(4L), 40);
  EXPECT_EQ(parts.second().force(), 3);
}

TEST(Store, ExtendSeesTheStoreMovedToEachPosition) {
  // Each position gets the sum of its neighbours' values.
  Fn<St, long> neighbours([](const St& w) { return peeks(plus(-1), w).force() + peeks(plus(1), w).force(); });
  St sums = Co::extend(neighbours, tens(2));
  EXPECT_EQ(pos(sums).force(), 2);
  EXPECT_EQ(Co::extract(sums).force(), 40);
  EXPECT_EQ(peek(Lazy<long>(10L), sums).force(), 200);
  // duplicate: the store at position i is the original moved to i.
  auto dup = Co::duplicate(tens(1));
  EXPECT_EQ(pos(Co::extract(dup).force()).force(), 1);
  EXPECT_EQ(pos(peek(Lazy<long>(4L), dup).force()).force(), 4);
}

TEST(Store, Laws) {
  std::vector<St> ws = {tens(0), store(Fn<long, long>([](long i) { return i * i - 1; }), Lazy<long>(7L))};
  Laws::functor<StoreF<long>>(ws, plus(1), Fn<long, long>([](long x) { return x * 3; }), Lazy<long>(9L));
  Fn<St, long> p([](const St& w) { return peeks(plus(1), w).force() - Co::extract(w).force(); });
  Fn<St, long> q([](const St& w) { return pos(w).force() * Co::extract(w).force(); });
  Laws::comonad<StoreF<long>>(ws, p, q);
  Laws::extend<StoreF<long>>(ws, p, q);
}

TEST(Store, NothingIsForcedUntilUsed) {
  auto undefinedStore = St(kit::undefined<St>());
  // Moving, mapping and extending an undefined store give stores that fail only when read.
  St moved = seek(Lazy<long>(1L), undefinedStore);
  St nudged = seeks(plus(1), undefinedStore);
  St mapped = Data::Functor::Functor<StoreF<long>>::fmap(plus(1), undefinedStore);
  St extended = Co::extend(kit::never<St, long>(), undefinedStore);
  // seek knows its own position without looking at the store.
  EXPECT_EQ(pos(moved).force(), 1);
  for (const St& w : {moved, nudged, mapped, extended}) {
    kit::expect_error([&] { Co::extract(w).force(); }, kit::kUndefined);
  }
  // A store with an undefined position can still be read elsewhere.
  St nowhere = store(Fn<long, long>([](long i) { return 10 * i; }), kit::undefined<long>());
  EXPECT_EQ(peek(Lazy<long>(2L), nowhere).force(), 20);
  EXPECT_EQ(pos(seek(Lazy<long>(4L), nowhere)).force(), 4);
  kit::expect_error([&] { Co::extract(nowhere).force(); }, kit::kUndefined);
}

// ---------------------------------------------------------------------------
// StoreT over another comonad: a pair carrying a label.

using Labelled = StoreT<long, PairF<std::string>, long>;

Labelled labelled(long s) {
  auto wf = Data::Tuple::pair(Lazy<std::string>(std::string("grid")),
                              Lazy<Fn<long, long>>(Fn<long, long>([](long i) { return i * i; })));
  return storeT(wf, Lazy<long>(s));
}

TEST(StoreT, LowerEnvironmentAndHoist) {
  Labelled w = labelled(3);
  static_assert(std::is_same_v<decltype(storeT(labelled(0).function(), Lazy<long>(0L))), Labelled>);
  // lower (StoreT wf s) = fmap ($ s) wf
  auto lowered = Control::Comonad::Trans::Class::lower<StoreTTrans<long>>(w);
  EXPECT_EQ(Laws::describe(lowered), "(\"grid\",9)");
  // The environment of the pair is the store's.
  EXPECT_EQ(Control::Comonad::Env::Class::ask<std::string>(w).force(), "grid");
  // cohoist replaces the underlying comonad, keeping the position.
  auto second = [](auto p) { return Data::Functor::Identity::identity(p.second()); };
  St hoisted = Control::Comonad::Hoist::Class::cohoist<StoreTTrans<long>>(second, w);
  EXPECT_EQ(Laws::describe(hoisted), Laws::describe(store(Fn<long, long>([](long i) { return i * i; }), Lazy<long>(3L))));
  // The class's operations through the instance.
  EXPECT_EQ(Cls::peek(Lazy<long>(4L), w).force(), 16);
  EXPECT_EQ(Laws::describe(Cls::seeks(plus(1), w)), Laws::describe(labelled(4)));
}

// ---------------------------------------------------------------------------
// The class defaults, through EnvT over a store, whose instance defines pos
// and peek only.

TEST(ComonadStore, DefaultsAgreeWithTheStoreOperations) {
  using Control::Comonad::Trans::Env::EnvT;
  using E = EnvT<std::string, StoreF<long>, long>;
  using Lower = Control::Comonad::Trans::Class::ComonadTrans<Control::Comonad::Trans::Env::EnvTTrans<std::string>>;
  E w = Control::Comonad::Trans::Env::envT(Lazy<std::string>(std::string("env")), tens(2));
  EXPECT_EQ(Cls::pos<long>(w).force(), 2);
  EXPECT_EQ(Cls::peek(Lazy<long>(6L), w).force(), 60);
  EXPECT_EQ(Cls::peeks(plus(3), w).force(), 50);
  EXPECT_EQ(Laws::describe(Lower::lower(Cls::seek(Lazy<long>(8L), w))), Laws::describe(tens(8)));
  E nudged = Cls::seeks(plus(-2), w);
  EXPECT_EQ(Laws::describe(Lower::lower(nudged)), Laws::describe(tens(0)));
  EXPECT_EQ(Control::Comonad::Env::Class::ask<std::string>(nudged).force(), "env");
  Fn<long, List<long>> both([](long s) { return kit::list({s, -s}); });
  EXPECT_EQ(kit::vec(Cls::experiment(both, w)), (Vec{20, -20}));
}

TEST(ComonadStore, ThroughTracedTAndTracesThroughStoreT) {
  // TracedT over a store: positions are the store's, read at mempty.
  using Str = std::string;
  using T = Control::Comonad::Trans::Traced::TracedT<Str, StoreF<long>, long>;
  Fn<long, Fn<Str, long>> grid([](Lazy<long> i) {
    return Fn<Str, long>([i](const Str& m) { return 10 * i.force() + static_cast<long>(m.size()); });
  });
  T t(store(grid, Lazy<long>(2L)));
  EXPECT_EQ(Cls::pos<long>(t).force(), 2);
  EXPECT_EQ(Cls::peek(Lazy<long>(5L), t).force(), 50);
  EXPECT_EQ(Cls::peeks(plus(1), t).force(), 30);
  // StoreT over functions from a monoid: trace reads the function m away, at the position.
  using TS = StoreT<long, Data::Function::FnF<Str>, long>;
  TS x = storeT(Fn<Str, Fn<long, long>>([](const Str& m) {
                  return Fn<long, long>([n = static_cast<long>(m.size())](long i) { return 100 * n + i; });
                }),
                Lazy<long>(7L));
  EXPECT_EQ(Control::Comonad::Traced::Class::trace(Lazy<Str>(Str("abc")), x).force(), 307);
  EXPECT_EQ(Control::Comonad::Comonad<TS::tag>::extract(x).force(), 7);
}

// Two stores combined: functions pointwise, positions with <> (string
// positions, so the order of the <> shows).
TEST(StoreCombined, ApplicativeApplyAndComonadApply) {
  using S = std::string;
  using F = StoreF<S>;
  auto fs = store(Fn<S, Fn<long, long>>([](const S& p) {
                    return Fn<long, long>([n = static_cast<long>(p.size())](long x) { return 100 * n + x; });
                  }),
                  Lazy<S>(S("ab")));
  auto xs = store(Fn<S, long>([](const S& p) { return static_cast<long>(p.size()); }), Lazy<S>(S("c")));
  auto via_ap = Control::Applicative::Applicative<F>::ap(fs, xs);
  auto via_capply = Control::Comonad::ComonadApply<F>::capply(fs, xs);
  for (const auto& r : {via_ap, via_capply}) {
    EXPECT_EQ(*pos(r), "abc");
    EXPECT_EQ(*peek(Lazy<S>(S("xy")), r), 202);  // the function and the value both read position "xy"
  }
  auto plus = core::fn2<long, long, long>([](long a, long b) { return a + b; });
  auto lifted = Data::Functor::Apply::Apply<F>::liftF2(plus, xs, xs);
  EXPECT_EQ(*pos(lifted), "cc");
  EXPECT_EQ(*Co2::extract(lifted), 4);
  auto p = Control::Applicative::Applicative<F>::pure(Lazy<long>(9));
  EXPECT_EQ(*pos(p), "");
  EXPECT_EQ(*peek(Lazy<S>(S("anything")), p), 9);
}

}  // namespace
