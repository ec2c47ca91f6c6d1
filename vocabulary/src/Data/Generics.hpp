// Generic representations of type constructors of kind one: the building
// blocks that describe a client's type constructor as sums and products of
// a few standard shapes, so that instances can be derived once per shape.
//
// Each shape is a data type with a phantom element type A (the parameter)
// and a tag:
//
//   standard   value type         tag             holds
//   --------   ----------------   -------------   ------------------------------
//   V1         V1<A>              V1F             nothing: no values at all
//   U1         U1<A>              U1F             a constructor without fields
//   Par1       Par1<A>            Par1F           the parameter: one lazy A
//   Rec1 f     Rec1<F, A>         Rec1F<F>        an F A
//   K1 i c     K1<C, A>           K1F<C>          a constant of type C
//   M1 i c f   M1<Meta, F, A>     M1F<Meta, F>    an F A with metadata Meta
//   f :+: g    Sum1<F, G, A>      Sum1F<F, G>     L1 (an F A) or R1 (a G A)
//   f :*: g    Prod1<F, G, A>     Prod1F<F, G>    an F A and a G A, both lazy
//   f :.: g    Comp1<F, G, A>     Comp1F<F, G>    an F (G A)
//
// Meta is any tag type the client chooses to name a datatype, a constructor
// or a field (`struct PointX {};`); nothing here looks inside it.
//
// Rec1, K1, M1 and Comp1 are wrappers that share the cell of the value they
// wrap: wrapping and unwrapping allocate nothing and force nothing, and
// demanding the wrapper demands the wrapped value.  Par1 is a box around the
// element's cell (as Identity is), U1 is one shared cell, and Sum1 and Prod1
// are constructors whose fields stay unevaluated.
//
// A client gives its own type constructor a representation by specialising
// Generic1 (below) with the representation tag and the two conversions, and
// its own type (of kind zero) one by specialising Generic the same way.
#pragma once

#include <type_traits>
#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Contravariant.hpp"

namespace Data::Generics {

using core::App;
using core::CellRef;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;

// ---------------------------------------------------------------------------
// V1: no values.  No cell ever holds a V1Rep; a V1 handle can only be a
// computation that fails (or loops) when demanded.

struct V1Rep {
  V1Rep() = delete;
};

struct V1F;

template <class A>
class V1 : public core::Data<V1Rep> {
 public:
  using tag = V1F;
  using elem = A;
  using Data::Data;
};

struct V1F {
  template <class A>
  using apply = V1<A>;
};

// ---------------------------------------------------------------------------
// U1: the one field-less value.  Every U1 is the same shared cell.

struct U1Rep {};

struct U1F;

namespace detail {
inline CellRef u1_cell() {
  return core::constant_cell<U1Rep>(U1Rep{});
}
}  // namespace detail

template <class A>
class U1 : public core::Data<U1Rep> {
 public:
  using tag = U1F;
  using elem = A;
  using Data::Data;

  U1() : Data(detail::u1_cell()) {}
};

struct U1F {
  template <class A>
  using apply = U1<A>;
};

// ---------------------------------------------------------------------------
// Par1: the parameter.  Repr: the element's cell, never forced by Par1.

struct Par1F;

template <class A>
class Par1 : public core::Data<CellRef> {
 public:
  using tag = Par1F;
  using elem = A;
  using Data::Data;

  static Par1 make(Lazy<A> a) { return core::construct<Par1>(std::move(a).take_cell()); }
  // The content (forces the box only).
  Lazy<A> unPar1() const { return Lazy<A>(whnf()); }
};

struct Par1F {
  template <class A>
  using apply = Par1<A>;
};

template <class A>
Par1<A> par1(Lazy<A> a) {
  return Par1<A>::make(std::move(a));
}

// ---------------------------------------------------------------------------
// The wrappers that share their content's cell.

namespace detail {

// A data type that is the very cell of an Inner value, viewed at another
// type.
template <class Inner>
class Wrapper : public core::Data<core::Repr<Inner>> {
  using Base = core::Data<core::Repr<Inner>>;

 public:
  using inner_type = Inner;
  using Base::Base;
  explicit Wrapper(Inner x) : Base(std::move(x).take_cell()) {}

 protected:
  Inner unwrap() const& { return Inner(this->cell_ref()); }
};

}  // namespace detail

// Rec1<F, A>: an F A.
template <class F>
struct Rec1F;

template <class F, class A>
class Rec1 : public detail::Wrapper<App<F, A>> {
 public:
  using tag = Rec1F<F>;
  using elem = A;
  using detail::Wrapper<App<F, A>>::Wrapper;
  App<F, A> unRec1() const { return this->unwrap(); }
};

template <class F>
struct Rec1F {
  template <class A>
  using apply = Rec1<F, A>;
};

// K1<C, A>: a constant of type C; A is not used at all.  The constant is a
// C of any kind: a plain value (long) or a data value (List<long>).
template <class C>
struct K1F;

template <class C, class A>
class K1 : public core::Data<core::Repr<C>> {
  using Base = core::Data<core::Repr<C>>;

 public:
  using tag = K1F<C>;
  using elem = A;
  using Base::Base;

  static K1 make(Lazy<C> c) { return K1(std::move(c).take_cell()); }
  Lazy<C> unK1() const { return Lazy<C>(this->cell_ref()); }
};

template <class C>
struct K1F {
  template <class A>
  using apply = K1<C, A>;
};

// M1<Meta, F, A>: an F A carrying the metadata tag Meta.
template <class Meta, class F>
struct M1F;

template <class Meta, class F, class A>
class M1 : public detail::Wrapper<App<F, A>> {
 public:
  using tag = M1F<Meta, F>;
  using elem = A;
  using meta = Meta;
  using detail::Wrapper<App<F, A>>::Wrapper;
  App<F, A> unM1() const { return this->unwrap(); }
};

template <class Meta, class F>
struct M1F {
  template <class A>
  using apply = M1<Meta, F, A>;
};

// Comp1<F, G, A>: an F (G A).
template <class F, class G>
struct Comp1F;

template <class F, class G, class A>
class Comp1 : public detail::Wrapper<App<F, App<G, A>>> {
 public:
  using tag = Comp1F<F, G>;
  using elem = A;
  using detail::Wrapper<App<F, App<G, A>>>::Wrapper;
  App<F, App<G, A>> unComp1() const { return this->unwrap(); }
};

template <class F, class G>
struct Comp1F {
  template <class A>
  using apply = Comp1<F, G, A>;
};

// ---------------------------------------------------------------------------
// Sum1 (:+:): L1 x with x : F A, or R1 y with y : G A.  The field is not
// forced by L1 / R1.

struct Sum1Rep {
  CellRef field;  // payload: Repr of F A (L1) or of G A (R1)
  bool right;     // R1
};

template <class F, class G>
struct Sum1F;

template <class F, class G, class A>
class Sum1 : public core::Data<Sum1Rep> {
 public:
  using tag = Sum1F<F, G>;
  using elem = A;
  using Data::Data;

  static Sum1 l1(App<F, A> x) {
    return core::construct<Sum1>(Sum1Rep{std::move(x).take_cell(), false});
  }
  static Sum1 r1(App<G, A> y) {
    return core::construct<Sum1>(Sum1Rep{std::move(y).take_cell(), true});
  }

  // The constructor and its field (each forces the constructor only).
  bool isL1() const { return !whnf().right; }
  bool isR1() const { return whnf().right; }
  App<F, A> unL1() const {
    const Sum1Rep& r = whnf();
    if (r.right) core::error("Data.Generics.unL1: R1");
    return App<F, A>(r.field);
  }
  App<G, A> unR1() const {
    const Sum1Rep& r = whnf();
    if (!r.right) core::error("Data.Generics.unR1: L1");
    return App<G, A>(r.field);
  }
};

template <class F, class G>
struct Sum1F {
  template <class A>
  using apply = Sum1<F, G, A>;
};

// L1<G>(x) and R1<F>(y): the other side's tag is named.
template <class G, class FA>
Sum1<TagOf<FA>, G, ElemOf<FA>> L1(FA x) {
  return Sum1<TagOf<FA>, G, ElemOf<FA>>::l1(std::move(x));
}
template <class F, class GA>
Sum1<F, TagOf<GA>, ElemOf<GA>> R1(GA y) {
  return Sum1<F, TagOf<GA>, ElemOf<GA>>::r1(std::move(y));
}

// ---------------------------------------------------------------------------
// Prod1 (:*:): an F A and a G A, neither forced by the constructor.

struct Prod1Rep {
  CellRef first;   // payload: Repr of F A
  CellRef second;  // payload: Repr of G A
};

template <class F, class G>
struct Prod1F;

template <class F, class G, class A>
class Prod1 : public core::Data<Prod1Rep> {
 public:
  using tag = Prod1F<F, G>;
  using elem = A;
  using Data::Data;

  static Prod1 make(App<F, A> x, App<G, A> y) {
    return core::construct<Prod1>(Prod1Rep{std::move(x).take_cell(), std::move(y).take_cell()});
  }
  // The factors (forces the constructor only).
  App<F, A> first() const { return App<F, A>(whnf().first); }
  App<G, A> second() const { return App<G, A>(whnf().second); }
};

template <class F, class G>
struct Prod1F {
  template <class A>
  using apply = Prod1<F, G, A>;
};

// x :*: y
template <class FA, class GA>
Prod1<TagOf<FA>, TagOf<GA>, ElemOf<FA>> prod1(FA x, GA y) {
  return Prod1<TagOf<FA>, TagOf<GA>, ElemOf<FA>>::make(std::move(x), std::move(y));
}

// ---------------------------------------------------------------------------
// Generic1: the generic representation of a client's type constructor F.
//
//   template <> struct Data::Generics::Generic1<PointF> {
//     using rep = M1F<PointD, Prod1F<M1F<PointX, Par1F>, M1F<PointY, Par1F>>>;
//     template <class A> static App<rep, A> from1(Point<A> p);   // F A -> rep A
//     template <class A> static Point<A> to1(App<rep, A> r);     // rep A -> F A
//   };
//
// from1 and to1 are inverse and are called with the element type named
// (`Generic1<F>::template from1<A>(x)`).  They should be as lazy as the
// constructors involved: take the value apart when the result is demanded,
// and leave the fields unevaluated.

template <class F>
struct Generic1;

template <class F>
concept IsGeneric1 = requires { typename Generic1<F>::rep; };

// The representation tag of F (Rep1 f).
template <class F>
using Rep1 = typename Generic1<F>::rep;

template <class FA>
  requires IsGeneric1<TagOf<FA>>
App<Rep1<TagOf<FA>>, ElemOf<FA>> from1(FA x) {
  return Generic1<TagOf<FA>>::template from1<ElemOf<FA>>(std::move(x));
}

template <class F, class RA>
  requires IsGeneric1<F>
App<F, ElemOf<RA>> to1(RA r) {
  return Generic1<F>::template to1<ElemOf<RA>>(std::move(r));
}

// ---------------------------------------------------------------------------
// Generic: the generic representation of a client's type T (of kind zero).
// The representation is a tag of kind one whose parameter P is not used:
// fields are K1F<C>, so one T is described at every P.
//
//   template <> struct Data::Generics::Generic<Point> {
//     using rep = M1F<PointD, Prod1F<M1F<PointX, K1F<long>>, M1F<PointY, K1F<long>>>>;
//     template <class P> static App<rep, P> from(Lazy<Point> p);   // T -> rep P
//     template <class P> static Lazy<Point> to(App<rep, P> r);     // rep P -> T
//   };
//
// As for Generic1, from and to are inverse, called with P named, and as lazy
// as the constructors involved: they take their argument apart when their
// result is demanded and leave the fields unevaluated.

template <class T>
struct Generic;

template <class T>
concept IsGeneric = requires { typename Generic<T>::rep; };

// The representation tag of T is Generic<T>::rep (Haskell's Rep a; not
// spelled Rep here, which names the positions of a representable functor).
template <class P, class X, class T = typename core::detail::Unlazy<std::remove_cvref_t<X>>::type>
  requires IsGeneric<T>
App<typename Generic<T>::rep, P> from(X x) {
  return Generic<T>::template from<P>(Lazy<T>(std::move(x)));
}

template <class T, class RP>
  requires IsGeneric<T>
Lazy<T> to(RP r) {
  return Generic<T>::template to<ElemOf<RP>>(std::move(r));
}

}  // namespace Data::Generics

// ---------------------------------------------------------------------------
// Functor instances

// A V1 has no values: mapping it yields the same computation, which fails
// the same way when demanded.
template <>
struct Data::Functor::Functor<Data::Generics::V1F> : FunctorDefaults<Data::Generics::V1F> {
  template <class A, class B>
  static Data::Generics::V1<B> fmap(Fn<A, B>, Data::Generics::V1<A> v) {
    return Data::Generics::V1<B>(std::move(v).take_cell());
  }
};

// fmap _ _ = U1: the argument is never looked at.
template <>
struct Data::Functor::Functor<Data::Generics::U1F> : FunctorDefaults<Data::Generics::U1F> {
  template <class A, class B>
  static Data::Generics::U1<B> fmap(Fn<A, B>, Data::Generics::U1<A>) {
    return {};
  }
  template <class B, class FA>
  static Data::Generics::U1<B> replace(Lazy<B>, FA) {
    return {};
  }
};

// fmap f (Par1 a) = Par1 (f a): the new box is built when demanded, from the
// old box; f runs when the content is demanded.
template <>
struct Data::Functor::Functor<Data::Generics::Par1F> : FunctorDefaults<Data::Generics::Par1F> {
  template <class A, class B>
  static Data::Generics::Par1<B> fmap(Fn<A, B> f, Data::Generics::Par1<A> x) {
    return core::delay<Data::Generics::Par1<B>>(
        [f = std::move(f), x = std::move(x)]() -> core::CellRef {
          return f.base()->defer(x.whnf().get());
        });
  }
};

// fmap f (Rec1 x) = Rec1 (fmap f x)
template <class F>
  requires Data::Functor::IsFunctor<F>
struct Data::Functor::Functor<Data::Generics::Rec1F<F>> : FunctorDefaults<Data::Generics::Rec1F<F>> {
  template <class A, class B>
  static Data::Generics::Rec1<F, B> fmap(Fn<A, B> f, Data::Generics::Rec1<F, A> x) {
    return Data::Generics::Rec1<F, B>(Functor<F>::fmap(std::move(f), x.unRec1()));
  }
};

// fmap _ (K1 c) = K1 c: the same cell, the constant not forced.
template <class C>
struct Data::Functor::Functor<Data::Generics::K1F<C>> : FunctorDefaults<Data::Generics::K1F<C>> {
  template <class A, class B>
  static Data::Generics::K1<C, B> fmap(Fn<A, B>, Data::Generics::K1<C, A> k) {
    return Data::Generics::K1<C, B>(std::move(k).take_cell());
  }
  template <class B, class FA>
  static Data::Generics::K1<C, B> replace(Lazy<B>, FA k) {
    return Data::Generics::K1<C, B>(std::move(k).take_cell());
  }
};

// fmap f (M1 x) = M1 (fmap f x)
template <class Meta, class F>
  requires Data::Functor::IsFunctor<F>
struct Data::Functor::Functor<Data::Generics::M1F<Meta, F>>
    : FunctorDefaults<Data::Generics::M1F<Meta, F>> {
  template <class A, class B>
  static Data::Generics::M1<Meta, F, B> fmap(Fn<A, B> f, Data::Generics::M1<Meta, F, A> x) {
    return Data::Generics::M1<Meta, F, B>(Functor<F>::fmap(std::move(f), x.unM1()));
  }
};

// fmap f (L1 x) = L1 (fmap f x);  fmap f (R1 y) = R1 (fmap f y)
template <class F, class G>
  requires Data::Functor::IsFunctor<F> && Data::Functor::IsFunctor<G>
struct Data::Functor::Functor<Data::Generics::Sum1F<F, G>>
    : FunctorDefaults<Data::Generics::Sum1F<F, G>> {
  template <class A, class B>
  static Data::Generics::Sum1<F, G, B> fmap(Fn<A, B> f, Data::Generics::Sum1<F, G, A> s) {
    return core::delay<Data::Generics::Sum1<F, G, B>>(
        [f = std::move(f), s = std::move(s)]() -> Data::Generics::Sum1Rep {
          const Data::Generics::Sum1Rep& r = s.whnf();
          if (r.right) return {Functor<G>::fmap(f, App<G, A>(r.field)).take_cell(), true};
          return {Functor<F>::fmap(f, App<F, A>(r.field)).take_cell(), false};
        });
  }
};

// fmap f (x :*: y) = fmap f x :*: fmap f y, built when demanded.
template <class F, class G>
  requires Data::Functor::IsFunctor<F> && Data::Functor::IsFunctor<G>
struct Data::Functor::Functor<Data::Generics::Prod1F<F, G>>
    : FunctorDefaults<Data::Generics::Prod1F<F, G>> {
  template <class A, class B>
  static Data::Generics::Prod1<F, G, B> fmap(Fn<A, B> f, Data::Generics::Prod1<F, G, A> p) {
    return core::delay<Data::Generics::Prod1<F, G, B>>(
        [f = std::move(f), p = std::move(p)]() -> Data::Generics::Prod1Rep {
          const Data::Generics::Prod1Rep& r = p.whnf();
          return {Functor<F>::fmap(f, App<F, A>(r.first)).take_cell(),
                  Functor<G>::fmap(f, App<G, A>(r.second)).take_cell()};
        });
  }
};

// fmap f (Comp1 x) = Comp1 (fmap (fmap f) x)
template <class F, class G>
  requires Data::Functor::IsFunctor<F> && Data::Functor::IsFunctor<G>
struct Data::Functor::Functor<Data::Generics::Comp1F<F, G>>
    : FunctorDefaults<Data::Generics::Comp1F<F, G>> {
  template <class A, class B>
  static Data::Generics::Comp1<F, G, B> fmap(Fn<A, B> f, Data::Generics::Comp1<F, G, A> x) {
    using GA = App<G, A>;
    using GB = App<G, B>;
    return Data::Generics::Comp1<F, G, B>(Functor<F>::fmap(
        Fn<GA, GB>([f = std::move(f)](const GA& y) { return Functor<G>::fmap(f, y); }),
        x.unComp1()));
  }
};

// ---------------------------------------------------------------------------
// Contravariant instances

// contramap _ _ = U1
template <>
struct Data::Functor::Contravariant::Contravariant<Data::Generics::U1F>
    : ContravariantDefaults<Data::Generics::U1F> {
  template <class A, class B>
  static Data::Generics::U1<A> contramap(Fn<A, B>, Data::Generics::U1<B>) {
    return {};
  }
  template <class A, class FB>
  static Data::Generics::U1<A> creplace(Lazy<ElemOf<FB>>, FB) {
    return {};
  }
};

// contramap f (x :*: y) = contramap f x :*: contramap f y, built when demanded.
template <class F, class G>
  requires Data::Functor::Contravariant::IsContravariant<F> && Data::Functor::Contravariant::IsContravariant<G>
struct Data::Functor::Contravariant::Contravariant<Data::Generics::Prod1F<F, G>>
    : ContravariantDefaults<Data::Generics::Prod1F<F, G>> {
  template <class A, class B>
  static Data::Generics::Prod1<F, G, A> contramap(Fn<A, B> f, Data::Generics::Prod1<F, G, B> p) {
    return core::delay<Data::Generics::Prod1<F, G, A>>(
        [f = std::move(f), p = std::move(p)]() -> Data::Generics::Prod1Rep {
          const Data::Generics::Prod1Rep& r = p.whnf();
          return {Contravariant<F>::contramap(f, App<F, B>(r.first)).take_cell(),
                  Contravariant<G>::contramap(f, App<G, B>(r.second)).take_cell()};
        });
  }
};
