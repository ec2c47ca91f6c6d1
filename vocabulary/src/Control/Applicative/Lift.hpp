// Adding a pure value to an applicative: Lift<F, A> is Pure a or Other (f a).
// Pure values combine without touching F; only two Others meet in F's <*>.
//
//   tag LiftF<F>;  Pure<F>(a), Other(fa), unLift(x), mapLift<G>(f, x), elimLift(f, g, x)
//
// Instances: Functor (F a Functor), Applicative (F an Applicative), Foldable
// (F Foldable), Eq and Show (`Pure 1`, `Other (Just 1)`).  The constructor
// is looked at when a result is demanded, never when it is built.
#pragma once

#include <string>
#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Text/Show.hpp"

namespace Control::Applicative::Lift {

using core::App;
using core::CellRef;
using core::Fn;
using core::Lazy;

// Which constructor, and its field's cell (an A for Pure, an F A for Other).
struct LiftRep {
  CellRef field;
  bool other;
};

template <class F>
struct LiftF;

template <class F, class A>
class Lift : public core::Data<LiftRep> {
 public:
  using tag = LiftF<F>;
  using elem = A;
  using Data::Data;

  static Lift pure(Lazy<A> a) { return core::construct<Lift>(LiftRep{std::move(a).take_cell(), false}); }
  static Lift other(App<F, A> x) { return core::construct<Lift>(LiftRep{std::move(x).take_cell(), true}); }

  // Each forces the constructor only.
  bool isPure() const { return !whnf().other; }
  Lazy<A> pureValue() const { return Lazy<A>(whnf().field); }
  App<F, A> otherValue() const { return App<F, A>(whnf().field); }
};

template <class F>
struct LiftF {
  template <class A>
  using apply = Lift<F, A>;
};

template <class F, class A>
Lift<F, A> Pure(Lazy<A> a) {
  return Lift<F, A>::pure(std::move(a));
}
template <class FA>
Lift<core::TagOf<FA>, core::ElemOf<FA>> Other(FA x) {
  return Lift<core::TagOf<FA>, core::ElemOf<FA>>::other(std::move(x));
}

// elimLift f g: f on a Pure value, g on an Other.
template <class F, class A, class R>
Lazy<R> elimLift(Fn<A, R> f, Fn<App<F, A>, R> g, Lift<F, A> x) {
  return core::delay<R>([f = std::move(f), g = std::move(g), x = std::move(x)]() -> Lazy<R> {
    return x.isPure() ? f.call(x.pureValue()) : g.call(Lazy<App<F, A>>(x.otherValue()));
  });
}

// unLift (Pure a) = pure a;  unLift (Other x) = x
template <class F, class A>
App<F, A> unLift(Lift<F, A> x) {
  return App<F, A>(core::delay<App<F, A>>([x = std::move(x)]() -> App<F, A> {
    return x.isPure() ? Control::Applicative::Applicative<F>::pure(x.pureValue()) : x.otherValue();
  }));
}

// mapLift f: f applied under Other, Pure values kept.
template <class G, class F, class A>
Lift<G, A> mapLift(Fn<App<F, A>, App<G, A>> f, Lift<F, A> x) {
  return Lift<G, A>(core::delay<Lift<G, A>>([f = std::move(f), x = std::move(x)]() -> Lift<G, A> {
    return x.isPure() ? Lift<G, A>::pure(x.pureValue()) : Lift<G, A>::other(App<G, A>(f.call(Lazy<App<F, A>>(x.otherValue()))));
  }));
}

}  // namespace Control::Applicative::Lift

// ===========================================================================
// Instances

template <class F>
  requires Data::Functor::IsFunctor<F>
struct Data::Functor::Functor<Control::Applicative::Lift::LiftF<F>> : FunctorDefaults<Control::Applicative::Lift::LiftF<F>> {
  template <class A, class B>
  static Control::Applicative::Lift::Lift<F, B> fmap(Fn<A, B> f, Control::Applicative::Lift::Lift<F, A> x) {
    using LB = Control::Applicative::Lift::Lift<F, B>;
    return LB(core::delay<LB>([f = std::move(f), x = std::move(x)]() -> LB {
      return x.isPure() ? LB::pure(f.defer(x.pureValue())) : LB::other(Functor<F>::fmap(f, x.otherValue()));
    }));
  }
};

// pure = Pure;  Pure f <*> Pure x = Pure (f x);  Pure f <*> Other y = Other (f <$> y);
// Other f <*> Pure x = Other (($ x) <$> f);  Other f <*> Other y = Other (f <*> y)
template <class F>
  requires Control::Applicative::IsApplicative<F>
struct Control::Applicative::Applicative<Control::Applicative::Lift::LiftF<F>>
    : ApplicativeDefaults<Control::Applicative::Lift::LiftF<F>> {
  template <class A>
  using L = Control::Applicative::Lift::Lift<F, A>;
  template <class A>
  static L<A> pure(core::Lazy<A> a) {
    return L<A>::pure(std::move(a));
  }
  template <class A, class B>
  static L<B> ap(L<Fn<A, B>> mf, L<A> mx) {
    return L<B>(core::delay<L<B>>([mf = std::move(mf), mx = std::move(mx)]() -> L<B> {
      using Fu = Data::Functor::Functor<F>;
      if (mf.isPure()) {
        Lazy<Fn<A, B>> f = mf.pureValue();
        if (mx.isPure()) return L<B>::pure(core::delay<B>([f, x = mx.pureValue()] { return f.force().call(x); }));
        return L<B>::other(Fu::fmap(Fn<A, B>([f](Lazy<A> a) { return f.force().call(a); }), mx.otherValue()));
      }
      if (mx.isPure()) {
        auto at_x = Fn<Fn<A, B>, B>([x = mx.pureValue()](Lazy<Fn<A, B>> g) { return g.force().call(x); });
        return L<B>::other(Fu::fmap(std::move(at_x), mf.otherValue()));
      }
      return L<B>::other(Applicative<F>::ap(mf.otherValue(), mx.otherValue()));
    }));
  }
};

template <class F>
  requires Data::Foldable::IsFoldable<F>
struct Data::Foldable::Foldable<Control::Applicative::Lift::LiftF<F>> : FoldableDefaults<Control::Applicative::Lift::LiftF<F>> {
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, Control::Applicative::Lift::Lift<F, A> t) {
    return core::delay<B>([f = std::move(f), z = std::move(z), t = std::move(t)]() -> Lazy<B> {
      if (t.isPure()) return f.call(t.pureValue()).force().call(z);
      return Foldable<F>::foldr(f, z, t.otherValue());
    });
  }
};

template <class F, class A>
  requires Data::Eq::IsEq<A> && Data::Eq::IsEq<core::App<F, A>>
struct Data::Eq::Eq<Control::Applicative::Lift::Lift<F, A>> : EqDefaults<Control::Applicative::Lift::Lift<F, A>> {
  static bool eq(const Control::Applicative::Lift::Lift<F, A>& x, const Control::Applicative::Lift::Lift<F, A>& y) {
    if (x.isPure() != y.isPure()) return false;
    if (x.isPure()) return Eq<A>::eq(x.pureValue().force(), y.pureValue().force());
    return Eq<core::App<F, A>>::eq(x.otherValue(), y.otherValue());
  }
};

template <class F, class A>
  requires Text::Show::IsShow<A> && Text::Show::IsShow<core::App<F, A>>
struct Text::Show::Show<Control::Applicative::Lift::Lift<F, A>> : ShowDefaults<Control::Applicative::Lift::Lift<F, A>> {
  static void showsPrec(int d, const Control::Applicative::Lift::Lift<F, A>& x, std::string& out) {
    if (x.isPure())
      showsUnaryWith(showsPrecOf<A>(), "Pure", d, x.pureValue().force(), out);
    else
      showsUnaryWith(showsPrecOf<core::App<F, A>>(), "Other", d, x.otherValue(), out);
  }
};
