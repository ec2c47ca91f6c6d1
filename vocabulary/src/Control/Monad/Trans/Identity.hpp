// The identity monad transformer: IdentityT<M, A> wraps an App<M, A> and
// adds nothing.
//
// IdentityT is a wrapper that shares the wrapped value's cell: wrapping and
// unwrapping allocate nothing and force nothing, and demanding an IdentityT
// demands the wrapped value.  Every operation is M's, applied to the wrapped
// values, so it is exactly as lazy as M's.  Functions returning IdentityT
// values are handed to M as functions returning M values at no cost (the
// two have one representation).
//
//   tag IdentityTF<M>;  transformer tag IdentityTrans (apply<M> = IdentityTF<M>)
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Fix.hpp"
#include "Control/Monad/Trans/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Foldable1.hpp"
#include "Data/Functor.hpp"
#include "Data/List/Type.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Traversable.hpp"
#include "Data/Traversable.hpp"
#include "Text/Show.hpp"

namespace Control::Monad::Trans::Identity {

using core::App;
using core::Fn;
using core::Lazy;

// Forward declaration so that IdentityT can name IdentityTF<M> as its tag before the tag's
// definition below.
template <class M>
struct IdentityTF;

// Derives from the same Data-over-Repr base as App<M, A>. That shared layout is what lets a cell
// move between the two types without any conversion. The inherited Base constructors build an
// IdentityT straight from a cell.
template <class M, class A>
class IdentityT : public core::Data<core::Repr<App<M, A>>> {
  using Base = core::Data<core::Repr<App<M, A>>>;

 public:
  using tag = IdentityTF<M>;
  using elem = A;
  using inner_type = App<M, A>;
  using Base::Base;

  // IdentityT m (m is not forced).
  explicit IdentityT(inner_type m) : Base(std::move(m).take_cell()) {}

  // This overload shares the cell and leaves this IdentityT intact. The Eq, Ord and Show instances
  // below rely on it, since they hold only const references.
  inner_type runIdentityT() const& { return inner_type(this->cell_ref()); }
  // This overload moves the cell out and leaves this object moved-from. Every by-value instance
  // method below calls it via std::move(x), so no extra handle to the cell is kept.
  inner_type runIdentityT() && { return inner_type(std::move(*this).take_cell()); }
};

// The higher-kinded tag. apply maps an element type A to the concrete IdentityT<M, A>, and the
// instances below are specialized on this tag, one per inner M.
template <class M>
struct IdentityTF {
  // For a fixed M, IdentityTF<M>::apply<int> is IdentityT<M, int>.
  template <class A>
  using apply = IdentityT<M, A>;
};

// The transformer: lift m = IdentityT m.
struct IdentityTrans {
  // Picks the tag for a given inner monad. MonadTrans is specialized on IdentityTrans itself, so
  // lift works for every M.
  template <class M>
  using apply = IdentityTF<M>;
};

// Free-function form of the member. x arrives by value, so its cell can be taken rather than
// shared.
template <class M, class A>
App<M, A> runIdentityT(IdentityT<M, A> x) {
  // Moving is safe here because x is a local copy owned by this call.
  return std::move(x).runIdentityT();
}

// mapIdentityT f = IdentityT . f . runIdentityT: f runs when the result is
// demanded.
template <class MA, class NB>
IdentityT<core::TagOf<NB>, core::ElemOf<NB>> mapIdentityT(
    Fn<MA, NB> f, IdentityT<core::TagOf<MA>, core::ElemOf<MA>> x) {
  // NB fixes both the result's tag and element. Given MA = App<M, A> and NB = App<N, B>, the
  // result is IdentityT<N, B>, so the inner monad may change as well as the element. The deferred
  // application is built as an NB, and its cell then becomes the IdentityT's.
  return IdentityT<core::TagOf<NB>, core::ElemOf<NB>>(NB(f.defer(std::move(x).runIdentityT())));
}

namespace detail {

// A function into IdentityT values as a function into M values: one
// representation, so the same function.
template <class M, class A, class B>
Fn<A, App<M, B>> unwrapped(const Fn<A, IdentityT<M, B>>& k) {
  // No closure is composed around k here. Composing it with runIdentityT would add a layer to
  // every call, whereas k is handed on unchanged under the M-returning type.
  return k.template retype<A, App<M, B>>();
}

}  // namespace detail

}  // namespace Control::Monad::Trans::Identity

// Present only when M is a Functor. Each method unwraps its argument, calls M's own operation and
// rewraps the result, so laziness and order are M's.
template <class M>
  requires Data::Functor::IsFunctor<M>
struct Data::Functor::Functor<Control::Monad::Trans::Identity::IdentityTF<M>> {
  template <class A>
  using T = Control::Monad::Trans::Identity::IdentityT<M, A>;

  // fmap f (IdentityT m) = IdentityT (fmap f m).
  template <class A, class B>
  static T<B> fmap(Fn<A, B> f, T<A> x) {
    return T<B>(Functor<M>::fmap(std::move(f), std::move(x).runIdentityT()));
  }
  // x's element type is never used, because every element is replaced by b. It is therefore left
  // as the deduced FA; it only needs an rvalue runIdentityT().
  template <class B, class FA>
  static T<B> replace(Lazy<B> b, FA x) {
    return T<B>(Functor<M>::replace(std::move(b), std::move(x).runIdentityT()));
  }
};

// Requires M to be Applicative. The functor alias ties this instance to the Functor specialization
// above for the same tag.
template <class M>
  requires Control::Applicative::IsApplicative<M>
struct Control::Applicative::Applicative<Control::Monad::Trans::Identity::IdentityTF<M>> {
  using functor = Functor<Control::Monad::Trans::Identity::IdentityTF<M>>;
  template <class A>
  using T = Control::Monad::Trans::Identity::IdentityT<M, A>;

  template <class A>
  static T<A> pure(Lazy<A> a) {
    return T<A>(Applicative<M>::pure(std::move(a)));
  }
  template <class A, class B>
  static T<B> ap(T<Fn<A, B>> f, T<A> x) {
    // Both arguments are unwrapped before M's ap runs. Whether and in what order their effects
    // happen is decided entirely by M.
    return T<B>(Applicative<M>::ap(std::move(f).runIdentityT(), std::move(x).runIdentityT()));
  }
  // liftA2 is forwarded rather than derived from fmap and ap, so an M with its own liftA2 keeps
  // it.
  template <class A, class B, class C>
  static T<C> liftA2(Fn<A, Fn<B, C>> f, T<A> x, T<B> y) {
    return T<C>(Applicative<M>::liftA2(std::move(f), std::move(x).runIdentityT(),
                                       std::move(y).runIdentityT()));
  }
  // seqR and seqL forward to M's versions, so an M that skips unused results still does.
  template <class A, class B>
  static T<B> seqR(T<A> x, T<B> y) {
    return T<B>(Applicative<M>::seqR(std::move(x).runIdentityT(), std::move(y).runIdentityT()));
  }
  template <class A, class B>
  static T<A> seqL(T<A> x, T<B> y) {
    return T<A>(Applicative<M>::seqL(std::move(x).runIdentityT(), std::move(y).runIdentityT()));
  }
};

// Requires M to be Alternative. The applicative alias links back to the Applicative instance for
// this tag.
template <class M>
  requires Control::Applicative::IsAlternative<M>
struct Control::Applicative::Alternative<Control::Monad::Trans::Identity::IdentityTF<M>> {
  using applicative = Applicative<Control::Monad::Trans::Identity::IdentityTF<M>>;
  template <class A>
  using T = Control::Monad::Trans::Identity::IdentityT<M, A>;

  // The element type cannot be deduced from arguments, so A is passed explicitly to M's empty.
  template <class A>
  static T<A> empty() {
    return T<A>(Alternative<M>::template empty<A>());
  }
  template <class A>
  static T<A> orElse(T<A> a, T<A> b) {
    return T<A>(Alternative<M>::orElse(std::move(a).runIdentityT(), std::move(b).runIdentityT()));
  }
  // M's some runs its own repetition on the unwrapped action. Only the final List result is
  // wrapped, once, so no IdentityT layer is built per iteration. many below does the same.
  template <class A>
  static T<Data::List::List<A>> some(T<A> v) {
    return T<Data::List::List<A>>(Alternative<M>::some(std::move(v).runIdentityT()));
  }
  template <class A>
  static T<Data::List::List<A>> many(T<A> v) {
    return T<Data::List::List<A>>(Alternative<M>::many(std::move(v).runIdentityT()));
  }
};

// Requires M to be a Monad. bind and then go straight to M, and return_ equals pure in effect
// because both defer to M.
template <class M>
  requires Control::Monad::IsMonad<M>
struct Control::Monad::Monad<Control::Monad::Trans::Identity::IdentityTF<M>> {
  using applicative =
      Control::Applicative::Applicative<Control::Monad::Trans::Identity::IdentityTF<M>>;
  template <class A>
  using T = Control::Monad::Trans::Identity::IdentityT<M, A>;

  // k yields IdentityT values, but M's bind expects a function yielding App<M, B>. unwrapped
  // bridges the two without wrapping k.
  template <class A, class B>
  static T<B> bind(T<A> m, Fn<A, T<B>> k) {
    return T<B>(Monad<M>::bind(std::move(m).runIdentityT(),
                               Control::Monad::Trans::Identity::detail::unwrapped(k)));
  }
  template <class A, class B>
  static T<B> then(T<A> m, T<B> n) {
    // M's own then is used, not a bind with a constant function, so any shortcut M has for
    // discarding results is kept.
    return T<B>(Monad<M>::then(std::move(m).runIdentityT(), std::move(n).runIdentityT()));
  }
  template <class A>
  static T<A> return_(Lazy<A> a) {
    return T<A>(Monad<M>::return_(std::move(a)));
  }
};

// Requires M to be MonadPlus. mzero and mplus forward to M's, so they agree with M's laws.
template <class M>
  requires Control::Monad::IsMonadPlus<M>
struct Control::Monad::MonadPlus<Control::Monad::Trans::Identity::IdentityTF<M>> {
  using alternative = Alternative<Control::Monad::Trans::Identity::IdentityTF<M>>;
  using monad = Monad<Control::Monad::Trans::Identity::IdentityTF<M>>;
  template <class A>
  using T = Control::Monad::Trans::Identity::IdentityT<M, A>;

  template <class A>
  static T<A> mzero() {
    return T<A>(MonadPlus<M>::template mzero<A>());
  }
  template <class A>
  static T<A> mplus(T<A> a, T<A> b) {
    // Same shape as orElse above, but through MonadPlus<M>, so whichever choice M makes between
    // the two is kept.
    return T<A>(MonadPlus<M>::mplus(std::move(a).runIdentityT(), std::move(b).runIdentityT()));
  }
};

// mfix f = IdentityT (mfix (runIdentityT . f))
template <class M>
  requires Control::Monad::Fix::IsMonadFix<M>
struct Control::Monad::Fix::MonadFix<Control::Monad::Trans::Identity::IdentityTF<M>> {
  using monad = Control::Monad::Monad<Control::Monad::Trans::Identity::IdentityTF<M>>;
  // f is retyped the same way as bind's continuation. M's mfix therefore ties the knot on its own
  // function type, and the result is wrapped once.
  template <class A>
  static Control::Monad::Trans::Identity::IdentityT<M, A> mfix(
      Fn<A, Control::Monad::Trans::Identity::IdentityT<M, A>> f) {
    return Control::Monad::Trans::Identity::IdentityT<M, A>(
        MonadFix<M>::mfix(Control::Monad::Trans::Identity::detail::unwrapped(f)));
  }
};

// Full specialization on the transformer tag. lift is a template over M and A and places no
// constraint on M itself.
template <>
struct Control::Monad::Trans::Class::MonadTrans<Control::Monad::Trans::Identity::IdentityTrans> {
  template <class M, class A>
  static Identity::IdentityT<M, A> lift(core::App<M, A> m) {
    // Only m's cell is taken, so lifting neither forces m nor runs any effect of M.
    return Identity::IdentityT<M, A>(std::move(m));
  }
};

// The wrapped value's folds.
template <class F>
  requires Data::Foldable::IsFoldable<F>
struct Data::Foldable::Foldable<Control::Monad::Trans::Identity::IdentityTF<F>>
    : FoldableDefaults<Control::Monad::Trans::Identity::IdentityTF<F>> {
  // Present when F is Foldable. Operations not defined here come from FoldableDefaults for this
  // tag.
  template <class A>
  using T = Control::Monad::Trans::Identity::IdentityT<F, A>;

  // Here M names the result monoid, not the wrapped container; the container is F. Folding an
  // IdentityT folds its contents exactly once through F.
  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> f, T<A> t) {
    return Foldable<F>::foldMap(std::move(f), std::move(t).runIdentityT());
  }
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, T<A> t) {
    return Foldable<F>::foldr(std::move(f), std::move(z), std::move(t).runIdentityT());
  }
  template <class A, class B>
  static Lazy<B> foldl(Fn<B, Fn<A, B>> f, Lazy<B> z, T<A> t) {
    return Foldable<F>::foldl(std::move(f), std::move(z), std::move(t).runIdentityT());
  }
  template <class A, class B>
  static Lazy<B> foldlStrict(Fn<B, Fn<A, B>> f, Lazy<B> z, T<A> t) {
    return Foldable<F>::foldlStrict(std::move(f), std::move(z), std::move(t).runIdentityT());
  }
  template <class A>
  static Data::List::List<A> toList(T<A> t) {
    return Foldable<F>::toList(std::move(t).runIdentityT());
  }
  // null and length report F's answer for the wrapped value. An empty wrapped container therefore
  // gives true and 0.
  template <class A>
  static bool null(T<A> t) {
    return Foldable<F>::null(std::move(t).runIdentityT());
  }
  template <class A>
  static std::ptrdiff_t length(T<A> t) {
    return Foldable<F>::length(std::move(t).runIdentityT());
  }
};

// traverse f (IdentityT x) = IdentityT <$> traverse f x
template <class F>
  requires Data::Traversable::IsTraversable<F>
struct Data::Traversable::Traversable<Control::Monad::Trans::Identity::IdentityTF<F>>
    : TraversableDefaults<Control::Monad::Trans::Identity::IdentityTF<F>> {
  template <class A>
  using T = Control::Monad::Trans::Identity::IdentityT<F, A>;

  template <class G, class A, class GB>
  static App<G, T<ElemOf<GB>>> traverse(Fn<A, GB> f, T<A> t) {
    using B = ElemOf<GB>;
    // F's traverse yields G of App<F, B>. fmap then rewraps each result in IdentityT. The lambda
    // receives a const reference, so the IdentityT constructor gets a copy sharing x's cell.
    return Functor<G>::fmap(
        Fn<App<F, B>, T<B>>([](const App<F, B>& x) { return T<B>(x); }),
        Traversable<F>::template traverse<G>(std::move(f), std::move(t).runIdentityT()));
  }
};

// The wrapped value's semigroup folds.
template <class F>
  requires Data::Foldable1::IsFoldable1<F>
struct Data::Foldable1::Foldable1<Control::Monad::Trans::Identity::IdentityTF<F>>
    : Foldable1Defaults<Control::Monad::Trans::Identity::IdentityTF<F>> {
  template <class A>
  using T = Control::Monad::Trans::Identity::IdentityT<F, A>;

  // Present when F is Foldable1. The non-empty guarantee is F's own and is carried over unchanged,
  // because no element is added or dropped.
  template <class A, class M>
  static Lazy<M> foldMap1(Fn<A, M> f, T<A> t) {
    return Foldable1<F>::foldMap1(std::move(f), std::move(t).runIdentityT());
  }
  template <class A, class B>
  static Lazy<B> foldrMap1(Fn<A, B> f, Fn<A, Fn<B, B>> g, T<A> t) {
    return Foldable1<F>::foldrMap1(std::move(f), std::move(g), std::move(t).runIdentityT());
  }
  template <class A, class B>
  static Lazy<B> foldlMap1(Fn<A, B> f, Fn<B, Fn<A, B>> g, T<A> t) {
    return Foldable1<F>::foldlMap1(std::move(f), std::move(g), std::move(t).runIdentityT());
  }
  template <class A, class B>
  static Lazy<B> foldlMap1Strict(Fn<A, B> f, Fn<B, Fn<A, B>> g, T<A> t) {
    return Foldable1<F>::foldlMap1Strict(std::move(f), std::move(g), std::move(t).runIdentityT());
  }
  // The NonEmpty comes directly from F's toNonEmpty.
  template <class A>
  static NonEmpty<A> toNonEmpty(T<A> t) {
    return Foldable1<F>::toNonEmpty(std::move(t).runIdentityT());
  }
};

// traverse1 f (IdentityT x) = IdentityT <$> traverse1 f x
template <class F>
  requires Data::Semigroup::Traversable::IsTraversable1<F>
struct Data::Semigroup::Traversable::Traversable1<Control::Monad::Trans::Identity::IdentityTF<F>>
    : Traversable1Defaults<Control::Monad::Trans::Identity::IdentityTF<F>> {
  template <class A>
  using T = Control::Monad::Trans::Identity::IdentityT<F, A>;

  template <class G, class A, class GB>
  static App<G, T<ElemOf<GB>>> traverse1(Fn<A, GB> f, T<A> t) {
    using B = ElemOf<GB>;
    // Same shape as traverse above but through F's Traversable1. G only needs to be a Functor at
    // this point.
    return Data::Functor::Functor<G>::fmap(
        Fn<App<F, B>, T<B>>([](const App<F, B>& x) { return T<B>(x); }),
        Traversable1<F>::template traverse1<G>(std::move(f), std::move(t).runIdentityT()));
  }
};

// ---------------------------------------------------------------------------
// Eq, Ord, Show: those of the wrapped value.

template <class M, class A>
  requires Data::Eq::IsEq<core::App<M, A>>
struct Data::Eq::Eq<Control::Monad::Trans::Identity::IdentityT<M, A>>
    : EqDefaults<Control::Monad::Trans::Identity::IdentityT<M, A>> {
  // Uses the const& runIdentityT, so neither argument loses its cell. Two IdentityT values compare
  // equal exactly when their wrapped values do.
  static bool eq(const Control::Monad::Trans::Identity::IdentityT<M, A>& x,
                 const Control::Monad::Trans::Identity::IdentityT<M, A>& y) {
    return Eq<core::App<M, A>>::eq(x.runIdentityT(), y.runIdentityT());
  }
};

template <class M, class A>
  requires Data::Ord::IsOrd<core::App<M, A>>
struct Data::Ord::Ord<Control::Monad::Trans::Identity::IdentityT<M, A>>
    : OrdDefaults<Control::Monad::Trans::Identity::IdentityT<M, A>> {
  static Ordering compare(const Control::Monad::Trans::Identity::IdentityT<M, A>& x,
                          const Control::Monad::Trans::Identity::IdentityT<M, A>& y) {
    // The ordering is the wrapped values' ordering, unchanged. There is no tie-break on the
    // wrapper, since every value has the same one.
    return Ord<core::App<M, A>>::compare(x.runIdentityT(), y.runIdentityT());
  }
};

// showsPrec d (IdentityT m) = showParen (d > 10) (showString "IdentityT " . showsPrec 11 m)
template <class M, class A>
  requires Text::Show::IsShow<core::App<M, A>>
struct Text::Show::Show<Control::Monad::Trans::Identity::IdentityT<M, A>>
    : ShowDefaults<Control::Monad::Trans::Identity::IdentityT<M, A>> {
  // If m prints as "x y" and is parenthesized at precedence 11, then at d = 0 this prints
  // "IdentityT (x y)". At d = 11 it prints "(IdentityT (x y))".
  static void showsPrec(int d, const Control::Monad::Trans::Identity::IdentityT<M, A>& x,
                        std::string& out) {
    showsUnaryWith(showsPrecOf<core::App<M, A>>(), "IdentityT", d, x.runIdentityT(), out);
  }
};
