// The Foldable1 class: structures with at least one element, folded with a
// Semigroup (no identity needed).
//
//   Foldable1<F> (superclass Foldable), in slot order:
//     fold1, foldMap1, foldMap1Strict (foldMap1'), toNonEmpty, maximum,
//     minimum, head, last, foldrMap1, foldlMap1Strict (foldlMap1'),
//     foldlMap1, foldrMap1Strict (foldrMap1')
//
// Minimal definition: foldMap1 or foldrMap1.
//   fold1           foldMap1 id
//   foldMap1 f      foldrMap1 f (\a m -> f a <> m)
//   foldMap1' f     foldlMap1' f (\m a -> m <> f a)
//   toNonEmpty      foldrMap1 (:| []) (\a ne -> a :| toList ne)
//   maximum         foldlMap1' id max;  minimum: foldlMap1' id min
//                   (ties as in Foldable: the last greatest, the first least)
//   head            foldrMap1 id const
//   last            foldlMap1 id (\_ a -> a)
//   foldrMap1 f g   appEndo (foldMap1 (Endo . h) t) Nothing, unwrapped, where
//                   h a m = Just (maybe (f a) (g a) m)
//   foldlMap1', foldlMap1, foldrMap1'
//                   loops over the elements of toNonEmpty: the left folds
//                   build their accumulator front to back (the strict one
//                   forcing it at each step); foldrMap1' combines from the
//                   right, forcing at each step.  Long structures fold at the
//                   default stack size.
//
// Signatures (A the element type, FA = App<F, A>):
//   fold1(App<F, M>) -> Lazy<M>                         (Semigroup M)
//   foldMap1(Fn<A, M>, FA) -> Lazy<M>; foldMap1Strict likewise
//   toNonEmpty(FA) -> NonEmpty<A>
//   maximum(FA), minimum(FA) -> Lazy<A>                 (Ord A)
//   head(FA), last(FA) -> Lazy<A>
//   foldrMap1(Fn<A, B>, Fn<A, Fn<B, B>>, FA) -> Lazy<B>;  foldrMap1Strict likewise
//   foldlMap1(Fn<A, B>, Fn<B, Fn<A, B>>, FA) -> Lazy<B>;  foldlMap1Strict likewise
// Every result is deferred: nothing is folded until it is demanded.
//
// The NonEmpty instance is defined at the end of this file.
#pragma once

#include <utility>
#include <vector>

#include "Core/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Foldable.hpp"
#include "Data/List/NonEmpty.hpp"
#include "Data/List/Type.hpp"
#include "Data/Maybe/Type.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Class.hpp"

namespace Data::Foldable1 {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;
using Data::List::List;
using Data::List::NonEmpty::NonEmpty;
using Data::Maybe::Maybe;
using Data::Monoid::Endo;
using Data::Ord::Ord;
using Data::Semigroup::Semigroup;

template <class F>
struct Foldable1;

// Whether the instance defines the operation itself (Core/Class.hpp).
template <class F>
concept DefinesFoldMap1 = CORE_DEFINES(foldMap1, Foldable1<F>);
template <class F>
concept DefinesFoldrMap1 = CORE_DEFINES(foldrMap1, Foldable1<F>);

// An instance with its minimal definition (see the top of this file).
template <class F>
concept IsFoldable1 =
    requires { sizeof(Foldable1<F>); } && (DefinesFoldMap1<F> || DefinesFoldrMap1<F>);

namespace detail {

// The first element and the rest; the NonEmpty itself is not kept.
template <class A>
std::pair<Lazy<A>, List<A>> uncons(NonEmpty<A> ne) {
  return {ne.head(), ne.tail()};
}

// foldlMap1' f g (a :| as) = foldl' g (f a) as, every accumulator forced.
template <class A, class B>
Lazy<B> foldl_map1_strict(const Fn<A, B>& f, const Fn<B, Fn<A, B>>& g, NonEmpty<A> ne) {
  auto [first, rest] = uncons(std::move(ne));
  return Data::Foldable::detail::foldl_strict_list(g, f.call(first), std::move(rest));
}

// foldlMap1 f g (a :| as) = foldl g (f a) as: the chain of pending
// applications is built by a loop and nothing is evaluated.
template <class A, class B>
Lazy<B> foldl_map1(const Fn<A, B>& f, const Fn<B, Fn<A, B>>& g, NonEmpty<A> ne) {
  auto [first, rest] = uncons(std::move(ne));
  Lazy<B> acc = f.defer(first);
  for (;;) {
    const Data::List::ListRep& r = rest.whnf();
    if (!r) return acc;
    acc = core::delay<B>(
        [g, prev = std::move(acc), x = Lazy<A>(r->head)]() { return g.call(prev).force().call(x); });
    List<A> next(r->tail);
    rest = std::move(next);
  }
}

// foldrMap1' f g: f on the last element, then g from the right, every
// accumulator forced.
template <class A, class B>
Lazy<B> foldr_map1_strict(const Fn<A, B>& f, const Fn<A, Fn<B, B>>& g, NonEmpty<A> ne) {
  auto [first, rest] = uncons(std::move(ne));
  std::vector<Lazy<A>> xs{first};
  for (;;) {
    const Data::List::ListRep& r = rest.whnf();
    if (!r) break;
    xs.emplace_back(r->head);
    List<A> next(r->tail);
    rest = std::move(next);
  }
  Lazy<B> acc = f.call(xs.back());
  xs.pop_back();
  acc.force();
  while (!xs.empty()) {
    Lazy<B> next = g.call(xs.back()).force().call(acc);
    xs.pop_back();
    next.force();
    acc = std::move(next);
  }
  return acc;
}

}  // namespace detail

template <class F>
struct Foldable1Defaults {
  using foldable = Data::Foldable::Foldable<F>;

  static core::detail::Defaulted foldMap1(core::detail::DefaultProbe);
  static core::detail::Defaulted foldrMap1(core::detail::DefaultProbe);

  // fold1 = foldMap1 id
  template <class FM>
  static Lazy<ElemOf<FM>> fold1(FM t) {
    using M = ElemOf<FM>;
    return Foldable1<F>::foldMap1(core::id<M>(), std::move(t));
  }

  // foldMap1 f = foldrMap1 f (\a m -> f a <> m)
  template <class A, class M>
  static Lazy<M> foldMap1(Fn<A, M> f, App<F, A> t) {
    static_assert(DefinesFoldMap1<F> || DefinesFoldrMap1<F>,
                  "Foldable1 instance: define foldMap1 or foldrMap1");
    auto g = core::fn2<A, M, M>(
        [f](Lazy<A> a, Lazy<M> m) { return Semigroup<M>::sappend(f.defer(a), m); });
    return Foldable1<F>::foldrMap1(f, g, std::move(t));
  }

  // foldMap1' f = foldlMap1' f (\m a -> m <> f a)
  template <class A, class M>
  static Lazy<M> foldMap1Strict(Fn<A, M> f, App<F, A> t) {
    auto g =
        core::fn2<M, A, M>([f](Lazy<M> m, Lazy<A> a) { return Semigroup<M>::sappend(m, f.call(a)); });
    return Foldable1<F>::foldlMap1Strict(f, g, std::move(t));
  }

  // toNonEmpty = foldrMap1 (:| []) (\a ne -> a :| toList ne)
  template <class FA>
  static NonEmpty<ElemOf<FA>> toNonEmpty(FA t) {
    using A = ElemOf<FA>;
    using NE = NonEmpty<A>;
    Fn<A, NE> one([](Lazy<A> a) { return NE::make(a, List<A>()); });
    auto more = core::fn2<A, NE, NE>([](Lazy<A> a, Lazy<NE> rest) {
      return NE::make(a, Data::List::NonEmpty::toList(NE(rest)));
    });
    return NE(Foldable1<F>::foldrMap1(one, more, std::move(t)));
  }

  // maximum = foldlMap1' id max
  template <class FA>
  static Lazy<ElemOf<FA>> maximum(FA t) {
    using A = ElemOf<FA>;
    auto mx = core::fn2<A, A, A>([](Lazy<A> x, Lazy<A> y) { return Ord<A>::max(x, y); });
    return Foldable1<F>::foldlMap1Strict(core::id<A>(), mx, std::move(t));
  }

  // minimum = foldlMap1' id min
  template <class FA>
  static Lazy<ElemOf<FA>> minimum(FA t) {
    using A = ElemOf<FA>;
    auto mn = core::fn2<A, A, A>([](Lazy<A> x, Lazy<A> y) { return Ord<A>::min(x, y); });
    return Foldable1<F>::foldlMap1Strict(core::id<A>(), mn, std::move(t));
  }

  // head = foldrMap1 id const
  template <class FA>
  static Lazy<ElemOf<FA>> head(FA t) {
    using A = ElemOf<FA>;
    auto first = core::fn2<A, A, A>([](Lazy<A> a, Lazy<A>) { return a; });
    return Foldable1<F>::foldrMap1(core::id<A>(), first, std::move(t));
  }

  // last = foldlMap1 id (\_ a -> a)
  template <class FA>
  static Lazy<ElemOf<FA>> last(FA t) {
    using A = ElemOf<FA>;
    auto second = core::fn2<A, A, A>([](Lazy<A>, Lazy<A> a) { return a; });
    return Foldable1<F>::foldlMap1(core::id<A>(), second, std::move(t));
  }

  // foldrMap1 f g = fromJust . flip appEndo Nothing . foldMap1 (Endo . h)
  //   where h a m = Just (maybe (f a) (g a) m)
  // Endo's <> leaves its right operand pending, so the fold stops where g
  // stops demanding its second argument.
  template <class A, class B>
  static Lazy<B> foldrMap1(Fn<A, B> f, Fn<A, Fn<B, B>> g, App<F, A> t) {
    static_assert(DefinesFoldMap1<F> || DefinesFoldrMap1<F>,
                  "Foldable1 instance: define foldMap1 or foldrMap1");
    using MB = Maybe<B>;
    Fn<A, Endo<MB>> h([f, g](Lazy<A> a) {
      return Endo<MB>{Fn<MB, MB>([f, g, a](Lazy<MB> m) {
        return MB::just(core::delay<B>([f, g, a, m]() -> Lazy<B> {
          MB acc = m;
          if (acc.isNothing()) return f.call(a);
          return g.call(a).force().call(acc.fromJust());
        }));
      })};
    });
    return core::delay<B>([h = std::move(h), t = std::move(t)]() mutable -> Lazy<B> {
      Lazy<Endo<MB>> e = Foldable1<F>::foldMap1(h, std::move(t));
      MB r = e.force().appEndo.call(Lazy<MB>(MB()));
      return r.fromJust();
    });
  }

  template <class A, class B>
  static Lazy<B> foldlMap1Strict(Fn<A, B> f, Fn<B, Fn<A, B>> g, App<F, A> t) {
    return core::delay<B>([f, g, t = std::move(t)]() mutable -> Lazy<B> {
      return detail::foldl_map1_strict(f, g, Foldable1<F>::toNonEmpty(std::move(t)));
    });
  }

  template <class A, class B>
  static Lazy<B> foldlMap1(Fn<A, B> f, Fn<B, Fn<A, B>> g, App<F, A> t) {
    return core::delay<B>([f, g, t = std::move(t)]() mutable -> Lazy<B> {
      return detail::foldl_map1(f, g, Foldable1<F>::toNonEmpty(std::move(t)));
    });
  }

  template <class A, class B>
  static Lazy<B> foldrMap1Strict(Fn<A, B> f, Fn<A, Fn<B, B>> g, App<F, A> t) {
    return core::delay<B>([f, g, t = std::move(t)]() mutable -> Lazy<B> {
      return detail::foldr_map1_strict(f, g, Foldable1<F>::toNonEmpty(std::move(t)));
    });
  }
};

// ---------------------------------------------------------------------------
// Free functions: the instance is found from the structure's type.

template <class T>
  requires IsFoldable1<TagOf<T>>
auto fold1(T t) {
  return Foldable1<TagOf<T>>::fold1(std::move(t));
}
template <class G, class T>
  requires IsFoldable1<TagOf<T>>
auto foldMap1(G f, T t) {
  return Foldable1<TagOf<T>>::foldMap1(Data::Functor::as_fn<ElemOf<T>>(std::move(f)), std::move(t));
}
template <class G, class T>
  requires IsFoldable1<TagOf<T>>
auto foldMap1Strict(G f, T t) {
  return Foldable1<TagOf<T>>::foldMap1Strict(Data::Functor::as_fn<ElemOf<T>>(std::move(f)),
                                             std::move(t));
}
template <class T>
  requires IsFoldable1<TagOf<T>>
NonEmpty<ElemOf<T>> toNonEmpty(T t) {
  return Foldable1<TagOf<T>>::toNonEmpty(std::move(t));
}
template <class T>
  requires IsFoldable1<TagOf<T>>
Lazy<ElemOf<T>> maximum(T t) {
  return Foldable1<TagOf<T>>::maximum(std::move(t));
}
template <class T>
  requires IsFoldable1<TagOf<T>>
Lazy<ElemOf<T>> minimum(T t) {
  return Foldable1<TagOf<T>>::minimum(std::move(t));
}
template <class T>
  requires IsFoldable1<TagOf<T>>
Lazy<ElemOf<T>> head(T t) {
  return Foldable1<TagOf<T>>::head(std::move(t));
}
template <class T>
  requires IsFoldable1<TagOf<T>>
Lazy<ElemOf<T>> last(T t) {
  return Foldable1<TagOf<T>>::last(std::move(t));
}
template <class A, class B, class T>
  requires IsFoldable1<TagOf<T>>
Lazy<B> foldrMap1(Fn<A, B> f, Fn<A, Fn<B, B>> g, T t) {
  return Foldable1<TagOf<T>>::foldrMap1(std::move(f), std::move(g), std::move(t));
}
template <class A, class B, class T>
  requires IsFoldable1<TagOf<T>>
Lazy<B> foldlMap1Strict(Fn<A, B> f, Fn<B, Fn<A, B>> g, T t) {
  return Foldable1<TagOf<T>>::foldlMap1Strict(std::move(f), std::move(g), std::move(t));
}
template <class A, class B, class T>
  requires IsFoldable1<TagOf<T>>
Lazy<B> foldlMap1(Fn<A, B> f, Fn<B, Fn<A, B>> g, T t) {
  return Foldable1<TagOf<T>>::foldlMap1(std::move(f), std::move(g), std::move(t));
}
template <class A, class B, class T>
  requires IsFoldable1<TagOf<T>>
Lazy<B> foldrMap1Strict(Fn<A, B> f, Fn<A, Fn<B, B>> g, T t) {
  return Foldable1<TagOf<T>>::foldrMap1Strict(std::move(f), std::move(g), std::move(t));
}

}  // namespace Data::Foldable1

// ---------------------------------------------------------------------------
// NonEmpty

template <>
struct Data::Foldable1::Foldable1<Data::List::NonEmpty::NonEmptyF>
    : Foldable1Defaults<Data::List::NonEmpty::NonEmptyF> {
  // foldMap1 f (a :| as) = go a as
  //   where go x [] = f x;  go x (y:ys) = f x <> go y ys
  template <class A, class M>
  static Lazy<M> foldMap1(Fn<A, M> f, NonEmpty<A> ne) {
    return core::delay<M>([f, ne = std::move(ne)]() { return go_map(f, ne.head(), ne.tail()); });
  }

  // foldrMap1 f g (a :| as) = go a as
  //   where go x [] = f x;  go x (y:ys) = g x (go y ys)
  template <class A, class B>
  static Lazy<B> foldrMap1(Fn<A, B> f, Fn<A, Fn<B, B>> g, NonEmpty<A> ne) {
    return core::delay<B>(
        [f, g, ne = std::move(ne)]() { return go_right(f, g, ne.head(), ne.tail()); });
  }

  template <class A>
  static NonEmpty<A> toNonEmpty(NonEmpty<A> ne) {
    return ne;
  }

  template <class A>
  static Lazy<A> head(NonEmpty<A> ne) {
    return core::delay<A>([ne = std::move(ne)]() { return ne.head(); });
  }

  template <class A>
  static Lazy<A> last(NonEmpty<A> ne) {
    return core::delay<A>([ne = std::move(ne)]() mutable -> Lazy<A> {
      auto [cur, rest] = detail::uncons(std::move(ne));
      for (;;) {
        const Data::List::ListRep& r = rest.whnf();
        if (!r) return cur;
        cur = Lazy<A>(r->head);
        List<A> next(r->tail);
        rest = std::move(next);
      }
    });
  }

 private:
  template <class A, class M>
  static Lazy<M> go_map(const Fn<A, M>& f, Lazy<A> x, List<A> ys) {
    const Data::List::ListRep& r = ys.whnf();
    if (!r) return f.defer(x);
    Lazy<M> rest = core::delay<M>(
        [f, y = Lazy<A>(r->head), t = List<A>(r->tail)]() { return go_map(f, y, t); });
    return Semigroup<M>::sappend(f.defer(x), std::move(rest));
  }

  template <class A, class B>
  static Lazy<B> go_right(const Fn<A, B>& f, const Fn<A, Fn<B, B>>& g, Lazy<A> x, List<A> ys) {
    const Data::List::ListRep& r = ys.whnf();
    if (!r) return f.call(x);
    Lazy<B> rest = core::delay<B>(
        [f, g, y = Lazy<A>(r->head), t = List<A>(r->tail)]() { return go_right(f, g, y, t); });
    return g.call(x).force().call(std::move(rest));
  }
};
