// Foldable: every slot checked against the element sequence for four
// instances: List and NonEmpty (native foldr/foldMap), a tree that defines
// only foldMap and a stream that defines only foldr (so every default is
// exercised from either minimal definition).  Also: the empty-structure
// failures, raised only when demanded; laziness on infinite structures; and
// a million elements folded at the default stack size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/List.hpp"
#include "Data/List/NonEmpty.hpp"
#include "Data/Monoid.hpp"
#include "Data/Ord.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

namespace {

using core::App;
using core::CellRef;
using core::Fn;
using core::Lazy;
using Data::Foldable::Foldable;
using Data::List::List;
using Data::List::NonEmpty::NonEmpty;
using Data::Monoid::Monoid;
using ::Test::Kit::expect_error;
using ::Test::Kit::Keyed;
using ::Test::Kit::lazies;
using ::Test::Kit::list_of;
using ::Test::Kit::one_to;
using ::Test::Kit::undefined;

namespace L = Data::List;

// ---------------------------------------------------------------------------
// A binary tree that defines only foldMap (in-order).

struct TreeNode;
using TreeRep = core::Ref<const TreeNode>;  // null: a leaf

// A reference-counted tree node. Each of its three fields is a lazy cell, so subtrees and the
// element can stay unevaluated inside a built tree.
struct TreeNode final : core::RcObject {
  TreeNode(CellRef l, CellRef v, CellRef r) noexcept
      : left(std::move(l)), value(std::move(v)), right(std::move(r)) {}
  // Disposal of the node is handed to core::destroy_as.
  void destroy() const noexcept override { core::destroy_as(this); }
  CellRef left;   // payload: TreeRep
  CellRef value;  // payload: the element
  CellRef right;  // payload: TreeRep
};

// Declared ahead because Tree's tag names it.
struct TreeF;

// A Tree is a handle to a TreeRep, and a null rep is a leaf. The tag and elem aliases tie it to
// TreeF, so Foldable<TreeF> is the instance used.
template <class A>
class Tree : public core::Data<TreeRep> {
 public:
  using tag = TreeF;
  using elem = A;
  using Data::Data;
  static Tree leaf() { return core::construct<Tree>(TreeRep()); }
  // Takes the cells of both subtrees and of the element, so a delayed subtree, as in range_tree
  // and spine_from, is stored without being forced.
  static Tree node(Tree l, Lazy<A> v, Tree r) {
    return core::construct<Tree>(TreeRep(new TreeNode(
        std::move(l).take_cell(), std::move(v).take_cell(), std::move(r).take_cell())));
  }
};

// Maps an element type to Tree, so App<TreeF, long> is the Tree<long> that TreeFx::build returns.
struct TreeF {
  template <class A>
  using apply = Tree<A>;
};

// A list wrapper that defines only foldr.
struct StreamF;

// A List wrapped under its own tag, so folding it goes through Foldable<StreamF> and its defaults,
// not through List's own instance.
template <class A>
struct Stream {
  using tag = StreamF;
  using elem = A;
  List<A> items;
};

struct StreamF {
  template <class A>
  using apply = Stream<A>;
};

}  // namespace

// Defines only foldMap; foldr, length, elem, sum and every other slot the tests call come from
// FoldableDefaults.
template <>
struct Data::Foldable::Foldable<TreeF> : FoldableDefaults<TreeF> {
  // foldMap f (Node l x r) = foldMap f l <> (f x <> foldMap f r)
  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> f, Tree<A> t) {
    // Delayed, so no part of the tree is touched until the result is demanded.
    return core::delay<M>([f, t]() -> Lazy<M> {
      // Forces the tree to a node or a leaf; a leaf gives mempty.
      const TreeRep& r = t.whnf();
      if (!r) return Monoid<M>::mempty();
      // The right part is built as f x <> foldMap f right, then the left fold is put in front,
      // which gives in-order order. E.g. node(leaf, 1, node(leaf, 2, leaf)) gives mempty <> (f 1
      // <> (mempty <> (f 2 <> mempty))).
      Lazy<M> right = Monoid<M>::mappend(f.defer(Lazy<A>(r->value)), foldMap(f, Tree<A>(r->right)));
      return Monoid<M>::mappend(foldMap(f, Tree<A>(r->left)), right);
    });
  }
};

// Defines only foldr; foldMap, length and the other slots come from FoldableDefaults.
template <>
struct Data::Foldable::Foldable<StreamF> : FoldableDefaults<StreamF> {
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, Stream<A> s) {
    // An empty list gives z. Otherwise f gets the head and a delayed fold of the tail, so a step
    // that ignores its second argument stops the walk, even on infinite streams.
    return core::delay<B>([f, z, s]() -> Lazy<B> {
      if (s.items.null()) return z;
      return f(s.items.head()).call(foldr(f, z, Stream<A>{s.items.tail()}));
    });
  }
};

namespace {

// The successor step that iterate uses to generate first, first + 1, and so on.
Fn<long, long> inc([](const long& x) { return x + 1; });

// A balanced tree of the elements, in order.
template <class A>
Tree<A> balanced(const std::vector<Lazy<A>>& xs, std::size_t lo, std::size_t hi) {
  // An empty range [lo, hi) is a leaf.
  if (lo == hi) return Tree<A>::leaf();
  // Example: lo = 0 and hi = 3 give mid 1, so xs[1] is the root with xs[0] on the left and xs[2]
  // on the right, which keeps in-order order equal to vector order.
  std::size_t mid = lo + (hi - lo) / 2;
  return Tree<A>::node(balanced(xs, lo, mid), xs[mid], balanced(xs, mid + 1, hi));
}

// A balanced tree of lo..hi, each subtree built when reached.
Tree<long> range_tree(long lo, long hi) {
  // The range lo..hi is inclusive. Each subtree is a delayed cell, so only the parts a fold
  // reaches are ever built; lo > hi gives a leaf.
  return core::delay<Tree<long>>([lo, hi]() {
    if (lo > hi) return Tree<long>::leaf();
    long mid = lo + (hi - lo) / 2;
    return Tree<long>::node(range_tree(lo, mid - 1), mid, range_tree(mid + 1, hi));
  });
}

// first, first + 1, ... down an infinite right spine.
Tree<long> spine_from(long first) {
  // Every left subtree is a leaf and the right one is delayed, so in-order gives first, first + 1,
  // and so on without end.
  return Tree<long>::node(Tree<long>::leaf(), first,
                          core::delay<Tree<long>>([first]() { return spine_from(first + 1); }));
}

// The instances under test: how to build a structure from its elements, an
// infinite one, and 1..n; and how long a structure the stack-depth test
// folds.  A million for the library's instances; a hundred thousand for the
// test-only ones, whose folds go through every default (slow under the
// sanitizers) and would still need far more than the default stack if any
// of them recursed once per element.
struct ListFx {
  using F = Data::List::ListF;
  // Whether the empty samples and the empty-structure failure test apply to this instance.
  static constexpr bool may_be_empty = true;
  static constexpr long kLong = ::Test::Kit::stress(1'000'000);
  template <class A>
  static List<A> build(const std::vector<Lazy<A>>& xs) {
    return list_of(xs);
  }
  static List<long> from(long first) { return L::iterate<long>(inc, first); }
  // The length and sum checks expect range(n) to hold 1..n.
  static List<long> range(long n) { return one_to(n); }
};

struct NonEmptyFx {
  using F = Data::List::NonEmpty::NonEmptyF;
  // A NonEmpty cannot hold the empty sample, so samples() drops it and the empty-failure test is
  // skipped.
  static constexpr bool may_be_empty = false;
  static constexpr long kLong = ::Test::Kit::stress(1'000'000);
  template <class A>
  static NonEmpty<A> build(const std::vector<Lazy<A>>& xs) {
    return Data::List::NonEmpty::fromList(list_of(xs));
  }
  static NonEmpty<long> from(long first) {
    // The head is first and the tail counts on from first + 1.
    return Data::List::NonEmpty::nonEmpty<long>(first, L::iterate<long>(inc, first + 1));
  }
  static NonEmpty<long> range(long n) {
    // The head 1 is followed by one_to(n, 2); the length and sum checks expect the whole to be
    // 1..n.
    return Data::List::NonEmpty::nonEmpty<long>(1L, one_to(n, 2));
  }
};

struct TreeFx {
  using F = TreeF;
  static constexpr bool may_be_empty = true;
  static constexpr long kLong = ::Test::Kit::stress(100'000);
  template <class A>
  static Tree<A> build(const std::vector<Lazy<A>>& xs) {
    return balanced(xs, 0, xs.size());
  }
  static Tree<long> from(long first) { return spine_from(first); }
  static Tree<long> range(long n) { return range_tree(1, n); }
};

struct StreamFx {
  using F = StreamF;
  static constexpr bool may_be_empty = true;
  static constexpr long kLong = ::Test::Kit::stress(100'000);
  template <class A>
  static Stream<A> build(const std::vector<Lazy<A>>& xs) {
    return Stream<A>{list_of(xs)};
  }
  static Stream<long> from(long first) { return Stream<long>{L::iterate<long>(inc, first)}; }
  static Stream<long> range(long n) { return Stream<long>{one_to(n)}; }
};

std::string show(long x) { return std::to_string(x); }

// Empty, a singleton, duplicates (1 twice, -2 twice), negatives, and a descending run.
const std::vector<std::vector<long>> kSamples = {{},       {7},      {3, 1, 4, 1, 5, 9, 2, 6},
                                                 {-2, -2}, {10, 20}, {5, 4, 3, 2, 1, 0, -1}};

// The string-building step functions: their results spell out the
// association, so order and grouping are both checked.
const auto kRightStep = core::fn2<long, std::string, std::string>(
    [](const long& x, const std::string& acc) { return "(" + show(x) + " " + acc + ")"; });
// Example: foldl over [1, 2] from "z" gives "((z 1) 2)".
const auto kLeftStep = core::fn2<std::string, long, std::string>(
    [](const std::string& acc, const long& x) { return "(" + acc + " " + show(x) + ")"; });
// Subtraction is not associative, so it tells the folds apart: [5, 4, 3] gives 5 - (4 - 3) = 4 for
// foldr1 and (5 - 4) - 3 = -2 for foldl1.
const auto kMinus = core::fn2<long, long, long>([](const long& x, const long& y) { return x - y; });

template <class Fx>
class FoldableLaws : public ::testing::Test {
 protected:
  using F = typename Fx::F;
  using Fo = Foldable<F>;

  // The samples this instance can hold.
  static std::vector<std::vector<long>> samples() {
    // Keeps every sample unless the instance cannot be empty, in which case {} is dropped.
    std::vector<std::vector<long>> out;
    for (const auto& v : kSamples)
      if (Fx::may_be_empty || !v.empty()) out.push_back(v);
    return out;
  }
  static App<F, long> make(const std::vector<long>& v) {
    // lazies turns the numbers into cells, and each fixture's build lays them out in its own
    // structure.
    return Fx::template build<long>(lazies(v));
  }
};

using FoldableInstances = ::testing::Types<ListFx, NonEmptyFx, TreeFx, StreamFx>;
TYPED_TEST_SUITE(FoldableLaws, FoldableInstances);

TYPED_TEST(FoldableLaws, ToListGivesTheElementsInOrder) {
  using Fo = typename TestFixture::Fo;
  for (const auto& v : this->samples()) {
    // Checks the member and the free function, which must find the instance from the argument.
    EXPECT_EQ(L::to_vector(Fo::toList(this->make(v))), v);
    EXPECT_EQ(L::to_vector(Data::Foldable::toList(this->make(v))), v);
  }
}

TYPED_TEST(FoldableLaws, RightFoldsAssociateToTheRight) {
  using Fo = typename TestFixture::Fo;
  for (const auto& v : this->samples()) {
    // Built from the back, e.g. [1, 2] gives "(1 (2 z))".
    std::string expected = "z";
    for (auto it = v.rbegin(); it != v.rend(); ++it)
      expected = "(" + show(*it) + " " + expected + ")";
    // The strict right fold must give the same string as the lazy one.
    EXPECT_EQ(Fo::foldr(kRightStep, Lazy<std::string>(std::string("z")), this->make(v)).force(),
              expected);
    EXPECT_EQ(
        Fo::foldrStrict(kRightStep, Lazy<std::string>(std::string("z")), this->make(v)).force(),
        expected);
  }
}

TYPED_TEST(FoldableLaws, LeftFoldsAssociateToTheLeft) {
  using Fo = typename TestFixture::Fo;
  for (const auto& v : this->samples()) {
    std::string expected = "z";
    // E.g. [1, 2] gives "((z 1) 2)".
    for (long x : v) expected = "(" + expected + " " + show(x) + ")";
    EXPECT_EQ(Fo::foldl(kLeftStep, Lazy<std::string>(std::string("z")), this->make(v)).force(),
              expected);
    EXPECT_EQ(
        Fo::foldlStrict(kLeftStep, Lazy<std::string>(std::string("z")), this->make(v)).force(),
        expected);
  }
}

TYPED_TEST(FoldableLaws, FoldMapCombinesInOrder) {
  using Fo = typename TestFixture::Fo;
  using Fx = TypeParam;
  Fn<long, std::string> shown([](const long& x) { return show(x) + ";"; });
  for (const auto& v : this->samples()) {
    std::string expected;
    std::vector<Lazy<std::string>> strings;
    for (long x : v) {
      expected += show(x) + ";";
      strings.emplace_back(show(x) + ";");
    }
    EXPECT_EQ(Fo::foldMap(shown, this->make(v)).force(), expected);
    EXPECT_EQ(Fo::foldMapStrict(shown, this->make(v)).force(), expected);
    // fold on a structure of strings must give the same concatenation as foldMap.
    EXPECT_EQ(Fo::fold(Fx::template build<std::string>(strings)).force(), expected);
    std::string reversed;
    for (auto it = v.rbegin(); it != v.rend(); ++it) reversed += show(*it) + ";";
    // Dual flips the order of mappend, so folding into it concatenates in reverse: [1, 2] gives
    // "2;1;".
    auto dual = Fo::foldMap(Fn<long, Data::Monoid::Dual<std::string>>([shown](Lazy<long> x) {
                              return Data::Monoid::Dual<std::string>{shown.call(x)};
                            }),
                            this->make(v));
    EXPECT_EQ(dual.force().getDual().force(), reversed);
  }
}

TYPED_TEST(FoldableLaws, SemigroupFoldsOfTheElements) {
  using Fo = typename TestFixture::Fo;
  for (const auto& v : this->samples()) {
    if (v.empty()) continue;
    // Right fold by hand: for [5, 4, 3], r starts at 3, then 4 - 3 = 1, then 5 - 1 = 4.
    long r = v.back();
    // The i-- > 0 test lets i run from size - 2 down to 0 without wrapping the unsigned index.
    for (std::size_t i = v.size() - 1; i-- > 0;) r = v[i] - r;
    long l = v.front();
    for (std::size_t i = 1; i < v.size(); ++i) l = l - v[i];
    EXPECT_EQ(Fo::foldr1(kMinus, this->make(v)).force(), r);
    EXPECT_EQ(Fo::foldl1(kMinus, this->make(v)).force(), l);
  }
}

TYPED_TEST(FoldableLaws, SizeAndMembership) {
  using Fo = typename TestFixture::Fo;
  for (const auto& v : this->samples()) {
    EXPECT_EQ(Fo::null(this->make(v)), v.empty());
    EXPECT_EQ(Fo::length(this->make(v)), static_cast<std::ptrdiff_t>(v.size()));
    for (long x : v) EXPECT_TRUE(Fo::elem(x, this->make(v)));
    // Neither 8 nor -100 appears in any sample.
    for (long x : {8L, -100L}) EXPECT_FALSE(Fo::elem(x, this->make(v)));
  }
}

TYPED_TEST(FoldableLaws, ArithmeticAndExtremes) {
  using Fo = typename TestFixture::Fo;
  for (const auto& v : this->samples()) {
    long s = 0, p = 1;
    // The empty sample gives the units, sum 0 and product 1.
    for (long x : v) s += x, p *= x;
    EXPECT_EQ(Fo::sum(this->make(v)).force(), s);
    EXPECT_EQ(Fo::product(this->make(v)).force(), p);
    // maximum and minimum fail on an empty structure, so they are checked only on non-empty
    // samples.
    if (v.empty()) continue;
    EXPECT_EQ(Fo::maximum(this->make(v)).force(), *std::max_element(v.begin(), v.end()));
    EXPECT_EQ(Fo::minimum(this->make(v)).force(), *std::min_element(v.begin(), v.end()));
  }
}

TYPED_TEST(FoldableLaws, MaximumReturnsTheLastGreatestAndMinimumTheFirstLeast) {
  using Fo = typename TestFixture::Fo;
  auto t = TypeParam::template build<Keyed>(
      lazies<Keyed>({{1, 'a'}, {3, 'b'}, {2, 'c'}, {3, 'd'}, {1, 'e'}}));
  // Of the tied greatest values, the later one, d, must win.
  EXPECT_EQ(Fo::maximum(t).force().tag, 'd');
  EXPECT_EQ(Fo::minimum(t).force().tag, 'a');
}

TYPED_TEST(FoldableLaws, EmptyStructuresFailOnlyWhenTheResultIsDemanded) {
  // Applies only to instances that can be empty.
  if constexpr (TypeParam::may_be_empty) {
    using Fo = typename TestFixture::Fo;
    auto empty = [] { return TestFixture::make({}); };
    // Building the four results must not raise; the failure shows only when a result is forced.
    Lazy<long> r1 = Fo::foldr1(kMinus, empty());
    Lazy<long> l1 = Fo::foldl1(kMinus, empty());
    Lazy<long> mx = Fo::maximum(empty());
    Lazy<long> mn = Fo::minimum(empty());
    expect_error([&] { (void)r1.force(); }, "foldr1: empty structure");
    expect_error([&] { (void)l1.force(); }, "foldl1: empty structure");
    expect_error([&] { (void)mx.force(); }, "maximum: empty structure");
    expect_error([&] { (void)mn.force(); }, "minimum: empty structure");
    // A failure is shared: demanding again raises the same error.
    expect_error([&] { (void)mx.force(); }, "maximum: empty structure");
  }
}

// ---------------------------------------------------------------------------
// Laziness

TYPED_TEST(FoldableLaws, FoldrStopsWhereTheFunctionStops) {
  using Fo = typename TestFixture::Fo;
  // foldr (\x r -> if x > 3 then x else r) undefined [1..]
  auto firstAbove3 = core::fn2<long, long, long>(
      [](const long& x, Lazy<long> r) -> Lazy<long> { return x > 3 ? Lazy<long>(x) : r; });
  // The step returns x once x > 3 and otherwise passes on r, so on the infinite 1, 2, ... the
  // result is 4 and the undefined seed is never reached.
  EXPECT_EQ(Fo::foldr(firstAbove3, undefined<long>(), TypeParam::from(1)).force(), 4);
  // The step returns its first argument, so foldr1 on an infinite structure yields the first
  // element, 7.
  EXPECT_EQ(Fo::foldr1(core::fn2<long, long, long>([](Lazy<long> x, Lazy<long>) { return x; }),
                       TypeParam::from(7))
                .force(),
            7);
  EXPECT_EQ(L::to_vector(L::take<long>(4, Fo::toList(TypeParam::from(5)))),
            (std::vector<long>{5, 6, 7, 8}));
  // null must find one element without walking the whole infinite structure.
  EXPECT_FALSE(Fo::null(TypeParam::from(0)));
  // elem finds 100 after 101 elements and stops there.
  EXPECT_TRUE(Fo::elem(100, TypeParam::from(0)));
  auto over10 =
      Fn<long, Data::Monoid::AnyOf>([](const long& x) { return Data::Monoid::AnyOf{x > 10}; });
  // AnyOf becomes true at 11, so foldMap must stop there on the infinite structure.
  EXPECT_TRUE(Fo::foldMap(over10, TypeParam::from(0)).force().getAny);
}

TYPED_TEST(FoldableLaws, ElemStopsAtTheFirstMatch) {
  using Fo = typename TestFixture::Fo;
  // The third element is undefined. elem 1 and elem 2 stop before reaching it, while elem 4 has to
  // pass it and must raise.
  auto t = [] { return TypeParam::template build<long>({1L, 2L, undefined<long>(), 4L}); };
  EXPECT_TRUE(Fo::elem(1, t()));
  EXPECT_TRUE(Fo::elem(2, t()));
  expect_error([&] { (void)Fo::elem(4, t()); }, ::Test::Kit::kUndefined);
}

TYPED_TEST(FoldableLaws, StructuralSlotsLeaveTheElementsAlone) {
  using Fo = typename TestFixture::Fo;
  auto t = [] {
    // The first two elements are undefined, so only slots that ignore element values succeed.
    return TypeParam::template build<long>({undefined<long>(), undefined<long>(), 3L});
  };
  EXPECT_EQ(Fo::length(t()), 3);
  EXPECT_FALSE(Fo::null(t()));
  EXPECT_EQ(L::length(Fo::toList(t())), 3);
  // The step keeps its second argument, so foldr1 over [a, b, 3] reduces to 3 without forcing a or
  // b; foldl1 on the next line reduces to 3 the same way.
  EXPECT_EQ(Fo::foldr1(core::fn2<long, long, long>([](Lazy<long>, Lazy<long> y) { return y; }), t())
                .force(),
            3);
  EXPECT_EQ(Fo::foldl1(core::fn2<long, long, long>([](Lazy<long>, Lazy<long> y) { return y; }), t())
                .force(),
            3);
  // sum needs every value, so it reaches an undefined element and raises.
  expect_error([&] { (void)Fo::sum(t()).force(); }, ::Test::Kit::kUndefined);
}

TYPED_TEST(FoldableLaws, StrictFoldsForceTheAccumulator) {
  using Fo = typename TestFixture::Fo;
  // The step ignores its accumulator, so only a strict fold demands the
  // undefined starting value.
  auto keepX = core::fn2<long, long, long>([](Lazy<long>, Lazy<long> x) { return x; });
  // keepX2 keeps its first argument, so foldr over [1, 2, 3] gives 1; keepX keeps the element, so
  // foldl gives 3.
  auto keepX2 = core::fn2<long, long, long>([](Lazy<long> x, Lazy<long>) { return x; });
  auto t = [] { return TestFixture::make({1, 2, 3}); };
  EXPECT_EQ(Fo::foldl(keepX, undefined<long>(), t()).force(), 3);
  EXPECT_EQ(Fo::foldr(keepX2, undefined<long>(), t()).force(), 1);
  // The strict folds force the accumulator, so the undefined seed raises even though the step
  // never uses it.
  expect_error([&] { (void)Fo::foldlStrict(keepX, undefined<long>(), t()).force(); },
               ::Test::Kit::kUndefined);
  expect_error([&] { (void)Fo::foldrStrict(keepX2, undefined<long>(), t()).force(); },
               ::Test::Kit::kUndefined);
}

TYPED_TEST(FoldableLaws, NothingIsFoldedUntilDemanded) {
  using Fo = typename TestFixture::Fo;
  int calls = 0;
  // Counts step calls through a reference to calls, which the lambda captures by reference.
  auto counting = core::fn2<long, long, long>([&calls](const long& a, const long& b) {
    ++calls;
    return a + b;
  });
  auto t = [] { return TestFixture::make({1, 2, 3}); };
  Lazy<long> results[] = {Fo::foldr(counting, Lazy<long>(0L), t()),
                          Fo::foldrStrict(counting, Lazy<long>(0L), t()),
                          Fo::foldl(counting, Lazy<long>(0L), t()),
                          Fo::foldlStrict(counting, Lazy<long>(0L), t()),
                          Fo::foldr1(counting, t()),
                          Fo::foldl1(counting, t())};
  // Building all six folds must not call the step even once.
  EXPECT_EQ(calls, 0);
  // Each fold sums to 6 when forced: 1 + 2 + 3, plus the 0 seed where one is given.
  for (const auto& r : results) EXPECT_EQ(r.force(), 6);
}

// ---------------------------------------------------------------------------
// Long structures at the default stack size

TYPED_TEST(FoldableLaws, LongStructuresFoldStrictlyAtTheDefaultStackSize) {
  using Fo = typename TestFixture::Fo;
  // The length depends on the fixture; e.g. 1,000,000 elements sum to 500000500000.
  constexpr long kN = TypeParam::kLong;
  EXPECT_EQ(Fo::length(TypeParam::range(kN)), kN);
  EXPECT_EQ(Fo::sum(TypeParam::range(kN)).force(), kN * (kN + 1) / 2);
  auto plus = core::fn2<long, long, long>([](const long& a, const long& b) { return a + b; });
  EXPECT_EQ(Fo::foldlStrict(plus, Lazy<long>(0L), TypeParam::range(kN)).force(), kN * (kN + 1) / 2);
}

TEST(ListStress, EveryStrictSlotRunsAtTheDefaultStackSize) {
  using Fo = Foldable<Data::List::ListF>;
  constexpr long kN = ::Test::Kit::stress(200'000);
  auto plus = core::fn2<long, long, long>([](const long& a, const long& b) { return a + b; });
  // kN ones, so their product is 1.
  auto ones = [] { return L::take<long>(kN, L::repeat<long>(1L)); };
  EXPECT_EQ(Fo::foldrStrict(plus, Lazy<long>(0L), one_to(kN)).force(), kN * (kN + 1) / 2);
  EXPECT_EQ(Fo::maximum(one_to(kN)).force(), kN);
  EXPECT_EQ(Fo::minimum(one_to(kN)).force(), 1);
  EXPECT_EQ(Fo::product(ones()).force(), 1);
  EXPECT_FALSE(Fo::elem(0, one_to(kN)));
  // Each element maps to an Endo of inc, so the strict foldMap composes inc kN times and applying
  // the result to 0 gives kN.
  auto endo = Fo::foldMapStrict(
      Fn<long, Data::Monoid::Endo<long>>([](Lazy<long>) { return Data::Monoid::Endo<long>{inc}; }),
      ones());
  EXPECT_EQ(endo.force().appEndo(0L), kN);
}

using ::Test::Kit::Tracked;

TEST(ListDemand, StrictFoldsReleaseWhatTheyHavePassed) {
  // Each step makes a new Tracked with v one greater, so the list holds 0 through 999.
  Fn<Tracked, Tracked> next([](const Tracked& t) { return Tracked(t.v + 1); });
  long peak = 0;
  auto add = core::fn2<long, Tracked, long>([&peak](const long& acc, const Tracked& t) {
    // Records how many Tracked values are alive at each step; the check below allows at most 4, so
    // passed elements must be released.
    peak = std::max(peak, Tracked::live);
    return acc + t.v;
  });
  long total = Foldable<Data::List::ListF>::foldlStrict(
                   add, Lazy<long>(0L),
                   L::take<Tracked>(1000, L::iterate<Tracked>(next, Lazy<Tracked>(Tracked(0)))))
                   .force();
  // 0 + 1 + ... + 999 = 499500.
  EXPECT_EQ(total, 999 * 1000 / 2);
  EXPECT_LE(peak, 4);
  EXPECT_EQ(Tracked::live, 0);
}

// The free functions deduce the instance from the argument type, including Stream, which they
// resolve to StreamF.
TEST(FreeFunctions, FindTheInstanceFromTheStructure) {
  namespace Fd = Data::Foldable;
  List<long> xs = L::from_vector<long>({2, 7, 1});
  EXPECT_EQ(Fd::sum(xs).force(), 10);
  EXPECT_EQ(Fd::length(xs), 3);
  EXPECT_TRUE(Fd::elem(7, xs));
  // foldMap accepts a plain lambda here and concatenates the strings "2", "7" and "1".
  EXPECT_EQ(Fd::foldMap([](const long& x) { return show(x); }, xs).force(), "271");
  EXPECT_EQ(Fd::foldr(kRightStep, std::string("."), xs).force(), "(2 (7 (1 .)))");
  EXPECT_EQ(Fd::foldlStrict(kLeftStep, std::string("."), xs).force(), "(((. 2) 7) 1)");
  EXPECT_EQ(Fd::maximum(Stream<long>{xs}).force(), 7);
  // The right fold of subtraction over [2, 7, 1] is 2 - (7 - 1) = -4.
  EXPECT_EQ(Fd::foldr1(kMinus, xs).force(), 2 - (7 - 1));
}

}  // namespace
