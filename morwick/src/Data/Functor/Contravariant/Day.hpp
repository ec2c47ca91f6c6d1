// Contravariant Day convolution: Day<F, G, A> of this namespace (not the
// covariant Data::Functor::Day::Day) holds a consumer F b, a consumer G c
// and a function splitting an a into a pair (b, c), for hidden b and c.  It
// consumes an a by splitting it and feeding each half to its side.  Proxy is
// the unit (intro1 / intro2), assoc / disassoc / swapped are the
// associativity and symmetry, and diag, day1, day2, runDay convert to and
// from the two sides.
//
// The hidden types are erased to core::Any (the consumers are App<F, Any>
// and App<G, Any>, the split an Fn<A, Pair<Any, Any>>), all three kept
// unevaluated in their cells.  Building one reads the tags from the
// consumers and the hidden types from the split:
//
//   Fn<Person, Pair<std::string, long>> k = ...;
//   Day d(nameOk, ageOk, k);                    // Day<PredicateF, PredicateF, Person>
//
// left(), right() and split() give the fields at the erased type; each
// forces the Day, never the field.  Operations that take their argument
// apart return a Day computed on demand (day_later).
//
// Instances: Contravariant; Representable (contravariant) with
// Representable F and G, answering the pair of both sides' answers.  The
// instance code after the namespace spells it through the alias
// ContraDayNs.
#pragma once

#include <type_traits>
#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Either.hpp"
#include "Data/Functor/Contravariant.hpp"
#include "Data/Functor/Contravariant/Rep.hpp"
#include "Data/Functor/Erased.hpp"
#include "Data/Proxy.hpp"
#include "Data/Tuple.hpp"

namespace Data::Functor::Contravariant::Day {

using core::Any;
using core::App;
using core::CellRef;
using core::Fn;
using core::Lazy;
using Data::Tuple::Pair;

struct DayRep {
  CellRef left;   // App<F, b>
  CellRef right;  // App<G, c>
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
  static Day make(Lazy<App<F, B>> x, Lazy<App<G, C>> y, Lazy<Fn<A, Pair<B, C>>> k) {
    return core::construct<Day>(
        DayRep{std::move(x).take_cell(), std::move(y).take_cell(), std::move(k).take_cell()});
  }

  // Day(x, y, k), for x : F b, y : G c, k : a -> (b, c); any of them may be
  // given as its Lazy handle.
  template <class FB, class GC, class B, class C>
    requires std::is_convertible_v<FB, Lazy<App<F, B>>> && std::is_convertible_v<GC, Lazy<App<G, C>>>
  Day(FB x, GC y, Lazy<Fn<A, Pair<B, C>>> k)
      : Day(make<B, C>(Lazy<App<F, B>>(std::move(x)), Lazy<App<G, C>>(std::move(y)), std::move(k))) {}
  template <class FB, class GC, class B, class C>
    requires std::is_convertible_v<FB, Lazy<App<F, B>>> && std::is_convertible_v<GC, Lazy<App<G, C>>>
  Day(FB x, GC y, Fn<A, Pair<B, C>> k) : Day(std::move(x), std::move(y), Lazy<Fn<A, Pair<B, C>>>(std::move(k))) {}

  // The fields at the erased hidden types (these take the Day apart).
  App<F, Any> left() const { return App<F, Any>(whnf().left); }
  App<G, Any> right() const { return App<G, Any>(whnf().right); }
  Fn<A, Pair<Any, Any>> split() const { return Fn<A, Pair<Any, Any>>(whnf().split); }
};

template <class FB, class GC, class A, class B, class C>
Day(FB, GC, Fn<A, Pair<B, C>>) -> Day<core::TagOf<Erased::Unlazy<FB>>, core::TagOf<Erased::Unlazy<GC>>, A>;
template <class FB, class GC, class A, class B, class C>
Day(FB, GC, Lazy<Fn<A, Pair<B, C>>>) -> Day<core::TagOf<Erased::Unlazy<FB>>, core::TagOf<Erased::Unlazy<GC>>, A>;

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

using P = Pair<Any, Any>;

// The split k a, taken apart now.
template <class A>
P split_now(const Fn<A, P>& k, Lazy<A> a) {
  return P(k.call(std::move(a)));
}

// contramap through C of the component sel of the split.
template <class C, class F, class A, class Sel>
App<F, A> side(App<F, Any> x, Fn<A, P> k, Sel sel) {
  return C::contramap(Fn<A, Any>([k, sel](Lazy<A> a) { return sel(split_now(k, a)); }), std::move(x));
}

}  // namespace detail

// day x y = Day x y id: a pair is split into itself.
template <class FA, class GB>
auto day(FA x, GB y) {
  using A = core::ElemOf<FA>;
  using B = core::ElemOf<GB>;
  return Day(std::move(x), std::move(y), core::id<Pair<A, B>>());
}

// day1 (Day x y k) = contramap (fst ∘ k) x
template <class F, class G, class A>
  requires Data::Functor::Contravariant::IsContravariant<F>
App<F, A> day1(const Day<F, G, A>& d) {
  using FA = App<F, A>;
  return FA(core::delay<FA>([d] {
    return detail::side<Data::Functor::Contravariant::Contravariant<F>, F>(d.left(), d.split(), Data::Tuple::fst);
  }));
}

// day2 (Day x y k) = contramap (snd ∘ k) y
template <class F, class G, class A>
  requires Data::Functor::Contravariant::IsContravariant<G>
App<G, A> day2(const Day<F, G, A>& d) {
  using GA = App<G, A>;
  return GA(core::delay<GA>([d] {
    return detail::side<Data::Functor::Contravariant::Contravariant<G>, G>(d.right(), d.split(), Data::Tuple::snd);
  }));
}

// runDay d = (day1 d, day2 d), each computed on demand.
template <class F, class G, class A>
  requires Data::Functor::Contravariant::IsContravariant<F> && Data::Functor::Contravariant::IsContravariant<G>
Pair<App<F, A>, App<G, A>> runDay(const Day<F, G, A>& d) {
  return Data::Tuple::pair(Lazy<App<F, A>>(day1(d)), Lazy<App<G, A>>(day2(d)));
}

// diag x = Day x x (a ↦ (a, a))
template <class FA>
Day<core::TagOf<FA>, core::TagOf<FA>, core::ElemOf<FA>> diag(FA x) {
  using A = core::ElemOf<FA>;
  return Day(x, x, Fn<A, Pair<A, A>>([](Lazy<A> a) { return Data::Tuple::pair(a, a); }));
}

// intro1 x = Day Proxy x (a ↦ ((), a))
template <class FA>
Day<Data::Proxy::ProxyF, core::TagOf<FA>, core::ElemOf<FA>> intro1(FA x) {
  using A = core::ElemOf<FA>;
  using U = std::monostate;
  return Day(Data::Proxy::Proxy<U>(), std::move(x),
             Fn<A, Pair<U, A>>([](Lazy<A> a) { return Data::Tuple::pair(Lazy<U>(U{}), a); }));
}

// intro2 x = Day x Proxy (a ↦ (a, ()))
template <class FA>
Day<core::TagOf<FA>, Data::Proxy::ProxyF, core::ElemOf<FA>> intro2(FA x) {
  using A = core::ElemOf<FA>;
  using U = std::monostate;
  return Day(std::move(x), Data::Proxy::Proxy<U>(),
             Fn<A, Pair<A, U>>([](Lazy<A> a) { return Data::Tuple::pair(a, Lazy<U>(U{})); }));
}

// assoc (Day x (Day y z k2) k1) = Day (Day x y id) z
//   (a ↦ let (b, bc) = k1 a; (c, d) = k2 bc in ((b, c), d))
// The split takes the intermediate pairs apart each time it runs.
template <class F, class G, class H, class A>
Day<DayF<F, G>, H, A> assoc(Day<F, DayF<G, H>, A> d) {
  return day_later<DayF<F, G>, H, A>([d] {
    Day<G, H, Any> inner = d.right();
    Fn<A, detail::P> k1 = d.split();
    Fn<Any, detail::P> k2 = inner.split();
    Day<F, G, detail::P> xy(d.left(), inner.left(), core::id<detail::P>());
    Fn<A, Pair<detail::P, Any>> k([k1, k2](Lazy<A> a) {
      detail::P outer = detail::split_now(k1, a);
      detail::P rest = detail::split_now(k2, outer.second());
      return Data::Tuple::pair(Lazy<detail::P>(Data::Tuple::pair(outer.first(), rest.first())), rest.second());
    });
    return Day<DayF<F, G>, H, A>(xy, inner.right(), k);
  });
}

// disassoc (Day (Day x y k2) z k1) = Day x (Day y z id)
//   (a ↦ let (bc, d) = k1 a; (b, c) = k2 bc in (b, (c, d)))
template <class F, class G, class H, class A>
Day<F, DayF<G, H>, A> disassoc(Day<DayF<F, G>, H, A> d) {
  return day_later<F, DayF<G, H>, A>([d] {
    Day<F, G, Any> inner = d.left();
    Fn<A, detail::P> k1 = d.split();
    Fn<Any, detail::P> k2 = inner.split();
    Day<G, H, detail::P> yz(inner.right(), d.right(), core::id<detail::P>());
    Fn<A, Pair<Any, detail::P>> k([k1, k2](Lazy<A> a) {
      detail::P outer = detail::split_now(k1, a);
      detail::P rest = detail::split_now(k2, outer.first());
      return Data::Tuple::pair(rest.first(), Lazy<detail::P>(Data::Tuple::pair(rest.second(), outer.second())));
    });
    return Day<F, DayF<G, H>, A>(inner.left(), yz, k);
  });
}

// swapped (Day x y k) = Day y x (swap ∘ k)
template <class F, class G, class A>
Day<G, F, A> swapped(Day<F, G, A> d) {
  return day_later<G, F, A>([d] {
    Fn<A, detail::P> k = d.split();
    Fn<A, detail::P> s([k](Lazy<A> a) { return Data::Tuple::swap(detail::split_now(k, a)); });
    return Day<G, F, A>(d.right(), d.left(), s);
  });
}

namespace detail {

template <class N, class F>
using Target = core::TagOf<std::invoke_result_t<const N&, App<F, Erased::Hidden>>>;

template <class Out, class N, class F>
Lazy<App<Out, Any>> natural_later(N n, App<F, Any> x) {
  using H = Erased::Hidden;
  return core::delay<App<Out, Any>>(
      [n = std::move(n), x = std::move(x)] { return Erased::apply_natural<App<F, H>, App<Out, H>, App<Out, Any>>(n, x); });
}

}  // namespace detail

// trans1 n (Day x y k) = Day (n x) y k; n runs when the first consumer is
// demanded.  n is a natural transformation written over its element type;
// the new tag is that of its result unless named: trans1<G>(n, d).
template <class Out = Erased::FromValue, class N, class F, class H, class A>
auto trans1(N n, Day<F, H, A> d) {
  using G = typename std::conditional_t<std::is_same_v<Out, Erased::FromValue>,
                                        std::type_identity<detail::Target<N, F>>, std::type_identity<Out>>::type;
  return day_later<G, H, A>([n = std::move(n), d] {
    return Day<G, H, A>::template make<Any, Any>(detail::natural_later<G, N, F>(n, d.left()), d.right(), d.split());
  });
}

// trans2 n (Day x y k) = Day x (n y) k
template <class Out = Erased::FromValue, class N, class F, class G, class A>
auto trans2(N n, Day<F, G, A> d) {
  using H = typename std::conditional_t<std::is_same_v<Out, Erased::FromValue>,
                                        std::type_identity<detail::Target<N, G>>, std::type_identity<Out>>::type;
  return day_later<F, H, A>([n = std::move(n), d] {
    return Day<F, H, A>::template make<Any, Any>(d.left(), detail::natural_later<H, N, G>(n, d.right()), d.split());
  });
}

}  // namespace Data::Functor::Contravariant::Day

// The instance code below names the namespace through this alias.
namespace ContraDayNs = ::Data::Functor::Contravariant::Day;

template <class F, class G>
struct Data::Functor::Contravariant::Contravariant<ContraDayNs::DayF<F, G>> {
  template <class A>
  using D = ContraDayNs::Day<F, G, A>;
  using P = ContraDayNs::detail::P;

  // contramap g (Day x y k) = Day x y (k ∘ g)
  template <class A, class B>
  static D<A> contramap(Fn<A, B> g, D<B> d) {
    return ContraDayNs::day_later<F, G, A>([g, d] {
      return D<A>::template make<core::Any, core::Any>(d.left(), d.right(), core::compose(d.split(), g));
    });
  }
  // v >$ Day x y k = Day x y (const (k v)): k v computed at most once, on
  // first use, and shared.
  template <class A, class DB>
  static D<A> creplace(Lazy<core::ElemOf<DB>> v, DB d) {
    return ContraDayNs::day_later<F, G, A>([v, d] {
      Lazy<P> kv = d.split().defer(v);
      return D<A>::template make<core::Any, core::Any>(d.left(), d.right(), core::const_<A>(kv));
    });
  }
};

template <class F, class G>
  requires Data::Functor::Contravariant::Rep::IsRepresentable<F> && Data::Functor::Contravariant::Rep::IsRepresentable<G>
struct Data::Functor::Contravariant::Rep::Representable<ContraDayNs::DayF<F, G>> {
  using contravariant = Contravariant<ContraDayNs::DayF<F, G>>;
  using RF = Representable<F>;
  using RG = Representable<G>;
  using rep = Pair<Rep<F>, Rep<G>>;
  template <class A>
  using D = ContraDayNs::Day<F, G, A>;
  using P = ContraDayNs::detail::P;

  // tabulate h = Day (tabulate fst) (tabulate snd) (a ↦ (h a, h a)), the two
  // halves one shared evaluation of h a.
  template <class A>
  static D<A> tabulate(Fn<A, rep> h) {
    auto x = RF::tabulate(Fn<rep, Rep<F>>([](const rep& r) { return r.first(); }));
    auto y = RG::tabulate(Fn<rep, Rep<G>>([](const rep& r) { return r.second(); }));
    Fn<A, Pair<rep, rep>> k([h](Lazy<A> a) {
      Lazy<rep> ha = h.defer(std::move(a));
      return Data::Tuple::pair(ha, ha);
    });
    return D<A>(x, y, k);
  }
  // index (Day x y k) a: k a taken apart at once; (index x b, index y c),
  // each on demand.
  template <class A>
  static Fn<A, rep> index(D<A> d) {
    return Fn<A, rep>([d](Lazy<A> a) {
      P bc = ContraDayNs::detail::split_now(d.split(), std::move(a));
      App<F, core::Any> x = d.left();
      App<G, core::Any> y = d.right();
      Lazy<Rep<F>> r1 = core::delay<Rep<F>>([x, bc] { return RF::index(x).call(bc.first()); });
      Lazy<Rep<G>> r2 = core::delay<Rep<G>>([y, bc] { return RG::index(y).call(bc.second()); });
      return Data::Tuple::pair(std::move(r1), std::move(r2));
    });
  }
  // contramapWithRep h (Day x y k) =
  //   Day (contramapWithRep id x) (contramapWithRep id y) k', where k' a is
  //   (Left b, Left c) for h a = Left a' and k a' = (b, c), and
  //   (Right r1, Right r2) for h a = Right (r1, r2); the underlying calls are
  //   deferred.
  template <class B, class A>
  static D<B> contramapWithRep(Fn<B, Data::Either::Either<A, rep>> h, D<A> d) {
    using EF = Data::Either::Either<core::Any, Rep<F>>;
    using EG = Data::Either::Either<core::Any, Rep<G>>;
    return ContraDayNs::day_later<F, G, B>([h, d] {
      App<F, core::Any> x = d.left();
      App<G, core::Any> y = d.right();
      Fn<A, P> k = d.split();
      using FE = App<F, EF>;
      using GE = App<G, EG>;
      FE x1(core::delay<FE>([x] { return RF::contramapWithRep(core::id<EF>(), x); }));
      GE y1(core::delay<GE>([y] { return RG::contramapWithRep(core::id<EG>(), y); }));
      Fn<B, Pair<EF, EG>> k1([h, k](Lazy<B> b) {
        Data::Either::Either<A, rep> e = h(b);
        if (e.isLeft()) {
          P bc = ContraDayNs::detail::split_now(k, e.fromLeft());
          return Data::Tuple::pair(Lazy<EF>(EF::left(bc.first())), Lazy<EG>(EG::left(bc.second())));
        }
        Lazy<rep> r = e.fromRight();
        Lazy<Rep<F>> r1 = core::delay<Rep<F>>([r] { return r.force().first(); });
        Lazy<Rep<G>> r2 = core::delay<Rep<G>>([r] { return r.force().second(); });
        return Data::Tuple::pair(Lazy<EF>(EF::right(r1)), Lazy<EG>(EG::right(r2)));
      });
      return D<B>(x1, y1, k1);
    });
  }
};
