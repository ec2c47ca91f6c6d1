// The constant functor: Const<C, A> holds a C and no A.
//
// Const is a newtype: a Const handle is the cell of its contents, read at
// another type, so wrapping (Const) and unwrapping (getConst) cost nothing
// and force nothing, and fmap returns its argument's own cell.
//
// Instances: Functor, Contravariant, Foldable (no elements), Traversable; Apply with a
// Semigroup of C, Applicative with a Monoid; Eq1 / Ord1 with Eq / Ord of C
// (for ConstF<C>).  Eq, Ord, Semigroup, Monoid, Show (`Const 3`), Read from
// those of C (for Const<C, A>).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Contravariant.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Classes.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Data/Traversable.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Data::Functor::Const {

using core::Fn;
using core::Lazy;

template <class C>
struct ConstF;

template <class C, class A>
class Const : public core::Data<core::Repr<C>> {
  using Base = core::Data<core::Repr<C>>;

 public:
  using tag = ConstF<C>;
  using elem = A;
  using Base::Base;

  // Const c: the same cell as c.
  explicit Const(Lazy<C> c) : Base(std::move(c).take_cell()) {}
  // getConst: the same cell, at C.
  Lazy<C> get() const { return Lazy<C>(this->cell_ref()); }
};

template <class C>
struct ConstF {
  template <class A>
  using apply = Const<C, A>;
};

template <class A, class C>
Const<C, A> makeConst(Lazy<C> c) {
  return Const<C, A>(std::move(c));
}

template <class C, class A>
Lazy<C> getConst(const Const<C, A>& x) {
  return x.get();
}

namespace detail {

template <class B, class C, class A>
Const<C, B> retag(const Const<C, A>& x) {
  return Const<C, B>(x.cell_ref());
}

// Const f <*> Const v = Const (f <> v)
template <class B, class C, class X, class Y>
Const<C, B> combine(const Const<C, X>& x, const Const<C, Y>& y) {
  return Const<C, B>(Data::Semigroup::Semigroup<C>::sappend(x.get(), y.get()));
}

}  // namespace detail

}  // namespace Data::Functor::Const

// fmap _ (Const v) = Const v
template <class C>
struct Data::Functor::Functor<Data::Functor::Const::ConstF<C>>
    : FunctorDefaults<Data::Functor::Const::ConstF<C>> {
  template <class A, class B>
  static Const::Const<C, B> fmap(Fn<A, B>, Const::Const<C, A> x) {
    return Const::detail::retag<B>(x);
  }
  template <class B, class FA>
  static Const::Const<C, B> replace(Lazy<B>, FA x) {
    return Const::detail::retag<B>(x);
  }
};

template <class C>
  requires Data::Semigroup::IsSemigroup<C>
struct Data::Functor::Apply::Apply<Data::Functor::Const::ConstF<C>>
    : ApplyDefaults<Data::Functor::Const::ConstF<C>> {
  template <class A, class B>
  static Const::Const<C, B> apply(Const::Const<C, Fn<A, B>> f, Const::Const<C, A> x) {
    return Const::detail::combine<B>(f, x);
  }
};

// pure _ = Const mempty
template <class C>
  requires Data::Monoid::IsMonoid<C>
struct Control::Applicative::Applicative<Data::Functor::Const::ConstF<C>>
    : ApplicativeDefaults<Data::Functor::Const::ConstF<C>> {
  template <class A>
  static Data::Functor::Const::Const<C, A> pure(Lazy<A>) {
    return Data::Functor::Const::Const<C, A>(Data::Monoid::Monoid<C>::mempty());
  }
  template <class A, class B>
  static Data::Functor::Const::Const<C, B> ap(Data::Functor::Const::Const<C, Fn<A, B>> f,
                                              Data::Functor::Const::Const<C, A> x) {
    return Data::Functor::Const::detail::combine<B>(f, x);
  }
};

// Semigroup and Monoid: those of the contents.
template <class C, class A>
  requires Data::Semigroup::IsSemigroup<C>
struct Data::Semigroup::Semigroup<Data::Functor::Const::Const<C, A>>
    : SemigroupDefaults<Data::Functor::Const::Const<C, A>> {
  using K = Data::Functor::Const::Const<C, A>;
  static Lazy<K> sappend(Lazy<K> x, Lazy<K> y) {
    return Data::Functor::Const::detail::combine<A>(K(x), K(y));
  }
};

template <class C, class A>
  requires Data::Monoid::IsMonoid<C>
struct Data::Monoid::Monoid<Data::Functor::Const::Const<C, A>>
    : MonoidDefaults<Data::Functor::Const::Const<C, A>> {
  static Lazy<Data::Functor::Const::Const<C, A>> mempty() {
    return Data::Functor::Const::Const<C, A>(Monoid<C>::mempty());
  }
};

// ---------------------------------------------------------------------------
// No elements: folds return their start, traverse only wraps.  Nothing is
// forced.

template <class C>
struct Data::Foldable::Foldable<Data::Functor::Const::ConstF<C>>
    : FoldableDefaults<Data::Functor::Const::ConstF<C>> {
  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M>, Data::Functor::Const::Const<C, A>) {
    return Monoid<M>::mempty();
  }
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>>, Lazy<B> z, Data::Functor::Const::Const<C, A>) {
    return z;
  }
  template <class A>
  static List<A> toList(Data::Functor::Const::Const<C, A>) {
    return {};
  }
  template <class A>
  static bool null(Data::Functor::Const::Const<C, A>) {
    return true;
  }
  template <class A>
  static std::ptrdiff_t length(Data::Functor::Const::Const<C, A>) {
    return 0;
  }
};

// traverse _ (Const v) = pure (Const v)
template <class C>
struct Data::Traversable::Traversable<Data::Functor::Const::ConstF<C>>
    : TraversableDefaults<Data::Functor::Const::ConstF<C>> {
  template <class G, class A, class GB>
  static App<G, Data::Functor::Const::Const<C, ElemOf<GB>>> traverse(Fn<A, GB>, Data::Functor::Const::Const<C, A> x) {
    using KB = Data::Functor::Const::Const<C, ElemOf<GB>>;
    return Applicative<G>::pure(Lazy<KB>(Data::Functor::Const::detail::retag<ElemOf<GB>>(x)));
  }
};

// ---------------------------------------------------------------------------
// Comparing: the contents.

template <class C, class A>
  requires Data::Eq::IsEq<C>
struct Data::Eq::Eq<Data::Functor::Const::Const<C, A>> : EqDefaults<Data::Functor::Const::Const<C, A>> {
  static bool eq(const Data::Functor::Const::Const<C, A>& x, const Data::Functor::Const::Const<C, A>& y) {
    return Eq<C>::eq(x.get().force(), y.get().force());
  }
};

template <class C, class A>
  requires Data::Ord::IsOrd<C>
struct Data::Ord::Ord<Data::Functor::Const::Const<C, A>> : OrdDefaults<Data::Functor::Const::Const<C, A>> {
  static Ordering compare(const Data::Functor::Const::Const<C, A>& x, const Data::Functor::Const::Const<C, A>& y) {
    return Ord<C>::compare(x.get().force(), y.get().force());
  }
};

// liftEq _ (Const x) (Const y) = x == y
template <class C>
  requires Data::Eq::IsEq<C>
struct Data::Functor::Classes::Eq1<Data::Functor::Const::ConstF<C>> {
  template <class A, class B>
  static bool liftEq(Fn<A, Fn<B, bool>>, Const::Const<C, A> x, Const::Const<C, B> y) {
    return Data::Eq::Eq<C>::eq(x.get().force(), y.get().force());
  }
};

template <class C>
  requires Data::Ord::IsOrd<C>
struct Data::Functor::Classes::Ord1<Data::Functor::Const::ConstF<C>> {
  using eq1 = Eq1<Data::Functor::Const::ConstF<C>>;
  template <class A, class B>
  static Ordering liftCompare(Fn<A, Fn<B, Ordering>>, Const::Const<C, A> x, Const::Const<C, B> y) {
    return Data::Ord::Ord<C>::compare(x.get().force(), y.get().force());
  }
};

// ---------------------------------------------------------------------------
// Text: `Const x`, the contents at precedence 11.

template <class C, class A>
  requires Text::Show::IsShow<C>
struct Text::Show::Show<Data::Functor::Const::Const<C, A>> : ShowDefaults<Data::Functor::Const::Const<C, A>> {
  static void showsPrec(int d, const Data::Functor::Const::Const<C, A>& x, std::string& out) {
    showsUnaryWith(showsPrecOf<C>(), "Const", d, x.get().force(), out);
  }
};

template <class C, class A>
  requires Text::Read::IsRead<C>
struct Text::Read::Read<Data::Functor::Const::Const<C, A>> : ReadDefaults<Data::Functor::Const::Const<C, A>> {
  using K = Data::Functor::Const::Const<C, A>;
  static Parses<K> readsPrec(int d, std::string_view s) {
    return readData(readUnaryWith(readPrecOf<C>(), "Const", [](C c) { return K(core::Lazy<C>(std::move(c))); }))(d, s);
  }
};

// contramap _ (Const c) = Const c: the same cell.
template <class C>
struct Data::Functor::Contravariant::Contravariant<Data::Functor::Const::ConstF<C>>
    : ContravariantDefaults<Data::Functor::Const::ConstF<C>> {
  template <class A, class B>
  static Data::Functor::Const::Const<C, A> contramap(Fn<A, B>, Data::Functor::Const::Const<C, B> x) {
    return Data::Functor::Const::Const<C, A>(std::move(x).take_cell());
  }
};
