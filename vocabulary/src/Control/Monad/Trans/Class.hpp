// The MonadTrans class.  Slot: lift.
//
// A transformer is a tag T whose `apply<M>` is the tag of the transformed
// monad: lift : App<M, A> -> App<App<T, M>, A>.
#pragma once

#include <utility>

#include "Core/HKT.hpp"

namespace Control::Monad::Trans::Class {

template <class T>
struct MonadTrans;

template <class T, class MA>
auto lift(MA m) {
  return MonadTrans<T>::template lift<core::TagOf<MA>>(std::move(m));
}

}  // namespace Control::Monad::Trans::Class
