// Contravariant representable functors: index after tabulate, contramapRep
// and contramapWithRep for every instance (and the class default through a
// consumer that defines only tabulate and index), what Proxy and U1 force,
// the laziness of the products, and tabulated.
#include "Data/Functor/Contravariant/Rep.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Functor/Identity.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

namespace kit = ::Test::Kit;

namespace {

using core::Fn;
using core::Lazy;
namespace Cv = Data::Functor::Contravariant;
using namespace Data::Functor::Contravariant::Rep;
using Data::Either::Either;
using Data::Tuple::Pair;

// A consumer that reuses Op's values under a tag of its own and defines only
// tabulate and index: contramapWithRep is the class default.
struct AnswerF {
  template <class A>
  using apply = Cv::Op<long, A>;
};

}  // namespace

template <>
struct Data::Functor::Contravariant::Rep::Representable<AnswerF> : RepresentableDefaults<AnswerF> {
  using rep = long;
  template <class A>
  static Cv::Op<long, A> tabulate(Fn<A, long> h) {
    return Cv::op(std::move(h));
  }
  template <class A>
  static Fn<A, long> index(Cv::Op<long, A> x) {
    return x.getOp();
  }
};

namespace {

std::string show(long r) { return std::to_string(r); }
std::string show(bool r) { return r ? "T" : "F"; }
template <class X, class Y>
std::string show(const Pair<X, Y>& p) {
  return "(" + show(*p.first()) + "," + show(*p.second()) + ")";
}

Fn<long, long> square() { return Fn<long, long>([](const long& x) { return x * x; }); }
Fn<long, bool> positive() { return Fn<long, bool>([](const long& x) { return x > 0; }); }
template <class X, class Y>
Fn<long, Pair<X, Y>> both(Fn<long, X> f, Fn<long, Y> g) {
  return Fn<long, Pair<X, Y>>([f, g](Lazy<long> a) { return Data::Tuple::pair(f.defer(a), g.defer(a)); });
}

// Each instance with a function into its answers, one fixed answer, and a
// value that fails wherever it is consulted (a product is itself evaluated:
// only its halves fail).
template <class F>
core::App<F, long> undefinedAt() {
  return core::App<F, long>(kit::undefined<core::App<F, long>>());
}
struct OpFx {
  using F = Cv::OpF<long>;
  static Fn<long, long> h() { return square(); }
  static long answer() { return -1; }
  static core::App<F, long> broken() { return undefinedAt<F>(); }
};
struct PredicateFx {
  using F = Cv::PredicateF;
  static Fn<long, bool> h() { return positive(); }
  static bool answer() { return true; }
  static core::App<F, long> broken() { return undefinedAt<F>(); }
};
struct ProductFx {
  using F = Data::Functor::Product::ProductF<Cv::OpF<long>, Cv::PredicateF>;
  static Fn<long, Pair<long, bool>> h() { return both(square(), positive()); }
  static Pair<long, bool> answer() { return Data::Tuple::pair<long, bool>(-1L, true); }
  static core::App<F, long> broken() { return Data::Functor::Product::Pair(undefinedAt<Cv::OpF<long>>(), undefinedAt<Cv::PredicateF>()); }
};
struct Prod1Fx {
  using F = Data::Generics::Prod1F<Cv::PredicateF, Cv::OpF<long>>;
  static Fn<long, Pair<bool, long>> h() { return both(positive(), square()); }
  static Pair<bool, long> answer() { return Data::Tuple::pair<bool, long>(false, -1L); }
  static core::App<F, long> broken() { return Data::Generics::prod1(undefinedAt<Cv::PredicateF>(), undefinedAt<Cv::OpF<long>>()); }
};
struct DefaultFx {
  using F = AnswerF;
  static Fn<long, long> h() { return square(); }
  static long answer() { return 7; }
  static core::App<F, long> broken() { return undefinedAt<F>(); }
};

const std::vector<long> kInputs = {-3, 0, 2, 5};

template <class Fx>
class ContraRep : public ::testing::Test {
 protected:
  using F = typename Fx::F;
  using R = Representable<F>;
  static std::vector<std::string> answers(const core::App<F, long>& x, Fn<long, long> pre = core::id<long>()) {
    auto ix = R::index(x);
    std::vector<std::string> out;
    for (long a : kInputs) out.push_back(show(*ix.call(pre.call(a))));
    return out;
  }
};
using Instances = ::testing::Types<OpFx, PredicateFx, ProductFx, Prod1Fx, DefaultFx>;
TYPED_TEST_SUITE(ContraRep, Instances);

TYPED_TEST(ContraRep, IndexAfterTabulateAndContramapRep) {
  using R = typename TestFixture::R;
  auto h = TypeParam::h();
  auto x = R::tabulate(h);
  std::vector<std::string> expected;
  for (long a : kInputs) expected.push_back(show(h(a)));
  EXPECT_EQ(this->answers(x), expected);
  // contramapRep g (tabulate h) indexes as h ∘ g
  Fn<long, long> g([](const long& a) { return a - 1; });
  EXPECT_EQ(this->answers(contramapRep(g, x)), this->answers(x, g));
}

// Left a answers as x does for a; Right r answers r; with an h that always
// answers Right, x is never consulted.
TYPED_TEST(ContraRep, ContramapWithRep) {
  using R = typename TestFixture::R;
  using F = typename TestFixture::F;
  using Rp = Rep<F>;
  using E = Either<long, Rp>;
  auto x = R::tabulate(TypeParam::h());
  Rp fixed = TypeParam::answer();
  Fn<long, E> h([fixed](const long& b) { return b < 0 ? E::right(fixed) : E::left(b + 1); });
  auto y = R::contramapWithRep(h, x);
  std::vector<std::string> expected;
  for (long b : kInputs) expected.push_back(b < 0 ? show(fixed) : show(*R::index(x).call(b + 1)));
  EXPECT_EQ(this->answers(y), expected);

  Fn<long, E> always([fixed](Lazy<long>) { return E::right(fixed); });
  auto z = R::contramapWithRep(always, TypeParam::broken());
  EXPECT_EQ(this->answers(z), std::vector<std::string>(kInputs.size(), show(fixed)));
}

// Proxy and U1 answer () after evaluating the value; tabulate never calls h.
TEST(ContraRepNothing, AnswersUnitAfterEvaluatingTheValue) {
  using P = Data::Proxy::Proxy<long>;
  using U = Data::Generics::U1<long>;
  using E = Either<long, Unit>;
  auto p = Representable<Data::Proxy::ProxyF>::tabulate(kit::never<long, Unit>());
  EXPECT_NO_THROW(*index(p, Lazy<long>(1L)));
  auto u = Representable<Data::Generics::U1F>::tabulate(kit::never<long, Unit>());
  EXPECT_NO_THROW(*index(u, Lazy<long>(1L)));

  P badP(kit::undefined<P>());
  U badU(kit::undefined<U>());
  kit::expect_error([&] { *index(badP, Lazy<long>(1L)); }, kit::kUndefined);
  kit::expect_error([&] { *index(badU, Lazy<long>(1L)); }, kit::kUndefined);
  // contramapWithRep forces the value only when its result is demanded.
  P mappedP = contramapWithRep(kit::never<long, E>(), badP);
  U mappedU = contramapWithRep(kit::never<long, E>(), badU);
  kit::expect_error([&] { mappedP.whnf(); }, kit::kUndefined);
  kit::expect_error([&] { mappedU.whnf(); }, kit::kUndefined);
  EXPECT_NO_THROW(contramapWithRep(kit::never<long, E>(), p).whnf());
}

// The answer of a product is a pair whose components are computed on
// demand, each from its own half.
TEST(ContraRepProduct, EachAnswerFromItsOwnHalf) {
  using Pr = Data::Functor::Product::Product<Cv::OpF<long>, Cv::PredicateF, long>;
  Pr p = Data::Functor::Product::Pair(Cv::op(square()),
                                      Cv::Predicate<long>(kit::undefined<Cv::Predicate<long>>()));
  Pair<long, bool> r = *index(p, Lazy<long>(4L));
  EXPECT_EQ(*r.first(), 16);
  kit::expect_error([&] { *r.second(); }, kit::kUndefined);

  // Right (r1, r2): each half takes only its own component.
  using E = Either<long, Pair<long, bool>>;
  Fn<long, E> h([](Lazy<long>) { return E::right(Data::Tuple::pair<long, bool>(5L, kit::undefined<bool>())); });
  Pair<long, bool> s = *index(contramapWithRep(h, p), Lazy<long>(0L));
  EXPECT_EQ(*s.first(), 5);
  kit::expect_error([&] { *s.second(); }, kit::kUndefined);
}

// tabulated: the tabulate/index isomorphism lifted through a profunctor
// (functions here) and a functor (Identity).
TEST(ContraRepTabulated, DimapsTabulateAndIndex) {
  using O = Cv::Op<long, long>;
  using Data::Functor::Identity::Identity;
  Fn<O, Identity<O>> p([](const O& x) {
    return Data::Functor::Identity::identity(Lazy<O>(contramapRep(Fn<long, long>([](const long& a) { return a + 1; }), x)));
  });
  auto t = tabulated<Cv::OpF<long>, Cv::OpF<long>, Data::Profunctor::FnP, Data::Functor::Identity::IdentityF, long,
                     long>(p);
  Fn<long, long> out = *t(square()).run();
  EXPECT_EQ(out(3L), 16);
}

}  // namespace
