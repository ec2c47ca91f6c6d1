// Contiguous vectors of plain elements: the storage shared by the unboxed,
// storable and primitive vectors (Data/Vector/Unboxed.hpp, Storable.hpp,
// Primitive.hpp), which differ in their element class and in how an element
// is read out of the buffer (their Kind).
//
// Flat::Vector<A, Kind> is a plain value, like std::string: strict in its
// elements (building one computes every element), a slice of a shared
// immutable buffer (copying or slicing is O(1) and copies no element).
//
// Costs (n the length):
//   length, null, index, slice, take, drop         O(1)
//   fromList, from_vector, generate, toList,
//   to_vector, ==, show                            O(n)
//
// index outside the vector raises the program error at once (the call is
// the demand: the elements are strict), naming the operation, the index and
// the length: "Data.Vector.Unboxed.(!): index out of bounds (3,3)".
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Error.hpp"
#include "Core/Rc.hpp"
#include "Data/Eq.hpp"
#include "Data/List/Type.hpp"
#include "Text/Show.hpp"

namespace Data::Vector::Flat {

using Data::List::List;

// Element types copied bit for bit.
template <class A>
concept Plain = std::is_trivially_copyable_v<A> && std::is_standard_layout_v<A>;

template <class A>
struct Buffer final : core::RcObject {
  explicit Buffer(std::size_t n) : data(new A[n]) {}
  void destroy() const noexcept override { core::destroy_as(this); }
  std::unique_ptr<A[]> data;
};

// Kind: `static constexpr const char* name` (the module, for messages) and
// `template <class A> static A read(const A* base, std::size_t i)`.
template <class A, class Kind>
class Vector {
 public:
  using value_type = A;
  using kind = Kind;

  Vector() = default;

  // Fills a new buffer of n elements with fill(i).
  template <class Fill>
  static Vector build(std::size_t n, Fill fill) {
    Vector v;
    if (n == 0) return v;
    core::Ref<Buffer<A>> b(new Buffer<A>(n));
    for (std::size_t i = 0; i < n; ++i) b->data[i] = fill(i);
    v.buf_ = std::move(b);
    v.len_ = n;
    return v;
  }

  std::size_t size() const noexcept { return len_; }
  bool null() const noexcept { return len_ == 0; }
  // The element at i < size(), read the way of the kind.
  A operator[](std::size_t i) const { return Kind::template read<A>(buf_->data.get() + off_, i); }

  // The elements [i, i + n), sharing the buffer; i + n <= size().
  Vector window(std::size_t i, std::size_t n) const {
    Vector v;
    if (n == 0) return v;
    v.buf_ = buf_;
    v.off_ = off_ + i;
    v.len_ = n;
    return v;
  }

 private:
  core::Ref<const Buffer<A>> buf_;
  std::size_t off_ = 0;
  std::size_t len_ = 0;
};

template <class Kind, class A>
Vector<A, Kind> from_vector(const std::vector<A>& xs) {
  return Vector<A, Kind>::build(xs.size(), [&xs](std::size_t i) { return xs[i]; });
}

// Forces the list's spine and every element.
template <class Kind, class A>
Vector<A, Kind> fromList(List<A> xs) {
  return from_vector<Kind>(Data::List::to_vector(std::move(xs)));
}

// g(0), ..., g(n - 1), each computed now.
template <class Kind, class A, class G>
Vector<A, Kind> generate(long n, G g) {
  return Vector<A, Kind>::build(n > 0 ? static_cast<std::size_t>(n) : 0,
                                [&g](std::size_t i) { return static_cast<A>(g(static_cast<long>(i))); });
}

// The operations that take a vector, in a namespace of their own so that a
// kind's module imports them with one directive.
inline namespace Operations {

template <class A, class K>
std::ptrdiff_t length(const Vector<A, K>& v) {
  return static_cast<std::ptrdiff_t>(v.size());
}

template <class A, class K>
bool null(const Vector<A, K>& v) {
  return v.null();
}

template <class A, class K>
A index(const Vector<A, K>& v, long i) {
  if (static_cast<std::size_t>(i) >= v.size())
    core::error(std::string(K::name) + ".(!): index out of bounds (" + std::to_string(i) + "," +
                std::to_string(v.size()) + ")");
  return v[static_cast<std::size_t>(i)];
}

// slice i m v: the m elements from i on, sharing the buffer.
template <class A, class K>
Vector<A, K> slice(long i, long m, const Vector<A, K>& v) {
  if (i < 0 || m < 0 || static_cast<std::size_t>(i) + static_cast<std::size_t>(m) > v.size())
    core::error(std::string(K::name) + ".slice: invalid slice (" + std::to_string(i) + "," + std::to_string(m) +
                "," + std::to_string(v.size()) + ")");
  return v.window(static_cast<std::size_t>(i), static_cast<std::size_t>(m));
}

template <class A, class K>
Vector<A, K> take(long n, const Vector<A, K>& v) {
  const long len = Flat::length(v);
  return v.window(0, static_cast<std::size_t>(n < 0 ? 0 : n > len ? len : n));
}

template <class A, class K>
Vector<A, K> drop(long n, const Vector<A, K>& v) {
  const long len = Flat::length(v);
  const long k = n < 0 ? 0 : n > len ? len : n;
  return v.window(static_cast<std::size_t>(k), static_cast<std::size_t>(len - k));
}

template <class A, class K>
std::vector<A> to_vector(const Vector<A, K>& v) {
  std::vector<A> out;
  out.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) out.push_back(v[i]);
  return out;
}

// The elements as a list of evaluated cells.
template <class A, class K>
List<A> toList(const Vector<A, K>& v) {
  return Data::List::from_vector(Flat::to_vector(v));
}

}  // namespace Operations

}  // namespace Data::Vector::Flat

template <class A, class K>
  requires Data::Eq::IsEq<A>
struct Data::Eq::Eq<Data::Vector::Flat::Vector<A, K>> : EqDefaults<Data::Vector::Flat::Vector<A, K>> {
  static bool eq(const Data::Vector::Flat::Vector<A, K>& x, const Data::Vector::Flat::Vector<A, K>& y) {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
      if (!Eq<A>::eq(x[i], y[i])) return false;
    return true;
  }
};

// As the list of the elements: [1,2,3].
template <class A, class K>
  requires Text::Show::IsShow<A>
struct Text::Show::Show<Data::Vector::Flat::Vector<A, K>> : ShowDefaults<Data::Vector::Flat::Vector<A, K>> {
  static void showsPrec(int d, const Data::Vector::Flat::Vector<A, K>& v, std::string& out) {
    Show<List<A>>::showsPrec(d, Data::Vector::Flat::toList(v), out);
  }
};
