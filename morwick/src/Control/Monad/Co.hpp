// Co and CoT: the monad of any comonad.
//
// A CoT<W, M, A> is a consumer of W-shaped collections of continuations:
// run on a value wk of type W (A -> M r), for any result type r, it gives an
// M r.  Binding threads W's extend, so the continuation a computation calls
// sees the context of its position; comonad effects (reading an
// environment, moving in a store, tracing) become monadic effects through
// the lifting functions below.  Co<W, A> is CoT over Identity.
//
// The field is a generic callable over r, stored erased: a body run at r =
// core::Any, whose W (A -> M Any) argument and M Any result are the caller's
// W (A -> M r) and M r viewed at another type in O(1) (W, functions and M
// share one representation at every element type).  Its argument is a
// W-structure of continuations rather than one continuation, so it is not a
// core::Generic (whose body takes one function); it is the same kind of
// body behind one virtual call.  Nothing runs when a CoT is built.
//
// Running nests as deep as the program's binds; each run goes through
// core::deep_call, so a million binds run on stack segments instead of
// overflowing.
//
// Building one: coT<W, M, A>(body), with body a C++ generic callable over
// the result type, [](auto wk) { ... }, called with wk : W (A -> M r) at a
// hidden r of its own and returning an M r; co<W, A>(f) from f : W (A -> r)
// -> r (over Identity).  runCoT(m, wk), runCo(m, wk).
//
//   liftCoT0<W, M>(f)   f wk read from the context, fed to the focus
//   liftCoT0M<W, M>(f)  f wk >>= extract wk
//   liftCoT1<W, M>(f)   the continuation f wk selects, applied to ()
//   liftCoT1M<W, M>(f)  f wk >>= \k -> k ()
//   lowerCo0, lowerCo1, lowerCoT0, lowerCoT1   run on a W of values
//   posW, peekW, peeksW (ComonadStore), askW, asksW (ComonadEnv),
//   traceW (ComonadTraced); diter, dctrlM (with Density)
//
// Instances: Functor (Functor W), Apply and Bind (Extend W), Applicative
// and Monad (Comonad W); MonadTrans for CoTTrans<W> (Comonad W); and, with a
// Comonad W, each effect class of M passed through: MonadIO, MonadFail,
// MonadReader E, MonadState S, MonadWriter E and MonadError E.  listen and
// catchError have no definition here: their results fail, when demanded,
// with "Control.Monad.Co.listen: TODO" and "Control.Monad.Co.catchError: TODO"
// (building the records does not fail).
//
// The instance code after the namespace spells it through the alias CoNs.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "Control/Applicative.hpp"
#include "Control/Comonad.hpp"
#include "Control/Comonad/Cofree.hpp"
#include "Control/Comonad/Density.hpp"
#include "Control/Comonad/Env/Class.hpp"
#include "Control/Comonad/Store/Class.hpp"
#include "Control/Comonad/Traced/Class.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Error/Class.hpp"
#include "Control/Monad/Fail.hpp"
#include "Control/Monad/IO/Class.hpp"
#include "Control/Monad/Reader/Class.hpp"
#include "Control/Monad/State/Class.hpp"
#include "Control/Monad/Writer/Class.hpp"
#include "Control/Monad/Trans/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Stack.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Functor/Erased.hpp"
#include "Data/Functor/Extend.hpp"
#include "Data/Functor/Identity.hpp"

namespace Control::Monad::Co {

using core::Any;
using core::App;
using core::Fn;
using core::Lazy;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
namespace Erased = Data::Functor::Erased;

// The unit value () that liftCoT1 and its kin pass to the continuation they
// select.
using Unit = std::monostate;

// W (A -> M r) at a result type R.
template <class W, class M, class A, class R>
using Conts = App<W, Fn<A, App<M, R>>>;

template <class W, class M>
class CoBody : public core::RcObject {
 public:
  virtual App<M, Any> run(const Conts<W, M, Any, Any>& wk) const = 0;
};

template <class W, class M>
struct CoRep {
  core::Ref<const CoBody<W, M>> body;
};

template <class W, class M>
struct CoTF;

template <class W, class M, class A>
class CoT : public core::Data<CoRep<W, M>> {
 public:
  using tag = CoTF<W, M>;
  using elem = A;
  using core::Data<CoRep<W, M>>::Data;

  // From a body written at the erased result type: g(wk) with
  // wk : W (A -> M Any) returns M Any.
  template <class G>
  static CoT erased(G g) {
    return core::construct<CoT>(CoRep<W, M>{core::Ref<const CoBody<W, M>>(new Body<G>(std::move(g)))});
  }

  // run m wk at the erased result type, on a stack segment when this
  // thread's stack runs low.
  App<M, Any> run(const Conts<W, M, A, Any>& wk) const {
    const CoBody<W, M>& body = *this->whnf().body;
    Conts<W, M, Any, Any> k = Erased::view_as<Conts<W, M, Any, Any>>(wk);
    return core::deep_call([&] { return body.run(k); });
  }

 private:
  template <class G>
  class Body final : public CoBody<W, M> {
   public:
    explicit Body(G g) : g_(std::move(g)) {}
    void destroy() const noexcept override { core::destroy_as(this); }
    App<M, Any> run(const Conts<W, M, Any, Any>& wk) const override {
      return g_(Erased::view_as<Conts<W, M, A, Any>>(wk));
    }

   private:
    G g_;
  };
};

template <class W, class M>
struct CoTF {
  template <class A>
  using apply = CoT<W, M, A>;
};

// The transformer tag: CoTTrans<W> applied to a monad M is CoTF<W, M>.
template <class W>
struct CoTTrans {
  template <class M>
  using apply = CoTF<W, M>;
};

template <class W, class A>
using Co = CoT<W, IdentityF, A>;
template <class W>
using CoF = CoTF<W, IdentityF>;

// coT<W, M, A>(body): the CoT whose callable is body, a C++ generic callable
// over the result type r, called with wk : W (A -> M r) and returning an
// M r; it is run at a hidden r of its own, so it can make its result only
// through the continuations, as its type says:
//   // the continuation at position 2 of a store, given 10
//   coT<StoreF<long>, IdentityF, long>([](auto wk) {
//     using K = core::ElemOf<decltype(wk)>;
//     return typename K::result_type(K(peek(Lazy<long>(2L), wk)).call(Lazy<long>(10L)));
//   });
// Instance code may give a body written at the erased type instead.
template <class W, class M, class A, class Body>
CoT<W, M, A> coT(Body body) {
  using Hd = Erased::Hidden;
  if constexpr (std::is_invocable_v<const Body&, Conts<W, M, A, Hd>>) {
    return CoT<W, M, A>::erased([body = std::move(body)](const Conts<W, M, A, Any>& wk) {
      App<M, Hd> r = body(Erased::view_as<Conts<W, M, A, Hd>>(wk));
      return Erased::view_as<App<M, Any>>(std::move(r));
    });
  } else {
    static_assert(std::is_invocable_r_v<App<M, Any>, const Body&, const Conts<W, M, A, Any>&>,
                  "a CoT body takes a W of continuations at every result type");
    return CoT<W, M, A>::erased(std::move(body));
  }
}

// runCoT m wk: the callable run on wk : W (A -> M R).
template <class W, class M, class A, class WK, class R = core::ElemOf<typename core::ElemOf<WK>::result_type>>
  requires std::is_same_v<WK, Conts<W, M, A, R>>
App<M, R> runCoT(const CoT<W, M, A>& m, const WK& wk) {
  return Erased::view_as<App<M, R>>(m.run(Erased::view_as<Conts<W, M, A, Any>>(wk)));
}

namespace detail {

// A CoT computed by an erased body: the form every operation below uses.
template <class W, class M, class A, class G>
CoT<W, M, A> make(G g) {
  return CoT<W, M, A>::erased(std::move(g));
}

// fmap (\k -> k . f) over a W of continuations.
template <class W, class A, class B, class R>
App<W, Fn<A, R>> precompose(Fn<A, B> f, App<W, Fn<B, R>> wk) {
  Fn<Fn<B, R>, Fn<A, R>> after([f = std::move(f)](const Fn<B, R>& k) { return core::compose(k, f); });
  return Data::Functor::Functor<W>::fmap(std::move(after), std::move(wk));
}

// k (): the continuation a comonad operation selected, applied to ().
template <class R>
R call_unit(Lazy<Fn<Unit, R>> k) {
  return R(Fn<Unit, R>(std::move(k)).call(Lazy<Unit>(Unit{})));
}

// The focus continuation applied to x: extract wk x.
template <class W, class A, class R>
  requires Control::Comonad::IsComonad<W>
R at_focus(const App<W, Fn<A, R>>& wk, Lazy<A> x) {
  return R(Fn<A, R>(Control::Comonad::Comonad<W>::extract(wk)).call(std::move(x)));
}

// \wk' a -> run (k a) wk': the co-Kleisli arrow that binding extends over wk.
template <class W, class M, class A, class B>
Fn<Conts<W, M, B, Any>, Fn<A, App<M, Any>>> continue_with(Fn<A, CoT<W, M, B>> k) {
  using WK = Conts<W, M, B, Any>;
  return Fn<WK, Fn<A, App<M, Any>>>([k = std::move(k)](Lazy<WK> wk) {
    return Fn<A, App<M, Any>>([k, wk](Lazy<A> a) { return CoT<W, M, B>(k.call(std::move(a))).run(WK(wk)); });
  });
}

// \wk' f -> run ma (fmap (\k -> k . f) wk'): what <.> and <*> extend over wk.
template <class W, class M, class A, class B>
Fn<Conts<W, M, B, Any>, Fn<Fn<A, B>, App<M, Any>>> apply_to(CoT<W, M, A> ma) {
  using WK = Conts<W, M, B, Any>;
  return Fn<WK, Fn<Fn<A, B>, App<M, Any>>>([ma = std::move(ma)](Lazy<WK> wk) {
    return Fn<Fn<A, B>, App<M, Any>>([ma, wk](const Fn<A, B>& f) {
      return ma.run(precompose<W>(f, WK(wk)));
    });
  });
}

// The W extension used by Apply/Bind (extended) and Applicative/Monad (extend).
template <class W>
struct Extended {
  template <class X, class Y>
  static auto go(Fn<X, Y> g, X w) {
    return Data::Functor::Extend::Extend<W>::extended(std::move(g), std::move(w));
  }
};
template <class W>
struct Extending {
  template <class X, class Y>
  static auto go(Fn<X, Y> g, X w) {
    return Control::Comonad::Comonad<W>::extend(std::move(g), std::move(w));
  }
};

// mf <.> ma (or <*>): run mf on ext (\wk' f -> run ma (fmap (. f) wk')) wk
template <class Ext, class W, class M, class A, class B>
CoT<W, M, B> ap(CoT<W, M, Fn<A, B>> mf, CoT<W, M, A> ma) {
  return make<W, M, B>([mf = std::move(mf), g = apply_to<W, M, A, B>(std::move(ma))](const Conts<W, M, B, Any>& wk) {
    return mf.run(Ext::go(g, wk));
  });
}

// m >>- k (or >>=): run m on ext (\wk' a -> run (k a) wk') wk
template <class Ext, class W, class M, class A, class B>
CoT<W, M, B> bind(CoT<W, M, A> m, Fn<A, CoT<W, M, B>> k) {
  return make<W, M, B>([m = std::move(m), g = continue_with<W, M, A, B>(std::move(k))](const Conts<W, M, B, Any>& wk) {
    return m.run(Ext::go(g, wk));
  });
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Co over Identity

// co<W, A>(f): the Co whose callable gives f the continuations with their
// Identity results unwrapped (one fmap over wk).  f is a C++ generic callable
// over the result type r: given wk : W (A -> r), it returns r (as a Lazy).
template <class W, class A, class F>
  requires Data::Functor::IsFunctor<W>
Co<W, A> co(F f) {
  using Hd = Erased::Hidden;
  return detail::make<W, IdentityF, A>([f = std::move(f)](const Conts<W, IdentityF, A, Any>& wk) {
    Fn<Fn<A, Identity<Any>>, Fn<A, Any>> unwrap([](const Fn<A, Identity<Any>>& k) {
      return Fn<A, Any>([k](Lazy<A> a) { return Identity<Any>(k.call(std::move(a))).run(); });
    });
    App<W, Fn<A, Any>> plain = Data::Functor::Functor<W>::fmap(unwrap, wk);
    Lazy<Any> r = [&] {
      if constexpr (std::is_invocable_v<const F&, App<W, Fn<A, Hd>>>) {
        Lazy<Hd> typed(f(Erased::view_as<App<W, Fn<A, Hd>>>(std::move(plain))));
        return Lazy<Any>(std::move(typed).take_cell());
      } else {
        return Lazy<Any>(f(std::move(plain)));
      }
    }();
    return Data::Functor::Identity::identity(std::move(r));
  });
}

// runCo m wk: m run with every continuation's result wrapped in Identity (one
// fmap), the Identity result unwrapped.
template <class W, class A, class WK, class R = typename core::ElemOf<WK>::result_type>
  requires Data::Functor::IsFunctor<W> && std::is_same_v<WK, App<W, Fn<A, R>>>
Lazy<R> runCo(const Co<W, A>& m, WK wk) {
  Fn<Fn<A, R>, Fn<A, Identity<R>>> wrap([](const Fn<A, R>& k) {
    return Fn<A, Identity<R>>([k](Lazy<A> a) { return Data::Functor::Identity::identity(k.defer(std::move(a))); });
  });
  return runCoT(m, Data::Functor::Functor<W>::fmap(wrap, std::move(wk))).run();
}

// lowerCo0 m v: m run on pure <$ v (every position the Identity
// constructor), unwrapped: only v's shape is used.
template <class W, class A>
  requires Data::Functor::IsFunctor<W>
Lazy<A> lowerCo0(const Co<W, A>& m, App<W, A> v) {
  using K = Fn<A, Identity<A>>;
  K pure([](Lazy<A> a) { return Data::Functor::Identity::identity(std::move(a)); });
  return runCoT(m, Data::Functor::Functor<W>::replace(Lazy<K>(pure), std::move(v))).run();
}

// lowerCo1 m v: m run on fmap (\x _ -> Identity x) v, unwrapped.
template <class W, class A>
  requires Data::Functor::IsFunctor<W>
Lazy<A> lowerCo1(const Co<W, A>& m, App<W, A> v) {
  using K = Fn<A, Identity<A>>;
  Fn<A, K> ignoring([](Lazy<A> x) { return core::const_<A>(Lazy<Identity<A>>(Data::Functor::Identity::identity(x))); });
  return runCoT(m, Data::Functor::Functor<W>::fmap(ignoring, std::move(v))).run();
}

// ---------------------------------------------------------------------------
// CoT over a monad M

// lowerCoT0 m v = run m (return <$ v)
template <class W, class M, class A>
  requires Data::Functor::IsFunctor<W> && Control::Monad::IsMonad<M>
App<M, A> lowerCoT0(const CoT<W, M, A>& m, App<W, A> v) {
  using K = Fn<A, App<M, A>>;
  K ret([](Lazy<A> a) { return Control::Monad::Monad<M>::return_(std::move(a)); });
  return runCoT(m, Data::Functor::Functor<W>::replace(Lazy<K>(ret), std::move(v)));
}

// lowerCoT1 m v = run m (fmap (\x _ -> return x) v)
template <class W, class M, class A>
  requires Data::Functor::IsFunctor<W> && Control::Monad::IsMonad<M>
App<M, A> lowerCoT1(const CoT<W, M, A>& m, App<W, A> v) {
  using K = Fn<A, App<M, A>>;
  Fn<A, K> ignoring([](Lazy<A> x) { return core::const_<A>(Lazy<App<M, A>>(Control::Monad::Monad<M>::return_(x))); });
  return runCoT(m, Data::Functor::Functor<W>::fmap(ignoring, std::move(v)));
}

namespace detail {

// The value type s of what a comonad reader f gives (f returns s or Lazy<s>).
template <class T>
using Value = Erased::Unlazy<T>;
template <class F, class W>
using ReadType = Value<std::invoke_result_t<const F&, App<W, Any>>>;

}  // namespace detail

// liftCoT0<W, M>(f): given wk, extract wk (f wk): f reads a value from the
// context (it is a C++ generic callable over the element type, returning an
// S or a Lazy<S>), and the continuation at the focus receives it.
template <class W, class M, class F, class S = detail::ReadType<F, W>>
  requires Control::Comonad::IsComonad<W>
CoT<W, M, S> liftCoT0(F f) {
  return detail::make<W, M, S>([f = std::move(f)](const Conts<W, M, S, Any>& wk) {
    return detail::at_focus<W>(wk, Lazy<S>(f(wk)));
  });
}

// liftCoT0M<W, M>(f): given wk, f wk >>= extract wk
template <class W, class M, class F, class MS = detail::ReadType<F, W>, class S = core::ElemOf<MS>>
  requires Control::Comonad::IsComonad<W> && Control::Monad::IsMonad<M>
CoT<W, M, S> liftCoT0M(F f) {
  return detail::make<W, M, S>([f = std::move(f)](const Conts<W, M, S, Any>& wk) {
    Fn<S, App<M, Any>> k(Control::Comonad::Comonad<W>::extract(wk));
    return Control::Monad::Monad<M>::bind(MS(f(wk)), std::move(k));
  });
}

// liftCoT1<W, M>(f): given wk, f wk (): f selects a continuation (at any
// element type x, f : W x -> x), which is applied to ().
template <class W, class M, class F>
CoT<W, M, Unit> liftCoT1(F f) {
  return detail::make<W, M, Unit>([f = std::move(f)](const Conts<W, M, Unit, Any>& wk) {
    using K = Fn<Unit, App<M, Any>>;
    return detail::call_unit<App<M, Any>>(Lazy<K>(f(wk)));
  });
}

// liftCoT1M<W, M>(f): given wk, f wk >>= \k -> k ()
template <class W, class M, class F>
  requires Control::Monad::IsMonad<M>
CoT<W, M, Unit> liftCoT1M(F f) {
  return detail::make<W, M, Unit>([f = std::move(f)](const Conts<W, M, Unit, Any>& wk) {
    using K = Fn<Unit, App<M, Any>>;
    Fn<K, App<M, Any>> apply_unit([](Lazy<K> k) { return detail::call_unit<App<M, Any>>(std::move(k)); });
    return Control::Monad::Monad<M>::bind(App<M, K>(f(wk)), std::move(apply_unit));
  });
}

// posW: given wk, extract wk (pos wk)
template <class S, class W, class M>
  requires Control::Comonad::Store::Class::IsComonadStore<S, W>
CoT<W, M, S> posW() {
  return detail::make<W, M, S>([](const Conts<W, M, S, Any>& wk) {
    return detail::at_focus<W>(wk, Control::Comonad::Store::Class::ComonadStore<S, W>::pos(wk));
  });
}

// peekW s: given wk, peek s wk (): the continuation at position s.
template <class W, class M, class S>
  requires Control::Comonad::Store::Class::IsComonadStore<S, W>
CoT<W, M, Unit> peekW(Lazy<S> s) {
  return detail::make<W, M, Unit>([s = std::move(s)](const Conts<W, M, Unit, Any>& wk) {
    return detail::call_unit<App<M, Any>>(Control::Comonad::Store::Class::ComonadStore<S, W>::peek(s, wk));
  });
}

// peeksW f: given wk, peeks f wk (): the continuation at position f (pos wk).
template <class W, class M, class S>
  requires Control::Comonad::Store::Class::IsComonadStore<S, W>
CoT<W, M, Unit> peeksW(Fn<S, S> f) {
  return detail::make<W, M, Unit>([f = std::move(f)](const Conts<W, M, Unit, Any>& wk) {
    return detail::call_unit<App<M, Any>>(Control::Comonad::Store::Class::ComonadStore<S, W>::peeks(f, wk));
  });
}

// askW: given wk, extract wk (ask wk)
template <class E, class W, class M>
  requires Control::Comonad::Env::Class::IsComonadEnv<E, W>
CoT<W, M, E> askW() {
  return detail::make<W, M, E>([](const Conts<W, M, E, Any>& wk) {
    return detail::at_focus<W>(wk, Control::Comonad::Env::Class::ComonadEnv<E, W>::ask(wk));
  });
}

// asksW f: given wk, extract wk (f (ask wk))
template <class W, class M, class E, class A>
  requires Control::Comonad::Env::Class::IsComonadEnv<E, W>
CoT<W, M, A> asksW(Fn<E, A> f) {
  return detail::make<W, M, A>([f = std::move(f)](const Conts<W, M, A, Any>& wk) {
    return detail::at_focus<W>(wk, f.defer(Control::Comonad::Env::Class::ComonadEnv<E, W>::ask(wk)));
  });
}

// traceW e: given wk, trace e wk (): the continuation e away from the focus.
template <class W, class M, class E>
  requires Control::Comonad::Traced::Class::IsComonadTraced<E, W>
CoT<W, M, Unit> traceW(Lazy<E> e) {
  return detail::make<W, M, Unit>([e = std::move(e)](const Conts<W, M, Unit, Any>& wk) {
    return detail::call_unit<App<M, Any>>(Control::Comonad::Traced::Class::ComonadTraced<E, W>::trace(e, wk));
  });
}

// diter x step = liftDensity (coiter step x): the cofree comonad unfolded from
// x, built on first use, seen through Density.
template <class A, class FA>
  requires Data::Functor::IsFunctor<core::TagOf<FA>>
Control::Comonad::Density::Density<Control::Comonad::Cofree::CofreeF<core::TagOf<FA>>, A> diter(Lazy<A> x, Fn<A, FA> step) {
  using C = Control::Comonad::Cofree::Cofree<core::TagOf<FA>, A>;
  return Control::Comonad::Density::liftDensity(C(core::delay<C>([x = std::move(x), step = std::move(step)] {
    return Control::Comonad::Cofree::coiter(step, x);
  })));
}

// dctrlM<W, M>(f): given the Density of continuations with function k and
// stored value v, (f v >>= \v' -> return (k v')) >>= \g -> g ().  f moves
// the stored comonad value inside M (a C++ generic callable over the element
// type, W x -> M (W x)); k turns the moved value into the continuation to
// call.
template <class W, class M, class F>
  requires Control::Monad::IsMonad<M>
CoT<Control::Comonad::Density::DensityF<W>, M, Unit> dctrlM(F f) {
  using DW = Control::Comonad::Density::DensityF<W>;
  return detail::make<DW, M, Unit>([f = std::move(f)](const Conts<DW, M, Unit, Any>& wk) {
    using Mo = Control::Monad::Monad<M>;
    using K = Fn<Unit, App<M, Any>>;
    using WB = App<W, Any>;
    Fn<WB, K> k = wk.function();
    Fn<WB, App<M, K>> ret([k](Lazy<WB> v) { return Mo::return_(k.defer(std::move(v))); });
    App<M, K> moved = Mo::bind(App<M, WB>(f(wk.value())), std::move(ret));
    Fn<K, App<M, Any>> apply_unit([](Lazy<K> g) { return detail::call_unit<App<M, Any>>(std::move(g)); });
    return Mo::bind(std::move(moved), std::move(apply_unit));
  });
}

}  // namespace Control::Monad::Co

// The instance code below names the namespace through this alias.
namespace CoNs = ::Control::Monad::Co;

// ---------------------------------------------------------------------------
// Functor

template <class W, class M>
  requires Data::Functor::IsFunctor<W>
struct Data::Functor::Functor<CoNs::CoTF<W, M>> {
  template <class A>
  using C = CoNs::CoT<W, M, A>;
  template <class A, class R = core::Any>
  using K = CoNs::Conts<W, M, A, R>;

  // fmap f m: given wk, run m on fmap (\k -> k . f) wk
  template <class A, class B>
  static C<B> fmap(Fn<A, B> f, C<A> m) {
    return CoNs::detail::make<W, M, B>([f = std::move(f), m = std::move(m)](const K<B>& wk) {
      return m.run(CoNs::detail::precompose<W>(f, wk));
    });
  }
  // x <$ m: given wk, run m on fmap (\k _ -> k x) wk; m's own value never
  // reaches a continuation.
  template <class A, class B>
  static C<A> replace(Lazy<A> x, C<B> m) {
    return CoNs::detail::make<W, M, A>([x = std::move(x), m = std::move(m)](const K<A>& wk) {
      using R = core::App<M, core::Any>;
      Fn<Fn<A, R>, Fn<B, R>> at_x([x](const Fn<A, R>& k) { return core::const_<B>(k.defer(x)); });
      return m.run(Functor<W>::fmap(std::move(at_x), wk));
    });
  }
};

// ---------------------------------------------------------------------------
// Apply, Bind (Extend W): sequencing through extended

template <class W, class M>
  requires Data::Functor::Extend::IsExtend<W>
struct Data::Functor::Apply::Apply<CoNs::CoTF<W, M>> : ApplyDefaults<CoNs::CoTF<W, M>> {
  template <class A, class B>
  static CoNs::CoT<W, M, B> apply(CoNs::CoT<W, M, Fn<A, B>> mf, CoNs::CoT<W, M, A> ma) {
    return CoNs::detail::ap<CoNs::detail::Extended<W>>(std::move(mf), std::move(ma));
  }
};

template <class W, class M>
  requires Data::Functor::Extend::IsExtend<W>
struct Data::Functor::Bind::Bind<CoNs::CoTF<W, M>> : BindDefaults<CoNs::CoTF<W, M>> {
  template <class A, class B>
  static CoNs::CoT<W, M, B> bindB(CoNs::CoT<W, M, A> m, Fn<A, CoNs::CoT<W, M, B>> k) {
    return CoNs::detail::bind<CoNs::detail::Extended<W>>(std::move(m), std::move(k));
  }
};

// ---------------------------------------------------------------------------
// Applicative, Monad (Comonad W): sequencing through extend

template <class W, class M>
  requires Control::Comonad::IsComonad<W>
struct Control::Applicative::Applicative<CoNs::CoTF<W, M>> : ApplicativeDefaults<CoNs::CoTF<W, M>> {
  // pure a: given wk, extract wk a
  template <class A>
  static CoNs::CoT<W, M, A> pure(Lazy<A> a) {
    return CoNs::detail::make<W, M, A>(
        [a = std::move(a)](const CoNs::Conts<W, M, A, core::Any>& wk) { return CoNs::detail::at_focus<W>(wk, a); });
  }
  template <class A, class B>
  static CoNs::CoT<W, M, B> ap(CoNs::CoT<W, M, Fn<A, B>> mf, CoNs::CoT<W, M, A> ma) {
    return CoNs::detail::ap<CoNs::detail::Extending<W>>(std::move(mf), std::move(ma));
  }
};

template <class W, class M>
  requires Control::Comonad::IsComonad<W>
struct Control::Monad::Monad<CoNs::CoTF<W, M>> : MonadDefaults<CoNs::CoTF<W, M>> {
  template <class A, class B>
  static CoNs::CoT<W, M, B> bind(CoNs::CoT<W, M, A> m, Fn<A, CoNs::CoT<W, M, B>> k) {
    return CoNs::detail::bind<CoNs::detail::Extending<W>>(std::move(m), std::move(k));
  }
  // m1 >> m2: given wk, run m1 on extend (\wk' _ -> run m2 wk') wk, the
  // extension >>= makes with the constant continuation
  template <class A, class B>
  static CoNs::CoT<W, M, B> then(CoNs::CoT<W, M, A> m1, CoNs::CoT<W, M, B> m2) {
    return bind(std::move(m1), core::const_<A>(Lazy<CoNs::CoT<W, M, B>>(std::move(m2))));
  }
};

// lift u: given wk, extract (fmap (\k -> u >>= k) wk), which is u >>= extract wk.
template <class W>
  requires Control::Comonad::IsComonad<W>
struct Control::Monad::Trans::Class::MonadTrans<CoNs::CoTTrans<W>> {
  template <class M, class MA, class A = core::ElemOf<MA>>
    requires Control::Monad::IsMonad<M>
  static CoNs::CoT<W, M, A> lift(MA u) {
    return CoNs::detail::make<W, M, A>([u = core::App<M, A>(std::move(u))](const CoNs::Conts<W, M, A, core::Any>& wk) {
      Fn<A, core::App<M, core::Any>> k(Control::Comonad::Comonad<W>::extract(wk));
      return Control::Monad::Monad<M>::bind(u, std::move(k));
    });
  }
};

// ask = lift ask;  local f c: given wk, local f (run c wk), so the
// continuations c calls run under the changed environment too;  reader is
// the class default.
template <class E, class W, class M>
  requires Control::Comonad::IsComonad<W> && Control::Monad::Reader::Class::IsMonadReader<E, M>
struct Control::Monad::Reader::Class::MonadReader<E, CoNs::CoTF<W, M>>
    : MonadReaderDefaults<E, CoNs::CoTF<W, M>> {
  static CoNs::CoT<W, M, E> ask() {
    return Control::Monad::Trans::Class::MonadTrans<CoNs::CoTTrans<W>>::template lift<M>(MonadReader<E, M>::ask());
  }
  template <class A>
  static CoNs::CoT<W, M, A> local(Fn<E, E> f, CoNs::CoT<W, M, A> c) {
    return CoNs::detail::make<W, M, A>([f = std::move(f), c = std::move(c)](const CoNs::Conts<W, M, A, core::Any>& wk) {
      return MonadReader<E, M>::local(f, c.run(wk));
    });
  }
};

namespace Control::Monad::Co::detail {

// lift u for CoT over M: given wk, u >>= extract wk.
template <class W, class M, class MA>
CoT<W, M, core::ElemOf<MA>> lifted(MA u) {
  return Control::Monad::Trans::Class::MonadTrans<CoTTrans<W>>::template lift<M>(std::move(u));
}

// The messages of the two operations CoT leaves undefined.
inline constexpr const char* kListenMessage = "Control.Monad.Co.listen: TODO";
inline constexpr const char* kCatchErrorMessage = "Control.Monad.Co.catchError: TODO";

}  // namespace Control::Monad::Co::detail

// liftIO io = lift (liftIO io)
template <class W, class M>
  requires Control::Comonad::IsComonad<W> && Control::Monad::IO::Class::IsMonadIO<M>
struct Control::Monad::IO::Class::MonadIO<CoNs::CoTF<W, M>> {
  using monad = Control::Monad::Monad<CoNs::CoTF<W, M>>;
  template <class A>
  static CoNs::CoT<W, M, A> liftIO(System::IO::IO<A> io) {
    return CoNs::detail::lifted<W, M>(MonadIO<M>::liftIO(std::move(io)));
  }
};

// fail msg: given any wk, M's fail msg; the continuations are never called.
template <class W, class M>
  requires Control::Comonad::IsComonad<W> && Control::Monad::Fail::IsMonadFail<M>
struct Control::Monad::Fail::MonadFail<CoNs::CoTF<W, M>> {
  using monad = Control::Monad::Monad<CoNs::CoTF<W, M>>;
  template <class A>
  static CoNs::CoT<W, M, A> fail(const std::string& message) {
    return CoNs::detail::make<W, M, A>([message](const CoNs::Conts<W, M, A, core::Any>&) {
      return MonadFail<M>::template fail<core::Any>(message);
    });
  }
};

// get = lift get;  put s = lift (put s);  state is the class default.
template <class S, class W, class M>
  requires Control::Comonad::IsComonad<W> && Control::Monad::State::Class::IsMonadState<S, M>
struct Control::Monad::State::Class::MonadState<S, CoNs::CoTF<W, M>>
    : MonadStateDefaults<S, CoNs::CoTF<W, M>> {
  static CoNs::CoT<W, M, S> get() { return CoNs::detail::lifted<W, M>(MonadState<S, M>::get()); }
  static CoNs::CoT<W, M, std::monostate> put(Lazy<S> s) {
    return CoNs::detail::lifted<W, M>(MonadState<S, M>::put(std::move(s)));
  }
};

// tell x = lift (tell x);  writer is the class default;  pass m: given wk,
// pass (run m on fmap (\k (a, f) -> k a >>= \r -> return (r, f)) wk), each
// continuation carrying the output function beside its result to M's pass.
template <class E, class W, class M>
  requires Control::Comonad::IsComonad<W> && Control::Monad::Writer::Class::IsMonadWriter<E, M>
struct Control::Monad::Writer::Class::MonadWriter<E, CoNs::CoTF<W, M>>
    : MonadWriterDefaults<E, CoNs::CoTF<W, M>> {
  template <class A>
  using C = CoNs::CoT<W, M, A>;

  static C<std::monostate> tell(Lazy<E> x) { return CoNs::detail::lifted<W, M>(MonadWriter<E, M>::tell(std::move(x))); }
  template <class A>
  static C<Pair<A, E>> listen(C<A>) {
    return C<Pair<A, E>>(core::bottom<C<Pair<A, E>>>(CoNs::detail::kListenMessage));
  }
  template <class A>
  static C<A> pass(C<Pair<A, Fn<E, E>>> m) {
    using F = Fn<E, E>;
    using AF = Pair<A, F>;
    using R = Pair<core::Any, F>;
    using MAny = core::App<M, core::Any>;
    return CoNs::detail::make<W, M, A>([m = std::move(m)](const CoNs::Conts<W, M, A, core::Any>& wk) {
      using Mo = Control::Monad::Monad<M>;
      Fn<Fn<A, MAny>, Fn<AF, core::App<M, R>>> carrying([](const Fn<A, MAny>& k) {
        return Fn<AF, core::App<M, R>>([k](Lazy<AF> p) {
          Lazy<F> f = core::delay<F>([p] { return Data::Tuple::snd(p.force()); });
          Lazy<A> a = core::delay<A>([p] { return Data::Tuple::fst(p.force()); });
          return Mo::bind(MAny(k.call(a)),
                          Fn<core::Any, core::App<M, R>>([f](Lazy<core::Any> r) { return Mo::return_(Lazy<R>(Data::Tuple::pair(r, f))); }));
        });
      });
      return MonadWriter<E, M>::pass(CoNs::runCoT(m, Data::Functor::Functor<W>::fmap(carrying, wk)));
    });
  }
};

// throwError x = lift (throwError x);  catchError has no definition here.
template <class E, class W, class M>
  requires Control::Comonad::IsComonad<W> && Control::Monad::Error::Class::IsMonadError<E, M>
struct Control::Monad::Error::Class::MonadError<E, CoNs::CoTF<W, M>> {
  using monad = Control::Monad::Monad<CoNs::CoTF<W, M>>;
  template <class A>
  static CoNs::CoT<W, M, A> throwError(Lazy<E> x) {
    return CoNs::detail::lifted<W, M>(MonadError<E, M>::template throwError<A>(std::move(x)));
  }
  template <class A>
  static CoNs::CoT<W, M, A> catchError(CoNs::CoT<W, M, A>, Fn<E, CoNs::CoT<W, M, A>>) {
    return CoNs::CoT<W, M, A>(core::bottom<CoNs::CoT<W, M, A>>(CoNs::detail::kCatchErrorMessage));
  }
};
