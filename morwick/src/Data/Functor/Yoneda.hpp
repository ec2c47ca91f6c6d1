// Yoneda: deferred, fused mapping for any functor.
//
// A Yoneda<F, A> holds a generic callable that, given any function k from A
// to some B, yields an F B.  Mapping only composes functions; the underlying
// structure is traversed once, when the value is lowered.
//
//   auto y = liftYoneda(xs);                       // xs : List<long>
//   auto z = Data::Functor::fmap(f, Data::Functor::fmap(g, y));
//   List<long> out = lowerYoneda(z);              // one fmap, with f ∘ g
//
// A Yoneda written by hand takes its callable as a C++ generic lambda (or a
// callable object with a templated call operator) over the result type: k is
// an Fn<A, B> for the caller's B, and the body returns an F B:
//
//   auto y = yoneda<ListF, long>([xs](auto k) { return Data::Functor::fmap(k, xs); });
//   auto w = yoneda<MaybeF, long>([]<class B>(Fn<long, B> k) { return Data::Maybe::Just<B>(k.call(7L)); });
//
// (Data/Functor/Erased.hpp runs the body at a type of its own and retypes in
// O(1); instance code writes its bodies at core::Any directly.)
//
// The instance used is always the record of the tag named in the type:
// Yoneda<F, A> lowers with Functor<F> and Monad<F>, even when F's values are
// another type constructor's values (liftYoneda<F>(x) names F; by default it
// is x's own tag).
//
// Records given by the caller (template parameters, checked by concepts):
//   maxF<R> / maxM<R>  R::max(Lazy<F A>, Lazy<F A>) -> F A    (MaxRecord)
//   minF<R> / minM<R>  R::min(Lazy<F A>, Lazy<F A>) -> F A    (MinRecord)
//   Data::Ord::Ord<App<F, A>> is one; so is any struct with that static member.
//
// Representation: a core::Generic callable (erased body plus the pending
// function that mapping has composed so far), so `fmap` is one composition
// and a chain of a million maps is a flat sequence of functions, run by a
// loop when the value is lowered:
//
//   run y k = body (k . pending)
//
// Values called *shared* below are computed at most once per Yoneda value
// and reused by every run; values computed *once per run* at most once per
// call of the callable.
//
// The instance code after the namespace spells the namespace through the
// alias YonedaNs.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Comonad.hpp"
#include "Control/Comonad/Trans/Class.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Fix.hpp"
#include "Control/Monad/Free/Class.hpp"
#include "Control/Monad/Trans/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/Generic.hpp"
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
#include "Data/Functor/Kan/Ran.hpp"
#include "Data/Functor/Plus.hpp"
#include "Data/Functor/Rep.hpp"
#include "Data/List/Type.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Traversable.hpp"
#include "Data/Traversable.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Data::Functor::Yoneda {

using core::Any;
using core::App;
using core::Fn;
using core::Lazy;

template <class F>
struct YonedaF;

template <class F, class A>
class Yoneda : public core::Data<core::GenericRep<core::IdT, F>> {
  static_assert(core::Uniform<F>,
                "Yoneda needs a type constructor whose values share one representation "
                "at every element type");
  using G = core::Generic<core::IdT, F>;
  using Rep = typename G::Rep;

 public:
  using tag = YonedaF<F>;
  using elem = A;
  using core::Data<Rep>::Data;

  // From a generic callable: g is a C++ generic callable over the result
  // type (g(k) with k : Fn<A, B> returns App<F, B>, for every B), or, in
  // instance code, a callable at the erased type (k : Fn<A, core::Any>,
  // result App<F, core::Any>).
  template <class Code>
    requires Erased::GenericBody<Code, core::IdT, F, A>
  static Yoneda from(Code g) {
    return core::construct<Yoneda>(G::template make<A>(Erased::erase_body<core::IdT, F, A>(std::move(g))));
  }

  // runYoneda: y k.
  template <class B>
  App<F, B> run(const Fn<A, B>& k) const {
    return G::run(this->whnf(), k);
  }
  // Runs at the erased result type, for building other bodies.
  App<F, Any> run_any(const Fn<A, Any>& k) const { return G::run_any(this->whnf(), k); }
  // lowerYoneda: y id.
  App<F, A> lower() const { return run(core::id<A>()); }

  // fmap g: composes g onto the pending function.  Never runs the callable
  // and never forces this value.
  template <class B>
  Yoneda<F, B> map(const Fn<A, B>& g) const {
    if (this->evaluated()) return core::construct<Yoneda<F, B>>(G::map(this->whnf(), g));
    Yoneda self = *this;
    auto deferred = Yoneda::from([self](const Fn<A, Any>& k) { return self.run_any(k); });
    return deferred.map(g);
  }
};

template <class F>
struct YonedaF {
  template <class A>
  using apply = Yoneda<F, A>;
};

// Builds a Yoneda value from its callable (see Yoneda::from):
//   yoneda<F, A>([x](auto k) { return Data::Functor::Functor<F>::fmap(k, x); })
template <class F, class A, class G>
  requires Erased::GenericBody<G, core::IdT, F, A>
Yoneda<F, A> yoneda(G g) {
  return Yoneda<F, A>::from(std::move(g));
}

template <class F, class A, class B>
App<F, B> runYoneda(const Yoneda<F, A>& y, const Fn<A, B>& k) {
  return y.run(k);
}

// liftYoneda x = the callable k ↦ fmap k x, with the Functor record of F:
// liftYoneda(xs) takes F from x's type, liftYoneda<F>(x) names it (for a tag
// whose values are another type constructor's values).
template <class F = Erased::FromValue, class FA,
          class Tag = Erased::TagOr<F, FA>, class A = core::ElemOf<Erased::Unlazy<FA>>>
  requires Data::Functor::IsFunctor<Tag> && std::is_convertible_v<FA, App<Tag, A>>
Yoneda<Tag, A> liftYoneda(FA x) {
  return yoneda<Tag, A>([x = App<Tag, A>(std::move(x))](const Fn<A, Any>& k) {
    return Data::Functor::Functor<Tag>::fmap(k, x);
  });
}

// lowerYoneda y = y id: runs the callable once, with the composite of every
// map since it was built.
template <class F, class A>
App<F, A> lowerYoneda(const Yoneda<F, A>& y) {
  return y.lower();
}

namespace detail {

// A data value computed on first demand.  Used for runs whose result is an
// operand of an underlying operation (the operation decides whether it is
// demanded, and a value that refers to itself does not run itself while it is
// being built), and for the values that do not depend on k.
template <class FX, class Code>
FX later(Code code) {
  return FX(core::delay<FX>(std::move(code)));
}

// A value of F computed at most once, at the erased element type, and viewed
// at any element type: shared by every run of a Yoneda.
template <class F, class Code>
App<F, Any> shared(Code code) {
  return later<App<F, Any>>(std::move(code));
}
template <class F, class A>
App<F, Any> run_later(const Yoneda<F, A>& y, const Fn<A, Any>& k) {
  return later<App<F, Any>>([y, k] { return y.run_any(k); });
}
template <class F, class A>
App<F, A> lower_later(const Yoneda<F, A>& y) {
  return later<App<F, A>>([y] { return y.lower(); });
}

// Runs a function-valued Yoneda with continuation k composed after each
// function, deferred: m (λg → k ∘ g).
template <class F, class A, class B>
App<F, Fn<A, Any>> run_composing(const Yoneda<F, Fn<A, B>>& m, const Fn<B, Any>& k) {
  return later<App<F, Fn<A, Any>>>([m, k] {
    return m.run(
        Fn<Fn<A, B>, Fn<A, Any>>([k](const Fn<A, B>& g) { return core::compose(k, g); }));
  });
}

// The four sequencing shapes shared by Apply and Applicative:
//   m <*> n = k ↦ m (λg → k ∘ g) <*> lower n
//   liftA2 h m n = k ↦ m (λa b → k (h a b)) <*> lower n
//   m *> n = k ↦ m (λ_ b → k b) <*> lower n
//   m <* n = k ↦ m (λa _ → k a) <*> lower n
// Ap is the underlying `<*>` (or `<.>`).
template <class F, class Ap>
struct Sequencing {
  template <class A, class B>
  static Yoneda<F, B> ap(Yoneda<F, Fn<A, B>> m, Yoneda<F, A> n) {
    return yoneda<F, B>([m = std::move(m), n = std::move(n)](const Fn<B, Any>& k) {
      return Ap::ap(run_composing(m, k), lower_later(n));
    });
  }
  template <class A, class B, class C>
  static Yoneda<F, C> liftA2(Fn<A, Fn<B, C>> h, Yoneda<F, A> m, Yoneda<F, B> n) {
    return yoneda<F, C>([h = std::move(h), m = std::move(m), n = std::move(n)](
                            const Fn<C, Any>& k) {
      Fn<A, Fn<B, Any>> step([h, k](Lazy<A> a) {
        Fn<B, C> ha = h.call(a).force();
        return core::compose(k, ha);
      });
      return Ap::ap(later<App<F, Fn<B, Any>>>([m, step] { return m.run(step); }), lower_later(n));
    });
  }
  template <class A, class B>
  static Yoneda<F, B> seqR(Yoneda<F, A> m, Yoneda<F, B> n) {
    return yoneda<F, B>([m = std::move(m), n = std::move(n)](const Fn<B, Any>& k) {
      Fn<A, Fn<B, Any>> step([k](Lazy<A>) { return k; });
      return Ap::ap(later<App<F, Fn<B, Any>>>([m, step] { return m.run(step); }), lower_later(n));
    });
  }
  template <class A, class B>
  static Yoneda<F, A> seqL(Yoneda<F, A> m, Yoneda<F, B> n) {
    return yoneda<F, A>([m = std::move(m), n = std::move(n)](const Fn<A, Any>& k) {
      Fn<A, Fn<B, Any>> step([k](Lazy<A> a) { return core::const_<B>(k.defer(std::move(a))); });
      return Ap::ap(later<App<F, Fn<B, Any>>>([m, step] { return m.run(step); }), lower_later(n));
    });
  }
};

template <class F>
struct UnderlyingAp {
  template <class FF, class FA>
  static auto ap(FF ff, FA fa) {
    return Control::Applicative::Applicative<F>::ap(std::move(ff), std::move(fa));
  }
};
template <class F>
struct UnderlyingApply {
  template <class FF, class FA>
  static auto ap(FF ff, FA fa) {
    return Data::Functor::Apply::Apply<F>::apply(std::move(ff), std::move(fa));
  }
};

// λa as → k (a : as), or with k = id the list constructor itself.
template <class A, class R>
Fn<A, Fn<Data::List::List<A>, R>> cons_then(Fn<Data::List::List<A>, R> k) {
  using L = Data::List::List<A>;
  return Fn<A, Fn<L, R>>([k](Lazy<A> a) {
    return Fn<L, R>([k, a](Lazy<L> as) { return k.call(L::cons(a, L(as))); });
  });
}

// The comonadic shape: k ↦ ext (λx → k (g (liftYoneda x))) (lower y).
template <class F, class Ext, class A, class B>
Yoneda<F, B> extend_with(Fn<Yoneda<F, A>, B> g, Yoneda<F, A> y) {
  return yoneda<F, B>([g = std::move(g), y = std::move(y)](const Fn<B, Any>& k) {
    Fn<App<F, A>, Any> h([g, k](App<F, A> x) { return k.call(g.call(liftYoneda<F>(std::move(x)))); });
    return Ext::extend(std::move(h), lower_later(y));
  });
}

}  // namespace detail

// The records maxF / minF / maxM / minM take: a struct with
//   static Lazy<T> max(Lazy<T>, Lazy<T>)   (MaxRecord)
//   static Lazy<T> min(Lazy<T>, Lazy<T>)   (MinRecord)
// for T = App<F, A>, the lowered type; the result may be any type that
// converts to T.  Data::Ord::Ord<App<F, A>> is one; so is, for lists
// compared by length,
//   struct ByLength {
//     static Lazy<List<long>> max(Lazy<List<long>> a, Lazy<List<long>> b) {
//       return length(List<long>(a)) > length(List<long>(b)) ? a : b;
//     }
//   };
template <class R, class T>
concept MaxRecord = requires(Lazy<T> a, Lazy<T> b) {
  { R::max(a, b) } -> std::convertible_to<T>;
};
template <class R, class T>
concept MinRecord = requires(Lazy<T> a, Lazy<T> b) {
  { R::min(a, b) } -> std::convertible_to<T>;
};

// The record Alt's some<Ap> / many<Ap> take: an Applicative record over
// YonedaF<F> at lists,
//   static Yoneda<F, List<A>> ap(Yoneda<F, Fn<List<A>, List<A>>>, Yoneda<F, List<A>>)
//   static Yoneda<F, List<A>> pure(Lazy<List<A>>)
// (results convertible to Yoneda<F, List<A>>).  The default,
// Control::Applicative::Applicative<YonedaF<F>>, is one.
template <class Ap, class F, class A>
concept SomeManyRecord = requires(Yoneda<F, Fn<Data::List::List<A>, Data::List::List<A>>> f,
                                  Yoneda<F, Data::List::List<A>> x, Lazy<Data::List::List<A>> l) {
  { Ap::ap(f, x) } -> std::convertible_to<Yoneda<F, Data::List::List<A>>>;
  { Ap::pure(l) } -> std::convertible_to<Yoneda<F, Data::List::List<A>>>;
};

namespace detail {

// R::max or R::min of the two lowered values, shared.
template <class F, class A, class Pick>
App<F, Any> picked(const Yoneda<F, A>& y1, const Yoneda<F, A>& y2, Pick pick) {
  return shared<F>([y1, y2, pick]() {
    return core::retype_as<Any>(App<F, A>(pick(Lazy<App<F, A>>(lower_later(y1)), Lazy<App<F, A>>(lower_later(y2)))));
  });
}

}  // namespace detail

// maxF<R>(y1, y2) / minF<R>(y1, y2): the larger / smaller lowered value by
// the record R (y1 is the first operand), shared; result k ↦ fmap k m with
// Functor<F>.  Example: maxF<Data::Ord::Ord<List<long>>>(y1, y2).
template <class R, class F, class A>
  requires Data::Functor::IsFunctor<F> && MaxRecord<R, App<F, A>>
Yoneda<F, A> maxF(const Yoneda<F, A>& y1, const Yoneda<F, A>& y2) {
  App<F, Any> m = detail::picked(y1, y2, [](auto a, auto b) { return R::max(a, b); });
  return yoneda<F, A>([m](const Fn<A, Any>& k) {
    return Data::Functor::Functor<F>::fmap(k, core::retype<A, F>(m));
  });
}
template <class R, class F, class A>
  requires Data::Functor::IsFunctor<F> && MinRecord<R, App<F, A>>
Yoneda<F, A> minF(const Yoneda<F, A>& y1, const Yoneda<F, A>& y2) {
  App<F, Any> m = detail::picked(y1, y2, [](auto a, auto b) { return R::min(a, b); });
  return yoneda<F, A>([m](const Fn<A, Any>& k) {
    return Data::Functor::Functor<F>::fmap(k, core::retype<A, F>(m));
  });
}
// maxM<R> / minM<R>: as maxF / minF, mapping through Monad<F>'s bind and
// return instead of fmap.
template <class R, class F, class A>
  requires Control::Monad::IsMonad<F> && MaxRecord<R, App<F, A>>
Yoneda<F, A> maxM(const Yoneda<F, A>& y1, const Yoneda<F, A>& y2) {
  App<F, Any> r = detail::picked(y1, y2, [](auto a, auto b) { return R::max(a, b); });
  return yoneda<F, A>([r](const Fn<A, Any>& k) {
    return Control::Monad::liftM_by<F>(k, core::retype<A, F>(r));
  });
}
template <class R, class F, class A>
  requires Control::Monad::IsMonad<F> && MinRecord<R, App<F, A>>
Yoneda<F, A> minM(const Yoneda<F, A>& y1, const Yoneda<F, A>& y2) {
  App<F, Any> r = detail::picked(y1, y2, [](auto a, auto b) { return R::min(a, b); });
  return yoneda<F, A>([r](const Fn<A, Any>& k) {
    return Control::Monad::liftM_by<F>(k, core::retype<A, F>(r));
  });
}

// The transformer tag: YonedaT applied to a monad M is YonedaF<M>.
struct YonedaT {
  template <class M>
  using apply = YonedaF<M>;
};

}  // namespace Data::Functor::Yoneda

// The instance code below names the namespace through this alias.
namespace YonedaNs = ::Data::Functor::Yoneda;

// ---------------------------------------------------------------------------
// Functor

template <class F>
struct Data::Functor::Functor<YonedaNs::YonedaF<F>> {
  template <class A, class B>
  static Yoneda::Yoneda<F, B> fmap(Fn<A, B> g, Yoneda::Yoneda<F, A> y) {
    return y.map(g);
  }
  // a <$ y = k ↦ y (λ_ → v), v = k a once per run.
  template <class A, class B>
  static Yoneda::Yoneda<F, A> replace(Lazy<A> a, Yoneda::Yoneda<F, B> y) {
    return Yoneda::yoneda<F, A>([a = std::move(a), y = std::move(y)](const Fn<A, core::Any>& k) {
      return y.run_any(core::const_<B>(k.defer(a)));
    });
  }
};

// ---------------------------------------------------------------------------
// Apply, Applicative

template <class F>
  requires Data::Functor::Apply::IsApply<F>
struct Data::Functor::Apply::Apply<YonedaNs::YonedaF<F>>
    : ApplyDefaults<YonedaNs::YonedaF<F>> {
  using Seq = Yoneda::detail::Sequencing<F, Yoneda::detail::UnderlyingApply<F>>;
  template <class A, class B>
  static Yoneda::Yoneda<F, B> apply(Yoneda::Yoneda<F, Fn<A, B>> m, Yoneda::Yoneda<F, A> n) {
    return Seq::ap(std::move(m), std::move(n));
  }
  template <class A, class B, class C>
  static Yoneda::Yoneda<F, C> liftF2(Fn<A, Fn<B, C>> h, Yoneda::Yoneda<F, A> m,
                                     Yoneda::Yoneda<F, B> n) {
    return Seq::liftA2(std::move(h), std::move(m), std::move(n));
  }
  template <class A, class B>
  static Yoneda::Yoneda<F, B> applyR(Yoneda::Yoneda<F, A> m, Yoneda::Yoneda<F, B> n) {
    return Seq::seqR(std::move(m), std::move(n));
  }
  template <class A, class B>
  static Yoneda::Yoneda<F, A> applyL(Yoneda::Yoneda<F, A> m, Yoneda::Yoneda<F, B> n) {
    return Seq::seqL(std::move(m), std::move(n));
  }
};

template <class F>
  requires Control::Applicative::IsApplicative<F>
struct Control::Applicative::Applicative<YonedaNs::YonedaF<F>>
    : YonedaNs::detail::Sequencing<F, YonedaNs::detail::UnderlyingAp<F>> {
  using functor = Data::Functor::Functor<YonedaNs::YonedaF<F>>;
  // pure a = k ↦ pure (k a)
  template <class A>
  static YonedaNs::Yoneda<F, A> pure(Lazy<A> a) {
    return YonedaNs::yoneda<F, A>([a = std::move(a)](const Fn<A, core::Any>& k) {
      return Applicative<F>::pure(k.defer(a));
    });
  }
};

// ---------------------------------------------------------------------------
// Alt, Plus, Alternative

template <class F>
  requires Data::Functor::Alt::IsAlt<F>
struct Data::Functor::Alt::Alt<YonedaNs::YonedaF<F>> {
  using functor = Data::Functor::Functor<Yoneda::YonedaF<F>>;
  // m <!> n = k ↦ m k <!> n k: neither side is lowered.
  template <class A>
  static Yoneda::Yoneda<F, A> alt(Yoneda::Yoneda<F, A> m, Yoneda::Yoneda<F, A> n) {
    return Yoneda::yoneda<F, A>([m = std::move(m), n = std::move(n)](const Fn<A, core::Any>& k) {
      return Alt<F>::alt(Yoneda::detail::run_later(m, k), Yoneda::detail::run_later(n, k));
    });
  }
  // some v = fmap (:) v <*> many v;  many v = some v <!> pure []
  // with the given Applicative record (SomeManyRecord: ap and pure, e.g.
  // some<Control::Applicative::Applicative<YonedaF<F>>>(v), the default);
  // the two values refer to each other and are built once per call.
  template <class Ap = Control::Applicative::Applicative<Yoneda::YonedaF<F>>, class A>
    requires YonedaNs::SomeManyRecord<Ap, F, A>
  static Yoneda::Yoneda<F, Data::List::List<A>> some(Yoneda::Yoneda<F, A> v) {
    auto m = many<Ap>(v);
    return Ap::ap(v.map(Control::Applicative::cons_fn<A>()), std::move(m));
  }
  template <class Ap = Control::Applicative::Applicative<Yoneda::YonedaF<F>>, class A>
    requires YonedaNs::SomeManyRecord<Ap, F, A>
  static Yoneda::Yoneda<F, Data::List::List<A>> many(Yoneda::Yoneda<F, A> v) {
    using L = Data::List::List<A>;
    using YL = Yoneda::Yoneda<F, L>;
    return YL(core::fix<YL>([v](Lazy<YL> self) -> YL {
      YL some_v = Ap::ap(v.map(Control::Applicative::cons_fn<A>()), YL(self));
      return alt(std::move(some_v), Ap::pure(Lazy<L>(L())));
    }));
  }
};

template <class F>
  requires Data::Functor::Plus::IsPlus<F>
struct Data::Functor::Plus::Plus<YonedaNs::YonedaF<F>> {
  using alt = Data::Functor::Alt::Alt<Yoneda::YonedaF<F>>;
  // zero = k ↦ z, z the underlying zero, shared; k is never called.
  template <class A>
  static Yoneda::Yoneda<F, A> zero() {
    core::App<F, core::Any> z =
        Yoneda::detail::shared<F>([] { return Plus<F>::template zero<core::Any>(); });
    return Yoneda::yoneda<F, A>([z](const Fn<A, core::Any>&) { return z; });
  }
};

template <class F>
  requires Control::Applicative::IsAlternative<F>
struct Control::Applicative::Alternative<YonedaNs::YonedaF<F>> {
  using applicative = Applicative<YonedaNs::YonedaF<F>>;
  template <class A>
  using Y = YonedaNs::Yoneda<F, A>;
  template <class A>
  using L = Data::List::List<A>;

  // empty = k ↦ e, e the underlying empty, shared; k is never called.
  template <class A>
  static Y<A> empty() {
    core::App<F, core::Any> e = YonedaNs::detail::shared<F>(
        [] { return Alternative<F>::template empty<core::Any>(); });
    return YonedaNs::yoneda<F, A>([e](const Fn<A, core::Any>&) { return e; });
  }
  // m <|> n = k ↦ m k <|> n k
  template <class A>
  static Y<A> orElse(Y<A> m, Y<A> n) {
    return YonedaNs::yoneda<F, A>(
        [m = std::move(m), n = std::move(n)](const Fn<A, core::Any>& k) {
          return Alternative<F>::orElse(YonedaNs::detail::run_later(m, k),
                                        YonedaNs::detail::run_later(n, k));
        });
  }
  // Computed on the underlying functor with its pure, <*> and <|>, never its
  // own some/many.  Within one run, L = (v (λa as → a : as) <*> L) <|> pure [].
  template <class A>
  static Y<L<A>> some(Y<A> v) {
    return YonedaNs::yoneda<F, L<A>>([v = std::move(v)](const Fn<L<A>, core::Any>& k) {
      core::App<F, L<A>> ls = many_underlying(v);
      return Applicative<F>::ap(v.run(YonedaNs::detail::cons_then<A>(k)), ls);
    });
  }
  template <class A>
  static Y<L<A>> many(Y<A> v) {
    return YonedaNs::yoneda<F, L<A>>([v = std::move(v)](const Fn<L<A>, core::Any>& k) {
      core::App<F, L<A>> ls = many_underlying(v);
      return Alternative<F>::orElse(
          Applicative<F>::ap(v.run(YonedaNs::detail::cons_then<A>(k)), ls),
          Applicative<F>::pure(k.defer(Lazy<L<A>>(L<A>()))));
    });
  }

 private:
  template <class A>
  static core::App<F, L<A>> many_underlying(const Y<A>& v) {
    using FL = core::App<F, L<A>>;
    return FL(core::fix<FL>([v](Lazy<FL> self) -> FL {
      return Alternative<F>::orElse(
          Applicative<F>::ap(v.run(YonedaNs::detail::cons_then<A>(core::id<L<A>>())),
                             FL(self)),
          Applicative<F>::pure(Lazy<L<A>>(L<A>())));
    }));
  }
};

// ---------------------------------------------------------------------------
// Bind, Monad, MonadPlus, MonadFix, MonadTrans, MonadFree

template <class F>
  requires Data::Functor::Bind::IsBind<F>
struct Data::Functor::Bind::Bind<YonedaNs::YonedaF<F>> {
  using apply = Data::Functor::Apply::Apply<Yoneda::YonedaF<F>>;
  // m >>- g = k ↦ lower m >>- (λa → g a k)
  template <class A, class B>
  static Yoneda::Yoneda<F, B> bindB(Yoneda::Yoneda<F, A> m, Fn<A, Yoneda::Yoneda<F, B>> g) {
    return Yoneda::yoneda<F, B>([m = std::move(m), g = std::move(g)](const Fn<B, core::Any>& k) {
      return Bind<F>::bindB(Yoneda::detail::lower_later(m), Fn<A, core::App<F, core::Any>>([g, k](Lazy<A> a) {
                              return Yoneda::Yoneda<F, B>(g.call(a)).run_any(k);
                            }));
    });
  }
  // join mm = k ↦ lower mm >>- (λy → y k)
  template <class A>
  static Yoneda::Yoneda<F, A> join(Yoneda::Yoneda<F, Yoneda::Yoneda<F, A>> mm) {
    return Yoneda::yoneda<F, A>([mm = std::move(mm)](const Fn<A, core::Any>& k) {
      return Bind<F>::bindB(
          Yoneda::detail::lower_later(mm), Fn<Yoneda::Yoneda<F, A>, core::App<F, core::Any>>(
                          [k](const Yoneda::Yoneda<F, A>& y) { return y.run_any(k); }));
    });
  }
};

template <class F>
  requires Control::Monad::IsMonad<F>
struct Control::Monad::Monad<YonedaNs::YonedaF<F>> {
  using applicative = Control::Applicative::Applicative<YonedaNs::YonedaF<F>>;
  template <class A>
  using Y = YonedaNs::Yoneda<F, A>;

  // m >>= g = k ↦ lower m >>= (λa → g a k)
  template <class A, class B>
  static Y<B> bind(Y<A> m, Fn<A, Y<B>> g) {
    return YonedaNs::yoneda<F, B>(
        [m = std::move(m), g = std::move(g)](const Fn<B, core::Any>& k) {
          return Monad<F>::bind(YonedaNs::detail::lower_later(m),
                                Fn<A, core::App<F, core::Any>>([g, k](Lazy<A> a) {
                                  return Y<B>(g.call(a)).run_any(k);
                                }));
        });
  }
  // m >> n = k ↦ lower m >>= (λ_ → v), v = n k once per run.
  template <class A, class B>
  static Y<B> then(Y<A> m, Y<B> n) {
    return YonedaNs::yoneda<F, B>(
        [m = std::move(m), n = std::move(n)](const Fn<B, core::Any>& k) {
          using FAny = core::App<F, core::Any>;
          FAny v = FAny(core::delay<FAny>([n, k]() { return n.run_any(k); }));
          return Monad<F>::bind(YonedaNs::detail::lower_later(m),
                                core::const_<A>(Lazy<FAny>(v)));
        });
  }
  // return a = k ↦ pure (k a), with the underlying Applicative's pure.
  template <class A>
  static Y<A> return_(Lazy<A> a) {
    return YonedaNs::yoneda<F, A>([a = std::move(a)](const Fn<A, core::Any>& k) {
      return Control::Applicative::Applicative<F>::pure(k.defer(a));
    });
  }
};

template <class F>
  requires Control::Monad::IsMonadPlus<F>
struct Control::Monad::MonadPlus<YonedaNs::YonedaF<F>> {
  using alternative = Control::Applicative::Alternative<YonedaNs::YonedaF<F>>;
  using monad = Monad<YonedaNs::YonedaF<F>>;
  // mzero = k ↦ z, z the underlying mzero, shared.
  template <class A>
  static YonedaNs::Yoneda<F, A> mzero() {
    core::App<F, core::Any> z = YonedaNs::detail::shared<F>(
        [] { return MonadPlus<F>::template mzero<core::Any>(); });
    return YonedaNs::yoneda<F, A>([z](const Fn<A, core::Any>&) { return z; });
  }
  // mplus m n = k ↦ mplus (m k) (n k)
  template <class A>
  static YonedaNs::Yoneda<F, A> mplus(YonedaNs::Yoneda<F, A> m,
                                                   YonedaNs::Yoneda<F, A> n) {
    return YonedaNs::yoneda<F, A>(
        [m = std::move(m), n = std::move(n)](const Fn<A, core::Any>& k) {
          return MonadPlus<F>::mplus(YonedaNs::detail::run_later(m, k),
                                     YonedaNs::detail::run_later(n, k));
        });
  }
};

template <class F>
  requires Control::Monad::Fix::IsMonadFix<F>
struct Control::Monad::Fix::MonadFix<YonedaNs::YonedaF<F>> {
  using monad = Control::Monad::Monad<YonedaNs::YonedaF<F>>;
  // mfix g = k ↦ liftM k r, r = mfix (λa → lower (g a)) shared by all runs.
  template <class A>
  static YonedaNs::Yoneda<F, A> mfix(Fn<A, YonedaNs::Yoneda<F, A>> g) {
    using Y = YonedaNs::Yoneda<F, A>;
    core::App<F, core::Any> r = YonedaNs::detail::shared<F>([g]() {
      return core::retype_as<core::Any>(MonadFix<F>::mfix(
          Fn<A, core::App<F, A>>([g](Lazy<A> a) { return Y(g.call(a)).lower(); })));
    });
    return YonedaNs::yoneda<F, A>([r](const Fn<A, core::Any>& k) {
      return Control::Monad::liftM_by<F>(k, core::retype<A, F>(r));
    });
  }
};

template <>
struct Control::Monad::Trans::Class::MonadTrans<YonedaNs::YonedaT> {
  // lift x = k ↦ liftM k x
  template <class M, class A>
  static YonedaNs::Yoneda<M, A> lift(core::App<M, A> x) {
    return YonedaNs::yoneda<M, A>(
        [x = std::move(x)](const Fn<A, core::Any>& k) { return Control::Monad::liftM_by<M>(k, x); });
  }
};

template <class G, class M>
  requires Control::Monad::Free::Class::IsMonadFree<G, M>
struct Control::Monad::Free::Class::MonadFree<G, YonedaNs::YonedaF<M>> {
  using monad = Control::Monad::Monad<YonedaNs::YonedaF<M>>;
  // wrap fy = k ↦ liftM k w, w = wrap (fmap lowerYoneda fy) shared.
  template <class A>
  static YonedaNs::Yoneda<M, A> wrap(
      core::App<G, YonedaNs::Yoneda<M, A>> fy) {
    using Y = YonedaNs::Yoneda<M, A>;
    core::App<M, core::Any> w = YonedaNs::detail::shared<M>([fy]() {
      return core::retype_as<core::Any>(MonadFree<G, M>::wrap(Data::Functor::Functor<G>::fmap(
          Fn<Y, core::App<M, A>>([](const Y& y) { return y.lower(); }), fy)));
    });
    return YonedaNs::yoneda<M, A>([w](const Fn<A, core::Any>& k) {
      return Control::Monad::liftM_by<M>(k, core::retype<A, M>(w));
    });
  }
};

// ---------------------------------------------------------------------------
// Extend, Comonad, ComonadTrans

template <class W>
  requires Data::Functor::Extend::IsExtend<W>
struct Data::Functor::Extend::Extend<YonedaNs::YonedaF<W>>
    : ExtendDefaults<YonedaNs::YonedaF<W>> {
  struct Underlying {
    template <class H, class WA>
    static auto extend(H h, WA w) {
      return Extend<W>::extended(std::move(h), std::move(w));
    }
  };
  // extended g y = k ↦ extended (λx → k (g (liftYoneda x))) (lower y)
  template <class A, class B>
  static Yoneda::Yoneda<W, B> extended(Fn<Yoneda::Yoneda<W, A>, B> g, Yoneda::Yoneda<W, A> y) {
    return Yoneda::detail::extend_with<W, Underlying>(std::move(g), std::move(y));
  }
};

template <class W>
  requires Control::Comonad::IsComonad<W>
struct Control::Comonad::Comonad<YonedaNs::YonedaF<W>>
    : ComonadDefaults<YonedaNs::YonedaF<W>> {
  struct Underlying {
    template <class H, class WA>
    static auto extend(H h, WA w) {
      return Comonad<W>::extend(std::move(h), std::move(w));
    }
  };
  // extract y = extract (lower y)
  template <class A>
  static Lazy<A> extract(YonedaNs::Yoneda<W, A> y) {
    return Comonad<W>::extract(y.lower());
  }
  // extend g y = k ↦ extend (λx → k (g (liftYoneda x))) (lower y)
  template <class A, class B>
  static YonedaNs::Yoneda<W, B> extend(Fn<YonedaNs::Yoneda<W, A>, B> g,
                                                    YonedaNs::Yoneda<W, A> y) {
    return YonedaNs::detail::extend_with<W, Underlying>(std::move(g), std::move(y));
  }
};

template <>
struct Control::Comonad::Trans::Class::ComonadTrans<YonedaNs::YonedaT> {
  template <class W, class A>
  static core::App<W, A> lower(YonedaNs::Yoneda<W, A> y) {
    return y.lower();
  }
};

// ===========================================================================
// Folding, traversal, comparison, text, and the representable and adjunction
// instances.  Almost every method lowers its arguments, works on the
// underlying functor and, where the result holds the functor again, lifts it.

namespace Data::Functor::Yoneda {

// yonedaToRan y: the Ran that runs y with runIdentity ∘ k.
template <class F, class A>
Data::Functor::Kan::Ran::Ran<Data::Functor::Identity::IdentityF, F, A> yonedaToRan(Yoneda<F, A> y) {
  using Data::Functor::Identity::Identity;
  using Data::Functor::Identity::IdentityF;
  return Data::Functor::Kan::Ran::ran<IdentityF, F, A>([y = std::move(y)](const Fn<A, Identity<Any>>& k) {
    Fn<A, Any> unwrapped([k](Lazy<A> a) {
      return core::delay<Any>([k, a] { return Identity<Any>(k.call(a)).run(); });
    });
    return y.run_any(unwrapped);
  });
}

// ranToYoneda r: the Yoneda that runs r with Identity ∘ k.
template <class F, class A>
Yoneda<F, A> ranToYoneda(Data::Functor::Kan::Ran::Ran<Data::Functor::Identity::IdentityF, F, A> r) {
  using Data::Functor::Identity::Identity;
  return yoneda<F, A>([r = std::move(r)](const Fn<A, Any>& k) {
    return r.run_any(Fn<A, Identity<Any>>(
        [k](Lazy<A> a) { return Data::Functor::Identity::identity(k.defer(a)); }));
  });
}

namespace detail {

// The text form: "liftYoneda " and the lowered value at precedence 11,
// parenthesised above precedence 10.
template <class ShowInner>
void show_lifted(const char* keyword, int d, std::string& out, ShowInner inner) {
  Text::Show::showParen(d > 10, out, [&](std::string& o) {
    o.append(keyword);
    o.push_back(' ');
    inner(o);
  });
}

}  // namespace detail

}  // namespace Data::Functor::Yoneda

template <class F>
  requires Data::Foldable::IsFoldable<F>
struct Data::Foldable::Foldable<YonedaNs::YonedaF<F>>
    : FoldableDefaults<YonedaNs::YonedaF<F>> {
  // foldMap h y = foldMap h (lower y); every other method is the default.
  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> h, YonedaNs::Yoneda<F, A> y) {
    return Foldable<F>::foldMap(std::move(h), YonedaNs::detail::lower_later(y));
  }
};

template <class F>
  requires Data::Foldable1::IsFoldable1<F>
struct Data::Foldable1::Foldable1<YonedaNs::YonedaF<F>>
    : Foldable1Defaults<YonedaNs::YonedaF<F>> {
  template <class A, class M>
  static Lazy<M> foldMap1(Fn<A, M> h, YonedaNs::Yoneda<F, A> y) {
    return Foldable1<F>::foldMap1(std::move(h), YonedaNs::detail::lower_later(y));
  }
};

template <class F>
  requires Data::Traversable::IsTraversable<F>
struct Data::Traversable::Traversable<YonedaNs::YonedaF<F>>
    : TraversableDefaults<YonedaNs::YonedaF<F>> {
  // traverse h y = fmap liftYoneda (traverse h (lower y))
  template <class G, class A, class GB>
  static App<G, YonedaNs::Yoneda<F, core::ElemOf<GB>>> traverse(
      Fn<A, GB> h, YonedaNs::Yoneda<F, A> y) {
    using B = core::ElemOf<GB>;
    return Data::Functor::Functor<G>::fmap(
        Fn<App<F, B>, YonedaNs::Yoneda<F, B>>(
            [](const App<F, B>& x) { return YonedaNs::liftYoneda<F>(x); }),
        Traversable<F>::template traverse<G>(std::move(h), y.lower()));
  }
};

template <class F>
  requires Data::Distributive::IsDistributive<F>
struct Data::Distributive::Distributive<YonedaNs::YonedaF<F>>
    : DistributiveDefaults<YonedaNs::YonedaF<F>> {
  template <class A>
  using Y = YonedaNs::Yoneda<F, A>;
  // distribute wy = lift (collect lowerYoneda wy)
  template <class WYA>
  static auto distribute(WYA wy) {
    using A = core::ElemOf<core::ElemOf<WYA>>;
    return YonedaNs::liftYoneda<F>(Distributive<F>::collect(
        Fn<Y<A>, App<F, A>>([](const Y<A>& y) { return y.lower(); }), std::move(wy)));
  }
  // collect h wa = lift (collect (lowerYoneda ∘ h) wa)
  template <class A, class YB, class WA>
  static auto collect(Fn<A, YB> h, WA wa) {
    using B = core::ElemOf<YB>;
    return YonedaNs::liftYoneda<F>(Distributive<F>::collect(
        Fn<A, App<F, B>>([h](Lazy<A> a) { return YB(h(a)).lower(); }), std::move(wa)));
  }
};

template <class F>
  requires Data::Functor::Rep::IsRepresentable<F>
struct Data::Functor::Rep::Representable<YonedaNs::YonedaF<F>> {
  using rep = Rep<F>;
  // tabulate g = lift (tabulate g)
  template <class A>
  static YonedaNs::Yoneda<F, A> tabulate(Fn<rep, A> g) {
    return YonedaNs::liftYoneda<F>(Representable<F>::tabulate(std::move(g)));
  }
  // index y i = index (lower y) i
  template <class A>
  static Fn<rep, A> index(YonedaNs::Yoneda<F, A> y) {
    return Representable<F>::index(YonedaNs::detail::lower_later(y));
  }
};

template <class F, class G>
  requires Data::Functor::Adjunction::IsAdjunction<F, G>
struct Data::Functor::Adjunction::Adjunction<YonedaNs::YonedaF<F>,
                                             YonedaNs::YonedaF<G>> {
  using Adj = Adjunction<F, G>;
  using FG = typename RightFunctor<G>::type;
  template <class H, class A>
  using Y = YonedaNs::Yoneda<H, A>;

  // unit a = liftYoneda (fmap liftYoneda (unit a))
  template <class A>
  static Y<G, Y<F, A>> unit(Lazy<A> a) {
    return YonedaNs::liftYoneda<G>(
        FG::fmap(Fn<App<F, A>, Y<F, A>>([](const App<F, A>& x) { return YonedaNs::liftYoneda<F>(x); }),
                 Adj::unit(std::move(a))));
  }
  // counit y = counit (y lowerYoneda): the outer callable runs once.
  template <class A>
  static Lazy<A> counit(Y<F, Y<G, A>> y) {
    return Adj::counit(y.run(Fn<Y<G, A>, App<G, A>>([](const Y<G, A>& inner) { return inner.lower(); })));
  }
  // leftAdjunct h a = liftYoneda (fmap (h ∘ liftYoneda) (unit a))
  template <class A, class B>
  static Fn<A, Y<G, B>> leftAdjunct(Fn<Y<F, A>, B> h) {
    return Fn<A, Y<G, B>>([h](Lazy<A> a) {
      Fn<App<F, A>, B> hl([h](const App<F, A>& x) { return h(YonedaNs::liftYoneda<F>(x)); });
      return YonedaNs::liftYoneda<G>(FG::fmap(hl, Adj::unit(a)));
    });
  }
  // rightAdjunct h y = counit (y (lowerYoneda ∘ h))
  template <class A, class B>
  static Fn<Y<F, A>, B> rightAdjunct(Fn<A, Y<G, B>> h) {
    return Fn<Y<F, A>, B>([h](const Y<F, A>& y) {
      return Adj::counit(y.run(Fn<A, App<G, B>>([h](Lazy<A> a) { return Y<G, B>(h.call(a)).lower(); })));
    });
  }
};
template <class F>
  requires Data::Functor::Adjunction::HasRightAdjoint<F>
struct Data::Functor::Adjunction::RightAdjoint<YonedaNs::YonedaF<F>> {
  using type = YonedaNs::YonedaF<RightOf<F>>;
};
template <class G>
  requires Data::Functor::Adjunction::HasLeftAdjoint<G>
struct Data::Functor::Adjunction::LeftAdjoint<YonedaNs::YonedaF<G>> {
  using type = YonedaNs::YonedaF<LeftOf<G>>;
};

// Comparison: both sides lowered, compared with the element comparison.

template <class F>
  requires Data::Functor::Classes::IsEq1<F>
struct Data::Functor::Classes::Eq1<YonedaNs::YonedaF<F>> {
  template <class A, class B>
  static bool liftEq(Fn<A, Fn<B, bool>> eq, const Yoneda::Yoneda<F, A>& x, const Yoneda::Yoneda<F, B>& y) {
    return Eq1<F>::liftEq(std::move(eq), x.lower(), y.lower());
  }
};

template <class F>
  requires Data::Functor::Classes::IsOrd1<F>
struct Data::Functor::Classes::Ord1<YonedaNs::YonedaF<F>> {
  using eq1 = Eq1<Yoneda::YonedaF<F>>;
  template <class A, class B>
  static Data::Ord::Ordering liftCompare(Fn<A, Fn<B, Data::Ord::Ordering>> cmp, const Yoneda::Yoneda<F, A>& x,
                                         const Yoneda::Yoneda<F, B>& y) {
    return Ord1<F>::liftCompare(std::move(cmp), x.lower(), y.lower());
  }
};

template <class F, class A>
  requires Data::Functor::Classes::IsEq1<F> && Data::Eq::IsEq<A>
struct Data::Eq::Eq<YonedaNs::Yoneda<F, A>>
    : EqDefaults<YonedaNs::Yoneda<F, A>> {
  // x == y = liftEq (==) (lower x) (lower y)
  static bool eq(const YonedaNs::Yoneda<F, A>& x, const YonedaNs::Yoneda<F, A>& y) {
    return Data::Functor::Classes::Eq1<F>::liftEq(
        core::Fn<A, core::Fn<A, bool>>([](core::Lazy<A> a) {
          return core::Fn<A, bool>(
              [a](core::Lazy<A> b) { return Eq<A>::eq(core::view<A>(a.cell()), core::view<A>(b.cell())); });
        }),
        x.lower(), y.lower());
  }
};

template <class F, class A>
  requires Data::Functor::Classes::IsOrd1<F> && Data::Ord::IsOrd<A>
struct Data::Ord::Ord<YonedaNs::Yoneda<F, A>> : OrdDefaults<YonedaNs::Yoneda<F, A>> {
  // compare x y = liftCompare compare (lower x) (lower y); <, <=, >, >=,
  // max and min each make that comparison once (the defaults), and max / min
  // return one of their arguments.
  static Ordering compare(const YonedaNs::Yoneda<F, A>& x,
                          const YonedaNs::Yoneda<F, A>& y) {
    return Data::Functor::Classes::Ord1<F>::liftCompare(
        core::Fn<A, core::Fn<A, Ordering>>([](core::Lazy<A> a) {
          return core::Fn<A, Ordering>(
              [a](core::Lazy<A> b) { return Ord<A>::compare(core::view<A>(a.cell()), core::view<A>(b.cell())); });
        }),
        x.lower(), y.lower());
  }
};

// Text: "liftYoneda" and the lowered value at precedence 11.

template <class F, class A>
  requires Text::Show::IsShow<core::App<F, A>>
struct Text::Show::Show<YonedaNs::Yoneda<F, A>>
    : ShowDefaults<YonedaNs::Yoneda<F, A>> {
  static void showsPrec(int d, const YonedaNs::Yoneda<F, A>& y, std::string& out) {
    YonedaNs::detail::show_lifted("liftYoneda", d, out, [&](std::string& o) {
      Show<core::App<F, A>>::showsPrec(11, y.lower(), o);
    });
  }
};

template <class F>
  requires Text::Show::IsShow1<F>
struct Text::Show::Show1<YonedaNs::YonedaF<F>>
    : Show1Defaults<YonedaNs::YonedaF<F>> {
  template <class A, class SP, class SL>
  static void liftShowsPrec(SP sp, SL sl, int d, const YonedaNs::Yoneda<F, A>& y, std::string& out) {
    YonedaNs::detail::show_lifted("liftYoneda", d, out, [&](std::string& o) {
      Show1<F>::liftShowsPrec(sp, sl, 11, y.lower(), o);
    });
  }
};

template <class F, class A>
  requires Text::Read::IsRead<core::App<F, A>> && Data::Functor::IsFunctor<F>
struct Text::Read::Read<YonedaNs::Yoneda<F, A>>
    : ReadDefaults<YonedaNs::Yoneda<F, A>> {
  static Parses<YonedaNs::Yoneda<F, A>> readsPrec(int d, std::string_view s) {
    return readData(readUnaryWith(readPrecOf<core::App<F, A>>(), "liftYoneda", [](core::App<F, A> x) {
      return YonedaNs::liftYoneda<F>(std::move(x));
    }))(d, s);
  }
};

template <class F>
  requires Text::Read::IsRead1<F> && Data::Functor::IsFunctor<F>
struct Text::Read::Read1<YonedaNs::YonedaF<F>> : Read1Defaults<YonedaNs::YonedaF<F>> {
  template <class A, class RP, class RL>
  static Parses<YonedaNs::Yoneda<F, A>> liftReadsPrec(RP rp, RL rl, int d, std::string_view s) {
    auto inner = [rp, rl](int p, std::string_view t) { return Read1<F>::template liftReadsPrec<A>(rp, rl, p, t); };
    return readData(readUnaryWith(inner, "liftYoneda", [](core::App<F, A> x) {
      return YonedaNs::liftYoneda<F>(std::move(x));
    }))(d, s);
  }
};

template <class F>
  requires Data::Semigroup::Traversable::IsTraversable1<F>
struct Data::Semigroup::Traversable::Traversable1<YonedaNs::YonedaF<F>>
    : Traversable1Defaults<YonedaNs::YonedaF<F>> {
  // traverse1 h y = fmap liftYoneda (traverse1 h (lower y))
  template <class G, class A, class GB>
  static App<G, YonedaNs::Yoneda<F, core::ElemOf<GB>>> traverse1(
      Fn<A, GB> h, YonedaNs::Yoneda<F, A> y) {
    using B = core::ElemOf<GB>;
    return Data::Functor::Functor<G>::fmap(
        Fn<App<F, B>, YonedaNs::Yoneda<F, B>>(
            [](const App<F, B>& x) { return YonedaNs::liftYoneda<F>(x); }),
        Traversable1<F>::template traverse1<G>(std::move(h), y.lower()));
  }
};
