// The ComonadCofree class: comonads that can show the next layer of their
// structure, in the branching functor F.
//
//   ComonadCofree<F, W> (superclasses Functor F, Comonad W): unwrap
//
// unwrap : App<W, A> -> App<F, App<W, A>>.  Minimal definition: unwrap.
// The Cofree comonad has its instance in Control/Comonad/Cofree.hpp.
#pragma once

#include <utility>

#include "Control/Comonad.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"

namespace Control::Comonad::Cofree::Class {

template <class F, class W>
struct ComonadCofree;

template <class F, class W>
concept IsComonadCofree = requires { sizeof(ComonadCofree<F, W>); } && Data::Functor::IsFunctor<F> &&
                          Control::Comonad::IsComonad<W>;

template <class F, class WA>
  requires IsComonadCofree<F, core::TagOf<WA>>
core::App<F, WA> unwrap(WA w) {
  return ComonadCofree<F, core::TagOf<WA>>::unwrap(std::move(w));
}

}  // namespace Control::Comonad::Cofree::Class
