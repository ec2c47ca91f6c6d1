// The MonadFail class: monads with a failure that carries a message.
//
//   MonadFail<M> (superclass Monad): fail : String -> M a
//
// Minimal definition: fail.  Maybe and lists fail with their empty value
// (Data/Maybe.hpp, Data/List.hpp); IO raises the message as a program error
// when the action runs (System/IO.hpp).
#pragma once

#include <string>

#include "Control/Monad.hpp"
#include "Core/HKT.hpp"

namespace Control::Monad::Fail {

template <class M>
struct MonadFail;

template <class M>
concept IsMonadFail = requires { sizeof(MonadFail<M>); };

// fail<M, A>(message)
template <class M, class A>
  requires IsMonadFail<M>
core::App<M, A> fail(const std::string& message) {
  return MonadFail<M>::template fail<A>(message);
}

}  // namespace Control::Monad::Fail
