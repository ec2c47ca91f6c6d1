// Contravariant adjunctions: consumers F and G, adjoint on the right, with
// the natural correspondence between functions b -> F a and functions
// a -> G b.  (Not the covariant Data::Functor::Adjunction::Adjunction.)
//
// The class Adjunction<F, G> of this namespace has six slots, in order:
//   contravariant   the Contravariant record of F
//   representable   the contravariant Representable record of G; G's
//                   Contravariant record is reached through it
//                   (Representable<G>::contravariant)
//   unit            a -> G (F a)
//   counit          a -> F (G a)
//   leftAdjunct     (b -> F a) -> (a -> G b)
//   rightAdjunct    (a -> G b) -> (b -> F a)
// The last two are curried: they return functions.  The four default to one
// another (AdjunctionDefaults):
//   unit = leftAdjunct id                   counit = rightAdjunct id
//   leftAdjunct h a = contramap_G h (unit a)
//   rightAdjunct h b = contramap_F h (counit b)
// so an instance defines one of unit / leftAdjunct and one of counit /
// rightAdjunct.
//
// Each adjoint determines the other: an instance also specialises
// RightAdjoint<F> and LeftAdjoint<G>, so contrarepAdjunction and
// coindexAdjunction find the instance from their argument's type.
//
// Instances: Op r ⊣ Op r and Predicate ⊣ Predicate, where unit = counit
// (a ↦ the consumer asking each consumer about a) and leftAdjunct =
// rightAdjunct (the arguments of a curried consumer swapped).
#pragma once

#include <utility>

#include "Core/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Contravariant.hpp"
#include "Data/Functor/Contravariant/Rep.hpp"
#include "Data/Profunctor.hpp"

namespace Data::Functor::Contravariant::Adjunction {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;
using Data::Functor::Contravariant::Contravariant;
using Data::Functor::Contravariant::Rep::Representable;
using Data::Functor::Contravariant::Rep::Unit;

template <class F, class G>
struct Adjunction;

// Whether the instance defines the operation itself (Core/Class.hpp).
template <class F, class G>
concept DefinesUnit = CORE_DEFINES(unit, Adjunction<F, G>);
template <class F, class G>
concept DefinesCounit = CORE_DEFINES(counit, Adjunction<F, G>);
template <class F, class G>
concept DefinesLeftAdjunct = CORE_DEFINES(leftAdjunct, Adjunction<F, G>);
template <class F, class G>
concept DefinesRightAdjunct = CORE_DEFINES(rightAdjunct, Adjunction<F, G>);

template <class F, class G>
concept IsAdjunction = requires { sizeof(Adjunction<F, G>); } &&
                       (DefinesUnit<F, G> || DefinesLeftAdjunct<F, G>) &&
                       (DefinesCounit<F, G> || DefinesRightAdjunct<F, G>);

template <class F>
struct RightAdjoint;  // using type = G
template <class G>
struct LeftAdjoint;  // using type = F

template <class F>
concept HasRightAdjoint = requires { typename RightAdjoint<F>::type; };
template <class G>
concept HasLeftAdjoint = requires { typename LeftAdjoint<G>::type; };

template <class F>
using RightOf = typename RightAdjoint<F>::type;
template <class G>
using LeftOf = typename LeftAdjoint<G>::type;

// The Contravariant record of the right adjoint, through its Representable
// record.
template <class G>
using RightContravariant = typename Representable<G>::contravariant;

template <class F, class G>
struct AdjunctionDefaults {
  using contravariant = Contravariant<F>;
  using representable = Representable<G>;

  static core::detail::Defaulted unit(core::detail::DefaultProbe);
  static core::detail::Defaulted counit(core::detail::DefaultProbe);
  static core::detail::Defaulted leftAdjunct(core::detail::DefaultProbe);
  static core::detail::Defaulted rightAdjunct(core::detail::DefaultProbe);

  // unit = leftAdjunct id
  template <class A>
  static App<G, App<F, A>> unit(Lazy<A> a) {
    static_assert(DefinesUnit<F, G> || DefinesLeftAdjunct<F, G>,
                  "contravariant Adjunction instance: define unit or leftAdjunct");
    return App<G, App<F, A>>(Adjunction<F, G>::leftAdjunct(core::id<App<F, A>>()).call(std::move(a)));
  }
  // counit = rightAdjunct id
  template <class A>
  static App<F, App<G, A>> counit(Lazy<A> a) {
    static_assert(DefinesCounit<F, G> || DefinesRightAdjunct<F, G>,
                  "contravariant Adjunction instance: define counit or rightAdjunct");
    return App<F, App<G, A>>(Adjunction<F, G>::rightAdjunct(core::id<App<G, A>>()).call(std::move(a)));
  }
  // leftAdjunct h = a ↦ contramap_G h (unit a)
  template <class B, class FA>
  static Fn<ElemOf<FA>, App<G, B>> leftAdjunct(Fn<B, FA> h) {
    static_assert(DefinesUnit<F, G> || DefinesLeftAdjunct<F, G>,
                  "contravariant Adjunction instance: define unit or leftAdjunct");
    using A = ElemOf<FA>;
    return Fn<A, App<G, B>>(
        [h](Lazy<A> a) { return RightContravariant<G>::contramap(h, Adjunction<F, G>::unit(a)); });
  }
  // rightAdjunct h = b ↦ contramap_F h (counit b)
  template <class A, class GB>
  static Fn<ElemOf<GB>, App<F, A>> rightAdjunct(Fn<A, GB> h) {
    static_assert(DefinesCounit<F, G> || DefinesRightAdjunct<F, G>,
                  "contravariant Adjunction instance: define counit or rightAdjunct");
    using B = ElemOf<GB>;
    return Fn<B, App<F, A>>(
        [h](Lazy<B> b) { return Contravariant<F>::contramap(h, Adjunction<F, G>::counit(b)); });
  }
};

// ---------------------------------------------------------------------------
// Free functions

// contrarepAdjunction h = leftAdjunct h ()
template <class A, class FU>
  requires IsAdjunction<TagOf<FU>, RightOf<TagOf<FU>>>
App<RightOf<TagOf<FU>>, A> contrarepAdjunction(Fn<A, FU> h) {
  using F = TagOf<FU>;
  return Adjunction<F, RightOf<F>>::leftAdjunct(std::move(h)).call(Lazy<Unit>(Unit{}));
}

// coindexAdjunction x = rightAdjunct (const x)
template <class GA>
  requires IsAdjunction<LeftOf<TagOf<GA>>, TagOf<GA>>
Fn<ElemOf<GA>, App<LeftOf<TagOf<GA>>, Unit>> coindexAdjunction(GA x) {
  using G = TagOf<GA>;
  return Adjunction<LeftOf<G>, G>::rightAdjunct(core::const_<Unit>(Lazy<GA>(std::move(x))));
}

// adjuncted = dimap leftAdjunct (fmap rightAdjunct), the correspondence in
// profunctor form: p (a -> g b) (h (c -> g d)) -> p (b -> f a) (h (d -> f c)).
template <class F, class G, class P, class H, class A, class B, class C, class D>
  requires IsAdjunction<F, G>
auto adjuncted(Data::Profunctor::App2<P, Fn<A, App<G, B>>, App<H, Fn<C, App<G, D>>>> p) {
  using Adj = Adjunction<F, G>;
  Fn<Fn<B, App<F, A>>, Fn<A, App<G, B>>> left([](const Fn<B, App<F, A>>& h) { return Adj::leftAdjunct(h); });
  Fn<App<H, Fn<C, App<G, D>>>, App<H, Fn<D, App<F, C>>>> right([](const App<H, Fn<C, App<G, D>>>& x) {
    return Data::Functor::Functor<H>::fmap(
        Fn<Fn<C, App<G, D>>, Fn<D, App<F, C>>>([](const Fn<C, App<G, D>>& h) { return Adj::rightAdjunct(h); }),
        x);
  });
  return Data::Profunctor::Profunctor<P>::dimap(left, right, std::move(p));
}

namespace detail {

// The self-adjoint consumers of functions a -> r (Op r, Predicate): T's
// values are the cells of those functions.
template <class T, class R>
struct FunctionAdjunction {
  template <class A>
  using Fa = App<T, A>;

  // unit a = counit a = the consumer k ↦ k a
  template <class A>
  static Fa<Fa<A>> unit(Lazy<A> a) {
    return Fa<Fa<A>>(Fn<Fa<A>, R>([a](const Fa<A>& k) { return Fn<A, R>(k.cell_ref()).call(a); }).take_cell());
  }
  template <class A>
  static Fa<Fa<A>> counit(Lazy<A> a) {
    return unit(std::move(a));
  }
  // leftAdjunct h = rightAdjunct h = a ↦ (b ↦ h b a)
  template <class B, class A>
  static Fn<A, Fa<B>> leftAdjunct(Fn<B, Fa<A>> h) {
    return Fn<A, Fa<B>>([h](Lazy<A> a) {
      return Fa<B>(Fn<B, R>([h, a](Lazy<B> b) { return Fn<A, R>(h.call(b).force().cell_ref()).call(a); })
                       .take_cell());
    });
  }
  template <class A, class B>
  static Fn<B, Fa<A>> rightAdjunct(Fn<A, Fa<B>> h) {
    return leftAdjunct(std::move(h));
  }
};

}  // namespace detail

}  // namespace Data::Functor::Contravariant::Adjunction

// ---------------------------------------------------------------------------
// Instances

template <class R>
struct Data::Functor::Contravariant::Adjunction::RightAdjoint<Data::Functor::Contravariant::OpF<R>> {
  using type = OpF<R>;
};
template <class R>
struct Data::Functor::Contravariant::Adjunction::LeftAdjoint<Data::Functor::Contravariant::OpF<R>> {
  using type = OpF<R>;
};
template <class R>
struct Data::Functor::Contravariant::Adjunction::Adjunction<Data::Functor::Contravariant::OpF<R>,
                                                            Data::Functor::Contravariant::OpF<R>>
    : detail::FunctionAdjunction<OpF<R>, R> {
  using contravariant = Contravariant<OpF<R>>;
  using representable = Representable<OpF<R>>;
};

template <>
struct Data::Functor::Contravariant::Adjunction::RightAdjoint<Data::Functor::Contravariant::PredicateF> {
  using type = PredicateF;
};
template <>
struct Data::Functor::Contravariant::Adjunction::LeftAdjoint<Data::Functor::Contravariant::PredicateF> {
  using type = PredicateF;
};
template <>
struct Data::Functor::Contravariant::Adjunction::Adjunction<Data::Functor::Contravariant::PredicateF,
                                                            Data::Functor::Contravariant::PredicateF>
    : detail::FunctionAdjunction<PredicateF, bool> {
  using contravariant = Contravariant<PredicateF>;
  using representable = Representable<PredicateF>;
};
