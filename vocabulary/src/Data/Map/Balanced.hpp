// The weight-balanced binary search trees under Map and Set.
//
// A tree is a reference to its root node (null: the empty tree).  A node
// holds its key by value (keys are forced when they enter a tree: they are
// compared), the cell of its value (never forced here; null in a set), its
// two subtrees and the number of keys below it.  Nodes are immutable and
// shared: an operation copies the O(log n) nodes on the path it changes and
// shares everything else with the tree it was given, so every older version
// stays valid.
//
// Balance (Adams' trees, with the parameters delta = 3, ratio = 2 known to
// keep every operation below balanced): for each node, neither subtree holds
// more than delta times the keys of the other (when the two together hold
// more than one).  The height is therefore O(log n) and every recursion here
// is O(log n) deep.  Releasing a tree is the core's loop (Core/Rc.hpp), not a
// recursion.
//
// Costs (n, m the sizes involved, m <= n):
//   lookup, insert, erase, min, max, split, link, merge     O(log n)
//   union, difference, intersection (divide and conquer)    O(m log(n/m + 1))
//   filter, map_values                                      O(n)
//   the in-order cursor: a whole walk O(n), O(log n) memory
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "Core/Lazy.hpp"
#include "Data/List/Type.hpp"
#include "Data/Ord.hpp"

namespace Data::Map::Balanced {

using core::CellRef;
using Data::Ord::Ordering;

template <class K>
struct Node;

template <class K>
using Tree = core::Ref<const Node<K>>;

template <class K>
struct Node final : core::RcObject {
  Node(std::size_t s, K k, CellRef v, Tree<K> l, Tree<K> r)
      : size(s), key(std::move(k)), value(std::move(v)), left(std::move(l)), right(std::move(r)) {}
  void destroy() const noexcept override { core::destroy_as(this); }
  std::size_t size;  // keys in this subtree
  K key;
  CellRef value;  // the value's cell; null in a set
  Tree<K> left;
  Tree<K> right;
};

inline constexpr std::size_t kDelta = 3;
inline constexpr std::size_t kRatio = 2;

template <class K>
std::size_t size(const Tree<K>& t) {
  return t ? t->size : 0;
}

template <class K>
Ordering compare(const K& a, const K& b) {
  return Data::Ord::Ord<K>::compare(a, b);
}

template <class K>
Tree<K> bin(K k, CellRef v, Tree<K> l, Tree<K> r) {
  const std::size_t s = size(l) + size(r) + 1;
  return Tree<K>(new Node<K>(s, std::move(k), std::move(v), std::move(l), std::move(r)));
}

// A node over l and r, rotated once or twice when one side has grown (or the
// other shrunk) past delta times the other by one step.
template <class K>
Tree<K> balance(K k, CellRef v, Tree<K> l, Tree<K> r) {
  const std::size_t sl = size(l), sr = size(r);
  if (sl + sr <= 1) return bin(std::move(k), std::move(v), std::move(l), std::move(r));
  if (sr > kDelta * sl) {
    const Node<K>& n = *r;
    if (size(n.left) < kRatio * size(n.right))
      return bin(n.key, n.value, bin(std::move(k), std::move(v), std::move(l), n.left), n.right);
    const Node<K>& m = *n.left;
    return bin(m.key, m.value, bin(std::move(k), std::move(v), std::move(l), m.left),
               bin(n.key, n.value, m.right, n.right));
  }
  if (sl > kDelta * sr) {
    const Node<K>& n = *l;
    if (size(n.right) < kRatio * size(n.left))
      return bin(n.key, n.value, n.left, bin(std::move(k), std::move(v), n.right, std::move(r)));
    const Node<K>& m = *n.right;
    return bin(m.key, m.value, bin(n.key, n.value, n.left, m.left),
               bin(std::move(k), std::move(v), m.right, std::move(r)));
  }
  return bin(std::move(k), std::move(v), std::move(l), std::move(r));
}

// The node holding k, or null.
template <class K>
const Node<K>* find(const Tree<K>& t, const K& k) {
  const Node<K>* n = t.get();
  while (n) {
    switch (compare(k, n->key)) {
      case Ordering::LT: n = n->left.get(); break;
      case Ordering::GT: n = n->right.get(); break;
      case Ordering::EQ: return n;
    }
  }
  return nullptr;
}

template <class K>
const Node<K>* min_node(const Tree<K>& t) {
  const Node<K>* n = t.get();
  while (n && n->left) n = n->left.get();
  return n;
}
template <class K>
const Node<K>* max_node(const Tree<K>& t) {
  const Node<K>* n = t.get();
  while (n && n->right) n = n->right.get();
  return n;
}

// t with k mapped to v; a key already there keeps its place, takes the new
// key and the value on_found(old node, v).
template <class K, class OnFound>
Tree<K> insert(const Tree<K>& t, const K& k, const CellRef& v, OnFound& on_found) {
  if (!t) return bin<K>(k, v, nullptr, nullptr);
  const Node<K>& n = *t;
  switch (compare(k, n.key)) {
    case Ordering::LT: return balance(n.key, n.value, insert(n.left, k, v, on_found), n.right);
    case Ordering::GT: return balance(n.key, n.value, n.left, insert(n.right, k, v, on_found));
    case Ordering::EQ: break;
  }
  return Tree<K>(new Node<K>(n.size, k, on_found(n, v), n.left, n.right));
}

template <class K>
Tree<K> insert_min(const K& k, const CellRef& v, const Tree<K>& t) {
  if (!t) return bin<K>(k, v, nullptr, nullptr);
  return balance(t->key, t->value, insert_min(k, v, t->left), t->right);
}
template <class K>
Tree<K> insert_max(const K& k, const CellRef& v, const Tree<K>& t) {
  if (!t) return bin<K>(k, v, nullptr, nullptr);
  return balance(t->key, t->value, t->left, insert_max(k, v, t->right));
}

template <class K>
Tree<K> delete_min(const Tree<K>& t) {
  if (!t->left) return t->right;
  return balance(t->key, t->value, delete_min(t->left), t->right);
}
template <class K>
Tree<K> delete_max(const Tree<K>& t) {
  if (!t->right) return t->left;
  return balance(t->key, t->value, t->left, delete_max(t->right));
}

// l and r joined, every key of l below every key of r, their sizes within
// balance of each other (what is left when a node is removed).
template <class K>
Tree<K> glue(const Tree<K>& l, const Tree<K>& r) {
  if (!l) return r;
  if (!r) return l;
  if (size(l) > size(r)) {
    const Node<K>* m = max_node(l);
    return balance(m->key, m->value, delete_max(l), r);
  }
  const Node<K>* m = min_node(r);
  return balance(m->key, m->value, l, delete_min(r));
}

// t without k; t itself (shared) when k is absent.
template <class K>
Tree<K> erase(const Tree<K>& t, const K& k) {
  if (!t) return t;
  const Node<K>& n = *t;
  switch (compare(k, n.key)) {
    case Ordering::LT: {
      Tree<K> l = erase(n.left, k);
      if (l == n.left) return t;
      return balance(n.key, n.value, std::move(l), n.right);
    }
    case Ordering::GT: {
      Tree<K> r = erase(n.right, k);
      if (r == n.right) return t;
      return balance(n.key, n.value, n.left, std::move(r));
    }
    case Ordering::EQ: break;
  }
  return glue(n.left, n.right);
}

// A node over l and r whatever their sizes (every key of l below k, every
// key of r above): the smaller side is carried down the larger one's spine.
template <class K>
Tree<K> link(const K& k, const CellRef& v, const Tree<K>& l, const Tree<K>& r) {
  if (!l) return insert_min(k, v, r);
  if (!r) return insert_max(k, v, l);
  if (kDelta * size(l) < size(r)) return balance(r->key, r->value, link(k, v, l, r->left), r->right);
  if (kDelta * size(r) < size(l)) return balance(l->key, l->value, l->left, link(k, v, l->right, r));
  return bin(k, v, l, r);
}

// l and r joined whatever their sizes (every key of l below every key of r).
template <class K>
Tree<K> merge(const Tree<K>& l, const Tree<K>& r) {
  if (!l) return r;
  if (!r) return l;
  if (kDelta * size(l) < size(r)) return balance(r->key, r->value, merge(l, r->left), r->right);
  if (kDelta * size(r) < size(l)) return balance(l->key, l->value, l->left, merge(l->right, r));
  return glue(l, r);
}

// The keys of t below k, the node holding k (null if none; it lives as long
// as t), the keys above k.
template <class K>
struct Split {
  Tree<K> less;
  const Node<K>* hit = nullptr;
  Tree<K> greater;
};

template <class K>
Split<K> split(const Tree<K>& t, const K& k) {
  if (!t) return {};
  const Node<K>& n = *t;
  switch (compare(k, n.key)) {
    case Ordering::LT: {
      Split<K> s = split(n.left, k);
      return {std::move(s.less), s.hit, link(n.key, n.value, s.greater, n.right)};
    }
    case Ordering::GT: {
      Split<K> s = split(n.right, k);
      return {link(n.key, n.value, n.left, s.less), s.hit, std::move(s.greater)};
    }
    case Ordering::EQ: break;
  }
  return {n.left, &n, n.right};
}

// Every key of a and b; a key in both keeps a's key and the value
// both(a's value, b's value).
template <class K, class Both>
Tree<K> unite(const Tree<K>& a, const Tree<K>& b, Both& both) {
  if (!b) return a;
  if (!a) return b;
  const Node<K>& n = *a;
  Split<K> s = split(b, n.key);
  Tree<K> l = unite(n.left, s.less, both);
  Tree<K> r = unite(n.right, s.greater, both);
  return link(n.key, s.hit ? both(n.value, s.hit->value) : n.value, l, r);
}

// The keys of a that are not in b.
template <class K>
Tree<K> difference(const Tree<K>& a, const Tree<K>& b) {
  if (!a || !b) return a;
  const Node<K>& n = *b;
  Split<K> s = split(a, n.key);
  return merge(difference(s.less, n.left), difference(s.greater, n.right));
}

// The keys of a that are also in b, with a's keys and values.
template <class K>
Tree<K> intersection(const Tree<K>& a, const Tree<K>& b) {
  if (!a || !b) return nullptr;
  const Node<K>& n = *a;
  Split<K> s = split(b, n.key);
  Tree<K> l = intersection(n.left, s.less);
  Tree<K> r = intersection(n.right, s.greater);
  if (s.hit) return link(n.key, n.value, l, r);
  return merge(l, r);
}

// The nodes for which keep(node) holds, visited in order; t itself when it
// keeps them all.
template <class K, class Keep>
Tree<K> filter(const Tree<K>& t, Keep& keep) {
  if (!t) return t;
  const Node<K>& n = *t;
  Tree<K> l = filter(n.left, keep);
  const bool here = keep(n);
  Tree<K> r = filter(n.right, keep);
  if (!here) return merge(l, r);
  if (l == n.left && r == n.right) return t;
  return link(n.key, n.value, l, r);
}

// The same shape and keys with the values value(node), computed in order.
template <class K, class Value>
Tree<K> map_values(const Tree<K>& t, Value& value) {
  if (!t) return t;
  const Node<K>& n = *t;
  Tree<K> l = map_values(n.left, value);
  CellRef v = value(n);
  Tree<K> r = map_values(n.right, value);
  return Tree<K>(new Node<K>(n.size, n.key, std::move(v), std::move(l), std::move(r)));
}

// The nodes in key order, one at a time; the tree must outlive the cursor.
template <class K>
class Cursor {
 public:
  explicit Cursor(const Tree<K>& t) { descend(t.get()); }
  // The next node, or null at the end.
  const Node<K>* next() {
    if (stack_.empty()) return nullptr;
    const Node<K>* n = stack_.back();
    stack_.pop_back();
    descend(n->right.get());
    return n;
  }

 private:
  void descend(const Node<K>* n) {
    for (; n; n = n->left.get()) stack_.push_back(n);
  }
  std::vector<const Node<K>*> stack_;
};

// The nodes in key order as a lazy list of element(node) cells, followed by
// rest: the left spine is walked now (O(log n)), each right subtree when the
// list reaches it.
template <class T, class K, class Element>
Data::List::List<T> to_list(const Tree<K>& t, Data::List::List<T> rest, const Element& element) {
  using L = Data::List::List<T>;
  L acc = std::move(rest);
  for (const Node<K>* n = t.get(); n; n = n->left.get()) {
    L after = acc;
    if (n->right)
      after = Data::List::delay_list<T>(
          [r = n->right, acc, element]() { return to_list<T>(r, acc, element); });
    acc = L::cons(core::Lazy<T>(element(*n)), std::move(after));
  }
  return acc;
}

}  // namespace Data::Map::Balanced
