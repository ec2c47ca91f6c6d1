// The identity functor: one lazy value in a box.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Comonad.hpp"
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
#include "Data/Functor/Extend.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Data/Semigroup/Traversable.hpp"
#include "Data/Traversable.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Data::Functor::Identity {

using core::CellRef;
using core::Fn;
using core::Lazy;

// Tag for the Identity type constructor. It is declared ahead so that Identity can name it as its
// tag; the definition below maps each A to Identity<A>.
struct IdentityF;

// Repr: the element's cell.  Building an Identity never forces the element.
template <class A>
class Identity : public core::Data<CellRef> {
 public:
  using tag = IdentityF;
  using elem = A;
  using Data::Data;

  // Moves the lazy element's cell into a new Identity without forcing it, so identity(x) for an
  // unevaluated x stays unevaluated.
  static Identity make(Lazy<A> a) { return core::construct<Identity>(std::move(a).take_cell()); }
  // Goes through whnf(), so this demands the Identity's own cell (bind below can leave that cell
  // as a delayed computation). The element comes back as a Lazy<A> and is not forced here.
  Lazy<A> run() const { return Lazy<A>(whnf()); }
};

// Type-level map used by App<IdentityF, A>; every instance below is keyed on this tag.
struct IdentityF {
  template <class A>
  using apply = Identity<A>;
};

// Free-function form of make, used by every instance below to build results.
template <class A>
Identity<A> identity(Lazy<A> a) {
  return Identity<A>::make(std::move(a));
}

// Free-function form of run: it demands the box but not the element.
template <class A>
Lazy<A> runIdentity(const Identity<A>& x) {
  return x.run();
}

}  // namespace Data::Functor::Identity

template <>
struct Data::Functor::Functor<Data::Functor::Identity::IdentityF>
    : FunctorDefaults<Data::Functor::Identity::IdentityF> {
  // Identity is a newtype in spirit: neither the box of x nor its content
  // is looked at until the result's content is demanded.
  template <class A, class B>
  static Identity::Identity<B> fmap(Fn<A, B> f, Identity::Identity<A> x) {
    // x is captured by value, so the result keeps x alive until its content is forced. f receives
    // x's element as a Lazy, so f itself decides whether the element is ever evaluated.
    return Identity::identity(core::delay<B>([f = std::move(f), x = std::move(x)]() { return f.call(x.run()); }));
  }
};

namespace Data::Functor::Identity::detail {

// Shared by Applicative::ap, Apply::apply and ComonadApply::capply, so all three agree. Forcing
// the result forces f's box and function. The argument is wrapped in one more delay, so x's box is
// looked at only if the function demands its input; a function that ignores its argument never
// touches x.
template <class A, class B>
Identity<B> ap(Identity<Fn<A, B>> f, Identity<A> x) {
  return identity(core::delay<B>([f = std::move(f), x = std::move(x)]() {
    return f.run().force().call(core::delay<A>([x] { return x.run(); }));
  }));
}

// The whole result is deferred: neither x nor k runs until the returned Identity is demanded. k
// gets x's element behind a further delay, so x's box is read only if k forces its argument.
template <class A, class B>
Identity<B> bind(Identity<A> x, Fn<A, Identity<B>> k) {
  return core::delay<Identity<B>>([x = std::move(x), k = std::move(k)]() -> Identity<B> {
    return k.call(core::delay<A>([x] { return x.run(); }));
  });
}

}  // namespace Data::Functor::Identity::detail

template <>
struct Control::Applicative::Applicative<Data::Functor::Identity::IdentityF>
    : ApplicativeDefaults<Data::Functor::Identity::IdentityF> {
  template <class A>
  static Data::Functor::Identity::Identity<A> pure(Lazy<A> a) {
    // Wraps the given Lazy as is; a is not forced.
    return Data::Functor::Identity::identity(std::move(a));
  }
  template <class A, class B>
  static Data::Functor::Identity::Identity<B> ap(Data::Functor::Identity::Identity<Fn<A, B>> f,
                                                 Data::Functor::Identity::Identity<A> x) {
    // Delegates to detail::ap so that <*> and Apply's apply behave the same way.
    return Data::Functor::Identity::detail::ap(std::move(f), std::move(x));
  }
};

template <>
struct Control::Monad::Monad<Data::Functor::Identity::IdentityF>
    : MonadDefaults<Data::Functor::Identity::IdentityF> {
  template <class A, class B>
  static Data::Functor::Identity::Identity<B> bind(Data::Functor::Identity::Identity<A> x,
                                                   Fn<A, Data::Functor::Identity::Identity<B>> k) {
    // Also backs Bind::bindB, so >>= on either class gives the same laziness.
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
    // core::fix hands f's knot the result itself as self. f receives an element that reads self
    // only when demanded, so f must build its Identity without forcing its argument. A strict f
    // would demand self while self is still being computed.
    return I(core::fix<I>([f](Lazy<I> self) -> I {
      return f.call(core::delay<A>([self]() { return I(self).run(); }));
    }));
  }
};

template <>
struct Control::Comonad::Comonad<Data::Functor::Identity::IdentityF>
    : ComonadDefaults<Data::Functor::Identity::IdentityF> {
  template <class A>
  static Lazy<A> extract(Data::Functor::Identity::Identity<A> x) {
    // Same as runIdentity: it demands the box and returns the element lazily.
    return x.run();
  }
  template <class A, class B>
  static Data::Functor::Identity::Identity<B> extend(Fn<Data::Functor::Identity::Identity<A>, B> f,
                                                     Data::Functor::Identity::Identity<A> x) {
    // The result's content is a deferred call of f on the whole x; f does not run until that
    // content is demanded.
    return Data::Functor::Identity::identity(f.defer(std::move(x)));
  }
};

template <>
struct Data::Functor::Apply::Apply<Data::Functor::Identity::IdentityF>
    : ApplyDefaults<Data::Functor::Identity::IdentityF> {
  template <class A, class B>
  static Identity::Identity<B> apply(Identity::Identity<Fn<A, B>> f, Identity::Identity<A> x) {
    // Same code path as Applicative::ap; see detail::ap.
    return Identity::detail::ap(std::move(f), std::move(x));
  }
};

template <>
struct Data::Functor::Bind::Bind<Data::Functor::Identity::IdentityF>
    : BindDefaults<Data::Functor::Identity::IdentityF> {
  template <class A, class B>
  static Identity::Identity<B> bindB(Identity::Identity<A> x, Fn<A, Identity::Identity<B>> k) {
    // Same code path as Monad::bind; see detail::bind.
    return Identity::detail::bind(std::move(x), std::move(k));
  }
};

template <>
struct Data::Functor::Extend::Extend<Data::Functor::Identity::IdentityF>
    : ExtendDefaults<Data::Functor::Identity::IdentityF> {
  template <class A, class B>
  static Identity::Identity<B> extended(Fn<Identity::Identity<A>, B> f, Identity::Identity<A> x) {
    // Matches Comonad::extend. duplicated is left to ExtendDefaults, which derives it as extended
    // with id.
    return Identity::identity(f.defer(std::move(x)));
  }
};

// distribute = Identity . fmap runIdentity
template <>
struct Data::Distributive::Distributive<Data::Functor::Identity::IdentityF>
    : DistributiveDefaults<Data::Functor::Identity::IdentityF> {
  template <class FGA>
  static Data::Functor::Identity::Identity<App<TagOf<FGA>, ElemOf<ElemOf<FGA>>>> distribute(FGA x) {
    using F = TagOf<FGA>;
    using A = ElemOf<ElemOf<FGA>>;
    using I = Data::Functor::Identity::Identity<A>;
    // Reads each inner Identity's element lazily; it is used as the function mapped over F.
    Fn<I, A> run([](const I& i) { return i.run(); });
    // Returns at once. F's fmap runs only when the outer Identity's content is demanded, and x is
    // kept by value until then.
    return Data::Functor::Identity::identity(core::delay<App<F, A>>(
        [run, x = std::move(x)]() { return Data::Functor::Functor<F>::fmap(run, x); }));
  }
};

// ===========================================================================
// Folding, traversal, comparison, monoid and text instances

template <>
struct Data::Foldable::Foldable<Data::Functor::Identity::IdentityF>
    : FoldableDefaults<Data::Functor::Identity::IdentityF> {
  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> f, Data::Functor::Identity::Identity<A> x) {
    // With exactly one element, foldMap f is f applied to that element. The call is deferred, and
    // x's box is read only when f forces its argument.
    return f.defer(core::delay<A>([x] { return x.run(); }));
  }
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, Data::Functor::Identity::Identity<A> x) {
    // foldr f z (Identity a) is f a z. Everything is delayed, so neither the element nor z is
    // touched until the result is forced.
    return core::delay<B>([f, z, x] { return f.call(x.run()).force().call(z); });
  }
  template <class FA>
  static std::ptrdiff_t length(FA) {
    // Every Identity holds exactly one element, so the argument is not inspected.
    return 1;
  }
  template <class FA>
  static bool null(FA) {
    // Never empty, for the same reason.
    return false;
  }
};

template <>
struct Data::Foldable1::Foldable1<Data::Functor::Identity::IdentityF>
    : Foldable1Defaults<Data::Functor::Identity::IdentityF> {
  template <class A, class M>
  static Lazy<M> foldMap1(Fn<A, M> f, Data::Functor::Identity::Identity<A> x) {
    // Same as foldMap. With one element there is nothing to combine, so no mempty is needed.
    return f.defer(core::delay<A>([x] { return x.run(); }));
  }
};

template <>
struct Data::Traversable::Traversable<Data::Functor::Identity::IdentityF>
    : TraversableDefaults<Data::Functor::Identity::IdentityF> {
  // traverse f (Identity a) = Identity <$> f a
  template <class G, class A, class GB>
  static App<G, Data::Functor::Identity::Identity<core::ElemOf<GB>>> traverse(Fn<A, GB> f,
                                                                             Data::Functor::Identity::Identity<A> x) {
    using B = core::ElemOf<GB>;
    // Unlike the instances above, this calls f now, which demands x's box. Only G's fmap is used
    // to rewrap the result, so no pure is required.
    return Functor<G>::fmap(
        Fn<B, Data::Functor::Identity::Identity<B>>([](Lazy<B> b) { return Data::Functor::Identity::identity(b); }),
        GB(f.call(x.run())));
  }
};

template <>
struct Data::Semigroup::Traversable::Traversable1<Data::Functor::Identity::IdentityF>
    : Traversable1Defaults<Data::Functor::Identity::IdentityF> {
  template <class G, class A, class GB>
  static App<G, Data::Functor::Identity::Identity<core::ElemOf<GB>>> traverse1(Fn<A, GB> f,
                                                                              Data::Functor::Identity::Identity<A> x) {
    // Reuses traverse. That traverse needs only Functor<G>, so it also serves traverse1's weaker
    // requirement.
    return Data::Traversable::Traversable<Data::Functor::Identity::IdentityF>::template traverse<G>(std::move(f),
                                                                                                  std::move(x));
  }
};

template <>
struct Data::Functor::Classes::Eq1<Data::Functor::Identity::IdentityF> {
  template <class A, class B>
  static bool liftEq(Fn<A, Fn<B, bool>> eq, const Identity::Identity<A>& x, const Identity::Identity<B>& y) {
    // eq is curried: applying it to x's element gives a lazy function, which is forced and then
    // applied to y's element. The final Lazy<bool> is forced. The elements are passed unforced, so
    // eq decides what gets evaluated.
    return eq.call(x.run()).force().call(y.run()).force();
  }
};
template <>
struct Data::Functor::Classes::Ord1<Data::Functor::Identity::IdentityF> {
  using eq1 = Eq1<Data::Functor::Identity::IdentityF>;
  template <class A, class B>
  static Data::Ord::Ordering liftCompare(Fn<A, Fn<B, Data::Ord::Ordering>> cmp, const Identity::Identity<A>& x,
                                         const Identity::Identity<B>& y) {
    // Same curried pattern as liftEq, with an Ordering as the final result.
    return cmp.call(x.run()).force().call(y.run()).force();
  }
};

template <class A>
  requires Data::Eq::IsEq<A>
struct Data::Eq::Eq<Data::Functor::Identity::Identity<A>> : EqDefaults<Data::Functor::Identity::Identity<A>> {
  static bool eq(const Data::Functor::Identity::Identity<A>& x, const Data::Functor::Identity::Identity<A>& y) {
    // Delegates to Classes::eq1 with x and y, the same entry point that liftEq above serves.
    return Data::Functor::Classes::eq1(x, y);
  }
};
template <class A>
  requires Data::Ord::IsOrd<A>
struct Data::Ord::Ord<Data::Functor::Identity::Identity<A>> : OrdDefaults<Data::Functor::Identity::Identity<A>> {
  static Ordering compare(const Data::Functor::Identity::Identity<A>& x,
                          const Data::Functor::Identity::Identity<A>& y) {
    // Delegates to Classes::compare1 with x and y, the ordering counterpart of eq below.
    return Data::Functor::Classes::compare1(x, y);
  }
};

template <class A>
  requires Data::Semigroup::IsSemigroup<A>
struct Data::Semigroup::Semigroup<Data::Functor::Identity::Identity<A>>
    : SemigroupDefaults<Data::Functor::Identity::Identity<A>> {
  using I = Data::Functor::Identity::Identity<A>;
  static Lazy<I> sappend(Lazy<I> x, Lazy<I> y) {
    // Builds the result immediately. Reading both boxes and combining with A's sappend happens
    // only when the content is demanded, so mixing an unevaluated operand into a result that is
    // never read costs nothing.
    return Data::Functor::Identity::identity(core::delay<A>(
        [x, y] { return Semigroup<A>::sappend(I(x).run(), I(y).run()); }));
  }
};
template <class A>
  requires Data::Monoid::IsMonoid<A>
struct Data::Monoid::Monoid<Data::Functor::Identity::Identity<A>>
    : MonoidDefaults<Data::Functor::Identity::Identity<A>> {
  static Lazy<Data::Functor::Identity::Identity<A>> mempty() {
    // Wraps A's mempty without forcing it.
    return Data::Functor::Identity::identity(Monoid<A>::mempty());
  }
};

// Text: Identity x (x at precedence 11).
template <>
struct Text::Show::Show1<Data::Functor::Identity::IdentityF> : Show1Defaults<Data::Functor::Identity::IdentityF> {
  template <class A, class SP, class SL>
  static void liftShowsPrec(SP sp, SL, int d, const Data::Functor::Identity::Identity<A>& x, std::string& out) {
    // Reads the element through its cell with core::view, then prints it with sp under the
    // constructor name "Identity" at precedence d.
    showsUnaryWith(sp, "Identity", d, core::view<A>(x.run().cell()), out);
  }
};
template <class A>
  requires Text::Show::IsShow<A>
struct Text::Show::Show<Data::Functor::Identity::Identity<A>> : ShowDefaults<Data::Functor::Identity::Identity<A>> {
  static void showsPrec(int d, const Data::Functor::Identity::Identity<A>& x, std::string& out) {
    // Routes through Show1 using A's showsPrec; A's showList is passed but the Show1 instance does
    // not use it.
    Show1<Data::Functor::Identity::IdentityF>::liftShowsPrec(showsPrecOf<A>(), showListOf<A>(), d, x, out);
  }
};
template <>
struct Text::Read::Read1<Data::Functor::Identity::IdentityF> : Read1Defaults<Data::Functor::Identity::IdentityF> {
  template <class A, class RP, class RL>
  static Parses<Data::Functor::Identity::Identity<A>> liftReadsPrec(RP rp, RL, int d, std::string_view s) {
    // Adapts rp to a plain (precedence, text) callable for readUnaryWith. The list reader is
    // ignored because Identity contains no list of elements.
    auto element = [rp](int p, std::string_view t) { return rp(p, t); };
    // Each A that is parsed is wrapped as an Identity. Parses can carry several candidate results,
    // and each one is wrapped.
    return readData(readUnaryWith(element, "Identity",
                                  [](A x) { return Data::Functor::Identity::identity<A>(std::move(x)); }))(d, s);
  }
};
template <class A>
  requires Text::Read::IsRead<A>
struct Text::Read::Read<Data::Functor::Identity::Identity<A>> : ReadDefaults<Data::Functor::Identity::Identity<A>> {
  static Parses<Data::Functor::Identity::Identity<A>> readsPrec(int d, std::string_view s) {
    // Same parser as Read1, with A's own readsPrec for the element.
    return readData(readUnaryWith(readPrecOf<A>(), "Identity",
                                  [](A x) { return Data::Functor::Identity::identity<A>(std::move(x)); }))(d, s);
  }
};

// ComonadApply: Identity f <@> Identity x = Identity (f x)
template <>
struct Control::Comonad::ComonadApply<Data::Functor::Identity::IdentityF>
    : ComonadApplyDefaults<Data::Functor::Identity::IdentityF> {
  template <class A, class B>
  static Data::Functor::Identity::Identity<B> capply(Data::Functor::Identity::Identity<Fn<A, B>> f,
                                                     Data::Functor::Identity::Identity<A> x) {
    // Identical to <*>: this shares detail::ap, so capply has the same laziness.
    return Data::Functor::Identity::detail::ap(std::move(f), std::move(x));
  }
};
