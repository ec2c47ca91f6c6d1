// The Traversable1 class: structures with at least one element, rebuilt
// under an effect that only needs Apply (no pure).
//
//   Traversable1<F> (superclasses Foldable1, Traversable): traverse1, sequence1
//
// Minimal definition: traverse1 or sequence1.
//   traverse1 f = sequence1 . fmap f
//   sequence1   = traverse1 id
//
// Instances here: NonEmpty (the others are with their types).
//
// The Apply is named by its tag G as the first template argument:
//   traverse1<G>(Fn<A, App<G, B>>, App<F, A>) -> App<G, App<F, B>>
//   sequence1<G>(App<F, App<G, A>>) -> App<G, App<F, A>>
//
// detail::MaybeApplyF<G> lets an instance traverse a part that may be empty
// (a Traversable, not Traversable1, layer) with the Apply G alone: it is an
// Applicative whose pure adds no effect, so the result says whether any
// element had one.
#pragma once

#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Foldable1.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/List/NonEmpty.hpp"
#include "Data/Traversable.hpp"

namespace Data::Semigroup::Traversable {

using core::App;
using core::ElemOf;
using core::Fn;

template <class F>
struct Traversable1;

// Whether the instance defines the operation itself (Core/Class.hpp).
template <class F>
concept DefinesTraverse1 = CORE_DEFINES(traverse1, Traversable1<F>);
template <class F>
concept DefinesSequence1 = CORE_DEFINES(sequence1, Traversable1<F>);

// An instance with its minimal definition (see the top of this file).
template <class F>
concept IsTraversable1 =
    requires { sizeof(Traversable1<F>); } && (DefinesTraverse1<F> || DefinesSequence1<F>);

template <class F>
struct Traversable1Defaults {
  using foldable1 = Data::Foldable1::Foldable1<F>;
  using traversable = Data::Traversable::Traversable<F>;

  static core::detail::Defaulted traverse1(core::detail::DefaultProbe);
  static core::detail::Defaulted sequence1(core::detail::DefaultProbe);

  // traverse1 f = sequence1 . fmap f
  template <class G, class A, class GB>
  static App<G, App<F, ElemOf<GB>>> traverse1(Fn<A, GB> f, App<F, A> t) {
    static_assert(DefinesTraverse1<F> || DefinesSequence1<F>,
                  "Traversable1 instance: define traverse1 or sequence1");
    return Traversable1<F>::template sequence1<G>(Data::Functor::Functor<F>::fmap(std::move(f), std::move(t)));
  }
  // sequence1 = traverse1 id
  template <class G, class FGA>
  static App<G, App<F, ElemOf<ElemOf<FGA>>>> sequence1(FGA t) {
    static_assert(DefinesTraverse1<F> || DefinesSequence1<F>,
                  "Traversable1 instance: define traverse1 or sequence1");
    using GA = ElemOf<FGA>;
    return Traversable1<F>::template traverse1<G>(core::id<GA>(), std::move(t));
  }
};

namespace detail {

// Either an effect (a G A) or a plain value that has none.
struct MaybeApplyRep {
  core::CellRef value;  // payload: G A when effect, else A
  bool effect;
};

template <class G>
struct MaybeApplyF;

template <class G, class A>
class MaybeApply : public core::Data<MaybeApplyRep> {
 public:
  using tag = MaybeApplyF<G>;
  using elem = A;
  using Data::Data;

  static MaybeApply effect(App<G, A> g) {
    return core::construct<MaybeApply>(MaybeApplyRep{core::Lazy<App<G, A>>(std::move(g)).take_cell(), true});
  }
  static MaybeApply plain(core::Lazy<A> a) {
    return core::construct<MaybeApply>(MaybeApplyRep{std::move(a).take_cell(), false});
  }

  // Each forces the constructor only; getEffect needs an effect, getPlain a
  // plain value.
  bool isEffect() const { return whnf().effect; }
  App<G, A> getEffect() const {
    return ::Data::Traversable::detail::settle<App<G, A>>(core::Lazy<App<G, A>>(whnf().value));
  }
  core::Lazy<A> getPlain() const { return core::Lazy<A>(whnf().value); }
};

template <class G>
struct MaybeApplyF {
  template <class A>
  using apply = MaybeApply<G, A>;
};

// liftF2 h x y, y's effect joining x's when it has one; y is looked at when
// the result is demanded.
template <class G, class A, class B, class C>
App<G, C> liftF2_maybe(Fn<A, Fn<B, C>> h, App<G, A> x, MaybeApply<G, B> y) {
  using GC = App<G, C>;
  return Data::Traversable::detail::deferred<GC>([h = std::move(h), x = std::move(x), y = std::move(y)]() -> GC {
    if (y.isEffect()) return Data::Functor::Apply::Apply<G>::liftF2(h, x, y.getEffect());
    Fn<A, C> with_plain([h, b = y.getPlain()](core::Lazy<A> a) { return h.call(std::move(a)).force().call(b); });
    return Data::Functor::Functor<G>::fmap(std::move(with_plain), x);
  });
}

}  // namespace detail

template <class G, class A, class GB, class FA>
  requires IsTraversable1<core::TagOf<FA>>
auto traverse1(Fn<A, GB> f, FA t) {
  return Traversable1<core::TagOf<FA>>::template traverse1<G>(std::move(f), std::move(t));
}
template <class G, class FGA>
  requires IsTraversable1<core::TagOf<FGA>>
auto sequence1(FGA t) {
  return Traversable1<core::TagOf<FGA>>::template sequence1<G>(std::move(t));
}

}  // namespace Data::Semigroup::Traversable

// ---------------------------------------------------------------------------
// MaybeApplyF<G>: G's fmap on an effect; pure is a plain value, and liftA2
// uses G's liftF2 only when both sides have an effect.  An effect on the left
// decides the result's constructor without looking at the right.

template <class G>
  requires Data::Functor::IsFunctor<G>
struct Data::Functor::Functor<Data::Semigroup::Traversable::detail::MaybeApplyF<G>>
    : FunctorDefaults<Data::Semigroup::Traversable::detail::MaybeApplyF<G>> {
  template <class A>
  using MA = Data::Semigroup::Traversable::detail::MaybeApply<G, A>;

  template <class A, class B>
  static MA<B> fmap(Fn<A, B> f, MA<A> x) {
    return core::delay<MA<B>>([f = std::move(f), x = std::move(x)]() -> MA<B> {
      if (x.isEffect()) return MA<B>::effect(Functor<G>::fmap(f, x.getEffect()));
      return MA<B>::plain(f.defer(x.getPlain()));
    });
  }
};

template <class G>
  requires Data::Functor::Apply::IsApply<G>
struct Control::Applicative::Applicative<Data::Semigroup::Traversable::detail::MaybeApplyF<G>>
    : ApplicativeDefaults<Data::Semigroup::Traversable::detail::MaybeApplyF<G>> {
  template <class A>
  using MA = Data::Semigroup::Traversable::detail::MaybeApply<G, A>;

  template <class A>
  static MA<A> pure(Lazy<A> a) {
    return MA<A>::plain(std::move(a));
  }
  template <class A, class B, class C>
  static MA<C> liftA2(Fn<A, Fn<B, C>> h, MA<A> x, MA<B> y) {
    return core::delay<MA<C>>([h = std::move(h), x = std::move(x), y = std::move(y)]() -> MA<C> {
      using Data::Semigroup::Traversable::detail::liftF2_maybe;
      if (x.isEffect()) return MA<C>::effect(liftF2_maybe<G>(h, x.getEffect(), y));
      Lazy<A> a = x.getPlain();
      if (y.isEffect())
        return MA<C>::effect(Functor<G>::fmap(Fn<B, C>([h, a](Lazy<B> b) { return h.call(a).force().call(std::move(b)); }),
                                              y.getEffect()));
      return MA<C>::plain(core::delay<C>([h, a, b = y.getPlain()]() { return h.call(a).force().call(b); }));
    });
  }
};

// ---------------------------------------------------------------------------
// Traversable1: the effects of the elements in order, combined with the
// Apply's liftF2 alone (no pure):
//   traverse1 f (a :| [])     = (:| []) <$> f a
//   traverse1 f (a :| b : bs) = liftF2 (\x (y :| ys) -> x :| y : ys) (f a) (traverse1 f (b :| bs))

template <>
struct Data::Semigroup::Traversable::Traversable1<Data::List::NonEmpty::NonEmptyF>
    : Traversable1Defaults<Data::List::NonEmpty::NonEmptyF> {
  template <class G, class A, class GB>
  static App<G, Data::List::NonEmpty::NonEmpty<ElemOf<GB>>> traverse1(Fn<A, GB> f,
                                                                       Data::List::NonEmpty::NonEmpty<A> ne) {
    using B = ElemOf<GB>;
    using NE = Data::List::NonEmpty::NonEmpty<B>;
    using GN = App<G, NE>;
    return Data::Traversable::detail::deferred<GN>([f = std::move(f), ne = std::move(ne)]() -> GN {
      GB y = Data::Traversable::detail::settle<GB>(f.defer(ne.head()));
      const Data::List::List<A> tl = ne.tail();
      const Data::List::ListRep& rest = tl.whnf();
      if (!rest) {
        return Data::Functor::Functor<G>::fmap(
            Fn<B, NE>([](Lazy<B> b) { return Data::List::NonEmpty::nonEmpty<B>(std::move(b), Data::List::List<B>()); }),
            std::move(y));
      }
      Fn<B, Fn<NE, NE>> cons([](Lazy<B> x) {
        return Fn<NE, NE>([x](const NE& ys) {
          return Data::List::NonEmpty::nonEmpty<B>(x, Data::List::NonEmpty::toList(ys));
        });
      });
      auto tail = Data::List::NonEmpty::nonEmpty<A>(Lazy<A>(rest->head), Data::List::List<A>(rest->tail));
      return Data::Functor::Apply::Apply<G>::liftF2(std::move(cons), std::move(y), traverse1<G>(f, std::move(tail)));
    });
  }
};
