// The ComonadTraced class: comonads whose values are read at a position
// relative to the focus, moved by a monoid M.
//
//   ComonadTraced<M, W> (superclass Comonad): trace
//
// Minimal definition: trace.  trace m w is the value m away from the focus;
// trace mempty w is extract w.
//
//   traces f w = trace (f (extract w)) w
//
// Instance here: functions from a monoid, trace m f = f m.  TracedT, EnvT
// and StoreT have theirs in their own headers.
#pragma once

#include <utility>

#include "Control/Comonad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Function.hpp"
#include "Data/Monoid/Class.hpp"

namespace Control::Comonad::Traced::Class {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;

template <class M, class W>
struct ComonadTraced;

template <class M, class W>
concept IsComonadTraced = requires { sizeof(ComonadTraced<M, W>); } && Control::Comonad::IsComonad<W>;

template <class M, class WA>
  requires IsComonadTraced<M, TagOf<WA>>
Lazy<ElemOf<WA>> trace(Lazy<M> m, WA w) {
  return ComonadTraced<M, TagOf<WA>>::trace(std::move(m), std::move(w));
}

// traces f w = trace (f (extract w)) w
template <class M, class WA>
  requires IsComonadTraced<M, TagOf<WA>>
Lazy<ElemOf<WA>> traces(Fn<ElemOf<WA>, M> f, WA w) {
  Lazy<M> m = f.defer(Control::Comonad::Comonad<TagOf<WA>>::extract(w));
  return ComonadTraced<M, TagOf<WA>>::trace(std::move(m), std::move(w));
}

}  // namespace Control::Comonad::Traced::Class

// trace m f = f m
template <class M>
  requires Data::Monoid::IsMonoid<M>
struct Control::Comonad::Traced::Class::ComonadTraced<M, Data::Function::FnF<M>> {
  using comonad = Control::Comonad::Comonad<Data::Function::FnF<M>>;
  template <class A>
  static Lazy<A> trace(Lazy<M> m, Fn<M, A> f) {
    return f.defer(std::move(m));
  }
};
