// Curried: the right adjoint of Day convolution.  A Curried<G, H, A> turns a
// `G` full of functions out of `a` into an `H` of their results:
//
//   runCurried : G (a -> r) -> H r        for every r
//
// With G and H the same it is applicative (liftCurried / lowerCurried
// represent any applicative in which applications reassociate).
//
// A Curried written by hand takes its body as a C++ generic callable over
// the result type r: x is an App<G, Fn<A, R>> and the body returns an
// App<H, R>:
//
//   // Curried List List long: apply every incoming function to 3.
//   auto c = curried<ListF, ListF, long>([](auto fs) {
//     using R = core::ElemOf<core::ElemOf<decltype(fs)>>;
//     return Data::List::map(Fn<Fn<long, R>, R>([](const Fn<long, R>& k) { return k.call(3L); }), fs);
//   });
//
// (the body is run at a hidden type of its own, Data/Functor/Erased.hpp;
// instance code writes bodies at core::Any directly).
//
// Representation: one core::Generic callable.  Its continuation is the
// function that mapping has composed so far (from the body's element type to
// the value's), and its result at a type x is the callable at x: given p it
// maps λk → k ∘ p over its argument once, then runs the body (the mapping is
// skipped while p is the identity).  So fmap is one composition, whatever
// the number of maps, and running maps G once with the whole chain.
//
// The instance code after the namespace spells it through the alias
// CurriedNs.
#pragma once

#include <type_traits>
#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/Generic.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Adjunction.hpp"
#include "Data/Functor/Day.hpp"
#include "Data/Functor/Erased.hpp"
#include "Data/Functor/Identity.hpp"

namespace Data::Functor::Day::Curried {

using core::Any;
using core::App;
using core::Fn;
using core::Lazy;
using Data::Functor::Day::Day;
using Data::Functor::Day::DayF;
using Data::Functor::Identity::IdentityF;

namespace detail {

// The Generic's result at x: the callable  G (x -> Any) -> H Any.
template <class G, class H>
struct At {
  template <class X>
  using apply = Fn<App<G, Fn<X, Any>>, App<H, Any>>;
};

// A body written over its result type (checked at Hidden), or at Any.
template <class Body, class G, class H, class A>
concept TypedBody = requires(const Body& body, const App<G, Fn<A, Erased::Hidden>>& x) {
  { body(x) } -> std::convertible_to<App<H, Erased::Hidden>>;
};
template <class Body, class G, class H, class A>
concept ErasedBody = requires(const Body& body, const App<G, Fn<A, Any>>& x) {
  { body(x) } -> std::convertible_to<App<H, Any>>;
};

}  // namespace detail

template <class G, class H>
struct CurriedF;

template <class G, class H, class A>
class Curried : public core::Data<core::GenericRep<core::IdT, detail::At<G, H>>> {
  using Gen = core::Generic<core::IdT, detail::At<G, H>>;
  using Rep = typename Gen::Rep;
  using Call = Fn<App<G, Fn<Any, Any>>, App<H, Any>>;

 public:
  using tag = CurriedF<G, H>;
  using elem = A;
  using core::Data<Rep>::Data;

  // From a body (see the top of this file).
  template <class Code>
    requires detail::TypedBody<Code, G, H, A> || detail::ErasedBody<Code, G, H, A>
  static Curried from(Code code) {
    auto erased = [code = std::move(code)](const App<G, Fn<A, Any>>& x) -> App<H, Any> {
      if constexpr (detail::TypedBody<Code, G, H, A>) {
        using Hd = Erased::Hidden;
        App<H, Hd> r = code(Erased::view_as<App<G, Fn<A, Hd>>>(x));
        return Erased::view_as<App<H, Any>>(std::move(r));
      } else {
        return App<H, Any>(code(x));
      }
    };
    // Given p from A to the caller's x: the callable at x.
    auto body = [erased](const Fn<A, Any>& p) -> Call {
      if (p.base()->kind() == core::FnBase::Kind::Identity) {
        return Call([erased](const App<G, Fn<Any, Any>>& x) { return erased(Erased::view_as<App<G, Fn<A, Any>>>(x)); });
      }
      Fn<Fn<Any, Any>, Fn<A, Any>> before([p](const Fn<Any, Any>& k) { return core::compose(k, p); });
      return Call([erased, before](const App<G, Fn<Any, Any>>& x) {
        return erased(Data::Functor::Functor<G>::fmap(before, x));
      });
    };
    return core::construct<Curried>(Gen::template make<A>(std::move(body)));
  }

  // c x, for x : G (a -> r).
  template <class GK, class R = typename core::ElemOf<GK>::result_type>
    requires std::is_same_v<GK, App<G, Fn<A, R>>>
  App<H, R> run(const GK& x) const {
    Call call = Gen::template run<A, A>(this->whnf(), core::id<A>()).template retype<App<G, Fn<Any, Any>>, App<H, Any>>();
    App<H, Any> r = call.call(Erased::view_as<App<G, Fn<Any, Any>>>(x));
    return Erased::view_as<App<H, R>>(std::move(r));
  }

  // fmap f: composes f onto the pending function; never runs the callable
  // and evaluates neither this value nor f (one not yet evaluated is mapped
  // when the result is run).
  template <class B>
  Curried<G, H, B> map(const Fn<A, B>& f) const {
    if (this->evaluated() && f.evaluated()) return core::construct<Curried<G, H, B>>(Gen::map(this->whnf(), f));
    Curried self = *this;
    if (!f.evaluated()) {
      return Curried<G, H, B>::from([self, f](const App<G, Fn<B, Any>>& x) {
        f.whnf();
        return self.map(f).run(x);
      });
    }
    return Curried::from([self](const App<G, Fn<A, Any>>& x) { return self.run(x); }).map(f);
  }
};

template <class G, class H>
struct CurriedF {
  template <class A>
  using apply = Curried<G, H, A>;
};

// Builds a Curried from its body: curried<G, H, A>([](auto x) { ... }).
template <class G, class H, class A, class Code>
  requires detail::TypedBody<Code, G, H, A> || detail::ErasedBody<Code, G, H, A>
Curried<G, H, A> curried(Code code) {
  return Curried<G, H, A>::from(std::move(code));
}

// runCurried c x = c x
template <class G, class H, class A, class GK, class R = typename core::ElemOf<GK>::result_type>
  requires std::is_same_v<GK, App<G, Fn<A, R>>>
App<H, R> runCurried(const Curried<G, H, A>& c, const GK& x) {
  return c.run(x);
}

// liftCurried v = x ↦ x <*> v
template <class FA, class F = core::TagOf<FA>, class A = core::ElemOf<FA>>
  requires Control::Applicative::IsApplicative<F>
Curried<F, F, A> liftCurried(FA v) {
  return curried<F, F, A>([v = App<F, A>(std::move(v))](const App<F, Fn<A, Any>>& x) {
    return Control::Applicative::Applicative<F>::ap(x, v);
  });
}

// lowerCurried c = c (pure id)
template <class F, class G, class A>
  requires Control::Applicative::IsApplicative<F>
App<G, A> lowerCurried(const Curried<F, G, A>& c) {
  using R = App<G, A>;
  return R(core::delay<R>([c] {
    return c.run(App<F, Fn<A, A>>(Control::Applicative::Applicative<F>::pure(Lazy<Fn<A, A>>(core::id<A>()))));
  }));
}

// rap n m = x ↦ m (n (fmap (.) x)), with fmap (.) formed once per rap.
template <class F, class G, class H, class A, class B>
  requires Data::Functor::IsFunctor<F>
Curried<F, H, B> rap(Curried<F, G, Fn<A, B>> n, Curried<G, H, A> m) {
  using AnyA = Fn<A, Any>;
  Fn<App<F, Fn<B, Any>>, App<F, Fn<Fn<A, B>, AnyA>>> dots([](const App<F, Fn<B, Any>>& x) {
    Fn<Fn<B, Any>, Fn<Fn<A, B>, AnyA>> dot([](const Fn<B, Any>& k) {
      return Fn<Fn<A, B>, AnyA>([k](const Fn<A, B>& f) { return core::compose(k, f); });
    });
    return Data::Functor::Functor<F>::fmap(dot, x);
  });
  return curried<F, H, B>([n = std::move(n), m = std::move(m), dots](const App<F, Fn<B, Any>>& x) {
    App<G, AnyA> inner = n.run(App<F, Fn<Fn<A, B>, AnyA>>(dots.call(x)));
    return m.run(inner);
  });
}

namespace detail {

template <class C>
struct CurriedParts;
template <class G, class H, class A>
struct CurriedParts<Curried<G, H, A>> {
  using h = H;
};

template <class Named, class T, class Arg>
struct ResultTag {
  using type = Named;
};
template <class T, class Arg>
struct ResultTag<Erased::FromValue, T, Arg> {
  using type = core::TagOf<std::invoke_result_t<const T&, Arg>>;
};

}  // namespace detail

// toCurried t v = x ↦ t (Day x v id), for a natural transformation t from
// Day G K to H written over its element type (called at a hidden type).
// H is the tag of t's result unless named: toCurried<G, H>(t, v).
template <class G, class H = Erased::FromValue, class T, class KA, class K = core::TagOf<KA>,
          class A = core::ElemOf<KA>,
          class Out = typename detail::ResultTag<H, T, Day<G, K, Erased::Hidden>>::type>
Curried<G, Out, A> toCurried(T t, KA v) {
  using Hd = Erased::Hidden;
  return curried<G, Out, A>([t = std::move(t), v = App<K, A>(std::move(v))](const App<G, Fn<A, Any>>& x) {
    Day<G, K, Any> d = Day<G, K, Any>::template make<Fn<A, Any>, A>(x, v, core::id<Fn<A, Any>>());
    return Erased::apply_natural<Day<G, K, Hd>, App<Out, Hd>, App<Out, Any>>(t, d);
  });
}

// fromCurried s (Day u v k) = (s v) (fmap k u), for a generic function s
// from K x to Curried F H x (called with v at a hidden type).
template <class S, class F, class K, class B>
  requires Data::Functor::IsFunctor<F>
auto fromCurried(S s, Day<F, K, B> d) {
  using Hd = Erased::Hidden;
  using H = typename detail::CurriedParts<std::invoke_result_t<const S&, App<K, Hd>>>::h;
  using R = App<H, B>;
  return R(core::delay<R>([s = std::move(s), d = std::move(d)] {
    auto c = Erased::view_as<Curried<F, H, Any>>(s(Erased::view_as<App<K, Hd>>(d.right())));
    return c.run(Data::Functor::Functor<F>::fmap(d.function(), d.left()));
  }));
}

// applied (Day u c k) = c (fmap k u)
template <class F, class G, class A>
  requires Data::Functor::IsFunctor<F>
App<G, A> applied(Day<F, CurriedF<F, G>, A> d) {
  using R = App<G, A>;
  return R(core::delay<R>([d = std::move(d)] {
    Curried<F, G, Any> c(d.right());
    return c.run(Data::Functor::Functor<F>::fmap(d.function(), d.left()));
  }));
}

// unapplied<F>(v) = x ↦ Day x v id
template <class F, class GA, class G = core::TagOf<GA>, class A = core::ElemOf<GA>>
Curried<F, DayF<F, G>, A> unapplied(GA v) {
  return curried<F, DayF<F, G>, A>([v = App<G, A>(std::move(v))](const App<F, Fn<A, Any>>& x) {
    return Day<F, G, Any>::template make<Fn<A, Any>, A>(x, v, core::id<Fn<A, Any>>());
  });
}

// adjointToCurried<F>(v) = x ↦ Identity (r x), r = rightAdjunct (λk → fmap k v)
// formed once per call.
template <class F, class UA, class U = core::TagOf<UA>, class A = core::ElemOf<UA>>
  requires Data::Functor::Adjunction::IsAdjunction<F, U>
Curried<F, IdentityF, A> adjointToCurried(UA v) {
  using Adj = Data::Functor::Adjunction::Adjunction<F, U>;
  using FU = typename Data::Functor::Adjunction::RightFunctor<U>::type;
  Fn<Fn<A, Any>, App<U, Any>> each([v = App<U, A>(std::move(v))](const Fn<A, Any>& k) { return FU::fmap(k, v); });
  Fn<App<F, Fn<A, Any>>, Any> r = Adj::rightAdjunct(each);
  return curried<F, IdentityF, A>(
      [r](const App<F, Fn<A, Any>>& x) { return Data::Functor::Identity::identity(r.defer(x)); });
}

// curriedToAdjoint<U>(c) = leftAdjunct (λx → runIdentity (c x)) id
template <class U, class F, class A>
  requires Data::Functor::Adjunction::IsAdjunction<F, U>
App<U, A> curriedToAdjoint(Curried<F, IdentityF, A> c) {
  using Adj = Data::Functor::Adjunction::Adjunction<F, U>;
  using R = App<U, A>;
  return R(core::delay<R>([c = std::move(c)] {
    Fn<App<F, Fn<A, A>>, A> run([c](const App<F, Fn<A, A>>& x) { return c.run(x).run(); });
    return Adj::leftAdjunct(run).call(core::id<A>());
  }));
}

// curriedToComposedAdjoint<U>(c) = leftAdjunct c id
template <class U, class F, class H, class A>
  requires Data::Functor::Adjunction::IsAdjunction<F, U>
App<U, App<H, A>> curriedToComposedAdjoint(Curried<F, H, A> c) {
  using Adj = Data::Functor::Adjunction::Adjunction<F, U>;
  using R = App<U, App<H, A>>;
  return R(core::delay<R>([c = std::move(c)] {
    Fn<App<F, Fn<A, A>>, App<H, A>> run([c](const App<F, Fn<A, A>>& x) { return c.run(x); });
    return Adj::leftAdjunct(run).call(core::id<A>());
  }));
}

// composedAdjointToCurried<F>(v) = rightAdjunct (λk → fmap (fmap k) v): the
// outer fmap of U, the inner of H.
template <class F, class UHA, class U = core::TagOf<UHA>, class HA = core::ElemOf<UHA>,
          class H = core::TagOf<HA>, class A = core::ElemOf<HA>>
  requires Data::Functor::IsFunctor<H> && Data::Functor::Adjunction::IsAdjunction<F, U>
Curried<F, H, A> composedAdjointToCurried(UHA v) {
  using Adj = Data::Functor::Adjunction::Adjunction<F, U>;
  using FU = typename Data::Functor::Adjunction::RightFunctor<U>::type;
  using HAny = App<H, Any>;
  Fn<Fn<A, Any>, App<U, HAny>> each([v = App<U, HA>(std::move(v))](const Fn<A, Any>& k) {
    return FU::fmap(Fn<HA, HAny>([k](const HA& h) { return Data::Functor::Functor<H>::fmap(k, h); }), v);
  });
  Fn<App<F, Fn<A, Any>>, HAny> r = Adj::rightAdjunct(each);
  return curried<F, H, A>([r](const App<F, Fn<A, Any>>& x) { return HAny(r.call(x)); });
}

}  // namespace Data::Functor::Day::Curried

// The instance code below names the namespace through this alias.
namespace CurriedNs = ::Data::Functor::Day::Curried;

// fmap f c = x ↦ c (fmap (λk → k ∘ f) x): one composition onto the pending
// function.
template <class G, class H>
  requires Data::Functor::IsFunctor<G>
struct Data::Functor::Functor<CurriedNs::CurriedF<G, H>> {
  template <class A, class B>
  static CurriedNs::Curried<G, H, B> fmap(Fn<A, B> f, CurriedNs::Curried<G, H, A> c) {
    return c.map(f);
  }
  // a <$ c = x ↦ c (fmap (λk _ → k a) x)
  template <class A, class B>
  static CurriedNs::Curried<G, H, A> replace(Lazy<A> a, CurriedNs::Curried<G, H, B> c) {
    return c.map(core::const_<B>(std::move(a)));
  }
};

template <class G>
  requires Data::Functor::IsFunctor<G>
struct Control::Applicative::Applicative<CurriedNs::CurriedF<G, G>> {
  using functor = Data::Functor::Functor<CurriedNs::CurriedF<G, G>>;
  template <class A>
  using C = CurriedNs::Curried<G, G, A>;

  // pure a = x ↦ fmap (λk → k a) x
  template <class A>
  static C<A> pure(Lazy<A> a) {
    return CurriedNs::curried<G, G, A>([a](const App<G, Fn<A, core::Any>>& x) {
      return Data::Functor::Functor<G>::fmap(
          Fn<Fn<A, core::Any>, core::Any>([a](const Fn<A, core::Any>& k) { return k.call(a); }), x);
    });
  }
  // mf <*> ma = rap mf ma
  template <class A, class B>
  static C<B> ap(C<Fn<A, B>> mf, C<A> ma) {
    return CurriedNs::rap(std::move(mf), std::move(ma));
  }
  // liftA2 f a b = fmap f a <*> b
  template <class A, class B, class R>
  static C<R> liftA2(Fn<A, Fn<B, R>> f, C<A> a, C<B> b) {
    return ap(functor::fmap(std::move(f), std::move(a)), std::move(b));
  }
  // a *> b = (id <$ a) <*> b
  template <class A, class B>
  static C<B> seqR(C<A> a, C<B> b) {
    return ap(functor::replace(Lazy<Fn<B, B>>(core::id<B>()), std::move(a)), std::move(b));
  }
  // a <* b = fmap const a <*> b
  template <class A, class B>
  static C<A> seqL(C<A> a, C<B> b) {
    return ap(functor::fmap(Fn<A, Fn<B, A>>([](Lazy<A> x) { return core::const_<B>(x); }), std::move(a)),
              std::move(b));
  }
};
