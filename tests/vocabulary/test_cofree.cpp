#include "Control/Comonad/Cofree.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Functor/Identity.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Data/Semigroup.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"
#include "Test/Samples.hpp"

namespace Laws = Test::Laws;

namespace Test::Laws {
// "1 :< Just (2 :< Nothing)"; forces the whole tree.
template <class F, class A>
struct Describe<Control::Comonad::Cofree::Cofree<F, A>> {
  static std::string of(const Control::Comonad::Cofree::Cofree<F, A>& w) {
    return arg(describe(value(w.extract()))) + " :< " + arg(describe(w.unwrap()));
  }
};
}  // namespace Test::Laws

namespace {

namespace kit = ::Test::Kit;
using core::Fn;
using core::Lazy;
using namespace Control::Comonad::Cofree;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
using Data::List::List;
using Data::List::ListF;
using Data::Maybe::Maybe;
using Data::Maybe::MaybeF;
using Laws::describe;
using Test::Kit::expect_error;

using Stream = Cofree<IdentityF, long>;
using NonEmpty = Cofree<MaybeF, long>;
using Rose = Cofree<ListF, long>;
using Vec = std::vector<long>;

// x0 :< Just (x1 :< ... Nothing)
NonEmpty nonempty(const Vec& v, std::size_t from = 0) {
  Maybe<NonEmpty> rest = from + 1 < v.size() ? Data::Maybe::Just<NonEmpty>(nonempty(v, from + 1)) : Maybe<NonEmpty>();
  return NonEmpty::node(v.at(from), rest);
}
Rose leaf(long x) { return Rose::node(x, List<Rose>()); }
Rose rose(long x, std::vector<Rose> kids) { return Rose::node(x, Data::List::from_vector(kids)); }

// The labels of a stream, first n.
Vec labels(Stream s, int n) {
  Vec out;
  for (int i = 0; i < n; ++i) {
    if (i > 0) s = s.unwrap().run();
    out.push_back(s.extract().force());
  }
  return out;
}
Vec labels(NonEmpty w) {
  Vec out;
  for (;;) {
    out.push_back(w.extract().force());
    Maybe<NonEmpty> next = w.unwrap();
    if (next.isNothing()) return out;
    w = next.fromJust();
  }
}

// n, n+1, ...: counts the steps taken.
Stream counting_from(long n, std::shared_ptr<int> steps) {
  Fn<long, Identity<long>> next([steps](const long& x) {
    ++*steps;
    return Data::Functor::Identity::identity<long>(x + 1);
  });
  return coiter(next, Lazy<long>(n));
}

TEST(Cofree, ConstructorFieldsAreLazy) {
  NonEmpty w = NonEmpty::node(kit::undefined<long>(), kit::undefined<Maybe<NonEmpty>>());
  EXPECT_THROW(w.extract().force(), core::ProgramError);
  EXPECT_THROW(w.unwrap().isJust(), core::ProgramError);
  NonEmpty v = cofree(Lazy<long>(4L), Data::Maybe::Just<NonEmpty>(w));
  EXPECT_EQ(extract(v).force(), 4);
  EXPECT_TRUE(unwrap(v).fromJust().same_cell(w));
  EXPECT_EQ(Control::Comonad::extract(v).force(), 4);
}

TEST(Cofree, CoiterUnfoldsOneLevelPerDemand) {
  auto steps = std::make_shared<int>(0);
  Stream s = counting_from(10, steps);
  EXPECT_EQ(s.extract().force(), 10);
  EXPECT_EQ(*steps, 0);
  EXPECT_EQ(labels(s, 5), (Vec{10, 11, 12, 13, 14}));
  EXPECT_EQ(*steps, 4);
  EXPECT_EQ(labels(s, 5), (Vec{10, 11, 12, 13, 14}));
  EXPECT_EQ(*steps, 4) << "levels are shared once built";

  // A finite unfolding: count down to zero.
  Fn<long, Maybe<long>> down([](const long& n) { return n > 0 ? Data::Maybe::Just<long>(n - 1) : Maybe<long>(); });
  EXPECT_EQ(labels(coiter(down, Lazy<long>(3L))), (Vec{3, 2, 1, 0}));
  // Rose trees: n has children n-1 and n-2 (while positive).
  Fn<long, List<long>> kids([](const long& n) {
    return n <= 1 ? List<long>() : Data::List::from_vector<long>({n - 1, n - 2});
  });
  EXPECT_EQ(Data::Foldable::sum(coiter(kids, Lazy<long>(5L))).force(), 5 + 4 + 3 + 2 + 1 + 0 + 1 + 2 + 1 + 0 + 1 + 3 + 2 + 1 + 0);
}

TEST(Cofree, MappingAndExtendingBuildLevelsOnDemand) {
  // Subtrees that fail when demanded: only the top is reached.
  NonEmpty top = NonEmpty::node(5L, kit::undefined<Maybe<NonEmpty>>());
  auto label_plus = Fn<NonEmpty, long>([](const NonEmpty& w) { return w.extract().force() + 100; });
  using Co = Control::Comonad::Comonad<CofreeF<MaybeF>>;
  EXPECT_EQ(Data::Functor::fmap([](long x) { return -x; }, top).extract().force(), -5);
  EXPECT_EQ(Co::extend(label_plus, top).extract().force(), 105);
  EXPECT_TRUE(Co::duplicate(top).extract().force().same_cell(top));
  // extend and duplicate do not even look at their argument until asked.
  auto pending = NonEmpty(kit::undefined<NonEmpty>());
  auto extended = Co::extend(Fn<NonEmpty, long>([](Lazy<NonEmpty>) { return 1L; }), pending);
  EXPECT_EQ(extended.extract().force(), 1);
  EXPECT_THROW(extended.unwrap().isJust(), core::ProgramError);

  // extend sees each suffix of a non-empty list.
  auto sums = Co::extend(Fn<NonEmpty, long>([](const NonEmpty& w) {
                           long s = 0;
                           for (long x : labels(w)) s += x;
                           return s;
                         }),
                         nonempty({1, 2, 3, 4}));
  EXPECT_EQ(labels(sums), (Vec{10, 9, 7, 4}));
}

TEST(Cofree, FunctorComonadAndExtendLaws) {
  std::vector<NonEmpty> ws{nonempty({1}), nonempty({3, -1}), nonempty({2, 7, 1, 8})};
  Fn<long, long> f([](long x) { return x * 2 + 1; });
  Fn<long, long> g([](long x) { return x - 3; });
  Laws::functor<CofreeF<MaybeF>>(ws, f, g, Lazy<long>(0L));
  // p: the label plus the length of the rest; q: the label times the next one.
  Fn<NonEmpty, long> p([](const NonEmpty& w) { return w.extract().force() + static_cast<long>(labels(w).size()); });
  Fn<NonEmpty, long> q([](const NonEmpty& w) {
    Maybe<NonEmpty> next = w.unwrap();
    return w.extract().force() * (next.isJust() ? next.fromJust().force().extract().force() : 1);
  });
  Laws::comonad<CofreeF<MaybeF>>(ws, p, q);
  Laws::extend<CofreeF<MaybeF>>(ws, p, q);

  std::vector<Rose> trees{leaf(1), rose(1, {leaf(2), rose(3, {leaf(4)})})};
  Laws::functor<CofreeF<ListF>>(trees, f, g, Lazy<long>(0L));
}

TEST(Cofree, FoldableAndTraversableInPreorder) {
  Rose t = rose(1, {rose(2, {leaf(3), leaf(4)}), leaf(5), rose(6, {rose(7, {leaf(8)})})});
  EXPECT_EQ(Data::List::to_vector(Data::Foldable::toList(t)), (Vec{1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<Rose> trees{leaf(1), rose(1, {leaf(2), leaf(3)}), t};
  Laws::foldable<CofreeF<ListF>>(trees);
  Fn<long, long> sq([](long x) { return x * x; });
  Fn<long, List<long>> twice([](long x) { return Data::List::from_vector<long>({x, x + 10}); });
  Laws::traversable<CofreeF<ListF>>(std::vector<Rose>{leaf(1), rose(1, {leaf(2), leaf(3)})}, sq, twice);

  // foldr stops where the folded function stops: the subtrees after the
  // first label are never demanded.
  Rose cut = Rose::node(9L, kit::undefined<List<Rose>>());
  auto first = core::fn2<long, long, long>([](Lazy<long> a, Lazy<long>) { return a; });
  EXPECT_EQ(Data::Foldable::foldr(first, kit::undefined<long>(), cut).force(), 9);
}

// A tree has its root's label whatever F is: Foldable1 and Traversable1 need
// only F's Foldable and Traversable, and traverse1 uses no pure even where a
// node has no subtrees.
static_assert(Data::Foldable1::IsFoldable1<CofreeF<ListF>>);
static_assert(Data::Semigroup::Traversable::IsTraversable1<CofreeF<MaybeF>>);

TEST(Cofree, Foldable1AndTraversable1InPreorder) {
  using NE = Data::List::NonEmpty::NonEmpty<long>;
  namespace T1 = Data::Semigroup::Traversable;
  Rose t = rose(1, {rose(2, {leaf(3), leaf(4)}), leaf(5), rose(6, {rose(7, {leaf(8)})})});
  const Fn<long, NE> around([](const long& x) {
    return Data::List::NonEmpty::nonEmpty<long>(x, Data::List::from_vector<long>({-x}));
  });
  const Fn<long, long> sq([](long x) { return x * x; });
  Laws::foldable1<CofreeF<ListF>>(std::vector<Rose>{leaf(1), rose(1, {leaf(2), leaf(3)}), t});
  Laws::traversable1<CofreeF<ListF>>(std::vector<Rose>{leaf(1), rose(1, {leaf(2), rose(3, {leaf(4)})})}, sq, around);
  Laws::foldable1<CofreeF<MaybeF>>(std::vector<NonEmpty>{nonempty({1}), nonempty({1, 2, 3})});
  Laws::traversable1<CofreeF<MaybeF>>(std::vector<NonEmpty>{nonempty({1}), nonempty({1, 2, 3})}, sq, around);

  using Max = Data::Semigroup::Max<long>;
  const Fn<long, Max> max([](Lazy<long> x) { return Max(std::move(x)); });
  // Tenfold below a bound, else Nothing.
  auto below = [](long bound) {
    return Fn<long, Maybe<long>>(
        [bound](const long& x) { return x < bound ? Data::Maybe::Just<long>(10 * x) : Maybe<long>(); });
  };
  struct Case {
    const char* what;
    std::string got;
    const char* expected;
  };
  const Case cases[] = {
      {"toNonEmpty", describe(Data::Foldable1::toNonEmpty(t)), "1 :| [2,3,4,5,6,7,8]"},
      {"foldMap1 Max", describe(Data::Foldable1::foldMap1(max, t).force().getMax().force()), "8"},
      {"last", describe(Data::Foldable1::last(t).force()), "8"},
      {"traverse1 Maybe, all Just", describe(T1::traverse1<MaybeF>(below(9), t)),
       "Just (10 :< [20 :< [30 :< [],40 :< []],50 :< [],60 :< [70 :< [80 :< []]]])"},
      {"traverse1 Maybe, the last label fails", describe(T1::traverse1<MaybeF>(below(8), t)), "Nothing"},
      {"traverse1 NonEmpty, the root's effect varies slowest",
       describe(T1::traverse1<Data::List::NonEmpty::NonEmptyF>(around, rose(1, {leaf(2)}))),
       "(1 :< [2 :< []]) :| [1 :< [-2 :< []],-1 :< [2 :< []],-1 :< [-2 :< []]]"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(Cofree, Folds1AndTraversals1AreLazy) {
  // foldMap1 looks only at whether a first subtree exists before <>: with
  // First, neither that subtree nor the rest of the layer is looked at.
  using First = Data::Semigroup::First<long>;
  const Fn<long, First> first([](Lazy<long> x) { return First(std::move(x)); });
  Rose hazy = Rose::node(9L, List<Rose>::cons(kit::undefined<Rose>(), List<Rose>(kit::undefined<List<Rose>>())));
  EXPECT_EQ(Data::Foldable1::foldMap1(first, hazy).force().getFirst().force(), 9);
  // Nothing is traversed until the result is demanded.
  const Fn<long, Maybe<long>> just([](const long& x) { return Data::Maybe::Just<long>(x); });
  auto pending = Data::Semigroup::Traversable::traverse1<MaybeF>(just, Rose(kit::undefined<Rose>()));
  expect_error([&] { pending.isJust(); }, kit::kUndefined);
  // With a lazy Apply an endless stream is traversed level by level, as
  // far as traverse goes.
  const Fn<long, Identity<long>> tenfold([](const long& x) { return Data::Functor::Identity::identity<long>(10 * x); });
  auto steps1 = std::make_shared<int>(0);
  Identity<Stream> r1 = Data::Semigroup::Traversable::traverse1<IdentityF>(tenfold, counting_from(1, steps1));
  EXPECT_EQ(labels(r1.run().force(), 4), (Vec{10, 20, 30, 40}));
  auto steps = std::make_shared<int>(0);
  Identity<Stream> r = Data::Traversable::traverse<IdentityF>(tenfold, counting_from(1, steps));
  EXPECT_EQ(labels(r.run().force(), 4), (Vec{10, 20, 30, 40}));
  EXPECT_EQ(*steps1, *steps);
  EXPECT_LE(*steps1, 4);
}

TEST(Cofree, DistributeTurnsAListOfStreamsIntoAStreamOfLists) {
  auto steps = std::make_shared<int>(0);
  List<Stream> streams = Data::List::from_vector<Stream>({counting_from(0, steps), counting_from(100, steps)});
  Cofree<IdentityF, List<long>> d = Data::Distributive::distribute(streams);
  std::vector<Vec> rows;
  for (int i = 0; i < 3; ++i) {
    rows.push_back(Data::List::to_vector(List<long>(d.extract())));
    d = d.unwrap().run();
  }
  EXPECT_EQ(rows, (std::vector<Vec>{{0, 100}, {1, 101}, {2, 102}}));
}

// ---------------------------------------------------------------------------
// Depth

constexpr long kDeep = ::Test::Kit::stress(1'000'000);

TEST(CofreeDeep, WalkingAMillionLevelsRunsInConstantStack) {
  auto steps = std::make_shared<int>(0);
  Stream s = counting_from(0, steps);
  // The walk holds only the current level: earlier ones are released.
  for (long i = 0; i < kDeep; ++i) s = s.unwrap().run();
  EXPECT_EQ(s.extract().force(), kDeep);

  // Levels made by fmap and extend, walked the same way.
  Stream mapped = Data::Functor::fmap([](long x) { return x * 2; }, counting_from(0, steps));
  using Co = Control::Comonad::Comonad<CofreeF<IdentityF>>;
  Stream ext = Co::extend(Fn<Stream, long>([](const Stream& w) { return w.extract().force() + 1; }), mapped);
  for (long i = 0; i < kDeep; ++i) ext = ext.unwrap().run();
  EXPECT_EQ(ext.extract().force(), 2 * kDeep + 1);
}

TEST(CofreeDeep, DroppingAMillionLevelsRunsInConstantStack) {
  // Built bottom-up, then released from the root.
  Stream s = Stream::node(0L, kit::undefined<Identity<Stream>>());
  for (long i = 1; i <= kDeep; ++i) s = Stream::node(i, Data::Functor::Identity::identity<Stream>(s));
  EXPECT_EQ(s.extract().force(), kDeep);
  s = Stream::node(0L, kit::undefined<Identity<Stream>>());

  // Unfolded by a walk that keeps the root alive, then released.
  auto steps = std::make_shared<int>(0);
  Stream root = counting_from(0, steps);
  Stream cur = root;
  for (long i = 0; i < kDeep; ++i) cur = cur.unwrap().run();
  EXPECT_EQ(*steps, kDeep);
  cur = root;
  root = s;
  cur = s;
}

}  // namespace
