// Representable instance of TracedT s w, for a representable w: a position
// is a pair of a position of the monoid s and a position of w.
//
//   tabulate h = TracedT (tabulate_w (\i -> \m -> h (m, i)))
//   index t    forces the pair (m, i), reads the w-table at i and applies
//              the function found there to m
#pragma once

#include <utility>

#include "Control/Comonad/Trans/Traced.hpp"
#include "Core/Fn.hpp"
#include "Data/Distributive.hpp"
#include "Data/Functor/Rep/Class.hpp"
#include "Data/Tuple.hpp"

template <class S, class W>
  requires Data::Functor::Rep::IsRepresentable<W>
struct Data::Functor::Rep::Representable<Control::Comonad::Trans::Traced::TracedTF<S, W>> {
  using distributive = Data::Distributive::Distributive<Control::Comonad::Trans::Traced::TracedTF<S, W>>;
  using rep = Data::Tuple::Pair<S, Rep<W>>;
  template <class A>
  using T = Control::Comonad::Trans::Traced::TracedT<S, W, A>;

  template <class A>
  static T<A> tabulate(Fn<rep, A> h) {
    return T<A>(Representable<W>::tabulate(Fn<Rep<W>, Fn<S, A>>([h = std::move(h)](Lazy<Rep<W>> i) {
      return Fn<S, A>([h, i](Lazy<S> m) { return h.call(Data::Tuple::pair(std::move(m), i)); });
    })));
  }

  template <class A>
  static Fn<rep, A> index(T<A> t) {
    auto column = Representable<W>::index(std::move(t).runTracedT());
    return Fn<rep, A>([column = std::move(column)](const rep& p) -> Lazy<A> {
      p.whnf();
      Fn<S, A> f(column.call(p.second()));
      return f.call(p.first());
    });
  }
};
