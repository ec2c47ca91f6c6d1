// The state monad transformer, written once for its two forms:
// Control/Monad/Trans/State/Lazy.hpp and Control/Monad/Trans/State/Strict.hpp
// name them (StateT<S, M, A> there is StateT<S, M, A, Strict> here).
//
// A StateT<S, M, A, Strict> is a function from a state S to an
// App<M, Pair<A, S>>.  It shares the cell of the function it wraps, like
// ReaderT, and every operation builds a new function and runs nothing.  The
// two forms differ in how a step's pair is taken apart by >>= and fmap:
//
//   lazy:   m >>= k hands k the result and the next state as pending
//           selections of the pair, which is never forced before one of its
//           components is demanded (a computation may use a state or result
//           it has not produced yet; a step nobody demands is not run);
//   strict: m >>= k forces the pair (to its constructor, not its components)
//           before it runs k, so the steps run in order as the chain runs.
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

namespace Control::Monad::Trans::State::Internal {

using core::App;
using core::Fn;
using core::Lazy;
using Data::Tuple::Pair;

template <class S, class M, bool Strict>
struct StateTF;

template <class S, class M, class A, bool Strict>
class StateT : public core::Data<core::FnRef> {
 public:
  using tag = StateTF<S, M, Strict>;
  using elem = A;
  using function_type = Fn<S, App<M, Pair<A, S>>>;
  using Data::Data;

  // StateT f (f is not forced).
  explicit StateT(function_type f) : Data(std::move(f).take_cell()) {}

  function_type run() const& { return function_type(cell_ref()); }
};

template <class S, class M, bool Strict>
struct StateTF {
  template <class A>
  using apply = StateT<S, M, A, Strict>;
};

template <class S, bool Strict>
struct StateTTrans {
  template <class M>
  using apply = StateTF<S, M, Strict>;
};

// StateT f with the types taken from f.
template <bool Strict, class S, class MP>
auto stateT(Fn<S, MP> f) {
  using A = typename Data::Tuple::PairParts<core::ElemOf<MP>>::first;
  return StateT<S, core::TagOf<MP>, A, Strict>(std::move(f));
}

template <class S, class M, class A, bool Strict>
Fn<S, App<M, Pair<A, S>>> runStateT(const StateT<S, M, A, Strict>& m) {
  return m.run();
}
// runStateT m s, pending: nothing runs until the result is demanded.
template <class S, class M, class A, bool Strict>
App<M, Pair<A, S>> runStateT(const StateT<S, M, A, Strict>& m, Lazy<S> s) {
  return App<M, Pair<A, S>>(m.run().defer(std::move(s)));
}
// evalStateT m s = fmap fst (runStateT m s), through M's bind and return.
template <class S, class M, class A, bool Strict>
  requires Control::Monad::IsMonad<M>
App<M, A> evalStateT(const StateT<S, M, A, Strict>& m, Lazy<S> s) {
  return Control::Monad::liftM_by<M>(Fn<Pair<A, S>, A>([](const Pair<A, S>& p) { return Data::Tuple::fst(p); }),
                                     runStateT(m, std::move(s)));
}
template <class S, class M, class A, bool Strict>
  requires Control::Monad::IsMonad<M>
App<M, S> execStateT(const StateT<S, M, A, Strict>& m, Lazy<S> s) {
  return Control::Monad::liftM_by<M>(Fn<Pair<A, S>, S>([](const Pair<A, S>& p) { return Data::Tuple::snd(p); }),
                                     runStateT(m, std::move(s)));
}

namespace detail {

template <class S, class M, class B, bool Strict, class Body>
StateT<S, M, B, Strict> make(Body body) {
  return StateT<S, M, B, Strict>(Fn<S, App<M, Pair<B, S>>>(std::move(body)));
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

// lazy: \~(a, s') -> runStateT (k a) s'    strict: \(a, s') -> runStateT (k a) s'
template <class S, class M, class A, class B, bool Strict>
Fn<Pair<A, S>, App<M, Pair<B, S>>> continue_with(Fn<A, StateT<S, M, B, Strict>> k) {
  if constexpr (Strict) {
    return Fn<Pair<A, S>, App<M, Pair<B, S>>>([k = std::move(k)](const Pair<A, S>& p) {
      StateT<S, M, B, Strict> next(k.call(Data::Tuple::fst(p)));
      return next.run().call(Data::Tuple::snd(p));
    });
  } else {
    return Fn<Pair<A, S>, App<M, Pair<B, S>>>([k = std::move(k)](Lazy<Pair<A, S>> p) {
      StateT<S, M, B, Strict> next(k.call(first_of(p)));
      return next.run().call(second_of(std::move(p)));
    });
  }
}

// lift m = StateT (\s -> m >>= \a -> return (a, s))
template <class S, class M, class A, bool Strict>
StateT<S, M, A, Strict> lift(App<M, A> m) {
  return make<S, M, A, Strict>([m = std::move(m)](Lazy<S> s) {
    return Control::Monad::Monad<M>::bind(m, Fn<A, App<M, Pair<A, S>>>([s](Lazy<A> a) {
                                            return Control::Monad::Monad<M>::return_(
                                                Lazy<Pair<A, S>>(Data::Tuple::pair(a, s)));
                                          }));
  });
}

}  // namespace detail

}  // namespace Control::Monad::Trans::State::Internal

// The instance code below names the namespace through this alias.
namespace StateNs = ::Control::Monad::Trans::State::Internal;

// fmap f m = StateT (fmap (\~(a, s') -> (f a, s')) . runStateT m), the
// pattern strict (\(a, s')) in the strict form.
template <class S, class M, bool Strict>
  requires Data::Functor::IsFunctor<M>
struct Data::Functor::Functor<StateNs::StateTF<S, M, Strict>> : FunctorDefaults<StateNs::StateTF<S, M, Strict>> {
  template <class A, class B>
  static StateNs::StateT<S, M, B, Strict> fmap(Fn<A, B> f, StateNs::StateT<S, M, A, Strict> m) {
    using PA = Data::Tuple::Pair<A, S>;
    using PB = Data::Tuple::Pair<B, S>;
    Fn<PA, PB> each = [&] {
      if constexpr (Strict) {
        return Fn<PA, PB>([f](const PA& p) { return Data::Tuple::pair(f.defer(Data::Tuple::fst(p)), Data::Tuple::snd(p)); });
      } else {
        return Fn<PA, PB>([f](Lazy<PA> p) {
          return Data::Tuple::pair(f.defer(StateNs::detail::first_of(p)), StateNs::detail::second_of(p));
        });
      }
    }();
    return StateNs::detail::make<S, M, B, Strict>(
        [each, m = std::move(m)](Lazy<S> s) { return Functor<M>::fmap(each, runStateT(m, s)); });
  }
};

// pure a = StateT (\s -> return (a, s));  <*> through >>=, so the state
// passes from the function's step to the argument's.
template <class S, class M, bool Strict>
  requires Control::Monad::IsMonad<M>
struct Control::Applicative::Applicative<StateNs::StateTF<S, M, Strict>>
    : ApplicativeDefaults<StateNs::StateTF<S, M, Strict>> {
  template <class A>
  using St = StateNs::StateT<S, M, A, Strict>;

  template <class A>
  static St<A> pure(Lazy<A> a) {
    return StateNs::detail::make<S, M, A, Strict>([a = std::move(a)](Lazy<S> s) {
      return Control::Monad::Monad<M>::return_(Lazy<Data::Tuple::Pair<A, S>>(Data::Tuple::pair(a, s)));
    });
  }
  // mf <*> mx = mf >>= \f -> fmap f mx
  template <class A, class B>
  static St<B> ap(St<Fn<A, B>> mf, St<A> mx) {
    return Control::Monad::Monad<StateNs::StateTF<S, M, Strict>>::bind(
        std::move(mf), Fn<Fn<A, B>, St<B>>([mx](Lazy<Fn<A, B>> f) {
          Fn<A, B> g([f](Lazy<A> a) { return f.force().call(a); });
          return Data::Functor::Functor<StateNs::StateTF<S, M, Strict>>::fmap(std::move(g), mx);
        }));
  }
};

// m >>= k = StateT (\s -> runStateT m s >>= \~(a, s') -> runStateT (k a) s')
template <class S, class M, bool Strict>
  requires Control::Monad::IsMonad<M>
struct Control::Monad::Monad<StateNs::StateTF<S, M, Strict>> : MonadDefaults<StateNs::StateTF<S, M, Strict>> {
  template <class A, class B>
  static StateNs::StateT<S, M, B, Strict> bind(StateNs::StateT<S, M, A, Strict> m,
                                           Fn<A, StateNs::StateT<S, M, B, Strict>> k) {
    return StateNs::detail::make<S, M, B, Strict>(
        [m = std::move(m), step = StateNs::detail::continue_with(std::move(k))](Lazy<S> s) {
          return Monad<M>::bind(runStateT(m, s), step);
        });
  }
};

// empty = StateT (const empty);  m <|> n = StateT (\s -> m s <|> n s)
template <class S, class M, bool Strict>
  requires Control::Monad::IsMonadPlus<M>
struct Control::Applicative::Alternative<StateNs::StateTF<S, M, Strict>>
    : AlternativeDefaults<StateNs::StateTF<S, M, Strict>> {
  template <class A>
  static StateNs::StateT<S, M, A, Strict> empty() {
    return StateNs::detail::make<S, M, A, Strict>(
        [](Lazy<S>) { return Control::Monad::MonadPlus<M>::template mzero<Data::Tuple::Pair<A, S>>(); });
  }
  template <class A>
  static StateNs::StateT<S, M, A, Strict> orElse(StateNs::StateT<S, M, A, Strict> m, StateNs::StateT<S, M, A, Strict> n) {
    return StateNs::detail::make<S, M, A, Strict>([m = std::move(m), n = std::move(n)](Lazy<S> s) {
      return Control::Monad::MonadPlus<M>::mplus(runStateT(m, s), runStateT(n, s));
    });
  }
};

template <class S, class M, bool Strict>
  requires Control::Monad::IsMonadPlus<M>
struct Control::Monad::MonadPlus<StateNs::StateTF<S, M, Strict>> : MonadPlusDefaults<StateNs::StateTF<S, M, Strict>> {};

// mfix f = StateT (\s -> mfix (\~(a, _) -> runStateT (f a) s))
template <class S, class M, bool Strict>
  requires Control::Monad::Fix::IsMonadFix<M>
struct Control::Monad::Fix::MonadFix<StateNs::StateTF<S, M, Strict>> {
  using monad = Control::Monad::Monad<StateNs::StateTF<S, M, Strict>>;
  template <class A>
  static StateNs::StateT<S, M, A, Strict> mfix(Fn<A, StateNs::StateT<S, M, A, Strict>> f) {
    using P = Data::Tuple::Pair<A, S>;
    return StateNs::detail::make<S, M, A, Strict>([f = std::move(f)](Lazy<S> s) {
      return MonadFix<M>::mfix(Fn<P, core::App<M, P>>([f, s](Lazy<P> p) {
        return StateNs::StateT<S, M, A, Strict>(f.call(StateNs::detail::first_of(std::move(p)))).run().call(s);
      }));
    });
  }
};

// state f = StateT (return . f): the pair f s is what the step yields.
template <class S, class M, bool Strict>
  requires Control::Monad::IsMonad<M>
struct Control::Monad::State::Class::MonadState<S, StateNs::StateTF<S, M, Strict>> {
  using monad = Control::Monad::Monad<StateNs::StateTF<S, M, Strict>>;
  template <class A>
  using St = StateNs::StateT<S, M, A, Strict>;
  using UnitPair = Data::Tuple::Pair<std::monostate, S>;

  static St<S> get() {
    return StateNs::detail::make<S, M, S, Strict>([](Lazy<S> s) {
      return Control::Monad::Monad<M>::return_(Lazy<Data::Tuple::Pair<S, S>>(Data::Tuple::pair(s, s)));
    });
  }
  static St<std::monostate> put(Lazy<S> s) {
    return StateNs::detail::make<S, M, std::monostate, Strict>([s = std::move(s)](Lazy<S>) {
      return Control::Monad::Monad<M>::return_(
          Lazy<UnitPair>(Data::Tuple::pair(Lazy<std::monostate>(std::monostate{}), s)));
    });
  }
  template <class A>
  static St<A> state(Fn<S, Data::Tuple::Pair<A, S>> f) {
    return StateNs::detail::make<S, M, A, Strict>(
        [f = std::move(f)](Lazy<S> s) { return Control::Monad::Monad<M>::return_(f.defer(s)); });
  }
};

template <class S, bool Strict>
struct Control::Monad::Trans::Class::MonadTrans<StateNs::StateTTrans<S, Strict>> {
  template <class M, class A>
  static StateNs::StateT<S, M, A, Strict> lift(core::App<M, A> m) {
    return StateNs::detail::lift<S, M, A, Strict>(std::move(m));
  }
};

// ask = lift ask;  local f m = StateT (local f . runStateT m);  reader = lift . reader
template <class R, class S, class M, bool Strict>
  requires Control::Monad::Reader::Class::IsMonadReader<R, M>
struct Control::Monad::Reader::Class::MonadReader<R, StateNs::StateTF<S, M, Strict>> {
  using monad = Control::Monad::Monad<StateNs::StateTF<S, M, Strict>>;
  template <class A>
  using St = StateNs::StateT<S, M, A, Strict>;

  static St<R> ask() { return StateNs::detail::lift<S, M, R, Strict>(MonadReader<R, M>::ask()); }
  template <class A>
  static St<A> local(Fn<R, R> f, St<A> m) {
    return StateNs::detail::make<S, M, A, Strict>([f = std::move(f), m = std::move(m)](Lazy<S> s) {
      return MonadReader<R, M>::local(f, runStateT(m, s));
    });
  }
  template <class A>
  static St<A> reader(Fn<R, A> f) {
    return StateNs::detail::lift<S, M, A, Strict>(MonadReader<R, M>::reader(std::move(f)));
  }
};

template <class S, class M, bool Strict>
  requires Control::Monad::IO::Class::IsMonadIO<M>
struct Control::Monad::IO::Class::MonadIO<StateNs::StateTF<S, M, Strict>> {
  using monad = Control::Monad::Monad<StateNs::StateTF<S, M, Strict>>;
  template <class A>
  static StateNs::StateT<S, M, A, Strict> liftIO(System::IO::IO<A> io) {
    return StateNs::detail::lift<S, M, A, Strict>(MonadIO<M>::liftIO(std::move(io)));
  }
};

template <class S, class M, bool Strict>
  requires Control::Monad::Fail::IsMonadFail<M>
struct Control::Monad::Fail::MonadFail<StateNs::StateTF<S, M, Strict>> {
  using monad = Control::Monad::Monad<StateNs::StateTF<S, M, Strict>>;
  // fail s = StateT (\_ -> fail s)
  template <class A>
  static StateNs::StateT<S, M, A, Strict> fail(const std::string& message) {
    return StateNs::detail::make<S, M, A, Strict>(
        [message](Lazy<S>) { return MonadFail<M>::template fail<Data::Tuple::Pair<A, S>>(message); });
  }
};
