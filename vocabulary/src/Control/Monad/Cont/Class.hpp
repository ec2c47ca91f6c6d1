// The MonadCont class: monads that can capture the current continuation.
//
//   MonadCont<M> (superclass Monad): callCC
//
//   callCC f : M a   runs f with an escape: calling the escape with x ends
//                    the callCC block with result x (the rest of the block
//                    is skipped)
//
// Minimal definition: callCC (no default).  Instance: ContT
// (Control/Monad/Trans/Cont.hpp).
#pragma once

#include <utility>

#include "Control/Monad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"

namespace Control::Monad::Cont::Class {

using core::App;
using core::Fn;

template <class M>
struct MonadCont;

template <class M>
concept IsMonadCont = requires { sizeof(MonadCont<M>); };

// callCC<M>(f), f : (A -> M B) -> M A; the escape's own result type B is
// never produced, so it is the caller's to choose.
template <class M, class A, class B>
  requires IsMonadCont<M>
App<M, A> callCC(Fn<Fn<A, App<M, B>>, App<M, A>> f) {
  return MonadCont<M>::callCC(std::move(f));
}

}  // namespace Control::Monad::Cont::Class
