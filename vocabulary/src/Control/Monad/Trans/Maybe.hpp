// The Maybe monad transformer: MaybeT<M, A> wraps an M of Maybe A.  Nothing
// stops the computation: later steps are not run.
//
//   tag MaybeTF<M>;  transformer tag MaybeTrans (apply<M> = MaybeTF<M>)
//   maybeT(m), runMaybeT(x) -> App<M, Maybe<A>>, hoistMaybe<M>(maybe),
//   exceptToMaybeT(x), maybeToExceptT(e, x)
//
// Instances: Functor (M a Functor); Applicative, Monad, Alternative,
// MonadPlus and MonadTrans when M is a Monad (the first Just wins); Eq, Ord
// and Show through the wrapped value ("MaybeT (Just (Just 1))").
#pragma once

#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Trans/Class.hpp"
#include "Control/Monad/Trans/Except.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Functor.hpp"
#include "Data/Maybe.hpp"
#include "Data/Ord.hpp"
#include "Text/Show.hpp"

namespace Control::Monad::Trans::Maybe {

using core::App;
using core::Fn;
using core::Lazy;
using Data::Maybe::Maybe;

template <class M>
struct MaybeTF;

// Shares the cell of the wrapped M (Maybe A): wrapping costs nothing.
template <class M, class A>
class MaybeT : public core::Data<core::Repr<App<M, Maybe<A>>>> {
  using Base = core::Data<core::Repr<App<M, Maybe<A>>>>;

 public:
  using tag = MaybeTF<M>;
  using elem = A;
  using inner_type = App<M, Maybe<A>>;
  using Base::Base;
  explicit MaybeT(inner_type m) : Base(std::move(m).take_cell()) {}
  inner_type run() const { return inner_type(this->cell_ref()); }
};

template <class M>
struct MaybeTF {
  template <class A>
  using apply = MaybeT<M, A>;
};

struct MaybeTrans {
  template <class M>
  using apply = MaybeTF<M>;
};

template <class MM>
MaybeT<core::TagOf<MM>, core::ElemOf<core::ElemOf<MM>>> maybeT(MM m) {
  return MaybeT<core::TagOf<MM>, core::ElemOf<core::ElemOf<MM>>>(std::move(m));
}

template <class M, class A>
App<M, Maybe<A>> runMaybeT(const MaybeT<M, A>& x) {
  return x.run();
}

// hoistMaybe m = MaybeT (return m)
template <class M, class A>
MaybeT<M, A> hoistMaybe(Maybe<A> m) {
  return MaybeT<M, A>(Control::Monad::Monad<M>::return_(Lazy<Maybe<A>>(std::move(m))));
}

// Left becomes Nothing, Right a becomes Just a.
template <class E, class M, class A>
MaybeT<M, A> exceptToMaybeT(Control::Monad::Trans::Except::ExceptT<E, M, A> x) {
  auto f = Fn<Data::Either::Either<E, A>, Maybe<A>>([](Lazy<Data::Either::Either<E, A>> r) {
    const auto& v = r.force();
    return v.isLeft() ? Data::Maybe::Nothing<A>() : Data::Maybe::Just(v.fromRight());
  });
  return MaybeT<M, A>(Data::Functor::Functor<M>::fmap(std::move(f), x.run()));
}

// Nothing becomes Left e, Just a becomes Right a.
template <class E, class M, class A>
Control::Monad::Trans::Except::ExceptT<E, M, A> maybeToExceptT(Lazy<E> e, MaybeT<M, A> x) {
  auto f = Fn<Maybe<A>, Data::Either::Either<E, A>>([e](Lazy<Maybe<A>> r) {
    const Maybe<A>& v = r.force();
    return v.isNothing() ? Data::Either::Left<E, A>(e) : Data::Either::Right<E, A>(v.fromJust());
  });
  return Control::Monad::Trans::Except::ExceptT<E, M, A>(Data::Functor::Functor<M>::fmap(std::move(f), x.run()));
}

namespace detail {

// maybe (return Nothing) on_just, as a continuation of runMaybeT m; or, with
// on_nothing, the other way round.
template <class M, class A, class B, class OnJust, class OnNothing>
Fn<Maybe<A>, App<M, Maybe<B>>> cases(OnJust on_just, OnNothing on_nothing) {
  return Fn<Maybe<A>, App<M, Maybe<B>>>([on_just, on_nothing](Lazy<Maybe<A>> r) -> Lazy<App<M, Maybe<B>>> {
    const Maybe<A>& v = r.force();
    if (v.isNothing()) return on_nothing();
    return on_just(v.fromJust());
  });
}

template <class M, class B>
Lazy<App<M, Maybe<B>>> nothing() {
  return Control::Monad::Monad<M>::return_(Lazy<Maybe<B>>(Data::Maybe::Nothing<B>()));
}

}  // namespace detail

}  // namespace Control::Monad::Trans::Maybe

// ===========================================================================
// Instances

template <class M>
  requires Data::Functor::IsFunctor<M>
struct Data::Functor::Functor<Control::Monad::Trans::Maybe::MaybeTF<M>>
    : FunctorDefaults<Control::Monad::Trans::Maybe::MaybeTF<M>> {
  // fmap f = MaybeT . fmap (fmap f) . runMaybeT
  template <class A, class B>
  static Control::Monad::Trans::Maybe::MaybeT<M, B> fmap(Fn<A, B> f, Control::Monad::Trans::Maybe::MaybeT<M, A> x) {
    using Data::Maybe::Maybe;
    auto g = Fn<Maybe<A>, Maybe<B>>(
        [f](core::Lazy<Maybe<A>> r) { return Functor<Data::Maybe::MaybeF>::fmap(f, r.force()); });
    return Control::Monad::Trans::Maybe::MaybeT<M, B>(Functor<M>::fmap(std::move(g), x.run()));
  }
};

template <class M>
  requires Control::Monad::IsMonad<M>
struct Control::Monad::Monad<Control::Monad::Trans::Maybe::MaybeTF<M>>
    : MonadDefaults<Control::Monad::Trans::Maybe::MaybeTF<M>> {
  template <class A>
  using MT = Control::Monad::Trans::Maybe::MaybeT<M, A>;
  // m >>= k = MaybeT (runMaybeT m >>= maybe (return Nothing) (runMaybeT . k))
  template <class A, class B>
  static MT<B> bind(MT<A> m, Fn<A, MT<B>> k) {
    namespace T = Control::Monad::Trans::Maybe::detail;
    auto step = T::cases<M, A, B>(
        [k](core::Lazy<A> a) { return core::Lazy<core::App<M, Data::Maybe::Maybe<B>>>(MT<B>(k.call(a)).run()); },
        [] { return T::nothing<M, B>(); });
    return MT<B>(Monad<M>::bind(m.run(), std::move(step)));
  }
};

// pure = MaybeT . return . Just; <*> runs the argument only after a function.
template <class M>
  requires Control::Monad::IsMonad<M>
struct Control::Applicative::Applicative<Control::Monad::Trans::Maybe::MaybeTF<M>>
    : ApplicativeDefaults<Control::Monad::Trans::Maybe::MaybeTF<M>> {
  template <class A>
  using MT = Control::Monad::Trans::Maybe::MaybeT<M, A>;
  template <class A>
  static MT<A> pure(core::Lazy<A> a) {
    return Control::Monad::Trans::Maybe::hoistMaybe<M>(Data::Maybe::Just(std::move(a)));
  }
  template <class A, class B>
  static MT<B> ap(MT<Fn<A, B>> mf, MT<A> mx) {
    using Mo = Control::Monad::Monad<Control::Monad::Trans::Maybe::MaybeTF<M>>;
    return Mo::bind(std::move(mf), Fn<Fn<A, B>, MT<B>>([mx](core::Lazy<Fn<A, B>> f) {
                      return Data::Functor::Functor<Control::Monad::Trans::Maybe::MaybeTF<M>>::fmap(f.force(), mx);
                    }));
  }
};

// empty = MaybeT (return Nothing); m <|> n runs n only when m gives Nothing.
template <class M>
  requires Control::Monad::IsMonad<M>
struct Control::Applicative::Alternative<Control::Monad::Trans::Maybe::MaybeTF<M>>
    : AlternativeDefaults<Control::Monad::Trans::Maybe::MaybeTF<M>> {
  template <class A>
  using MT = Control::Monad::Trans::Maybe::MaybeT<M, A>;
  template <class A>
  static MT<A> empty() {
    return Control::Monad::Trans::Maybe::hoistMaybe<M>(Data::Maybe::Nothing<A>());
  }
  template <class A>
  static MT<A> orElse(MT<A> m, MT<A> n) {
    namespace T = Control::Monad::Trans::Maybe::detail;
    auto step = T::cases<M, A, A>(
        [](core::Lazy<A> a) { return Control::Monad::Monad<M>::return_(core::Lazy<Data::Maybe::Maybe<A>>(Data::Maybe::Just(a))); },
        [n] { return core::Lazy<core::App<M, Data::Maybe::Maybe<A>>>(n.run()); });
    return MT<A>(Control::Monad::Monad<M>::bind(m.run(), std::move(step)));
  }
};

template <class M>
  requires Control::Monad::IsMonad<M>
struct Control::Monad::MonadPlus<Control::Monad::Trans::Maybe::MaybeTF<M>>
    : MonadPlusDefaults<Control::Monad::Trans::Maybe::MaybeTF<M>> {};

template <>
struct Control::Monad::Trans::Class::MonadTrans<Control::Monad::Trans::Maybe::MaybeTrans> {
  // lift = MaybeT . liftM Just
  template <class M, class A>
  static Control::Monad::Trans::Maybe::MaybeT<M, A> lift(core::App<M, A> m) {
    using Data::Maybe::Maybe;
    return Control::Monad::Trans::Maybe::MaybeT<M, A>(
        Control::Monad::liftM_by<M>(Fn<A, Maybe<A>>([](core::Lazy<A> a) { return Data::Maybe::Just(a); }), std::move(m)));
  }
};

template <class M, class A>
  requires Data::Eq::IsEq<core::App<M, Data::Maybe::Maybe<A>>>
struct Data::Eq::Eq<Control::Monad::Trans::Maybe::MaybeT<M, A>> : EqDefaults<Control::Monad::Trans::Maybe::MaybeT<M, A>> {
  static bool eq(const Control::Monad::Trans::Maybe::MaybeT<M, A>& x, const Control::Monad::Trans::Maybe::MaybeT<M, A>& y) {
    return Eq<core::App<M, Data::Maybe::Maybe<A>>>::eq(x.run(), y.run());
  }
};

template <class M, class A>
  requires Data::Ord::IsOrd<core::App<M, Data::Maybe::Maybe<A>>>
struct Data::Ord::Ord<Control::Monad::Trans::Maybe::MaybeT<M, A>> : OrdDefaults<Control::Monad::Trans::Maybe::MaybeT<M, A>> {
  static Ordering compare(const Control::Monad::Trans::Maybe::MaybeT<M, A>& x,
                          const Control::Monad::Trans::Maybe::MaybeT<M, A>& y) {
    return Ord<core::App<M, Data::Maybe::Maybe<A>>>::compare(x.run(), y.run());
  }
};

template <class M, class A>
  requires Text::Show::IsShow<core::App<M, Data::Maybe::Maybe<A>>>
struct Text::Show::Show<Control::Monad::Trans::Maybe::MaybeT<M, A>> : ShowDefaults<Control::Monad::Trans::Maybe::MaybeT<M, A>> {
  static void showsPrec(int d, const Control::Monad::Trans::Maybe::MaybeT<M, A>& x, std::string& out) {
    showsUnaryWith(showsPrecOf<core::App<M, Data::Maybe::Maybe<A>>>(), "MaybeT", d, x.run(), out);
  }
};
