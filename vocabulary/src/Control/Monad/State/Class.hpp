// The MonadState class: monads that thread a state of type S.
//
//   MonadState<S, M> (superclass Monad): get, put, state
//
// Minimal definition: state, or get and put.
//   state f = get >>= \s -> let (a, s') = f s in put s' >> return a
//   get     = state (\s -> (s, s))
//   put s   = state (\_ -> ((), s))
// The pair f s is computed once; its components are selected when demanded.
#pragma once

#include <utility>
#include <variant>

#include "Control/Monad.hpp"
#include "Core/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Tuple.hpp"

namespace Control::Monad::State::Class {

using core::App;
using core::Fn;
using core::Lazy;
using Data::Tuple::Pair;

template <class S, class M>
struct MonadState;

// Whether the instance defines the operation itself (Core/Class.hpp).
template <class S, class M>
concept DefinesGet = CORE_DEFINES(get, MonadState<S, M>);
template <class S, class M>
concept DefinesPut = CORE_DEFINES(put, MonadState<S, M>);
template <class S, class M>
concept DefinesState = CORE_DEFINES(state, MonadState<S, M>);

// An instance with its minimal definition: state, or get and put.
template <class S, class M>
concept IsMonadState = requires { sizeof(MonadState<S, M>); } &&
                       (DefinesState<S, M> || (DefinesGet<S, M> && DefinesPut<S, M>));

template <class S, class M>
struct MonadStateDefaults {
  using monad = Control::Monad::Monad<M>;

  static core::detail::Defaulted get(core::detail::DefaultProbe);
  static core::detail::Defaulted put(core::detail::DefaultProbe);
  static core::detail::Defaulted state(core::detail::DefaultProbe);

  // get = state (\s -> (s, s))
  static App<M, S> get() {
    static_assert(IsMonadState<S, M>, "MonadState instance: define state, or get and put");
    return MonadState<S, M>::state(Fn<S, Pair<S, S>>([](Lazy<S> s) { return Data::Tuple::pair(s, s); }));
  }
  // put s = state (\_ -> ((), s))
  static App<M, std::monostate> put(Lazy<S> s) {
    static_assert(IsMonadState<S, M>, "MonadState instance: define state, or get and put");
    return MonadState<S, M>::state(Fn<S, Pair<std::monostate, S>>([s](Lazy<S>) {
      return Data::Tuple::pair(Lazy<std::monostate>(std::monostate{}), s);
    }));
  }
  // state f = get >>= \s -> let p = f s in put (snd p) >> return (fst p)
  template <class A>
  static App<M, A> state(Fn<S, Pair<A, S>> f) {
    static_assert(IsMonadState<S, M>, "MonadState instance: define state, or get and put");
    using Mo = Control::Monad::Monad<M>;
    return Mo::bind(MonadState<S, M>::get(), Fn<S, App<M, A>>([f](Lazy<S> s) {
                      Lazy<Pair<A, S>> p = f.defer(s);
                      Lazy<S> s2 = core::delay<S>([p] { return Data::Tuple::snd(p.force()); });
                      Lazy<A> a = core::delay<A>([p] { return Data::Tuple::fst(p.force()); });
                      return Mo::then(MonadState<S, M>::put(s2), Mo::return_(a));
                    }));
  }
};

// Free functions: the instance is named by the caller, as the state type and
// the monad appear in no argument: get<S, M>(), put<M>(s), state<M>(f).
template <class S, class M>
  requires IsMonadState<S, M>
App<M, S> get() {
  return MonadState<S, M>::get();
}
template <class M, class S>
  requires IsMonadState<S, M>
App<M, std::monostate> put(Lazy<S> s) {
  return MonadState<S, M>::put(std::move(s));
}
template <class M, class S, class A>
  requires IsMonadState<S, M>
App<M, A> state(Fn<S, Pair<A, S>> f) {
  return MonadState<S, M>::state(std::move(f));
}
// modify f = state (\s -> ((), f s))
template <class M, class S>
  requires IsMonadState<S, M>
App<M, std::monostate> modify(Fn<S, S> f) {
  return MonadState<S, M>::state(Fn<S, Pair<std::monostate, S>>([f](Lazy<S> s) {
    return Data::Tuple::pair(Lazy<std::monostate>(std::monostate{}), f.defer(s));
  }));
}
// gets f = state (\s -> (f s, s))
template <class M, class S, class A>
  requires IsMonadState<S, M>
App<M, A> gets(Fn<S, A> f) {
  return MonadState<S, M>::state(Fn<S, Pair<A, S>>([f](Lazy<S> s) { return Data::Tuple::pair(f.defer(s), s); }));
}

}  // namespace Control::Monad::State::Class
