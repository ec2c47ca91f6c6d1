// Contravariant Coyoneda: the free consumer over any type constructor.
//
// A Coyoneda<F, A> of this namespace (not the covariant
// Data::Functor::Coyoneda::Coyoneda) pairs an underlying consumer F b, for a
// hidden b, with a function from a to b.  contramap composes behind the
// stored function and never touches the consumer, so F need not be
// contravariant until the value is lowered; lowering pre-composes once with
// the whole composite, and index reads through the stored function without
// any contramap at all.
//
// The hidden type is erased to core::Any (the function is an Fn<A, Any>,
// the consumer an App<F, Any>, both kept unevaluated in their cells).
// Client code never names it:
//
//   auto c = coyoneda(size, p);                 // size : Fn<std::string, long>,
//                                               // p : Predicate<long>
//   auto q = hoistCoyoneda(n, c);               // n: template <class X> G<X> operator()(F<X>) const
//
// coyoneda(k, v) reads its template arguments from its arguments (F from v,
// A and B from k : Fn<A, B>); coyoneda<F>(k, v) and liftCoyoneda<F>(v) name
// the tag.  Lowering uses Contravariant<F> of the tag in the type.
//
// Instances: Contravariant; Representable (contravariant) with
// Representable F; Adjunction (contravariant) between Coyoneda F and
// Coyoneda G with Adjunction F G.  The instance code after the namespace
// spells it through the alias ContraCoyonedaNs.
#pragma once

#include <type_traits>
#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Either.hpp"
#include "Data/Functor/Contravariant.hpp"
#include "Data/Functor/Contravariant/Adjunction.hpp"
#include "Data/Functor/Contravariant/Rep.hpp"
#include "Data/Functor/Erased.hpp"

namespace Data::Functor::Contravariant::Coyoneda {

using core::Any;
using core::App;
using core::CellRef;
using core::Fn;
using core::Lazy;

struct CoyonedaRep {
  CellRef fn;     // Fn<A, b>
  CellRef value;  // App<F, b>
};

template <class F>
struct CoyonedaF;

template <class F, class A>
class Coyoneda : public core::Data<CoyonedaRep> {
 public:
  using tag = CoyonedaF<F>;
  using elem = A;
  using Data::Data;

  // The constructor: stores its two arguments, evaluating neither.
  template <class B>
  static Coyoneda make(Lazy<Fn<A, B>> k, Lazy<App<F, B>> v) {
    return core::construct<Coyoneda>(CoyonedaRep{std::move(k).take_cell(), std::move(v).take_cell()});
  }

  // The fields at the erased hidden type (these evaluate the Coyoneda).
  Fn<A, Any> function() const { return Fn<A, Any>(whnf().fn); }
  App<F, Any> value() const { return App<F, Any>(whnf().value); }
};

template <class F>
struct CoyonedaF {
  template <class A>
  using apply = Coyoneda<F, A>;
};

// coyoneda(k, v) = Coyoneda k v, for k : Fn<A, B> and v : F B, with B hidden
// afterwards; neither argument is evaluated.
template <class F = Erased::FromValue, class A, class B, class FB, class Tag = Erased::TagOr<F, FB>>
  requires std::is_convertible_v<FB, App<Tag, B>>
Coyoneda<Tag, A> coyoneda(Fn<A, B> k, FB v) {
  return Coyoneda<Tag, A>::template make<B>(std::move(k), Lazy<App<Tag, B>>(App<Tag, B>(std::move(v))));
}

// A Coyoneda computed on demand, for operations that take their argument
// apart (an undefined argument gives an undefined result, later).
template <class F, class A, class Code>
Coyoneda<F, A> coyoneda_later(Code code) {
  return Coyoneda<F, A>(core::delay<Coyoneda<F, A>>(std::move(code)));
}

// liftCoyoneda v = Coyoneda id v
template <class F = Erased::FromValue, class FA, class Tag = Erased::TagOr<F, FA>,
          class A = core::ElemOf<Erased::Unlazy<FA>>>
  requires std::is_convertible_v<FA, App<Tag, A>>
Coyoneda<Tag, A> liftCoyoneda(FA v) {
  return coyoneda<Tag>(core::id<A>(), std::move(v));
}

namespace detail {

// lowerCoyoneda through the Contravariant record C.
template <class C, class F, class A>
App<F, A> lower(const Coyoneda<F, A>& c) {
  return C::contramap(c.function(), c.value());
}

template <class C, class F, class A>
Fn<Coyoneda<F, A>, App<F, A>> lowering() {
  return Fn<Coyoneda<F, A>, App<F, A>>([](const Coyoneda<F, A>& c) { return lower<C>(c); });
}

template <class N, class F>
using HoistedTag = core::TagOf<std::invoke_result_t<const N&, App<F, Erased::Hidden>>>;

}  // namespace detail

// lowerCoyoneda (Coyoneda k v) = contramap k v: the one underlying
// contramap, with Contravariant<F>.
template <class F, class A>
  requires Data::Functor::Contravariant::IsContravariant<F>
App<F, A> lowerCoyoneda(const Coyoneda<F, A>& c) {
  return detail::lower<Data::Functor::Contravariant::Contravariant<F>>(c);
}

// hoistCoyoneda(n, c): Coyoneda k (n v) for c = Coyoneda k v; n v is
// deferred until the underlying consumer is demanded.  n is a natural
// transformation written over its element type (a generic lambda or a
// callable object with a templated call operator); G is the tag of its
// result unless named: hoistCoyoneda<G>(n, c).
template <class G = Erased::FromValue, class N, class F, class A>
auto hoistCoyoneda(N n, Coyoneda<F, A> c) {
  using Tag = typename std::conditional_t<std::is_same_v<G, Erased::FromValue>,
                                          std::type_identity<detail::HoistedTag<N, F>>,
                                          std::type_identity<G>>::type;
  using H = Erased::Hidden;
  return coyoneda_later<Tag, A>([n = std::move(n), c = std::move(c)]() {
    App<F, Any> v = c.value();
    Lazy<App<Tag, Any>> nv = core::delay<App<Tag, Any>>([n, v] {
      return Erased::apply_natural<App<F, H>, App<Tag, H>, App<Tag, Any>>(n, v);
    });
    return Coyoneda<Tag, A>::template make<Any>(c.function(), std::move(nv));
  });
}

}  // namespace Data::Functor::Contravariant::Coyoneda

// The instance code below names the namespace through this alias.
namespace ContraCoyonedaNs = ::Data::Functor::Contravariant::Coyoneda;

template <class F>
struct Data::Functor::Contravariant::Contravariant<ContraCoyonedaNs::CoyonedaF<F>> {
  template <class A>
  using C = ContraCoyonedaNs::Coyoneda<F, A>;

  // contramap g (Coyoneda k v) = Coyoneda (k ∘ g) v
  template <class A, class B>
  static C<A> contramap(Fn<A, B> g, C<B> c) {
    if (c.evaluated()) {
      return C<A>::template make<core::Any>(core::compose(c.function(), g), c.value());
    }
    return ContraCoyonedaNs::coyoneda_later<F, A>([g, c] {
      c.whnf();
      return contramap(g, c);
    });
  }
  // x >$ Coyoneda k v = Coyoneda (const (k x)) v: k x computed at most once,
  // on first use; v never touched.
  template <class A, class CB>
  static C<A> creplace(Lazy<core::ElemOf<CB>> x, CB c) {
    return ContraCoyonedaNs::coyoneda_later<F, A>([x, c] {
      Lazy<core::Any> kx = c.function().defer(x);
      return C<A>::template make<core::Any>(core::const_<A>(kx), c.value());
    });
  }
};

template <class F>
  requires Data::Functor::Contravariant::Rep::IsRepresentable<F>
struct Data::Functor::Contravariant::Rep::Representable<ContraCoyonedaNs::CoyonedaF<F>> {
  using contravariant = Contravariant<ContraCoyonedaNs::CoyonedaF<F>>;
  using RF = Representable<F>;
  using rep = Rep<F>;
  template <class A>
  using C = ContraCoyonedaNs::Coyoneda<F, A>;

  // tabulate h = Coyoneda id (tabulate h)
  template <class A>
  static C<A> tabulate(Fn<A, rep> h) {
    using FA = App<F, A>;
    return ContraCoyonedaNs::coyoneda<F>(core::id<A>(), FA(core::delay<FA>([h] { return RF::tabulate(h); })));
  }
  // index (Coyoneda k v) = index v ∘ k: nothing is lowered, and the
  // composite is formed when first asked.
  template <class A>
  static Fn<A, rep> index(C<A> c) {
    return Fn<A, rep>(core::delay<Fn<A, rep>>(
        [c] { return core::compose(RF::index(c.value()), c.function()); }));
  }
  // contramapWithRep h (Coyoneda k v) = Coyoneda h' (contramapWithRep id v),
  // where h' b is Left (k a) for h b = Left a and the same Right otherwise.
  template <class B, class A>
  static C<B> contramapWithRep(Fn<B, Data::Either::Either<A, rep>> h, C<A> c) {
    using E = Data::Either::Either<core::Any, rep>;
    return ContraCoyonedaNs::coyoneda_later<F, B>([h, c] {
      Fn<A, core::Any> k = c.function();
      Fn<B, E> h1([h, k](Lazy<B> b) {
        Data::Either::Either<A, rep> e = h(b);
        if (e.isLeft()) return E::left(k.defer(e.fromLeft()));
        return E(e.cell_ref());
      });
      App<F, core::Any> v = c.value();
      using FE = App<F, E>;
      FE under(core::delay<FE>([v] { return RF::contramapWithRep(core::id<E>(), v); }));
      return C<B>::template make<E>(h1, under);
    });
  }
};

template <class F, class G>
  requires Data::Functor::Contravariant::Adjunction::IsAdjunction<F, G>
struct Data::Functor::Contravariant::Adjunction::Adjunction<ContraCoyonedaNs::CoyonedaF<F>,
                                                            ContraCoyonedaNs::CoyonedaF<G>> {
  using contravariant = Contravariant<ContraCoyonedaNs::CoyonedaF<F>>;
  using representable = Representable<ContraCoyonedaNs::CoyonedaF<G>>;
  using Adj = Adjunction<F, G>;
  using Cf = typename Adj::contravariant;
  using Cg = RightContravariant<G>;
  template <class H, class A>
  using C = ContraCoyonedaNs::Coyoneda<H, A>;

  // Every operation returns a lifted value at once; the underlying adjunct
  // runs when the underlying consumer is demanded.
  template <class H, class A>
  static C<H, A> lift(Lazy<App<H, A>> x) {
    return ContraCoyonedaNs::liftCoyoneda<H>(App<H, A>(std::move(x)));
  }

  // unit a = liftCoyoneda (leftAdjunct lowerCoyoneda a)
  template <class A>
  static C<G, C<F, A>> unit(Lazy<A> a) {
    return lift<G, C<F, A>>(Adj::leftAdjunct(ContraCoyonedaNs::detail::lowering<Cf, F, A>()).defer(std::move(a)));
  }
  // counit a = liftCoyoneda (rightAdjunct lowerCoyoneda a)
  template <class A>
  static C<F, C<G, A>> counit(Lazy<A> a) {
    return lift<F, C<G, A>>(Adj::rightAdjunct(ContraCoyonedaNs::detail::lowering<Cg, G, A>()).defer(std::move(a)));
  }
  // leftAdjunct h a = liftCoyoneda (leftAdjunct (lowerCoyoneda ∘ h) a)
  template <class B, class A>
  static Fn<A, C<G, B>> leftAdjunct(Fn<B, C<F, A>> h) {
    auto under = Adj::leftAdjunct(core::compose(ContraCoyonedaNs::detail::lowering<Cf, F, A>(), h));
    return Fn<A, C<G, B>>([under](Lazy<A> a) { return lift<G, B>(under.defer(std::move(a))); });
  }
  // rightAdjunct h b = liftCoyoneda (rightAdjunct (lowerCoyoneda ∘ h) b)
  template <class A, class B>
  static Fn<B, C<F, A>> rightAdjunct(Fn<A, C<G, B>> h) {
    auto under = Adj::rightAdjunct(core::compose(ContraCoyonedaNs::detail::lowering<Cg, G, B>(), h));
    return Fn<B, C<F, A>>([under](Lazy<B> b) { return lift<F, A>(under.defer(std::move(b))); });
  }
};
template <class F>
  requires Data::Functor::Contravariant::Adjunction::HasRightAdjoint<F>
struct Data::Functor::Contravariant::Adjunction::RightAdjoint<ContraCoyonedaNs::CoyonedaF<F>> {
  using type = ContraCoyonedaNs::CoyonedaF<RightOf<F>>;
};
template <class G>
  requires Data::Functor::Contravariant::Adjunction::HasLeftAdjoint<G>
struct Data::Functor::Contravariant::Adjunction::LeftAdjoint<ContraCoyonedaNs::CoyonedaF<G>> {
  using type = ContraCoyonedaNs::CoyonedaF<LeftOf<G>>;
};
