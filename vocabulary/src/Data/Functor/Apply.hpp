// The Apply class: an Applicative without pure.
//
//   Apply (superclass Functor): apply (<.>), applyR (.>), applyL (<.), liftF2
//
// Minimal definition: apply or liftF2.
#pragma once

#include <utility>

#include "Core/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"

namespace Data::Functor::Apply {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;

template <class F>
struct Apply;

// Whether the instance defines the operation itself (Core/Class.hpp).
template <class F>
concept DefinesApply = CORE_DEFINES(apply, Apply<F>);
template <class F>
concept DefinesLiftF2 = CORE_DEFINES(liftF2, Apply<F>);

// An instance with its minimal definition (see the top of this file).
template <class F>
concept IsApply =
    requires { sizeof(Apply<F>); } && (DefinesApply<F> || DefinesLiftF2<F>);

template <class F>
struct ApplyDefaults {
  using functor = Functor<F>;

  static core::detail::Defaulted apply(core::detail::DefaultProbe);
  static core::detail::Defaulted liftF2(core::detail::DefaultProbe);

  // ff <.> fx = liftF2 id ff fx
  template <class FF, class FA>
  static App<F, typename ElemOf<FF>::result_type> apply(FF ff, FA fa) {
    static_assert(DefinesApply<F> || DefinesLiftF2<F>,
                  "Apply instance: define apply or liftF2");
    return Apply<F>::liftF2(core::id<ElemOf<FF>>(), std::move(ff), std::move(fa));
  }
  // liftF2 f x y = fmap f x <.> y
  template <class A, class B, class C, class FA, class FB>
  static App<F, C> liftF2(Fn<A, Fn<B, C>> f, FA x, FB y) {
    static_assert(DefinesApply<F> || DefinesLiftF2<F>,
                  "Apply instance: define apply or liftF2");
    return Apply<F>::apply(Functor<F>::fmap(std::move(f), std::move(x)), std::move(y));
  }
  // a .> b = (id <$ a) <.> b
  template <class FA, class FB>
  static App<F, ElemOf<FB>> applyR(FA a, FB b) {
    using B = ElemOf<FB>;
    return Apply<F>::apply(Functor<F>::replace(Lazy<Fn<B, B>>(core::id<B>()), std::move(a)),
                           std::move(b));
  }
  // a <. b = liftF2 const a b
  template <class FA, class FB>
  static App<F, ElemOf<FA>> applyL(FA a, FB b) {
    using A = ElemOf<FA>;
    using B = ElemOf<FB>;
    return Apply<F>::liftF2(Fn<A, Fn<B, A>>([](Lazy<A> x) { return core::const_<B>(x); }),
                            std::move(a), std::move(b));
  }
};

template <class FF, class FA>
  requires IsApply<TagOf<FA>>
auto apply(FF ff, FA fa) {
  return Apply<TagOf<FA>>::apply(std::move(ff), std::move(fa));
}
template <class A, class B, class C, class FA, class FB>
  requires IsApply<TagOf<FA>>
auto liftF2(Fn<A, Fn<B, C>> f, FA x, FB y) {
  return Apply<TagOf<FA>>::liftF2(std::move(f), std::move(x), std::move(y));
}
template <class FA, class FB>
  requires IsApply<TagOf<FA>>
auto applyR(FA a, FB b) {
  return Apply<TagOf<FA>>::applyR(std::move(a), std::move(b));
}
template <class FA, class FB>
  requires IsApply<TagOf<FA>>
auto applyL(FA a, FB b) {
  return Apply<TagOf<FA>>::applyL(std::move(a), std::move(b));
}

}  // namespace Data::Functor::Apply
