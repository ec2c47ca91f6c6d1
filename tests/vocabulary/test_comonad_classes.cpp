// The comonad effect classes ComonadEnv, ComonadTraced, ComonadHoist and
// ComonadCofree, through the instances of pairs, functions, EnvT, TracedT
// and Cofree (the store's are in test_comonad_store.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Control/Comonad/Cofree.hpp"
#include "Control/Comonad/Cofree/Class.hpp"
#include "Control/Comonad/Env/Class.hpp"
#include "Control/Comonad/Hoist/Class.hpp"
#include "Control/Comonad/Trans/Env.hpp"
#include "Control/Comonad/Trans/Traced.hpp"
#include "Control/Comonad/Traced/Class.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Data/Tuple.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

namespace {

namespace kit = ::Test::Kit;
using core::Fn;
using core::Lazy;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
using Data::List::List;
using Data::List::ListF;
using Data::Maybe::Maybe;
using Data::Maybe::MaybeF;
using Str = std::string;
namespace EnvC = Control::Comonad::Env::Class;
namespace TracedC = Control::Comonad::Traced::Class;
namespace HoistC = Control::Comonad::Hoist::Class;
namespace CofreeC = Control::Comonad::Cofree::Class;
using Control::Comonad::Trans::Env::EnvT;
using Control::Comonad::Trans::Env::EnvTTrans;
using Control::Comonad::Trans::Traced::TracedT;
using Control::Comonad::Trans::Traced::TracedTTrans;

Lazy<Str> s(const char* x) { return Lazy<Str>(Str(x)); }

// The length of the text a traced value is read at, plus the focus offset.
Fn<Str, long> lengthPlus(long n) {
  return Fn<Str, long>([n](const Str& m) { return static_cast<long>(m.size()) + n; });
}
TracedT<Str, IdentityF, long> traced(long n) {
  return TracedT<Str, IdentityF, long>(Data::Functor::Identity::identity(Lazy<Fn<Str, long>>(lengthPlus(n))));
}

TEST(ComonadEnv, AskAndAsksAcrossInstances) {
  auto p = Data::Tuple::pair(s("env"), Lazy<long>(1L));
  EXPECT_EQ(EnvC::ask<Str>(p).force(), "env");
  Fn<Str, long> size([](const Str& e) { return static_cast<long>(e.size()); });
  EXPECT_EQ(EnvC::asks(size, p).force(), 3);
  auto e = Control::Comonad::Trans::Env::envT(s("outer"), Data::Functor::Identity::identity<long>(2L));
  EXPECT_EQ(EnvC::ask<Str>(e).force(), "outer");
  // Through TracedT: the environment of the comonad underneath.
  using T = TracedT<Str, Data::Tuple::PairF<Str>, long>;
  T t(Data::Tuple::pair(s("below"), Lazy<Fn<Str, long>>(lengthPlus(0))));
  EXPECT_EQ(EnvC::ask<Str>(t).force(), "below");
  // ask does not look at the value until demanded.
  auto undefinedPair = Data::Tuple::Pair<Str, long>(kit::undefined<Data::Tuple::Pair<Str, long>>());
  Lazy<Str> later = EnvC::ask<Str>(undefinedPair);
  kit::expect_error([&] { later.force(); }, kit::kUndefined);
}

TEST(ComonadTraced, TraceReadsAwayFromTheFocus) {
  EXPECT_EQ(TracedC::trace(s("abc"), lengthPlus(10)).force(), 13);
  EXPECT_EQ(TracedC::trace(s("ab"), traced(100)).force(), 102);
  // traces f w = trace (f (extract w)) w: the focus value chooses the offset.
  Fn<long, Str> stars([](long n) { return Str(static_cast<std::size_t>(n), '*'); });
  EXPECT_EQ(TracedC::traces(stars, traced(2)).force(), 4);
  // Through EnvT over a traced comonad.
  auto e = Control::Comonad::Trans::Env::envT(s("env"), traced(5));
  EXPECT_EQ(TracedC::trace(s("xyz"), e).force(), 8);
}

TEST(ComonadHoist, ReplacesTheUnderlyingComonad) {
  // Identity to a pair labelled "moved", at whatever element type the transformer stores.
  auto label = [](auto x) { return Data::Tuple::pair(s("moved"), x.run()); };
  auto e = Control::Comonad::Trans::Env::envT(s("env"), Data::Functor::Identity::identity<long>(4L));
  auto he = HoistC::cohoist<EnvTTrans<Str>>(label, e);
  static_assert(std::is_same_v<decltype(he), EnvT<Str, Data::Tuple::PairF<Str>, long>>);
  EXPECT_EQ(EnvC::ask<Str>(he).force(), "env");
  EXPECT_EQ(he.lower().second().force(), 4);
  auto ht = HoistC::cohoist<TracedTTrans<Str>>(label, traced(1));
  EXPECT_EQ(TracedC::trace(s("ab"), ht).force(), 3);
  EXPECT_EQ(EnvC::ask<Str>(ht).force(), "moved");
  // The transformation runs only when the new comonad is demanded.
  auto failing = [](auto x) -> Data::Tuple::Pair<Str, core::ElemOf<decltype(x)>> { core::error("hoisted"); };
  auto lazy = HoistC::cohoist<EnvTTrans<Str>>(failing, e);
  EXPECT_EQ(EnvC::ask<Str>(lazy).force(), "env");
  kit::expect_error([&] { Control::Comonad::Comonad<decltype(lazy)::tag>::extract(lazy).force(); }, "hoisted");
}

TEST(ComonadCofree, UnwrapShowsTheNextLayer) {
  using Control::Comonad::Cofree::coiter;
  // The naturals as a stream, and the countdown from 3 as a non-empty list.
  auto nats = coiter(Fn<long, Identity<long>>([](long n) { return Data::Functor::Identity::identity<long>(n + 1); }),
                     Lazy<long>(0L));
  auto next = Identity<decltype(nats)>(CofreeC::unwrap<IdentityF>(nats)).run().force();
  EXPECT_EQ(next.extract().force(), 1);
  auto down = coiter(Fn<long, Maybe<long>>([](long n) { return n > 1 ? Data::Maybe::Just<long>(n - 1) : Maybe<long>(); }),
                     Lazy<long>(3L));
  std::vector<long> labels;
  for (Maybe<decltype(down)> m = Data::Maybe::Just<decltype(down)>(down); m.isJust();) {
    auto w = m.fromJust().force();
    labels.push_back(w.extract().force());
    m = CofreeC::unwrap<MaybeF>(w);
  }
  EXPECT_EQ(labels, (std::vector<long>{3, 2, 1}));
  // unwrap does not look at the tree until the layer is demanded.
  using C = Control::Comonad::Cofree::Cofree<ListF, long>;
  List<C> layer = CofreeC::unwrap<ListF>(C(kit::undefined<C>()));
  kit::expect_error([&] { layer.null(); }, kit::kUndefined);
}

}  // namespace
