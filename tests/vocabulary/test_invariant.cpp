// Invariant: the instances every covariant and every contravariant functor
// gets, and the Contravariant instances of the vocabulary's types that
// consume (Proxy, U1, Const, the products of consumers, a functor of
// consumers).
#include "Data/Functor/Invariant.hpp"

#include <gtest/gtest.h>

#include <string>

#include "Data/Functor/Compose.hpp"
#include "Data/Functor/Const.hpp"
#include "Data/Functor/Product.hpp"
#include "Data/Generics.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Data/Proxy.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

namespace kit = ::Test::Kit;

namespace {

using core::Fn;
using core::Lazy;
namespace Cv = Data::Functor::Contravariant;
using Cv::Contravariant;
using Cv::Op;
using Data::Functor::Invariant::invmap;

using Show = Op<std::string, long>;
Show shown() { return Cv::op(Fn<long, std::string>([](const long& x) { return std::to_string(x); })); }
Fn<long, long> add(long n) { return Fn<long, long>([n](const long& x) { return x + n; }); }
Fn<long, long> mul(long n) { return Fn<long, long>([n](const long& x) { return x * n; }); }

TEST(Invariant, CovariantFunctorsMapForwardOnly) {
  auto xs = kit::list({1, 2, 3});
  EXPECT_EQ(kit::vec(invmap(add(1), kit::never<long, long>(), xs)), (std::vector<long>{2, 3, 4}));
  auto m = invmap(mul(2), kit::never<long, long>(), Data::Maybe::Just<long>(Lazy<long>(4L)));
  EXPECT_EQ(*m.fromJust(), 8);
}

TEST(Invariant, ContravariantFunctorsMapBackwardOnly) {
  Show s = invmap(kit::never<long, long>(), add(1), shown());
  EXPECT_EQ(s.getOp()(41L), "42");
  auto p = invmap(kit::never<long, long>(), mul(2),
                  Cv::predicate(Fn<long, bool>([](const long& x) { return x > 5; })));
  EXPECT_TRUE(p.getPredicate()(3L));
  EXPECT_FALSE(p.getPredicate()(2L));
}

// invmap f2 g2 . invmap f1 g1 = invmap (f2 . f1) (g1 . g2)
TEST(Invariant, Composition) {
  Show twice = invmap(add(1), mul(3), invmap(add(2), mul(10), shown()));
  Show once = invmap(core::compose(add(1), add(2)), core::compose(mul(10), mul(3)), shown());
  for (long x : {0L, 1L, -7L}) EXPECT_EQ(twice.getOp()(x), once.getOp()(x));
  EXPECT_EQ(twice.getOp()(2L), "60");
}

// Proxy, U1 and Const consume nothing: contramap never looks at its
// arguments, and Const keeps its contents' cell.
TEST(ContravariantInstances, ConsumersOfNothing) {
  auto bad = Fn<std::string, long>(kit::undefined<Fn<std::string, long>>());
  Data::Proxy::Proxy<long> proxy(kit::undefined<Data::Proxy::Proxy<long>>());
  (void)Contravariant<Data::Proxy::ProxyF>::contramap(bad, proxy);
  (void)Cv::creplace<std::string>(kit::undefined<long>(), proxy);
  Data::Generics::U1<long> u1(kit::undefined<Data::Generics::U1<long>>());
  (void)Contravariant<Data::Generics::U1F>::contramap(bad, u1);
  (void)Cv::creplace<std::string>(kit::undefined<long>(), u1);
  using K = Data::Functor::Const::Const<std::string, long>;
  K k(Lazy<std::string>(std::string("c")));
  auto mapped = Contravariant<Data::Functor::Const::ConstF<std::string>>::contramap(bad, k);
  EXPECT_TRUE(mapped.same_cell(k));
  EXPECT_EQ(*mapped.get(), "c");
}

// Both halves of a product get the same pre-map, and the product is taken
// apart only when the result is demanded.
TEST(ContravariantInstances, ProductsMapBothHalves) {
  auto len = Cv::op(Fn<long, long>([](const long& x) { return x * 100; }));
  auto p = Data::Functor::Product::Pair(shown(), len);
  auto q = Cv::contramap(add(1), p);
  EXPECT_EQ(q.first().getOp()(1L), "2");
  EXPECT_EQ(q.second().getOp()(1L), 200);
  auto g = Data::Generics::prod1(shown(), len);
  auto h = Cv::contramap(mul(3), g);
  EXPECT_EQ(h.first().getOp()(2L), "6");
  EXPECT_EQ(h.second().getOp()(2L), 600);

  using PS = Data::Functor::Product::Product<Cv::OpF<std::string>, Cv::OpF<std::string>, long>;
  PS undefinedPair(kit::undefined<PS>());
  PS mappedPair = Cv::contramap(add(1), undefinedPair);
  kit::expect_error([&] { (void)mappedPair.first(); }, kit::kUndefined);
}

// A functor of consumers consumes: Compose f g with f covariant, g
// contravariant maps every consumer inside.
TEST(ContravariantInstances, FunctorOfConsumers) {
  using Data::Functor::Compose::Compose;
  using L = Data::List::List<Show>;
  Compose<Data::List::ListF, Cv::OpF<std::string>, long> c(kit::list<Show>({shown(), shown()}));
  auto d = Cv::contramap(mul(2), c);
  L inner = d.getCompose();
  std::vector<std::string> out;
  for (const Show& s : kit::vec(inner)) out.push_back(s.getOp()(21L));
  EXPECT_EQ(out, (std::vector<std::string>{"42", "42"}));
  // A type that is both covariant and contravariant maps forward under invmap.
  Data::Proxy::Proxy<long> proxy;
  (void)invmap(kit::never<long, std::string>(), kit::never<std::string, long>(), proxy);
}

}  // namespace
