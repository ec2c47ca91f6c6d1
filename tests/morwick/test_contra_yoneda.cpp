// Contravariant Yoneda and Coyoneda: fused contramapping with one underlying
// contramap per lowering (in the right order, a million deep), >$, the
// representable operations (Coyoneda's index never contramaps), the
// adjunctions, hoisting, and the covariant and contravariant forms side by
// side.
#include "Data/Functor/Contravariant/Coyoneda.hpp"
#include "Data/Functor/Contravariant/Yoneda.hpp"

#include <gtest/gtest.h>

#include <string>

#include "Data/Functor/Yoneda.hpp"
#include "Data/List.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

namespace kit = ::Test::Kit;

namespace {

using core::Fn;
using core::Lazy;
namespace Cv = Data::Functor::Contravariant;
namespace CY = Data::Functor::Contravariant::Yoneda;
namespace CC = Data::Functor::Contravariant::Coyoneda;
using Cv::Op;
using Cv::Predicate;

// A consumer with Op's values under a tag of its own whose contramap counts
// its calls.
struct CountedF {
  template <class A>
  using apply = Op<long, A>;
};
long contramaps = 0;

}  // namespace

template <>
struct Data::Functor::Contravariant::Contravariant<CountedF> : ContravariantDefaults<CountedF> {
  template <class A, class B>
  static Op<long, A> contramap(Fn<A, B> f, Op<long, B> x) {
    ++contramaps;
    return Contravariant<OpF<long>>::contramap(std::move(f), std::move(x));
  }
};
template <>
struct Data::Functor::Contravariant::Rep::Representable<CountedF> : Representable<Cv::OpF<long>> {
  using contravariant = Contravariant<CountedF>;
};

namespace {

Fn<long, long> add(long n) { return Fn<long, long>([n](const long& x) { return x + n; }); }
Fn<long, long> mul(long n) { return Fn<long, long>([n](const long& x) { return x * n; }); }
Op<long, long> minus() { return Cv::op(Fn<long, long>([](const long& x) { return -x; })); }

struct YonedaFx {
  static auto lift(Op<long, long> v) { return CY::liftYoneda<CountedF>(v); }
  template <class Y>
  static auto lower(const Y& y) { return CY::lowerYoneda(y); }
};
struct CoyonedaFx {
  static auto lift(Op<long, long> v) { return CC::liftCoyoneda<CountedF>(v); }
  template <class C>
  static auto lower(const C& c) { return CC::lowerCoyoneda(c); }
};

template <class Fx>
class Deferred : public ::testing::Test {
 protected:
  void SetUp() override { contramaps = 0; }
};
using Forms = ::testing::Types<YonedaFx, CoyonedaFx>;
TYPED_TEST_SUITE(Deferred, Forms);

// contramap g2 (contramap g1 y) lowers to contramap (g1 ∘ g2) v: g2 is
// applied to the input first.
TYPED_TEST(Deferred, OneUnderlyingContramapWithTheCompositeInOrder) {
  auto y = TypeParam::lift(minus());
  EXPECT_EQ(TypeParam::lower(y).getOp()(5L), -5);  // lower . lift = contramap id
  EXPECT_EQ(contramaps, 1);
  auto z = Cv::contramap(mul(10), Cv::contramap(add(1), y));
  EXPECT_EQ(contramaps, 1);
  Op<long, long> low = TypeParam::lower(z);
  EXPECT_EQ(contramaps, 2);
  EXPECT_EQ(low.getOp()(2L), -21);
}

TYPED_TEST(Deferred, MillionContramapsThenLowering) {
  const long n = kit::stress(1'000'000);
  auto y = TypeParam::lift(minus());
  Fn<long, long> inc = add(1);
  for (long i = 0; i < n; ++i) y = Cv::contramap(inc, y);
  Op<long, long> low = TypeParam::lower(y);
  EXPECT_EQ(contramaps, 1);
  EXPECT_EQ(low.getOp()(0L), -n);
}

// x >$ c answers as v does at the stored function's k x, whatever the input;
// k x is computed once and shared.
TYPED_TEST(Deferred, CreplaceIgnoresItsInput) {
  long calls = 0;
  Fn<long, long> k([&calls](const long& x) {
    ++calls;
    return x * 2;
  });
  auto y = Cv::contramap(k, TypeParam::lift(minus()));
  auto r = Cv::creplace<std::string>(Lazy<long>(21L), y);
  Op<long, std::string> low = TypeParam::lower(r);
  for (const char* s : {"a", "bb", "ccc"}) EXPECT_EQ(low.getOp()(std::string(s)), -42);
  EXPECT_EQ(calls, 1);
}

// ---------------------------------------------------------------------------
// Representable

using E = Data::Either::Either<long, long>;
Fn<long, E> negativeIsRight() {
  return Fn<long, E>([](const long& b) { return b < 0 ? E::right(100L) : E::left(b + 1); });
}

TEST(ContraYonedaRep, ThroughTheLoweredValue) {
  using R = Cv::Rep::Representable<CY::YonedaF<Cv::OpF<long>>>;
  auto y = R::tabulate(mul(3));
  EXPECT_EQ(*Cv::Rep::index(y, Lazy<long>(4L)), 12);
  auto z = R::contramapWithRep(negativeIsRight(), y);
  EXPECT_EQ(*Cv::Rep::index(z, Lazy<long>(4L)), 15);
  EXPECT_EQ(*Cv::Rep::index(z, Lazy<long>(-4L)), 100);
}

// index (Coyoneda k v) a = index v (k a), without any contramap of F.
TEST(ContraCoyonedaRep, IndexReadsThroughTheStoredFunction) {
  contramaps = 0;
  auto c = Cv::contramap(add(1), CC::coyoneda<CountedF>(mul(10), minus()));
  using R = Cv::Rep::Representable<CC::CoyonedaF<CountedF>>;
  EXPECT_EQ(*R::index(c).call(Lazy<long>(2L)), -30);
  EXPECT_EQ(*R::index(R::tabulate(mul(3))).call(Lazy<long>(5L)), 15);
  EXPECT_EQ(contramaps, 0);
}

// contramapWithRep: Left a reads v at k a; an always-Right h never consults
// the stored function or the consumer.
TEST(ContraCoyonedaRep, ContramapWithRep) {
  using R = Cv::Rep::Representable<CC::CoyonedaF<Cv::OpF<long>>>;
  auto c = CC::coyoneda(mul(10), minus());
  auto d = R::contramapWithRep(negativeIsRight(), c);
  EXPECT_EQ(*R::index(d).call(Lazy<long>(2L)), -30);
  EXPECT_EQ(*R::index(d).call(Lazy<long>(-2L)), 100);
  auto broken = CC::coyoneda(kit::never<long, long>(), Op<long, long>(kit::undefined<Op<long, long>>()));
  Fn<long, E> always([](Lazy<long>) { return E::right(7L); });
  EXPECT_EQ(*R::index(R::contramapWithRep(always, broken)).call(Lazy<long>(1L)), 7);
}

// ---------------------------------------------------------------------------
// Adjunctions: unit a asks a consumer about a; leftAdjunct h a b = h b a.

Fn<long, bool> above(long n) { return Fn<long, bool>([n](const long& x) { return x > n; }); }

template <class Lift, class Lower>
void checkAdjunction(Lift lift, Lower lower) {
  using F = core::TagOf<decltype(lift(Cv::predicate(above(0))))>;
  using Adj = Cv::Adjunction::Adjunction<F, F>;
  auto k = lift(Cv::predicate(above(2)));
  EXPECT_TRUE(lower(Adj::unit(Lazy<long>(3L))).getPredicate()(k));
  EXPECT_FALSE(lower(Adj::counit(Lazy<long>(1L))).getPredicate()(k));
  using PL = decltype(k);
  Fn<long, PL> h([lift](const long& b) { return lift(Cv::predicate(above(b))); });
  auto l = Adj::leftAdjunct(h);
  auto r = Adj::rightAdjunct(h);
  EXPECT_TRUE(lower(l(5L)).getPredicate()(1L));   // h 1 5: 5 > 1
  EXPECT_FALSE(lower(r(1L)).getPredicate()(5L));  // h 5 1: 1 > 5
  // The underlying adjunct runs only when the lifted value is lowered and
  // asked.
  auto lazy = Adj::leftAdjunct(kit::never<long, PL>())(1L);
  auto asked = lower(lazy);
  kit::expect_error([&] { (void)asked.getPredicate()(1L); }, "Test.Kit: never-called function was called");
}

TEST(ContraAdjunctions, YonedaAndCoyonedaOverPredicate) {
  checkAdjunction([](const Predicate<long>& p) { return CY::liftYoneda(p); },
                  [](const auto& y) { return CY::lowerYoneda(y); });
  checkAdjunction([](const Predicate<long>& p) { return CC::liftCoyoneda(p); },
                  [](const auto& c) { return CC::lowerCoyoneda(c); });
}

// ---------------------------------------------------------------------------

// Natural transformations from Op long to Predicate.
struct Failing {
  template <class X>
  Predicate<X> operator()(Op<long, X>) const {
    core::error("hoist ran");
  }
};
struct Positive {
  template <class X>
  Predicate<X> operator()(Op<long, X> o) const {
    return Cv::predicate(core::compose(Fn<long, bool>([](const long& x) { return x > 0; }), o.getOp()));
  }
};

TEST(ContraCoyonedaHoist, TheTransformationRunsWhenTheConsumerIsDemanded) {
  auto c = CC::hoistCoyoneda(Failing{}, CC::coyoneda(add(1), minus()));
  auto moved = Cv::contramap(mul(2), c);
  kit::expect_error([&] { (void)CC::lowerCoyoneda(moved).getPredicate()(1L); }, "hoist ran");

  auto p = CC::hoistCoyoneda(Positive{}, CC::coyoneda(add(1), minus()));
  EXPECT_TRUE(CC::lowerCoyoneda(p).getPredicate()(-3L));
  EXPECT_FALSE(CC::lowerCoyoneda(p).getPredicate()(3L));
}

// A typed body, and the covariant and contravariant forms side by side: the
// reused names stay apart by namespace.
TEST(ContraYoneda, TypedBodyAndTheCovariantFormAlongside) {
  Predicate<long> big = Cv::predicate(above(10));
  auto y = CY::yoneda<Cv::PredicateF, long>([big](auto k) { return Cv::contramap(k, big); });
  EXPECT_TRUE(CY::lowerYoneda(Cv::contramap(mul(5), y)).getPredicate()(3L));

  using Data::Functor::Yoneda::liftYoneda;
  using Data::Functor::Yoneda::lowerYoneda;
  auto forward = liftYoneda(kit::list({1, 2}));
  auto backward = CY::liftYoneda(big);
  EXPECT_EQ(kit::vec(lowerYoneda(Data::Functor::fmap(mul(20), forward))), (std::vector<long>{20, 40}));
  EXPECT_FALSE(CY::lowerYoneda(Cv::contramap(mul(2), backward)).getPredicate()(5L));
}

}  // namespace
