// The Functor class.  Slots: fmap, replace (<$).
//
// A class is a class template specialised per type-constructor tag.  Its
// defaults live in FunctorDefaults<F>, written once in terms of the
// instance's own operations; an instance derives from it and defines what it
// overrides.
#pragma once

#include <type_traits>
#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"

namespace Data::Functor {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;

template <class F>
struct Functor;

template <class F>
concept IsFunctor = requires { sizeof(Functor<F>); };

template <class F>
struct FunctorDefaults {
  // a <$ x = fmap (const a) x
  template <class A, class FB>
  static App<F, A> replace(Lazy<A> a, FB x) {
    return Functor<F>::fmap(core::const_<ElemOf<FB>>(std::move(a)), std::move(x));
  }
};

// Deduces an Fn from a plain callable applied to elements of type A.
template <class A, class G>
auto as_fn(G g) {
  if constexpr (std::is_invocable_v<G&, const A&>) {
    using R = std::remove_cvref_t<std::invoke_result_t<G&, const A&>>;
    using B = typename core::detail::Unlazy<R>::type;
    return Fn<A, B>(std::move(g));
  } else {
    using R = std::remove_cvref_t<std::invoke_result_t<G&, Lazy<A>>>;
    using B = typename core::detail::Unlazy<R>::type;
    return Fn<A, B>(std::move(g));
  }
}

template <class A, class B>
Fn<A, B> as_fn(Fn<A, B> f) {
  return f;
}

template <class G, class X>
  requires IsFunctor<TagOf<X>>
auto fmap(G g, X x) {
  return Functor<TagOf<X>>::fmap(as_fn<ElemOf<X>>(std::move(g)), std::move(x));
}

template <class A, class X>
  requires IsFunctor<TagOf<X>>
auto replace(Lazy<A> a, X x) {
  return Functor<TagOf<X>>::replace(std::move(a), std::move(x));
}

}  // namespace Data::Functor
