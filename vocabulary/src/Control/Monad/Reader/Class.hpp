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
#include "Core/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"

namespace Control::Monad::Reader::Class {

using core::App;
using core::Fn;

template <class R, class M>
struct MonadReader;

// Whether the instance defines the operation itself (Core/Class.hpp).
template <class R, class M>
concept DefinesAsk = CORE_DEFINES(ask, MonadReader<R, M>);
template <class R, class M>
concept DefinesReader = CORE_DEFINES(reader, MonadReader<R, M>);

// An instance with its minimal definition: ask or reader (and local).
template <class R, class M>
concept IsMonadReader = requires { sizeof(MonadReader<R, M>); } && (DefinesAsk<R, M> || DefinesReader<R, M>);

template <class R, class M>
struct MonadReaderDefaults {
  using monad = Control::Monad::Monad<M>;

  static core::detail::Defaulted ask(core::detail::DefaultProbe);
  static core::detail::Defaulted reader(core::detail::DefaultProbe);

  // reader f = ask >>= return . f
  template <class A>
  static App<M, A> reader(Fn<R, A> f) {
    static_assert(DefinesAsk<R, M> || DefinesReader<R, M>, "MonadReader instance: define ask or reader");
    return Control::Monad::Monad<M>::bind(MonadReader<R, M>::ask(), Fn<R, App<M, A>>([f](core::Lazy<R> r) {
                                            return Control::Monad::Monad<M>::return_(f.defer(r));
                                          }));
  }
  // ask = reader id
  static App<M, R> ask() {
    static_assert(DefinesAsk<R, M> || DefinesReader<R, M>, "MonadReader instance: define ask or reader");
    return MonadReader<R, M>::reader(core::id<R>());
  }
};

}  // namespace Control::Monad::Reader::Class
