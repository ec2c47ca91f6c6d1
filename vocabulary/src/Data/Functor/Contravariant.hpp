// The Contravariant class: type constructors that consume their element
// type, mapped by pre-composition.
//
//   Contravariant<F>: contramap, creplace (>$)
//
//   contramap(Fn<A, B>, App<F, B>) -> App<F, A>
//   creplace<A>(Lazy<B>, App<F, B>) -> App<F, A>
//
// Minimal definition: contramap.  creplace b = contramap (const b): every
// argument is replaced by b, which is demanded only if the consumer demands
// its input.
//
// Also here, the two standard consumers, each the cell of the function it
// wraps (wrapping and unwrapping allocate nothing and force nothing):
//
//   Op<R, A>        a function A -> R          (op, getOp)
//   Predicate<A>    a function A -> bool       (predicate, getPredicate)
//
// Instances: Contravariant (OpF<R>, PredicateF); Semigroup and Monoid of
// Op<R, A> from those of R (answers combined pointwise), of Predicate<A>
// (conjunction; the second predicate is asked only when the first holds).
#pragma once

#include <type_traits>
#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Semigroup/Class.hpp"

namespace Data::Functor::Contravariant {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;

template <class F>
struct Contravariant;

template <class F>
concept IsContravariant = requires { sizeof(Contravariant<F>); };

template <class F>
struct ContravariantDefaults {
  // b >$ x = contramap (const b) x
  template <class A, class FB>
  static App<F, A> creplace(Lazy<ElemOf<FB>> b, FB x) {
    return Contravariant<F>::contramap(core::const_<A>(std::move(b)), std::move(x));
  }
};

// ---------------------------------------------------------------------------
// Free functions

template <class A, class B, class FB>
App<TagOf<FB>, A> contramap(Fn<A, B> f, FB x) {
  return Contravariant<TagOf<FB>>::contramap(std::move(f), std::move(x));
}
template <class A, class FB>
App<TagOf<FB>, A> creplace(std::type_identity_t<Lazy<ElemOf<FB>>> b, FB x) {
  return Contravariant<TagOf<FB>>::template creplace<A>(std::move(b), std::move(x));
}

// ---------------------------------------------------------------------------
// Op and Predicate

template <class R>
struct OpF;

template <class R, class A>
class Op : public core::Data<core::FnRef> {
 public:
  using tag = OpF<R>;
  using elem = A;
  using Data::Data;

  // Op f: the same cell as f.
  explicit Op(Fn<A, R> f) : Data(std::move(f).take_cell()) {}
  Fn<A, R> getOp() const { return Fn<A, R>(cell_ref()); }
};

template <class R>
struct OpF {
  template <class A>
  using apply = Op<R, A>;
};

template <class A, class R>
Op<R, A> op(Fn<A, R> f) {
  return Op<R, A>(std::move(f));
}
template <class R, class A>
Fn<A, R> getOp(const Op<R, A>& x) {
  return x.getOp();
}

struct PredicateF;

template <class A>
class Predicate : public core::Data<core::FnRef> {
 public:
  using tag = PredicateF;
  using elem = A;
  using Data::Data;

  explicit Predicate(Fn<A, bool> f) : Data(std::move(f).take_cell()) {}
  Fn<A, bool> getPredicate() const { return Fn<A, bool>(cell_ref()); }
};

struct PredicateF {
  template <class A>
  using apply = Predicate<A>;
};

template <class A>
Predicate<A> predicate(Fn<A, bool> f) {
  return Predicate<A>(std::move(f));
}
template <class A>
Fn<A, bool> getPredicate(const Predicate<A>& p) {
  return p.getPredicate();
}

}  // namespace Data::Functor::Contravariant

// contramap f (Op g) = Op (g . f): one composition node.
template <class R>
struct Data::Functor::Contravariant::Contravariant<Data::Functor::Contravariant::OpF<R>>
    : ContravariantDefaults<OpF<R>> {
  template <class A, class B>
  static Op<R, A> contramap(Fn<A, B> f, Op<R, B> x) {
    return Op<R, A>(core::compose(x.getOp(), f));
  }
};

template <>
struct Data::Functor::Contravariant::Contravariant<Data::Functor::Contravariant::PredicateF>
    : ContravariantDefaults<PredicateF> {
  template <class A, class B>
  static Predicate<A> contramap(Fn<A, B> f, Predicate<B> p) {
    return Predicate<A>(core::compose(p.getPredicate(), f));
  }
};

// Op f <> Op g = Op (a ↦ f a <> g a), the input shared by both.
template <class R, class A>
  requires Data::Semigroup::IsSemigroup<R>
struct Data::Semigroup::Semigroup<Data::Functor::Contravariant::Op<R, A>>
    : SemigroupDefaults<Data::Functor::Contravariant::Op<R, A>> {
  using O = Data::Functor::Contravariant::Op<R, A>;
  static Lazy<O> sappend(Lazy<O> f, Lazy<O> g) {
    return O(core::Fn<A, R>([f = std::move(f), g = std::move(g)](Lazy<A> a) {
      return Semigroup<R>::sappend(f.force().getOp().defer(a), g.force().getOp().defer(a));
    }));
  }
};
template <class R, class A>
  requires Data::Monoid::IsMonoid<R>
struct Data::Monoid::Monoid<Data::Functor::Contravariant::Op<R, A>>
    : MonoidDefaults<Data::Functor::Contravariant::Op<R, A>> {
  static Lazy<Data::Functor::Contravariant::Op<R, A>> mempty() {
    return Data::Functor::Contravariant::Op<R, A>(core::const_<A>(Monoid<R>::mempty()));
  }
};

// p <> q holds where both hold; mempty holds everywhere.
template <class A>
struct Data::Semigroup::Semigroup<Data::Functor::Contravariant::Predicate<A>>
    : SemigroupDefaults<Data::Functor::Contravariant::Predicate<A>> {
  using P = Data::Functor::Contravariant::Predicate<A>;
  static Lazy<P> sappend(Lazy<P> p, Lazy<P> q) {
    return P(core::Fn<A, bool>([p = std::move(p), q = std::move(q)](Lazy<A> a) {
      return p.force().getPredicate()(a) && q.force().getPredicate()(a);
    }));
  }
};
template <class A>
struct Data::Monoid::Monoid<Data::Functor::Contravariant::Predicate<A>>
    : MonoidDefaults<Data::Functor::Contravariant::Predicate<A>> {
  static Lazy<Data::Functor::Contravariant::Predicate<A>> mempty() {
    return Data::Functor::Contravariant::Predicate<A>(core::Fn<A, bool>([](Lazy<A>) { return true; }));
  }
};
