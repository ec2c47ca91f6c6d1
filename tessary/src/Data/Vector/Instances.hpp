// Instances for the immutable vectors (Data/Vector.hpp and the unboxed,
// storable and primitive vectors) of the classes the vector type does not
// carry itself: the keyed containers (Data/Key.hpp), Apply, Bind, Alt, Plus,
// Extend, Pointed (Data/Pointed.hpp), and hashing.  Including this header is what gives a vector
// these instances.
//
// Keys are the positions 0 .. length - 1 of the slice, as `long`.
//
//   mapWithKey, zipWith, zipWithKey     O(n), one array, each element a
//                                       pending application (zips stop at
//                                       the shorter vector)
//   lookup                              O(1), never fails (one unsigned
//                                       comparison: negative keys too)
//   index                               O(1); a key outside the vector
//                                       fails when the element is demanded:
//                                       "Data.Vector.(!): index out of bounds (3,3)"
//   adjust, replace                     O(n): one copy of the array, one slot
//                                       changed; a key outside the vector fails
//                                       when the result is demanded:
//                                       "Data.Vector.Mutable.update: index out of bounds (5,3)"
//   toKeyedList                         O(n) when its spine is demanded; the
//                                       folds with keys go through it
//   traverseWithKey, mapWithKeyM        sequenceA . mapWithKey f: effects in key order
//   <.>, .>, <., liftF2                 O(n * m), one array: every element of
//                                       the left in order, and for each the
//                                       whole right (.> and <. share cells)
//   >>-, join                           the results concatenated in order,
//                                       when demanded (Data::Vector::concatMap)
//   <!>                                 append; zero the empty vector
//   some, many                          [] and [[]] for the empty vector; a
//                                       non-empty one fails when demanded
//   extended f v                        O(n): element i is f applied to the
//                                       suffix from i, a slice sharing v's
//                                       array (pending); duplicated v is the
//                                       vector of those suffixes
//   hashWithSalt s v                    the elements folded into the salt from
//                                       the first, then the count: the same
//                                       value for the four vector kinds
//                                       holding equal elements
//
// The Pointed instance of the vector is not here yet (the Pointed class is
// not part of the vocabulary yet).
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "Core/Fn.hpp"
#include "Data/Functor/Alt.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Functor/Extend.hpp"
#include "Data/Functor/Plus.hpp"
#include "Data/Hashable.hpp"
#include "Data/Key.hpp"
#include "Data/Maybe.hpp"
#include "Data/Pointed.hpp"
#include "Data/Tuple.hpp"
#include "Data/Vector.hpp"
#include "Data/Vector/Flat.hpp"
#include "Data/Vector/Primitive.hpp"
#include "Data/Vector/Storable.hpp"
#include "Data/Vector/Unboxed.hpp"

namespace Data::Vector::Instances {

using core::CellRef;
using core::Fn;
using core::Lazy;
using Data::Vector::Vector;
using Data::Vector::VectorF;

inline constexpr const char* kUpdateWhere = "Data.Vector.Mutable.update";

namespace detail {

using Data::Vector::detail::Builder;
using Data::Vector::detail::Slice;

// A copy of v (one array) whose slot k is slot(old cell), when demanded; a
// key outside v fails then.
template <class A, class Slot>
Vector<A> update(Vector<A> v, Lazy<long> k, Slot slot) {
  return core::delay<Vector<A>>([v = std::move(v), k = std::move(k), slot = std::move(slot)]() {
    const Slice& s = v.whnf();
    const long i = *k;
    if (static_cast<std::size_t>(i) >= s.length) core::error(bounds_message(kUpdateWhere, i, s.length));
    Builder b(s.length);
    for (std::size_t j = 0; j < s.length; ++j) b.push(j == static_cast<std::size_t>(i) ? slot(s.cell(j)) : s.cell(j));
    return Data::Vector::detail::make<A>(std::move(b));
  });
}

// The suffix of a vector from i < length on: a slice of the same array.
inline CellRef suffix(const Slice& s, std::size_t i) {
  return core::construct<Vector<core::Any>>(Slice{s.array, s.offset + i, s.length - i}).take_cell();
}

// The salt folded with every element read by at(i), then the count.
template <class At>
long hash_elements(long salt, std::size_t n, At at) {
  for (std::size_t i = 0; i < n; ++i) salt = at(salt, i);
  return Data::Hashable::Hashable<long>::hashWithSalt(salt, static_cast<long>(n));
}

}  // namespace detail

}  // namespace Data::Vector::Instances

// ---------------------------------------------------------------------------
// Keyed containers

template <>
struct Data::Key::KeyTrait<Data::Vector::VectorF> {
  using type = long;
};

template <>
struct Data::Key::Keyed<Data::Vector::VectorF> {
  using functor = Data::Functor::Functor<Data::Vector::VectorF>;
  template <class A, class B>
  static Data::Vector::Vector<B> mapWithKey(Fn<long, Fn<A, B>> f, const Data::Vector::Vector<A>& v) {
    return Data::Vector::imap(std::move(f), v);
  }
};

template <>
struct Data::Key::Zip<Data::Vector::VectorF> : ZipDefaults<Data::Vector::VectorF> {
  template <class A, class B, class C>
  static Data::Vector::Vector<C> zipWith(Fn<A, Fn<B, C>> h, const Data::Vector::Vector<A>& u,
                                         const Data::Vector::Vector<B>& v) {
    return Data::Vector::zipWith(std::move(h), u, v);
  }
};

template <>
struct Data::Key::ZipWithKey<Data::Vector::VectorF> : ZipWithKeyDefaults<Data::Vector::VectorF> {
  template <class A, class B, class C>
  static Data::Vector::Vector<C> zipWithKey(Fn<long, Fn<A, Fn<B, C>>> h, const Data::Vector::Vector<A>& u,
                                            const Data::Vector::Vector<B>& v) {
    return Data::Vector::izipWith(std::move(h), u, v);
  }
};

template <>
struct Data::Key::Lookup<Data::Vector::VectorF> {
  template <class A>
  static Maybe<A> lookup(Lazy<long> k, const Data::Vector::Vector<A>& v) {
    const auto& s = v.whnf();
    const auto i = static_cast<std::size_t>(*k);
    if (i >= s.length) return Data::Maybe::Nothing<A>();
    return Data::Maybe::Just<A>(Lazy<A>(s.cell(i)));
  }
};

template <>
struct Data::Key::Indexable<Data::Vector::VectorF> {
  using lookup_ = Lookup<Data::Vector::VectorF>;
  template <class A>
  static Lazy<A> index(Data::Vector::Vector<A> v, Lazy<long> k) {
    return core::delay<A>([v = std::move(v), k = std::move(k)]() { return Data::Vector::index(v, *k); });
  }
};

template <>
struct Data::Key::Adjustable<Data::Vector::VectorF> {
  using functor = Data::Functor::Functor<Data::Vector::VectorF>;
  template <class A>
  static Data::Vector::Vector<A> adjust(Fn<A, A> f, Lazy<long> k, Data::Vector::Vector<A> v) {
    return Data::Vector::Instances::detail::update(std::move(v), std::move(k), [f = std::move(f)](const core::CellRef& x) {
      return f.defer(Lazy<A>(x)).take_cell();
    });
  }
  template <class A>
  static Data::Vector::Vector<A> replace(Lazy<long> k, Lazy<A> x, Data::Vector::Vector<A> v) {
    return Data::Vector::Instances::detail::update(std::move(v), std::move(k),
                                                   [x = std::move(x)](const core::CellRef&) { return x.cell_ref(); });
  }
};

// toKeyedList: the pairs (i, v ! i), the spine built when demanded.  The
// folds with keys are the class defaults over it.
template <>
struct Data::Key::FoldableWithKey<Data::Vector::VectorF> : FoldableWithKeyDefaults<Data::Vector::VectorF> {
  template <class A>
  static List<Pair<long, A>> toKeyedList(Data::Vector::Vector<A> v) {
    using P = Pair<long, A>;
    return Data::List::delay_list<P>([v = std::move(v)]() {
      const auto& s = v.whnf();
      List<P> out;
      for (std::size_t i = s.length; i-- > 0;)
        out = List<P>::cons(Data::Tuple::pair(Lazy<long>(static_cast<long>(i)), Lazy<A>(s.cell(i))), std::move(out));
      return out;
    });
  }
};

template <>
struct Data::Key::TraversableWithKey<Data::Vector::VectorF> : TraversableWithKeyDefaults<Data::Vector::VectorF> {};

// ---------------------------------------------------------------------------
// Apply, Bind, Alt, Plus, Extend

template <>
struct Data::Functor::Apply::Apply<Data::Vector::VectorF> : ApplyDefaults<Data::Vector::VectorF> {
  template <class A>
  using Vector = Data::Vector::Vector<A>;

  template <class A, class B>
  static Vector<B> apply(const Vector<Fn<A, B>>& fs, const Vector<A>& xs) {
    return Data::Vector::detail::ap(fs, xs);
  }
  template <class A, class B, class C>
  static Vector<C> liftF2(Fn<A, Fn<B, C>> f, const Vector<A>& xs, const Vector<B>& ys) {
    return Data::Vector::detail::liftA2(f, xs, ys);
  }
  template <class A, class B>
  static Vector<B> applyR(const Vector<A>& a, const Vector<B>& b) {
    return Data::Vector::detail::keep_right(a, b);
  }
  template <class A, class B>
  static Vector<A> applyL(const Vector<A>& a, const Vector<B>& b) {
    return Data::Vector::detail::keep_left(a, b);
  }
};

template <>
struct Data::Functor::Bind::Bind<Data::Vector::VectorF> : BindDefaults<Data::Vector::VectorF> {
  template <class A, class B>
  static Data::Vector::Vector<B> bindB(Data::Vector::Vector<A> v, Fn<A, Data::Vector::Vector<B>> k) {
    return Data::Vector::concatMap(std::move(k), std::move(v));
  }
};

template <>
struct Data::Functor::Alt::Alt<Data::Vector::VectorF> : AltDefaults<Data::Vector::VectorF> {
  template <class A>
  static Data::Vector::Vector<A> alt(const Data::Vector::Vector<A>& a, const Data::Vector::Vector<A>& b) {
    return Data::Vector::append(a, b);
  }
  template <class Ap = void, class A>
  static Data::Vector::Vector<Data::List::List<A>> some(Data::Vector::Vector<A> v) {
    return Data::Vector::detail::some(std::move(v));
  }
  template <class Ap = void, class A>
  static Data::Vector::Vector<Data::List::List<A>> many(Data::Vector::Vector<A> v) {
    return Data::Vector::detail::many(std::move(v));
  }
};

template <>
struct Data::Functor::Plus::Plus<Data::Vector::VectorF> {
  using alt = Data::Functor::Alt::Alt<Data::Vector::VectorF>;
  template <class A>
  static Data::Vector::Vector<A> zero() {
    return {};
  }
};

template <>
struct Data::Functor::Extend::Extend<Data::Vector::VectorF> : ExtendDefaults<Data::Vector::VectorF> {
  template <class A>
  static Data::Vector::Vector<Data::Vector::Vector<A>> duplicated(const Data::Vector::Vector<A>& v) {
    const auto& s = v.whnf();
    Data::Vector::detail::Builder b(s.length);
    for (std::size_t i = 0; i < s.length; ++i) b.push(Data::Vector::Instances::detail::suffix(s, i));
    return Data::Vector::detail::make<Data::Vector::Vector<A>>(std::move(b));
  }
  template <class A, class B>
  static Data::Vector::Vector<B> extended(Fn<Data::Vector::Vector<A>, B> f, const Data::Vector::Vector<A>& v) {
    const auto& s = v.whnf();
    Data::Vector::detail::Builder b(s.length);
    for (std::size_t i = 0; i < s.length; ++i)
      b.push(f.defer(Lazy<Data::Vector::Vector<A>>(Data::Vector::Instances::detail::suffix(s, i))).take_cell());
    return Data::Vector::detail::make<B>(std::move(b));
  }
};

// ---------------------------------------------------------------------------
// Hashing: hashWithSalt s v folds every element into s, then the count.

template <class A>
  requires Data::Hashable::IsHashable<A>
struct Data::Hashable::Hashable<Data::Vector::Vector<A>> : HashableDefaults<Data::Vector::Vector<A>> {
  static long hashWithSalt(long salt, const Data::Vector::Vector<A>& v) {
    const auto& s = v.whnf();
    return Data::Vector::Instances::detail::hash_elements(
        salt, s.length, [&s](long h, std::size_t i) { return Hashable<A>::hashWithSalt(h, core::view<A>(s.cell(i).get())); });
  }
};

// The unboxed, storable and primitive vectors, read through their kind.
template <class A, class K>
  requires Data::Hashable::IsHashable<A>
struct Data::Hashable::Hashable<Data::Vector::Flat::Vector<A, K>> : HashableDefaults<Data::Vector::Flat::Vector<A, K>> {
  static long hashWithSalt(long salt, const Data::Vector::Flat::Vector<A, K>& v) {
    return Data::Vector::Instances::detail::hash_elements(
        salt, v.size(), [&v](long h, std::size_t i) { return Hashable<A>::hashWithSalt(h, v[i]); });
  }
};

template <>
struct Data::Hashable::Hashable1<Data::Vector::VectorF> {
  using eq1 = Data::Functor::Classes::Eq1<Data::Vector::VectorF>;
  template <class A>
  static long liftHashWithSalt(Fn<long, Fn<A, long>> h, long salt, const Data::Vector::Vector<A>& v) {
    const auto& s = v.whnf();
    return Data::Vector::Instances::detail::hash_elements(
        salt, s.length, [&](long acc, std::size_t i) { return h(acc)(Lazy<A>(s.cell(i))); });
  }
};

// point x: the vector holding x alone.
template <>
struct Data::Pointed::Pointed<Data::Vector::VectorF> {
  template <class A>
  static Data::Vector::Vector<A> point(core::Lazy<A> a) {
    return Data::Vector::singleton(std::move(a));
  }
};
