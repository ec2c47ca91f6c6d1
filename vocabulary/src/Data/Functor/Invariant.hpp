// The Invariant class: type constructors that need a map each way to change
// their element type.
//
//   Invariant<F>: invmap
//
//   invmap(Fn<A, B> f, Fn<B, A> g, App<F, A>) -> App<F, B>
//
// Laws: invmap id id = id; invmap f2 g2 . invmap f1 g1 = invmap (f2 . f1) (g1 . g2).
//
// Every covariant functor is invariant (invmap f _ = fmap f) and so is every
// contravariant one (invmap _ g = contramap g): both families get their
// instance here, once, from their Functor or Contravariant instance.  A type
// that is both (Proxy, U1, Const) maps with fmap.  A type constructor that is
// neither specialises Invariant itself.
#pragma once

#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Contravariant.hpp"

namespace Data::Functor::Invariant {

using core::App;
using core::ElemOf;
using core::Fn;
using core::TagOf;

template <class F>
struct Invariant;

template <class F>
concept IsInvariant = requires { sizeof(Invariant<F>); };

// Contravariant and not covariant: invariant through contramap.
template <class F>
concept ContravariantOnly = !Data::Functor::IsFunctor<F> && Data::Functor::Contravariant::IsContravariant<F>;

template <class A, class B, class FA>
  requires IsInvariant<TagOf<FA>>
App<TagOf<FA>, B> invmap(Fn<A, B> f, Fn<B, A> g, FA x) {
  return Invariant<TagOf<FA>>::invmap(std::move(f), std::move(g), std::move(x));
}

}  // namespace Data::Functor::Invariant

// (The two instances spell core:: out: g++ 12 does not look names up in the
// namespace for the second constrained specialisation of one template.)

// invmap f _ = fmap f
template <class F>
  requires Data::Functor::IsFunctor<F>
struct Data::Functor::Invariant::Invariant<F> {
  template <class A, class B>
  static core::App<F, B> invmap(core::Fn<A, B> f, core::Fn<B, A>, core::App<F, A> x) {
    return Data::Functor::Functor<F>::fmap(std::move(f), std::move(x));
  }
};

// invmap _ g = contramap g
template <class F>
  requires Data::Functor::Invariant::ContravariantOnly<F>
struct Data::Functor::Invariant::Invariant<F> {
  template <class A, class B>
  static core::App<F, B> invmap(core::Fn<A, B>, core::Fn<B, A> g, core::App<F, A> x) {
    return Data::Functor::Contravariant::Contravariant<F>::contramap(std::move(g), std::move(x));
  }
};
