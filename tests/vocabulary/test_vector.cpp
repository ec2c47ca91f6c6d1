// Boxed vectors: construction and conversion, slices that share the array,
// elements computed on demand and once, bounds failures raised when the
// value is demanded, the cartesian order, and the standard instances through
// the law harnesses.  The unboxed, storable and primitive vectors: building,
// indexing, slicing, comparing and showing, one body for the three kinds.
#include "Data/Vector.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Vector/Primitive.hpp"
#include "Data/Vector/Storable.hpp"
#include "Data/Vector/Unboxed.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"
#include "Test/Samples/Vector.hpp"

namespace Laws = Test::Laws;

namespace {

namespace kit = ::Test::Kit;
namespace V = Data::Vector;
using core::Fn;
using core::Lazy;
using Data::List::List;
using ::Test::Samples::vector;
using Vec = std::vector<long>;
using VL = V::Vector<long>;

// Copies a boxed vector's elements into a std::vector so results can be compared with plain
// literals.
Vec vec(const VL& v) { return V::to_vector(v); }

const Fn<long, long> inc([](long x) { return x + 1; });
const Fn<long, long> twice([](long x) { return 2 * x; });
const Fn<long, std::string> text([](long x) { return std::to_string(x); });

TEST(Vector, BuildsAndConverts) {
  // Builds a vector from literal elements with the samples helper.
  const VL v = vector({1, 2, 3});
  struct Case {
    const char* what;
    VL built;
    Vec expected;
  };
  // Each case names an operation, its result and the contents it should have; edge cases cover
  // negative counts, taking past the end, dropping a negative number and empty input.
  const Case cases[] = {
      {"from_vector", v, {1, 2, 3}},
      {"fromList", V::fromList(kit::list({4, 5})), {4, 5}},
      {"fromList []", V::fromList(List<long>()), {}},
      {"generate", V::generate(4, twice), {0, 2, 4, 6}},
      {"generate 0", V::generate(-1, twice), {}},
      {"replicate", V::replicate(3, Lazy<long>(7L)), {7, 7, 7}},
      {"singleton", V::singleton(Lazy<long>(9L)), {9}},
      {"cons", V::cons(Lazy<long>(0L), v), {0, 1, 2, 3}},
      {"snoc", V::snoc(v, Lazy<long>(4L)), {1, 2, 3, 4}},
      {"append", V::append(v, vector({8})), {1, 2, 3, 8}},
      {"concat", V::concat(Data::List::from_vector<VL>({v, VL(), vector({5})})), {1, 2, 3, 5}},
      {"map", V::map(inc, v), {2, 3, 4}},
      {"imap", V::imap(core::fn2<long, long, long>([](long i, long x) { return 10 * i + x; }), v), {1, 12, 23}},
      {"zipWith", V::zipWith(core::fn2<long, long, long>([](long a, long b) { return a - b; }), v, vector({1, 1})),
       {0, 1}},
      {"take", V::take(2, v), {1, 2}},
      {"take past the end", V::take(9, v), {1, 2, 3}},
      {"drop", V::drop(1, v), {2, 3}},
      {"drop negative", V::drop(-2, v), {1, 2, 3}},
      {"slice", V::slice(1, 1, v), {2}},
  };
  // Every result is checked four ways: its contents, length, null and list form.
  for (const Case& c : cases) {
    EXPECT_EQ(vec(c.built), c.expected) << c.what;
    EXPECT_EQ(V::length(c.built), static_cast<long>(c.expected.size())) << c.what;
    EXPECT_EQ(V::null(c.built), c.expected.empty()) << c.what;
    EXPECT_EQ(kit::vec(V::toList(c.built)), c.expected) << c.what;
  }
  // The fold runs left to right: ((0*10+1)*10+2)*10+3 = 123.
  EXPECT_EQ(V::foldl_strict([](long acc, long x) { return acc * 10 + x; }, 0L, v), 123);
}

TEST(Vector, SlicesAndMovesShareTheElementCells) {
  // map gives each element its own computed cell, so same_cell can tell shared cells from equal
  // values.
  const VL v = V::map(inc, vector({1, 2, 3, 4}));
  const VL s = V::slice(1, 2, v);
  EXPECT_TRUE(V::index(s, 0).same_cell(V::index(v, 1)));
  EXPECT_TRUE(V::index(V::drop(3, v), 0).same_cell(V::index(v, 3)));
  // s holds two elements, so index 4 of s followed by v is v's index 2.
  EXPECT_TRUE(V::index(V::append(s, v), 4).same_cell(V::index(v, 2)));
  // After consing 0 onto s, index 2 is s's index 1, which is v's index 2.
  EXPECT_TRUE(V::index(V::cons(Lazy<long>(0L), s), 2).same_cell(V::index(v, 2)));
  // Appending the empty vector gives the other one back.
  EXPECT_TRUE(V::append(VL(), v).same_cell(v));
  EXPECT_EQ(vec(s), (Vec{3, 4}));
}

TEST(Vector, ElementsAreComputedWhenDemandedAndOnce) {
  long calls = 0;
  const Fn<long, long> counted([&calls](long x) {
    ++calls;
    return x * x;
  });
  // Neither map nor generate has called counted yet, so calls stays at 0.
  const VL squares = V::map(counted, vector({1, 2, 3}));
  const VL generated = V::generate(3, counted);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(*V::index(squares, 2), 9);
  // The second read of the same element reuses its computed cell, so squares accounts for one call
  // and generated for the other, two in all.
  EXPECT_EQ(*V::index(squares, 2), 9);
  EXPECT_EQ(*V::index(generated, 1), 1);
  EXPECT_EQ(calls, 2);
  // Undefined elements are carried, counted and sliced without being forced.
  const VL holes = V::fromList(Data::List::cons(kit::undefined<long>(), kit::list({5})));
  EXPECT_EQ(V::length(V::map(inc, holes)), 2);
  EXPECT_EQ(*V::index(V::map(inc, holes), 1), 6);
  // Two elements, each bound to the two-element holes, give length 4 without forcing the undefined
  // element.
  EXPECT_EQ(V::length(Control::Monad::Monad<V::VectorF>::bind(vector({1, 2}), core::const_<long>(Lazy<VL>(holes)))),
            4);
  // fromList, concat and bind look at their arguments only when demanded.
  auto later = V::fromList(List<long>(kit::undefined<List<long>>()));
  auto bound = Control::Monad::Monad<V::VectorF>::bind(vector({1}), kit::never<long, VL>());
  kit::expect_error([&] { V::length(later); }, kit::kUndefined);
  // length forces the bind, which calls never on element 1.
  kit::expect_error([&] { V::length(bound); }, "Test.Kit: never-called function was called");
}

TEST(Vector, OutOfBoundsFailsWhenDemanded) {
  const VL v = vector({1, 2, 3});
  struct Case {
    long i;
    const char* message;
  };
  // The message gives the index and then the length, for an index just past the end and for a
  // negative one.
  for (const Case& c : {Case{3, "Data.Vector.(!): index out of bounds (3,3)"},
                        Case{-1, "Data.Vector.(!): index out of bounds (-1,3)"}}) {
    // The element is looked up only when it is dereferenced, so the bounds check runs at that
    // moment.
    Lazy<long> x = V::index(v, c.i);  // building it does not fail
    kit::expect_error([&] { *x; }, c.message);
  }
  // Start 2 plus length 2 overruns the three elements; building the slice succeeds and asking for
  // its size fails.
  VL bad = V::slice(2, 2, v);
  kit::expect_error([&] { bad.size(); }, "Data.Vector.slice: invalid slice (2,2,3)");
  // A slice of length 0 starting at the end is valid and empty.
  EXPECT_EQ(V::length(V::slice(3, 0, v)), 0);
}

TEST(Vector, LongVectorsFoldAndDropInALoop) {
  const long n = kit::stress(1'000'000);
  VL v = V::map(inc, V::generate(n, twice));
  // Element i is 2i + 1, so the sum is n(n-1) + n; for n = 3 that is 1 + 3 + 5 = 9.
  EXPECT_EQ(*Data::Foldable::sum(v), n * (n - 1) + n);
  // Dropping n-1 leaves the last element, 2(n-1) + 1.
  EXPECT_EQ(*V::index(V::drop(n - 1, v), 0), 2 * (n - 1) + 1);
  v = VL();  // a million evaluated cells and their array, released without recursion
  EXPECT_TRUE(v.null());
}

// ---------------------------------------------------------------------------
// Instances

using VF = V::VectorF;
// An empty, a one-element and a three-element vector, shared by all the instance laws.
const std::vector<VL> samples{VL(), vector({7}), vector({1, 2, 3})};

TEST(VectorInstances, FunctorApplicativeMonadAlternativeLaws) {
  Laws::functor<VF>(samples, inc, text, Lazy<long>(0L));
  // fs includes an empty vector of functions, so ap with no functions is checked too.
  const std::vector<V::Vector<Fn<long, long>>> fs{V::Vector<Fn<long, long>>(), vector<Fn<long, long>>({inc, twice})};
  const std::vector<V::Vector<Fn<long, std::string>>> gs{vector<Fn<long, std::string>>({text, text})};
  Laws::applicative<VF>(samples, {Lazy<long>(3L)}, fs, gs, inc);
  const Fn<long, VL> k([](long x) { return vector({x, -x}); });
  // h gives x % 3 copies, zero to two, so bind produces segments of different lengths.
  const Fn<long, V::Vector<std::string>> h([](long x) { return V::replicate(x % 3, Lazy<std::string>(std::to_string(x))); });
  Laws::monad<VF>(samples, {Lazy<long>(2L)}, fs, k, h);
  Laws::alternative<VF, long>(samples);
}

TEST(VectorInstances, CartesianOrderAndChoice) {
  using Ap = Control::Applicative::Applicative<VF>;
  using Al = Control::Applicative::Alternative<VF>;
  const auto fs = vector<Fn<long, long>>({inc, twice});
  // Each function is applied to every argument before the next function: inc gives 11, 21, then
  // twice gives 20, 40.
  EXPECT_EQ(vec(Ap::ap(fs, vector({10, 20}))), (Vec{11, 21, 20, 40}));
  const auto pairs = core::fn2<long, long, long>([](long a, long b) { return 10 * a + b; });
  // Every left element is paired with every right one in order, 10 * a + b.
  EXPECT_EQ(vec(Ap::liftA2(pairs, vector({1, 2}), vector({3, 4, 5}))), (Vec{13, 14, 15, 23, 24, 25}));
  // seqR repeats the right side once per left element; seqL repeats each left element once per
  // right element.
  EXPECT_EQ(vec(Ap::seqR(vector({1, 2}), vector({3, 4}))), (Vec{3, 4, 3, 4}));
  EXPECT_EQ(vec(Ap::seqL(vector({1, 2}), vector({3, 4}))), (Vec{1, 1, 2, 2}));
  // An empty left side: the right one is not looked at.
  EXPECT_TRUE(Ap::liftA2(pairs, VL(), VL(kit::undefined<VL>())).null());
  // some of an empty vector is empty and many is a vector holding one empty vector.
  EXPECT_EQ(Laws::describe(Al::some(VL())), "[]");
  EXPECT_EQ(Laws::describe(Al::many(VL())), "[[]]");
  auto some = Al::some(vector({1}));
  // some of a non-empty vector has no finite result, so demanding its size fails with
  // kSomeInfinite.
  kit::expect_error([&] { some.size(); }, V::kSomeInfinite);
  EXPECT_EQ(vec(Al::orElse(vector({1}), vector({2, 3}))), (Vec{1, 2, 3}));
}

TEST(VectorInstances, FoldTraverseAndMonoid) {
  Laws::foldable<VF>(samples);
  Laws::traversable<VF>(samples, twice, Fn<long, List<long>>([](long x) { return kit::list({x, -x}); }));
  namespace Fo = Data::Foldable;
  const VL v = vector({1, 2, 3, 4});
  EXPECT_EQ(*Fo::sum(v), 10);
  const auto minus = core::fn2<long, long, long>([](long a, long b) { return a - b; });
  // foldr groups to the right: 1-(2-(3-(4-0))) = -2; foldl groups to the left: (((0-1)-2)-3)-4 =
  // -10.
  EXPECT_EQ(*Fo::foldr(minus, Lazy<long>(0L), v), -2);
  EXPECT_EQ(*Fo::foldl(minus, Lazy<long>(0L), v), -10);
  // foldr stops where the folded function stops.
  const auto first = core::fn2<long, long, long>([](Lazy<long> a, Lazy<long>) { return a; });
  // first returns its left argument, so neither the undefined seed nor the undefined last element
  // is forced, and the result is 1.
  EXPECT_EQ(*Fo::foldr(first, kit::undefined<long>(), V::snoc(v, kit::undefined<long>())), 1);

  using Sg = Data::Semigroup::Semigroup<VL>;
  EXPECT_EQ(vec(*Sg::sappend(vector({1}), vector({2}))), (Vec{1, 2}));
  EXPECT_TRUE((*Data::Monoid::Monoid<VL>::mempty()).null());
}

TEST(VectorInstances, EqOrdShowRead) {
  const std::vector<Vec> contents{{}, {1}, {1, 2}, {1, 3}, {2}};
  std::vector<VL> xs, ys;
  for (const Vec& c : contents) {
    xs.push_back(vector(c));
    // ys hold the same contents built through cons, fromList and drop, so they come from other
    // cells than xs.
    ys.push_back(V::drop(1, V::cons(Lazy<long>(0L), V::fromList(kit::list(c)))));
  }
  Laws::eq_ord(xs, ys);
  // Different lengths are unequal without looking at the elements.
  EXPECT_FALSE(Data::Eq::eq(V::singleton(kit::undefined<long>()), VL()));
  Laws::show_read<VL>({{vector({1, 2, 3}), "[1,2,3]"}, {VL(), "[]"}, {vector({-1}), "[-1]"}});
  // String elements are shown as quoted literals.
  EXPECT_EQ(Text::Show::show(vector<std::string>({"a", "b"})), "[\"a\",\"b\"]");
}

// ---------------------------------------------------------------------------
// Unboxed, storable and primitive vectors

template <class K>
class FlatVectors : public ::testing::Test {};
using Kinds = ::testing::Types<V::Unboxed::Kind, V::Storable::Kind, V::Primitive::Kind>;
// The body below runs once for each of the three flat vector kinds.
TYPED_TEST_SUITE(FlatVectors, Kinds);

TYPED_TEST(FlatVectors, BuildIndexSliceCompareShow) {
  using K = TypeParam;
  namespace F = V::Flat;
  const auto v = F::from_vector<K>(Vec{1, 2, 3, 4});
  EXPECT_EQ(F::to_vector(v), (Vec{1, 2, 3, 4}));
  EXPECT_EQ(F::index(v, 2), 3);
  EXPECT_EQ(F::to_vector(F::slice(1, 2, v)), (Vec{2, 3}));
  EXPECT_EQ(F::to_vector(F::drop(3, v)), (Vec{4}));
  EXPECT_EQ(F::to_vector(F::take(9, v)), (Vec{1, 2, 3, 4}));
  EXPECT_EQ(F::to_vector(F::fromList<K>(kit::list({5, 6}))), (Vec{5, 6}));
  EXPECT_EQ(F::to_vector(F::generate<K, long>(3, [](long i) { return i * i; })), (Vec{0, 1, 4}));
  EXPECT_TRUE(F::null(F::drop(4, v)));
  EXPECT_TRUE(Data::Eq::eq(F::slice(0, 2, v), F::from_vector<K>(Vec{1, 2})));
  EXPECT_FALSE(Data::Eq::eq(v, F::take(3, v)));
  EXPECT_EQ(Text::Show::show(v), "[1,2,3,4]");
  EXPECT_EQ(kit::vec(F::toList(v)), (Vec{1, 2, 3, 4}));
  // Error messages start with the kind's own name, so a failure shows which kind produced it.
  const std::string where = K::name;
  // Index 4 on a length-4 vector is one past the end; here the index fails when called, not later
  // on demand.
  kit::expect_error([&] { F::index(v, 4); }, where + ".(!): index out of bounds (4,4)");
  kit::expect_error([&] { F::slice(-1, 1, v); }, where + ".slice: invalid slice (-1,1,4)");
}

TEST(FlatVectors, ElementTypes) {
  // An unboxed char vector is shown as a string literal, while bools are shown as a list.
  EXPECT_EQ(Text::Show::show(V::Unboxed::from_vector<char>({'a', 'b'})), "\"ab\"");
  EXPECT_EQ(Text::Show::show(V::Unboxed::from_vector<bool>({true, false})), "[True,False]");
  EXPECT_EQ(V::Storable::to_vector(V::Storable::from_vector<double>({0.5, -2.0})), (std::vector<double>{0.5, -2.0}));
  EXPECT_EQ(V::Primitive::index(V::Primitive::fromList(Data::List::from_vector<int>({7, 8})), 1), 8);
}

}  // namespace
