// The identity functor: one lazy value in a box.
#pragma once

#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"

namespace Data::Functor::Identity {

using core::CellRef;
using core::Fn;
using core::Lazy;

struct IdentityF;

// Repr: the element's cell.  Building an Identity never forces the element.
template <class A>
class Identity : public core::Data<CellRef> {
 public:
  using tag = IdentityF;
  using elem = A;
  using Data::Data;

  static Identity make(Lazy<A> a) { return core::construct<Identity>(std::move(a).take_cell()); }
  Lazy<A> run() const { return Lazy<A>(whnf()); }
};

struct IdentityF {
  template <class A>
  using apply = Identity<A>;
};

template <class A>
Identity<A> identity(Lazy<A> a) {
  return Identity<A>::make(std::move(a));
}

template <class A>
Lazy<A> runIdentity(const Identity<A>& x) {
  return x.run();
}

}  // namespace Data::Functor::Identity

template <>
struct Data::Functor::Functor<Data::Functor::Identity::IdentityF>
    : FunctorDefaults<Data::Functor::Identity::IdentityF> {
  template <class A, class B>
  static Identity::Identity<B> fmap(Fn<A, B> f, Identity::Identity<A> x) {
    return core::delay<Identity::Identity<B>>(
        [f = std::move(f), x = std::move(x)]() -> core::CellRef {
          return f.base()->defer(x.whnf().get());
        });
  }
};

#include "Control/Applicative.hpp"
#include "Control/Comonad.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Fix.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Functor/Extend.hpp"

namespace Data::Functor::Identity::detail {

template <class A, class B>
Identity<B> ap(Identity<Fn<A, B>> f, Identity<A> x) {
  return core::delay<Identity<B>>([f = std::move(f), x = std::move(x)]() -> core::CellRef {
    return f.run().force().base()->defer(x.whnf().get());
  });
}

template <class A, class B>
Identity<B> bind(Identity<A> x, Fn<A, Identity<B>> k) {
  return core::delay<Identity<B>>(
      [x = std::move(x), k = std::move(k)]() -> Identity<B> { return k(x.run()); });
}

}  // namespace Data::Functor::Identity::detail

template <>
struct Control::Applicative::Applicative<Data::Functor::Identity::IdentityF>
    : ApplicativeDefaults<Data::Functor::Identity::IdentityF> {
  template <class A>
  static Data::Functor::Identity::Identity<A> pure(Lazy<A> a) {
    return Data::Functor::Identity::identity(std::move(a));
  }
  template <class A, class B>
  static Data::Functor::Identity::Identity<B> ap(Data::Functor::Identity::Identity<Fn<A, B>> f,
                                                 Data::Functor::Identity::Identity<A> x) {
    return Data::Functor::Identity::detail::ap(std::move(f), std::move(x));
  }
};

template <>
struct Control::Monad::Monad<Data::Functor::Identity::IdentityF>
    : MonadDefaults<Data::Functor::Identity::IdentityF> {
  template <class A, class B>
  static Data::Functor::Identity::Identity<B> bind(Data::Functor::Identity::Identity<A> x,
                                                   Fn<A, Data::Functor::Identity::Identity<B>> k) {
    return Data::Functor::Identity::detail::bind(std::move(x), std::move(k));
  }
};

// mfix f = let x = f (runIdentity x) in x
template <>
struct Control::Monad::Fix::MonadFix<Data::Functor::Identity::IdentityF> {
  using monad = Control::Monad::Monad<Data::Functor::Identity::IdentityF>;
  template <class A>
  static Data::Functor::Identity::Identity<A> mfix(Fn<A, Data::Functor::Identity::Identity<A>> f) {
    using I = Data::Functor::Identity::Identity<A>;
    return I(core::fix<I>([f](Lazy<I> self) -> I {
      return f(core::delay<A>([self]() { return I(self).run(); }));
    }));
  }
};

template <>
struct Control::Comonad::Comonad<Data::Functor::Identity::IdentityF>
    : ComonadDefaults<Data::Functor::Identity::IdentityF> {
  template <class A>
  static Lazy<A> extract(Data::Functor::Identity::Identity<A> x) {
    return x.run();
  }
  template <class A, class B>
  static Data::Functor::Identity::Identity<B> extend(Fn<Data::Functor::Identity::Identity<A>, B> f,
                                                     Data::Functor::Identity::Identity<A> x) {
    return Data::Functor::Identity::identity(f.defer(std::move(x)));
  }
};

template <>
struct Data::Functor::Apply::Apply<Data::Functor::Identity::IdentityF>
    : ApplyDefaults<Data::Functor::Identity::IdentityF> {
  template <class A, class B>
  static Identity::Identity<B> apply(Identity::Identity<Fn<A, B>> f, Identity::Identity<A> x) {
    return Identity::detail::ap(std::move(f), std::move(x));
  }
};

template <>
struct Data::Functor::Bind::Bind<Data::Functor::Identity::IdentityF>
    : BindDefaults<Data::Functor::Identity::IdentityF> {
  template <class A, class B>
  static Identity::Identity<B> bindB(Identity::Identity<A> x, Fn<A, Identity::Identity<B>> k) {
    return Identity::detail::bind(std::move(x), std::move(k));
  }
};

template <>
struct Data::Functor::Extend::Extend<Data::Functor::Identity::IdentityF>
    : ExtendDefaults<Data::Functor::Identity::IdentityF> {
  template <class A, class B>
  static Identity::Identity<B> extended(Fn<Identity::Identity<A>, B> f, Identity::Identity<A> x) {
    return Identity::identity(f.defer(std::move(x)));
  }
};

#include "Data/Distributive.hpp"

// distribute = Identity . fmap runIdentity
template <>
struct Data::Distributive::Distributive<Data::Functor::Identity::IdentityF>
    : DistributiveDefaults<Data::Functor::Identity::IdentityF> {
  template <class FGA>
  static Data::Functor::Identity::Identity<App<TagOf<FGA>, ElemOf<ElemOf<FGA>>>> distribute(FGA x) {
    using F = TagOf<FGA>;
    using A = ElemOf<ElemOf<FGA>>;
    using I = Data::Functor::Identity::Identity<A>;
    Fn<I, A> run([](const I& i) { return i.run(); });
    return Data::Functor::Identity::identity(core::delay<App<F, A>>(
        [run, x = std::move(x)]() { return Data::Functor::Functor<F>::fmap(run, x); }));
  }
};
