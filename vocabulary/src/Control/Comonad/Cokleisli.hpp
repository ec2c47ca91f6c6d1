// Co-Kleisli arrows of a comonad: Cokleisli<W, A, B> is a function from a
// W A to a B.  In its result B it is a monad (the reader monad over W A):
//
//   fmap f (Cokleisli g)          = Cokleisli (f . g)
//   pure b                        = Cokleisli (const b)
//   Cokleisli f <*> Cokleisli a   = Cokleisli (\w -> f w (a w))
//   Cokleisli k >>= f             = Cokleisli (\w -> runCokleisli (f (k w)) w)
//
// As arrows they compose through the comonad: g =<= f = g . extend f
// (composeCokleisli).  The wrapper shares the function's cell.
//
//   tag CokleisliF<W, A>;  cokleisli(f), runCokleisli(x), composeCokleisli(g, f)
#pragma once

#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Comonad.hpp"
#include "Control/Monad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"

namespace Control::Comonad::Cokleisli {

using core::App;
using core::Fn;
using core::Lazy;

template <class W, class A>
struct CokleisliF;

template <class W, class A, class B>
class Cokleisli : public core::Data<core::FnRef> {
 public:
  using tag = CokleisliF<W, A>;
  using elem = B;
  using function_type = Fn<App<W, A>, B>;
  using Data::Data;

  explicit Cokleisli(function_type f) : Data(std::move(f).take_cell()) {}
  function_type run() const { return function_type(cell_ref()); }
};

template <class W, class A>
struct CokleisliF {
  template <class B>
  using apply = Cokleisli<W, A, B>;
};

// The comonad and its element type are read from the function's argument.
template <class WA, class B>
Cokleisli<core::TagOf<WA>, core::ElemOf<WA>, B> cokleisli(Fn<WA, B> f) {
  return Cokleisli<core::TagOf<WA>, core::ElemOf<WA>, B>(std::move(f));
}

template <class W, class A, class B>
Fn<App<W, A>, B> runCokleisli(const Cokleisli<W, A, B>& x) {
  return x.run();
}

// g =<= f = g . extend f
template <class W, class A, class B, class C>
Cokleisli<W, A, C> composeCokleisli(Cokleisli<W, B, C> g, Cokleisli<W, A, B> f) {
  auto extended = Fn<App<W, A>, App<W, B>>(
      [f = f.run()](Lazy<App<W, A>> w) { return Control::Comonad::Comonad<W>::extend(f, w.force()); });
  return Cokleisli<W, A, C>(core::compose(g.run(), extended));
}

}  // namespace Control::Comonad::Cokleisli

// ===========================================================================
// Instances

template <class W, class A>
struct Data::Functor::Functor<Control::Comonad::Cokleisli::CokleisliF<W, A>>
    : FunctorDefaults<Control::Comonad::Cokleisli::CokleisliF<W, A>> {
  template <class B, class C>
  static Control::Comonad::Cokleisli::Cokleisli<W, A, C> fmap(Fn<B, C> f,
                                                                Control::Comonad::Cokleisli::Cokleisli<W, A, B> x) {
    return Control::Comonad::Cokleisli::Cokleisli<W, A, C>(core::compose(f, x.run()));
  }
};

template <class W, class A>
struct Control::Applicative::Applicative<Control::Comonad::Cokleisli::CokleisliF<W, A>>
    : ApplicativeDefaults<Control::Comonad::Cokleisli::CokleisliF<W, A>> {
  template <class B>
  using C = Control::Comonad::Cokleisli::Cokleisli<W, A, B>;
  using WA = core::App<W, A>;
  template <class B>
  static C<B> pure(core::Lazy<B> b) {
    return C<B>(core::const_<WA, B>(std::move(b)));
  }
  template <class B, class D>
  static C<D> ap(C<Fn<B, D>> mf, C<B> mx) {
    return C<D>(Fn<WA, D>([f = mf.run(), x = mx.run()](core::Lazy<WA> w) { return f.call(w).force().call(x.defer(w)); }));
  }
};

template <class W, class A>
struct Control::Monad::Monad<Control::Comonad::Cokleisli::CokleisliF<W, A>>
    : MonadDefaults<Control::Comonad::Cokleisli::CokleisliF<W, A>> {
  template <class B>
  using C = Control::Comonad::Cokleisli::Cokleisli<W, A, B>;
  using WA = core::App<W, A>;
  template <class B, class D>
  static C<D> bind(C<B> m, Fn<B, C<D>> f) {
    return C<D>(Fn<WA, D>([k = m.run(), f = std::move(f)](core::Lazy<WA> w) {
      return C<D>(f.call(k.defer(w))).run().call(w);
    }));
  }
};
