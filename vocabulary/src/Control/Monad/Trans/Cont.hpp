// The continuation monad transformer: ContT<R, M, A> is a function from a
// continuation (A -> M R) to an M R.  Cont<R, A> is ContT over Identity.
//
//   tag ContTF<R, M>;  transformer tag ContTTrans<R> (apply<M> = ContTF<R, M>)
//   contT(f), runContT(m, k), evalContT(m), resetT(m), shiftT(f),
//   cont(f), runCont(m, k), evalCont(m)
//
// Instances: Functor, Applicative, Monad and MonadCont for every M (only
// evalContT, resetT and lift need M's Monad); MonadTrans.
//
// Every step hands the continuation on in tail position as a pending
// application (Fn::defer), so a chain of binds nested a million deep runs in
// bounded stack: each step returns before the next one starts.
#pragma once

#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Cont/Class.hpp"
#include "Control/Monad/Trans/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Identity.hpp"

namespace Control::Monad::Trans::Cont {

using core::App;
using core::Fn;
using core::Lazy;

template <class R, class M>
struct ContTF;

template <class R, class M, class A>
class ContT : public core::Data<core::FnRef> {
 public:
  using tag = ContTF<R, M>;
  using elem = A;
  using continuation = Fn<A, App<M, R>>;
  using function_type = Fn<continuation, App<M, R>>;
  using Data::Data;

  // ContT f (f is not forced).
  explicit ContT(function_type f) : Data(std::move(f).take_cell()) {}

  function_type run() const& { return function_type(cell_ref()); }
  function_type run() && { return function_type(std::move(*this).take_cell()); }
};

template <class R, class M>
struct ContTF {
  template <class A>
  using apply = ContT<R, M, A>;
};

template <class R>
struct ContTTrans {
  template <class M>
  using apply = ContTF<R, M>;
};

template <class R, class A>
using Cont = ContT<R, Data::Functor::Identity::IdentityF, A>;

// runContT m k, pending: nothing runs until the result is demanded.
template <class R, class M, class A>
App<M, R> runContT(const ContT<R, M, A>& m, Fn<A, App<M, R>> k) {
  return App<M, R>(m.run().defer(Lazy<Fn<A, App<M, R>>>(std::move(k))));
}

// evalContT m = runContT m return
template <class R, class M>
App<M, R> evalContT(const ContT<R, M, R>& m) {
  return runContT(m, Fn<R, App<M, R>>([](Lazy<R> r) { return Control::Monad::Monad<M>::return_(r); }));
}

// cont f = ContT (\c -> Identity (f (runIdentity . c)))
template <class R, class A>
Cont<R, A> cont(Fn<Fn<A, R>, R> f) {
  using Id = Data::Functor::Identity::Identity<R>;
  return Cont<R, A>(Fn<Fn<A, Id>, Id>([f = std::move(f)](Lazy<Fn<A, Id>> c) {
    auto k = Fn<A, R>([c](Lazy<A> a) -> Lazy<R> { return Data::Functor::Identity::runIdentity(Id(c.force().call(a))); });
    return Data::Functor::Identity::identity(f.defer(Lazy<Fn<A, R>>(std::move(k))));
  }));
}

// runCont m k = runIdentity (runContT m (Identity . k))
template <class R, class A>
Lazy<R> runCont(const Cont<R, A>& m, Fn<A, R> k) {
  using Id = Data::Functor::Identity::Identity<R>;
  auto c = Fn<A, Id>([k = std::move(k)](Lazy<A> a) { return Data::Functor::Identity::identity(k.defer(a)); });
  return Data::Functor::Identity::runIdentity(runContT(m, std::move(c)));
}

template <class R>
Lazy<R> evalCont(const Cont<R, R>& m) {
  return runCont(m, core::id<R>());
}

namespace detail {

// ContT (\c -> body(c)), body returning an App<M, R> or its Lazy.
template <class R, class M, class A, class Body>
ContT<R, M, A> make(Body body) {
  return ContT<R, M, A>(typename ContT<R, M, A>::function_type(std::move(body)));
}

}  // namespace detail

// resetT m = lift (evalContT m): the continuations captured inside m end at
// the reset.
template <class R2, class R, class M>
ContT<R2, M, R> resetT(ContT<R, M, R> m) {
  return detail::make<R2, M, R>([m = std::move(m)](Lazy<Fn<R, App<M, R2>>> c) {
    return Control::Monad::Monad<M>::bind(evalContT(m), c.force());
  });
}

// shiftT f = ContT (evalContT . f): f receives the continuation up to the
// enclosing reset as an ordinary function.
template <class R, class M, class A>
ContT<R, M, A> shiftT(Fn<Fn<A, App<M, R>>, ContT<R, M, R>> f) {
  return detail::make<R, M, A>([f = std::move(f)](Lazy<Fn<A, App<M, R>>> c) {
    return evalContT(ContT<R, M, R>(f.call(c)));
  });
}

}  // namespace Control::Monad::Trans::Cont

// ===========================================================================
// Instances

template <class R, class M>
struct Data::Functor::Functor<Control::Monad::Trans::Cont::ContTF<R, M>>
    : FunctorDefaults<Control::Monad::Trans::Cont::ContTF<R, M>> {
  // fmap f m = ContT (\c -> runContT m (c . f))
  template <class A, class B>
  static Control::Monad::Trans::Cont::ContT<R, M, B> fmap(Fn<A, B> f, Control::Monad::Trans::Cont::ContT<R, M, A> m) {
    using MR = core::App<M, R>;
    return Control::Monad::Trans::Cont::detail::make<R, M, B>([f = std::move(f), m = std::move(m)](core::Lazy<Fn<B, MR>> c) {
      return m.run().defer(core::Lazy<Fn<A, MR>>(core::compose(c.force(), f)));
    });
  }
};

template <class R, class M>
struct Control::Applicative::Applicative<Control::Monad::Trans::Cont::ContTF<R, M>>
    : ApplicativeDefaults<Control::Monad::Trans::Cont::ContTF<R, M>> {
  template <class A>
  using CT = Control::Monad::Trans::Cont::ContT<R, M, A>;
  using MR = core::App<M, R>;
  // pure x = ContT ($ x)
  template <class A>
  static CT<A> pure(core::Lazy<A> a) {
    return Control::Monad::Trans::Cont::detail::make<R, M, A>(
        [a = std::move(a)](core::Lazy<Fn<A, MR>> c) { return c.force().defer(a); });
  }
  // f <*> v = ContT (\c -> runContT f (\g -> runContT v (c . g)))
  template <class A, class B>
  static CT<B> ap(CT<Fn<A, B>> mf, CT<A> mv) {
    return Control::Monad::Trans::Cont::detail::make<R, M, B>([mf = std::move(mf), mv = std::move(mv)](core::Lazy<Fn<B, MR>> c) {
      auto k = Fn<Fn<A, B>, MR>([mv, c](core::Lazy<Fn<A, B>> g) {
        return mv.run().defer(core::Lazy<Fn<A, MR>>(core::compose(c.force(), g.force())));
      });
      return mf.run().defer(core::Lazy<Fn<Fn<A, B>, MR>>(std::move(k)));
    });
  }
};

template <class R, class M>
struct Control::Monad::Monad<Control::Monad::Trans::Cont::ContTF<R, M>>
    : MonadDefaults<Control::Monad::Trans::Cont::ContTF<R, M>> {
  template <class A>
  using CT = Control::Monad::Trans::Cont::ContT<R, M, A>;
  using MR = core::App<M, R>;
  // m >>= k = ContT (\c -> runContT m (\x -> runContT (k x) c))
  template <class A, class B>
  static CT<B> bind(CT<A> m, Fn<A, CT<B>> k) {
    return Control::Monad::Trans::Cont::detail::make<R, M, B>([m = std::move(m), k = std::move(k)](core::Lazy<Fn<B, MR>> c) {
      auto next = Fn<A, MR>([k, c](core::Lazy<A> x) { return CT<B>(k.call(x)).run().defer(c); });
      return m.run().defer(core::Lazy<Fn<A, MR>>(std::move(next)));
    });
  }
};

template <class R, class M>
struct Control::Monad::Cont::Class::MonadCont<Control::Monad::Trans::Cont::ContTF<R, M>> {
  template <class A>
  using CT = Control::Monad::Trans::Cont::ContT<R, M, A>;
  using MR = core::App<M, R>;
  // callCC f = ContT (\c -> runContT (f (\x -> ContT (\_ -> c x))) c)
  template <class A, class B>
  static CT<A> callCC(Fn<Fn<A, CT<B>>, CT<A>> f) {
    return Control::Monad::Trans::Cont::detail::make<R, M, A>([f = std::move(f)](core::Lazy<Fn<A, MR>> c) {
      auto escape = Fn<A, CT<B>>([c](core::Lazy<A> x) {
        return Control::Monad::Trans::Cont::detail::make<R, M, B>(
            [c, x](core::Lazy<Fn<B, MR>>) { return c.force().defer(x); });
      });
      return CT<A>(f.call(core::Lazy<Fn<A, CT<B>>>(std::move(escape)))).run().defer(c);
    });
  }
};

template <class R>
struct Control::Monad::Trans::Class::MonadTrans<Control::Monad::Trans::Cont::ContTTrans<R>> {
  // lift m = ContT (m >>=)
  template <class M, class A>
  static Control::Monad::Trans::Cont::ContT<R, M, A> lift(core::App<M, A> m) {
    using MR = core::App<M, R>;
    return Control::Monad::Trans::Cont::detail::make<R, M, A>(
        [m = std::move(m)](core::Lazy<Fn<A, MR>> c) { return Control::Monad::Monad<M>::bind(m, c.force()); });
  }
};
