// The Extend class: a Comonad without extract.
//
//   Extend (superclass Functor): duplicated, extended
//
// Minimal definition: duplicated or extended.
#pragma once

#include <utility>

#include "Data/Functor.hpp"

namespace Data::Functor::Extend {

using core::App;
using core::ElemOf;
using core::Fn;
using core::TagOf;

template <class F>
struct Extend;

template <class F>
concept IsExtend = requires { sizeof(Extend<F>); };

template <class F>
struct ExtendDefaults {
  using functor = Functor<F>;

  // duplicated = extended id
  template <class FA>
  static App<F, FA> duplicated(FA w) {
    return Extend<F>::extended(core::id<FA>(), std::move(w));
  }
  // extended f = fmap f . duplicated
  template <class FA, class B>
  static App<F, B> extended(Fn<FA, B> f, FA w) {
    return Functor<F>::fmap(std::move(f), Extend<F>::duplicated(std::move(w)));
  }
};

template <class FA>
auto duplicated(FA w) {
  return Extend<TagOf<FA>>::duplicated(std::move(w));
}
template <class FA, class B>
auto extended(Fn<FA, B> f, FA w) {
  return Extend<TagOf<FA>>::extended(std::move(f), std::move(w));
}

}  // namespace Data::Functor::Extend
