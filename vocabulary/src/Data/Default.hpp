// The Default class: a type's default value.
//
//   Default<T>: def() -> Lazy<T>
//
// One operation, no default.  Instances that need a second value besides the
// one they are given (the first component of a pointed pair, the key of a
// one-entry map, the output of a writer) take it from here.  `def` is a
// deferred value: an instance whose default is costly builds it on first use.
//
// Instances here: 0 for the numeric types, False, the unit value, the empty
// string, the empty list, Nothing, LT, and for functions the constant
// function returning the result type's default.  Pairs and triples carry
// theirs in Data/Tuple.hpp.
#pragma once

#include <string>
#include <type_traits>
#include <variant>

#include "Core/Fn.hpp"
#include "Core/Lazy.hpp"
#include "Data/List/Type.hpp"
#include "Data/Maybe/Type.hpp"
#include "Data/Ord.hpp"

namespace Data::Default {

using core::Lazy;

template <class T>
struct Default;

template <class T>
concept IsDefault = requires {
  { Default<T>::def() } -> std::convertible_to<Lazy<T>>;
};

template <class T>
  requires IsDefault<T>
Lazy<T> def() {
  return Default<T>::def();
}

// Types whose default is their value-initialised value (0, false, "", ()).
template <class T>
struct ValueDefault {
  static Lazy<T> def() { return T{}; }
};

template <>
struct Default<long> : ValueDefault<long> {};
template <>
struct Default<int> : ValueDefault<int> {};
template <>
struct Default<short> : ValueDefault<short> {};
template <>
struct Default<signed char> : ValueDefault<signed char> {};
template <>
struct Default<unsigned long> : ValueDefault<unsigned long> {};
template <>
struct Default<unsigned> : ValueDefault<unsigned> {};
template <>
struct Default<double> : ValueDefault<double> {};
template <>
struct Default<bool> : ValueDefault<bool> {};
template <>
struct Default<std::monostate> : ValueDefault<std::monostate> {};
template <>
struct Default<std::string> : ValueDefault<std::string> {};

template <>
struct Default<Data::Ord::Ordering> {
  static Lazy<Data::Ord::Ordering> def() { return Data::Ord::Ordering::LT; }
};

template <class A>
struct Default<Data::List::List<A>> {
  static Lazy<Data::List::List<A>> def() { return Data::List::nil<A>(); }
};

template <class A>
struct Default<Data::Maybe::Maybe<A>> {
  static Lazy<Data::Maybe::Maybe<A>> def() { return Data::Maybe::Nothing<A>(); }
};

// def = const def
template <class A, class B>
  requires IsDefault<B>
struct Default<core::Fn<A, B>> {
  static Lazy<core::Fn<A, B>> def() { return core::const_<A, B>(Default<B>::def()); }
};

}  // namespace Data::Default
