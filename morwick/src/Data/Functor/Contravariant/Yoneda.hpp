// Contravariant Yoneda: deferred, fused contramapping for any consumer.
//
// A Yoneda<F, A> of this namespace (not the covariant
// Data::Functor::Yoneda::Yoneda) holds a generic callable that, given any
// function k from some R to A, yields an F R.  contramap only composes
// functions; the underlying consumer is pre-composed once, when the value is
// lowered.
//
//   auto y = liftYoneda(p);                       // p : Predicate<long>
//   auto z = contramap(f, contramap(g, y));       // nothing runs
//   Predicate<X> q = lowerYoneda(z);              // one contramap, with g ∘ f
//
// A Yoneda written by hand takes its callable as a C++ generic lambda over
// the result type: k is an Fn<R, A> for the caller's R, and the body returns
// an F R:
//
//   auto y = yoneda<PredicateF, long>([p](auto k) { return contramap(k, p); });
//
// The body is run at a type of its own (Data/Functor/Erased.hpp); instance
// code writes bodies at core::Any.
//
// Representation: an erased body plus the function that contramapping has
// composed so far, from the value's element type to the body's:
//
//   run y k = body (pending ∘ k)
//
// so a chain of a million contramaps is one flat sequence of functions, run
// by a loop when the lowered consumer is used.  The records used are those of
// the tag named in the type.
//
// Instances: Contravariant; Representable (contravariant) with
// Representable F; Adjunction (contravariant) between Yoneda F and Yoneda G
// with Adjunction F G.  The instance code after the namespace spells it
// through the alias ContraYonedaNs.
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Either.hpp"
#include "Data/Functor/Contravariant.hpp"
#include "Data/Functor/Contravariant/Adjunction.hpp"
#include "Data/Functor/Contravariant/Rep.hpp"
#include "Data/Functor/Erased.hpp"

namespace Data::Functor::Contravariant::Yoneda {

using core::Any;
using core::App;
using core::Fn;
using core::Lazy;

template <class F>
struct YonedaF;

// A body run at the erased result type: k maps it to the body's own element
// type.
template <class F>
class YonedaBody : public core::RcObject {
 public:
  virtual App<F, Any> run(const Fn<Any, Any>& k) const = 0;
};

template <class F>
struct YonedaRep {
  core::Ref<const YonedaBody<F>> body;
  core::FnRef pending;  // from the value's element type to the body's
};

// A body written over its result type R: called with k : Fn<R, A>, returns
// F R (checked at R = Hidden).
template <class Body, class F, class A>
concept TypedBody = requires(const Body& body, const Fn<Erased::Hidden, A>& k) {
  { body(k) } -> std::convertible_to<App<F, Erased::Hidden>>;
};
// A body written at the erased type (instance code).
template <class Body, class F, class A>
concept ErasedBody = requires(const Body& body, const Fn<Any, A>& k) {
  { body(k) } -> std::convertible_to<App<F, Any>>;
};

template <class F, class A>
class Yoneda : public core::Data<YonedaRep<F>> {
  static_assert(core::Uniform<F>,
                "Yoneda needs a type constructor whose values share one representation "
                "at every element type");
  using Rep = YonedaRep<F>;

 public:
  using tag = YonedaF<F>;
  using elem = A;
  using core::Data<Rep>::Data;

  template <class Code>
    requires TypedBody<Code, F, A> || ErasedBody<Code, F, A>
  static Yoneda from(Code g) {
    return core::construct<Yoneda>(
        Rep{core::Ref<const YonedaBody<F>>(new Body<Code>(std::move(g))), core::id<A>().base()});
  }

  // runYoneda: y k.
  template <class R>
  App<F, R> run(const Fn<R, A>& k) const {
    const Rep& r = this->whnf();
    Fn<R, Any> kk = core::compose(Fn<A, Any>(r.pending), k);
    return App<F, R>(r.body->run(kk.template retype<Any, Any>()).take_cell());
  }
  // x >$ y: y run with the constant function returning x.  The pending
  // function is applied to x once per run, and its result shared by every
  // input the run's consumer is asked about.
  template <class B>
  Yoneda<F, B> replaced(Lazy<A> x) const {
    Yoneda self = *this;
    return Yoneda<F, B>::from([self, x](const Fn<Any, B>&) {
      const Rep& r = self.whnf();
      Lazy<Any> px = Fn<A, Any>(r.pending).defer(x);
      return r.body->run(core::const_<Any>(px));
    });
  }
  // lowerYoneda: y id.
  App<F, A> lower() const { return run(core::id<A>()); }

  // contramap g: composes g in front of the pending function.  Never runs
  // the callable and never forces this value.
  template <class B>
  Yoneda<F, B> contramap(const Fn<B, A>& g) const {
    if (this->evaluated()) {
      const Rep& r = this->whnf();
      return core::construct<Yoneda<F, B>>(
          YonedaRep<F>{r.body, core::compose(Fn<A, Any>(r.pending), g).base()});
    }
    Yoneda self = *this;
    auto deferred = Yoneda::from([self](const Fn<Any, A>& k) { return self.run(k); });
    return deferred.contramap(g);
  }

 private:
  template <class Code>
  class Body final : public YonedaBody<F> {
   public:
    explicit Body(Code g) : g_(std::move(g)) {}
    void destroy() const noexcept override { core::destroy_as(this); }
    App<F, Any> run(const Fn<Any, Any>& k) const override {
      if constexpr (TypedBody<Code, F, A>) {
        App<F, Erased::Hidden> r = g_(k.template retype<Erased::Hidden, A>());
        return App<F, Any>(std::move(r).take_cell());
      } else {
        return g_(k.template retype<Any, A>());
      }
    }

   private:
    Code g_;
  };
};

template <class F>
struct YonedaF {
  template <class A>
  using apply = Yoneda<F, A>;
};

template <class F, class A, class G>
  requires TypedBody<G, F, A> || ErasedBody<G, F, A>
Yoneda<F, A> yoneda(G g) {
  return Yoneda<F, A>::from(std::move(g));
}

template <class F, class A, class R>
App<F, R> runYoneda(const Yoneda<F, A>& y, const Fn<R, A>& k) {
  return y.run(k);
}

namespace detail {

// lift through the Contravariant record C: the callable k ↦ contramap k x.
template <class C, class F, class A>
Yoneda<F, A> lift(App<F, A> x) {
  return Yoneda<F, A>::from([x = std::move(x)](const Fn<Any, A>& k) { return C::contramap(k, x); });
}

}  // namespace detail

// liftYoneda x = the callable k ↦ contramap k x, with the Contravariant
// record of F (x's own tag, or the one named: liftYoneda<F>(x)).
template <class F = Erased::FromValue, class FA, class Tag = Erased::TagOr<F, FA>,
          class A = core::ElemOf<Erased::Unlazy<FA>>>
  requires Data::Functor::Contravariant::IsContravariant<Tag> && std::is_convertible_v<FA, App<Tag, A>>
Yoneda<Tag, A> liftYoneda(FA x) {
  return detail::lift<Data::Functor::Contravariant::Contravariant<Tag>, Tag, A>(App<Tag, A>(std::move(x)));
}

// lowerYoneda y = y id: runs the callable once, with the composite of every
// contramap since it was built.
template <class F, class A>
App<F, A> lowerYoneda(const Yoneda<F, A>& y) {
  return y.lower();
}

namespace detail {

template <class F, class A>
App<F, A> lower_later(const Yoneda<F, A>& y) {
  return App<F, A>(core::delay<App<F, A>>([y] { return y.lower(); }));
}

// The lowering function, as an Fn.
template <class F, class A>
Fn<Yoneda<F, A>, App<F, A>> lowering() {
  return Fn<Yoneda<F, A>, App<F, A>>([](const Yoneda<F, A>& y) { return y.lower(); });
}

}  // namespace detail

}  // namespace Data::Functor::Contravariant::Yoneda

// The instance code below names the namespace through this alias.
namespace ContraYonedaNs = ::Data::Functor::Contravariant::Yoneda;

// contramap g y = k ↦ y (g ∘ k);  x >$ y = k ↦ y (const x)
template <class F>
struct Data::Functor::Contravariant::Contravariant<ContraYonedaNs::YonedaF<F>> {
  template <class A, class B>
  static ContraYonedaNs::Yoneda<F, A> contramap(Fn<A, B> g, ContraYonedaNs::Yoneda<F, B> y) {
    return y.contramap(g);
  }
  template <class A, class YB>
  static ContraYonedaNs::Yoneda<F, A> creplace(Lazy<core::ElemOf<YB>> x, YB y) {
    return y.template replaced<A>(std::move(x));
  }
};

template <class F>
  requires Data::Functor::Contravariant::Rep::IsRepresentable<F>
struct Data::Functor::Contravariant::Rep::Representable<ContraYonedaNs::YonedaF<F>> {
  using contravariant = Contravariant<ContraYonedaNs::YonedaF<F>>;
  using RF = Representable<F>;
  using rep = Rep<F>;
  template <class A>
  using Y = ContraYonedaNs::Yoneda<F, A>;

  // tabulate h = lift (tabulate h), lifted through F's Contravariant record
  template <class A>
  static Y<A> tabulate(Fn<A, rep> h) {
    return ContraYonedaNs::detail::lift<typename RF::contravariant, F, A>(RF::tabulate(std::move(h)));
  }
  // index y = index (lowerYoneda y), lowered when first asked
  template <class A>
  static Fn<A, rep> index(Y<A> y) {
    return RF::index(ContraYonedaNs::detail::lower_later(y));
  }
  // contramapWithRep h y = lift (contramapWithRep h (lowerYoneda y))
  template <class B, class A>
  static Y<B> contramapWithRep(Fn<B, Data::Either::Either<A, rep>> h, Y<A> y) {
    using FB = App<F, B>;
    return ContraYonedaNs::detail::lift<typename RF::contravariant, F, B>(
        FB(core::delay<FB>([h, y] { return RF::contramapWithRep(h, y.lower()); })));
  }
};

template <class F, class G>
  requires Data::Functor::Contravariant::Adjunction::IsAdjunction<F, G>
struct Data::Functor::Contravariant::Adjunction::Adjunction<ContraYonedaNs::YonedaF<F>,
                                                            ContraYonedaNs::YonedaF<G>> {
  using contravariant = Contravariant<ContraYonedaNs::YonedaF<F>>;
  using representable = Representable<ContraYonedaNs::YonedaF<G>>;
  using Adj = Adjunction<F, G>;
  using Cf = typename Adj::contravariant;
  using Cg = RightContravariant<G>;
  template <class H, class A>
  using Y = ContraYonedaNs::Yoneda<H, A>;

  // Every operation returns a lifted value at once; the underlying adjunct
  // runs when that value is run or lowered.
  template <class C, class H, class A>
  static Y<H, A> lift(Lazy<App<H, A>> x) {
    return ContraYonedaNs::detail::lift<C, H, A>(App<H, A>(std::move(x)));
  }

  // unit a = lift (leftAdjunct lowerYoneda a)
  template <class A>
  static Y<G, Y<F, A>> unit(Lazy<A> a) {
    return lift<Cg, G, Y<F, A>>(Adj::leftAdjunct(ContraYonedaNs::detail::lowering<F, A>()).defer(std::move(a)));
  }
  // counit a = lift (rightAdjunct lowerYoneda a)
  template <class A>
  static Y<F, Y<G, A>> counit(Lazy<A> a) {
    return lift<Cf, F, Y<G, A>>(Adj::rightAdjunct(ContraYonedaNs::detail::lowering<G, A>()).defer(std::move(a)));
  }
  // leftAdjunct h a = lift (leftAdjunct (lowerYoneda ∘ h) a)
  template <class B, class A>
  static Fn<A, Y<G, B>> leftAdjunct(Fn<B, Y<F, A>> h) {
    auto under = Adj::leftAdjunct(core::compose(ContraYonedaNs::detail::lowering<F, A>(), h));
    return Fn<A, Y<G, B>>([under](Lazy<A> a) { return lift<Cg, G, B>(under.defer(std::move(a))); });
  }
  // rightAdjunct h b = lift (rightAdjunct (lowerYoneda ∘ h) b)
  template <class A, class B>
  static Fn<B, Y<F, A>> rightAdjunct(Fn<A, Y<G, B>> h) {
    auto under = Adj::rightAdjunct(core::compose(ContraYonedaNs::detail::lowering<G, B>(), h));
    return Fn<B, Y<F, A>>([under](Lazy<B> b) { return lift<Cf, F, A>(under.defer(std::move(b))); });
  }
};
template <class F>
  requires Data::Functor::Contravariant::Adjunction::HasRightAdjoint<F>
struct Data::Functor::Contravariant::Adjunction::RightAdjoint<ContraYonedaNs::YonedaF<F>> {
  using type = ContraYonedaNs::YonedaF<RightOf<F>>;
};
template <class G>
  requires Data::Functor::Contravariant::Adjunction::HasLeftAdjoint<G>
struct Data::Functor::Contravariant::Adjunction::LeftAdjoint<ContraYonedaNs::YonedaF<G>> {
  using type = ContraYonedaNs::YonedaF<LeftOf<G>>;
};
