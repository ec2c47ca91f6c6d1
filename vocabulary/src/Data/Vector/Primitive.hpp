// Primitive vectors: Vector<A> for an element type of the Prim class (the
// numbers and char), kept in a byte array and read with indexByteArray.
// Strict in the elements; slicing shares the array.  The operations and
// costs are those of Data/Vector/Flat.hpp.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "Data/Vector/Flat.hpp"

namespace Data::Vector::Primitive {

using Data::List::List;
using namespace Flat::Operations;

template <class A>
concept Prim = std::is_arithmetic_v<A> && !std::is_same_v<A, bool>;

// The i-th element of type A in a byte array.
template <class A>
  requires Prim<A>
A indexByteArray(const std::byte* bytes, std::size_t i) {
  A x;
  std::memcpy(&x, bytes + i * sizeof(A), sizeof(A));
  return x;
}

struct Kind {
  static constexpr const char* name = "Data.Vector.Primitive";
  template <class A>
  static A read(const A* base, std::size_t i) {
    return indexByteArray<A>(reinterpret_cast<const std::byte*>(base), i);
  }
};

template <class A>
  requires Prim<A>
using Vector = Flat::Vector<A, Kind>;

template <class A>
  requires Prim<A>
Vector<A> from_vector(const std::vector<A>& xs) {
  return Flat::from_vector<Kind>(xs);
}
template <class A>
  requires Prim<A>
Vector<A> fromList(List<A> xs) {
  return Flat::fromList<Kind>(std::move(xs));
}
template <class A, class G>
  requires Prim<A>
Vector<A> generate(long n, G g) {
  return Flat::generate<Kind, A>(n, std::move(g));
}

}  // namespace Data::Vector::Primitive
