// The Distributive class: functors that can be pulled out through any other
// functor (the duals of Traversable; for example fixed-shape containers and
// functions from a fixed argument).
//
//   Distributive<G> (superclass Functor): distribute, collect, distributeM,
//   collectM
//
// Minimal definition: distribute or collect.
//   distribute      collect id
//   collect f       distribute . fmap f
//   distributeM     fmap unwrapMonad . distribute . WrapMonad
//   collectM f      distributeM . liftM f
//
// Signatures (G the instance's tag, F any functor, M any monad):
//   distribute(App<F, App<G, A>>) -> App<G, App<F, A>>
//   collect(Fn<A, App<G, B>>, App<F, A>) -> App<G, App<F, B>>
//   distributeM(App<M, App<G, A>>) -> App<G, App<M, A>>
//   collectM(Fn<A, App<G, B>>, App<M, A>) -> App<G, App<M, B>>
//
// distributeM and collectM see the monad only through bind and return: its
// values are wrapped in WrappedMonad, a functor whose fmap is liftM.
//
// Instances: Identity (in Data/Functor/Identity.hpp).
#pragma once

#include <utility>

#include "Control/Monad.hpp"
#include "Core/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"

namespace Data::Distributive {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;
using Data::Functor::Functor;

template <class G>
struct Distributive;

// Whether the instance defines the operation itself (Core/Class.hpp).
template <class G>
concept DefinesDistribute = CORE_DEFINES(distribute, Distributive<G>);
template <class G>
concept DefinesCollect = CORE_DEFINES(collect, Distributive<G>);

// An instance with its minimal definition (see the top of this file).
template <class G>
concept IsDistributive =
    requires { sizeof(Distributive<G>); } && (DefinesDistribute<G> || DefinesCollect<G>);

// A monad M viewed as a functor through its bind and return.
template <class M>
struct WrappedMonadF;

template <class M, class A>
struct WrappedMonad {
  using tag = WrappedMonadF<M>;
  using elem = A;
  App<M, A> unwrapMonad;
};

template <class M>
struct WrappedMonadF {
  template <class A>
  using apply = WrappedMonad<M, A>;
};

template <class G>
struct DistributiveDefaults {
  using functor = Functor<G>;

  static core::detail::Defaulted distribute(core::detail::DefaultProbe);
  static core::detail::Defaulted collect(core::detail::DefaultProbe);

  // distribute = collect id
  template <class FGA>
  static App<G, App<TagOf<FGA>, ElemOf<ElemOf<FGA>>>> distribute(FGA x) {
    static_assert(DefinesDistribute<G> || DefinesCollect<G>,
                  "Distributive instance: define distribute or collect");
    using GA = ElemOf<FGA>;
    return Distributive<G>::collect(core::id<GA>(), std::move(x));
  }

  // collect f = distribute . fmap f
  template <class A, class GB, class FA>
  static App<G, App<TagOf<FA>, ElemOf<GB>>> collect(Fn<A, GB> f, FA x) {
    static_assert(DefinesDistribute<G> || DefinesCollect<G>,
                  "Distributive instance: define distribute or collect");
    return Distributive<G>::distribute(Functor<TagOf<FA>>::fmap(std::move(f), std::move(x)));
  }

  // distributeM = fmap unwrapMonad . distribute . WrapMonad
  template <class MGA>
  static App<G, App<TagOf<MGA>, ElemOf<ElemOf<MGA>>>> distributeM(MGA x) {
    using M = TagOf<MGA>;
    using GA = ElemOf<MGA>;
    using A = ElemOf<GA>;
    using W = WrappedMonad<M, A>;
    auto d = Distributive<G>::distribute(WrappedMonad<M, GA>{std::move(x)});
    return Functor<G>::fmap(Fn<W, App<M, A>>([](const W& w) { return w.unwrapMonad; }),
                            std::move(d));
  }

  // collectM f = distributeM . liftM f
  template <class A, class GB, class MA>
  static App<G, App<TagOf<MA>, ElemOf<GB>>> collectM(Fn<A, GB> f, MA x) {
    return Distributive<G>::distributeM(Control::Monad::liftM(std::move(f), std::move(x)));
  }
};

// ---------------------------------------------------------------------------
// Free functions: the instance is found from the inner (distributive) type.

template <class FGA>
  requires IsDistributive<TagOf<ElemOf<FGA>>>
auto distribute(FGA x) {
  return Distributive<TagOf<ElemOf<FGA>>>::distribute(std::move(x));
}
template <class A, class GB, class FA>
  requires IsDistributive<TagOf<GB>>
auto collect(Fn<A, GB> f, FA x) {
  return Distributive<TagOf<GB>>::collect(std::move(f), std::move(x));
}
template <class MGA>
  requires IsDistributive<TagOf<ElemOf<MGA>>>
auto distributeM(MGA x) {
  return Distributive<TagOf<ElemOf<MGA>>>::distributeM(std::move(x));
}
template <class A, class GB, class MA>
  requires IsDistributive<TagOf<GB>>
auto collectM(Fn<A, GB> f, MA x) {
  return Distributive<TagOf<GB>>::collectM(std::move(f), std::move(x));
}

}  // namespace Data::Distributive

// fmap for WrappedMonad is liftM: the monad's own bind and return.
template <class M>
struct Data::Functor::Functor<Data::Distributive::WrappedMonadF<M>>
    : FunctorDefaults<Data::Distributive::WrappedMonadF<M>> {
  template <class A, class B>
  static Data::Distributive::WrappedMonad<M, B> fmap(Fn<A, B> f,
                                                     Data::Distributive::WrappedMonad<M, A> w) {
    return {Control::Monad::liftM(std::move(f), std::move(w.unwrapMonad))};
  }
};
