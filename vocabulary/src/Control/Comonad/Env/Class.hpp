// The ComonadEnv class: comonads that carry an environment of type E beside
// their values.
//
//   ComonadEnv<E, W> (superclass Comonad): ask
//
// Minimal definition: ask.  The environment is determined by W, so E is a
// parameter of the class only to be named by its users (ask<E>(w)).
//
//   asks f w = f (ask w)
//
// Instance here: the pair (E, a), whose environment is its first component.
// EnvT, StoreT and TracedT have theirs in their own headers.
#pragma once

#include <utility>

#include "Control/Comonad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Tuple.hpp"

namespace Control::Comonad::Env::Class {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;

template <class E, class W>
struct ComonadEnv;

template <class E, class W>
concept IsComonadEnv = requires { sizeof(ComonadEnv<E, W>); } && Control::Comonad::IsComonad<W>;

// ask w: the environment, read when demanded.
template <class E, class WA>
  requires IsComonadEnv<E, TagOf<WA>>
Lazy<E> ask(WA w) {
  return ComonadEnv<E, TagOf<WA>>::ask(std::move(w));
}

// asks f w = f (ask w)
template <class E, class B, class WA>
  requires IsComonadEnv<E, TagOf<WA>>
Lazy<B> asks(Fn<E, B> f, WA w) {
  return f.defer(ComonadEnv<E, TagOf<WA>>::ask(std::move(w)));
}

}  // namespace Control::Comonad::Env::Class

// ask (e, a) = e
template <class E>
struct Control::Comonad::Env::Class::ComonadEnv<E, Data::Tuple::PairF<E>> {
  using comonad = Control::Comonad::Comonad<Data::Tuple::PairF<E>>;
  template <class A>
  static Lazy<E> ask(Data::Tuple::Pair<E, A> p) {
    return core::delay<E>([p = std::move(p)] { return p.first(); });
  }
};
