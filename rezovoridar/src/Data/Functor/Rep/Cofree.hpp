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
// with index memoises it.
//
// The subtree at path p is tabulate (\s -> h (p >< s)).  It is built from p
// itself: its label is h p and its subtree at i is the one at p |> i, so a
// level costs one snoc, O(1) amortised, rather than a composition with one
// more cons per level.
//
//   index w path: forces the node a :< rest, then views the path from the
//   left: the empty path yields a; a path i followed by more reads rest at
//   i with index of f and goes on with that subtree.  The walk is a loop,
//   one step (one read of an f-table) per path element, so paths of any
//   length run in constant stack; it reads the path with for_each_while,
//   which builds no views.
#pragma once

#include <utility>

#include "Control/Comonad/Cofree.hpp"
#include "Core/Fn.hpp"
#include "Data/Distributive.hpp"
#include "Data/Functor/Rep/Class.hpp"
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
    return below(std::move(h), rep());
  }

  template <class A>
  static Fn<rep, A> index(C<A> w) {
    return Fn<rep, A>([w = std::move(w)](Lazy<rep> path) -> Lazy<A> {
      C<A> cur = w;
      cur.whnf();
      Data::Sequence::for_each_while(rep(std::move(path)), [&cur](Lazy<Rep<F>> i) {
        C<A> next(Representable<F>::index(cur.unwrap()).call(std::move(i)));
        next.whnf();
        cur = std::move(next);
        return true;
      });
      return cur.extract();
    });
  }

 private:
  // The subtree at path p: tabulate (\s -> h (p >< s)).
  template <class A>
  static C<A> below(Fn<rep, A> h, rep p) {
    using R = Rep<F>;
    Lazy<A> label = h.defer(Lazy<rep>(p));
    Lazy<App<F, C<A>>> rest = core::delay<App<F, C<A>>>([h, p]() {
      return Representable<F>::tabulate(
          Fn<R, C<A>>([h, p](Lazy<R> i) { return below(h, Data::Sequence::snoc(p, std::move(i))); }));
    });
    return C<A>::node(std::move(label), std::move(rest));
  }
};
