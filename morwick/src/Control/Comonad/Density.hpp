// Density: the comonad of any type constructor.
//
// A Density<K, A> stores a K b, for a hidden b, with a function that turns a
// K b into an a.  It is a comonad for every K: extract applies the function
// to the stored value, and extend only composes a new function, never
// touching the stored value; K is looked at only when a caller lowers the
// value into a comonad K (lower = extend h v of K).
//
// Density K has exactly the fields of Lan K K, and the same representation:
// the function an Fn<App<K, Any>, A>, the value an App<K, Any>, both kept
// unevaluated in their cells.  densityToLan and lanToDensity are re-views
// of one cell, and Functor, Apply and Applicative are Lan's, seen through
// them: combining two values pairs their stored values once in K (with <.>
// or liftA2 of K) and splits the pairs on demand.
//
// Building one: density(h, v) for h : Fn<App<K, B>, A> and v : App<K, B>,
// with every template argument read from the arguments (density<K>(h, v)
// names the tag).  Taking one apart: withDensity(d, body) calls body(h, v)
// with the fields at a hidden type of the body's own.
//
//   liftDensity(w)               Density extract w
//   densityToAdjunction<U>(d)    fmap (leftAdjunct h) v, for Adjunction K U
//   adjunctionToDensity(x)       Density counit x
//   densityToLan(d), lanToDensity(l)
//
// Instances: Functor, Extend, Comonad (for every K); Apply (Apply K),
// Applicative (Applicative K); ComonadTrans for DensityT (a Comonad K at
// each use).
//
// The instance code after the namespace spells it through the alias
// DensityNs.
#pragma once

#include <type_traits>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Comonad.hpp"
#include "Control/Comonad/Trans/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Adjunction.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Erased.hpp"
#include "Data/Functor/Extend.hpp"
#include "Data/Functor/Kan/Lan.hpp"

namespace Control::Comonad::Density {

using core::Any;
using core::App;
using core::Fn;
using core::Lazy;
namespace Erased = Data::Functor::Erased;
using Data::Functor::Kan::Lan::Lan;
using Data::Functor::Kan::Lan::LanF;
using Data::Functor::Kan::Lan::LanRep;

template <class K>
struct DensityF;

template <class K, class A>
class Density : public core::Data<LanRep> {
 public:
  using tag = DensityF<K>;
  using elem = A;
  using Data::Data;

  // The constructor: neither field is evaluated.
  template <class B>
  static Density make(Lazy<Fn<App<K, B>, A>> h, Lazy<App<K, B>> v) {
    return core::construct<Density>(LanRep{std::move(h).take_cell(), std::move(v).take_cell()});
  }

  // The fields at the erased hidden type (these take the Density apart).
  Fn<App<K, Any>, A> function() const { return Fn<App<K, Any>, A>(whnf().fn); }
  App<K, Any> value() const { return App<K, Any>(whnf().value); }
};

template <class K>
struct DensityF {
  template <class A>
  using apply = Density<K, A>;
};

// The transformer tag: DensityT applied to a comonad W is DensityF<W>.
struct DensityT {
  template <class W>
  using apply = DensityF<W>;
};

// density(h, v) = Density h v, for h : Fn<App<K, B>, A> and v : App<K, B>,
// with B hidden afterwards; neither argument is evaluated (either may be
// given as its Lazy handle).  K and B are read from v's type, A from h's
// result; density<K>(h, v) names the tag for a tag whose values are another
// type constructor's values.
template <class K = Erased::FromValue, class KB, class A, class VB, class Tag = Erased::TagOr<K, VB>,
          class B = core::ElemOf<Erased::Unlazy<VB>>>
  requires std::is_convertible_v<VB, App<Tag, B>> && std::is_same_v<KB, App<Tag, B>>
Density<Tag, A> density(Fn<KB, A> h, VB v) {
  return Density<Tag, A>::template make<B>(std::move(h), Lazy<App<Tag, B>>(App<Tag, B>(std::move(v))));
}
template <class K = Erased::FromValue, class KB, class A, class VB, class Tag = Erased::TagOr<K, VB>>
Density<Tag, A> density(Lazy<Fn<KB, A>> h, VB v) {
  return density<Tag>(Fn<KB, A>(std::move(h)), std::move(v));
}

// withDensity(d, body) = body(h, v) for d = Density h v: the fields seen at a
// hidden type B of the body's own (h : Fn<App<K, B>, A>, v : App<K, B>).
// Evaluates d (not its fields).  The body's result must not mention B.
template <class K, class A, class Body>
  requires std::is_invocable_v<const Body&, Fn<App<K, Erased::Hidden>, A>, App<K, Erased::Hidden>>
auto withDensity(const Density<K, A>& d, const Body& body) {
  using Hd = Erased::Hidden;
  return body(d.function().template retype<App<K, Hd>, A>(), Erased::view_as<App<K, Hd>>(d.value()));
}

// A Density computed on demand (for operations that take their argument
// apart: an undefined argument gives an undefined result, later).
template <class K, class A, class Code>
Density<K, A> density_later(Code code) {
  return Density<K, A>(core::delay<Density<K, A>>(std::move(code)));
}

// densityToLan (Density h v) = Lan h v, and back: the same cell, viewed at
// the other type.
template <class K, class A>
Lan<K, K, A> densityToLan(Density<K, A> d) {
  return Erased::view_as<Lan<K, K, A>>(std::move(d));
}
template <class K, class A>
Density<K, A> lanToDensity(Lan<K, K, A> l) {
  return Erased::view_as<Density<K, A>>(std::move(l));
}

// liftDensity w = Density extract w
template <class WA, class W = core::TagOf<WA>, class A = core::ElemOf<WA>>
  requires Control::Comonad::IsComonad<W>
Density<W, A> liftDensity(WA w) {
  Fn<WA, A> extract([](Lazy<WA> x) { return Control::Comonad::Comonad<W>::extract(WA(std::move(x))); });
  return density<W>(std::move(extract), std::move(w));
}

// densityToAdjunction<U> (Density h v) = fmap (leftAdjunct h) v, with the
// fmap of the adjunction's Functor K record.
template <class U, class K, class A>
  requires Data::Functor::Adjunction::IsAdjunction<K, U>
App<K, App<U, A>> densityToAdjunction(Density<K, A> d) {
  using Adj = Data::Functor::Adjunction::Adjunction<K, U>;
  using R = App<K, App<U, A>>;
  return R(core::delay<R>([d = std::move(d)] {
    return Adj::functor::fmap(Adj::leftAdjunct(d.function()), d.value());
  }));
}

// adjunctionToDensity x = Density counit x, for x : K (U a)
template <class KUA, class K = core::TagOf<KUA>, class UA = core::ElemOf<KUA>, class U = core::TagOf<UA>>
  requires Data::Functor::Adjunction::IsAdjunction<K, U>
Density<K, core::ElemOf<UA>> adjunctionToDensity(KUA x) {
  using Adj = Data::Functor::Adjunction::Adjunction<K, U>;
  using A = core::ElemOf<UA>;
  Fn<KUA, A> counit([](const KUA& y) { return Adj::counit(y); });
  return density<K>(std::move(counit), std::move(x));
}

namespace detail {

// Density (λw → g (Density h w)) v: the extension every instance shares.
template <class K, class A, class B>
Density<K, B> extend(Fn<Density<K, A>, B> g, Density<K, A> d) {
  return density_later<K, B>([g = std::move(g), d = std::move(d)] {
    Fn<App<K, Any>, A> h = d.function();
    Fn<App<K, Any>, B> k([g, h](Lazy<App<K, Any>> w) { return g.call(density<K>(h, std::move(w))); });
    return density<K>(std::move(k), Lazy<App<K, Any>>(d.value()));
  });
}

}  // namespace detail

}  // namespace Control::Comonad::Density

// The instance code below names the namespace through this alias.
namespace DensityNs = ::Control::Comonad::Density;

// ---------------------------------------------------------------------------
// Functor: Lan's, through the shared representation.
// fmap f (Density h v) = Density (f ∘ h) v;  a <$ Density h v = Density (λ_ → a) v

template <class K>
struct Data::Functor::Functor<DensityNs::DensityF<K>> {
  template <class A>
  using D = DensityNs::Density<K, A>;
  using LanFunctor = Functor<DensityNs::LanF<K, K>>;

  template <class A, class B>
  static D<B> fmap(Fn<A, B> f, D<A> d) {
    return DensityNs::lanToDensity(LanFunctor::fmap(std::move(f), DensityNs::densityToLan(std::move(d))));
  }
  template <class A, class B>
  static D<A> replace(Lazy<A> a, D<B> d) {
    return DensityNs::lanToDensity(LanFunctor::replace(std::move(a), DensityNs::densityToLan(std::move(d))));
  }
};

// ---------------------------------------------------------------------------
// Extend, Comonad, ComonadTrans

// extended g (Density h v) = Density (λw → g (Density h w)) v;
// duplicated = extended id.
template <class K>
struct Data::Functor::Extend::Extend<DensityNs::DensityF<K>> : ExtendDefaults<DensityNs::DensityF<K>> {
  template <class A, class B>
  static DensityNs::Density<K, B> extended(Fn<DensityNs::Density<K, A>, B> g, DensityNs::Density<K, A> d) {
    return DensityNs::detail::extend(std::move(g), std::move(d));
  }
};

// extract (Density h v) = h v;  extend as extended;  duplicate = extend id.
template <class K>
struct Control::Comonad::Comonad<DensityNs::DensityF<K>> : ComonadDefaults<DensityNs::DensityF<K>> {
  template <class A>
  static Lazy<A> extract(DensityNs::Density<K, A> d) {
    return core::delay<A>([d = std::move(d)] { return d.function().call(d.value()); });
  }
  template <class A, class B>
  static DensityNs::Density<K, B> extend(Fn<DensityNs::Density<K, A>, B> g, DensityNs::Density<K, A> d) {
    return DensityNs::detail::extend(std::move(g), std::move(d));
  }
};

// lower (Density h v) = extend h v, with the extend of the comonad W.
template <>
struct Control::Comonad::Trans::Class::ComonadTrans<DensityNs::DensityT> {
  template <class W, class A>
    requires Control::Comonad::IsComonad<W>
  static core::App<W, A> lower(DensityNs::Density<W, A> d) {
    using WA = core::App<W, A>;
    return WA(core::delay<WA>([d = std::move(d)] {
      return Control::Comonad::Comonad<W>::extend(d.function(), d.value());
    }));
  }
};

// ---------------------------------------------------------------------------
// Apply and Applicative: Lan K K's, through the shared representation.  The
// stored values are paired once in K (p = fmap (,) x <.> y, or liftA2 (,) x y),
// and the result's function maps fst / snd over the K of pairs it is given.
// pure a = Density (λ_ → a) (pure ()), whose pure () is never evaluated by
// extract.

template <class K>
  requires Data::Functor::Apply::IsApply<K>
struct Data::Functor::Apply::Apply<DensityNs::DensityF<K>> {
  using functor = Data::Functor::Functor<DensityNs::DensityF<K>>;
  using LanApply = Apply<DensityNs::LanF<K, K>>;
  template <class A>
  using D = DensityNs::Density<K, A>;

  template <class A, class B>
  static D<B> apply(D<Fn<A, B>> x, D<A> y) {
    return DensityNs::lanToDensity(LanApply::apply(DensityNs::densityToLan(std::move(x)), DensityNs::densityToLan(std::move(y))));
  }
  template <class A, class B>
  static D<B> applyR(D<A> x, D<B> y) {
    return DensityNs::lanToDensity(LanApply::applyR(DensityNs::densityToLan(std::move(x)), DensityNs::densityToLan(std::move(y))));
  }
  template <class A, class B>
  static D<A> applyL(D<A> x, D<B> y) {
    return DensityNs::lanToDensity(LanApply::applyL(DensityNs::densityToLan(std::move(x)), DensityNs::densityToLan(std::move(y))));
  }
  template <class A, class B, class C>
  static D<C> liftF2(Fn<A, Fn<B, C>> f, D<A> x, D<B> y) {
    return DensityNs::lanToDensity(
        LanApply::liftF2(std::move(f), DensityNs::densityToLan(std::move(x)), DensityNs::densityToLan(std::move(y))));
  }
};

template <class K>
  requires Control::Applicative::IsApplicative<K>
struct Control::Applicative::Applicative<DensityNs::DensityF<K>> {
  using functor = Data::Functor::Functor<DensityNs::DensityF<K>>;
  using LanApplicative = Applicative<DensityNs::LanF<K, K>>;
  template <class A>
  using D = DensityNs::Density<K, A>;

  template <class A>
  static D<A> pure(Lazy<A> a) {
    return DensityNs::lanToDensity(LanApplicative::pure(std::move(a)));
  }
  template <class A, class B>
  static D<B> ap(D<Fn<A, B>> x, D<A> y) {
    return DensityNs::lanToDensity(LanApplicative::ap(DensityNs::densityToLan(std::move(x)), DensityNs::densityToLan(std::move(y))));
  }
  template <class A, class B>
  static D<B> seqR(D<A> x, D<B> y) {
    return DensityNs::lanToDensity(LanApplicative::seqR(DensityNs::densityToLan(std::move(x)), DensityNs::densityToLan(std::move(y))));
  }
  template <class A, class B>
  static D<A> seqL(D<A> x, D<B> y) {
    return DensityNs::lanToDensity(LanApplicative::seqL(DensityNs::densityToLan(std::move(x)), DensityNs::densityToLan(std::move(y))));
  }
  // liftA2 f d1 d2 = fmap f d1 <*> d2
  template <class A, class B, class C>
  static D<C> liftA2(Fn<A, Fn<B, C>> f, D<A> x, D<B> y) {
    return ap(functor::fmap(std::move(f), std::move(x)), std::move(y));
  }
};
