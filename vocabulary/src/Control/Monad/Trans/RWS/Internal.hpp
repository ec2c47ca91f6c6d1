// The reader-writer-state monad transformer, written once for its two forms:
// Control/Monad/Trans/RWS/Lazy.hpp and Control/Monad/Trans/RWS/Strict.hpp
// name them (RWST<R, W, S, M, A> there is RWST<R, W, S, M, A, Strict> here).
//
// An RWST is a function from an environment R and a state S to an
// App<M, Triple<A, S, W>>: a result, the next state and the output.  Like
// StateT it shares the cell of the function it wraps and every operation
// builds a new function and runs nothing.  The two forms differ as StateT's
// do: the lazy one takes a step's triple apart only when a component is
// demanded, the strict one forces the triple (not its components) before it
// runs the next step.  Outputs are combined with the Monoid of W, the first
// step's output on the left.
//
//   rwsT(f)  (f : Fn<R, Fn<S, M (A, S, W)>>),  runRWST(m, r, s) -> App<M, Triple<A, S, W>>
//   evalRWST(m, r, s) -> App<M, Pair<A, W>>,   execRWST(m, r, s) -> App<M, Pair<S, W>>
//
// Instances, each when M has what it needs: Functor (M a Functor);
// Applicative, Monad, MonadTrans, MonadReader R, MonadWriter W and
// MonadState S (M a Monad, W a Monoid).
#pragma once

#include <utility>
#include <variant>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Reader/Class.hpp"
#include "Control/Monad/State/Class.hpp"
#include "Control/Monad/Trans/Class.hpp"
#include "Control/Monad/Writer/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Tuple.hpp"

namespace Control::Monad::Trans::RWS::Internal {

using core::App;
using core::Fn;
using core::Lazy;
using Data::Tuple::Pair;
using Data::Tuple::Triple;

template <class R, class W, class S, class M, bool Strict>
struct RWSTF;

template <class R, class W, class S, class M, class A, bool Strict>
class RWST : public core::Data<core::FnRef> {
 public:
  using tag = RWSTF<R, W, S, M, Strict>;
  using elem = A;
  using function_type = Fn<R, Fn<S, App<M, Triple<A, S, W>>>>;
  using Data::Data;

  // RWST f (f is not forced).
  explicit RWST(function_type f) : Data(std::move(f).take_cell()) {}
  function_type run() const { return function_type(cell_ref()); }
};

template <class R, class W, class S, class M, bool Strict>
struct RWSTF {
  template <class A>
  using apply = RWST<R, W, S, M, A, Strict>;
};

template <class R, class W, class S, bool Strict>
struct RWSTTrans {
  template <class M>
  using apply = RWSTF<R, W, S, M, Strict>;
};

// runRWST m r s, pending: nothing runs until the result is demanded.
template <class R, class W, class S, class M, class A, bool Strict>
App<M, Triple<A, S, W>> runRWST(const RWST<R, W, S, M, A, Strict>& m, Lazy<R> r, Lazy<S> s) {
  using T = App<M, Triple<A, S, W>>;
  return T(core::delay<T>([f = m.run(), r = std::move(r), s = std::move(s)]() -> Lazy<T> {
    return f.call(r).force().call(s);
  }));
}

namespace detail {

// RWST (\r s -> body(r, s)), body returning an App<M, Triple<B, S, W>> or its Lazy.
template <class R, class W, class S, class M, class B, bool Strict, class Body>
RWST<R, W, S, M, B, Strict> make(Body body) {
  using T = App<M, Triple<B, S, W>>;
  return RWST<R, W, S, M, B, Strict>(Fn<R, Fn<S, T>>([body = std::move(body)](Lazy<R> r) {
    return Fn<S, T>([body, r](Lazy<S> s) { return body(r, s); });
  }));
}

template <class X, class Tr, class Take>
Lazy<X> component(Lazy<Tr> t, Take take) {
  return core::delay<X>([t = std::move(t), take] { return take(t.force()); });
}

// The components of a step's triple: selected when demanded (lazy), or read
// from the forced triple (strict).
template <class A, class S, class W, bool Strict, class Use>
auto taking_apart(Use use) {
  using Tr = Triple<A, S, W>;
  if constexpr (Strict) {
    return [use](Lazy<Tr> t) {
      const Tr& v = t.force();
      return use(v.first(), v.second(), v.third());
    };
  } else {
    return [use](Lazy<Tr> t) {
      return use(component<A>(t, [](const Tr& v) { return v.first(); }),
                 component<S>(t, [](const Tr& v) { return v.second(); }),
                 component<W>(t, [](const Tr& v) { return v.third(); }));
    };
  }
}

}  // namespace detail

// evalRWST: the result and the output;  execRWST: the final state and the output.
template <class R, class W, class S, class M, class A, bool Strict>
  requires Control::Monad::IsMonad<M>
App<M, Pair<A, W>> evalRWST(const RWST<R, W, S, M, A, Strict>& m, Lazy<R> r, Lazy<S> s) {
  using Tr = Triple<A, S, W>;
  return Control::Monad::liftM_by<M>(
      Fn<Tr, Pair<A, W>>([](const Tr& t) { return Data::Tuple::pair(t.first(), t.third()); }),
      runRWST(m, std::move(r), std::move(s)));
}
template <class R, class W, class S, class M, class A, bool Strict>
  requires Control::Monad::IsMonad<M>
App<M, Pair<S, W>> execRWST(const RWST<R, W, S, M, A, Strict>& m, Lazy<R> r, Lazy<S> s) {
  using Tr = Triple<A, S, W>;
  return Control::Monad::liftM_by<M>(
      Fn<Tr, Pair<S, W>>([](const Tr& t) { return Data::Tuple::pair(t.second(), t.third()); }),
      runRWST(m, std::move(r), std::move(s)));
}

}  // namespace Control::Monad::Trans::RWS::Internal

// The instance code below names the namespace through this alias.
namespace RWSNs = ::Control::Monad::Trans::RWS::Internal;

// fmap f m = RWST (\r s -> fmap (\~(a, s', w) -> (f a, s', w)) (runRWST m r s))
template <class R, class W, class S, class M, bool Strict>
  requires Data::Functor::IsFunctor<M>
struct Data::Functor::Functor<RWSNs::RWSTF<R, W, S, M, Strict>> : FunctorDefaults<RWSNs::RWSTF<R, W, S, M, Strict>> {
  template <class A, class B>
  static RWSNs::RWST<R, W, S, M, B, Strict> fmap(Fn<A, B> f, RWSNs::RWST<R, W, S, M, A, Strict> m) {
    using TA = Data::Tuple::Triple<A, S, W>;
    using TB = Data::Tuple::Triple<B, S, W>;
    auto each = Fn<TA, TB>(RWSNs::detail::taking_apart<A, S, W, Strict>(
        [f](Lazy<A> a, Lazy<S> s, Lazy<W> w) { return Data::Tuple::triple(f.defer(a), s, w); }));
    return RWSNs::detail::make<R, W, S, M, B, Strict>(
        [each, m = std::move(m)](Lazy<R> r, Lazy<S> s) { return Functor<M>::fmap(each, RWSNs::runRWST(m, r, s)); });
  }
};

// m >>= k = RWST (\r s -> runRWST m r s >>= \(a, s', w) ->
//                   runRWST (k a) r s' >>= \(b, s'', w') -> return (b, s'', w <> w'))
template <class R, class W, class S, class M, bool Strict>
  requires Control::Monad::IsMonad<M> && Data::Monoid::IsMonoid<W>
struct Control::Monad::Monad<RWSNs::RWSTF<R, W, S, M, Strict>> : MonadDefaults<RWSNs::RWSTF<R, W, S, M, Strict>> {
  template <class A>
  using T = RWSNs::RWST<R, W, S, M, A, Strict>;
  template <class A, class B>
  static T<B> bind(T<A> m, Fn<A, T<B>> k) {
    using TA = Data::Tuple::Triple<A, S, W>;
    using TB = Data::Tuple::Triple<B, S, W>;
    using MB = core::App<M, TB>;
    return RWSNs::detail::make<R, W, S, M, B, Strict>([m = std::move(m), k = std::move(k)](Lazy<R> r, Lazy<S> s) {
      auto step = Fn<TA, MB>(RWSNs::detail::taking_apart<A, S, W, Strict>([k, r](Lazy<A> a, Lazy<S> s1, Lazy<W> w) {
        auto join = Fn<TB, TB>(RWSNs::detail::taking_apart<B, S, W, Strict>([w](Lazy<B> b, Lazy<S> s2, Lazy<W> w2) {
          return Data::Tuple::triple(b, s2, Data::Monoid::Monoid<W>::mappend(w, w2));
        }));
        return Control::Monad::liftM_by<M>(std::move(join), RWSNs::runRWST(T<B>(k.call(a)), r, s1));
      }));
      return Monad<M>::bind(RWSNs::runRWST(m, r, s), std::move(step));
    });
  }
};

// pure a = RWST (\_ s -> return (a, s, mempty));  <*> through >>=.
template <class R, class W, class S, class M, bool Strict>
  requires Control::Monad::IsMonad<M> && Data::Monoid::IsMonoid<W>
struct Control::Applicative::Applicative<RWSNs::RWSTF<R, W, S, M, Strict>>
    : ApplicativeDefaults<RWSNs::RWSTF<R, W, S, M, Strict>> {
  template <class A>
  using T = RWSNs::RWST<R, W, S, M, A, Strict>;
  template <class A>
  static T<A> pure(Lazy<A> a) {
    return RWSNs::detail::make<R, W, S, M, A, Strict>([a = std::move(a)](Lazy<R>, Lazy<S> s) {
      using Tr = Data::Tuple::Triple<A, S, W>;
      return Control::Monad::Monad<M>::return_(Lazy<Tr>(Data::Tuple::triple(a, s, Data::Monoid::Monoid<W>::mempty())));
    });
  }
  template <class A, class B>
  static T<B> ap(T<Fn<A, B>> mf, T<A> mx) {
    using Mo = Control::Monad::Monad<RWSNs::RWSTF<R, W, S, M, Strict>>;
    return Mo::bind(std::move(mf), Fn<Fn<A, B>, T<B>>([mx](Lazy<Fn<A, B>> f) {
                      return Data::Functor::Functor<RWSNs::RWSTF<R, W, S, M, Strict>>::fmap(f.force(), mx);
                    }));
  }
};

template <class R, class W, class S, bool Strict>
  requires Data::Monoid::IsMonoid<W>
struct Control::Monad::Trans::Class::MonadTrans<RWSNs::RWSTTrans<R, W, S, Strict>> {
  // lift m = RWST (\_ s -> m >>= \a -> return (a, s, mempty))
  template <class M, class A>
  static RWSNs::RWST<R, W, S, M, A, Strict> lift(core::App<M, A> m) {
    using Tr = Data::Tuple::Triple<A, S, W>;
    return RWSNs::detail::make<R, W, S, M, A, Strict>([m = std::move(m)](Lazy<R>, Lazy<S> s) {
      return Control::Monad::liftM_by<M>(
          Fn<A, Tr>([s](Lazy<A> a) { return Data::Tuple::triple(a, s, Data::Monoid::Monoid<W>::mempty()); }), m);
    });
  }
};

// ask = RWST (\r s -> return (r, s, mempty));  local f m = RWST (\r s -> runRWST m (f r) s)
template <class R, class W, class S, class M, bool Strict>
  requires Control::Monad::IsMonad<M> && Data::Monoid::IsMonoid<W>
struct Control::Monad::Reader::Class::MonadReader<R, RWSNs::RWSTF<R, W, S, M, Strict>>
    : MonadReaderDefaults<R, RWSNs::RWSTF<R, W, S, M, Strict>> {
  template <class A>
  using T = RWSNs::RWST<R, W, S, M, A, Strict>;
  static T<R> ask() {
    return RWSNs::detail::make<R, W, S, M, R, Strict>([](Lazy<R> r, Lazy<S> s) {
      using Tr = Data::Tuple::Triple<R, S, W>;
      return Control::Monad::Monad<M>::return_(Lazy<Tr>(Data::Tuple::triple(r, s, Data::Monoid::Monoid<W>::mempty())));
    });
  }
  template <class A>
  static T<A> local(Fn<R, R> f, T<A> m) {
    return RWSNs::detail::make<R, W, S, M, A, Strict>(
        [f = std::move(f), m = std::move(m)](Lazy<R> r, Lazy<S> s) { return RWSNs::runRWST(m, f.defer(r), s); });
  }
};

// state f = RWST (\_ s -> let (a, s') = f s in return (a, s', mempty))
template <class R, class W, class S, class M, bool Strict>
  requires Control::Monad::IsMonad<M> && Data::Monoid::IsMonoid<W>
struct Control::Monad::State::Class::MonadState<S, RWSNs::RWSTF<R, W, S, M, Strict>>
    : MonadStateDefaults<S, RWSNs::RWSTF<R, W, S, M, Strict>> {
  template <class A>
  static RWSNs::RWST<R, W, S, M, A, Strict> state(Fn<S, Pair<A, S>> f) {
    return RWSNs::detail::make<R, W, S, M, A, Strict>([f = std::move(f)](Lazy<R>, Lazy<S> s) {
      using Tr = Data::Tuple::Triple<A, S, W>;
      Lazy<Pair<A, S>> p = f.defer(s);
      auto a = core::delay<A>([p] { return Data::Tuple::fst(p.force()); });
      auto s1 = core::delay<S>([p] { return Data::Tuple::snd(p.force()); });
      return Control::Monad::Monad<M>::return_(Lazy<Tr>(Data::Tuple::triple(a, s1, Data::Monoid::Monoid<W>::mempty())));
    });
  }
};

// writer (a, w) = RWST (\_ s -> return (a, s, w));
// listen m = RWST (\r s -> do (a, s', w) <- runRWST m r s; return ((a, w), s', w));
// pass m = RWST (\r s -> do ((a, f), s', w) <- runRWST m r s; return (a, s', f w))
template <class R, class W, class S, class M, bool Strict>
  requires Control::Monad::IsMonad<M> && Data::Monoid::IsMonoid<W>
struct Control::Monad::Writer::Class::MonadWriter<W, RWSNs::RWSTF<R, W, S, M, Strict>>
    : MonadWriterDefaults<W, RWSNs::RWSTF<R, W, S, M, Strict>> {
  template <class A>
  using T = RWSNs::RWST<R, W, S, M, A, Strict>;
  template <class A>
  static T<A> writer(Lazy<Pair<A, W>> p) {
    return RWSNs::detail::make<R, W, S, M, A, Strict>([p = std::move(p)](Lazy<R>, Lazy<S> s) {
      using Tr = Data::Tuple::Triple<A, S, W>;
      auto a = core::delay<A>([p] { return Data::Tuple::fst(p.force()); });
      auto w = core::delay<W>([p] { return Data::Tuple::snd(p.force()); });
      return Control::Monad::Monad<M>::return_(Lazy<Tr>(Data::Tuple::triple(a, s, w)));
    });
  }
  template <class A>
  static T<Pair<A, W>> listen(T<A> m) {
    using TA = Data::Tuple::Triple<A, S, W>;
    using TP = Data::Tuple::Triple<Pair<A, W>, S, W>;
    auto each = Fn<TA, TP>(RWSNs::detail::taking_apart<A, S, W, Strict>(
        [](Lazy<A> a, Lazy<S> s, Lazy<W> w) { return Data::Tuple::triple(Lazy<Pair<A, W>>(Data::Tuple::pair(a, w)), s, w); }));
    return RWSNs::detail::make<R, W, S, M, Pair<A, W>, Strict>(
        [each, m = std::move(m)](Lazy<R> r, Lazy<S> s) { return Control::Monad::liftM_by<M>(each, RWSNs::runRWST(m, r, s)); });
  }
  template <class A>
  static T<A> pass(T<Pair<A, Fn<W, W>>> m) {
    using AF = Pair<A, Fn<W, W>>;
    using TF = Data::Tuple::Triple<AF, S, W>;
    using TA = Data::Tuple::Triple<A, S, W>;
    auto each = Fn<TF, TA>(RWSNs::detail::taking_apart<AF, S, W, Strict>([](Lazy<AF> af, Lazy<S> s, Lazy<W> w) {
      auto a = core::delay<A>([af] { return Data::Tuple::fst(af.force()); });
      auto w1 = core::delay<W>([af, w] { return Data::Tuple::snd(af.force()).force().call(w); });
      return Data::Tuple::triple(a, s, w1);
    }));
    return RWSNs::detail::make<R, W, S, M, A, Strict>(
        [each, m = std::move(m)](Lazy<R> r, Lazy<S> s) { return Control::Monad::liftM_by<M>(each, RWSNs::runRWST(m, r, s)); });
  }
};
