// The Ord class: total orders.
//
//   Ord<T> (superclass Eq): compare, lt (<), le (<=), gt (>), ge (>=), max, min
//
// Minimal definition: compare or le.  compare returns an Ordering.
//
// As for Eq, a data value is passed by value and handed on (Arg<T>), so
// compare(std::move(xs), std::move(ys)) on two long generated lists runs in
// constant memory.
//
// max and min take and return Lazy<T>: the result is one of the two argument
// cells, so a caller can tell which one it got.  On a tie max returns its
// second argument and min its first (max x y = if x <= y then y else x), so
// that min and max of the same pair always return different arguments.
//
// Instances here: Ordering itself, long, int, bool, char, std::string,
// std::monostate and List<A> (lexicographic) for every A with an Ord instance.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "Core/Class.hpp"
#include "Core/Lazy.hpp"
#include "Data/Eq.hpp"
#include "Data/List/Type.hpp"

namespace Data::Ord {

using core::Lazy;
using Data::Eq::Eq;

enum class Ordering { LT, EQ, GT };

}  // namespace Data::Ord

template <>
struct Data::Eq::Eq<Data::Ord::Ordering> : BuiltinEq<Data::Ord::Ordering> {};

namespace Data::Ord {

template <class T>
struct Ord;

// Whether the instance defines the operation itself (Core/Class.hpp).
template <class T>
concept DefinesCompare = CORE_DEFINES(compare, Ord<T>);
template <class T>
concept DefinesLe = CORE_DEFINES(le, Ord<T>);

// An instance with its minimal definition: compare or le.
template <class T>
concept IsOrd = requires { sizeof(Ord<T>); } && (DefinesCompare<T> || DefinesLe<T>);

using Data::Eq::Arg;

template <class T>
struct OrdDefaults {
  using eq = Eq<T>;

  static core::detail::Defaulted compare(core::detail::DefaultProbe);
  static core::detail::Defaulted le(core::detail::DefaultProbe);

  // compare x y = if x == y then EQ else if x <= y then LT else GT
  static Ordering compare(Arg<T> x, Arg<T> y) {
    static_assert(DefinesCompare<T> || DefinesLe<T>, "Ord instance: define compare or le");
    if (Eq<T>::eq(x, y)) return Ordering::EQ;
    return Ord<T>::le(std::move(x), std::move(y)) ? Ordering::LT : Ordering::GT;
  }
  static bool lt(Arg<T> x, Arg<T> y) { return Ord<T>::compare(std::move(x), std::move(y)) == Ordering::LT; }
  static bool le(Arg<T> x, Arg<T> y) {
    static_assert(DefinesCompare<T> || DefinesLe<T>, "Ord instance: define compare or le");
    return Ord<T>::compare(std::move(x), std::move(y)) != Ordering::GT;
  }
  static bool gt(Arg<T> x, Arg<T> y) { return Ord<T>::compare(std::move(x), std::move(y)) == Ordering::GT; }
  static bool ge(Arg<T> x, Arg<T> y) { return Ord<T>::compare(std::move(x), std::move(y)) != Ordering::LT; }
  // max x y = if x <= y then y else x
  static Lazy<T> max(Lazy<T> x, Lazy<T> y) { return Ord<T>::le(x.force(), y.force()) ? y : x; }
  // min x y = if x <= y then x else y
  static Lazy<T> min(Lazy<T> x, Lazy<T> y) { return Ord<T>::le(x.force(), y.force()) ? x : y; }
};

// Types whose C++ < is their order.
template <class T>
struct BuiltinOrd : OrdDefaults<T> {
  static Ordering compare(const T& x, const T& y) {
    if (x < y) return Ordering::LT;
    return y < x ? Ordering::GT : Ordering::EQ;
  }
};

template <>
struct Ord<Ordering> : BuiltinOrd<Ordering> {};
template <>
struct Ord<long> : BuiltinOrd<long> {};
template <>
struct Ord<int> : BuiltinOrd<int> {};
template <>
struct Ord<bool> : BuiltinOrd<bool> {};
template <>
struct Ord<char> : BuiltinOrd<char> {};
template <>
struct Ord<std::string> : BuiltinOrd<std::string> {};
template <>
struct Ord<std::monostate> : BuiltinOrd<std::monostate> {};

namespace detail {

// Lexicographic comparison of two lists, `cmp(x, y)` ordering each pair of
// element cells: the first pair that is not EQ decides, else the shorter
// list is the smaller.  A loop.
template <class A, class B, class Cmp>
Ordering compare_lists_by(Cmp cmp, Data::List::List<A> xs, Data::List::List<B> ys) {
  return Data::List::walk_pair<Ordering>(
      std::move(xs), std::move(ys),
      [&cmp](Lazy<A> x, Lazy<B> y) {
        Ordering o = cmp(x, y);
        return o == Ordering::EQ ? std::optional<Ordering>() : std::optional<Ordering>(o);
      },
      [](bool x_ended, bool y_ended) {
        if (x_ended) return y_ended ? Ordering::EQ : Ordering::LT;
        return Ordering::GT;
      });
}

}  // namespace detail

template <class A>
  requires IsOrd<A>
struct Ord<Data::List::List<A>> : OrdDefaults<Data::List::List<A>> {
  static Ordering compare(Data::List::List<A> xs, Data::List::List<A> ys) {
    return detail::compare_lists_by(
        [](const Lazy<A>& x, const Lazy<A>& y) { return Ord<A>::compare(x.force(), y.force()); },
        std::move(xs), std::move(ys));
  }
};

// ---------------------------------------------------------------------------
// Free functions: a data value by value, any other by reference.  max and
// min accept values or Lazy<T> handles.

template <class X>
using ValueOf = typename core::detail::Unlazy<std::remove_cvref_t<X>>::type;

template <class T>
  requires(!core::IsData<T>) && IsOrd<T>
Ordering compare(const T& x, const T& y) {
  return Ord<T>::compare(x, y);
}
template <class T>
  requires core::IsData<T> && IsOrd<T>
Ordering compare(T x, T y) {
  return Ord<T>::compare(std::move(x), std::move(y));
}
template <class T>
  requires(!core::IsData<T>) && IsOrd<T>
bool lt(const T& x, const T& y) {
  return Ord<T>::lt(x, y);
}
template <class T>
  requires core::IsData<T> && IsOrd<T>
bool lt(T x, T y) {
  return Ord<T>::lt(std::move(x), std::move(y));
}
template <class T>
  requires(!core::IsData<T>) && IsOrd<T>
bool le(const T& x, const T& y) {
  return Ord<T>::le(x, y);
}
template <class T>
  requires core::IsData<T> && IsOrd<T>
bool le(T x, T y) {
  return Ord<T>::le(std::move(x), std::move(y));
}
template <class T>
  requires(!core::IsData<T>) && IsOrd<T>
bool gt(const T& x, const T& y) {
  return Ord<T>::gt(x, y);
}
template <class T>
  requires core::IsData<T> && IsOrd<T>
bool gt(T x, T y) {
  return Ord<T>::gt(std::move(x), std::move(y));
}
template <class T>
  requires(!core::IsData<T>) && IsOrd<T>
bool ge(const T& x, const T& y) {
  return Ord<T>::ge(x, y);
}
template <class T>
  requires core::IsData<T> && IsOrd<T>
bool ge(T x, T y) {
  return Ord<T>::ge(std::move(x), std::move(y));
}
template <class X, class Y>
  requires std::is_same_v<ValueOf<X>, ValueOf<Y>> && IsOrd<ValueOf<X>>
Lazy<ValueOf<X>> max(X x, Y y) {
  using T = ValueOf<X>;
  return Ord<T>::max(Lazy<T>(std::move(x)), Lazy<T>(std::move(y)));
}
template <class X, class Y>
  requires std::is_same_v<ValueOf<X>, ValueOf<Y>> && IsOrd<ValueOf<X>>
Lazy<ValueOf<X>> min(X x, Y y) {
  using T = ValueOf<X>;
  return Ord<T>::min(Lazy<T>(std::move(x)), Lazy<T>(std::move(y)));
}

}  // namespace Data::Ord
