// Optional values, Nothing or Just a, with their class instances.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Fail.hpp"
#include "Control/Monad/Fix.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Alt.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Functor/Classes.hpp"
#include "Data/Functor/Plus.hpp"
#include "Data/Hashable.hpp"
#include "Data/Maybe/Type.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Data/Traversable.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Data::Maybe::detail {

// Forces m only when the result is demanded. A null cell stands for Nothing and passes through as
// Nothing. For Just, the result's cell is a pending application of f to the element's cell, so f
// runs only when the element itself is demanded.
template <class A, class B>
Maybe<B> fmap(Fn<A, B> f, Maybe<A> m) {
  return core::delay<Maybe<B>>([f = std::move(f), m = std::move(m)]() -> CellRef {
    const CellRef& r = m.whnf();
    if (!r) return CellRef();
    return f.base()->defer(r.get());
  });
}

// The function's Maybe is forced first, and the argument's Maybe only when that is Just. For
// example, ap Nothing mx gives Nothing without ever demanding mx.
template <class A, class B>
Maybe<B> ap(Maybe<Fn<A, B>> mf, Maybe<A> mx) {
  return core::delay<Maybe<B>>([mf = std::move(mf), mx = std::move(mx)]() -> CellRef {
    const CellRef& f = mf.whnf();
    if (!f) return CellRef();
    const CellRef& x = mx.whnf();
    if (!x) return CellRef();
    // The function is demanded only with the element.
    return Fn<A, B>(f).defer(Lazy<A>(x)).take_cell();
  });
}

// Nothing short-circuits without calling k. For Just, k receives the element as an unforced cell,
// and k's result becomes this Maybe when the delayed cell is demanded.
template <class A, class B>
Maybe<B> bind(Maybe<A> m, Fn<A, Maybe<B>> k) {
  return core::delay<Maybe<B>>([m = std::move(m), k = std::move(k)]() -> Maybe<B> {
    const CellRef& r = m.whnf();
    if (!r) return Maybe<B>();
    return k.call(Lazy<A>(r));
  });
}

// Left-biased choice: b is looked at only when a is Nothing.
template <class A>
Maybe<A> orElse(Maybe<A> a, Maybe<A> b) {
  // isJust forces a to its constructor; b is returned as it stands and is forced only by whoever
  // demands the result.
  return core::delay<Maybe<A>>([a = std::move(a), b = std::move(b)]() -> Maybe<A> {
    return a.isJust() ? a : b;
  });
}

}  // namespace Data::Maybe::detail

// Forwards to detail::fmap, so mapping stays lazy in both the Maybe and its element.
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
  // pure wraps the lazy value in Just without forcing it.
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
  // A default-constructed Maybe is Nothing, the identity of orElse.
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

// Any failure becomes Nothing, and the message is dropped.
template <>
struct Control::Monad::Fail::MonadFail<Data::Maybe::MaybeF> {
  using monad = Control::Monad::Monad<Data::Maybe::MaybeF>;
  template <class A>
  static Data::Maybe::Maybe<A> fail(const std::string&) {
    return {};
  }
};

// mfix f = let a = f (fromJust a) in a
template <>
struct Control::Monad::Fix::MonadFix<Data::Maybe::MaybeF> {
  using monad = Control::Monad::Monad<Data::Maybe::MaybeF>;
  // Ties the knot through core::fix: self is the result itself, and f's argument is a delayed
  // fromJust of it. f may use its argument only lazily. Forcing it before f's result reaches its
  // constructor demands self from inside its own definition.
  template <class A>
  static Data::Maybe::Maybe<A> mfix(Fn<A, Data::Maybe::Maybe<A>> f) {
    using M = Data::Maybe::Maybe<A>;
    return M(core::fix<M>([f](Lazy<M> self) -> M {
      return f.call(core::delay<A>([self]() { return M(self).fromJust(); }));
    }));
  }
};

// Apply reuses detail::ap, so apply and ap share the same order of forcing.
template <>
struct Data::Functor::Apply::Apply<Data::Maybe::MaybeF> : ApplyDefaults<Data::Maybe::MaybeF> {
  template <class A, class B>
  static Maybe::Maybe<B> apply(Maybe::Maybe<Fn<A, B>> f, Maybe::Maybe<A> x) {
    return Maybe::detail::ap(std::move(f), std::move(x));
  }
};

// bindB is the same short-circuiting bind as the Monad instance.
template <>
struct Data::Functor::Bind::Bind<Data::Maybe::MaybeF> : BindDefaults<Data::Maybe::MaybeF> {
  template <class A, class B>
  static Maybe::Maybe<B> bindB(Maybe::Maybe<A> m, Fn<A, Maybe::Maybe<B>> k) {
    return Maybe::detail::bind(std::move(m), std::move(k));
  }
};

// alt is the left-biased orElse: b is looked at only when a is Nothing.
template <>
struct Data::Functor::Alt::Alt<Data::Maybe::MaybeF> : AltDefaults<Data::Maybe::MaybeF> {
  template <class A>
  static Maybe::Maybe<A> alt(Maybe::Maybe<A> a, Maybe::Maybe<A> b) {
    return Maybe::detail::orElse(std::move(a), std::move(b));
  }
};

// zero is Nothing, the identity for alt.
template <>
struct Data::Functor::Plus::Plus<Data::Maybe::MaybeF> {
  using alt = Data::Functor::Alt::Alt<Data::Maybe::MaybeF>;
  template <class A>
  static Maybe::Maybe<A> zero() {
    return {};
  }
};

// ===========================================================================
// Folding, traversal, comparison, monoid and text instances

template <>
struct Data::Foldable::Foldable<Data::Maybe::MaybeF> : FoldableDefaults<Data::Maybe::MaybeF> {
  // foldr f z Nothing = z;  foldr f z (Just x) = f x z
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, Data::Maybe::Maybe<A> m) {
    // Delayed, so nothing is forced until the fold's result is demanded; z is passed to f
    // unforced. For example, foldr (+) 1 (Just 2) gives 2 + 1 = 3, and foldr f z Nothing gives z.
    return core::delay<B>([f, z, m]() -> Lazy<B> {
      if (m.isNothing()) return z;
      return f.call(m.fromJust()).force().call(z);
    });
  }
  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> f, Data::Maybe::Maybe<A> m) {
    // Nothing folds to M's mempty. Just x folds to f x alone, with no append, since there is only
    // one element.
    return core::delay<M>([f, m]() -> Lazy<M> {
      if (m.isNothing()) return Data::Monoid::Monoid<M>::mempty();
      return f(m.fromJust());
    });
  }
};

template <>
struct Data::Traversable::Traversable<Data::Maybe::MaybeF> : TraversableDefaults<Data::Maybe::MaybeF> {
  // traverse f Nothing = pure Nothing;  traverse f (Just x) = Just <$> f x
  template <class G, class A, class GB>
  static App<G, Data::Maybe::Maybe<core::ElemOf<GB>>> traverse(Fn<A, GB> f, Data::Maybe::Maybe<A> m) {
    using B = core::ElemOf<GB>;
    using R = App<G, Data::Maybe::Maybe<B>>;
    // Nothing becomes pure Nothing in G. Just x maps Just over f x, so the effects are exactly
    // those of f x. With G the list type and f x = [x, x+1], traverse f (Just 1) gives [Just 1,
    // Just 2].
    return R(core::delay<R>([f, m]() -> R {
      if (m.isNothing()) return Control::Applicative::Applicative<G>::pure(Lazy<Data::Maybe::Maybe<B>>(Data::Maybe::Maybe<B>()));
      return Functor<G>::fmap(Fn<B, Data::Maybe::Maybe<B>>([](Lazy<B> b) { return Data::Maybe::Just(b); }),
                              GB(f.call(m.fromJust())));
    }));
  }
};

template <>
struct Data::Functor::Classes::Eq1<Data::Maybe::MaybeF> {
  template <class A, class B>
  static bool liftEq(Fn<A, Fn<B, bool>> eq, const Data::Maybe::Maybe<A>& x, const Data::Maybe::Maybe<B>& y) {
    // Two Nothings are equal, and Nothing never equals Just. Only when both are Just is eq called,
    // and it forces what it compares.
    if (x.isNothing() || y.isNothing()) return x.isNothing() && y.isNothing();
    return eq.call(x.fromJust()).force().call(y.fromJust()).force();
  }
};

// Nothing < Just _
template <>
struct Data::Functor::Classes::Ord1<Data::Maybe::MaybeF> {
  using eq1 = Eq1<Data::Maybe::MaybeF>;
  template <class A, class B>
  static Data::Ord::Ordering liftCompare(Fn<A, Fn<B, Data::Ord::Ordering>> cmp, const Data::Maybe::Maybe<A>& x,
                                         const Data::Maybe::Maybe<B>& y) {
    using Data::Ord::Ordering;
    // Nothing compares below every Just. Two Justs compare by cmp on their elements, so Just 1 <
    // Just 2 and Nothing < Just 0.
    if (x.isNothing()) return y.isNothing() ? Ordering::EQ : Ordering::LT;
    if (y.isNothing()) return Ordering::GT;
    return cmp.call(x.fromJust()).force().call(y.fromJust()).force();
  }
};

// Equality goes through Eq1's liftEq with A's own eq.
template <class A>
  requires Data::Eq::IsEq<A>
struct Data::Eq::Eq<Data::Maybe::Maybe<A>> : EqDefaults<Data::Maybe::Maybe<A>> {
  static bool eq(const Data::Maybe::Maybe<A>& x, const Data::Maybe::Maybe<A>& y) {
    return Data::Functor::Classes::eq1(x, y);
  }
};

// Ordering goes through Ord1's liftCompare with A's compare.
template <class A>
  requires Data::Ord::IsOrd<A>
struct Data::Ord::Ord<Data::Maybe::Maybe<A>> : OrdDefaults<Data::Maybe::Maybe<A>> {
  static Ordering compare(const Data::Maybe::Maybe<A>& x, const Data::Maybe::Maybe<A>& y) {
    return Data::Functor::Classes::compare1(x, y);
  }
};

// Nothing is the identity; Just a <> Just b = Just (a <> b).
template <class A>
  requires Data::Semigroup::IsSemigroup<A>
struct Data::Semigroup::Semigroup<Data::Maybe::Maybe<A>> : SemigroupDefaults<Data::Maybe::Maybe<A>> {
  using M = Data::Maybe::Maybe<A>;
  // x is forced first, and y is forced only when x is Just. Nothing is the identity on either
  // side. Two Justs combine their elements with A's sappend, for example Just [1] <> Just [2]
  // gives Just [1,2].
  static Lazy<M> sappend(Lazy<M> x, Lazy<M> y) {
    return core::delay<M>([x, y]() -> M {
      M a(x);
      if (a.isNothing()) return M(y);
      M b(y);
      if (b.isNothing()) return a;
      return Data::Maybe::Just(Semigroup<A>::sappend(a.fromJust(), b.fromJust()));
    });
  }
};
template <class A>
  requires Data::Semigroup::IsSemigroup<A>
struct Data::Monoid::Monoid<Data::Maybe::Maybe<A>> : MonoidDefaults<Data::Maybe::Maybe<A>> {
  // mempty is Nothing, which sappend treats as the identity.
  static Lazy<Data::Maybe::Maybe<A>> mempty() { return Data::Maybe::Maybe<A>(); }
};

// Text: Nothing, Just x (x at precedence 11).
template <>
struct Text::Show::Show1<Data::Maybe::MaybeF> : Show1Defaults<Data::Maybe::MaybeF> {
  template <class A, class SP, class SL>
  static void liftShowsPrec(SP sp, SL, int d, const Data::Maybe::Maybe<A>& m, std::string& out) {
    // showsUnaryWith shows the element above application precedence. Nested values therefore print
    // as Just (Just 3), and d decides whether the whole Just is parenthesised.
    if (m.isNothing()) out.append("Nothing");
    else showsUnaryWith(sp, "Just", d, core::view<A>(m.fromJust().cell()), out);
  }
};

template <class A>
  requires Text::Show::IsShow<A>
struct Text::Show::Show<Data::Maybe::Maybe<A>> : ShowDefaults<Data::Maybe::Maybe<A>> {
  static void showsPrec(int d, const Data::Maybe::Maybe<A>& m, std::string& out) {
    // Show for Maybe A is Show1's lifted form, fed with A's own showsPrec and showList.
    Show1<Data::Maybe::MaybeF>::liftShowsPrec(showsPrecOf<A>(), showListOf<A>(), d, m, out);
  }
};

template <>
struct Text::Read::Read1<Data::Maybe::MaybeF> : Read1Defaults<Data::Maybe::MaybeF> {
  template <class A, class RP, class RL>
  static Parses<Data::Maybe::Maybe<A>> liftReadsPrec(RP rp, RL, int d, std::string_view s) {
    // Adapts rp to the shape that readUnaryWith expects. alt offers both parses, "Nothing" as a
    // bare word and "Just" followed by an element read at the higher precedence.
    auto element = [rp](int p, std::string_view t) { return rp(p, t); };
    return alt(readNullary("Nothing", Data::Maybe::Maybe<A>()),
               readData(readUnaryWith(element, "Just", [](A x) { return Data::Maybe::Just<A>(std::move(x)); })))(d, s);
  }
};

template <class A>
  requires Text::Read::IsRead<A>
struct Text::Read::Read<Data::Maybe::Maybe<A>> : ReadDefaults<Data::Maybe::Maybe<A>> {
  static Parses<Data::Maybe::Maybe<A>> readsPrec(int d, std::string_view s) {
    // Same grammar as Read1, with A's own readsPrec as the element reader.
    return alt(readNullary("Nothing", Data::Maybe::Maybe<A>()),
               readData(readUnaryWith(readPrecOf<A>(), "Just",
                                      [](A x) { return Data::Maybe::Just<A>(std::move(x)); })))(d, s);
  }
};

// Nothing: the salt with 0; Just a: the salt with the distinguisher, then a.
template <class A>
  requires Data::Hashable::IsHashable<A>
struct Data::Hashable::Hashable<Data::Maybe::Maybe<A>> : HashableDefaults<Data::Maybe::Maybe<A>> {
  // The tag is mixed into the salt before the element, so Nothing and Just differ even when the
  // element would hash like 0. The element is forced to be hashed.
  static long hashWithSalt(long salt, const Data::Maybe::Maybe<A>& x) {
    if (x.isNothing()) return Hashable<long>::hashWithSalt(salt, 0);
    return Hashable<A>::hashWithSalt(Hashable<long>::hashWithSalt(salt, distinguisher), x.fromJust().force());
  }
};

template <>
struct Data::Hashable::Hashable1<Data::Maybe::MaybeF> {
  template <class A>
  static long liftHashWithSalt(Fn<long, Fn<A, long>> h, long salt, const Data::Maybe::Maybe<A>& x) {
    // Same scheme as Hashable, but the element's hash comes from h, which is given the element's
    // cell unforced.
    if (x.isNothing()) return Hashable<long>::hashWithSalt(salt, 0);
    return h(Hashable<long>::hashWithSalt(salt, distinguisher))(x.fromJust());
  }
};
