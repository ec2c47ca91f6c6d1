// The Extend class: a Comonad without extract.
//
//   Extend (superclass Functor): duplicated, extended
//
// Minimal definition: duplicated or extended.
#pragma once

#include <utility>

#include "Core/Class.hpp"
#include "Data/Functor.hpp"

namespace Data::Functor::Extend {

using core::App;
using core::ElemOf;
using core::Fn;
using core::TagOf;

template <class F>
struct Extend;

// Whether the instance defines the operation itself (Core/Class.hpp).
template <class F>
concept DefinesDuplicated = CORE_DEFINES(duplicated, Extend<F>);
template <class F>
concept DefinesExtended = CORE_DEFINES(extended, Extend<F>);

// An instance with its minimal definition (see the top of this file).
template <class F>
concept IsExtend =
    requires { sizeof(Extend<F>); } && (DefinesDuplicated<F> || DefinesExtended<F>);

template <class F>
struct ExtendDefaults {
  using functor = Functor<F>;

  static core::detail::Defaulted duplicated(core::detail::DefaultProbe);
  static core::detail::Defaulted extended(core::detail::DefaultProbe);

  // duplicated = extended id
  template <class FA>
  static App<F, FA> duplicated(FA w) {
    static_assert(DefinesDuplicated<F> || DefinesExtended<F>,
                  "Extend instance: define duplicated or extended");
    return Extend<F>::extended(core::id<FA>(), std::move(w));
  }
  // extended f = fmap f . duplicated
  template <class FA, class B>
  static App<F, B> extended(Fn<FA, B> f, FA w) {
    static_assert(DefinesDuplicated<F> || DefinesExtended<F>,
                  "Extend instance: define duplicated or extended");
    return Functor<F>::fmap(std::move(f), Extend<F>::duplicated(std::move(w)));
  }
};

template <class FA>
  requires IsExtend<TagOf<FA>>
auto duplicated(FA w) {
  return Extend<TagOf<FA>>::duplicated(std::move(w));
}
template <class FA, class B>
  requires IsExtend<TagOf<FA>>
auto extended(Fn<FA, B> f, FA w) {
  return Extend<TagOf<FA>>::extended(std::move(f), std::move(w));
}

}  // namespace Data::Functor::Extend
