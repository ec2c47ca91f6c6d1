// Rose trees: Tree<A>, the constructor Node with a root label and a list of
// subtrees (rootLabel, subForest).  Both fields are lazy: Node never forces
// them, and a tree may be infinite in depth or breadth.
//
// A Tree<A> is the cofree comonad of lists (Control/Comonad/Cofree.hpp) under
// its own name: the same cells, so Functor, Foldable (labels in preorder),
// Traversable and Comonad are Cofree's, reached by an O(1) change of type.
// Applicative and Monad are the tree's own:
//
//   pure x                      = Node x []
//   Node f tfs <*> tx@(Node x txs)
//                               = Node (f x) (map (fmap f) txs ++ map (<*> tx) tfs)
//   Node x ts >>= k             = Node x' (ts' ++ map (>>= k) ts)
//                                   where Node x' ts' = k x
//
// each building its result when demanded.  Eq and Ord compare the label,
// then the subtrees (lexicographically); Show gives the record form
// `Node {rootLabel = 1, subForest = []}`.  Comparing and showing recurse
// through core::deep_call, so a tree a million levels deep compares, shows
// and is released (the core's loop) at the default stack.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Comonad.hpp"
#include "Control/Comonad/Cofree.hpp"
#include "Control/Monad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Stack.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/List.hpp"
#include "Data/Ord.hpp"
#include "Data/Traversable.hpp"
#include "Text/Show.hpp"

namespace Data::Tree {

using core::CellRef;
using core::Fn;
using core::Lazy;
using Data::List::List;

struct TreeF;

template <class A>
class Tree : public core::Data<Control::Comonad::Cofree::CofreeRep> {
 public:
  using tag = TreeF;
  using elem = A;
  using Data::Data;

  // The fields (each forces the constructor only).
  Lazy<A> rootLabel() const { return Lazy<A>(whnf().label); }
  List<Tree> subForest() const { return List<Tree>(whnf().rest); }
};

struct TreeF {
  template <class A>
  using apply = Tree<A>;
};

// Node x ts
template <class A>
Tree<A> Node(Lazy<std::type_identity_t<A>> label, List<Tree<std::type_identity_t<A>>> forest) {
  return core::construct<Tree<A>>(
      Control::Comonad::Cofree::CofreeRep{std::move(label).take_cell(), std::move(forest).take_cell()});
}

template <class A>
Lazy<A> rootLabel(const Tree<A>& t) {
  return t.rootLabel();
}
template <class A>
List<Tree<A>> subForest(const Tree<A>& t) {
  return t.subForest();
}

namespace detail {

template <class A>
using Cofree = Control::Comonad::Cofree::Cofree<Data::List::ListF, A>;
using CofreeF = Control::Comonad::Cofree::CofreeF<Data::List::ListF>;

// The same cells at the other type.
template <class A>
Cofree<A> cofree(Tree<A> t) {
  return Cofree<A>(std::move(t).take_cell());
}
template <class A>
Tree<A> tree(Cofree<A> c) {
  return Tree<A>(std::move(c).take_cell());
}

// Node f tfs <*> tx@(Node x txs) = Node (f x) (map (fmap f) txs ++ map (<*> tx) tfs)
template <class A, class B>
Tree<B> ap(Tree<Fn<A, B>> tf, Tree<A> tx) {
  return core::delay<Tree<B>>([tf = std::move(tf), tx = std::move(tx)]() {
    Lazy<Fn<A, B>> f = tf.rootLabel();
    Lazy<A> x = tx.rootLabel();
    Lazy<B> label = core::delay<B>([f, x]() { return f.force().call(x); });
    Fn<Tree<A>, Tree<B>> map_f([f](const Tree<A>& t) {
      return tree(Data::Functor::Functor<CofreeF>::fmap(Fn<A, B>(f), cofree(t)));
    });
    Fn<Tree<Fn<A, B>>, Tree<B>> ap_x([tx](const Tree<Fn<A, B>>& g) { return ap(g, tx); });
    return Node<B>(std::move(label), Data::List::append(Data::List::map(std::move(map_f), tx.subForest()),
                                                        Data::List::map(std::move(ap_x), tf.subForest())));
  });
}

// Node x ts >>= k = Node x' (ts' ++ map (>>= k) ts) where Node x' ts' = k x
template <class A, class B>
Tree<B> bind(Tree<A> m, Fn<A, Tree<B>> k) {
  return core::delay<Tree<B>>([m = std::move(m), k = std::move(k)]() {
    Tree<B> r = k.call(m.rootLabel());
    Fn<Tree<A>, Tree<B>> bind_k([k](const Tree<A>& t) { return bind(t, k); });
    return Node<B>(r.rootLabel(), Data::List::append(r.subForest(), Data::List::map(std::move(bind_k), m.subForest())));
  });
}

}  // namespace detail

}  // namespace Data::Tree

// ---------------------------------------------------------------------------
// Instances shared with the cofree comonad of lists

template <>
struct Data::Functor::Functor<Data::Tree::TreeF> : FunctorDefaults<Data::Tree::TreeF> {
  template <class A, class B>
  static Data::Tree::Tree<B> fmap(Fn<A, B> f, Data::Tree::Tree<A> t) {
    namespace T = Data::Tree::detail;
    return T::tree(Functor<T::CofreeF>::fmap(std::move(f), T::cofree(std::move(t))));
  }
};

template <>
struct Control::Comonad::Comonad<Data::Tree::TreeF> : ComonadDefaults<Data::Tree::TreeF> {
  template <class A>
  using Tree = Data::Tree::Tree<A>;

  template <class A>
  static Lazy<A> extract(const Tree<A>& t) {
    return t.rootLabel();
  }
  template <class A>
  static Tree<Tree<A>> duplicate(Tree<A> t) {
    namespace T = Data::Tree::detail;
    return Tree<Tree<A>>(Comonad<T::CofreeF>::duplicate(T::cofree(std::move(t))).take_cell());
  }
  template <class A, class B>
  static Tree<B> extend(Fn<Tree<A>, B> g, Tree<A> t) {
    namespace T = Data::Tree::detail;
    return T::tree(Comonad<T::CofreeF>::extend(g.template retype<T::Cofree<A>, B>(), T::cofree(std::move(t))));
  }
};

// Labels in preorder: a node's label, then its subtrees in order.
template <>
struct Data::Foldable::Foldable<Data::Tree::TreeF> : FoldableDefaults<Data::Tree::TreeF> {
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, Data::Tree::Tree<A> t) {
    namespace T = Data::Tree::detail;
    return Foldable<T::CofreeF>::foldr(std::move(f), std::move(z), T::cofree(std::move(t)));
  }
};

template <>
struct Data::Traversable::Traversable<Data::Tree::TreeF> : TraversableDefaults<Data::Tree::TreeF> {
  template <class G, class A, class GB>
  static App<G, Data::Tree::Tree<ElemOf<GB>>> traverse(Fn<A, GB> f, Data::Tree::Tree<A> t) {
    namespace T = Data::Tree::detail;
    using Out = App<G, Data::Tree::Tree<ElemOf<GB>>>;
    auto r = Traversable<T::CofreeF>::traverse<G>(std::move(f), T::cofree(std::move(t)));
    static_assert(std::is_same_v<core::Repr<decltype(r)>, core::Repr<Out>>, "one representation");
    return Out(std::move(r).take_cell());
  }
};

// ---------------------------------------------------------------------------
// The tree's own instances

template <>
struct Control::Applicative::Applicative<Data::Tree::TreeF> : ApplicativeDefaults<Data::Tree::TreeF> {
  template <class A>
  static Data::Tree::Tree<A> pure(Lazy<A> a) {
    return Data::Tree::Node<A>(std::move(a), Data::List::List<Data::Tree::Tree<A>>());
  }
  template <class A, class B>
  static Data::Tree::Tree<B> ap(Data::Tree::Tree<Fn<A, B>> f, Data::Tree::Tree<A> x) {
    return Data::Tree::detail::ap(std::move(f), std::move(x));
  }
};

template <>
struct Control::Monad::Monad<Data::Tree::TreeF> : MonadDefaults<Data::Tree::TreeF> {
  template <class A, class B>
  static Data::Tree::Tree<B> bind(Data::Tree::Tree<A> m, Fn<A, Data::Tree::Tree<B>> k) {
    return Data::Tree::detail::bind(std::move(m), std::move(k));
  }
};

template <class A>
  requires Data::Eq::IsEq<A>
struct Data::Eq::Eq<Data::Tree::Tree<A>> : EqDefaults<Data::Tree::Tree<A>> {
  static bool eq(const Data::Tree::Tree<A>& x, const Data::Tree::Tree<A>& y) {
    return Eq<A>::eq(x.rootLabel().force(), y.rootLabel().force()) &&
           core::deep_call([&] { return Eq<Data::List::List<Data::Tree::Tree<A>>>::eq(x.subForest(), y.subForest()); });
  }
};

template <class A>
  requires Data::Ord::IsOrd<A>
struct Data::Ord::Ord<Data::Tree::Tree<A>> : OrdDefaults<Data::Tree::Tree<A>> {
  static Ordering compare(const Data::Tree::Tree<A>& x, const Data::Tree::Tree<A>& y) {
    const Ordering o = Ord<A>::compare(x.rootLabel().force(), y.rootLabel().force());
    if (o != Ordering::EQ) return o;
    return core::deep_call([&] { return Ord<Data::List::List<Data::Tree::Tree<A>>>::compare(x.subForest(), y.subForest()); });
  }
};

// Node {rootLabel = x, subForest = [...]}, parenthesised when d > 10.
template <class A>
  requires Text::Show::IsShow<A>
struct Text::Show::Show<Data::Tree::Tree<A>> : ShowDefaults<Data::Tree::Tree<A>> {
  static void showsPrec(int d, const Data::Tree::Tree<A>& t, std::string& out) {
    showParen(d > kAppPrec, out, [&](std::string& o) {
      o.append("Node {rootLabel = ");
      Show<A>::showsPrec(0, t.rootLabel().force(), o);
      o.append(", subForest = ");
      Show<Data::List::List<Data::Tree::Tree<A>>>::showsPrec(0, t.subForest(), o);
      o.push_back('}');
    });
  }
};
