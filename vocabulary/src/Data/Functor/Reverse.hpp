// Reverse<F, A>: F with its elements folded in the opposite order.  The
// functor, applicative, alternative and monad are F's own; Foldable and
// Foldable1 visit the elements from the last to the first (foldr of a
// Reverse is foldl of the wrapped value, foldMap combines with the operands
// swapped), and Traversable and Traversable1 run their effects in that order.
//
// Reverse is a wrapper that shares the wrapped value's cell: wrapping and
// unwrapping (getReverse) allocate nothing and force nothing, and demanding
// a Reverse demands the wrapped value.  Every operation is one of F's,
// applied to the wrapped values, so it is as lazy as F's.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Applicative/Backwards.hpp"
#include "Control/Monad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Foldable1.hpp"
#include "Data/Functor.hpp"
#include "Data/List/Type.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Traversable.hpp"
#include "Data/Traversable.hpp"
#include "Text/Show.hpp"

namespace Data::Functor::Reverse {

using core::App;
using core::Fn;
using core::Lazy;

template <class F>
struct ReverseF;

template <class F, class A>
class Reverse : public core::Data<core::Repr<App<F, A>>> {
  using Base = core::Data<core::Repr<App<F, A>>>;

 public:
  using tag = ReverseF<F>;
  using elem = A;
  using inner_type = App<F, A>;
  using Base::Base;

  // Reverse x (x is not forced).
  explicit Reverse(inner_type x) : Base(std::move(x).take_cell()) {}

  inner_type getReverse() const& { return inner_type(this->cell_ref()); }
  inner_type getReverse() && { return inner_type(std::move(*this).take_cell()); }
};

template <class F>
struct ReverseF {
  template <class A>
  using apply = Reverse<F, A>;
};

template <class F, class A>
App<F, A> getReverse(Reverse<F, A> x) {
  return std::move(x).getReverse();
}

namespace detail {

// flip f
template <class A, class B, class C>
Fn<B, Fn<A, C>> flip(Fn<A, Fn<B, C>> f) {
  return Fn<B, Fn<A, C>>([f = std::move(f)](Lazy<B> b) {
    return Fn<A, C>([f, b](Lazy<A> a) { return f.call(std::move(a)).force().call(b); });
  });
}

}  // namespace detail

}  // namespace Data::Functor::Reverse

template <class F>
  requires Data::Functor::IsFunctor<F>
struct Data::Functor::Functor<Data::Functor::Reverse::ReverseF<F>> {
  template <class A>
  using R = Reverse::Reverse<F, A>;

  template <class A, class B>
  static R<B> fmap(Fn<A, B> f, R<A> x) {
    return R<B>(Functor<F>::fmap(std::move(f), std::move(x).getReverse()));
  }
  template <class B, class FA>
  static R<B> replace(Lazy<B> b, FA x) {
    return R<B>(Functor<F>::replace(std::move(b), std::move(x).getReverse()));
  }
};

template <class F>
  requires Control::Applicative::IsApplicative<F>
struct Control::Applicative::Applicative<Data::Functor::Reverse::ReverseF<F>> {
  using functor = Data::Functor::Functor<Data::Functor::Reverse::ReverseF<F>>;
  template <class A>
  using R = Data::Functor::Reverse::Reverse<F, A>;

  template <class A>
  static R<A> pure(Lazy<A> a) {
    return R<A>(Applicative<F>::pure(std::move(a)));
  }
  template <class A, class B>
  static R<B> ap(R<Fn<A, B>> f, R<A> x) {
    return R<B>(Applicative<F>::ap(std::move(f).getReverse(), std::move(x).getReverse()));
  }
  template <class A, class B, class C>
  static R<C> liftA2(Fn<A, Fn<B, C>> h, R<A> x, R<B> y) {
    return R<C>(
        Applicative<F>::liftA2(std::move(h), std::move(x).getReverse(), std::move(y).getReverse()));
  }
  template <class A, class B>
  static R<B> seqR(R<A> x, R<B> y) {
    return R<B>(Applicative<F>::seqR(std::move(x).getReverse(), std::move(y).getReverse()));
  }
  template <class A, class B>
  static R<A> seqL(R<A> x, R<B> y) {
    return R<A>(Applicative<F>::seqL(std::move(x).getReverse(), std::move(y).getReverse()));
  }
};

template <class F>
  requires Control::Applicative::IsAlternative<F>
struct Control::Applicative::Alternative<Data::Functor::Reverse::ReverseF<F>> {
  using applicative = Applicative<Data::Functor::Reverse::ReverseF<F>>;
  template <class A>
  using R = Data::Functor::Reverse::Reverse<F, A>;

  template <class A>
  static R<A> empty() {
    return R<A>(Alternative<F>::template empty<A>());
  }
  template <class A>
  static R<A> orElse(R<A> x, R<A> y) {
    return R<A>(Alternative<F>::orElse(std::move(x).getReverse(), std::move(y).getReverse()));
  }
  template <class A>
  static R<Data::List::List<A>> some(R<A> v) {
    return R<Data::List::List<A>>(Alternative<F>::some(std::move(v).getReverse()));
  }
  template <class A>
  static R<Data::List::List<A>> many(R<A> v) {
    return R<Data::List::List<A>>(Alternative<F>::many(std::move(v).getReverse()));
  }
};

template <class F>
  requires Control::Monad::IsMonad<F>
struct Control::Monad::Monad<Data::Functor::Reverse::ReverseF<F>> {
  using applicative = Control::Applicative::Applicative<Data::Functor::Reverse::ReverseF<F>>;
  template <class A>
  using R = Data::Functor::Reverse::Reverse<F, A>;

  // The continuation's Reverse results are F values: the same function.
  template <class A, class B>
  static R<B> bind(R<A> m, Fn<A, R<B>> k) {
    return R<B>(Monad<F>::bind(std::move(m).getReverse(), k.template retype<A, App<F, B>>()));
  }
  template <class A, class B>
  static R<B> then(R<A> m, R<B> n) {
    return R<B>(Monad<F>::then(std::move(m).getReverse(), std::move(n).getReverse()));
  }
  template <class A>
  static R<A> return_(Lazy<A> a) {
    return R<A>(Monad<F>::return_(std::move(a)));
  }
};

// foldMap f = getDual . foldMap (Dual . f)
// foldr f z = foldl (flip f) z . getReverse;  foldl f z = foldr (flip f) z . getReverse
// foldr' and foldl' likewise;  null and length are F's.
template <class F>
  requires Data::Foldable::IsFoldable<F>
struct Data::Foldable::Foldable<Data::Functor::Reverse::ReverseF<F>>
    : FoldableDefaults<Data::Functor::Reverse::ReverseF<F>> {
  template <class A>
  using R = Data::Functor::Reverse::Reverse<F, A>;

  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> f, R<A> t) {
    using D = Data::Monoid::Dual<M>;
    Fn<A, D> dual([f = std::move(f)](Lazy<A> a) { return D(f.defer(std::move(a))); });
    Lazy<D> d = Foldable<F>::foldMap(dual, std::move(t).getReverse());
    return std::move(d).template retype<M>();
  }
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, R<A> t) {
    return Foldable<F>::foldl(Data::Functor::Reverse::detail::flip(std::move(f)), std::move(z),
                              std::move(t).getReverse());
  }
  template <class A, class B>
  static Lazy<B> foldrStrict(Fn<A, Fn<B, B>> f, Lazy<B> z, R<A> t) {
    return Foldable<F>::foldlStrict(Data::Functor::Reverse::detail::flip(std::move(f)),
                                    std::move(z), std::move(t).getReverse());
  }
  template <class A, class B>
  static Lazy<B> foldl(Fn<B, Fn<A, B>> f, Lazy<B> z, R<A> t) {
    return Foldable<F>::foldr(Data::Functor::Reverse::detail::flip(std::move(f)), std::move(z),
                              std::move(t).getReverse());
  }
  template <class A, class B>
  static Lazy<B> foldlStrict(Fn<B, Fn<A, B>> f, Lazy<B> z, R<A> t) {
    return Foldable<F>::foldrStrict(Data::Functor::Reverse::detail::flip(std::move(f)),
                                    std::move(z), std::move(t).getReverse());
  }
  template <class A>
  static bool null(R<A> t) {
    return Foldable<F>::null(std::move(t).getReverse());
  }
  template <class A>
  static std::ptrdiff_t length(R<A> t) {
    return Foldable<F>::length(std::move(t).getReverse());
  }
};

// traverse f (Reverse x) = Reverse <$> forwards (traverse (Backwards . f) x):
// the effects from the last element to the first.  Backwards . f is f
// itself (one representation).
template <class F>
  requires Data::Traversable::IsTraversable<F>
struct Data::Traversable::Traversable<Data::Functor::Reverse::ReverseF<F>>
    : TraversableDefaults<Data::Functor::Reverse::ReverseF<F>> {
  template <class A>
  using R = Data::Functor::Reverse::Reverse<F, A>;

  template <class G, class A, class GB>
  static App<G, R<ElemOf<GB>>> traverse(Fn<A, GB> f, R<A> t) {
    using B = ElemOf<GB>;
    using BG = Control::Applicative::Backwards::BackwardsF<G>;
    auto backwards = f.template retype<A, App<BG, B>>();
    App<G, App<F, B>> effects =
        Traversable<F>::template traverse<BG>(std::move(backwards), std::move(t).getReverse())
            .forwards();
    return Functor<G>::fmap(Fn<App<F, B>, R<B>>([](const App<F, B>& x) { return R<B>(x); }),
                            std::move(effects));
  }
};

// foldMap1 f = getDual . foldMap1 (Dual . f)
// foldrMap1 f g = foldlMap1 f (flip g) . getReverse, and the other way round;
// the strict ones likewise.
template <class F>
  requires Data::Foldable1::IsFoldable1<F>
struct Data::Foldable1::Foldable1<Data::Functor::Reverse::ReverseF<F>>
    : Foldable1Defaults<Data::Functor::Reverse::ReverseF<F>> {
  template <class A>
  using R = Data::Functor::Reverse::Reverse<F, A>;

  template <class A, class M>
  static Lazy<M> foldMap1(Fn<A, M> f, R<A> t) {
    using D = Data::Monoid::Dual<M>;
    Fn<A, D> dual([f = std::move(f)](Lazy<A> a) { return D(f.defer(std::move(a))); });
    Lazy<D> d = Foldable1<F>::foldMap1(dual, std::move(t).getReverse());
    return std::move(d).template retype<M>();
  }
  template <class A, class B>
  static Lazy<B> foldrMap1(Fn<A, B> f, Fn<A, Fn<B, B>> g, R<A> t) {
    return Foldable1<F>::foldlMap1(std::move(f), Data::Functor::Reverse::detail::flip(std::move(g)),
                                   std::move(t).getReverse());
  }
  template <class A, class B>
  static Lazy<B> foldrMap1Strict(Fn<A, B> f, Fn<A, Fn<B, B>> g, R<A> t) {
    return Foldable1<F>::foldlMap1Strict(std::move(f), Data::Functor::Reverse::detail::flip(std::move(g)),
                                         std::move(t).getReverse());
  }
  template <class A, class B>
  static Lazy<B> foldlMap1(Fn<A, B> f, Fn<B, Fn<A, B>> g, R<A> t) {
    return Foldable1<F>::foldrMap1(std::move(f), Data::Functor::Reverse::detail::flip(std::move(g)),
                                   std::move(t).getReverse());
  }
  template <class A, class B>
  static Lazy<B> foldlMap1Strict(Fn<A, B> f, Fn<B, Fn<A, B>> g, R<A> t) {
    return Foldable1<F>::foldrMap1Strict(std::move(f), Data::Functor::Reverse::detail::flip(std::move(g)),
                                         std::move(t).getReverse());
  }
};

// traverse1 f (Reverse x) = Reverse <$> forwards (traverse1 (Backwards . f) x):
// the effects from the last element to the first, as traverse.
template <class F>
  requires Data::Semigroup::Traversable::IsTraversable1<F>
struct Data::Semigroup::Traversable::Traversable1<Data::Functor::Reverse::ReverseF<F>>
    : Traversable1Defaults<Data::Functor::Reverse::ReverseF<F>> {
  template <class A>
  using R = Data::Functor::Reverse::Reverse<F, A>;

  template <class G, class A, class GB>
  static App<G, R<ElemOf<GB>>> traverse1(Fn<A, GB> f, R<A> t) {
    using B = ElemOf<GB>;
    using BG = Control::Applicative::Backwards::BackwardsF<G>;
    auto backwards = f.template retype<A, App<BG, B>>();
    App<G, App<F, B>> effects =
        Traversable1<F>::template traverse1<BG>(std::move(backwards), std::move(t).getReverse()).forwards();
    return Data::Functor::Functor<G>::fmap(Fn<App<F, B>, R<B>>([](const App<F, B>& x) { return R<B>(x); }),
                                           std::move(effects));
  }
};

// ---------------------------------------------------------------------------
// Eq, Ord, Show: those of the wrapped value.

template <class F, class A>
  requires Data::Eq::IsEq<core::App<F, A>>
struct Data::Eq::Eq<Data::Functor::Reverse::Reverse<F, A>>
    : EqDefaults<Data::Functor::Reverse::Reverse<F, A>> {
  static bool eq(const Data::Functor::Reverse::Reverse<F, A>& x,
                 const Data::Functor::Reverse::Reverse<F, A>& y) {
    return Eq<core::App<F, A>>::eq(x.getReverse(), y.getReverse());
  }
};

template <class F, class A>
  requires Data::Ord::IsOrd<core::App<F, A>>
struct Data::Ord::Ord<Data::Functor::Reverse::Reverse<F, A>>
    : OrdDefaults<Data::Functor::Reverse::Reverse<F, A>> {
  static Ordering compare(const Data::Functor::Reverse::Reverse<F, A>& x,
                          const Data::Functor::Reverse::Reverse<F, A>& y) {
    return Ord<core::App<F, A>>::compare(x.getReverse(), y.getReverse());
  }
};

// showsPrec d (Reverse x) = showParen (d > 10) (showString "Reverse " . showsPrec 11 x)
template <class F, class A>
  requires Text::Show::IsShow<core::App<F, A>>
struct Text::Show::Show<Data::Functor::Reverse::Reverse<F, A>>
    : ShowDefaults<Data::Functor::Reverse::Reverse<F, A>> {
  static void showsPrec(int d, const Data::Functor::Reverse::Reverse<F, A>& x, std::string& out) {
    showsUnaryWith(showsPrecOf<core::App<F, A>>(), "Reverse", d, x.getReverse(), out);
  }
};
