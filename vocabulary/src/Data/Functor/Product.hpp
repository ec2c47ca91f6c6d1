// The product of two type constructors: Pair x y with x : F A and y : G A.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Fix.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Foldable1.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Alt.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Functor/Classes.hpp"
#include "Data/Functor/Contravariant.hpp"
#include "Data/Functor/Plus.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Data/Semigroup/Traversable.hpp"
#include "Data/Traversable.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Data::Functor::Product {

using core::App;
using core::CellRef;
using core::Fn;
using core::Lazy;

// Repr: the two fields' cells, neither of them forced by Pair.
struct PairRep {
  // Taken from the F A argument with take_cell by both pair and detail::rep, and left unforced
  // until something reads the field through first().
  CellRef first;   // payload: Repr of F A
  CellRef second;  // payload: Repr of G A
};

// Forward declaration, needed because Product names ProductF<F, G> as its tag before ProductF is
// defined.
template <class F, class G>
struct ProductF;

// The tag and elem members let TagOf and ElemOf recover ProductF<F, G> and A from a Product. Pair
// and every class instance below rely on them.
template <class F, class G, class A>
class Product : public core::Data<PairRep> {
 public:
  using tag = ProductF<F, G>;
  using elem = A;
  using Data::Data;

  // Builds the constructor from the two cells without forcing x or y, so a field that is never
  // read is never evaluated.
  static Product pair(App<F, A> x, App<G, A> y) {
    return core::construct<Product>(PairRep{std::move(x).take_cell(), std::move(y).take_cell()});
  }
  // The fields (forces the constructor only).
  App<F, A> first() const { return App<F, A>(whnf().first); }
  // whnf forces only this Product's own constructor. For a zipWith result, that runs the delayed
  // op on both sides. The G value in the second cell is then wrapped, not forced.
  App<G, A> second() const { return App<G, A>(whnf().second); }
};

// The type-level function for the class instances. Each instance below is specialised on
// ProductF<F, G> and works on the Product<F, G, A> values it names.
template <class F, class G>
struct ProductF {
  // Maps an element type A to Product<F, G, A>.
  template <class A>
  using apply = Product<F, G, A>;
};

// F and G are deduced from the arguments' tags, and the requires-clause demands one element type.
// An F Int with a G Int gives Product<F, G, Int>; an F Int with a G Char is rejected.
template <class FA, class GA>
  requires std::is_same_v<core::ElemOf<FA>, core::ElemOf<GA>>
Product<core::TagOf<FA>, core::TagOf<GA>, core::ElemOf<FA>> Pair(FA x, GA y) {
  // Moves both arguments, so their cells are handed over rather than read.
  return Product<core::TagOf<FA>, core::TagOf<GA>, core::ElemOf<FA>>::pair(std::move(x),
                                                                           std::move(y));
}

namespace detail {

// Builds the bare representation that a delayed thunk must return, since core::delay's producer
// here yields a PairRep rather than a Product.
template <class FA, class GA>
PairRep rep(FA x, GA y) {
  return PairRep{std::move(x).take_cell(), std::move(y).take_cell()};
}

// Pair (op x1 y1) (op x2 y2), built when the result is demanded: op receives
// the F fields and the G fields of the arguments, in order, and a tag type
// telling which side it works on.
struct OnF {};
// op is called once with OnF{} and once with OnG{}, so a generic lambda can choose the F or G
// class with if constexpr on the tag's type.
struct OnG {};

// F, G and B are given explicitly; Op and the argument Products P are deduced. Each P must offer
// first() and second(). For ap, ps is (f, x), so the F side gets op(OnF{}, f.first(), x.first()).
template <class F, class G, class B, class Op, class... P>
Product<F, G, B> zipWith(Op op, P... ps) {
  // The lambda captures op and every argument by move and runs only when the result is demanded.
  // Building the result therefore forces none of the arguments.
  return core::delay<Product<F, G, B>>([op = std::move(op), ... ps = std::move(ps)]() -> PairRep {
    // Each pack expansion yields one field per argument, in argument order. Reading the fields
    // forces each argument's constructor but not the field values themselves.
    return rep(op(OnF{}, ps.first()...), op(OnG{}, ps.second()...));
  });
}

// The side of a Product-valued function: fstP . k or sndP . k.
template <class F, class G, class A, class B>
Fn<A, App<F, B>> firstOf(Fn<A, Product<F, G, B>> k) {
  // Each call of the returned function calls k again, forces the Product it yields and keeps only
  // the first field. Nothing is shared with secondOf, so a value used on both sides runs k once
  // per side.
  return Fn<A, App<F, B>>([k = std::move(k)](Lazy<A> a) { return k.call(std::move(a)).force().first(); });
}
// The G-side counterpart of firstOf, keeping the second field of k's result.
template <class F, class G, class A, class B>
Fn<A, App<G, B>> secondOf(Fn<A, Product<F, G, B>> k) {
  return Fn<A, App<G, B>>(
      [k = std::move(k)](Lazy<A> a) { return k.call(std::move(a)).force().second(); });
}

}  // namespace detail

}  // namespace Data::Functor::Product

// fmap f (Pair x y) = Pair (fmap f x) (fmap f y)
template <class F, class G>
  requires Data::Functor::IsFunctor<F> && Data::Functor::IsFunctor<G>
struct Data::Functor::Functor<Data::Functor::Product::ProductF<F, G>>
    : FunctorDefaults<Data::Functor::Product::ProductF<F, G>> {
  // The one f is handed to both sides' fmap. The result stays unevaluated until demanded, through
  // zipWith.
  template <class A, class B>
  static Product::Product<F, G, B> fmap(Fn<A, B> f, Product::Product<F, G, A> p) {
    return Product::detail::zipWith<F, G, B>(
        [f = std::move(f)]<class S, class X>(S, X x) {
          // S is OnF or OnG, and X is the matching App<F, A> or App<G, A>.
          if constexpr (std::is_same_v<S, Product::detail::OnF>) return Functor<F>::fmap(f, x);
          else return Functor<G>::fmap(f, x);
        },
        std::move(p));
  }
};

// contramap f (Pair x y) = Pair (contramap f x) (contramap f y)
template <class F, class G>
  requires Data::Functor::Contravariant::IsContravariant<F> && Data::Functor::Contravariant::IsContravariant<G>
struct Data::Functor::Contravariant::Contravariant<Data::Functor::Product::ProductF<F, G>>
    : ContravariantDefaults<Data::Functor::Product::ProductF<F, G>> {
  // The element types swap relative to fmap: a Product over B becomes a Product over A by
  // contramapping each field with the same f.
  template <class A, class B>
  static Product::Product<F, G, A> contramap(Fn<A, B> f, Product::Product<F, G, B> p) {
    return Product::detail::zipWith<F, G, A>(
        [f = std::move(f)]<class S, class X>(S, X x) {
          if constexpr (std::is_same_v<S, Product::detail::OnF>) return Contravariant<F>::contramap(f, x);
          else return Contravariant<G>::contramap(f, x);
        },
        std::move(p));
  }
};

// pure x = Pair (pure x) (pure x);  Pair f g <*> Pair x y = Pair (f <*> x) (g <*> y)
template <class F, class G>
  requires Control::Applicative::IsApplicative<F> && Control::Applicative::IsApplicative<G>
struct Control::Applicative::Applicative<Data::Functor::Product::ProductF<F, G>>
    : ApplicativeDefaults<Data::Functor::Product::ProductF<F, G>> {
  template <class A>
  using P = Data::Functor::Product::Product<F, G, A>;
  using OnF = Data::Functor::Product::detail::OnF;

  // Built eagerly with pair rather than through zipWith, because there is no argument Product to
  // wait on. Each side's pure still receives a unevaluated.
  template <class A>
  static P<A> pure(Lazy<A> a) {
    return P<A>::pair(Applicative<F>::pure(a), Applicative<G>::pure(a));
  }
  // Two Products are zipped, so the lambda gets the function field and the argument field of the
  // same side.
  template <class A, class B>
  static P<B> ap(P<Fn<A, B>> f, P<A> x) {
    return Data::Functor::Product::detail::zipWith<F, G, B>(
        []<class S, class U, class V>(S, U u, V v) {
          if constexpr (std::is_same_v<S, OnF>) return Applicative<F>::ap(u, v);
          else return Applicative<G>::ap(u, v);
        },
        std::move(f), std::move(x));
  }
  // f is captured once and reused for both sides' liftA2.
  template <class A, class B, class C>
  static P<C> liftA2(Fn<A, Fn<B, C>> f, P<A> x, P<B> y) {
    return Data::Functor::Product::detail::zipWith<F, G, C>(
        [f = std::move(f)]<class S, class U, class V>(S, U u, V v) {
          if constexpr (std::is_same_v<S, OnF>) return Applicative<F>::liftA2(f, u, v);
          else return Applicative<G>::liftA2(f, u, v);
        },
        std::move(x), std::move(y));
  }
};

// empty = Pair empty empty;  Pair x1 y1 <|> Pair x2 y2 = Pair (x1 <|> x2) (y1 <|> y2)
template <class F, class G>
  requires Control::Applicative::IsAlternative<F> && Control::Applicative::IsAlternative<G>
struct Control::Applicative::Alternative<Data::Functor::Product::ProductF<F, G>>
    : AlternativeDefaults<Data::Functor::Product::ProductF<F, G>> {
  template <class A>
  using P = Data::Functor::Product::Product<F, G, A>;

  // Built eagerly from each component's empty, as pure is.
  template <class A>
  static P<A> empty() {
    return P<A>::pair(Alternative<F>::template empty<A>(), Alternative<G>::template empty<A>());
  }
  // Both arguments share one element type, so on each side u and v have the same type X and one
  // template parameter covers them.
  template <class A>
  static P<A> orElse(P<A> a, P<A> b) {
    return Data::Functor::Product::detail::zipWith<F, G, A>(
        []<class S, class X>(S, X u, X v) {
          if constexpr (std::is_same_v<S, Data::Functor::Product::detail::OnF>)
            return Alternative<F>::orElse(u, v);
          else return Alternative<G>::orElse(u, v);
        },
        std::move(a), std::move(b));
  }
};

// Pair m n >>= k = Pair (m >>= fstP . k) (n >>= sndP . k)
template <class F, class G>
  requires Control::Monad::IsMonad<F> && Control::Monad::IsMonad<G>
struct Control::Monad::Monad<Data::Functor::Product::ProductF<F, G>>
    : MonadDefaults<Data::Functor::Product::ProductF<F, G>> {
  template <class A>
  using P = Data::Functor::Product::Product<F, G, A>;

  // k returns a whole Product, so zipWith cannot hand it to one side directly. firstOf and
  // secondOf project it: the F side binds with the first fields and the G side with the second.
  // Each G-side call of k builds a Product whose first field is ignored.
  template <class A, class B>
  static P<B> bind(P<A> m, Fn<A, P<B>> k) {
    namespace detail = Data::Functor::Product::detail;
    // kf and kg are built when bind is called, each holding its own copy of k. Only the zipped
    // binds wait for demand.
    return detail::zipWith<F, G, B>(
        [kf = detail::firstOf(k), kg = detail::secondOf(k)]<class S, class X>(S, X x) {
          if constexpr (std::is_same_v<S, detail::OnF>) return Monad<F>::bind(x, kf);
          else return Monad<G>::bind(x, kg);
        },
        std::move(m));
  }
};

// The instance adds nothing beyond MonadPlusDefaults.
template <class F, class G>
  requires requires {
    // sizeof needs a complete type, so a component whose MonadPlus is only declared fails the
    // constraint and gets no instance here.
    sizeof(Control::Monad::MonadPlus<F>);
    sizeof(Control::Monad::MonadPlus<G>);
  }
struct Control::Monad::MonadPlus<Data::Functor::Product::ProductF<F, G>>
    : MonadPlusDefaults<Data::Functor::Product::ProductF<F, G>> {};

// mfix f = Pair (mfix (fstP . f)) (mfix (sndP . f))
template <class F, class G>
  requires Control::Monad::Fix::IsMonadFix<F> && Control::Monad::Fix::IsMonadFix<G>
struct Control::Monad::Fix::MonadFix<Data::Functor::Product::ProductF<F, G>> {
  using monad = Control::Monad::Monad<Data::Functor::Product::ProductF<F, G>>;
  // Each component takes its own fixpoint of its projection of f. Neither side sees the other's
  // result, and the Product is built eagerly with pair.
  template <class A>
  static Data::Functor::Product::Product<F, G, A> mfix(
      Fn<A, Data::Functor::Product::Product<F, G, A>> f) {
    namespace detail = Data::Functor::Product::detail;
    return Data::Functor::Product::Product<F, G, A>::pair(MonadFix<F>::mfix(detail::firstOf(f)),
                                                          MonadFix<G>::mfix(detail::secondOf(f)));
  }
};

// The same field-by-field scheme as Applicative, without pure, for components that only have
// Apply.
template <class F, class G>
  requires Data::Functor::Apply::IsApply<F> && Data::Functor::Apply::IsApply<G>
struct Data::Functor::Apply::Apply<Data::Functor::Product::ProductF<F, G>>
    : ApplyDefaults<Data::Functor::Product::ProductF<F, G>> {
  template <class A>
  using P = Data::Functor::Product::Product<F, G, A>;
  using OnF = Data::Functor::Product::detail::OnF;

  template <class A, class B>
  static P<B> apply(P<Fn<A, B>> f, P<A> x) {
    return Product::detail::zipWith<F, G, B>(
        []<class S, class U, class V>(S, U u, V v) {
          if constexpr (std::is_same_v<S, OnF>) return Apply<F>::apply(u, v);
          else return Apply<G>::apply(u, v);
        },
        std::move(f), std::move(x));
  }
  // f is captured once and shared by both sides' liftF2.
  template <class A, class B, class C>
  static P<C> liftF2(Fn<A, Fn<B, C>> f, P<A> x, P<B> y) {
    return Product::detail::zipWith<F, G, C>(
        [f = std::move(f)]<class S, class U, class V>(S, U u, V v) {
          if constexpr (std::is_same_v<S, OnF>) return Apply<F>::liftF2(f, u, v);
          else return Apply<G>::liftF2(f, u, v);
        },
        std::move(x), std::move(y));
  }
};

template <class F, class G>
  requires Data::Functor::Bind::IsBind<F> && Data::Functor::Bind::IsBind<G>
struct Data::Functor::Bind::Bind<Data::Functor::Product::ProductF<F, G>>
    : BindDefaults<Data::Functor::Product::ProductF<F, G>> {
  // The same projection as Monad::bind: the F side binds with firstOf(k) and the G side with
  // secondOf(k).
  template <class A, class B>
  static Product::Product<F, G, B> bindB(Product::Product<F, G, A> m,
                                         Fn<A, Product::Product<F, G, B>> k) {
    return Product::detail::zipWith<F, G, B>(
        [kf = Product::detail::firstOf(k),
         kg = Product::detail::secondOf(k)]<class S, class X>(S, X x) {
          if constexpr (std::is_same_v<S, Product::detail::OnF>) return Bind<F>::bindB(x, kf);
          else return Bind<G>::bindB(x, kg);
        },
        std::move(m));
  }
};

template <class F, class G>
  requires Data::Functor::Alt::IsAlt<F> && Data::Functor::Alt::IsAlt<G>
struct Data::Functor::Alt::Alt<Data::Functor::Product::ProductF<F, G>>
    : AltDefaults<Data::Functor::Product::ProductF<F, G>> {
  // Alternates field by field, so each side's alt sees only that side's two values.
  template <class A>
  static Product::Product<F, G, A> alt(Product::Product<F, G, A> a, Product::Product<F, G, A> b) {
    return Product::detail::zipWith<F, G, A>(
        []<class S, class X>(S, X u, X v) {
          if constexpr (std::is_same_v<S, Product::detail::OnF>) return Alt<F>::alt(u, v);
          else return Alt<G>::alt(u, v);
        },
        std::move(a), std::move(b));
  }
};

template <class F, class G>
  requires Data::Functor::Plus::IsPlus<F> && Data::Functor::Plus::IsPlus<G>
struct Data::Functor::Plus::Plus<Data::Functor::Product::ProductF<F, G>> {
  using alt = Data::Functor::Alt::Alt<Data::Functor::Product::ProductF<F, G>>;
  // Built eagerly from both components' zero, without zipWith.
  template <class A>
  static Product::Product<F, G, A> zero() {
    return Product::Product<F, G, A>::pair(Plus<F>::template zero<A>(),
                                           Plus<G>::template zero<A>());
  }
};

// ---------------------------------------------------------------------------
// Folding and traversing: the first field's elements, then the second's.

// foldMap f (Pair x y) = foldMap f x <> foldMap f y
// foldr f z (Pair x y) = foldr f (foldr f z y) x
template <class F, class G>
  requires Data::Foldable::IsFoldable<F> && Data::Foldable::IsFoldable<G>
struct Data::Foldable::Foldable<Data::Functor::Product::ProductF<F, G>>
    : FoldableDefaults<Data::Functor::Product::ProductF<F, G>> {
  template <class A>
  using P = Data::Functor::Product::Product<F, G, A>;

  // Nothing is folded until the result is demanded. The F fold is the left operand of mappend, so
  // with a list monoid Pair [1,2] [3] folds to [1,2,3].
  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> f, P<A> t) {
    return core::delay<M>([f = std::move(f), t = std::move(t)]() -> Lazy<M> {
      return Monoid<M>::mappend(Foldable<F>::foldMap(f, t.first()), Foldable<G>::foldMap(f, t.second()));
    });
  }
  // The G fold becomes the seed of the F fold. For foldr (:) [] over Pair [1,2] [3], the inner
  // fold gives [3] and the outer fold gives [1,2,3].
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, P<A> t) {
    return core::delay<B>([f = std::move(f), z = std::move(z), t = std::move(t)]() -> Lazy<B> {
      return Foldable<F>::foldr(f, Foldable<G>::foldr(f, z, t.second()), t.first());
    });
  }
};

// traverse f (Pair x y) = liftA2 Pair (traverse f x) (traverse f y)
template <class F, class G>
  requires Data::Traversable::IsTraversable<F> && Data::Traversable::IsTraversable<G>
struct Data::Traversable::Traversable<Data::Functor::Product::ProductF<F, G>>
    : TraversableDefaults<Data::Functor::Product::ProductF<F, G>> {
  template <class A>
  using P = Data::Functor::Product::Product<F, G, A>;

  // H is named by the caller; HB, f's result type, fixes B through ElemOf.
  template <class H, class A, class HB>
  static App<H, P<ElemOf<HB>>> traverse(Fn<A, HB> f, P<A> t) {
    using B = ElemOf<HB>;
    using FB = App<F, B>;
    using GB = App<G, B>;
    using HP = App<H, P<B>>;
    // The traversal of both fields is only set up when the result is demanded.
    return detail::deferred<HP>([f = std::move(f), t = std::move(t)]() -> HP {
      // A curried Pair constructor, so liftA2 can apply it to the traversed F field and then to
      // the traversed G field.
      Fn<FB, Fn<GB, P<B>>> pair([](Lazy<FB> x) {
        return Fn<GB, P<B>>([x](Lazy<GB> y) { return P<B>::pair(FB(x), GB(std::move(y))); });
      });
      // The F traversal is liftA2's first operand and the G traversal its second, so H combines
      // the F field's effects ahead of the G field's.
      return Applicative<H>::liftA2(std::move(pair), Traversable<F>::template traverse<H>(f, t.first()),
                                    Traversable<G>::template traverse<H>(f, t.second()));
    });
  }
};

// foldMap1 f (Pair x y) = foldMap1 f x <> foldMap1 f y
template <class F, class G>
  requires Data::Foldable1::IsFoldable1<F> && Data::Foldable1::IsFoldable1<G>
struct Data::Foldable1::Foldable1<Data::Functor::Product::ProductF<F, G>>
    : Foldable1Defaults<Data::Functor::Product::ProductF<F, G>> {
  // Uses sappend instead of mappend, since Foldable1 needs no identity. The F fold is the left
  // operand.
  template <class A, class M>
  static Lazy<M> foldMap1(Fn<A, M> f, Data::Functor::Product::Product<F, G, A> t) {
    return core::delay<M>([f = std::move(f), t = std::move(t)]() -> Lazy<M> {
      return Semigroup<M>::sappend(Foldable1<F>::foldMap1(f, t.first()), Foldable1<G>::foldMap1(f, t.second()));
    });
  }
};

// traverse1 f (Pair x y) = liftF2 Pair (traverse1 f x) (traverse1 f y)
template <class F, class G>
  requires Data::Semigroup::Traversable::IsTraversable1<F> && Data::Semigroup::Traversable::IsTraversable1<G>
struct Data::Semigroup::Traversable::Traversable1<Data::Functor::Product::ProductF<F, G>>
    : Traversable1Defaults<Data::Functor::Product::ProductF<F, G>> {
  template <class A>
  using P = Data::Functor::Product::Product<F, G, A>;

  // Uses Apply's liftF2 rather than liftA2, so H need not have pure.
  template <class H, class A, class HB>
  static App<H, P<ElemOf<HB>>> traverse1(Fn<A, HB> f, P<A> t) {
    using B = ElemOf<HB>;
    using FB = App<F, B>;
    using GB = App<G, B>;
    using HP = App<H, P<B>>;
    return Data::Traversable::detail::deferred<HP>([f = std::move(f), t = std::move(t)]() -> HP {
      Fn<FB, Fn<GB, P<B>>> pair([](Lazy<FB> x) {
        return Fn<GB, P<B>>([x](Lazy<GB> y) { return P<B>::pair(FB(x), GB(std::move(y))); });
      });
      // The same combination as traverse, with the F side as the first operand.
      return Data::Functor::Apply::Apply<H>::liftF2(std::move(pair),
                                                    Traversable1<F>::template traverse1<H>(f, t.first()),
                                                    Traversable1<G>::template traverse1<H>(f, t.second()));
    });
  }
};

// ---------------------------------------------------------------------------
// Equality and order through the components' Eq1 / Ord1: the first fields,
// then the second.

template <class F, class G>
  requires Data::Functor::Classes::IsEq1<F> && Data::Functor::Classes::IsEq1<G>
struct Data::Functor::Classes::Eq1<Data::Functor::Product::ProductF<F, G>> {
  // The && short-circuits: when the first fields differ, the second fields are neither compared
  // nor forced.
  template <class A, class B>
  static bool liftEq(Fn<A, Fn<B, bool>> eq, Product::Product<F, G, A> x, Product::Product<F, G, B> y) {
    return Eq1<F>::liftEq(eq, x.first(), y.first()) && Eq1<G>::liftEq(eq, x.second(), y.second());
  }
};

template <class F, class G>
  requires Data::Functor::Classes::IsOrd1<F> && Data::Functor::Classes::IsOrd1<G>
struct Data::Functor::Classes::Ord1<Data::Functor::Product::ProductF<F, G>> {
  using eq1 = Eq1<Data::Functor::Product::ProductF<F, G>>;
  template <class A, class B>
  static Ordering liftCompare(Fn<A, Fn<B, Ordering>> cmp, Product::Product<F, G, A> x,
                              Product::Product<F, G, B> y) {
    // Lexicographic: a result other than EQ from the first fields decides. With first fields EQ
    // and second fields LT, the result is LT; with first fields GT, the second fields are never
    // examined.
    Ordering o = Ord1<F>::liftCompare(cmp, x.first(), y.first());
    return o != Ordering::EQ ? o : Ord1<G>::liftCompare(cmp, x.second(), y.second());
  }
};

// Equality at a concrete A goes through the Eq1 instance above, using A's own Eq for the elements.
template <class F, class G, class A>
  requires Data::Functor::Classes::IsEq1<F> && Data::Functor::Classes::IsEq1<G> && Data::Eq::IsEq<A>
struct Data::Eq::Eq<Data::Functor::Product::Product<F, G, A>>
    : EqDefaults<Data::Functor::Product::Product<F, G, A>> {
  static bool eq(const Data::Functor::Product::Product<F, G, A>& x,
                 const Data::Functor::Product::Product<F, G, A>& y) {
    return Data::Functor::Classes::eq1(x, y);
  }
};

// Ordering at a concrete A goes through the Ord1 instance above, using A's Ord for the elements.
template <class F, class G, class A>
  requires Data::Functor::Classes::IsOrd1<F> && Data::Functor::Classes::IsOrd1<G> && Data::Ord::IsOrd<A>
struct Data::Ord::Ord<Data::Functor::Product::Product<F, G, A>>
    : OrdDefaults<Data::Functor::Product::Product<F, G, A>> {
  static Ordering compare(const Data::Functor::Product::Product<F, G, A>& x,
                          const Data::Functor::Product::Product<F, G, A>& y) {
    return Data::Functor::Classes::compare1(x, y);
  }
};

// ---------------------------------------------------------------------------
// Text: `Pair x y`, both fields at precedence 11.

template <class F, class G>
  requires Text::Show::IsShow1<F> && Text::Show::IsShow1<G>
struct Text::Show::Show1<Data::Functor::Product::ProductF<F, G>>
    : Show1Defaults<Data::Functor::Product::ProductF<F, G>> {
  template <class A, class SP, class SL>
  static void liftShowsPrec(SP sp, SL sl, int d, const Data::Functor::Product::Product<F, G, A>& x,
                            std::string& out) {
    // Each field printer forwards sp and sl to its component's Show1 at the precedence
    // showsBinaryWith gives it, and writes into the shared out string.
    showsBinaryWith(
        [&](int e, const core::App<F, A>& y, std::string& o) { Show1<F>::liftShowsPrec(sp, sl, e, y, o); },
        [&](int e, const core::App<G, A>& y, std::string& o) { Show1<G>::liftShowsPrec(sp, sl, e, y, o); },
        "Pair", d, x.first(), x.second(), out);
  }
};

template <class F, class G, class A>
  requires Text::Show::IsShow1<F> && Text::Show::IsShow1<G> && Text::Show::IsShow<A>
struct Text::Show::Show<Data::Functor::Product::Product<F, G, A>>
    : ShowDefaults<Data::Functor::Product::Product<F, G, A>> {
  // Defers to the Show1 instance above, which uses A's Show.
  static void showsPrec(int d, const Data::Functor::Product::Product<F, G, A>& x, std::string& out) {
    showsPrec1(d, x, out);
  }
};

template <class F, class G>
  requires Text::Read::IsRead1<F> && Text::Read::IsRead1<G>
struct Text::Read::Read1<Data::Functor::Product::ProductF<F, G>>
    : Read1Defaults<Data::Functor::Product::ProductF<F, G>> {
  // The component parsers are wrapped in lambdas so readBinaryWith can call each with only a
  // precedence and input.
  template <class A, class RP, class RL>
  static Parses<Data::Functor::Product::Product<F, G, A>> liftReadsPrec(RP rp, RL rl, int d,
                                                                        std::string_view s) {
    // Holds copies of rp and rl, so it does not depend on this call's parameters after the call
    // returns.
    auto rpF = [rp, rl](int e, std::string_view t) {
      return Read1<F>::template liftReadsPrec<A>(rp, rl, e, t);
    };
    auto rpG = [rp, rl](int e, std::string_view t) {
      return Read1<G>::template liftReadsPrec<A>(rp, rl, e, t);
    };
    // The constructor callback rebuilds the value with pair from the two parsed fields, in F then
    // G order.
    return readData(readBinaryWith(rpF, rpG, "Pair", [](core::App<F, A> x, core::App<G, A> y) {
             return Data::Functor::Product::Product<F, G, A>::pair(std::move(x), std::move(y));
           }))(d, s);
  }
};

template <class F, class G, class A>
  requires Text::Read::IsRead1<F> && Text::Read::IsRead1<G> && Text::Read::IsRead<A>
struct Text::Read::Read<Data::Functor::Product::Product<F, G, A>>
    : ReadDefaults<Data::Functor::Product::Product<F, G, A>> {
  // Reads through the Read1 instance above, passing ProductF and A explicitly because neither can
  // be deduced from a string.
  static Parses<Data::Functor::Product::Product<F, G, A>> readsPrec(int d, std::string_view s) {
    return readsPrec1<Data::Functor::Product::ProductF<F, G>, A>(d, s);
  }
};
