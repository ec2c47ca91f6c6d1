// The Monad and MonadPlus classes (MonadFail: Control/Monad/Fail.hpp).
//
//   Monad (superclass Applicative): bind (>>=), then (>>), return_
//   MonadPlus (superclasses Alternative, Monad): mzero, mplus
//
// Minimal definitions: bind; nothing for MonadPlus.
#pragma once

#include <string>
#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"

namespace Control::Monad {

using Control::Applicative::Alternative;
using Control::Applicative::Applicative;
using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;

template <class F>
struct Monad;

template <class F>
concept IsMonad = requires { sizeof(Monad<F>); };

template <class F>
struct MonadDefaults {
  using applicative = Applicative<F>;

  // m >> n = m >>= \_ -> n
  template <class FA, class FB>
  static FB then(FA m, FB n) {
    using A = ElemOf<FA>;
    return Monad<F>::bind(std::move(m), core::const_<A>(Lazy<FB>(std::move(n))));
  }
  template <class A>
  static App<F, A> return_(Lazy<A> a) {
    return Applicative<F>::pure(std::move(a));
  }
};

template <class F>
struct MonadPlus;

template <class F>
concept IsMonadPlus = requires { sizeof(MonadPlus<F>); };

template <class F>
struct MonadPlusDefaults {
  using alternative = Alternative<F>;
  using monad = Monad<F>;

  template <class A>
  static App<F, A> mzero() {
    return Alternative<F>::template empty<A>();
  }
  template <class FA>
  static FA mplus(FA a, FA b) {
    return Alternative<F>::orElse(std::move(a), std::move(b));
  }
};

// ---------------------------------------------------------------------------
// Free functions

template <class FA, class A, class FB>
  requires IsMonad<TagOf<FA>>
FB bind(FA m, Fn<A, FB> k) {
  return Monad<TagOf<FA>>::bind(std::move(m), std::move(k));
}
template <class FA, class FB>
  requires IsMonad<TagOf<FA>>
FB then(FA m, FB n) {
  return Monad<TagOf<FA>>::then(std::move(m), std::move(n));
}
template <class F, class A>
  requires IsMonad<F>
App<F, A> return_(Lazy<A> a) {
  return Monad<F>::return_(std::move(a));
}

// liftM_by<M> f m = m >>= return . f with the Monad record of the tag M,
// which the caller names: a tag whose values are another type's values (a
// tag over Maybe values) gets its own record, not that of the values' type.
// Maps through bind and return, never fmap.
template <class M, class A, class B, class MA>
  requires IsMonad<M>
App<M, B> liftM_by(Fn<A, B> f, MA m) {
  return Monad<M>::bind(std::move(m), Fn<A, App<M, B>>([f = std::move(f)](Lazy<A> a) {
                          return Monad<M>::return_(f.defer(std::move(a)));
                        }));
}

// liftM f m = liftM_by<tag of m> f m.
template <class A, class B, class FA>
  requires IsMonad<TagOf<FA>>
App<TagOf<FA>, B> liftM(Fn<A, B> f, FA m) {
  return liftM_by<TagOf<FA>>(std::move(f), std::move(m));
}

// join mm = mm >>= id
template <class FFA>
  requires IsMonad<TagOf<FFA>>
ElemOf<FFA> join(FFA mm) {
  using FA = ElemOf<FFA>;
  return Monad<TagOf<FFA>>::bind(std::move(mm), core::id<FA>());
}

template <class F, class A>
  requires IsMonadPlus<F>
App<F, A> mzero() {
  return MonadPlus<F>::template mzero<A>();
}
template <class FA>
  requires IsMonadPlus<TagOf<FA>>
FA mplus(FA a, FA b) {
  return MonadPlus<TagOf<FA>>::mplus(std::move(a), std::move(b));
}

}  // namespace Control::Monad
