// The Comonad and ComonadApply classes.
//
//   Comonad (superclass Functor): extract, duplicate, extend
//   ComonadApply (superclass Comonad): capply (<@>), capplyR (@>), capplyL (<@)
//
// Minimal definitions: extract and one of duplicate / extend; capply.
#pragma once

#include <utility>

#include "Core/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"

namespace Control::Comonad {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;
using Data::Functor::Functor;

template <class F>
struct Comonad;

// Whether the instance defines the operation itself (Core/Class.hpp).
template <class F>
concept DefinesDuplicate = CORE_DEFINES(duplicate, Comonad<F>);
template <class F>
concept DefinesExtend = CORE_DEFINES(extend, Comonad<F>);

// An instance with its minimal definition (see the top of this file).
template <class F>
concept IsComonad =
    requires { sizeof(Comonad<F>); } && (DefinesDuplicate<F> || DefinesExtend<F>);

template <class F>
struct ComonadDefaults {
  using functor = Functor<F>;

  static core::detail::Defaulted duplicate(core::detail::DefaultProbe);
  static core::detail::Defaulted extend(core::detail::DefaultProbe);

  // duplicate = extend id
  template <class FA>
  static App<F, FA> duplicate(FA w) {
    static_assert(DefinesDuplicate<F> || DefinesExtend<F>,
                  "Comonad instance: define duplicate or extend");
    return Comonad<F>::extend(core::id<FA>(), std::move(w));
  }
  // extend f = fmap f . duplicate
  template <class FA, class B>
  static App<F, B> extend(Fn<FA, B> f, FA w) {
    static_assert(DefinesDuplicate<F> || DefinesExtend<F>,
                  "Comonad instance: define duplicate or extend");
    return Functor<F>::fmap(std::move(f), Comonad<F>::duplicate(std::move(w)));
  }
};

template <class F>
struct ComonadApply;

template <class F>
concept IsComonadApply = requires { sizeof(ComonadApply<F>); };

template <class F>
struct ComonadApplyDefaults {
  using comonad = Comonad<F>;

  // a @> b = (id <$ a) <@> b
  template <class FA, class FB>
  static FB capplyR(FA a, FB b) {
    using B = ElemOf<FB>;
    return ComonadApply<F>::capply(
        Functor<F>::replace(Lazy<Fn<B, B>>(core::id<B>()), std::move(a)), std::move(b));
  }
  // a <@ b = (const <$> a) <@> b
  template <class FA, class FB>
  static FA capplyL(FA a, FB b) {
    using A = ElemOf<FA>;
    using B = ElemOf<FB>;
    return ComonadApply<F>::capply(
        Functor<F>::fmap(Fn<A, Fn<B, A>>([](Lazy<A> x) { return core::const_<B>(x); }),
                         std::move(a)),
        std::move(b));
  }
};

template <class FA>
  requires IsComonad<TagOf<FA>>
auto extract(FA w) {
  return Comonad<TagOf<FA>>::extract(std::move(w));
}
template <class FA>
  requires IsComonad<TagOf<FA>>
auto duplicate(FA w) {
  return Comonad<TagOf<FA>>::duplicate(std::move(w));
}
template <class FA, class B>
  requires IsComonad<TagOf<FA>>
auto extend(Fn<FA, B> f, FA w) {
  return Comonad<TagOf<FA>>::extend(std::move(f), std::move(w));
}
template <class FF, class FA>
  requires IsComonadApply<TagOf<FA>>
auto capply(FF ff, FA fa) {
  return ComonadApply<TagOf<FA>>::capply(std::move(ff), std::move(fa));
}

}  // namespace Control::Comonad
