// The Plus class: Alt with an identity.  Slot: zero (superclass Alt).
#pragma once

#include "Data/Functor/Alt.hpp"

namespace Data::Functor::Plus {

template <class F>
struct Plus;

template <class F>
concept IsPlus = requires { sizeof(Plus<F>); };

template <class F, class A>
core::App<F, A> zero() {
  return Plus<F>::template zero<A>();
}

}  // namespace Data::Functor::Plus
