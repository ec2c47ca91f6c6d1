// Representable instances for the generic representation types of
// Data.Generics (Data/Generics.hpp):
//
//   shape            positions                     tabulate / index
//   --------------   ---------------------------   ------------------------------
//   Par1F            Unit                          one lazy entry
//   U1F              Data::Void::Void (none)       no entries
//   Rec1F<F>         Rep<F>                        F's instance
//   M1F<Meta, F>     Rep<F>                        F's instance
//   Prod1F<F, G>     Either<Rep<F>, Rep<G>>        Left: F's half, Right: G's
//   Comp1F<F, G>     Pair<Rep<F>, Rep<G>>          an outer F table of inner G tables
//
// V1, K1 and Sum1 are not representable: a representable functor has one
// shape, and V1 has none, K1 holds no element, Sum1 has two.
//
// The product and composition helpers in `detail` take the factors'
// tabulate and index as arguments; the generic derivation
// (Data/Functor/Rep/Generic.hpp) uses them with its own classes.
#pragma once

#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Either.hpp"
#include "Data/Functor/Rep/Class.hpp"
#include "Data/Generics.hpp"
#include "Data/Tuple.hpp"
#include "Data/Void.hpp"

namespace Data::Functor::Rep::detail {

// tabulate of a product: each factor is the tabulation of its half of the
// positions (h . Left, h . Right), built when the factor is demanded.
// tab_f : Fn<RF, A> -> App<F, A>, tab_g likewise.
template <class F, class G, class RF, class RG, class A, class TabF, class TabG>
Data::Generics::Prod1<F, G, A> tabulate_product(Fn<Data::Either::Either<RF, RG>, A> h, TabF tab_f,
                                               TabG tab_g) {
  using E = Data::Either::Either<RF, RG>;
  using FA = App<F, A>;
  using GA = App<G, A>;
  Fn<RF, A> left = core::compose(h, Fn<RF, E>([](Lazy<RF> i) { return E::left(std::move(i)); }));
  Fn<RG, A> right = core::compose(h, Fn<RG, E>([](Lazy<RG> j) { return E::right(std::move(j)); }));
  FA first = core::delay<FA>([left, tab_f]() -> FA { return tab_f(left); });
  GA second = core::delay<GA>([right, tab_g]() -> GA { return tab_g(right); });
  return Data::Generics::Prod1<F, G, A>::make(std::move(first), std::move(second));
}

// index of a product: forces the product, then the position, then reads the
// factor the position selects.  Each factor's index is formed once, when
// that factor is first read; the other factor is never touched.
// ix_f : App<F, A> -> Fn<RF, A>, ix_g likewise.
template <class RF, class RG, class F, class G, class A, class IxF, class IxG>
Fn<Data::Either::Either<RF, RG>, A> index_product(Data::Generics::Prod1<F, G, A> x, IxF ix_f,
                                                  IxG ix_g) {
  using E = Data::Either::Either<RF, RG>;
  Lazy<Fn<RF, A>> at_first = core::delay<Fn<RF, A>>([x, ix_f]() { return ix_f(x.first()); });
  Lazy<Fn<RG, A>> at_second = core::delay<Fn<RG, A>>([x, ix_g]() { return ix_g(x.second()); });
  return Fn<E, A>([x = std::move(x), at_first, at_second](Lazy<E> i) -> Lazy<A> {
    x.whnf();
    const Data::Either::EitherRep& r = E(std::move(i)).whnf();
    if (r.right) return at_second.force().call(Lazy<RG>(r.value));
    return at_first.force().call(Lazy<RF>(r.value));
  });
}

// tabulate of a composition with positions P = Pair<I, J>: the outer table
// holds at outer position o the inner table of j ↦ h (pair (wrap o) j).
// tab_outer : Fn<RO, GA> -> Out;  tab_inner : Fn<J, A> -> GA;
// wrap : Lazy<RO> -> Lazy<I>.
template <class Out, class GA, class RO, class I, class J, class A, class TabOuter, class TabInner,
          class Wrap>
Out tabulate_composition(Fn<Data::Tuple::Pair<I, J>, A> h, TabOuter tab_outer, TabInner tab_inner,
                         Wrap wrap) {
  return tab_outer(Fn<RO, GA>([h = std::move(h), tab_inner, wrap](Lazy<RO> o) -> GA {
    Lazy<I> i = wrap(std::move(o));
    return tab_inner(Fn<J, A>([h, i](Lazy<J> j) { return h.call(Data::Tuple::pair(i, std::move(j))); }));
  }));
}

// index of a composition: forces the pair position, reads the outer table
// at its first component, then the inner table found there at the second.
// outer : the outer table's index, formed once;  ix_inner : GA -> Fn<J, A>;
// unwrap : Lazy<I> -> Lazy<RO>.
template <class I, class J, class A, class RO, class GA, class IxInner, class Unwrap>
Fn<Data::Tuple::Pair<I, J>, A> index_composition(Fn<RO, GA> outer, IxInner ix_inner,
                                                 Unwrap unwrap) {
  using P = Data::Tuple::Pair<I, J>;
  return Fn<P, A>([outer = std::move(outer), ix_inner, unwrap](Lazy<P> p) -> Lazy<A> {
    const Data::Tuple::PairRep& r = P(std::move(p)).whnf();
    GA inner = outer.call(unwrap(Lazy<I>(r.first)));
    return ix_inner(std::move(inner)).call(Lazy<J>(r.second));
  });
}

}  // namespace Data::Functor::Rep::detail

// ---------------------------------------------------------------------------
// Instances

// tabulate h = Par1 (h ());  index forces the unit position, then yields the
// content.
template <>
struct Data::Functor::Rep::Representable<Data::Generics::Par1F> {
  using rep = Unit;
  template <class A>
  static Data::Generics::Par1<A> tabulate(Fn<Unit, A> h) {
    return Data::Generics::par1(h.defer(Lazy<Unit>(Unit{})));
  }
  template <class A>
  static Fn<Unit, A> index(Data::Generics::Par1<A> x) {
    return detail::unit_index<A>(std::move(x),
                                 [](const Data::Generics::Par1<A>& p) { return p.unPar1(); });
  }
};

// No positions: tabulate never calls h; reading forces the table, then the
// position, which cannot be produced.
template <>
struct Data::Functor::Rep::Representable<Data::Generics::U1F> {
  using rep = Data::Void::Void;
  template <class A>
  static Data::Generics::U1<A> tabulate(Fn<rep, A>) {
    return {};
  }
  template <class A>
  static Fn<rep, A> index(Data::Generics::U1<A> x) {
    return Fn<rep, A>([x = std::move(x)](Lazy<rep> i) -> Lazy<A> {
      x.whnf();
      return Data::Void::absurd<A>(rep(std::move(i)));
    });
  }
};

template <class F>
  requires Data::Functor::Rep::IsRepresentable<F>
struct Data::Functor::Rep::Representable<Data::Generics::Rec1F<F>> {
  using rep = Rep<F>;
  template <class A>
  static Data::Generics::Rec1<F, A> tabulate(Fn<rep, A> h) {
    return Data::Generics::Rec1<F, A>(Representable<F>::tabulate(std::move(h)));
  }
  template <class A>
  static Fn<rep, A> index(Data::Generics::Rec1<F, A> x) {
    return Representable<F>::index(x.unRec1());
  }
};

template <class Meta, class F>
  requires Data::Functor::Rep::IsRepresentable<F>
struct Data::Functor::Rep::Representable<Data::Generics::M1F<Meta, F>> {
  using rep = Rep<F>;
  template <class A>
  static Data::Generics::M1<Meta, F, A> tabulate(Fn<rep, A> h) {
    return Data::Generics::M1<Meta, F, A>(Representable<F>::tabulate(std::move(h)));
  }
  template <class A>
  static Fn<rep, A> index(Data::Generics::M1<Meta, F, A> x) {
    return Representable<F>::index(x.unM1());
  }
};

// Positions Left i (the first factor's) and Right j (the second's).
template <class F, class G>
  requires Data::Functor::Rep::IsRepresentable<F> && Data::Functor::Rep::IsRepresentable<G>
struct Data::Functor::Rep::Representable<Data::Generics::Prod1F<F, G>> {
  using rep = Data::Either::Either<Rep<F>, Rep<G>>;
  template <class A>
  static Data::Generics::Prod1<F, G, A> tabulate(Fn<rep, A> h) {
    return detail::tabulate_product<F, G>(
        std::move(h), [](Fn<Rep<F>, A> k) { return Representable<F>::tabulate(std::move(k)); },
        [](Fn<Rep<G>, A> k) { return Representable<G>::tabulate(std::move(k)); });
  }
  template <class A>
  static Fn<rep, A> index(Data::Generics::Prod1<F, G, A> x) {
    return detail::index_product<Rep<F>, Rep<G>>(
        std::move(x), [](App<F, A> y) { return Representable<F>::index(std::move(y)); },
        [](App<G, A> y) { return Representable<G>::index(std::move(y)); });
  }
};

// Positions (i, j): the inner table at outer position i, read at j.
template <class F, class G>
  requires Data::Functor::Rep::IsRepresentable<F> && Data::Functor::Rep::IsRepresentable<G>
struct Data::Functor::Rep::Representable<Data::Generics::Comp1F<F, G>> {
  using rep = Data::Tuple::Pair<Rep<F>, Rep<G>>;
  template <class A>
  static Data::Generics::Comp1<F, G, A> tabulate(Fn<rep, A> h) {
    using GA = App<G, A>;
    auto outer = detail::tabulate_composition<App<F, GA>, GA, Rep<F>>(
        std::move(h), [](Fn<Rep<F>, GA> k) { return Representable<F>::tabulate(std::move(k)); },
        [](Fn<Rep<G>, A> k) { return Representable<G>::tabulate(std::move(k)); },
        [](Lazy<Rep<F>> o) { return o; });
    return Data::Generics::Comp1<F, G, A>(std::move(outer));
  }
  template <class A>
  static Fn<rep, A> index(Data::Generics::Comp1<F, G, A> x) {
    return detail::index_composition<Rep<F>, Rep<G>, A>(
        Representable<F>::index(x.unComp1()),
        [](App<G, A> y) { return Representable<G>::index(std::move(y)); },
        [](Lazy<Rep<F>> i) { return i; });
  }
};
