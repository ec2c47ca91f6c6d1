// MaybeApply<G, A>: either an effect (a G A) or a plain value with none.  It
// makes an Applicative of any Apply G: pure adds no effect, and G's liftF2
// is used only when both sides have an effect.  A traversal with it tells,
// by the constructor of its result, whether any element had an effect.
//
//   tag MaybeApplyF<G>;  MaybeApply<G, A>::effect(g), ::plain(a),
//   isEffect(), getEffect(), getPlain()
//
// Instances: Functor (G a Functor), Applicative (G an Apply).  The
// constructor is looked at when a result is demanded, never when it is
// built.
#pragma once

#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Traversable.hpp"

namespace Data::Functor::Apply {

using core::App;
using core::Fn;

// Either an effect (a G A) or a plain value that has none.
struct MaybeApplyRep {
  core::CellRef value;  // payload: G A when effect, else A
  bool effect;
};

template <class G>
struct MaybeApplyF;

template <class G, class A>
class MaybeApply : public core::Data<MaybeApplyRep> {
 public:
  using tag = MaybeApplyF<G>;
  using elem = A;
  using Data::Data;

  static MaybeApply effect(App<G, A> g) {
    return core::construct<MaybeApply>(MaybeApplyRep{core::Lazy<App<G, A>>(std::move(g)).take_cell(), true});
  }
  static MaybeApply plain(core::Lazy<A> a) {
    return core::construct<MaybeApply>(MaybeApplyRep{std::move(a).take_cell(), false});
  }

  // Each forces the constructor only; getEffect needs an effect, getPlain a
  // plain value.
  bool isEffect() const { return whnf().effect; }
  App<G, A> getEffect() const {
    return ::Data::Traversable::detail::settle<App<G, A>>(core::Lazy<App<G, A>>(whnf().value));
  }
  core::Lazy<A> getPlain() const { return core::Lazy<A>(whnf().value); }
};

template <class G>
struct MaybeApplyF {
  template <class A>
  using apply = MaybeApply<G, A>;
};

namespace detail {

// liftF2 h x y, y's effect joining x's when it has one; y is looked at when
// the result is demanded.
template <class G, class A, class B, class C>
App<G, C> liftF2_maybe(Fn<A, Fn<B, C>> h, App<G, A> x, MaybeApply<G, B> y) {
  using GC = App<G, C>;
  return Data::Traversable::detail::deferred<GC>([h = std::move(h), x = std::move(x), y = std::move(y)]() -> GC {
    if (y.isEffect()) return Data::Functor::Apply::Apply<G>::liftF2(h, x, y.getEffect());
    Fn<A, C> with_plain([h, b = y.getPlain()](core::Lazy<A> a) { return h.call(std::move(a)).force().call(b); });
    return Data::Functor::Functor<G>::fmap(std::move(with_plain), x);
  });
}

}  // namespace detail

}  // namespace Data::Functor::Apply

// ---------------------------------------------------------------------------
// MaybeApplyF<G>: G's fmap on an effect; pure is a plain value, and liftA2
// uses G's liftF2 only when both sides have an effect.  An effect on the left
// decides the result's constructor without looking at the right.

template <class G>
  requires Data::Functor::IsFunctor<G>
struct Data::Functor::Functor<Data::Functor::Apply::MaybeApplyF<G>>
    : FunctorDefaults<Data::Functor::Apply::MaybeApplyF<G>> {
  template <class A>
  using MA = Data::Functor::Apply::MaybeApply<G, A>;

  template <class A, class B>
  static MA<B> fmap(Fn<A, B> f, MA<A> x) {
    return core::delay<MA<B>>([f = std::move(f), x = std::move(x)]() -> MA<B> {
      if (x.isEffect()) return MA<B>::effect(Functor<G>::fmap(f, x.getEffect()));
      return MA<B>::plain(f.defer(x.getPlain()));
    });
  }
};

template <class G>
  requires Data::Functor::Apply::IsApply<G>
struct Control::Applicative::Applicative<Data::Functor::Apply::MaybeApplyF<G>>
    : ApplicativeDefaults<Data::Functor::Apply::MaybeApplyF<G>> {
  template <class A>
  using MA = Data::Functor::Apply::MaybeApply<G, A>;

  template <class A>
  static MA<A> pure(Lazy<A> a) {
    return MA<A>::plain(std::move(a));
  }
  template <class A, class B, class C>
  static MA<C> liftA2(Fn<A, Fn<B, C>> h, MA<A> x, MA<B> y) {
    return core::delay<MA<C>>([h = std::move(h), x = std::move(x), y = std::move(y)]() -> MA<C> {
      using Data::Functor::Apply::detail::liftF2_maybe;
      if (x.isEffect()) return MA<C>::effect(liftF2_maybe<G>(h, x.getEffect(), y));
      Lazy<A> a = x.getPlain();
      if (y.isEffect())
        return MA<C>::effect(Functor<G>::fmap(Fn<B, C>([h, a](Lazy<B> b) { return h.call(a).force().call(std::move(b)); }),
                                              y.getEffect()));
      return MA<C>::plain(core::delay<C>([h, a, b = y.getPlain()]() { return h.call(a).force().call(b); }));
    });
  }
};
