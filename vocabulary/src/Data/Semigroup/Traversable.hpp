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
// MaybeApply<G> (Data/Functor/Apply/MaybeApply.hpp) lets an instance
// traverse a part that may be empty (a Traversable, not Traversable1, layer)
// with the Apply G alone: it is an Applicative whose pure adds no effect, so
// the result says whether any element had one.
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
#include "Data/Functor/Apply/MaybeApply.hpp"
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

// The applicative that traverses a part that may be empty with an Apply
// alone (Data/Functor/Apply/MaybeApply.hpp).
template <class G>
using MaybeApplyF = Data::Functor::Apply::MaybeApplyF<G>;
template <class G, class A>
using MaybeApply = Data::Functor::Apply::MaybeApply<G, A>;
using Data::Functor::Apply::detail::liftF2_maybe;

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
