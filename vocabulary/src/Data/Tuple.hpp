// Lazy pairs and triples.  Building one never forces its components.
//
// The functor of pairs is PairF<A>: pairs whose first component has the
// fixed type A, mapped over their second.  Its instances take the pair apart
// the way the standard ones do: fmap, <*>, >>= look at the pair constructor
// (not at its components) when their result is demanded; extract looks at the
// constructor; duplicate and extend are lazy in the pair: they do not look at
// it at all.  Apply and Bind need a Semigroup of the first component,
// Applicative and Monad a Monoid.
//
// Triples are the functor TripleF<A, B>, mapped over their third component.
//
// Instances for PairF<A>: Functor, Comonad, ComonadApply (with a Semigroup of A), Extend, Foldable (one element;
// length and null never look at the pair), Traversable, Foldable1,
// Traversable1; Apply and Bind with a Semigroup of A; Applicative, Monad,
// MonadFix with a Monoid of A; Eq1 and Ord1 with Eq / Ord of A.  For TripleF<A, B>: Functor.  For the pair and
// triple types: Eq, Ord (lexicographic), Semigroup, Monoid (componentwise),
// Show and Read in the form `(1,2)`, `(1,2,3)`.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Comonad.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Fix.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Foldable1.hpp"
#include "Data/Functor/Classes.hpp"
#include "Data/Functor/Extend.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Data/Semigroup/Traversable.hpp"
#include "Data/Traversable.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Data::Tuple {

using core::CellRef;
using core::Fn;
using core::Lazy;

struct PairRep {
  CellRef first;
  CellRef second;
};

template <class A>
struct PairF;

template <class A, class B>
class Pair : public core::Data<PairRep> {
 public:
  using tag = PairF<A>;
  using elem = B;
  using Data::Data;

  static Pair make(Lazy<A> a, Lazy<B> b) {
    return core::construct<Pair>(PairRep{std::move(a).take_cell(), std::move(b).take_cell()});
  }
  // The components (forces the pair constructor only).
  Lazy<A> first() const { return Lazy<A>(whnf().first); }
  Lazy<B> second() const { return Lazy<B>(whnf().second); }
};

template <class A>
struct PairF {
  template <class B>
  using apply = Pair<A, B>;
};

// The component types of a pair type.
template <class P>
struct PairParts;
template <class A, class B>
struct PairParts<Pair<A, B>> {
  using first = A;
  using second = B;
};

template <class A, class B>
Pair<A, B> pair(Lazy<A> a, Lazy<B> b) {
  return Pair<A, B>::make(std::move(a), std::move(b));
}

// fst, snd, swap, curry and uncurry are function objects, not functions:
// argument-dependent lookup does not find objects, so a client's own `fst`
// is never outranked by this one when it calls `fst(p)` unqualified.
namespace detail {

struct Fst {
  template <class A, class B>
  Lazy<A> operator()(const Pair<A, B>& p) const {
    return p.first();
  }
};
struct Snd {
  template <class A, class B>
  Lazy<B> operator()(const Pair<A, B>& p) const {
    return p.second();
  }
};

// swap (a, b) = (b, a): the new pair is built when demanded, from the old
// pair's constructor.
struct Swap {
  template <class A, class B>
  Pair<B, A> operator()(Pair<A, B> p) const {
    return core::delay<Pair<B, A>>([p = std::move(p)]() {
      const PairRep& r = p.whnf();
      return PairRep{r.second, r.first};
    });
  }
};

// curry f a b = f (a, b)
struct Curry {
  template <class A, class B, class C>
  Fn<A, Fn<B, C>> operator()(Fn<Pair<A, B>, C> f) const {
    return Fn<A, Fn<B, C>>([f = std::move(f)](Lazy<A> a) {
      return Fn<B, C>([f, a](Lazy<B> b) { return f.call(pair(a, std::move(b))); });
    });
  }
};

// uncurry f p = f (fst p) (snd p): p is taken apart only when f demands a
// component.
struct Uncurry {
  template <class A, class B, class C>
  Fn<Pair<A, B>, C> operator()(Fn<A, Fn<B, C>> f) const {
    return Fn<Pair<A, B>, C>([f = std::move(f)](const Pair<A, B>& p) {
      return f.call(core::delay<A>([p] { return p.first(); }))
          .force().call(core::delay<B>([p] { return p.second(); }));
    });
  }
};

}  // namespace detail

inline constexpr detail::Fst fst{};
inline constexpr detail::Snd snd{};
inline constexpr detail::Swap swap{};
inline constexpr detail::Curry curry{};
inline constexpr detail::Uncurry uncurry{};

struct TripleRep {
  CellRef first;
  CellRef second;
  CellRef third;
};

template <class A, class B>
struct TripleF;

template <class A, class B, class C>
class Triple : public core::Data<TripleRep> {
 public:
  using tag = TripleF<A, B>;
  using elem = C;
  using Data::Data;

  static Triple make(Lazy<A> a, Lazy<B> b, Lazy<C> c) {
    return core::construct<Triple>(
        TripleRep{std::move(a).take_cell(), std::move(b).take_cell(), std::move(c).take_cell()});
  }
  Lazy<A> first() const { return Lazy<A>(whnf().first); }
  Lazy<B> second() const { return Lazy<B>(whnf().second); }
  Lazy<C> third() const { return Lazy<C>(whnf().third); }
};

template <class A, class B>
struct TripleF {
  template <class C>
  using apply = Triple<A, B, C>;
};

template <class A, class B, class C>
Triple<A, B, C> triple(Lazy<A> a, Lazy<B> b, Lazy<C> c) {
  return Triple<A, B, C>::make(std::move(a), std::move(b), std::move(c));
}

namespace detail {

// fst p, computed when demanded: p is not looked at before then.
template <class A, class B>
CellRef fst_later(Pair<A, B> p) {
  return core::delay<A>([p = std::move(p)] { return p.first(); }).take_cell();
}

// f x, computed when demanded: f itself is not forced before then.
template <class A, class B>
CellRef apply_later(CellRef f, CellRef x) {
  return core::delay<B>([f = std::move(f), x = std::move(x)]() {
           return core::view<Fn<A, B>>(f.get()).call(Lazy<A>(x));
         }).take_cell();
}

template <class A>
CellRef sappend_later(const CellRef& u, const CellRef& v) {
  return Data::Semigroup::Semigroup<A>::sappend(Lazy<A>(u), Lazy<A>(v)).take_cell();
}

// fmap f (a, b) = (a, f b)
template <class A, class B, class C>
Pair<A, C> fmap(Fn<B, C> f, Pair<A, B> p) {
  return core::delay<Pair<A, C>>([f = std::move(f), p = std::move(p)]() {
    const PairRep& r = p.whnf();
    return PairRep{r.first, f.base()->defer(r.second.get())};
  });
}

// (u, f) <*> (v, x) = (u <> v, f x)
template <class A, class B, class C>
Pair<A, C> ap(Pair<A, Fn<B, C>> pf, Pair<A, B> px) {
  return core::delay<Pair<A, C>>([pf = std::move(pf), px = std::move(px)]() {
    const PairRep& f = pf.whnf();
    const PairRep& x = px.whnf();
    return PairRep{sappend_later<A>(f.first, x.first), apply_later<B, C>(f.second, x.second)};
  });
}

// (u, a) >>= k = case k a of (v, b) -> (u <> v, b)
template <class A, class B, class C>
Pair<A, C> bind(Pair<A, B> p, Fn<B, Pair<A, C>> k) {
  return core::delay<Pair<A, C>>([p = std::move(p), k = std::move(k)]() {
    const PairRep& r = p.whnf();
    Pair<A, C> q = k.call(Lazy<B>(r.second));
    const PairRep& s = q.whnf();
    return PairRep{sappend_later<A>(r.first, s.first), s.second};
  });
}

// extend f p = (fst p, f p)
template <class A, class B, class C>
Pair<A, C> extend(Fn<Pair<A, B>, C> f, Pair<A, B> p) {
  CellRef b = f.defer(p).take_cell();
  return core::construct<Pair<A, C>>(PairRep{fst_later(std::move(p)), std::move(b)});
}

// duplicate p = (fst p, p)
template <class A, class B>
Pair<A, Pair<A, B>> duplicate(Pair<A, B> p) {
  CellRef whole = p.cell_ref();
  return core::construct<Pair<A, Pair<A, B>>>(PairRep{fst_later(std::move(p)), std::move(whole)});
}

}  // namespace detail

}  // namespace Data::Tuple

// ---------------------------------------------------------------------------
// Pairs

template <class A>
struct Data::Functor::Functor<Data::Tuple::PairF<A>> : FunctorDefaults<Data::Tuple::PairF<A>> {
  template <class B, class C>
  static Data::Tuple::Pair<A, C> fmap(Fn<B, C> f, Data::Tuple::Pair<A, B> p) {
    return Data::Tuple::detail::fmap(std::move(f), std::move(p));
  }
};

template <class A>
struct Control::Comonad::Comonad<Data::Tuple::PairF<A>> : ComonadDefaults<Data::Tuple::PairF<A>> {
  template <class B>
  static Lazy<B> extract(Data::Tuple::Pair<A, B> p) {
    return p.second();
  }
  template <class B>
  static Data::Tuple::Pair<A, Data::Tuple::Pair<A, B>> duplicate(Data::Tuple::Pair<A, B> p) {
    return Data::Tuple::detail::duplicate(std::move(p));
  }
  template <class B, class C>
  static Data::Tuple::Pair<A, C> extend(Fn<Data::Tuple::Pair<A, B>, C> f, Data::Tuple::Pair<A, B> p) {
    return Data::Tuple::detail::extend(std::move(f), std::move(p));
  }
};

// (u, f) <@> (v, x) = (u <> v, f x), as <*>
template <class A>
  requires Data::Semigroup::IsSemigroup<A>
struct Control::Comonad::ComonadApply<Data::Tuple::PairF<A>> : ComonadApplyDefaults<Data::Tuple::PairF<A>> {
  template <class B, class C>
  static Data::Tuple::Pair<A, C> capply(Data::Tuple::Pair<A, Fn<B, C>> f, Data::Tuple::Pair<A, B> x) {
    return Data::Tuple::detail::ap(std::move(f), std::move(x));
  }
};

template <class A>
struct Data::Functor::Extend::Extend<Data::Tuple::PairF<A>> : ExtendDefaults<Data::Tuple::PairF<A>> {
  template <class B>
  static Tuple::Pair<A, Tuple::Pair<A, B>> duplicated(Tuple::Pair<A, B> p) {
    return Tuple::detail::duplicate(std::move(p));
  }
  template <class B, class C>
  static Tuple::Pair<A, C> extended(Fn<Tuple::Pair<A, B>, C> f, Tuple::Pair<A, B> p) {
    return Tuple::detail::extend(std::move(f), std::move(p));
  }
};

template <class A>
  requires Data::Semigroup::IsSemigroup<A>
struct Data::Functor::Apply::Apply<Data::Tuple::PairF<A>> : ApplyDefaults<Data::Tuple::PairF<A>> {
  template <class B, class C>
  static Tuple::Pair<A, C> apply(Tuple::Pair<A, Fn<B, C>> f, Tuple::Pair<A, B> x) {
    return Tuple::detail::ap(std::move(f), std::move(x));
  }
};

template <class A>
  requires Data::Semigroup::IsSemigroup<A>
struct Data::Functor::Bind::Bind<Data::Tuple::PairF<A>> : BindDefaults<Data::Tuple::PairF<A>> {
  template <class B, class C>
  static Tuple::Pair<A, C> bindB(Tuple::Pair<A, B> p, Fn<B, Tuple::Pair<A, C>> k) {
    return Tuple::detail::bind(std::move(p), std::move(k));
  }
};

// pure b = (mempty, b)
template <class A>
  requires Data::Monoid::IsMonoid<A>
struct Control::Applicative::Applicative<Data::Tuple::PairF<A>>
    : ApplicativeDefaults<Data::Tuple::PairF<A>> {
  template <class B>
  static Data::Tuple::Pair<A, B> pure(Lazy<B> b) {
    return Data::Tuple::pair(Data::Monoid::Monoid<A>::mempty(), std::move(b));
  }
  template <class B, class C>
  static Data::Tuple::Pair<A, C> ap(Data::Tuple::Pair<A, Fn<B, C>> f, Data::Tuple::Pair<A, B> x) {
    return Data::Tuple::detail::ap(std::move(f), std::move(x));
  }
};

template <class A>
  requires Data::Monoid::IsMonoid<A>
struct Control::Monad::Monad<Data::Tuple::PairF<A>> : MonadDefaults<Data::Tuple::PairF<A>> {
  template <class B, class C>
  static Data::Tuple::Pair<A, C> bind(Data::Tuple::Pair<A, B> p, Fn<B, Data::Tuple::Pair<A, C>> k) {
    return Data::Tuple::detail::bind(std::move(p), std::move(k));
  }
};

// mfix f = let a = f (snd a) in a
template <class A>
  requires Data::Monoid::IsMonoid<A>
struct Control::Monad::Fix::MonadFix<Data::Tuple::PairF<A>> {
  using monad = Control::Monad::Monad<Data::Tuple::PairF<A>>;
  template <class B>
  static Data::Tuple::Pair<A, B> mfix(Fn<B, Data::Tuple::Pair<A, B>> f) {
    using P = Data::Tuple::Pair<A, B>;
    return P(core::fix<P>([f](Lazy<P> self) -> P {
      return f.call(core::delay<B>([self]() { return P(self).second(); }));
    }));
  }
};

// ---------------------------------------------------------------------------
// Triples

// fmap f (a, b, c) = (a, b, f c)
template <class A, class B>
struct Data::Functor::Functor<Data::Tuple::TripleF<A, B>>
    : FunctorDefaults<Data::Tuple::TripleF<A, B>> {
  template <class C, class D>
  static Data::Tuple::Triple<A, B, D> fmap(Fn<C, D> f, Data::Tuple::Triple<A, B, C> t) {
    return core::delay<Data::Tuple::Triple<A, B, D>>([f = std::move(f), t = std::move(t)]() {
      const Data::Tuple::TripleRep& r = t.whnf();
      return Data::Tuple::TripleRep{r.first, r.second, f.base()->defer(r.third.get())};
    });
  }
};

// ---------------------------------------------------------------------------
// Semigroup and Monoid, componentwise:
//   (a, b) <> (a', b') = (a <> a', b <> b');  mempty = (mempty, mempty)

template <class A, class B>
  requires Data::Semigroup::IsSemigroup<A> && Data::Semigroup::IsSemigroup<B>
struct Data::Semigroup::Semigroup<Data::Tuple::Pair<A, B>>
    : SemigroupDefaults<Data::Tuple::Pair<A, B>> {
  using P = Data::Tuple::Pair<A, B>;
  static Lazy<P> sappend(Lazy<P> x, Lazy<P> y) {
    return core::delay<P>([x = std::move(x), y = std::move(y)]() {
      const Data::Tuple::PairRep& r = P(x).whnf();
      const Data::Tuple::PairRep& s = P(y).whnf();
      return Data::Tuple::PairRep{Data::Tuple::detail::sappend_later<A>(r.first, s.first),
                                  Data::Tuple::detail::sappend_later<B>(r.second, s.second)};
    });
  }
};

template <class A, class B>
  requires Data::Monoid::IsMonoid<A> && Data::Monoid::IsMonoid<B>
struct Data::Monoid::Monoid<Data::Tuple::Pair<A, B>> : MonoidDefaults<Data::Tuple::Pair<A, B>> {
  static Lazy<Data::Tuple::Pair<A, B>> mempty() {
    return Data::Tuple::pair(Monoid<A>::mempty(), Monoid<B>::mempty());
  }
};

template <class A, class B, class C>
  requires Data::Semigroup::IsSemigroup<A> && Data::Semigroup::IsSemigroup<B> &&
           Data::Semigroup::IsSemigroup<C>
struct Data::Semigroup::Semigroup<Data::Tuple::Triple<A, B, C>>
    : SemigroupDefaults<Data::Tuple::Triple<A, B, C>> {
  using T = Data::Tuple::Triple<A, B, C>;
  static Lazy<T> sappend(Lazy<T> x, Lazy<T> y) {
    return core::delay<T>([x = std::move(x), y = std::move(y)]() {
      const Data::Tuple::TripleRep& r = T(x).whnf();
      const Data::Tuple::TripleRep& s = T(y).whnf();
      return Data::Tuple::TripleRep{Data::Tuple::detail::sappend_later<A>(r.first, s.first),
                                    Data::Tuple::detail::sappend_later<B>(r.second, s.second),
                                    Data::Tuple::detail::sappend_later<C>(r.third, s.third)};
    });
  }
};

template <class A, class B, class C>
  requires Data::Monoid::IsMonoid<A> && Data::Monoid::IsMonoid<B> && Data::Monoid::IsMonoid<C>
struct Data::Monoid::Monoid<Data::Tuple::Triple<A, B, C>>
    : MonoidDefaults<Data::Tuple::Triple<A, B, C>> {
  static Lazy<Data::Tuple::Triple<A, B, C>> mempty() {
    return Data::Tuple::triple(Monoid<A>::mempty(), Monoid<B>::mempty(), Monoid<C>::mempty());
  }
};

// ---------------------------------------------------------------------------
// Folding and traversing the second component

template <class A>
struct Data::Foldable::Foldable<Data::Tuple::PairF<A>> : FoldableDefaults<Data::Tuple::PairF<A>> {
  // foldMap f (_, y) = f y
  template <class B, class M>
  static Lazy<M> foldMap(Fn<B, M> f, Data::Tuple::Pair<A, B> p) {
    return core::delay<M>([f = std::move(f), p = std::move(p)]() { return f.call(p.second()); });
  }
  // foldr f z (_, y) = f y z
  template <class B, class C>
  static Lazy<C> foldr(Fn<B, Fn<C, C>> f, Lazy<C> z, Data::Tuple::Pair<A, B> p) {
    return core::delay<C>(
        [f = std::move(f), z = std::move(z), p = std::move(p)]() { return f.call(p.second()).force().call(z); });
  }
  template <class B>
  static List<B> toList(Data::Tuple::Pair<A, B> p) {
    return Data::List::delay_list<B>([p = std::move(p)]() { return List<B>::cons(p.second(), List<B>()); });
  }
  // length _ = 1;  null _ = False
  template <class B>
  static std::ptrdiff_t length(Data::Tuple::Pair<A, B>) {
    return 1;
  }
  template <class B>
  static bool null(Data::Tuple::Pair<A, B>) {
    return false;
  }
};

// traverse f (x, y) = (,) x <$> f y
template <class A>
struct Data::Traversable::Traversable<Data::Tuple::PairF<A>> : TraversableDefaults<Data::Tuple::PairF<A>> {
  template <class G, class B, class GC>
  static App<G, Data::Tuple::Pair<A, ElemOf<GC>>> traverse(Fn<B, GC> f, Data::Tuple::Pair<A, B> p) {
    using C = ElemOf<GC>;
    using PC = Data::Tuple::Pair<A, C>;
    using GP = App<G, PC>;
    return detail::deferred<GP>([f = std::move(f), p = std::move(p)]() -> GP {
      const Data::Tuple::PairRep& r = p.whnf();
      GC y = detail::settle<GC>(f.defer(Lazy<B>(r.second)));
      core::CellRef x = r.first;
      return Functor<G>::fmap(Fn<C, PC>([x](Lazy<C> c) { return Data::Tuple::pair(Lazy<A>(x), std::move(c)); }),
                              std::move(y));
    });
  }
};

// One element: the fold and traversal above need no identity and no pure.
template <class A>
struct Data::Foldable1::Foldable1<Data::Tuple::PairF<A>> : Foldable1Defaults<Data::Tuple::PairF<A>> {
  template <class B, class M>
  static Lazy<M> foldMap1(Fn<B, M> f, Data::Tuple::Pair<A, B> p) {
    return Data::Foldable::Foldable<Data::Tuple::PairF<A>>::foldMap(std::move(f), std::move(p));
  }
};

template <class A>
struct Data::Semigroup::Traversable::Traversable1<Data::Tuple::PairF<A>>
    : Traversable1Defaults<Data::Tuple::PairF<A>> {
  template <class G, class B, class GC>
  static App<G, Data::Tuple::Pair<A, ElemOf<GC>>> traverse1(Fn<B, GC> f, Data::Tuple::Pair<A, B> p) {
    return Data::Traversable::Traversable<Data::Tuple::PairF<A>>::template traverse<G>(std::move(f), std::move(p));
  }
};

// ---------------------------------------------------------------------------
// Comparing: lexicographic, a component forced only when the ones before it
// are equal.

namespace Data::Tuple::detail {

template <class T>
bool eq_cells(const CellRef& a, const CellRef& b) {
  return Data::Eq::Eq<T>::eq(core::view<T>(a.get()), core::view<T>(b.get()));
}
template <class T>
Data::Ord::Ordering compare_cells(const CellRef& a, const CellRef& b) {
  return Data::Ord::Ord<T>::compare(core::view<T>(a.get()), core::view<T>(b.get()));
}

}  // namespace Data::Tuple::detail

template <class A, class B>
  requires Data::Eq::IsEq<A> && Data::Eq::IsEq<B>
struct Data::Eq::Eq<Data::Tuple::Pair<A, B>> : EqDefaults<Data::Tuple::Pair<A, B>> {
  static bool eq(const Data::Tuple::Pair<A, B>& x, const Data::Tuple::Pair<A, B>& y) {
    const Data::Tuple::PairRep& r = x.whnf();
    const Data::Tuple::PairRep& s = y.whnf();
    return Data::Tuple::detail::eq_cells<A>(r.first, s.first) && Data::Tuple::detail::eq_cells<B>(r.second, s.second);
  }
};

template <class A, class B>
  requires Data::Ord::IsOrd<A> && Data::Ord::IsOrd<B>
struct Data::Ord::Ord<Data::Tuple::Pair<A, B>> : OrdDefaults<Data::Tuple::Pair<A, B>> {
  static Ordering compare(const Data::Tuple::Pair<A, B>& x, const Data::Tuple::Pair<A, B>& y) {
    const Data::Tuple::PairRep& r = x.whnf();
    const Data::Tuple::PairRep& s = y.whnf();
    Ordering o = Data::Tuple::detail::compare_cells<A>(r.first, s.first);
    return o != Ordering::EQ ? o : Data::Tuple::detail::compare_cells<B>(r.second, s.second);
  }
};

template <class A, class B, class C>
  requires Data::Eq::IsEq<A> && Data::Eq::IsEq<B> && Data::Eq::IsEq<C>
struct Data::Eq::Eq<Data::Tuple::Triple<A, B, C>> : EqDefaults<Data::Tuple::Triple<A, B, C>> {
  static bool eq(const Data::Tuple::Triple<A, B, C>& x, const Data::Tuple::Triple<A, B, C>& y) {
    const Data::Tuple::TripleRep& r = x.whnf();
    const Data::Tuple::TripleRep& s = y.whnf();
    return Data::Tuple::detail::eq_cells<A>(r.first, s.first) && Data::Tuple::detail::eq_cells<B>(r.second, s.second) &&
           Data::Tuple::detail::eq_cells<C>(r.third, s.third);
  }
};

template <class A, class B, class C>
  requires Data::Ord::IsOrd<A> && Data::Ord::IsOrd<B> && Data::Ord::IsOrd<C>
struct Data::Ord::Ord<Data::Tuple::Triple<A, B, C>> : OrdDefaults<Data::Tuple::Triple<A, B, C>> {
  static Ordering compare(const Data::Tuple::Triple<A, B, C>& x, const Data::Tuple::Triple<A, B, C>& y) {
    const Data::Tuple::TripleRep& r = x.whnf();
    const Data::Tuple::TripleRep& s = y.whnf();
    Ordering o = Data::Tuple::detail::compare_cells<A>(r.first, s.first);
    if (o != Ordering::EQ) return o;
    o = Data::Tuple::detail::compare_cells<B>(r.second, s.second);
    return o != Ordering::EQ ? o : Data::Tuple::detail::compare_cells<C>(r.third, s.third);
  }
};

// liftEq eq (a, x) (b, y) = a == b && eq x y
template <class A>
  requires Data::Eq::IsEq<A>
struct Data::Functor::Classes::Eq1<Data::Tuple::PairF<A>> {
  template <class B, class C>
  static bool liftEq(Fn<B, Fn<C, bool>> eq, Data::Tuple::Pair<A, B> x, Data::Tuple::Pair<A, C> y) {
    const Data::Tuple::PairRep& r = x.whnf();
    const Data::Tuple::PairRep& s = y.whnf();
    return Data::Tuple::detail::eq_cells<A>(r.first, s.first) && eq.call(Lazy<B>(r.second)).force().call(Lazy<C>(s.second)).force();
  }
};

template <class A>
  requires Data::Ord::IsOrd<A>
struct Data::Functor::Classes::Ord1<Data::Tuple::PairF<A>> {
  using eq1 = Eq1<Data::Tuple::PairF<A>>;
  template <class B, class C>
  static Ordering liftCompare(Fn<B, Fn<C, Ordering>> cmp, Data::Tuple::Pair<A, B> x, Data::Tuple::Pair<A, C> y) {
    const Data::Tuple::PairRep& r = x.whnf();
    const Data::Tuple::PairRep& s = y.whnf();
    Ordering o = Data::Tuple::detail::compare_cells<A>(r.first, s.first);
    return o != Ordering::EQ ? o : cmp.call(Lazy<B>(r.second)).force().call(Lazy<C>(s.second)).force();
  }
};

// ---------------------------------------------------------------------------
// Text: `(a,b)` and `(a,b,c)`, each component at precedence 0.

namespace Data::Tuple::detail {

template <class T>
void show_component(const CellRef& c, std::string& out) {
  Text::Show::Show<T>::showsPrec(0, core::view<T>(c.get()), out);
}

// "(" components ")": read_parts reads the components (each at precedence 0,
// separated by commas) and builds the tuple.
template <class T, class ReadParts>
Text::Read::Parses<T> read_tuple(std::string_view s, ReadParts read_parts) {
  Text::Read::Parses<T> out;
  auto open = Text::Read::expectPunc(s, '(');
  if (!open) return out;
  for (auto& [value, rest] : read_parts(*open))
    if (auto close = Text::Read::expectPunc(rest, ')')) out.emplace_back(value, *close);
  return out;
}

// The parses of a component followed by a comma.
template <class X>
Text::Read::Parses<X> before_comma(std::string_view s) {
  Text::Read::Parses<X> out;
  for (auto& [x, rest] : Text::Read::Read<X>::readsPrec(0, s))
    if (auto comma = Text::Read::expectPunc(rest, ',')) out.emplace_back(std::move(x), *comma);
  return out;
}

}  // namespace Data::Tuple::detail

template <class A, class B>
  requires Text::Show::IsShow<A> && Text::Show::IsShow<B>
struct Text::Show::Show<Data::Tuple::Pair<A, B>> : ShowDefaults<Data::Tuple::Pair<A, B>> {
  static void showsPrec(int, const Data::Tuple::Pair<A, B>& p, std::string& out) {
    const Data::Tuple::PairRep& r = p.whnf();
    out.push_back('(');
    Data::Tuple::detail::show_component<A>(r.first, out);
    out.push_back(',');
    Data::Tuple::detail::show_component<B>(r.second, out);
    out.push_back(')');
  }
};

template <class A, class B, class C>
  requires Text::Show::IsShow<A> && Text::Show::IsShow<B> && Text::Show::IsShow<C>
struct Text::Show::Show<Data::Tuple::Triple<A, B, C>> : ShowDefaults<Data::Tuple::Triple<A, B, C>> {
  static void showsPrec(int, const Data::Tuple::Triple<A, B, C>& t, std::string& out) {
    const Data::Tuple::TripleRep& r = t.whnf();
    out.push_back('(');
    Data::Tuple::detail::show_component<A>(r.first, out);
    out.push_back(',');
    Data::Tuple::detail::show_component<B>(r.second, out);
    out.push_back(',');
    Data::Tuple::detail::show_component<C>(r.third, out);
    out.push_back(')');
  }
};

template <class A, class B>
  requires Text::Read::IsRead<A> && Text::Read::IsRead<B>
struct Text::Read::Read<Data::Tuple::Pair<A, B>> : ReadDefaults<Data::Tuple::Pair<A, B>> {
  using P = Data::Tuple::Pair<A, B>;
  static Parses<P> readsPrec(int d, std::string_view s) {
    return parens([](int, std::string_view t) {
      return Data::Tuple::detail::read_tuple<P>(t, [](std::string_view u) {
        Parses<P> out;
        for (auto& [a, r1] : Data::Tuple::detail::before_comma<A>(u))
          for (auto& [b, r2] : Read<B>::readsPrec(0, r1))
            out.emplace_back(Data::Tuple::pair(core::Lazy<A>(a), core::Lazy<B>(std::move(b))), r2);
        return out;
      });
    })(d, s);
  }
};

template <class A, class B, class C>
  requires Text::Read::IsRead<A> && Text::Read::IsRead<B> && Text::Read::IsRead<C>
struct Text::Read::Read<Data::Tuple::Triple<A, B, C>> : ReadDefaults<Data::Tuple::Triple<A, B, C>> {
  using T3 = Data::Tuple::Triple<A, B, C>;
  static Parses<T3> readsPrec(int d, std::string_view s) {
    return parens([](int, std::string_view t) {
      return Data::Tuple::detail::read_tuple<T3>(t, [](std::string_view u) {
        Parses<T3> out;
        for (auto& [a, r1] : Data::Tuple::detail::before_comma<A>(u))
          for (auto& [b, r2] : Data::Tuple::detail::before_comma<B>(r1))
            for (auto& [c, r3] : Read<C>::readsPrec(0, r2))
              out.emplace_back(
                  Data::Tuple::triple(core::Lazy<A>(a), core::Lazy<B>(b), core::Lazy<C>(std::move(c))), r3);
        return out;
      });
    })(d, s);
  }
};
