// Boxed vectors for the tests: their description (the list of their
// elements, as they show: "[1,2,3]") and a vector built from values.
#pragma once

#include <string>
#include <vector>

#include "Data/Vector.hpp"
#include "Test/Laws.hpp"

namespace Test::Laws {

template <class A>
struct Describe<Data::Vector::Vector<A>> {
  static std::string of(const Data::Vector::Vector<A>& v) { return describe(Data::Vector::toList(v)); }
};

}  // namespace Test::Laws

namespace Test::Samples {

// The vector of the values, each in its own evaluated cell.
template <class A>
Data::Vector::Vector<A> vector(const std::vector<A>& xs) {
  return Data::Vector::from_vector(xs);
}
inline Data::Vector::Vector<long> vector(std::initializer_list<long> xs) {
  return Data::Vector::from_vector(std::vector<long>(xs));
}

}  // namespace Test::Samples
