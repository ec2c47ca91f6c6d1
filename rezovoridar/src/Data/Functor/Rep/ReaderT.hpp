// Representable instance of ReaderT e m, for a representable m: a position
// is a pair of an environment and a position of m.
//
//   tabulate h = ReaderT (\e -> tabulate_m (\k -> h (e, k)))
//   index r    forces the pair (e, k), runs the reader at e and reads the
//              m-table it gives at k
#pragma once

#include <utility>

#include "Control/Monad/Trans/Reader.hpp"
#include "Core/Fn.hpp"
#include "Data/Distributive.hpp"
#include "Data/Functor/Rep/Class.hpp"
#include "Data/Tuple.hpp"

template <class E, class M>
  requires Data::Functor::Rep::IsRepresentable<M>
struct Data::Functor::Rep::Representable<Control::Monad::Trans::Reader::ReaderTF<E, M>> {
  using distributive = Data::Distributive::Distributive<Control::Monad::Trans::Reader::ReaderTF<E, M>>;
  using rep = Data::Tuple::Pair<E, Rep<M>>;
  template <class A>
  using R = Control::Monad::Trans::Reader::ReaderT<E, M, A>;

  template <class A>
  static R<A> tabulate(Fn<rep, A> h) {
    return R<A>(Fn<E, App<M, A>>([h = std::move(h)](Lazy<E> e) {
      return Representable<M>::tabulate(
          Fn<Rep<M>, A>([h, e](Lazy<Rep<M>> k) { return h.call(Data::Tuple::pair(e, std::move(k))); }));
    }));
  }

  template <class A>
  static Fn<rep, A> index(R<A> r) {
    return Fn<rep, A>([r = std::move(r)](const rep& p) -> Lazy<A> {
      p.whnf();
      App<M, A> table(r.run().call(p.first()));
      return Representable<M>::index(std::move(table)).call(p.second());
    });
  }
};
