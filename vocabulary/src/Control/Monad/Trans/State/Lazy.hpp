// The lazy state monad transformer: StateT<S, M, A> is a function from a
// state S to an App<M, Pair<A, S>>, and m >>= k never takes the pair a step
// yields apart before one of its components is demanded (a computation may
// use a state or result it has not produced yet; a step whose result nobody
// demands is not run).  Control/Monad/Trans/State/Strict.hpp is the form
// that forces each pair as the chain runs; both are written once in
// Control/Monad/Trans/State/Internal.hpp, which lists the operations and
// instances.
//
//   tag StateTF<S, M>;  transformer tag StateTTrans<S> (apply<M> = StateTF<S, M>)
//   stateT(f), runStateT(m), runStateT(m, s), evalStateT(m, s), execStateT(m, s)
#pragma once

#include <utility>

#include "Control/Monad/Trans/State/Internal.hpp"

namespace Control::Monad::Trans::State::Lazy {

template <class S, class M, class A>
using StateT = Internal::StateT<S, M, A, false>;
template <class S, class M>
using StateTF = Internal::StateTF<S, M, false>;
template <class S>
using StateTTrans = Internal::StateTTrans<S, false>;

using Internal::evalStateT;
using Internal::execStateT;
using Internal::runStateT;

// StateT f with the types taken from f : Fn<S, M (A, S)>.
template <class S, class MP>
auto stateT(core::Fn<S, MP> f) {
  return Internal::stateT<false>(std::move(f));
}

}  // namespace Control::Monad::Trans::State::Lazy
