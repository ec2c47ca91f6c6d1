// Storable vectors: Vector<A> for an element type of the Storable class
// (plain types laid out in memory as they are), kept in one buffer and read
// with peekElemOff.  Strict in the elements; slicing shares the buffer.  The
// operations and costs are those of Data/Vector/Flat.hpp.
#pragma once

#include <cstring>
#include <utility>
#include <vector>

#include "Data/Vector/Flat.hpp"

namespace Data::Vector::Storable {

using Data::List::List;
using namespace Flat::Operations;

template <class A>
concept Storable = Flat::Plain<A>;

// The element at offset i from p, copied out of memory.
template <class A>
  requires Storable<A>
A peekElemOff(const A* p, std::size_t i) {
  A x;
  std::memcpy(static_cast<void*>(&x), static_cast<const void*>(p + i), sizeof(A));
  return x;
}

struct Kind {
  static constexpr const char* name = "Data.Vector.Storable";
  template <class A>
  static A read(const A* base, std::size_t i) {
    return peekElemOff(base, i);
  }
};

template <class A>
  requires Storable<A>
using Vector = Flat::Vector<A, Kind>;

template <class A>
  requires Storable<A>
Vector<A> from_vector(const std::vector<A>& xs) {
  return Flat::from_vector<Kind>(xs);
}
template <class A>
  requires Storable<A>
Vector<A> fromList(List<A> xs) {
  return Flat::fromList<Kind>(std::move(xs));
}
template <class A, class G>
  requires Storable<A>
Vector<A> generate(long n, G g) {
  return Flat::generate<Kind, A>(n, std::move(g));
}

}  // namespace Data::Vector::Storable
