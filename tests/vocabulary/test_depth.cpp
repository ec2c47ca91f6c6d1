// Evaluation a million levels deep at the default stack size: chains of
// pending values, right and left folds, repeated maps, traversals and
// left-nested appends over a million elements, and a Free value a million
// layers deep (interpreted, folded, compared, shown, and built by a million
// left-nested binds).  Past a small stack limit the same demand fails with
// the catchable "stack overflow".
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Control/Monad/Free.hpp"
#include "Core/Fn.hpp"
#include "Core/Lazy.hpp"
#include "Core/Stack.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Data/Sequence.hpp"
#include "Data/Traversable.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Text/Show.hpp"

namespace {

using Control::Monad::Free::Free;
using core::Fn;
using core::Lazy;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
using Data::List::List;
using Data::Maybe::Maybe;
using ::Test::Kit::expect_error;
using ::Test::Kit::one_to;

constexpr long kN = ::Test::Kit::stress(1'000'000);

const Fn<long, long> inc([](const long& x) { return x + 1; });
const auto plus = core::fn2<long, long, long>([](const long& a, const long& b) { return a + b; });
const auto greater = core::fn2<long, long, long>([](const long& a, const long& b) { return a < b ? b : a; });

// 10^6 maps of (+1) over x, then x's element demanded through `get`.
template <class T, class Get>
long mapped(T x, Get get) {
  for (long i = 0; i < kN; ++i) x = Data::Functor::fmap(inc, std::move(x));
  return get(x);
}

using Fr = Free<IdentityF, long>;

// Identity (Identity (... (Pure v))), n layers.
Fr layers(long n, long v) {
  Fr x = Fr::pure(Lazy<long>(v));
  for (long i = 0; i < n; ++i) x = Fr::free(Data::Functor::Identity::identity<Fr>(std::move(x)));
  return x;
}

// The layers of an Identity Free value, walked in a loop.
std::pair<long, long> walk(Fr x) {
  long n = 0;
  while (!x.isPure()) {
    Fr next = x.layer().run().force();
    x = std::move(next);
    ++n;
  }
  return {n, x.fromPure().force()};
}

// A value a million pending steps deep: each step demands the one before.
Lazy<long> chain() {
  Lazy<long> x(0L);
  for (long i = 0; i < kN; ++i) x = core::delay<long>([x] { return x.force() + 1; });
  return x;
}

struct Case {
  const char* name;
  std::function<void()> run;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> table{
      {"ChainOfPendingValues", [] { EXPECT_EQ(chain().force(), kN); }},
      // Past the limit the demand fails with a program error, which leaves
      // the thread able to evaluate again once the limit is raised.  The
      // chain needs far more than the 32 MiB allowed here.
      {"PastASmallLimitADemandFailsWithStackOverflow",
       [] {
         {
           core::ScopedStackLimit limit(std::size_t(32) << 20);
           Lazy<long> x = chain();
           expect_error([&] { x.force(); }, "stack overflow");
           // The failure is the value's: demanding it again raises it again.
           EXPECT_THROW(x.force(), core::ProgramError);
         }
         EXPECT_EQ(chain().force(), kN);
       }},
      {"IterateIndex",
       [] { EXPECT_EQ(Data::List::index(Data::List::iterate(inc, Lazy<long>(0L)), kN).force(), kN); }},
      {"Foldr", [] { EXPECT_EQ(Data::Foldable::foldr(plus, 0L, one_to(kN)).force(), kN * (kN + 1) / 2); }},
      {"Foldr1", [] { EXPECT_EQ(Data::Foldable::foldr1(plus, one_to(kN)).force(), kN * (kN + 1) / 2); }},
      {"LazyFoldl", [] { EXPECT_EQ(Data::Foldable::foldl(plus, 0L, one_to(kN)).force(), kN * (kN + 1) / 2); }},
      {"Foldl1Max", [] { EXPECT_EQ(Data::Foldable::foldl1(greater, one_to(kN)).force(), kN); }},
      {"FmapList",
       [] {
         EXPECT_EQ(mapped(Data::List::from_vector<long>({1, 2}),
                          [](const List<long>& xs) { return Data::List::index(xs, 1).force(); }),
                   kN + 2);
       }},
      {"FmapMaybe",
       [] {
         EXPECT_EQ(mapped(Data::Maybe::Just<long>(1L), [](const Maybe<long>& m) { return m.fromJust().force(); }),
                   kN + 1);
       }},
      {"FmapIdentity",
       [] {
         EXPECT_EQ(mapped(Data::Functor::Identity::identity<long>(1L),
                          [](const Identity<long>& x) { return x.run().force(); }),
                   kN + 1);
       }},
      {"FmapSeq",
       [] {
         using S = Data::Sequence::Seq<long>;
         S s;
         for (long i = 1; i <= 3; ++i) s = Data::Sequence::snoc<long>(s, i);
         EXPECT_EQ(mapped(s,
                          [](const S& t) {
                            return Data::Sequence::viewr(t).last().force() +
                                   Data::Sequence::viewl(t).head().force();
                          }),
                   2 * kN + 4);
       }},
      {"TraverseJust",
       [] {
         Fn<long, Maybe<long>> just([](Lazy<long> x) { return Data::Maybe::Just(x); });
         Maybe<List<long>> r = Data::Traversable::traverse<Data::Maybe::MaybeF>(just, one_to(kN));
         ASSERT_TRUE(r.isJust());
         EXPECT_EQ(Data::List::length(List<long>(r.fromJust())), kN);
       }},
      {"LeftNestedAppend",
       [] {
         // ((([] ++ [0]) ++ [1]) ++ ...) ++ [n-1]: every element lies n appends deep.
         List<long> xs;
         for (long i = 0; i < kN; ++i) xs = Data::List::append(std::move(xs), Data::List::singleton<long>(i));
         EXPECT_EQ(xs.head().force(), 0);
         EXPECT_EQ(Data::List::index(xs, 1).force(), 1);
       }},
      {"FreeIter",
       [] {
         Fn<Identity<long>, long> run([](const Identity<long>& x) { return x.run(); });
         EXPECT_EQ(Control::Monad::Free::iter(run, layers(kN, 7)).force(), 7);
       }},
      {"FreeFolds",
       [] {
         Fr x = layers(kN, 7);
         EXPECT_EQ(Data::Foldable::foldr(plus, 1L, x).force(), 8);
         EXPECT_EQ(Data::Foldable::foldl(plus, 1L, x).force(), 8);
         EXPECT_EQ(Data::Foldable::length(x), 1);  // through toList
       }},
      {"FreeEqCompare",
       [] {
         EXPECT_TRUE(Data::Eq::eq(layers(kN, 7), layers(kN, 7)));
         // One layer more: Free against Pure at the bottom.
         EXPECT_EQ(Data::Ord::compare(layers(kN, 7), layers(kN - 1, 7)), Data::Ord::Ordering::GT);
       }},
      {"FreeShow",
       [] {
         std::string s = Text::Show::show(layers(kN, 7));
         const std::string layer = "Free (Identity (";
         ASSERT_EQ(s.size(), kN * (layer.size() + 2) + 6);
         EXPECT_EQ(s.substr(0, 2 * layer.size()), layer + layer);
         EXPECT_EQ(s.substr(kN * layer.size() - 1, 10), "(Pure 7)))");
       }},
      {"FreeShowListLayers",
       [] {
         // Free [Free [... Free [Pure 7]]]: a list layer shows its elements
         // through the list form of the Show1 instance.
         using LF = Free<Data::List::ListF, long>;
         LF x = LF::pure(Lazy<long>(7L));
         for (long i = 0; i < kN; ++i) x = LF::free(Data::List::singleton<LF>(std::move(x)));
         std::string s = Text::Show::show(x);
         ASSERT_EQ(s.size(), kN * 7 + 6);
         EXPECT_EQ(s.substr(0, 14), "Free [Free [Fr");
         EXPECT_EQ(s.substr(kN * 6, 9), "Pure 7]]]");
       }},
      {"FreeLeftNestedBinds",
       [] {
         // (((m >>= k) >>= k) ...) >>= k, with m two layers over Pure 0 and
         // k a = Pure (a + 1): the layers of m, then n.
         Fn<long, Fr> k([](const long& a) { return Fr::pure(Lazy<long>(a + 1)); });
         Fr m = layers(2, 0);
         for (long i = 0; i < kN; ++i) m = Control::Monad::bind(std::move(m), k);
         EXPECT_EQ(walk(std::move(m)), std::make_pair(2L, kN));
       }},
  };
  return table;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Depth : public ::testing::TestWithParam<Case> {};

TEST_P(Depth, Evaluates) { GetParam().run(); }

INSTANTIATE_TEST_SUITE_P(depth, Depth, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

