// The lazy state monad transformer: StateT<S, M, A> is a function from a
// state S to an App<M, Pair<A, S>>.
//
// "Lazy": the pair a step yields is never taken apart before one of its
// components is demanded (m >>= k hands k the result and the next state as
// pending selections), so a computation may use a state or result it has
// not produced yet, and a step whose result nobody demands is not run.
// Like ReaderT, a StateT shares the cell of the function it wraps, and every
// operation builds a new function and runs nothing.
//
//   tag StateTF<S, M>;  transformer tag StateTTrans<S> (apply<M> = StateTF<S, M>)
//
//   stateT(f)                 StateT f, types from f : Fn<S, M (A, S)>
//   runStateT(m) -> Fn<S, App<M, Pair<A, S>>>     runStateT(m, s) -> App<M, Pair<A, S>>
//   evalStateT(m, s) -> App<M, A>                 execStateT(m, s) -> App<M, S>
//
// Instances, each when M has what it needs: Functor (M a Functor);
// Applicative, Monad, MonadState<S, StateTF<S, M>> (M a Monad); Alternative,
// MonadPlus (M a MonadPlus); MonadFix; MonadTrans; and passed through from M:
// MonadReader (ask = lift ask, local f m = StateT (local f . runStateT m)),
// MonadIO (liftIO = lift . liftIO), MonadFail (fail s = lift (fail s)).
#pragma once

#include <string>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Fail.hpp"
#include "Control/Monad/Fix.hpp"
#include "Control/Monad/IO/Class.hpp"
#include "Control/Monad/Reader/Class.hpp"
#include "Control/Monad/State/Class.hpp"
#include "Control/Monad/Trans/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Tuple.hpp"

namespace Control::Monad::Trans::State::Lazy {

using core::App;
using core::Fn;
using core::Lazy;
using Data::Tuple::Pair;

template <class S, class M>
struct StateTF;

template <class S, class M, class A>
class StateT : public core::Data<core::FnRef> {
 public:
  using tag = StateTF<S, M>;
  using elem = A;
  using function_type = Fn<S, App<M, Pair<A, S>>>;
  using Data::Data;

  // StateT f (f is not forced).
  explicit StateT(function_type f) : Data(std::move(f).take_cell()) {}

  function_type run() const& { return function_type(cell_ref()); }
};

template <class S, class M>
struct StateTF {
  template <class A>
  using apply = StateT<S, M, A>;
};

template <class S>
struct StateTTrans {
  template <class M>
  using apply = StateTF<S, M>;
};

// StateT f with the types taken from f.
template <class S, class MP>
auto stateT(Fn<S, MP> f) {
  using A = typename Data::Tuple::PairParts<core::ElemOf<MP>>::first;
  return StateT<S, core::TagOf<MP>, A>(std::move(f));
}

template <class S, class M, class A>
Fn<S, App<M, Pair<A, S>>> runStateT(const StateT<S, M, A>& m) {
  return m.run();
}
// runStateT m s, pending: nothing runs until the result is demanded.
template <class S, class M, class A>
App<M, Pair<A, S>> runStateT(const StateT<S, M, A>& m, Lazy<S> s) {
  return App<M, Pair<A, S>>(m.run().defer(std::move(s)));
}
// evalStateT m s = fmap fst (runStateT m s), through M's bind and return.
template <class S, class M, class A>
  requires Control::Monad::IsMonad<M>
App<M, A> evalStateT(const StateT<S, M, A>& m, Lazy<S> s) {
  return Control::Monad::liftM_by<M>(Fn<Pair<A, S>, A>([](const Pair<A, S>& p) { return Data::Tuple::fst(p); }),
                                     runStateT(m, std::move(s)));
}
template <class S, class M, class A>
  requires Control::Monad::IsMonad<M>
App<M, S> execStateT(const StateT<S, M, A>& m, Lazy<S> s) {
  return Control::Monad::liftM_by<M>(Fn<Pair<A, S>, S>([](const Pair<A, S>& p) { return Data::Tuple::snd(p); }),
                                     runStateT(m, std::move(s)));
}

namespace detail {

template <class S, class M, class B, class Body>
StateT<S, M, B> make(Body body) {
  return StateT<S, M, B>(Fn<S, App<M, Pair<B, S>>>(std::move(body)));
}

// The components of a pending pair, each selected when demanded.
template <class A, class S>
Lazy<A> first_of(Lazy<Pair<A, S>> p) {
  return core::delay<A>([p = std::move(p)] { return Data::Tuple::fst(p.force()); });
}
template <class A, class S>
Lazy<S> second_of(Lazy<Pair<A, S>> p) {
  return core::delay<S>([p = std::move(p)] { return Data::Tuple::snd(p.force()); });
}

// \~(a, s') -> runStateT (k a) s'
template <class S, class M, class A, class B>
Fn<Pair<A, S>, App<M, Pair<B, S>>> continue_with(Fn<A, StateT<S, M, B>> k) {
  return Fn<Pair<A, S>, App<M, Pair<B, S>>>([k = std::move(k)](Lazy<Pair<A, S>> p) {
    StateT<S, M, B> next(k.call(first_of(p)));
    return next.run().call(second_of(std::move(p)));
  });
}

// lift m = StateT (\s -> m >>= \a -> return (a, s))
template <class S, class M, class A>
StateT<S, M, A> lift(App<M, A> m) {
  return make<S, M, A>([m = std::move(m)](Lazy<S> s) {
    return Control::Monad::Monad<M>::bind(m, Fn<A, App<M, Pair<A, S>>>([s](Lazy<A> a) {
                                            return Control::Monad::Monad<M>::return_(
                                                Lazy<Pair<A, S>>(Data::Tuple::pair(a, s)));
                                          }));
  });
}

}  // namespace detail

}  // namespace Control::Monad::Trans::State::Lazy

// The instance code below names the namespace through this alias.
namespace StateLazyNs = ::Control::Monad::Trans::State::Lazy;

// fmap f m = StateT (fmap (\~(a, s') -> (f a, s')) . runStateT m)
template <class S, class M>
  requires Data::Functor::IsFunctor<M>
struct Data::Functor::Functor<StateLazyNs::StateTF<S, M>> : FunctorDefaults<StateLazyNs::StateTF<S, M>> {
  template <class A, class B>
  static StateLazyNs::StateT<S, M, B> fmap(Fn<A, B> f, StateLazyNs::StateT<S, M, A> m) {
    using PA = Data::Tuple::Pair<A, S>;
    using PB = Data::Tuple::Pair<B, S>;
    Fn<PA, PB> each([f](Lazy<PA> p) {
      return Data::Tuple::pair(f.defer(StateLazyNs::detail::first_of(p)), StateLazyNs::detail::second_of(p));
    });
    return StateLazyNs::detail::make<S, M, B>(
        [each, m = std::move(m)](Lazy<S> s) { return Functor<M>::fmap(each, runStateT(m, s)); });
  }
};

// pure a = StateT (\s -> return (a, s));  <*> through >>=, so the state
// passes from the function's step to the argument's.
template <class S, class M>
  requires Control::Monad::IsMonad<M>
struct Control::Applicative::Applicative<StateLazyNs::StateTF<S, M>>
    : ApplicativeDefaults<StateLazyNs::StateTF<S, M>> {
  template <class A>
  using St = StateLazyNs::StateT<S, M, A>;

  template <class A>
  static St<A> pure(Lazy<A> a) {
    return StateLazyNs::detail::make<S, M, A>([a = std::move(a)](Lazy<S> s) {
      return Control::Monad::Monad<M>::return_(Lazy<Data::Tuple::Pair<A, S>>(Data::Tuple::pair(a, s)));
    });
  }
  // mf <*> mx = mf >>= \f -> fmap f mx
  template <class A, class B>
  static St<B> ap(St<Fn<A, B>> mf, St<A> mx) {
    return Control::Monad::Monad<StateLazyNs::StateTF<S, M>>::bind(
        std::move(mf), Fn<Fn<A, B>, St<B>>([mx](Lazy<Fn<A, B>> f) {
          Fn<A, B> g([f](Lazy<A> a) { return f.force().call(a); });
          return Data::Functor::Functor<StateLazyNs::StateTF<S, M>>::fmap(std::move(g), mx);
        }));
  }
};

// m >>= k = StateT (\s -> runStateT m s >>= \~(a, s') -> runStateT (k a) s')
template <class S, class M>
  requires Control::Monad::IsMonad<M>
struct Control::Monad::Monad<StateLazyNs::StateTF<S, M>> : MonadDefaults<StateLazyNs::StateTF<S, M>> {
  template <class A, class B>
  static StateLazyNs::StateT<S, M, B> bind(StateLazyNs::StateT<S, M, A> m,
                                           Fn<A, StateLazyNs::StateT<S, M, B>> k) {
    return StateLazyNs::detail::make<S, M, B>(
        [m = std::move(m), step = StateLazyNs::detail::continue_with(std::move(k))](Lazy<S> s) {
          return Monad<M>::bind(runStateT(m, s), step);
        });
  }
};

// empty = StateT (const empty);  m <|> n = StateT (\s -> m s <|> n s)
template <class S, class M>
  requires Control::Monad::IsMonadPlus<M>
struct Control::Applicative::Alternative<StateLazyNs::StateTF<S, M>>
    : AlternativeDefaults<StateLazyNs::StateTF<S, M>> {
  template <class A>
  static StateLazyNs::StateT<S, M, A> empty() {
    return StateLazyNs::detail::make<S, M, A>(
        [](Lazy<S>) { return Control::Monad::MonadPlus<M>::template mzero<Data::Tuple::Pair<A, S>>(); });
  }
  template <class A>
  static StateLazyNs::StateT<S, M, A> orElse(StateLazyNs::StateT<S, M, A> m, StateLazyNs::StateT<S, M, A> n) {
    return StateLazyNs::detail::make<S, M, A>([m = std::move(m), n = std::move(n)](Lazy<S> s) {
      return Control::Monad::MonadPlus<M>::mplus(runStateT(m, s), runStateT(n, s));
    });
  }
};

template <class S, class M>
  requires Control::Monad::IsMonadPlus<M>
struct Control::Monad::MonadPlus<StateLazyNs::StateTF<S, M>> : MonadPlusDefaults<StateLazyNs::StateTF<S, M>> {};

// mfix f = StateT (\s -> mfix (\~(a, _) -> runStateT (f a) s))
template <class S, class M>
  requires Control::Monad::Fix::IsMonadFix<M>
struct Control::Monad::Fix::MonadFix<StateLazyNs::StateTF<S, M>> {
  using monad = Control::Monad::Monad<StateLazyNs::StateTF<S, M>>;
  template <class A>
  static StateLazyNs::StateT<S, M, A> mfix(Fn<A, StateLazyNs::StateT<S, M, A>> f) {
    using P = Data::Tuple::Pair<A, S>;
    return StateLazyNs::detail::make<S, M, A>([f = std::move(f)](Lazy<S> s) {
      return MonadFix<M>::mfix(Fn<P, core::App<M, P>>([f, s](Lazy<P> p) {
        return StateLazyNs::StateT<S, M, A>(f.call(StateLazyNs::detail::first_of(std::move(p)))).run().call(s);
      }));
    });
  }
};

// state f = StateT (return . f): the pair f s is what the step yields.
template <class S, class M>
  requires Control::Monad::IsMonad<M>
struct Control::Monad::State::Class::MonadState<S, StateLazyNs::StateTF<S, M>> {
  using monad = Control::Monad::Monad<StateLazyNs::StateTF<S, M>>;
  template <class A>
  using St = StateLazyNs::StateT<S, M, A>;
  using UnitPair = Data::Tuple::Pair<std::monostate, S>;

  static St<S> get() {
    return StateLazyNs::detail::make<S, M, S>([](Lazy<S> s) {
      return Control::Monad::Monad<M>::return_(Lazy<Data::Tuple::Pair<S, S>>(Data::Tuple::pair(s, s)));
    });
  }
  static St<std::monostate> put(Lazy<S> s) {
    return StateLazyNs::detail::make<S, M, std::monostate>([s = std::move(s)](Lazy<S>) {
      return Control::Monad::Monad<M>::return_(
          Lazy<UnitPair>(Data::Tuple::pair(Lazy<std::monostate>(std::monostate{}), s)));
    });
  }
  template <class A>
  static St<A> state(Fn<S, Data::Tuple::Pair<A, S>> f) {
    return StateLazyNs::detail::make<S, M, A>(
        [f = std::move(f)](Lazy<S> s) { return Control::Monad::Monad<M>::return_(f.defer(s)); });
  }
};

template <class S>
struct Control::Monad::Trans::Class::MonadTrans<StateLazyNs::StateTTrans<S>> {
  template <class M, class A>
  static StateLazyNs::StateT<S, M, A> lift(core::App<M, A> m) {
    return StateLazyNs::detail::lift<S, M, A>(std::move(m));
  }
};

// ask = lift ask;  local f m = StateT (local f . runStateT m);  reader = lift . reader
template <class R, class S, class M>
  requires Control::Monad::Reader::Class::IsMonadReader<R, M>
struct Control::Monad::Reader::Class::MonadReader<R, StateLazyNs::StateTF<S, M>> {
  using monad = Control::Monad::Monad<StateLazyNs::StateTF<S, M>>;
  template <class A>
  using St = StateLazyNs::StateT<S, M, A>;

  static St<R> ask() { return StateLazyNs::detail::lift<S, M, R>(MonadReader<R, M>::ask()); }
  template <class A>
  static St<A> local(Fn<R, R> f, St<A> m) {
    return StateLazyNs::detail::make<S, M, A>([f = std::move(f), m = std::move(m)](Lazy<S> s) {
      return MonadReader<R, M>::local(f, runStateT(m, s));
    });
  }
  template <class A>
  static St<A> reader(Fn<R, A> f) {
    return StateLazyNs::detail::lift<S, M, A>(MonadReader<R, M>::reader(std::move(f)));
  }
};

template <class S, class M>
  requires Control::Monad::IO::Class::IsMonadIO<M>
struct Control::Monad::IO::Class::MonadIO<StateLazyNs::StateTF<S, M>> {
  using monad = Control::Monad::Monad<StateLazyNs::StateTF<S, M>>;
  template <class A>
  static StateLazyNs::StateT<S, M, A> liftIO(System::IO::IO<A> io) {
    return StateLazyNs::detail::lift<S, M, A>(MonadIO<M>::liftIO(std::move(io)));
  }
};

template <class S, class M>
  requires Control::Monad::Fail::IsMonadFail<M>
struct Control::Monad::Fail::MonadFail<StateLazyNs::StateTF<S, M>> {
  using monad = Control::Monad::Monad<StateLazyNs::StateTF<S, M>>;
  // fail s = StateT (\_ -> fail s)
  template <class A>
  static StateLazyNs::StateT<S, M, A> fail(const std::string& message) {
    return StateLazyNs::detail::make<S, M, A>(
        [message](Lazy<S>) { return MonadFail<M>::template fail<Data::Tuple::Pair<A, S>>(message); });
  }
};
