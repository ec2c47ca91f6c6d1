// The MonadFree class.  Slot: wrap (superclass Monad).
//
// MonadFree<F, M>: a monad M that can embed one layer of the functor F,
// wrap : App<F, App<M, A>> -> App<M, A>.
#pragma once

#include <utility>

#include "Control/Monad.hpp"

namespace Control::Monad::Free::Class {

template <class F, class M>
struct MonadFree;

template <class F, class M>
concept IsMonadFree = requires { sizeof(MonadFree<F, M>); };

template <class M, class FMA>
auto wrap(FMA fm) {
  return MonadFree<core::TagOf<FMA>, M>::wrap(std::move(fm));
}

}  // namespace Control::Monad::Free::Class
