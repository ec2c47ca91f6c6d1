// The ComonadTrans class.  Slot: lower.
#pragma once

#include <utility>

#include "Core/HKT.hpp"

namespace Control::Comonad::Trans::Class {

template <class T>
struct ComonadTrans;

template <class T, class TWA>
auto lower(TWA w) {
  return ComonadTrans<T>::lower(std::move(w));
}

}  // namespace Control::Comonad::Trans::Class
