// Distributive: the laws for Identity (which defines distribute) and a
// test-only pair (which defines only collect), distributeM and collectM
// through a monad's bind and return, and laziness in the outer structure.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "Control/Monad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Distributive.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Test/Kit.hpp"

namespace {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;
using Data::Distributive::Distributive;
using Data::Functor::Functor;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
using Data::List::List;
using Data::List::ListF;
using Data::Maybe::Maybe;
using Data::Maybe::MaybeF;

namespace L = Data::List;

// Two values side by side: the functions from a two-element index.
struct PairF;
template <class A>
struct Pair {
  using tag = PairF;
  using elem = A;
  Lazy<A> first, second;
};
struct PairF {
  template <class A>
  using apply = Pair<A>;
};

}  // namespace

template <>
struct Data::Functor::Functor<PairF> : FunctorDefaults<PairF> {
  template <class A, class B>
  static Pair<B> fmap(Fn<A, B> f, Pair<A> p) {
    return {f.defer(p.first), f.defer(p.second)};
  }
};

// collect f x = Pair (fmap (first . f) x) (fmap (second . f) x)
template <>
struct Data::Distributive::Distributive<PairF> : DistributiveDefaults<PairF> {
  template <class A, class GB, class FA>
  static Pair<App<TagOf<FA>, ElemOf<GB>>> collect(Fn<A, GB> f, FA x) {
    using F = TagOf<FA>;
    using B = ElemOf<GB>;
    Fn<A, B> first([f](Lazy<A> a) { return f(a).first; });
    Fn<A, B> second([f](Lazy<A> a) { return f(a).second; });
    return {Lazy<App<F, B>>(Functor<F>::fmap(first, x)),
            Lazy<App<F, B>>(Functor<F>::fmap(second, x))};
  }
};

namespace {

using ::Test::Kit::value;

// The distributive functors under test: build a value from its positions,
// and read the positions back.
struct IdentityFx {
  using G = IdentityF;
  template <class A>
  static Identity<A> tabulate(std::function<Lazy<A>(int)> at) {
    return Data::Functor::Identity::identity(at(0));
  }
  template <class A>
  static std::vector<Lazy<A>> positions(const Identity<A>& x) {
    return {x.run()};
  }
};
struct PairFx {
  using G = PairF;
  template <class A>
  static Pair<A> tabulate(std::function<Lazy<A>(int)> at) {
    return {at(0), at(1)};
  }
  template <class A>
  static std::vector<Lazy<A>> positions(const Pair<A>& p) {
    return {p.first, p.second};
  }
};

template <class Fx>
class DistributiveLaws : public ::testing::Test {
 protected:
  using G = typename Fx::G;
  using D = Distributive<G>;
  template <class A>
  using GA = App<G, A>;

  // A G of longs whose position i holds base + 10 i.
  static GA<long> make(long base) {
    return Fx::template tabulate<long>([base](int i) { return Lazy<long>(base + 10 * i); });
  }
  static std::vector<long> longs(const GA<long>& g) {
    std::vector<long> out;
    for (const auto& x : Fx::positions(g)) out.push_back(x.force());
    return out;
  }
  // Per position, the elements of the inner list.
  static std::vector<std::vector<long>> lists(const GA<List<long>>& g) {
    std::vector<std::vector<long>> out;
    for (const auto& x : Fx::positions(g)) out.push_back(L::to_vector(List<long>(x)));
    return out;
  }
  static List<GA<long>> samples() { return L::from_vector<GA<long>>({make(1), make(2), make(3)}); }
  // The transposition of samples(): position i holds [1 + 10 i, 2 + 10 i, 3 + 10 i].
  static std::vector<std::vector<long>> transposed() {
    std::vector<std::vector<long>> out;
    for (std::size_t i = 0; i < longs(make(0)).size(); ++i)
      out.push_back({1 + 10 * static_cast<long>(i), 2 + 10 * static_cast<long>(i),
                     3 + 10 * static_cast<long>(i)});
    return out;
  }
};

using DistributiveInstances = ::testing::Types<IdentityFx, PairFx>;
TYPED_TEST_SUITE(DistributiveLaws, DistributiveInstances);

// distribute = collect id, and it transposes
TYPED_TEST(DistributiveLaws, DistributeTransposes) {
  using D = typename TestFixture::D;
  using GL = typename TestFixture::template GA<long>;
  auto d = D::distribute(this->samples());
  EXPECT_EQ(this->lists(d), this->transposed());
  EXPECT_EQ(this->lists(D::collect(core::id<GL>(), this->samples())), this->transposed());
  EXPECT_EQ(this->lists(Data::Distributive::distribute(this->samples())), this->transposed());
}

// collect f = distribute . fmap f
TYPED_TEST(DistributiveLaws, CollectIsDistributeAfterFmap) {
  using D = typename TestFixture::D;
  using GL = typename TestFixture::template GA<long>;
  Fn<long, GL> f([](const long& x) { return TestFixture::make(100 * x); });
  List<long> xs = L::from_vector<long>({1, 2});
  auto lhs = D::collect(f, xs);
  auto rhs = D::distribute(Functor<ListF>::fmap(f, xs));
  EXPECT_EQ(this->lists(lhs), this->lists(rhs));
  EXPECT_EQ(this->lists(Data::Distributive::collect(f, xs)), this->lists(rhs));
}

// fmap runIdentity . distribute = runIdentity
TYPED_TEST(DistributiveLaws, DistributingIdentityIsUnwrapping) {
  using D = typename TestFixture::D;
  using GL = typename TestFixture::template GA<long>;
  Identity<GL> x = Data::Functor::Identity::identity<GL>(this->make(5));
  auto d = D::distribute(x);
  Fn<Identity<long>, long> run([](const Identity<long>& i) { return i.run(); });
  EXPECT_EQ(this->longs(Functor<typename TestFixture::G>::fmap(run, d)),
            this->longs(this->make(5)));
}

// distribute . distribute = id, through another distributive functor
TYPED_TEST(DistributiveLaws, DistributingTwiceIsTheIdentity) {
  using D = typename TestFixture::D;
  using G = typename TestFixture::G;
  using GL = typename TestFixture::template GA<long>;
  Pair<GL> p{this->make(1), this->make(2)};
  App<G, Pair<long>> once = D::distribute(p);
  Pair<GL> twice = Distributive<PairF>::distribute(once);
  EXPECT_EQ(this->longs(value<GL>(twice.first)), this->longs(this->make(1)));
  EXPECT_EQ(this->longs(value<GL>(twice.second)), this->longs(this->make(2)));
}

// distributeM x = distribute x, collectM f = distributeM . liftM f, for monads
TYPED_TEST(DistributiveLaws, MonadicVariantsAgreeWithThePlainOnes) {
  using D = typename TestFixture::D;
  using GL = typename TestFixture::template GA<long>;
  EXPECT_EQ(this->lists(D::distributeM(this->samples())), this->transposed());
  EXPECT_EQ(this->lists(Data::Distributive::distributeM(this->samples())), this->transposed());

  Maybe<GL> just = Data::Maybe::Just<GL>(this->make(4));
  auto m = D::distributeM(just);
  for (const auto& pos : TypeParam::positions(m)) EXPECT_TRUE(Maybe<long>(pos).isJust());
  auto nothing = D::distributeM(Maybe<GL>());
  for (const auto& pos : TypeParam::positions(nothing)) EXPECT_TRUE(Maybe<long>(pos).isNothing());

  Fn<long, GL> f([](const long& x) { return TestFixture::make(x); });
  List<long> xs = L::from_vector<long>({1, 2, 3});
  EXPECT_EQ(this->lists(D::collectM(f, xs)), this->transposed());
  EXPECT_EQ(this->lists(Data::Distributive::collectM(f, xs)), this->transposed());
}

TYPED_TEST(DistributiveLaws, TheOuterStructureIsReadOnlyAsFarAsDemanded) {
  using D = typename TestFixture::D;
  using GL = typename TestFixture::template GA<long>;
  // An infinite list of G's: each position of the result is an infinite list.
  Fn<long, GL> f([](const long& x) { return TestFixture::make(x); });
  List<GL> gs = L::map(f, L::iterate<long>(core::fn([](const long& x) { return x + 1; }), 0L));
  auto d = D::distribute(gs);
  for (const auto& pos : TypeParam::positions(d)) {
    std::vector<long> prefix = L::to_vector(L::take<long>(3, List<long>(pos)));
    EXPECT_EQ(prefix.size(), 3u);
    EXPECT_EQ(prefix[1] - prefix[0], 1);
  }
}

// distributeM maps with the monad's bind and return, not its fmap.
TEST(WrappedMonad, MapsThroughBindAndReturn) {
  using W = Data::Distributive::WrappedMonad<ListF, long>;
  W w{L::from_vector<long>({1, 2})};
  auto doubled = Functor<Data::Distributive::WrappedMonadF<ListF>>::fmap(
      Fn<long, long>([](const long& x) { return 2 * x; }), w);
  EXPECT_EQ(L::to_vector(doubled.unwrapMonad), (std::vector<long>{2, 4}));
}

}  // namespace
