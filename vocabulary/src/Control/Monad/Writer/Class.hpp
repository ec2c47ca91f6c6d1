// The MonadWriter class: monads that accumulate an output of type W.
//
//   MonadWriter<W, M> (superclasses Monoid W, Monad M): writer, tell, listen, pass
//
//   writer (a, w) : M a              output w, result a
//   tell w        : M ()             output w
//   listen m      : M (a, w)         m's result with the output m produced
//   pass m        : M a              m yields (a, f); its output is mapped by f
//
// Minimal definition: writer or tell, and listen and pass.
//   writer (a, w) = tell w >> return a
//   tell w        = writer ((), w)
// The pairs are lazy: a component is selected only when it is demanded.
#pragma once

#include <utility>
#include <variant>

#include "Control/Monad.hpp"
#include "Core/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Tuple.hpp"

namespace Control::Monad::Writer::Class {

using core::App;
using core::Fn;
using core::Lazy;
using Data::Tuple::Pair;

template <class W, class M>
struct MonadWriter;

template <class W, class M>
concept DefinesWriter = CORE_DEFINES(writer, MonadWriter<W, M>);
template <class W, class M>
concept DefinesTell = CORE_DEFINES(tell, MonadWriter<W, M>);

// An instance with its minimal definition: writer or tell (listen and pass
// have no default, so a missing one is an ordinary "no member" error).
template <class W, class M>
concept IsMonadWriter = requires { sizeof(MonadWriter<W, M>); } && (DefinesWriter<W, M> || DefinesTell<W, M>);

template <class W, class M>
struct MonadWriterDefaults {
  using monoid = Data::Monoid::Monoid<W>;
  using monad = Control::Monad::Monad<M>;

  static core::detail::Defaulted writer(core::detail::DefaultProbe);
  static core::detail::Defaulted tell(core::detail::DefaultProbe);

  // writer (a, w) = tell w >> return a
  template <class A>
  static App<M, A> writer(Lazy<Pair<A, W>> p) {
    static_assert(DefinesWriter<W, M> || DefinesTell<W, M>, "MonadWriter instance: define writer or tell");
    using Mo = Control::Monad::Monad<M>;
    return Mo::then(MonadWriter<W, M>::tell(core::delay<W>([p] { return Data::Tuple::snd(p.force()); })),
                    Mo::return_(core::delay<A>([p] { return Data::Tuple::fst(p.force()); })));
  }
  // tell w = writer ((), w)
  static App<M, std::monostate> tell(Lazy<W> w) {
    static_assert(DefinesWriter<W, M> || DefinesTell<W, M>, "MonadWriter instance: define writer or tell");
    return MonadWriter<W, M>::writer(
        Lazy<Pair<std::monostate, W>>(Data::Tuple::pair(Lazy<std::monostate>(std::monostate{}), std::move(w))));
  }
};

// Free functions: the output type and the monad are named by the caller
// where no argument carries them: tell<M>(w), writer<M>(p); listen and pass
// find the monad from their argument.
template <class M, class W>
  requires IsMonadWriter<W, M>
App<M, std::monostate> tell(Lazy<W> w) {
  return MonadWriter<W, M>::tell(std::move(w));
}
template <class M, class A, class W>
  requires IsMonadWriter<W, M>
App<M, A> writer(Lazy<Pair<A, W>> p) {
  return MonadWriter<W, M>::writer(std::move(p));
}
template <class W, class MA, class M = core::TagOf<MA>>
  requires IsMonadWriter<W, M>
App<M, Pair<core::ElemOf<MA>, W>> listen(MA m) {
  return MonadWriter<W, M>::listen(std::move(m));
}
template <class W, class MP, class M = core::TagOf<MP>>
  requires IsMonadWriter<W, M>
auto pass(MP m) {
  return MonadWriter<W, M>::pass(std::move(m));
}

// censor f m = pass (fmap (\a -> (a, f)) m)
template <class W, class MA, class M = core::TagOf<MA>>
  requires IsMonadWriter<W, M>
App<M, core::ElemOf<MA>> censor(Fn<W, W> f, MA m) {
  using A = core::ElemOf<MA>;
  using P = Pair<A, Fn<W, W>>;
  return MonadWriter<W, M>::pass(Control::Monad::liftM(
      Fn<A, P>([f](Lazy<A> a) { return Data::Tuple::pair(std::move(a), Lazy<Fn<W, W>>(f)); }), std::move(m)));
}

}  // namespace Control::Monad::Writer::Class
