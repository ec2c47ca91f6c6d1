// Finite sets: Set<A>, the weight-balanced search trees of Map
// (Data/Map/Balanced.hpp) holding keys only, ordered by A's Ord instance.
//
// Costs (n the size of the set; m <= n the smaller of two sets):
//
//   empty, singleton, size, null                   O(1)
//   member, insert, delete_, findMin, findMax      O(log n)
//   union_, difference, intersection               O(m log(n/m + 1))
//   fromList                                       O(n log n)
//   toList (ascending)                             O(n) for the whole list,
//                                                  read on demand
//
// Persistent (an update shares all but the O(log n) nodes on its path) and
// strict: the elements are forced when they enter a set, and the operations
// demand their set arguments when they are called.  fromList returns at once
// and reads the list when the set is demanded.
//
// Names: delete_ and union_ (`delete` and `union` are C++ keywords).
// findMin and findMax fail when demanded on an empty set, with "Set.findMin:
// empty set has no minimal element" / "Set.findMax: empty set has no maximal
// element".
//
// Instances: Foldable (SetF; length and null in O(1), ascending order); for
// Set<A>: Eq, Ord (lexicographic over the ascending elements), Show
// (`fromList [1,2,3]`), Semigroup (union) and Monoid.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/List.hpp"
#include "Data/Map/Balanced.hpp"
#include "Data/Map/Internal.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Data/Traversable/Values.hpp"
#include "Text/Show.hpp"

namespace Data::Set {

using core::CellRef;
using core::Lazy;
using Data::List::List;
using Data::Ord::IsOrd;
namespace Balanced = Data::Map::Balanced;

inline constexpr const char* kFindMinEmpty = "Set.findMin: empty set has no minimal element";
inline constexpr const char* kFindMaxEmpty = "Set.findMax: empty set has no maximal element";

struct SetF;

// A handle to a cell holding the root of the tree.
template <class A>
class Set : public core::Data<Balanced::Tree<A>> {
  using Base = core::Data<Balanced::Tree<A>>;

 public:
  using tag = SetF;
  using elem = A;
  using Base::Base;

  // The empty set.
  Set() : Base(core::constant_cell<Balanced::Tree<A>>(Balanced::Tree<A>())) {}

  // Each forces the set.
  const Balanced::Tree<A>& tree() const { return this->whnf(); }
  std::size_t size() const { return Balanced::size(tree()); }
  bool null() const { return !tree(); }
};

struct SetF {
  template <class A>
  using apply = Set<A>;
};

namespace detail {

template <class A>
Set<A> make(Balanced::Tree<A> t) {
  return core::construct<Set<A>>(std::move(t));
}

// A set node has no value.
struct NoValue {
  template <class Node>
  CellRef operator()(const Node&, const CellRef&) const {
    return CellRef();
  }
};

}  // namespace detail

template <class T>
using Id = std::type_identity_t<T>;

template <class A>
Set<A> empty() {
  return Set<A>();
}

template <class A>
  requires IsOrd<A>
Set<A> singleton(const A& x) {
  return detail::make<A>(Balanced::bin<A>(x, CellRef(), nullptr, nullptr));
}

// x takes the place of an equal element.
template <class A>
  requires IsOrd<A>
Set<A> insert(const Id<A>& x, const Set<A>& s) {
  detail::NoValue none;
  return detail::make<A>(Balanced::insert(s.tree(), x, CellRef(), none));
}

// delete x s (`delete` is a keyword): s itself when x is absent.
template <class A>
  requires IsOrd<A>
Set<A> delete_(const Id<A>& x, const Set<A>& s) {
  const Balanced::Tree<A>& t = s.tree();
  Balanced::Tree<A> out = Balanced::erase(t, x);
  if (out == t) return s;
  return detail::make<A>(std::move(out));
}

template <class A>
  requires IsOrd<A>
bool member(const Id<A>& x, const Set<A>& s) {
  return Balanced::find(s.tree(), x) != nullptr;
}

template <class A>
std::size_t size(const Set<A>& s) {
  return s.size();
}

template <class A>
bool null(const Set<A>& s) {
  return s.null();
}

// The list's elements; read (and forced) when the set is demanded.
template <class A>
  requires IsOrd<A>
Set<A> fromList(List<A> xs) {
  return core::delay<Set<A>>([xs = std::move(xs)]() {
    Balanced::Tree<A> t;
    detail::NoValue none;
    for (auto it = xs.begin(); it != xs.end(); ++it) t = Balanced::insert(t, (*it).force(), CellRef(), none);
    return t;
  });
}

// The elements in ascending order, as a lazy list.
template <class A>
List<A> toList(const Set<A>& s) {
  return Balanced::to_list<A>(s.tree(), List<A>(),
                              [](const Balanced::Node<A>& n) { return Lazy<A>(n.key).take_cell(); });
}
template <class A>
List<A> toAscList(const Set<A>& s) {
  return toList(s);
}

// Every element of a and b (an element in both: a's).
template <class A>
  requires IsOrd<A>
Set<A> union_(const Set<A>& a, const Set<A>& b) {
  auto none = [](const CellRef&, const CellRef&) { return CellRef(); };
  return detail::make<A>(Balanced::unite(a.tree(), b.tree(), none));
}

// The elements of a not in b.
template <class A>
  requires IsOrd<A>
Set<A> difference(const Set<A>& a, const Set<A>& b) {
  return detail::make<A>(Balanced::difference(a.tree(), b.tree()));
}

// The elements of a also in b.
template <class A>
  requires IsOrd<A>
Set<A> intersection(const Set<A>& a, const Set<A>& b) {
  return detail::make<A>(Balanced::intersection(a.tree(), b.tree()));
}

// The least / greatest element; on demand, failing on an empty set.
template <class A>
Lazy<A> findMin(const Set<A>& s) {
  return core::delay<A>([s]() -> Lazy<A> {
    const Balanced::Node<A>* n = Balanced::min_node(s.tree());
    if (!n) core::error(kFindMinEmpty);
    return Lazy<A>(n->key);
  });
}
template <class A>
Lazy<A> findMax(const Set<A>& s) {
  return core::delay<A>([s]() -> Lazy<A> {
    const Balanced::Node<A>* n = Balanced::max_node(s.tree());
    if (!n) core::error(kFindMaxEmpty);
    return Lazy<A>(n->key);
  });
}

namespace detail {

// What the folding instance reads (Data/Traversable/Values.hpp).
struct Values {
  template <class A>
  static List<A> elems(const Set<A>& s) {
    return Data::Set::toList(s);
  }
};

}  // namespace detail

}  // namespace Data::Set

// ---------------------------------------------------------------------------
// Instances

// The elements in ascending order (Data/Traversable/Values.hpp); length and
// null read the size.
template <>
struct Data::Foldable::Foldable<Data::Set::SetF>
    : Data::Traversable::FoldableValues<Data::Set::SetF, Data::Set::detail::Values> {};

template <class A>
  requires Data::Eq::IsEq<A>
struct Data::Eq::Eq<Data::Set::Set<A>> : EqDefaults<Data::Set::Set<A>> {
  static bool eq(const Data::Set::Set<A>& a, const Data::Set::Set<A>& b) {
    using Node = Data::Map::Balanced::Node<A>;
    return Data::Map::Balanced::equal_by(a.tree(), b.tree(),
                                         [](const Node& x, const Node& y) { return Eq<A>::eq(x.key, y.key); });
  }
};

template <class A>
  requires Data::Ord::IsOrd<A>
struct Data::Ord::Ord<Data::Set::Set<A>> : OrdDefaults<Data::Set::Set<A>> {
  static Ordering compare(const Data::Set::Set<A>& a, const Data::Set::Set<A>& b) {
    using Node = Data::Map::Balanced::Node<A>;
    return Data::Map::Balanced::compare_by(a.tree(), b.tree(),
                                           [](const Node& x, const Node& y) { return Ord<A>::compare(x.key, y.key); });
  }
};

// fromList [x,...], ascending.
template <class A>
  requires Text::Show::IsShow<A>
struct Text::Show::Show<Data::Set::Set<A>> : ShowDefaults<Data::Set::Set<A>> {
  static void showsPrec(int d, const Data::Set::Set<A>& s, std::string& out) {
    Data::Map::Balanced::show_from_list(d, s.tree(), out, [](const Data::Map::Balanced::Node<A>& n, std::string& o) {
      Show<A>::showsPrec(0, n.key, o);
    });
  }
};

// a <> b = union_ a b, computed when demanded; mempty = empty.
template <class A>
  requires Data::Ord::IsOrd<A>
struct Data::Semigroup::Semigroup<Data::Set::Set<A>> : SemigroupDefaults<Data::Set::Set<A>> {
  using S = Data::Set::Set<A>;
  static Lazy<S> sappend(Lazy<S> a, Lazy<S> b) {
    return core::delay<S>([a = std::move(a), b = std::move(b)]() { return Data::Set::union_(S(a), S(b)); });
  }
};
template <class A>
  requires Data::Ord::IsOrd<A>
struct Data::Monoid::Monoid<Data::Set::Set<A>> : MonoidDefaults<Data::Set::Set<A>> {
  static Lazy<Data::Set::Set<A>> mempty() { return Data::Set::Set<A>(); }
};
