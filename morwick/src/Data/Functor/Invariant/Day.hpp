// Invariant Day convolution: Day<F, G, A> of this namespace (not the
// covariant Data::Functor::Day::Day nor the contravariant
// Data::Functor::Contravariant::Day::Day) holds an F b, a G c, a function
// combining b and c into an a (as the covariant Day does) and a function
// splitting an a into (b, c) (as the contravariant Day does), for hidden b
// and c.  Forgetting one of the two functions gives the covariant or the
// contravariant Day (toCovariant, toContravariant).  Identity is the unit
// (intro1 / intro2, elim1 / elim2).
//
// The hidden types are erased to core::Any, all four fields kept
// unevaluated in their cells.  Building one reads the tags from the values
// and the hidden types from the functions:
//
//   Day d(x, y, k, s);   // x : F b, y : G c, k : Fn<b, Fn<c, a>>, s : Fn<a, Pair<b, c>>
//
// left(), right(), function() and split() give the fields at the erased
// type; each forces the Day, never the field.  Operations that take their
// argument apart return a Day computed on demand.  The splits built by
// assoc, disassoc and swapped never take a pair apart eagerly: each
// component is a deferred selection, so a consumer that needs one component
// evaluates only the splits on its path.
//
// Instance: Invariant, which touches neither side (so neither needs an
// instance of its own).  The instance code after the namespace spells it
// through the alias InvDayNs.
#pragma once

#include <type_traits>
#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Function.hpp"
#include "Data/Functor/Contravariant/Day.hpp"
#include "Data/Functor/Day.hpp"
#include "Data/Functor/Erased.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/Functor/Invariant.hpp"
#include "Data/Tuple.hpp"

namespace Data::Functor::Invariant::Day {

using core::Any;
using core::App;
using core::CellRef;
using core::Fn;
using core::Lazy;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
using Data::Tuple::Pair;

struct DayRep {
  CellRef left;   // App<F, b>
  CellRef right;  // App<G, c>
  CellRef fn;     // Fn<b, Fn<c, A>>
  CellRef split;  // Fn<A, Pair<b, c>>
};

template <class F, class G>
struct DayF;

template <class F, class G, class A>
class Day : public core::Data<DayRep> {
 public:
  using tag = DayF<F, G>;
  using elem = A;
  using Data::Data;

  // The constructor: no field is evaluated.
  template <class B, class C>
  static Day make(Lazy<App<F, B>> x, Lazy<App<G, C>> y, Lazy<Fn<B, Fn<C, A>>> k, Lazy<Fn<A, Pair<B, C>>> s) {
    return core::construct<Day>(DayRep{std::move(x).take_cell(), std::move(y).take_cell(), std::move(k).take_cell(),
                                       std::move(s).take_cell()});
  }

  // Day(x, y, k, s); x and y may be given as their Lazy handles.
  template <class FB, class GC, class B, class C>
    requires std::is_convertible_v<FB, Lazy<App<F, B>>> && std::is_convertible_v<GC, Lazy<App<G, C>>>
  Day(FB x, GC y, Fn<B, Fn<C, A>> k, Fn<A, Pair<B, C>> s)
      : Day(make<B, C>(Lazy<App<F, B>>(std::move(x)), Lazy<App<G, C>>(std::move(y)), std::move(k), std::move(s))) {}

  // The fields at the erased hidden types (these take the Day apart).
  App<F, Any> left() const { return App<F, Any>(whnf().left); }
  App<G, Any> right() const { return App<G, Any>(whnf().right); }
  Fn<Any, Fn<Any, A>> function() const { return Fn<Any, Fn<Any, A>>(whnf().fn); }
  Fn<A, Pair<Any, Any>> split() const { return Fn<A, Pair<Any, Any>>(whnf().split); }
};

template <class FB, class GC, class A, class B, class C>
Day(FB, GC, Fn<B, Fn<C, A>>, Fn<A, Pair<B, C>>)
    -> Day<core::TagOf<Erased::Unlazy<FB>>, core::TagOf<Erased::Unlazy<GC>>, A>;

template <class F, class G>
struct DayF {
  template <class A>
  using apply = Day<F, G, A>;
};

// A Day computed on demand (for operations that take their argument apart).
template <class F, class G, class A, class Code>
Day<F, G, A> day_later(Code code) {
  return Day<F, G, A>(core::delay<Day<F, G, A>>(std::move(code)));
}

namespace detail {

// λb c → f (k b c), as one composition: (f ∘) ∘ k.
template <class A, class B>
Fn<core::Any, Fn<core::Any, B>> post(Fn<A, B> f, Fn<core::Any, Fn<core::Any, A>> k) {
  Fn<Fn<core::Any, A>, Fn<core::Any, B>> after([f = std::move(f)](const Fn<core::Any, A>& g) { return core::compose(f, g); });
  return core::compose(after, k);
}

// The helpers of the covariant Day: the pairing function, k a b, and the
// halves of a pair each taken apart when demanded.
namespace Cov = Data::Functor::Day::detail;
using P = Pair<Any, Any>;

// (second p, first p), each a deferred selection.
inline P swapped_halves(const Lazy<P>& p) {
  return Data::Tuple::pair(Cov::second(p), Cov::first(p));
}

}  // namespace detail

// day x y = Day x y (,) id
template <class FA, class GB>
auto day(FA x, GB y) {
  using A = core::ElemOf<Erased::Unlazy<FA>>;
  using B = core::ElemOf<Erased::Unlazy<GB>>;
  using AB = Pair<A, B>;
  return Day(std::move(x), std::move(y),
             core::fn2<A, B, AB>([](Lazy<A> a, Lazy<B> b) { return Data::Tuple::pair(a, b); }), core::id<AB>());
}

// assoc (Day x (Day y z k2 s2) k1 s1) = Day (Day x y (,) id) z k' s', where
//   k' (b, c) d = k1 b (k2 c d)
//   s' a = ((b, c), d) with b = fst (s1 a), (c, d) = s2 (snd (s1 a)),
// every component of s' a a deferred selection.
template <class F, class G, class H, class A>
Day<DayF<F, G>, H, A> assoc(Day<F, DayF<G, H>, A> d) {
  using detail::P;
  namespace Cov = detail::Cov;
  return day_later<DayF<F, G>, H, A>([d = std::move(d)] {
    Day<G, H, Any> inner(d.right());
    Fn<Any, Fn<Any, A>> k1 = d.function();
    Fn<Any, Fn<Any, Any>> k2 = inner.function();
    Fn<A, P> s1 = d.split();
    Fn<Any, P> s2 = inner.split();
    Fn<P, Fn<Any, A>> k([k1, k2](Lazy<P> bc) {
      return Fn<Any, A>([k1, k2, bc](Lazy<Any> z) {
        return Cov::apply2(k1, Cov::first(bc), Cov::apply2_later(k2, Cov::second(bc), z));
      });
    });
    Fn<A, Pair<P, Any>> s([s1, s2](Lazy<A> a) {
      Lazy<P> p1 = s1.defer(std::move(a));
      Lazy<P> p2 = s2.defer(Cov::second(p1));
      return Data::Tuple::pair(Lazy<P>(Data::Tuple::pair(Cov::first(p1), Cov::first(p2))), Cov::second(p2));
    });
    Day<F, G, P> xy = Day<F, G, P>::template make<Any, Any>(d.left(), inner.left(), Cov::pairing(), core::id<P>());
    return Day<DayF<F, G>, H, A>::template make<P, Any>(xy, inner.right(), k, s);
  });
}

// disassoc (Day (Day x y k2 s2) z k1 s1) = Day x (Day y z (,) id) k' s', where
//   k' b (c, d) = k1 (k2 b c) d
//   s' a = (b, (c, d)) with d = snd (s1 a), (b, c) = s2 (fst (s1 a)).
template <class F, class G, class H, class A>
Day<F, DayF<G, H>, A> disassoc(Day<DayF<F, G>, H, A> d) {
  using detail::P;
  namespace Cov = detail::Cov;
  return day_later<F, DayF<G, H>, A>([d = std::move(d)] {
    Day<F, G, Any> inner(d.left());
    Fn<Any, Fn<Any, A>> k1 = d.function();
    Fn<Any, Fn<Any, Any>> k2 = inner.function();
    Fn<A, P> s1 = d.split();
    Fn<Any, P> s2 = inner.split();
    Fn<Any, Fn<P, A>> k([k1, k2](Lazy<Any> b) {
      return Fn<P, A>([k1, k2, b](Lazy<P> cd) {
        return Cov::apply2(k1, Cov::apply2_later(k2, b, Cov::first(cd)), Cov::second(cd));
      });
    });
    Fn<A, Pair<Any, P>> s([s1, s2](Lazy<A> a) {
      Lazy<P> p1 = s1.defer(std::move(a));
      Lazy<P> p2 = s2.defer(Cov::first(p1));
      return Data::Tuple::pair(Cov::first(p2), Lazy<P>(Data::Tuple::pair(Cov::second(p2), Cov::second(p1))));
    });
    Day<G, H, P> yz = Day<G, H, P>::template make<Any, Any>(inner.right(), d.right(), Cov::pairing(), core::id<P>());
    return Day<F, DayF<G, H>, A>::template make<Any, P>(inner.left(), yz, k, s);
  });
}

// swapped (Day x y k s) = Day y x (c, b ↦ k b c) (a ↦ swap (s a))
template <class F, class G, class A>
Day<G, F, A> swapped(Day<F, G, A> d) {
  return day_later<G, F, A>([d = std::move(d)] {
    Fn<A, detail::P> s = d.split();
    Fn<A, detail::P> t([s](Lazy<A> a) { return detail::swapped_halves(s.defer(std::move(a))); });
    return Day<G, F, A>::template make<Any, Any>(d.right(), d.left(), Data::Function::flip(d.function()), t);
  });
}

// intro1 x = Day (Identity ()) x (λ_ a → a) (a ↦ ((), a))
template <class FA, class F = core::TagOf<Erased::Unlazy<FA>>, class A = core::ElemOf<Erased::Unlazy<FA>>>
Day<IdentityF, F, A> intro1(FA x) {
  using U = std::monostate;
  return Day<IdentityF, F, A>::template make<U, A>(
      Data::Functor::Identity::identity(Lazy<U>(U{})), Lazy<App<F, A>>(std::move(x)),
      core::const_<U>(Lazy<Fn<A, A>>(core::id<A>())),
      Fn<A, Pair<U, A>>([](Lazy<A> a) { return Data::Tuple::pair(Lazy<U>(U{}), a); }));
}

// intro2 x = Day x (Identity ()) (λa _ → a) (a ↦ (a, ()))
template <class FA, class F = core::TagOf<Erased::Unlazy<FA>>, class A = core::ElemOf<Erased::Unlazy<FA>>>
Day<F, IdentityF, A> intro2(FA x) {
  using U = std::monostate;
  return Day<F, IdentityF, A>::template make<A, U>(
      Lazy<App<F, A>>(std::move(x)), Data::Functor::Identity::identity(Lazy<U>(U{})),
      Fn<A, Fn<U, A>>([](Lazy<A> a) { return core::const_<U>(a); }),
      Fn<A, Pair<A, U>>([](Lazy<A> a) { return Data::Tuple::pair(a, Lazy<U>(U{})); }));
}

// elim1 (Day (Identity b) y k s) = invmap (k b) (snd ∘ s) y; k b is formed
// once.
template <class F, class A>
  requires Data::Functor::Invariant::IsInvariant<F>
App<F, A> elim1(Day<IdentityF, F, A> d) {
  using R = App<F, A>;
  return R(core::delay<R>([d = std::move(d)] {
    Lazy<Any> b = core::delay<Any>([i = Identity<Any>(d.left())] { return i.run(); });
    Fn<Any, A> kb(d.function().defer(b));
    Fn<A, detail::P> s = d.split();
    Fn<A, Any> back([s](Lazy<A> a) { return detail::Cov::second(s.defer(std::move(a))); });
    return Data::Functor::Invariant::Invariant<F>::invmap(kb, back, d.right());
  }));
}

// elim2 (Day x (Identity c) k s) = invmap (b ↦ k b c) (fst ∘ s) x
template <class F, class A>
  requires Data::Functor::Invariant::IsInvariant<F>
App<F, A> elim2(Day<F, IdentityF, A> d) {
  using R = App<F, A>;
  return R(core::delay<R>([d = std::move(d)] {
    Lazy<Any> c = core::delay<Any>([i = Identity<Any>(d.right())] { return i.run(); });
    Fn<Any, Fn<Any, A>> k = d.function();
    Fn<Any, A> kc([k, c](Lazy<Any> b) { return detail::Cov::apply2(k, b, c); });
    Fn<A, detail::P> s = d.split();
    Fn<A, Any> back([s](Lazy<A> a) { return detail::Cov::first(s.defer(std::move(a))); });
    return Data::Functor::Invariant::Invariant<F>::invmap(kc, back, d.left());
  }));
}

// trans1 n (Day x y k s) = Day (n x) y k s; n runs when the first side is
// demanded.  n is a natural transformation written over its element type;
// the new tag is that of its result unless named: trans1<F2>(n, d).
template <class F2 = Erased::FromValue, class N, class F, class G, class A>
auto trans1(N n, Day<F, G, A> d) {
  using To = typename Data::Functor::Day::detail::NaturalTag<F2, N, F>::type;
  return day_later<To, G, A>([n = std::move(n), d = std::move(d)] {
    return Day<To, G, A>::template make<Any, Any>(detail::Cov::natural_later<To, F>(n, d.left()), d.right(),
                                                 d.function(), d.split());
  });
}

// trans2 n (Day x y k s) = Day x (n y) k s
template <class G2 = Erased::FromValue, class N, class F, class G, class A>
auto trans2(N n, Day<F, G, A> d) {
  using To = typename Data::Functor::Day::detail::NaturalTag<G2, N, G>::type;
  return day_later<F, To, A>([n = std::move(n), d = std::move(d)] {
    return Day<F, To, A>::template make<Any, Any>(d.left(), detail::Cov::natural_later<To, G>(n, d.right()),
                                                 d.function(), d.split());
  });
}

// toContravariant (Day x y k s) = the contravariant Day x y s
template <class F, class G, class A>
Data::Functor::Contravariant::Day::Day<F, G, A> toContravariant(Day<F, G, A> d) {
  using C = Data::Functor::Contravariant::Day::Day<F, G, A>;
  return Data::Functor::Contravariant::Day::day_later<F, G, A>(
      [d = std::move(d)] { return C::template make<Any, Any>(d.left(), d.right(), d.split()); });
}

// toCovariant (Day x y k s) = the covariant Day x y k
template <class F, class G, class A>
Data::Functor::Day::Day<F, G, A> toCovariant(Day<F, G, A> d) {
  using C = Data::Functor::Day::Day<F, G, A>;
  return Data::Functor::Day::day_later<F, G, A>(
      [d = std::move(d)] { return C::template make<Any, Any>(d.left(), d.right(), d.function()); });
}

}  // namespace Data::Functor::Invariant::Day

// The instance code below names the namespace through this alias.
namespace InvDayNs = ::Data::Functor::Invariant::Day;

// invmap f g (Day x y k s) = Day x y (b, c ↦ f (k b c)) (s ∘ g): k b is
// shared across the second argument; x and y are not touched.
template <class F, class G>
struct Data::Functor::Invariant::Invariant<InvDayNs::DayF<F, G>> {
  template <class A, class B>
  static InvDayNs::Day<F, G, B> invmap(Fn<A, B> f, Fn<B, A> g, InvDayNs::Day<F, G, A> d) {
    return InvDayNs::day_later<F, G, B>([f = std::move(f), g = std::move(g), d = std::move(d)] {
      return InvDayNs::Day<F, G, B>::template make<core::Any, core::Any>(
          d.left(), d.right(), InvDayNs::detail::post(f, d.function()), core::compose(d.split(), g));
    });
  }
};
