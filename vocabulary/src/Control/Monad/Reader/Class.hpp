// The MonadReader class: monads that read an environment of type R.
//
//   MonadReader<R, M> (superclass Monad): ask, local, reader
//
// Minimal definition: ask (or reader) and local.
//   reader f = ask >>= return . f
//   ask      = reader id
#pragma once

#include <utility>

#include "Control/Monad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"

namespace Control::Monad::Reader::Class {

using core::App;
using core::Fn;

template <class R, class M>
struct MonadReader;

template <class R, class M>
struct MonadReaderDefaults {
  using monad = Control::Monad::Monad<M>;

  // reader f = ask >>= return . f
  template <class A>
  static App<M, A> reader(Fn<R, A> f) {
    return Control::Monad::Monad<M>::bind(MonadReader<R, M>::ask(), Fn<R, App<M, A>>([f](core::Lazy<R> r) {
                                            return Control::Monad::Monad<M>::return_(f.defer(r));
                                          }));
  }
  // ask = reader id
  static App<M, R> ask() { return MonadReader<R, M>::reader(core::id<R>()); }
};

}  // namespace Control::Monad::Reader::Class
