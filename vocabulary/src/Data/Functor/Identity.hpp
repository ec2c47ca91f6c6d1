// The identity functor: one lazy value in a box.
#pragma once

#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"

namespace Data::Functor::Identity {

using core::CellRef;
using core::Fn;
using core::Lazy;

struct IdentityF;

// Repr: the element's cell.  Building an Identity never forces the element.
template <class A>
class Identity : public core::Data<CellRef> {
 public:
  using tag = IdentityF;
  using elem = A;
  using Data::Data;

  static Identity make(Lazy<A> a) { return core::construct<Identity>(std::move(a).take_cell()); }
  Lazy<A> run() const { return Lazy<A>(whnf()); }
};

struct IdentityF {
  template <class A>
  using apply = Identity<A>;
};

template <class A>
Identity<A> identity(Lazy<A> a) {
  return Identity<A>::make(std::move(a));
}

template <class A>
Lazy<A> runIdentity(const Identity<A>& x) {
  return x.run();
}

}  // namespace Data::Functor::Identity

template <>
struct Data::Functor::Functor<Data::Functor::Identity::IdentityF>
    : FunctorDefaults<Data::Functor::Identity::IdentityF> {
  template <class A, class B>
  static Identity::Identity<B> fmap(Fn<A, B> f, Identity::Identity<A> x) {
    return core::delay<Identity::Identity<B>>(
        [f = std::move(f), x = std::move(x)]() -> core::CellRef {
          return f.base()->defer(x.whnf().get());
        });
  }
};
