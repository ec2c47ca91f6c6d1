// The Semigroup class: an associative operation.
//
//   Semigroup<T>: sappend (<>), sconcat, stimes
//
// Minimal definition: sappend.  Arguments and results are Lazy<T>, so an
// instance decides how much of each operand it demands: list append looks at
// its right operand only when the left one is exhausted, and unit never looks
// at either.
//
// sconcat folds a non-empty sequence given as its first element and the list
// of the rest: sconcat(x, xs) is sconcat (x :| xs).  (The class sits below
// NonEmpty in the include order; Data/List/NonEmpty.hpp has an sconcat that
// takes a NonEmpty.)
//
// stimes n x is x <> x <> ... <> x (n times) by repeated squaring; a count
// below 1 fails with "stimes: positive multiplier expected" when the result
// is demanded.
//
// Instances here: Ordering (lexicographic combination: the first non-EQ
// wins), std::string (concatenation), std::monostate (unit) and List<A>
// (append).  The numbers and bool have no instance: each has more than one
// (see Sum, Product, AnyOf, AllOf in Data/Monoid.hpp).
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "Core/Lazy.hpp"
#include "Data/List/Type.hpp"
#include "Data/Ord.hpp"

namespace Data::Semigroup {

using core::Lazy;
using Data::List::List;

inline constexpr const char* kStimesMessage = "stimes: positive multiplier expected";

template <class T>
struct Semigroup;

template <class T>
concept IsSemigroup = requires { sizeof(Semigroup<T>); };

template <class T>
struct SemigroupDefaults {
  // sconcat (a :| as) = go a as where go b (c:cs) = b <> go c cs; go b [] = b
  // Lazy in the rest: each <> receives the remainder unevaluated.
  static Lazy<T> sconcat(Lazy<T> x, List<T> xs) {
    return core::delay<T>([x = std::move(x), xs = std::move(xs)]() -> Lazy<T> {
      const Data::List::ListRep& r = xs.whnf();
      if (!r) return x;
      return Semigroup<T>::sappend(x,
                                   SemigroupDefaults::sconcat(Lazy<T>(r->head), List<T>(r->tail)));
    });
  }

  // Repeated squaring: O(log n) uses of <>, each power shared.
  static Lazy<T> stimes(long n, Lazy<T> x) {
    return core::delay<T>([n, x = std::move(x)]() -> Lazy<T> {
      if (n <= 0) core::error(kStimesMessage);
      Lazy<T> base = x;
      long k = n;
      while (k % 2 == 0) {
        base = Semigroup<T>::sappend(base, base);
        k /= 2;
      }
      if (k == 1) return base;
      // base^k = base * (base^2)^(k/2), accumulated from the low bits up.
      Lazy<T> acc = base;
      base = Semigroup<T>::sappend(base, base);
      k /= 2;
      for (;;) {
        if (k % 2 == 0) {
          base = Semigroup<T>::sappend(base, base);
          k /= 2;
        } else if (k == 1) {
          return Semigroup<T>::sappend(base, acc);
        } else {
          acc = Semigroup<T>::sappend(base, acc);
          base = Semigroup<T>::sappend(base, base);
          k /= 2;
        }
      }
    });
  }
};

// LT <> _ = LT;  EQ <> y = y;  GT <> _ = GT.  The right operand is demanded
// only when the left one is EQ.
template <>
struct Semigroup<Data::Ord::Ordering> : SemigroupDefaults<Data::Ord::Ordering> {
  static Lazy<Data::Ord::Ordering> sappend(Lazy<Data::Ord::Ordering> x,
                                           Lazy<Data::Ord::Ordering> y) {
    return core::delay<Data::Ord::Ordering>([x = std::move(x), y = std::move(y)]() {
      return x.force() == Data::Ord::Ordering::EQ ? y : x;
    });
  }
};

template <>
struct Semigroup<std::string> : SemigroupDefaults<std::string> {
  static Lazy<std::string> sappend(Lazy<std::string> x, Lazy<std::string> y) {
    return core::delay<std::string>(
        [x = std::move(x), y = std::move(y)]() { return x.force() + y.force(); });
  }
};

// _ <> _ = ();  sconcat _ = ();  stimes _ _ = ().  Nothing is demanded, and
// any count is accepted.
template <>
struct Semigroup<std::monostate> {
  static Lazy<std::monostate> sappend(Lazy<std::monostate>, Lazy<std::monostate>) {
    return std::monostate{};
  }
  static Lazy<std::monostate> sconcat(Lazy<std::monostate>, List<std::monostate>) {
    return std::monostate{};
  }
  static Lazy<std::monostate> stimes(long, Lazy<std::monostate>) { return std::monostate{}; }
};

// (++): the right list is not looked at until the left one is exhausted.
template <class A>
struct Semigroup<List<A>> : SemigroupDefaults<List<A>> {
  static Lazy<List<A>> sappend(Lazy<List<A>> xs, Lazy<List<A>> ys) {
    return Data::List::append(List<A>(std::move(xs)), List<A>(std::move(ys)));
  }
};

// ---------------------------------------------------------------------------
// Free functions.  Operands may be values or Lazy<T> handles.

template <class X>
using ValueOf = typename core::detail::Unlazy<std::remove_cvref_t<X>>::type;

template <class X, class Y>
  requires std::is_same_v<ValueOf<X>, ValueOf<Y>> && IsSemigroup<ValueOf<X>>
Lazy<ValueOf<X>> sappend(X x, Y y) {
  using T = ValueOf<X>;
  return Semigroup<T>::sappend(Lazy<T>(std::move(x)), Lazy<T>(std::move(y)));
}
template <class X, class T = ValueOf<X>>
  requires IsSemigroup<T>
Lazy<T> sconcat(X x, List<T> xs) {
  return Semigroup<T>::sconcat(Lazy<T>(std::move(x)), std::move(xs));
}
template <class X, class T = ValueOf<X>>
  requires IsSemigroup<T>
Lazy<T> stimes(long n, X x) {
  return Semigroup<T>::stimes(n, Lazy<T>(std::move(x)));
}

}  // namespace Data::Semigroup
