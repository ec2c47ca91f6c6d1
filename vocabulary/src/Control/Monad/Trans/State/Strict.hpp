// The strict state monad transformer: StateT<S, M, A> is a function from a
// state S to an App<M, Pair<A, S>>, and m >>= k forces the pair a step
// yields (to its constructor, not its components) before it runs k, so the
// steps run in order as the chain runs and no chain of pending selections
// builds up.  Control/Monad/Trans/State/Lazy.hpp is the lazy form; both are
// written once in Control/Monad/Trans/State/Internal.hpp, which lists the
// operations and instances.
//
//   tag StateTF<S, M>;  transformer tag StateTTrans<S> (apply<M> = StateTF<S, M>)
//   stateT(f), runStateT(m), runStateT(m, s), evalStateT(m, s), execStateT(m, s)
#pragma once

#include <utility>

#include "Control/Monad/Trans/State/Internal.hpp"

namespace Control::Monad::Trans::State::Strict {

template <class S, class M, class A>
using StateT = Internal::StateT<S, M, A, true>;
template <class S, class M>
using StateTF = Internal::StateTF<S, M, true>;
template <class S>
using StateTTrans = Internal::StateTTrans<S, true>;

using Internal::evalStateT;
using Internal::execStateT;
using Internal::runStateT;

// StateT f with the types taken from f : Fn<S, M (A, S)>.
template <class S, class MP>
auto stateT(core::Fn<S, MP> f) {
  return Internal::stateT<true>(std::move(f));
}

}  // namespace Control::Monad::Trans::State::Strict
