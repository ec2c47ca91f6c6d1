// Unboxed vectors: Vector<A> for an element type of the Unbox class (the
// numbers, char and bool), stored contiguously and read directly.  Strict
// in the elements; slicing shares the storage.  The operations and costs
// are those of Data/Vector/Flat.hpp.
#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "Data/Vector/Flat.hpp"

namespace Data::Vector::Unboxed {

using Data::List::List;
using namespace Flat::Operations;

// The element types with an unboxed representation.
template <class A>
concept Unbox = std::is_arithmetic_v<A>;

struct Kind {
  static constexpr const char* name = "Data.Vector.Unboxed";
  template <class A>
  static A read(const A* base, std::size_t i) {
    return base[i];
  }
};

template <class A>
  requires Unbox<A>
using Vector = Flat::Vector<A, Kind>;

template <class A>
  requires Unbox<A>
Vector<A> from_vector(const std::vector<A>& xs) {
  return Flat::from_vector<Kind>(xs);
}
template <class A>
  requires Unbox<A>
Vector<A> fromList(List<A> xs) {
  return Flat::fromList<Kind>(std::move(xs));
}
template <class A, class G>
  requires Unbox<A>
Vector<A> generate(long n, G g) {
  return Flat::generate<Kind, A>(n, std::move(g));
}

}  // namespace Data::Vector::Unboxed
