// Hash maps: HashMap<K, V>, a persistent hash array mapped trie over the
// keys' Hashable instance (Data/Hashable.hpp), keys told apart by Eq.
//
// The trie.  A key's hash (Hashable::hash, 64 bits) is read five bits at a
// time from the low end: each level of the trie is a branch with a 32-bit
// bitmap of the slots it uses and one child per used slot, stored inline in
// the order of the slots.  A child is a branch, a leaf (one key, its value's
// cell and the key's hash) or a collision leaf (keys whose whole hashes are
// equal, with that hash, in a small array searched by Eq).  A leaf sits at
// the shallowest level where its hash is told apart from every other key's;
// deleting keeps that shape (a branch left with a single leaf below it gives
// way to the leaf), so maps with the same entries have the same trie and
// list their entries in the same order (the order of the hash bits, low
// first; within a collision leaf, the order of insertion).
//
// Costs (n the size; the depth is at most 13 levels and about log32 n):
//
//   empty, singleton, size, null                   O(1)
//   lookup, member, insert, delete_                O(log32 n) + hashing the key
//                                                  (collision leaves: O(c))
//   unionWith, union_                              O(m log32 n), m <= n the
//                                                  smaller map's size
//   fromList                                       O(n log32 n)
//   toList, keys, elems (the whole list)           O(n), read on demand
//   fmap, Eq                                       O(n)
//
// An update copies the O(log32 n) branches on its path and shares the rest;
// every older version stays valid.  Strict in the spine and the keys, lazy in
// the values: the operations demand their map arguments and keys when
// called; values are cells that the structure never forces.  fromList reads
// its list when the map is demanded.
//
// Names: delete_ and union_ (`delete` and `union` are C++ keywords).
//
// Instances (HashMapF<K>, over the values): Functor, Foldable (length and
// null in O(1)), Traversable (effects in the trie's order); for HashMap<K, V>:
// Eq (the same keys with equal values, whatever the order), Show
// (`fromList [(k,v),...]` in the trie's order), Semigroup (left-biased
// union) and Monoid.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/Hashable.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Data/Traversable.hpp"
#include "Data/Traversable/Values.hpp"
#include "Data/Tuple.hpp"
#include "Text/Show.hpp"

namespace Data::HashMap {

using core::CellRef;
using core::Fn;
using core::Lazy;
using Data::Hashable::IsHashable;
using Data::List::List;
using Data::Maybe::Maybe;
using Data::Tuple::Pair;

namespace detail {

inline constexpr unsigned kBits = 5;
inline constexpr std::uint64_t kMask = 31;

template <class K>
struct Node : core::RcObject {
  enum class Kind : unsigned char { Leaf, Collision, Branch };
  explicit Node(Kind k) noexcept : kind(k) {}
  Kind kind;
};

template <class K>
using NodeRef = core::Ref<const Node<K>>;

template <class K>
struct Entry {
  K key;
  CellRef value;
};

template <class K>
struct Leaf final : Node<K> {
  Leaf(std::uint64_t h, K k, CellRef v) : Node<K>(Node<K>::Kind::Leaf), hash(h), entry{std::move(k), std::move(v)} {}
  void destroy() const noexcept override { core::destroy_as(this); }
  std::uint64_t hash;
  Entry<K> entry;
};

// Two or more keys with one hash.
template <class K>
struct Collision final : Node<K> {
  Collision(std::uint64_t h, std::vector<Entry<K>> es)
      : Node<K>(Node<K>::Kind::Collision), hash(h), entries(std::move(es)) {}
  void destroy() const noexcept override { core::destroy_as(this); }
  std::uint64_t hash;
  std::vector<Entry<K>> entries;
};

// The children follow the node in the same allocation.
template <class K>
struct Branch final : Node<K> {
  static NodeRef<K> make(std::uint32_t bitmap, const NodeRef<K>* kids) {
    const unsigned n = static_cast<unsigned>(std::popcount(bitmap));
    void* mem = core::RcObject::operator new(bytes(n));
    Branch* b = ::new (mem) Branch(bitmap);
    NodeRef<K>* out = b->kids_mut();
    for (unsigned i = 0; i < n; ++i) ::new (out + i) NodeRef<K>(kids[i]);
    return NodeRef<K>(b);
  }
  void destroy() const noexcept override {
    const unsigned n = count();
    Branch* self = const_cast<Branch*>(this);
    for (unsigned i = 0; i < n; ++i) self->kids_mut()[i].~NodeRef<K>();
    self->~Branch();
    core::RcObject::operator delete(self, bytes(n));
  }
  unsigned count() const { return static_cast<unsigned>(std::popcount(bitmap)); }
  const NodeRef<K>* kids() const { return reinterpret_cast<const NodeRef<K>*>(this + 1); }
  // The position of the child for slot `bit`, among the used slots.
  unsigned index(std::uint32_t bit) const { return static_cast<unsigned>(std::popcount(bitmap & (bit - 1))); }

  std::uint32_t bitmap;

 private:
  explicit Branch(std::uint32_t bm) noexcept : Node<K>(Node<K>::Kind::Branch), bitmap(bm) {}
  static std::size_t bytes(unsigned n) { return sizeof(Branch) + n * sizeof(NodeRef<K>); }
  NodeRef<K>* kids_mut() { return reinterpret_cast<NodeRef<K>*>(this + 1); }
};
static_assert(sizeof(Branch<long>) % alignof(NodeRef<long>) == 0);

template <class K>
const Leaf<K>& as_leaf(const Node<K>* n) {
  return *static_cast<const Leaf<K>*>(n);
}
template <class K>
const Collision<K>& as_collision(const Node<K>* n) {
  return *static_cast<const Collision<K>*>(n);
}
template <class K>
const Branch<K>& as_branch(const Node<K>* n) {
  return *static_cast<const Branch<K>*>(n);
}

template <class K>
std::uint64_t hash_of(const K& k) {
  return static_cast<std::uint64_t>(Data::Hashable::Hashable<K>::hash(k));
}
template <class K>
bool same_key(const K& a, const K& b) {
  return Data::Eq::Eq<K>::eq(a, b);
}
inline std::uint32_t slot(std::uint64_t h, unsigned shift) {
  return std::uint32_t(1) << ((h >> shift) & kMask);
}
template <class K>
std::uint64_t hash_of_node(const Node<K>* n) {
  return n->kind == Node<K>::Kind::Leaf ? as_leaf(n).hash : as_collision(n).hash;
}

// The entry for k (hash h), or null.
template <class K>
const Entry<K>* find(const Node<K>* n, std::uint64_t h, const K& k) {
  for (unsigned shift = 0; n; shift += kBits) {
    switch (n->kind) {
      case Node<K>::Kind::Leaf: {
        const Leaf<K>& l = as_leaf(n);
        return l.hash == h && same_key(l.entry.key, k) ? &l.entry : nullptr;
      }
      case Node<K>::Kind::Collision: {
        const Collision<K>& c = as_collision(n);
        if (c.hash != h) return nullptr;
        for (const Entry<K>& e : c.entries)
          if (same_key(e.key, k)) return &e;
        return nullptr;
      }
      case Node<K>::Kind::Branch: {
        const Branch<K>& b = as_branch(n);
        const std::uint32_t bit = slot(h, shift);
        if (!(b.bitmap & bit)) return nullptr;
        n = b.kids()[b.index(bit)].get();
        break;
      }
    }
  }
  return nullptr;
}

// A branch level holding two leaves (or collision leaves) of different
// hashes, one level per shared group of five bits.
template <class K>
NodeRef<K> join(unsigned shift, NodeRef<K> a, std::uint64_t ha, NodeRef<K> b, std::uint64_t hb) {
  const std::uint32_t sa = slot(ha, shift), sb = slot(hb, shift);
  if (sa == sb) {
    NodeRef<K> below = join(shift + kBits, std::move(a), ha, std::move(b), hb);
    return Branch<K>::make(sa, &below);
  }
  NodeRef<K> kids[2] = {sa < sb ? a : b, sa < sb ? b : a};
  return Branch<K>::make(sa | sb, kids);
}

// A branch's children with the one at position i replaced (null: removed)
// or, with `add`, a new child inserted at position i for slot `bit`.
template <class K>
NodeRef<K> rebuild(const Branch<K>& b, unsigned i, NodeRef<K> child, std::uint32_t bit, bool add) {
  const unsigned n = b.count();
  const NodeRef<K>* old = b.kids();
  NodeRef<K> kids[33];
  unsigned m = 0;
  const bool removed = !add && !child;
  for (unsigned j = 0; j < i; ++j) kids[m++] = old[j];
  if (!removed) kids[m++] = std::move(child);
  for (unsigned j = add ? i : i + 1; j < n; ++j) kids[m++] = old[j];
  const std::uint32_t bitmap = add ? (b.bitmap | bit) : removed ? (b.bitmap & ~bit) : b.bitmap;
  return Branch<K>::make(bitmap, kids);
}

// n with k (hash h) mapped to v; a key already there takes the value
// on_found(old entry, v).  `added` tells whether the key is new.
template <class K, class OnFound>
NodeRef<K> insert(const NodeRef<K>& n, unsigned shift, std::uint64_t h, const K& k, const CellRef& v,
                  OnFound& on_found, bool& added) {
  if (!n) {
    added = true;
    return NodeRef<K>(new Leaf<K>(h, k, v));
  }
  switch (n->kind) {
    case Node<K>::Kind::Leaf: {
      const Leaf<K>& l = as_leaf(n.get());
      if (l.hash != h) {
        added = true;
        return join<K>(shift, n, l.hash, NodeRef<K>(new Leaf<K>(h, k, v)), h);
      }
      if (same_key(l.entry.key, k)) return NodeRef<K>(new Leaf<K>(h, k, on_found(l.entry, v)));
      added = true;
      return NodeRef<K>(new Collision<K>(h, {l.entry, Entry<K>{k, v}}));
    }
    case Node<K>::Kind::Collision: {
      const Collision<K>& c = as_collision(n.get());
      if (c.hash != h) {
        added = true;
        return join<K>(shift, n, c.hash, NodeRef<K>(new Leaf<K>(h, k, v)), h);
      }
      std::vector<Entry<K>> es = c.entries;
      for (Entry<K>& e : es)
        if (same_key(e.key, k)) {
          e = Entry<K>{k, on_found(e, v)};
          return NodeRef<K>(new Collision<K>(h, std::move(es)));
        }
      added = true;
      es.push_back(Entry<K>{k, v});
      return NodeRef<K>(new Collision<K>(h, std::move(es)));
    }
    case Node<K>::Kind::Branch: break;
  }
  const Branch<K>& b = as_branch(n.get());
  const std::uint32_t bit = slot(h, shift);
  const unsigned i = b.index(bit);
  if (!(b.bitmap & bit)) {
    added = true;
    return rebuild(b, i, NodeRef<K>(new Leaf<K>(h, k, v)), bit, true);
  }
  return rebuild(b, i, insert(b.kids()[i], shift + kBits, h, k, v, on_found, added), bit, false);
}

// n without k; n itself when k is absent.  A branch left with one child that
// is not a branch gives way to that child.
template <class K>
NodeRef<K> erase(const NodeRef<K>& n, unsigned shift, std::uint64_t h, const K& k) {
  if (!n) return n;
  switch (n->kind) {
    case Node<K>::Kind::Leaf: {
      const Leaf<K>& l = as_leaf(n.get());
      return l.hash == h && same_key(l.entry.key, k) ? NodeRef<K>() : n;
    }
    case Node<K>::Kind::Collision: {
      const Collision<K>& c = as_collision(n.get());
      if (c.hash != h) return n;
      for (std::size_t i = 0; i < c.entries.size(); ++i) {
        if (!same_key(c.entries[i].key, k)) continue;
        if (c.entries.size() == 2) {
          const Entry<K>& other = c.entries[1 - i];
          return NodeRef<K>(new Leaf<K>(h, other.key, other.value));
        }
        std::vector<Entry<K>> es = c.entries;
        es.erase(es.begin() + static_cast<std::ptrdiff_t>(i));
        return NodeRef<K>(new Collision<K>(h, std::move(es)));
      }
      return n;
    }
    case Node<K>::Kind::Branch: break;
  }
  const Branch<K>& b = as_branch(n.get());
  const std::uint32_t bit = slot(h, shift);
  if (!(b.bitmap & bit)) return n;
  const unsigned i = b.index(bit);
  NodeRef<K> child = erase(b.kids()[i], shift + kBits, h, k);
  if (child == b.kids()[i]) return n;
  const unsigned count = b.count();
  if (!child) {
    if (count == 1) return NodeRef<K>();
    if (count == 2) {
      const NodeRef<K>& other = b.kids()[1 - i];
      if (other->kind != Node<K>::Kind::Branch) return other;
    }
  } else if (count == 1 && child->kind != Node<K>::Kind::Branch) {
    return child;
  }
  return rebuild(b, i, std::move(child), bit, false);
}

// Calls g(entry) on every entry in the trie's order.
template <class K, class G>
void for_each(const Node<K>* n, G& g) {
  if (!n) return;
  switch (n->kind) {
    case Node<K>::Kind::Leaf: g(as_leaf(n).entry); return;
    case Node<K>::Kind::Collision:
      for (const Entry<K>& e : as_collision(n).entries) g(e);
      return;
    case Node<K>::Kind::Branch: {
      const Branch<K>& b = as_branch(n);
      for (unsigned i = 0; i < b.count(); ++i) for_each(b.kids()[i].get(), g);
    }
  }
}

// The same trie with the values value(entry), computed in the trie's order.
template <class K, class Value>
NodeRef<K> map_values(const NodeRef<K>& n, Value& value) {
  if (!n) return n;
  switch (n->kind) {
    case Node<K>::Kind::Leaf: {
      const Leaf<K>& l = as_leaf(n.get());
      return NodeRef<K>(new Leaf<K>(l.hash, l.entry.key, value(l.entry)));
    }
    case Node<K>::Kind::Collision: {
      const Collision<K>& c = as_collision(n.get());
      std::vector<Entry<K>> es;
      for (const Entry<K>& e : c.entries) es.push_back(Entry<K>{e.key, value(e)});
      return NodeRef<K>(new Collision<K>(c.hash, std::move(es)));
    }
    case Node<K>::Kind::Branch: break;
  }
  const Branch<K>& b = as_branch(n.get());
  NodeRef<K> kids[32];
  for (unsigned i = 0; i < b.count(); ++i) kids[i] = map_values(b.kids()[i], value);
  return Branch<K>::make(b.bitmap, kids);
}

// The entries in the trie's order as a lazy list of element(entry) cells,
// followed by rest: each child of a branch is walked when the list reaches
// it.
template <class T, class K, class Element>
List<T> to_list(const NodeRef<K>& n, List<T> rest, const Element& element);

template <class T, class K, class Element>
List<T> kids_to_list(const NodeRef<K>& branch, unsigned i, List<T> rest, const Element& element) {
  const Branch<K>& b = as_branch(branch.get());
  if (i == b.count()) return rest;
  if (i + 1 == b.count()) return to_list<T>(b.kids()[i], std::move(rest), element);
  List<T> after = Data::List::delay_list<T>(
      [branch, i, rest, element]() { return kids_to_list<T>(branch, i + 1, rest, element); });
  return to_list<T>(b.kids()[i], std::move(after), element);
}

template <class T, class K, class Element>
List<T> to_list(const NodeRef<K>& n, List<T> rest, const Element& element) {
  if (!n) return rest;
  switch (n->kind) {
    case Node<K>::Kind::Leaf: return List<T>::cons(Lazy<T>(element(as_leaf(n.get()).entry)), std::move(rest));
    case Node<K>::Kind::Collision: {
      const std::vector<Entry<K>>& es = as_collision(n.get()).entries;
      for (std::size_t i = es.size(); i-- > 0;) rest = List<T>::cons(Lazy<T>(element(es[i])), std::move(rest));
      return rest;
    }
    case Node<K>::Kind::Branch: break;
  }
  return kids_to_list<T>(n, 0, std::move(rest), element);
}

// The Repr of HashMap<K, V>: the root (null when empty) and the size.
template <class K>
struct Trie {
  NodeRef<K> root;
  std::size_t size = 0;
};

}  // namespace detail

template <class K>
struct HashMapF;

// A handle to a cell holding the trie (the value type is phantom).
template <class K, class V>
class HashMap : public core::Data<detail::Trie<K>> {
  using Base = core::Data<detail::Trie<K>>;

 public:
  using tag = HashMapF<K>;
  using elem = V;
  using key_type = K;
  using Base::Base;

  // The empty map.
  HashMap() : Base(core::constant_cell<detail::Trie<K>>(detail::Trie<K>())) {}

  // Each forces the map.
  const detail::Trie<K>& trie() const { return this->whnf(); }
  std::size_t size() const { return trie().size; }
  bool null() const { return trie().size == 0; }
};

template <class K>
struct HashMapF {
  template <class V>
  using apply = HashMap<K, V>;
};

namespace detail {

template <class K, class V>
HashMap<K, V> make(NodeRef<K> root, std::size_t size) {
  return core::construct<HashMap<K, V>>(Trie<K>{std::move(root), size});
}

template <class K, class V>
Pair<K, V> entry_pair(const Entry<K>& e) {
  return Pair<K, V>::make(Lazy<K>(e.key), Lazy<V>(e.value));
}

struct Replace {
  template <class E>
  CellRef operator()(const E&, const CellRef& v) const {
    return v;
  }
};

// t with k mapped to v (on_found deciding for a key already there).
template <class K, class OnFound>
Trie<K> insert(const Trie<K>& t, const K& k, const CellRef& v, OnFound& on_found) {
  bool added = false;
  NodeRef<K> root = detail::insert(t.root, 0, hash_of(k), k, v, on_found, added);
  return Trie<K>{std::move(root), t.size + (added ? 1 : 0)};
}

}  // namespace detail

template <class T>
using Id = std::type_identity_t<T>;

// ---------------------------------------------------------------------------
// Construction

template <class K, class V>
HashMap<K, V> empty() {
  return HashMap<K, V>();
}

template <class K, class V>
  requires IsHashable<K>
HashMap<K, V> singleton(const K& k, Lazy<V> v) {
  return detail::make<K, V>(detail::NodeRef<K>(new detail::Leaf<K>(detail::hash_of(k), k, std::move(v).take_cell())), 1);
}

// insert k v m: v replaces the value of k if there is one.
template <class K, class V>
  requires IsHashable<K>
HashMap<K, V> insert(const Id<K>& k, Lazy<Id<V>> v, const HashMap<K, V>& m) {
  detail::Replace replace;
  return core::construct<HashMap<K, V>>(detail::insert(m.trie(), k, v.cell_ref(), replace));
}

// delete k m (`delete` is a keyword): m itself when k is absent.
template <class K, class V>
  requires IsHashable<K>
HashMap<K, V> delete_(const Id<K>& k, const HashMap<K, V>& m) {
  const detail::Trie<K>& t = m.trie();
  detail::NodeRef<K> root = detail::erase(t.root, 0, detail::hash_of(k), k);
  if (root == t.root) return m;
  return detail::make<K, V>(std::move(root), t.size - 1);
}

// The list's pairs, a later value for a key replacing an earlier one.  Read
// when the map is demanded.
template <class K, class V>
  requires IsHashable<K>
HashMap<K, V> fromList(List<Pair<K, V>> xs) {
  return core::delay<HashMap<K, V>>([xs = std::move(xs)]() {
    detail::Trie<K> t;
    detail::Replace replace;
    for (auto it = xs.begin(); it != xs.end(); ++it) {
      const Data::Tuple::PairRep& p = Pair<K, V>(*it).whnf();
      t = detail::insert(t, core::view<K>(p.first.get()), p.second, replace);
    }
    return t;
  });
}

namespace detail {

// Every key of a and b; a key in both gets the value both(a's cell, b's
// cell).  The smaller map's entries are inserted into the larger one.
template <class K, class V, class Both>
HashMap<K, V> unite(const HashMap<K, V>& a, const HashMap<K, V>& b, const Both& both) {
  const Trie<K>& ta = a.trie();
  const Trie<K>& tb = b.trie();
  if (tb.size == 0) return a;
  if (ta.size == 0) return b;
  const bool into_a = ta.size >= tb.size;
  Trie<K> t = into_a ? ta : tb;
  auto on_found = [&both, into_a](const Entry<K>& old, const CellRef& v) {
    return into_a ? both(old.value, v) : both(v, old.value);
  };
  auto add = [&](const Entry<K>& e) { t = insert(t, e.key, e.value, on_found); };
  for_each((into_a ? tb : ta).root.get(), add);
  return core::construct<HashMap<K, V>>(std::move(t));
}

}  // namespace detail

// unionWith f a b: every key of a and b; a key in both gets f va vb (applied
// on demand).
template <class K, class V>
  requires IsHashable<K>
HashMap<K, V> unionWith(Fn<V, Fn<V, V>> f, const HashMap<K, V>& a, const HashMap<K, V>& b) {
  return detail::unite(a, b, [&f](const CellRef& x, const CellRef& y) {
    return core::delay<V>([f, x, y]() { return f.call(Lazy<V>(x)).force().call(Lazy<V>(y)); }).take_cell();
  });
}

// The left-biased union: a key in both keeps a's value.
template <class K, class V>
  requires IsHashable<K>
HashMap<K, V> union_(const HashMap<K, V>& a, const HashMap<K, V>& b) {
  return detail::unite(a, b, [](const CellRef& x, const CellRef&) { return x; });
}

// ---------------------------------------------------------------------------
// Queries

template <class K, class V>
  requires IsHashable<K>
Maybe<V> lookup(const Id<K>& k, const HashMap<K, V>& m) {
  const detail::Entry<K>* e = detail::find(m.trie().root.get(), detail::hash_of(k), k);
  return e ? Data::Maybe::Just(Lazy<V>(e->value)) : Maybe<V>();
}

template <class K, class V>
  requires IsHashable<K>
bool member(const Id<K>& k, const HashMap<K, V>& m) {
  return detail::find(m.trie().root.get(), detail::hash_of(k), k) != nullptr;
}

template <class K, class V>
std::size_t size(const HashMap<K, V>& m) {
  return m.size();
}

template <class K, class V>
bool null(const HashMap<K, V>& m) {
  return m.null();
}

// The entries in the trie's order, as a lazy list.
template <class K, class V>
List<Pair<K, V>> toList(const HashMap<K, V>& m) {
  return detail::to_list<Pair<K, V>>(m.trie().root, List<Pair<K, V>>(), [](const detail::Entry<K>& e) {
    return detail::entry_pair<K, V>(e).take_cell();
  });
}

template <class K, class V>
List<K> keys(const HashMap<K, V>& m) {
  return detail::to_list<K>(m.trie().root, List<K>(),
                            [](const detail::Entry<K>& e) { return Lazy<K>(e.key).take_cell(); });
}

template <class K, class V>
List<V> elems(const HashMap<K, V>& m) {
  return detail::to_list<V>(m.trie().root, List<V>(), [](const detail::Entry<K>& e) { return e.value; });
}

// foldrWithKey f z m = f k1 v1 (f k2 v2 (... z)), in the trie's order; as
// lazy as f.
template <class K, class V, class B>
Lazy<B> foldrWithKey(Fn<K, Fn<V, Fn<B, B>>> f, Lazy<B> z, const HashMap<K, V>& m) {
  Fn<Pair<K, V>, Fn<B, B>> step([f](const Pair<K, V>& p) { return f.call(p.first()).force().call(p.second()); });
  return Data::Foldable::Foldable<Data::List::ListF>::foldr(std::move(step), std::move(z), toList(m));
}

namespace detail {

// What the folding and traversing instances read (Data/Traversable/Values.hpp).
template <class K>
struct Values {
  template <class A>
  static List<A> elems(const HashMap<K, A>& m) {
    return Data::HashMap::elems(m);
  }
  template <class B, class A, class Next>
  static HashMap<K, B> refill(const HashMap<K, A>& m, Next& next) {
    auto value = [&next](const Entry<K>&) { return next(); };
    const Trie<K>& t = m.trie();
    return make<K, B>(map_values(t.root, value), t.size);
  }
};

}  // namespace detail

}  // namespace Data::HashMap

// ---------------------------------------------------------------------------
// Instances

template <class K>
struct Data::Functor::Functor<Data::HashMap::HashMapF<K>> : FunctorDefaults<Data::HashMap::HashMapF<K>> {
  // fmap f m: the same keys, each value a pending application of f.
  template <class A, class B>
  static Data::HashMap::HashMap<K, B> fmap(Fn<A, B> f, const Data::HashMap::HashMap<K, A>& m) {
    auto value = [&f](const Data::HashMap::detail::Entry<K>& e) { return f.defer(Lazy<A>(e.value)).take_cell(); };
    const auto& t = m.trie();
    return Data::HashMap::detail::make<K, B>(Data::HashMap::detail::map_values(t.root, value), t.size);
  }
};

// The values in the trie's order (Data/Traversable/Values.hpp): length and
// null read the size, traverse runs the effects in the trie's order.
template <class K>
struct Data::Foldable::Foldable<Data::HashMap::HashMapF<K>>
    : Data::Traversable::FoldableValues<Data::HashMap::HashMapF<K>, Data::HashMap::detail::Values<K>> {};

template <class K>
struct Data::Traversable::Traversable<Data::HashMap::HashMapF<K>>
    : TraversableValues<Data::HashMap::HashMapF<K>, Data::HashMap::detail::Values<K>> {};

// The same keys with equal values: each entry of one looked up in the other.
template <class K, class V>
  requires Data::Hashable::IsHashable<K> && Data::Eq::IsEq<V>
struct Data::Eq::Eq<Data::HashMap::HashMap<K, V>> : EqDefaults<Data::HashMap::HashMap<K, V>> {
  static bool eq(const Data::HashMap::HashMap<K, V>& a, const Data::HashMap::HashMap<K, V>& b) {
    namespace D = Data::HashMap::detail;
    if (a.size() != b.size()) return false;
    const D::Node<K>* other = b.trie().root.get();
    bool same = true;
    auto check = [&](const D::Entry<K>& e) {
      if (!same) return;
      const D::Entry<K>* o = D::find(other, D::hash_of(e.key), e.key);
      same = o && Eq<V>::eq(core::view<V>(e.value.get()), core::view<V>(o->value.get()));
    };
    D::for_each(a.trie().root.get(), check);
    return same;
  }
};

// fromList [(k,v),...] in the trie's order.
template <class K, class V>
  requires Text::Show::IsShow<K> && Text::Show::IsShow<V>
struct Text::Show::Show<Data::HashMap::HashMap<K, V>> : ShowDefaults<Data::HashMap::HashMap<K, V>> {
  static void showsPrec(int d, const Data::HashMap::HashMap<K, V>& m, std::string& out) {
    showParen(d > kAppPrec, out, [&](std::string& o) {
      o.append("fromList [");
      bool first = true;
      auto entry = [&](const Data::HashMap::detail::Entry<K>& e) {
        if (!first) o.push_back(',');
        first = false;
        o.push_back('(');
        Show<K>::showsPrec(0, e.key, o);
        o.push_back(',');
        core::deep_call([&] { Show<V>::showsPrec(0, core::view<V>(e.value.get()), o); });
        o.push_back(')');
      };
      Data::HashMap::detail::for_each(m.trie().root.get(), entry);
      o.push_back(']');
    });
  }
};

// a <> b = union_ a b (left-biased), computed when demanded; mempty = empty.
template <class K, class V>
  requires Data::Hashable::IsHashable<K>
struct Data::Semigroup::Semigroup<Data::HashMap::HashMap<K, V>> : SemigroupDefaults<Data::HashMap::HashMap<K, V>> {
  using M = Data::HashMap::HashMap<K, V>;
  static Lazy<M> sappend(Lazy<M> a, Lazy<M> b) {
    return core::delay<M>([a = std::move(a), b = std::move(b)]() { return Data::HashMap::union_(M(a), M(b)); });
  }
};
template <class K, class V>
  requires Data::Hashable::IsHashable<K>
struct Data::Monoid::Monoid<Data::HashMap::HashMap<K, V>> : MonoidDefaults<Data::HashMap::HashMap<K, V>> {
  static Lazy<Data::HashMap::HashMap<K, V>> mempty() { return Data::HashMap::HashMap<K, V>(); }
};
