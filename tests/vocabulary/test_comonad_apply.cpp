// ComonadApply: Identity, pairs (with a Semigroup of the first component)
// and Cofree (level by level through the branching functor's <@>).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Control/Comonad.hpp"
#include "Control/Comonad/Cofree.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/Tuple.hpp"
#include "Test/Kit.hpp"

namespace {

namespace kit = ::Test::Kit;
using core::Fn;
using core::Lazy;
using Control::Comonad::ComonadApply;
using Control::Comonad::Cofree::Cofree;
using Control::Comonad::Cofree::CofreeF;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
using Data::Tuple::Pair;
using Data::Tuple::PairF;

using Stream = Cofree<IdentityF, long>;
using Vec = std::vector<long>;

Fn<long, long> plus(long n) {
  return Fn<long, long>([n](long x) { return x + n; });
}

// from, from + step, ...
template <class A>
Cofree<IdentityF, A> stream(Fn<long, A> f, long from, long step) {
  Fn<long, Identity<long>> next([step](long x) { return Data::Functor::Identity::identity<long>(x + step); });
  return Data::Functor::fmap(f, Control::Comonad::Cofree::coiter(next, Lazy<long>(from)));
}
// The first n labels of a stream, in preorder (Foldable is lazy in the rest).
Vec labels(const Stream& s, std::size_t n) {
  return kit::first(Data::Foldable::Foldable<CofreeF<IdentityF>>::toList(s), n);
}

TEST(ComonadApply, PairsCombineTheirFirstComponents) {
  using C = ComonadApply<PairF<std::string>>;
  auto f = Data::Tuple::pair<std::string, Fn<long, long>>(std::string("ab"), plus(1));
  auto x = Data::Tuple::pair<std::string, long>(std::string("cd"), 4L);
  auto r = C::capply(f, x);
  EXPECT_EQ(*r.first(), "abcd");
  EXPECT_EQ(*r.second(), 5);
  EXPECT_EQ(*C::capplyR(x, x).first(), "cdcd");
  auto l = C::capplyL(Data::Tuple::pair<std::string, long>(std::string("e"), 1L), x);
  EXPECT_EQ(*l.first(), "ecd");
  EXPECT_EQ(*l.second(), 1);
  // extract (p <@> q) = extract p (extract q), and the second component is
  // not computed until demanded.
  auto lazy = C::capply(f, Data::Tuple::pair<std::string, long>(std::string(""), kit::undefined<long>()));
  EXPECT_EQ(*lazy.first(), "ab");
  EXPECT_THROW(*lazy.second(), core::ProgramError);
}

TEST(ComonadApply, CofreeStreamsZipPositionwise) {
  using C = ComonadApply<CofreeF<IdentityF>>;
  auto fs = stream(Fn<long, Fn<long, long>>([](long n) { return plus(10 * n); }), 1, 1);
  auto xs = stream(core::id<long>(), 0, 2);
  EXPECT_EQ(labels(C::capply(fs, xs), 4), (Vec{10, 22, 34, 46}));
  EXPECT_EQ(labels(C::capplyR(fs, xs), 3), (Vec{0, 2, 4}));
  EXPECT_EQ(labels(C::capplyL(xs, fs), 3), (Vec{0, 2, 4}));
  // (.) <$> u <@> v <@> w = u <@> (v <@> w)
  auto us = stream(Fn<long, Fn<long, long>>([](long n) { return Fn<long, long>([n](long x) { return x * n; }); }), 1, 1);
  auto dot = core::fn2<Fn<long, long>, Fn<long, long>, Fn<long, long>>(
      [](const Fn<long, long>& g, const Fn<long, long>& h) { return core::compose(g, h); });
  auto lhs = C::capply(C::capply(Data::Functor::fmap(dot, us), fs), xs);
  auto rhs = C::capply(us, C::capply(fs, xs));
  EXPECT_EQ(labels(lhs, 5), labels(rhs, 5));
  // Infinite streams: only the demanded levels are built.
  EXPECT_EQ(labels(C::capply(fs, xs), 1), Vec{10});
}

TEST(ComonadApply, IdentityAppliesItsValue) {
  using C = ComonadApply<IdentityF>;
  auto r = C::capply(Data::Functor::Identity::identity<Fn<long, long>>(plus(2)),
                     Data::Functor::Identity::identity<long>(5L));
  EXPECT_EQ(*r.run(), 7);
}

}  // namespace
