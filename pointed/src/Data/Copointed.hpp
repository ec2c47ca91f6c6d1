// The Copointed class: type constructors from whose values one element can
// always be taken out.
//
//   Copointed<P>: copoint(App<P, A>) -> Lazy<A>
//
// One operation and no default: every instance defines copoint.  It is the
// extract of a comonad without the rest of the structure, so it also has
// instances where duplicate makes no sense (a function out of a type with a
// Default value is copointed by applying it to that value).
//
// Laziness: copoint demands nothing when it is called.  Its result is a
// pending value that, when demanded, looks at as much of the structure as it
// needs: a pair is looked at only then (so copoint of an undefined pair is
// fine until the element is demanded, and a failing first component never
// matters); an inner functor's copoint is reached the same way, outer layer
// first.
//
// Instances here, for the vocabulary's types: pairs, triples, quadruples, functions from
// a type with a Default, Identity, Tagged, the one-field wrappers (Dual, Sum,
// Product, Min, Max, the semigroup First and Last), WrappedMonoid, Arg,
// NonEmpty, IdentityT, Backwards, Reverse, Lift, WrappedMonad, MaybeApply,
// WrappedApplicative, the lazy and strict WriterT, EnvT, TracedT, StoreT,
// Tree, Compose, the functor Sum, and the representation types Par1, Rec1,
// M1, :+: and :.:.
#pragma once

#include <utility>

#include "Control/Applicative/Backwards.hpp"
#include "Control/Applicative/Lift.hpp"
#include "Control/Applicative/Wrapped.hpp"
#include "Control/Comonad/Trans/Env.hpp"
#include "Control/Comonad/Trans/Store.hpp"
#include "Control/Comonad/Trans/Traced.hpp"
#include "Control/Monad/Trans/Identity.hpp"
#include "Control/Monad/Trans/Writer/Lazy.hpp"
#include "Control/Monad/Trans/Writer/Strict.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Default.hpp"
#include "Data/Function.hpp"
#include "Data/Functor/Apply/MaybeApply.hpp"
#include "Data/Functor/Apply/WrappedApplicative.hpp"
#include "Data/Functor/Compose.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/Functor/Reverse.hpp"
#include "Data/Functor/Sum.hpp"
#include "Data/Generics.hpp"
#include "Data/List/NonEmpty.hpp"
#include "Data/Monoid.hpp"
#include "Data/Newtype.hpp"
#include "Data/Semigroup.hpp"
#include "Data/Tagged.hpp"
#include "Data/Tree.hpp"
#include "Data/Tuple.hpp"
#include "Data/Tuple/Quad.hpp"

namespace Data::Copointed {

using core::App;
using core::Lazy;
using Data::Default::Default;
using Data::Default::IsDefault;

template <class P>
struct Copointed;

template <class P>
concept IsCopointed = requires { sizeof(Copointed<P>); };

// copoint(x): the element of x, found when it is demanded.
template <class PA, class P = core::TagOf<PA>>
  requires IsCopointed<P>
Lazy<core::ElemOf<PA>> copoint(PA x) {
  return Copointed<P>::copoint(std::move(x));
}

namespace detail {

// The element that `take(x)` finds, looked for when it is demanded.
template <class A, class X, class Take>
Lazy<A> later(X x, Take take) {
  return core::delay<A>([x = std::move(x), take]() -> Lazy<A> { return take(x); });
}

// copoint of an inner functor, on a value that may still be pending.
template <class P, class A>
Lazy<A> inner(Lazy<App<P, A>> x) {
  return Copointed<P>::copoint(App<P, A>(std::move(x)));
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Tuples: the last component.

template <class E>
struct Copointed<Data::Tuple::PairF<E>> {
  template <class A>
  static Lazy<A> copoint(Data::Tuple::Pair<E, A> p) {
    return detail::later<A>(std::move(p), [](const Data::Tuple::Pair<E, A>& q) { return q.second(); });
  }
};

template <class E1, class E2>
struct Copointed<Data::Tuple::TripleF<E1, E2>> {
  template <class A>
  static Lazy<A> copoint(Data::Tuple::Triple<E1, E2, A> t) {
    return detail::later<A>(std::move(t), [](const Data::Tuple::Triple<E1, E2, A>& u) { return u.third(); });
  }
};

template <class E1, class E2, class E3>
struct Copointed<Data::Tuple::QuadF<E1, E2, E3>> {
  template <class A>
  static Lazy<A> copoint(Data::Tuple::Quad<E1, E2, E3, A> q) {
    return detail::later<A>(std::move(q), [](const Data::Tuple::Quad<E1, E2, E3, A>& u) { return u.fourth(); });
  }
};

// f def
template <class M>
  requires IsDefault<M>
struct Copointed<Data::Function::FnF<M>> {
  template <class A>
  static Lazy<A> copoint(core::Fn<M, A> f) {
    return f.defer(Default<M>::def());
  }
};

// ---------------------------------------------------------------------------
// The identity-like types: their one element.

template <>
struct Copointed<Data::Functor::Identity::IdentityF> {
  template <class A>
  static Lazy<A> copoint(Data::Functor::Identity::Identity<A> x) {
    return detail::later<A>(std::move(x), [](const Data::Functor::Identity::Identity<A>& y) { return y.run(); });
  }
};

template <class S>
struct Copointed<Data::Tagged::TaggedF<S>> {
  template <class A>
  static Lazy<A> copoint(Data::Tagged::Tagged<S, A> x) {
    return detail::later<A>(std::move(x), [](const Data::Tagged::Tagged<S, A>& y) { return y.untag(); });
  }
};

// The wrapper is its field's cell: the field itself, nothing forced.
template <Data::Newtype::Wrapper W>
struct Copointed<W> {
  template <class A>
  static Lazy<A> copoint(App<W, A> x) {
    return std::move(x).field();
  }
};

// The wrapped monoid value: the same cell.
template <>
struct Copointed<Data::Semigroup::WrappedMonoidF> {
  template <class A>
  static Lazy<A> copoint(Data::Semigroup::WrappedMonoid<A> x) {
    return x.unwrapMonoid();
  }
};

// The value, not the ordering key.
template <class E>
struct Copointed<Data::Semigroup::ArgF<E>> {
  template <class A>
  static Lazy<A> copoint(Data::Semigroup::Arg<E, A> x) {
    return detail::later<A>(std::move(x), [](const Data::Semigroup::Arg<E, A>& y) { return y.value(); });
  }
};

template <>
struct Copointed<Data::List::NonEmpty::NonEmptyF> {
  template <class A>
  static Lazy<A> copoint(Data::List::NonEmpty::NonEmpty<A> x) {
    return detail::later<A>(std::move(x), [](const Data::List::NonEmpty::NonEmpty<A>& y) { return y.head(); });
  }
};

// ---------------------------------------------------------------------------
// Transformers and wrappers over an inner copointed functor.

template <class M>
  requires IsCopointed<M>
struct Copointed<Control::Monad::Trans::Identity::IdentityTF<M>> {
  template <class A>
  static Lazy<A> copoint(Control::Monad::Trans::Identity::IdentityT<M, A> x) {
    return Copointed<M>::copoint(std::move(x).runIdentityT());
  }
};

template <class F>
  requires IsCopointed<F>
struct Copointed<Control::Applicative::Backwards::BackwardsF<F>> {
  template <class A>
  static Lazy<A> copoint(Control::Applicative::Backwards::Backwards<F, A> x) {
    return Copointed<F>::copoint(std::move(x).forwards());
  }
};

template <class F>
  requires IsCopointed<F>
struct Copointed<Data::Functor::Reverse::ReverseF<F>> {
  template <class A>
  static Lazy<A> copoint(Data::Functor::Reverse::Reverse<F, A> x) {
    return Copointed<F>::copoint(std::move(x).getReverse());
  }
};

// Pure a: a, without calling copoint_f;  Other u: copoint_f u
template <class F>
  requires IsCopointed<F>
struct Copointed<Control::Applicative::Lift::LiftF<F>> {
  template <class A>
  static Lazy<A> copoint(Control::Applicative::Lift::Lift<F, A> x) {
    return detail::later<A>(std::move(x), [](const Control::Applicative::Lift::Lift<F, A>& y) {
      return y.isPure() ? y.pureValue() : Copointed<F>::copoint(y.otherValue());
    });
  }
};

template <class M>
  requires IsCopointed<M>
struct Copointed<Control::Applicative::Wrapped::WrappedMonadF<M>> {
  template <class A>
  static Lazy<A> copoint(Control::Applicative::Wrapped::WrappedMonad<M, A> x) {
    return Copointed<M>::copoint(x.unwrap());
  }
};

// An effect u: copoint_f u;  a plain value: itself, without calling copoint_f.
template <class F>
  requires IsCopointed<F>
struct Copointed<Data::Functor::Apply::MaybeApplyF<F>> {
  template <class A>
  static Lazy<A> copoint(Data::Functor::Apply::MaybeApply<F, A> x) {
    return detail::later<A>(std::move(x), [](const Data::Functor::Apply::MaybeApply<F, A>& y) {
      return y.isEffect() ? Copointed<F>::copoint(y.getEffect()) : y.getPlain();
    });
  }
};

template <class F>
  requires IsCopointed<F>
struct Copointed<Data::Functor::Apply::WrappedApplicativeF<F>> {
  template <class A>
  static Lazy<A> copoint(Data::Functor::Apply::WrappedApplicative<F, A> x) {
    return Copointed<F>::copoint(x.unwrap());
  }
};

// The root label.
template <>
struct Copointed<Data::Tree::TreeF> {
  template <class A>
  static Lazy<A> copoint(Data::Tree::Tree<A> x) {
    return detail::later<A>(std::move(x), [](const Data::Tree::Tree<A>& t) { return t.rootLabel(); });
  }
};

// StoreT u s: (copoint_w u) s
template <class S, class W>
  requires IsCopointed<W>
struct Copointed<Control::Comonad::Trans::Store::StoreTF<S, W>> {
  template <class A>
  static Lazy<A> copoint(Control::Comonad::Trans::Store::StoreT<S, W, A> x) {
    return detail::later<A>(std::move(x), [](const Control::Comonad::Trans::Store::StoreT<S, W, A>& y) {
      return Copointed<W>::copoint(y.function()).force().call(y.position());
    });
  }
};

// The value of copoint_m's pair; the output is discarded.  The same for both
// forms of WriterT.
namespace detail {
template <template <class, class, class> class WT, class W, class M>
struct CopointWriter {
  template <class A>
  static Lazy<A> copoint(WT<W, M, A> x) {
    using P = Data::Tuple::Pair<A, W>;
    return later<A>(Copointed<M>::copoint(x.run()), [](const Lazy<P>& p) { return p.force().first(); });
  }
};
}  // namespace detail

template <class W, class M>
  requires IsCopointed<M>
struct Copointed<Control::Monad::Trans::Writer::Lazy::WriterTF<W, M>>
    : detail::CopointWriter<Control::Monad::Trans::Writer::Lazy::WriterT, W, M> {};
template <class W, class M>
  requires IsCopointed<M>
struct Copointed<Control::Monad::Trans::Writer::Strict::WriterTF<W, M>>
    : detail::CopointWriter<Control::Monad::Trans::Writer::Strict::WriterT, W, M> {};

// copoint_w of the stored comonad value; the environment is not touched.
template <class E, class W>
  requires IsCopointed<W>
struct Copointed<Control::Comonad::Trans::Env::EnvTF<E, W>> {
  template <class A>
  static Lazy<A> copoint(Control::Comonad::Trans::Env::EnvT<E, W, A> x) {
    using WA = App<W, A>;
    return detail::inner<W, A>(
        detail::later<WA>(std::move(x), [](const Control::Comonad::Trans::Env::EnvT<E, W, A>& y) { return Lazy<WA>(y.lower()); }));
  }
};

// (copoint_w u) def
template <class S, class W>
  requires IsDefault<S> && IsCopointed<W>
struct Copointed<Control::Comonad::Trans::Traced::TracedTF<S, W>> {
  template <class A>
  static Lazy<A> copoint(Control::Comonad::Trans::Traced::TracedT<S, W, A> x) {
    Lazy<core::Fn<S, A>> f = Copointed<W>::copoint(std::move(x).runTracedT());
    return core::delay<A>([f = std::move(f)]() -> Lazy<A> { return f.force().call(Default<S>::def()); });
  }
};

// copoint_g (copoint_f x): the outer layer first.
template <class F, class G>
  requires IsCopointed<F> && IsCopointed<G>
struct Copointed<Data::Functor::Compose::ComposeF<F, G>> {
  template <class A>
  static Lazy<A> copoint(Data::Functor::Compose::Compose<F, G, A> x) {
    return detail::inner<G, A>(Copointed<F>::copoint(std::move(x).getCompose()));
  }
};

// InL u: copoint_f u;  InR v: copoint_g v
template <class F, class G>
  requires IsCopointed<F> && IsCopointed<G>
struct Copointed<Data::Functor::Sum::SumF<F, G>> {
  template <class A>
  static Lazy<A> copoint(Data::Functor::Sum::Sum<F, G, A> x) {
    return detail::later<A>(std::move(x), [](const Data::Functor::Sum::Sum<F, G, A>& y) {
      return y.isInL() ? Copointed<F>::copoint(y.left()) : Copointed<G>::copoint(y.right());
    });
  }
};

// ---------------------------------------------------------------------------
// The representation types.

template <>
struct Copointed<Data::Generics::Par1F> {
  template <class A>
  static Lazy<A> copoint(Data::Generics::Par1<A> x) {
    return detail::later<A>(std::move(x), [](const Data::Generics::Par1<A>& y) { return y.unPar1(); });
  }
};

template <class F>
  requires IsCopointed<F>
struct Copointed<Data::Generics::Rec1F<F>> {
  template <class A>
  static Lazy<A> copoint(Data::Generics::Rec1<F, A> x) {
    return Copointed<F>::copoint(x.unRec1());
  }
};

template <class Meta, class F>
  requires IsCopointed<F>
struct Copointed<Data::Generics::M1F<Meta, F>> {
  template <class A>
  static Lazy<A> copoint(Data::Generics::M1<Meta, F, A> x) {
    return Copointed<F>::copoint(x.unM1());
  }
};

template <class F, class G>
  requires IsCopointed<F> && IsCopointed<G>
struct Copointed<Data::Generics::Sum1F<F, G>> {
  template <class A>
  static Lazy<A> copoint(Data::Generics::Sum1<F, G, A> x) {
    return detail::later<A>(std::move(x), [](const Data::Generics::Sum1<F, G, A>& y) {
      return y.isL1() ? Copointed<F>::copoint(y.unL1()) : Copointed<G>::copoint(y.unR1());
    });
  }
};

template <class F, class G>
  requires IsCopointed<F> && IsCopointed<G>
struct Copointed<Data::Generics::Comp1F<F, G>> {
  template <class A>
  static Lazy<A> copoint(Data::Generics::Comp1<F, G, A> x) {
    return detail::inner<G, A>(Copointed<F>::copoint(x.unComp1()));
  }
};

}  // namespace Data::Copointed
