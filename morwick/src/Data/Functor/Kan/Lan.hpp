// Left Kan extensions: Lan<G, H, A> stores an `H b` for a hidden `b`, with a
// function that turns a `G b` into an `a`.
//
// The hidden type is erased to core::Any: the function is an
// Fn<App<G, Any>, A> and the value an App<H, Any>, both kept unevaluated in
// their cells (functions and G, H values share one representation at every
// element type, so nothing is converted).
//
// Building one: lan(f, x) with f : Fn<App<G, B>, A> and x : App<H, B>; every
// template argument is read from the arguments (lan<G, H>(f, x) names the
// tags).  Taking one apart without naming the erased type: withLan(l, body)
// calls body(f, x) with the fields at a hidden type B of the body's own:
//
//   auto l = lan(Fn<Maybe<long>, long>(fromMaybe0), list({1, 2}));
//   long n = withLan(l, [](auto f, auto xs) { return Data::List::length(xs); });
//
// Natural transformations given to toLan are written over their element type
// (a generic lambda or a callable object with a templated call operator) and
// are called at that hidden type (Data/Functor/Erased.hpp).
#pragma once

#include <type_traits>
#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Adjunction.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Composition.hpp"
#include "Data/Functor/Erased.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/Tuple.hpp"

namespace Data::Functor::Kan::Lan {

using core::Any;
using core::App;
using core::CellRef;
using core::Fn;
using core::Lazy;
using Data::Functor::Identity::IdentityF;

struct LanRep {
  CellRef fn;     // Fn<App<G, b>, A>
  CellRef value;  // App<H, b>
};

template <class G, class H>
struct LanF;

template <class G, class H, class A>
class Lan : public core::Data<LanRep> {
 public:
  using tag = LanF<G, H>;
  using elem = A;
  using Data::Data;

  // The constructor: neither field is evaluated.
  template <class B>
  static Lan make(Lazy<Fn<App<G, B>, A>> f, Lazy<App<H, B>> x) {
    return core::construct<Lan>(LanRep{std::move(f).take_cell(), std::move(x).take_cell()});
  }

  // The fields at the erased hidden type (these take the Lan apart).
  Fn<App<G, Any>, A> function() const { return Fn<App<G, Any>, A>(whnf().fn); }
  App<H, Any> value() const { return App<H, Any>(whnf().value); }
};

template <class G, class H>
struct LanF {
  template <class A>
  using apply = Lan<G, H, A>;
};

namespace detail {

// The hidden type of lan(f, x): x's element type unless named.
template <class B, class HB>
struct HiddenOr {
  using type = B;
};
template <class HB>
struct HiddenOr<Erased::FromValue, HB> {
  using type = core::ElemOf<Erased::Unlazy<HB>>;
};

}  // namespace detail

// lan(f, x) = Lan f x, for f : Fn<App<G, B>, A> and x : App<H, B>, with B
// hidden afterwards; neither argument is evaluated (either may be given as
// its Lazy handle).  The template arguments are read from the arguments in
// the order of the call: G from f's argument type, H and B from x's type,
// and A from f's result type.  Callers name the leading ones when a value's
// own type does not tell them (lan<G, H>(f, x) for tags whose values are
// another type constructor's values, lan<G, H, B>(f, x) when x's element
// type is not B).
template <class G = Erased::FromValue, class H = Erased::FromValue, class B = Erased::FromValue,
          class GB, class A, class HB, class GT = Erased::TagOr<G, GB>, class HT = Erased::TagOr<H, HB>,
          class BT = typename detail::HiddenOr<B, HB>::type>
  requires std::is_convertible_v<HB, App<HT, BT>> && std::is_same_v<GB, App<GT, BT>>
Lan<GT, HT, A> lan(Fn<GB, A> f, HB x) {
  return Lan<GT, HT, A>::template make<BT>(std::move(f), Lazy<App<HT, BT>>(App<HT, BT>(std::move(x))));
}
template <class G = Erased::FromValue, class H = Erased::FromValue, class B = Erased::FromValue,
          class GB, class A, class HB, class GT = Erased::TagOr<G, GB>, class HT = Erased::TagOr<H, HB>,
          class BT = typename detail::HiddenOr<B, HB>::type>
  requires std::is_convertible_v<HB, App<HT, BT>> && std::is_same_v<GB, App<GT, BT>>
Lan<GT, HT, A> lan(Lazy<Fn<GB, A>> f, HB x) {
  return lan<GT, HT, BT>(Fn<GB, A>(std::move(f)), std::move(x));
}

// withLan(l, body) = body(f, x) for l = Lan f x: the fields seen at a hidden
// type B of the body's own (f : Fn<App<G, B>, A>, x : App<H, B>).  Evaluates
// l (not its fields).  The body's result must not mention B.
template <class G, class H, class A, class Body>
  requires std::is_invocable_v<const Body&, Fn<App<G, Erased::Hidden>, A>, App<H, Erased::Hidden>>
auto withLan(const Lan<G, H, A>& l, const Body& body) {
  using Hd = Erased::Hidden;
  return body(l.function().template retype<App<G, Hd>, A>(), Erased::view_as<App<H, Hd>>(l.value()));
}

// A Lan computed on demand (for operations that take their argument apart).
template <class G, class H, class A, class Code>
Lan<G, H, A> lan_later(Code code) {
  return Lan<G, H, A>(core::delay<Lan<G, H, A>>(std::move(code)));
}

namespace detail {

// The functor F of a natural transformation from H x to F (G x): the tag of
// its result at the hidden type (or at core::Any, for one written there).
template <class S, class H>
struct ToLanResult {
  using type = std::invoke_result_t<const S&, App<H, Any>>;
};
template <class S, class H>
  requires std::is_invocable_v<const S&, App<H, Erased::Hidden>>
struct ToLanResult<S, H> {
  using type = std::invoke_result_t<const S&, App<H, Erased::Hidden>>;
};

}  // namespace detail

// toLan(s, l) = fmap v (s x) for l = Lan v x, for a natural transformation s
// from H x to F (G x) written over x, e.g.
//   struct Wrap { template <class X> List<Maybe<X>> operator()(List<X> xs) const; };
// s is called once, with x at a hidden type of its own; F is the tag of its
// result unless named: toLan<F>(s, l).
template <class F = Erased::FromValue, class S, class G, class H, class A,
          class Tag = Erased::TagOr<F, typename detail::ToLanResult<S, H>::type>>
  requires Data::Functor::IsFunctor<Tag>
App<Tag, A> toLan(S s, Lan<G, H, A> l) {
  using Hd = Erased::Hidden;
  using R = App<Tag, A>;
  return R(core::delay<R>([s = std::move(s), l = std::move(l)]() {
    using FGAny = App<Tag, App<G, Any>>;
    FGAny fg = Erased::apply_natural<App<H, Hd>, App<Tag, App<G, Hd>>, FGAny>(s, l.value());
    return Data::Functor::Functor<Tag>::fmap(l.function(), fg);
  }));
}

// fromLan<G>(s, x) = s (Lan id x), for a generic function s from
// Lan G H x to F x (H is x's tag).
template <class G, class S, class HB>
auto fromLan(S s, HB x) {
  using B = core::ElemOf<HB>;
  using GB = App<G, B>;
  return s(lan<G, core::TagOf<HB>>(core::id<GB>(), std::move(x)));
}

// glan<G>(x) = Lan id x
template <class G, class HA>
Lan<G, core::TagOf<HA>, App<G, core::ElemOf<HA>>> glan(HA x) {
  using GA = App<G, core::ElemOf<HA>>;
  return lan<G, core::TagOf<HA>>(core::id<GA>(), std::move(x));
}

// composeLan (Lan v (Lan u x)) = Lan (λw → v (fmap u (decompose w))) x, with
// fmap u formed once.
template <class O, class F, class G, class H, class A>
  requires Data::Functor::IsFunctor<F>
Lan<Data::Functor::Composition::Composed<O, F, G>, H, A> composeLan(Lan<F, LanF<G, H>, A> l) {
  using C = Data::Functor::Composition::Composed<O, F, G>;
  using Comp = Data::Functor::Composition::Composition<O>;
  using Inner = Lan<G, H, Any>;
  return lan_later<C, H, A>([l = std::move(l)]() {
    Fn<App<F, Any>, A> v = l.function();
    Inner inner(l.value());
    Fn<App<G, Any>, Any> u = inner.function();
    Fn<App<F, App<G, Any>>, App<F, Any>> fmap_u(
        [u](const App<F, App<G, Any>>& fga) { return Data::Functor::Functor<F>::fmap(u, fga); });
    Fn<App<C, Any>, A> w([v, fmap_u](const App<C, Any>& c) {
      return v.call(fmap_u.call(Comp::template decompose<F, G, Any>(c)));
    });
    return lan<C, H, Any>(w, inner.value());
  });
}

// decomposeLan (Lan v x) = Lan (λw → v (compose w)) (Lan id x)
template <class O, class F, class G, class H, class A>
Lan<F, LanF<G, H>, A> decomposeLan(Lan<Data::Functor::Composition::Composed<O, F, G>, H, A> l) {
  using C = Data::Functor::Composition::Composed<O, F, G>;
  using Comp = Data::Functor::Composition::Composition<O>;
  using GAny = App<G, Any>;
  return lan_later<F, LanF<G, H>, A>([l = std::move(l)]() {
    Fn<App<C, Any>, A> v = l.function();
    Fn<App<F, GAny>, A> w([v](const App<F, GAny>& fg) {
      return v.call(Comp::template compose<F, G, Any>(fg));
    });
    Lan<G, H, GAny> inner = lan<G, H, Any>(core::id<GAny>(), l.value());
    return lan<F, LanF<G, H>>(w, Lazy<Lan<G, H, GAny>>(inner));
  });
}

// adjointToLan y = Lan counit (Identity y)
template <class F, class UA>
  requires Data::Functor::Adjunction::IsAdjunction<F, core::TagOf<UA>>
Lan<F, IdentityF, core::ElemOf<UA>> adjointToLan(UA y) {
  using U = core::TagOf<UA>;
  using A = core::ElemOf<UA>;
  using Adj = Data::Functor::Adjunction::Adjunction<F, U>;
  Fn<App<F, UA>, A> counit([](const App<F, UA>& x) { return Adj::counit(x); });
  return lan<F, IdentityF>(counit, Data::Functor::Identity::identity(Lazy<UA>(std::move(y))));
}

// lanToAdjoint (Lan v (Identity y)) = leftAdjunct v y
template <class U, class F, class A>
  requires Data::Functor::Adjunction::IsAdjunction<F, U>
App<U, A> lanToAdjoint(Lan<F, IdentityF, A> l) {
  using Adj = Data::Functor::Adjunction::Adjunction<F, U>;
  using R = App<U, A>;
  return R(core::delay<R>([l = std::move(l)]() {
    return Adj::leftAdjunct(l.function()).call(Data::Functor::Identity::Identity<Any>(l.value()).run());
  }));
}

// lanToComposedAdjoint (Lan v x) = fmap (leftAdjunct v) x
template <class U, class F, class H, class A>
  requires Data::Functor::IsFunctor<H> && Data::Functor::Adjunction::IsAdjunction<F, U>
App<H, App<U, A>> lanToComposedAdjoint(Lan<F, H, A> l) {
  using Adj = Data::Functor::Adjunction::Adjunction<F, U>;
  using R = App<H, App<U, A>>;
  return R(core::delay<R>([l = std::move(l)]() {
    return Data::Functor::Functor<H>::fmap(Adj::leftAdjunct(l.function()), l.value());
  }));
}

// composedAdjointToLan y = Lan counit y
template <class F, class HUA>
  requires Data::Functor::Adjunction::IsAdjunction<F, core::TagOf<core::ElemOf<HUA>>>
auto composedAdjointToLan(HUA y) {
  using H = core::TagOf<HUA>;
  using UA = core::ElemOf<HUA>;
  using U = core::TagOf<UA>;
  using A = core::ElemOf<UA>;
  using Adj = Data::Functor::Adjunction::Adjunction<F, U>;
  Fn<App<F, UA>, A> counit([](const App<F, UA>& x) { return Adj::counit(x); });
  return lan<F, H>(counit, Lazy<HUA>(std::move(y)));
}

namespace detail {

using Data::Tuple::Pair;
using P = Pair<Any, Any>;

// λw → fmap fst w and λw → fmap snd w, over G.
template <class G>
Fn<App<G, P>, App<G, Any>> firsts() {
  return Fn<App<G, P>, App<G, Any>>([](const App<G, P>& w) {
    return Data::Functor::Functor<G>::fmap(Fn<P, Any>([](const P& p) { return Data::Tuple::fst(p); }), w);
  });
}
template <class G>
Fn<App<G, P>, App<G, Any>> seconds() {
  return Fn<App<G, P>, App<G, Any>>([](const App<G, P>& w) {
    return Data::Functor::Functor<G>::fmap(Fn<P, Any>([](const P& p) { return Data::Tuple::snd(p); }), w);
  });
}

// The pairing function (,) at the hidden types.
inline Fn<Any, Fn<Any, P>> pairing() {
  return Fn<Any, Fn<Any, P>>([](Lazy<Any> a) {
    return Fn<Any, P>([a](Lazy<Any> b) { return Data::Tuple::pair(a, b); });
  });
}

}  // namespace detail

}  // namespace Data::Functor::Kan::Lan

// The instance code below names the namespace through this alias.
namespace LanNs = ::Data::Functor::Kan::Lan;

// ---------------------------------------------------------------------------
// Functor

template <class G, class H>
struct Data::Functor::Functor<LanNs::LanF<G, H>> {
  template <class A>
  using L = Kan::Lan::Lan<G, H, A>;
  // fmap f (Lan v x) = Lan (f ∘ v) x
  template <class A, class B>
  static L<B> fmap(Fn<A, B> f, L<A> l) {
    return Kan::Lan::lan_later<G, H, B>([f = std::move(f), l = std::move(l)]() {
      return Kan::Lan::lan<G, H, core::Any>(core::compose(f, l.function()), l.value());
    });
  }
  // a <$ Lan _ x = Lan (λ_ → a) x
  template <class A, class B>
  static L<A> replace(Lazy<A> a, L<B> l) {
    return Kan::Lan::lan_later<G, H, A>([a = std::move(a), l = std::move(l)]() {
      return Kan::Lan::lan<G, H, core::Any>(core::const_<App<G, core::Any>>(a), l.value());
    });
  }
};

// ---------------------------------------------------------------------------
// Apply and Applicative: the stored values are paired once in H; the result's
// function maps fst / snd over the G of pairs it is given.

namespace Data::Functor::Kan::Lan::detail {

template <class G, class H, class Pairer>
struct Sequencing {
  template <class A>
  using L = Lan<G, H, A>;

  template <class C, class Make, class A, class B>
  static L<C> build(L<A> l1, L<B> l2, Make make) {
    return lan_later<G, H, C>([l1 = std::move(l1), l2 = std::move(l2), make]() {
      App<H, P> p = Pairer::pair(l1.value(), l2.value());
      Fn<App<G, Any>, A> g1 = l1.function();
      Fn<App<G, Any>, B> g2 = l2.function();
      return lan<G, H, P>(make(g1, g2), Lazy<App<H, P>>(std::move(p)));
    });
  }

  // <.> : Lan (λw → g1 (fmap fst w) (g2 (fmap snd w))) p
  template <class A, class B>
  static L<B> ap(L<Fn<A, B>> l1, L<A> l2) {
    return build<B>(std::move(l1), std::move(l2),
                    [](Fn<App<G, Any>, Fn<A, B>> g1, Fn<App<G, Any>, A> g2) {
                      auto fs = firsts<G>();
                      auto ss = seconds<G>();
                      return Fn<App<G, P>, B>([g1, g2, fs, ss](Lazy<App<G, P>> w) {
                        return g1.call(fs.call(w)).force().call(g2.call(ss.call(w)));
                      });
                    });
  }
  // liftF2 f: Lan (λw → f (g1 (fmap fst w)) (g2 (fmap snd w))) p
  template <class A, class B, class C>
  static L<C> lift2(Fn<A, Fn<B, C>> f, L<A> l1, L<B> l2) {
    return build<C>(std::move(l1), std::move(l2),
                    [f](Fn<App<G, Any>, A> g1, Fn<App<G, Any>, B> g2) {
                      auto fs = firsts<G>();
                      auto ss = seconds<G>();
                      return Fn<App<G, P>, C>([f, g1, g2, fs, ss](Lazy<App<G, P>> w) {
                        return f.call(g1.call(fs.call(w))).force().call(g2.call(ss.call(w)));
                      });
                    });
  }
  // .> : Lan (λw → g2 (fmap snd w)) p
  template <class A, class B>
  static L<B> right(L<A> l1, L<B> l2) {
    return build<B>(std::move(l1), std::move(l2),
                    [](Fn<App<G, Any>, A>, Fn<App<G, Any>, B> g2) {
                      return core::compose(g2, seconds<G>());
                    });
  }
  // <. : Lan (λw → g1 (fmap fst w)) p
  template <class A, class B>
  static L<A> left(L<A> l1, L<B> l2) {
    return build<A>(std::move(l1), std::move(l2),
                    [](Fn<App<G, Any>, A> g1, Fn<App<G, Any>, B>) {
                      return core::compose(g1, firsts<G>());
                    });
  }
};

// p = fmap (,) x <.> y
template <class H>
struct ApplyPairer {
  static App<H, P> pair(App<H, Any> x, App<H, Any> y) {
    return Data::Functor::Apply::Apply<H>::apply(
        Data::Functor::Functor<H>::fmap(pairing(), std::move(x)), std::move(y));
  }
};
// p = liftA2 (,) x y
template <class H>
struct ApplicativePairer {
  static App<H, P> pair(App<H, Any> x, App<H, Any> y) {
    return Control::Applicative::Applicative<H>::liftA2(pairing(), std::move(x), std::move(y));
  }
};

}  // namespace Data::Functor::Kan::Lan::detail

template <class G, class H>
  requires Data::Functor::IsFunctor<G> && Data::Functor::Apply::IsApply<H>
struct Data::Functor::Apply::Apply<LanNs::LanF<G, H>> {
  using functor = Data::Functor::Functor<Kan::Lan::LanF<G, H>>;
  using Seq = Kan::Lan::detail::Sequencing<G, H, Kan::Lan::detail::ApplyPairer<H>>;
  template <class A>
  using L = Kan::Lan::Lan<G, H, A>;

  template <class A, class B>
  static L<B> apply(L<Fn<A, B>> l1, L<A> l2) {
    return Seq::ap(std::move(l1), std::move(l2));
  }
  template <class A, class B>
  static L<B> applyR(L<A> l1, L<B> l2) {
    return Seq::right(std::move(l1), std::move(l2));
  }
  template <class A, class B>
  static L<A> applyL(L<A> l1, L<B> l2) {
    return Seq::left(std::move(l1), std::move(l2));
  }
  template <class A, class B, class C>
  static L<C> liftF2(Fn<A, Fn<B, C>> f, L<A> l1, L<B> l2) {
    return Seq::lift2(std::move(f), std::move(l1), std::move(l2));
  }
};

template <class G, class H>
  requires Data::Functor::IsFunctor<G> && Control::Applicative::IsApplicative<H>
struct Control::Applicative::Applicative<LanNs::LanF<G, H>> {
  using functor = Data::Functor::Functor<LanNs::LanF<G, H>>;
  using Seq = LanNs::detail::Sequencing<
      G, H, LanNs::detail::ApplicativePairer<H>>;
  template <class A>
  using L = LanNs::Lan<G, H, A>;

  // pure a = Lan (λ_ → a) (pure ()); the stored pure () is never evaluated
  // unless a caller demands it.
  template <class A>
  static L<A> pure(Lazy<A> a) {
    using Unit = Data::Functor::Rep::Unit;
    Lazy<App<H, Unit>> unit = core::delay<App<H, Unit>>(
        [] { return Applicative<H>::pure(Lazy<Unit>(Unit{})); });
    return LanNs::lan<G, H, Unit>(core::const_<App<G, Unit>>(std::move(a)),
                                                         std::move(unit));
  }
  template <class A, class B>
  static L<B> ap(L<Fn<A, B>> l1, L<A> l2) {
    return Seq::ap(std::move(l1), std::move(l2));
  }
  template <class A, class B>
  static L<B> seqR(L<A> l1, L<B> l2) {
    return Seq::right(std::move(l1), std::move(l2));
  }
  template <class A, class B>
  static L<A> seqL(L<A> l1, L<B> l2) {
    return Seq::left(std::move(l1), std::move(l2));
  }
  // liftA2 f l1 l2 = fmap f l1 <*> l2
  template <class A, class B, class C>
  static L<C> liftA2(Fn<A, Fn<B, C>> f, L<A> l1, L<B> l2) {
    return ap(functor::fmap(std::move(f), std::move(l1)), std::move(l2));
  }
};
