// Profunctor composition: Procompose<P, Q, D, C> holds a `P x c` and a
// `Q d x` for a hidden x, the two arrows of a path d -> x -> c.
//
// The hidden type is erased to core::Any: the fields are an
// App2<P, Any, C> and an App2<Q, D, Any>, kept unevaluated in their cells
// (a profunctor's values share one representation at every argument type).
//
//   Procompose<FnP, FnP, long, std::string> c = procompose<FnP, FnP>(show, twice);
//
// Instances: Profunctor, when P and Q are profunctors:
//   dimap l r (Procompose p q) = Procompose (dimap id r p) (dimap l id q)
#pragma once

#include <type_traits>
#include <utility>

#include "Core/Fn.hpp"
#include "Core/Lazy.hpp"
#include "Data/Profunctor.hpp"

namespace Data::Profunctor::Composition {

using core::Any;
using core::CellRef;
using core::Lazy;

struct ProcomposeRep {
  CellRef left;   // App2<P, x, C>
  CellRef right;  // App2<Q, D, x>
};

template <class P, class Q>
struct ProcomposeP;

template <class P, class Q, class D, class C>
class Procompose : public core::Data<ProcomposeRep> {
 public:
  using Data::Data;

  // The constructor: neither field is evaluated.
  template <class X>
  static Procompose make(Lazy<App2<P, X, C>> p, Lazy<App2<Q, D, X>> q) {
    return core::construct<Procompose>(ProcomposeRep{std::move(p).take_cell(), std::move(q).take_cell()});
  }

  // The fields at the erased hidden type (these force the Procompose).
  App2<P, Any, C> left() const { return App2<P, Any, C>(whnf().left); }
  App2<Q, D, Any> right() const { return App2<Q, D, Any>(whnf().right); }
};

template <class P, class Q>
struct ProcomposeP {
  template <class D, class C>
  using apply2 = Procompose<P, Q, D, C>;
};

// procompose<P, Q>(p, q) = Procompose p q, for p : P x c and q : Q d x; the
// argument types are read from the values.
template <class P, class Q, class PX, class QX, class PA = ProArgs<std::remove_cvref_t<PX>>,
          class QA = ProArgs<std::remove_cvref_t<QX>>, class X = typename PA::first, class C = typename PA::second,
          class D = typename QA::first>
  requires std::is_same_v<typename QA::second, X>
Procompose<P, Q, D, C> procompose(PX p, QX q) {
  return Procompose<P, Q, D, C>::template make<X>(Lazy<App2<P, X, C>>(std::move(p)),
                                                  Lazy<App2<Q, D, X>>(std::move(q)));
}

}  // namespace Data::Profunctor::Composition

template <class P, class Q, class D, class C>
struct Data::Profunctor::ProArgs<Data::Profunctor::Composition::Procompose<P, Q, D, C>> {
  using first = D;
  using second = C;
};

template <class P, class Q>
  requires Data::Profunctor::IsProfunctor<P> && Data::Profunctor::IsProfunctor<Q>
struct Data::Profunctor::Profunctor<Data::Profunctor::Composition::ProcomposeP<P, Q>> {
  // dimap l r (Procompose p q) = Procompose (dimap id r p) (dimap l id q),
  // built when demanded.
  template <class A, class B, class C, class D>
  static Composition::Procompose<P, Q, A, D> dimap(Fn<A, B> l, Fn<C, D> r, Composition::Procompose<P, Q, B, C> c) {
    using core::Any;
    using core::Lazy;
    using Out = Composition::Procompose<P, Q, A, D>;
    return Out(core::delay<Out>([l = std::move(l), r = std::move(r), c = std::move(c)] {
      Lazy<App2<P, Any, D>> p = core::delay<App2<P, Any, D>>(
          [r, x = c.left()] { return Profunctor<P>::dimap(core::id<Any>(), r, x); });
      Lazy<App2<Q, A, Any>> q = core::delay<App2<Q, A, Any>>(
          [l, y = c.right()] { return Profunctor<Q>::dimap(l, core::id<Any>(), y); });
      return Out::template make<Any>(std::move(p), std::move(q));
    }));
  }
};
