// Optional values: Nothing or Just a.
#pragma once

#include <string>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Fix.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Alt.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Functor/Plus.hpp"

namespace Data::Maybe {

using core::CellRef;
using core::Fn;
using core::Lazy;

struct MaybeF;

// Repr: the element's cell, or null for Nothing.  Just never forces its field.
template <class A>
class Maybe : public core::Data<CellRef> {
 public:
  using tag = MaybeF;
  using elem = A;
  using Data::Data;

  // Nothing.
  Maybe() : Data(nothing_cell()) {}
  static Maybe just(Lazy<A> a) { return core::construct<Maybe>(std::move(a).take_cell()); }

  bool isJust() const { return static_cast<bool>(whnf()); }
  bool isNothing() const { return !whnf(); }
  // The field of a Just (forces the constructor only).
  Lazy<A> fromJust() const {
    const CellRef& r = whnf();
    if (!r) core::error("Maybe.fromJust: Nothing");
    return Lazy<A>(r);
  }

 private:
  static CellRef nothing_cell() {
    static core::CellBase* nothing = core::immortal_cell<CellRef>(CellRef());
    return CellRef(nothing);
  }
};

struct MaybeF {
  template <class A>
  using apply = Maybe<A>;
};

template <class A>
Maybe<A> Just(Lazy<A> a) {
  return Maybe<A>::just(std::move(a));
}
template <class A>
Maybe<A> Nothing() {
  return Maybe<A>();
}

// maybe d f m
template <class A, class B>
Lazy<B> maybe(Lazy<B> d, Fn<A, B> f, Maybe<A> m) {
  const CellRef& r = m.whnf();
  if (!r) return d;
  return f(Lazy<A>(r));
}

template <class A>
Lazy<A> fromMaybe(Lazy<A> d, Maybe<A> m) {
  const CellRef& r = m.whnf();
  return r ? Lazy<A>(r) : d;
}

namespace detail {

template <class A, class B>
Maybe<B> fmap(Fn<A, B> f, Maybe<A> m) {
  return core::delay<Maybe<B>>([f = std::move(f), m = std::move(m)]() -> CellRef {
    const CellRef& r = m.whnf();
    if (!r) return CellRef();
    return f.base()->defer(r.get());
  });
}

template <class A, class B>
Maybe<B> ap(Maybe<Fn<A, B>> mf, Maybe<A> mx) {
  return core::delay<Maybe<B>>([mf = std::move(mf), mx = std::move(mx)]() -> CellRef {
    const CellRef& f = mf.whnf();
    if (!f) return CellRef();
    const CellRef& x = mx.whnf();
    if (!x) return CellRef();
    return core::view<Fn<A, B>>(f.get()).base()->defer(x.get());
  });
}

template <class A, class B>
Maybe<B> bind(Maybe<A> m, Fn<A, Maybe<B>> k) {
  return core::delay<Maybe<B>>([m = std::move(m), k = std::move(k)]() -> Maybe<B> {
    const CellRef& r = m.whnf();
    if (!r) return Maybe<B>();
    return k(Lazy<A>(r));
  });
}

// Left-biased choice: b is looked at only when a is Nothing.
template <class A>
Maybe<A> orElse(Maybe<A> a, Maybe<A> b) {
  return core::delay<Maybe<A>>([a = std::move(a), b = std::move(b)]() -> Maybe<A> {
    return a.isJust() ? a : b;
  });
}

}  // namespace detail

}  // namespace Data::Maybe

template <>
struct Data::Functor::Functor<Data::Maybe::MaybeF> : FunctorDefaults<Data::Maybe::MaybeF> {
  template <class A, class B>
  static Data::Maybe::Maybe<B> fmap(Fn<A, B> f, Data::Maybe::Maybe<A> m) {
    return Data::Maybe::detail::fmap(std::move(f), std::move(m));
  }
};

template <>
struct Control::Applicative::Applicative<Data::Maybe::MaybeF>
    : ApplicativeDefaults<Data::Maybe::MaybeF> {
  template <class A>
  static Data::Maybe::Maybe<A> pure(Lazy<A> a) {
    return Data::Maybe::Just(std::move(a));
  }
  template <class A, class B>
  static Data::Maybe::Maybe<B> ap(Data::Maybe::Maybe<Fn<A, B>> f, Data::Maybe::Maybe<A> x) {
    return Data::Maybe::detail::ap(std::move(f), std::move(x));
  }
};

template <>
struct Control::Applicative::Alternative<Data::Maybe::MaybeF>
    : AlternativeDefaults<Data::Maybe::MaybeF> {
  template <class A>
  static Data::Maybe::Maybe<A> empty() {
    return {};
  }
  template <class A>
  static Data::Maybe::Maybe<A> orElse(Data::Maybe::Maybe<A> a, Data::Maybe::Maybe<A> b) {
    return Data::Maybe::detail::orElse(std::move(a), std::move(b));
  }
};

template <>
struct Control::Monad::Monad<Data::Maybe::MaybeF> : MonadDefaults<Data::Maybe::MaybeF> {
  template <class A, class B>
  static Data::Maybe::Maybe<B> bind(Data::Maybe::Maybe<A> m, Fn<A, Data::Maybe::Maybe<B>> k) {
    return Data::Maybe::detail::bind(std::move(m), std::move(k));
  }
};

template <>
struct Control::Monad::MonadPlus<Data::Maybe::MaybeF> : MonadPlusDefaults<Data::Maybe::MaybeF> {};

template <>
struct Control::Monad::MonadFail<Data::Maybe::MaybeF> {
  using monad = Monad<Data::Maybe::MaybeF>;
  template <class A>
  static Data::Maybe::Maybe<A> fail(const std::string&) {
    return {};
  }
};

// mfix f = let a = f (fromJust a) in a
template <>
struct Control::Monad::Fix::MonadFix<Data::Maybe::MaybeF> {
  using monad = Control::Monad::Monad<Data::Maybe::MaybeF>;
  template <class A>
  static Data::Maybe::Maybe<A> mfix(Fn<A, Data::Maybe::Maybe<A>> f) {
    using M = Data::Maybe::Maybe<A>;
    return M(core::fix<M>([f](Lazy<M> self) -> M {
      return f(core::delay<A>([self]() { return M(self).fromJust(); }));
    }));
  }
};

template <>
struct Data::Functor::Apply::Apply<Data::Maybe::MaybeF> : ApplyDefaults<Data::Maybe::MaybeF> {
  template <class A, class B>
  static Maybe::Maybe<B> apply(Maybe::Maybe<Fn<A, B>> f, Maybe::Maybe<A> x) {
    return Maybe::detail::ap(std::move(f), std::move(x));
  }
};

template <>
struct Data::Functor::Bind::Bind<Data::Maybe::MaybeF> : BindDefaults<Data::Maybe::MaybeF> {
  template <class A, class B>
  static Maybe::Maybe<B> bindB(Maybe::Maybe<A> m, Fn<A, Maybe::Maybe<B>> k) {
    return Maybe::detail::bind(std::move(m), std::move(k));
  }
};

template <>
struct Data::Functor::Alt::Alt<Data::Maybe::MaybeF> : AltDefaults<Data::Maybe::MaybeF> {
  template <class A>
  static Maybe::Maybe<A> alt(Maybe::Maybe<A> a, Maybe::Maybe<A> b) {
    return Maybe::detail::orElse(std::move(a), std::move(b));
  }
};

template <>
struct Data::Functor::Plus::Plus<Data::Maybe::MaybeF> {
  using alt = Data::Functor::Alt::Alt<Data::Maybe::MaybeF>;
  template <class A>
  static Maybe::Maybe<A> zero() {
    return {};
  }
};
