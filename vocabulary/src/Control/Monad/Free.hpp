// Free monads: Pure a, or Free m where m : F (Free F A) is one layer of F.
//
// Every operation is lazy: fmap, <*> and >>= look at the outermost
// constructor only when their result is demanded, and reach the layers below
// through F's fmap, one layer per demand.  A consumer that walks the layers
// in a loop therefore runs in constant stack, however deep the value, and
// releasing a deep value is a loop as well (see Core/Rc.hpp).  What recurses
// is what nests: demanding n left-nested binds ((m >>= f) >>= g ...) demands
// each inner bind in turn, and iter, ==, compare, show and the folds descend
// through F's instances one call per layer.  Each of those calls is a demand
// of a pending cell or goes through core::deep_call, so a value nests as deep
// as memory allows.
//
// The Free constructor is Free<F, A>::free, or Roll(m) with the types taken
// from m; the MonadFree instance's wrap is the same constructor.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Free/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Functor/Classes.hpp"
#include "Data/Ord.hpp"
#include "Data/Traversable.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Control::Monad::Free {

using core::App;
using core::CellRef;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;
using Data::Functor::Functor;

// Repr: which constructor, and its field's cell (not forced by either).
struct FreeRep {
  CellRef field;  // payload: A (Pure) or the Repr of F (Free F A) (Free)
  bool layer;     // Free
};

template <class F>
struct FreeF;

template <class F, class A>
class Free : public core::Data<FreeRep> {
 public:
  using tag = FreeF<F>;
  using elem = A;
  using layer_type = App<F, Free>;
  using Data::Data;

  static Free pure(Lazy<A> a) { return core::construct<Free>(FreeRep{std::move(a).take_cell(), false}); }
  static Free free(layer_type m) {
    return core::construct<Free>(FreeRep{std::move(m).take_cell(), true});
  }

  // The constructor and its field (each forces the constructor only).
  bool isPure() const { return !whnf().layer; }
  Lazy<A> fromPure() const {
    const FreeRep& r = whnf();
    if (r.layer) core::error("Free.fromPure: Free");
    return Lazy<A>(r.field);
  }
  layer_type layer() const {
    const FreeRep& r = whnf();
    if (!r.layer) core::error("Free.layer: Pure");
    return layer_type(r.field);
  }
};

template <class F>
struct FreeF {
  template <class A>
  using apply = Free<F, A>;
};

template <class F, class A>
Free<F, A> Pure(Lazy<A> a) {
  return Free<F, A>::pure(std::move(a));
}

// The Free constructor, with F and A taken from the layer's type.
template <class FM>
  requires std::is_same_v<ElemOf<FM>, Free<TagOf<FM>, ElemOf<ElemOf<FM>>>>
ElemOf<FM> Roll(FM m) {
  return ElemOf<FM>::free(std::move(m));
}

namespace detail {

template <class F, class A, class B>
Free<F, B> fmap(Fn<A, B> f, Free<F, A> m);
template <class F, class A, class B>
Free<F, B> ap(Free<F, Fn<A, B>> mf, Free<F, A> mx);
template <class F, class A, class B>
Free<F, B> bind(Free<F, A> m, Fn<A, Free<F, B>> k);

// A layer with g mapped over it: Free (fmap g m), g applied on demand.
template <class F, class A, class B, class G>
FreeRep mapLayer(G g, const CellRef& m) {
  Fn<Free<F, A>, Free<F, B>> each(std::move(g));
  return {Functor<F>::fmap(std::move(each), App<F, Free<F, A>>(m)).take_cell(), true};
}

template <class F, class A, class B>
Free<F, B> fmap(Fn<A, B> f, Free<F, A> m) {
  return core::delay<Free<F, B>>([f = std::move(f), m = std::move(m)]() -> FreeRep {
    const FreeRep& r = m.whnf();
    if (!r.layer) return {f.base()->defer(r.field.get()), false};
    return mapLayer<F, A, B>([f](const Free<F, A>& x) { return detail::fmap(f, x); }, r.field);
  });
}

// Pure f <*> x = fmap f x;  Free m <*> x = Free ((<*> x) <$> m)
template <class F, class A, class B>
Free<F, B> ap(Free<F, Fn<A, B>> mf, Free<F, A> mx) {
  return core::delay<Free<F, B>>([mf = std::move(mf), mx = std::move(mx)]() -> Free<F, B> {
    const FreeRep& r = mf.whnf();
    if (!r.layer) {
      // The function itself is forced only when an element is.
      Fn<A, B> f([g = Lazy<Fn<A, B>>(r.field)](Lazy<A> a) { return g.force().call(std::move(a)); });
      return detail::fmap(std::move(f), mx);
    }
    return core::construct<Free<F, B>>(mapLayer<F, Fn<A, B>, B>(
        [mx](const Free<F, Fn<A, B>>& g) { return detail::ap(g, mx); }, r.field));
  });
}

// Pure a >>= k = k a;  Free m >>= k = Free ((>>= k) <$> m)
template <class F, class A, class B>
Free<F, B> bind(Free<F, A> m, Fn<A, Free<F, B>> k) {
  return core::delay<Free<F, B>>([m = std::move(m), k = std::move(k)]() -> Free<F, B> {
    const FreeRep& r = m.whnf();
    if (!r.layer) return k.call(Lazy<A>(r.field));
    return core::construct<Free<F, B>>(
        mapLayer<F, A, B>([k](const Free<F, A>& x) { return detail::bind(x, k); }, r.field));
  });
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Folds

// The target of a natural transformation nat : F ~> M used on the layers of
// a Free<F, A>, at element type B: App<M, B>.
template <class Nat, class F, class A, class B>
using NatResult =
    App<TagOf<std::invoke_result_t<Nat&, App<F, Free<F, A>>>>, B>;

// liftF m = Free (fmap Pure m)
template <class FA>
  requires Data::Functor::IsFunctor<TagOf<FA>>
Free<TagOf<FA>, ElemOf<FA>> liftF(FA m) {
  using F = TagOf<FA>;
  using A = ElemOf<FA>;
  return Free<F, A>::free(Functor<F>::fmap(
      Fn<A, Free<F, A>>([](Lazy<A> a) { return Free<F, A>::pure(std::move(a)); }), std::move(m)));
}

// iter phi (Pure a) = a;  iter phi (Free m) = phi (iter phi <$> m)
// Recurses as deep as phi demands.
template <class F, class A>
Lazy<A> iter(Fn<App<F, A>, A> phi, Free<F, A> m) {
  return core::delay<A>([phi = std::move(phi), m = std::move(m)]() -> Lazy<A> {
    const FreeRep& r = m.whnf();
    if (!r.layer) return Lazy<A>(r.field);
    Fn<Free<F, A>, A> each([phi](const Free<F, A>& x) { return iter(phi, x); });
    return phi.call(Lazy<App<F, A>>(Functor<F>::fmap(std::move(each), App<F, Free<F, A>>(r.field))));
  });
}

// foldFree nat (Pure a) = return a;  foldFree nat (Free m) = nat m >>= foldFree nat
// nat is a natural transformation: nat(App<F, X>) -> App<M, X>, used at
// X = Free<F, A>; the monad M is read off its result type.
template <class Nat, class F, class A>
NatResult<Nat, F, A, A> foldFree(Nat nat, Free<F, A> m) {
  using M = TagOf<NatResult<Nat, F, A, A>>;
  using MA = App<M, A>;
  return MA(core::delay<MA>([nat = std::move(nat), m = std::move(m)]() -> MA {
    const FreeRep& r = m.whnf();
    if (!r.layer) return Control::Monad::Monad<M>::return_(Lazy<A>(r.field));
    Fn<Free<F, A>, MA> rest([nat](const Free<F, A>& x) { return foldFree(nat, x); });
    return Control::Monad::Monad<M>::bind(nat(App<F, Free<F, A>>(r.field)), std::move(rest));
  }));
}

// retract (Pure a) = return a;  retract (Free m) = m >>= retract
template <class F, class A>
  requires Control::Monad::IsMonad<F>
App<F, A> retract(Free<F, A> m) {
  return foldFree([](App<F, Free<F, A>> x) { return x; }, std::move(m));
}

// hoistFree nat (Pure a) = Pure a;  hoistFree nat (Free m) = Free (hoistFree nat <$> nat m)
// nat(App<F, X>) -> App<G, X>, used at X = Free<F, A>.
template <class Nat, class F, class A>
Free<TagOf<NatResult<Nat, F, A, A>>, A> hoistFree(Nat nat, Free<F, A> m) {
  using G = TagOf<NatResult<Nat, F, A, A>>;
  return Free<G, A>(core::delay<Free<G, A>>([nat = std::move(nat), m = std::move(m)]() -> FreeRep {
    const FreeRep& r = m.whnf();
    if (!r.layer) return r;
    Fn<Free<F, A>, Free<G, A>> rest([nat](const Free<F, A>& x) { return hoistFree(nat, x); });
    return {Functor<G>::fmap(std::move(rest), nat(App<F, Free<F, A>>(r.field))).take_cell(), true};
  }));
}

}  // namespace Control::Monad::Free

template <class F>
  requires Data::Functor::IsFunctor<F>
struct Data::Functor::Functor<Control::Monad::Free::FreeF<F>>
    : FunctorDefaults<Control::Monad::Free::FreeF<F>> {
  template <class A, class B>
  static Control::Monad::Free::Free<F, B> fmap(Fn<A, B> f, Control::Monad::Free::Free<F, A> m) {
    return Control::Monad::Free::detail::fmap(std::move(f), std::move(m));
  }
};

template <class F>
  requires Data::Functor::IsFunctor<F>
struct Control::Applicative::Applicative<Control::Monad::Free::FreeF<F>>
    : ApplicativeDefaults<Control::Monad::Free::FreeF<F>> {
  template <class A>
  static Control::Monad::Free::Free<F, A> pure(Lazy<A> a) {
    return Control::Monad::Free::Free<F, A>::pure(std::move(a));
  }
  template <class A, class B>
  static Control::Monad::Free::Free<F, B> ap(Control::Monad::Free::Free<F, Fn<A, B>> f,
                                             Control::Monad::Free::Free<F, A> x) {
    return Control::Monad::Free::detail::ap(std::move(f), std::move(x));
  }
};

template <class F>
  requires Data::Functor::IsFunctor<F>
struct Control::Monad::Monad<Control::Monad::Free::FreeF<F>>
    : MonadDefaults<Control::Monad::Free::FreeF<F>> {
  template <class A, class B>
  static Free::Free<F, B> bind(Free::Free<F, A> m, Fn<A, Free::Free<F, B>> k) {
    return Free::detail::bind(std::move(m), std::move(k));
  }
};

template <class F>
  requires Data::Functor::IsFunctor<F>
struct Data::Functor::Apply::Apply<Control::Monad::Free::FreeF<F>>
    : ApplyDefaults<Control::Monad::Free::FreeF<F>> {
  template <class A, class B>
  static Control::Monad::Free::Free<F, B> apply(Control::Monad::Free::Free<F, Fn<A, B>> f,
                                                Control::Monad::Free::Free<F, A> x) {
    return Control::Monad::Free::detail::ap(std::move(f), std::move(x));
  }
};

template <class F>
  requires Data::Functor::IsFunctor<F>
struct Data::Functor::Bind::Bind<Control::Monad::Free::FreeF<F>>
    : BindDefaults<Control::Monad::Free::FreeF<F>> {
  template <class A, class B>
  static Control::Monad::Free::Free<F, B> bindB(Control::Monad::Free::Free<F, A> m,
                                                Fn<A, Control::Monad::Free::Free<F, B>> k) {
    return Control::Monad::Free::detail::bind(std::move(m), std::move(k));
  }
};

// wrap = Free
template <class F>
  requires Data::Functor::IsFunctor<F>
struct Control::Monad::Free::Class::MonadFree<F, Control::Monad::Free::FreeF<F>> {
  using monad = Control::Monad::Monad<Control::Monad::Free::FreeF<F>>;
  template <class FM>
  static ElemOf<FM> wrap(FM m) {
    return ElemOf<FM>::free(std::move(m));
  }
};

// ---------------------------------------------------------------------------
// Folding and traversing: the Pure values, left to right through the layers.

// foldMap f (Pure a) = f a;  foldMap f (Free m) = foldMap (foldMap f) m
// foldr f z (Pure a) = f a z;  foldr f z (Free m) = foldr (\x acc -> foldr f acc x) z m
template <class F>
  requires Data::Foldable::IsFoldable<F>
struct Data::Foldable::Foldable<Control::Monad::Free::FreeF<F>>
    : FoldableDefaults<Control::Monad::Free::FreeF<F>> {
  template <class A>
  using Fr = Control::Monad::Free::Free<F, A>;

  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> f, Fr<A> t) {
    return core::delay<M>([f = std::move(f), t = std::move(t)]() -> Lazy<M> {
      const Control::Monad::Free::FreeRep& r = t.whnf();
      if (!r.layer) return f.call(Lazy<A>(r.field));
      Fn<Fr<A>, M> each([f](const Fr<A>& x) { return foldMap(f, x); });
      return Foldable<F>::foldMap(std::move(each), App<F, Fr<A>>(r.field));
    });
  }
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, Fr<A> t) {
    return core::delay<B>([f = std::move(f), z = std::move(z), t = std::move(t)]() -> Lazy<B> {
      const Control::Monad::Free::FreeRep& r = t.whnf();
      if (!r.layer) return f.call(Lazy<A>(r.field)).force().call(z);
      Fn<Fr<A>, Fn<B, B>> step([f](const Fr<A>& x) {
        return Fn<B, B>([f, x](Lazy<B> acc) { return foldr(f, std::move(acc), x); });
      });
      return Foldable<F>::foldr(std::move(step), z, App<F, Fr<A>>(r.field));
    });
  }
};

// traverse f (Pure a) = Pure <$> f a;  traverse f (Free m) = Free <$> traverse (traverse f) m
template <class F>
  requires Data::Traversable::IsTraversable<F>
struct Data::Traversable::Traversable<Control::Monad::Free::FreeF<F>>
    : TraversableDefaults<Control::Monad::Free::FreeF<F>> {
  template <class A>
  using Fr = Control::Monad::Free::Free<F, A>;

  template <class H, class A, class HB>
  static App<H, Fr<ElemOf<HB>>> traverse(Fn<A, HB> f, Fr<A> t) {
    using B = ElemOf<HB>;
    using HFr = App<H, Fr<B>>;
    return detail::deferred<HFr>([f = std::move(f), t = std::move(t)]() -> HFr {
      const Control::Monad::Free::FreeRep& r = t.whnf();
      if (!r.layer) {
        HB y = detail::settle<HB>(f.defer(Lazy<A>(r.field)));
        return Functor<H>::fmap(Fn<B, Fr<B>>([](Lazy<B> b) { return Fr<B>::pure(std::move(b)); }),
                                std::move(y));
      }
      Fn<Fr<A>, HFr> each([f](const Fr<A>& x) { return traverse<H>(f, x); });
      App<H, App<F, Fr<B>>> layer =
          Traversable<F>::template traverse<H>(std::move(each), App<F, Fr<A>>(r.field));
      return Functor<H>::fmap(
          Fn<App<F, Fr<B>>, Fr<B>>([](const App<F, Fr<B>>& m) { return Fr<B>::free(m); }), std::move(layer));
    });
  }
};

// ---------------------------------------------------------------------------
// Equality and order: constructors first (Pure < Free), then the Pure
// values, or the layers through F's Eq1 / Ord1.

namespace Control::Monad::Free::detail {

template <class R, class F, class A, class B, class OnPure, class OnLayer>
R by_constructor(const Free<F, A>& x, const Free<F, B>& y, R pure_free, R free_pure, OnPure on_pure,
                 OnLayer on_layer) {
  const FreeRep& r = x.whnf();
  const FreeRep& s = y.whnf();
  if (r.layer != s.layer) return r.layer ? free_pure : pure_free;
  if (!r.layer) return on_pure(Lazy<A>(r.field), Lazy<B>(s.field));
  return on_layer(App<F, Free<F, A>>(r.field), App<F, Free<F, B>>(s.field));
}

}  // namespace Control::Monad::Free::detail

template <class F>
  requires Data::Functor::Classes::IsEq1<F>
struct Data::Functor::Classes::Eq1<Control::Monad::Free::FreeF<F>> {
  template <class A, class B>
  static bool liftEq(Fn<A, Fn<B, bool>> eq, Control::Monad::Free::Free<F, A> x,
                     Control::Monad::Free::Free<F, B> y) {
    using FA = Control::Monad::Free::Free<F, A>;
    using FB = Control::Monad::Free::Free<F, B>;
    return Control::Monad::Free::detail::by_constructor<bool>(
        x, y, false, false,
        [&](Lazy<A> a, Lazy<B> b) { return eq.call(std::move(a)).force().call(std::move(b)).force(); },
        [&](App<F, FA> m, App<F, FB> n) {
          auto each = core::fn2<FA, FB, bool>(
              [eq](const FA& u, const FB& v) { return core::deep_call([&] { return liftEq(eq, u, v); }); });
          return Eq1<F>::liftEq(std::move(each), std::move(m), std::move(n));
        });
  }
};

template <class F>
  requires Data::Functor::Classes::IsOrd1<F>
struct Data::Functor::Classes::Ord1<Control::Monad::Free::FreeF<F>> {
  using eq1 = Eq1<Control::Monad::Free::FreeF<F>>;
  template <class A, class B>
  static Ordering liftCompare(Fn<A, Fn<B, Ordering>> cmp, Control::Monad::Free::Free<F, A> x,
                              Control::Monad::Free::Free<F, B> y) {
    using FA = Control::Monad::Free::Free<F, A>;
    using FB = Control::Monad::Free::Free<F, B>;
    return Control::Monad::Free::detail::by_constructor<Ordering>(
        x, y, Ordering::LT, Ordering::GT,
        [&](Lazy<A> a, Lazy<B> b) { return cmp.call(std::move(a)).force().call(std::move(b)).force(); },
        [&](App<F, FA> m, App<F, FB> n) {
          auto each = core::fn2<FA, FB, Ordering>(
              [cmp](const FA& u, const FB& v) {
                return core::deep_call([&] { return liftCompare(cmp, u, v); });
              });
          return Ord1<F>::liftCompare(std::move(each), std::move(m), std::move(n));
        });
  }
};

template <class F, class A>
  requires Data::Functor::Classes::IsEq1<F> && Data::Eq::IsEq<A>
struct Data::Eq::Eq<Control::Monad::Free::Free<F, A>> : EqDefaults<Control::Monad::Free::Free<F, A>> {
  static bool eq(const Control::Monad::Free::Free<F, A>& x, const Control::Monad::Free::Free<F, A>& y) {
    return Data::Functor::Classes::eq1(x, y);
  }
};

template <class F, class A>
  requires Data::Functor::Classes::IsOrd1<F> && Data::Ord::IsOrd<A>
struct Data::Ord::Ord<Control::Monad::Free::Free<F, A>> : OrdDefaults<Control::Monad::Free::Free<F, A>> {
  static Ordering compare(const Control::Monad::Free::Free<F, A>& x,
                          const Control::Monad::Free::Free<F, A>& y) {
    return Data::Functor::Classes::compare1(x, y);
  }
};

// ---------------------------------------------------------------------------
// Text: `Pure a` or `Free m`, the field at precedence 11; the layer is shown
// through F's Show1 with this instance for its elements.

template <class F>
  requires Text::Show::IsShow1<F>
struct Text::Show::Show1<Control::Monad::Free::FreeF<F>> : Show1Defaults<Control::Monad::Free::FreeF<F>> {
  template <class A, class SP, class SL>
  static void liftShowsPrec(SP sp, SL sl, int d, const Control::Monad::Free::Free<F, A>& m,
                            std::string& out) {
    using Fr = Control::Monad::Free::Free<F, A>;
    const Control::Monad::Free::FreeRep& r = m.whnf();
    if (!r.layer) {
      showsUnaryWith(sp, "Pure", d, core::view<A>(r.field.get()), out);
      return;
    }
    auto spFree = [&](int e, const Fr& x, std::string& o) { liftShowsPrec(sp, sl, e, x, o); };
    auto slFree = [&](const List<Fr>& xs, std::string& o) {
      Show1<Control::Monad::Free::FreeF<F>>::liftShowList(sp, sl, xs, o);
    };
    auto spLayer = [&](int e, const core::App<F, Fr>& x, std::string& o) {
      Show1<F>::liftShowsPrec(spFree, slFree, e, x, o);
    };
    showsUnaryWith(spLayer, "Free", d, core::App<F, Fr>(r.field), out);
  }
};

template <class F, class A>
  requires Text::Show::IsShow1<F> && Text::Show::IsShow<A>
struct Text::Show::Show<Control::Monad::Free::Free<F, A>> : ShowDefaults<Control::Monad::Free::Free<F, A>> {
  static void showsPrec(int d, const Control::Monad::Free::Free<F, A>& x, std::string& out) {
    showsPrec1(d, x, out);
  }
};

template <class F>
  requires Text::Read::IsRead1<F>
struct Text::Read::Read1<Control::Monad::Free::FreeF<F>> : Read1Defaults<Control::Monad::Free::FreeF<F>> {
  template <class A, class RP, class RL>
  static Parses<Control::Monad::Free::Free<F, A>> liftReadsPrec(RP rp, RL rl, int d, std::string_view s) {
    using Fr = Control::Monad::Free::Free<F, A>;
    auto rpFree = [rp, rl](int e, std::string_view t) { return liftReadsPrec<A>(rp, rl, e, t); };
    auto rlFree = [rp, rl](std::string_view t) {
      return Read1<Control::Monad::Free::FreeF<F>>::template liftReadList<A>(rp, rl, t);
    };
    auto rpLayer = [rpFree, rlFree](int e, std::string_view t) {
      return Read1<F>::template liftReadsPrec<Fr>(rpFree, rlFree, e, t);
    };
    auto pure = [](A a) { return Fr::pure(core::Lazy<A>(std::move(a))); };
    auto roll = [](core::App<F, Fr> m) { return Fr::free(std::move(m)); };
    return readData(alt(readUnaryWith(rp, "Pure", pure), readUnaryWith(rpLayer, "Free", roll)))(d, s);
  }
};

template <class F, class A>
  requires Text::Read::IsRead1<F> && Text::Read::IsRead<A>
struct Text::Read::Read<Control::Monad::Free::Free<F, A>> : ReadDefaults<Control::Monad::Free::Free<F, A>> {
  static Parses<Control::Monad::Free::Free<F, A>> readsPrec(int d, std::string_view s) {
    return readsPrec1<Control::Monad::Free::FreeF<F>, A>(d, s);
  }
};
