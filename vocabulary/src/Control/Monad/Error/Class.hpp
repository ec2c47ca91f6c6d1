// The MonadError class: monads that can raise and handle errors of type E.
//
//   MonadError<E, M> (superclass Monad): throwError, catchError
//
//   throwError e       : M a    the computation that fails with e
//   catchError m h     : M a    m, or h e when m fails with e
//
// Minimal definition: both (no defaults).  Instances: Either e
// (Data/Either.hpp) and ExceptT e m (Control/Monad/Trans/Except.hpp).
#pragma once

#include <utility>

#include "Control/Monad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"

namespace Control::Monad::Error::Class {

using core::App;
using core::Fn;
using core::Lazy;

template <class E, class M>
struct MonadError;

template <class E, class M>
concept IsMonadError = requires { sizeof(MonadError<E, M>); };

// throwError<M, A>(e): the error type comes from the argument.
template <class M, class A, class E>
  requires IsMonadError<E, M>
App<M, A> throwError(Lazy<E> e) {
  return MonadError<E, M>::template throwError<A>(std::move(e));
}

// catchError(m, h): the monad comes from m, the error type from h.
template <class MA, class E, class M = core::TagOf<MA>>
  requires IsMonadError<E, M>
App<M, core::ElemOf<MA>> catchError(MA m, Fn<E, App<M, core::ElemOf<MA>>> h) {
  return MonadError<E, M>::catchError(std::move(m), std::move(h));
}

}  // namespace Control::Monad::Error::Class
