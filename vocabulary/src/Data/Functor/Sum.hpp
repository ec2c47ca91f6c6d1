// The sum of two type constructors: InL x with x : F A, or InR y with y : G A.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Foldable1.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Classes.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Traversable.hpp"
#include "Data/Traversable.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Data::Functor::Sum {

using core::App;
using core::CellRef;
using core::Fn;
using core::Lazy;

// Repr: which constructor, and its field's cell (not forced by InL / InR).
struct SumRep {
  // The same CellRef field serves both constructors; right says whether it holds an F A or a G A,
  // so the two are always set together and every accessor checks right before reading field.
  CellRef field;  // payload: Repr of F A (InL) or of G A (InR)
  bool right;     // InR
};

template <class F, class G>
struct SumF;

// A handle is either built directly by inL/inR or delayed by core::delay (as fmap does); whnf()
// yields the SumRep in both cases, and none of the members below evaluate the field itself.
template <class F, class G, class A>
class Sum : public core::Data<SumRep> {
 public:
  using tag = SumF<F, G>;
  using elem = A;
  using Data::Data;

  // take_cell moves x's cell into the representation without demanding it, so inL of an
  // unevaluated computation stays unevaluated until someone reads the field.
  static Sum inL(App<F, A> x) { return core::construct<Sum>(SumRep{std::move(x).take_cell(), false}); }
  static Sum inR(App<G, A> y) { return core::construct<Sum>(SumRep{std::move(y).take_cell(), true}); }

  // The constructor and its field (each forces the constructor only).
  bool isInL() const { return !whnf().right; }
  bool isInR() const { return whnf().right; }
  // Called on an InR value, left reports through core::error and does not return; the instances
  // below test isInR before calling left or right.
  App<F, A> left() const {
    const SumRep& r = whnf();
    if (r.right) core::error("Sum.left: InR");
    return App<F, A>(r.field);
  }
  App<G, A> right() const {
    const SumRep& r = whnf();
    if (!r.right) core::error("Sum.right: InL");
    return App<G, A>(r.field);
  }
};

// Tag of kind one: SumF<F, G>::apply<A> is Sum<F, G, A>, so the instances below are keyed on SumF,
// not on a full Sum type.
template <class F, class G>
struct SumF {
  template <class A>
  using apply = Sum<F, G, A>;
};

// InL<G>(x) and InR<F>(y): the other side's constructor is named.
template <class G, class FA>
Sum<core::TagOf<FA>, G, core::ElemOf<FA>> InL(FA x) {
  // F and A are read off x's type through TagOf and ElemOf; only G cannot be deduced, so it is the
  // one explicit argument: InL<G>(xs) with xs : App<F, long> gives Sum<F, G, long>.
  return Sum<core::TagOf<FA>, G, core::ElemOf<FA>>::inL(std::move(x));
}
// Mirror of InL: here F is the explicit argument and G, A come from y's type.
template <class F, class GA>
Sum<F, core::TagOf<GA>, core::ElemOf<GA>> InR(GA y) {
  return Sum<F, core::TagOf<GA>, core::ElemOf<GA>>::inR(std::move(y));
}

namespace detail {

// Relates two sums: by their constructors when they differ (InL against InR
// gives left_right, InR against InL right_left), else by their fields with
// on_left(F A, F B) or on_right(G A, G B).
template <class R, class F, class G, class A, class B, class OnLeft, class OnRight>
R by_constructor(const Sum<F, G, A>& x, const Sum<F, G, B>& y, R left_right, R right_left,
                 OnLeft on_left, OnRight on_right) {
  // Both sums are evaluated to their constructor only; the fields stay unevaluated unless the
  // constructors match and on_left or on_right looks inside.
  const SumRep& r = x.whnf();
  const SumRep& s = y.whnf();
  // Worked case: x = InR, y = InL returns right_left. Ord1 passes LT/GT, so any InL sorts before
  // any InR; Eq1 passes false for both.
  if (r.right != s.right) return r.right ? right_left : left_right;
  if (r.right) return on_right(App<G, A>(r.field), App<G, B>(s.field));
  return on_left(App<F, A>(r.field), App<F, B>(s.field));
}

}  // namespace detail

}  // namespace Data::Functor::Sum

// fmap f (InL x) = InL (fmap f x);  fmap f (InR y) = InR (fmap f y)
template <class F, class G>
  requires Data::Functor::IsFunctor<F> && Data::Functor::IsFunctor<G>
struct Data::Functor::Functor<Data::Functor::Sum::SumF<F, G>>
    : FunctorDefaults<Data::Functor::Sum::SumF<F, G>> {
  // Returns a delayed Sum: not even s's constructor is evaluated until the result is demanded;
  // then the same side is rebuilt around the component's fmap of the field.
  template <class A, class B>
  static Sum::Sum<F, G, B> fmap(Fn<A, B> f, Sum::Sum<F, G, A> s) {
    return core::delay<Sum::Sum<F, G, B>>(
        [f = std::move(f), s = std::move(s)]() -> Sum::SumRep {
          const Sum::SumRep& r = s.whnf();
          // The side is preserved: an InR maps through G's Functor into an InR, an InL through F's
          // into an InL.
          if (r.right)
            return {Functor<G>::fmap(f, App<G, A>(r.field)).take_cell(), true};
          return {Functor<F>::fmap(f, App<F, A>(r.field)).take_cell(), false};
        });
  }
};

// ---------------------------------------------------------------------------
// Folding and traversing: the field's elements.

template <class F, class G>
  requires Data::Foldable::IsFoldable<F> && Data::Foldable::IsFoldable<G>
struct Data::Foldable::Foldable<Data::Functor::Sum::SumF<F, G>>
    : FoldableDefaults<Data::Functor::Sum::SumF<F, G>> {
  // The side is chosen only when the result is demanded; the delayed value is then the chosen
  // component's own lazy foldMap of the field.
  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> f, Data::Functor::Sum::Sum<F, G, A> t) {
    return core::delay<M>([f = std::move(f), t = std::move(t)]() -> Lazy<M> {
      if (t.isInR()) return Foldable<G>::foldMap(f, t.right());
      return Foldable<F>::foldMap(f, t.left());
    });
  }
  // f and z go unchanged to the chosen side's foldr, so the result is whatever F or G's foldr
  // gives for that field.
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, Data::Functor::Sum::Sum<F, G, A> t) {
    return core::delay<B>([f = std::move(f), z = std::move(z), t = std::move(t)]() -> Lazy<B> {
      if (t.isInR()) return Foldable<G>::foldr(f, z, t.right());
      return Foldable<F>::foldr(f, z, t.left());
    });
  }
};

// traverse f (InL x) = InL <$> traverse f x;  traverse f (InR y) = InR <$> traverse f y
template <class F, class G>
  requires Data::Traversable::IsTraversable<F> && Data::Traversable::IsTraversable<G>
struct Data::Traversable::Traversable<Data::Functor::Sum::SumF<F, G>>
    : TraversableDefaults<Data::Functor::Sum::SumF<F, G>> {
  template <class A>
  using S = Data::Functor::Sum::Sum<F, G, A>;

  // H, the applicative, must be named explicitly; B is read off HB, the type f returns. The case
  // split runs inside the lambda handed to detail::deferred.
  template <class H, class A, class HB>
  static App<H, S<ElemOf<HB>>> traverse(Fn<A, HB> f, S<A> t) {
    using B = ElemOf<HB>;
    using HS = App<H, S<B>>;
    return detail::deferred<HS>([f = std::move(f), t = std::move(t)]() -> HS {
      // The component's traverse gives H (G B); fmapping inR over it rewraps every result, so each
      // outcome keeps the side of the input.
      if (t.isInR())
        return Functor<H>::fmap(Fn<App<G, B>, S<B>>([](const App<G, B>& y) { return S<B>::inR(y); }),
                                Traversable<G>::template traverse<H>(f, t.right()));
      return Functor<H>::fmap(Fn<App<F, B>, S<B>>([](const App<F, B>& x) { return S<B>::inL(x); }),
                              Traversable<F>::template traverse<H>(f, t.left()));
    });
  }
};

// Exists only when both F and G are Foldable1; foldMap1 is delayed and dispatched by side just
// like foldMap above.
template <class F, class G>
  requires Data::Foldable1::IsFoldable1<F> && Data::Foldable1::IsFoldable1<G>
struct Data::Foldable1::Foldable1<Data::Functor::Sum::SumF<F, G>>
    : Foldable1Defaults<Data::Functor::Sum::SumF<F, G>> {
  template <class A, class M>
  static Lazy<M> foldMap1(Fn<A, M> f, Data::Functor::Sum::Sum<F, G, A> t) {
    return core::delay<M>([f = std::move(f), t = std::move(t)]() -> Lazy<M> {
      if (t.isInR()) return Foldable1<G>::foldMap1(f, t.right());
      return Foldable1<F>::foldMap1(f, t.left());
    });
  }
};

// traverse1 f (InL x) = InL <$> traverse1 f x;  traverse1 f (InR y) = InR <$> traverse1 f y
template <class F, class G>
  requires Data::Semigroup::Traversable::IsTraversable1<F> && Data::Semigroup::Traversable::IsTraversable1<G>
struct Data::Semigroup::Traversable::Traversable1<Data::Functor::Sum::SumF<F, G>>
    : Traversable1Defaults<Data::Functor::Sum::SumF<F, G>> {
  template <class A>
  using S = Data::Functor::Sum::Sum<F, G, A>;

  template <class H, class A, class HB>
  static App<H, S<ElemOf<HB>>> traverse1(Fn<A, HB> f, S<A> t) {
    using B = ElemOf<HB>;
    using HS = App<H, S<B>>;
    // Same shape as traverse above, calling the components' traverse1; the using-declaration makes
    // the unqualified Functor<H> name Data::Functor::Functor, since this specialisation lives in
    // Data::Semigroup::Traversable.
    return Data::Traversable::detail::deferred<HS>([f = std::move(f), t = std::move(t)]() -> HS {
      using Data::Functor::Functor;
      if (t.isInR())
        return Functor<H>::fmap(Fn<App<G, B>, S<B>>([](const App<G, B>& y) { return S<B>::inR(y); }),
                                Traversable1<G>::template traverse1<H>(f, t.right()));
      return Functor<H>::fmap(Fn<App<F, B>, S<B>>([](const App<F, B>& x) { return S<B>::inL(x); }),
                              Traversable1<F>::template traverse1<H>(f, t.left()));
    });
  }
};

// ---------------------------------------------------------------------------
// Equality and order: constructors first (InL < InR), then the fields
// through the components' Eq1 / Ord1.

template <class F, class G>
  requires Data::Functor::Classes::IsEq1<F> && Data::Functor::Classes::IsEq1<G>
struct Data::Functor::Classes::Eq1<Data::Functor::Sum::SumF<F, G>> {
  // Different constructors are unequal whatever eq says; matching ones defer to the component's
  // liftEq with the same eq. The lambdas capture by reference, which holds because by_constructor
  // calls them before liftEq returns.
  template <class A, class B>
  static bool liftEq(Fn<A, Fn<B, bool>> eq, Sum::Sum<F, G, A> x, Sum::Sum<F, G, B> y) {
    return Sum::detail::by_constructor<bool>(
        x, y, false, false, [&](App<F, A> a, App<F, B> b) { return Eq1<F>::liftEq(eq, a, b); },
        [&](App<G, A> a, App<G, B> b) { return Eq1<G>::liftEq(eq, a, b); });
  }
};

template <class F, class G>
  requires Data::Functor::Classes::IsOrd1<F> && Data::Functor::Classes::IsOrd1<G>
struct Data::Functor::Classes::Ord1<Data::Functor::Sum::SumF<F, G>> {
  using eq1 = Eq1<Data::Functor::Sum::SumF<F, G>>;
  // Comparing InL of anything with InR of anything gives LT without touching either field;
  // otherwise the side's liftCompare decides with cmp.
  template <class A, class B>
  static Ordering liftCompare(Fn<A, Fn<B, Ordering>> cmp, Sum::Sum<F, G, A> x, Sum::Sum<F, G, B> y) {
    return Sum::detail::by_constructor<Ordering>(
        x, y, Ordering::LT, Ordering::GT,
        [&](App<F, A> a, App<F, B> b) { return Ord1<F>::liftCompare(cmp, a, b); },
        [&](App<G, A> a, App<G, B> b) { return Ord1<G>::liftCompare(cmp, a, b); });
  }
};

template <class F, class G, class A>
  requires Data::Functor::Classes::IsEq1<F> && Data::Functor::Classes::IsEq1<G> && Data::Eq::IsEq<A>
struct Data::Eq::Eq<Data::Functor::Sum::Sum<F, G, A>> : EqDefaults<Data::Functor::Sum::Sum<F, G, A>> {
  static bool eq(const Data::Functor::Sum::Sum<F, G, A>& x, const Data::Functor::Sum::Sum<F, G, A>& y) {
    // Goes through Classes::eq1, so equality of Sum values is the Eq1<SumF> instance above with
    // A's Eq as the element test.
    return Data::Functor::Classes::eq1(x, y);
  }
};

template <class F, class G, class A>
  requires Data::Functor::Classes::IsOrd1<F> && Data::Functor::Classes::IsOrd1<G> && Data::Ord::IsOrd<A>
struct Data::Ord::Ord<Data::Functor::Sum::Sum<F, G, A>> : OrdDefaults<Data::Functor::Sum::Sum<F, G, A>> {
  static Ordering compare(const Data::Functor::Sum::Sum<F, G, A>& x,
                          const Data::Functor::Sum::Sum<F, G, A>& y) {
    // As with eq: compare1 reaches Ord1<SumF> above, so constructors order first and fields
    // second.
    return Data::Functor::Classes::compare1(x, y);
  }
};

// ---------------------------------------------------------------------------
// Text: `InL x` or `InR y`, the field at precedence 11.

template <class F, class G>
  requires Text::Show::IsShow1<F> && Text::Show::IsShow1<G>
struct Text::Show::Show1<Data::Functor::Sum::SumF<F, G>> : Show1Defaults<Data::Functor::Sum::SumF<F, G>> {
  // sp and sl print an element and a list of elements; spF and spG turn them into printers for a
  // whole F A or G A at a given precedence, which showsUnaryWith calls for the field.
  template <class A, class SP, class SL>
  static void liftShowsPrec(SP sp, SL sl, int d, const Data::Functor::Sum::Sum<F, G, A>& x,
                            std::string& out) {
    auto spF = [&](int e, const core::App<F, A>& y, std::string& o) {
      Show1<F>::liftShowsPrec(sp, sl, e, y, o);
    };
    auto spG = [&](int e, const core::App<G, A>& y, std::string& o) {
      Show1<G>::liftShowsPrec(sp, sl, e, y, o);
    };
    // Only the constructor is forced to choose the name; d is passed on so showsUnaryWith can
    // decide on parentheses for the surrounding context.
    if (x.isInR()) showsUnaryWith(spG, "InR", d, x.right(), out);
    else showsUnaryWith(spF, "InL", d, x.left(), out);
  }
};

template <class F, class G, class A>
  requires Text::Show::IsShow1<F> && Text::Show::IsShow1<G> && Text::Show::IsShow<A>
struct Text::Show::Show<Data::Functor::Sum::Sum<F, G, A>> : ShowDefaults<Data::Functor::Sum::Sum<F, G, A>> {
  static void showsPrec(int d, const Data::Functor::Sum::Sum<F, G, A>& x, std::string& out) {
    // Delegates to showsPrec1, reaching the Show1<SumF> instance above with A's Show for the
    // elements.
    showsPrec1(d, x, out);
  }
};

template <class F, class G>
  requires Text::Read::IsRead1<F> && Text::Read::IsRead1<G>
struct Text::Read::Read1<Data::Functor::Sum::SumF<F, G>> : Read1Defaults<Data::Functor::Sum::SumF<F, G>> {
  // Builds one parser per constructor with readUnaryWith (name, then the field through that side's
  // Read1, wrapped by inL or inR), offers both through alt, and applies the readData result to d
  // and s.
  template <class A, class RP, class RL>
  static Parses<Data::Functor::Sum::Sum<F, G, A>> liftReadsPrec(RP rp, RL rl, int d, std::string_view s) {
    using S = Data::Functor::Sum::Sum<F, G, A>;
    // A is named explicitly because it appears only in the result type of the component's
    // liftReadsPrec and cannot be deduced from rp and rl.
    auto rpF = [rp, rl](int e, std::string_view t) {
      return Read1<F>::template liftReadsPrec<A>(rp, rl, e, t);
    };
    auto rpG = [rp, rl](int e, std::string_view t) {
      return Read1<G>::template liftReadsPrec<A>(rp, rl, e, t);
    };
    // Local lambdas, not the free InL/InR, so F, G and A are fixed by S rather than deduced from
    // the parsed field.
    auto inL = [](core::App<F, A> x) { return S::inL(std::move(x)); };
    auto inR = [](core::App<G, A> y) { return S::inR(std::move(y)); };
    return readData(alt(readUnaryWith(rpF, "InL", inL), readUnaryWith(rpG, "InR", inR)))(d, s);
  }
};

template <class F, class G, class A>
  requires Text::Read::IsRead1<F> && Text::Read::IsRead1<G> && Text::Read::IsRead<A>
struct Text::Read::Read<Data::Functor::Sum::Sum<F, G, A>> : ReadDefaults<Data::Functor::Sum::Sum<F, G, A>> {
  static Parses<Data::Functor::Sum::Sum<F, G, A>> readsPrec(int d, std::string_view s) {
    // The tag SumF<F, G> and element A are named because readsPrec1 cannot deduce them from d and
    // s.
    return readsPrec1<Data::Functor::Sum::SumF<F, G>, A>(d, s);
  }
};
