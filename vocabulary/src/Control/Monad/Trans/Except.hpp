// The exception monad transformer: ExceptT<E, M, A> wraps an M of
// Either E A.  A Left stops the computation: later steps are not run.
//
//   tag ExceptTF<E, M>;  transformer tag ExceptTTrans<E> (apply<M> = ExceptTF<E, M>)
//   exceptT(m), runExceptT(x) -> App<M, Either<E, A>>, except<M>(either),
//   throwE<M, A>(e), catchE(x, h), withExceptT(f, x), mapExceptT<N>(f, x)
//
// Instances: Functor (M a Functor); Applicative, Monad, MonadTrans,
// MonadError E and MonadReader (passed through) when M is a Monad;
// Alternative and MonadPlus when E also has a Monoid (errors accumulate with
// mappend, the first success wins); Eq, Ord and Show through the wrapped
// value ("ExceptT (Just (Right 1))").
#pragma once

#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Error/Class.hpp"
#include "Control/Monad/Reader/Class.hpp"
#include "Control/Monad/Trans/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Either.hpp"
#include "Data/Eq.hpp"
#include "Data/Functor.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Ord.hpp"
#include "Text/Show.hpp"

namespace Control::Monad::Trans::Except {

using core::App;
using core::Fn;
using core::Lazy;
using Data::Either::Either;

template <class E, class M>
struct ExceptTF;

// Shares the cell of the wrapped M (Either E A): wrapping costs nothing.
template <class E, class M, class A>
class ExceptT : public core::Data<core::Repr<App<M, Either<E, A>>>> {
  using Base = core::Data<core::Repr<App<M, Either<E, A>>>>;

 public:
  using tag = ExceptTF<E, M>;
  using elem = A;
  using inner_type = App<M, Either<E, A>>;
  using Base::Base;
  explicit ExceptT(inner_type m) : Base(std::move(m).take_cell()) {}
  inner_type run() const { return inner_type(this->cell_ref()); }
};

template <class E, class M>
struct ExceptTF {
  template <class A>
  using apply = ExceptT<E, M, A>;
};

template <class E>
struct ExceptTTrans {
  template <class M>
  using apply = ExceptTF<E, M>;
};

namespace detail {

template <class T>
struct LeftOf;
template <class E, class A>
struct LeftOf<Either<E, A>> {
  using type = E;
};

}  // namespace detail

template <class ME>
auto exceptT(ME m) {
  using Ei = core::ElemOf<ME>;
  return ExceptT<typename detail::LeftOf<Ei>::type, core::TagOf<ME>, core::ElemOf<Ei>>(std::move(m));
}

template <class E, class M, class A>
App<M, Either<E, A>> runExceptT(const ExceptT<E, M, A>& x) {
  return x.run();
}

// except e = ExceptT (return e)
template <class M, class E, class A>
ExceptT<E, M, A> except(Either<E, A> e) {
  return ExceptT<E, M, A>(Control::Monad::Monad<M>::return_(Lazy<Either<E, A>>(std::move(e))));
}

// throwE e = ExceptT (return (Left e))
template <class M, class A, class E>
ExceptT<E, M, A> throwE(Lazy<E> e) {
  return except<M>(Data::Either::Left<E, A>(std::move(e)));
}

namespace detail {

// either h (return . Right), as a continuation of runExceptT m.
template <class E, class M, class A, class E2, class OnLeft>
Fn<Either<E, A>, App<M, Either<E2, A>>> on_left(OnLeft h) {
  return Fn<Either<E, A>, App<M, Either<E2, A>>>([h = std::move(h)](Lazy<Either<E, A>> r) -> Lazy<App<M, Either<E2, A>>> {
    const Either<E, A>& v = r.force();
    if (v.isLeft()) return h(v.fromLeft());
    return Control::Monad::Monad<M>::return_(Lazy<Either<E2, A>>(Data::Either::Right<E2, A>(v.fromRight())));
  });
}

}  // namespace detail

// catchE m h: m, or h e when m ends in Left e.
template <class E, class M, class A, class E2>
ExceptT<E2, M, A> catchE(ExceptT<E, M, A> m, Fn<E, ExceptT<E2, M, A>> h) {
  auto k = detail::on_left<E, M, A, E2>([h](Lazy<E> e) { return Lazy<App<M, Either<E2, A>>>(ExceptT<E2, M, A>(h.call(e)).run()); });
  return ExceptT<E2, M, A>(Control::Monad::Monad<M>::bind(m.run(), std::move(k)));
}

// withExceptT f: the error mapped by f, the result untouched.
template <class E, class M, class A, class E2>
ExceptT<E2, M, A> withExceptT(Fn<E, E2> f, ExceptT<E, M, A> m) {
  auto g = Fn<Either<E, A>, Either<E2, A>>([f](Lazy<Either<E, A>> r) -> Either<E2, A> {
    const Either<E, A>& v = r.force();
    if (v.isLeft()) return Data::Either::Left<E2, A>(f.defer(v.fromLeft()));
    return Data::Either::Right<E2, A>(v.fromRight());
  });
  return ExceptT<E2, M, A>(Data::Functor::Functor<M>::fmap(std::move(g), m.run()));
}

// mapExceptT f m = ExceptT (f (runExceptT m))
template <class N, class E, class M, class A, class NB>
auto mapExceptT(Fn<App<M, Either<E, A>>, NB> f, ExceptT<E, M, A> m) {
  using Ei = core::ElemOf<NB>;
  return ExceptT<typename detail::LeftOf<Ei>::type, N, core::ElemOf<Ei>>(App<N, Ei>(f.call(m.run())));
}

}  // namespace Control::Monad::Trans::Except

// ===========================================================================
// Instances

template <class E, class M>
  requires Data::Functor::IsFunctor<M>
struct Data::Functor::Functor<Control::Monad::Trans::Except::ExceptTF<E, M>>
    : FunctorDefaults<Control::Monad::Trans::Except::ExceptTF<E, M>> {
  // fmap f = ExceptT . fmap (fmap f) . runExceptT
  template <class A, class B>
  static Control::Monad::Trans::Except::ExceptT<E, M, B> fmap(Fn<A, B> f,
                                                               Control::Monad::Trans::Except::ExceptT<E, M, A> x) {
    using Data::Either::Either;
    auto g = Fn<Either<E, A>, Either<E, B>>(
        [f](core::Lazy<Either<E, A>> r) { return Functor<Data::Either::EitherF<E>>::fmap(f, r.force()); });
    return Control::Monad::Trans::Except::ExceptT<E, M, B>(Functor<M>::fmap(std::move(g), x.run()));
  }
};

template <class E, class M>
  requires Control::Monad::IsMonad<M>
struct Control::Monad::Monad<Control::Monad::Trans::Except::ExceptTF<E, M>>
    : MonadDefaults<Control::Monad::Trans::Except::ExceptTF<E, M>> {
  template <class A>
  using ET = Control::Monad::Trans::Except::ExceptT<E, M, A>;
  // m >>= k = ExceptT (runExceptT m >>= either (return . Left) (runExceptT . k))
  template <class A, class B>
  static ET<B> bind(ET<A> m, Fn<A, ET<B>> k) {
    using Data::Either::Either;
    auto step = Fn<Either<E, A>, App<M, Either<E, B>>>([k](core::Lazy<Either<E, A>> r) -> core::Lazy<App<M, Either<E, B>>> {
      const Either<E, A>& v = r.force();
      if (v.isLeft()) return Monad<M>::return_(core::Lazy<Either<E, B>>(Data::Either::Left<E, B>(v.fromLeft())));
      return core::Lazy<App<M, Either<E, B>>>(ET<B>(k.call(v.fromRight())).run());
    });
    return ET<B>(Monad<M>::bind(m.run(), std::move(step)));
  }
};

// pure a = ExceptT (return (Right a)); <*> runs the argument only after a
// successful function (through the monad of M).
template <class E, class M>
  requires Control::Monad::IsMonad<M>
struct Control::Applicative::Applicative<Control::Monad::Trans::Except::ExceptTF<E, M>>
    : ApplicativeDefaults<Control::Monad::Trans::Except::ExceptTF<E, M>> {
  template <class A>
  using ET = Control::Monad::Trans::Except::ExceptT<E, M, A>;
  template <class A>
  static ET<A> pure(core::Lazy<A> a) {
    return ET<A>(Control::Monad::Monad<M>::return_(
        core::Lazy<Data::Either::Either<E, A>>(Data::Either::Right<E, A>(std::move(a)))));
  }
  template <class A, class B>
  static ET<B> ap(ET<Fn<A, B>> mf, ET<A> mx) {
    using Mo = Control::Monad::Monad<Control::Monad::Trans::Except::ExceptTF<E, M>>;
    return Mo::bind(std::move(mf), Fn<Fn<A, B>, ET<B>>([mx](core::Lazy<Fn<A, B>> f) {
                      return Data::Functor::Functor<Control::Monad::Trans::Except::ExceptTF<E, M>>::fmap(f.force(), mx);
                    }));
  }
};

template <class E, class M>
  requires Control::Monad::IsMonad<M> && Data::Monoid::IsMonoid<E>
struct Control::Applicative::Alternative<Control::Monad::Trans::Except::ExceptTF<E, M>>
    : AlternativeDefaults<Control::Monad::Trans::Except::ExceptTF<E, M>> {
  template <class A>
  using ET = Control::Monad::Trans::Except::ExceptT<E, M, A>;
  // empty = ExceptT (return (Left mempty))
  template <class A>
  static ET<A> empty() {
    return Control::Monad::Trans::Except::throwE<M, A>(Data::Monoid::Monoid<E>::mempty());
  }
  // m <|> n: m if it succeeds, else n with m's error prepended to n's.
  template <class A>
  static ET<A> orElse(ET<A> m, ET<A> n) {
    using Data::Either::Either;
    auto k = Control::Monad::Trans::Except::detail::on_left<E, M, A, E>([n](core::Lazy<E> e) {
      auto prepend = Fn<Either<E, A>, Either<E, A>>([e](core::Lazy<Either<E, A>> r) -> Either<E, A> {
        const Either<E, A>& v = r.force();
        if (v.isLeft()) return Data::Either::Left<E, A>(Data::Monoid::Monoid<E>::mappend(e, v.fromLeft()));
        return v;
      });
      return core::Lazy<App<M, Either<E, A>>>(Data::Functor::Functor<M>::fmap(std::move(prepend), n.run()));
    });
    return ET<A>(Control::Monad::Monad<M>::bind(m.run(), std::move(k)));
  }
};

template <class E, class M>
  requires Control::Monad::IsMonad<M> && Data::Monoid::IsMonoid<E>
struct Control::Monad::MonadPlus<Control::Monad::Trans::Except::ExceptTF<E, M>>
    : MonadPlusDefaults<Control::Monad::Trans::Except::ExceptTF<E, M>> {};

template <class E>
struct Control::Monad::Trans::Class::MonadTrans<Control::Monad::Trans::Except::ExceptTTrans<E>> {
  // lift = ExceptT . liftM Right
  template <class M, class A>
  static Control::Monad::Trans::Except::ExceptT<E, M, A> lift(core::App<M, A> m) {
    using Ei = Data::Either::Either<E, A>;
    return Control::Monad::Trans::Except::ExceptT<E, M, A>(
        Control::Monad::liftM_by<M>(Fn<A, Ei>([](core::Lazy<A> a) { return Data::Either::Right<E, A>(a); }), std::move(m)));
  }
};

template <class E, class M>
  requires Control::Monad::IsMonad<M>
struct Control::Monad::Error::Class::MonadError<E, Control::Monad::Trans::Except::ExceptTF<E, M>> {
  template <class A>
  static Control::Monad::Trans::Except::ExceptT<E, M, A> throwError(core::Lazy<E> e) {
    return Control::Monad::Trans::Except::throwE<M, A>(std::move(e));
  }
  template <class A>
  static Control::Monad::Trans::Except::ExceptT<E, M, A> catchError(
      Control::Monad::Trans::Except::ExceptT<E, M, A> m, Fn<E, Control::Monad::Trans::Except::ExceptT<E, M, A>> h) {
    return Control::Monad::Trans::Except::catchE(std::move(m), std::move(h));
  }
};

// The environment of the inner monad, passed through.
template <class R, class E, class M>
  requires Control::Monad::Reader::Class::IsMonadReader<R, M>
struct Control::Monad::Reader::Class::MonadReader<R, Control::Monad::Trans::Except::ExceptTF<E, M>>
    : MonadReaderDefaults<R, Control::Monad::Trans::Except::ExceptTF<E, M>> {
  template <class A>
  using ET = Control::Monad::Trans::Except::ExceptT<E, M, A>;
  static ET<R> ask() {
    return Control::Monad::Trans::Class::MonadTrans<Control::Monad::Trans::Except::ExceptTTrans<E>>::template lift<M>(
        MonadReader<R, M>::ask());
  }
  // local f = mapExceptT (local f)
  template <class A>
  static ET<A> local(Fn<R, R> f, ET<A> m) {
    return ET<A>(MonadReader<R, M>::local(std::move(f), m.run()));
  }
};

template <class E, class M, class A>
  requires Data::Eq::IsEq<core::App<M, Data::Either::Either<E, A>>>
struct Data::Eq::Eq<Control::Monad::Trans::Except::ExceptT<E, M, A>>
    : EqDefaults<Control::Monad::Trans::Except::ExceptT<E, M, A>> {
  static bool eq(const Control::Monad::Trans::Except::ExceptT<E, M, A>& x,
                 const Control::Monad::Trans::Except::ExceptT<E, M, A>& y) {
    return Eq<core::App<M, Data::Either::Either<E, A>>>::eq(x.run(), y.run());
  }
};

template <class E, class M, class A>
  requires Data::Ord::IsOrd<core::App<M, Data::Either::Either<E, A>>>
struct Data::Ord::Ord<Control::Monad::Trans::Except::ExceptT<E, M, A>>
    : OrdDefaults<Control::Monad::Trans::Except::ExceptT<E, M, A>> {
  static Ordering compare(const Control::Monad::Trans::Except::ExceptT<E, M, A>& x,
                          const Control::Monad::Trans::Except::ExceptT<E, M, A>& y) {
    return Ord<core::App<M, Data::Either::Either<E, A>>>::compare(x.run(), y.run());
  }
};

template <class E, class M, class A>
  requires Text::Show::IsShow<core::App<M, Data::Either::Either<E, A>>>
struct Text::Show::Show<Control::Monad::Trans::Except::ExceptT<E, M, A>>
    : ShowDefaults<Control::Monad::Trans::Except::ExceptT<E, M, A>> {
  static void showsPrec(int d, const Control::Monad::Trans::Except::ExceptT<E, M, A>& x, std::string& out) {
    showsUnaryWith(showsPrecOf<core::App<M, Data::Either::Either<E, A>>>(), "ExceptT", d, x.run(), out);
  }
};
