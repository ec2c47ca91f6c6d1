// The vector instances of tessary: keys are positions, lookup never fails,
// index, adjust and replace fail when their result is demanded with the index
// and the length; zips stop at the shorter vector; the cartesian operations
// keep the left vector's order outside; extended hands f suffixes that share
// the array; hashing folds the elements then the count, alike for the four
// vector kinds.  The keyed, apply, bind, alt, plus and extend laws through
// the harnesses.
#include "Data/Vector/Instances.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Keyed.hpp"
#include "Test/Samples.hpp"
#include "Test/Samples/Vector.hpp"

namespace Laws = Test::Laws;

namespace {

namespace kit = ::Test::Kit;
namespace K = Data::Key;
namespace V = Data::Vector;
namespace H = Data::Hashable;
using core::Fn;
using core::Lazy;
using ::Test::Samples::vector;
using S = std::string;
using Vec = std::vector<long>;
using VF = V::VectorF;
using VL = V::Vector<long>;
using VS = V::Vector<S>;

// Shared functions and sample vectors (empty, one element, three elements) used by the law
// harnesses.
const Fn<long, long> inc([](long x) { return x + 1; });
const Fn<long, long> twice([](long x) { return 2 * x; });
const Fn<long, S> text([](long x) { return std::to_string(x); });
const std::vector<VL> samples{VL(), vector({7}), vector({1, 2, 3})};

template <class T>
S shown(const T& x) {
  // Renders through Show, so expectations compare Haskell-style text.
  return Text::Show::show(x);
}

TEST(VectorKeys, LookupNeverFailsIndexFailsWhenDemanded) {
  const VL v = vector({7, 8, 9});
  struct Case {
    long key;
    const char* expected;
  };
  // Keys before the start, at the length, and far past it, such as 2^40, all give Nothing instead
  // of failing.
  for (const Case& c : {Case{-1, "Nothing"}, Case{0, "Just 7"}, Case{2, "Just 9"}, Case{3, "Nothing"},
                        Case{1L << 40, "Nothing"}})
    EXPECT_EQ(shown(K::lookup(Lazy<long>(c.key), v)), c.expected) << c.key;
  EXPECT_EQ(*K::index(v, Lazy<long>(1)), 8);
  // The failure is deferred until forcing. Its message carries the index and the length, (3,3).
  auto bad = K::index(v, Lazy<long>(3));  // building it does not fail
  kit::expect_error([&] { *bad; }, "Data.Vector.(!): index out of bounds (3,3)");
  kit::expect_error([&] { *K::index(v, Lazy<long>(-1)); }, "Data.Vector.(!): index out of bounds (-1,3)");
  // The key itself is demanded only with the element.
  auto pending = K::index(v, kit::undefined<long>());
  // An undefined key is raised only when the element is forced.
  kit::expect_error([&] { *pending; }, kit::kUndefined);
}

TEST(VectorKeys, AdjustAndReplaceCopyOnceAndFailWhenDemanded) {
  // v is [2,3,4]. Doubling at key 1 gives [2,6,4], and replacing key 2 with 0 gives [2,3,0].
  const VL v = V::map(inc, vector({1, 2, 3}));
  const VL adjusted = K::adjust(twice, Lazy<long>(1), v);
  EXPECT_EQ(V::to_vector(adjusted), (Vec{2, 6, 4}));
  EXPECT_EQ(V::to_vector(K::replace(Lazy<long>(2), Lazy<long>(0L), v)), (Vec{2, 3, 0}));
  // The other cells are shared, the input unchanged.
  EXPECT_TRUE(V::index(adjusted, 2).same_cell(V::index(v, 2)));
  EXPECT_EQ(V::to_vector(v), (Vec{2, 3, 4}));
  // Each out-of-range key fails only when the result's size is demanded, with the key and length 3
  // in the message.
  for (long key : {3L, -1L, 5L}) {
    const S message = "Data.Vector.Mutable.update: index out of bounds (" + std::to_string(key) + ",3)";
    VL a = K::adjust(twice, Lazy<long>(key), v);
    VL r = K::replace(Lazy<long>(key), Lazy<long>(0L), v);
    kit::expect_error([&] { a.size(); }, message);
    kit::expect_error([&] { r.size(); }, message);
  }
}

TEST(VectorKeys, MapsAndZipsStoreDeferredElements) {
  long calls = 0;
  // Counts its calls and returns 10k + x.
  const auto tens = core::fn2<long, long, long>([&calls](long k, long x) {
    ++calls;
    return 10 * k + x;
  });
  // The undefined last element is never forced. Reading index 1 makes exactly one call, 10 * 1 + 2
  // = 12.
  const VL keyed = K::mapWithKey(tens, V::snoc(vector({1, 2}), kit::undefined<long>()));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(*V::index(keyed, 1), 12);
  EXPECT_EQ(calls, 1);
  const auto minus = core::fn2<long, long, long>([](long a, long b) { return a - b; });
  struct Case {
    VL u, v;
    Vec expected;
  };
  // zipWith stops at the shorter vector: [1,2,3] minus five ones gives [0,1,2], and an empty side
  // gives an empty result.
  for (const Case& c : {Case{vector({1, 2, 3}), vector({1, 1, 1, 1, 1}), {0, 1, 2}},
                        Case{vector({9, 9, 9, 9, 9}), vector({1, 2, 3}), {8, 7, 6}}, Case{VL(), vector({1}), {}}}) {
    EXPECT_EQ(V::to_vector(K::zipWith(minus, c.u, c.v)), c.expected);
    EXPECT_EQ(V::length(K::zip(c.u, c.v)), static_cast<long>(c.expected.size()));
  }
  EXPECT_EQ(shown(K::zip(vector({1, 2, 3}), vector({4, 5}))), "[(1,4),(2,5)]");
  EXPECT_TRUE(K::zap(V::Vector<Fn<long, long>>(), vector({1, 2})).null());
  // Takes the key, then a and b, and returns 100k + a + b. Key 0 gives 0 + 1 + 10 = 11, key 1
  // gives 100 + 2 + 20 = 122, and the zip stops there.
  const auto k3 = Fn<long, Fn<long, Fn<long, long>>>(
      [](Lazy<long> k) { return core::fn2<long, long, long>([k](long a, long b) { return 100 * *k + a + b; }); });
  EXPECT_EQ(V::to_vector(K::zipWithKey(k3, vector({1, 2, 3}), vector({10, 20}))), (Vec{11, 122}));
  // There are only two functions, so: tens(0,4) = 4 and tens(1,5) = 15, and the third element is
  // dropped.
  EXPECT_EQ(V::to_vector(K::zapWithKey(vector<Fn<long, Fn<long, long>>>({tens, tens}), vector({4, 5, 6}))),
            (Vec{4, 15}));
}

TEST(VectorKeys, FoldsAndTraversalsWithKeysInKeyOrder) {
  const VS xs = vector<S>({"a", "b", "c"});
  EXPECT_EQ(shown(K::toKeyedList(xs)), "[(0,\"a\"),(1,\"b\"),(2,\"c\")]");
  const auto tag = core::fn2<long, S, S>([](long k, const S& s) { return std::to_string(k) + s; });
  EXPECT_EQ(*K::foldMapWithKey(tag, xs), "0a1b2c");
  EXPECT_EQ(*K::foldMapWithKey(tag, VS()), "");
  // Parenthesizes each step, so the result "(((.0a)1b)2c)" shows key order from the left.
  const auto left = Fn<S, Fn<long, Fn<S, S>>>([](Lazy<S> acc) {
    return core::fn2<long, S, S>([acc](long k, const S& s) { return "(" + *acc + std::to_string(k) + s + ")"; });
  });
  EXPECT_EQ(*K::foldlWithKey(left, Lazy<S>(S(".")), xs), "(((.0a)1b)2c)");
  using Data::Maybe::Maybe;
  // Returns Just(k + x) below the limit and Nothing otherwise. With 100 the sums are 1, 3 and 5.
  // With 4, key 2 gives 5, and the whole traversal becomes Nothing.
  const auto below = [](long limit) {
    return Fn<long, Fn<long, Maybe<long>>>([limit](Lazy<long> k) {
      return core::fn([k, limit](long x) {
        return *k + x < limit ? Data::Maybe::Just<long>(*k + x) : Data::Maybe::Nothing<long>();
      });
    });
  };
  EXPECT_EQ(shown(K::traverseWithKey<Data::Maybe::MaybeF>(below(100), vector({1, 2, 3}))), "Just [1,3,5]");
  EXPECT_EQ(shown(K::mapWithKeyM<Data::Maybe::MaybeF>(below(4), vector({1, 2, 3}))), "Nothing");
}

TEST(VectorKeys, KeyedLaws) {
  Laws::keyed<VF>(samples, text, twice);
}

// ---------------------------------------------------------------------------
// Apply, Bind, Alt, Plus, Extend

TEST(VectorSemigroupoids, CartesianOrder) {
  using Ap = Data::Functor::Apply::Apply<VF>;
  const Fn<S, S> f([](const S& x) { return "f " + x; });
  const Fn<S, S> g([](const S& x) { return "g " + x; });
  const VS ab = vector<S>({"a", "b"});
  // Functions form the outer loop: f meets every element before g does.
  EXPECT_EQ(shown(Ap::apply(vector<Fn<S, S>>({f, g}), ab)), "[\"f a\",\"f b\",\"g a\",\"g b\"]");
  const auto cat = core::fn2<S, S, S>([](const S& x, const S& y) { return x + y; });
  EXPECT_EQ(shown(Ap::liftF2(cat, ab, vector<S>({"1", "2", "3"}))), "[\"a1\",\"a2\",\"a3\",\"b1\",\"b2\",\"b3\"]");
  // applyR repeats the right vector once per left element, giving [a,b,a,b]. applyL repeats each
  // left element once per right element, giving [a,a,b,b].
  EXPECT_EQ(shown(Ap::applyR(vector({1, 2}), ab)), "[\"a\",\"b\",\"a\",\"b\"]");
  EXPECT_EQ(shown(Ap::applyL(ab, vector({1, 2}))), "[\"a\",\"a\",\"b\",\"b\"]");
  EXPECT_TRUE(Ap::apply(V::Vector<Fn<S, S>>(), ab).null());
  using Bi = Data::Functor::Bind::Bind<VF>;
  // upto n is [0..n-1], so binding [2,0,3] gives [0,1] ++ [] ++ [0,1,2].
  const Fn<long, VL> upto([](long n) { return V::generate(n, Fn<long, long>([](long i) { return i; })); });
  EXPECT_EQ(V::to_vector(Bi::bindB(vector({2, 0, 3}), upto)), (Vec{0, 1, 0, 1, 2}));
  EXPECT_EQ(V::to_vector(Bi::join(vector<VL>({vector({1}), VL(), vector({2, 3})}))), (Vec{1, 2, 3}));
}

TEST(VectorSemigroupoids, ApplyBindAltPlusLaws) {
  const std::vector<V::Vector<Fn<long, long>>> fs{V::Vector<Fn<long, long>>(), vector<Fn<long, long>>({inc, twice})};
  const std::vector<V::Vector<Fn<long, S>>> gs{vector<Fn<long, S>>({text, text})};
  Laws::apply<VF>(samples, fs, gs);
  const Fn<long, VL> k([](long x) { return vector({x, -x}); });
  // x % 3 copies, so multiples of 3 map to an empty vector.
  const Fn<long, VS> h([](long x) { return V::replicate(x % 3, Lazy<S>(std::to_string(x))); });
  Laws::bind<VF>(samples, k, h);
  Laws::alt<VF>(samples, text);
  Laws::plus<VF, long>(samples);
  using Al = Data::Functor::Alt::Alt<VF>;
  // some of empty is empty, many of empty is [[]], and many of a non-empty vector raises
  // kManyInfinite once its size is demanded.
  EXPECT_EQ(Laws::describe(Al::some(VL())), "[]");
  EXPECT_EQ(Laws::describe(Al::many(VL())), "[[]]");
  auto many = Al::many(vector({1}));
  kit::expect_error([&] { many.size(); }, V::kManyInfinite);
}

TEST(VectorSemigroupoids, DuplicatedAndExtendedShareTheArray) {
  using Ex = Data::Functor::Extend::Extend<VF>;
  const VS abc = vector<S>({"a", "b", "c"});
  EXPECT_EQ(shown(Ex::duplicated(abc)), "[[\"a\",\"b\",\"c\"],[\"b\",\"c\"],[\"c\"]]");
  EXPECT_EQ(shown(Ex::duplicated(VS())), "[]");
  // Every suffix handed to f is a window on abc's own array.
  long calls = 0;
  // Returns the window's offset, plus 1000 if its array is not abc's. Results of 1 and 2 for drop
  // 1 abc show both suffixes are windows on abc.
  const Fn<VS, long> where([&calls, &abc](const VS& w) {
    ++calls;
    return static_cast<long>(w.whnf().offset) + (w.whnf().array == abc.whnf().array ? 0 : 1000);
  });
  const VL places = Ex::extended(where, V::drop(1, abc));
  // extended defers f until its elements are read.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(V::to_vector(places), (Vec{1, 2}));
  // An element of a suffix is the same cell as abc's element.
  EXPECT_TRUE(V::index(V::index(Ex::duplicated(abc), 1).force(), 0).same_cell(V::index(abc, 1)));
  const Fn<VL, long> total([](const VL& w) { return V::foldl_strict([](long a, long x) { return a + x; }, 0L, w); });
  const Fn<VL, S> size([](const VL& w) { return std::to_string(V::length(w)); });
  Laws::extend<VF>(samples, total, Fn<VL, S>(size));
}

// ---------------------------------------------------------------------------
// Hashing

TEST(VectorHashing, ElementsThenCountAlikeForTheFourKinds) {
  // The empty vector: the count 0 under the salt, whatever the element type.
  for (long salt : {0L, 7L, H::defaultSalt}) {
    // An empty vector hashes as the count 0 under the salt, whatever its element type.
    EXPECT_EQ(H::hashWithSalt(salt, VL()), H::hashWithSalt(salt, 0L));
    EXPECT_EQ(H::hashWithSalt(salt, VS()), H::hashWithSalt(salt, VL()));
  }
  EXPECT_EQ(H::hash(VS()), H::hash(VL()));
  const Vec contents{3, -1, 1L << 40, 0};
  // The list hash is the reference value; all four vector kinds must match it.
  const long expected = H::hash(kit::list(contents));  // the list scheme: the same definition
  EXPECT_EQ(H::hash(vector(contents)), expected);
  EXPECT_EQ(H::hash(V::Unboxed::from_vector(contents)), expected);
  EXPECT_EQ(H::hash(V::Storable::from_vector(contents)), expected);
  EXPECT_EQ(H::hash(V::Primitive::from_vector(contents)), expected);
  EXPECT_EQ(H::hashWithSalt1(5, vector(contents)), H::hashWithSalt(5, V::Unboxed::from_vector(contents)));
  // A slice hashes as its own elements.
  EXPECT_EQ(H::hash(V::Unboxed::drop(1, V::Unboxed::from_vector(contents))), H::hash(V::drop(1, vector(contents))));
  // Element order changes the hash.
  EXPECT_NE(H::hash(vector({1, 2})), H::hash(vector({2, 1})));
  EXPECT_EQ(H::hash(vector<S>({"ab"})), H::hash(Data::List::from_vector<S>({"ab"})));
}

TEST(VectorPointed, PointHoldsOneUnevaluatedElement) {
  // The single element stays unevaluated: the length is 1, and only indexing raises the error.
  auto v = Data::Pointed::point<Data::Vector::VectorF>(::Test::Kit::undefined<long>());
  EXPECT_EQ(Data::Vector::length(v), 1);
  ::Test::Kit::expect_error([&] { return *Data::Vector::index(v, 0); }, ::Test::Kit::kUndefined);
  EXPECT_EQ(*Data::Vector::index(Data::Pointed::point<Data::Vector::VectorF>(Lazy<long>(7)), 0), 7);
}

}  // namespace
