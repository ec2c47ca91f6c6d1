// The instances of the one-field wrappers, written once: every wrapper
// functor (Sum, Product, Dual, Min, Max, the semigroup First and Last: a tag
// deriving from WrapperTag) gets the functor family, folding and traversal
// here, and every Record (those and WrappedMonoid) its comparison and text.
//
// A wrapper is its field's cell, so these are Identity's operations without
// the box: fmap f (W x) = W (f x) is one pending application, and nothing is
// forced before the result is.  Text forms are the record forms
// `Sum {getSum = 3}`.  Semigroup and Monoid instances differ per wrapper and
// sit with the wrapper types.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Fix.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Distributive.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Foldable1.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Functor/Classes.hpp"
#include "Data/Newtype/Type.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Traversable.hpp"
#include "Data/Traversable.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Data::Newtype {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;

// Wraps a (possibly pending) value: wrap<SumF>(x) is Sum x, the same cell.
template <class F, class A>
App<F, A> wrap(Lazy<A> a) {
  return App<F, A>(std::move(a));
}

}  // namespace Data::Newtype

// ===========================================================================
// The functor family

template <Data::Newtype::Wrapper F>
struct Data::Functor::Functor<F> : FunctorDefaults<F> {
  template <class A, class B>
  static core::App<F, B> fmap(core::Fn<A, B> f, core::App<F, A> x) {
    return core::App<F, B>(f.defer(std::move(x).field()));
  }
};

// W f <*> W x = W (f x)
template <Data::Newtype::Wrapper F>
struct Control::Applicative::Applicative<F> : ApplicativeDefaults<F> {
  template <class A>
  static core::App<F, A> pure(core::Lazy<A> a) {
    return core::App<F, A>(std::move(a));
  }
  template <class A, class B>
  static core::App<F, B> ap(core::App<F, core::Fn<A, B>> f, core::App<F, A> x) {
    return core::App<F, B>(core::delay<B>(
        [f = std::move(f).field(), x = std::move(x).field()]() { return f.force().call(x); }));
  }
};

template <Data::Newtype::Wrapper F>
struct Data::Functor::Apply::Apply<F> : ApplyDefaults<F> {
  template <class A, class B>
  static core::App<F, B> apply(core::App<F, core::Fn<A, B>> f, core::App<F, A> x) {
    return Control::Applicative::Applicative<F>::ap(std::move(f), std::move(x));
  }
};

// W x >>= k = k x, applied when the result is demanded.
template <Data::Newtype::Wrapper F>
struct Control::Monad::Monad<F> : MonadDefaults<F> {
  template <class A, class B>
  static core::App<F, B> bind(core::App<F, A> x, core::Fn<A, core::App<F, B>> k) {
    return k.defer(std::move(x).field());
  }
};

template <Data::Newtype::Wrapper F>
struct Data::Functor::Bind::Bind<F> : BindDefaults<F> {
  template <class A, class B>
  static core::App<F, B> bindB(core::App<F, A> x, core::Fn<A, core::App<F, B>> k) {
    return Control::Monad::Monad<F>::bind(std::move(x), std::move(k));
  }
};

// mfix f = let x = f (unwrap x) in x: the field is the value's own cell, so
// f receives the pending result itself.
template <Data::Newtype::Wrapper F>
struct Control::Monad::Fix::MonadFix<F> {
  using monad = Control::Monad::Monad<F>;
  template <class A>
  static core::App<F, A> mfix(core::Fn<A, core::App<F, A>> f) {
    using W = core::App<F, A>;
    return W(core::fix<W>([f = std::move(f)](core::Lazy<W> self) -> W {
      return f.call(std::move(self).template retype<A>());
    }));
  }
};

// distribute = W . fmap unwrap: the outer structure is mapped when the
// field is demanded.
template <Data::Newtype::Wrapper F>
struct Data::Distributive::Distributive<F> : DistributiveDefaults<F> {
  template <class GWA>
  static core::App<F, core::App<core::TagOf<GWA>, core::ElemOf<core::ElemOf<GWA>>>> distribute(GWA x) {
    using G = core::TagOf<GWA>;
    using A = core::ElemOf<core::ElemOf<GWA>>;
    core::Fn<core::App<F, A>, A> unwrap([](const core::App<F, A>& w) { return w.field(); });
    return Data::Newtype::wrap<F>(core::delay<core::App<G, A>>(
        [unwrap, x = std::move(x)]() { return Data::Functor::Functor<G>::fmap(unwrap, x); }));
  }
};

// ===========================================================================
// Folding and traversal

template <Data::Newtype::Wrapper F>
struct Data::Foldable::Foldable<F> : FoldableDefaults<F> {
  template <class A, class M>
  static core::Lazy<M> foldMap(core::Fn<A, M> f, core::App<F, A> x) {
    return f.defer(std::move(x).field());
  }
  template <class A, class B>
  static core::Lazy<B> foldr(core::Fn<A, core::Fn<B, B>> f, core::Lazy<B> z, core::App<F, A> x) {
    return core::delay<B>([f = std::move(f), z = std::move(z), a = std::move(x).field()]() {
      return f.call(a).force().call(z);
    });
  }
  template <class FA>
  static std::ptrdiff_t length(FA) {
    return 1;
  }
  template <class FA>
  static bool null(FA) {
    return false;
  }
};

template <Data::Newtype::Wrapper F>
struct Data::Foldable1::Foldable1<F> : Foldable1Defaults<F> {
  template <class A, class M>
  static core::Lazy<M> foldMap1(core::Fn<A, M> f, core::App<F, A> x) {
    return Data::Foldable::Foldable<F>::foldMap(std::move(f), std::move(x));
  }
};

// traverse f (W a) = W <$> f a
template <Data::Newtype::Wrapper F>
struct Data::Traversable::Traversable<F> : TraversableDefaults<F> {
  template <class G, class A, class GB>
  static core::App<G, core::App<F, core::ElemOf<GB>>> traverse(core::Fn<A, GB> f, core::App<F, A> x) {
    using B = core::ElemOf<GB>;
    core::Fn<B, core::App<F, B>> rewrap([](core::Lazy<B> b) { return core::App<F, B>(std::move(b)); });
    return Data::Functor::Functor<G>::fmap(std::move(rewrap), GB(f.call(std::move(x).field())));
  }
};

template <Data::Newtype::Wrapper F>
struct Data::Semigroup::Traversable::Traversable1<F> : Traversable1Defaults<F> {
  template <class G, class A, class GB>
  static core::App<G, core::App<F, core::ElemOf<GB>>> traverse1(core::Fn<A, GB> f, core::App<F, A> x) {
    return Data::Traversable::Traversable<F>::template traverse<G>(std::move(f), std::move(x));
  }
};

// ===========================================================================
// Comparison and text

template <Data::Newtype::Wrapper F>
struct Data::Functor::Classes::Eq1<F> {
  template <class A, class B>
  static bool liftEq(core::Fn<A, core::Fn<B, bool>> eq, const core::App<F, A>& x, const core::App<F, B>& y) {
    return eq.call(x.field()).force().call(y.field()).force();
  }
};
template <Data::Newtype::Wrapper F>
struct Data::Functor::Classes::Ord1<F> {
  using eq1 = Eq1<F>;
  template <class A, class B>
  static Data::Ord::Ordering liftCompare(core::Fn<A, core::Fn<B, Data::Ord::Ordering>> cmp, const core::App<F, A>& x,
                                         const core::App<F, B>& y) {
    return cmp.call(x.field()).force().call(y.field()).force();
  }
};

template <Data::Newtype::Record T>
  requires Data::Eq::IsEq<core::ElemOf<T>>
struct Data::Eq::Eq<T> : EqDefaults<T> {
  static bool eq(const T& x, const T& y) { return Eq<core::ElemOf<T>>::eq(x.field().force(), y.field().force()); }
};
template <Data::Newtype::Record T>
  requires Data::Ord::IsOrd<core::ElemOf<T>>
struct Data::Ord::Ord<T> : OrdDefaults<T> {
  static Ordering compare(const T& x, const T& y) {
    return Ord<core::ElemOf<T>>::compare(x.field().force(), y.field().force());
  }
};

// Text: the record form, `Sum {getSum = 3}`.
template <Data::Newtype::Wrapper F>
struct Text::Show::Show1<F> : Show1Defaults<F> {
  template <class A, class SP, class SL>
  static void liftShowsPrec(SP sp, SL, int d, const core::App<F, A>& x, std::string& out) {
    showsRecord1With(sp, core::App<F, A>::constructor_name, core::App<F, A>::field_name, d, core::view<A>(x.field().cell()), out);
  }
};
template <Data::Newtype::Record T>
  requires Text::Show::IsShow<core::ElemOf<T>>
struct Text::Show::Show<T> : ShowDefaults<T> {
  static void showsPrec(int d, const T& x, std::string& out) {
    using A = core::ElemOf<T>;
    showsRecord1With(Text::Show::showsPrecOf<A>(), T::constructor_name, T::field_name, d, core::view<A>(x.field().cell()), out);
  }
};
template <Data::Newtype::Wrapper F>
struct Text::Read::Read1<F> : Read1Defaults<F> {
  template <class A, class RP, class RL>
  static Parses<core::App<F, A>> liftReadsPrec(RP rp, RL, int d, std::string_view s) {
    auto element = [rp](int p, std::string_view t) { return rp(p, t); };
    using W = core::App<F, A>;
    return readRecord1With(element, std::string(W::constructor_name), std::string(W::field_name),
                           [](A x) { return W(core::Lazy<A>(std::move(x))); })(d, s);
  }
};
template <Data::Newtype::Record T>
  requires Text::Read::IsRead<core::ElemOf<T>>
struct Text::Read::Read<T> : ReadDefaults<T> {
  static Parses<T> readsPrec(int d, std::string_view s) {
    using A = core::ElemOf<T>;
    return readRecord1With(readPrecOf<A>(), std::string(T::constructor_name), std::string(T::field_name),
                           [](A x) { return T(core::Lazy<A>(std::move(x))); })(d, s);
  }
};
