// Representable functors: the class, its derived operations, the Co wrapper
// and the instances for the base functors.  Data/Functor/Rep.hpp gathers
// these with the instances for the other standard types.
//
// Representable functors are functors isomorphic to functions from a fixed
// index type, used as lazily filled tables.
//
// The class Representable<F> has three slots, in order: the Distributive
// record (`using distributive = ...`), `tabulate` and `index`, plus the
// associated position type `rep` (written Rep<F>).
//
//   tabulate : Fn<Rep<F>, A> -> App<F, A>
//   index    : App<F, A> -> Fn<Rep<F>, A>       (curried: `index x` is formed
//                                                once and then read at many
//                                                positions)
//
// Positions are lazy values: an instance forces a position only when it
// needs to look at it.  On this pair the module builds derived operations
// (fmapRep, bindRep, mfixRep, ...) that give any representable functor its
// functor, applicative, monad, reader, distributive and comonad behaviour
// position by position, and the wrapper Co that turns them into instances.
#pragma once

#include <utility>
#include <variant>

#include "Control/Applicative.hpp"
#include "Control/Comonad.hpp"
#include "Control/Comonad/Trans/Class.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Reader/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Distributive.hpp"
#include "Data/Either.hpp"
#include "Data/Foldable.hpp"
#include "Data/Function.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Functor/Compose.hpp"
#include "Data/Functor/Extend.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/Functor/Product.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Profunctor.hpp"
#include "Data/Proxy.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Data/Traversable.hpp"
#include "Data/Tuple.hpp"
#include "Data/Void.hpp"

namespace Data::Functor::Rep {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;

template <class F>
struct Representable;

// An instance: tabulate, index and the position type rep.
template <class F>
concept IsRepresentable =
    requires { sizeof(Representable<F>); } && requires { typename Representable<F>::rep; };

// The position type of a representable functor.
template <class F>
using Rep = typename Representable<F>::rep;

template <class F, class A>
  requires IsRepresentable<F>
App<F, A> tabulate(Fn<Rep<F>, A> h) {
  return Representable<F>::tabulate(std::move(h));
}

// index x: the table as a function of positions.
template <class FA>
  requires IsRepresentable<TagOf<FA>>
auto index(FA x) {
  return Representable<TagOf<FA>>::index(std::move(x));
}

// index x i
template <class FA>
  requires IsRepresentable<TagOf<FA>>
Lazy<ElemOf<FA>> index(FA x, Lazy<Rep<TagOf<FA>>> i) {
  return Representable<TagOf<FA>>::index(std::move(x)).call(std::move(i));
}

// ---------------------------------------------------------------------------
// Derived operations.  Each returns one tabulate; entries are computed when
// that tabulate computes them.  `index x` of every table argument is formed
// once per call and shared by all positions.

template <class FA, class B>
  requires IsRepresentable<TagOf<FA>>
App<TagOf<FA>, B> fmapRep(Fn<ElemOf<FA>, B> g, FA x) {
  using F = TagOf<FA>;
  using R = Representable<F>;
  auto ix = R::index(std::move(x));
  return R::tabulate(Fn<Rep<F>, B>([ix, g](Lazy<Rep<F>> i) { return g.call(ix.call(std::move(i))); }));
}

// The same value at every position.
template <class F, class A>
  requires IsRepresentable<F>
App<F, A> pureRep(Lazy<A> v) {
  return Representable<F>::tabulate(core::const_<Rep<F>>(std::move(v)));
}

template <class FF, class FA>
  requires IsRepresentable<TagOf<FA>>
App<TagOf<FA>, typename ElemOf<FF>::result_type> apRep(FF ff, FA fa) {
  using F = TagOf<FA>;
  using R = Representable<F>;
  using B = typename ElemOf<FF>::result_type;
  auto iff = R::index(std::move(ff));
  auto ifa = R::index(std::move(fa));
  return R::tabulate(Fn<Rep<F>, B>([iff, ifa](Lazy<Rep<F>> i) {
    return iff.call(i).force().call(ifa.call(i));
  }));
}

template <class A, class B, class C, class FA, class FB>
  requires IsRepresentable<TagOf<FA>>
App<TagOf<FA>, C> mzipWithRep(Fn<A, Fn<B, C>> g, FA fa, FB fb) {
  using F = TagOf<FA>;
  using R = Representable<F>;
  auto ia = R::index(std::move(fa));
  auto ib = R::index(std::move(fb));
  return R::tabulate(Fn<Rep<F>, C>([g, ia, ib](Lazy<Rep<F>> i) {
    return g.call(ia.call(i)).force().call(ib.call(i));
  }));
}

template <class A, class B, class C, class FA, class FB>
App<TagOf<FA>, C> liftR2(Fn<A, Fn<B, C>> g, FA fa, FB fb) {
  return mzipWithRep(std::move(g), std::move(fa), std::move(fb));
}

template <class A, class B, class C, class D, class FA, class FB, class FC>
  requires IsRepresentable<TagOf<FA>>
App<TagOf<FA>, D> liftR3(Fn<A, Fn<B, Fn<C, D>>> g, FA fa, FB fb, FC fc) {
  using F = TagOf<FA>;
  using R = Representable<F>;
  auto ia = R::index(std::move(fa));
  auto ib = R::index(std::move(fb));
  auto ic = R::index(std::move(fc));
  return R::tabulate(Fn<Rep<F>, D>([g, ia, ib, ic](Lazy<Rep<F>> i) {
    return g.call(ia.call(i)).force().call(ib.call(i)).force().call(ic.call(i));
  }));
}

// The diagonal: position i of the table that k makes from position i of m.
template <class FA, class A, class FB>
  requires IsRepresentable<TagOf<FA>>
FB bindRep(FA m, Fn<A, FB> k) {
  using F = TagOf<FA>;
  using R = Representable<F>;
  using B = ElemOf<FB>;
  auto im = R::index(std::move(m));
  return R::tabulate(Fn<Rep<F>, B>([im, k](Lazy<Rep<F>> i) {
    return R::index(FB(k.call(im.call(i)))).call(i);
  }));
}

// Position i holds the value v_i = index (g v_i) i, one cell per position.
// A position whose value demands itself raises "<<loop>>".
template <class F, class A>
  requires IsRepresentable<F>
App<F, A> mfixRep(Fn<A, App<F, A>> g) {
  using R = Representable<F>;
  return R::tabulate(Fn<Rep<F>, A>([g](Lazy<Rep<F>> i) {
    return core::fix<A>([g, i](Lazy<A> self) { return R::index(App<F, A>(g.call(self))).call(i); });
  }));
}

// Every position holds itself.
template <class F>
  requires IsRepresentable<F>
App<F, Rep<F>> askRep() {
  return Representable<F>::tabulate(core::id<Rep<F>>());
}

template <class FA>
  requires IsRepresentable<TagOf<FA>>
FA localRep(Fn<Rep<TagOf<FA>>, Rep<TagOf<FA>>> h, FA m) {
  using F = TagOf<FA>;
  using R = Representable<F>;
  auto im = R::index(std::move(m));
  return R::tabulate(
      Fn<Rep<F>, ElemOf<FA>>([h, im](Lazy<Rep<F>> i) { return im.call(h.defer(std::move(i))); }));
}

// w (f a) -> f (w a), with the Functor record of w.
template <class F, class WFA>
  requires IsRepresentable<F>
auto distributeRep(WFA wf) {
  using W = TagOf<WFA>;
  using FA = ElemOf<WFA>;
  using A = ElemOf<FA>;
  using R = Representable<F>;
  using WA = App<W, A>;
  return R::tabulate(Fn<Rep<F>, WA>([wf](Lazy<Rep<F>> i) {
    return Functor<W>::fmap(Fn<FA, A>([i](const FA& x) { return R::index(x).call(i); }), wf);
  }));
}

template <class A, class FB, class WA>
auto collectRep(Fn<A, FB> g, WA wa) {
  using W = TagOf<WA>;
  using F = TagOf<FB>;
  using B = ElemOf<FB>;
  using R = Representable<F>;
  return R::tabulate(Fn<Rep<F>, App<W, B>>([g, wa](Lazy<Rep<F>> i) {
    return Functor<W>::fmap(Fn<A, B>([g, i](Lazy<A> x) { return R::index(FB(g.call(x))).call(i); }), wa);
  }));
}

template <class FA>
  requires IsRepresentable<TagOf<FA>>
App<TagOf<FA>, FA> duplicateRepBy(Fn<Rep<TagOf<FA>>, Fn<Rep<TagOf<FA>>, Rep<TagOf<FA>>>> plus,
                                   FA w) {
  using F = TagOf<FA>;
  using P = Rep<F>;
  using R = Representable<F>;
  using A = ElemOf<FA>;
  auto iw = R::index(std::move(w));
  return R::tabulate(Fn<P, FA>([plus, iw](Lazy<P> p) {
    Fn<P, P> plus_p = plus.call(p).force();
    return R::tabulate(Fn<P, A>([plus_p, iw](Lazy<P> q) { return iw.call(plus_p.defer(q)); }));
  }));
}

template <class FA, class C>
  requires IsRepresentable<TagOf<FA>>
App<TagOf<FA>, C> extendRepBy(Fn<Rep<TagOf<FA>>, Fn<Rep<TagOf<FA>>, Rep<TagOf<FA>>>> plus,
                               Fn<FA, C> g, FA w) {
  using F = TagOf<FA>;
  using P = Rep<F>;
  using R = Representable<F>;
  using A = ElemOf<FA>;
  auto iw = R::index(std::move(w));
  return R::tabulate(Fn<P, C>([plus, g, iw](Lazy<P> p) {
    Fn<P, P> plus_p = plus.call(p).force();
    return g.call(R::tabulate(Fn<P, A>([plus_p, iw](Lazy<P> q) { return iw.call(plus_p.defer(q)); })));
  }));
}

// The element at the given position (position first, table second).
template <class FA>
  requires IsRepresentable<TagOf<FA>>
Lazy<ElemOf<FA>> extractRepBy(Lazy<Rep<TagOf<FA>>> z, FA w) {
  return Representable<TagOf<FA>>::index(std::move(w)).call(std::move(z));
}

// The combining function of a Semigroup / Monoid record, as a curried Fn.
template <class Sg, class P>
Fn<P, Fn<P, P>> combining() {
  return Fn<P, Fn<P, P>>([](Lazy<P> p) {
    return Fn<P, P>([p](Lazy<P> q) { return Sg::sappend(p, std::move(q)); });
  });
}
template <class Mn, class P>
Fn<P, Fn<P, P>> appending() {
  return Fn<P, Fn<P, P>>([](Lazy<P> p) {
    return Fn<P, P>([p](Lazy<P> q) { return Mn::mappend(p, std::move(q)); });
  });
}

// With the given Semigroup record of the positions.
template <class Sg, class FA>
App<TagOf<FA>, FA> duplicatedRep(FA w) {
  return duplicateRepBy(combining<Sg, Rep<TagOf<FA>>>(), std::move(w));
}
template <class Sg, class FA, class C>
App<TagOf<FA>, C> extendedRep(Fn<FA, C> g, FA w) {
  return extendRepBy(combining<Sg, Rep<TagOf<FA>>>(), std::move(g), std::move(w));
}
// With the given Monoid record of the positions.
template <class Mn, class FA>
App<TagOf<FA>, FA> duplicateRep(FA w) {
  return duplicateRepBy(appending<Mn, Rep<TagOf<FA>>>(), std::move(w));
}
template <class Mn, class FA, class C>
App<TagOf<FA>, C> extendRep(Fn<FA, C> g, FA w) {
  return extendRepBy(appending<Mn, Rep<TagOf<FA>>>(), std::move(g), std::move(w));
}
template <class Mn, class FA>
  requires IsRepresentable<TagOf<FA>>
Lazy<ElemOf<FA>> extractRep(FA w) {
  return Representable<TagOf<FA>>::index(std::move(w)).call(Mn::mempty());
}

template <class FA, class B>
  requires IsRepresentable<TagOf<FA>>
App<TagOf<FA>, B> imapRep(Fn<Rep<TagOf<FA>>, Fn<ElemOf<FA>, B>> g, FA w) {
  using F = TagOf<FA>;
  using R = Representable<F>;
  auto iw = R::index(std::move(w));
  return R::tabulate(Fn<Rep<F>, B>([g, iw](Lazy<Rep<F>> i) { return g.call(i).force().call(iw.call(i)); }));
}

// ---------------------------------------------------------------------------
// WrappedRep: a position of h as a value of its own.

template <class H>
struct WrappedRep {
  Lazy<Rep<H>> rep;
};

template <class H>
Lazy<Rep<H>> unwrapRep(const WrappedRep<H>& w) {
  return w.rep;
}

// ---------------------------------------------------------------------------
// Co: a wrapper that carries the derived operations as class instances.
// It shares the wrapped value's cell: wrapping and unwrapping copy nothing.

template <class F>
struct CoF;

template <class F, class A>
class Co : public core::Data<core::Repr<App<F, A>>> {
 public:
  using tag = CoF<F>;
  using elem = A;
  using core::Data<core::Repr<App<F, A>>>::Data;
  explicit Co(App<F, A> x) : core::Data<core::Repr<App<F, A>>>(std::move(x).take_cell()) {}
};

template <class F>
struct CoF {
  template <class A>
  using apply = Co<F, A>;
};

template <class F, class A>
App<F, A> unCo(Co<F, A> c) {
  return App<F, A>(std::move(c).take_cell());
}

// The transformer tag: CoTrans applied to W is CoF<W>.
struct CoTrans {
  template <class W>
  using apply = CoF<W>;
};

}  // namespace Data::Functor::Rep

// ---------------------------------------------------------------------------
// Co's instances

template <class F>
  requires Data::Functor::IsFunctor<F>
struct Data::Functor::Functor<Data::Functor::Rep::CoF<F>> {
  template <class A, class B>
  static Rep::Co<F, B> fmap(Fn<A, B> g, Rep::Co<F, A> x) {
    return Rep::Co<F, B>(Functor<F>::fmap(std::move(g), Rep::unCo(std::move(x))));
  }
  template <class A, class B>
  static Rep::Co<F, A> replace(Lazy<A> a, Rep::Co<F, B> x) {
    return Rep::Co<F, A>(Functor<F>::replace(std::move(a), Rep::unCo(std::move(x))));
  }
};

template <class F>
  requires Data::Functor::Rep::IsRepresentable<F>
struct Data::Functor::Rep::Representable<Data::Functor::Rep::CoF<F>> {
  using rep = Rep<F>;
  template <class A>
  static Co<F, A> tabulate(Fn<rep, A> h) {
    return Co<F, A>(Representable<F>::tabulate(std::move(h)));
  }
  template <class A>
  static Fn<rep, A> index(Co<F, A> x) {
    return Representable<F>::index(unCo(std::move(x)));
  }
};

namespace Data::Functor::Rep::detail {

// x *> y and x >> y read y at every position; x is never evaluated.
template <class F, class A, class B>
Co<F, B> second(const Co<F, A>&, Co<F, B> y) {
  using R = Representable<CoF<F>>;
  auto iy = R::index(std::move(y));
  return R::tabulate(Fn<Rep<F>, B>([iy](Lazy<Rep<F>> i) { return iy.call(std::move(i)); }));
}

template <class F, class A, class B>
Co<F, A> first(Co<F, A> x, const Co<F, B>& y) {
  using Fa = Data::Functor::Functor<CoF<F>>;
  return apRep(Fa::fmap(Fn<A, Fn<B, A>>([](Lazy<A> a) { return core::const_<B>(a); }), std::move(x)), y);
}

// join m = tabulate (i ↦ index (index m i) i)
template <class F, class A>
Co<F, A> join(Co<F, Co<F, A>> m) {
  using R = Representable<CoF<F>>;
  auto im = R::index(std::move(m));
  return R::tabulate(Fn<Rep<F>, A>([im](Lazy<Rep<F>> i) {
    return R::index(Co<F, A>(im.call(i))).call(i);
  }));
}

}  // namespace Data::Functor::Rep::detail

template <class F>
  requires Data::Functor::Rep::IsRepresentable<F>
struct Control::Applicative::Applicative<Data::Functor::Rep::CoF<F>> {
  using functor = Data::Functor::Functor<Data::Functor::Rep::CoF<F>>;
  template <class A>
  using Co = Data::Functor::Rep::Co<F, A>;

  template <class A>
  static Co<A> pure(Lazy<A> a) {
    return Data::Functor::Rep::pureRep<Data::Functor::Rep::CoF<F>>(std::move(a));
  }
  template <class A, class B>
  static Co<B> ap(Co<Fn<A, B>> ff, Co<A> fa) {
    return Data::Functor::Rep::apRep(std::move(ff), std::move(fa));
  }
  // liftA2 g x y = apRep (fmap g x) y
  template <class A, class B, class C>
  static Co<C> liftA2(Fn<A, Fn<B, C>> g, Co<A> x, Co<B> y) {
    return Data::Functor::Rep::apRep(functor::fmap(std::move(g), std::move(x)), std::move(y));
  }
  // x *> y = apRep (id <$ x) y
  template <class A, class B>
  static Co<B> seqR(Co<A> x, Co<B> y) {
    return Data::Functor::Rep::apRep(functor::replace(Lazy<Fn<B, B>>(core::id<B>()), std::move(x)),
                                     std::move(y));
  }
  // x <* y = apRep (fmap const x) y
  template <class A, class B>
  static Co<A> seqL(Co<A> x, Co<B> y) {
    return Data::Functor::Rep::detail::first(std::move(x), y);
  }
};

template <class F>
  requires Data::Functor::Rep::IsRepresentable<F>
struct Data::Functor::Apply::Apply<Data::Functor::Rep::CoF<F>>
    : ApplyDefaults<Data::Functor::Rep::CoF<F>> {
  template <class A, class B>
  static Rep::Co<F, B> apply(Rep::Co<F, Fn<A, B>> ff, Rep::Co<F, A> fa) {
    return Rep::apRep(std::move(ff), std::move(fa));
  }
};

template <class F>
  requires Data::Functor::Rep::IsRepresentable<F>
struct Data::Functor::Bind::Bind<Data::Functor::Rep::CoF<F>> {
  using apply = Data::Functor::Apply::Apply<Rep::CoF<F>>;
  template <class A, class B>
  static Rep::Co<F, B> bindB(Rep::Co<F, A> m, Fn<A, Rep::Co<F, B>> k) {
    return Rep::bindRep(std::move(m), std::move(k));
  }
  template <class A>
  static Rep::Co<F, A> join(Rep::Co<F, Rep::Co<F, A>> m) {
    return Rep::detail::join(std::move(m));
  }
};

template <class F>
  requires Data::Functor::Rep::IsRepresentable<F>
struct Control::Monad::Monad<Data::Functor::Rep::CoF<F>> {
  using applicative = Control::Applicative::Applicative<Data::Functor::Rep::CoF<F>>;
  template <class A>
  using Co = Data::Functor::Rep::Co<F, A>;

  template <class A, class B>
  static Co<B> bind(Co<A> m, Fn<A, Co<B>> k) {
    return Data::Functor::Rep::bindRep(std::move(m), std::move(k));
  }
  // x >> y reads y at every position: x is never evaluated.
  template <class A, class B>
  static Co<B> then(Co<A> x, Co<B> y) {
    return Data::Functor::Rep::detail::second(x, std::move(y));
  }
  template <class A>
  static Co<A> return_(Lazy<A> a) {
    return Data::Functor::Rep::pureRep<Data::Functor::Rep::CoF<F>>(std::move(a));
  }
};

// Co as a comonad transformer: lower = unCo.
template <>
struct Control::Comonad::Trans::Class::ComonadTrans<Data::Functor::Rep::CoTrans> {
  template <class W, class A>
  static core::App<W, A> lower(Data::Functor::Rep::Co<W, A> c) {
    return Data::Functor::Rep::unCo(std::move(c));
  }
};

// ---------------------------------------------------------------------------
// Instances for the standard functors

namespace Data::Functor::Rep {

// The unit position.
using Unit = std::monostate;

namespace detail {

// index of a one-position table: forces the unit position, then yields the
// content read by `get`.
template <class A, class T, class Get>
Fn<Unit, A> unit_index(T x, Get get) {
  return Fn<Unit, A>([x = std::move(x), get](Lazy<Unit> u) -> Lazy<A> {
    u.force();
    return get(x);
  });
}

}  // namespace detail

}  // namespace Data::Functor::Rep

template <>
struct Data::Functor::Rep::Representable<Data::Functor::Identity::IdentityF> {
  using rep = Unit;
  template <class A>
  static Identity::Identity<A> tabulate(Fn<Unit, A> h) {
    return Identity::identity(h.defer(Lazy<Unit>(Unit{})));
  }
  template <class A>
  static Fn<Unit, A> index(Identity::Identity<A> x) {
    return detail::unit_index<A>(std::move(x), [](const Identity::Identity<A>& y) { return y.run(); });
  }
};

// ---------------------------------------------------------------------------
// Functions, Proxy, Compose and the functor Product

// Functions from e: tabulate and index are the identity.
template <class E>
struct Data::Functor::Rep::Representable<Data::Function::FnF<E>> {
  using rep = E;
  template <class A>
  static Fn<E, A> tabulate(Fn<E, A> h) {
    return h;
  }
  template <class A>
  static Fn<E, A> index(Fn<E, A> x) {
    return x;
  }
};

// Proxy: no positions.  tabulate never calls h; index forces the table,
// then the position, which has no values.
template <>
struct Data::Functor::Rep::Representable<Data::Proxy::ProxyF> {
  using rep = Data::Void::Void;
  template <class A>
  static Data::Proxy::Proxy<A> tabulate(Fn<rep, A>) {
    return {};
  }
  template <class A>
  static Fn<rep, A> index(Data::Proxy::Proxy<A> x) {
    return Fn<rep, A>([x](Lazy<rep> v) -> Lazy<A> {
      x.whnf();
      return Data::Void::absurd<A>(rep(v));
    });
  }
};

// Compose f g: positions are pairs (outer, inner).
template <class F, class G>
  requires Data::Functor::Rep::IsRepresentable<F> && Data::Functor::Rep::IsRepresentable<G>
struct Data::Functor::Rep::Representable<Data::Functor::Compose::ComposeF<F, G>> {
  using rep = Data::Tuple::Pair<Rep<F>, Rep<G>>;
  template <class A>
  using C = Data::Functor::Compose::Compose<F, G, A>;

  // Compose (tabulate of f over i ↦ tabulate of g over j ↦ h (i, j))
  template <class A>
  static C<A> tabulate(Fn<rep, A> h) {
    using I = Rep<F>;
    using J = Rep<G>;
    return C<A>(Representable<F>::tabulate(Fn<I, App<G, A>>([h](Lazy<I> i) {
      return Representable<G>::tabulate(
          Fn<J, A>([h, i](Lazy<J> j) { return h.call(Data::Tuple::pair(i, j)); }));
    })));
  }
  // Forces the pair (i, j); reads the outer table at i, then the inner at j.
  template <class A>
  static Fn<rep, A> index(C<A> x) {
    auto outer = Representable<F>::index(x.getCompose());
    return Fn<rep, A>([outer](const rep& p) {
      App<G, A> inner(outer.call(Data::Tuple::fst(p)));
      return Representable<G>::index(inner).call(Data::Tuple::snd(p));
    });
  }
};

// The functor Product f g: positions are Either (Rep f) (Rep g).
template <class F, class G>
  requires Data::Functor::Rep::IsRepresentable<F> && Data::Functor::Rep::IsRepresentable<G>
struct Data::Functor::Rep::Representable<Data::Functor::Product::ProductF<F, G>> {
  using rep = Data::Either::Either<Rep<F>, Rep<G>>;
  template <class A>
  using P = Data::Functor::Product::Product<F, G, A>;

  // Pair (tabulate over h ∘ Left) (tabulate over h ∘ Right); each half built
  // on demand.
  template <class A>
  static P<A> tabulate(Fn<rep, A> h) {
    using I = Rep<F>;
    using J = Rep<G>;
    App<F, A> left(core::delay<App<F, A>>([h] {
      return Representable<F>::tabulate(Fn<I, A>([h](Lazy<I> i) { return h.call(rep::left(i)); }));
    }));
    App<G, A> right(core::delay<App<G, A>>([h] {
      return Representable<G>::tabulate(Fn<J, A>([h](Lazy<J> j) { return h.call(rep::right(j)); }));
    }));
    return P<A>::pair(std::move(left), std::move(right));
  }
  // Forces the Pair, then the position: Left i reads the first half at i,
  // Right j the second at j.
  template <class A>
  static Fn<rep, A> index(P<A> x) {
    return Fn<rep, A>([x](Lazy<rep> e) -> Lazy<A> {
      x.whnf();
      rep pos(e);
      if (pos.isLeft()) return Representable<F>::index(x.first()).call(pos.fromLeft());
      return Representable<G>::index(x.second()).call(pos.fromRight());
    });
  }
};

// ---------------------------------------------------------------------------
// Co: Distributive, Extend, Comonad and MonadReader

// distribute = distributeRep, collect = collectRep; distributeM and collectM
// are the class defaults.
template <class F>
  requires Data::Functor::Rep::IsRepresentable<F>
struct Data::Distributive::Distributive<Data::Functor::Rep::CoF<F>>
    : DistributiveDefaults<Data::Functor::Rep::CoF<F>> {
  template <class WCA>
  static auto distribute(WCA w) {
    return Data::Functor::Rep::distributeRep<Data::Functor::Rep::CoF<F>>(std::move(w));
  }
  template <class A, class CB, class WA>
  static auto collect(Fn<A, CB> g, WA w) {
    return Data::Functor::Rep::collectRep(std::move(g), std::move(w));
  }
};

template <class F>
  requires Data::Functor::Rep::IsRepresentable<F> &&
           Data::Semigroup::IsSemigroup<Data::Functor::Rep::Rep<F>>
struct Data::Functor::Extend::Extend<Data::Functor::Rep::CoF<F>> {
  using functor = Data::Functor::Functor<Rep::CoF<F>>;
  using Sg = Data::Semigroup::Semigroup<Rep::Rep<F>>;
  template <class A>
  static Rep::Co<F, Rep::Co<F, A>> duplicated(Rep::Co<F, A> w) {
    return Rep::duplicatedRep<Sg>(std::move(w));
  }
  template <class A, class B>
  static Rep::Co<F, B> extended(Fn<Rep::Co<F, A>, B> g, Rep::Co<F, A> w) {
    return Rep::extendedRep<Sg>(std::move(g), std::move(w));
  }
};

template <class F>
  requires Data::Functor::Rep::IsRepresentable<F> &&
           requires { sizeof(Data::Monoid::Monoid<Data::Functor::Rep::Rep<F>>); }
struct Control::Comonad::Comonad<Data::Functor::Rep::CoF<F>> {
  using functor = Data::Functor::Functor<Data::Functor::Rep::CoF<F>>;
  using Mn = Data::Monoid::Monoid<Data::Functor::Rep::Rep<F>>;
  template <class A>
  using Co = Data::Functor::Rep::Co<F, A>;
  template <class A>
  static Lazy<A> extract(Co<A> w) {
    return Data::Functor::Rep::extractRep<Mn>(std::move(w));
  }
  template <class A>
  static Co<Co<A>> duplicate(Co<A> w) {
    return Data::Functor::Rep::duplicateRep<Mn>(std::move(w));
  }
  template <class A, class B>
  static Co<B> extend(Fn<Co<A>, B> g, Co<A> w) {
    return Data::Functor::Rep::extendRep<Mn>(std::move(g), std::move(w));
  }
};

// ask = askRep, local = localRep; reader is the class default (position i
// holds g i).
template <class F>
  requires Data::Functor::Rep::IsRepresentable<F>
struct Control::Monad::Reader::Class::MonadReader<Data::Functor::Rep::Rep<F>, Data::Functor::Rep::CoF<F>>
    : MonadReaderDefaults<Data::Functor::Rep::Rep<F>, Data::Functor::Rep::CoF<F>> {
  using R = Data::Functor::Rep::Rep<F>;
  static Data::Functor::Rep::Co<F, R> ask() { return Data::Functor::Rep::askRep<Data::Functor::Rep::CoF<F>>(); }
  template <class A>
  static Data::Functor::Rep::Co<F, A> local(Fn<R, R> h, Data::Functor::Rep::Co<F, A> m) {
    return Data::Functor::Rep::localRep(std::move(h), std::move(m));
  }
};

// ---------------------------------------------------------------------------
// Indexed folds and traversals, and the tabulate/index isomorphism in
// profunctor form.

namespace Data::Functor::Rep {

// fold (imapRep g w), with the monoid of m: elements in the order of fold.
template <class FA, class M>
Lazy<M> ifoldMapRep(Fn<Rep<TagOf<FA>>, Fn<ElemOf<FA>, M>> g, FA w) {
  return Data::Foldable::Foldable<TagOf<FA>>::fold(imapRep(std::move(g), std::move(w)));
}

// sequenceA (imapRep g w), with the applicative H: effects in the order of
// sequenceA.
template <class H, class FA, class HB>
auto itraverseRep(Fn<Rep<TagOf<FA>>, Fn<ElemOf<FA>, HB>> g, FA w) {
  return Data::Traversable::Traversable<TagOf<FA>>::template sequenceA<H>(imapRep(std::move(g), std::move(w)));
}

// dimap tabulate (fmap index) : p (f a) (h (g b)) -> p (Rep f -> a) (h (Rep g -> b)),
// tabulate of F on the input side, index of G under H's fmap on the output.
template <class F, class G, class P, class H, class A, class B>
  requires IsRepresentable<F>
auto tabulated(Data::Profunctor::App2<P, App<F, A>, App<H, App<G, B>>> p) {
  Fn<Fn<Rep<F>, A>, App<F, A>> tab([](const Fn<Rep<F>, A>& h) { return Representable<F>::tabulate(h); });
  Fn<App<H, App<G, B>>, App<H, Fn<Rep<G>, B>>> idx([](const App<H, App<G, B>>& x) {
    return Data::Functor::Functor<H>::fmap(
        Fn<App<G, B>, Fn<Rep<G>, B>>([](const App<G, B>& t) { return Representable<G>::index(t); }), x);
  });
  return Data::Profunctor::Profunctor<P>::dimap(tab, idx, std::move(p));
}

}  // namespace Data::Functor::Rep
