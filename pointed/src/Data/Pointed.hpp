// The Pointed class: type constructors that can wrap a single value.
//
//   Pointed<P>: point(Lazy<A>) -> App<P, A>
//
// One operation and no default: every instance defines point.  Pointed asks
// for nothing else (no mapping, no sequencing), so it has instances that
// Applicative cannot give: a pair, a Const or a one-entry map need a second
// value, and take it from Default (Data/Default.hpp) instead of a Monoid.
//
// Laziness: point builds its result at once and never demands its argument;
// every inner call (the point of an inner functor, a Default value) is
// deferred to the first use of the part it builds.  point for Const, Proxy
// and U1 ignores its argument altogether; point for ZipList is infinite.
//
// Instances here, for the vocabulary's types: lists, Maybe, Either e,
// ZipList, Identity, functions, pairs, Const (and so Constant), Arg, Proxy,
// Tagged, the one-field wrappers (Dual, Sum, Product, Min, Max, the
// semigroup First and Last), Endo, the monoid First and Last, WrappedMonoid,
// NonEmpty, Seq, IdentityT, Backwards, Reverse, MaybeT, ExceptT, ErrorT,
// ListT, ReaderT, the lazy and strict WriterT, StateT and RWST, ContT, Lift,
// WrappedMonad, WrappedArrow, Cokleisli, Static, MaybeApply,
// WrappedApplicative, IO, STM, Tree, Set, Map, HashMap, the Seq views,
// Curried g g, Compose, the functor Product, and the representation types
// U1, Par1, Rec1, M1, :*: and :.:.
#pragma once

#include <utility>

#include "Control/Applicative/Backwards.hpp"
#include "Control/Applicative/Lift.hpp"
#include "Control/Applicative/Wrapped.hpp"
#include "Control/Applicative/ZipList.hpp"
#include "Control/Comonad/Cokleisli.hpp"
#include "Control/Monad/STM.hpp"
#include "Control/Monad/Trans/Cont.hpp"
#include "Control/Monad/Trans/Error.hpp"
#include "Control/Monad/Trans/Except.hpp"
#include "Control/Monad/Trans/Identity.hpp"
#include "Control/Monad/Trans/List.hpp"
#include "Control/Monad/Trans/Maybe.hpp"
#include "Control/Monad/Trans/RWS/Internal.hpp"
#include "Control/Monad/Trans/Reader.hpp"
#include "Control/Monad/Trans/State/Lazy.hpp"
#include "Control/Monad/Trans/State/Strict.hpp"
#include "Control/Monad/Trans/Writer/Lazy.hpp"
#include "Control/Monad/Trans/Writer/Strict.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Default.hpp"
#include "Data/Either.hpp"
#include "Data/Function.hpp"
#include "Data/Functor/Apply/MaybeApply.hpp"
#include "Data/Functor/Apply/WrappedApplicative.hpp"
#include "Data/Functor/Compose.hpp"
#include "Data/Functor/Const.hpp"
#include "Data/Functor/Day/Curried.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/Functor/Product.hpp"
#include "Data/Functor/Reverse.hpp"
#include "Data/Generics.hpp"
#include "Data/HashMap.hpp"
#include "Data/List.hpp"
#include "Data/List/NonEmpty.hpp"
#include "Data/Map.hpp"
#include "Data/Maybe.hpp"
#include "Data/Monoid.hpp"
#include "Data/Newtype.hpp"
#include "Data/Proxy.hpp"
#include "Data/Semigroup.hpp"
#include "Data/Semigroupoid/Static.hpp"
#include "Data/Sequence.hpp"
#include "Data/Set.hpp"
#include "Data/Tagged.hpp"
#include "Data/Tree.hpp"
#include "Data/Tuple.hpp"
#include "System/IO.hpp"

namespace Data::Pointed {

using core::App;
using core::Lazy;
using Data::Default::Default;
using Data::Default::IsDefault;

template <class P>
struct Pointed;

template <class P>
concept IsPointed = requires { sizeof(Pointed<P>); };

// point<P>(a): a wrapped in P.
template <class P, class A>
  requires IsPointed<P>
App<P, A> point(Lazy<A> a) {
  return Pointed<P>::point(std::move(a));
}

namespace detail {

// point of an inner functor, computed on first use of what it builds.
template <class P, class A>
App<P, A> later_point(Lazy<A> a) {
  return App<P, A>(core::delay<App<P, A>>([a = std::move(a)]() { return Pointed<P>::point(a); }));
}

// The Default value, computed on first use.
template <class T>
Lazy<T> later_def() {
  return core::delay<T>([] { return Default<T>::def().force(); });
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Containers and the identity-like types: their own single-element value.

template <>
struct Pointed<Data::List::ListF> {
  template <class A>
  static Data::List::List<A> point(Lazy<A> a) {
    return Data::List::cons(std::move(a), Data::List::nil<A>());
  }
};

template <>
struct Pointed<Data::Maybe::MaybeF> {
  template <class A>
  static Data::Maybe::Maybe<A> point(Lazy<A> a) {
    return Data::Maybe::Just(std::move(a));
  }
};

template <class E>
struct Pointed<Data::Either::EitherF<E>> {
  template <class A>
  static Data::Either::Either<E, A> point(Lazy<A> a) {
    return Data::Either::Right<E, A>(std::move(a));
  }
};

// The infinite list repeating a.
template <>
struct Pointed<Control::Applicative::ZipList::ZipListF> {
  template <class A>
  static Control::Applicative::ZipList::ZipList<A> point(Lazy<A> a) {
    return Control::Applicative::ZipList::zipList(Data::List::repeat(std::move(a)));
  }
};

template <>
struct Pointed<Data::Functor::Identity::IdentityF> {
  template <class A>
  static Data::Functor::Identity::Identity<A> point(Lazy<A> a) {
    return Data::Functor::Identity::identity(std::move(a));
  }
};

// The constant function.
template <class E>
struct Pointed<Data::Function::FnF<E>> {
  template <class A>
  static core::Fn<E, A> point(Lazy<A> a) {
    return core::const_<E, A>(std::move(a));
  }
};

template <>
struct Pointed<Data::List::NonEmpty::NonEmptyF> {
  template <class A>
  static Data::List::NonEmpty::NonEmpty<A> point(Lazy<A> a) {
    return Data::List::NonEmpty::nonEmpty(std::move(a), Data::List::nil<A>());
  }
};

template <>
struct Pointed<Data::Sequence::SeqF> {
  template <class A>
  static Data::Sequence::Seq<A> point(Lazy<A> a) {
    return Data::Sequence::singleton(std::move(a));
  }
};

template <>
struct Pointed<Data::Proxy::ProxyF> {
  template <class A>
  static Data::Proxy::Proxy<A> point(Lazy<A>) {
    return Data::Proxy::Proxy<A>();
  }
};

template <class S>
struct Pointed<Data::Tagged::TaggedF<S>> {
  template <class A>
  static Data::Tagged::Tagged<S, A> point(Lazy<A> a) {
    return Data::Tagged::tagged<S>(std::move(a));
  }
};

// Dual, Sum, Product, Min, Max and the semigroup First and Last: the wrapper
// is its field's cell, so point is the argument itself.
template <Data::Newtype::Wrapper W>
struct Pointed<W> {
  template <class A>
  static App<W, A> point(Lazy<A> a) {
    return Data::Newtype::wrap<W>(std::move(a));
  }
};

// Endo (const a)
template <>
struct Pointed<Data::Monoid::EndoF> {
  template <class A>
  static Data::Monoid::Endo<A> point(Lazy<A> a) {
    return Data::Monoid::Endo<A>{core::const_<A, A>(std::move(a))};
  }
};

// First (Just a), Last (Just a)
template <>
struct Pointed<Data::Monoid::FirstF> {
  template <class A>
  static Data::Monoid::First<A> point(Lazy<A> a) {
    return Data::Monoid::First<A>{Data::Maybe::Just(std::move(a))};
  }
};
template <>
struct Pointed<Data::Monoid::LastF> {
  template <class A>
  static Data::Monoid::Last<A> point(Lazy<A> a) {
    return Data::Monoid::Last<A>{Data::Maybe::Just(std::move(a))};
  }
};

// a wrapped as a WrappedMonoid: the same cell.
template <>
struct Pointed<Data::Semigroup::WrappedMonoidF> {
  template <class A>
  static Data::Semigroup::WrappedMonoid<A> point(Lazy<A> a) {
    return Data::Semigroup::WrappedMonoid<A>(std::move(a));
  }
};

// ---------------------------------------------------------------------------
// A second value from Default.

// (def, a)
template <class E>
  requires IsDefault<E>
struct Pointed<Data::Tuple::PairF<E>> {
  template <class A>
  static Data::Tuple::Pair<E, A> point(Lazy<A> a) {
    return Data::Tuple::pair(detail::later_def<E>(), std::move(a));
  }
};

// Const def; a is ignored.
template <class C>
  requires IsDefault<C>
struct Pointed<Data::Functor::Const::ConstF<C>> {
  template <class A>
  static Data::Functor::Const::Const<C, A> point(Lazy<A>) {
    return Data::Functor::Const::makeConst<C, A>(detail::later_def<C>());
  }
};

// Arg def a
template <class E>
  requires IsDefault<E>
struct Pointed<Data::Semigroup::ArgF<E>> {
  template <class A>
  static Data::Semigroup::Arg<E, A> point(Lazy<A> a) {
    return Data::Semigroup::Arg<E, A>(detail::later_def<E>(), std::move(a));
  }
};

// ---------------------------------------------------------------------------
// Transformers and wrappers over an inner pointed functor.

template <class M>
  requires IsPointed<M>
struct Pointed<Control::Monad::Trans::Identity::IdentityTF<M>> {
  template <class A>
  static Control::Monad::Trans::Identity::IdentityT<M, A> point(Lazy<A> a) {
    return Control::Monad::Trans::Identity::IdentityT<M, A>(detail::later_point<M>(std::move(a)));
  }
};

template <class F>
  requires IsPointed<F>
struct Pointed<Control::Applicative::Backwards::BackwardsF<F>> {
  template <class A>
  static Control::Applicative::Backwards::Backwards<F, A> point(Lazy<A> a) {
    return Control::Applicative::Backwards::Backwards<F, A>(detail::later_point<F>(std::move(a)));
  }
};

template <class F>
  requires IsPointed<F>
struct Pointed<Data::Functor::Reverse::ReverseF<F>> {
  template <class A>
  static Data::Functor::Reverse::Reverse<F, A> point(Lazy<A> a) {
    return Data::Functor::Reverse::Reverse<F, A>(detail::later_point<F>(std::move(a)));
  }
};

// MaybeT (point_m (Just a))
template <class M>
  requires IsPointed<M>
struct Pointed<Control::Monad::Trans::Maybe::MaybeTF<M>> {
  template <class A>
  static Control::Monad::Trans::Maybe::MaybeT<M, A> point(Lazy<A> a) {
    return Control::Monad::Trans::Maybe::MaybeT<M, A>(
        detail::later_point<M>(Lazy<Data::Maybe::Maybe<A>>(Data::Maybe::Just(std::move(a)))));
  }
};

// ExceptT (point_m (Right a))
template <class E, class M>
  requires IsPointed<M>
struct Pointed<Control::Monad::Trans::Except::ExceptTF<E, M>> {
  template <class A>
  static Control::Monad::Trans::Except::ExceptT<E, M, A> point(Lazy<A> a) {
    using Ei = Data::Either::Either<E, A>;
    return Control::Monad::Trans::Except::ExceptT<E, M, A>(
        detail::later_point<M>(Lazy<Ei>(Data::Either::Right<E, A>(std::move(a)))));
  }
};

// ErrorT (point_m (Right a))
template <class E, class M>
  requires IsPointed<M>
struct Pointed<Control::Monad::Trans::Error::ErrorTF<E, M>> {
  template <class A>
  static Control::Monad::Trans::Error::ErrorT<E, M, A> point(Lazy<A> a) {
    return Control::Monad::Trans::Error::ErrorT<E, M, A>(Pointed<Control::Monad::Trans::Except::ExceptTF<E, M>>::point(std::move(a)));
  }
};

// ListT (point_m [a])
template <class M>
  requires IsPointed<M>
struct Pointed<Control::Monad::Trans::List::ListTF<M>> {
  template <class A>
  static Control::Monad::Trans::List::ListT<M, A> point(Lazy<A> a) {
    using L = Data::List::List<A>;
    return Control::Monad::Trans::List::ListT<M, A>(
        detail::later_point<M>(Lazy<L>(Data::List::cons(std::move(a), Data::List::nil<A>()))));
  }
};

// ContT (\k -> k a)
template <class R, class M>
struct Pointed<Control::Monad::Trans::Cont::ContTF<R, M>> {
  template <class A>
  static Control::Monad::Trans::Cont::ContT<R, M, A> point(Lazy<A> a) {
    return Control::Applicative::Applicative<Control::Monad::Trans::Cont::ContTF<R, M>>::pure(std::move(a));
  }
};

// Pure a
template <class F>
struct Pointed<Control::Applicative::Lift::LiftF<F>> {
  template <class A>
  static Control::Applicative::Lift::Lift<F, A> point(Lazy<A> a) {
    return Control::Applicative::Lift::Pure<F>(std::move(a));
  }
};

// return a of the monad, wrapped
template <class M>
  requires Control::Monad::IsMonad<M>
struct Pointed<Control::Applicative::Wrapped::WrappedMonadF<M>> {
  template <class A>
  static Control::Applicative::Wrapped::WrappedMonad<M, A> point(Lazy<A> a) {
    return Control::Applicative::Wrapped::WrappedMonad<M, A>(
        App<M, A>(core::delay<App<M, A>>([a = std::move(a)] { return Control::Monad::Monad<M>::return_(a); })));
  }
};

// The arrow that ignores its input and yields a.
template <class Cat, class B>
  requires Control::Arrow::IsArrow<Cat>
struct Pointed<Control::Applicative::Wrapped::WrappedArrowF<Cat, B>> {
  template <class A>
  static Control::Applicative::Wrapped::WrappedArrow<Cat, B, A> point(Lazy<A> a) {
    return Control::Applicative::Applicative<Control::Applicative::Wrapped::WrappedArrowF<Cat, B>>::pure(std::move(a));
  }
};

// Cokleisli (const a)
template <class W, class E>
struct Pointed<Control::Comonad::Cokleisli::CokleisliF<W, E>> {
  template <class A>
  static Control::Comonad::Cokleisli::Cokleisli<W, E, A> point(Lazy<A> a) {
    return Control::Comonad::Cokleisli::Cokleisli<W, E, A>(core::const_<App<W, E>, A>(std::move(a)));
  }
};

// Static (point_f (const a))
template <class F, class E>
  requires IsPointed<F>
struct Pointed<Data::Semigroupoid::Static::StaticF<F, E>> {
  template <class A>
  static Data::Semigroupoid::Static::Static<F, E, A> point(Lazy<A> a) {
    return Data::Semigroupoid::Static::Static<F, E, A>(
        detail::later_point<F>(Lazy<core::Fn<E, A>>(core::const_<E, A>(std::move(a)))));
  }
};

// MaybeApply (Right a): a plain value, no effect.
template <class F>
struct Pointed<Data::Functor::Apply::MaybeApplyF<F>> {
  template <class A>
  static Data::Functor::Apply::MaybeApply<F, A> point(Lazy<A> a) {
    return Data::Functor::Apply::MaybeApply<F, A>::plain(std::move(a));
  }
};

// point_f a, wrapped
template <class F>
  requires IsPointed<F>
struct Pointed<Data::Functor::Apply::WrappedApplicativeF<F>> {
  template <class A>
  static Data::Functor::Apply::WrappedApplicative<F, A> point(Lazy<A> a) {
    return Data::Functor::Apply::WrappedApplicative<F, A>(detail::later_point<F>(std::move(a)));
  }
};

// The action that returns a.
template <>
struct Pointed<System::IO::IOF> {
  template <class A>
  static System::IO::IO<A> point(Lazy<A> a) {
    return System::IO::IO<A>::pure(std::move(a));
  }
};

// The transaction that returns a.
template <>
struct Pointed<Control::Monad::STM::STMF> {
  template <class A>
  static Control::Monad::STM::STM<A> point(Lazy<A> a) {
    return Control::Monad::STM::STM<A>(System::IO::IO<A>::pure(std::move(a)));
  }
};

// Node a []
template <>
struct Pointed<Data::Tree::TreeF> {
  template <class A>
  static Data::Tree::Tree<A> point(Lazy<A> a) {
    return Data::Tree::Node<A>(std::move(a), Data::List::nil<Data::Tree::Tree<A>>());
  }
};

// a :< empty;  empty :> a
template <>
struct Pointed<Data::Sequence::ViewLF> {
  template <class A>
  static Data::Sequence::ViewL<A> point(Lazy<A> a) {
    return Data::Sequence::ConsL<A>(std::move(a), Data::Sequence::empty<A>());
  }
};
template <>
struct Pointed<Data::Sequence::ViewRF> {
  template <class A>
  static Data::Sequence::ViewR<A> point(Lazy<A> a) {
    return Data::Sequence::SnocR<A>(Data::Sequence::empty<A>(), std::move(a));
  }
};

// The one-element set; a set orders its elements, so a is demanded when the
// set is.
template <>
struct Pointed<Data::Set::SetF> {
  template <class A>
    requires Data::Ord::IsOrd<A>
  static Data::Set::Set<A> point(Lazy<A> a) {
    using S = Data::Set::Set<A>;
    return S(core::delay<S>([a = std::move(a)] { return Data::Set::singleton(a.force()); }));
  }
};

// The one-entry map from def to a.
template <class K>
  requires IsDefault<K> && Data::Ord::IsOrd<K>
struct Pointed<Data::Map::MapF<K>> {
  template <class A>
  static Data::Map::Map<K, A> point(Lazy<A> a) {
    using M = Data::Map::Map<K, A>;
    return M(core::delay<M>([a = std::move(a)] { return Data::Map::singleton(Default<K>::def().force(), a); }));
  }
};

// The one-entry hash map from def to a (its leaf carries the hash of def).
template <class K>
  requires IsDefault<K> && Data::Hashable::IsHashable<K>
struct Pointed<Data::HashMap::HashMapF<K>> {
  template <class A>
  static Data::HashMap::HashMap<K, A> point(Lazy<A> a) {
    using M = Data::HashMap::HashMap<K, A>;
    return M(core::delay<M>([a = std::move(a)] { return Data::HashMap::singleton(Default<K>::def().force(), a); }));
  }
};

// StateT (\s -> point_m (a, s)), both forms.
template <class S, class M, bool Strict>
  requires IsPointed<M>
struct Pointed<Control::Monad::Trans::State::Internal::StateTF<S, M, Strict>> {
  template <class A>
  static Control::Monad::Trans::State::Internal::StateT<S, M, A, Strict> point(Lazy<A> a) {
    using P = Data::Tuple::Pair<A, S>;
    using T = Control::Monad::Trans::State::Internal::StateT<S, M, A, Strict>;
    return T(core::Fn<S, App<M, P>>(
        [a = std::move(a)](Lazy<S> s) { return detail::later_point<M>(Lazy<P>(Data::Tuple::pair(a, s))); }));
  }
};

// RWST (\r s -> point_m (a, s, def)), both forms; the environment is ignored.
template <class R, class W, class S, class M, bool Strict>
  requires IsDefault<W> && IsPointed<M>
struct Pointed<Control::Monad::Trans::RWS::Internal::RWSTF<R, W, S, M, Strict>> {
  template <class A>
  static Control::Monad::Trans::RWS::Internal::RWST<R, W, S, M, A, Strict> point(Lazy<A> a) {
    using Tr = Data::Tuple::Triple<A, S, W>;
    return Control::Monad::Trans::RWS::Internal::detail::make<R, W, S, M, A, Strict>([a = std::move(a)](Lazy<R>, Lazy<S> s) {
      return detail::later_point<M>(Lazy<Tr>(Data::Tuple::triple(a, s, detail::later_def<W>())));
    });
  }
};

// Curried g g: given u, a g of functions, every function in u applied to a.
template <class G>
  requires Data::Functor::IsFunctor<G>
struct Pointed<Data::Functor::Day::Curried::CurriedF<G, G>> {
  template <class A>
  static Data::Functor::Day::Curried::Curried<G, G, A> point(Lazy<A> a) {
    return Data::Functor::Day::Curried::curried<G, G, A>([a = std::move(a)](auto u) {
      using R = core::ElemOf<core::ElemOf<decltype(u)>>;
      return Data::Functor::Functor<G>::fmap(
          core::Fn<core::Fn<A, R>, R>([a](Lazy<core::Fn<A, R>> k) { return k.force().call(a); }), u);
    });
  }
};

// The reader that ignores its environment; point_m a is built once and shared
// by every run.
template <class E, class M>
  requires IsPointed<M>
struct Pointed<Control::Monad::Trans::Reader::ReaderTF<E, M>> {
  template <class A>
  static Control::Monad::Trans::Reader::ReaderT<E, M, A> point(Lazy<A> a) {
    return Control::Monad::Trans::Reader::ReaderT<E, M, A>(
        core::const_<E, App<M, A>>(detail::later_point<M>(std::move(a))));
  }
};

// WriterT (point_m (a, def)), the same for both forms.
namespace detail {
template <template <class, class, class> class WT, class W, class M>
struct PointWriter {
  template <class A>
  static WT<W, M, A> point(Lazy<A> a) {
    using P = Data::Tuple::Pair<A, W>;
    return WT<W, M, A>(later_point<M>(Lazy<P>(Data::Tuple::pair(std::move(a), later_def<W>()))));
  }
};
}  // namespace detail

template <class W, class M>
  requires IsDefault<W> && IsPointed<M>
struct Pointed<Control::Monad::Trans::Writer::Lazy::WriterTF<W, M>>
    : detail::PointWriter<Control::Monad::Trans::Writer::Lazy::WriterT, W, M> {};
template <class W, class M>
  requires IsDefault<W> && IsPointed<M>
struct Pointed<Control::Monad::Trans::Writer::Strict::WriterTF<W, M>>
    : detail::PointWriter<Control::Monad::Trans::Writer::Strict::WriterT, W, M> {};

// Compose (point_f (point_g a)): the outer point applied last.
template <class F, class G>
  requires IsPointed<F> && IsPointed<G>
struct Pointed<Data::Functor::Compose::ComposeF<F, G>> {
  template <class A>
  static Data::Functor::Compose::Compose<F, G, A> point(Lazy<A> a) {
    return Data::Functor::Compose::Compose<F, G, A>(
        detail::later_point<F>(Lazy<App<G, A>>(detail::later_point<G>(std::move(a)))));
  }
};

// Pair (point_f a) (point_g a)
template <class F, class G>
  requires IsPointed<F> && IsPointed<G>
struct Pointed<Data::Functor::Product::ProductF<F, G>> {
  template <class A>
  static Data::Functor::Product::Product<F, G, A> point(Lazy<A> a) {
    return Data::Functor::Product::Pair(detail::later_point<F>(a), detail::later_point<G>(a));
  }
};

// ---------------------------------------------------------------------------
// The representation types.

template <>
struct Pointed<Data::Generics::U1F> {
  template <class A>
  static Data::Generics::U1<A> point(Lazy<A>) {
    return Data::Generics::U1<A>();
  }
};

template <>
struct Pointed<Data::Generics::Par1F> {
  template <class A>
  static Data::Generics::Par1<A> point(Lazy<A> a) {
    return Data::Generics::par1(std::move(a));
  }
};

template <class F>
  requires IsPointed<F>
struct Pointed<Data::Generics::Rec1F<F>> {
  template <class A>
  static Data::Generics::Rec1<F, A> point(Lazy<A> a) {
    return Data::Generics::Rec1<F, A>(detail::later_point<F>(std::move(a)));
  }
};

template <class Meta, class F>
  requires IsPointed<F>
struct Pointed<Data::Generics::M1F<Meta, F>> {
  template <class A>
  static Data::Generics::M1<Meta, F, A> point(Lazy<A> a) {
    return Data::Generics::M1<Meta, F, A>(detail::later_point<F>(std::move(a)));
  }
};

// (point_f a) :*: (point_g a)
template <class F, class G>
  requires IsPointed<F> && IsPointed<G>
struct Pointed<Data::Generics::Prod1F<F, G>> {
  template <class A>
  static Data::Generics::Prod1<F, G, A> point(Lazy<A> a) {
    return Data::Generics::prod1(detail::later_point<F>(a), detail::later_point<G>(a));
  }
};

// point_f (point_g a) as an f :.: g
template <class F, class G>
  requires IsPointed<F> && IsPointed<G>
struct Pointed<Data::Generics::Comp1F<F, G>> {
  template <class A>
  static Data::Generics::Comp1<F, G, A> point(Lazy<A> a) {
    return Data::Generics::Comp1<F, G, A>(
        detail::later_point<F>(Lazy<App<G, A>>(detail::later_point<G>(std::move(a)))));
  }
};

}  // namespace Data::Pointed
