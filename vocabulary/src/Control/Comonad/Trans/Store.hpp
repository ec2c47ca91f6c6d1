// The store comonad transformer: StoreT<S, W, A> pairs a W of functions from
// positions S to values with the current position.
//
//   StoreT wf s;  Store<S, A> = StoreT<S, Identity, A>
//   tag StoreTF<S, W> (StoreF<S> for Store);  transformer tag StoreTTrans<S>
//
//   storeT(wf, s), runStoreT(x) -> Pair<W (S -> A), S>
//   store(f, s),   runStore(x)  -> Pair<S -> A, S>
//   pos(x)           the position
//   peek(s, x)       the value at position s          (extract wf s)
//   peeks(f, x)      the value at position f (pos x)
//   seek(s, x)       the same store at position s
//   seeks(f, x)      the same store at position f (pos x)
//   experiment(f, x) the values at the positions f (pos x), in f's functor
//
// Both fields are unevaluated; every operation returns at once and takes its
// argument apart when its result is demanded, so seek and seeks never look
// at the store they move until the moved store is used.  extend runs W's
// extend on the functions: the new function at a position reads the whole
// store moved there.
//
// Instances: Functor (Functor W), Extend (Extend W), Comonad (Comonad W),
// ComonadStore S (Comonad W), ComonadEnv and ComonadTraced when W has them
// (through lower); ComonadTrans and ComonadHoist for StoreTTrans<S>; Apply
// and ComonadApply (W's, and a Semigroup of S) and Applicative (W's, and a
// Monoid of S), which combine the functions pointwise and the positions
// with <>.
#pragma once

#include <type_traits>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Comonad.hpp"
#include "Control/Comonad/Env/Class.hpp"
#include "Control/Comonad/Hoist/Class.hpp"
#include "Control/Comonad/Store/Class.hpp"
#include "Control/Comonad/Trans/Class.hpp"
#include "Control/Comonad/Traced/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Extend.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Data/Tuple.hpp"

namespace Control::Comonad::Trans::Store {

using core::App;
using core::CellRef;
using core::Fn;
using core::Lazy;
using Data::Functor::Identity::IdentityF;

struct StoreRep {
  CellRef fn;   // App<W, Fn<S, A>>
  CellRef pos;  // S
};

template <class S, class W>
struct StoreTF;

template <class S, class W, class A>
class StoreT : public core::Data<StoreRep> {
 public:
  using tag = StoreTF<S, W>;
  using elem = A;
  using function_type = App<W, Fn<S, A>>;
  using Data::Data;

  // StoreT wf s: neither field is evaluated.
  static StoreT make(Lazy<function_type> wf, Lazy<S> s) {
    return core::construct<StoreT>(StoreRep{std::move(wf).take_cell(), std::move(s).take_cell()});
  }

  // The fields (these evaluate the StoreT, not the fields).
  function_type function() const { return function_type(whnf().fn); }
  Lazy<S> position() const { return Lazy<S>(whnf().pos); }
};

template <class S, class W>
struct StoreTF {
  template <class A>
  using apply = StoreT<S, W, A>;
};

template <class S>
struct StoreTTrans {
  template <class W>
  using apply = StoreTF<S, W>;
};

template <class S, class A>
using Store = StoreT<S, IdentityF, A>;
template <class S>
using StoreF = StoreTF<S, IdentityF>;

// A StoreT computed on demand, for operations that take their argument
// apart.
template <class S, class W, class A, class Code>
StoreT<S, W, A> store_later(Code code) {
  return StoreT<S, W, A>(core::delay<StoreT<S, W, A>>(std::move(code)));
}

// storeT(wf, s) = StoreT wf s, for wf : W (S -> A).
template <class WF, class S, class A = typename core::ElemOf<WF>::result_type>
  requires std::is_same_v<WF, App<core::TagOf<WF>, Fn<S, A>>>
StoreT<S, core::TagOf<WF>, A> storeT(WF wf, Lazy<S> s) {
  return StoreT<S, core::TagOf<WF>, A>::make(Lazy<WF>(std::move(wf)), std::move(s));
}

template <class S, class W, class A>
Data::Tuple::Pair<App<W, Fn<S, A>>, S> runStoreT(const StoreT<S, W, A>& x) {
  using WF = App<W, Fn<S, A>>;
  return Data::Tuple::pair(Lazy<WF>(WF(core::delay<WF>([x] { return x.function(); }))),
                           core::delay<S>([x] { return x.position(); }));
}

// store(f, s) = StoreT (Identity f) s
template <class S, class A>
Store<S, A> store(Fn<S, A> f, Lazy<S> s) {
  return Store<S, A>::make(Data::Functor::Identity::identity(Lazy<Fn<S, A>>(std::move(f))), std::move(s));
}

template <class S, class A>
Data::Tuple::Pair<Fn<S, A>, S> runStore(const Store<S, A>& x) {
  return Data::Tuple::pair(core::delay<Fn<S, A>>([x] { return x.function().run(); }),
                           core::delay<S>([x] { return x.position(); }));
}

// pos (StoreT _ s) = s
template <class S, class W, class A>
Lazy<S> pos(StoreT<S, W, A> x) {
  return core::delay<S>([x = std::move(x)] { return x.position(); });
}

// peek s (StoreT wf _) = extract wf s
template <class S, class W, class A>
  requires Control::Comonad::IsComonad<W>
Lazy<A> peek(Lazy<S> s, StoreT<S, W, A> x) {
  return core::delay<A>([s = std::move(s), x = std::move(x)] {
    return Fn<S, A>(Control::Comonad::Comonad<W>::extract(x.function())).call(s);
  });
}

// peeks f (StoreT wf s) = extract wf (f s)
template <class S, class W, class A>
  requires Control::Comonad::IsComonad<W>
Lazy<A> peeks(Fn<S, S> f, StoreT<S, W, A> x) {
  return core::delay<A>([f = std::move(f), x = std::move(x)] {
    return Fn<S, A>(Control::Comonad::Comonad<W>::extract(x.function())).call(f.defer(x.position()));
  });
}

// seek s (StoreT wf _) = StoreT wf s
template <class S, class W, class A>
StoreT<S, W, A> seek(Lazy<S> s, StoreT<S, W, A> x) {
  using WF = App<W, Fn<S, A>>;
  return StoreT<S, W, A>::make(WF(core::delay<WF>([x = std::move(x)] { return x.function(); })), std::move(s));
}

// seeks f (StoreT wf s) = StoreT wf (f s)
template <class S, class W, class A>
StoreT<S, W, A> seeks(Fn<S, S> f, StoreT<S, W, A> x) {
  return store_later<S, W, A>([f = std::move(f), x = std::move(x)] {
    return StoreT<S, W, A>::make(x.function(), f.defer(x.position()));
  });
}

// experiment f (StoreT wf s) = fmap (extract wf) (f s), in the functor of
// f's result
template <class S, class FS, class W, class A>
  requires Control::Comonad::IsComonad<W> && Data::Functor::IsFunctor<core::TagOf<FS>>
App<core::TagOf<FS>, A> experiment(Fn<S, FS> f, StoreT<S, W, A> x) {
  using FA = App<core::TagOf<FS>, A>;
  return FA(core::delay<FA>([f = std::move(f), x = std::move(x)] {
    Fn<S, A> at(Control::Comonad::Comonad<W>::extract(x.function()));
    return Data::Functor::Functor<core::TagOf<FS>>::fmap(at, FS(f.call(x.position())));
  }));
}

namespace detail {

// \wf' -> \s' -> g (StoreT wf' s'): the co-Kleisli arrow W's extend runs.
template <class S, class W, class A, class B>
Fn<App<W, Fn<S, A>>, Fn<S, B>> lifted(Fn<StoreT<S, W, A>, B> g) {
  using WF = App<W, Fn<S, A>>;
  return Fn<WF, Fn<S, B>>([g = std::move(g)](Lazy<WF> wf) {
    return Fn<S, B>([g, wf](Lazy<S> s) { return g.call(StoreT<S, W, A>::make(wf, std::move(s))); });
  });
}

}  // namespace detail

}  // namespace Control::Comonad::Trans::Store

// The instance code below names the namespace through this alias.
namespace StoreNs = ::Control::Comonad::Trans::Store;

// fmap f (StoreT wf s) = StoreT (fmap (f .) wf) s
template <class S, class W>
  requires Data::Functor::IsFunctor<W>
struct Data::Functor::Functor<StoreNs::StoreTF<S, W>> : FunctorDefaults<StoreNs::StoreTF<S, W>> {
  template <class A, class B>
  static StoreNs::StoreT<S, W, B> fmap(Fn<A, B> f, StoreNs::StoreT<S, W, A> x) {
    return StoreNs::store_later<S, W, B>([f = std::move(f), x = std::move(x)] {
      Fn<Fn<S, A>, Fn<S, B>> after([f](const Fn<S, A>& g) { return core::compose(f, g); });
      return StoreNs::StoreT<S, W, B>::make(Functor<W>::fmap(after, x.function()), x.position());
    });
  }
};

// extended g (StoreT wf s) = StoreT (extended (\wf' s' -> g (StoreT wf' s')) wf) s
template <class S, class W>
  requires Data::Functor::Extend::IsExtend<W>
struct Data::Functor::Extend::Extend<StoreNs::StoreTF<S, W>> : ExtendDefaults<StoreNs::StoreTF<S, W>> {
  template <class A, class B>
  static StoreNs::StoreT<S, W, B> extended(Fn<StoreNs::StoreT<S, W, A>, B> g, StoreNs::StoreT<S, W, A> x) {
    return StoreNs::store_later<S, W, B>([g = std::move(g), x = std::move(x)] {
      return StoreNs::StoreT<S, W, B>::make(Extend<W>::extended(StoreNs::detail::lifted(g), x.function()),
                                           x.position());
    });
  }
};

// extract (StoreT wf s) = extract wf s
// extend g (StoreT wf s) = StoreT (extend (\wf' s' -> g (StoreT wf' s')) wf) s
template <class S, class W>
  requires Control::Comonad::IsComonad<W>
struct Control::Comonad::Comonad<StoreNs::StoreTF<S, W>> : ComonadDefaults<StoreNs::StoreTF<S, W>> {
  template <class A>
  static Lazy<A> extract(StoreNs::StoreT<S, W, A> x) {
    return core::delay<A>([x = std::move(x)] { return Fn<S, A>(Comonad<W>::extract(x.function())).call(x.position()); });
  }
  template <class A, class B>
  static StoreNs::StoreT<S, W, B> extend(Fn<StoreNs::StoreT<S, W, A>, B> g, StoreNs::StoreT<S, W, A> x) {
    return StoreNs::store_later<S, W, B>([g = std::move(g), x = std::move(x)] {
      return StoreNs::StoreT<S, W, B>::make(Comonad<W>::extend(StoreNs::detail::lifted(g), x.function()),
                                           x.position());
    });
  }
};

template <class S, class W>
  requires Control::Comonad::IsComonad<W>
struct Control::Comonad::Store::Class::ComonadStore<S, StoreNs::StoreTF<S, W>> {
  using comonad = Control::Comonad::Comonad<StoreNs::StoreTF<S, W>>;
  template <class A>
  using T = StoreNs::StoreT<S, W, A>;

  template <class A>
  static Lazy<S> pos(T<A> x) {
    return StoreNs::pos(std::move(x));
  }
  template <class A>
  static Lazy<A> peek(Lazy<S> s, T<A> x) {
    return StoreNs::peek(std::move(s), std::move(x));
  }
  template <class A>
  static Lazy<A> peeks(Fn<S, S> f, T<A> x) {
    return StoreNs::peeks(std::move(f), std::move(x));
  }
  template <class A>
  static T<A> seek(Lazy<S> s, T<A> x) {
    return StoreNs::seek(std::move(s), std::move(x));
  }
  template <class A>
  static T<A> seeks(Fn<S, S> f, T<A> x) {
    return StoreNs::seeks(std::move(f), std::move(x));
  }
  template <class FS, class A>
  static App<TagOf<FS>, A> experiment(Fn<S, FS> f, T<A> x) {
    return StoreNs::experiment(std::move(f), std::move(x));
  }
};

// ask = ask . lower: the environment of the W of functions.
template <class E, class S, class W>
  requires Control::Comonad::Env::Class::IsComonadEnv<E, W>
struct Control::Comonad::Env::Class::ComonadEnv<E, StoreNs::StoreTF<S, W>> {
  using comonad = Control::Comonad::Comonad<StoreNs::StoreTF<S, W>>;
  template <class A>
  static Lazy<E> ask(StoreNs::StoreT<S, W, A> x) {
    return core::delay<E>([x = std::move(x)] { return ComonadEnv<E, W>::ask(x.function()); });
  }
};

// trace m = trace m . lower: the function read m away, at the position.
template <class M, class S, class W>
  requires Control::Comonad::Traced::Class::IsComonadTraced<M, W>
struct Control::Comonad::Traced::Class::ComonadTraced<M, StoreNs::StoreTF<S, W>> {
  using comonad = Control::Comonad::Comonad<StoreNs::StoreTF<S, W>>;
  template <class A>
  static Lazy<A> trace(Lazy<M> m, StoreNs::StoreT<S, W, A> x) {
    return core::delay<A>([m = std::move(m), x = std::move(x)] {
      return Fn<S, A>(ComonadTraced<M, W>::trace(m, x.function())).call(x.position());
    });
  }
};

// lower (StoreT wf s) = fmap ($ s) wf
template <class S>
struct Control::Comonad::Trans::Class::ComonadTrans<StoreNs::StoreTTrans<S>> {
  template <class W, class A>
    requires Data::Functor::IsFunctor<W>
  static core::App<W, A> lower(StoreNs::StoreT<S, W, A> x) {
    using WA = core::App<W, A>;
    return WA(core::delay<WA>([x = std::move(x)] {
      Lazy<S> s = x.position();
      return Data::Functor::Functor<W>::fmap(Fn<Fn<S, A>, A>([s](const Fn<S, A>& f) { return f.call(s); }),
                                             x.function());
    }));
  }
};

// cohoist nat (StoreT wf s) = StoreT (nat wf) s, nat used at element type S -> A
template <class S>
struct Control::Comonad::Hoist::Class::ComonadHoist<StoreNs::StoreTTrans<S>> {
  template <class Nat, class W, class A,
            class V = core::TagOf<std::invoke_result_t<const Nat&, core::App<W, Fn<S, A>>>>>
  static StoreNs::StoreT<S, V, A> cohoist(Nat nat, StoreNs::StoreT<S, W, A> x) {
    return StoreNs::store_later<S, V, A>([nat = std::move(nat), x = std::move(x)] {
      using VF = core::App<V, Fn<S, A>>;
      return StoreNs::StoreT<S, V, A>::make(VF(core::delay<VF>([nat, x] { return nat(x.function()); })),
                                           x.position());
    });
  }
};

// ---------------------------------------------------------------------------
// Combining two stores: the functions pointwise (f <*> g at each position,
// through W's own combination) and the positions with the Semigroup of S.
//   StoreT ff m <.> StoreT fa n = StoreT ((<*>) <$> ff <.> fa) (m <> n)
//   pure a = StoreT (pure (const a)) mempty
//   StoreT ff m <@> StoreT fa n = StoreT ((<*>) <$> ff <@> fa) (m <> n)

namespace Control::Comonad::Trans::Store::detail {

// \f g -> \s -> f s (g s)
template <class S, class A, class B>
Fn<Fn<S, Fn<A, B>>, Fn<Fn<S, A>, Fn<S, B>>> pointwise_ap() {
  return Fn<Fn<S, Fn<A, B>>, Fn<Fn<S, A>, Fn<S, B>>>([](Lazy<Fn<S, Fn<A, B>>> f) {
    return Fn<Fn<S, A>, Fn<S, B>>([f](Lazy<Fn<S, A>> g) {
      return Fn<S, B>([f, g](Lazy<S> s) { return f.force().call(s).force().call(g.force().defer(s)); });
    });
  });
}

// StoreT (combine pointwise_ap ff fa) (m <> n), taken apart when demanded.
template <class S, class W, class A, class B, class Combine>
StoreT<S, W, B> combine_stores(StoreT<S, W, Fn<A, B>> x, StoreT<S, W, A> y, Combine combine) {
  return store_later<S, W, B>([x = std::move(x), y = std::move(y), combine] {
    Lazy<S> s = Data::Semigroup::Semigroup<S>::sappend(x.position(), y.position());
    return StoreT<S, W, B>::make(combine(pointwise_ap<S, A, B>(), x.function(), y.function()), std::move(s));
  });
}

}  // namespace Control::Comonad::Trans::Store::detail

template <class S, class W>
  requires Data::Functor::Apply::IsApply<W> && Data::Semigroup::IsSemigroup<S>
struct Data::Functor::Apply::Apply<StoreNs::StoreTF<S, W>> : ApplyDefaults<StoreNs::StoreTF<S, W>> {
  template <class A, class B, class C, class FA, class FB>
  static StoreNs::StoreT<S, W, C> liftF2(Fn<A, Fn<B, C>> h, FA x, FB y) {
    auto fx = Data::Functor::Functor<StoreNs::StoreTF<S, W>>::fmap(std::move(h), std::move(x));
    return StoreNs::detail::combine_stores(std::move(fx), std::move(y), [](auto k, auto ff, auto fa) {
      return Apply<W>::liftF2(std::move(k), std::move(ff), std::move(fa));
    });
  }
};

template <class S, class W>
  requires Control::Applicative::IsApplicative<W> && Data::Monoid::IsMonoid<S>
struct Control::Applicative::Applicative<StoreNs::StoreTF<S, W>> : ApplicativeDefaults<StoreNs::StoreTF<S, W>> {
  template <class A>
  static StoreNs::StoreT<S, W, A> pure(core::Lazy<A> a) {
    using WF = core::App<W, Fn<S, A>>;
    return StoreNs::StoreT<S, W, A>::make(Lazy<WF>(Applicative<W>::pure(Lazy<Fn<S, A>>(core::const_<S, A>(std::move(a))))),
                                          Data::Monoid::Monoid<S>::mempty());
  }
  template <class A, class B>
  static StoreNs::StoreT<S, W, B> ap(StoreNs::StoreT<S, W, Fn<A, B>> f, StoreNs::StoreT<S, W, A> x) {
    return StoreNs::detail::combine_stores(std::move(f), std::move(x), [](auto k, auto ff, auto fa) {
      return Applicative<W>::liftA2(std::move(k), std::move(ff), std::move(fa));
    });
  }
};

template <class S, class W>
  requires Control::Comonad::IsComonadApply<W> && Data::Semigroup::IsSemigroup<S>
struct Control::Comonad::ComonadApply<StoreNs::StoreTF<S, W>> : ComonadApplyDefaults<StoreNs::StoreTF<S, W>> {
  template <class A, class B>
  static StoreNs::StoreT<S, W, B> capply(StoreNs::StoreT<S, W, Fn<A, B>> f, StoreNs::StoreT<S, W, A> x) {
    return StoreNs::detail::combine_stores(std::move(f), std::move(x), [](auto k, auto ff, auto fa) {
      return ComonadApply<W>::capply(Data::Functor::Functor<W>::fmap(std::move(k), std::move(ff)), std::move(fa));
    });
  }
};
