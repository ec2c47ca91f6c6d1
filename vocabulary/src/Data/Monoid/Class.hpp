// The Monoid class and the monoid wrappers, with their Semigroup and Monoid
// instances.  Data/Monoid.hpp adds the functor instances of the wrappers.
//
//   Monoid<T> (superclass Semigroup): mempty, mappend, mconcat
//
// Minimal definition: mempty.  mappend defaults to sappend and mconcat to
// foldr mappend mempty (lazy in the rest of the list).
//
// Instances here: Ordering (EQ), std::string, std::monostate, List<A>, and
// the wrappers below.  Dual, Sum and Product are functors: boxes around a
// lazy field (Data/Newtype/Type.hpp), built as Sum<long>{3} or from a
// Lazy<long>, read with getSum().  The others are one-field structs named
// after their field:
//
//   Dual<T>     getDual()                  T with its operands swapped
//   Sum<A>      getSum()                   +, 0   (A: a number)
//   Product<A>  getProduct()               *, 1
//   Endo<A>     { Fn<A, A> appEndo; }      functions under composition
//   AnyOf       { bool getAny; }           ||, false
//   AllOf       { bool getAll; }           &&, true
//   First<A>    { Maybe<A> getFirst; }     the leftmost Just
//   Last<A>     { Maybe<A> getLast; }      the rightmost Just
//
// Sum's and Product's <> force both fields when the result is demanded.
//
// AnyOf and AllOf are Haskell's Any and All, renamed so that they do not
// clash with core::Any, the erased element type.
//
// Endo's <> is core::compose when both operands are evaluated, so a chain
// built by a strict fold (foldMap', or a loop) is one flat sequence of leaves
// applied in a loop, a million long if need be.  When the right operand is
// still pending, the composite leaves it so until it is applied and its
// result needed: a right fold through Endo stops where the folded function
// stops (and, like any right fold of a strict function, nests when it
// does not).  AnyOf, AllOf, First and Last likewise look at their second
// operand only when the first does not decide (Last: the other way round).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "Core/Fn.hpp"
#include "Core/Lazy.hpp"
#include "Data/List/Type.hpp"
#include "Data/Maybe/Type.hpp"
#include "Data/Newtype/Type.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Class.hpp"

namespace Data::Monoid {

using core::Fn;
using core::Lazy;
using Data::List::List;
using Data::Maybe::Maybe;
using Data::Semigroup::Semigroup;
using Data::Semigroup::SemigroupDefaults;

template <class T>
struct Monoid;

template <class T>
concept IsMonoid = requires { sizeof(Monoid<T>); };

template <class T>
struct MonoidDefaults {
  using semigroup = Semigroup<T>;

  static Lazy<T> mappend(Lazy<T> x, Lazy<T> y) {
    return Semigroup<T>::sappend(std::move(x), std::move(y));
  }
  // mconcat = foldr mappend mempty
  static Lazy<T> mconcat(List<T> xs) {
    return core::delay<T>([xs = std::move(xs)]() -> Lazy<T> {
      const Data::List::ListRep& r = xs.whnf();
      if (!r) return Monoid<T>::mempty();
      return Monoid<T>::mappend(Lazy<T>(r->head), MonoidDefaults::mconcat(List<T>(r->tail)));
    });
  }
};

template <>
struct Monoid<Data::Ord::Ordering> : MonoidDefaults<Data::Ord::Ordering> {
  static Lazy<Data::Ord::Ordering> mempty() { return Data::Ord::Ordering::EQ; }
};

template <>
struct Monoid<std::string> : MonoidDefaults<std::string> {
  static Lazy<std::string> mempty() { return std::string(); }
};

template <>
struct Monoid<std::monostate> : MonoidDefaults<std::monostate> {
  static Lazy<std::monostate> mempty() { return std::monostate{}; }
};

template <class A>
struct Monoid<List<A>> : MonoidDefaults<List<A>> {
  static Lazy<List<A>> mempty() { return List<A>(); }
};

// ---------------------------------------------------------------------------
// The wrappers

template <class A>
struct Endo {
  Fn<A, A> appEndo;
};
// Endo as a type constructor (it is not a functor: its parameter is both
// argument and result); Pointed gives it an instance.
struct EndoF {
  template <class A>
  using apply = Endo<A>;
};

struct DualF;
struct SumF;
struct ProductF;

template <class T>
class Dual : public Data::Newtype::Newtype<T> {
 public:
  using tag = DualF;
  static constexpr std::string_view constructor_name = "Dual", field_name = "getDual";
  using Data::Newtype::Newtype<T>::Newtype;
  Lazy<T> getDual() const { return this->field(); }
};
struct DualF : Data::Newtype::WrapperTag {
  template <class T>
  using apply = Dual<T>;
};

template <class A>
class Sum : public Data::Newtype::Newtype<A> {
 public:
  using tag = SumF;
  static constexpr std::string_view constructor_name = "Sum", field_name = "getSum";
  using Data::Newtype::Newtype<A>::Newtype;
  Lazy<A> getSum() const { return this->field(); }
};
struct SumF : Data::Newtype::WrapperTag {
  template <class A>
  using apply = Sum<A>;
};

template <class A>
class Product : public Data::Newtype::Newtype<A> {
 public:
  using tag = ProductF;
  static constexpr std::string_view constructor_name = "Product", field_name = "getProduct";
  using Data::Newtype::Newtype<A>::Newtype;
  Lazy<A> getProduct() const { return this->field(); }
};
struct ProductF : Data::Newtype::WrapperTag {
  template <class A>
  using apply = Product<A>;
};

struct AnyOf {
  bool getAny;
};

struct AllOf {
  bool getAll;
};

template <class A>
struct First {
  Maybe<A> getFirst;
};

template <class A>
struct Last {
  Maybe<A> getLast;
};

// First and Last as type constructors, for the classes over them (Pointed).
struct FirstF {
  template <class A>
  using apply = First<A>;
};
struct LastF {
  template <class A>
  using apply = Last<A>;
};

// f . g where g may not have been computed yet.  When it has, this is the
// flat composition; otherwise the result is a lazy leaf that applies f to a
// pending application of g, so g is demanded only if f demands its argument.
template <class A, class B, class C>
Fn<A, C> compose_lazy(Fn<B, C> f, Lazy<Fn<A, B>> g) {
  if (g.evaluated()) return core::compose(f, g.force());
  return Fn<A, C>([f = std::move(f), g = std::move(g)](Lazy<A> x) -> Lazy<C> {
    return f.call(core::delay<B>([g, x]() { return g.force().call(x); }));
  });
}

}  // namespace Data::Monoid

// ---------------------------------------------------------------------------
// Semigroup and Monoid instances of the wrappers

template <class A>
struct Data::Semigroup::Semigroup<Data::Monoid::Endo<A>>
    : SemigroupDefaults<Data::Monoid::Endo<A>> {
  using E = Data::Monoid::Endo<A>;
  // Endo f <> Endo g = Endo (f . g)
  static Lazy<E> sappend(Lazy<E> f, Lazy<E> g) {
    return core::delay<E>([f = std::move(f), g = std::move(g)]() -> E {
      core::Fn<A, A> outer = f.force().appEndo;  // first: g may be the same cell
      Lazy<core::Fn<A, A>> inner =
          g.evaluated() ? Lazy<core::Fn<A, A>>(g.force().appEndo)
                        : core::delay<core::Fn<A, A>>([g]() { return g.force().appEndo; });
      return E{Data::Monoid::compose_lazy(std::move(outer), std::move(inner))};
    });
  }
};
template <class A>
struct Data::Monoid::Monoid<Data::Monoid::Endo<A>> : MonoidDefaults<Data::Monoid::Endo<A>> {
  static Lazy<Endo<A>> mempty() { return Endo<A>{core::id<A>()}; }
};

// Dual a <> Dual b = Dual (b <> a): the operands are passed on as they are,
// so each is looked at only when T's <> demands it.
template <class T>
  requires Data::Semigroup::IsSemigroup<T>
struct Data::Semigroup::Semigroup<Data::Monoid::Dual<T>>
    : SemigroupDefaults<Data::Monoid::Dual<T>> {
  using D = Data::Monoid::Dual<T>;
  static Lazy<D> sappend(Lazy<D> a, Lazy<D> b) {
    return Semigroup<T>::sappend(std::move(b).template retype<T>(), std::move(a).template retype<T>())
        .template retype<D>();
  }
};
template <class T>
  requires Data::Monoid::IsMonoid<T>
struct Data::Monoid::Monoid<Data::Monoid::Dual<T>> : MonoidDefaults<Data::Monoid::Dual<T>> {
  static Lazy<Dual<T>> mempty() { return Dual<T>(Monoid<T>::mempty()); }
};

namespace Data::Monoid::detail {

// A number under a strict associative operation Op with identity `unit`
// (Sum: +, 0; Product: *, 1).  <> forces both operands when its result is
// demanded; mconcat is a loop from the left, in constant stack, releasing
// the list behind it.
template <class W, class Op>
struct NumericMonoid {
  using A = typename W::elem;
  static Lazy<W> sappend(Lazy<W> x, Lazy<W> y) {
    return core::delay<W>([x = std::move(x), y = std::move(y)]() {
      return W(Lazy<A>(Op{}(x.force().field().force(), y.force().field().force())));
    });
  }
  static Lazy<W> mconcat(List<W> xs, A unit) {
    return core::delay<W>([xs = std::move(xs), unit = std::move(unit)]() mutable {
      return W(Lazy<A>(Data::List::foldl_strict(
          [](A total, const W& x) { return Op{}(std::move(total), x.field().force()); }, std::move(unit),
          std::move(xs))));
    });
  }
};

}  // namespace Data::Monoid::detail

template <class A>
struct Data::Semigroup::Semigroup<Data::Monoid::Sum<A>> : SemigroupDefaults<Data::Monoid::Sum<A>> {
  static Lazy<Data::Monoid::Sum<A>> sappend(Lazy<Data::Monoid::Sum<A>> x, Lazy<Data::Monoid::Sum<A>> y) {
    return Data::Monoid::detail::NumericMonoid<Data::Monoid::Sum<A>, std::plus<>>::sappend(std::move(x), std::move(y));
  }
};
template <class A>
struct Data::Monoid::Monoid<Data::Monoid::Sum<A>> : MonoidDefaults<Data::Monoid::Sum<A>> {
  static Lazy<Sum<A>> mempty() { return Sum<A>(Lazy<A>(A(0))); }
  static Lazy<Sum<A>> mconcat(List<Sum<A>> xs) {
    return detail::NumericMonoid<Sum<A>, std::plus<>>::mconcat(std::move(xs), A(0));
  }
};

template <class A>
struct Data::Semigroup::Semigroup<Data::Monoid::Product<A>>
    : SemigroupDefaults<Data::Monoid::Product<A>> {
  static Lazy<Data::Monoid::Product<A>> sappend(Lazy<Data::Monoid::Product<A>> x,
                                                Lazy<Data::Monoid::Product<A>> y) {
    return Data::Monoid::detail::NumericMonoid<Data::Monoid::Product<A>, std::multiplies<>>::sappend(std::move(x),
                                                                                                     std::move(y));
  }
};
template <class A>
struct Data::Monoid::Monoid<Data::Monoid::Product<A>> : MonoidDefaults<Data::Monoid::Product<A>> {
  static Lazy<Product<A>> mempty() { return Product<A>(Lazy<A>(A(1))); }
  static Lazy<Product<A>> mconcat(List<Product<A>> xs) {
    return detail::NumericMonoid<Product<A>, std::multiplies<>>::mconcat(std::move(xs), A(1));
  }
};

// Any True <> _ = Any True: the right operand is demanded only after False.
template <>
struct Data::Semigroup::Semigroup<Data::Monoid::AnyOf> : SemigroupDefaults<Data::Monoid::AnyOf> {
  static Lazy<Data::Monoid::AnyOf> sappend(Lazy<Data::Monoid::AnyOf> a,
                                           Lazy<Data::Monoid::AnyOf> b) {
    return core::delay<Data::Monoid::AnyOf>(
        [a = std::move(a), b = std::move(b)]() { return a.force().getAny ? a : b; });
  }
};
template <>
struct Data::Monoid::Monoid<Data::Monoid::AnyOf> : MonoidDefaults<Data::Monoid::AnyOf> {
  static Lazy<AnyOf> mempty() { return AnyOf{false}; }
};

// All False <> _ = All False
template <>
struct Data::Semigroup::Semigroup<Data::Monoid::AllOf> : SemigroupDefaults<Data::Monoid::AllOf> {
  static Lazy<Data::Monoid::AllOf> sappend(Lazy<Data::Monoid::AllOf> a,
                                           Lazy<Data::Monoid::AllOf> b) {
    return core::delay<Data::Monoid::AllOf>(
        [a = std::move(a), b = std::move(b)]() { return a.force().getAll ? b : a; });
  }
};
template <>
struct Data::Monoid::Monoid<Data::Monoid::AllOf> : MonoidDefaults<Data::Monoid::AllOf> {
  static Lazy<AllOf> mempty() { return AllOf{true}; }
};

// First (Just x) <> _ = First (Just x);  First Nothing <> b = b
template <class A>
struct Data::Semigroup::Semigroup<Data::Monoid::First<A>>
    : SemigroupDefaults<Data::Monoid::First<A>> {
  using F = Data::Monoid::First<A>;
  static Lazy<F> sappend(Lazy<F> a, Lazy<F> b) {
    return core::delay<F>(
        [a = std::move(a), b = std::move(b)]() { return a.force().getFirst.isJust() ? a : b; });
  }
};
template <class A>
struct Data::Monoid::Monoid<Data::Monoid::First<A>> : MonoidDefaults<Data::Monoid::First<A>> {
  static Lazy<First<A>> mempty() { return First<A>{Maybe<A>()}; }
};

// _ <> Last (Just y) = Last (Just y);  a <> Last Nothing = a
template <class A>
struct Data::Semigroup::Semigroup<Data::Monoid::Last<A>>
    : SemigroupDefaults<Data::Monoid::Last<A>> {
  using L = Data::Monoid::Last<A>;
  static Lazy<L> sappend(Lazy<L> a, Lazy<L> b) {
    return core::delay<L>(
        [a = std::move(a), b = std::move(b)]() { return b.force().getLast.isJust() ? b : a; });
  }
};
template <class A>
struct Data::Monoid::Monoid<Data::Monoid::Last<A>> : MonoidDefaults<Data::Monoid::Last<A>> {
  static Lazy<Last<A>> mempty() { return Last<A>{Maybe<A>()}; }
};

namespace Data::Monoid {

// ---------------------------------------------------------------------------
// Free functions

template <class T>
  requires IsMonoid<T>
Lazy<T> mempty() {
  return Monoid<T>::mempty();
}
template <class X, class Y>
  requires std::is_same_v<Data::Semigroup::ValueOf<X>, Data::Semigroup::ValueOf<Y>> &&
           IsMonoid<Data::Semigroup::ValueOf<X>>
Lazy<Data::Semigroup::ValueOf<X>> mappend(X x, Y y) {
  using T = Data::Semigroup::ValueOf<X>;
  return Monoid<T>::mappend(Lazy<T>(std::move(x)), Lazy<T>(std::move(y)));
}
template <class T>
  requires IsMonoid<T>
Lazy<T> mconcat(List<T> xs) {
  return Monoid<T>::mconcat(std::move(xs));
}

// appEndo e x
template <class A>
Lazy<A> appEndo(const Endo<A>& e, std::type_identity_t<Lazy<A>> x) {
  return e.appEndo.call(std::move(x));
}

}  // namespace Data::Monoid
