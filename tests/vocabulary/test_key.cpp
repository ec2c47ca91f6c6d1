// Keyed containers over lists: keys are positions from 0; lookups never fail
// and index fails only when its element is demanded; zips stop at the shorter
// list; the folds and traversals with keys visit keys in order; elements are
// computed only when demanded (infinite lists work).  Two test-only instances
// (one defining only zip, one only foldrWithKey) run the class defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Fn.hpp"
#include "Data/Key.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Data/Tuple.hpp"
#include "Text/Show.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

// Lists again, with only the minimal definitions of Zip and FoldableWithKey.
struct ListByZip {
  // A type tag whose apply gives the same List<A> as ListF, so the instances below can be
  // specialized for it with only the minimal members while the values stay ordinary lists.
  template <class A>
  using apply = Data::List::List<A>;
};
// A second tag over the same List<A>, used only to run the FoldableWithKey defaults from
// foldrWithKey alone.
struct ListByFoldr {
  template <class A>
  using apply = Data::List::List<A>;
};
// Borrows the list Functor whole, so ListByZip maps exactly as lists do without restating fmap.
template <>
struct Data::Functor::Functor<ListByZip> : Data::Functor::Functor<Data::List::ListF> {};
// Borrows the list Foldable whole for ListByFoldr.
template <>
struct Data::Foldable::Foldable<ListByFoldr> : Data::Foldable::Foldable<Data::List::ListF> {};
// Keys for ListByFoldr are long positions, matching the Fn<long, ...> that foldrWithKey takes
// below.
template <>
struct Data::Key::KeyTrait<ListByFoldr> {
  using type = long;
};
// Defines only zip, forwarding to the list instance; every other Zip member comes from
// ZipDefaults<ListByZip> and is checked in ZipDefaultsFromZipAlone.
template <>
struct Data::Key::Zip<ListByZip> : ZipDefaults<ListByZip> {
  template <class A, class B>
  static Data::List::List<Data::Tuple::Pair<A, B>> zip(Data::List::List<A> a, Data::List::List<B> b) {
    return Zip<Data::List::ListF>::zip(std::move(a), std::move(b));
  }
};
// Defines only foldrWithKey; toKeyedList, foldMapWithKey and foldlWithKey come from the defaults
// and must match the list's own results.
template <>
struct Data::Key::FoldableWithKey<ListByFoldr> : FoldableWithKeyDefaults<ListByFoldr> {
  template <class A, class B>
  static Lazy<B> foldrWithKey(Fn<long, Fn<A, Fn<B, B>>> f, Lazy<B> z, Data::List::List<A> xs) {
    return FoldableWithKey<Data::List::ListF>::foldrWithKey(std::move(f), std::move(z), std::move(xs));
  }
};

namespace {

using core::Fn;
using core::Lazy;
using Data::List::List;
using Data::Maybe::Maybe;
using ::Test::Kit::list;
using ::Test::Kit::vec;

namespace K = Data::Key;
namespace kit = ::Test::Kit;

// Renders through Show so results compare against Haskell-style text such as "Just 7" or
// "[(1,3),(2,4)]".
template <class T>
std::string shown(const T& x) {
  return Text::Show::show(x);
}

// f k x = 10 * k + x
const auto tens = core::fn2<long, long, long>([](long k, long x) { return 10 * k + x; });

TEST(KeyedList, MapWithKeyCountsFromZeroAndDefersElements) {
  // With keys 0, 1, 2 over [1,2,3], tens gives 0*10+1=1, 1*10+2=12, 2*10+3=23.
  EXPECT_EQ(vec(K::mapWithKey(tens, list({1, 2, 3}))), (std::vector<long>{1, 12, 23}));
  // Only the demanded element is computed: the failing one is never forced.
  auto ys = K::mapWithKey(tens, Data::List::cons(kit::undefined<long>(), list({5})));
  // Key 1 with element 5 gives 15; the undefined head at key 0 is never forced.
  EXPECT_EQ(*Data::List::index(ys, 1), 15);
  // An infinite list.
  auto nat = Data::List::iterate(core::fn([](long x) { return x + 1; }), Lazy<long>(0));
  // nat is 0,1,2,... so key and element agree: 0, 11, 22; take 3 limits how much of the infinite
  // list is demanded.
  EXPECT_EQ(vec(Data::List::take(3, K::mapWithKey(tens, nat))), (std::vector<long>{0, 11, 22}));
}

TEST(KeyedList, LookupNeverFailsIndexFailsWhenDemanded) {
  const auto xs = list({7, 8, 9});
  struct Case {
    long key;
    const char* expected;
  };
  // Keys -1 and 3 lie outside the positions 0..2 and give Nothing rather than failing.
  for (const Case& c : {Case{-1, "Nothing"}, Case{0, "Just 7"}, Case{2, "Just 9"}, Case{3, "Nothing"}})
    EXPECT_EQ(shown(K::lookup(Lazy<long>(c.key), xs)), c.expected) << c.key;
  EXPECT_EQ(*K::index(xs, Lazy<long>(1)), 8);
  auto bad = K::index(xs, Lazy<long>(3));  // building it does not fail
  // Forcing the index past the end fails with the too-large message, while a negative key fails
  // with the negative-index message.
  kit::expect_error([&] { return *bad; }, Data::List::kIndexTooLarge);
  kit::expect_error([&] { return *K::index(xs, Lazy<long>(-1)); }, Data::List::kIndexNegative);
}

TEST(KeyedList, ZipsStopAtTheShorterList) {
  // Three pairs: the extra 4 and 5 of the longer list are dropped.
  EXPECT_EQ(Data::List::length(K::zip(list({1, 2, 3}), list({1, 2, 3, 4, 5}))), 3);
  EXPECT_EQ(shown(K::zip(list({1, 2}), list({3, 4, 5}))), "[(1,3),(2,4)]");
  // No functions means no results, however many elements there are.
  EXPECT_TRUE(K::zap(Data::List::nil<Fn<long, long>>(), list({1, 2})).null());
  const auto minus = core::fn2<long, long, long>([](long a, long b) { return a - b; });
  // 10-1=9 and 20-2=18; 30 has no partner.
  EXPECT_EQ(vec(K::zipWith(minus, list({10, 20, 30}), list({1, 2}))), (std::vector<long>{9, 18}));
  // The key arrives as a Lazy and is forced inside; the result is 100*k + a + b.
  const auto k3 = Fn<long, Fn<long, Fn<long, long>>>([](Lazy<long> k) {
    return core::fn2<long, long, long>([k](long a, long b) { return 100 * *k + a + b; });
  });
  // Key 0: 0+1+10=11; key 1: 100+2+20=122; 3 has no partner.
  EXPECT_EQ(vec(K::zipWithKey(k3, list({1, 2, 3}), list({10, 20}))), (std::vector<long>{11, 122}));
  auto fs = Data::List::from_vector<Fn<long, Fn<long, long>>>({tens, tens});
  // The i-th function gets key i and the i-th element: tens 0 4 = 4, tens 1 5 = 15; 6 has no
  // function.
  EXPECT_EQ(vec(K::zapWithKey(fs, list({4, 5, 6}))), (std::vector<long>{4, 15}));
}

TEST(KeyedList, ZipDefaultsFromZipAlone) {
  using Z = K::Zip<ListByZip>;
  const auto minus = core::fn2<long, long, long>([](long a, long b) { return a - b; });
  EXPECT_EQ(vec(Z::zipWith(minus, list({10, 20, 30}), list({1, 2}))), (std::vector<long>{9, 18}));
  auto fs = Data::List::from_vector<Fn<long, long>>({core::fn([](long x) { return -x; })});
  // One function against two elements yields one result, -4.
  EXPECT_EQ(vec(Z::zap(fs, list({4, 5}))), (std::vector<long>{-4}));
}

TEST(KeyedList, AdjustAndReplaceTouchOnePosition) {
  const auto neg = core::fn([](long x) { return -x; });
  struct Case {
    long key;
    std::vector<long> adjusted, replaced;
  };
  // Key 1 changes only the middle element; keys 3 and -1 match no position and leave the list as
  // it was.
  for (const Case& c : {Case{1, {1, -2, 3}, {1, 0, 3}}, Case{3, {1, 2, 3}, {1, 2, 3}}, Case{-1, {1, 2, 3}, {1, 2, 3}}}) {
    EXPECT_EQ(vec(K::adjust(neg, Lazy<long>(c.key), list({1, 2, 3}))), c.adjusted) << c.key;
    EXPECT_EQ(vec(K::replace(Lazy<long>(c.key), Lazy<long>(0), list({1, 2, 3}))), c.replaced) << c.key;
  }
}

TEST(KeyedList, FoldsWithKeysVisitKeysInOrder) {
  const auto xs = Data::List::from_vector<std::string>({"a", "b", "c"});
  EXPECT_EQ(shown(K::toKeyedList(xs)), "[(0,\"a\"),(1,\"b\"),(2,\"c\")]");
  const auto tag = core::fn2<long, std::string, std::string>(
      [](long k, const std::string& s) { return std::to_string(k) + s; });
  // Keys are visited 0, 1, 2 and the pieces joined in that order.
  EXPECT_EQ(*K::foldMapWithKey(tag, xs), "0a1b2c");
  const auto right = Fn<long, Fn<std::string, Fn<std::string, std::string>>>([](Lazy<long> k) {
    return core::fn2<std::string, std::string, std::string>(
        [k](const std::string& s, const std::string& acc) { return "(" + std::to_string(*k) + s + acc + ")"; });
  });
  // Nests to the right: f 0 "a" (f 1 "b" (f 2 "c" ".")).
  EXPECT_EQ(*K::foldrWithKey(right, Lazy<std::string>(std::string(".")), xs), "(0a(1b(2c.)))");
  const auto left = Fn<std::string, Fn<long, Fn<std::string, std::string>>>([](Lazy<std::string> acc) {
    return core::fn2<long, std::string, std::string>(
        [acc](long k, const std::string& s) { return "(" + *acc + std::to_string(k) + s + ")"; });
  });
  // Nests to the left, starting from the seed: f (f (f "." 0 "a") 1 "b") 2 "c".
  EXPECT_EQ(*K::foldlWithKey(left, Lazy<std::string>(std::string(".")), xs), "(((.0a)1b)2c)");
  // The same through the defaults of an instance that defines only foldrWithKey.
  using D = K::FoldableWithKey<ListByFoldr>;
  EXPECT_EQ(shown(D::toKeyedList(xs)), "[(0,\"a\"),(1,\"b\"),(2,\"c\")]");
  EXPECT_EQ(*D::foldMapWithKey(tag, xs), "0a1b2c");
  EXPECT_EQ(*D::foldlWithKey(left, Lazy<std::string>(std::string(".")), xs), "(((.0a)1b)2c)");
}

TEST(KeyedList, TraverseWithKeyRunsEffectsInKeyOrder) {
  using Data::Maybe::MaybeF;
  // Just (k + x) while k + x is small, Nothing once it is not.
  const auto upto = [](long limit) {
    // The key comes in as a Lazy and is forced only when an element is tested.
    return Fn<long, Fn<long, Maybe<long>>>([limit](Lazy<long> k) {
      return core::fn([k, limit](long x) {
        return *k + x < limit ? Data::Maybe::Just<long>(*k + x) : Data::Maybe::Nothing<long>();
      });
    });
  };
  // Sums are 0+1, 1+2, 2+3 = 1, 3, 5, all under 100.
  EXPECT_EQ(shown(K::traverseWithKey<MaybeF>(upto(100), list({1, 2, 3}))), "Just [1,3,5]");
  // With limit 4 the key-2 sum 5 fails, and one Nothing makes the whole traversal Nothing.
  EXPECT_EQ(shown(K::traverseWithKey<MaybeF>(upto(4), list({1, 2, 3}))), "Nothing");
  // An empty list runs no effect and yields Just [].
  EXPECT_EQ(shown(K::mapWithKeyM<MaybeF>(upto(100), list({}))), "Just []");
}

}  // namespace
