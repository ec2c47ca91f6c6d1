// The Eq class: equality of values.
//
//   Eq<T>: eq (==), ne (/=)
//
// Minimal definition: eq or ne; each defaults to the negation of the other.
// Eq is a class of value types (not of type constructors): Eq<long>,
// Eq<List<A>>, ...  Both slots take their arguments as values: comparing
// demands them.  For a data type that means its handle, forced as far as the
// comparison needs (two lists are compared constructor by constructor).
//
// A data value is passed by value (a handle: a count, not a copy), other
// values by const reference (Arg<T>), and the defaults and free functions
// hand their arguments on.  A caller that passes its last handles,
// eq(std::move(xs), std::move(ys)), leaves nothing holding what the walk has
// passed: two long generated lists compare in constant memory.
//
// Instances here: the integral types, bool, char, double, std::string,
// std::monostate (the unit type) and List<A> for every A with an Eq instance.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "Core/Class.hpp"
#include "Core/Lazy.hpp"
#include "Data/List/Type.hpp"

namespace Data::Eq {

using core::Lazy;

template <class T>
struct Eq;

// Whether the instance defines the operation itself (Core/Class.hpp).
template <class T>
concept DefinesEq = CORE_DEFINES(eq, Eq<T>);
template <class T>
concept DefinesNe = CORE_DEFINES(ne, Eq<T>);

// An instance with its minimal definition: eq or ne.
template <class T>
concept IsEq = requires { sizeof(Eq<T>); } && (DefinesEq<T> || DefinesNe<T>);

// How the comparison slots take a T: a data value by value, any other value
// by const reference.
template <class T>
using Arg = std::conditional_t<core::IsData<T>, T, const T&>;

template <class T>
struct EqDefaults {
  static core::detail::Defaulted eq(core::detail::DefaultProbe);
  static core::detail::Defaulted ne(core::detail::DefaultProbe);

  // x == y = not (x /= y)
  static bool eq(Arg<T> x, Arg<T> y) {
    static_assert(DefinesEq<T> || DefinesNe<T>, "Eq instance: define eq or ne");
    return !Eq<T>::ne(std::move(x), std::move(y));
  }
  // x /= y = not (x == y)
  static bool ne(Arg<T> x, Arg<T> y) {
    static_assert(DefinesEq<T> || DefinesNe<T>, "Eq instance: define eq or ne");
    return !Eq<T>::eq(std::move(x), std::move(y));
  }
};

// Types whose C++ == is their equality.
template <class T>
struct BuiltinEq : EqDefaults<T> {
  static bool eq(const T& x, const T& y) { return x == y; }
};

template <>
struct Eq<long> : BuiltinEq<long> {};
template <>
struct Eq<int> : BuiltinEq<int> {};
template <>
struct Eq<bool> : BuiltinEq<bool> {};
template <>
struct Eq<char> : BuiltinEq<char> {};
template <>
struct Eq<std::string> : BuiltinEq<std::string> {};
template <>
struct Eq<std::monostate> : BuiltinEq<std::monostate> {};
template <>
struct Eq<short> : BuiltinEq<short> {};
template <>
struct Eq<signed char> : BuiltinEq<signed char> {};
template <>
struct Eq<unsigned> : BuiltinEq<unsigned> {};
template <>
struct Eq<unsigned long> : BuiltinEq<unsigned long> {};
// IEEE equality: NaN is not equal to itself, 0.0 equals -0.0.
template <>
struct Eq<double> : BuiltinEq<double> {};

namespace detail {

// Walks two lists in step: `same(x, y)` decides each pair of element cells.
// Stops at the first pair that differs or at the end of either spine; a loop,
// so long lists compare at the default stack size.
template <class A, class B, class Same>
bool lists_equal_by(Same same, Data::List::List<A> xs, Data::List::List<B> ys) {
  return Data::List::walk_pair<bool>(
      std::move(xs), std::move(ys),
      [&same](Lazy<A> x, Lazy<B> y) { return same(x, y) ? std::optional<bool>() : std::optional<bool>(false); },
      [](bool x_ended, bool y_ended) { return x_ended && y_ended; });
}

}  // namespace detail

// [] == [];  (x:xs) == (y:ys) = x == y && xs == ys
template <class A>
  requires IsEq<A>
struct Eq<Data::List::List<A>> : EqDefaults<Data::List::List<A>> {
  static bool eq(Data::List::List<A> xs, Data::List::List<A> ys) {
    return detail::lists_equal_by(
        [](const Lazy<A>& x, const Lazy<A>& y) { return Eq<A>::eq(x.force(), y.force()); }, std::move(xs),
        std::move(ys));
  }
};

// ---------------------------------------------------------------------------
// Free functions: a data value by value (see above), any other by reference.

template <class T>
  requires(!core::IsData<T>) && IsEq<T>
bool eq(const T& x, const T& y) {
  return Eq<T>::eq(x, y);
}
template <class T>
  requires core::IsData<T> && IsEq<T>
bool eq(T x, T y) {
  return Eq<T>::eq(std::move(x), std::move(y));
}
template <class T>
  requires(!core::IsData<T>) && IsEq<T>
bool ne(const T& x, const T& y) {
  return Eq<T>::ne(x, y);
}
template <class T>
  requires core::IsData<T> && IsEq<T>
bool ne(T x, T y) {
  return Eq<T>::ne(std::move(x), std::move(y));
}

}  // namespace Data::Eq
