// Composition of two type constructors: Compose<F, G, A> wraps an
// App<F, App<G, A>>.
//
// Compose is a newtype: a Compose value is the very cell of the value it
// wraps, viewed at another type.  Wrapping and unwrapping allocate nothing
// and force nothing; demanding a Compose demands the wrapped value.  Every
// operation hands its work to the instances of F and G, so it is as lazy as
// they are.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Distributive.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Foldable1.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Alt.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Classes.hpp"
#include "Data/Functor/Contravariant.hpp"
#include "Data/Functor/Plus.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Traversable.hpp"
#include "Data/Traversable.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Data::Functor::Compose {

using core::App;
using core::Fn;
using core::Lazy;

// The tag the instances below are specialised on; its apply alias maps an element type A back to
// Compose<F, G, A>.
template <class F, class G>
struct ComposeF;

template <class F, class G, class A>
class Compose : public core::Data<core::Repr<App<F, App<G, A>>>> {
  using Base = core::Data<core::Repr<App<F, App<G, A>>>>;

 public:
  using tag = ComposeF<F, G>;
  using elem = A;
  using inner_type = App<F, App<G, A>>;
  using Base::Base;

  // Compose x (x is not forced).
  explicit Compose(inner_type x) : Base(std::move(x).take_cell()) {}

  // The const overload builds a second handle on the same cell and leaves this Compose intact. The
  // rvalue overload below hands over the cell itself, leaving this object moved-from; every
  // instance here calls it only on arguments it owns by value.
  inner_type getCompose() const& { return inner_type(this->cell_ref()); }
  inner_type getCompose() && { return inner_type(std::move(*this).take_cell()); }
};

template <class F, class G>
struct ComposeF {
  template <class A>
  using apply = Compose<F, G, A>;
};

// x is taken by value and moved, so the rvalue getCompose is chosen and the cell is handed over
// rather than shared.
template <class F, class G, class A>
App<F, App<G, A>> getCompose(Compose<F, G, A> x) {
  return std::move(x).getCompose();
}

}  // namespace Data::Functor::Compose

// fmap f (Compose x) = Compose (fmap (fmap f) x)
template <class F, class G>
  requires Data::Functor::IsFunctor<F> && Data::Functor::IsFunctor<G>
struct Data::Functor::Functor<Data::Functor::Compose::ComposeF<F, G>>
    : FunctorDefaults<Data::Functor::Compose::ComposeF<F, G>> {
  // The outer fmap gets a function on whole G A values that runs G's fmap with a captured copy of
  // f. With F = G = List, f = (+1) and x = [[1,2],[3]], each inner list is mapped in turn, giving
  // [[2,3],[4]]; F's fmap decides when each inner fmap runs.
  template <class A, class B>
  static Compose::Compose<F, G, B> fmap(Fn<A, B> f, Compose::Compose<F, G, A> x) {
    using GA = App<G, A>;
    using GB = App<G, B>;
    return Compose::Compose<F, G, B>(Functor<F>::fmap(
        Fn<GA, GB>([f = std::move(f)](const GA& y) { return Functor<G>::fmap(f, y); }),
        std::move(x).getCompose()));
  }
};

// A covariant F over a contravariant G consumes:
// contramap f (Compose x) = Compose (fmap (contramap f) x)
template <class F, class G>
  requires Data::Functor::IsFunctor<F> && Data::Functor::Contravariant::IsContravariant<G>
struct Data::Functor::Contravariant::Contravariant<Data::Functor::Compose::ComposeF<F, G>>
    : ContravariantDefaults<Data::Functor::Compose::ComposeF<F, G>> {
  // f goes from A to B, so each G B is contramapped into a G A while F's fmap carries the outer
  // layer unchanged in direction.
  template <class A, class B>
  static Compose::Compose<F, G, A> contramap(Fn<A, B> f, Compose::Compose<F, G, B> x) {
    using GA = App<G, A>;
    using GB = App<G, B>;
    return Compose::Compose<F, G, A>(Data::Functor::Functor<F>::fmap(
        Fn<GB, GA>([f = std::move(f)](const GB& y) { return Contravariant<G>::contramap(f, y); }),
        std::move(x).getCompose()));
  }
};

// pure x = Compose (pure (pure x))
// liftA2 f (Compose x) (Compose y) = Compose (liftA2 (liftA2 f) x y)
template <class F, class G>
  requires Control::Applicative::IsApplicative<F> && Control::Applicative::IsApplicative<G>
struct Control::Applicative::Applicative<Data::Functor::Compose::ComposeF<F, G>>
    : ApplicativeDefaults<Data::Functor::Compose::ComposeF<F, G>> {
  template <class A>
  using C = Data::Functor::Compose::Compose<F, G, A>;

  template <class A>
  static C<A> pure(Lazy<A> a) {
    // G's pure builds the inner G A, which is wrapped in Lazy because F's pure takes its argument
    // as a Lazy value.
    return C<A>(Applicative<F>::pure(Lazy<App<G, A>>(Applicative<G>::pure(std::move(a)))));
  }
  template <class A, class B>
  static C<B> ap(C<Fn<A, B>> f, C<A> x) {
    using GF = App<G, Fn<A, B>>;
    using GA = App<G, A>;
    using GB = App<G, B>;
    // For each G-function and G-value that F's liftA2 pairs up, inner applies them with G's ap.
    // F's effects therefore come first, function side before argument side, and G's come inside
    // each pair in the same order.
    Fn<GF, Fn<GA, GB>> inner([](const GF& g) {
      return Fn<GA, GB>([g](const GA& y) { return Applicative<G>::ap(g, y); });
    });
    return C<B>(Applicative<F>::liftA2(std::move(inner), std::move(f).getCompose(),
                                       std::move(x).getCompose()));
  }
  template <class A, class B, class D>
  static C<D> liftA2(Fn<A, Fn<B, D>> f, C<A> x, C<B> y) {
    using GA = App<G, A>;
    using GB = App<G, B>;
    using GD = App<G, D>;
    // inner captures f and the left G A u, and returns a function that waits for the right G B v
    // before calling G's liftA2, so F's liftA2 can supply the two halves separately.
    Fn<GA, Fn<GB, GD>> inner([f = std::move(f)](const GA& u) {
      return Fn<GB, GD>([f, u](const GB& v) { return Applicative<G>::liftA2(f, u, v); });
    });
    return C<D>(Applicative<F>::liftA2(std::move(inner), std::move(x).getCompose(),
                                       std::move(y).getCompose()));
  }
};

// empty = Compose empty;  Compose x <|> Compose y = Compose (x <|> y)
template <class F, class G>
  requires Control::Applicative::IsAlternative<F> && Control::Applicative::IsApplicative<G>
struct Control::Applicative::Alternative<Data::Functor::Compose::ComposeF<F, G>>
    : AlternativeDefaults<Data::Functor::Compose::ComposeF<F, G>> {
  template <class A>
  using C = Data::Functor::Compose::Compose<F, G, A>;

  template <class A>
  static C<A> empty() {
    // The empty F at element type G A; G is never consulted, which is why only an Applicative G is
    // required.
    return C<A>(Alternative<F>::template empty<App<G, A>>());
  }
  template <class A>
  static C<A> orElse(C<A> a, C<A> b) {
    // Choice happens in the outer layer only: the G values inside a and b are passed through
    // untouched.
    return C<A>(Alternative<F>::orElse(std::move(a).getCompose(), std::move(b).getCompose()));
  }
};

// Compose f <.> Compose x = Compose ((<.>) <$> f <.> x)
template <class F, class G>
  requires Data::Functor::Apply::IsApply<F> && Data::Functor::Apply::IsApply<G>
struct Data::Functor::Apply::Apply<Data::Functor::Compose::ComposeF<F, G>>
    : ApplyDefaults<Data::Functor::Compose::ComposeF<F, G>> {
  template <class A>
  using C = Data::Functor::Compose::Compose<F, G, A>;

  template <class A, class B>
  static C<B> apply(C<Fn<A, B>> f, C<A> x) {
    using GF = App<G, Fn<A, B>>;
    using GA = App<G, A>;
    using GB = App<G, B>;
    // Same structure as ap above, but through Apply, so neither layer needs pure.
    Fn<GF, Fn<GA, GB>> inner([](const GF& g) {
      return Fn<GA, GB>([g](const GA& y) { return Apply<G>::apply(g, y); });
    });
    return C<B>(Apply<F>::liftF2(std::move(inner), std::move(f).getCompose(),
                                 std::move(x).getCompose()));
  }
  template <class A, class B, class D>
  static C<D> liftF2(Fn<A, Fn<B, D>> f, C<A> x, C<B> y) {
    using GA = App<G, A>;
    using GB = App<G, B>;
    using GD = App<G, D>;
    // As in liftA2: f and u are captured and G's liftF2 runs once F's liftF2 supplies the
    // right-hand G B.
    Fn<GA, Fn<GB, GD>> inner([f = std::move(f)](const GA& u) {
      return Fn<GB, GD>([f, u](const GB& v) { return Apply<G>::liftF2(f, u, v); });
    });
    return C<D>(Apply<F>::liftF2(std::move(inner), std::move(x).getCompose(),
                                 std::move(y).getCompose()));
  }
};

// Compose a <!> Compose b = Compose (a <!> b)
template <class F, class G>
  requires Data::Functor::Alt::IsAlt<F> && Data::Functor::IsFunctor<G>
struct Data::Functor::Alt::Alt<Data::Functor::Compose::ComposeF<F, G>>
    : AltDefaults<Data::Functor::Compose::ComposeF<F, G>> {
  template <class A>
  static Compose::Compose<F, G, A> alt(Compose::Compose<F, G, A> a, Compose::Compose<F, G, A> b) {
    // Only F's alt is used, so G needs nothing beyond Functor.
    return Compose::Compose<F, G, A>(
        Alt<F>::alt(std::move(a).getCompose(), std::move(b).getCompose()));
  }
};

// zero = Compose zero
template <class F, class G>
  requires Data::Functor::Plus::IsPlus<F> && Data::Functor::IsFunctor<G>
struct Data::Functor::Plus::Plus<Data::Functor::Compose::ComposeF<F, G>> {
  using alt = Data::Functor::Alt::Alt<Data::Functor::Compose::ComposeF<F, G>>;
  template <class A>
  static Compose::Compose<F, G, A> zero() {
    // F's zero at element type G A.
    return Compose::Compose<F, G, A>(Plus<F>::template zero<App<G, A>>());
  }
};

// ---------------------------------------------------------------------------
// Folding and traversing: the elements of the inner structures, in order.

// foldMap f (Compose t) = foldMap (foldMap f) t
// foldr f z (Compose t) = foldr (\ga acc -> foldr f acc ga) z t
template <class F, class G>
  requires Data::Foldable::IsFoldable<F> && Data::Foldable::IsFoldable<G>
struct Data::Foldable::Foldable<Data::Functor::Compose::ComposeF<F, G>>
    : FoldableDefaults<Data::Functor::Compose::ComposeF<F, G>> {
  template <class A>
  using C = Data::Functor::Compose::Compose<F, G, A>;

  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> f, C<A> t) {
    using GA = App<G, A>;
    // Each inner G A is folded to M by G's foldMap; F's foldMap then combines those partial
    // results in F's order.
    Fn<GA, M> inner([f = std::move(f)](const GA& g) { return Foldable<G>::foldMap(f, g); });
    return Foldable<F>::foldMap(std::move(inner), std::move(t).getCompose());
  }
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, C<A> t) {
    using GA = App<G, A>;
    // Each G A becomes a step that folds it with the incoming accumulator as the seed. With t =
    // [[1,2],[3]], f = (-) and z = 0: 3 - 0 = 3, then 2 - 3 = -1, then 1 - (-1) = 2. acc stays
    // Lazy, so an inner fold demands the rest only if f does.
    Fn<GA, Fn<B, B>> step([f = std::move(f)](const GA& g) {
      return Fn<B, B>([f, g](Lazy<B> acc) { return Foldable<G>::foldr(f, std::move(acc), g); });
    });
    return Foldable<F>::foldr(std::move(step), std::move(z), std::move(t).getCompose());
  }
};

// traverse f (Compose t) = Compose <$> traverse (traverse f) t
template <class F, class G>
  requires Data::Traversable::IsTraversable<F> && Data::Traversable::IsTraversable<G>
struct Data::Traversable::Traversable<Data::Functor::Compose::ComposeF<F, G>>
    : TraversableDefaults<Data::Functor::Compose::ComposeF<F, G>> {
  template <class A>
  using C = Data::Functor::Compose::Compose<F, G, A>;

  template <class H, class A, class HB>
  static App<H, C<ElemOf<HB>>> traverse(Fn<A, HB> f, C<A> t) {
    using B = ElemOf<HB>;
    using GA = App<G, A>;
    using GB = App<G, B>;
    // inner traverses one G A with f, turning it into an H (G B).
    Fn<GA, App<H, GB>> inner(
        [f = std::move(f)](const GA& g) { return Traversable<G>::template traverse<H>(f, g); });
    // F's traverse sequences the per-G results into one H (F (G B)); effects run in F's order, and
    // within each G in G's order.
    App<H, App<F, GB>> outer =
        Traversable<F>::template traverse<H>(std::move(inner), std::move(t).getCompose());
    // The F (G B) inside H is rewrapped as a Compose by H's fmap; rewrapping only takes over the
    // cell.
    return Functor<H>::fmap(Fn<App<F, GB>, C<B>>([](const App<F, GB>& x) { return C<B>(x); }),
                            std::move(outer));
  }
};

// foldMap1 f (Compose t) = foldMap1 (foldMap1 f) t
template <class F, class G>
  requires Data::Foldable1::IsFoldable1<F> && Data::Foldable1::IsFoldable1<G>
struct Data::Foldable1::Foldable1<Data::Functor::Compose::ComposeF<F, G>>
    : Foldable1Defaults<Data::Functor::Compose::ComposeF<F, G>> {
  template <class A, class M>
  static Lazy<M> foldMap1(Fn<A, M> f, Data::Functor::Compose::Compose<F, G, A> t) {
    using GA = App<G, A>;
    // Same nesting as foldMap, with non-empty folds at both levels, so no identity for M is
    // needed.
    Fn<GA, M> inner([f = std::move(f)](const GA& g) { return Foldable1<G>::foldMap1(f, g); });
    return Foldable1<F>::foldMap1(std::move(inner), std::move(t).getCompose());
  }
};

// traverse1 f (Compose t) = Compose <$> traverse1 (traverse1 f) t
template <class F, class G>
  requires Data::Semigroup::Traversable::IsTraversable1<F> && Data::Semigroup::Traversable::IsTraversable1<G>
struct Data::Semigroup::Traversable::Traversable1<Data::Functor::Compose::ComposeF<F, G>>
    : Traversable1Defaults<Data::Functor::Compose::ComposeF<F, G>> {
  template <class A>
  using C = Data::Functor::Compose::Compose<F, G, A>;

  template <class H, class A, class HB>
  static App<H, C<ElemOf<HB>>> traverse1(Fn<A, HB> f, C<A> t) {
    using B = ElemOf<HB>;
    using GA = App<G, A>;
    using GB = App<G, B>;
    // Same shape as traverse above, through Traversable1, so H only needs to supply what traverse1
    // requires.
    Fn<GA, App<H, GB>> inner(
        [f = std::move(f)](const GA& g) { return Traversable1<G>::template traverse1<H>(f, g); });
    App<H, App<F, GB>> outer =
        Traversable1<F>::template traverse1<H>(std::move(inner), std::move(t).getCompose());
    return Data::Functor::Functor<H>::fmap(
        Fn<App<F, GB>, C<B>>([](const App<F, GB>& x) { return C<B>(x); }), std::move(outer));
  }
};

// distribute = Compose . fmap distribute . distribute . fmap getCompose
template <class F, class G>
  requires Data::Distributive::IsDistributive<F> && Data::Distributive::IsDistributive<G>
struct Data::Distributive::Distributive<Data::Functor::Compose::ComposeF<F, G>>
    : DistributiveDefaults<Data::Functor::Compose::ComposeF<F, G>> {
  // x is an H of Compose values. Each is unwrapped to F (G A), giving H (F (G A)). F's distribute
  // pulls H inside: F (H (G A)). Each H (G A) is then distributed by G into G (H A), and the
  // result is wrapped as Compose F G (H A).
  template <class HC>
  static Data::Functor::Compose::Compose<F, G, App<TagOf<HC>, ElemOf<ElemOf<HC>>>> distribute(HC x) {
    using H = TagOf<HC>;
    using A = ElemOf<ElemOf<HC>>;
    using C = Data::Functor::Compose::Compose<F, G, A>;
    using GA = App<G, A>;
    using HA = App<H, A>;
    App<H, App<F, GA>> unwrapped = Functor<H>::fmap(
        Fn<C, App<F, GA>>([](const C& c) { return c.getCompose(); }), std::move(x));
    App<F, App<H, GA>> pulled = Distributive<F>::distribute(std::move(unwrapped));
    return Data::Functor::Compose::Compose<F, G, HA>(Functor<F>::fmap(
        Fn<App<H, GA>, App<G, HA>>([](const App<H, GA>& y) { return Distributive<G>::distribute(y); }),
        std::move(pulled)));
  }
};

// ---------------------------------------------------------------------------
// Equality and order through the components' Eq1 / Ord1.

// liftEq eq (Compose x) (Compose y) = liftEq (liftEq eq) x y
template <class F, class G>
  requires Data::Functor::Classes::IsEq1<F> && Data::Functor::Classes::IsEq1<G>
struct Data::Functor::Classes::Eq1<Data::Functor::Compose::ComposeF<F, G>> {
  template <class A, class B>
  static bool liftEq(Fn<A, Fn<B, bool>> eq, Compose::Compose<F, G, A> x, Compose::Compose<F, G, B> y) {
    using GA = App<G, A>;
    using GB = App<G, B>;
    // inner compares one G A with one G B through G's liftEq with the caller's eq; F's liftEq
    // decides which pairs of inner structures are compared and in what order.
    auto inner = core::fn2<GA, GB, bool>(
        [eq = std::move(eq)](const GA& a, const GB& b) { return Eq1<G>::liftEq(eq, a, b); });
    return Eq1<F>::liftEq(std::move(inner), std::move(x).getCompose(), std::move(y).getCompose());
  }
};

// liftCompare cmp (Compose x) (Compose y) = liftCompare (liftCompare cmp) x y
template <class F, class G>
  requires Data::Functor::Classes::IsOrd1<F> && Data::Functor::Classes::IsOrd1<G>
struct Data::Functor::Classes::Ord1<Data::Functor::Compose::ComposeF<F, G>> {
  using eq1 = Eq1<Data::Functor::Compose::ComposeF<F, G>>;
  template <class A, class B>
  static Ordering liftCompare(Fn<A, Fn<B, Ordering>> cmp, Compose::Compose<F, G, A> x,
                              Compose::Compose<F, G, B> y) {
    using GA = App<G, A>;
    using GB = App<G, B>;
    // Same nesting as liftEq: G's liftCompare orders the inner structures, and F's liftCompare
    // combines their Orderings.
    auto inner = core::fn2<GA, GB, Ordering>(
        [cmp = std::move(cmp)](const GA& a, const GB& b) { return Ord1<G>::liftCompare(cmp, a, b); });
    return Ord1<F>::liftCompare(std::move(inner), std::move(x).getCompose(), std::move(y).getCompose());
  }
};

template <class F, class G, class A>
  requires Data::Functor::Classes::IsEq1<F> && Data::Functor::Classes::IsEq1<G> && Data::Eq::IsEq<A>
struct Data::Eq::Eq<Data::Functor::Compose::Compose<F, G, A>>
    : EqDefaults<Data::Functor::Compose::Compose<F, G, A>> {
  // eq1 lifts A's own Eq through this Eq1 instance, and so through both F's and G's.
  static bool eq(const Data::Functor::Compose::Compose<F, G, A>& x,
                 const Data::Functor::Compose::Compose<F, G, A>& y) {
    return Data::Functor::Classes::eq1(x, y);
  }
};

template <class F, class G, class A>
  requires Data::Functor::Classes::IsOrd1<F> && Data::Functor::Classes::IsOrd1<G> && Data::Ord::IsOrd<A>
struct Data::Ord::Ord<Data::Functor::Compose::Compose<F, G, A>>
    : OrdDefaults<Data::Functor::Compose::Compose<F, G, A>> {
  // compare1 lifts A's own Ord through both layers via the Ord1 instance above.
  static Ordering compare(const Data::Functor::Compose::Compose<F, G, A>& x,
                          const Data::Functor::Compose::Compose<F, G, A>& y) {
    return Data::Functor::Classes::compare1(x, y);
  }
};

// ---------------------------------------------------------------------------
// Text: `Compose x`, x shown at precedence 11 through the components' Show1.

template <class F, class G>
  requires Text::Show::IsShow1<F> && Text::Show::IsShow1<G>
struct Text::Show::Show1<Data::Functor::Compose::ComposeF<F, G>>
    : Show1Defaults<Data::Functor::Compose::ComposeF<F, G>> {
  template <class A, class SP, class SL>
  static void liftShowsPrec(SP sp, SL sl, int d, const Data::Functor::Compose::Compose<F, G, A>& x,
                            std::string& out) {
    using GA = core::App<G, A>;
    // spG and slG show one G A and a list of G A by handing the caller's sp and sl to G's Show1,
    // giving F's Show1 the element showers it needs for G A.
    auto spG = [&](int e, const GA& y, std::string& o) { Show1<G>::liftShowsPrec(sp, sl, e, y, o); };
    auto slG = [&](const List<GA>& ys, std::string& o) { Show1<G>::liftShowList(sp, sl, ys, o); };
    // showsUnaryWith writes the constructor name and shows the wrapped F (G A) with F's
    // liftShowsPrec, which uses spG and slG for each inner G A.
    showsUnaryWith(
        [&](int e, const core::App<F, GA>& y, std::string& o) { Show1<F>::liftShowsPrec(spG, slG, e, y, o); },
        "Compose", d, x.getCompose(), out);
  }
};

template <class F, class G, class A>
  requires Text::Show::IsShow1<F> && Text::Show::IsShow1<G> && Text::Show::IsShow<A>
struct Text::Show::Show<Data::Functor::Compose::Compose<F, G, A>>
    : ShowDefaults<Data::Functor::Compose::Compose<F, G, A>> {
  static void showsPrec(int d, const Data::Functor::Compose::Compose<F, G, A>& x, std::string& out) {
    // showsPrec1 goes through the Show1 instance above with A's own Show, so both paths give the
    // same text.
    showsPrec1(d, x, out);
  }
};

template <class F, class G>
  requires Text::Read::IsRead1<F> && Text::Read::IsRead1<G>
struct Text::Read::Read1<Data::Functor::Compose::ComposeF<F, G>>
    : Read1Defaults<Data::Functor::Compose::ComposeF<F, G>> {
  template <class A, class RP, class RL>
  static Parses<Data::Functor::Compose::Compose<F, G, A>> liftReadsPrec(RP rp, RL rl, int d,
                                                                        std::string_view s) {
    using GA = core::App<G, A>;
    // Parsers are built from the inside out: rpG and rlG read one G A and a list of G A from the
    // caller's rp and rl.
    auto rpG = [rp, rl](int e, std::string_view t) {
      return Read1<G>::template liftReadsPrec<A>(rp, rl, e, t);
    };
    auto rlG = [rp, rl](std::string_view t) { return Read1<G>::template liftReadList<A>(rp, rl, t); };
    // rpF reads a whole F (G A), using rpG and rlG for its elements.
    auto rpF = [rpG, rlG](int e, std::string_view t) {
      return Read1<F>::template liftReadsPrec<GA>(rpG, rlG, e, t);
    };
    // readUnaryWith expects the name Compose followed by an argument read with rpF, and the final
    // lambda wraps each parsed F (G A). readData is then applied to the precedence d and the input
    // s.
    return readData(readUnaryWith(rpF, "Compose", [](core::App<F, GA> x) {
             return Data::Functor::Compose::Compose<F, G, A>(std::move(x));
           }))(d, s);
  }
};

template <class F, class G, class A>
  requires Text::Read::IsRead1<F> && Text::Read::IsRead1<G> && Text::Read::IsRead<A>
struct Text::Read::Read<Data::Functor::Compose::Compose<F, G, A>>
    : ReadDefaults<Data::Functor::Compose::Compose<F, G, A>> {
  static Parses<Data::Functor::Compose::Compose<F, G, A>> readsPrec(int d, std::string_view s) {
    // readsPrec1 parses through the Read1 instance above, using A's own Read for the elements.
    return readsPrec1<Data::Functor::Compose::ComposeF<F, G>, A>(d, s);
  }
};
