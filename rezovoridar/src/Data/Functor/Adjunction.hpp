// Adjunctions: a left adjoint F and a right adjoint U with the natural
// correspondence between functions F a -> b and functions a -> U b.
//
// The class Adjunction<F, U> has six slots, in order:
//   functor         the Functor record of F
//   representable   the Representable record of U; the Functor record of U is
//                   reached through it: Representable<U>::distributive::functor
//                   (see RightFunctor)
//   unit            a -> U (F a)
//   counit          F (U a) -> a
//   leftAdjunct     (F a -> b) -> (a -> U b)
//   rightAdjunct    (a -> U b) -> (F a -> b)
// The four methods default to one another (AdjunctionDefaults); an instance
// defines at least one of unit / leftAdjunct and one of counit / rightAdjunct.
//
// The right adjoint determines the left one and the other way round: each
// instance also specialises RightAdjoint<F> and LeftAdjoint<U>, so the free
// functions find the instance from their argument's type.
#pragma once

#include <utility>
#include <vector>

#include "Control/Comonad/Cofree.hpp"
#include "Control/Comonad/Trans/Env.hpp"
#include "Control/Comonad/Trans/Traced.hpp"
#include "Control/Monad/Free.hpp"
#include "Control/Monad/Trans/Identity.hpp"
#include "Control/Monad/Trans/Reader.hpp"
#include "Control/Monad/Trans/Writer/Lazy.hpp"
#include "Core/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Either.hpp"
#include "Data/Function.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Compose.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/Functor/Product.hpp"
#include "Data/Functor/Rep.hpp"
#include "Data/Functor/Rep/Cofree.hpp"
#include "Data/Functor/Rep/ReaderT.hpp"
#include "Data/Functor/Rep/TracedT.hpp"
#include "Data/Functor/Sum.hpp"
#include "Data/Generics.hpp"
#include "Data/Profunctor.hpp"
#include "Data/Tuple.hpp"
#include "Data/Void.hpp"

namespace Data::Functor::Adjunction {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;
using Data::Functor::Rep::Representable;
using Data::Functor::Rep::Unit;
using Data::Tuple::Pair;

template <class F, class U>
struct Adjunction;

// Whether the instance defines the operation itself (Core/Class.hpp).
template <class F, class U>
concept DefinesUnit = CORE_DEFINES(unit, Adjunction<F, U>);
template <class F, class U>
concept DefinesCounit = CORE_DEFINES(counit, Adjunction<F, U>);
template <class F, class U>
concept DefinesLeftAdjunct = CORE_DEFINES(leftAdjunct, Adjunction<F, U>);
template <class F, class U>
concept DefinesRightAdjunct = CORE_DEFINES(rightAdjunct, Adjunction<F, U>);

// An instance with its minimal definition: one of unit / leftAdjunct and one
// of counit / rightAdjunct.
template <class F, class U>
concept IsAdjunction = requires { sizeof(Adjunction<F, U>); } &&
                       (DefinesUnit<F, U> || DefinesLeftAdjunct<F, U>) &&
                       (DefinesCounit<F, U> || DefinesRightAdjunct<F, U>);

template <class F>
struct RightAdjoint;  // using type = U
template <class U>
struct LeftAdjoint;  // using type = F

// Whether a right (left) adjoint is declared for a functor.
template <class F>
concept HasRightAdjoint = requires { typename RightAdjoint<F>::type; };
template <class U>
concept HasLeftAdjoint = requires { typename LeftAdjoint<U>::type; };

template <class F>
using RightOf = typename RightAdjoint<F>::type;
template <class U>
using LeftOf = typename LeftAdjoint<U>::type;

// The Functor record of a right adjoint: through its Representable record,
// then that record's Distributive record.
template <class U>
struct RightFunctor {
  using type = Data::Functor::Functor<U>;
};
template <class U>
  requires requires { typename Representable<U>::distributive::functor; }
struct RightFunctor<U> {
  using type = typename Representable<U>::distributive::functor;
};

namespace detail {
using Data::Tuple::PairParts;
template <class E>
struct EitherParts;
template <class A, class B>
struct EitherParts<Data::Either::Either<A, B>> {
  using left = A;
  using right = B;
};
}  // namespace detail

template <class F, class U>
struct AdjunctionDefaults {
  using functor = Data::Functor::Functor<F>;
  using representable = Representable<U>;

  static core::detail::Defaulted unit(core::detail::DefaultProbe);
  static core::detail::Defaulted counit(core::detail::DefaultProbe);
  static core::detail::Defaulted leftAdjunct(core::detail::DefaultProbe);
  static core::detail::Defaulted rightAdjunct(core::detail::DefaultProbe);

  // unit = leftAdjunct id
  template <class A>
  static App<U, App<F, A>> unit(Lazy<A> a) {
    static_assert(DefinesUnit<F, U> || DefinesLeftAdjunct<F, U>,
                  "Adjunction instance: define unit or leftAdjunct");
    return App<U, App<F, A>>(Adjunction<F, U>::leftAdjunct(core::id<App<F, A>>())(std::move(a)));
  }
  // counit = rightAdjunct id
  template <class FUA>
  static Lazy<ElemOf<ElemOf<FUA>>> counit(FUA x) {
    static_assert(DefinesCounit<F, U> || DefinesRightAdjunct<F, U>,
                  "Adjunction instance: define counit or rightAdjunct");
    using UA = ElemOf<FUA>;
    return Adjunction<F, U>::rightAdjunct(core::id<UA>())(Lazy<FUA>(std::move(x)));
  }
  // leftAdjunct g = a ↦ fmap g (unit a), with the fmap of U
  template <class FA, class B>
  static Fn<ElemOf<FA>, App<U, B>> leftAdjunct(Fn<FA, B> g) {
    static_assert(DefinesUnit<F, U> || DefinesLeftAdjunct<F, U>,
                  "Adjunction instance: define unit or leftAdjunct");
    using A = ElemOf<FA>;
    using FU = typename RightFunctor<U>::type;
    return Fn<A, App<U, B>>([g](Lazy<A> a) { return FU::fmap(g, Adjunction<F, U>::unit(a)); });
  }
  // rightAdjunct g = x ↦ counit (fmap g x), with the fmap of F
  template <class A, class UB>
  static Fn<App<F, A>, ElemOf<UB>> rightAdjunct(Fn<A, UB> g) {
    static_assert(DefinesCounit<F, U> || DefinesRightAdjunct<F, U>,
                  "Adjunction instance: define counit or rightAdjunct");
    using B = ElemOf<UB>;
    return Fn<App<F, A>, B>([g](const App<F, A>& x) {
      return Adjunction<F, U>::counit(Data::Functor::Functor<F>::fmap(g, x));
    });
  }
};

// ---------------------------------------------------------------------------
// Free functions

template <class U, class B>
  requires IsAdjunction<LeftOf<U>, U>
App<U, B> tabulateAdjunction(Fn<App<LeftOf<U>, Unit>, B> g) {
  return Adjunction<LeftOf<U>, U>::leftAdjunct(std::move(g)).call(Lazy<Unit>(Unit{}));
}

// The element of ub selected by the shape of x; x's element is never looked at.
template <class UB, class FA>
  requires IsAdjunction<TagOf<FA>, TagOf<UB>>
Lazy<ElemOf<UB>> indexAdjunction(UB ub, FA x) {
  using F = TagOf<FA>;
  using U = TagOf<UB>;
  return Adjunction<F, U>::rightAdjunct(core::const_<ElemOf<FA>>(Lazy<UB>(std::move(ub)))).call(
      Lazy<FA>(std::move(x)));
}

// h receives the element of ua first, the element of fb second.
template <class A, class B, class C, class UA, class FB>
  requires IsAdjunction<TagOf<FB>, TagOf<UA>>
Lazy<C> zapWithAdjunction(Fn<A, Fn<B, C>> h, UA ua, FB fb) {
  using F = TagOf<FB>;
  using U = TagOf<UA>;
  using FU = typename RightFunctor<U>::type;
  Fn<B, App<U, C>> k([h, ua](Lazy<B> b) {
    return FU::fmap(Fn<A, C>([h, b](Lazy<A> a) { return h.call(a).force().call(b); }), ua);
  });
  return Adjunction<F, U>::rightAdjunct(k).call(Lazy<FB>(std::move(fb)));
}

// The single element and the shape.
template <class FA>
  requires IsAdjunction<TagOf<FA>, RightOf<TagOf<FA>>>
Pair<ElemOf<FA>, App<TagOf<FA>, Unit>> splitL(FA x) {
  using F = TagOf<FA>;
  using U = RightOf<F>;
  using A = ElemOf<FA>;
  using FUnit = App<F, Unit>;
  using Adj = Adjunction<F, U>;
  using P = Pair<A, FUnit>;
  Fn<A, App<U, P>> inner([](Lazy<A> a) {
    return Adj::leftAdjunct(Fn<FUnit, P>([a](Lazy<FUnit> s) { return Data::Tuple::pair(a, s); })).call(
        Lazy<Unit>(Unit{}));
  });
  return P(Adj::rightAdjunct(inner).call(Lazy<FA>(std::move(x))));
}

// a <$ s
template <class A, class FS>
App<TagOf<FS>, A> unsplitL(Lazy<A> a, FS s) {
  return Data::Functor::Functor<TagOf<FS>>::replace(std::move(a), std::move(s));
}

template <class FA>
  requires IsAdjunction<TagOf<FA>, RightOf<TagOf<FA>>>
Lazy<ElemOf<FA>> extractL(FA x) {
  return Data::Tuple::fst(splitL(std::move(x)));
}

// x <$ x: every element replaced by the whole value.
template <class FA>
App<TagOf<FA>, FA> duplicateL(FA x) {
  return Data::Functor::Functor<TagOf<FA>>::replace(Lazy<FA>(x), x);
}

// (U a, U b) -> U (a, b); each component of a result pair is computed lazily
// and separately.
template <class UA, class UB>
  requires IsAdjunction<LeftOf<TagOf<UA>>, TagOf<UA>>
App<TagOf<UA>, Pair<ElemOf<UA>, ElemOf<UB>>> zipR(Pair<UA, UB> p) {
  using U = TagOf<UA>;
  using F = LeftOf<U>;
  using A = ElemOf<UA>;
  using B = ElemOf<UB>;
  using Adj = Adjunction<F, U>;
  using PU = Pair<UA, UB>;
  auto ra = Adj::rightAdjunct(Fn<PU, UA>([](const PU& q) { return Data::Tuple::fst(q); }));
  auto rb = Adj::rightAdjunct(Fn<PU, UB>([](const PU& q) { return Data::Tuple::snd(q); }));
  Fn<App<F, PU>, Pair<A, B>> both([ra, rb](Lazy<App<F, PU>> fp) {
    return Data::Tuple::pair(ra.defer(fp), rb.defer(fp));
  });
  return Adj::leftAdjunct(both).call(Lazy<PU>(std::move(p)));
}

// (fmap fst x, fmap snd x), each component lazy.
template <class UP>
auto unzipR(UP x) {
  using U = TagOf<UP>;
  using P = ElemOf<UP>;
  using A = ElemOf<P>;
  using FU = typename RightFunctor<U>::type;
  using PA = typename detail::PairParts<P>::first;
  using UA = App<U, PA>;
  using UB = App<U, A>;
  Lazy<UA> first = core::delay<UA>([x] {
    return FU::fmap(Fn<P, PA>([](const P& q) { return Data::Tuple::fst(q); }), x);
  });
  Lazy<UB> second = core::delay<UB>([x] {
    return FU::fmap(Fn<P, A>([](const P& q) { return Data::Tuple::snd(q); }), x);
  });
  return Data::Tuple::pair(std::move(first), std::move(second));
}

template <class F>
App<F, Data::Void::Void> absurdL(Data::Void::Void v) {
  return App<F, Data::Void::Void>(Data::Void::absurd<App<F, Data::Void::Void>>(v));
}

template <class FV>
  requires IsAdjunction<TagOf<FV>, RightOf<TagOf<FV>>>
Data::Void::Void unabsurdL(FV x) {
  using F = TagOf<FV>;
  using U = RightOf<F>;
  using V = Data::Void::Void;
  return V(Adjunction<F, U>::rightAdjunct(
      Fn<V, App<U, V>>([](const V& v) -> Lazy<App<U, V>> { Data::Void::absurd<App<U, V>>(v); }))(
      Lazy<FV>(std::move(x))));
}

// f (Either a b) -> Either (f a) (f b)
template <class FE>
  requires IsAdjunction<TagOf<FE>, RightOf<TagOf<FE>>>
auto cozipL(FE x) {
  using F = TagOf<FE>;
  using U = RightOf<F>;
  using E = ElemOf<FE>;
  using A = typename detail::EitherParts<E>::left;
  using B = ElemOf<E>;
  using Adj = Adjunction<F, U>;
  using R = Data::Either::Either<App<F, A>, App<F, B>>;
  auto la = Adj::leftAdjunct(Fn<App<F, A>, R>([](Lazy<App<F, A>> fa) { return R::left(fa); }));
  auto lb = Adj::leftAdjunct(Fn<App<F, B>, R>([](Lazy<App<F, B>> fb) { return R::right(fb); }));
  Fn<E, App<U, R>> k([la, lb](const E& e) {
    return e.isLeft() ? la(e.fromLeft()) : lb(e.fromRight());
  });
  return R(Adj::rightAdjunct(k)(Lazy<FE>(std::move(x))));
}

// Either (f a) (f b) -> f (Either a b)
template <class FA, class FB>
auto uncozipL(Data::Either::Either<FA, FB> e) {
  using F = TagOf<FA>;
  using A = ElemOf<FA>;
  using B = ElemOf<FB>;
  using E = Data::Either::Either<A, B>;
  using Fu = Data::Functor::Functor<F>;
  using R = App<F, E>;
  return R(core::delay<R>([e] {
    if (e.isLeft()) return Fu::fmap(Fn<A, E>([](Lazy<A> a) { return E::left(a); }), FA(e.fromLeft()));
    return Fu::fmap(Fn<B, E>([](Lazy<B> b) { return E::right(b); }), FB(e.fromRight()));
  }));
}

}  // namespace Data::Functor::Adjunction

// ---------------------------------------------------------------------------
// Instances

// Identity ⊣ Identity
template <>
struct Data::Functor::Adjunction::RightAdjoint<Data::Functor::Identity::IdentityF> {
  using type = Data::Functor::Identity::IdentityF;
};
template <>
struct Data::Functor::Adjunction::LeftAdjoint<Data::Functor::Identity::IdentityF> {
  using type = Data::Functor::Identity::IdentityF;
};
template <>
struct Data::Functor::Adjunction::Adjunction<Data::Functor::Identity::IdentityF,
                                             Data::Functor::Identity::IdentityF>
    : AdjunctionDefaults<Data::Functor::Identity::IdentityF, Data::Functor::Identity::IdentityF> {
  template <class A>
  using I = Data::Functor::Identity::Identity<A>;

  template <class A>
  static I<I<A>> unit(Lazy<A> a) {
    return Data::Functor::Identity::identity(Lazy<I<A>>(Data::Functor::Identity::identity(std::move(a))));
  }
  template <class A>
  static Lazy<A> counit(I<I<A>> x) {
    return core::delay<A>([x] { return I<A>(x.run()).run(); });
  }
  // g ↦ g, rewrapped
  template <class A, class B>
  static Fn<A, I<B>> leftAdjunct(Fn<I<A>, B> g) {
    return Fn<A, I<B>>([g](Lazy<A> a) {
      return Data::Functor::Identity::identity(g.defer(Lazy<I<A>>(Data::Functor::Identity::identity(a))));
    });
  }
  template <class A, class B>
  static Fn<I<A>, B> rightAdjunct(Fn<A, I<B>> g) {
    return Fn<I<A>, B>([g](const I<A>& x) {
      return core::delay<B>([g, x] { return I<B>(g.call(x.run())).run(); });
    });
  }
};

// ---------------------------------------------------------------------------
// Pairs with a fixed first component ⊣ functions from it

template <class E>
struct Data::Functor::Adjunction::RightAdjoint<Data::Tuple::PairF<E>> {
  using type = Data::Function::FnF<E>;
};
template <class E>
struct Data::Functor::Adjunction::LeftAdjoint<Data::Function::FnF<E>> {
  using type = Data::Tuple::PairF<E>;
};

template <class E>
struct Data::Functor::Adjunction::Adjunction<Data::Tuple::PairF<E>, Data::Function::FnF<E>>
    : AdjunctionDefaults<Data::Tuple::PairF<E>, Data::Function::FnF<E>> {
  template <class A>
  using P = Data::Tuple::Pair<E, A>;

  // unit a = e ↦ (e, a)
  template <class A>
  static Fn<E, P<A>> unit(Lazy<A> a) {
    return Fn<E, P<A>>([a](Lazy<E> e) { return Data::Tuple::pair(e, a); });
  }
  // counit (e, g) = g e; the pair is forced.
  template <class A>
  static Lazy<A> counit(P<Fn<E, A>> p) {
    return core::delay<A>([p] { return Data::Tuple::snd(p).force().call(Data::Tuple::fst(p)); });
  }
  // leftAdjunct g = a ↦ e ↦ g (e, a)
  template <class A, class B>
  static Fn<A, Fn<E, B>> leftAdjunct(Fn<P<A>, B> g) {
    return Fn<A, Fn<E, B>>([g](Lazy<A> a) {
      return Fn<E, B>([g, a](Lazy<E> e) { return g.call(Data::Tuple::pair(e, a)); });
    });
  }
  // rightAdjunct g = p ↦ g (snd p) (fst p): the pair is not forced; its
  // components are taken lazily.
  template <class A, class B>
  static Fn<P<A>, B> rightAdjunct(Fn<A, Fn<E, B>> g) {
    return Fn<P<A>, B>([g](Lazy<P<A>> p) {
      Lazy<A> a = core::delay<A>([p] { return Data::Tuple::snd(P<A>(p)); });
      Lazy<E> e = core::delay<E>([p] { return Data::Tuple::fst(P<A>(p)); });
      return g.call(a).force().call(e);
    });
  }
};

// ---------------------------------------------------------------------------
// Compose f' f ⊣ Compose u u'

template <class F1, class F>
  requires Data::Functor::Adjunction::HasRightAdjoint<F1> && Data::Functor::Adjunction::HasRightAdjoint<F>
struct Data::Functor::Adjunction::RightAdjoint<Data::Functor::Compose::ComposeF<F1, F>> {
  using type = Data::Functor::Compose::ComposeF<RightOf<F>, RightOf<F1>>;
};
template <class U, class U1>
  requires Data::Functor::Adjunction::HasLeftAdjoint<U> && Data::Functor::Adjunction::HasLeftAdjoint<U1>
struct Data::Functor::Adjunction::LeftAdjoint<Data::Functor::Compose::ComposeF<U, U1>> {
  using type = Data::Functor::Compose::ComposeF<LeftOf<U1>, LeftOf<U>>;
};

namespace Data::Functor::Adjunction::detail {

// A composite F1 ∘ F ⊣ U ∘ U1 whose value types share their inner value's
// cell (Compose, :.:), so wrapping and unwrapping are re-views of one cell.
// With A1 = Adjunction f u and A2 = Adjunction f' u':
//   unit   = wrap ∘ leftAdjunct₁ (leftAdjunct₂ wrap)
//   counit = rightAdjunct₂ (rightAdjunct₁ unwrap) ∘ unwrap
template <class F1, class F, class U, class U1, class CFT, class CUT>
struct ComposedAdjunction : AdjunctionDefaults<CFT, CUT> {
  using A1 = Adjunction<F, U>;
  using A2 = Adjunction<F1, U1>;
  template <class A>
  using CF = App<CFT, A>;
  template <class A>
  using CU = App<CUT, A>;
  template <class To, class From>
  static To rewrap(const From& x) {
    return To(x.cell_ref());
  }

  template <class A>
  static CU<CF<A>> unit(Lazy<A> a) {
    using Inner = App<F, A>;
    Fn<App<F1, Inner>, CF<A>> wrapF([](const App<F1, Inner>& x) { return rewrap<CF<A>>(x); });
    auto l2 = A2::leftAdjunct(wrapF);  // F A -> U1 (CF A)
    auto l1 = A1::leftAdjunct(Fn<Inner, App<U1, CF<A>>>([l2](Lazy<Inner> fa) { return l2.call(fa); }));
    return rewrap<CU<CF<A>>>(App<U, App<U1, CF<A>>>(l1.call(std::move(a))));
  }
  template <class A>
  static Lazy<A> counit(CF<CU<A>> x) {
    using UA = App<U, App<U1, A>>;
    auto r1 = A1::rightAdjunct(Fn<CU<A>, UA>([](const CU<A>& c) { return rewrap<UA>(c); }));
    auto r2 = A2::rightAdjunct(Fn<App<F, CU<A>>, App<U1, A>>([r1](Lazy<App<F, CU<A>>> y) { return r1.call(y); }));
    return r2.defer(Lazy<App<F1, App<F, CU<A>>>>(rewrap<App<F1, App<F, CU<A>>>>(x)));
  }
};

}  // namespace Data::Functor::Adjunction::detail

template <class F1, class F, class U, class U1>
  requires Data::Functor::Adjunction::IsAdjunction<F, U> &&
           Data::Functor::Adjunction::IsAdjunction<F1, U1>
struct Data::Functor::Adjunction::Adjunction<Data::Functor::Compose::ComposeF<F1, F>,
                                             Data::Functor::Compose::ComposeF<U, U1>>
    : detail::ComposedAdjunction<F1, F, U, U1, Data::Functor::Compose::ComposeF<F1, F>,
                                 Data::Functor::Compose::ComposeF<U, U1>> {};

// ---------------------------------------------------------------------------
// Sum f f' ⊣ Product u u'

template <class F, class F1>
  requires Data::Functor::Adjunction::HasRightAdjoint<F> && Data::Functor::Adjunction::HasRightAdjoint<F1>
struct Data::Functor::Adjunction::RightAdjoint<Data::Functor::Sum::SumF<F, F1>> {
  using type = Data::Functor::Product::ProductF<RightOf<F>, RightOf<F1>>;
};
template <class U, class U1>
  requires Data::Functor::Adjunction::HasLeftAdjoint<U> && Data::Functor::Adjunction::HasLeftAdjoint<U1>
struct Data::Functor::Adjunction::LeftAdjoint<Data::Functor::Product::ProductF<U, U1>> {
  using type = Data::Functor::Sum::SumF<LeftOf<U>, LeftOf<U1>>;
};

// unit a = Pair (leftAdjunct₁ InL a) (leftAdjunct₂ InR a)
// counit (InL l) = rightAdjunct₁ (λ(Pair x _) → x) l; InR likewise with A2.
template <class F, class F1, class U, class U1>
  requires Data::Functor::Adjunction::IsAdjunction<F, U> &&
           Data::Functor::Adjunction::IsAdjunction<F1, U1>
struct Data::Functor::Adjunction::Adjunction<Data::Functor::Sum::SumF<F, F1>,
                                             Data::Functor::Product::ProductF<U, U1>>
    : AdjunctionDefaults<Data::Functor::Sum::SumF<F, F1>, Data::Functor::Product::ProductF<U, U1>> {
  using A1 = Adjunction<F, U>;
  using A2 = Adjunction<F1, U1>;
  template <class A>
  using S = Data::Functor::Sum::Sum<F, F1, A>;
  template <class A>
  using P = Data::Functor::Product::Product<U, U1, A>;

  template <class A>
  static P<S<A>> unit(Lazy<A> a) {
    auto l1 = A1::leftAdjunct(Fn<App<F, A>, S<A>>([](const App<F, A>& x) { return S<A>::inL(x); }));
    auto l2 = A2::leftAdjunct(Fn<App<F1, A>, S<A>>([](const App<F1, A>& y) { return S<A>::inR(y); }));
    return P<S<A>>::pair(App<U, S<A>>(l1.defer(a)), App<U1, S<A>>(l2.defer(a)));
  }
  template <class A>
  static Lazy<A> counit(S<P<A>> s) {
    return core::delay<A>([s]() -> Lazy<A> {
      if (s.isInL()) {
        auto r1 = A1::rightAdjunct(Fn<P<A>, App<U, A>>([](const P<A>& p) { return p.first(); }));
        return r1.call(s.left());
      }
      auto r2 = A2::rightAdjunct(Fn<P<A>, App<U1, A>>([](const P<A>& p) { return p.second(); }));
      return r2.call(s.right());
    });
  }
};

// ---------------------------------------------------------------------------
// EnvT e f ⊣ ReaderT e u

template <class E, class F>
  requires Data::Functor::Adjunction::HasRightAdjoint<F>
struct Data::Functor::Adjunction::RightAdjoint<Control::Comonad::Trans::Env::EnvTF<E, F>> {
  using type = Control::Monad::Trans::Reader::ReaderTF<E, RightOf<F>>;
};
template <class E, class U>
  requires Data::Functor::Adjunction::HasLeftAdjoint<U>
struct Data::Functor::Adjunction::LeftAdjoint<Control::Monad::Trans::Reader::ReaderTF<E, U>> {
  using type = Control::Comonad::Trans::Env::EnvTF<E, LeftOf<U>>;
};

// unit a = ReaderT (e ↦ leftAdjunct₁ (x ↦ EnvT e x) a)
// counit (EnvT e w) = rightAdjunct₁ (r ↦ runReaderT r e) w; the EnvT is forced.
template <class E, class F, class U>
  requires Data::Functor::Adjunction::IsAdjunction<F, U>
struct Data::Functor::Adjunction::Adjunction<Control::Comonad::Trans::Env::EnvTF<E, F>,
                                             Control::Monad::Trans::Reader::ReaderTF<E, U>>
    : AdjunctionDefaults<Control::Comonad::Trans::Env::EnvTF<E, F>, Control::Monad::Trans::Reader::ReaderTF<E, U>> {
  using A1 = Adjunction<F, U>;
  template <class A>
  using Env = Control::Comonad::Trans::Env::EnvT<E, F, A>;
  template <class A>
  using Reader = Control::Monad::Trans::Reader::ReaderT<E, U, A>;

  template <class A>
  static Reader<Env<A>> unit(Lazy<A> a) {
    return Reader<Env<A>>(Fn<E, App<U, Env<A>>>([a](Lazy<E> e) {
      auto l = A1::leftAdjunct(Fn<App<F, A>, Env<A>>([e](Lazy<App<F, A>> x) { return Env<A>::make(e, x); }));
      return l.call(a);
    }));
  }
  template <class A>
  static Lazy<A> counit(Env<Reader<A>> x) {
    return core::delay<A>([x] {
      Lazy<E> e = x.env();
      auto r = A1::rightAdjunct(Fn<Reader<A>, App<U, A>>([e](const Reader<A>& rd) { return rd.run().call(e); }));
      return r.call(Lazy<App<F, Reader<A>>>(x.lower()));
    });
  }
};

// ---------------------------------------------------------------------------
// Lazy WriterT w f ⊣ TracedT w u

template <class W, class F>
  requires Data::Functor::Adjunction::HasRightAdjoint<F>
struct Data::Functor::Adjunction::RightAdjoint<Control::Monad::Trans::Writer::Lazy::WriterTF<W, F>> {
  using type = Control::Comonad::Trans::Traced::TracedTF<W, RightOf<F>>;
};
template <class W, class U>
  requires Data::Functor::Adjunction::HasLeftAdjoint<U>
struct Data::Functor::Adjunction::LeftAdjoint<Control::Comonad::Trans::Traced::TracedTF<W, U>> {
  using type = Control::Monad::Trans::Writer::Lazy::WriterTF<W, LeftOf<U>>;
};

// unit a = TracedT (leftAdjunct₁ (x ↦ (v ↦ WriterT (fmap (b ↦ (b, v)) x))) a)
// counit (WriterT x) = rightAdjunct₁ ((t, v) ↦ fmap (h ↦ h v) (runTracedT t)) x;
// each pair is forced.
template <class W, class F, class U>
  requires Data::Functor::Adjunction::IsAdjunction<F, U>
struct Data::Functor::Adjunction::Adjunction<Control::Monad::Trans::Writer::Lazy::WriterTF<W, F>,
                                             Control::Comonad::Trans::Traced::TracedTF<W, U>>
    : AdjunctionDefaults<Control::Monad::Trans::Writer::Lazy::WriterTF<W, F>,
                         Control::Comonad::Trans::Traced::TracedTF<W, U>> {
  using A1 = Adjunction<F, U>;
  using FU = typename RightFunctor<U>::type;
  template <class A>
  using Writer = Control::Monad::Trans::Writer::Lazy::WriterT<W, F, A>;
  template <class A>
  using Traced = Control::Comonad::Trans::Traced::TracedT<W, U, A>;

  template <class A>
  static Traced<Writer<A>> unit(Lazy<A> a) {
    using WA = Writer<A>;
    using PA = Pair<A, W>;
    auto l = A1::leftAdjunct(Fn<App<F, A>, Fn<W, WA>>([](Lazy<App<F, A>> x) {
      return Fn<W, WA>([x](Lazy<W> v) {
        return WA(Data::Functor::Functor<F>::fmap(Fn<A, PA>([v](Lazy<A> b) { return Data::Tuple::pair(b, v); }),
                                                   App<F, A>(x)));
      });
    }));
    return Traced<WA>(App<U, Fn<W, WA>>(l.call(std::move(a))));
  }
  template <class A>
  static Lazy<A> counit(Writer<Traced<A>> x) {
    using TA = Traced<A>;
    using P = Pair<TA, W>;
    auto r = A1::rightAdjunct(Fn<P, App<U, A>>([](const P& p) {
      Lazy<W> v = Data::Tuple::snd(p);
      TA t(Data::Tuple::fst(p));
      return FU::fmap(Fn<Fn<W, A>, A>([v](const Fn<W, A>& h) { return h.call(v); }), t.runTracedT());
    }));
    return r.defer(Lazy<App<F, P>>(x.run()));
  }
};

// ---------------------------------------------------------------------------
// One-field wrappers: IdentityT f ⊣ IdentityT u, Rec1 f ⊣ Rec1 u.  Both share
// their wrapped value's cell.
//   unit   = wrap ∘ leftAdjunct₁ wrap
//   counit = rightAdjunct₁ unwrap, applied to the unwrapped value

namespace Data::Functor::Adjunction::detail {

template <class F, class U, class WFT, class WUT>
struct WrappedAdjunction : AdjunctionDefaults<WFT, WUT> {
  using A1 = Adjunction<F, U>;
  template <class To, class From>
  static To rewrap(const From& x) {
    return To(x.cell_ref());
  }
  template <class A>
  static App<WUT, App<WFT, A>> unit(Lazy<A> a) {
    using WA = App<WFT, A>;
    auto l = A1::leftAdjunct(Fn<App<F, A>, WA>([](const App<F, A>& x) { return rewrap<WA>(x); }));
    return rewrap<App<WUT, WA>>(App<U, WA>(l.call(std::move(a))));
  }
  template <class A>
  static Lazy<A> counit(App<WFT, App<WUT, A>> x) {
    using WU = App<WUT, A>;
    auto r = A1::rightAdjunct(Fn<WU, App<U, A>>([](const WU& w) { return rewrap<App<U, A>>(w); }));
    return r.defer(Lazy<App<F, WU>>(rewrap<App<F, WU>>(x)));
  }
};

}  // namespace Data::Functor::Adjunction::detail

#define FF_WRAPPED_ADJUNCTION(WRAP)                                                                        \
  template <class F>                                                                                       \
    requires Data::Functor::Adjunction::HasRightAdjoint<F>                                                 \
  struct Data::Functor::Adjunction::RightAdjoint<WRAP<F>> {                                                \
    using type = WRAP<RightOf<F>>;                                                                         \
  };                                                                                                       \
  template <class U>                                                                                       \
    requires Data::Functor::Adjunction::HasLeftAdjoint<U>                                                  \
  struct Data::Functor::Adjunction::LeftAdjoint<WRAP<U>> {                                                 \
    using type = WRAP<LeftOf<U>>;                                                                          \
  };                                                                                                       \
  template <class F, class U>                                                                              \
    requires Data::Functor::Adjunction::IsAdjunction<F, U>                                                 \
  struct Data::Functor::Adjunction::Adjunction<WRAP<F>, WRAP<U>>                                           \
      : detail::WrappedAdjunction<F, U, WRAP<F>, WRAP<U>> {};

FF_WRAPPED_ADJUNCTION(Control::Monad::Trans::Identity::IdentityTF)
FF_WRAPPED_ADJUNCTION(Data::Generics::Rec1F)
#undef FF_WRAPPED_ADJUNCTION

// f' :.: f ⊣ u :.: u'
template <class F1, class F>
  requires Data::Functor::Adjunction::HasRightAdjoint<F1> && Data::Functor::Adjunction::HasRightAdjoint<F>
struct Data::Functor::Adjunction::RightAdjoint<Data::Generics::Comp1F<F1, F>> {
  using type = Data::Generics::Comp1F<RightOf<F>, RightOf<F1>>;
};
template <class U, class U1>
  requires Data::Functor::Adjunction::HasLeftAdjoint<U> && Data::Functor::Adjunction::HasLeftAdjoint<U1>
struct Data::Functor::Adjunction::LeftAdjoint<Data::Generics::Comp1F<U, U1>> {
  using type = Data::Generics::Comp1F<LeftOf<U1>, LeftOf<U>>;
};
template <class F1, class F, class U, class U1>
  requires Data::Functor::Adjunction::IsAdjunction<F, U> &&
           Data::Functor::Adjunction::IsAdjunction<F1, U1>
struct Data::Functor::Adjunction::Adjunction<Data::Generics::Comp1F<F1, F>, Data::Generics::Comp1F<U, U1>>
    : detail::ComposedAdjunction<F1, F, U, U1, Data::Generics::Comp1F<F1, F>, Data::Generics::Comp1F<U, U1>> {};

// Par1 ⊣ Par1: as Identity.
template <>
struct Data::Functor::Adjunction::RightAdjoint<Data::Generics::Par1F> {
  using type = Data::Generics::Par1F;
};
template <>
struct Data::Functor::Adjunction::LeftAdjoint<Data::Generics::Par1F> {
  using type = Data::Generics::Par1F;
};
template <>
struct Data::Functor::Adjunction::Adjunction<Data::Generics::Par1F, Data::Generics::Par1F>
    : AdjunctionDefaults<Data::Generics::Par1F, Data::Generics::Par1F> {
  template <class A>
  using P = Data::Generics::Par1<A>;
  template <class A, class B>
  static Fn<A, P<B>> leftAdjunct(Fn<P<A>, B> g) {
    return Fn<A, P<B>>([g](Lazy<A> a) { return Data::Generics::par1(g.defer(Lazy<P<A>>(Data::Generics::par1(a)))); });
  }
  template <class A, class B>
  static Fn<P<A>, B> rightAdjunct(Fn<A, P<B>> g) {
    return Fn<P<A>, B>([g](const P<A>& x) { return core::delay<B>([g, x] { return P<B>(g.call(x.unPar1())).unPar1(); }); });
  }
  template <class A>
  static P<P<A>> unit(Lazy<A> a) {
    return Data::Generics::par1(Lazy<P<A>>(Data::Generics::par1(std::move(a))));
  }
  template <class A>
  static Lazy<A> counit(P<P<A>> x) {
    return core::delay<A>([x] { return P<A>(x.unPar1()).unPar1(); });
  }
};

// V1 ⊣ U1: unit a = U1; counit and rightAdjunct force their argument, which
// has no values.
template <>
struct Data::Functor::Adjunction::RightAdjoint<Data::Generics::V1F> {
  using type = Data::Generics::U1F;
};
template <>
struct Data::Functor::Adjunction::LeftAdjoint<Data::Generics::U1F> {
  using type = Data::Generics::V1F;
};
template <>
struct Data::Functor::Adjunction::Adjunction<Data::Generics::V1F, Data::Generics::U1F>
    : AdjunctionDefaults<Data::Generics::V1F, Data::Generics::U1F> {
  template <class A>
  static Data::Generics::U1<Data::Generics::V1<A>> unit(Lazy<A>) {
    return {};
  }
  template <class A>
  static Lazy<A> counit(Data::Generics::V1<Data::Generics::U1<A>> v) {
    return core::delay<A>([v]() -> Lazy<A> {
      v.whnf();
      core::error("Data.Generics.V1: a V1 value was produced");
    });
  }
  template <class A, class B>
  static Fn<A, Data::Generics::U1<B>> leftAdjunct(Fn<Data::Generics::V1<A>, B>) {
    return Fn<A, Data::Generics::U1<B>>([](Lazy<A>) { return Data::Generics::U1<B>(); });
  }
  template <class A, class B>
  static Fn<Data::Generics::V1<A>, B> rightAdjunct(Fn<A, Data::Generics::U1<B>>) {
    return Fn<Data::Generics::V1<A>, B>([](const Data::Generics::V1<A>& v) -> Lazy<B> {
      v.whnf();
      core::error("Data.Generics.V1: a V1 value was produced");
    });
  }
};

// f :+: f' ⊣ u :*: u'
template <class F, class F1>
  requires Data::Functor::Adjunction::HasRightAdjoint<F> && Data::Functor::Adjunction::HasRightAdjoint<F1>
struct Data::Functor::Adjunction::RightAdjoint<Data::Generics::Sum1F<F, F1>> {
  using type = Data::Generics::Prod1F<RightOf<F>, RightOf<F1>>;
};
template <class U, class U1>
  requires Data::Functor::Adjunction::HasLeftAdjoint<U> && Data::Functor::Adjunction::HasLeftAdjoint<U1>
struct Data::Functor::Adjunction::LeftAdjoint<Data::Generics::Prod1F<U, U1>> {
  using type = Data::Generics::Sum1F<LeftOf<U>, LeftOf<U1>>;
};
// unit a = leftAdjunct₁ L1 a :*: leftAdjunct₂ R1 a
// counit (L1 l) = rightAdjunct₁ (λ(x :*: _) → x) l; R1 likewise with A2.
template <class F, class F1, class U, class U1>
  requires Data::Functor::Adjunction::IsAdjunction<F, U> &&
           Data::Functor::Adjunction::IsAdjunction<F1, U1>
struct Data::Functor::Adjunction::Adjunction<Data::Generics::Sum1F<F, F1>, Data::Generics::Prod1F<U, U1>>
    : AdjunctionDefaults<Data::Generics::Sum1F<F, F1>, Data::Generics::Prod1F<U, U1>> {
  using A1 = Adjunction<F, U>;
  using A2 = Adjunction<F1, U1>;
  template <class A>
  using S = Data::Generics::Sum1<F, F1, A>;
  template <class A>
  using P = Data::Generics::Prod1<U, U1, A>;

  template <class A>
  static P<S<A>> unit(Lazy<A> a) {
    auto l1 = A1::leftAdjunct(Fn<App<F, A>, S<A>>([](const App<F, A>& x) { return S<A>::l1(x); }));
    auto l2 = A2::leftAdjunct(Fn<App<F1, A>, S<A>>([](const App<F1, A>& y) { return S<A>::r1(y); }));
    return P<S<A>>::make(App<U, S<A>>(l1.defer(a)), App<U1, S<A>>(l2.defer(a)));
  }
  template <class A>
  static Lazy<A> counit(S<P<A>> s) {
    return core::delay<A>([s]() -> Lazy<A> {
      if (s.isL1()) {
        auto r1 = A1::rightAdjunct(Fn<P<A>, App<U, A>>([](const P<A>& p) { return p.first(); }));
        return r1.call(s.unL1());
      }
      auto r2 = A2::rightAdjunct(Fn<P<A>, App<U1, A>>([](const P<A>& p) { return p.second(); }));
      return r2.call(s.unR1());
    });
  }
};

// ---------------------------------------------------------------------------
// Free f ⊣ Cofree u

template <class F>
  requires Data::Functor::Adjunction::HasRightAdjoint<F>
struct Data::Functor::Adjunction::RightAdjoint<Control::Monad::Free::FreeF<F>> {
  using type = Control::Comonad::Cofree::CofreeF<RightOf<F>>;
};
template <class U>
  requires Data::Functor::Adjunction::HasLeftAdjoint<U>
struct Data::Functor::Adjunction::LeftAdjoint<Control::Comonad::Cofree::CofreeF<U>> {
  using type = Control::Monad::Free::FreeF<LeftOf<U>>;
};

template <class F, class U>
  requires Data::Functor::Adjunction::IsAdjunction<F, U>
struct Data::Functor::Adjunction::Adjunction<Control::Monad::Free::FreeF<F>, Control::Comonad::Cofree::CofreeF<U>>
    : AdjunctionDefaults<Control::Monad::Free::FreeF<F>, Control::Comonad::Cofree::CofreeF<U>> {
  using A1 = Adjunction<F, U>;
  using Self = Adjunction<Control::Monad::Free::FreeF<F>, Control::Comonad::Cofree::CofreeF<U>>;
  template <class A>
  using Fr = Control::Monad::Free::Free<F, A>;
  template <class A>
  using Co = Control::Comonad::Cofree::Cofree<U, A>;

  // unit a = Pure a :< t, where t = leftAdjunct₁ (s ↦ leftAdjunct (x ↦ Free (x <$ s)) a) ().
  // An infinite Cofree, unfolded as far as it is read: the label reached by
  // the shapes s1 … sn is Free (… Free (Pure a <$ sn) … <$ s1).
  template <class A>
  static Co<Fr<A>> unit(Lazy<A> a) {
    using FUnit = App<F, Data::Functor::Rep::Unit>;
    using Rest = App<U, Co<Fr<A>>>;
    Lazy<Rest> rest = core::delay<Rest>([a] {
      auto step = A1::leftAdjunct(Fn<FUnit, Co<Fr<A>>>([a](Lazy<FUnit> s) {
        Fn<Fr<A>, Fr<A>> layer([s](Lazy<Fr<A>> x) {
          return Fr<A>::free(Data::Functor::Functor<F>::replace(x, FUnit(s)));
        });
        return Self::leftAdjunct(layer).call(a);
      }));
      return step.call(Lazy<Data::Functor::Rep::Unit>(Data::Functor::Rep::Unit{}));
    });
    return Co<Fr<A>>::node(Lazy<Fr<A>>(Fr<A>::pure(a)), rest);
  }

  // counit: each Free layer consumed moves one step down the Cofree, into
  // the branch its shape selects; a Pure leaf ends the walk.  Both walks are
  // loops: the layers are collected on the way down, then the Cofree at the
  // leaf is stepped through their shapes, outermost first.
  template <class A>
  static Lazy<A> counit(Fr<Co<A>> m) {
    return core::delay<A>([m]() -> Lazy<A> {
      using Layer = App<F, Fr<Co<A>>>;
      std::vector<Layer> layers;
      Fr<Co<A>> cur = m;
      while (!cur.isPure()) {
        Layer ff = cur.layer();
        Fr<Co<A>> next(extractL(ff));
        layers.push_back(std::move(ff));
        cur = std::move(next);
      }
      Co<A> c(cur.fromPure());
      for (const Layer& ff : layers) {
        auto select = A1::rightAdjunct(core::const_<Fr<Co<A>>>(Lazy<App<U, Co<A>>>(c.unwrap())));
        Co<A> down(select.call(Lazy<Layer>(ff)));
        c = std::move(down);
      }
      return c.extract();
    });
  }
};

// ---------------------------------------------------------------------------
// adjuncted: dimap leftAdjunct (fmap rightAdjunct), the correspondence in
// profunctor form: p (a -> u b) (g (c -> u d)) -> p (f a -> b) (g (f c -> d)).

namespace Data::Functor::Adjunction {

template <class F, class U, class P, class G, class A, class B, class C, class D>
auto adjuncted(Data::Profunctor::App2<P, Fn<A, App<U, B>>, App<G, Fn<C, App<U, D>>>> p) {
  using Adj = Adjunction<F, U>;
  Fn<Fn<App<F, A>, B>, Fn<A, App<U, B>>> left([](const Fn<App<F, A>, B>& h) { return Adj::leftAdjunct(h); });
  Fn<App<G, Fn<C, App<U, D>>>, App<G, Fn<App<F, C>, D>>> right([](const App<G, Fn<C, App<U, D>>>& x) {
    return Data::Functor::Functor<G>::fmap(
        Fn<Fn<C, App<U, D>>, Fn<App<F, C>, D>>([](const Fn<C, App<U, D>>& h) { return Adj::rightAdjunct(h); }), x);
  });
  return Data::Profunctor::Profunctor<P>::dimap(left, right, std::move(p));
}

}  // namespace Data::Functor::Adjunction
