// The Applicative and Alternative classes.
//
//   Applicative (superclass Functor): pure, ap (<*>), liftA2, seqR (*>), seqL (<*)
//   Alternative (superclass Applicative): empty, orElse (<|>), some, many
//
// Minimal definitions: pure and one of ap / liftA2; empty and orElse.
#pragma once

#include <utility>

#include "Core/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/List/Type.hpp"

namespace Control::Applicative {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;
using Data::Functor::Functor;

template <class F>
struct Applicative;

// Whether the instance defines the operation itself (Core/Class.hpp).
template <class F>
concept DefinesAp = CORE_DEFINES(ap, Applicative<F>);
template <class F>
concept DefinesLiftA2 = CORE_DEFINES(liftA2, Applicative<F>);

// An instance with its minimal definition: pure and one of ap / liftA2.
template <class F>
concept IsApplicative = requires { sizeof(Applicative<F>); } && (DefinesAp<F> || DefinesLiftA2<F>);

template <class F>
struct ApplicativeDefaults {
  using functor = Functor<F>;

  static core::detail::Defaulted ap(core::detail::DefaultProbe);
  static core::detail::Defaulted liftA2(core::detail::DefaultProbe);

  // ff <*> fx = liftA2 id ff fx
  template <class FF, class FA>
  static App<F, typename ElemOf<FF>::result_type> ap(FF ff, FA fa) {
    static_assert(DefinesAp<F> || DefinesLiftA2<F>, "Applicative instance: define ap or liftA2");
    using FnT = ElemOf<FF>;
    return Applicative<F>::liftA2(core::id<FnT>(), std::move(ff), std::move(fa));
  }
  // liftA2 f x y = fmap f x <*> y
  template <class A, class B, class C, class FA, class FB>
  static App<F, C> liftA2(Fn<A, Fn<B, C>> f, FA x, FB y) {
    static_assert(DefinesAp<F> || DefinesLiftA2<F>, "Applicative instance: define ap or liftA2");
    return Applicative<F>::ap(Functor<F>::fmap(std::move(f), std::move(x)), std::move(y));
  }
  // a *> b = (id <$ a) <*> b
  template <class FA, class FB>
  static App<F, ElemOf<FB>> seqR(FA a, FB b) {
    using B = ElemOf<FB>;
    return Applicative<F>::ap(Functor<F>::replace(Lazy<Fn<B, B>>(core::id<B>()), std::move(a)),
                              std::move(b));
  }
  // a <* b = liftA2 const a b
  template <class FA, class FB>
  static App<F, ElemOf<FA>> seqL(FA a, FB b) {
    using A = ElemOf<FA>;
    using B = ElemOf<FB>;
    return Applicative<F>::liftA2(Fn<A, Fn<B, A>>([](Lazy<A> x) { return core::const_<B>(x); }),
                                  std::move(a), std::move(b));
  }
};

template <class F>
struct Alternative;

template <class F>
concept IsAlternative = requires { sizeof(Alternative<F>); };

// The cons function used by some/many.
template <class A>
Fn<A, Fn<Data::List::List<A>, Data::List::List<A>>> cons_fn() {
  using L = Data::List::List<A>;
  return Fn<A, Fn<L, L>>(
      [](Lazy<A> a) { return Fn<L, L>([a](Lazy<L> as) { return L::cons(a, L(as)); }); });
}

template <class F>
struct AlternativeDefaults {
  using applicative = Applicative<F>;

  // some v = (:) <$> v <*> many v;  many v = some v <|> pure []
  // The two values refer to each other through one shared cell.
  template <class FA>
  static App<F, Data::List::List<ElemOf<FA>>> some(FA v) {
    using A = ElemOf<FA>;
    using FL = App<F, Data::List::List<A>>;
    FL m = Alternative<F>::many(v);
    return Applicative<F>::liftA2(cons_fn<A>(), std::move(v), std::move(m));
  }
  template <class FA>
  static App<F, Data::List::List<ElemOf<FA>>> many(FA v) {
    using A = ElemOf<FA>;
    using FL = App<F, Data::List::List<A>>;
    return FL(core::fix<FL>([v](Lazy<FL> self) -> FL {
      FL some_v = Applicative<F>::liftA2(cons_fn<A>(), v, FL(self));
      return Alternative<F>::orElse(std::move(some_v),
                                    Applicative<F>::pure(Lazy<Data::List::List<A>>(Data::List::List<A>())));
    }));
  }
};

// ---------------------------------------------------------------------------
// Free functions: the instance is found from the argument's type.

template <class F, class A>
  requires IsApplicative<F>
App<F, A> pure(Lazy<A> a) {
  return Applicative<F>::pure(std::move(a));
}
template <class FF, class FA>
  requires IsApplicative<TagOf<FA>>
auto ap(FF ff, FA fa) {
  return Applicative<TagOf<FA>>::ap(std::move(ff), std::move(fa));
}
template <class A, class B, class C, class FA, class FB>
  requires IsApplicative<TagOf<FA>>
auto liftA2(Fn<A, Fn<B, C>> f, FA x, FB y) {
  return Applicative<TagOf<FA>>::liftA2(std::move(f), std::move(x), std::move(y));
}
template <class FA, class FB>
  requires IsApplicative<TagOf<FA>>
auto seqR(FA a, FB b) {
  return Applicative<TagOf<FA>>::seqR(std::move(a), std::move(b));
}
template <class FA, class FB>
  requires IsApplicative<TagOf<FA>>
auto seqL(FA a, FB b) {
  return Applicative<TagOf<FA>>::seqL(std::move(a), std::move(b));
}
template <class F, class A>
  requires IsAlternative<F>
App<F, A> empty() {
  return Alternative<F>::template empty<A>();
}
template <class FA>
  requires IsAlternative<TagOf<FA>>
FA orElse(FA a, FA b) {
  return Alternative<TagOf<FA>>::orElse(std::move(a), std::move(b));
}
template <class FA>
  requires IsAlternative<TagOf<FA>>
auto some(FA v) {
  return Alternative<TagOf<FA>>::some(std::move(v));
}
template <class FA>
  requires IsAlternative<TagOf<FA>>
auto many(FA v) {
  return Alternative<TagOf<FA>>::many(std::move(v));
}

}  // namespace Control::Applicative
