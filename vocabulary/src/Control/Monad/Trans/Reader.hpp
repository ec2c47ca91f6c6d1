// The reader monad transformer: ReaderT<E, M, A> is a function from an
// environment E to an App<M, A>.
//
// A ReaderT shares the cell of the function it wraps (the function value
// itself: core::Fn is a data type): wrapping and unwrapping allocate nothing
// and force nothing.  Every operation builds a new function and runs
// nothing; applied to an environment, it hands M the operands' results as
// pending applications (each operand's function is run at the environment
// only if M demands its result), and the environment reaches every part as
// one shared cell, computed at most once and only if some part demands it.
//
//   tag ReaderTF<E, M>;  transformer tag ReaderTTrans<E> (apply<M> = ReaderTF<E, M>)
//
//   runReaderT(r) -> Fn<E, App<M, A>>        runReaderT(r, e) -> App<M, A>
//   ask<E, M>()                 ReaderT (\e -> return e)
//   local(f, r)                 ReaderT (runReaderT r . f)
//   reader<M>(f)                ReaderT (\e -> return (f e))
//
// Instances, each when M has the corresponding one: Functor, Applicative,
// Alternative, Monad, MonadPlus, MonadFix, Apply, Bind, Distributive;
// MonadReader<E, ReaderTF<E, M>> (M a monad) with the three functions above;
// MonadTrans for ReaderTTrans<E>.
#pragma once

#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Fix.hpp"
#include "Control/Monad/Reader/Class.hpp"
#include "Control/Monad/Trans/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Distributive.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"

namespace Control::Monad::Trans::Reader {

using core::App;
using core::Fn;
using core::Lazy;

template <class E, class M>
struct ReaderTF;

template <class E, class M, class A>
class ReaderT : public core::Data<core::FnRef> {
 public:
  using tag = ReaderTF<E, M>;
  using elem = A;
  using function_type = Fn<E, App<M, A>>;
  using Data::Data;

  // ReaderT f (f is not forced).
  explicit ReaderT(function_type f) : Data(std::move(f).take_cell()) {}

  function_type run() const& { return function_type(cell_ref()); }
  function_type run() && { return function_type(std::move(*this).take_cell()); }
};

template <class E, class M>
struct ReaderTF {
  template <class A>
  using apply = ReaderT<E, M, A>;
};

// The transformer: lift m = ReaderT (const m).
template <class E>
struct ReaderTTrans {
  template <class M>
  using apply = ReaderTF<E, M>;
};

template <class E, class M, class A>
Fn<E, App<M, A>> runReaderT(ReaderT<E, M, A> r) {
  return std::move(r).run();
}

// runReaderT r e, pending: nothing runs until the result is demanded.
template <class E, class M, class A>
App<M, A> runReaderT(const ReaderT<E, M, A>& r, Lazy<E> e) {
  return App<M, A>(r.run().defer(std::move(e)));
}

// ReaderT f with the types taken from f.
template <class E, class MA>
ReaderT<E, core::TagOf<MA>, core::ElemOf<MA>> readerT(Fn<E, MA> f) {
  return ReaderT<E, core::TagOf<MA>, core::ElemOf<MA>>(std::move(f));
}

// ask = ReaderT return
template <class E, class M>
ReaderT<E, M, E> ask() {
  return ReaderT<E, M, E>(Fn<E, App<M, E>>([](Lazy<E> e) { return Control::Monad::Monad<M>::return_(e); }));
}

// local f r = ReaderT (runReaderT r . f): one composition.
template <class E, class M, class A>
ReaderT<E, M, A> local(Fn<E, E> f, ReaderT<E, M, A> r) {
  return ReaderT<E, M, A>(core::compose(std::move(r).run(), f));
}

// reader f = ReaderT (return . f): f runs when the value is demanded.
template <class M, class E, class A>
ReaderT<E, M, A> reader(Fn<E, A> f) {
  return ReaderT<E, M, A>(
      Fn<E, App<M, A>>([f = std::move(f)](Lazy<E> e) { return Control::Monad::Monad<M>::return_(f.defer(e)); }));
}

namespace detail {

// ReaderT (\e -> body(e)), body returning an App<M, B>.
template <class E, class M, class B, class Body>
ReaderT<E, M, B> make(Body body) {
  return ReaderT<E, M, B>(Fn<E, App<M, B>>(std::move(body)));
}

// \a -> runReaderT (k a) e
template <class E, class M, class A, class B>
Fn<A, App<M, B>> at(Fn<A, ReaderT<E, M, B>> k, Lazy<E> e) {
  return Fn<A, App<M, B>>([k = std::move(k), e = std::move(e)](Lazy<A> a) {
    return App<M, B>(ReaderT<E, M, B>(k.call(std::move(a))).run().call(e));
  });
}

}  // namespace detail

}  // namespace Control::Monad::Trans::Reader

// fmap f r = ReaderT (fmap f . runReaderT r)
template <class E, class M>
  requires Data::Functor::IsFunctor<M>
struct Data::Functor::Functor<Control::Monad::Trans::Reader::ReaderTF<E, M>>
    : FunctorDefaults<Control::Monad::Trans::Reader::ReaderTF<E, M>> {
  template <class A>
  using R = Control::Monad::Trans::Reader::ReaderT<E, M, A>;

  template <class A, class B>
  static R<B> fmap(Fn<A, B> f, R<A> r) {
    return Control::Monad::Trans::Reader::detail::make<E, M, B>([f = std::move(f), r = std::move(r)](Lazy<E> e) {
      return Functor<M>::fmap(f, runReaderT(r, e));
    });
  }
};

// pure a = ReaderT (const (pure a));  f <*> v = ReaderT (\e -> f e <*> v e)
template <class E, class M>
  requires Control::Applicative::IsApplicative<M>
struct Control::Applicative::Applicative<Control::Monad::Trans::Reader::ReaderTF<E, M>> {
  using functor = Functor<Control::Monad::Trans::Reader::ReaderTF<E, M>>;
  template <class A>
  using R = Control::Monad::Trans::Reader::ReaderT<E, M, A>;

  template <class A>
  static R<A> pure(Lazy<A> a) {
    return R<A>(core::const_<E>(Lazy<App<M, A>>(Applicative<M>::pure(std::move(a)))));
  }
  template <class A, class B>
  static R<B> ap(R<Fn<A, B>> f, R<A> x) {
    return Control::Monad::Trans::Reader::detail::make<E, M, B>(
        [f = std::move(f), x = std::move(x)](Lazy<E> e) { return Applicative<M>::ap(runReaderT(f, e), runReaderT(x, e)); });
  }
  template <class A, class B, class C>
  static R<C> liftA2(Fn<A, Fn<B, C>> g, R<A> x, R<B> y) {
    return Control::Monad::Trans::Reader::detail::make<E, M, C>(
        [g = std::move(g), x = std::move(x), y = std::move(y)](Lazy<E> e) {
          return Applicative<M>::liftA2(g, runReaderT(x, e), runReaderT(y, e));
        });
  }
  template <class A, class B>
  static R<B> seqR(R<A> x, R<B> y) {
    return Control::Monad::Trans::Reader::detail::make<E, M, B>(
        [x = std::move(x), y = std::move(y)](Lazy<E> e) { return Applicative<M>::seqR(runReaderT(x, e), runReaderT(y, e)); });
  }
  template <class A, class B>
  static R<A> seqL(R<A> x, R<B> y) {
    return Control::Monad::Trans::Reader::detail::make<E, M, A>(
        [x = std::move(x), y = std::move(y)](Lazy<E> e) { return Applicative<M>::seqL(runReaderT(x, e), runReaderT(y, e)); });
  }
};

// empty = ReaderT (const empty);  m <|> n = ReaderT (\e -> m e <|> n e)
template <class E, class M>
  requires Control::Applicative::IsAlternative<M>
struct Control::Applicative::Alternative<Control::Monad::Trans::Reader::ReaderTF<E, M>>
    : AlternativeDefaults<Control::Monad::Trans::Reader::ReaderTF<E, M>> {
  template <class A>
  using R = Control::Monad::Trans::Reader::ReaderT<E, M, A>;

  template <class A>
  static R<A> empty() {
    return R<A>(core::const_<E>(Lazy<App<M, A>>(Alternative<M>::template empty<A>())));
  }
  template <class A>
  static R<A> orElse(R<A> a, R<A> b) {
    return Control::Monad::Trans::Reader::detail::make<E, M, A>(
        [a = std::move(a), b = std::move(b)](Lazy<E> e) { return Alternative<M>::orElse(runReaderT(a, e), runReaderT(b, e)); });
  }
};

// m >>= k = ReaderT (\e -> runReaderT m e >>= \a -> runReaderT (k a) e)
template <class E, class M>
  requires Control::Monad::IsMonad<M>
struct Control::Monad::Monad<Control::Monad::Trans::Reader::ReaderTF<E, M>> {
  using applicative = Control::Applicative::Applicative<Control::Monad::Trans::Reader::ReaderTF<E, M>>;
  template <class A>
  using R = Control::Monad::Trans::Reader::ReaderT<E, M, A>;

  template <class A, class B>
  static R<B> bind(R<A> m, Fn<A, R<B>> k) {
    return Control::Monad::Trans::Reader::detail::make<E, M, B>([m = std::move(m), k = std::move(k)](Lazy<E> e) {
      return Monad<M>::bind(runReaderT(m, e), Control::Monad::Trans::Reader::detail::at(k, e));
    });
  }
  template <class A, class B>
  static R<B> then(R<A> m, R<B> n) {
    return Control::Monad::Trans::Reader::detail::make<E, M, B>(
        [m = std::move(m), n = std::move(n)](Lazy<E> e) { return Monad<M>::then(runReaderT(m, e), runReaderT(n, e)); });
  }
  template <class A>
  static R<A> return_(Lazy<A> a) {
    return R<A>(core::const_<E>(Lazy<App<M, A>>(Monad<M>::return_(std::move(a)))));
  }
};

template <class E, class M>
  requires Control::Monad::IsMonadPlus<M>
struct Control::Monad::MonadPlus<Control::Monad::Trans::Reader::ReaderTF<E, M>>
    : MonadPlusDefaults<Control::Monad::Trans::Reader::ReaderTF<E, M>> {};

// mfix f = ReaderT (\e -> mfix (\a -> runReaderT (f a) e))
template <class E, class M>
  requires Control::Monad::Fix::IsMonadFix<M>
struct Control::Monad::Fix::MonadFix<Control::Monad::Trans::Reader::ReaderTF<E, M>> {
  using monad = Control::Monad::Monad<Control::Monad::Trans::Reader::ReaderTF<E, M>>;
  template <class A>
  static Control::Monad::Trans::Reader::ReaderT<E, M, A> mfix(Fn<A, Control::Monad::Trans::Reader::ReaderT<E, M, A>> f) {
    return Control::Monad::Trans::Reader::detail::make<E, M, A>(
        [f = std::move(f)](Lazy<E> e) { return MonadFix<M>::mfix(Control::Monad::Trans::Reader::detail::at(f, e)); });
  }
};

template <class E, class M>
  requires Data::Functor::Apply::IsApply<M>
struct Data::Functor::Apply::Apply<Control::Monad::Trans::Reader::ReaderTF<E, M>>
    : ApplyDefaults<Control::Monad::Trans::Reader::ReaderTF<E, M>> {
  template <class A>
  using R = Control::Monad::Trans::Reader::ReaderT<E, M, A>;

  template <class A, class B>
  static R<B> apply(R<Fn<A, B>> f, R<A> x) {
    return Control::Monad::Trans::Reader::detail::make<E, M, B>(
        [f = std::move(f), x = std::move(x)](Lazy<E> e) { return Apply<M>::apply(runReaderT(f, e), runReaderT(x, e)); });
  }
};

template <class E, class M>
  requires Data::Functor::Bind::IsBind<M>
struct Data::Functor::Bind::Bind<Control::Monad::Trans::Reader::ReaderTF<E, M>>
    : BindDefaults<Control::Monad::Trans::Reader::ReaderTF<E, M>> {
  template <class A>
  using R = Control::Monad::Trans::Reader::ReaderT<E, M, A>;

  template <class A, class B>
  static R<B> bindB(R<A> m, Fn<A, R<B>> k) {
    return Control::Monad::Trans::Reader::detail::make<E, M, B>([m = std::move(m), k = std::move(k)](Lazy<E> e) {
      return Bind<M>::bindB(runReaderT(m, e), Control::Monad::Trans::Reader::detail::at(k, e));
    });
  }
};

// distribute x = ReaderT (\e -> collect (\r -> runReaderT r e) x)
template <class E, class M>
  requires Data::Distributive::IsDistributive<M>
struct Data::Distributive::Distributive<Control::Monad::Trans::Reader::ReaderTF<E, M>>
    : DistributiveDefaults<Control::Monad::Trans::Reader::ReaderTF<E, M>> {
  template <class A>
  using R = Control::Monad::Trans::Reader::ReaderT<E, M, A>;

  template <class HR>
  static R<App<TagOf<HR>, ElemOf<ElemOf<HR>>>> distribute(HR x) {
    using A = ElemOf<ElemOf<HR>>;
    using HA = App<TagOf<HR>, A>;
    return Control::Monad::Trans::Reader::detail::make<E, M, HA>([x = std::move(x)](Lazy<E> e) {
      return Distributive<M>::collect(Fn<R<A>, App<M, A>>([e](const R<A>& r) { return runReaderT(r, e); }), x);
    });
  }
};

template <class E>
struct Control::Monad::Trans::Class::MonadTrans<Control::Monad::Trans::Reader::ReaderTTrans<E>> {
  template <class M, class A>
  static Reader::ReaderT<E, M, A> lift(core::App<M, A> m) {
    return Reader::ReaderT<E, M, A>(core::const_<E>(Lazy<core::App<M, A>>(std::move(m))));
  }
};

template <class E, class M>
  requires Control::Monad::IsMonad<M>
struct Control::Monad::Reader::Class::MonadReader<E, Control::Monad::Trans::Reader::ReaderTF<E, M>> {
  using monad = Control::Monad::Monad<Control::Monad::Trans::Reader::ReaderTF<E, M>>;
  template <class A>
  using R = Control::Monad::Trans::Reader::ReaderT<E, M, A>;

  static R<E> ask() { return Control::Monad::Trans::Reader::ask<E, M>(); }
  template <class A>
  static R<A> local(Fn<E, E> f, R<A> r) {
    return Control::Monad::Trans::Reader::local(std::move(f), std::move(r));
  }
  template <class A>
  static R<A> reader(Fn<E, A> f) {
    return Control::Monad::Trans::Reader::reader<M>(std::move(f));
  }
};
