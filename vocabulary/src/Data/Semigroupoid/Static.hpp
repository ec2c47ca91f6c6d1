// Static arrows: Static<F, A, B> is an F of functions from A to B, an arrow
// whose effect does not depend on its input.  In B it is a functor and an
// applicative when F is:
//
//   fmap g (Static x)        = Static (fmap (g .) x)
//   pure b                   = Static (pure (const b))
//   Static f <*> Static x    = Static (liftA2 (\g h a -> g a (h a)) f x)
//
// The wrapper shares the cell of the F it holds.
//
//   tag StaticF<F, A>;  staticArrow(x), runStatic(s)
#pragma once

#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"

namespace Data::Semigroupoid::Static {

using core::App;
using core::Fn;
using core::Lazy;

template <class F, class A>
struct StaticF;

template <class F, class A, class B>
class Static : public core::Data<core::Repr<App<F, Fn<A, B>>>> {
  using Base = core::Data<core::Repr<App<F, Fn<A, B>>>>;

 public:
  using tag = StaticF<F, A>;
  using elem = B;
  using inner_type = App<F, Fn<A, B>>;
  using Base::Base;
  explicit Static(inner_type x) : Base(std::move(x).take_cell()) {}
  inner_type run() const { return inner_type(this->cell_ref()); }
};

template <class F, class A>
struct StaticF {
  template <class B>
  using apply = Static<F, A, B>;
};

template <class FG, class G = core::ElemOf<FG>>
Static<core::TagOf<FG>, typename G::argument_type, typename G::result_type> staticArrow(FG x) {
  return Static<core::TagOf<FG>, typename G::argument_type, typename G::result_type>(std::move(x));
}

template <class F, class A, class B>
App<F, Fn<A, B>> runStatic(const Static<F, A, B>& s) {
  return s.run();
}

}  // namespace Data::Semigroupoid::Static

// ===========================================================================
// Instances

template <class F, class A>
  requires Data::Functor::IsFunctor<F>
struct Data::Functor::Functor<Data::Semigroupoid::Static::StaticF<F, A>>
    : FunctorDefaults<Data::Semigroupoid::Static::StaticF<F, A>> {
  template <class B, class C>
  static Data::Semigroupoid::Static::Static<F, A, C> fmap(Fn<B, C> g, Data::Semigroupoid::Static::Static<F, A, B> s) {
    auto after = Fn<Fn<A, B>, Fn<A, C>>([g = std::move(g)](Lazy<Fn<A, B>> h) { return core::compose(g, h.force()); });
    return Data::Semigroupoid::Static::Static<F, A, C>(Functor<F>::fmap(std::move(after), s.run()));
  }
};

template <class F, class A>
  requires Control::Applicative::IsApplicative<F>
struct Control::Applicative::Applicative<Data::Semigroupoid::Static::StaticF<F, A>>
    : ApplicativeDefaults<Data::Semigroupoid::Static::StaticF<F, A>> {
  template <class B>
  using St = Data::Semigroupoid::Static::Static<F, A, B>;
  template <class B>
  static St<B> pure(core::Lazy<B> b) {
    return St<B>(Applicative<F>::pure(core::Lazy<Fn<A, B>>(core::const_<A, B>(std::move(b)))));
  }
  // liftA2 (\g h a -> g a (h a))
  template <class B, class C>
  static St<C> ap(St<Fn<B, C>> sf, St<B> sx) {
    using G = Fn<A, Fn<B, C>>;
    using H = Fn<A, B>;
    auto both = Fn<G, Fn<H, Fn<A, C>>>([](core::Lazy<G> g) {
      return Fn<H, Fn<A, C>>([g](core::Lazy<H> h) {
        return Fn<A, C>([g, h](core::Lazy<A> a) { return g.force().call(a).force().call(h.force().defer(a)); });
      });
    });
    return St<C>(Applicative<F>::liftA2(std::move(both), sf.run(), sx.run()));
  }
};
