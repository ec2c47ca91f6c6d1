// Representable, derived from a generic representation.
//
// A client type constructor F with a Generic1 instance (Data/Generics.hpp)
// whose representation is built from Par1, Rec1, M1, Prod1 and Comp1 gets
// its positions and its tabulate / index from the shape alone:
//
//   shape G              GRep<G>                          tabulate / index
//   ------------------   ------------------------------   --------------------------------
//   Par1F                Unit                             the one entry
//   Rec1F<H>             Rep<H>                           H's own instance
//   M1F<Meta, G>         GRep<G>                          passes through
//   Prod1F<G1, G2>       Either<GRep<G1>, GRep<G2>>       Left: the first factor
//   Comp1F<H, G>         Pair<WrappedRep<H>, GRep<G>>     outer H table of inner G tables
//
// U1, V1, K1 and Sum1 have no derivation: a representable functor has one
// shape holding only elements.  Asking for one stops compilation with a
// message naming the shape.
//
//   gtabulate<F>(h) = to1 (gtabulate_ h)
//   gindex<F>(x)    = gindex_ (from1 x)      (x is converted once; the
//                                             result is read at many positions)
//
// An instance takes these as its definition by deriving from
// GenericRepresentable<F>:
//
//   template <>
//   struct Data::Functor::Rep::Representable<PointF> : GenericRepresentable<PointF> {};
//
// Forcing: tabulate builds nothing before it is demanded (a product's
// factors are built when each is demanded; an entry is computed when it is
// read).  index forces what it must look at, outermost first: the product
// before the Either position, the pair position before the outer table, the
// unit position before the entry.
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>
#include <variant>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Either.hpp"
#include "Data/Functor/Rep/Class.hpp"
#include "Data/Functor/Rep/Generics.hpp"
#include "Data/Generics.hpp"
#include "Data/Tuple.hpp"

namespace Data::Functor::Rep {

namespace detail {
template <class G>
inline constexpr bool kNoDerivation = false;
}  // namespace detail

// ---------------------------------------------------------------------------
// GRep: the positions of a representation.

template <class G>
struct GRepOf {
  static_assert(detail::kNoDerivation<G>,
                "GRep: not a generic representation of kind one; expected a shape built from "
                "Par1F, Rec1F, M1F, Prod1F and Comp1F");
};

template <class G>
using GRep = typename GRepOf<G>::type;

template <>
struct GRepOf<Data::Generics::Par1F> {
  using type = Unit;
};

template <class H>
struct GRepOf<Data::Generics::Rec1F<H>> {
  static_assert(IsRepresentable<H>, "GRep: Rec1F<H> needs a Representable instance for H");
  using type = Rep<H>;
};

template <class Meta, class G>
struct GRepOf<Data::Generics::M1F<Meta, G>> {
  using type = GRep<G>;
};

template <class G1, class G2>
struct GRepOf<Data::Generics::Prod1F<G1, G2>> {
  using type = Data::Either::Either<GRep<G1>, GRep<G2>>;
};

template <class H, class G>
struct GRepOf<Data::Generics::Comp1F<H, G>> {
  static_assert(IsRepresentable<H>,
                "GRep: Comp1F<H, G> needs a Representable instance for the outer H");
  using type = Data::Tuple::Pair<WrappedRep<H>, GRep<G>>;
};

template <class G>
  requires std::same_as<G, Data::Generics::U1F>
struct GRepOf<G> {
  static_assert(detail::kNoDerivation<G>,
                "GRep: U1 (a constructor without fields) is not representable: it holds no "
                "element, so a table of it has no positions to read");
};

template <class G>
  requires std::same_as<G, Data::Generics::V1F>
struct GRepOf<G> {
  static_assert(detail::kNoDerivation<G>,
                "GRep: V1 (a type without constructors) is not representable: it has no values "
                "to tabulate into");
};

template <class C>
struct GRepOf<Data::Generics::K1F<C>> {
  static_assert(detail::kNoDerivation<C>,
                "GRep: K1 (a field of a fixed type) is not representable: tabulate could not "
                "produce the constant");
};

template <class G1, class G2>
struct GRepOf<Data::Generics::Sum1F<G1, G2>> {
  static_assert(detail::kNoDerivation<G1>,
                "GRep: Sum1 (a choice of constructors) is not representable: a representable "
                "functor has exactly one constructor");
};

// ---------------------------------------------------------------------------
// The classes.  gtabulate_ : Fn<GRep<G>, A> -> App<G, A>;
// gindex_ : App<G, A> -> Fn<GRep<G>, A>.  Their primary templates only
// report an unsupported shape (through GRep).

template <class G>
struct GTabulate {
  using positions = GRep<G>;
};

template <class G>
struct GIndex {
  using positions = GRep<G>;
};

// Par1: tabulate applies h to the unit and wraps the (pending) result;
// index forces the unit position first, then yields the content.
template <>
struct GTabulate<Data::Generics::Par1F> {
  template <class A>
  static Data::Generics::Par1<A> gtabulate_(Fn<Unit, A> h) {
    return Representable<Data::Generics::Par1F>::tabulate(std::move(h));
  }
};
template <>
struct GIndex<Data::Generics::Par1F> {
  template <class A>
  static Fn<Unit, A> gindex_(Data::Generics::Par1<A> x) {
    return Representable<Data::Generics::Par1F>::index(std::move(x));
  }
};

// Rec1 H: H's own tabulate and index.
template <class H>
struct GTabulate<Data::Generics::Rec1F<H>> {
  template <class A>
  static Data::Generics::Rec1<H, A> gtabulate_(Fn<GRep<Data::Generics::Rec1F<H>>, A> h) {
    return Data::Generics::Rec1<H, A>(Representable<H>::tabulate(std::move(h)));
  }
};
template <class H>
struct GIndex<Data::Generics::Rec1F<H>> {
  template <class A>
  static Fn<GRep<Data::Generics::Rec1F<H>>, A> gindex_(Data::Generics::Rec1<H, A> x) {
    return Representable<H>::index(x.unRec1());
  }
};

// M1: passes through.
template <class Meta, class G>
struct GTabulate<Data::Generics::M1F<Meta, G>> {
  template <class A>
  static Data::Generics::M1<Meta, G, A> gtabulate_(Fn<GRep<G>, A> h) {
    return Data::Generics::M1<Meta, G, A>(GTabulate<G>::gtabulate_(std::move(h)));
  }
};
template <class Meta, class G>
struct GIndex<Data::Generics::M1F<Meta, G>> {
  template <class A>
  static Fn<GRep<G>, A> gindex_(Data::Generics::M1<Meta, G, A> x) {
    return GIndex<G>::gindex_(x.unM1());
  }
};

// Prod1: Left positions read the first factor, Right the second.  Each factor
// is built when demanded; index forces the product, then the position.
template <class G1, class G2>
struct GTabulate<Data::Generics::Prod1F<G1, G2>> {
  template <class A>
  static Data::Generics::Prod1<G1, G2, A> gtabulate_(Fn<GRep<Data::Generics::Prod1F<G1, G2>>, A> h) {
    return detail::tabulate_product<G1, G2>(
        std::move(h), [](Fn<GRep<G1>, A> k) { return GTabulate<G1>::gtabulate_(std::move(k)); },
        [](Fn<GRep<G2>, A> k) { return GTabulate<G2>::gtabulate_(std::move(k)); });
  }
};
template <class G1, class G2>
struct GIndex<Data::Generics::Prod1F<G1, G2>> {
  template <class A>
  static Fn<GRep<Data::Generics::Prod1F<G1, G2>>, A> gindex_(Data::Generics::Prod1<G1, G2, A> x) {
    return detail::index_product<GRep<G1>, GRep<G2>>(
        std::move(x), [](App<G1, A> y) { return GIndex<G1>::gindex_(std::move(y)); },
        [](App<G2, A> y) { return GIndex<G2>::gindex_(std::move(y)); });
  }
};

// Comp1 H G: positions (i, j).  tabulate builds with H's tabulate an outer
// table whose entry at i is the inner generic tabulation of j ↦ h (i, j);
// index forces the pair, reads the outer table at i, then the inner at j.
template <class H, class G>
struct GTabulate<Data::Generics::Comp1F<H, G>> {
  template <class A>
  static Data::Generics::Comp1<H, G, A> gtabulate_(Fn<GRep<Data::Generics::Comp1F<H, G>>, A> h) {
    using GA = App<G, A>;
    auto outer = detail::tabulate_composition<App<H, GA>, GA, Rep<H>>(
        std::move(h), [](Fn<Rep<H>, GA> k) { return Representable<H>::tabulate(std::move(k)); },
        [](Fn<GRep<G>, A> k) { return GTabulate<G>::gtabulate_(std::move(k)); },
        [](Lazy<Rep<H>> o) { return Lazy<WrappedRep<H>>(WrappedRep<H>{std::move(o)}); });
    return Data::Generics::Comp1<H, G, A>(std::move(outer));
  }
};
template <class H, class G>
struct GIndex<Data::Generics::Comp1F<H, G>> {
  template <class A>
  static Fn<GRep<Data::Generics::Comp1F<H, G>>, A> gindex_(Data::Generics::Comp1<H, G, A> x) {
    return detail::index_composition<WrappedRep<H>, GRep<G>, A>(
        Representable<H>::index(x.unComp1()),
        [](App<G, A> y) { return GIndex<G>::gindex_(std::move(y)); },
        // The outer position inside its box, unwrapped when H's index looks at it.
        [](Lazy<WrappedRep<H>> w) -> Lazy<Rep<H>> {
          if (w.evaluated()) return w.force().rep;
          return core::delay<Rep<H>>([w]() { return w.force().rep; });
        });
  }
};

// ---------------------------------------------------------------------------
// Through the client's Generic1 instance.

template <class F>
using GenericRep = GRep<Data::Generics::Rep1<F>>;

template <class F, class A>
  requires Data::Generics::IsGeneric1<F>
App<F, A> gtabulate(Fn<GenericRep<F>, A> h) {
  using R = Data::Generics::Rep1<F>;
  return Data::Generics::Generic1<F>::template to1<A>(GTabulate<R>::gtabulate_(std::move(h)));
}

template <class F, class FA>
  requires Data::Generics::IsGeneric1<F> && std::same_as<FA, App<F, ElemOf<FA>>>
Fn<GenericRep<F>, ElemOf<FA>> gindex(FA x) {
  using R = Data::Generics::Rep1<F>;
  return GIndex<R>::gindex_(Data::Generics::Generic1<F>::template from1<ElemOf<FA>>(std::move(x)));
}

// The defaults of a Representable instance, from F's generic representation.
template <class F>
struct GenericRepresentable {
  using rep = GenericRep<F>;

  template <class A>
  static App<F, A> tabulate(Fn<rep, A> h) {
    return gtabulate<F>(std::move(h));
  }
  template <class FA>
    requires std::same_as<FA, App<F, ElemOf<FA>>>
  static Fn<rep, ElemOf<FA>> index(FA x) {
    return gindex<F>(std::move(x));
  }
};

}  // namespace Data::Functor::Rep
