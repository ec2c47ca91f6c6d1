// Foldable1 and NonEmpty: every slot checked against the element sequence
// for NonEmpty, a non-empty tree that defines only foldMap1 and a wrapper
// that defines only foldrMap1; laziness on infinite structures; a million
// elements at the default stack size; and the NonEmpty type itself.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Foldable.hpp"
#include "Data/Foldable1.hpp"
#include "Data/Functor.hpp"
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
using Data::Foldable1::Foldable1;
using Data::List::List;
using Data::List::NonEmpty::NonEmpty;
using ::Test::Kit::expect_error;
using ::Test::Kit::Keyed;
using ::Test::Kit::list_of;
using ::Test::Kit::one_to;
using ::Test::Kit::undefined;

namespace L = Data::List;
namespace NE = Data::List::NonEmpty;

// ---------------------------------------------------------------------------
// A non-empty tree (Leaf a | Node l r) that defines only foldMap1.

struct Tree1Node;
using Tree1Rep = core::Ref<const Tree1Node>;

// Heap cell for one tree constructor. A leaf sets value and leaves both subtrees null, and a node
// does the reverse. The folds below tell the two cases apart only by whether value is non-null.
struct Tree1Node final : core::RcObject {
  Tree1Node(CellRef v, CellRef l, CellRef r) noexcept
      : value(std::move(v)), left(std::move(l)), right(std::move(r)) {}
  // Releases the cell through core::destroy_as, using its concrete Tree1Node type.
  void destroy() const noexcept override { core::destroy_as(this); }
  CellRef value;        // a leaf's element, or null for a node
  CellRef left, right;  // a node's subtrees (payload: Tree1Rep)
};

struct Tree1F;

template <class A>
class Tree1 : public core::Data<Tree1Rep> {
 public:
  using tag = Tree1F;
  using elem = A;
  using Data::Data;
  // The element's cell is stored unevaluated, so building a leaf never forces it. The structural
  // tests rely on this when they build leaves from undefined elements.
  static Tree1 leaf(Lazy<A> a) {
    return core::construct<Tree1>(
        Tree1Rep(new Tree1Node(std::move(a).take_cell(), nullptr, nullptr)));
  }
  // Subtrees are stored as cells, so a node can hold a delayed tree (as spine_from and range_tree
  // do) that is built only when a fold reaches it.
  static Tree1 node(Tree1 l, Tree1 r) {
    return core::construct<Tree1>(
        Tree1Rep(new Tree1Node(nullptr, std::move(l).take_cell(), std::move(r).take_cell())));
  }
};

// Tag type mapping an element type to Tree1<A>. Foldable1 and Foldable are specialised on this
// tag, not on Tree1 itself.
struct Tree1F {
  template <class A>
  using apply = Tree1<A>;
};

// A NonEmpty behind a wrapper that defines only foldrMap1.
struct Wrap1F;
template <class A>
struct Wrap1 {
  using tag = Wrap1F;
  using elem = A;
  // Every element lives here. Foldable1 walks it only through foldrMap1, and Foldable forwards
  // foldr to the NonEmpty instance.
  NonEmpty<A> items;
};
struct Wrap1F {
  template <class A>
  using apply = Wrap1<A>;
};

}  // namespace

// Only foldMap1 is supplied. Every other Foldable1 slot the tests call comes from
// Foldable1Defaults.
template <>
struct Data::Foldable1::Foldable1<Tree1F> : Foldable1Defaults<Tree1F> {
  // foldMap1 f (Leaf a) = f a;  foldMap1 f (Node l r) = foldMap1 f l <> foldMap1 f r
  template <class A, class M>
  static Lazy<M> foldMap1(Fn<A, M> f, Tree1<A> t) {
    // The whole fold is delayed, so calling foldMap1 does no work until the result is forced.
    // NothingIsFoldedUntilDemanded counts calls to check this.
    return core::delay<M>([f, t]() -> Lazy<M> {
      const Tree1Rep& r = t.whnf();
      // Leaf: f is applied through defer, so the element is forced only if f needs it.
      if (r->value) return f.defer(Lazy<A>(r->value));
      // Node: the left result comes first in sappend, keeping elements in left-to-right order.
      // Each side is its own delayed fold, so the right subtree is visited only if sappend demands
      // it.
      return Semigroup<M>::sappend(foldMap1(f, Tree1<A>(r->left)), foldMap1(f, Tree1<A>(r->right)));
    });
  }
};
template <>
struct Data::Foldable::Foldable<Tree1F> : FoldableDefaults<Tree1F> {
  // Plain right fold over the same tree, visiting leaves in the same left-to-right order as
  // foldMap1.
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, Tree1<A> t) {
    return core::delay<B>([f, z, t]() -> Lazy<B> {
      const Tree1Rep& r = t.whnf();
      // Leaf: apply f to the element, then to the accumulator z.
      if (r->value) return f(Lazy<A>(r->value)).force()(z);
      // Node: fold the right subtree into z, then use that still-delayed result as the accumulator
      // for the left subtree. For Node (Leaf 1) (Leaf 2) this gives f 1 (f 2 z).
      return foldr(f, foldr(f, z, Tree1<A>(r->right)), Tree1<A>(r->left));
    });
  }
};

// Only foldrMap1 is supplied. foldMap1, head, last, the extremes and the strict folds come from
// the defaults.
template <>
struct Data::Foldable1::Foldable1<Wrap1F> : Foldable1Defaults<Wrap1F> {
  // foldrMap1 f g (a :| []) = f a;  foldrMap1 f g (a :| b : bs) = g a (foldrMap1 f g (b :| bs))
  template <class A, class B>
  static Lazy<B> foldrMap1(Fn<A, B> f, Fn<A, Fn<B, B>> g, Wrap1<A> w) {
    return core::delay<B>([f, g, w]() -> Lazy<B> {
      // The tail is inspected only to decide whether the head is the last element.
      List<A> rest = w.items.tail();
      // Last element: mapped with f rather than g, so a one-element structure gives f a.
      if (rest.null()) return f.call(w.items.head());
      // Otherwise g gets the head and a delayed fold of the rest, rebuilt as a NonEmpty. Because
      // that fold is delayed, g can ignore it, which is how firstAbove5 stops on an infinite
      // Wrap1.
      return g.call(w.items.head())
          .force().call(foldrMap1(f, g, Wrap1<A>{NE::nonEmpty<A>(rest.head(), rest.tail())}));
    });
  }
};
template <>
struct Data::Foldable::Foldable<Wrap1F> : FoldableDefaults<Wrap1F> {
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, Wrap1<A> w) {
    // Forwards to NonEmpty's own foldr over the wrapped items.
    return Foldable<Data::List::NonEmpty::NonEmptyF>::foldr(f, z, w.items);
  }
};

namespace {

// Successor step used by from to count upward without end.
Fn<long, long> inc([](const long& x) { return x + 1; });

// Builds a balanced tree over xs[lo, hi), splitting at the midpoint. It needs hi > lo, since the
// tree has no empty case. For three elements, mid = 1 gives Node (Leaf x0) (Node (Leaf x1) (Leaf
// x2)).
template <class A>
Tree1<A> balanced(const std::vector<Lazy<A>>& xs, std::size_t lo, std::size_t hi) {
  if (hi - lo == 1) return Tree1<A>::leaf(xs[lo]);
  std::size_t mid = lo + (hi - lo) / 2;
  return Tree1<A>::node(balanced(xs, lo, mid), balanced(xs, mid, hi));
}
// Tree over the inclusive range [lo, hi], delayed so each subtree is built only when a fold
// reaches it. For 1..4, mid = 2 splits it into 1..2 and 3..4, so depth grows only with the
// logarithm of the count.
Tree1<long> range_tree(long lo, long hi) {
  return core::delay<Tree1<long>>([lo, hi]() {
    if (lo == hi) return Tree1<long>::leaf(lo);
    long mid = lo + (hi - lo) / 2;
    return Tree1<long>::node(range_tree(lo, mid), range_tree(mid + 1, hi));
  });
}
// Infinite right spine Node (Leaf first) (Node (Leaf first+1) ...). Each tail is delayed, so it is
// made only when demanded.
Tree1<long> spine_from(long first) {
  return Tree1<long>::node(Tree1<long>::leaf(first),
                           core::delay<Tree1<long>>([first]() { return spine_from(first + 1); }));
}

// Traits per instance. F is the tag, build makes a finite structure from elements in order, from
// an infinite one counting up from first, and range one ending at n. kLong is the size used in the
// stack test.
struct NonEmptyFx {
  using F = NE::NonEmptyF;
  static constexpr long kLong = ::Test::Kit::stress(1'000'000);
  template <class A>
  static NonEmpty<A> build(const std::vector<Lazy<A>>& xs) {
    // The first element becomes the head and the rest of xs, from index 1, the tail. xs must not
    // be empty.
    return NE::nonEmpty<A>(xs.front(), list_of(xs, 1));
  }
  static NonEmpty<long> from(long first) {
    // Head first, then an endless iterate of inc starting at first + 1.
    return NE::nonEmpty<long>(first, L::iterate<long>(inc, first + 1));
  }
  static NonEmpty<long> range(long n) { return NE::nonEmpty<long>(1L, one_to(n, 2)); }
};
struct Tree1Fx {
  using F = Tree1F;
  static constexpr long kLong = ::Test::Kit::stress(100'000);
  template <class A>
  static Tree1<A> build(const std::vector<Lazy<A>>& xs) {
    return balanced(xs, 0, xs.size());
  }
  static Tree1<long> from(long first) { return spine_from(first); }
  static Tree1<long> range(long n) { return range_tree(1, n); }
};
struct Wrap1Fx {
  using F = Wrap1F;
  static constexpr long kLong = ::Test::Kit::stress(100'000);
  template <class A>
  static Wrap1<A> build(const std::vector<Lazy<A>>& xs) {
    return {NonEmptyFx::build(xs)};
  }
  static Wrap1<long> from(long first) { return {NonEmptyFx::from(first)}; }
  static Wrap1<long> range(long n) { return {NonEmptyFx::range(n)}; }
};

std::string show(long x) { return std::to_string(x); }

// One element, repeats, an all-equal pair and a short increasing run. Every vector is non-empty,
// as build requires.
const std::vector<std::vector<long>> kSamples = {
    {7}, {3, 1, 4, 1, 5, 9, 2, 6}, {-2, -2}, {10, 20, 30}};

const Fn<long, std::string> kShow([](const long& x) { return show(x); });
// Puts the element first inside parentheses so the nesting shows, e.g. "(10 (20 30))".
const auto kRightStep = core::fn2<long, std::string, std::string>(
    [](const long& x, const std::string& acc) { return "(" + show(x) + " " + acc + ")"; });
const auto kLeftStep = core::fn2<std::string, long, std::string>(
    [](const std::string& acc, const long& x) { return "(" + acc + " " + show(x) + ")"; });

template <class Fx>
class Foldable1Laws : public ::testing::Test {
 protected:
  using F = typename Fx::F;
  using Fo = Foldable1<F>;
  // Wraps plain longs as evaluated Lazy values and builds through the fixture's build.
  static App<F, long> make(const std::vector<long>& v) {
    return Fx::template build<long>(std::vector<Lazy<long>>(v.begin(), v.end()));
  }
};

using Foldable1Instances = ::testing::Types<NonEmptyFx, Tree1Fx, Wrap1Fx>;
TYPED_TEST_SUITE(Foldable1Laws, Foldable1Instances);

TYPED_TEST(Foldable1Laws, ToNonEmptyGivesTheElementsInOrder) {
  using Fo = typename TestFixture::Fo;
  for (const auto& v : kSamples) {
    // The result is compared as a vector, which checks both the elements and their order.
    NonEmpty<long> ne = Fo::toNonEmpty(this->make(v));
    EXPECT_EQ(L::to_vector(NE::toList(ne)), v);
    EXPECT_EQ(Fo::head(this->make(v)).force(), v.front());
    EXPECT_EQ(Fo::last(this->make(v)).force(), v.back());
  }
}

TYPED_TEST(Foldable1Laws, SemigroupFoldsCombineInOrder) {
  using Fo = typename TestFixture::Fo;
  for (const auto& v : kSamples) {
    std::string expected, reversed;
    std::vector<Lazy<std::string>> strings;
    for (long x : v) {
      expected += show(x);
      strings.emplace_back(show(x));
    }
    // Dual flips the order of sappend, so foldMap1 through it yields the strings last element
    // first.
    for (auto it = v.rbegin(); it != v.rend(); ++it) reversed += show(*it);
    EXPECT_EQ(Fo::foldMap1(kShow, this->make(v)).force(), expected);
    EXPECT_EQ(Fo::foldMap1Strict(kShow, this->make(v)).force(), expected);
    // fold1 needs a structure of semigroup values, so a string structure is built from the same
    // elements.
    EXPECT_EQ(Fo::fold1(TypeParam::template build<std::string>(strings)).force(), expected);
    using D = Data::Monoid::Dual<std::string>;
    Fn<long, D> dual([](Lazy<long> x) { return D{kShow.call(x)}; });
    EXPECT_EQ(Fo::foldMap1(dual, this->make(v)).force().getDual().force(), reversed);
  }
}

TYPED_TEST(Foldable1Laws, RightFoldsAssociateToTheRight) {
  using Fo = typename TestFixture::Fo;
  for (const auto& v : kSamples) {
    std::string expected = show(v.back());
    // The loop starts at index size-2 and stops after index 0, so for {10,20,30} it gives "(10 (20
    // 30))". For a single element it does not run.
    for (std::size_t i = v.size() - 1; i-- > 0;) expected = "(" + show(v[i]) + " " + expected + ")";
    EXPECT_EQ(Fo::foldrMap1(kShow, kRightStep, this->make(v)).force(), expected);
    EXPECT_EQ(Fo::foldrMap1Strict(kShow, kRightStep, this->make(v)).force(), expected);
  }
}

TYPED_TEST(Foldable1Laws, LeftFoldsAssociateToTheLeft) {
  using Fo = typename TestFixture::Fo;
  for (const auto& v : kSamples) {
    std::string expected = show(v.front());
    // For {10,20,30} this gives "((10 20) 30)".
    for (std::size_t i = 1; i < v.size(); ++i) expected = "(" + expected + " " + show(v[i]) + ")";
    EXPECT_EQ(Fo::foldlMap1(kShow, kLeftStep, this->make(v)).force(), expected);
    EXPECT_EQ(Fo::foldlMap1Strict(kShow, kLeftStep, this->make(v)).force(), expected);
  }
}

TYPED_TEST(Foldable1Laws, Extremes) {
  using Fo = typename TestFixture::Fo;
  for (const auto& v : kSamples) {
    EXPECT_EQ(Fo::maximum(this->make(v)).force(), *std::max_element(v.begin(), v.end()));
    EXPECT_EQ(Fo::minimum(this->make(v)).force(), *std::min_element(v.begin(), v.end()));
  }
  // Two pairs of tied keys, so the tags show which of the tied elements maximum and minimum
  // return.
  auto t = TypeParam::template build<Keyed>(
      {Keyed{1, 'a'}, Keyed{3, 'b'}, Keyed{3, 'c'}, Keyed{1, 'd'}});
  EXPECT_EQ(Fo::maximum(t).force().tag, 'c');  // the last of the greatest
  EXPECT_EQ(Fo::minimum(t).force().tag, 'a');  // the first of the least
}

// ---------------------------------------------------------------------------
// Demand

TYPED_TEST(Foldable1Laws, LazySlotsWorkOnInfiniteStructures) {
  using Fo = typename TestFixture::Fo;
  // from builds infinite structures. head, take over toNonEmpty and these short-circuiting folds
  // must still finish.
  EXPECT_EQ(Fo::head(TypeParam::from(3)).force(), 3);
  EXPECT_EQ(L::to_vector(L::take<long>(3, NE::toList(Fo::toNonEmpty(TypeParam::from(3))))),
            (std::vector<long>{3, 4, 5}));
  // foldrMap1 id (\x r -> if x > 5 then x else r)
  auto firstAbove5 = core::fn2<long, long, long>(
      [](const long& x, Lazy<long> r) -> Lazy<long> { return x > 5 ? Lazy<long>(x) : r; });
  // From 0 the elements are 0, 1, …, 6. firstAbove5 returns r for 0 through 5 and stops at 6
  // without demanding the rest.
  EXPECT_EQ(Fo::foldrMap1(core::id<long>(), firstAbove5, TypeParam::from(0)).force(), 6);
  Fn<long, Data::Monoid::AnyOf> over9([](const long& x) { return Data::Monoid::AnyOf{x > 9}; });
  // This can only finish if the fold stops demanding elements once one above 9 is found.
  EXPECT_TRUE(Fo::foldMap1(over9, TypeParam::from(0)).force().getAny);
}

TYPED_TEST(Foldable1Laws, StructuralSlotsLeaveOtherElementsAlone) {
  using Fo = typename TestFixture::Fo;
  auto t = [] {
    // The middle two elements are undefined, so only slots that touch just the ends can succeed.
    return TypeParam::template build<long>({1L, undefined<long>(), undefined<long>(), 4L});
  };
  EXPECT_EQ(Fo::head(t()).force(), 1);
  EXPECT_EQ(Fo::last(t()).force(), 4);
  auto second = core::fn2<long, long, long>([](Lazy<long>, Lazy<long> y) { return y; });
  // second returns its right argument without forcing either one, so the lazy left fold reaches 4
  // without touching the undefined elements.
  EXPECT_EQ(Fo::foldlMap1(core::id<long>(), second, t()).force(), 4);
  // The strict fold demands every accumulator, and so every element here.
  expect_error([&] { (void)Fo::foldlMap1Strict(core::id<long>(), second, t()).force(); },
               ::Test::Kit::kUndefined);
  // maximum compares every element, so it reaches the undefined ones.
  expect_error([&] { (void)Fo::maximum(t()).force(); }, ::Test::Kit::kUndefined);
}

TYPED_TEST(Foldable1Laws, NothingIsFoldedUntilDemanded) {
  using Fo = typename TestFixture::Fo;
  // Captured by reference, so it counts every use of counted across all ten slots.
  int calls = 0;
  Fn<long, std::string> counted([&calls](const long& x) {
    ++calls;
    return show(x);
  });
  // Each slot gets a fresh structure, so none sees work already done by another.
  auto t = [] { return TestFixture::make({1, 2, 3}); };
  Lazy<std::string> results[] = {Fo::foldMap1(counted, t()),
                                 Fo::foldMap1Strict(counted, t()),
                                 Fo::foldrMap1(counted, kRightStep, t()),
                                 Fo::foldrMap1Strict(counted, kRightStep, t()),
                                 Fo::foldlMap1(counted, kLeftStep, t()),
                                 Fo::foldlMap1Strict(counted, kLeftStep, t())};
  Lazy<long> extremes[] = {Fo::maximum(t()), Fo::minimum(t()), Fo::head(t()), Fo::last(t())};
  // All ten results exist but none has run yet.
  EXPECT_EQ(calls, 0);
  for (const auto& r : results) (void)r.force();
  for (const auto& r : extremes) (void)r.force();
  EXPECT_EQ(calls, 10);  // 3 + 3 for the foldMap1s, 1 for each of the other four
}

// A million elements for NonEmpty; a hundred thousand for the test-only
// instances, whose folds go through the defaults (slow under the sanitizers)
// and would still overflow the default stack if any recursed per element.
TYPED_TEST(Foldable1Laws, LongStructuresFoldStrictlyAtTheDefaultStackSize) {
  using Fo = typename TestFixture::Fo;
  // The size differs per fixture; see each kLong.
  constexpr long kN = TypeParam::kLong;
  EXPECT_EQ(Fo::maximum(TypeParam::range(kN)).force(), kN);
  EXPECT_EQ(Fo::last(TypeParam::range(kN)).force(), kN);
  Fn<long, Data::Monoid::Sum<long>> sum([](const long& x) { return Data::Monoid::Sum<long>{x}; });
  // The sum of 1..kN is kN(kN+1)/2, e.g. 5050 for kN = 100.
  EXPECT_EQ(Fo::foldMap1Strict(sum, TypeParam::range(kN)).force().getSum().force(), kN * (kN + 1) / 2);
  auto plus = core::fn2<long, long, long>([](const long& a, const long& b) { return a + b; });
  EXPECT_EQ(Fo::foldrMap1Strict(core::id<long>(), plus, TypeParam::range(kN)).force(),
            kN * (kN + 1) / 2);
}

// ---------------------------------------------------------------------------
// NonEmpty itself

TEST(NonEmptyType, FieldsAreLazy) {
  // Both fields are undefined: the head directly, and the tail through a delayed list.
  NonEmpty<long> ne = NE::nonEmpty<long>(
      undefined<long>(), L::delay_list<long>([] { return undefined<List<long>>(); }));
  // Field access is checked below, one field at a time.
  EXPECT_TRUE(ne.evaluated());  // the constructor is there; neither field was demanded
  expect_error([&] { (void)ne.head().force(); }, ::Test::Kit::kUndefined);
  // Asking whether the tail is empty forces the delayed list and so hits undefined.
  expect_error([&] { (void)ne.tail().null(); }, ::Test::Kit::kUndefined);
}

TEST(NonEmptyType, FromListFailsOnlyWhenDemanded) {
  // fromList of an empty list returns without error. The failure appears only when a field is
  // used.
  NonEmpty<long> ne = NE::fromList(L::nil<long>());
  expect_error([&] { (void)ne.head(); }, NE::kFromListEmpty);
  // From {4,5} the head is 4 and the tail is [5].
  EXPECT_EQ(NE::fromList(L::from_vector<long>({4, 5})).tail().head().force(), 5);
}

TEST(NonEmptyType, FmapIsLazyInEveryElement) {
  NonEmpty<long> ne = NE::nonEmpty<long>(1L, L::from_vector<long>({2, 3}));
  // never would fail if called. length only counts elements, so fmap must not apply the function
  // to any of them.
  auto ys = Data::Functor::fmap(::Test::Kit::never<long, long>(), ne);
  EXPECT_EQ(Data::Foldable::length(ys), 3);
  auto doubled = Data::Functor::fmap([](const long& x) { return 2 * x; }, ne);
  EXPECT_EQ(L::to_vector(NE::toList(doubled)), (std::vector<long>{2, 4, 6}));
}

// The free functions in Data::Foldable1 find the NonEmpty instance from the argument's type.
TEST(NonEmptyType, FreeFunctionsFindTheInstance) {
  namespace F1 = Data::Foldable1;
  NonEmpty<long> ne = NE::nonEmpty<long>(5L, L::from_vector<long>({1, 8}));
  EXPECT_EQ(F1::maximum(ne).force(), 8);
  EXPECT_EQ(F1::minimum(ne).force(), 1);
  EXPECT_EQ(F1::head(ne).force(), 5);
  EXPECT_EQ(F1::last(ne).force(), 8);
  // Strings concatenate in element order: 5, 1, 8 gives "518".
  EXPECT_EQ(F1::foldMap1([](const long& x) { return show(x); }, ne).force(), "518");
  // The last element is mapped by kShow alone, and the earlier ones wrap it through kRightStep.
  EXPECT_EQ(F1::foldrMap1(kShow, kRightStep, ne).force(), "(5 (1 8))");
  EXPECT_EQ(L::to_vector(NE::toList(F1::toNonEmpty(ne))), (std::vector<long>{5, 1, 8}));
}

}  // namespace
