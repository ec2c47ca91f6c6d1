// The traced comonad transformer: TracedT<S, W, A> wraps an
// App<W, Fn<S, A>>, a W of functions reading a position of a monoid S.
//
// A TracedT shares the cell of the value it wraps: wrapping and unwrapping
// allocate nothing and force nothing.  Every operation hands its work to W's
// instance, so it is as lazy as W's; the functions inside are composed, not
// run: fmap composes f after each of them, and extend reads them at the
// position moved by the monoid.
//
//   extract (TracedT wf)   = extract wf mempty
//   extend g (TracedT wf)  = TracedT (extend (\wf m -> g (TracedT (fmap (. (m <>)) wf))) wf)
//   trace m (TracedT wf)   = extract wf m
//   lower (TracedT wf)     = fmap ($ mempty) wf
//
//   tag TracedTF<S, W>;  transformer tag TracedTTrans<S> (apply<W> = TracedTF<S, W>)
//
// Instances: Functor (Functor W), Extend (Extend W, Semigroup S), Comonad
// (Comonad W, Monoid S), ComonadTraced S (Comonad W, Monoid S),
// Distributive (Distributive W); ComonadEnv and ComonadStore when W has them
// (through lower); ComonadTrans (Monoid S) and ComonadHoist for
// TracedTTrans<S>.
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
#include "Data/Distributive.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Extend.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Semigroup/Class.hpp"

namespace Control::Comonad::Trans::Traced {

using core::App;
using core::Fn;
using core::Lazy;

template <class S, class W>
struct TracedTF;

template <class S, class W, class A>
class TracedT : public core::Data<core::Repr<App<W, Fn<S, A>>>> {
  using Base = core::Data<core::Repr<App<W, Fn<S, A>>>>;

 public:
  using tag = TracedTF<S, W>;
  using elem = A;
  using inner_type = App<W, Fn<S, A>>;
  using Base::Base;

  // TracedT wf (wf is not forced).
  explicit TracedT(inner_type wf) : Base(std::move(wf).take_cell()) {}

  inner_type runTracedT() const& { return inner_type(this->cell_ref()); }
  inner_type runTracedT() && { return inner_type(std::move(*this).take_cell()); }
};

template <class S, class W>
struct TracedTF {
  template <class A>
  using apply = TracedT<S, W, A>;
};

// The transformer: lower (TracedT wf) = fmap ($ mempty) wf.
template <class S>
struct TracedTTrans {
  template <class W>
  using apply = TracedTF<S, W>;
};

template <class S, class W, class A>
App<W, Fn<S, A>> runTracedT(TracedT<S, W, A> t) {
  return std::move(t).runTracedT();
}

// trace m (TracedT wf) = extract wf m: the focus read at position m.
template <class S, class W, class A>
  requires Control::Comonad::IsComonad<W>
Lazy<A> trace(Lazy<S> m, TracedT<S, W, A> t) {
  Lazy<Fn<S, A>> f = Control::Comonad::Comonad<W>::extract(std::move(t).runTracedT());
  return Fn<S, A>(std::move(f)).defer(std::move(m));
}

namespace detail {

// fmap (. (m <>)): each function reads its position moved by m.
template <class S, class A, class Combine>
Fn<Fn<S, A>, Fn<S, A>> shifted_by(Lazy<S> m, Combine combine) {
  Fn<S, S> plus_m([m = std::move(m), combine](Lazy<S> n) { return combine(m, std::move(n)); });
  return Fn<Fn<S, A>, Fn<S, A>>([plus_m](const Fn<S, A>& g) { return core::compose(g, plus_m); });
}

// \wf m -> g (TracedT (fmap (. (m <>)) wf)): the co-Kleisli arrow of W that
// extend (or extended) of W runs at each position.
template <class S, class W, class A, class B, class Combine>
Fn<App<W, Fn<S, A>>, Fn<S, B>> lifted(Fn<TracedT<S, W, A>, B> g, Combine combine) {
  using WF = App<W, Fn<S, A>>;
  return Fn<WF, Fn<S, B>>([g = std::move(g), combine](const WF& wf) {
    return Fn<S, B>([g, combine, wf](Lazy<S> m) {
      WF moved = Data::Functor::Functor<W>::fmap(shifted_by<S, A>(std::move(m), combine), wf);
      return g.call(TracedT<S, W, A>(std::move(moved)));
    });
  });
}

struct Sappend {
  template <class S>
  Lazy<S> operator()(Lazy<S> a, Lazy<S> b) const {
    return Data::Semigroup::Semigroup<S>::sappend(std::move(a), std::move(b));
  }
};
struct Mappend {
  template <class S>
  Lazy<S> operator()(Lazy<S> a, Lazy<S> b) const {
    return Data::Monoid::Monoid<S>::mappend(std::move(a), std::move(b));
  }
};

}  // namespace detail

}  // namespace Control::Comonad::Trans::Traced

// fmap f (TracedT wf) = TracedT (fmap (f .) wf)
template <class S, class W>
  requires Data::Functor::IsFunctor<W>
struct Data::Functor::Functor<Control::Comonad::Trans::Traced::TracedTF<S, W>>
    : FunctorDefaults<Control::Comonad::Trans::Traced::TracedTF<S, W>> {
  template <class A>
  using T = Control::Comonad::Trans::Traced::TracedT<S, W, A>;

  template <class A, class B>
  static T<B> fmap(Fn<A, B> f, T<A> t) {
    Fn<Fn<S, A>, Fn<S, B>> after([f = std::move(f)](const Fn<S, A>& g) { return core::compose(f, g); });
    return T<B>(Functor<W>::fmap(std::move(after), std::move(t).runTracedT()));
  }
};

template <class S, class W>
  requires Data::Functor::Extend::IsExtend<W> && Data::Semigroup::IsSemigroup<S>
struct Data::Functor::Extend::Extend<Control::Comonad::Trans::Traced::TracedTF<S, W>>
    : ExtendDefaults<Control::Comonad::Trans::Traced::TracedTF<S, W>> {
  template <class A>
  using T = Control::Comonad::Trans::Traced::TracedT<S, W, A>;

  template <class A, class B>
  static T<B> extended(Fn<T<A>, B> g, T<A> t) {
    namespace Tr = Control::Comonad::Trans::Traced;
    return T<B>(Extend<W>::extended(Tr::detail::lifted(std::move(g), Tr::detail::Sappend{}),
                                    std::move(t).runTracedT()));
  }
};

template <class S, class W>
  requires Control::Comonad::IsComonad<W> && Data::Monoid::IsMonoid<S>
struct Control::Comonad::Comonad<Control::Comonad::Trans::Traced::TracedTF<S, W>>
    : ComonadDefaults<Control::Comonad::Trans::Traced::TracedTF<S, W>> {
  template <class A>
  using T = Control::Comonad::Trans::Traced::TracedT<S, W, A>;

  template <class A>
  static Lazy<A> extract(T<A> t) {
    return Trans::Traced::trace(Data::Monoid::Monoid<S>::mempty(), std::move(t));
  }
  template <class A, class B>
  static T<B> extend(Fn<T<A>, B> g, T<A> t) {
    namespace Tr = Control::Comonad::Trans::Traced;
    return T<B>(Comonad<W>::extend(Tr::detail::lifted(std::move(g), Tr::detail::Mappend{}),
                                   std::move(t).runTracedT()));
  }
};

// distribute = TracedT . fmap (\x m -> fmap ($ m) x) . collect runTracedT
template <class S, class W>
  requires Data::Distributive::IsDistributive<W>
struct Data::Distributive::Distributive<Control::Comonad::Trans::Traced::TracedTF<S, W>>
    : DistributiveDefaults<Control::Comonad::Trans::Traced::TracedTF<S, W>> {
  template <class A>
  using T = Control::Comonad::Trans::Traced::TracedT<S, W, A>;

  template <class HT>
  static T<App<TagOf<HT>, ElemOf<ElemOf<HT>>>> distribute(HT x) {
    using H = TagOf<HT>;
    using A = ElemOf<ElemOf<HT>>;
    using HA = App<H, A>;
    using HF = App<H, Fn<S, A>>;
    auto columns = Distributive<W>::collect(
        Fn<T<A>, App<W, Fn<S, A>>>([](const T<A>& t) { return t.runTracedT(); }), std::move(x));
    Fn<HF, Fn<S, HA>> at([](const HF& fs) {
      return Fn<S, HA>([fs](Lazy<S> m) {
        return Functor<H>::fmap(Fn<Fn<S, A>, A>([m](const Fn<S, A>& f) { return f.call(m); }), fs);
      });
    });
    return T<HA>(Functor<W>::fmap(std::move(at), std::move(columns)));
  }
};

template <class S>
struct Control::Comonad::Trans::Class::ComonadTrans<Control::Comonad::Trans::Traced::TracedTTrans<S>> {
  template <class W, class A>
    requires Data::Functor::IsFunctor<W> && Data::Monoid::IsMonoid<S>
  static core::App<W, A> lower(Traced::TracedT<S, W, A> t) {
    using F = core::Fn<S, A>;
    return Data::Functor::Functor<W>::fmap(
        core::Fn<F, A>([](const F& f) { return f.call(Data::Monoid::Monoid<S>::mempty()); }), std::move(t).runTracedT());
  }
};

template <class S, class W>
  requires Control::Comonad::IsComonad<W> && Data::Monoid::IsMonoid<S>
struct Control::Comonad::Traced::Class::ComonadTraced<S, Control::Comonad::Trans::Traced::TracedTF<S, W>> {
  using comonad = Control::Comonad::Comonad<Control::Comonad::Trans::Traced::TracedTF<S, W>>;
  template <class A>
  static Lazy<A> trace(Lazy<S> m, Control::Comonad::Trans::Traced::TracedT<S, W, A> t) {
    return core::delay<A>([m = std::move(m), t = std::move(t)] { return Trans::Traced::trace(m, t); });
  }
};

// ask = ask . lower: the environment of the W of functions.
template <class E, class S, class W>
  requires Control::Comonad::Env::Class::IsComonadEnv<E, W> && Data::Monoid::IsMonoid<S>
struct Control::Comonad::Env::Class::ComonadEnv<E, Control::Comonad::Trans::Traced::TracedTF<S, W>> {
  using comonad = Control::Comonad::Comonad<Control::Comonad::Trans::Traced::TracedTF<S, W>>;
  template <class A>
  static Lazy<E> ask(Control::Comonad::Trans::Traced::TracedT<S, W, A> t) {
    return ComonadEnv<E, W>::ask(std::move(t).runTracedT());
  }
};

// pos = pos . lower;  peek s = peek s . lower (the function found there read
// at mempty);  the rest are the defaults.
template <class P, class S, class W>
  requires Control::Comonad::Store::Class::IsComonadStore<P, W> && Data::Monoid::IsMonoid<S>
struct Control::Comonad::Store::Class::ComonadStore<P, Control::Comonad::Trans::Traced::TracedTF<S, W>>
    : ComonadStoreDefaults<P, Control::Comonad::Trans::Traced::TracedTF<S, W>> {
  template <class A>
  using T = Control::Comonad::Trans::Traced::TracedT<S, W, A>;
  template <class A>
  static Lazy<P> pos(T<A> t) {
    return ComonadStore<P, W>::pos(std::move(t).runTracedT());
  }
  template <class A>
  static Lazy<A> peek(Lazy<P> p, T<A> t) {
    Lazy<Fn<S, A>> f = ComonadStore<P, W>::peek(std::move(p), std::move(t).runTracedT());
    return Fn<S, A>(std::move(f)).defer(Data::Monoid::Monoid<S>::mempty());
  }
};

// cohoist nat (TracedT wf) = TracedT (nat wf), nat used at element type S -> A
template <class S>
struct Control::Comonad::Hoist::Class::ComonadHoist<Control::Comonad::Trans::Traced::TracedTTrans<S>> {
  template <class Nat, class W, class A,
            class V = core::TagOf<std::invoke_result_t<const Nat&, core::App<W, core::Fn<S, A>>>>>
  static Trans::Traced::TracedT<S, V, A> cohoist(Nat nat, Trans::Traced::TracedT<S, W, A> t) {
    using VF = core::App<V, core::Fn<S, A>>;
    return Trans::Traced::TracedT<S, V, A>(VF(core::delay<VF>([nat = std::move(nat), t = std::move(t)] {
      return nat(t.runTracedT());
    })));
  }
};
