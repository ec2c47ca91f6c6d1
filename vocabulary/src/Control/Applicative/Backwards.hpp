// Backwards<F, A>: F's applicative (and Apply) with the effects of <*> run
// in the reverse order.  `Backwards f <*> Backwards x` runs x's effects, then
// f's; the functor and the choice of Alternative are F's own.
//
// Backwards is a wrapper that shares the wrapped value's cell: wrapping and
// unwrapping (forwards) allocate nothing and force nothing, and demanding a
// Backwards demands the wrapped value.  Every operation is one of F's,
// applied to the wrapped values, so it is as lazy as F's.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Foldable1.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Traversable.hpp"
#include "Data/Traversable.hpp"
#include "Text/Show.hpp"

namespace Control::Applicative::Backwards {

using core::App;
using core::Fn;
using core::Lazy;

template <class F>
struct BackwardsF;

template <class F, class A>
class Backwards : public core::Data<core::Repr<App<F, A>>> {
  using Base = core::Data<core::Repr<App<F, A>>>;

 public:
  using tag = BackwardsF<F>;
  using elem = A;
  using inner_type = App<F, A>;
  using Base::Base;

  // Backwards x (x is not forced).
  explicit Backwards(inner_type x) : Base(std::move(x).take_cell()) {}

  inner_type forwards() const& { return inner_type(this->cell_ref()); }
  inner_type forwards() && { return inner_type(std::move(*this).take_cell()); }
};

template <class F>
struct BackwardsF {
  template <class A>
  using apply = Backwards<F, A>;
};

template <class F, class A>
App<F, A> forwards(Backwards<F, A> x) {
  return std::move(x).forwards();
}

namespace detail {

// flip f: the arguments of a curried function swapped.
template <class A, class B, class C>
Fn<B, Fn<A, C>> flip(Fn<A, Fn<B, C>> f) {
  return Fn<B, Fn<A, C>>([f = std::move(f)](Lazy<B> b) {
    return Fn<A, C>([f, b](Lazy<A> a) { return f.call(std::move(a)).force().call(b); });
  });
}

// \a g -> g a
template <class A, class B>
Fn<A, Fn<Fn<A, B>, B>> apply_to() {
  return Fn<A, Fn<Fn<A, B>, B>>(
      [](Lazy<A> a) { return Fn<Fn<A, B>, B>([a](const Fn<A, B>& g) { return g.call(a); }); });
}

}  // namespace detail

}  // namespace Control::Applicative::Backwards

template <class F>
  requires Data::Functor::IsFunctor<F>
struct Data::Functor::Functor<Control::Applicative::Backwards::BackwardsF<F>> {
  template <class A>
  using B_ = Control::Applicative::Backwards::Backwards<F, A>;

  template <class A, class B>
  static B_<B> fmap(Fn<A, B> f, B_<A> x) {
    return B_<B>(Functor<F>::fmap(std::move(f), std::move(x).forwards()));
  }
  template <class B, class FA>
  static B_<B> replace(Lazy<B> b, FA x) {
    return B_<B>(Functor<F>::replace(std::move(b), std::move(x).forwards()));
  }
};

// pure = Backwards . pure
// Backwards f <*> Backwards x = Backwards (liftA2 (\a g -> g a) x f)
// liftA2 h (Backwards x) (Backwards y) = Backwards (liftA2 (flip h) y x)
// x *> y = Backwards (forwards y <* forwards x);  x <* y likewise with *>
template <class F>
  requires Control::Applicative::IsApplicative<F>
struct Control::Applicative::Applicative<Control::Applicative::Backwards::BackwardsF<F>> {
  using functor = Data::Functor::Functor<Backwards::BackwardsF<F>>;
  template <class A>
  using B_ = Backwards::Backwards<F, A>;

  template <class A>
  static B_<A> pure(Lazy<A> a) {
    return B_<A>(Applicative<F>::pure(std::move(a)));
  }
  template <class A, class B>
  static B_<B> ap(B_<Fn<A, B>> f, B_<A> x) {
    return B_<B>(Applicative<F>::liftA2(Backwards::detail::apply_to<A, B>(),
                                        std::move(x).forwards(), std::move(f).forwards()));
  }
  template <class A, class B, class C>
  static B_<C> liftA2(Fn<A, Fn<B, C>> h, B_<A> x, B_<B> y) {
    return B_<C>(Applicative<F>::liftA2(Backwards::detail::flip(std::move(h)),
                                        std::move(y).forwards(), std::move(x).forwards()));
  }
  template <class A, class B>
  static B_<B> seqR(B_<A> x, B_<B> y) {
    return B_<B>(Applicative<F>::seqL(std::move(y).forwards(), std::move(x).forwards()));
  }
  template <class A, class B>
  static B_<A> seqL(B_<A> x, B_<B> y) {
    return B_<A>(Applicative<F>::seqR(std::move(y).forwards(), std::move(x).forwards()));
  }
};

// Backwards f <.> Backwards x = Backwards (liftF2 (\a g -> g a) x f)
// liftF2 h (Backwards x) (Backwards y) = Backwards (liftF2 (flip h) y x)
template <class F>
  requires Data::Functor::Apply::IsApply<F>
struct Data::Functor::Apply::Apply<Control::Applicative::Backwards::BackwardsF<F>>
    : ApplyDefaults<Control::Applicative::Backwards::BackwardsF<F>> {
  template <class A>
  using B_ = Control::Applicative::Backwards::Backwards<F, A>;

  template <class A, class B>
  static B_<B> apply(B_<Fn<A, B>> f, B_<A> x) {
    return B_<B>(Apply<F>::liftF2(Control::Applicative::Backwards::detail::apply_to<A, B>(),
                                  std::move(x).forwards(), std::move(f).forwards()));
  }
  template <class A, class B, class C>
  static B_<C> liftF2(Fn<A, Fn<B, C>> h, B_<A> x, B_<B> y) {
    return B_<C>(Apply<F>::liftF2(Control::Applicative::Backwards::detail::flip(std::move(h)),
                                  std::move(y).forwards(), std::move(x).forwards()));
  }
};

// empty = Backwards empty;  Backwards x <|> Backwards y = Backwards (x <|> y)
template <class F>
  requires Control::Applicative::IsAlternative<F>
struct Control::Applicative::Alternative<Control::Applicative::Backwards::BackwardsF<F>>
    : AlternativeDefaults<Control::Applicative::Backwards::BackwardsF<F>> {
  template <class A>
  using B_ = Backwards::Backwards<F, A>;

  template <class A>
  static B_<A> empty() {
    return B_<A>(Alternative<F>::template empty<A>());
  }
  template <class A>
  static B_<A> orElse(B_<A> x, B_<A> y) {
    return B_<A>(Alternative<F>::orElse(std::move(x).forwards(), std::move(y).forwards()));
  }
};

// The wrapped value's folds, in its own order.
template <class F>
  requires Data::Foldable::IsFoldable<F>
struct Data::Foldable::Foldable<Control::Applicative::Backwards::BackwardsF<F>>
    : FoldableDefaults<Control::Applicative::Backwards::BackwardsF<F>> {
  template <class A>
  using T = Control::Applicative::Backwards::Backwards<F, A>;

  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> f, T<A> t) {
    return Foldable<F>::foldMap(std::move(f), std::move(t).forwards());
  }
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, T<A> t) {
    return Foldable<F>::foldr(std::move(f), std::move(z), std::move(t).forwards());
  }
  template <class A, class B>
  static Lazy<B> foldl(Fn<B, Fn<A, B>> f, Lazy<B> z, T<A> t) {
    return Foldable<F>::foldl(std::move(f), std::move(z), std::move(t).forwards());
  }
  template <class A, class B>
  static Lazy<B> foldlStrict(Fn<B, Fn<A, B>> f, Lazy<B> z, T<A> t) {
    return Foldable<F>::foldlStrict(std::move(f), std::move(z), std::move(t).forwards());
  }
  template <class A>
  static Data::List::List<A> toList(T<A> t) {
    return Foldable<F>::toList(std::move(t).forwards());
  }
  template <class A>
  static bool null(T<A> t) {
    return Foldable<F>::null(std::move(t).forwards());
  }
  template <class A>
  static std::ptrdiff_t length(T<A> t) {
    return Foldable<F>::length(std::move(t).forwards());
  }
};

// traverse f (Backwards x) = Backwards <$> traverse f x: F's own order
template <class F>
  requires Data::Traversable::IsTraversable<F>
struct Data::Traversable::Traversable<Control::Applicative::Backwards::BackwardsF<F>>
    : TraversableDefaults<Control::Applicative::Backwards::BackwardsF<F>> {
  template <class A>
  using T = Control::Applicative::Backwards::Backwards<F, A>;

  template <class G, class A, class GB>
  static App<G, T<ElemOf<GB>>> traverse(Fn<A, GB> f, T<A> t) {
    using B = ElemOf<GB>;
    return Functor<G>::fmap(
        Fn<App<F, B>, T<B>>([](const App<F, B>& x) { return T<B>(x); }),
        Traversable<F>::template traverse<G>(std::move(f), std::move(t).forwards()));
  }
};

// The wrapped value's semigroup folds.
template <class F>
  requires Data::Foldable1::IsFoldable1<F>
struct Data::Foldable1::Foldable1<Control::Applicative::Backwards::BackwardsF<F>>
    : Foldable1Defaults<Control::Applicative::Backwards::BackwardsF<F>> {
  template <class A>
  using T = Control::Applicative::Backwards::Backwards<F, A>;

  template <class A, class M>
  static Lazy<M> foldMap1(Fn<A, M> f, T<A> t) {
    return Foldable1<F>::foldMap1(std::move(f), std::move(t).forwards());
  }
  template <class A, class B>
  static Lazy<B> foldrMap1(Fn<A, B> f, Fn<A, Fn<B, B>> g, T<A> t) {
    return Foldable1<F>::foldrMap1(std::move(f), std::move(g), std::move(t).forwards());
  }
  template <class A, class B>
  static Lazy<B> foldlMap1(Fn<A, B> f, Fn<B, Fn<A, B>> g, T<A> t) {
    return Foldable1<F>::foldlMap1(std::move(f), std::move(g), std::move(t).forwards());
  }
  template <class A, class B>
  static Lazy<B> foldlMap1Strict(Fn<A, B> f, Fn<B, Fn<A, B>> g, T<A> t) {
    return Foldable1<F>::foldlMap1Strict(std::move(f), std::move(g), std::move(t).forwards());
  }
  template <class A>
  static NonEmpty<A> toNonEmpty(T<A> t) {
    return Foldable1<F>::toNonEmpty(std::move(t).forwards());
  }
};

// traverse1 f (Backwards x) = Backwards <$> traverse1 f x: F's own order
template <class F>
  requires Data::Semigroup::Traversable::IsTraversable1<F>
struct Data::Semigroup::Traversable::Traversable1<Control::Applicative::Backwards::BackwardsF<F>>
    : Traversable1Defaults<Control::Applicative::Backwards::BackwardsF<F>> {
  template <class A>
  using T = Control::Applicative::Backwards::Backwards<F, A>;

  template <class G, class A, class GB>
  static App<G, T<ElemOf<GB>>> traverse1(Fn<A, GB> f, T<A> t) {
    using B = ElemOf<GB>;
    return Data::Functor::Functor<G>::fmap(
        Fn<App<F, B>, T<B>>([](const App<F, B>& x) { return T<B>(x); }),
        Traversable1<F>::template traverse1<G>(std::move(f), std::move(t).forwards()));
  }
};

// ---------------------------------------------------------------------------
// Eq, Ord, Show: those of the wrapped value.

template <class F, class A>
  requires Data::Eq::IsEq<core::App<F, A>>
struct Data::Eq::Eq<Control::Applicative::Backwards::Backwards<F, A>>
    : EqDefaults<Control::Applicative::Backwards::Backwards<F, A>> {
  static bool eq(const Control::Applicative::Backwards::Backwards<F, A>& x,
                 const Control::Applicative::Backwards::Backwards<F, A>& y) {
    return Eq<core::App<F, A>>::eq(x.forwards(), y.forwards());
  }
};

template <class F, class A>
  requires Data::Ord::IsOrd<core::App<F, A>>
struct Data::Ord::Ord<Control::Applicative::Backwards::Backwards<F, A>>
    : OrdDefaults<Control::Applicative::Backwards::Backwards<F, A>> {
  static Ordering compare(const Control::Applicative::Backwards::Backwards<F, A>& x,
                          const Control::Applicative::Backwards::Backwards<F, A>& y) {
    return Ord<core::App<F, A>>::compare(x.forwards(), y.forwards());
  }
};

// showsPrec d (Backwards x) = showParen (d > 10) (showString "Backwards " . showsPrec 11 x)
template <class F, class A>
  requires Text::Show::IsShow<core::App<F, A>>
struct Text::Show::Show<Control::Applicative::Backwards::Backwards<F, A>>
    : ShowDefaults<Control::Applicative::Backwards::Backwards<F, A>> {
  static void showsPrec(int d, const Control::Applicative::Backwards::Backwards<F, A>& x,
                        std::string& out) {
    showsUnaryWith(showsPrecOf<core::App<F, A>>(), "Backwards", d, x.forwards(), out);
  }
};
