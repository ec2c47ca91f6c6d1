// The MonadIO class: monads into which an IO action can be lifted.
//
//   MonadIO<M> (superclass Monad): liftIO : IO a -> M a
//
// Minimal definition: liftIO.  IO itself has liftIO = id (System/IO.hpp);
// a transformer's instance lifts through its base's.
#pragma once

#include <utility>

#include "Control/Monad.hpp"
#include "Core/HKT.hpp"
#include "System/IO/Type.hpp"

namespace Control::Monad::IO::Class {

template <class M>
struct MonadIO;

template <class M>
concept IsMonadIO = requires { sizeof(MonadIO<M>); };

// liftIO<M>(io): the monad is named by the caller.
template <class M, class A>
  requires IsMonadIO<M>
core::App<M, A> liftIO(System::IO::IO<A> io) {
  return MonadIO<M>::liftIO(std::move(io));
}

}  // namespace Control::Monad::IO::Class
