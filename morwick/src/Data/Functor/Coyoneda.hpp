// Coyoneda: the free functor over any type constructor.
//
// A Coyoneda<F, A> pairs an underlying value F b, for a hidden b, with a
// function from b to a.  Mapping composes onto the stored function and never
// touches the underlying value, so F need not be a functor until the value
// is lowered, and lowering maps once with the whole composite.
//
// The hidden type is erased to core::Any: the function is an Fn<Any, A> and
// the value an App<F, Any>, both kept unevaluated in their cells (F's values
// share one representation at every element type, so nothing is converted).
//
// Client code never names the erased type:
//
//   auto c = coyoneda(size, strings);          // size : Fn<std::string, long>,
//                                              // strings : List<std::string>
//   auto n = withCoyoneda(c, [](auto g, auto v) { return Data::List::length(v); });
//   auto m = hoistCoyoneda(Head{}, c);         // Head: template <class X>
//                                              //   Maybe<X> operator()(List<X>) const
//
// coyoneda(g, v) reads its template arguments from its arguments (F from v,
// then B and A from g : Fn<B, A>); coyoneda<F>(g, v) and liftCoyoneda<F>(v)
// name the tag when v's own type does not (a tag whose values are another
// type constructor's values).  Lowering uses the records of the tag in the
// type: Functor<F> for lowerCoyoneda, Monad<F> for lowerM.
//
// Instances follow three patterns:
//  1. deferred mapping: fmap, <$, and the sequencing operations that keep
//     one operand's values (.>, <., *>, <*, >>) touch no function of F's;
//  2. combine and lift: <.>, liftF2, <*> map one combined function over the
//     first underlying value (one fmap), then combine;
//  3. lower and lift: everything else lowers, applies the underlying
//     operation, and lifts the (deferred) result.
//
// The instance code after the namespace spells it through the alias
// CoyonedaNs.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Comonad.hpp"
#include "Control/Comonad/Trans/Class.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Fix.hpp"
#include "Control/Monad/Trans/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Distributive.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Foldable1.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Adjunction.hpp"
#include "Data/Functor/Alt.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Functor/Classes.hpp"
#include "Data/Functor/Erased.hpp"
#include "Data/Functor/Extend.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/Functor/Kan/Lan.hpp"
#include "Data/Functor/Plus.hpp"
#include "Data/Functor/Rep.hpp"
#include "Data/List/Type.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Traversable.hpp"
#include "Data/Traversable.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Data::Functor::Coyoneda {

using core::Any;
using core::App;
using core::CellRef;
using core::Fn;
using core::Lazy;

struct CoyonedaRep {
  CellRef fn;     // Fn<b, A>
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
  static Coyoneda make(Lazy<Fn<B, A>> g, Lazy<App<F, B>> v) {
    return core::construct<Coyoneda>(CoyonedaRep{std::move(g).take_cell(), std::move(v).take_cell()});
  }

  // The fields at the erased hidden type (these evaluate the Coyoneda).
  Fn<Any, A> function() const { return Fn<Any, A>(whnf().fn); }
  App<F, Any> value() const { return App<F, Any>(whnf().value); }
};

template <class F>
struct CoyonedaF {
  template <class A>
  using apply = Coyoneda<F, A>;
};

// coyoneda(g, v) = Coyoneda g v, for g : Fn<B, A> and v : F B, with B
// hidden afterwards; neither argument is evaluated (either may be given as
// its Lazy handle).  Every template argument is read from the arguments, in
// the order they appear in the call: F from v's type (coyoneda<F>(g, v)
// names it, for a tag whose values are another type constructor's values),
// then B and A from g : Fn<B, A>.
template <class F = Erased::FromValue, class B, class A, class FB, class Tag = Erased::TagOr<F, FB>>
  requires std::is_convertible_v<FB, App<Tag, B>>
Coyoneda<Tag, A> coyoneda(Fn<B, A> g, FB v) {
  return Coyoneda<Tag, A>::template make<B>(std::move(g), Lazy<App<Tag, B>>(App<Tag, B>(std::move(v))));
}
template <class F = Erased::FromValue, class B, class A, class FB, class Tag = Erased::TagOr<F, FB>>
  requires std::is_convertible_v<FB, App<Tag, B>>
Coyoneda<Tag, A> coyoneda(Lazy<Fn<B, A>> g, FB v) {
  return coyoneda<Tag>(Fn<B, A>(std::move(g)), std::move(v));
}

// withCoyoneda(c, body) = body(g, v) for c = Coyoneda g v: the fields seen at
// a hidden type B of the body's own (g : Fn<B, A>, v : App<F, B>), so the
// body is a generic callable and never names the erased type:
//   withCoyoneda(c, [](auto g, auto v) { return Data::Foldable::length(v); })
// Evaluates c (not its fields).  The body's result must not mention B.
template <class F, class A, class Body>
  requires std::is_invocable_v<const Body&, Fn<Erased::Hidden, A>, App<F, Erased::Hidden>>
auto withCoyoneda(const Coyoneda<F, A>& c, const Body& body) {
  using H = Erased::Hidden;
  return body(c.function().template retype<H, A>(), Erased::view_as<App<F, H>>(c.value()));
}

// A Coyoneda computed on demand, for operations that take their argument
// apart (an undefined argument gives an undefined result, later).
template <class F, class A, class Code>
Coyoneda<F, A> coyoneda_later(Code code) {
  return Coyoneda<F, A>(core::delay<Coyoneda<F, A>>(std::move(code)));
}

// liftCoyoneda v = Coyoneda id v; liftCoyoneda<F>(v) names the tag (by
// default v's own).
template <class F = Erased::FromValue, class FA, class Tag = Erased::TagOr<F, FA>,
          class A = core::ElemOf<Erased::Unlazy<FA>>>
  requires std::is_convertible_v<FA, App<Tag, A>>
Coyoneda<Tag, A> liftCoyoneda(FA v) {
  return coyoneda<Tag>(core::id<A>(), std::move(v));
}

// lift e for a deferred e: the result is built at once.
template <class F, class A, class Code>
Coyoneda<F, A> lift_later(Code code) {
  using FA = App<F, A>;
  return coyoneda<F>(core::id<A>(), core::delay<FA>(std::move(code)));
}

// lowerCoyoneda (Coyoneda g v) = fmap g v: the one underlying fmap, with
// Functor<F>.
template <class F, class A>
  requires Data::Functor::IsFunctor<F>
App<F, A> lowerCoyoneda(const Coyoneda<F, A>& c) {
  return Data::Functor::Functor<F>::fmap(c.function(), c.value());
}

// lowerM (Coyoneda g v) = liftM g v, with Monad<F> (v >>= return ∘ g; F
// need not have a Functor instance).
template <class F, class A>
  requires Control::Monad::IsMonad<F>
App<F, A> lowerM(const Coyoneda<F, A>& c) {
  return Control::Monad::liftM_by<F>(c.function(), c.value());
}

// Lowers lazily: the result of lowering, computed when demanded.
template <class F, class A>
  requires Data::Functor::IsFunctor<F>
App<F, A> lower_later(const Coyoneda<F, A>& c) {
  using FA = App<F, A>;
  return FA(core::delay<FA>([c] { return lowerCoyoneda(c); }));
}
template <class F, class A>
  requires Control::Monad::IsMonad<F>
App<F, A> lowerM_later(const Coyoneda<F, A>& c) {
  using FA = App<F, A>;
  return FA(core::delay<FA>([c] { return lowerM(c); }));
}

namespace detail {

// The tag of a natural transformation's result at the hidden type.
template <class N, class F>
using HoistedTag = core::TagOf<std::invoke_result_t<const N&, App<F, Erased::Hidden>>>;

}  // namespace detail

// hoistCoyoneda(n, c): Coyoneda g (n v) for c = Coyoneda g v; n v is
// deferred.  n is a natural transformation from F to G written over its
// element type, a generic lambda or a callable object such as
//   struct Head { template <class X> Maybe<X> operator()(List<X> xs) const; };
// It is called with v at a hidden type of its own.  G is the tag of n's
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
    return coyoneda<Tag>(c.function(), nv);
  });
}

// coyonedaToLan (Coyoneda g v) = Lan (g ∘ runIdentity) v
template <class F, class A>
Data::Functor::Kan::Lan::Lan<Data::Functor::Identity::IdentityF, F, A> coyonedaToLan(Coyoneda<F, A> c) {
  using Data::Functor::Identity::Identity;
  using Data::Functor::Identity::IdentityF;
  return Data::Functor::Kan::Lan::lan_later<IdentityF, F, A>([c = std::move(c)]() {
    Fn<Any, A> g = c.function();
    Fn<Identity<Any>, A> h([g](const Identity<Any>& i) { return g.call(i.run()); });
    return Data::Functor::Kan::Lan::lan<IdentityF, F, Any>(h, c.value());
  });
}

// lanToCoyoneda (Lan g v) = Coyoneda (g ∘ Identity) v
template <class F, class A>
Coyoneda<F, A> lanToCoyoneda(Data::Functor::Kan::Lan::Lan<Data::Functor::Identity::IdentityF, F, A> l) {
  using Data::Functor::Identity::Identity;
  return coyoneda_later<F, A>([l = std::move(l)]() {
    Fn<Identity<Any>, A> g = l.function();
    Fn<Any, A> h([g](Lazy<Any> x) { return g.call(Data::Functor::Identity::identity(x)); });
    return coyoneda<F>(h, l.value());
  });
}

namespace detail {

// λa b → k (g a) (h b): the combined function of the combine-and-lift
// pattern, over the two hidden types.
template <class A, class B, class C>
Fn<Any, Fn<Any, C>> combined(Fn<A, Fn<B, C>> k, Fn<Any, A> g, Fn<Any, B> h) {
  return Fn<Any, Fn<Any, C>>([k, g, h](Lazy<Any> a) {
    Fn<B, C> kga = k.call(g.defer(a)).force();
    return core::compose(kga, h);
  });
}

// The combine-and-lift pattern: lift (fmap (combined) v `op` w).
template <class F, class C, class Op, class A, class B>
Coyoneda<F, C> combine(Fn<A, Fn<B, C>> k, const Coyoneda<F, A>& x, const Coyoneda<F, B>& y, Op op) {
  return lift_later<F, C>([k, x, y, op] {
    auto fv = Data::Functor::Functor<F>::fmap(combined(k, x.function(), y.function()), x.value());
    return op(std::move(fv), y.value());
  });
}

// The deferred-mapping pattern for sequencing: keep the surviving operand's
// function, combine the underlying values with `op`.
template <class F, class C, class Op, class Keep, class X, class Y>
Coyoneda<F, C> keep(const Keep& keep_from, const X& x, const Y& y, Op op) {
  return coyoneda_later<F, C>([keep_from, x, y, op] {
    App<F, Any> v = x.value();
    App<F, Any> w = y.value();
    Fn<Any, C> g = keep_from.function();
    return coyoneda<F>(g, Lazy<App<F, Any>>(op(std::move(v), std::move(w))));
  });
}

}  // namespace detail

// The transformer tag: CoyonedaT applied to a monad M is CoyonedaF<M>.
struct CoyonedaT {
  template <class M>
  using apply = CoyonedaF<M>;
};

}  // namespace Data::Functor::Coyoneda

// The instance code below names the namespace through this alias.
namespace CoyonedaNs = ::Data::Functor::Coyoneda;

// ---------------------------------------------------------------------------
// Functor

template <class F>
struct Data::Functor::Functor<CoyonedaNs::CoyonedaF<F>> {
  template <class A>
  using C = Coyoneda::Coyoneda<F, A>;

  // fmap k (Coyoneda g v) = Coyoneda (k ∘ g) v
  template <class A, class B>
  static C<B> fmap(Fn<A, B> k, C<A> c) {
    if (c.evaluated()) {
      return Coyoneda::coyoneda<F>(core::compose(k, c.function()),
                                                 Lazy<App<F, core::Any>>(c.value()));
    }
    // Evaluated first: otherwise fmap would defer again, for ever.
    return Coyoneda::coyoneda_later<F, B>([k, c] {
      c.whnf();
      return fmap(k, c);
    });
  }
  // x <$ Coyoneda g v = Coyoneda (const x) v
  template <class A, class B>
  static C<A> replace(Lazy<A> x, C<B> c) {
    return Coyoneda::coyoneda_later<F, A>([x, c] {
      return Coyoneda::coyoneda<F>(core::const_<core::Any>(x),
                                                 Lazy<App<F, core::Any>>(c.value()));
    });
  }
};

// ---------------------------------------------------------------------------
// Apply, Applicative

template <class F>
  requires Data::Functor::Apply::IsApply<F>
struct Data::Functor::Apply::Apply<CoyonedaNs::CoyonedaF<F>> {
  using functor = Data::Functor::Functor<Coyoneda::CoyonedaF<F>>;
  template <class A>
  using C = Coyoneda::Coyoneda<F, A>;
  struct Under {
    template <class X, class Y>
    auto operator()(X x, Y y) const {
      return Apply<F>::apply(std::move(x), std::move(y));
    }
  };

  // lift (fmap (λa b → g a (h b)) v <.> w)
  template <class A, class B>
  static C<B> apply(C<Fn<A, B>> x, C<A> y) {
    return Coyoneda::detail::combine<F, B>(core::id<Fn<A, B>>(), x, y, Under{});
  }
  template <class A, class B, class R>
  static C<R> liftF2(Fn<A, Fn<B, R>> k, C<A> x, C<B> y) {
    return Coyoneda::detail::combine<F, R>(std::move(k), x, y, Under{});
  }
  // Coyoneda g v .> Coyoneda h w = Coyoneda h (v .> w)
  template <class A, class B>
  static C<B> applyR(C<A> x, C<B> y) {
    return Coyoneda::detail::keep<F, B>(y, x, y, [](auto v, auto w) { return Apply<F>::applyR(v, w); });
  }
  // Coyoneda g v <. Coyoneda h w = Coyoneda g (v <. w)
  template <class A, class B>
  static C<A> applyL(C<A> x, C<B> y) {
    return Coyoneda::detail::keep<F, A>(x, x, y, [](auto v, auto w) { return Apply<F>::applyL(v, w); });
  }
};

template <class F>
  requires Control::Applicative::IsApplicative<F>
struct Control::Applicative::Applicative<CoyonedaNs::CoyonedaF<F>> {
  using functor = Data::Functor::Functor<CoyonedaNs::CoyonedaF<F>>;
  template <class A>
  using C = CoyonedaNs::Coyoneda<F, A>;
  struct Under {
    template <class X, class Y>
    auto operator()(X x, Y y) const {
      return Applicative<F>::ap(std::move(x), std::move(y));
    }
  };

  // lift (pure x)
  template <class A>
  static C<A> pure(Lazy<A> x) {
    return CoyonedaNs::lift_later<F, A>([x] { return Applicative<F>::pure(x); });
  }
  // lift (fmap (λa b → g a (h b)) v <*> w)
  template <class A, class B>
  static C<B> ap(C<Fn<A, B>> x, C<A> y) {
    return CoyonedaNs::detail::combine<F, B>(core::id<Fn<A, B>>(), x, y, Under{});
  }
  // liftA2 k x y = fmap k x <*> y, with this instance's fmap and <*>
  template <class A, class B, class R>
  static C<R> liftA2(Fn<A, Fn<B, R>> k, C<A> x, C<B> y) {
    return ap(functor::fmap(std::move(k), std::move(x)), std::move(y));
  }
  // Coyoneda g v *> Coyoneda h w = Coyoneda h (v *> w)
  template <class A, class B>
  static C<B> seqR(C<A> x, C<B> y) {
    return CoyonedaNs::detail::keep<F, B>(
        y, x, y, [](auto v, auto w) { return Applicative<F>::seqR(v, w); });
  }
  // Coyoneda g v <* Coyoneda h w = Coyoneda g (v <* w)
  template <class A, class B>
  static C<A> seqL(C<A> x, C<B> y) {
    return CoyonedaNs::detail::keep<F, A>(
        x, x, y, [](auto v, auto w) { return Applicative<F>::seqL(v, w); });
  }
};

// ---------------------------------------------------------------------------
// Alt, Plus, Alternative

template <class F>
  requires Data::Functor::Alt::IsAlt<F>
struct Data::Functor::Alt::Alt<CoyonedaNs::CoyonedaF<F>>
    : AltDefaults<CoyonedaNs::CoyonedaF<F>> {
  // lift (lower x <!> lower y): neither operand is looked at now.
  template <class A>
  static Coyoneda::Coyoneda<F, A> alt(Coyoneda::Coyoneda<F, A> x, Coyoneda::Coyoneda<F, A> y) {
    return Coyoneda::lift_later<F, A>(
        [x, y] { return Alt<F>::alt(Coyoneda::lower_later(x), Coyoneda::lower_later(y)); });
  }
};

template <class F>
  requires Data::Functor::Plus::IsPlus<F>
struct Data::Functor::Plus::Plus<CoyonedaNs::CoyonedaF<F>> {
  using alt = Data::Functor::Alt::Alt<Coyoneda::CoyonedaF<F>>;
  template <class A>
  static Coyoneda::Coyoneda<F, A> zero() {
    return Coyoneda::lift_later<F, A>([] { return Plus<F>::template zero<A>(); });
  }
};

template <class F>
  requires Control::Applicative::IsAlternative<F>
struct Control::Applicative::Alternative<CoyonedaNs::CoyonedaF<F>> {
  using applicative = Applicative<CoyonedaNs::CoyonedaF<F>>;
  template <class A>
  using C = CoyonedaNs::Coyoneda<F, A>;
  template <class A>
  using L = Data::List::List<A>;

  template <class A>
  static C<A> empty() {
    return CoyonedaNs::lift_later<F, A>([] { return Alternative<F>::template empty<A>(); });
  }
  template <class A>
  static C<A> orElse(C<A> x, C<A> y) {
    return CoyonedaNs::lift_later<F, A>([x, y] {
      return Alternative<F>::orElse(CoyonedaNs::lower_later(x),
                                    CoyonedaNs::lower_later(y));
    });
  }
  template <class A>
  static C<L<A>> some(C<A> v) {
    return CoyonedaNs::lift_later<F, L<A>>(
        [v] { return Alternative<F>::some(CoyonedaNs::lower_later(v)); });
  }
  template <class A>
  static C<L<A>> many(C<A> v) {
    return CoyonedaNs::lift_later<F, L<A>>(
        [v] { return Alternative<F>::many(CoyonedaNs::lower_later(v)); });
  }
};

// ---------------------------------------------------------------------------
// Bind, Monad, MonadFix, MonadPlus, MonadTrans

template <class F>
  requires Data::Functor::Bind::IsBind<F>
struct Data::Functor::Bind::Bind<CoyonedaNs::CoyonedaF<F>> {
  using apply = Data::Functor::Apply::Apply<Coyoneda::CoyonedaF<F>>;
  template <class A>
  using C = Coyoneda::Coyoneda<F, A>;

  // lift (v >>- λx → lower (k (g x)))
  template <class A, class B>
  static C<B> bindB(C<A> c, Fn<A, C<B>> k) {
    return Coyoneda::lift_later<F, B>([c, k] {
      Fn<core::Any, A> g = c.function();
      return Bind<F>::bindB(c.value(), Fn<core::Any, App<F, B>>([g, k](Lazy<core::Any> x) {
                              return Coyoneda::lowerCoyoneda(C<B>(k.call(g.defer(x))));
                            }));
    });
  }
  // lift (v >>- λx → lower (g x))
  template <class A>
  static C<A> join(C<C<A>> c) {
    return Coyoneda::lift_later<F, A>([c] {
      Fn<core::Any, C<A>> g = c.function();
      return Bind<F>::bindB(c.value(), Fn<core::Any, App<F, A>>([g](Lazy<core::Any> x) {
                              return Coyoneda::lowerCoyoneda(C<A>(g.call(x)));
                            }));
    });
  }
};

template <class F>
  requires Control::Monad::IsMonad<F>
struct Control::Monad::Monad<CoyonedaNs::CoyonedaF<F>> {
  using applicative = Control::Applicative::Applicative<CoyonedaNs::CoyonedaF<F>>;
  template <class A>
  using C = CoyonedaNs::Coyoneda<F, A>;

  // lift (v >>= λx → lowerM (k (g x)))
  template <class A, class B>
  static C<B> bind(C<A> c, Fn<A, C<B>> k) {
    return CoyonedaNs::lift_later<F, B>([c, k] {
      Fn<core::Any, A> g = c.function();
      return Monad<F>::bind(c.value(), Fn<core::Any, App<F, B>>([g, k](Lazy<core::Any> x) {
                              return CoyonedaNs::lowerM(C<B>(k.call(g.defer(x))));
                            }));
    });
  }
  // Coyoneda g v >> Coyoneda h w = Coyoneda h (v *> w), with the underlying *>
  template <class A, class B>
  static C<B> then(C<A> x, C<B> y) {
    return CoyonedaNs::detail::keep<F, B>(
        y, x, y, [](auto v, auto w) { return Control::Applicative::Applicative<F>::seqR(v, w); });
  }
  // return x = lift (pure x), with the underlying pure
  template <class A>
  static C<A> return_(Lazy<A> x) {
    return CoyonedaNs::lift_later<F, A>(
        [x] { return Control::Applicative::Applicative<F>::pure(x); });
  }
};

template <class F>
  requires Control::Monad::Fix::IsMonadFix<F>
struct Control::Monad::Fix::MonadFix<CoyonedaNs::CoyonedaF<F>> {
  using monad = Control::Monad::Monad<CoyonedaNs::CoyonedaF<F>>;
  // lift (mfix (λx → lowerM (k x))); built before k is called.
  template <class A>
  static CoyonedaNs::Coyoneda<F, A> mfix(Fn<A, CoyonedaNs::Coyoneda<F, A>> k) {
    using C = CoyonedaNs::Coyoneda<F, A>;
    return CoyonedaNs::lift_later<F, A>([k] {
      return MonadFix<F>::mfix(
          Fn<A, App<F, A>>([k](Lazy<A> x) { return CoyonedaNs::lowerM(C(k.call(x))); }));
    });
  }
};

template <class F>
  requires Control::Monad::IsMonadPlus<F>
struct Control::Monad::MonadPlus<CoyonedaNs::CoyonedaF<F>> {
  using alternative = Control::Applicative::Alternative<CoyonedaNs::CoyonedaF<F>>;
  using monad = Monad<CoyonedaNs::CoyonedaF<F>>;
  template <class A>
  static CoyonedaNs::Coyoneda<F, A> mzero() {
    return CoyonedaNs::lift_later<F, A>([] { return MonadPlus<F>::template mzero<A>(); });
  }
  // lift (mplus (lowerM x) (lowerM y)): lowered through >>= and return.
  template <class A>
  static CoyonedaNs::Coyoneda<F, A> mplus(CoyonedaNs::Coyoneda<F, A> x,
                                                       CoyonedaNs::Coyoneda<F, A> y) {
    return CoyonedaNs::lift_later<F, A>([x, y] {
      return MonadPlus<F>::mplus(CoyonedaNs::lowerM_later(x),
                                 CoyonedaNs::lowerM_later(y));
    });
  }
};

template <>
struct Control::Monad::Trans::Class::MonadTrans<CoyonedaNs::CoyonedaT> {
  template <class M, class A>
  static CoyonedaNs::Coyoneda<M, A> lift(core::App<M, A> v) {
    return CoyonedaNs::liftCoyoneda<M>(std::move(v));
  }
};

// ---------------------------------------------------------------------------
// Extend, Comonad, ComonadTrans

template <class F>
  requires Data::Functor::Extend::IsExtend<F>
struct Data::Functor::Extend::Extend<CoyonedaNs::CoyonedaF<F>>
    : ExtendDefaults<CoyonedaNs::CoyonedaF<F>> {
  template <class A>
  using C = Coyoneda::Coyoneda<F, A>;
  // lift (extended (λw → k (Coyoneda g w)) v)
  template <class A, class B>
  static C<B> extended(Fn<C<A>, B> k, C<A> c) {
    return Coyoneda::lift_later<F, B>([k, c] {
      Fn<core::Any, A> g = c.function();
      return Extend<F>::extended(Fn<App<F, core::Any>, B>([k, g](Lazy<App<F, core::Any>> w) {
                                   return k.call(Coyoneda::coyoneda<F>(g, w));
                                 }),
                                 c.value());
    });
  }
};

template <class F>
  requires Control::Comonad::IsComonad<F>
struct Control::Comonad::Comonad<CoyonedaNs::CoyonedaF<F>>
    : ComonadDefaults<CoyonedaNs::CoyonedaF<F>> {
  template <class A>
  using C = CoyonedaNs::Coyoneda<F, A>;
  // extract (Coyoneda g v) = g (extract v): no fmap.
  template <class A>
  static Lazy<A> extract(C<A> c) {
    return core::delay<A>([c] { return c.function().call(Comonad<F>::extract(c.value())); });
  }
  // lift (extend (λw → k (Coyoneda g w)) v)
  template <class A, class B>
  static C<B> extend(Fn<C<A>, B> k, C<A> c) {
    return CoyonedaNs::lift_later<F, B>([k, c] {
      Fn<core::Any, A> g = c.function();
      return Comonad<F>::extend(Fn<App<F, core::Any>, B>([k, g](Lazy<App<F, core::Any>> w) {
                                  return k.call(CoyonedaNs::coyoneda<F>(g, w));
                                }),
                                c.value());
    });
  }
};

template <>
struct Control::Comonad::Trans::Class::ComonadTrans<CoyonedaNs::CoyonedaT> {
  // lower (Coyoneda g v) = fmap g v
  template <class W, class A>
  static core::App<W, A> lower(CoyonedaNs::Coyoneda<W, A> c) {
    return CoyonedaNs::lowerCoyoneda(c);
  }
};

// ===========================================================================
// Folding, traversal, comparison, text, and the representable and adjunction
// instances.  Folding, traversing and comparing push the stored function
// into the element function or test given to the underlying operation, so
// they never call the underlying fmap.

namespace Data::Functor::Coyoneda::detail {

// λx y → rel (g x) (h y): the element relation over the two hidden types.
template <class A, class B, class R>
Fn<Any, Fn<Any, R>> pushed(Fn<A, Fn<B, R>> rel, Fn<Any, A> g, Fn<Any, B> h) {
  return Fn<Any, Fn<Any, R>>([rel, g, h](Lazy<Any> x) {
    Fn<B, R> rgx = rel.call(g.defer(x)).force();
    return core::compose(rgx, h);
  });
}

template <class ShowInner>
void show_lifted(int d, std::string& out, ShowInner inner) {
  Text::Show::showParen(d > 10, out, [&](std::string& o) {
    o.append("liftCoyoneda ");
    inner(o);
  });
}

}  // namespace Data::Functor::Coyoneda::detail

template <class F>
  requires Data::Foldable::IsFoldable<F>
struct Data::Foldable::Foldable<CoyonedaNs::CoyonedaF<F>>
    : FoldableDefaults<CoyonedaNs::CoyonedaF<F>> {
  // foldMap h (Coyoneda g v) = foldMap (h ∘ g) v; nothing is lowered.
  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> h, CoyonedaNs::Coyoneda<F, A> c) {
    return core::delay<M>([h, c] { return Foldable<F>::foldMap(core::compose(h, c.function()), c.value()); });
  }
};

template <class F>
  requires Data::Foldable1::IsFoldable1<F>
struct Data::Foldable1::Foldable1<CoyonedaNs::CoyonedaF<F>>
    : Foldable1Defaults<CoyonedaNs::CoyonedaF<F>> {
  template <class A, class M>
  static Lazy<M> foldMap1(Fn<A, M> h, CoyonedaNs::Coyoneda<F, A> c) {
    return core::delay<M>([h, c] { return Foldable1<F>::foldMap1(core::compose(h, c.function()), c.value()); });
  }
};

template <class F>
  requires Data::Traversable::IsTraversable<F>
struct Data::Traversable::Traversable<CoyonedaNs::CoyonedaF<F>>
    : TraversableDefaults<CoyonedaNs::CoyonedaF<F>> {
  template <class B>
  static Fn<App<F, B>, CoyonedaNs::Coyoneda<F, B>> lift() {
    return Fn<App<F, B>, CoyonedaNs::Coyoneda<F, B>>(
        [](const App<F, B>& x) { return CoyonedaNs::liftCoyoneda<F>(x); });
  }
  // traverse h (Coyoneda g v) = fmap liftCoyoneda (traverse (h ∘ g) v)
  template <class G, class A, class GB>
  static App<G, CoyonedaNs::Coyoneda<F, core::ElemOf<GB>>> traverse(
      Fn<A, GB> h, CoyonedaNs::Coyoneda<F, A> c) {
    using B = core::ElemOf<GB>;
    return Data::Functor::Functor<G>::fmap(
        lift<B>(), Traversable<F>::template traverse<G>(core::compose(h, c.function()), c.value()));
  }
  // sequenceA (Coyoneda g v) = fmap liftCoyoneda (traverse g v)
  template <class G, class CGA>
  static auto sequenceA(CGA c) {
    using GA = core::ElemOf<CGA>;
    using A = core::ElemOf<GA>;
    return Data::Functor::Functor<G>::fmap(lift<A>(),
                                           Traversable<F>::template traverse<G>(c.function(), c.value()));
  }
};

template <class F>
  requires Data::Distributive::IsDistributive<F>
struct Data::Distributive::Distributive<CoyonedaNs::CoyonedaF<F>>
    : DistributiveDefaults<CoyonedaNs::CoyonedaF<F>> {
  template <class A>
  using C = CoyonedaNs::Coyoneda<F, A>;
  // distribute w = lift (collect lowerCoyoneda w)
  template <class WCA>
  static auto distribute(WCA w) {
    using A = core::ElemOf<core::ElemOf<WCA>>;
    return CoyonedaNs::liftCoyoneda<F>(Distributive<F>::collect(
        Fn<C<A>, App<F, A>>([](const C<A>& c) { return CoyonedaNs::lowerCoyoneda(c); }),
        std::move(w)));
  }
  // collect h w = lift (collect (lowerCoyoneda ∘ h) w)
  template <class A, class CB, class WA>
  static auto collect(Fn<A, CB> h, WA w) {
    using B = core::ElemOf<CB>;
    return CoyonedaNs::liftCoyoneda<F>(Distributive<F>::collect(
        Fn<A, App<F, B>>([h](Lazy<A> a) { return CoyonedaNs::lowerCoyoneda(CB(h(a))); }),
        std::move(w)));
  }
};

template <class F>
  requires Data::Functor::Rep::IsRepresentable<F>
struct Data::Functor::Rep::Representable<CoyonedaNs::CoyonedaF<F>> {
  using rep = Rep<F>;
  // tabulate h = lift (tabulate h); the table is built on demand.
  template <class A>
  static CoyonedaNs::Coyoneda<F, A> tabulate(Fn<rep, A> h) {
    return CoyonedaNs::lift_later<F, A>([h] { return Representable<F>::tabulate(h); });
  }
  // index c i = index (lower c) i: lowered once per call.
  template <class A>
  static Fn<rep, A> index(CoyonedaNs::Coyoneda<F, A> c) {
    return Representable<F>::index(CoyonedaNs::lower_later(c));
  }
};

template <class F, class G>
  requires Data::Functor::Adjunction::IsAdjunction<F, G>
struct Data::Functor::Adjunction::Adjunction<CoyonedaNs::CoyonedaF<F>,
                                             CoyonedaNs::CoyonedaF<G>> {
  using Adj = Adjunction<F, G>;
  template <class H, class A>
  using C = CoyonedaNs::Coyoneda<H, A>;

  template <class A>
  static Fn<App<F, A>, C<F, A>> lifting() {
    return Fn<App<F, A>, C<F, A>>([](const App<F, A>& x) { return CoyonedaNs::liftCoyoneda<F>(x); });
  }
  template <class A>
  static Fn<C<G, A>, App<G, A>> lowering() {
    return Fn<C<G, A>, App<G, A>>([](const C<G, A>& c) { return CoyonedaNs::lowerCoyoneda(c); });
  }

  // unit a = liftCoyoneda (leftAdjunct liftCoyoneda a)
  template <class A>
  static C<G, C<F, A>> unit(Lazy<A> a) {
    return CoyonedaNs::liftCoyoneda<G>(App<G, C<F, A>>(Adj::leftAdjunct(lifting<A>()).call(std::move(a))));
  }
  // counit c = rightAdjunct lowerCoyoneda (lowerCoyoneda c)
  template <class A>
  static Lazy<A> counit(C<F, C<G, A>> c) {
    return Adj::rightAdjunct(lowering<A>()).defer(Lazy<App<F, C<G, A>>>(CoyonedaNs::lower_later(c)));
  }
  // leftAdjunct k a = Coyoneda k (leftAdjunct liftCoyoneda a): nothing is mapped.
  template <class A, class B>
  static Fn<A, C<G, B>> leftAdjunct(Fn<C<F, A>, B> k) {
    return Fn<A, C<G, B>>([k](Lazy<A> a) {
      Lazy<App<G, C<F, A>>> v = Adj::leftAdjunct(lifting<A>()).defer(std::move(a));
      return CoyonedaNs::coyoneda<G>(k, v);
    });
  }
  // rightAdjunct k (Coyoneda m v) = rightAdjunct lowerCoyoneda (fmap (k ∘ m) v)
  template <class A, class B>
  static Fn<C<F, A>, B> rightAdjunct(Fn<A, C<G, B>> k) {
    return Fn<C<F, A>, B>([k](const C<F, A>& c) {
      auto mapped = Data::Functor::Functor<F>::fmap(core::compose(k, c.function()), c.value());
      return Adj::rightAdjunct(lowering<B>()).call(Lazy<App<F, C<G, B>>>(mapped));
    });
  }
};
template <class F>
  requires Data::Functor::Adjunction::HasRightAdjoint<F>
struct Data::Functor::Adjunction::RightAdjoint<CoyonedaNs::CoyonedaF<F>> {
  using type = CoyonedaNs::CoyonedaF<RightOf<F>>;
};
template <class G>
  requires Data::Functor::Adjunction::HasLeftAdjoint<G>
struct Data::Functor::Adjunction::LeftAdjoint<CoyonedaNs::CoyonedaF<G>> {
  using type = CoyonedaNs::CoyonedaF<LeftOf<G>>;
};

// Comparison: each side's own function is applied to its own elements.

template <class F>
  requires Data::Functor::Classes::IsEq1<F>
struct Data::Functor::Classes::Eq1<CoyonedaNs::CoyonedaF<F>> {
  template <class A, class B>
  static bool liftEq(Fn<A, Fn<B, bool>> eq, const Coyoneda::Coyoneda<F, A>& x, const Coyoneda::Coyoneda<F, B>& y) {
    return Eq1<F>::liftEq(Coyoneda::detail::pushed(std::move(eq), x.function(), y.function()), x.value(),
                          y.value());
  }
};

template <class F>
  requires Data::Functor::Classes::IsOrd1<F>
struct Data::Functor::Classes::Ord1<CoyonedaNs::CoyonedaF<F>> {
  using eq1 = Eq1<Coyoneda::CoyonedaF<F>>;
  template <class A, class B>
  static Data::Ord::Ordering liftCompare(Fn<A, Fn<B, Data::Ord::Ordering>> cmp, const Coyoneda::Coyoneda<F, A>& x,
                                         const Coyoneda::Coyoneda<F, B>& y) {
    return Ord1<F>::liftCompare(Coyoneda::detail::pushed(std::move(cmp), x.function(), y.function()), x.value(),
                                y.value());
  }
};

template <class F, class A>
  requires Data::Functor::Classes::IsEq1<F> && Data::Eq::IsEq<A>
struct Data::Eq::Eq<CoyonedaNs::Coyoneda<F, A>> : EqDefaults<CoyonedaNs::Coyoneda<F, A>> {
  static bool eq(const CoyonedaNs::Coyoneda<F, A>& x, const CoyonedaNs::Coyoneda<F, A>& y) {
    return Data::Functor::Classes::Eq1<CoyonedaNs::CoyonedaF<F>>::liftEq(
        core::Fn<A, core::Fn<A, bool>>([](core::Lazy<A> a) {
          return core::Fn<A, bool>(
              [a](core::Lazy<A> b) { return Eq<A>::eq(core::view<A>(a.cell()), core::view<A>(b.cell())); });
        }),
        x, y);
  }
};

template <class F, class A>
  requires Data::Functor::Classes::IsOrd1<F> && Data::Ord::IsOrd<A>
struct Data::Ord::Ord<CoyonedaNs::Coyoneda<F, A>> : OrdDefaults<CoyonedaNs::Coyoneda<F, A>> {
  static Ordering compare(const CoyonedaNs::Coyoneda<F, A>& x,
                          const CoyonedaNs::Coyoneda<F, A>& y) {
    return Data::Functor::Classes::Ord1<CoyonedaNs::CoyonedaF<F>>::liftCompare(
        core::Fn<A, core::Fn<A, Ordering>>([](core::Lazy<A> a) {
          return core::Fn<A, Ordering>(
              [a](core::Lazy<A> b) { return Ord<A>::compare(core::view<A>(a.cell()), core::view<A>(b.cell())); });
        }),
        x, y);
  }
};

// Text: "liftCoyoneda" and the lowered value at precedence 11.

template <class F, class A>
  requires Data::Functor::IsFunctor<F> && Text::Show::IsShow1<F> && Text::Show::IsShow<A>
struct Text::Show::Show<CoyonedaNs::Coyoneda<F, A>> : ShowDefaults<CoyonedaNs::Coyoneda<F, A>> {
  static void showsPrec(int d, const CoyonedaNs::Coyoneda<F, A>& c, std::string& out) {
    CoyonedaNs::detail::show_lifted(d, out, [&](std::string& o) {
      Show1<F>::liftShowsPrec(showsPrecOf<A>(), showListOf<A>(), 11, CoyonedaNs::lowerCoyoneda(c), o);
    });
  }
};

template <class F>
  requires Data::Functor::IsFunctor<F> && Text::Show::IsShow1<F>
struct Text::Show::Show1<CoyonedaNs::CoyonedaF<F>> : Show1Defaults<CoyonedaNs::CoyonedaF<F>> {
  template <class A, class SP, class SL>
  static void liftShowsPrec(SP sp, SL sl, int d, const CoyonedaNs::Coyoneda<F, A>& c, std::string& out) {
    CoyonedaNs::detail::show_lifted(d, out, [&](std::string& o) {
      Show1<F>::liftShowsPrec(sp, sl, 11, CoyonedaNs::lowerCoyoneda(c), o);
    });
  }
};

template <class F, class A>
  requires Text::Read::IsRead<core::App<F, A>>
struct Text::Read::Read<CoyonedaNs::Coyoneda<F, A>> : ReadDefaults<CoyonedaNs::Coyoneda<F, A>> {
  static Parses<CoyonedaNs::Coyoneda<F, A>> readsPrec(int d, std::string_view s) {
    return readData(readUnaryWith(readPrecOf<core::App<F, A>>(), "liftCoyoneda", [](core::App<F, A> x) {
      return CoyonedaNs::liftCoyoneda<F>(std::move(x));
    }))(d, s);
  }
};

template <class F>
  requires Text::Read::IsRead1<F>
struct Text::Read::Read1<CoyonedaNs::CoyonedaF<F>> : Read1Defaults<CoyonedaNs::CoyonedaF<F>> {
  template <class A, class RP, class RL>
  static Parses<CoyonedaNs::Coyoneda<F, A>> liftReadsPrec(RP rp, RL rl, int d, std::string_view s) {
    auto inner = [rp, rl](int p, std::string_view t) { return Read1<F>::template liftReadsPrec<A>(rp, rl, p, t); };
    return readData(readUnaryWith(inner, "liftCoyoneda", [](core::App<F, A> x) {
      return CoyonedaNs::liftCoyoneda<F>(std::move(x));
    }))(d, s);
  }
};

template <class F>
  requires Data::Semigroup::Traversable::IsTraversable1<F>
struct Data::Semigroup::Traversable::Traversable1<CoyonedaNs::CoyonedaF<F>>
    : Traversable1Defaults<CoyonedaNs::CoyonedaF<F>> {
  template <class B>
  static Fn<App<F, B>, CoyonedaNs::Coyoneda<F, B>> lift() {
    return Fn<App<F, B>, CoyonedaNs::Coyoneda<F, B>>(
        [](const App<F, B>& x) { return CoyonedaNs::liftCoyoneda<F>(x); });
  }
  // traverse1 h (Coyoneda g v) = fmap liftCoyoneda (traverse1 (h ∘ g) v)
  template <class G, class A, class GB>
  static App<G, CoyonedaNs::Coyoneda<F, core::ElemOf<GB>>> traverse1(
      Fn<A, GB> h, CoyonedaNs::Coyoneda<F, A> c) {
    using B = core::ElemOf<GB>;
    return Data::Functor::Functor<G>::fmap(
        lift<B>(), Traversable1<F>::template traverse1<G>(core::compose(h, c.function()), c.value()));
  }
  // sequence1 (Coyoneda g v) = fmap liftCoyoneda (traverse1 g v)
  template <class G, class CGA>
  static auto sequence1(CGA c) {
    using A = core::ElemOf<core::ElemOf<CGA>>;
    return Data::Functor::Functor<G>::fmap(lift<A>(), Traversable1<F>::template traverse1<G>(c.function(), c.value()));
  }
};
