// The Hashable and Hashable1 classes: salted hashing of values.
//
//   Hashable<T>:  hashWithSalt(long salt, T) -> long, hash(T) -> long
//   Hashable1<F>: liftHashWithSalt(h, long salt, App<F, A>) -> long
//
// Minimal definition: hashWithSalt.  hash x = hashWithSalt defaultSalt x,
// except for the integral types, whose hash is the value itself.  Values that
// are equal under their Eq instance hash alike; that is the only promise
// (Hashable's superclass is Eq, so IsHashable<T> requires IsEq<T>).
//
// The definitions are the classic ones, so that hashes agree with other
// implementations of the same scheme:
//   combine h1 h2          = (h1 * 16777619) xor h2   (wrapping 64-bit)
//   hashWithSalt s (x::Int) = combine s x,  hash x = x
//   defaultSalt            = 0xdc36d1615b7400a4 read as a signed Int
//   a sequence             = fold the elements into the salt left to right,
//                            counting them; then hashWithSalt s count
//   a constructor          = the salt is first combined with a distinguisher
//                            (0 for the first constructor, 0x5555555555555555
//                            for the second), then with the fields in order.
//
// Arithmetic runs in unsigned 64-bit and is reinterpreted as long, so
// overflow wraps instead of being undefined.
//
// Instances here: the integral types, bool, char, double, std::monostate,
// std::string and List<A>; Hashable1 for List.  Other types carry theirs in
// their own headers.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "Core/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Eq.hpp"
#include "Data/Functor/Classes.hpp"
#include "Data/List/Type.hpp"

namespace Data::Hashable {

using core::Fn;
using core::Lazy;

inline constexpr long defaultSalt = static_cast<long>(0xdc36d1615b7400a4ULL);

// The constructor distinguisher of a second constructor (maxBound `quot` 3).
inline constexpr long distinguisher = static_cast<long>(0x5555555555555555ULL);

constexpr long combine(long h1, long h2) {
  return static_cast<long>((static_cast<std::uint64_t>(h1) * 16777619ULL) ^ static_cast<std::uint64_t>(h2));
}

template <class T>
struct Hashable;

template <class T>
concept DefinesHashWithSalt = CORE_DEFINES(hashWithSalt, Hashable<T>);

template <class T>
concept IsHashable = requires { sizeof(Hashable<T>); } && Data::Eq::IsEq<T> && DefinesHashWithSalt<T>;

template <class T>
using Arg = Data::Eq::Arg<T>;

template <class T>
struct HashableDefaults {
  static core::detail::Defaulted hashWithSalt(core::detail::DefaultProbe);

  // hash = hashWithSalt defaultSalt
  static long hash(Arg<T> x) {
    static_assert(DefinesHashWithSalt<T>, "Hashable instance: define hashWithSalt");
    return Hashable<T>::hashWithSalt(defaultSalt, std::move(x));
  }
};

// Types whose hash is a conversion to long: hashWithSalt s x = combine s (hash x).
template <class T>
struct HashByValue : HashableDefaults<T> {
  static long hash(T x) {
    if constexpr (std::is_same_v<T, double>) {
      // 0.0 and -0.0 are equal, so they must hash alike.
      return x == 0.0 ? 0 : static_cast<long>(std::bit_cast<std::uint64_t>(x));
    } else {
      return static_cast<long>(x);
    }
  }
  static long hashWithSalt(long salt, T x) { return combine(salt, hash(x)); }
};

template <>
struct Hashable<long> : HashByValue<long> {};
template <>
struct Hashable<int> : HashByValue<int> {};
template <>
struct Hashable<short> : HashByValue<short> {};
template <>
struct Hashable<signed char> : HashByValue<signed char> {};
template <>
struct Hashable<unsigned long> : HashByValue<unsigned long> {};
template <>
struct Hashable<unsigned> : HashByValue<unsigned> {};
template <>
struct Hashable<bool> : HashByValue<bool> {};
template <>
struct Hashable<char> : HashByValue<char> {};
template <>
struct Hashable<double> : HashByValue<double> {};

// The unit value: hash () = 0.
template <>
struct Hashable<std::monostate> : HashableDefaults<std::monostate> {
  static long hash(const std::monostate&) { return 0; }
  static long hashWithSalt(long salt, const std::monostate&) { return combine(salt, 0); }
};

// ---------------------------------------------------------------------------
// Sequences: every element folded into the salt, then the count.

// Folds the elements a range yields (one at a time, nothing collected) into
// the salt with `step(salt, element)`, then mixes in the count.
template <class Range, class Step>
long hash_sequence(long salt, Range&& elements, Step step) {
  long count = 0;
  for (auto&& x : elements) {
    salt = step(salt, std::forward<decltype(x)>(x));
    ++count;
  }
  return Hashable<long>::hashWithSalt(salt, count);
}

template <>
struct Hashable<std::string> : HashableDefaults<std::string> {
  static long hashWithSalt(long salt, const std::string& s) {
    return hash_sequence(salt, s, [](long h, char c) { return Hashable<char>::hashWithSalt(h, c); });
  }
};

namespace detail {

// A list's cells one at a time, without keeping the head: hashing a long
// generated list runs in constant memory when the caller hands it over.
template <class A>
struct Cells {
  Data::List::List<A> xs;
  auto begin() { return typename Data::List::List<A>::iterator(std::move(xs)); }
  std::default_sentinel_t end() const { return {}; }
};

}  // namespace detail

template <class A>
  requires IsHashable<A>
struct Hashable<Data::List::List<A>> : HashableDefaults<Data::List::List<A>> {
  static long hashWithSalt(long salt, Data::List::List<A> xs) {
    return hash_sequence(salt, detail::Cells<A>{std::move(xs)},
                         [](long h, const Lazy<A>& x) { return Hashable<A>::hashWithSalt(h, x.force()); });
  }
};

// ---------------------------------------------------------------------------
// Hashable1: hashing a structure given the hash of its elements.

template <class F>
struct Hashable1;

template <class F>
concept IsHashable1 = requires { sizeof(Hashable1<F>); } && Data::Functor::Classes::IsEq1<F>;

template <>
struct Hashable1<Data::List::ListF> {
  template <class A>
  static long liftHashWithSalt(Fn<long, Fn<A, long>> h, long salt, Data::List::List<A> xs) {
    return hash_sequence(salt, detail::Cells<A>{std::move(xs)},
                         [&h](long s, const Lazy<A>& x) { return h(s)(x); });
  }
};

// ---------------------------------------------------------------------------
// Free functions.

template <class T>
  requires IsHashable<T>
long hashWithSalt(long salt, const T& x) {
  return Hashable<T>::hashWithSalt(salt, x);
}
template <class T>
  requires IsHashable<T>
long hash(const T& x) {
  return Hashable<T>::hash(x);
}

// liftHashWithSalt h s xs, the tag taken from the structure.
template <class FA, class A = core::ElemOf<FA>>
  requires IsHashable1<core::TagOf<FA>>
long liftHashWithSalt(Fn<long, Fn<A, long>> h, long salt, FA x) {
  return Hashable1<core::TagOf<FA>>::liftHashWithSalt(std::move(h), salt, std::move(x));
}

// hashWithSalt through Hashable1, with the element's own hashWithSalt.
template <class FA, class A = core::ElemOf<FA>>
  requires IsHashable1<core::TagOf<FA>> && IsHashable<A>
long hashWithSalt1(long salt, FA x) {
  auto h = core::fn2<long, A, long>([](long s, const A& a) { return Hashable<A>::hashWithSalt(s, a); });
  return Hashable1<core::TagOf<FA>>::liftHashWithSalt(h, salt, std::move(x));
}

}  // namespace Data::Hashable
