// The ComonadStore class: comonads whose positions are values of type S, with
// a current position and a value at every position.
//
//   ComonadStore<S, W> (superclass Comonad): pos, peek, peeks, seek, seeks,
//                                             experiment
//
// Minimal definition: pos and peek.  The defaults (ComonadStoreDefaults):
//   peeks f w        = peek (f (pos w)) w
//   seek s w         = peek s (duplicate w)
//   seeks f w        = peeks f (duplicate w)
//   experiment f w   = fmap (\s -> peek s w) (f (pos w))
//
// pos, peek and peeks return the value unevaluated (Lazy); seek and seeks
// move the focus and return the comonad at the new position.
#pragma once

#include <utility>

#include "Control/Comonad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"

namespace Control::Comonad::Store::Class {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;

template <class S, class W>
struct ComonadStore;

template <class S, class W>
concept IsComonadStore = requires { sizeof(ComonadStore<S, W>); } && Control::Comonad::IsComonad<W>;

template <class S, class W>
struct ComonadStoreDefaults {
  using comonad = Control::Comonad::Comonad<W>;

  // peeks f w = peek (f (pos w)) w
  template <class A>
  static Lazy<A> peeks(Fn<S, S> f, App<W, A> w) {
    Lazy<S> s = f.defer(ComonadStore<S, W>::pos(w));
    return ComonadStore<S, W>::peek(std::move(s), std::move(w));
  }
  // seek s w = peek s (duplicate w)
  template <class A>
  static App<W, A> seek(Lazy<S> s, App<W, A> w) {
    return App<W, A>(ComonadStore<S, W>::peek(std::move(s), comonad::duplicate(std::move(w))));
  }
  // seeks f w = peeks f (duplicate w)
  template <class A>
  static App<W, A> seeks(Fn<S, S> f, App<W, A> w) {
    return App<W, A>(ComonadStore<S, W>::peeks(std::move(f), comonad::duplicate(std::move(w))));
  }
  // experiment f w = fmap (\s -> peek s w) (f (pos w)), with F the tag of
  // f's result
  template <class FS, class A>
    requires Data::Functor::IsFunctor<TagOf<FS>>
  static App<TagOf<FS>, A> experiment(Fn<S, FS> f, App<W, A> w) {
    Fn<S, A> at([w](Lazy<S> s) { return ComonadStore<S, W>::peek(std::move(s), w); });
    return Data::Functor::Functor<TagOf<FS>>::fmap(std::move(at), FS(f.call(ComonadStore<S, W>::pos(w))));
  }
};

// ---------------------------------------------------------------------------
// Free functions: the instance is found from the argument's tag; S is named.

template <class S, class WA>
  requires IsComonadStore<S, TagOf<WA>>
Lazy<S> pos(WA w) {
  return ComonadStore<S, TagOf<WA>>::pos(std::move(w));
}
template <class S, class WA>
  requires IsComonadStore<S, TagOf<WA>>
Lazy<ElemOf<WA>> peek(Lazy<S> s, WA w) {
  return ComonadStore<S, TagOf<WA>>::peek(std::move(s), std::move(w));
}
template <class S, class WA>
  requires IsComonadStore<S, TagOf<WA>>
Lazy<ElemOf<WA>> peeks(Fn<S, S> f, WA w) {
  return ComonadStore<S, TagOf<WA>>::peeks(std::move(f), std::move(w));
}
template <class S, class WA>
  requires IsComonadStore<S, TagOf<WA>>
WA seek(Lazy<S> s, WA w) {
  return ComonadStore<S, TagOf<WA>>::seek(std::move(s), std::move(w));
}
template <class S, class WA>
  requires IsComonadStore<S, TagOf<WA>>
WA seeks(Fn<S, S> f, WA w) {
  return ComonadStore<S, TagOf<WA>>::seeks(std::move(f), std::move(w));
}
template <class S, class FS, class WA>
  requires IsComonadStore<S, TagOf<WA>>
auto experiment(Fn<S, FS> f, WA w) {
  return ComonadStore<S, TagOf<WA>>::experiment(std::move(f), std::move(w));
}

}  // namespace Control::Comonad::Store::Class
