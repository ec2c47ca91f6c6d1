// Contravariant representable functors: consumers that are, up to
// isomorphism, functions from their element type into a fixed answer type.
//
// The class Representable<F> of this namespace (not the covariant
// Data::Functor::Rep::Representable) has four slots, in order:
//   contravariant      the Contravariant record of F
//   tabulate           Fn<A, Rep<F>> -> App<F, A>
//   index              App<F, A> -> Fn<A, Rep<F>>     (curried: `index x` is
//                                                      formed once, then asked
//                                                      about many elements)
//   contramapWithRep   Fn<B, Either<A, Rep<F>>> -> App<F, A> -> App<F, B>
// plus the answer type `rep` (written Rep<F>).  tabulate and index are
// inverse.  contramapWithRep h x answers for b as x answers for a when h b is
// Left a, and answers r itself when h b is Right r; its default
// (RepresentableDefaults) is
//   contramapWithRep h x = tabulate (b ↦ either (index x) id (h b)).
//
// Instances: Op r (answers r), Predicate (answers bool), Proxy and U1
// (answer ()), and the products Product f g and f :*: g of two
// representable consumers (answers: pairs of both sides' answers).
#pragma once

#include <utility>
#include <variant>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Either.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Contravariant.hpp"
#include "Data/Functor/Product.hpp"
#include "Data/Generics.hpp"
#include "Data/Profunctor.hpp"
#include "Data/Proxy.hpp"
#include "Data/Tuple.hpp"

namespace Data::Functor::Contravariant::Rep {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;
using Data::Either::Either;
using Data::Functor::Contravariant::Contravariant;
using Data::Tuple::Pair;

// The answer of the consumers that answer nothing.
using Unit = std::monostate;

template <class F>
struct Representable;

template <class F>
concept IsRepresentable =
    requires { sizeof(Representable<F>); } && requires { typename Representable<F>::rep; };

template <class F>
using Rep = typename Representable<F>::rep;

template <class F>
struct RepresentableDefaults {
  using contravariant = Contravariant<F>;

  // contramapWithRep h x = tabulate (b ↦ either (index x) id (h b))
  template <class B, class E, class FA>
  static App<F, B> contramapWithRep(Fn<B, E> h, FA x) {
    using R = Representable<F>;
    auto ix = R::index(std::move(x));
    return R::tabulate(Fn<B, Rep<F>>([h, ix](Lazy<B> b) -> Lazy<Rep<F>> {
      E e = h(b);
      return e.isLeft() ? ix.call(e.fromLeft()) : e.fromRight();
    }));
  }
};

// ---------------------------------------------------------------------------
// Free functions

template <class F, class A>
  requires IsRepresentable<F>
App<F, A> tabulate(Fn<A, Rep<F>> h) {
  return Representable<F>::tabulate(std::move(h));
}

// index x: the consumer as a function of its input.
template <class FA>
  requires IsRepresentable<TagOf<FA>>
Fn<ElemOf<FA>, Rep<TagOf<FA>>> index(FA x) {
  return Representable<TagOf<FA>>::index(std::move(x));
}

// index x a
template <class FA>
  requires IsRepresentable<TagOf<FA>>
Lazy<Rep<TagOf<FA>>> index(FA x, Lazy<ElemOf<FA>> a) {
  return Representable<TagOf<FA>>::index(std::move(x)).call(std::move(a));
}

template <class B, class E, class FA>
  requires IsRepresentable<TagOf<FA>>
App<TagOf<FA>, B> contramapWithRep(Fn<B, E> h, FA x) {
  return Representable<TagOf<FA>>::contramapWithRep(std::move(h), std::move(x));
}

// contramapRep g x = tabulate (index x ∘ g)
template <class B, class A, class FA>
  requires IsRepresentable<TagOf<FA>>
App<TagOf<FA>, B> contramapRep(Fn<B, A> g, FA x) {
  using R = Representable<TagOf<FA>>;
  return R::tabulate(core::compose(R::index(std::move(x)), g));
}

// dimap tabulate (fmap index) : p (f a) (h (g b)) -> p (a -> Rep f) (h (b -> Rep g)),
// tabulate of F on the input side, index of G under H's fmap on the output.
template <class F, class G, class P, class H, class A, class B>
  requires IsRepresentable<F> && IsRepresentable<G>
auto tabulated(Data::Profunctor::App2<P, App<F, A>, App<H, App<G, B>>> p) {
  Fn<Fn<A, Rep<F>>, App<F, A>> tab([](const Fn<A, Rep<F>>& h) { return Representable<F>::tabulate(h); });
  Fn<App<H, App<G, B>>, App<H, Fn<B, Rep<G>>>> idx([](const App<H, App<G, B>>& x) {
    return Data::Functor::Functor<H>::fmap(
        Fn<App<G, B>, Fn<B, Rep<G>>>([](const App<G, B>& t) { return Representable<G>::index(t); }), x);
  });
  return Data::Profunctor::Profunctor<P>::dimap(tab, idx, std::move(p));
}

namespace detail {

// The consumers that wrap a function a -> r (Op r, Predicate): T's cell is
// the function's cell.
template <class T, class R>
struct FunctionRep {
  using rep = R;
  template <class A>
  using Fa = App<T, A>;

  template <class A>
  static Fa<A> tabulate(Fn<A, R> h) {
    return Fa<A>(std::move(h).take_cell());
  }
  template <class A>
  static Fn<A, R> index(Fa<A> x) {
    return Fn<A, R>(std::move(x).take_cell());
  }
  // b ↦ x a when h b is Left a, r when it is Right r.
  template <class B, class A>
  static Fa<B> contramapWithRep(Fn<B, Either<A, R>> h, Fa<A> x) {
    Fn<A, R> f = index(std::move(x));
    return tabulate(Fn<B, R>([h, f](Lazy<B> b) -> Lazy<R> {
      Either<A, R> e = h(b);
      return e.isLeft() ? f.call(e.fromLeft()) : e.fromRight();
    }));
  }
};

// The consumers of nothing (Proxy, U1): h is never called; index and
// contramapWithRep evaluate the value they are given.
template <class T>
struct NothingRep {
  using rep = Unit;
  template <class A>
  using Fa = App<T, A>;

  template <class A>
  static Fa<A> tabulate(const Fn<A, Unit>&) {
    return {};
  }
  template <class A>
  static Fn<A, Unit> index(Fa<A> x) {
    return Fn<A, Unit>([x](Lazy<A>) {
      x.whnf();
      return Unit{};
    });
  }
  template <class B, class A>
  static Fa<B> contramapWithRep(const Fn<B, Either<A, Unit>>&, Fa<A> x) {
    return Fa<B>(core::delay<Fa<B>>([x]() -> Fa<B> {
      x.whnf();
      return {};
    }));
  }
};

// The products of two consumers (Product f g, f :*: g): answers are pairs.
// Make builds the product from its halves; the halves are read with
// first() and second(), which force the product.
template <class F, class G, class T, class Make>
struct PairedRep {
  using RF = Representable<F>;
  using RG = Representable<G>;
  using rep = Pair<Rep<F>, Rep<G>>;
  template <class A>
  using Fa = App<T, A>;

  // Pair (tabulate (fst ∘ h)) (tabulate (snd ∘ h)): each half forces h a
  // when it is asked.
  template <class A>
  static Fa<A> tabulate(Fn<A, rep> h) {
    Fn<A, Rep<F>> first([h](Lazy<A> a) { return h(a).first(); });
    Fn<A, Rep<G>> second([h](Lazy<A> a) { return h(a).second(); });
    return Make{}(RF::tabulate(std::move(first)), RG::tabulate(std::move(second)));
  }
  // Forces the product when asked; both answers computed on demand.
  template <class A>
  static Fn<A, rep> index(Fa<A> x) {
    return Fn<A, rep>([x](Lazy<A> a) {
      x.whnf();
      Lazy<Rep<F>> r1 = core::delay<Rep<F>>([x, a] { return RF::index(x.first()).call(a); });
      Lazy<Rep<G>> r2 = core::delay<Rep<G>>([x, a] { return RG::index(x.second()).call(a); });
      return Data::Tuple::pair(std::move(r1), std::move(r2));
    });
  }
  // Each half answers for Left a as before, and with its own component of
  // r for Right r (r taken apart only when that component is needed).
  template <class B, class A>
  static Fa<B> contramapWithRep(Fn<B, Either<A, rep>> h, Fa<A> x) {
    return Fa<B>(core::delay<Fa<B>>([h, x] {
      x.whnf();
      return Make{}(RF::contramapWithRep(side<B, A, Rep<F>>(h, Data::Tuple::fst), x.first()),
                    RG::contramapWithRep(side<B, A, Rep<G>>(h, Data::Tuple::snd), x.second()));
    }));
  }

 private:
  // b ↦ h b with Right r narrowed to Right (sel r), r taken apart when the
  // narrowed answer is demanded; a Left is passed on as the same value.
  template <class B, class A, class S, class Sel>
  static Fn<B, Either<A, S>> side(Fn<B, Either<A, rep>> h, Sel sel) {
    return Fn<B, Either<A, S>>([h, sel](Lazy<B> b) {
      Either<A, rep> e = h(b);
      if (e.isLeft()) return Either<A, S>(e.cell_ref());
      Lazy<rep> r = e.fromRight();
      return Either<A, S>::right(core::delay<S>([r, sel] { return sel(r.force()); }));
    });
  }
};

struct MakeProduct {
  template <class FA, class GA>
  auto operator()(FA x, GA y) const {
    return Data::Functor::Product::Pair(std::move(x), std::move(y));
  }
};
struct MakeProd1 {
  template <class FA, class GA>
  auto operator()(FA x, GA y) const {
    return Data::Generics::prod1(std::move(x), std::move(y));
  }
};

}  // namespace detail

}  // namespace Data::Functor::Contravariant::Rep

// ---------------------------------------------------------------------------
// Instances

template <class R>
struct Data::Functor::Contravariant::Rep::Representable<Data::Functor::Contravariant::OpF<R>>
    : detail::FunctionRep<OpF<R>, R> {
  using contravariant = Contravariant<OpF<R>>;
};

template <>
struct Data::Functor::Contravariant::Rep::Representable<Data::Functor::Contravariant::PredicateF>
    : detail::FunctionRep<PredicateF, bool> {
  using contravariant = Contravariant<PredicateF>;
};

template <>
struct Data::Functor::Contravariant::Rep::Representable<Data::Proxy::ProxyF>
    : detail::NothingRep<Data::Proxy::ProxyF> {
  using contravariant = Contravariant<Data::Proxy::ProxyF>;
};

template <>
struct Data::Functor::Contravariant::Rep::Representable<Data::Generics::U1F>
    : detail::NothingRep<Data::Generics::U1F> {
  using contravariant = Contravariant<Data::Generics::U1F>;
};

template <class F, class G>
  requires Data::Functor::Contravariant::Rep::IsRepresentable<F> &&
           Data::Functor::Contravariant::Rep::IsRepresentable<G>
struct Data::Functor::Contravariant::Rep::Representable<Data::Functor::Product::ProductF<F, G>>
    : detail::PairedRep<F, G, Data::Functor::Product::ProductF<F, G>, detail::MakeProduct> {
  using contravariant = Contravariant<Data::Functor::Product::ProductF<F, G>>;
};

template <class F, class G>
  requires Data::Functor::Contravariant::Rep::IsRepresentable<F> &&
           Data::Functor::Contravariant::Rep::IsRepresentable<G>
struct Data::Functor::Contravariant::Rep::Representable<Data::Generics::Prod1F<F, G>>
    : detail::PairedRep<F, G, Data::Generics::Prod1F<F, G>, detail::MakeProd1> {
  using contravariant = Contravariant<Data::Generics::Prod1F<F, G>>;
};
