// Finite maps: Map<K, V>, a persistent weight-balanced search tree ordered by
// the keys' Ord instance (the trees are in Data/Map/Balanced.hpp, shared with
// Set).
//
// Costs (n the size of the map; m <= n the smaller of two maps):
//
//   empty, singleton, size, null                   O(1)
//   lookup, member, findWithDefault, at            O(log n)
//   insert, insertWith, delete_, adjust, alter     O(log n)
//   findMin, findMax                               O(log n)
//   union_, unionWith                              O(m log(n/m + 1))
//   fromList                                       O(n log n)
//   toList / toAscList, keys, elems                O(n) for the whole list,
//                                                  read on demand
//   fmap, mapWithKey, filter                       O(n)
//
// An update copies the O(log n) nodes on its path and shares the rest: every
// earlier version of a map stays valid and unchanged.
//
// Strict in the spine and the keys, lazy in the values, like Haskell's lazy
// Data.Map: the operations demand their map arguments (and the keys they are
// given) when they are called and return an evaluated map; a value is a cell
// that no operation of the structure forces (insertWith, adjust, fmap and
// mapWithKey store pending applications).  filter and the comparisons force
// what their predicate or instance looks at.  fromList returns at once and
// reads the list (its spine and keys) when the map is demanded.
//
// Names: `delete` is a C++ keyword and `union` too, so the deletion is
// delete_ and the union union_; `(!)` is at(m, k).  The partial functions
// fail when their result is demanded:
//   at, key absent      "Map.!: given key is not an element in the map"
//   findMin of empty    "Map.findMin: empty map has no minimal element"
//   findMax of empty    "Map.findMax: empty map has no maximal element"
//
// Instances (MapF<K>, over the values): Functor, Foldable (length and null
// in O(1), elements in key order), Traversable (effects in key order); for
// Map<K, V>: Eq and Ord (over the entries in key order), Show
// (`fromList [(1,"a"),(2,"b")]`), Semigroup (left-biased union) and Monoid.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/List.hpp"
#include "Data/Map/Balanced.hpp"
#include "Data/Map/Internal.hpp"
#include "Data/Maybe.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Data/Traversable.hpp"
#include "Data/Traversable/Values.hpp"
#include "Data/Tuple.hpp"
#include "Text/Show.hpp"

namespace Data::Map {

using core::CellRef;
using core::Fn;
using core::Lazy;
using Data::List::List;
using Data::Maybe::Maybe;
using Data::Ord::IsOrd;
using Data::Tuple::Pair;

inline constexpr const char* kAtMissing = "Map.!: given key is not an element in the map";
inline constexpr const char* kFindMinEmpty = "Map.findMin: empty map has no minimal element";
inline constexpr const char* kFindMaxEmpty = "Map.findMax: empty map has no maximal element";

template <class K>
struct MapF;

// A handle to a cell holding the root of the tree (the value type is
// phantom: maps at every value type over K share one representation).
template <class K, class V>
class Map : public core::Data<Balanced::Tree<K>> {
  using Base = core::Data<Balanced::Tree<K>>;

 public:
  using tag = MapF<K>;
  using elem = V;
  using key_type = K;
  using Base::Base;

  // The empty map.
  Map() : Base(core::constant_cell<Balanced::Tree<K>>(Balanced::Tree<K>())) {}

  // Each forces the map.
  const Balanced::Tree<K>& tree() const { return this->whnf(); }
  std::size_t size() const { return Balanced::size(tree()); }
  bool null() const { return !tree(); }
};

template <class K>
struct MapF {
  template <class V>
  using apply = Map<K, V>;
};

namespace detail {

template <class K, class V>
Map<K, V> make(Balanced::Tree<K> t) {
  return core::construct<Map<K, V>>(std::move(t));
}

// On a key already present: the new value replaces the old one.
struct Replace {
  template <class Node>
  CellRef operator()(const Node&, const CellRef& v) const {
    return v;
  }
};

template <class K, class V>
Pair<K, V> entry(const Balanced::Node<K>& n) {
  return Pair<K, V>::make(Lazy<K>(n.key), Lazy<V>(n.value));
}

}  // namespace detail

// In the functions below a key or a value is read from the map's own type,
// never deduced from the argument: insert(1, v, m) with a Map<long, V> m.
template <class T>
using Id = std::type_identity_t<T>;

// ---------------------------------------------------------------------------
// Construction

template <class K, class V>
Map<K, V> empty() {
  return Map<K, V>();
}

template <class K, class V>
  requires IsOrd<K>
Map<K, V> singleton(const K& k, Lazy<V> v) {
  return detail::make<K, V>(Balanced::bin<K>(k, std::move(v).take_cell(), nullptr, nullptr));
}

// insert k v m: v replaces the value of k if there is one.
template <class K, class V>
  requires IsOrd<K>
Map<K, V> insert(const Id<K>& k, Lazy<Id<V>> v, const Map<K, V>& m) {
  detail::Replace replace;
  return detail::make<K, V>(Balanced::insert(m.tree(), k, v.cell_ref(), replace));
}

// insertWith f k v m: if k has a value old, its new value is f v old, applied
// when the value is demanded.
template <class K, class V>
  requires IsOrd<K>
Map<K, V> insertWith(Fn<V, Fn<V, V>> f, const Id<K>& k, Lazy<Id<V>> v, const Map<K, V>& m) {
  auto combine = [&f](const Balanced::Node<K>& old, const CellRef& nv) {
    return core::delay<V>([f, nv, ov = old.value]() { return f.call(Lazy<V>(nv)).force().call(Lazy<V>(ov)); })
        .take_cell();
  };
  return detail::make<K, V>(Balanced::insert(m.tree(), k, v.cell_ref(), combine));
}

// delete k m (`delete` is a keyword): m itself when k is absent.
template <class K, class V>
  requires IsOrd<K>
Map<K, V> delete_(const Id<K>& k, const Map<K, V>& m) {
  const Balanced::Tree<K>& t = m.tree();
  Balanced::Tree<K> out = Balanced::erase(t, k);
  if (out == t) return m;
  return detail::make<K, V>(std::move(out));
}

// adjust f k m: the value of k becomes f of it (applied on demand); m itself
// when k is absent.
template <class K, class V>
  requires IsOrd<K>
Map<K, V> adjust(Fn<V, V> f, const Id<K>& k, const Map<K, V>& m) {
  const Balanced::Tree<K>& t = m.tree();
  if (!Balanced::find(t, k)) return m;
  auto apply = [&f](const Balanced::Node<K>& old, const CellRef&) {
    return f.defer(Lazy<V>(old.value)).take_cell();
  };
  return detail::make<K, V>(Balanced::insert(t, k, CellRef(), apply));
}

// alter f k m: f sees the value of k (Nothing when absent); Just v sets it,
// Nothing removes it.  f's result is demanded now, as far as its constructor.
template <class K, class V>
  requires IsOrd<K>
Map<K, V> alter(Fn<Maybe<V>, Maybe<V>> f, const Id<K>& k, const Map<K, V>& m) {
  const Balanced::Node<K>* n = Balanced::find(m.tree(), k);
  Maybe<V> r = f(n ? Data::Maybe::Just(Lazy<V>(n->value)) : Maybe<V>());
  if (r.isNothing()) return n ? delete_(k, m) : m;
  return insert(k, r.fromJust(), m);
}

// The list's pairs in order, a later value for a key replacing an earlier
// one.  Read when the map is demanded.
template <class K, class V>
  requires IsOrd<K>
Map<K, V> fromList(List<Pair<K, V>> xs) {
  return core::delay<Map<K, V>>([xs = std::move(xs)]() {
    Balanced::Tree<K> t;
    detail::Replace replace;
    for (auto it = xs.begin(); it != xs.end(); ++it) {
      const Data::Tuple::PairRep& p = Pair<K, V>(*it).whnf();
      t = Balanced::insert(t, core::view<K>(p.first.get()), p.second, replace);
    }
    return t;
  });
}

// unionWith f a b: every key of a and b; a key in both gets f va vb (applied
// on demand) and keeps a's key.
template <class K, class V>
  requires IsOrd<K>
Map<K, V> unionWith(Fn<V, Fn<V, V>> f, const Map<K, V>& a, const Map<K, V>& b) {
  auto both = [&f](const CellRef& x, const CellRef& y) {
    return core::delay<V>([f, x, y]() { return f.call(Lazy<V>(x)).force().call(Lazy<V>(y)); }).take_cell();
  };
  return detail::make<K, V>(Balanced::unite(a.tree(), b.tree(), both));
}

// The left-biased union: a key in both keeps a's value.
template <class K, class V>
  requires IsOrd<K>
Map<K, V> union_(const Map<K, V>& a, const Map<K, V>& b) {
  auto left = [](const CellRef& x, const CellRef&) { return x; };
  return detail::make<K, V>(Balanced::unite(a.tree(), b.tree(), left));
}

// ---------------------------------------------------------------------------
// Queries

template <class K, class V>
  requires IsOrd<K>
Maybe<V> lookup(const Id<K>& k, const Map<K, V>& m) {
  const Balanced::Node<K>* n = Balanced::find(m.tree(), k);
  return n ? Data::Maybe::Just(Lazy<V>(n->value)) : Maybe<V>();
}

template <class K, class V>
  requires IsOrd<K>
bool member(const Id<K>& k, const Map<K, V>& m) {
  return Balanced::find(m.tree(), k) != nullptr;
}

// The value of k, or d when k is absent.
template <class K, class V>
  requires IsOrd<K>
Lazy<V> findWithDefault(Lazy<Id<V>> d, const Id<K>& k, const Map<K, V>& m) {
  const Balanced::Node<K>* n = Balanced::find(m.tree(), k);
  return n ? Lazy<V>(n->value) : std::move(d);
}

// m ! k: the value of k; fails with kAtMissing when demanded if k is absent.
template <class K, class V>
  requires IsOrd<K>
Lazy<V> at(const Map<K, V>& m, const Id<K>& k) {
  return core::delay<V>([m, k]() -> Lazy<V> {
    const Balanced::Node<K>* n = Balanced::find(m.tree(), k);
    if (!n) core::error(kAtMissing);
    return Lazy<V>(n->value);
  });
}

template <class K, class V>
std::size_t size(const Map<K, V>& m) {
  return m.size();
}

template <class K, class V>
bool null(const Map<K, V>& m) {
  return m.null();
}

// The entry with the least / greatest key; on demand, failing on an empty
// map.
template <class K, class V>
Pair<K, V> findMin(const Map<K, V>& m) {
  return core::delay<Pair<K, V>>([m]() {
    const Balanced::Node<K>* n = Balanced::min_node(m.tree());
    if (!n) core::error(kFindMinEmpty);
    return detail::entry<K, V>(*n);
  });
}
template <class K, class V>
Pair<K, V> findMax(const Map<K, V>& m) {
  return core::delay<Pair<K, V>>([m]() {
    const Balanced::Node<K>* n = Balanced::max_node(m.tree());
    if (!n) core::error(kFindMaxEmpty);
    return detail::entry<K, V>(*n);
  });
}

// ---------------------------------------------------------------------------
// Lists and folds: lazy lists in key order.

template <class K, class V>
List<Pair<K, V>> toAscList(const Map<K, V>& m) {
  return Balanced::to_list<Pair<K, V>>(m.tree(), List<Pair<K, V>>(),
                                       [](const Balanced::Node<K>& n) { return detail::entry<K, V>(n).take_cell(); });
}
template <class K, class V>
List<Pair<K, V>> toList(const Map<K, V>& m) {
  return toAscList(m);
}

template <class K, class V>
List<K> keys(const Map<K, V>& m) {
  return Balanced::to_list<K>(m.tree(), List<K>(),
                              [](const Balanced::Node<K>& n) { return Lazy<K>(n.key).take_cell(); });
}

template <class K, class V>
List<V> elems(const Map<K, V>& m) {
  return Balanced::to_list<V>(m.tree(), List<V>(), [](const Balanced::Node<K>& n) { return n.value; });
}

// foldrWithKey f z m = f k1 v1 (f k2 v2 (... z)), keys ascending; as lazy as
// f: an f that does not demand its third argument stops the walk.
template <class K, class V, class B>
Lazy<B> foldrWithKey(Fn<K, Fn<V, Fn<B, B>>> f, Lazy<B> z, const Map<K, V>& m) {
  Fn<Pair<K, V>, Fn<B, B>> step([f](const Pair<K, V>& p) { return f.call(p.first()).force().call(p.second()); });
  return Data::Foldable::Foldable<Data::List::ListF>::foldr(std::move(step), std::move(z), toAscList(m));
}

// mapWithKey f m: the value of k becomes f k v, applied on demand.
template <class K, class V, class W>
Map<K, W> mapWithKey(Fn<K, Fn<V, W>> f, const Map<K, V>& m) {
  auto value = [&f](const Balanced::Node<K>& n) {
    return core::delay<W>([f, k = Lazy<K>(n.key), v = n.value]() {
             return f.call(k).force().call(Lazy<V>(v));
           })
        .take_cell();
  };
  return detail::make<K, W>(Balanced::map_values(m.tree(), value));
}

// The entries whose value satisfies p (which demands what it looks at).
template <class K, class V>
Map<K, V> filter(Fn<V, bool> p, const Map<K, V>& m) {
  auto keep = [&p](const Balanced::Node<K>& n) { return p(Lazy<V>(n.value)); };
  const Balanced::Tree<K>& t = m.tree();
  Balanced::Tree<K> out = Balanced::filter(t, keep);
  if (out == t) return m;
  return detail::make<K, V>(std::move(out));
}

namespace detail {

// What the folding and traversing instances read (Data/Traversable/Values.hpp).
template <class K>
struct Values {
  template <class A>
  static List<A> elems(const Map<K, A>& m) {
    return Data::Map::elems(m);
  }
  template <class B, class A, class Next>
  static Map<K, B> refill(const Map<K, A>& m, Next& next) {
    auto value = [&next](const Balanced::Node<K>&) { return next(); };
    return make<K, B>(Balanced::map_values(m.tree(), value));
  }
};

}  // namespace detail

}  // namespace Data::Map

// ---------------------------------------------------------------------------
// Instances

template <class K>
struct Data::Functor::Functor<Data::Map::MapF<K>> : FunctorDefaults<Data::Map::MapF<K>> {
  // fmap f m: the same keys, each value a pending application of f.
  template <class A, class B>
  static Data::Map::Map<K, B> fmap(Fn<A, B> f, const Data::Map::Map<K, A>& m) {
    auto value = [&f](const Data::Map::Balanced::Node<K>& n) { return f.defer(Lazy<A>(n.value)).take_cell(); };
    return Data::Map::detail::make<K, B>(Data::Map::Balanced::map_values(m.tree(), value));
  }
};

// The values in key order (Data/Traversable/Values.hpp): length and null
// read the size, traverse runs the effects in key order.
template <class K>
struct Data::Foldable::Foldable<Data::Map::MapF<K>>
    : Data::Traversable::FoldableValues<Data::Map::MapF<K>, Data::Map::detail::Values<K>> {};

template <class K>
struct Data::Traversable::Traversable<Data::Map::MapF<K>>
    : TraversableValues<Data::Map::MapF<K>, Data::Map::detail::Values<K>> {};

template <class K, class V>
  requires Data::Eq::IsEq<K> && Data::Eq::IsEq<V>
struct Data::Eq::Eq<Data::Map::Map<K, V>> : EqDefaults<Data::Map::Map<K, V>> {
  static bool eq(const Data::Map::Map<K, V>& a, const Data::Map::Map<K, V>& b) {
    using Node = Data::Map::Balanced::Node<K>;
    return Data::Map::Balanced::equal_by(a.tree(), b.tree(), [](const Node& x, const Node& y) {
      return Eq<K>::eq(x.key, y.key) && Eq<V>::eq(core::view<V>(x.value.get()), core::view<V>(y.value.get()));
    });
  }
};

// Lexicographic over the entries in key order (key, then value).
template <class K, class V>
  requires Data::Ord::IsOrd<K> && Data::Ord::IsOrd<V>
struct Data::Ord::Ord<Data::Map::Map<K, V>> : OrdDefaults<Data::Map::Map<K, V>> {
  static Ordering compare(const Data::Map::Map<K, V>& a, const Data::Map::Map<K, V>& b) {
    using Node = Data::Map::Balanced::Node<K>;
    return Data::Map::Balanced::compare_by(a.tree(), b.tree(), [](const Node& x, const Node& y) {
      const Ordering o = Ord<K>::compare(x.key, y.key);
      return o != Ordering::EQ ? o : Ord<V>::compare(core::view<V>(x.value.get()), core::view<V>(y.value.get()));
    });
  }
};

// fromList [(k,v),...], keys ascending.
template <class K, class V>
  requires Text::Show::IsShow<K> && Text::Show::IsShow<V>
struct Text::Show::Show<Data::Map::Map<K, V>> : ShowDefaults<Data::Map::Map<K, V>> {
  static void showsPrec(int d, const Data::Map::Map<K, V>& m, std::string& out) {
    Data::Map::Balanced::show_from_list(d, m.tree(), out, [](const Data::Map::Balanced::Node<K>& n, std::string& o) {
      o.push_back('(');
      Show<K>::showsPrec(0, n.key, o);
      o.push_back(',');
      Show<V>::showsPrec(0, core::view<V>(n.value.get()), o);
      o.push_back(')');
    });
  }
};

// a <> b = union_ a b (left-biased), computed when demanded; mempty = empty.
template <class K, class V>
  requires Data::Ord::IsOrd<K>
struct Data::Semigroup::Semigroup<Data::Map::Map<K, V>> : SemigroupDefaults<Data::Map::Map<K, V>> {
  using M = Data::Map::Map<K, V>;
  static Lazy<M> sappend(Lazy<M> a, Lazy<M> b) {
    return core::delay<M>([a = std::move(a), b = std::move(b)]() { return Data::Map::union_(M(a), M(b)); });
  }
};
template <class K, class V>
  requires Data::Ord::IsOrd<K>
struct Data::Monoid::Monoid<Data::Map::Map<K, V>> : MonoidDefaults<Data::Map::Map<K, V>> {
  static Lazy<Data::Map::Map<K, V>> mempty() { return Data::Map::Map<K, V>(); }
};
