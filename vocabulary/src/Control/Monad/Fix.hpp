// The MonadFix class.  Slot: mfix (superclass Monad).
#pragma once

#include "Control/Monad.hpp"

namespace Control::Monad::Fix {

template <class F>
struct MonadFix;

template <class F>
concept IsMonadFix = requires { sizeof(MonadFix<F>); };

template <class F, class A>
core::App<F, A> mfix(core::Fn<A, core::App<F, A>> f) {
  return MonadFix<F>::mfix(std::move(f));
}

}  // namespace Control::Monad::Fix
