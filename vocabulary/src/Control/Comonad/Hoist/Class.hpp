// The ComonadHoist class: comonad transformers whose underlying comonad can
// be changed by a natural transformation.
//
//   ComonadHoist<T>: cohoist
//
// T is a transformer tag (App<T, W> is the tag of the transformed comonad).
// cohoist(nat, x) : App<App<T, W>, A> -> App<App<T, V>, A>, where nat is a
// natural transformation from W to V: a C++ generic callable (or a callable
// object with a templated call operator) taking App<W, X> to App<V, X> at the
// element type X the transformer stores; V is the tag of its result.
#pragma once

#include <utility>

#include "Core/HKT.hpp"

namespace Control::Comonad::Hoist::Class {

template <class T>
struct ComonadHoist;

template <class T>
concept IsComonadHoist = requires { sizeof(ComonadHoist<T>); };

template <class T, class Nat, class TWA>
  requires IsComonadHoist<T>
auto cohoist(Nat nat, TWA x) {
  return ComonadHoist<T>::cohoist(std::move(nat), std::move(x));
}

}  // namespace Control::Comonad::Hoist::Class
