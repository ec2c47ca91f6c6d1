// Representable instance of Cofree f, for a representable f: a memo table
// indexed by paths.
//
// A position is a path from the root: a Seq of positions of f, first step
// first.
//
//   tabulate h = h [] :< tabulate_f (\i -> tabulate (\s -> h (i <| s)))
//
// The label and the subtree table are computed when demanded; a subtree is
// built when it is reached (f's tabulate builds each entry on demand), and
// once built it is shared: tabulating a recursive function and reading it
// with index memoises it.  The function a subtree tabulates is h composed
// with one cons per step (core::compose, one node each), so the label at
// depth n runs one flat chain of n conses and then h.
//
//   index w path: forces the node a :< rest, then views the path from the
//   left: the empty path yields a; a path i followed by more reads rest at
//   i with index of f and goes on with that subtree.  The walk is a loop,
//   one step (one read of an f-table) per path element, so paths of any
//   length run in constant stack.
#pragma once

#include <utility>

#include "Control/Comonad/Cofree.hpp"
#include "Core/Fn.hpp"
#include "Data/Distributive.hpp"
#include "Data/Functor/Rep.hpp"
#include "Data/Sequence.hpp"

template <class F>
  requires Data::Functor::Rep::IsRepresentable<F>
struct Data::Functor::Rep::Representable<Control::Comonad::Cofree::CofreeF<F>> {
  using distributive = Data::Distributive::Distributive<Control::Comonad::Cofree::CofreeF<F>>;
  using rep = Data::Sequence::Seq<Rep<F>>;
  template <class A>
  using C = Control::Comonad::Cofree::Cofree<F, A>;

  template <class A>
  static C<A> tabulate(Fn<rep, A> h) {
    using R = Rep<F>;
    Lazy<A> label = h.defer(Lazy<rep>(rep()));
    Lazy<App<F, C<A>>> rest = core::delay<App<F, C<A>>>([h]() {
      return Representable<F>::tabulate(Fn<R, C<A>>([h](Lazy<R> i) {
        Fn<rep, rep> step([i](const rep& s) { return Data::Sequence::cons(i, s); });
        return tabulate(core::compose(h, step));
      }));
    });
    return C<A>::node(std::move(label), std::move(rest));
  }

  template <class A>
  static Fn<rep, A> index(C<A> w) {
    return Fn<rep, A>([w = std::move(w)](Lazy<rep> path) -> Lazy<A> {
      C<A> cur = w;
      rep p(std::move(path));
      for (;;) {
        cur.whnf();
        Data::Sequence::ViewL<Rep<F>> v = Data::Sequence::viewl(p);
        if (v.isEmpty()) return cur.extract();
        C<A> next(Representable<F>::index(cur.unwrap())(v.head()));
        p = v.rest();
        cur = std::move(next);
      }
    });
  }
};
