// Boxed immutable vectors: Vector<A>, a slice of a shared immutable array of
// lazy element cells (the array, an offset and a length).
//
// Costs (n, m the lengths involved):
//
//   empty, singleton, length, null, index      O(1)
//   slice, take, drop                          O(1): the result shares the array
//   map, imap, zipWith, izipWith, generate,
//   replicate, from_vector, cons, snoc,
//   append                                     O(n), one array of the final length
//   fromList, concat, concatMap                O(total), one array: the lengths
//                                              are read first
//   toList                                     O(n) when its spine is demanded
//   the cartesian helpers (ap, liftA2, ...)    O(n * m), one array
//
// Elements are never forced by the structure.  Where an operation computes
// an element (map, imap, the zips, generate, the cartesian helpers) the
// element is stored as a pending application, computed when it is demanded
// and then shared; an operation that moves elements (slice, cons, append,
// the kept sides of the cartesian helpers) shares their cells.
//
// Like Seq, a vector is strict in its spine: the operations demand their
// vector arguments (the slice, not an element) when they are called and
// return an evaluated vector.  The exceptions run when their result is
// demanded, because they may fail or read something open-ended: fromList,
// concat, concatMap (and bind) and toList.
//
// Failures: index and slice outside the vector give a value that raises the
// program error when demanded, naming the operation, the index and the
// length: "Data.Vector.(!): index out of bounds (3,3)".
//
// Instances: Functor, Foldable (length and null in O(1)), Traversable,
// Applicative (cartesian), Monad (concatMap), Alternative and MonadPlus
// (append), MonadFail, Eq, Ord, Eq1, Ord1, Show and Read (a vector shows as
// its list, `[1,2,3]`), Semigroup and Monoid (append).  The keyed-container,
// semigroupoid and hashing instances are in tessary's
// Data/Vector/Instances.hpp.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Fail.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Classes.hpp"
#include "Data/List.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Data/Traversable.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Data::Vector {

using core::CellRef;
using core::Fn;
using core::Lazy;
using Data::List::List;

inline constexpr const char* kIndexWhere = "Data.Vector.(!)";
inline constexpr const char* kSomeInfinite = "Data.Vector.some: the vector of every list is infinite";
inline constexpr const char* kManyInfinite = "Data.Vector.many: the vector of every list is infinite";

// "<where>: index out of bounds (i,n)"
inline std::string bounds_message(const char* where, long i, std::size_t n) {
  return std::string(where) + ": index out of bounds (" + std::to_string(i) + "," + std::to_string(n) + ")";
}

namespace detail {

// The shared array: allocated once at its final length, never changed after.
struct Array final : core::RcObject {
  explicit Array(std::size_t n) { cells.reserve(n); }
  void destroy() const noexcept override { core::destroy_as(this); }
  std::vector<CellRef> cells;
};

// The Repr of Vector<A>: a window on an array (no array when empty).
struct Slice {
  core::Ref<const Array> array;
  std::size_t offset = 0;
  std::size_t length = 0;
  const CellRef& cell(std::size_t i) const { return array->cells[offset + i]; }
};

// Fills one array of a known final length.
class Builder {
 public:
  explicit Builder(std::size_t n) : array_(n == 0 ? core::Ref<Array>() : core::Ref<Array>(new Array(n))) {}
  void push(CellRef c) { array_->cells.push_back(std::move(c)); }
  void push_all(const Slice& s) {
    for (std::size_t i = 0; i < s.length; ++i) push(s.cell(i));
  }
  Slice finish() && {
    const std::size_t n = array_ ? array_->cells.size() : 0;
    return Slice{core::Ref<const Array>(std::move(array_)), 0, n};
  }

 private:
  core::Ref<Array> array_;
};

inline CellRef empty_cell() { return core::constant_cell<Slice>(Slice{}); }

}  // namespace detail

struct VectorF;

// A handle to a cell holding the slice (the element type is phantom).
template <class A>
class Vector : public core::Data<detail::Slice> {
 public:
  using tag = VectorF;
  using elem = A;
  using Data::Data;

  // The empty vector.
  Vector() : Data(detail::empty_cell()) {}

  // Each forces the vector (its slice, no element).
  std::size_t size() const { return whnf().length; }
  bool null() const { return whnf().length == 0; }
};

struct VectorF {
  template <class A>
  using apply = Vector<A>;
};

namespace detail {

template <class A>
Vector<A> make(Slice s) {
  if (s.length == 0) return Vector<A>();
  return core::construct<Vector<A>>(std::move(s));
}
template <class A>
Vector<A> make(Builder&& b) {
  return make<A>(std::move(b).finish());
}

// The vectors' slices gathered, then copied into one array: the total length
// is known before the array is allocated.
template <class A>
Vector<A> concat_all(const std::vector<Vector<A>>& parts) {
  std::size_t total = 0;
  for (const auto& p : parts) total += p.size();
  Builder b(total);
  for (const auto& p : parts) b.push_all(p.whnf());
  return make<A>(std::move(b));
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Construction

template <class A>
Vector<A> empty() {
  return Vector<A>();
}

template <class A>
Vector<A> singleton(Lazy<A> x) {
  detail::Builder b(1);
  b.push(std::move(x).take_cell());
  return detail::make<A>(std::move(b));
}

// n copies of one cell (n <= 0: empty).
template <class A>
Vector<A> replicate(long n, Lazy<A> x) {
  detail::Builder b(n > 0 ? static_cast<std::size_t>(n) : 0);
  for (long i = 0; i < n; ++i) b.push(x.cell_ref());
  return detail::make<A>(std::move(b));
}

// The vector of f 0, ..., f (n - 1), each computed when demanded.
template <class A>
Vector<A> generate(long n, Fn<long, A> f) {
  detail::Builder b(n > 0 ? static_cast<std::size_t>(n) : 0);
  for (long i = 0; i < n; ++i) b.push(f.defer(Lazy<long>(i)).take_cell());
  return detail::make<A>(std::move(b));
}

// The list's elements in order (their cells, not forced).  The spine is read
// when the vector is demanded, twice: once for the length, once to fill.
template <class A>
Vector<A> fromList(List<A> xs) {
  return core::delay<Vector<A>>([xs = std::move(xs)]() {
    detail::Builder b(static_cast<std::size_t>(Data::List::length(xs)));
    for (auto it = xs.begin(); !(it == std::default_sentinel); ++it) b.push((*it).take_cell());
    return detail::make<A>(std::move(b));
  });
}

// Each value in an evaluated cell of its own.
template <class A>
Vector<A> from_vector(const std::vector<A>& xs) {
  detail::Builder b(xs.size());
  for (const A& x : xs) b.push(Lazy<A>(x).take_cell());
  return detail::make<A>(std::move(b));
}

// ---------------------------------------------------------------------------
// Reading

template <class A>
std::ptrdiff_t length(const Vector<A>& v) {
  return static_cast<std::ptrdiff_t>(v.size());
}

template <class A>
bool null(const Vector<A>& v) {
  return v.null();
}

// v ! i: the element's cell, or a value that fails when demanded.
template <class A>
Lazy<A> index(const Vector<A>& v, long i) {
  const detail::Slice& s = v.whnf();
  if (static_cast<std::size_t>(i) >= s.length) return core::bottom<A>(bounds_message(kIndexWhere, i, s.length));
  return Lazy<A>(s.cell(static_cast<std::size_t>(i)));
}

// The elements in order, as a lazy list whose spine is built when demanded.
template <class A>
List<A> toList(Vector<A> v) {
  return Data::List::delay_list<A>([v = std::move(v)]() {
    const detail::Slice& s = v.whnf();
    List<A> out;
    for (std::size_t i = s.length; i-- > 0;) out = List<A>::cons(Lazy<A>(s.cell(i)), std::move(out));
    return out;
  });
}

// Forces every element.
template <class A>
std::vector<A> to_vector(const Vector<A>& v) {
  const detail::Slice& s = v.whnf();
  std::vector<A> out;
  out.reserve(s.length);
  for (std::size_t i = 0; i < s.length; ++i) out.push_back(core::view<A>(s.cell(i).get()));
  return out;
}

// Strict left fold with a C++ callable g(acc, element value): a loop.
template <class B, class A, class G>
B foldl_strict(G g, B acc, const Vector<A>& v) {
  const detail::Slice& s = v.whnf();
  for (std::size_t i = 0; i < s.length; ++i) acc = g(std::move(acc), core::view<A>(s.cell(i).get()));
  return acc;
}

// ---------------------------------------------------------------------------
// Slices and combination

// slice i m v: the m elements from i on, sharing v's array; outside v it is
// a value that fails when demanded.
template <class A>
Vector<A> slice(long i, long m, const Vector<A>& v) {
  const detail::Slice& s = v.whnf();
  if (i < 0 || m < 0 || static_cast<std::size_t>(i) + static_cast<std::size_t>(m) > s.length)
    return Vector<A>(core::bottom<Vector<A>>("Data.Vector.slice: invalid slice (" + std::to_string(i) + "," +
                                             std::to_string(m) + "," + std::to_string(s.length) + ")"));
  if (m == 0) return Vector<A>();
  return core::construct<Vector<A>>(
      detail::Slice{s.array, s.offset + static_cast<std::size_t>(i), static_cast<std::size_t>(m)});
}

// The first n elements (all of them when n >= length, none when n <= 0).
template <class A>
Vector<A> take(long n, const Vector<A>& v) {
  const long len = Data::Vector::length(v);
  return Data::Vector::slice(0, n < 0 ? 0 : n > len ? len : n, v);
}

// All but the first n elements.
template <class A>
Vector<A> drop(long n, const Vector<A>& v) {
  const long len = Data::Vector::length(v);
  const long k = n < 0 ? 0 : n > len ? len : n;
  return Data::Vector::slice(k, len - k, v);
}

template <class A>
Vector<A> cons(Lazy<A> x, const Vector<A>& v) {
  const detail::Slice& s = v.whnf();
  detail::Builder b(s.length + 1);
  b.push(std::move(x).take_cell());
  b.push_all(s);
  return detail::make<A>(std::move(b));
}

template <class A>
Vector<A> snoc(const Vector<A>& v, Lazy<A> x) {
  const detail::Slice& s = v.whnf();
  detail::Builder b(s.length + 1);
  b.push_all(s);
  b.push(std::move(x).take_cell());
  return detail::make<A>(std::move(b));
}

// u ++ v; an empty side gives the other one back, shared.
template <class A>
Vector<A> append(const Vector<A>& u, const Vector<A>& v) {
  if (u.null()) return v;
  if (v.null()) return u;
  return detail::concat_all<A>({u, v});
}

// The vectors of a finite list, in order, when the result is demanded.
template <class A>
Vector<A> concat(List<Vector<A>> vs) {
  return core::delay<Vector<A>>([vs = std::move(vs)]() {
    std::vector<Vector<A>> parts;
    for (auto it = vs.begin(); !(it == std::default_sentinel); ++it) parts.push_back((*it).force());
    return detail::concat_all<A>(parts);
  });
}

// concatMap k v: the vectors k x in order, built when the result is demanded
// (every k x is then called, for its length).
template <class A, class B>
Vector<B> concatMap(Fn<A, Vector<B>> k, Vector<A> v) {
  return core::delay<Vector<B>>([k = std::move(k), v = std::move(v)]() {
    const detail::Slice& s = v.whnf();
    std::vector<Vector<B>> parts;
    parts.reserve(s.length);
    for (std::size_t i = 0; i < s.length; ++i) parts.push_back(k.call(Lazy<A>(s.cell(i))).force());
    return detail::concat_all<B>(parts);
  });
}

// ---------------------------------------------------------------------------
// Mapping and zipping: each element a pending application.

template <class A, class B>
Vector<B> map(Fn<A, B> f, const Vector<A>& v) {
  const detail::Slice& s = v.whnf();
  detail::Builder b(s.length);
  for (std::size_t i = 0; i < s.length; ++i) b.push(f.defer(Lazy<A>(s.cell(i))).take_cell());
  return detail::make<B>(std::move(b));
}

// imap f v: the vector of f i (v ! i).
template <class A, class B>
Vector<B> imap(Fn<long, Fn<A, B>> f, const Vector<A>& v) {
  const detail::Slice& s = v.whnf();
  detail::Builder b(s.length);
  for (std::size_t i = 0; i < s.length; ++i)
    b.push(core::delay<B>([f, k = static_cast<long>(i), x = s.cell(i)]() {
             return f.call(Lazy<long>(k)).force().call(Lazy<A>(x));
           }).take_cell());
  return detail::make<B>(std::move(b));
}

// zipWith h u v: h (u ! i) (v ! i) for i below the smaller length.
template <class A, class B, class C>
Vector<C> zipWith(Fn<A, Fn<B, C>> h, const Vector<A>& u, const Vector<B>& v) {
  const detail::Slice& s = u.whnf();
  const detail::Slice& t = v.whnf();
  const std::size_t n = s.length < t.length ? s.length : t.length;
  detail::Builder b(n);
  for (std::size_t i = 0; i < n; ++i)
    b.push(core::delay<C>([h, x = s.cell(i), y = t.cell(i)]() {
             return h.call(Lazy<A>(x)).force().call(Lazy<B>(y));
           }).take_cell());
  return detail::make<C>(std::move(b));
}

// izipWith h u v: h i (u ! i) (v ! i) for i below the smaller length.
template <class A, class B, class C>
Vector<C> izipWith(Fn<long, Fn<A, Fn<B, C>>> h, const Vector<A>& u, const Vector<B>& v) {
  const detail::Slice& s = u.whnf();
  const detail::Slice& t = v.whnf();
  const std::size_t n = s.length < t.length ? s.length : t.length;
  detail::Builder b(n);
  for (std::size_t i = 0; i < n; ++i)
    b.push(core::delay<C>([h, k = static_cast<long>(i), x = s.cell(i), y = t.cell(i)]() {
             return h.call(Lazy<long>(k)).force().call(Lazy<A>(x)).force().call(Lazy<B>(y));
           }).take_cell());
  return detail::make<C>(std::move(b));
}

namespace detail {

// The cartesian combinations: the outer vector's elements in order, and for
// each of them the inner vector's; the length (the product) is known first.

// fs <*> xs: every function applied to every element.
template <class A, class B>
Vector<B> ap(const Vector<Fn<A, B>>& fs, const Vector<A>& xs) {
  const Slice& s = fs.whnf();
  const Slice& t = xs.whnf();
  Builder b(s.length * t.length);
  for (std::size_t i = 0; i < s.length && t.length > 0; ++i) {
    const Fn<A, B> f(s.cell(i));
    for (std::size_t j = 0; j < t.length; ++j) b.push(f.defer(Lazy<A>(t.cell(j))).take_cell());
  }
  return make<B>(std::move(b));
}

// liftA2 f xs ys: f x y for every x, then every y; f x is shared by its row.
// An empty xs gives the empty vector without looking at ys.
template <class A, class B, class C>
Vector<C> liftA2(const Fn<A, Fn<B, C>>& f, const Vector<A>& xs, const Vector<B>& ys) {
  if (xs.null()) return Vector<C>();
  const Slice& s = xs.whnf();
  const Slice& t = ys.whnf();
  Builder b(s.length * t.length);
  for (std::size_t i = 0; i < s.length && t.length > 0; ++i) {
    const Fn<B, C> fx(f.defer(Lazy<A>(s.cell(i))).take_cell());
    for (std::size_t j = 0; j < t.length; ++j) b.push(fx.defer(Lazy<B>(t.cell(j))).take_cell());
  }
  return make<C>(std::move(b));
}

// a *> b: b's cells, length a times.
template <class A, class B>
Vector<B> keep_right(const Vector<A>& a, const Vector<B>& v) {
  const Slice& s = a.whnf();
  const Slice& t = v.whnf();
  Builder b(s.length * t.length);
  for (std::size_t i = 0; i < s.length; ++i) b.push_all(t);
  return make<B>(std::move(b));
}

// a <* b: each of a's cells, length b times.
template <class A, class B>
Vector<A> keep_left(const Vector<A>& a, const Vector<B>& v) {
  const Slice& s = a.whnf();
  const Slice& t = v.whnf();
  Builder b(s.length * t.length);
  for (std::size_t i = 0; i < s.length; ++i)
    for (std::size_t j = 0; j < t.length; ++j) b.push(s.cell(i));
  return make<A>(std::move(b));
}

// some and many, the mutually recursive definitions specialised to vectors:
// some [] = [], many [] = [[]]; for a non-empty vector both describe a
// vector of infinitely many lists, which fails when demanded.
template <class A>
Vector<List<A>> some(Vector<A> v) {
  return core::delay<Vector<List<A>>>([v = std::move(v)]() {
    if (!v.null()) core::error(kSomeInfinite);
    return Vector<List<A>>();
  });
}
template <class A>
Vector<List<A>> many(Vector<A> v) {
  return core::delay<Vector<List<A>>>([v = std::move(v)]() {
    if (!v.null()) core::error(kManyInfinite);
    return Data::Vector::singleton<List<A>>(List<A>());
  });
}

// Equal lengths, then the elements pairwise from the left.
template <class A, class B, class Same>
bool equal_by(const Vector<A>& x, const Vector<B>& y, Same same) {
  const Slice& s = x.whnf();
  const Slice& t = y.whnf();
  if (s.length != t.length) return false;
  for (std::size_t i = 0; i < s.length; ++i)
    if (!same(Lazy<A>(s.cell(i)), Lazy<B>(t.cell(i)))) return false;
  return true;
}

// Lexicographic.
template <class A, class B, class Cmp>
Data::Ord::Ordering compare_by(const Vector<A>& x, const Vector<B>& y, Cmp cmp) {
  using Data::Ord::Ordering;
  const Slice& s = x.whnf();
  const Slice& t = y.whnf();
  for (std::size_t i = 0; i < s.length && i < t.length; ++i) {
    const Ordering o = cmp(Lazy<A>(s.cell(i)), Lazy<B>(t.cell(i)));
    if (o != Ordering::EQ) return o;
  }
  if (s.length == t.length) return Ordering::EQ;
  return s.length < t.length ? Ordering::LT : Ordering::GT;
}

}  // namespace detail

}  // namespace Data::Vector

// ---------------------------------------------------------------------------
// Instances

template <>
struct Data::Functor::Functor<Data::Vector::VectorF> : FunctorDefaults<Data::Vector::VectorF> {
  template <class A, class B>
  static Data::Vector::Vector<B> fmap(Fn<A, B> f, const Data::Vector::Vector<A>& v) {
    return Data::Vector::map(std::move(f), v);
  }
  // a <$ v: one shared cell, length v times.
  template <class A, class B>
  static Data::Vector::Vector<A> replace(Lazy<A> a, const Data::Vector::Vector<B>& v) {
    return Data::Vector::replicate(Data::Vector::length(v), std::move(a));
  }
};

// foldr and foldl walk the elements through toList, foldl' in a loop over
// the slice; length and null read the slice.
template <>
struct Data::Foldable::Foldable<Data::Vector::VectorF> : FoldableDefaults<Data::Vector::VectorF> {
  template <class A>
  using Vector = Data::Vector::Vector<A>;

  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, Vector<A> v) {
    return Foldable<Data::List::ListF>::foldr(std::move(f), std::move(z), Data::Vector::toList(std::move(v)));
  }
  template <class A, class B>
  static Lazy<B> foldl(Fn<B, Fn<A, B>> f, Lazy<B> z, Vector<A> v) {
    return Foldable<Data::List::ListF>::foldl(std::move(f), std::move(z), Data::Vector::toList(std::move(v)));
  }
  template <class A, class B>
  static Lazy<B> foldlStrict(Fn<B, Fn<A, B>> f, Lazy<B> z, Vector<A> v) {
    return core::delay<B>([f = std::move(f), z = std::move(z), v = std::move(v)]() {
      const Data::Vector::detail::Slice& s = v.whnf();
      Lazy<B> acc = z;
      acc.force();
      for (std::size_t i = 0; i < s.length; ++i) {
        Lazy<B> next = f.call(acc).force().call(Lazy<A>(s.cell(i)));
        next.force();
        acc = std::move(next);
      }
      return acc;
    });
  }
  template <class A>
  static List<A> toList(Vector<A> v) {
    return Data::Vector::toList(std::move(v));
  }
  template <class A>
  static bool null(const Vector<A>& v) {
    return v.null();
  }
  template <class A>
  static std::ptrdiff_t length(const Vector<A>& v) {
    return Data::Vector::length(v);
  }
};

// traverse f = fmap fromList . traverse f . toList: the effects run left to
// right.
template <>
struct Data::Traversable::Traversable<Data::Vector::VectorF> : TraversableDefaults<Data::Vector::VectorF> {
  template <class G, class A, class GB>
  static App<G, Data::Vector::Vector<ElemOf<GB>>> traverse(Fn<A, GB> f, Data::Vector::Vector<A> v) {
    using B = ElemOf<GB>;
    auto xs = Traversable<Data::List::ListF>::traverse<G>(std::move(f), Data::Vector::toList(std::move(v)));
    return Functor<G>::fmap(Fn<Data::List::List<B>, Data::Vector::Vector<B>>(
                                [](const Data::List::List<B>& ys) { return Data::Vector::fromList(ys); }),
                            std::move(xs));
  }
};

// The cartesian product: [f x | f <- fs, x <- xs].
template <>
struct Control::Applicative::Applicative<Data::Vector::VectorF> : ApplicativeDefaults<Data::Vector::VectorF> {
  template <class A>
  using Vector = Data::Vector::Vector<A>;

  template <class A>
  static Vector<A> pure(Lazy<A> a) {
    return Data::Vector::singleton(std::move(a));
  }
  template <class A, class B>
  static Vector<B> ap(const Vector<Fn<A, B>>& fs, const Vector<A>& xs) {
    return Data::Vector::detail::ap(fs, xs);
  }
  template <class A, class B, class C>
  static Vector<C> liftA2(Fn<A, Fn<B, C>> f, const Vector<A>& xs, const Vector<B>& ys) {
    return Data::Vector::detail::liftA2(f, xs, ys);
  }
  template <class A, class B>
  static Vector<B> seqR(const Vector<A>& a, const Vector<B>& b) {
    return Data::Vector::detail::keep_right(a, b);
  }
  template <class A, class B>
  static Vector<A> seqL(const Vector<A>& a, const Vector<B>& b) {
    return Data::Vector::detail::keep_left(a, b);
  }
};

template <>
struct Control::Applicative::Alternative<Data::Vector::VectorF> {
  using applicative = Applicative<Data::Vector::VectorF>;
  template <class A>
  static Data::Vector::Vector<A> empty() {
    return {};
  }
  template <class A>
  static Data::Vector::Vector<A> orElse(const Data::Vector::Vector<A>& a, const Data::Vector::Vector<A>& b) {
    return Data::Vector::append(a, b);
  }
  template <class A>
  static Data::Vector::Vector<Data::List::List<A>> some(Data::Vector::Vector<A> v) {
    return Data::Vector::detail::some(std::move(v));
  }
  template <class A>
  static Data::Vector::Vector<Data::List::List<A>> many(Data::Vector::Vector<A> v) {
    return Data::Vector::detail::many(std::move(v));
  }
};

template <>
struct Control::Monad::Monad<Data::Vector::VectorF> : MonadDefaults<Data::Vector::VectorF> {
  template <class A, class B>
  static Data::Vector::Vector<B> bind(Data::Vector::Vector<A> v, Fn<A, Data::Vector::Vector<B>> k) {
    return Data::Vector::concatMap(std::move(k), std::move(v));
  }
  template <class A, class B>
  static Data::Vector::Vector<B> then(const Data::Vector::Vector<A>& a, const Data::Vector::Vector<B>& b) {
    return Data::Vector::detail::keep_right(a, b);
  }
};

template <>
struct Control::Monad::MonadPlus<Data::Vector::VectorF> : MonadPlusDefaults<Data::Vector::VectorF> {};

template <>
struct Control::Monad::Fail::MonadFail<Data::Vector::VectorF> {
  using monad = Control::Monad::Monad<Data::Vector::VectorF>;
  template <class A>
  static Data::Vector::Vector<A> fail(const std::string&) {
    return {};
  }
};

template <>
struct Data::Functor::Classes::Eq1<Data::Vector::VectorF> {
  template <class A, class B>
  static bool liftEq(Fn<A, Fn<B, bool>> eq, const Data::Vector::Vector<A>& x, const Data::Vector::Vector<B>& y) {
    return Data::Vector::detail::equal_by(
        x, y, [&eq](const Lazy<A>& a, const Lazy<B>& b) { return eq.call(a).force().call(b).force(); });
  }
};

template <>
struct Data::Functor::Classes::Ord1<Data::Vector::VectorF> {
  using eq1 = Eq1<Data::Vector::VectorF>;
  template <class A, class B>
  static Ordering liftCompare(Fn<A, Fn<B, Ordering>> cmp, const Data::Vector::Vector<A>& x,
                              const Data::Vector::Vector<B>& y) {
    return Data::Vector::detail::compare_by(
        x, y, [&cmp](const Lazy<A>& a, const Lazy<B>& b) { return cmp.call(a).force().call(b).force(); });
  }
};

template <class A>
  requires Data::Eq::IsEq<A>
struct Data::Eq::Eq<Data::Vector::Vector<A>> : EqDefaults<Data::Vector::Vector<A>> {
  static bool eq(const Data::Vector::Vector<A>& x, const Data::Vector::Vector<A>& y) {
    return Data::Vector::detail::equal_by(
        x, y, [](const Lazy<A>& a, const Lazy<A>& b) { return Eq<A>::eq(a.force(), b.force()); });
  }
};

template <class A>
  requires Data::Ord::IsOrd<A>
struct Data::Ord::Ord<Data::Vector::Vector<A>> : OrdDefaults<Data::Vector::Vector<A>> {
  static Ordering compare(const Data::Vector::Vector<A>& x, const Data::Vector::Vector<A>& y) {
    return Data::Vector::detail::compare_by(
        x, y, [](const Lazy<A>& a, const Lazy<A>& b) { return Ord<A>::compare(a.force(), b.force()); });
  }
};

// u <> v = u ++ v, when the result is demanded.
template <class A>
struct Data::Semigroup::Semigroup<Data::Vector::Vector<A>> : SemigroupDefaults<Data::Vector::Vector<A>> {
  using V = Data::Vector::Vector<A>;
  static Lazy<V> sappend(Lazy<V> x, Lazy<V> y) {
    return core::delay<V>([x, y]() { return Data::Vector::append(V(x), V(y)); });
  }
};
template <class A>
struct Data::Monoid::Monoid<Data::Vector::Vector<A>> : MonoidDefaults<Data::Vector::Vector<A>> {
  static Lazy<Data::Vector::Vector<A>> mempty() { return Data::Vector::Vector<A>(); }
};

// A vector shows and reads as the list of its elements: [1,2,3].
template <class A>
  requires Text::Show::IsShow<A>
struct Text::Show::Show<Data::Vector::Vector<A>> : ShowDefaults<Data::Vector::Vector<A>> {
  static void showsPrec(int d, const Data::Vector::Vector<A>& v, std::string& out) {
    Show<List<A>>::showsPrec(d, Data::Vector::toList(v), out);
  }
};

template <class A>
  requires Text::Read::IsRead<A>
struct Text::Read::Read<Data::Vector::Vector<A>> : ReadDefaults<Data::Vector::Vector<A>> {
  static Parses<Data::Vector::Vector<A>> readsPrec(int d, std::string_view s) {
    Parses<Data::Vector::Vector<A>> out;
    for (auto& [xs, rest] : Read<List<A>>::readsPrec(d, s)) out.emplace_back(Data::Vector::fromList(xs), rest);
    return out;
  }
};
