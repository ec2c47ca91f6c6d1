// The Bounded class: types with a least and a greatest value.
//
//   Bounded<T>: minBound, maxBound
//
// Instances: the arithmetic types (their numeric limits; for the floating
// types the infinities), bool, Ordering (LT, GT) and std::monostate.  The
// monoids of Min and Max take their identities from here.
#pragma once

#include <limits>
#include <type_traits>
#include <variant>

#include "Data/Ord.hpp"

namespace Data::Bounded {

template <class T>
struct Bounded;

template <class T>
concept IsBounded = requires { sizeof(Bounded<T>); };

template <class T>
  requires std::is_arithmetic_v<T>
struct Bounded<T> {
  static T minBound() {
    if constexpr (std::is_floating_point_v<T>) return -std::numeric_limits<T>::infinity();
    else return std::numeric_limits<T>::min();
  }
  static T maxBound() {
    if constexpr (std::is_floating_point_v<T>) return std::numeric_limits<T>::infinity();
    else return std::numeric_limits<T>::max();
  }
};

template <>
struct Bounded<Data::Ord::Ordering> {
  static Data::Ord::Ordering minBound() { return Data::Ord::Ordering::LT; }
  static Data::Ord::Ordering maxBound() { return Data::Ord::Ordering::GT; }
};

template <>
struct Bounded<std::monostate> {
  static std::monostate minBound() { return {}; }
  static std::monostate maxBound() { return {}; }
};

template <class T>
T minBound() {
  return Bounded<T>::minBound();
}
template <class T>
T maxBound() {
  return Bounded<T>::maxBound();
}

}  // namespace Data::Bounded
