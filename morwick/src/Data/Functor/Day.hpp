// Day convolution: Day<F, G, A> holds an `F b`, a `G c` and a function
// b -> c -> a, for hidden b and c.  It combines two functors position-wise;
// applicative functors are its monoids (dap collapses Day F F into F, with
// Identity as the unit: intro1/2, elim1/2), and assoc / disassoc / swapped
// are its associativity and symmetry.
//
// The hidden types are erased to core::Any: the values are an App<F, Any>
// and an App<G, Any>, the function an Fn<Any, Fn<Any, A>>, all three kept
// unevaluated in their cells (F's and G's values and functions share one
// representation at every element type, so nothing is converted).
//
// Building one: the constructor reads its tags from the values and its
// hidden types from the function,
//
//   Fn<long, Fn<std::string, long>> k = ...;
//   Day d(xs, names, k);                      // Day<ListF, MaybeF, long>
//
// and Day<F, G, A>(x, y, k) names the tags (for a tag whose values are
// another type constructor's values).  left(), right() and function() give
// the fields at the erased type; each forces the Day, never the field.
//
// Operations that take their argument apart return a Day computed on demand
// (day_later), so an undefined argument gives an undefined result when the
// result is demanded.  Beside the three fields a Day keeps the functions
// mapped over it as one composite, applied after the stored function:
// fmap composes onto it (one node), so a million maps are one flat chain,
// run in a loop on each combined value, and function() is λb → after ∘ k b.
//
// The instance code after the namespace spells it through the alias DayNs.
#pragma once

#include <type_traits>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Category.hpp"
#include "Control/Comonad.hpp"
#include "Control/Comonad/Trans/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Distributive.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Erased.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/Function.hpp"
#include "Data/Functor/Rep/Class.hpp"
#include "Data/Profunctor/Cayley.hpp"
#include "Data/Profunctor/Composition.hpp"
#include "Data/Tuple.hpp"

namespace Data::Functor::Day {

using core::Any;
using core::App;
using core::CellRef;
using core::Fn;
using core::Lazy;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;

struct DayRep {
  CellRef left;   // App<F, b>
  CellRef right;  // App<G, c>
  CellRef fn;     // Fn<b, Fn<c, x>>
  core::FnRef after;  // Fn<x, A>: what mapping has composed so far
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
  static Day make(Lazy<App<F, B>> x, Lazy<App<G, C>> y, Lazy<Fn<B, Fn<C, A>>> k) {
    return core::construct<Day>(
        DayRep{std::move(x).take_cell(), std::move(y).take_cell(), std::move(k).take_cell(), core::id<A>().base()});
  }

  // Day(x, y, k), for x : F b, y : G c, k : b -> c -> a; any of them may be
  // given as its Lazy handle.
  template <class FB, class GC, class B, class C>
    requires std::is_convertible_v<FB, Lazy<App<F, B>>> && std::is_convertible_v<GC, Lazy<App<G, C>>>
  Day(FB x, GC y, Lazy<Fn<B, Fn<C, A>>> k)
      : Day(make<B, C>(Lazy<App<F, B>>(std::move(x)), Lazy<App<G, C>>(std::move(y)), std::move(k))) {}
  template <class FB, class GC, class B, class C>
    requires std::is_convertible_v<FB, Lazy<App<F, B>>> && std::is_convertible_v<GC, Lazy<App<G, C>>>
  Day(FB x, GC y, Fn<B, Fn<C, A>> k) : Day(std::move(x), std::move(y), Lazy<Fn<B, Fn<C, A>>>(std::move(k))) {}

  // The fields at the erased hidden types (these take the Day apart).
  App<F, Any> left() const { return App<F, Any>(whnf().left); }
  App<G, Any> right() const { return App<G, Any>(whnf().right); }
  // The combining function is the stored one followed by the mapped
  // functions: λb → after ∘ k b (just k while nothing was mapped).
  Fn<Any, Fn<Any, A>> function() const {
    const DayRep& r = whnf();
    if (r.after->kind() == core::FnBase::Kind::Identity) return Fn<Any, Fn<Any, A>>(r.fn);
    Fn<Any, Fn<Any, Any>> k(r.fn);
    Fn<Any, A> after(r.after);
    return Fn<Any, Fn<Any, A>>([k, after](Lazy<Any> b) { return core::compose(after, Fn<Any, Any>(k.call(b))); });
  }

  // fmap f: f composed after the mapped functions (one node); the fields
  // are shared, nothing is evaluated.  Forces this Day.
  template <class B>
  Day<F, G, B> map_now(const Fn<A, B>& f) const {
    const DayRep& r = whnf();
    return core::construct<Day<F, G, B>>(DayRep{r.left, r.right, r.fn, core::compose(f, Fn<Any, A>(r.after)).base()});
  }
};

template <class FB, class GC, class B, class C, class A>
Day(FB, GC, Fn<B, Fn<C, A>>)
    -> Day<core::TagOf<Erased::Unlazy<FB>>, core::TagOf<Erased::Unlazy<GC>>, A>;
template <class FB, class GC, class B, class C, class A>
Day(FB, GC, Lazy<Fn<B, Fn<C, A>>>)
    -> Day<core::TagOf<Erased::Unlazy<FB>>, core::TagOf<Erased::Unlazy<GC>>, A>;

template <class F, class G>
struct DayF {
  template <class A>
  using apply = Day<F, G, A>;
};

// The transformer tag: DayT<F> applied to G is DayF<F, G> (ComonadTrans).
template <class F>
struct DayT {
  template <class G>
  using apply = DayF<F, G>;
};

// A Day computed on demand (for operations that take their argument apart).
template <class F, class G, class A, class Code>
Day<F, G, A> day_later(Code code) {
  return Day<F, G, A>(core::delay<Day<F, G, A>>(std::move(code)));
}

namespace detail {

using P = Data::Tuple::Pair<Any, Any>;

// The pairing function (,) at the hidden types.
inline Fn<Any, Fn<Any, P>> pairing() {
  return core::fn2<Any, Any, P>([](Lazy<Any> a, Lazy<Any> b) { return Data::Tuple::pair(a, b); });
}

// k a b, run now (a tail call: the result is handed on undemanded).
template <class X, class Y, class R>
Lazy<R> apply2(const Fn<X, Fn<Y, R>>& k, Lazy<X> a, Lazy<Y> b) {
  return k.call(std::move(a)).force().call(std::move(b));
}
// k a b, computed when demanded.
template <class X, class Y, class R>
Lazy<R> apply2_later(Fn<X, Fn<Y, R>> k, Lazy<X> a, Lazy<Y> b) {
  return core::delay<R>([k = std::move(k), a = std::move(a), b = std::move(b)] { return apply2(k, a, b); });
}

// The halves of a pair, each taken apart when demanded.
inline Lazy<Any> first(const Lazy<P>& p) {
  return core::delay<Any>([p] { return P(p).first(); });
}
inline Lazy<Any> second(const Lazy<P>& p) {
  return core::delay<Any>([p] { return P(p).second(); });
}

}  // namespace detail

// day u x = Day u x id: the stored function is applied to the stored value.
template <class FU, class GA, class FnAB = core::ElemOf<Erased::Unlazy<FU>>,
          class A = typename FnAB::argument_type, class B = typename FnAB::result_type>
  requires std::is_same_v<core::ElemOf<Erased::Unlazy<GA>>, A>
auto day(FU u, GA x) {
  using F = core::TagOf<Erased::Unlazy<FU>>;
  using G = core::TagOf<Erased::Unlazy<GA>>;
  return Day<F, G, B>(std::move(u), std::move(x), core::id<Fn<A, B>>());
}

// dap (Day x y k) = liftA2 k x y
template <class F, class A>
  requires Control::Applicative::IsApplicative<F>
App<F, A> dap(Day<F, F, A> d) {
  using R = App<F, A>;
  return R(core::delay<R>(
      [d = std::move(d)] { return Control::Applicative::Applicative<F>::liftA2(d.function(), d.left(), d.right()); }));
}

// assoc (Day x (Day y z k2) k1) = Day (Day x y (,)) z (λ(b, c) d → k1 b (k2 c d))
template <class F, class G, class H, class A>
Day<DayF<F, G>, H, A> assoc(Day<F, DayF<G, H>, A> d) {
  using detail::P;
  return day_later<DayF<F, G>, H, A>([d = std::move(d)] {
    Day<G, H, Any> inner(d.right());
    Fn<Any, Fn<Any, A>> k1 = d.function();
    Fn<Any, Fn<Any, Any>> k2 = inner.function();
    Fn<P, Fn<Any, A>> k([k1, k2](Lazy<P> bc) {
      return Fn<Any, A>([k1, k2, bc](Lazy<Any> z) {
        return detail::apply2(k1, detail::first(bc), detail::apply2_later(k2, detail::second(bc), z));
      });
    });
    Day<F, G, P> xy = Day<F, G, P>::template make<Any, Any>(d.left(), inner.left(), detail::pairing());
    return Day<DayF<F, G>, H, A>::template make<P, Any>(xy, inner.right(), k);
  });
}

// disassoc (Day (Day x y k2) z k1) = Day x (Day y z (,)) (λb (c, d) → k1 (k2 b c) d)
template <class F, class G, class H, class A>
Day<F, DayF<G, H>, A> disassoc(Day<DayF<F, G>, H, A> d) {
  using detail::P;
  return day_later<F, DayF<G, H>, A>([d = std::move(d)] {
    Day<F, G, Any> inner(d.left());
    Fn<Any, Fn<Any, A>> k1 = d.function();
    Fn<Any, Fn<Any, Any>> k2 = inner.function();
    Fn<Any, Fn<P, A>> k([k1, k2](Lazy<Any> b) {
      return Fn<P, A>([k1, k2, b](Lazy<P> cd) {
        return detail::apply2(k1, detail::apply2_later(k2, b, detail::first(cd)), detail::second(cd));
      });
    });
    Day<G, H, P> yz = Day<G, H, P>::template make<Any, Any>(inner.right(), d.right(), detail::pairing());
    return Day<F, DayF<G, H>, A>::template make<Any, P>(inner.left(), yz, k);
  });
}

// swapped (Day x y k) = Day y x (λc b → k b c)
template <class F, class G, class A>
Day<G, F, A> swapped(Day<F, G, A> d) {
  return day_later<G, F, A>([d = std::move(d)] {
    return Day<G, F, A>::template make<Any, Any>(d.right(), d.left(), Data::Function::flip(d.function()));
  });
}

// intro1 x = Day (Identity ()) x (λ_ a → a)
template <class FA, class F = core::TagOf<Erased::Unlazy<FA>>, class A = core::ElemOf<Erased::Unlazy<FA>>>
Day<IdentityF, F, A> intro1(FA x) {
  using Unit = Data::Functor::Rep::Unit;
  return Day<IdentityF, F, A>::template make<Unit, A>(
      Data::Functor::Identity::identity(Lazy<Unit>(Unit{})), Lazy<App<F, A>>(std::move(x)),
      core::const_<Unit>(Lazy<Fn<A, A>>(core::id<A>())));
}

// intro2 x = Day x (Identity ()) (λa _ → a)
template <class FA, class F = core::TagOf<Erased::Unlazy<FA>>, class A = core::ElemOf<Erased::Unlazy<FA>>>
Day<F, IdentityF, A> intro2(FA x) {
  using Unit = Data::Functor::Rep::Unit;
  return Day<F, IdentityF, A>::template make<A, Unit>(
      Lazy<App<F, A>>(std::move(x)), Data::Functor::Identity::identity(Lazy<Unit>(Unit{})),
      Fn<A, Fn<Unit, A>>([](Lazy<A> a) { return core::const_<Unit>(a); }));
}

// elim1 (Day (Identity b) y k) = fmap (k b) y; k b is formed once.
template <class F, class A>
  requires Data::Functor::IsFunctor<F>
App<F, A> elim1(Day<IdentityF, F, A> d) {
  using R = App<F, A>;
  return R(core::delay<R>([d = std::move(d)] {
    Lazy<Fn<Any, A>> kb = d.function().defer(Identity<Any>(d.left()).run());
    return Data::Functor::Functor<F>::fmap(Fn<Any, A>(kb), d.right());
  }));
}

// elim2 (Day x (Identity c) k) = fmap (λb → k b c) x
template <class F, class A>
  requires Data::Functor::IsFunctor<F>
App<F, A> elim2(Day<F, IdentityF, A> d) {
  using R = App<F, A>;
  return R(core::delay<R>([d = std::move(d)] {
    Fn<Any, Fn<Any, A>> k = d.function();
    Lazy<Any> c = core::delay<Any>([y = Identity<Any>(d.right())] { return y.run(); });
    return Data::Functor::Functor<F>::fmap(Fn<Any, A>([k, c](Lazy<Any> b) { return detail::apply2(k, b, c); }),
                                           d.left());
  }));
}

namespace detail {

// The tag of a natural transformation's result at the hidden type, unless
// named.
template <class Named, class N, class F>
struct NaturalTag {
  using type = Named;
};
template <class N, class F>
struct NaturalTag<Erased::FromValue, N, F> {
  using type = core::TagOf<std::invoke_result_t<const N&, App<F, Erased::Hidden>>>;
};

// n x, computed when demanded, for x at the erased type.
template <class To, class From, class N>
Lazy<App<To, Any>> natural_later(N n, App<From, Any> x) {
  using Hd = Erased::Hidden;
  return core::delay<App<To, Any>>([n = std::move(n), x = std::move(x)] {
    return Erased::apply_natural<App<From, Hd>, App<To, Hd>, App<To, Any>>(n, x);
  });
}

}  // namespace detail

// trans1 n (Day x y k) = Day (n x) y k, for a natural transformation n from
// F to F2 written over its element type (a generic lambda or a callable
// object with a templated call operator), called with x at a hidden type of
// its own.  F2 is the tag of n's result unless named: trans1<F2>(n, d).
template <class F2 = Erased::FromValue, class N, class F, class G, class A>
auto trans1(N n, Day<F, G, A> d) {
  using To = typename detail::NaturalTag<F2, N, F>::type;
  return day_later<To, G, A>([n = std::move(n), d = std::move(d)] {
    return Day<To, G, A>::template make<Any, Any>(detail::natural_later<To, F>(n, d.left()), d.right(),
                                                 d.function());
  });
}

// trans2 n (Day x y k) = Day x (n y) k
template <class G2 = Erased::FromValue, class N, class F, class G, class A>
auto trans2(N n, Day<F, G, A> d) {
  using To = typename detail::NaturalTag<G2, N, G>::type;
  return day_later<F, To, A>([n = std::move(n), d = std::move(d)] {
    return Day<F, To, A>::template make<Any, Any>(d.left(), detail::natural_later<To, G>(n, d.right()),
                                                 d.function());
  });
}

// cayley (Procompose (Cayley x) (Cayley y)) = Cayley (Day x y Procompose): the
// combining function rebuilds the composite from one element of each side.
template <class F, class P, class G, class Q, class A, class B>
auto cayley(Data::Profunctor::Composition::Procompose<Data::Profunctor::Cayley::CayleyP<F, P>,
                                                      Data::Profunctor::Cayley::CayleyP<G, Q>, A, B>
                c) {
  namespace Comp = Data::Profunctor::Composition;
  namespace Cay = Data::Profunctor::Cayley;
  using PQ = Comp::Procompose<P, Q, A, B>;
  using Out = Cay::Cayley<DayF<F, G>, Comp::ProcomposeP<P, Q>, A, B>;
  using L = Data::Profunctor::App2<P, Any, B>;
  using R = Data::Profunctor::App2<Q, A, Any>;
  Lazy<Day<F, G, PQ>> d = core::delay<Day<F, G, PQ>>([c = std::move(c)] {
    Cay::Cayley<F, P, Any, B> x(c.left());
    Cay::Cayley<G, Q, A, Any> y(c.right());
    auto k = core::fn2<L, R, PQ>([](Lazy<L> p, Lazy<R> q) { return Comp::procompose<P, Q>(p, q); });
    return Day<F, G, PQ>::template make<L, R>(x.runCayley(), y.runCayley(), k);
  });
  return Out(std::move(d));
}

// dayley (Procompose (Cayley x) (Cayley y)) = Cayley (Day x y (.)), with the
// composition of the Category record of P.
template <class F, class G, class P, class A, class B>
  requires Control::Category::IsCategory<P>
auto dayley(Data::Profunctor::Composition::Procompose<Data::Profunctor::Cayley::CayleyP<F, P>,
                                                      Data::Profunctor::Cayley::CayleyP<G, P>, A, B>
                c) {
  namespace Cay = Data::Profunctor::Cayley;
  using Out = Cay::Cayley<DayF<F, G>, P, A, B>;
  using L = Control::Category::Hom<P, Any, B>;
  using R = Control::Category::Hom<P, A, Any>;
  using AB = Control::Category::Hom<P, A, B>;
  Lazy<Day<F, G, AB>> d = core::delay<Day<F, G, AB>>([c = std::move(c)] {
    Cay::Cayley<F, P, Any, B> x(c.left());
    Cay::Cayley<G, P, A, Any> y(c.right());
    auto k = core::fn2<L, R, AB>([](const L& g, const R& f) {
      return Control::Category::Category<P>::template compose<A, Any, B>(g, f);
    });
    return Day<F, G, AB>::template make<L, R>(x.runCayley(), y.runCayley(), k);
  });
  return Out(std::move(d));
}

}  // namespace Data::Functor::Day

// The instance code below names the namespace through this alias.
namespace DayNs = ::Data::Functor::Day;

// ---------------------------------------------------------------------------
// Functor

template <class F, class G>
struct Data::Functor::Functor<DayNs::DayF<F, G>> {
  template <class A>
  using D = DayNs::Day<F, G, A>;

  // fmap f (Day x y k) = Day x y (λb c → f (k b c))
  template <class A, class B>
  static D<B> fmap(Fn<A, B> f, D<A> d) {
    if (d.evaluated() && f.evaluated()) return d.map_now(f);
    return DayNs::day_later<F, G, B>([f = std::move(f), d = std::move(d)] { return d.map_now(f); });
  }
  // a <$ Day x y _ = Day x y (λ_ _ → a)
  template <class A, class B>
  static D<A> replace(Lazy<A> a, D<B> d) {
    return DayNs::day_later<F, G, A>([a = std::move(a), d = std::move(d)] {
      using core::Any;
      Lazy<Fn<Any, A>> always = core::const_<Any>(a);
      return D<A>::template make<Any, Any>(d.left(), d.right(), core::const_<Any>(always));
    });
  }
};

// ---------------------------------------------------------------------------
// Applicative and ComonadApply: the two F values are paired into one F of
// pairs, the two G values into one G of pairs, and the functions wait in the
// combining function; no user function runs.

namespace Data::Functor::Day::detail {

// The combining function of a sequencing operation: make(u, v) builds
// λ(b1, b2) (c1, c2) → ... from the two operands' combining functions.
template <class F, class G, class C, class Pair2, class Make, class A, class B>
Day<F, G, C> sequence(Day<F, G, A> d1, Day<F, G, B> d2, Make make) {
  return day_later<F, G, C>([d1 = std::move(d1), d2 = std::move(d2), make] {
    App<F, P> xs = Pair2::template pair<F>(d1.left(), d2.left());
    App<G, P> ys = Pair2::template pair<G>(d1.right(), d2.right());
    Fn<Any, Fn<Any, A>> u = d1.function();
    Fn<Any, Fn<Any, B>> v = d2.function();
    auto w = core::fn2<P, P, C>([u, v, make](Lazy<P> p, Lazy<P> q) -> Lazy<C> {
      return make(u, v, first(p), second(p), first(q), second(q));
    });
    return Day<F, G, C>::template make<P, P>(xs, ys, w);
  });
}

// fmap (,) x <*> y, through the Applicative record (and its Functor record).
struct ApPairs {
  template <class F>
  static App<F, P> pair(App<F, Any> x, App<F, Any> y) {
    using Ap = Control::Applicative::Applicative<F>;
    return Ap::ap(Ap::functor::fmap(pairing(), std::move(x)), std::move(y));
  }
};
// fmap (,) x <@> y, through the ComonadApply record (and its Comonad's
// Functor record).
struct CapplyPairs {
  template <class F>
  static App<F, P> pair(App<F, Any> x, App<F, Any> y) {
    using Ca = Control::Comonad::ComonadApply<F>;
    return Ca::capply(Ca::comonad::functor::fmap(pairing(), std::move(x)), std::move(y));
  }
};

// u b1 c1 (v b2 c2)
struct ApMake {
  template <class U, class V>
  auto operator()(const U& u, const V& v, Lazy<Any> b1, Lazy<Any> b2, Lazy<Any> c1, Lazy<Any> c2) const {
    return apply2(u, b1, c1).force().call(apply2_later(v, b2, c2));
  }
};
// h (u b1 c1) (v b2 c2)
template <class H>
struct Lift2Make {
  H h;
  template <class U, class V>
  auto operator()(const U& u, const V& v, Lazy<Any> b1, Lazy<Any> b2, Lazy<Any> c1, Lazy<Any> c2) const {
    return apply2(h, apply2_later(u, b1, c1), apply2_later(v, b2, c2));
  }
};
// v b2 c2
struct RightMake {
  template <class U, class V>
  auto operator()(const U&, const V& v, Lazy<Any>, Lazy<Any> b2, Lazy<Any>, Lazy<Any> c2) const {
    return apply2(v, b2, c2);
  }
};
// u b1 c1
struct LeftMake {
  template <class U, class V>
  auto operator()(const U& u, const V&, Lazy<Any> b1, Lazy<Any>, Lazy<Any> c1, Lazy<Any>) const {
    return apply2(u, b1, c1);
  }
};

}  // namespace Data::Functor::Day::detail

template <class F, class G>
  requires Control::Applicative::IsApplicative<F> && Control::Applicative::IsApplicative<G>
struct Control::Applicative::Applicative<DayNs::DayF<F, G>> {
  using functor = Data::Functor::Functor<DayNs::DayF<F, G>>;
  template <class A>
  using D = DayNs::Day<F, G, A>;
  using Pairs = DayNs::detail::ApPairs;

  // pure a = Day (pure ()) (pure ()) (λ_ _ → a)
  template <class A>
  static D<A> pure(Lazy<A> a) {
    using Unit = Data::Functor::Rep::Unit;
    Lazy<App<F, Unit>> x = core::delay<App<F, Unit>>([] { return Applicative<F>::pure(Lazy<Unit>(Unit{})); });
    Lazy<App<G, Unit>> y = core::delay<App<G, Unit>>([] { return Applicative<G>::pure(Lazy<Unit>(Unit{})); });
    return D<A>::template make<Unit, Unit>(x, y, core::const_<Unit>(Lazy<Fn<Unit, A>>(core::const_<Unit>(a))));
  }
  template <class A, class B>
  static D<B> ap(D<Fn<A, B>> d1, D<A> d2) {
    return DayNs::detail::sequence<F, G, B, Pairs>(std::move(d1), std::move(d2), DayNs::detail::ApMake{});
  }
  template <class A, class B, class C>
  static D<C> liftA2(Fn<A, Fn<B, C>> h, D<A> d1, D<B> d2) {
    return DayNs::detail::sequence<F, G, C, Pairs>(std::move(d1), std::move(d2),
                                                   DayNs::detail::Lift2Make<Fn<A, Fn<B, C>>>{std::move(h)});
  }
  template <class A, class B>
  static D<B> seqR(D<A> d1, D<B> d2) {
    return DayNs::detail::sequence<F, G, B, Pairs>(std::move(d1), std::move(d2), DayNs::detail::RightMake{});
  }
  template <class A, class B>
  static D<A> seqL(D<A> d1, D<B> d2) {
    return DayNs::detail::sequence<F, G, A, Pairs>(std::move(d1), std::move(d2), DayNs::detail::LeftMake{});
  }
};

// ---------------------------------------------------------------------------
// Comonad, ComonadApply, ComonadTrans

template <class F, class G>
  requires Control::Comonad::IsComonad<F> && Control::Comonad::IsComonad<G>
struct Control::Comonad::Comonad<DayNs::DayF<F, G>> : ComonadDefaults<DayNs::DayF<F, G>> {
  template <class A>
  using D = DayNs::Day<F, G, A>;
  using Any = core::Any;

  // extract (Day x y k) = k (extract x) (extract y)
  template <class A>
  static Lazy<A> extract(D<A> d) {
    return core::delay<A>([d = std::move(d)] {
      return DayNs::detail::apply2(d.function(), Comonad<F>::extract(d.left()), Comonad<G>::extract(d.right()));
    });
  }
  // duplicate (Day x y k) = Day (duplicate x) (duplicate y) (λx' y' → Day x' y' k)
  template <class A>
  static D<D<A>> duplicate(D<A> d) {
    return extend(core::id<D<A>>(), std::move(d));
  }
  // extend h (Day x y k) = Day (duplicate x) (duplicate y) (λx' y' → h (Day x' y' k))
  template <class A, class B>
  static D<B> extend(Fn<D<A>, B> h, D<A> d) {
    using FA = App<F, Any>;
    using GA = App<G, Any>;
    return DayNs::day_later<F, G, B>([h = std::move(h), d = std::move(d)] {
      Fn<Any, Fn<Any, A>> k = d.function();
      auto w = core::fn2<FA, GA, B>([h, k](Lazy<FA> x, Lazy<GA> y) {
        return h.call(D<A>::template make<Any, Any>(std::move(x), std::move(y), k));
      });
      return D<B>::template make<FA, GA>(Comonad<F>::duplicate(d.left()), Comonad<G>::duplicate(d.right()), w);
    });
  }
};

template <class F, class G>
  requires Control::Comonad::IsComonadApply<F> && Control::Comonad::IsComonadApply<G>
struct Control::Comonad::ComonadApply<DayNs::DayF<F, G>> {
  using comonad = Comonad<DayNs::DayF<F, G>>;
  template <class A>
  using D = DayNs::Day<F, G, A>;
  using Pairs = DayNs::detail::CapplyPairs;

  // the <*> equation with <@> of F and of G
  template <class A, class B>
  static D<B> capply(D<Fn<A, B>> d1, D<A> d2) {
    return DayNs::detail::sequence<F, G, B, Pairs>(std::move(d1), std::move(d2), DayNs::detail::ApMake{});
  }
  // d1 @> d2 = Day x1 y1 (λ_ _ z → z) <@> d2
  template <class A, class B>
  static D<B> capplyR(D<A> d1, D<B> d2) {
    return DayNs::detail::sequence<F, G, B, Pairs>(std::move(d1), std::move(d2), DayNs::detail::RightMake{});
  }
  // d1 <@ d2 = Day x1 y1 (λb c _ → u b c) <@> d2
  template <class A, class B>
  static D<A> capplyL(D<A> d1, D<B> d2) {
    return DayNs::detail::sequence<F, G, A, Pairs>(std::move(d1), std::move(d2), DayNs::detail::LeftMake{});
  }
};

// lower (Day x y k) = fmap (k (extract x)) y; k (extract x) is formed once.
template <class F>
  requires Control::Comonad::IsComonad<F>
struct Control::Comonad::Trans::Class::ComonadTrans<DayNs::DayT<F>> {
  template <class W, class A>
    requires Control::Comonad::IsComonad<W>
  static core::App<W, A> lower(DayNs::Day<F, W, A> d) {
    using R = core::App<W, A>;
    using Any = core::Any;
    return R(core::delay<R>([d = std::move(d)] {
      Lazy<Fn<Any, A>> kx = d.function().defer(Control::Comonad::Comonad<F>::extract(d.left()));
      return Control::Comonad::Comonad<W>::functor::fmap(Fn<Any, A>(kx), d.right());
    }));
  }
};

// ---------------------------------------------------------------------------
// Distributive, Representable: a position is a pair of positions.

namespace Data::Functor::Day::detail {

// λa → let Day x y k = h a in k (index x i) (index y j)
template <class F, class G, class A, class H>
Fn<A, Any> at(H h, Lazy<Data::Functor::Rep::Rep<F>> i, Lazy<Data::Functor::Rep::Rep<G>> j) {
  return Fn<A, Any>([h = std::move(h), i = std::move(i), j = std::move(j)](Lazy<A> a) {
    using RF = Data::Functor::Rep::Representable<F>;
    using RG = Data::Functor::Rep::Representable<G>;
    auto d = h(std::move(a));
    Lazy<Any> xi = core::delay<Any>([x = d.left(), i] { return RF::index(x).call(i); });
    Lazy<Any> yj = core::delay<Any>([y = d.right(), j] { return RG::index(y).call(j); });
    return apply2(d.function().template retype<Any, Fn<Any, Any>>(), xi, yj);
  });
}

// Day (tabulate id) (tabulate id) (λi j → fmap (at i j) w)
template <class F, class G, class B, class A, class WA, class H>
Day<F, G, App<core::TagOf<WA>, B>> collect_day(H h, WA w) {
  using W = core::TagOf<WA>;
  using RF = Data::Functor::Rep::Representable<F>;
  using RG = Data::Functor::Rep::Representable<G>;
  using I = Data::Functor::Rep::Rep<F>;
  using J = Data::Functor::Rep::Rep<G>;
  using WB = App<W, B>;
  auto k = core::fn2<I, J, WB>([h = std::move(h), w = std::move(w)](Lazy<I> i, Lazy<J> j) {
    return App<W, B>(Data::Functor::Functor<W>::fmap(at<F, G, A>(h, i, j), w).take_cell());
  });
  return Day<F, G, WB>::template make<I, J>(RF::tabulate(core::id<I>()), RG::tabulate(core::id<J>()), k);
}

}  // namespace Data::Functor::Day::detail

template <class F, class G>
  requires Data::Functor::Rep::IsRepresentable<F> && Data::Functor::Rep::IsRepresentable<G>
struct Data::Distributive::Distributive<DayNs::DayF<F, G>> : DistributiveDefaults<DayNs::DayF<F, G>> {
  template <class A>
  using D = DayNs::Day<F, G, A>;

  // distribute w = Day (tabulate id) (tabulate id) (λi j → fmap (λ(Day x y k) → k (index x i) (index y j)) w)
  template <class WD>
  static auto distribute(WD w) {
    using A = ElemOf<ElemOf<WD>>;
    return DayNs::detail::collect_day<F, G, A, D<A>>([](Lazy<D<A>> d) { return D<A>(d); }, std::move(w));
  }
  // collect h w = the same with each element first mapped by h
  template <class A, class DB, class WA>
  static auto collect(Fn<A, DB> h, WA w) {
    using B = ElemOf<DB>;
    return DayNs::detail::collect_day<F, G, B, A>([h = std::move(h)](Lazy<A> a) { return DB(h.call(std::move(a))); },
                                                  std::move(w));
  }
};

template <class F, class G>
  requires Data::Functor::Rep::IsRepresentable<F> && Data::Functor::Rep::IsRepresentable<G>
struct Data::Functor::Rep::Representable<DayNs::DayF<F, G>> {
  using distributive = Data::Distributive::Distributive<DayNs::DayF<F, G>>;
  using rep = Data::Tuple::Pair<Rep<F>, Rep<G>>;
  template <class A>
  using D = DayNs::Day<F, G, A>;

  // tabulate h = Day (tabulate id) (tabulate id) (λi j → h (i, j))
  template <class A>
  static D<A> tabulate(Fn<rep, A> h) {
    using I = Rep<F>;
    using J = Rep<G>;
    auto k = core::fn2<I, J, A>([h = std::move(h)](Lazy<I> i, Lazy<J> j) { return h.call(Data::Tuple::pair(i, j)); });
    return D<A>::template make<I, J>(Representable<F>::tabulate(core::id<I>()),
                                     Representable<G>::tabulate(core::id<J>()), k);
  }
  // index (Day x y k) (i, j) = k (index x i) (index y j); index x and index y
  // are formed once per call of index.
  template <class A>
  static Fn<rep, A> index(D<A> d) {
    using Any = core::Any;
    using Ix = Fn<Rep<F>, Any>;
    using Jx = Fn<Rep<G>, Any>;
    Lazy<Ix> ix = core::delay<Ix>([d] { return Representable<F>::index(d.left()); });
    Lazy<Jx> jx = core::delay<Jx>([d] { return Representable<G>::index(d.right()); });
    // The position is taken apart only when a component is demanded.
    return Fn<rep, A>([d, ix, jx](Lazy<rep> p) {
      Lazy<Rep<F>> i = core::delay<Rep<F>>([p] { return rep(p).first(); });
      Lazy<Rep<G>> j = core::delay<Rep<G>>([p] { return rep(p).second(); });
      return DayNs::detail::apply2(d.function(), ix.force().defer(i), jx.force().defer(j));
    });
  }
};
