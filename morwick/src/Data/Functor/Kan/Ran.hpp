// Right Kan extensions: Ran<G, H, A> turns a way of making a `G b` from
// each `a` into an `H b`.
//
// The field is a generic callable over every result type b,
//   runRan : (a -> G b) -> H b,
// stored as a core::Generic callable: mapping composes onto the pending
// function, and running retypes the H Any result in O(1).
//
// A Ran written by hand takes its body as a C++ generic callable over the
// result type b: k is an Fn<A, App<G, B>>, and the body returns an App<H, B>:
//
//   // Ran List List long: run k on 1 and 2 and concatenate.
//   auto r = ran<ListF, ListF, long>([]<class B>(Fn<long, List<B>> k) {
//     return Data::List::append(List<B>(k(1L)), List<B>(k(2L)));
//   });
//
// Natural transformations given to toRan are written the same way, over their
// element type (a generic lambda or a callable object with a templated call
// operator); they are called at a hidden type of their own
// (Data/Functor/Erased.hpp), never at core::Any.
#pragma once

#include <type_traits>
#include <utility>

#include "Core/Fn.hpp"
#include "Core/Generic.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Adjunction.hpp"
#include "Data/Functor/Erased.hpp"
#include "Data/Functor/Composition.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/Functor/Rep.hpp"
#include "Data/Tuple.hpp"

namespace Data::Functor::Kan::Ran {

using core::Any;
using core::App;
using core::Fn;
using core::Lazy;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;

template <class G, class H>
struct RanF;

template <class G, class H, class A>
class Ran : public core::Data<core::GenericRep<G, H>> {
  using Gen = core::Generic<G, H>;
  using Rep = typename Gen::Rep;

 public:
  using tag = RanF<G, H>;
  using elem = A;
  using core::Data<Rep>::Data;

  // From a generic callable: code is a C++ generic callable over the result
  // type (code(k) with k : Fn<A, App<G, B>> returns App<H, B>, for every B),
  // or, in instance code, a callable at the erased type (k : Fn<A, App<G,
  // core::Any>>, result App<H, core::Any>).
  template <class Code>
    requires Erased::GenericBody<Code, G, H, A>
  static Ran from(Code code) {
    return core::construct<Ran>(Gen::template make<A>(Erased::erase_body<G, H, A>(std::move(code))));
  }

  template <class GB>
  App<H, core::ElemOf<GB>> run(const Fn<A, GB>& k) const {
    return Gen::template run<A, core::ElemOf<GB>>(this->whnf(), k);
  }
  App<H, Any> run_any(const Fn<A, App<G, Any>>& k) const { return Gen::run_any(this->whnf(), k); }

  template <class B>
  Ran<G, H, B> map(const Fn<A, B>& f) const {
    if (this->evaluated()) return core::construct<Ran<G, H, B>>(Gen::map(this->whnf(), f));
    Ran self = *this;
    return Ran::from([self](const Fn<A, App<G, Any>>& k) { return self.run_any(k); }).map(f);
  }
};

template <class G, class H>
struct RanF {
  template <class A>
  using apply = Ran<G, H, A>;
};

// Builds a Ran from its body (see Ran::from); the template arguments are the
// type's: ran<G, H, A>([](auto k) { ... }).
template <class G, class H, class A, class Code>
  requires Erased::GenericBody<Code, G, H, A>
Ran<G, H, A> ran(Code code) {
  return Ran<G, H, A>::from(std::move(code));
}

template <class G, class H, class A, class GB>
App<H, core::ElemOf<GB>> runRan(const Ran<G, H, A>& r, const Fn<A, GB>& k) {
  return r.run(k);
}

// toRan<G, H>(s, t) = f ↦ s (fmap f t), for t : K b and a natural
// transformation s from K (G x) to H x written over x, e.g.
//   struct FromMaybe { template <class X> List<X> operator()(Maybe<List<X>> m) const; };
//   toRan<ListF, ListF>(FromMaybe{}, Just(3L))
// s is called at a hidden type of its own.  K is t's tag unless named third:
// toRan<G, H, K>(s, t).
template <class G, class H, class K = Erased::FromValue, class S, class KB,
          class Tag = Erased::TagOr<K, KB>, class B = core::ElemOf<Erased::Unlazy<KB>>>
  requires Data::Functor::IsFunctor<Tag>
Ran<G, H, B> toRan(S s, KB t) {
  using Hd = Erased::Hidden;
  return ran<G, H, B>([s = std::move(s), t = App<Tag, B>(std::move(t))](const Fn<B, App<G, Any>>& f) {
    return Erased::apply_natural<App<Tag, App<G, Hd>>, App<H, Hd>, App<H, Any>>(
        s, Data::Functor::Functor<Tag>::fmap(f, t));
  });
}

// fromRan s t = (s t) id, for a generic function s from K x to Ran G H x.
template <class G, class H, class S, class KGB>
auto fromRan(S s, KGB t) {
  using GB = core::ElemOf<KGB>;
  Ran<G, H, GB> r = s(std::move(t));
  return r.run(core::id<GB>());
}

// gran r = r id
template <class G, class H, class GA>
App<H, core::ElemOf<GA>> gran(const Ran<G, H, GA>& r) {
  return r.run(core::id<GA>());
}

// composeRan<O>(r) = k ↦ (r (decompose ∘ k)) id
template <class O, class F, class G, class H, class A>
Ran<Data::Functor::Composition::Composed<O, F, G>, H, A> composeRan(Ran<F, RanF<G, H>, A> r) {
  using C = Data::Functor::Composition::Composed<O, F, G>;
  using Comp = Data::Functor::Composition::Composition<O>;
  return ran<C, H, A>([r = std::move(r)](const Fn<A, App<C, Any>>& k) {
    Fn<A, App<F, App<G, Any>>> dk([k](Lazy<A> a) {
      return Comp::template decompose<F, G, Any>(App<C, Any>(k.call(std::move(a))));
    });
    Ran<G, H, App<G, Any>> inner = r.run(dk);
    return inner.run(core::id<App<G, Any>>());
  });
}

// decomposeRan r = k ↦ (j ↦ r (λx → compose (fmap j (k x)))); the partial
// application fmap j is formed once per inner run.
template <class O, class F, class G, class H, class A>
  requires Data::Functor::IsFunctor<F>
Ran<F, RanF<G, H>, A> decomposeRan(Ran<Data::Functor::Composition::Composed<O, F, G>, H, A> r) {
  using C = Data::Functor::Composition::Composed<O, F, G>;
  using Comp = Data::Functor::Composition::Composition<O>;
  using FAny = App<F, Any>;
  return ran<F, RanF<G, H>, A>([r = std::move(r)](const Fn<A, FAny>& k) {
    return App<RanF<G, H>, Any>(ran<G, H, Any>([r, k](const Fn<Any, App<G, Any>>& j) {
      Fn<FAny, App<F, App<G, Any>>> fmap_j(
          [j](const FAny& fb) { return Data::Functor::Functor<F>::fmap(j, fb); });
      return r.run_any(Fn<A, App<C, Any>>([k, fmap_j](Lazy<A> x) {
        return Comp::template compose<F, G, Any>(App<F, App<G, Any>>(fmap_j.call(k.call(std::move(x)))));
      }));
    }));
  });
}

// adjointToRan x = k ↦ Identity (rightAdjunct k x)
template <class U, class FA>
  requires Data::Functor::Adjunction::IsAdjunction<core::TagOf<FA>, U>
Ran<U, IdentityF, core::ElemOf<FA>> adjointToRan(FA x) {
  using F = core::TagOf<FA>;
  using A = core::ElemOf<FA>;
  using Adj = Data::Functor::Adjunction::Adjunction<F, U>;
  return ran<U, IdentityF, A>([x = std::move(x)](const Fn<A, App<U, Any>>& k) {
    return Data::Functor::Identity::identity(Adj::rightAdjunct(k).defer(Lazy<FA>(x)));
  });
}

// ranToAdjoint r = r unit
template <class F, class U, class A>
  requires Data::Functor::Adjunction::IsAdjunction<F, U>
App<F, A> ranToAdjoint(const Ran<U, IdentityF, A>& r) {
  using Adj = Data::Functor::Adjunction::Adjunction<F, U>;
  Fn<A, App<U, App<F, A>>> unit([](Lazy<A> a) { return Adj::unit(std::move(a)); });
  return App<F, A>(r.run(unit).run());
}

// ranToComposedAdjoint r = r unit
template <class F, class U, class H, class A>
  requires Data::Functor::Adjunction::IsAdjunction<F, U>
App<H, App<F, A>> ranToComposedAdjoint(const Ran<U, H, A>& r) {
  using Adj = Data::Functor::Adjunction::Adjunction<F, U>;
  Fn<A, App<U, App<F, A>>> unit([](Lazy<A> a) { return Adj::unit(std::move(a)); });
  return r.run(unit);
}

// composedAdjointToRan x = k ↦ fmap (rightAdjunct k) x
template <class U, class HFA>
  requires Data::Functor::IsFunctor<core::TagOf<HFA>> &&
           Data::Functor::Adjunction::IsAdjunction<core::TagOf<core::ElemOf<HFA>>, U>
auto composedAdjointToRan(HFA x) {
  using H = core::TagOf<HFA>;
  using FA = core::ElemOf<HFA>;
  using F = core::TagOf<FA>;
  using A = core::ElemOf<FA>;
  using Adj = Data::Functor::Adjunction::Adjunction<F, U>;
  return ran<U, H, A>([x = std::move(x)](const Fn<A, App<U, Any>>& k) {
    return Data::Functor::Functor<H>::fmap(Adj::rightAdjunct(k), x);
  });
}

// repToRan e a = k ↦ Identity (index (k a) e), k a once per run
template <class U, class A>
  requires Data::Functor::Rep::IsRepresentable<U>
Ran<U, IdentityF, A> repToRan(Lazy<Data::Functor::Rep::Rep<U>> e, Lazy<A> a) {
  using R = Data::Functor::Rep::Representable<U>;
  return ran<U, IdentityF, A>([e = std::move(e), a = std::move(a)](const Fn<A, App<U, Any>>& k) {
    App<U, Any> ka = k.defer(a);
    return Data::Functor::Identity::identity(
        core::delay<Any>([ka, e] { return R::index(ka).call(e); }));
  });
}

// The function λa → tabulate (λe → (e, a)).
template <class U, class A>
Fn<A, App<U, Data::Tuple::Pair<Data::Functor::Rep::Rep<U>, A>>> positioned() {
  using P = Data::Functor::Rep::Rep<U>;
  using R = Data::Functor::Rep::Representable<U>;
  return Fn<A, App<U, Data::Tuple::Pair<P, A>>>([](Lazy<A> a) {
    return R::tabulate(
        Fn<P, Data::Tuple::Pair<P, A>>([a](Lazy<P> e) { return Data::Tuple::pair(e, a); }));
  });
}

// ranToRep r = r (λa → tabulate (λe → (e, a)))
template <class U, class A>
  requires Data::Functor::Rep::IsRepresentable<U>
Data::Tuple::Pair<Data::Functor::Rep::Rep<U>, A> ranToRep(const Ran<U, IdentityF, A>& r) {
  using PA = Data::Tuple::Pair<Data::Functor::Rep::Rep<U>, A>;
  return PA(r.run(positioned<U, A>()).run());
}

template <class U, class H, class A>
  requires Data::Functor::Rep::IsRepresentable<U>
App<H, Data::Tuple::Pair<Data::Functor::Rep::Rep<U>, A>> ranToComposedRep(const Ran<U, H, A>& r) {
  return r.run(positioned<U, A>());
}

// composedRepToRan x = k ↦ fmap (λ(e, a) → index (k a) e) x; each pair is
// taken apart when its element is demanded.
template <class U, class HP>
  requires Data::Functor::IsFunctor<core::TagOf<HP>> && Data::Functor::Rep::IsRepresentable<U>
auto composedRepToRan(HP x) {
  using H = core::TagOf<HP>;
  using P = core::ElemOf<HP>;
  using E = Data::Functor::Rep::Rep<U>;
  using A = core::ElemOf<P>;
  using R = Data::Functor::Rep::Representable<U>;
  return ran<U, H, A>([x = std::move(x)](const Fn<A, App<U, Any>>& k) {
    return Data::Functor::Functor<H>::fmap(Fn<P, Any>([k](Lazy<P> p) {
      return core::delay<Any>([k, p] {
        P q(p);
        return R::index(App<U, Any>(k.call(Data::Tuple::snd(q)))).call(Lazy<E>(Data::Tuple::fst(q)));
      });
    }), x);
  });
}

}  // namespace Data::Functor::Kan::Ran

template <class G, class H>
struct Data::Functor::Functor<Data::Functor::Kan::Ran::RanF<G, H>> {
  template <class A, class B>
  static Kan::Ran::Ran<G, H, B> fmap(Fn<A, B> f, Kan::Ran::Ran<G, H, A> r) {
    return r.map(f);
  }
  // a <$ r = k ↦ r (λ_ → v), v = k a once per run
  template <class A, class B>
  static Kan::Ran::Ran<G, H, A> replace(Lazy<A> a, Kan::Ran::Ran<G, H, B> r) {
    return Kan::Ran::ran<G, H, A>(
        [a = std::move(a), r = std::move(r)](const Fn<A, App<G, core::Any>>& k) {
          return r.run_any(core::const_<B>(k.defer(a)));
        });
  }
};
