// Cayley<F, P, A, B>: a profunctor P's arrow from A to B inside a functor F,
// a one-field wrapper of an App<F, Arrow<P, A, B>> (the field's own cell:
// wrapping and unwrapping allocate nothing).
//
// P is a profunctor tag (member template apply2) or a category tag (member
// template apply, Control/Category.hpp); Arrow<P, A, B> is its arrow type.
//
// Instances: Profunctor, when F is a Functor and P a profunctor:
//   dimap l r (Cayley x) = Cayley (fmap (dimap l r) x)
// Category, when F is Applicative and P a category:
//   id = Cayley (pure id);  Cayley g . Cayley f = Cayley (liftA2 (.) g f)
#pragma once

#include <type_traits>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Category.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Newtype/Type.hpp"
#include "Data/Profunctor.hpp"

namespace Data::Profunctor::Cayley {

using core::App;
using core::Fn;
using core::Lazy;

namespace detail {
template <class P, class A, class B>
struct ArrowT {
  using type = typename P::template apply<A, B>;
};
template <class P, class A, class B>
  requires requires { typename P::template apply2<A, B>; }
struct ArrowT<P, A, B> {
  using type = typename P::template apply2<A, B>;
};
}  // namespace detail

template <class P, class A, class B>
using Arrow = typename detail::ArrowT<P, A, B>::type;

template <class F, class P>
struct CayleyP;

template <class F, class P, class A, class B>
class Cayley : public Data::Newtype::Newtype<App<F, Arrow<P, A, B>>> {
 public:
  using Data::Newtype::Newtype<App<F, Arrow<P, A, B>>>::Newtype;
  Lazy<App<F, Arrow<P, A, B>>> runCayley() const { return this->field(); }
};

template <class F, class P>
struct CayleyP {
  template <class A, class B>
  using apply2 = Cayley<F, P, A, B>;
};

// Cayley x, with F and P named and A, B read from x's arrows.
template <class F, class P, class FX, class X = core::ElemOf<std::remove_cvref_t<FX>>>
Cayley<F, P, typename ProArgs<X>::first, typename ProArgs<X>::second> cayley(FX x) {
  return Cayley<F, P, typename ProArgs<X>::first, typename ProArgs<X>::second>(std::move(x));
}

}  // namespace Data::Profunctor::Cayley

template <class F, class P, class A, class B>
struct Data::Profunctor::ProArgs<Data::Profunctor::Cayley::Cayley<F, P, A, B>> {
  using first = A;
  using second = B;
};

template <class F, class P>
  requires Data::Functor::IsFunctor<F> && Data::Profunctor::IsProfunctor<P>
struct Data::Profunctor::Profunctor<Data::Profunctor::Cayley::CayleyP<F, P>> {
  // dimap l r (Cayley x) = Cayley (fmap (dimap l r) x), computed when demanded
  template <class A, class B, class C, class D>
  static Cayley::Cayley<F, P, A, D> dimap(Fn<A, B> l, Fn<C, D> r, Cayley::Cayley<F, P, B, C> c) {
    using FA = core::App<F, App2<P, A, D>>;
    Fn<App2<P, B, C>, App2<P, A, D>> each(
        [l, r](const App2<P, B, C>& p) { return Profunctor<P>::dimap(l, r, p); });
    return Cayley::Cayley<F, P, A, D>(core::delay<FA>(
        [each, c = std::move(c)] {
          return Data::Functor::Functor<F>::fmap(each, core::App<F, App2<P, B, C>>(c.runCayley()));
        }));
  }
};

template <class F, class P>
  requires Control::Applicative::IsApplicative<F> && Control::Category::IsCategory<P>
struct Control::Category::Category<Data::Profunctor::Cayley::CayleyP<F, P>> {
  template <class A, class B>
  using C = Data::Profunctor::Cayley::Cayley<F, P, A, B>;
  // id = Cayley (pure id)
  template <class A>
  static C<A, A> id() {
    return C<A, A>(Control::Applicative::Applicative<F>::pure(core::Lazy<Hom<P, A, A>>(Category<P>::template id<A>())));
  }
  // Cayley g . Cayley f = Cayley (liftA2 (.) g f)
  template <class A, class B, class D>
  static C<A, D> compose(C<B, D> g, C<A, B> f) {
    using G = Hom<P, B, D>;
    using H = Hom<P, A, B>;
    auto dot = core::fn2<G, H, Hom<P, A, D>>([](const G& x, const H& y) { return Category<P>::compose(x, y); });
    return C<A, D>(Control::Applicative::Applicative<F>::liftA2(dot, core::App<F, G>(g.runCayley()),
                                                                core::App<F, H>(f.runCayley())));
  }
};
