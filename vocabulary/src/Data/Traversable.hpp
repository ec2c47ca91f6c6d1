// The Traversable class: structures that can be rebuilt under an applicative
// effect, element by element from left to right.
//
//   Traversable<F> (superclasses Functor, Foldable):
//     traverse, sequenceA, mapM, sequence
//
// Minimal definition: traverse or sequenceA.
//   traverse f  = sequenceA . fmap f
//   sequenceA   = traverse id
//   mapM        = traverse
//   sequence    = sequenceA
//
// The applicative is named by its tag G as the first template argument:
//   traverse<G>(Fn<A, App<G, B>>, App<F, A>) -> App<G, App<F, B>>
//   sequenceA<G>(App<F, App<G, A>>) -> App<G, App<F, A>>
//   mapM<M>, sequence<M>: the same, for a monad M (only its Applicative
//   instance is used)
#pragma once

#include <type_traits>
#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/List.hpp"

namespace Data::Traversable {

using Control::Applicative::Applicative;
using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;
using Data::Foldable::Foldable;
using Data::Functor::Functor;

template <class F>
struct Traversable;

// Whether the instance defines the operation itself (Core/Class.hpp).
template <class F>
concept DefinesTraverse = CORE_DEFINES(traverse, Traversable<F>);
template <class F>
concept DefinesSequenceA = CORE_DEFINES(sequenceA, Traversable<F>);

// An instance with its minimal definition (see the top of this file).
template <class F>
concept IsTraversable =
    requires { sizeof(Traversable<F>); } && (DefinesTraverse<F> || DefinesSequenceA<F>);

template <class F>
struct TraversableDefaults {
  using functor = Functor<F>;
  using foldable = Foldable<F>;

  static core::detail::Defaulted traverse(core::detail::DefaultProbe);
  static core::detail::Defaulted sequenceA(core::detail::DefaultProbe);

  // traverse f = sequenceA . fmap f
  template <class G, class A, class GB>
  static App<G, App<F, ElemOf<GB>>> traverse(Fn<A, GB> f, App<F, A> t) {
    static_assert(DefinesTraverse<F> || DefinesSequenceA<F>,
                  "Traversable instance: define traverse or sequenceA");
    return Traversable<F>::template sequenceA<G>(Functor<F>::fmap(std::move(f), std::move(t)));
  }
  // sequenceA = traverse id
  template <class G, class FGA>
  static App<G, App<F, ElemOf<ElemOf<FGA>>>> sequenceA(FGA t) {
    static_assert(DefinesTraverse<F> || DefinesSequenceA<F>,
                  "Traversable instance: define traverse or sequenceA");
    using GA = ElemOf<FGA>;
    return Traversable<F>::template traverse<G>(core::id<GA>(), std::move(t));
  }
  // mapM = traverse
  template <class M, class A, class MB>
  static App<M, App<F, ElemOf<MB>>> mapM(Fn<A, MB> f, App<F, A> t) {
    return Traversable<F>::template traverse<M>(std::move(f), std::move(t));
  }
  // sequence = sequenceA
  template <class M, class FMA>
  static App<M, App<F, ElemOf<ElemOf<FMA>>>> sequence(FMA t) {
    return Traversable<F>::template sequenceA<M>(std::move(t));
  }
};

namespace detail {

// A value of type T from a pending one: a data value is its handle (nothing
// is demanded); any other value is computed now.
template <class T>
T settle(Lazy<T> x) {
  if constexpr (core::IsData<T>)
    return T(std::move(x));
  else
    return x.force();
}

// An effectful value computed on demand when its type allows (a data type is
// a handle to a cell that may still be pending), otherwise now.
template <class T, class Make>
T deferred(Make make) {
  if constexpr (core::IsData<T>)
    return T(core::delay<T>(std::move(make)));
  else
    return make();
}

// traverse f (x:xs) = liftA2 (:) (f x) (traverse f xs);  traverse f [] = pure []
template <class G, class A, class GB>
App<G, Data::List::List<ElemOf<GB>>> traverse_list(Fn<A, GB> f, Data::List::List<A> xs) {
  using B = ElemOf<GB>;
  using L = Data::List::List<B>;
  using GL = App<G, L>;
  return deferred<GL>([f = std::move(f), xs = std::move(xs)]() -> GL {
    const Data::List::ListRep& r = xs.whnf();
    if (!r) return Applicative<G>::pure(Lazy<L>(L()));
    GB y = settle<GB>(f.defer(Lazy<A>(r->head)));
    return Applicative<G>::liftA2(Control::Applicative::cons_fn<B>(), std::move(y),
                                  traverse_list<G>(f, Data::List::List<A>(r->tail)));
  });
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Free functions: the structure's instance is found from its type, the
// applicative is named.

template <class G, class A, class GB, class T>
  requires IsTraversable<TagOf<T>>
auto traverse(Fn<A, GB> f, T t) {
  return Traversable<TagOf<T>>::template traverse<G>(std::move(f), std::move(t));
}
template <class G, class T>
  requires IsTraversable<TagOf<T>>
auto sequenceA(T t) {
  return Traversable<TagOf<T>>::template sequenceA<G>(std::move(t));
}
template <class M, class A, class MB, class T>
  requires IsTraversable<TagOf<T>>
auto mapM(Fn<A, MB> f, T t) {
  return Traversable<TagOf<T>>::template mapM<M>(std::move(f), std::move(t));
}
template <class M, class T>
  requires IsTraversable<TagOf<T>>
auto sequence(T t) {
  return Traversable<TagOf<T>>::template sequence<M>(std::move(t));
}

}  // namespace Data::Traversable

template <>
struct Data::Traversable::Traversable<Data::List::ListF> : TraversableDefaults<Data::List::ListF> {
  template <class G, class A, class GB>
  static App<G, Data::List::List<ElemOf<GB>>> traverse(Fn<A, GB> f, Data::List::List<A> xs) {
    return detail::traverse_list<G>(std::move(f), std::move(xs));
  }
};
