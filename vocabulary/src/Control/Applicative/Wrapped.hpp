// Applicative functors made from other structures, as Control.Applicative
// gives them:
//
//   WrappedMonad<M, A>       an M A, with the functor and applicative of the
//                            monad M (fmap = liftM, <*> = ap through bind)
//   WrappedArrow<Cat, B, A>  an arrow from B to A, an applicative in A:
//                            fmap f a = a >>> arr f, pure x = arr (const x),
//                            f <*> a = (f &&& a) >>> arr (uncurry id)
//
// Both share the cell of what they wrap: wrapping and unwrapping cost
// nothing and force nothing.
//
//   tags WrappedMonadF<M>, WrappedArrowF<Cat, B>;
//   wrapMonad(m), unwrapMonad(x), wrapArrow(a), unwrapArrow(x)
#pragma once

#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Arrow.hpp"
#include "Control/Category.hpp"
#include "Control/Monad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Tuple.hpp"

namespace Control::Applicative::Wrapped {

using Control::Category::Hom;
using core::App;
using core::Fn;
using core::Lazy;

template <class Inner>
class Wrapper : public core::Data<core::Repr<Inner>> {
  using Base = core::Data<core::Repr<Inner>>;

 public:
  using inner_type = Inner;
  using Base::Base;
  explicit Wrapper(Inner x) : Base(std::move(x).take_cell()) {}
  Inner unwrap() const { return Inner(this->cell_ref()); }
};

template <class M>
struct WrappedMonadF;

template <class M, class A>
class WrappedMonad : public Wrapper<App<M, A>> {
 public:
  using tag = WrappedMonadF<M>;
  using elem = A;
  using Wrapper<App<M, A>>::Wrapper;
};

template <class M>
struct WrappedMonadF {
  template <class A>
  using apply = WrappedMonad<M, A>;
};

template <class MA>
WrappedMonad<core::TagOf<MA>, core::ElemOf<MA>> wrapMonad(MA m) {
  return WrappedMonad<core::TagOf<MA>, core::ElemOf<MA>>(std::move(m));
}
template <class M, class A>
App<M, A> unwrapMonad(const WrappedMonad<M, A>& x) {
  return x.unwrap();
}

template <class Cat, class B>
struct WrappedArrowF;

template <class Cat, class B, class A>
class WrappedArrow : public Wrapper<Hom<Cat, B, A>> {
 public:
  using tag = WrappedArrowF<Cat, B>;
  using elem = A;
  using Wrapper<Hom<Cat, B, A>>::Wrapper;
};

template <class Cat, class B>
struct WrappedArrowF {
  template <class A>
  using apply = WrappedArrow<Cat, B, A>;
};

template <class H, class Cat = Control::Category::CategoryOf<H>>
WrappedArrow<Cat, typename H::argument_type, typename H::result_type> wrapArrow(H a) {
  return WrappedArrow<Cat, typename H::argument_type, typename H::result_type>(std::move(a));
}
template <class Cat, class B, class A>
Hom<Cat, B, A> unwrapArrow(const WrappedArrow<Cat, B, A>& x) {
  return x.unwrap();
}

}  // namespace Control::Applicative::Wrapped

// ===========================================================================
// Instances

template <class M>
  requires Control::Monad::IsMonad<M>
struct Data::Functor::Functor<Control::Applicative::Wrapped::WrappedMonadF<M>>
    : FunctorDefaults<Control::Applicative::Wrapped::WrappedMonadF<M>> {
  template <class A, class B>
  static Control::Applicative::Wrapped::WrappedMonad<M, B> fmap(Fn<A, B> f,
                                                                  Control::Applicative::Wrapped::WrappedMonad<M, A> x) {
    return Control::Applicative::Wrapped::WrappedMonad<M, B>(Control::Monad::liftM_by<M>(std::move(f), x.unwrap()));
  }
};

template <class M>
  requires Control::Monad::IsMonad<M>
struct Control::Applicative::Applicative<Control::Applicative::Wrapped::WrappedMonadF<M>>
    : ApplicativeDefaults<Control::Applicative::Wrapped::WrappedMonadF<M>> {
  template <class A>
  using W = Control::Applicative::Wrapped::WrappedMonad<M, A>;
  template <class A>
  static W<A> pure(core::Lazy<A> a) {
    return W<A>(Control::Monad::Monad<M>::return_(std::move(a)));
  }
  // mf <*> mx = mf >>= \f -> mx >>= return . f
  template <class A, class B>
  static W<B> ap(W<Fn<A, B>> mf, W<A> mx) {
    using Mo = Control::Monad::Monad<M>;
    return W<B>(Mo::bind(mf.unwrap(), Fn<Fn<A, B>, App<M, B>>([mx](core::Lazy<Fn<A, B>> f) {
                           return Control::Monad::liftM_by<M>(f.force(), mx.unwrap());
                         })));
  }
};

template <class M>
  requires Control::Monad::IsMonad<M>
struct Control::Monad::Monad<Control::Applicative::Wrapped::WrappedMonadF<M>>
    : MonadDefaults<Control::Applicative::Wrapped::WrappedMonadF<M>> {
  template <class A>
  using W = Control::Applicative::Wrapped::WrappedMonad<M, A>;
  template <class A, class B>
  static W<B> bind(W<A> m, Fn<A, W<B>> k) {
    return W<B>(Monad<M>::bind(m.unwrap(), Fn<A, App<M, B>>([k](core::Lazy<A> a) { return W<B>(k.call(a)).unwrap(); })));
  }
};

template <class Cat, class B>
  requires Control::Arrow::IsArrow<Cat>
struct Data::Functor::Functor<Control::Applicative::Wrapped::WrappedArrowF<Cat, B>>
    : FunctorDefaults<Control::Applicative::Wrapped::WrappedArrowF<Cat, B>> {
  // fmap f (WrapArrow a) = WrapArrow (a >>> arr f)
  template <class A, class C>
  static Control::Applicative::Wrapped::WrappedArrow<Cat, B, C> fmap(
      Fn<A, C> f, Control::Applicative::Wrapped::WrappedArrow<Cat, B, A> x) {
    return Control::Applicative::Wrapped::WrappedArrow<Cat, B, C>(
        Control::Category::Category<Cat>::compose(Control::Arrow::Arrow<Cat>::arr(std::move(f)), x.unwrap()));
  }
};

template <class Cat, class B>
  requires Control::Arrow::IsArrow<Cat>
struct Control::Applicative::Applicative<Control::Applicative::Wrapped::WrappedArrowF<Cat, B>>
    : ApplicativeDefaults<Control::Applicative::Wrapped::WrappedArrowF<Cat, B>> {
  template <class A>
  using W = Control::Applicative::Wrapped::WrappedArrow<Cat, B, A>;
  // pure x = WrapArrow (arr (const x))
  template <class A>
  static W<A> pure(core::Lazy<A> a) {
    return W<A>(Control::Arrow::Arrow<Cat>::arr(core::const_<B, A>(std::move(a))));
  }
  // WrapArrow f <*> WrapArrow v = WrapArrow ((f &&& v) >>> arr (uncurry id))
  template <class A, class C>
  static W<C> ap(W<Fn<A, C>> mf, W<A> mv) {
    using P = Data::Tuple::Pair<Fn<A, C>, A>;
    auto apply = Fn<P, C>([](core::Lazy<P> p) {
      return Data::Tuple::fst(p.force()).force().call(Data::Tuple::snd(p.force()));
    });
    return W<C>(Control::Category::Category<Cat>::compose(
        Control::Arrow::Arrow<Cat>::arr(std::move(apply)), Control::Arrow::Arrow<Cat>::fanout(mf.unwrap(), mv.unwrap())));
  }
};
