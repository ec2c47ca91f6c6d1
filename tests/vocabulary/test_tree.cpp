// Tree: the class laws, the constructor's and the instances' laziness, the
// text form, and a path 300,000 levels deep folded, compared and released.
#include "Data/Tree.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"

namespace Test::Laws {
// Prints a tree for the law harnesses as Node(label,subtrees), reading the root label through
// value and describing the subforest with the list's own description.
template <class A>
struct Describe<Data::Tree::Tree<A>> {
  static std::string of(const Data::Tree::Tree<A>& t) {
    return "Node(" + describe(value(t.rootLabel())) + "," + describe(t.subForest()) + ")";
  }
};
}  // namespace Test::Laws

namespace {

namespace Laws = Test::Laws;
namespace kit = ::Test::Kit;
using core::Fn;
using core::Lazy;
using Data::List::List;
using Data::Tree::Node;
using Data::Tree::Tree;
using Data::Tree::TreeF;
using T = Tree<long>;

// A node whose subforest is the empty list.
template <class A>
Tree<A> leaf(Lazy<A> x) {
  return Node<A>(std::move(x), List<Tree<A>>());
}
// The subtrees are copied into a library list with from_vector, in the order given.
template <class A>
Tree<A> node(Lazy<A> x, std::vector<Tree<A>> ts) {
  return Node<A>(std::move(x), Data::List::from_vector(ts));
}

// Three shapes for every law: a lone leaf, a root with two leaves, and a tree two levels deep
// whose labels in preorder are 5, 6, 7, 8.
std::vector<T> samples() {
  return {leaf<long>(1L), node<long>(2L, {leaf<long>(3L), leaf<long>(4L)}),
          node<long>(5L, {node<long>(6L, {leaf<long>(7L)}), leaf<long>(8L)})};
}

TEST(Tree, ClassLaws) {
  // f and g give different results in different orders, so composition laws can tell them apart:
  // f(g(9)) = f(4) = 11, while g(f(9)) = g(26) = 13.
  Fn<long, long> f([](long x) { return x * 3 - 1; });
  Fn<long, long> g([](long x) { return x / 2; });
  Laws::functor<TreeF>(samples(), f, g, Lazy<long>(9L));
  Laws::foldable<TreeF>(samples());
  // With two choices per label, traversing the two-leaf sample in the list applicative gives 2^3 =
  // 8 trees, which exercises the order in which effects are combined.
  Fn<long, List<long>> k([](long x) { return Data::List::from_vector<long>({x, -x}); });
  Laws::traversable<TreeF>(samples(), f, k);

  using FT = Tree<Fn<long, long>>;
  // Function-labelled trees of one and two levels, so ap is checked both where the function tree
  // branches and where it does not.
  const std::vector<FT> fs{leaf<Fn<long, long>>(f), node<Fn<long, long>>(g, {leaf<Fn<long, long>>(f)})};
  const std::vector<FT> gs{node<Fn<long, long>>(f, {leaf<Fn<long, long>>(g), leaf<Fn<long, long>>(f)})};
  Laws::applicative<TreeF>(samples(), {Lazy<long>(0L), Lazy<long>(4L)}, fs, gs, f);
  // kt grows each label into a root with one negated leaf; h changes shape by parity, so binding
  // with it gives subtrees of different sizes.
  Fn<long, T> kt([](long x) { return node<long>(x, {leaf<long>(-x)}); });
  Fn<long, T> h([](long x) { return x % 2 == 0 ? leaf<long>(x) : node<long>(x, {leaf<long>(x + 1), leaf<long>(x + 2)}); });
  Laws::monad<TreeF>(samples(), {Lazy<long>(1L), Lazy<long>(2L)}, fs, kt, h);

  // size counts every label; root_plus_children reads only the top node, so for the two-leaf
  // sample it gives 2 + 2 = 4.
  Fn<T, long> size([](const T& t) { return Data::Foldable::length(t); });
  Fn<T, long> root_plus_children([](const T& t) {
    return t.rootLabel().force() + static_cast<long>(Data::List::length(t.subForest()));
  });
  Laws::comonad<TreeF>(samples(), size, root_plus_children);
}

TEST(Tree, OperationsMatchTheirDefinitions) {
  // <*>: the function's label applied to the root, then the argument's
  // subtrees mapped by it, then the function's subtrees applied.
  Fn<long, long> inc([](long x) { return x + 1; });
  Fn<long, long> neg([](long x) { return -x; });
  // Worked through tx: inc(10) = 11 at the root, tx's leaf 20 mapped to 21, then neg applied to
  // all of tx gives Node -10 [-20].
  Tree<Fn<long, long>> tf = node<Fn<long, long>>(inc, {leaf<Fn<long, long>>(neg)});
  T tx = node<long>(10L, {leaf<long>(20L)});
  EXPECT_EQ(Text::Show::show(T(Control::Applicative::Applicative<TreeF>::ap(tf, tx))),
            Text::Show::show(node<long>(11L, {leaf<long>(21L), node<long>(-10L, {leaf<long>(-20L)})})));
  // >>=: k's subtrees first, then the original subtrees bound.
  Fn<long, T> k([](long x) { return node<long>(x * 10, {leaf<long>(x)}); });
  // k(10) = Node 100 [10] supplies the root and first subtree; tx's leaf 20 is then bound to Node
  // 200 [20] and comes after it.
  EXPECT_EQ(Text::Show::show(T(Control::Monad::Monad<TreeF>::bind(tx, k))),
            Text::Show::show(node<long>(100L, {leaf<long>(10L), node<long>(200L, {leaf<long>(20L)})})));
  // duplicate: every subtree at its own node; labels in preorder.
  auto dup = Control::Comonad::Comonad<TreeF>::duplicate(tx);
  // The first subtree of the duplicate is labelled with the whole subtree found at that position
  // in tx, which is leaf 20.
  EXPECT_EQ(Text::Show::show(dup.subForest().head().force().rootLabel().force()), Text::Show::show(leaf<long>(20L)));
  // samples()[2] is Node 5 [Node 6 [7], 8], so preorder visits 5, 6, 7, 8.
  EXPECT_EQ(kit::vec(Data::Foldable::toList(samples()[2])), (std::vector<long>{5, 6, 7, 8}));
}

TEST(Tree, FieldsAndResultsAreLazy) {
  // Both fields are undefined, yet building the node succeeds; each accessor fails only when its
  // own field is forced.
  T t = Node<long>(kit::undefined<long>(), List<T>(kit::undefined<List<T>>()));
  kit::expect_error([&] { t.rootLabel().force(); }, kit::kUndefined);
  kit::expect_error([&] { t.subForest().null(); }, kit::kUndefined);
  // Nothing is looked at until a result is demanded.
  T bad(kit::undefined<T>());
  // Each result is only built here; fmap, bind and ap have not yet run never or looked at bad.
  T mapped = Data::Functor::fmap(kit::never<long, long>(), bad);
  T bound = Control::Monad::Monad<TreeF>::bind(bad, kit::never<long, T>());
  T applied = Control::Applicative::Applicative<TreeF>::ap(Tree<Fn<long, long>>(kit::undefined<Tree<Fn<long, long>>>()), bad);
  // Calling rootLabel alone must reach the node's constructor, which forces bad, so each of the
  // three fails at that point with the undefined error.
  for (const T& x : {mapped, bound, applied}) kit::expect_error([&] { x.rootLabel(); }, kit::kUndefined);
  // fmap and extend apply their function only to the labels demanded.
  T big = node<long>(1L, {leaf<long>(2L), leaf<long>(3L)});
  // The function fails on label 3, but only the first subtree's label 2 is read, so that error is
  // never raised.
  T half = Data::Functor::fmap(Fn<long, long>([](long x) {
    if (x == 3) core::error("three");
    return x;
  }), big);
  EXPECT_EQ(half.subForest().head().force().rootLabel().force(), 2);
}

TEST(Tree, EqOrdShow) {
  // Neighbouring values differ in one respect: number of subtrees, a subtree's label, or the root
  // label.
  const std::vector<T> xs{leaf<long>(1L), node<long>(1L, {leaf<long>(0L)}), node<long>(1L, {leaf<long>(0L), leaf<long>(0L)}),
                          node<long>(1L, {leaf<long>(2L)}), leaf<long>(2L)};
  std::vector<T> ys;
  // Identity fmap gives equal trees built from new cells, so eq and compare check contents and not
  // the same object.
  for (const T& x : xs) ys.push_back(Data::Functor::fmap(Fn<long, long>([](long v) { return v; }), x));
  Laws::eq_ord(xs, ys);
  EXPECT_EQ(Text::Show::show(node<long>(1L, {leaf<long>(-2L)})),
            "Node {rootLabel = 1, subForest = [Node {rootLabel = -2, subForest = []}]}");
  std::string nested;
  // Precedence 11 is an argument position, so the record form is wrapped in parentheses.
  Text::Show::showsPrec(11, leaf<long>(1L), nested);
  EXPECT_EQ(nested, "(Node {rootLabel = 1, subForest = []})");
  // String labels are shown as quoted literals.
  EXPECT_EQ(Text::Show::show(leaf<std::string>(std::string("a"))), "Node {rootLabel = \"a\", subForest = []}");
}

TEST(Tree, AThirdOfAMillionLevelsDeep) {
  // Deep enough that a recursive release or comparison would overflow the
  // thread's stack many times over.
  constexpr long kN = kit::stress(300'000);
  auto path = [] {
    T t = leaf<long>(0L);
    // Each step makes the previous path the only child, so the root has label kN-1 and the leaf at
    // the bottom has label 0.
    for (long i = 1; i < kN; ++i) t = node<long>(i, {t});
    return t;
  };
  T a = path(), b = path();
  // Labels 0 to kN-1 add up to kN(kN-1)/2; for kN = 4 that is 0+1+2+3 = 6.
  EXPECT_EQ(Data::Foldable::sum(a).force(), kN * (kN - 1) / 2);
  EXPECT_TRUE(Data::Eq::eq(a, b));
  T mapped = Data::Functor::fmap(Fn<long, long>([](long x) { return x + 1; }), a);
  // After adding one, the labels run from 1 to kN, and foldr adds them up to kN(kN+1)/2.
  EXPECT_EQ(Data::Foldable::foldr(core::fn2<long, long, long>([](long x, long acc) { return x + acc; }), Lazy<long>(0L),
                                  mapped)
                .force(),
            kN * (kN + 1) / 2);
  // Assigning small trees drops the last references to the three deep paths, so each path is
  // released while the test runs.
  a = T(leaf<long>(0L));
  b = a;
  mapped = a;  // released in the core's loop
}

}  // namespace
