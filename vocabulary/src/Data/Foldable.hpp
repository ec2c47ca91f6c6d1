// The Foldable class: structures whose elements can be combined left to right.
//
//   Foldable<F> (F a type-constructor tag), in slot order:
//     fold, foldMap, foldMapStrict (foldMap'), foldr, foldrStrict (foldr'),
//     foldl, foldlStrict (foldl'), foldr1, foldl1, toList, null, length,
//     elem, maximum, minimum, sum, product
//
// Minimal definition: foldMap or foldr.  Every other slot has a default built
// on those two:
//   fold        foldMap id
//   foldMap     foldr (mappend . f) mempty
//   foldMap'    foldl' (\acc a -> acc <> f a) mempty
//   foldr       appEndo (foldMap (Endo . f) t) z
//   foldr'      the elements gathered by toList, combined from the right in a
//               loop that forces the accumulator at every step
//   foldl       appEndo (getDual (foldMap (Dual . Endo . flip f) t)) z
//   foldl'      a loop over toList forcing the accumulator at every step
//   foldr1      foldr with a Maybe accumulator; foldl1 likewise with foldl
//   toList      foldr (:) []
//   null        foldr (\_ _ -> False) True
//   length      foldl' (\c _ -> c + 1) 0
//   elem        the first element of toList that is == x (Eq), stopping there
//   maximum     foldl' of max with a strict Maybe accumulator (Ord); minimum
//               likewise with min.  On ties maximum returns the last of the
//               greatest elements and minimum the first of the least.
//   sum         getSum (foldMap' Sum); product likewise with Product
//
// The strict folds run as loops over the lazy list that toList produces (the
// role of foldr's continuation in the textbook definitions): a long structure
// folds at the default stack size.
//
// Results that are values of the element or accumulator type are Lazy and
// deferred: nothing is folded until the result is demanded, and the failures
// "foldr1: empty structure", "foldl1: empty structure", "maximum: empty
// structure" and "minimum: empty structure" are raised then.  null, length
// and elem return plain values and run when called.
//
// Signatures (A the element type, FA = App<F, A>):
//   fold(App<F, M>) -> Lazy<M>                            (Monoid M)
//   foldMap(Fn<A, M>, FA) -> Lazy<M>; foldMapStrict likewise
//   foldr(Fn<A, Fn<B, B>>, Lazy<B>, FA) -> Lazy<B>;  foldrStrict likewise
//   foldl(Fn<B, Fn<A, B>>, Lazy<B>, FA) -> Lazy<B>;  foldlStrict likewise
//   foldr1(Fn<A, Fn<A, A>>, FA) -> Lazy<A>;  foldl1 likewise
//   toList(FA) -> List<A>;  null(FA) -> bool;  length(FA) -> std::ptrdiff_t
//   elem(Lazy<A>, FA) -> bool                             (Eq A)
//   maximum(FA), minimum(FA) -> Lazy<A>                   (Ord A)
//   sum(FA), product(FA) -> Lazy<A>                       (A a number)
//
// The List instance defines foldr, foldMap, foldl, foldl' (a loop) and toList
// natively.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Eq.hpp"
#include "Data/Functor.hpp"
#include "Data/List/Type.hpp"
#include "Data/Maybe/Type.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Ord.hpp"

namespace Data::Foldable {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;
using Data::Eq::Eq;
using Data::List::List;
using Data::Maybe::Maybe;
using Data::Monoid::Dual;
using Data::Monoid::Endo;
using Data::Monoid::Monoid;
using Data::Monoid::Product;
using Data::Monoid::Sum;
using Data::Ord::Ord;

inline constexpr const char* kFoldr1Empty = "foldr1: empty structure";
inline constexpr const char* kFoldl1Empty = "foldl1: empty structure";
inline constexpr const char* kMaximumEmpty = "maximum: empty structure";
inline constexpr const char* kMinimumEmpty = "minimum: empty structure";

template <class F>
struct Foldable;

// Whether the instance defines the operation itself (Core/Class.hpp).
template <class F>
concept DefinesFoldMap = CORE_DEFINES(foldMap, Foldable<F>);
template <class F>
concept DefinesFoldr = CORE_DEFINES(foldr, Foldable<F>);

// An instance with its minimal definition: foldMap or foldr.
template <class F>
concept IsFoldable = requires { sizeof(Foldable<F>); } && (DefinesFoldMap<F> || DefinesFoldr<F>);

namespace detail {

// foldl' over a list: forces the accumulator at every step and releases the
// spine behind it.
template <class A, class B>
Lazy<B> foldl_strict_list(const Fn<B, Fn<A, B>>& f, Lazy<B> acc, List<A> xs) {
  acc.force();
  for (;;) {
    const Data::List::ListRep& r = xs.whnf();
    if (!r) return acc;
    Lazy<B> next = f.call(acc).force().call(Lazy<A>(r->head));
    next.force();
    acc = std::move(next);
    List<A> rest(r->tail);
    xs = std::move(rest);
  }
}

// Whether some element satisfies p, tested left to right.
template <class A, class P>
bool any_list(P p, List<A> xs) {
  for (;;) {
    const Data::List::ListRep& r = xs.whnf();
    if (!r) return false;
    if (p(Lazy<A>(r->head))) return true;
    List<A> rest(r->tail);
    xs = std::move(rest);
  }
}

}  // namespace detail

template <class F>
struct FoldableDefaults {
  static core::detail::Defaulted foldMap(core::detail::DefaultProbe);
  static core::detail::Defaulted foldr(core::detail::DefaultProbe);

  // fold = foldMap id
  template <class FM>
  static Lazy<ElemOf<FM>> fold(FM t) {
    using M = ElemOf<FM>;
    return Foldable<F>::foldMap(core::id<M>(), std::move(t));
  }

  // foldMap f = foldr (mappend . f) mempty
  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> f, App<F, A> t) {
    static_assert(DefinesFoldMap<F> || DefinesFoldr<F>, "Foldable instance: define foldMap or foldr");
    auto step =
        core::fn2<A, M, M>([f](Lazy<A> a, Lazy<M> m) { return Monoid<M>::mappend(f.defer(a), m); });
    return Foldable<F>::foldr(step, Monoid<M>::mempty(), std::move(t));
  }

  // foldMap' f = foldl' (\acc a -> acc <> f a) mempty
  // f is applied at each step, so both operands of <> are values: a chain of
  // Endo compositions is built flat.
  template <class A, class M>
  static Lazy<M> foldMapStrict(Fn<A, M> f, App<F, A> t) {
    auto step =
        core::fn2<M, A, M>([f](Lazy<M> acc, Lazy<A> a) { return Monoid<M>::mappend(acc, f.call(a)); });
    return Foldable<F>::foldlStrict(step, Monoid<M>::mempty(), std::move(t));
  }

  // foldr f z t = appEndo (foldMap (Endo . f) t) z
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, App<F, A> t) {
    static_assert(DefinesFoldMap<F> || DefinesFoldr<F>, "Foldable instance: define foldMap or foldr");
    Fn<A, Endo<B>> endo([f](Lazy<A> a) { return Endo<B>{f.call(a).force()}; });
    return core::delay<B>(
        [endo = std::move(endo), z = std::move(z), t = std::move(t)]() mutable -> Lazy<B> {
          Lazy<Endo<B>> e = Foldable<F>::foldMap(endo, std::move(t));
          return e.force().appEndo.call(z);
        });
  }

  // foldr' f z t: toList's elements combined from the right, the
  // accumulator forced at every step.
  template <class A, class B>
  static Lazy<B> foldrStrict(Fn<A, Fn<B, B>> f, Lazy<B> z, App<F, A> t) {
    return core::delay<B>([f, z = std::move(z), t = std::move(t)]() mutable -> Lazy<B> {
      std::vector<Lazy<A>> xs;
      List<A> rest = Foldable<F>::toList(std::move(t));
      for (;;) {
        const Data::List::ListRep& r = rest.whnf();
        if (!r) break;
        xs.emplace_back(r->head);
        List<A> next(r->tail);
        rest = std::move(next);
      }
      Lazy<B> acc = z;
      acc.force();
      while (!xs.empty()) {
        Lazy<B> next = f.call(xs.back()).force().call(acc);
        xs.pop_back();
        next.force();
        acc = std::move(next);
      }
      return acc;
    });
  }

  // foldl f z t = appEndo (getDual (foldMap (Dual . Endo . flip f) t)) z
  template <class A, class B>
  static Lazy<B> foldl(Fn<B, Fn<A, B>> f, Lazy<B> z, App<F, A> t) {
    Fn<A, Dual<Endo<B>>> dual([f](Lazy<A> a) {
      Fn<B, B> step([f, a](Lazy<B> acc) { return f.call(acc).force().call(a); });
      return Dual<Endo<B>>(Lazy<Endo<B>>(Endo<B>{step}));
    });
    return core::delay<B>(
        [dual = std::move(dual), z = std::move(z), t = std::move(t)]() mutable -> Lazy<B> {
          Lazy<Dual<Endo<B>>> d = Foldable<F>::foldMap(dual, std::move(t));
          Lazy<Endo<B>> e = d.force().getDual();
          return e.force().appEndo.call(z);
        });
  }

  // foldl' f z t: a loop over toList, the accumulator forced at every step.
  template <class A, class B>
  static Lazy<B> foldlStrict(Fn<B, Fn<A, B>> f, Lazy<B> z, App<F, A> t) {
    return core::delay<B>([f, z = std::move(z), t = std::move(t)]() mutable -> Lazy<B> {
      return detail::foldl_strict_list(f, std::move(z), Foldable<F>::toList(std::move(t)));
    });
  }

  // foldr1 f = fromMaybe (error "foldr1: empty structure") . foldr mf Nothing
  //   where mf x m = Just (case m of Nothing -> x; Just y -> f x y)
  template <class A>
  static Lazy<A> foldr1(Fn<A, Fn<A, A>> f, App<F, A> t) {
    auto mf = core::fn2<A, Maybe<A>, Maybe<A>>([f](Lazy<A> x, Lazy<Maybe<A>> m) {
      return Maybe<A>::just(core::delay<A>([f, x, m]() -> Lazy<A> {
        Maybe<A> acc = m;
        if (acc.isNothing()) return x;
        return f.call(x).force().call(acc.fromJust());
      }));
    });
    return core::delay<A>([mf = std::move(mf), t = std::move(t)]() mutable -> Lazy<A> {
      Maybe<A> r = Foldable<F>::foldr(mf, Lazy<Maybe<A>>(Maybe<A>()), std::move(t));
      if (r.isNothing()) core::error(kFoldr1Empty);
      return r.fromJust();
    });
  }

  // foldl1 f = fromMaybe (error "foldl1: empty structure") . foldl mf Nothing
  //   where mf m y = Just (case m of Nothing -> y; Just x -> f x y)
  template <class A>
  static Lazy<A> foldl1(Fn<A, Fn<A, A>> f, App<F, A> t) {
    auto mf = core::fn2<Maybe<A>, A, Maybe<A>>([f](Lazy<Maybe<A>> m, Lazy<A> y) {
      return Maybe<A>::just(core::delay<A>([f, m, y]() -> Lazy<A> {
        Maybe<A> acc = m;
        if (acc.isNothing()) return y;
        return f.call(acc.fromJust()).force().call(y);
      }));
    });
    return core::delay<A>([mf = std::move(mf), t = std::move(t)]() mutable -> Lazy<A> {
      Maybe<A> r = Foldable<F>::foldl(mf, Lazy<Maybe<A>>(Maybe<A>()), std::move(t));
      if (r.isNothing()) core::error(kFoldl1Empty);
      return r.fromJust();
    });
  }

  // toList = foldr (:) []
  template <class FA>
  static List<ElemOf<FA>> toList(FA t) {
    using A = ElemOf<FA>;
    auto cons = core::fn2<A, List<A>, List<A>>(
        [](Lazy<A> x, Lazy<List<A>> xs) { return List<A>::cons(x, List<A>(xs)); });
    return List<A>(Foldable<F>::foldr(cons, Lazy<List<A>>(List<A>()), std::move(t)));
  }

  // null = foldr (\_ _ -> False) True
  template <class FA>
  static bool null(FA t) {
    using A = ElemOf<FA>;
    auto no = core::fn2<A, bool, bool>([](Lazy<A>, Lazy<bool>) { return false; });
    return Foldable<F>::foldr(no, Lazy<bool>(true), std::move(t)).force();
  }

  // length = foldl' (\c _ -> c + 1) 0
  template <class FA>
  static std::ptrdiff_t length(FA t) {
    using A = ElemOf<FA>;
    using N = std::ptrdiff_t;
    auto inc = core::fn2<N, A, N>([](const N& c, Lazy<A>) { return c + 1; });
    return Foldable<F>::foldlStrict(inc, Lazy<N>(N(0)), std::move(t)).force();
  }

  // elem x = any (== x): the elements are compared left to right and the
  // search stops at the first match; x is demanded only if there is an
  // element to compare it with.
  template <class FA>
  static bool elem(Lazy<ElemOf<FA>> x, FA t) {
    using A = ElemOf<FA>;
    return detail::any_list<A>([&x](const Lazy<A>& y) { return Eq<A>::eq(y.force(), x.force()); },
                               Foldable<F>::toList(std::move(t)));
  }

  // maximum = fromMaybe (error "maximum: empty structure") . foldl' mx Nothing
  //   where mx m y = Just $! maybe y (`max` y) m
  template <class FA>
  static Lazy<ElemOf<FA>> maximum(FA t) {
    using A = ElemOf<FA>;
    return select(std::move(t), kMaximumEmpty,
                  [](Lazy<A> acc, Lazy<A> y) { return Ord<A>::max(std::move(acc), std::move(y)); });
  }

  // minimum: as maximum, with min
  template <class FA>
  static Lazy<ElemOf<FA>> minimum(FA t) {
    using A = ElemOf<FA>;
    return select(std::move(t), kMinimumEmpty,
                  [](Lazy<A> acc, Lazy<A> y) { return Ord<A>::min(std::move(acc), std::move(y)); });
  }

  // sum = getSum . foldMap' Sum
  template <class FA>
  static Lazy<ElemOf<FA>> sum(FA t) {
    using A = ElemOf<FA>;
    Fn<A, Sum<A>> wrap([](const A& a) { return Sum<A>{a}; });
    return core::delay<A>([wrap = std::move(wrap), t = std::move(t)]() mutable -> Lazy<A> {
      Lazy<Sum<A>> s = Foldable<F>::foldMapStrict(wrap, std::move(t));
      return s.force().getSum();
    });
  }

  // product = getProduct . foldMap' Product
  template <class FA>
  static Lazy<ElemOf<FA>> product(FA t) {
    using A = ElemOf<FA>;
    Fn<A, Product<A>> wrap([](const A& a) { return Product<A>{a}; });
    return core::delay<A>([wrap = std::move(wrap), t = std::move(t)]() mutable -> Lazy<A> {
      Lazy<Product<A>> p = Foldable<F>::foldMapStrict(wrap, std::move(t));
      return p.force().getProduct();
    });
  }

 private:
  // A strict left fold of `pick` over the elements, kept in a Maybe that is
  // evaluated at every step; fails with `empty` when there is no element.
  template <class FA, class Pick>
  static Lazy<ElemOf<FA>> select(FA t, const char* empty, Pick pick) {
    using A = ElemOf<FA>;
    auto step = core::fn2<Maybe<A>, A, Maybe<A>>([pick](const Maybe<A>& m, Lazy<A> y) {
      return Maybe<A>::just(m.isNothing() ? y : pick(m.fromJust(), y));
    });
    return core::delay<A>([step = std::move(step), t = std::move(t), empty]() mutable -> Lazy<A> {
      Maybe<A> r = Foldable<F>::foldlStrict(step, Lazy<Maybe<A>>(Maybe<A>()), std::move(t));
      if (r.isNothing()) core::error(empty);
      return r.fromJust();
    });
  }
};

// ---------------------------------------------------------------------------
// Free functions: the instance is found from the structure's type.

template <class T>
  requires IsFoldable<TagOf<T>>
auto fold(T t) {
  return Foldable<TagOf<T>>::fold(std::move(t));
}
// f: an Fn<A, M>, or a callable taking `const A&` or `Lazy<A>`.
template <class G, class T>
  requires IsFoldable<TagOf<T>>
auto foldMap(G f, T t) {
  return Foldable<TagOf<T>>::foldMap(Data::Functor::as_fn<ElemOf<T>>(std::move(f)), std::move(t));
}
template <class G, class T>
  requires IsFoldable<TagOf<T>>
auto foldMapStrict(G f, T t) {
  return Foldable<TagOf<T>>::foldMapStrict(Data::Functor::as_fn<ElemOf<T>>(std::move(f)),
                                           std::move(t));
}
template <class A, class B, class T>
  requires IsFoldable<TagOf<T>>
Lazy<B> foldr(Fn<A, Fn<B, B>> f, std::type_identity_t<Lazy<B>> z, T t) {
  return Foldable<TagOf<T>>::foldr(std::move(f), std::move(z), std::move(t));
}
template <class A, class B, class T>
  requires IsFoldable<TagOf<T>>
Lazy<B> foldrStrict(Fn<A, Fn<B, B>> f, std::type_identity_t<Lazy<B>> z, T t) {
  return Foldable<TagOf<T>>::foldrStrict(std::move(f), std::move(z), std::move(t));
}
template <class A, class B, class T>
  requires IsFoldable<TagOf<T>>
Lazy<B> foldl(Fn<B, Fn<A, B>> f, std::type_identity_t<Lazy<B>> z, T t) {
  return Foldable<TagOf<T>>::foldl(std::move(f), std::move(z), std::move(t));
}
template <class A, class B, class T>
  requires IsFoldable<TagOf<T>>
Lazy<B> foldlStrict(Fn<B, Fn<A, B>> f, std::type_identity_t<Lazy<B>> z, T t) {
  return Foldable<TagOf<T>>::foldlStrict(std::move(f), std::move(z), std::move(t));
}
template <class A, class T>
  requires IsFoldable<TagOf<T>>
Lazy<A> foldr1(Fn<A, Fn<A, A>> f, T t) {
  return Foldable<TagOf<T>>::foldr1(std::move(f), std::move(t));
}
template <class A, class T>
  requires IsFoldable<TagOf<T>>
Lazy<A> foldl1(Fn<A, Fn<A, A>> f, T t) {
  return Foldable<TagOf<T>>::foldl1(std::move(f), std::move(t));
}
template <class T>
  requires IsFoldable<TagOf<T>>
List<ElemOf<T>> toList(T t) {
  return Foldable<TagOf<T>>::toList(std::move(t));
}
template <class T>
  requires IsFoldable<TagOf<T>>
bool null(T t) {
  return Foldable<TagOf<T>>::null(std::move(t));
}
template <class T>
  requires IsFoldable<TagOf<T>>
std::ptrdiff_t length(T t) {
  return Foldable<TagOf<T>>::length(std::move(t));
}
template <class T>
  requires IsFoldable<TagOf<T>>
bool elem(std::type_identity_t<Lazy<ElemOf<T>>> x, T t) {
  return Foldable<TagOf<T>>::elem(std::move(x), std::move(t));
}
template <class T>
  requires IsFoldable<TagOf<T>>
Lazy<ElemOf<T>> maximum(T t) {
  return Foldable<TagOf<T>>::maximum(std::move(t));
}
template <class T>
  requires IsFoldable<TagOf<T>>
Lazy<ElemOf<T>> minimum(T t) {
  return Foldable<TagOf<T>>::minimum(std::move(t));
}
template <class T>
  requires IsFoldable<TagOf<T>>
Lazy<ElemOf<T>> sum(T t) {
  return Foldable<TagOf<T>>::sum(std::move(t));
}
template <class T>
  requires IsFoldable<TagOf<T>>
Lazy<ElemOf<T>> product(T t) {
  return Foldable<TagOf<T>>::product(std::move(t));
}

}  // namespace Data::Foldable

// ---------------------------------------------------------------------------
// Lists

template <>
struct Data::Foldable::Foldable<Data::List::ListF> : FoldableDefaults<Data::List::ListF> {
  // foldMap f = mconcat . map f: the monoid decides how to combine (a lazy
  // right fold by default, a loop for strict monoids such as Sum).
  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> f, List<A> xs) {
    return Monoid<M>::mconcat(Data::List::map(std::move(f), std::move(xs)));
  }

  // foldr f z (x:xs) = f x (foldr f z xs), the rest passed unevaluated.
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, List<A> xs) {
    return core::delay<B>([f, z = std::move(z), xs = std::move(xs)]() -> Lazy<B> {
      const Data::List::ListRep& r = xs.whnf();
      if (!r) return z;
      Lazy<B> rest = foldr(f, z, List<A>(r->tail));
      return f.call(Lazy<A>(r->head)).force().call(rest);
    });
  }

  // foldl f z xs: a loop over the spine that builds the chain of pending
  // applications f (... (f z x1) ...) xn without evaluating any of them.
  template <class A, class B>
  static Lazy<B> foldl(Fn<B, Fn<A, B>> f, Lazy<B> z, List<A> xs) {
    return core::delay<B>([f, z = std::move(z), xs = std::move(xs)]() mutable -> Lazy<B> {
      Lazy<B> acc = std::move(z);
      List<A> cur = std::move(xs);
      for (;;) {
        const Data::List::ListRep& r = cur.whnf();
        if (!r) return acc;
        acc = core::delay<B>(
            [f, prev = std::move(acc), x = Lazy<A>(r->head)]() { return f.call(prev).force().call(x); });
        List<A> rest(r->tail);
        cur = std::move(rest);
      }
    });
  }

  template <class A, class B>
  static Lazy<B> foldlStrict(Fn<B, Fn<A, B>> f, Lazy<B> z, List<A> xs) {
    return core::delay<B>([f, z = std::move(z), xs = std::move(xs)]() mutable -> Lazy<B> {
      return detail::foldl_strict_list(f, std::move(z), std::move(xs));
    });
  }

  template <class A>
  static List<A> toList(List<A> xs) {
    return xs;
  }
};
