// Cofree comonads: a :< rest, a label and an F-shaped table of subtrees.
//
// Cofree<F, A> is the constructor `:<` with two lazy fields: the label (an A)
// and the subtrees (an App<F, Cofree<F, A>>).  With F = Identity it is a
// stream, with Maybe a non-empty list, with List a rose tree, and with a
// representable F a lazily filled memo table (see Data/Functor/Rep/Cofree.hpp
// in rezovoridar).
//
// The constructor is Cofree<F, A>::node(a, rest), or cofree(a, rest) with the
// types taken from rest.  coiter psi a unfolds a tree from a seed:
//
//   coiter psi a = a :< fmap (coiter psi) (psi a)
//
// one level at a time, when the subtrees are demanded.
//
// Every operation builds the levels on demand: fmap, extend and duplicate
// produce a level when it is reached, through F's fmap, so a consumer that
// walks down a deep tree in a loop runs in constant stack, however deep the
// tree, and releasing a deep tree is a loop as well (see Core/Rc.hpp).
//
// Instances (for a Functor F): Functor, Comonad, Extend; Foldable and
// Traversable when F has them (labels in preorder: a node's label, then its
// subtrees in F's order), and then Foldable1 and Traversable1 as well (a
// tree has at least its root's label, whether or not F is non-empty);
// Distributive when F is distributive.
#pragma once

#include <type_traits>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Comonad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Distributive.hpp"
#include "Data/Foldable.hpp"
#include "Data/Foldable1.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Extend.hpp"
#include "Data/List/NonEmpty.hpp"
#include "Data/List/Type.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Data/Semigroup/Traversable.hpp"
#include "Data/Traversable.hpp"

namespace Control::Comonad::Cofree {

using core::App;
using core::CellRef;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;
using Data::Functor::Functor;

// Repr: the two fields' cells, neither of them forced by the constructor.
struct CofreeRep {
  CellRef label;  // payload: A
  CellRef rest;   // payload: the Repr of App<F, Cofree<F, A>>
};

template <class F>
struct CofreeF;

template <class F, class A>
class Cofree : public core::Data<CofreeRep> {
 public:
  using tag = CofreeF<F>;
  using elem = A;
  using layer_type = App<F, Cofree>;
  using Data::Data;

  // a :< rest
  static Cofree node(Lazy<A> a, Lazy<layer_type> rest) {
    return core::construct<Cofree>(CofreeRep{std::move(a).take_cell(), std::move(rest).take_cell()});
  }

  // The fields (each forces the constructor only).
  Lazy<A> extract() const { return Lazy<A>(whnf().label); }
  layer_type unwrap() const { return layer_type(whnf().rest); }
};

template <class F>
struct CofreeF {
  template <class A>
  using apply = Cofree<F, A>;
};

// a :< rest, with F and A taken from the type of rest.
template <class FC>
  requires std::is_same_v<ElemOf<FC>, Cofree<TagOf<FC>, ElemOf<ElemOf<FC>>>>
ElemOf<FC> cofree(Lazy<ElemOf<ElemOf<FC>>> a, FC rest) {
  return ElemOf<FC>::node(std::move(a), std::move(rest));
}

// The label.
template <class F, class A>
Lazy<A> extract(const Cofree<F, A>& w) {
  return w.extract();
}

// The subtrees.
template <class F, class A>
App<F, Cofree<F, A>> unwrap(const Cofree<F, A>& w) {
  return w.unwrap();
}

// coiter psi a = a :< fmap (coiter psi) (psi a).  psi runs when the
// subtrees are demanded.
template <class A, class FA>
  requires Data::Functor::IsFunctor<TagOf<FA>>
Cofree<TagOf<FA>, A> coiter(Fn<A, FA> psi, Lazy<A> a) {
  using F = TagOf<FA>;
  using C = Cofree<F, A>;
  Lazy<App<F, C>> rest = core::delay<App<F, C>>([psi, a]() {
    Fn<A, C> next([psi](Lazy<A> b) { return coiter(psi, std::move(b)); });
    return Functor<F>::fmap(std::move(next), FA(psi.call(a)));
  });
  return C::node(std::move(a), std::move(rest));
}

namespace detail {

// The subtrees `rest` (a cell holding an App<F, Cofree<F, A>>) with g mapped
// over them, computed when demanded.
template <class F, class A, class B, class G>
CellRef map_rest(G g, CellRef rest) {
  using CA = Cofree<F, A>;
  using CB = Cofree<F, B>;
  return core::delay<App<F, CB>>([g = std::move(g), rest = std::move(rest)]() {
           return Functor<F>::fmap(Fn<CA, CB>(g), App<F, CA>(rest));
         })
      .take_cell();
}

// fmap f (a :< as) = f a :< fmap (fmap f) as
template <class F, class A, class B>
Cofree<F, B> fmap(Fn<A, B> f, Cofree<F, A> w) {
  return core::delay<Cofree<F, B>>([f = std::move(f), w = std::move(w)]() -> CofreeRep {
    const CofreeRep& r = w.whnf();
    CellRef label = f.defer(Lazy<A>(r.label)).take_cell();
    return {std::move(label),
            map_rest<F, A, B>([f](const Cofree<F, A>& t) { return detail::fmap(f, t); }, r.rest)};
  });
}

// duplicate w = w :< fmap duplicate (unwrap w).  Lazy in w: the node is
// built at once, w is looked at when the subtrees are demanded.
template <class F, class A>
Cofree<F, Cofree<F, A>> duplicate(Cofree<F, A> w) {
  using C = Cofree<F, A>;
  CellRef rest = core::delay<App<F, Cofree<F, C>>>([w]() {
                   return Functor<F>::fmap(Fn<C, Cofree<F, C>>([](const C& t) { return detail::duplicate(t); }),
                                           w.unwrap());
                 }).take_cell();
  CellRef self = w.cell_ref();
  return core::construct<Cofree<F, C>>(CofreeRep{std::move(self), std::move(rest)});
}

// extend g w = g w :< fmap (extend g) (unwrap w).  Lazy in w.
template <class F, class A, class B>
Cofree<F, B> extend(Fn<Cofree<F, A>, B> g, Cofree<F, A> w) {
  using C = Cofree<F, A>;
  CellRef label = g.defer(w).take_cell();
  CellRef rest = core::delay<App<F, Cofree<F, B>>>([g, w]() {
                   return Functor<F>::fmap(Fn<C, Cofree<F, B>>([g](const C& t) { return detail::extend(g, t); }),
                                           w.unwrap());
                 }).take_cell();
  return core::construct<Cofree<F, B>>(CofreeRep{std::move(label), std::move(rest)});
}

// A value of type T computed on demand when T is a data type, else now.
template <class T, class Make>
T deferred(Make make) {
  if constexpr (core::IsData<T>) return T(core::delay<T>(std::move(make)));
  else return make();
}

}  // namespace detail

}  // namespace Control::Comonad::Cofree

template <class F>
  requires Data::Functor::IsFunctor<F>
struct Data::Functor::Functor<Control::Comonad::Cofree::CofreeF<F>>
    : FunctorDefaults<Control::Comonad::Cofree::CofreeF<F>> {
  template <class A, class B>
  static Control::Comonad::Cofree::Cofree<F, B> fmap(Fn<A, B> f, Control::Comonad::Cofree::Cofree<F, A> w) {
    return Control::Comonad::Cofree::detail::fmap(std::move(f), std::move(w));
  }
};

template <class F>
  requires Data::Functor::IsFunctor<F>
struct Control::Comonad::Comonad<Control::Comonad::Cofree::CofreeF<F>>
    : ComonadDefaults<Control::Comonad::Cofree::CofreeF<F>> {
  template <class A>
  using C = Control::Comonad::Cofree::Cofree<F, A>;

  template <class A>
  static Lazy<A> extract(C<A> w) {
    return w.extract();
  }
  template <class A>
  static C<C<A>> duplicate(C<A> w) {
    return Control::Comonad::Cofree::detail::duplicate(std::move(w));
  }
  template <class A, class B>
  static C<B> extend(Fn<C<A>, B> g, C<A> w) {
    return Control::Comonad::Cofree::detail::extend(std::move(g), std::move(w));
  }
};

template <class F>
  requires Data::Functor::IsFunctor<F>
struct Data::Functor::Extend::Extend<Control::Comonad::Cofree::CofreeF<F>>
    : ExtendDefaults<Control::Comonad::Cofree::CofreeF<F>> {
  template <class A>
  using C = Control::Comonad::Cofree::Cofree<F, A>;

  template <class A>
  static C<C<A>> duplicated(C<A> w) {
    return Control::Comonad::Cofree::detail::duplicate(std::move(w));
  }
  template <class A, class B>
  static C<B> extended(Fn<C<A>, B> g, C<A> w) {
    return Control::Comonad::Cofree::detail::extend(std::move(g), std::move(w));
  }
};

// ComonadCofree F (Cofree F): unwrap shows the subtrees; the class lives in
// Control/Comonad/Cofree/Class.hpp, which a caller of its free functions
// includes.
namespace Control::Comonad::Cofree::Class {
template <class F, class W>
struct ComonadCofree;
}  // namespace Control::Comonad::Cofree::Class

template <class F>
  requires Data::Functor::IsFunctor<F>
struct Control::Comonad::Cofree::Class::ComonadCofree<F, Control::Comonad::Cofree::CofreeF<F>> {
  using functor = Functor<F>;
  using comonad = Comonad<CofreeF<F>>;
  // unwrap (a :< as) = as, looked at when demanded
  template <class A>
  static App<F, Cofree<F, A>> unwrap(Cofree<F, A> w) {
    using R = App<F, Cofree<F, A>>;
    return R(core::delay<R>([w = std::move(w)] { return w.unwrap(); }));
  }
};

// foldr f z (a :< as) = f a (foldr (\t b -> foldr f b t) z as): the label,
// then the subtrees in F's order, each reached only if f demands the rest.
template <class F>
  requires Data::Foldable::IsFoldable<F>
struct Data::Foldable::Foldable<Control::Comonad::Cofree::CofreeF<F>>
    : FoldableDefaults<Control::Comonad::Cofree::CofreeF<F>> {
  template <class A>
  using C = Control::Comonad::Cofree::Cofree<F, A>;

  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, C<A> w) {
    return core::delay<B>([f = std::move(f), z = std::move(z), w = std::move(w)]() -> Lazy<B> {
      Fn<C<A>, Fn<B, B>> sub([f](const C<A>& t) { return Fn<B, B>([f, t](Lazy<B> b) { return foldr(f, b, t); }); });
      Lazy<B> rest = Foldable<F>::foldr(std::move(sub), z, w.unwrap());
      return f.call(w.extract()).force().call(std::move(rest));
    });
  }
};

// traverse f (a :< as) = liftA2 (:<) (f a) (traverse (traverse f) as)
template <class F>
  requires Data::Traversable::IsTraversable<F>
struct Data::Traversable::Traversable<Control::Comonad::Cofree::CofreeF<F>>
    : TraversableDefaults<Control::Comonad::Cofree::CofreeF<F>> {
  template <class A>
  using C = Control::Comonad::Cofree::Cofree<F, A>;

  template <class G, class A, class GB>
  static App<G, C<ElemOf<GB>>> traverse(Fn<A, GB> f, C<A> w) {
    using B = ElemOf<GB>;
    using GC = App<G, C<B>>;
    using Layer = App<F, C<B>>;
    return Control::Comonad::Cofree::detail::deferred<GC>([f = std::move(f), w = std::move(w)]() -> GC {
      GB label = f.call(w.extract());
      Fn<C<A>, GC> sub([f](const C<A>& t) { return traverse<G>(f, t); });
      App<G, Layer> rest = Traversable<F>::template traverse<G>(std::move(sub), w.unwrap());
      auto node = core::fn2<B, Layer, C<B>>([](Lazy<B> b, Lazy<Layer> l) { return C<B>::node(b, l); });
      return Control::Applicative::Applicative<G>::liftA2(std::move(node), std::move(label), std::move(rest));
    });
  }
};

// foldMap1 g (a :< as) = g a, followed by <> foldMap1 (foldMap1 g) of the
// subtrees when there are any (F may be empty, so they are folded as a
// NonEmpty).  Only the first subtree's presence is looked at before <>.
template <class F>
  requires Data::Foldable::IsFoldable<F>
struct Data::Foldable1::Foldable1<Control::Comonad::Cofree::CofreeF<F>>
    : Foldable1Defaults<Control::Comonad::Cofree::CofreeF<F>> {
  template <class A>
  using C = Control::Comonad::Cofree::Cofree<F, A>;

  template <class A, class M>
  static Lazy<M> foldMap1(Fn<A, M> g, C<A> w) {
    return core::delay<M>([g = std::move(g), w = std::move(w)]() -> Lazy<M> {
      Lazy<M> here = g.defer(w.extract());
      const List<C<A>> subtrees = Data::Foldable::Foldable<F>::toList(w.unwrap());
      const Data::List::ListRep& r = subtrees.whnf();
      if (!r) return here;
      Fn<C<A>, M> sub([g](const C<A>& t) { return foldMap1(g, t); });
      NonEmpty<C<A>> rest = Data::List::NonEmpty::nonEmpty<C<A>>(Lazy<C<A>>(r->head), List<C<A>>(r->tail));
      return Semigroup<M>::sappend(std::move(here),
                                   Foldable1<Data::List::NonEmpty::NonEmptyF>::foldMap1(std::move(sub), rest));
    });
  }
};

// traverse1 f (a :< as) = liftF2 (:<) (f a) (traverse1 f over as), where the
// subtrees are traversed with MaybeApply: an F layer with no subtrees has no
// effect, and then the result is f a's effect alone.
template <class F>
  requires Data::Traversable::IsTraversable<F>
struct Data::Semigroup::Traversable::Traversable1<Control::Comonad::Cofree::CofreeF<F>>
    : Traversable1Defaults<Control::Comonad::Cofree::CofreeF<F>> {
  template <class A>
  using C = Control::Comonad::Cofree::Cofree<F, A>;

  template <class G, class A, class GB>
  static App<G, C<ElemOf<GB>>> traverse1(Fn<A, GB> f, C<A> w) {
    using B = ElemOf<GB>;
    using GC = App<G, C<B>>;
    using Layer = App<F, C<B>>;
    using MA = detail::MaybeApplyF<G>;
    return Control::Comonad::Cofree::detail::deferred<GC>([f = std::move(f), w = std::move(w)]() -> GC {
      GB label = f.call(w.extract());
      Fn<C<A>, App<MA, C<B>>> sub([f](const C<A>& t) { return App<MA, C<B>>::effect(traverse1<G>(f, t)); });
      App<MA, Layer> rest = Data::Traversable::Traversable<F>::template traverse<MA>(std::move(sub), w.unwrap());
      auto node = core::fn2<B, Layer, C<B>>([](Lazy<B> b, Lazy<Layer> l) { return C<B>::node(b, l); });
      return detail::liftF2_maybe<G>(std::move(node), std::move(label), std::move(rest));
    });
  }
};

// distribute w = fmap extract w :< fmap distribute (collect unwrap w)
template <class F>
  requires Data::Distributive::IsDistributive<F>
struct Data::Distributive::Distributive<Control::Comonad::Cofree::CofreeF<F>>
    : DistributiveDefaults<Control::Comonad::Cofree::CofreeF<F>> {
  template <class A>
  using C = Control::Comonad::Cofree::Cofree<F, A>;

  template <class HC>
  static C<App<TagOf<HC>, ElemOf<ElemOf<HC>>>> distribute(HC w) {
    using H = TagOf<HC>;
    using A = ElemOf<ElemOf<HC>>;
    using HA = App<H, A>;
    Lazy<HA> label = core::delay<HA>(
        [w]() { return Functor<H>::fmap(Fn<C<A>, A>([](const C<A>& t) { return t.extract(); }), w); });
    Lazy<App<F, C<HA>>> rest = core::delay<App<F, C<HA>>>([w]() {
      auto inner = Distributive<F>::collect(
          Fn<C<A>, App<F, C<A>>>([](const C<A>& t) { return t.unwrap(); }), w);
      return Functor<F>::fmap(Fn<App<H, C<A>>, C<HA>>([](const App<H, C<A>>& x) { return distribute(x); }),
                              std::move(inner));
    });
    return C<HA>::node(std::move(label), std::move(rest));
  }
};

// ---------------------------------------------------------------------------
// ComonadApply: zips two trees level by level through F's <@>.
//   (f :< fs) <@> (a :< as) = f a :< ((<@>) <$> fs <@> as)
// Lazy in both trees: the node is built when demanded, the subtrees when
// they are demanded.
template <class F>
  requires Control::Comonad::IsComonadApply<F> && Data::Functor::IsFunctor<F>
struct Control::Comonad::ComonadApply<Control::Comonad::Cofree::CofreeF<F>>
    : ComonadApplyDefaults<Control::Comonad::Cofree::CofreeF<F>> {
  template <class A>
  using C = Control::Comonad::Cofree::Cofree<F, A>;

  template <class A, class B>
  static C<B> capply(C<Fn<A, B>> fs, C<A> as) {
    using CF = C<Fn<A, B>>;
    using Step = Fn<C<A>, C<B>>;
    return C<B>(core::delay<C<B>>([fs = std::move(fs), as = std::move(as)]() {
      Lazy<B> label = core::delay<B>([fs, as] { return Fn<A, B>(fs.extract()).call(as.extract()); });
      Lazy<App<F, C<B>>> rest = core::delay<App<F, C<B>>>([fs, as] {
        Fn<CF, Step> zip([](const CF& t) { return Step([t](const C<A>& u) { return capply(t, u); }); });
        return ComonadApply<F>::capply(Functor<F>::fmap(zip, fs.unwrap()), as.unwrap());
      });
      return C<B>::node(std::move(label), std::move(rest));
    }));
  }
};
