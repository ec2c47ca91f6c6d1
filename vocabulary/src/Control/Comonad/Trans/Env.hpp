// The environment comonad transformer: EnvT<E, W, A> pairs an environment
// value with a W A.
//
//   tag EnvTF<E, W>;  transformer tag EnvTTrans<E> (apply<W> = EnvTF<E, W>)
//   envT(e, w), runEnvT(x) -> Pair<E, W A>, ask(x) -> Lazy<E>, lower(x) -> W A,
//   local(f, x)
//
// Both fields are unevaluated; extract and extend work on the W inside.
//
// Instances: Functor (Functor W), Comonad (Comonad W), ComonadEnv E
// (Comonad W); ComonadStore and ComonadTraced when W has them (through
// lower); ComonadTrans and ComonadHoist for EnvTTrans<E>.
#pragma once

#include <type_traits>
#include <utility>

#include "Control/Comonad.hpp"
#include "Control/Comonad/Env/Class.hpp"
#include "Control/Comonad/Hoist/Class.hpp"
#include "Control/Comonad/Store/Class.hpp"
#include "Control/Comonad/Trans/Class.hpp"
#include "Control/Comonad/Traced/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Tuple.hpp"

namespace Control::Comonad::Trans::Env {

using core::App;
using core::CellRef;
using core::Fn;
using core::Lazy;

struct EnvRep {
  CellRef env;    // E
  CellRef value;  // W A
};

template <class E, class W>
struct EnvTF;

template <class E, class W, class A>
class EnvT : public core::Data<EnvRep> {
 public:
  using tag = EnvTF<E, W>;
  using elem = A;
  using Data::Data;

  static EnvT make(Lazy<E> e, Lazy<App<W, A>> w) {
    return core::construct<EnvT>(EnvRep{std::move(e).take_cell(), std::move(w).take_cell()});
  }
  // The fields (these force the EnvT, not the fields).
  Lazy<E> env() const { return Lazy<E>(whnf().env); }
  App<W, A> lower() const { return App<W, A>(whnf().value); }
};

template <class E, class W>
struct EnvTF {
  template <class A>
  using apply = EnvT<E, W, A>;
};

template <class E>
struct EnvTTrans {
  template <class W>
  using apply = EnvTF<E, W>;
};

template <class E, class WA>
EnvT<E, core::TagOf<WA>, core::ElemOf<WA>> envT(Lazy<E> e, WA w) {
  return EnvT<E, core::TagOf<WA>, core::ElemOf<WA>>::make(std::move(e), Lazy<WA>(std::move(w)));
}

template <class E, class W, class A>
Data::Tuple::Pair<E, App<W, A>> runEnvT(const EnvT<E, W, A>& x) {
  return Data::Tuple::pair(x.env(), Lazy<App<W, A>>(x.lower()));
}

// The environment (ComonadEnv's ask).
template <class E, class W, class A>
Lazy<E> ask(const EnvT<E, W, A>& x) {
  return core::delay<E>([x] { return x.env(); });
}

// local f x: the same value under the environment f e.
template <class E, class W, class A>
EnvT<E, W, A> local(Fn<E, E> f, EnvT<E, W, A> x) {
  return EnvT<E, W, A>(core::delay<EnvT<E, W, A>>([f, x] {
    return EnvT<E, W, A>::make(f.defer(x.env()), Lazy<App<W, A>>(x.lower()));
  }));
}

}  // namespace Control::Comonad::Trans::Env

template <class E, class W>
  requires Data::Functor::IsFunctor<W>
struct Data::Functor::Functor<Control::Comonad::Trans::Env::EnvTF<E, W>>
    : FunctorDefaults<Control::Comonad::Trans::Env::EnvTF<E, W>> {
  template <class A, class B>
  static Control::Comonad::Trans::Env::EnvT<E, W, B> fmap(Fn<A, B> f, Control::Comonad::Trans::Env::EnvT<E, W, A> x) {
    using R = Control::Comonad::Trans::Env::EnvT<E, W, B>;
    return R(core::delay<R>([f, x] { return R::make(x.env(), Lazy<App<W, B>>(Functor<W>::fmap(f, x.lower()))); }));
  }
};

template <class E, class W>
  requires Control::Comonad::IsComonad<W>
struct Control::Comonad::Comonad<Control::Comonad::Trans::Env::EnvTF<E, W>>
    : ComonadDefaults<Control::Comonad::Trans::Env::EnvTF<E, W>> {
  template <class A>
  using T = Control::Comonad::Trans::Env::EnvT<E, W, A>;
  template <class A>
  static Lazy<A> extract(T<A> x) {
    return core::delay<A>([x] { return Comonad<W>::extract(x.lower()); });
  }
  // extend f (EnvT e w) = EnvT e (extend (f . EnvT e) w)
  template <class A, class B>
  static T<B> extend(Fn<T<A>, B> f, T<A> x) {
    return T<B>(core::delay<T<B>>([f, x] {
      Lazy<E> e = x.env();
      Fn<App<W, A>, B> g([f, e](Lazy<App<W, A>> w) { return f(T<A>::make(e, w)); });
      return T<B>::make(e, Lazy<App<W, B>>(Comonad<W>::extend(g, x.lower())));
    }));
  }
};

template <class E>
struct Control::Comonad::Trans::Class::ComonadTrans<Control::Comonad::Trans::Env::EnvTTrans<E>> {
  template <class W, class A>
  static core::App<W, A> lower(Control::Comonad::Trans::Env::EnvT<E, W, A> x) {
    return core::App<W, A>(core::delay<core::App<W, A>>([x] { return x.lower(); }));
  }
};

template <class E, class W>
  requires Control::Comonad::IsComonad<W>
struct Control::Comonad::Env::Class::ComonadEnv<E, Control::Comonad::Trans::Env::EnvTF<E, W>> {
  using comonad = Control::Comonad::Comonad<Control::Comonad::Trans::Env::EnvTF<E, W>>;
  template <class A>
  static Lazy<E> ask(Control::Comonad::Trans::Env::EnvT<E, W, A> x) {
    return Control::Comonad::Trans::Env::ask(x);
  }
};

// pos = pos . lower;  peek s = peek s . lower;  the rest are the defaults.
template <class S, class E, class W>
  requires Control::Comonad::Store::Class::IsComonadStore<S, W>
struct Control::Comonad::Store::Class::ComonadStore<S, Control::Comonad::Trans::Env::EnvTF<E, W>>
    : ComonadStoreDefaults<S, Control::Comonad::Trans::Env::EnvTF<E, W>> {
  template <class A>
  using T = Control::Comonad::Trans::Env::EnvT<E, W, A>;
  template <class A>
  static Lazy<S> pos(T<A> x) {
    return core::delay<S>([x = std::move(x)] { return ComonadStore<S, W>::pos(x.lower()); });
  }
  template <class A>
  static Lazy<A> peek(Lazy<S> s, T<A> x) {
    return core::delay<A>([s = std::move(s), x = std::move(x)] { return ComonadStore<S, W>::peek(s, x.lower()); });
  }
};

// trace m = trace m . lower
template <class M, class E, class W>
  requires Control::Comonad::Traced::Class::IsComonadTraced<M, W>
struct Control::Comonad::Traced::Class::ComonadTraced<M, Control::Comonad::Trans::Env::EnvTF<E, W>> {
  using comonad = Control::Comonad::Comonad<Control::Comonad::Trans::Env::EnvTF<E, W>>;
  template <class A>
  static Lazy<A> trace(Lazy<M> m, Control::Comonad::Trans::Env::EnvT<E, W, A> x) {
    return core::delay<A>([m = std::move(m), x = std::move(x)] { return ComonadTraced<M, W>::trace(m, x.lower()); });
  }
};

// cohoist nat (EnvT e w) = EnvT e (nat w)
template <class E>
struct Control::Comonad::Hoist::Class::ComonadHoist<Control::Comonad::Trans::Env::EnvTTrans<E>> {
  template <class Nat, class W, class A, class V = core::TagOf<std::invoke_result_t<const Nat&, core::App<W, A>>>>
  static Control::Comonad::Trans::Env::EnvT<E, V, A> cohoist(Nat nat, Control::Comonad::Trans::Env::EnvT<E, W, A> x) {
    using R = Control::Comonad::Trans::Env::EnvT<E, V, A>;
    using VA = core::App<V, A>;
    return R(core::delay<R>([nat = std::move(nat), x = std::move(x)] {
      return R::make(x.env(), VA(core::delay<VA>([nat, x] { return nat(x.lower()); })));
    }));
  }
};
