// Values with two possibilities: Left e or Right a.  The functor maps over
// Right; a Left passes through every operation unchanged (and shared).
//
// Instances: Functor, Applicative, Monad, MonadFix, Apply, Bind, Alt, Extend,
// Foldable, Traversable, Eq1, Ord1 (for EitherF<E>); Eq, Ord, Semigroup,
// Show, Read (for Either<E, A>).  Show and Read use the standard forms
// `Left 3`, `Right (-2)`.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Error/Class.hpp"
#include "Control/Monad/Fix.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Alt.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor/Classes.hpp"
#include "Data/Hashable.hpp"
#include "Data/Functor/Extend.hpp"
#include "Data/List/Type.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Data/Traversable.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Data::Either {

using core::CellRef;
using core::Fn;
using core::Lazy;

// The constructor and its field's cell.  Neither constructor forces its field.
struct EitherRep {
  // True for a Right and false for a Left. Every operation branches on this flag before it touches
  // `value`.
  bool right;
  // The field's cell, holding an E when `right` is false and an A when it is true. Readers wrap it
  // in Lazy<E> or Lazy<A> to match the flag, so a wrong pairing reads the cell at the wrong type.
  CellRef value;
};

template <class E>
struct EitherF;

// A handle over an EitherRep. `tag` is EitherF<E>, which is how the class instances below are
// found for a given Either<E, A>.
template <class E, class A>
class Either : public core::Data<EitherRep> {
 public:
  using tag = EitherF<E>;
  using elem = A;
  using Data::Data;

  // take_cell moves e's cell into the rep, so `e` is consumed and its value is not demanded here.
  static Either left(Lazy<E> e) {
    return core::construct<Either>(EitherRep{false, std::move(e).take_cell()});
  }
  static Either right(Lazy<A> a) {
    return core::construct<Either>(EitherRep{true, std::move(a).take_cell()});
  }

  // These force the constructor only.
  bool isLeft() const { return !whnf().right; }
  // Forces only the constructor; the field stays unevaluated.
  bool isRight() const { return whnf().right; }
  // The field of a Left / a Right.
  Lazy<E> fromLeft() const {
    // fromLeft and fromRight fail through core::error on the wrong constructor. On success they
    // return a Lazy over the same field cell, so nothing is copied or forced.
    const EitherRep& r = whnf();
    if (r.right) core::error("Either.fromLeft: Right");
    return Lazy<E>(r.value);
  }
  Lazy<A> fromRight() const {
    const EitherRep& r = whnf();
    if (!r.right) core::error("Either.fromRight: Left");
    return Lazy<A>(r.value);
  }
};

// Fixes the Left type E and leaves A open. `apply<A>` maps A to Either<E, A>, so Functor, Monad
// and the other constructor classes range over the Right type only.
template <class E>
struct EitherF {
  template <class A>
  using apply = Either<E, A>;
};

// A cannot be deduced from a Lazy<E> argument, so callers spell both types, as in Left<E, A>(e);
// Right<E, A> has the same need for E.
template <class E, class A>
Either<E, A> Left(Lazy<E> e) {
  return Either<E, A>::left(std::move(e));
}
template <class E, class A>
Either<E, A> Right(Lazy<A> a) {
  return Either<E, A>::right(std::move(a));
}

// either f g (Left e) = f e;  either f g (Right a) = g a
template <class E, class A, class C>
Lazy<C> either(Fn<E, C> f, Fn<A, C> g, const Either<E, A>& x) {
  // Forces x only to its constructor and hands the unforced field cell to f or g.
  const EitherRep& r = x.whnf();
  return r.right ? g.call(Lazy<A>(r.value)) : f.call(Lazy<E>(r.value));
}

template <class E, class A>
bool isLeft(const Either<E, A>& x) {
  return x.isLeft();
}
template <class E, class A>
bool isRight(const Either<E, A>& x) {
  return x.isRight();
}
// The field of a Left, or d.
template <class E, class A>
Lazy<E> fromLeft(Lazy<E> d, const Either<E, A>& x) {
  // d is returned as given when x is a Right and is never forced here.
  const EitherRep& r = x.whnf();
  return r.right ? d : Lazy<E>(r.value);
}
// The field of a Right, or d.
template <class E, class A>
Lazy<A> fromRight(Lazy<A> d, const Either<E, A>& x) {
  const EitherRep& r = x.whnf();
  return r.right ? Lazy<A>(r.value) : d;
}

namespace detail {

// f x, computed when demanded: f itself is not forced before then.
template <class A, class B>
CellRef apply_later(CellRef f, CellRef x) {
  // Both cells are captured unevaluated. The function cell is viewed as Fn<A, B> only when the
  // resulting cell is demanded, so a Right whose function field is never used never forces it.
  return core::delay<B>([f = std::move(f), x = std::move(x)]() {
           return core::view<Fn<A, B>>(f.get()).call(Lazy<A>(x));
         }).take_cell();
}

// A Left seen at another element type: the same cell.
template <class B, class E, class A>
Either<E, B> pass_left(const Either<E, A>& x) {
  // Reinterprets the whole cell at element type B. This is only sound for a Left, whose field
  // holds an E either way; bind calls it only after seeing `right` false.
  return Either<E, B>(x.cell_ref());
}

template <class E, class A, class B>
Either<E, B> fmap(Fn<A, B> f, Either<E, A> x) {
  // Nothing is examined until the result is demanded. Then x is forced to its constructor; a Left
  // is returned rep for rep, so its field cell is shared with the input.
  return core::delay<Either<E, B>>([f = std::move(f), x = std::move(x)]() -> EitherRep {
    const EitherRep& r = x.whnf();
    if (!r.right) return r;
    // The new Right's field is a deferred application of f to the old field, so f runs only when
    // that field is demanded.
    return EitherRep{true, f.base()->defer(r.value.get())};
  });
}

// Left e <*> _ = Left e;  Right f <*> r = fmap f r
template <class E, class A, class B>
Either<E, B> ap(Either<E, Fn<A, B>> ff, Either<E, A> x) {
  // The function side is forced first and wins. For example, Left 1 <*> Left 2 gives Left 1, and x
  // is never forced when ff is a Left.
  return core::delay<Either<E, B>>([ff = std::move(ff), x = std::move(x)]() -> EitherRep {
    const EitherRep& f = ff.whnf();
    if (!f.right) return f;
    const EitherRep& r = x.whnf();
    if (!r.right) return r;
    // Both sides are Right here. The new field is apply_later's deferred f x, so neither cell is
    // forced yet.
    return EitherRep{true, apply_later<A, B>(f.value, r.value)};
  });
}

// Left e >>= _ = Left e;  Right a >>= k = k a
template <class E, class A, class B>
Either<E, B> bind(Either<E, A> x, Fn<A, Either<E, B>> k) {
  // The lambda yields a whole Either rather than a rep, because a Right's result is exactly k's
  // Either.
  return core::delay<Either<E, B>>([x = std::move(x), k = std::move(k)]() -> Either<E, B> {
    const EitherRep& r = x.whnf();
    // The Left is reused as a cell instead of being rebuilt, so the same Left is passed along
    // through a whole chain of binds.
    if (!r.right) return pass_left<B>(x);
    return k.call(Lazy<A>(r.value));
  });
}

// Left _ <!> b = b;  a <!> _ = a.  b is looked at only when a is a Left.
template <class E, class A>
Either<E, A> alt(Either<E, A> a, Either<E, A> b) {
  // a is forced to its constructor only. For example, Left 1 <!> Left 2 gives Left 2, and Right 3
  // <!> undefined gives Right 3 without touching b.
  return core::delay<Either<E, A>>(
      [a = std::move(a), b = std::move(b)]() -> Either<E, A> { return a.isRight() ? a : b; });
}

// extended f (Left e) = Left e;  extended f r = Right (f r)
template <class E, class A, class B>
Either<E, B> extended(Fn<Either<E, A>, B> f, Either<E, A> w) {
  // A Left passes through with its field cell shared.
  return core::delay<Either<E, B>>([f = std::move(f), w = std::move(w)]() -> EitherRep {
    const EitherRep& r = w.whnf();
    if (!r.right) return r;
    // f receives the whole of w, not its field, and the call is deferred until the new field is
    // demanded.
    return EitherRep{true, f.defer(w).take_cell()};
  });
}

// Right x becomes Right (Right x), where the inner value is w's own cell rather than a copy; a
// Left passes through unchanged.
template <class E, class A>
Either<E, Either<E, A>> duplicated(Either<E, A> w) {
  using W = Either<E, A>;
  return core::delay<Either<E, W>>([w = std::move(w)]() -> EitherRep {
    const EitherRep& r = w.whnf();
    if (!r.right) return r;
    return EitherRep{true, w.cell_ref()};
  });
}

}  // namespace detail

}  // namespace Data::Either

// Forwards to detail::fmap, so mapping keeps its laziness and its sharing of Lefts.
template <class E>
struct Data::Functor::Functor<Data::Either::EitherF<E>> : FunctorDefaults<Data::Either::EitherF<E>> {
  template <class A, class B>
  static Data::Either::Either<E, B> fmap(Fn<A, B> f, Data::Either::Either<E, A> x) {
    return Data::Either::detail::fmap(std::move(f), std::move(x));
  }
};

template <class E>
struct Control::Applicative::Applicative<Data::Either::EitherF<E>>
    : ApplicativeDefaults<Data::Either::EitherF<E>> {
  template <class A>
  static Data::Either::Either<E, A> pure(Lazy<A> a) {
    // pure a is Right a, built without forcing a.
    return Data::Either::Either<E, A>::right(std::move(a));
  }
  template <class A, class B>
  static Data::Either::Either<E, B> ap(Data::Either::Either<E, Fn<A, B>> f,
                                       Data::Either::Either<E, A> x) {
    return Data::Either::detail::ap(std::move(f), std::move(x));
  }
};

// bind is detail::bind, so the first Left stops the chain and k is never called.
template <class E>
struct Control::Monad::Monad<Data::Either::EitherF<E>> : MonadDefaults<Data::Either::EitherF<E>> {
  template <class A, class B>
  static Data::Either::Either<E, B> bind(Data::Either::Either<E, A> x,
                                         Fn<A, Data::Either::Either<E, B>> k) {
    return Data::Either::detail::bind(std::move(x), std::move(k));
  }
};

// mfix f = let a = f (unRight a) in a
template <class E>
struct Control::Monad::Fix::MonadFix<Data::Either::EitherF<E>> {
  using monad = Control::Monad::Monad<Data::Either::EitherF<E>>;
  // core::fix ties the knot: f receives a deferred A that reads the Right field of f's own result.
  // If that result is a Left and the A is demanded, it fails with "mfix Either: Left".
  template <class A>
  static Data::Either::Either<E, A> mfix(Fn<A, Data::Either::Either<E, A>> f) {
    using M = Data::Either::Either<E, A>;
    return M(core::fix<M>([f](Lazy<M> self) -> M {
      return f.call(core::delay<A>([self]() -> Lazy<A> {
        // self is viewed as an Either and forced to its constructor only when f demands its
        // argument.
        const Data::Either::EitherRep& r = M(self).whnf();
        if (!r.right) core::error("mfix Either: Left");
        return Lazy<A>(r.value);
      }));
    }));
  }
};

// apply shares detail::ap with Applicative, so both give the same results, including function-side
// precedence.
template <class E>
struct Data::Functor::Apply::Apply<Data::Either::EitherF<E>>
    : ApplyDefaults<Data::Either::EitherF<E>> {
  template <class A, class B>
  static Either::Either<E, B> apply(Either::Either<E, Fn<A, B>> f, Either::Either<E, A> x) {
    return Either::detail::ap(std::move(f), std::move(x));
  }
};

// bindB shares detail::bind with Monad.
template <class E>
struct Data::Functor::Bind::Bind<Data::Either::EitherF<E>> : BindDefaults<Data::Either::EitherF<E>> {
  template <class A, class B>
  static Either::Either<E, B> bindB(Either::Either<E, A> x, Fn<A, Either::Either<E, B>> k) {
    return Either::detail::bind(std::move(x), std::move(k));
  }
};

// alt keeps the first Right; b is evaluated only when a is a Left.
template <class E>
struct Data::Functor::Alt::Alt<Data::Either::EitherF<E>> : AltDefaults<Data::Either::EitherF<E>> {
  template <class A>
  static Either::Either<E, A> alt(Either::Either<E, A> a, Either::Either<E, A> b) {
    return Either::detail::alt(std::move(a), std::move(b));
  }
};

// Both slots forward to detail, where Lefts pass through shared and f or the duplicate is
// deferred.
template <class E>
struct Data::Functor::Extend::Extend<Data::Either::EitherF<E>>
    : ExtendDefaults<Data::Either::EitherF<E>> {
  template <class A>
  static Either::Either<E, Either::Either<E, A>> duplicated(Either::Either<E, A> w) {
    return Either::detail::duplicated(std::move(w));
  }
  template <class A, class B>
  static Either::Either<E, B> extended(Fn<Either::Either<E, A>, B> f, Either::Either<E, A> w) {
    return Either::detail::extended(std::move(f), std::move(w));
  }
};

// ---------------------------------------------------------------------------
// Folding and traversing: a Left has no element, a Right one.

template <class E>
struct Data::Foldable::Foldable<Data::Either::EitherF<E>> : FoldableDefaults<Data::Either::EitherF<E>> {
  // foldMap _ (Left _) = mempty;  foldMap f (Right y) = f y
  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> f, Data::Either::Either<E, A> x) {
    // A Left folds to mempty without calling f; a Right calls f on the unforced field.
    return core::delay<M>([f = std::move(f), x = std::move(x)]() -> Lazy<M> {
      const Data::Either::EitherRep& r = x.whnf();
      if (!r.right) return Monoid<M>::mempty();
      return f.call(Lazy<A>(r.value));
    });
  }
  // foldr _ z (Left _) = z;  foldr f z (Right y) = f y z
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, Data::Either::Either<E, A> x) {
    // For a Right, f applied to the field is forced to get the inner function, which is then given
    // z unforced. A Left returns z itself.
    return core::delay<B>([f = std::move(f), z = std::move(z), x = std::move(x)]() -> Lazy<B> {
      const Data::Either::EitherRep& r = x.whnf();
      if (!r.right) return z;
      return f.call(Lazy<A>(r.value)).force().call(z);
    });
  }
  template <class A>
  static List<A> toList(Data::Either::Either<E, A> x) {
    // A lazy list of zero or one element, whose single element is the Right's field cell.
    return Data::List::delay_list<A>([x = std::move(x)]() -> List<A> {
      const Data::Either::EitherRep& r = x.whnf();
      if (!r.right) return List<A>();
      return List<A>::cons(Lazy<A>(r.value), List<A>());
    });
  }
  template <class A>
  static bool null(Data::Either::Either<E, A> x) {
    // Forces only the constructor: a Left is empty, a Right is not.
    return x.isLeft();
  }
  template <class A>
  static std::ptrdiff_t length(Data::Either::Either<E, A> x) {
    // A Right has exactly one element and a Left has none, so the result is 1 or 0.
    return x.isRight() ? 1 : 0;
  }
};

// traverse _ (Left e) = pure (Left e);  traverse f (Right y) = Right <$> f y
template <class E>
struct Data::Traversable::Traversable<Data::Either::EitherF<E>>
    : TraversableDefaults<Data::Either::EitherF<E>> {
  template <class G, class A, class GB>
  static App<G, Data::Either::Either<E, ElemOf<GB>>> traverse(Fn<A, GB> f, Data::Either::Either<E, A> x) {
    using B = ElemOf<GB>;
    using EB = Data::Either::Either<E, B>;
    using GE = App<G, EB>;
    // For a Left, the same cell is reinterpreted at element type B and wrapped in pure, without
    // calling f.
    return detail::deferred<GE>([f = std::move(f), x = std::move(x)]() -> GE {
      const Data::Either::EitherRep& r = x.whnf();
      if (!r.right) return Applicative<G>::pure(Lazy<EB>(EB(x.cell_ref())));
      // For a Right, f is applied to the field, and Right is mapped over the effect it returns.
      GB y = detail::settle<GB>(f.defer(Lazy<A>(r.value)));
      return Functor<G>::fmap(Fn<B, EB>([](Lazy<B> b) { return EB::right(std::move(b)); }), std::move(y));
    });
  }
};

// ---------------------------------------------------------------------------
// Equality and order: constructors first (Left < Right), then the fields.

namespace Data::Either::detail {

// Relates two Eithers: by their constructors when they differ (left_right for
// Left vs Right, right_left for Right vs Left), else by their fields' cells.
template <class R, class OnLeft, class OnRight>
R by_constructor(const EitherRep& r, const EitherRep& s, R left_right, R right_left, OnLeft on_left,
                 OnRight on_right) {
  // Differing constructors decide the result without looking at either field. Eq passes false for
  // both cases; Ord passes LT for Left-vs-Right and GT for Right-vs-Left, so Left 5 < Right 0.
  if (r.right != s.right) return r.right ? right_left : left_right;
  return r.right ? on_right(r.value, s.value) : on_left(r.value, s.value);
}

}  // namespace Data::Either::detail

template <class E, class A>
  requires Data::Eq::IsEq<E> && Data::Eq::IsEq<A>
struct Data::Eq::Eq<Data::Either::Either<E, A>> : EqDefaults<Data::Either::Either<E, A>> {
  static bool eq(const Data::Either::Either<E, A>& x, const Data::Either::Either<E, A>& y) {
    // Both sides are forced to their constructors first. Only when they match is Eq<E> or Eq<A>
    // consulted on the two field cells.
    return Data::Either::detail::by_constructor<bool>(
        x.whnf(), y.whnf(), false, false,
        [](const core::CellRef& a, const core::CellRef& b) {
          return Eq<E>::eq(core::view<E>(a.get()), core::view<E>(b.get()));
        },
        [](const core::CellRef& a, const core::CellRef& b) {
          return Eq<A>::eq(core::view<A>(a.get()), core::view<A>(b.get()));
        });
  }
};

template <class E, class A>
  requires Data::Ord::IsOrd<E> && Data::Ord::IsOrd<A>
struct Data::Ord::Ord<Data::Either::Either<E, A>> : OrdDefaults<Data::Either::Either<E, A>> {
  static Ordering compare(const Data::Either::Either<E, A>& x, const Data::Either::Either<E, A>& y) {
    // The constructors are ordered first (Left before Right), and only a tie falls through to
    // Ord<E> or Ord<A> on the fields.
    return Data::Either::detail::by_constructor<Ordering>(
        x.whnf(), y.whnf(), Ordering::LT, Ordering::GT,
        [](const core::CellRef& a, const core::CellRef& b) {
          return Ord<E>::compare(core::view<E>(a.get()), core::view<E>(b.get()));
        },
        [](const core::CellRef& a, const core::CellRef& b) {
          return Ord<A>::compare(core::view<A>(a.get()), core::view<A>(b.get()));
        });
  }
};

template <class E>
  requires Data::Eq::IsEq<E>
struct Data::Functor::Classes::Eq1<Data::Either::EitherF<E>> {
  template <class A, class B>
  static bool liftEq(Fn<A, Fn<B, bool>> eq, Data::Either::Either<E, A> x, Data::Either::Either<E, B> y) {
    // Left fields are compared with Eq<E>. Right fields go through the caller's curried eq: eq is
    // applied to a, forced to a function, applied to b, and forced to a bool.
    return Data::Either::detail::by_constructor<bool>(
        x.whnf(), y.whnf(), false, false,
        [](const core::CellRef& a, const core::CellRef& b) {
          return Data::Eq::Eq<E>::eq(core::view<E>(a.get()), core::view<E>(b.get()));
        },
        [&eq](const core::CellRef& a, const core::CellRef& b) { return eq.call(Lazy<A>(a)).force().call(Lazy<B>(b)).force(); });
  }
};

template <class E>
  requires Data::Ord::IsOrd<E>
struct Data::Functor::Classes::Ord1<Data::Either::EitherF<E>> {
  using eq1 = Eq1<Data::Either::EitherF<E>>;
  template <class A, class B>
  static Ordering liftCompare(Fn<A, Fn<B, Ordering>> cmp, Data::Either::Either<E, A> x,
                              Data::Either::Either<E, B> y) {
    // As with liftEq, Left fields use Ord<E> and Right fields use the curried cmp.
    return Data::Either::detail::by_constructor<Ordering>(
        x.whnf(), y.whnf(), Ordering::LT, Ordering::GT,
        [](const core::CellRef& a, const core::CellRef& b) {
          return Data::Ord::Ord<E>::compare(core::view<E>(a.get()), core::view<E>(b.get()));
        },
        [&cmp](const core::CellRef& a, const core::CellRef& b) {
          return cmp.call(Lazy<A>(a)).force().call(Lazy<B>(b)).force();
        });
  }
};

// Left _ <> b = b;  a <> _ = a.  b is looked at only when a is a Left.
template <class E, class A>
struct Data::Semigroup::Semigroup<Data::Either::Either<E, A>> : SemigroupDefaults<Data::Either::Either<E, A>> {
  static Lazy<Data::Either::Either<E, A>> sappend(Lazy<Data::Either::Either<E, A>> a,
                                                  Lazy<Data::Either::Either<E, A>> b) {
    // Shares detail::alt: Left 1 <> Right 2 gives Right 2, and Right 1 <> b gives Right 1 with b
    // unevaluated.
    return Data::Either::detail::alt(Data::Either::Either<E, A>(std::move(a)),
                                     Data::Either::Either<E, A>(std::move(b)));
  }
};

// ---------------------------------------------------------------------------
// Text: `Left x`, `Right y`, the field at precedence 11.

template <class E, class A>
  requires Text::Show::IsShow<E> && Text::Show::IsShow<A>
struct Text::Show::Show<Data::Either::Either<E, A>> : ShowDefaults<Data::Either::Either<E, A>> {
  static void showsPrec(int d, const Data::Either::Either<E, A>& x, std::string& out) {
    // Forces the constructor and then views the field as A or E for the matching branch.
    const Data::Either::EitherRep& r = x.whnf();
    if (r.right) showsUnaryWith(showsPrecOf<A>(), "Right", d, core::view<A>(r.value.get()), out);
    else showsUnaryWith(showsPrecOf<E>(), "Left", d, core::view<E>(r.value.get()), out);
  }
};

template <class E, class A>
  requires Text::Read::IsRead<E> && Text::Read::IsRead<A>
struct Text::Read::Read<Data::Either::Either<E, A>> : ReadDefaults<Data::Either::Either<E, A>> {
  using X = Data::Either::Either<E, A>;
  static Parses<X> readsPrec(int d, std::string_view s) {
    // Tries the Left parser and the Right parser as alternatives. Each one wraps the parsed value
    // in a Lazy and builds the matching constructor.
    return readData(alt(readUnaryWith(readPrecOf<E>(), "Left", [](E e) { return X::left(core::Lazy<E>(std::move(e))); }),
                        readUnaryWith(readPrecOf<A>(), "Right",
                                      [](A a) { return X::right(core::Lazy<A>(std::move(a))); })))(d, s);
  }
};

// Left e: the salt with 0, then e; Right a: the salt with the distinguisher, then a.
template <class E, class A>
  requires Data::Hashable::IsHashable<E> && Data::Hashable::IsHashable<A>
struct Data::Hashable::Hashable<Data::Either::Either<E, A>> : HashableDefaults<Data::Either::Either<E, A>> {
  static long hashWithSalt(long salt, const Data::Either::Either<E, A>& x) {
    // Forces the constructor and the field. A Left mixes 0 into the salt before hashing its E, and
    // a Right mixes `distinguisher` before hashing its A, so a Left and a Right with equal-hashing
    // fields land at different salts.
    if (x.isLeft()) return Hashable<E>::hashWithSalt(Hashable<long>::hashWithSalt(salt, 0), x.fromLeft().force());
    return Hashable<A>::hashWithSalt(Hashable<long>::hashWithSalt(salt, distinguisher), x.fromRight().force());
  }
};

template <class E>
  requires Data::Hashable::IsHashable<E>
struct Data::Hashable::Hashable1<Data::Either::EitherF<E>> {
  template <class A>
  static long liftHashWithSalt(Fn<long, Fn<A, long>> h, long salt, const Data::Either::Either<E, A>& x) {
    if (x.isLeft()) return Hashable<E>::hashWithSalt(Hashable<long>::hashWithSalt(salt, 0), x.fromLeft().force());
    // The Right field is handed to the caller's curried h unforced; whether it is forced depends
    // on h.
    return h(Hashable<long>::hashWithSalt(salt, distinguisher))(x.fromRight());
  }
};

// throwError = Left;  catchError (Left e) h = h e;  catchError r _ = r
template <class E>
struct Control::Monad::Error::Class::MonadError<E, Data::Either::EitherF<E>> {
  template <class A>
  static Data::Either::Either<E, A> throwError(Lazy<E> e) {
    // throwError builds a Left without forcing e.
    return Data::Either::Left<E, A>(std::move(e));
  }
  template <class A>
  static Data::Either::Either<E, A> catchError(Data::Either::Either<E, A> m, Fn<E, Data::Either::Either<E, A>> h) {
    using R = Data::Either::Either<E, A>;
    // Nothing is examined until the result is demanded. Then m is forced to its constructor.
    return R(core::delay<R>([m = std::move(m), h = std::move(h)]() -> Lazy<R> {
      // A Left's unforced field goes to the handler, and the handler's Either becomes the result.
      if (m.isLeft()) return h.call(m.fromLeft());
      // A Right is returned as m itself, and h is never called.
      return Lazy<R>(m);
    }));
  }
};
