// Functions from a fixed argument type E as a functor: FnF<E>, whose values
// at A are core::Fn<E, A> (the reader monad).  core::Fn carries no `tag` or
// `elem` member (the core does not know this header), so its tag and element
// type come from the TagTrait / ElemTrait specialisations below.
//
// Instances: Functor, Applicative, Monad, MonadFix, Apply, Bind (for FnF<E>);
// Extend with a Semigroup of E, Comonad with a Monoid of E; Semigroup and
// Monoid of Fn<E, A> from those of A.
//
// Every instance builds a function and runs nothing: fmap is composition (one
// node), and the argument is handed to each part as the same unevaluated
// cell, so it is computed at most once and only if some part demands it.
//
// Also here: flip, on and fix.
#pragma once

#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Comonad.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Fix.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Distributive.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Functor/Extend.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Semigroup/Class.hpp"

namespace Data::Function {

using core::Fn;
using core::Lazy;

template <class E>
struct FnF {
  template <class A>
  using apply = Fn<E, A>;
};

}  // namespace Data::Function

// (Inside namespace core, `Data` names core::Data: hence ::Data.)
template <class E, class A>
struct core::TagTrait<core::Fn<E, A>> {
  using type = ::Data::Function::FnF<E>;
};
template <class E, class A>
struct core::ElemTrait<core::Fn<E, A>> {
  using type = A;
};

namespace Data::Function {

// flip f b a = f a b
template <class A, class B, class C>
Fn<B, Fn<A, C>> flip(Fn<A, Fn<B, C>> f) {
  return Fn<B, Fn<A, C>>([f = std::move(f)](Lazy<B> b) {
    return Fn<A, C>([f, b](Lazy<A> a) { return f.call(std::move(a)).force().call(b); });
  });
}

// on op f x y = op (f x) (f y); f x and f y are computed when op demands them.
template <class A, class B, class C>
Fn<A, Fn<A, C>> on(Fn<B, Fn<B, C>> op, Fn<A, B> f) {
  return Fn<A, Fn<A, C>>([op = std::move(op), f = std::move(f)](Lazy<A> x) {
    Lazy<Fn<B, C>> partial = op.defer(f.defer(std::move(x)));
    return Fn<A, C>([partial, f](Lazy<A> y) { return partial.force().call(f.defer(std::move(y))); });
  });
}

// fix f = let x = f x in x
template <class A>
Lazy<A> fix(Fn<A, A> f) {
  return core::fix<A>([f = std::move(f)](Lazy<A> self) { return f.call(std::move(self)); });
}

namespace detail {

// (f <*> g) x = f x (g x)
template <class E, class A, class B>
Fn<E, B> ap(Fn<E, Fn<A, B>> f, Fn<E, A> g) {
  return Fn<E, B>([f = std::move(f), g = std::move(g)](Lazy<E> x) {
    return f.call(x).force().call(g.defer(x));
  });
}

// liftA2 h f g x = h (f x) (g x)
template <class E, class A, class B, class C>
Fn<E, C> liftA2(Fn<A, Fn<B, C>> h, Fn<E, A> f, Fn<E, B> g) {
  return Fn<E, C>([h = std::move(h), f = std::move(f), g = std::move(g)](Lazy<E> x) {
    return h.call(f.defer(x)).force().call(g.defer(x));
  });
}

// (m >>= k) r = k (m r) r
template <class E, class A, class B>
Fn<E, B> bind(Fn<E, A> m, Fn<A, Fn<E, B>> k) {
  return Fn<E, B>([m = std::move(m), k = std::move(k)](Lazy<E> r) {
    return k.call(m.defer(r)).force().call(r);
  });
}

// extended g f m = g (\m' -> f (m <> m'))
template <class E, class A, class B>
Fn<E, B> extended(Fn<Fn<E, A>, B> g, Fn<E, A> f) {
  return Fn<E, B>([g = std::move(g), f = std::move(f)](Lazy<E> m) {
    return g.call(Fn<E, A>([f, m](Lazy<E> n) {
      return f.call(Data::Semigroup::Semigroup<E>::sappend(m, std::move(n)));
    }));
  });
}

}  // namespace detail

}  // namespace Data::Function

template <class E>
struct Data::Functor::Functor<Data::Function::FnF<E>> : FunctorDefaults<Data::Function::FnF<E>> {
  // fmap f g = f . g
  template <class A, class B>
  static Fn<E, B> fmap(Fn<A, B> f, Fn<E, A> g) {
    return core::compose(f, g);
  }
  // a <$ g = const a
  template <class B, class FA>
  static Fn<E, B> replace(Lazy<B> a, FA) {
    return core::const_<E>(std::move(a));
  }
};

template <class E>
struct Control::Applicative::Applicative<Data::Function::FnF<E>>
    : ApplicativeDefaults<Data::Function::FnF<E>> {
  // pure = const
  template <class A>
  static Fn<E, A> pure(Lazy<A> a) {
    return core::const_<E>(std::move(a));
  }
  template <class A, class B>
  static Fn<E, B> ap(Fn<E, Fn<A, B>> f, Fn<E, A> g) {
    return Data::Function::detail::ap(std::move(f), std::move(g));
  }
  template <class A, class B, class C>
  static Fn<E, C> liftA2(Fn<A, Fn<B, C>> h, Fn<E, A> f, Fn<E, B> g) {
    return Data::Function::detail::liftA2(std::move(h), std::move(f), std::move(g));
  }
};

template <class E>
struct Control::Monad::Monad<Data::Function::FnF<E>> : MonadDefaults<Data::Function::FnF<E>> {
  template <class A, class B>
  static Fn<E, B> bind(Fn<E, A> m, Fn<A, Fn<E, B>> k) {
    return Data::Function::detail::bind(std::move(m), std::move(k));
  }
};

// mfix f r = let a = f a r in a
template <class E>
struct Control::Monad::Fix::MonadFix<Data::Function::FnF<E>> {
  using monad = Control::Monad::Monad<Data::Function::FnF<E>>;
  template <class A>
  static Fn<E, A> mfix(Fn<A, Fn<E, A>> f) {
    return Fn<E, A>([f = std::move(f)](Lazy<E> r) {
      return core::fix<A>([f, r](Lazy<A> a) { return f.call(std::move(a)).force().call(r); });
    });
  }
};

template <class E>
struct Data::Functor::Apply::Apply<Data::Function::FnF<E>> : ApplyDefaults<Data::Function::FnF<E>> {
  template <class A, class B>
  static Fn<E, B> apply(Fn<E, Fn<A, B>> f, Fn<E, A> g) {
    return Function::detail::ap(std::move(f), std::move(g));
  }
  template <class A, class B, class C>
  static Fn<E, C> liftF2(Fn<A, Fn<B, C>> h, Fn<E, A> f, Fn<E, B> g) {
    return Function::detail::liftA2(std::move(h), std::move(f), std::move(g));
  }
};

template <class E>
struct Data::Functor::Bind::Bind<Data::Function::FnF<E>> : BindDefaults<Data::Function::FnF<E>> {
  template <class A, class B>
  static Fn<E, B> bindB(Fn<E, A> m, Fn<A, Fn<E, B>> k) {
    return Function::detail::bind(std::move(m), std::move(k));
  }
};

// duplicated f m = f . (m <>)
template <class E>
  requires Data::Semigroup::IsSemigroup<E>
struct Data::Functor::Extend::Extend<Data::Function::FnF<E>> : ExtendDefaults<Data::Function::FnF<E>> {
  template <class A, class B>
  static Fn<E, B> extended(Fn<Fn<E, A>, B> g, Fn<E, A> f) {
    return Function::detail::extended(std::move(g), std::move(f));
  }
};

// extract f = f mempty
template <class E>
  requires Data::Monoid::IsMonoid<E>
struct Control::Comonad::Comonad<Data::Function::FnF<E>> : ComonadDefaults<Data::Function::FnF<E>> {
  template <class A>
  static Lazy<A> extract(Fn<E, A> f) {
    return f.call(Data::Monoid::Monoid<E>::mempty());
  }
  template <class A, class B>
  static Fn<E, B> extend(Fn<Fn<E, A>, B> g, Fn<E, A> f) {
    return Data::Function::detail::extended(std::move(g), std::move(f));
  }
};

// (f <> g) x = f x <> g x;  mempty _ = mempty
template <class E, class A>
  requires Data::Semigroup::IsSemigroup<A>
struct Data::Semigroup::Semigroup<core::Fn<E, A>> : SemigroupDefaults<core::Fn<E, A>> {
  static Lazy<core::Fn<E, A>> sappend(Lazy<core::Fn<E, A>> f, Lazy<core::Fn<E, A>> g) {
    return core::Fn<E, A>([f = std::move(f), g = std::move(g)](Lazy<E> x) {
      return Semigroup<A>::sappend(f.force().defer(x), g.force().defer(x));
    });
  }
};

template <class E, class A>
  requires Data::Monoid::IsMonoid<A>
struct Data::Monoid::Monoid<core::Fn<E, A>> : MonoidDefaults<core::Fn<E, A>> {
  static Lazy<core::Fn<E, A>> mempty() {
    return core::const_<E>(Monoid<A>::mempty());
  }
};

// Distributive: distribute w = e ↦ fmap (λf → f e) w; the environment is
// shared by every function it is given to.
template <class E>
struct Data::Distributive::Distributive<Data::Function::FnF<E>> : DistributiveDefaults<Data::Function::FnF<E>> {
  template <class WFA>
  static auto distribute(WFA w) {
    using W = core::TagOf<WFA>;
    using A = core::ElemOf<core::ElemOf<WFA>>;
    return core::Fn<E, App<W, A>>([w](core::Lazy<E> e) {
      return Data::Functor::Functor<W>::fmap(core::Fn<core::Fn<E, A>, A>([e](const core::Fn<E, A>& f) { return f(e); }), w);
    });
  }
};
