// Contravariant adjunctions: the Op and Predicate instances, the class
// defaults (through a consumer that defines only unit and counit), the free
// functions, and the AdjointT monad over Identity, which for Op r is the
// continuation monad.
#include "Data/Functor/Contravariant/Adjunction.hpp"

#include <gtest/gtest.h>

#include <string>

#include "Control/Monad/Trans/Contravariant/Adjoint.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/Tuple.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

namespace kit = ::Test::Kit;

namespace {

using core::Fn;
using core::Lazy;
namespace Cv = Data::Functor::Contravariant;
using namespace Data::Functor::Contravariant::Adjunction;
using Cv::Op;
using Cv::Predicate;

// A consumer with Op's values under a tag of its own whose adjunction defines
// only unit and counit: leftAdjunct and rightAdjunct are the defaults.
struct AskF {
  template <class A>
  using apply = Op<long, A>;
};

}  // namespace

template <>
struct Data::Functor::Contravariant::Contravariant<AskF> : Contravariant<Cv::OpF<long>> {};
template <>
struct Data::Functor::Contravariant::Rep::Representable<AskF> : Representable<Cv::OpF<long>> {
  using contravariant = Contravariant<AskF>;
};
template <>
struct Data::Functor::Contravariant::Adjunction::Adjunction<AskF, AskF> : AdjunctionDefaults<AskF, AskF> {
  template <class A>
  static Op<long, Op<long, A>> unit(Lazy<A> a) {
    return Adjunction<Cv::OpF<long>, Cv::OpF<long>>::unit(std::move(a));
  }
  template <class A>
  static Op<long, Op<long, A>> counit(Lazy<A> a) {
    return unit(std::move(a));
  }
};

namespace {

// Each instance with a consumer k of longs and a curried h : long -> F long.
struct OpFx {
  using F = Cv::OpF<long>;
  using Ans = long;
  static Op<long, long> k() { return Cv::op(Fn<long, long>([](const long& x) { return 10 * x; })); }
  static Fn<long, Op<long, long>> h() {
    return Fn<long, Op<long, long>>(
        [](const long& b) { return Cv::op(Fn<long, long>([b](const long& a) { return 100 * b + a; })); });
  }
  static long run(const Op<long, long>& x, long a) { return x.getOp()(a); }
};
struct PredicateFx {
  using F = Cv::PredicateF;
  using Ans = bool;
  static Predicate<long> k() { return Cv::predicate(Fn<long, bool>([](const long& x) { return x > 2; })); }
  static Fn<long, Predicate<long>> h() {
    return Fn<long, Predicate<long>>(
        [](const long& b) { return Cv::predicate(Fn<long, bool>([b](const long& a) { return a < b; })); });
  }
  static bool run(const Predicate<long>& x, long a) { return x.getPredicate()(a); }
};
struct DefaultsFx : OpFx {
  using F = AskF;
};

template <class Fx>
class ContraAdjunction : public ::testing::Test {};
using Instances = ::testing::Types<OpFx, PredicateFx, DefaultsFx>;
TYPED_TEST_SUITE(ContraAdjunction, Instances);

// unit a applied to k is k a (counit likewise); leftAdjunct h a b = h b a
// (rightAdjunct likewise).
TYPED_TEST(ContraAdjunction, UnitAsksAndAdjunctsSwap) {
  using F = typename TypeParam::F;
  using Adj = Adjunction<F, F>;
  static_assert(IsAdjunction<F, F>);
  auto k = TypeParam::k();
  for (long a : {1L, 3L}) {
    auto u = Adj::unit(Lazy<long>(a));
    auto c = Adj::counit(Lazy<long>(a));
    EXPECT_EQ(*Cv::Rep::index(u, Lazy<decltype(k)>(k)), TypeParam::run(k, a)) << a;
    EXPECT_EQ(*Cv::Rep::index(c, Lazy<decltype(k)>(k)), TypeParam::run(k, a)) << a;
  }
  auto h = TypeParam::h();
  auto l = Adj::leftAdjunct(h);
  auto r = Adj::rightAdjunct(h);
  for (long a : {1L, 4L})
    for (long b : {2L, 5L}) {
      EXPECT_EQ(TypeParam::run(l(a), b), TypeParam::run(h(b), a));
      EXPECT_EQ(TypeParam::run(r(a), b), TypeParam::run(h(b), a));
    }
}

TEST(ContraAdjunctionFree, ContrarepAndCoindex) {
  // contrarepAdjunction h = leftAdjunct h (): the predicate asking h a about ()
  Fn<long, Predicate<Unit>> h([](const long& a) {
    return Cv::predicate(Fn<Unit, bool>([a](Lazy<Unit>) { return a % 2 == 0; }));
  });
  Predicate<long> even = contrarepAdjunction(h);
  EXPECT_TRUE(even.getPredicate()(4L));
  EXPECT_FALSE(even.getPredicate()(3L));
  // coindexAdjunction x a = the predicate on () that asks x about a
  auto back = coindexAdjunction(even);
  EXPECT_TRUE(back(6L).getPredicate()(Unit{}));
  EXPECT_FALSE(back(7L).getPredicate()(Unit{}));
}

TEST(ContraAdjunctionFree, Adjuncted) {
  using O = Op<long, long>;
  using Data::Functor::Identity::Identity;
  using Data::Functor::Identity::IdentityF;
  // p : (long -> Op long) -> Identity (long -> Op long), flipping the sign of
  // the consumers' answers
  Fn<Fn<long, O>, Identity<Fn<long, O>>> p([](const Fn<long, O>& g) {
    Fn<long, O> neg([g](Lazy<long> a) {
      O x = g(a);
      return Cv::op(Fn<long, long>([x](Lazy<long> b) { return -x.getOp()(b); }));
    });
    return Data::Functor::Identity::identity(Lazy<Fn<long, O>>(neg));
  });
  auto q = adjuncted<Cv::OpF<long>, Cv::OpF<long>, Data::Profunctor::FnP, IdentityF, long, long, long, long>(p);
  Fn<long, O> h = OpFx::h();
  Fn<long, O> out = *q(h).run();
  // rightAdjunct (neg (leftAdjunct h)) b a = -(h b a)
  EXPECT_EQ(out(2L).getOp()(7L), -(OpFx::h()(2L).getOp()(7L)));
}

// ---------------------------------------------------------------------------
// AdjointT over Identity

namespace Adj = Control::Monad::Trans::Contravariant::Adjoint;
using Data::Functor::Identity::IdentityF;

// With Predicate, pure a is the predicate on predicates asking whether a
// predicate holds of a.
TEST(ContraAdjointT, PurePredicateAsksAboutTheValue) {
  using M = Control::Applicative::Applicative<Adj::AdjointTF<Cv::PredicateF, Cv::PredicateF, IdentityF>>;
  auto x = M::pure(Lazy<long>(3L));
  Predicate<Predicate<long>> q = Adj::runAdjoint(x);
  EXPECT_TRUE(q.getPredicate()(PredicateFx::k()));
  EXPECT_FALSE(q.getPredicate()(Cv::predicate(Fn<long, bool>([](const long& a) { return a > 5; }))));
  // adjoint and runAdjoint are inverse
  Predicate<Predicate<long>> back = Adj::runAdjoint(Adj::adjoint<Cv::PredicateF, Cv::PredicateF, long>(q));
  EXPECT_FALSE(back.getPredicate()(Cv::predicate(Fn<long, bool>([](const long& a) { return a > 5; }))));
}

// With Op r, Adjoint is the continuation monad (a -> r) -> r: run a value
// with a final continuation.
using T = Adj::AdjointTF<Cv::OpF<std::string>, Cv::OpF<std::string>, IdentityF>;
template <class A>
using C = Adj::Adjoint<Cv::OpF<std::string>, Cv::OpF<std::string>, A>;
using Mo = Control::Monad::Monad<T>;
using Ap = Control::Applicative::Applicative<T>;

std::string runWith(const C<long>& x) {
  auto fin = Cv::op(Fn<long, std::string>([](const long& a) { return "<" + std::to_string(a) + ">"; }));
  return Adj::runAdjoint(x).getOp()(fin);
}
// callCC-free effect: a computation that answers without its continuation.
C<long> abort(std::string s) {
  using K = Op<std::string, long>;
  return Adj::adjoint<Cv::OpF<std::string>, Cv::OpF<std::string>, long>(
      Cv::op(Fn<K, std::string>([s](Lazy<K>) { return s; })));
}

TEST(ContraAdjointT, ContinuationMonad) {
  Fn<long, C<long>> k([](const long& a) { return Ap::pure(Lazy<long>(a * 10)); });
  Fn<long, C<long>> half([](const long& a) { return a % 2 ? abort("odd") : Ap::pure(Lazy<long>(a / 2)); });
  auto three = Ap::pure(Lazy<long>(3L));
  EXPECT_EQ(runWith(three), "<3>");
  // pure a >>= k = k a;  m >>= pure = m;  associativity
  EXPECT_EQ(runWith(Mo::bind(three, k)), "<30>");
  EXPECT_EQ(runWith(Mo::bind(three, Fn<long, C<long>>([](Lazy<long> a) { return Ap::pure(a); }))), "<3>");
  EXPECT_EQ(runWith(Mo::bind(Mo::bind(three, k), half)), "<15>");
  EXPECT_EQ(runWith(Mo::bind(three, Fn<long, C<long>>([k, half](Lazy<long> a) { return Mo::bind(k(a), half); }))),
            "<15>");
  // an aborting step drops the rest
  EXPECT_EQ(runWith(Mo::bind(Mo::bind(three, half), k)), "odd");
  EXPECT_EQ(runWith(Mo::then(abort("stop"), three)), "stop");

  Fn<long, long> inc([](const long& a) { return a + 1; });
  EXPECT_EQ(runWith(Data::Functor::Functor<T>::fmap(inc, three)), "<4>");
  EXPECT_EQ(runWith(Data::Functor::Functor<T>::replace(Lazy<long>(8L), three)), "<8>");
  auto plus = core::fn2<long, long, long>([](long a, long b) { return 10 * a + b; });
  EXPECT_EQ(runWith(Ap::liftA2(plus, three, Ap::pure(Lazy<long>(4L)))), "<34>");
  EXPECT_EQ(runWith(Ap::ap(Ap::pure(Lazy<Fn<long, long>>(inc)), three)), "<4>");
  EXPECT_EQ(runWith(Ap::seqR(three, Ap::pure(Lazy<long>(5L)))), "<5>");
  EXPECT_EQ(runWith(Ap::seqL(three, abort("left"))), "left");
}

// Over the environment comonad (pairs with a long), extend hands the
// environment on to the continuation of >>=: a step that reads it sees it.
TEST(ContraAdjointT, TheComonadsContextReachesEveryStep) {
  using W = Data::Tuple::PairF<long>;
  using TW = Adj::AdjointTF<Cv::OpF<std::string>, Cv::OpF<std::string>, W>;
  using K = Op<std::string, long>;
  using Env = Data::Tuple::Pair<long, K>;
  using TA = Adj::AdjointT<Cv::OpF<std::string>, Cv::OpF<std::string>, W, long>;
  // addEnv a = the step asking its continuation about a + environment
  Fn<long, TA> addEnv([](const long& a) {
    return TA(Cv::op(Fn<Env, std::string>([a](const Env& w) { return (*w.second()).getOp()(a + *w.first()); })));
  });
  auto x = Control::Monad::Monad<TW>::bind(Control::Applicative::Applicative<TW>::pure(Lazy<long>(3L)), addEnv);
  auto y = Data::Functor::Functor<TW>::fmap(Fn<long, long>([](const long& a) { return 2 * a; }), x);
  K fin = Cv::op(Fn<long, std::string>([](const long& a) { return "<" + std::to_string(a) + ">"; }));
  EXPECT_EQ(y.runAdjointT().getOp()(Data::Tuple::pair(Lazy<long>(7L), Lazy<K>(fin))), "<20>");
}

}  // namespace
