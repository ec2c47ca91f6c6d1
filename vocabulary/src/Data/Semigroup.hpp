// The Semigroup class (Data/Semigroup/Class.hpp) and the semigroup
// wrappers, with all their instances:
//
//   Min<A>            getMin()        min; Monoid with maxBound   (A: Ord)
//   Max<A>            getMax()        max; Monoid with minBound
//   First<A>          getFirst()      the left operand; no Monoid
//   Last<A>           getLast()       the right operand; no Monoid
//   WrappedMonoid<M>  unwrapMonoid()  M's mappend as a semigroup; M's mempty
//   Arg<A, B>         arg(), value()  a value B with an ordering key A
//
// These are not Data::Monoid's First and Last, which wrap a Maybe.
//
// Min, Max, First and Last are wrapper functors (Data/Newtype.hpp gives them
// Identity's functor family, folding, traversal, comparison and record text
// forms).  Min and Max force both operands when the result is demanded and
// fold a list in a loop, in constant stack; First never looks at its right
// operand, Last never at its left one.  All four are idempotent: stimes n x
// is x (for n >= 1).
//
// Arg compares by its key alone, so Min (Arg k v) and Max (Arg k v) select
// the value with the least or greatest key; on equal keys both keep the
// left operand.  It is a functor in its value.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Core/Fn.hpp"
#include "Core/Lazy.hpp"
#include "Data/Bounded.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/List/Type.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Newtype.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Data/Traversable.hpp"
#include "Data/Tuple.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Data::Semigroup {

using core::Fn;
using core::Lazy;

struct MinF;
struct MaxF;
struct FirstF;
struct LastF;

template <class A>
class Min : public Data::Newtype::Newtype<A> {
 public:
  using tag = MinF;
  static constexpr std::string_view constructor_name = "Min", field_name = "getMin";
  using Data::Newtype::Newtype<A>::Newtype;
  Lazy<A> getMin() const { return this->field(); }
};

template <class A>
class Max : public Data::Newtype::Newtype<A> {
 public:
  using tag = MaxF;
  static constexpr std::string_view constructor_name = "Max", field_name = "getMax";
  using Data::Newtype::Newtype<A>::Newtype;
  Lazy<A> getMax() const { return this->field(); }
};

template <class A>
class First : public Data::Newtype::Newtype<A> {
 public:
  using tag = FirstF;
  static constexpr std::string_view constructor_name = "First", field_name = "getFirst";
  using Data::Newtype::Newtype<A>::Newtype;
  Lazy<A> getFirst() const { return this->field(); }
};

template <class A>
class Last : public Data::Newtype::Newtype<A> {
 public:
  using tag = LastF;
  static constexpr std::string_view constructor_name = "Last", field_name = "getLast";
  using Data::Newtype::Newtype<A>::Newtype;
  Lazy<A> getLast() const { return this->field(); }
};

struct MinF : Data::Newtype::WrapperTag {
  template <class A>
  using apply = Min<A>;
};
struct MaxF : Data::Newtype::WrapperTag {
  template <class A>
  using apply = Max<A>;
};
struct FirstF : Data::Newtype::WrapperTag {
  template <class A>
  using apply = First<A>;
};
struct LastF : Data::Newtype::WrapperTag {
  template <class A>
  using apply = Last<A>;
};

struct WrappedMonoidF;

// Not a functor: only a monoid seen as a semigroup.  Its tag serves the
// classes that need no mapping (Pointed, Copointed).
template <class M>
class WrappedMonoid : public Data::Newtype::Newtype<M> {
 public:
  using tag = WrappedMonoidF;
  static constexpr std::string_view constructor_name = "WrapMonoid", field_name = "unwrapMonoid";
  using Data::Newtype::Newtype<M>::Newtype;
  Lazy<M> unwrapMonoid() const { return this->field(); }
};

struct WrappedMonoidF {
  template <class M>
  using apply = WrappedMonoid<M>;
};

// Arg a b: both fields lazy, the representation of a pair.
template <class A>
struct ArgF;

template <class A, class B>
class Arg : public core::Data<::Data::Tuple::PairRep> {
 public:
  using tag = ArgF<A>;
  using elem = B;
  using Data::Data;

  Arg(Lazy<A> a, Lazy<B> b)
      : Data(core::construct<Arg>(::Data::Tuple::PairRep{std::move(a).take_cell(), std::move(b).take_cell()})
                 .take_cell()) {}
  // The fields (force the constructor only).
  Lazy<A> arg() const { return Lazy<A>(whnf().first); }
  Lazy<B> value() const { return Lazy<B>(whnf().second); }
};

template <class A>
struct ArgF {
  template <class B>
  using apply = Arg<A, B>;
};

namespace detail {

// An idempotent semigroup's stimes: x itself, after the count is checked.
template <class T>
Lazy<T> stimes_idempotent(long n, Lazy<T> x) {
  if (n >= 1) return x;
  return core::bottom<T>(kStimesMessage);
}

// sconcat of a semigroup whose <> forces both operands: a loop from the
// left, each partial result forced before the next step.
template <class T>
Lazy<T> sconcat_strict(Lazy<T> x, List<T> xs) {
  return core::delay<T>([x = std::move(x), xs = std::move(xs)]() mutable -> Lazy<T> {
    Lazy<T> acc = std::move(x);
    for (List<T> rest = std::move(xs);;) {  // the spine behind the loop is released
      const Data::List::ListRep& r = rest.whnf();
      if (!r) return acc;
      acc = Semigroup<T>::sappend(std::move(acc), Lazy<T>(r->head));
      acc.force();
      List<T> next(r->tail);
      rest = std::move(next);
    }
  });
}

}  // namespace detail

}  // namespace Data::Semigroup

// ---------------------------------------------------------------------------
// Semigroup and Monoid instances

template <class A>
  requires Data::Ord::IsOrd<A>
struct Data::Semigroup::Semigroup<Data::Semigroup::Min<A>> {
  using M = Data::Semigroup::Min<A>;
  static Lazy<M> sappend(Lazy<M> x, Lazy<M> y) {
    return core::delay<M>([x = std::move(x), y = std::move(y)]() {
      return M(Data::Ord::Ord<A>::min(x.force().getMin(), y.force().getMin()));
    });
  }
  static Lazy<M> sconcat(Lazy<M> x, List<M> xs) { return detail::sconcat_strict(std::move(x), std::move(xs)); }
  static Lazy<M> stimes(long n, Lazy<M> x) { return detail::stimes_idempotent(n, std::move(x)); }
};
template <class A>
  requires Data::Ord::IsOrd<A> && Data::Bounded::IsBounded<A>
struct Data::Monoid::Monoid<Data::Semigroup::Min<A>> : MonoidDefaults<Data::Semigroup::Min<A>> {
  using M = Data::Semigroup::Min<A>;
  static Lazy<M> mempty() { return M(Lazy<A>(Data::Bounded::maxBound<A>())); }
  static Lazy<M> mconcat(List<M> xs) { return Data::Semigroup::detail::sconcat_strict(mempty(), std::move(xs)); }
};

template <class A>
  requires Data::Ord::IsOrd<A>
struct Data::Semigroup::Semigroup<Data::Semigroup::Max<A>> {
  using M = Data::Semigroup::Max<A>;
  static Lazy<M> sappend(Lazy<M> x, Lazy<M> y) {
    return core::delay<M>([x = std::move(x), y = std::move(y)]() {
      return M(Data::Ord::Ord<A>::max(x.force().getMax(), y.force().getMax()));
    });
  }
  static Lazy<M> sconcat(Lazy<M> x, List<M> xs) { return detail::sconcat_strict(std::move(x), std::move(xs)); }
  static Lazy<M> stimes(long n, Lazy<M> x) { return detail::stimes_idempotent(n, std::move(x)); }
};
template <class A>
  requires Data::Ord::IsOrd<A> && Data::Bounded::IsBounded<A>
struct Data::Monoid::Monoid<Data::Semigroup::Max<A>> : MonoidDefaults<Data::Semigroup::Max<A>> {
  using M = Data::Semigroup::Max<A>;
  static Lazy<M> mempty() { return M(Lazy<A>(Data::Bounded::minBound<A>())); }
  static Lazy<M> mconcat(List<M> xs) { return Data::Semigroup::detail::sconcat_strict(mempty(), std::move(xs)); }
};

// First a <> _ = First a: the right operand and the rest of a list are never
// looked at.
template <class A>
struct Data::Semigroup::Semigroup<Data::Semigroup::First<A>> {
  using M = Data::Semigroup::First<A>;
  static Lazy<M> sappend(Lazy<M> x, Lazy<M>) { return x; }
  static Lazy<M> sconcat(Lazy<M> x, List<M>) { return x; }
  static Lazy<M> stimes(long n, Lazy<M> x) { return detail::stimes_idempotent(n, std::move(x)); }
};

// _ <> Last b = Last b: the left operand is never looked at; sconcat walks
// the list to its end in a loop.
template <class A>
struct Data::Semigroup::Semigroup<Data::Semigroup::Last<A>> {
  using M = Data::Semigroup::Last<A>;
  static Lazy<M> sappend(Lazy<M>, Lazy<M> y) { return y; }
  static Lazy<M> sconcat(Lazy<M> x, List<M> xs) {
    return core::delay<M>([x = std::move(x), xs = std::move(xs)]() mutable -> Lazy<M> {
      Lazy<M> last = std::move(x);
      for (List<M> rest = std::move(xs);;) {
        const Data::List::ListRep& r = rest.whnf();
        if (!r) return last;
        last = Lazy<M>(r->head);
        List<M> next(r->tail);
        rest = std::move(next);
      }
    });
  }
  static Lazy<M> stimes(long n, Lazy<M> x) { return detail::stimes_idempotent(n, std::move(x)); }
};

// WrapMonoid a <> WrapMonoid b = WrapMonoid (a `mappend` b): exactly as lazy
// as M's mappend.
template <class M>
  requires Data::Monoid::IsMonoid<M>
struct Data::Semigroup::Semigroup<Data::Semigroup::WrappedMonoid<M>>
    : SemigroupDefaults<Data::Semigroup::WrappedMonoid<M>> {
  using W = Data::Semigroup::WrappedMonoid<M>;
  static Lazy<W> sappend(Lazy<W> x, Lazy<W> y) {
    return Data::Monoid::Monoid<M>::mappend(std::move(x).template retype<M>(), std::move(y).template retype<M>())
        .template retype<W>();
  }
};
template <class M>
  requires Data::Monoid::IsMonoid<M>
struct Data::Monoid::Monoid<Data::Semigroup::WrappedMonoid<M>>
    : MonoidDefaults<Data::Semigroup::WrappedMonoid<M>> {
  static Lazy<Data::Semigroup::WrappedMonoid<M>> mempty() {
    return Data::Semigroup::WrappedMonoid<M>(Monoid<M>::mempty());
  }
};

// ---------------------------------------------------------------------------
// Arg: comparison by key, the functor, folding and traversal of a pair, text

namespace Data::Semigroup::detail {

template <class A, class B>
Data::Tuple::Pair<A, B> as_pair(Arg<A, B> x) {
  return Data::Tuple::Pair<A, B>(std::move(x).take_cell());
}
template <class A, class B>
Arg<A, B> as_arg(Data::Tuple::Pair<A, B> x) {
  return Arg<A, B>(std::move(x).take_cell());
}

}  // namespace Data::Semigroup::detail

template <class A, class B>
  requires Data::Eq::IsEq<A>
struct Data::Eq::Eq<Data::Semigroup::Arg<A, B>> : EqDefaults<Data::Semigroup::Arg<A, B>> {
  static bool eq(const Data::Semigroup::Arg<A, B>& x, const Data::Semigroup::Arg<A, B>& y) {
    return Eq<A>::eq(x.arg().force(), y.arg().force());
  }
};

// min and max keep the left operand on equal keys.
template <class A, class B>
  requires Data::Ord::IsOrd<A>
struct Data::Ord::Ord<Data::Semigroup::Arg<A, B>> : OrdDefaults<Data::Semigroup::Arg<A, B>> {
  using T = Data::Semigroup::Arg<A, B>;
  static Ordering compare(const T& x, const T& y) { return Ord<A>::compare(x.arg().force(), y.arg().force()); }
  static Lazy<T> min(Lazy<T> x, Lazy<T> y) { return Ord<A>::le(x.force().arg().force(), y.force().arg().force()) ? x : y; }
  static Lazy<T> max(Lazy<T> x, Lazy<T> y) { return Ord<A>::le(y.force().arg().force(), x.force().arg().force()) ? x : y; }
};

template <class A>
struct Data::Functor::Functor<Data::Semigroup::ArgF<A>> : FunctorDefaults<Data::Semigroup::ArgF<A>> {
  template <class B, class C>
  static Data::Semigroup::Arg<A, C> fmap(Fn<B, C> f, Data::Semigroup::Arg<A, B> x) {
    namespace S = Data::Semigroup::detail;
    return S::as_arg(Functor<Data::Tuple::PairF<A>>::fmap(std::move(f), S::as_pair(std::move(x))));
  }
};

template <class A>
struct Data::Foldable::Foldable<Data::Semigroup::ArgF<A>> : FoldableDefaults<Data::Semigroup::ArgF<A>> {
  using P = Foldable<Data::Tuple::PairF<A>>;
  template <class B, class M>
  static Lazy<M> foldMap(Fn<B, M> f, Data::Semigroup::Arg<A, B> x) {
    return P::foldMap(std::move(f), Data::Semigroup::detail::as_pair(std::move(x)));
  }
  template <class B, class C>
  static Lazy<C> foldr(Fn<B, Fn<C, C>> f, Lazy<C> z, Data::Semigroup::Arg<A, B> x) {
    return P::foldr(std::move(f), std::move(z), Data::Semigroup::detail::as_pair(std::move(x)));
  }
};

template <class A>
struct Data::Traversable::Traversable<Data::Semigroup::ArgF<A>>
    : TraversableDefaults<Data::Semigroup::ArgF<A>> {
  template <class G, class B, class GC>
  static App<G, Data::Semigroup::Arg<A, ElemOf<GC>>> traverse(Fn<B, GC> f, Data::Semigroup::Arg<A, B> x) {
    using C = ElemOf<GC>;
    using P = Data::Tuple::Pair<A, C>;
    auto pairs = Traversable<Data::Tuple::PairF<A>>::template traverse<G>(std::move(f),
                                                                          Data::Semigroup::detail::as_pair(std::move(x)));
    return Data::Functor::Functor<G>::fmap(
        Fn<P, Data::Semigroup::Arg<A, C>>([](P p) { return Data::Semigroup::detail::as_arg(std::move(p)); }),
        std::move(pairs));
  }
};

// Text: Arg a b (both at precedence 11).
template <class A, class B>
  requires Text::Show::IsShow<A> && Text::Show::IsShow<B>
struct Text::Show::Show<Data::Semigroup::Arg<A, B>> : ShowDefaults<Data::Semigroup::Arg<A, B>> {
  static void showsPrec(int d, const Data::Semigroup::Arg<A, B>& x, std::string& out) {
    showsBinaryWith(showsPrecOf<A>(), showsPrecOf<B>(), "Arg", d, core::view<A>(x.arg().cell()),
                    core::view<B>(x.value().cell()), out);
  }
};
template <class A, class B>
  requires Text::Read::IsRead<A> && Text::Read::IsRead<B>
struct Text::Read::Read<Data::Semigroup::Arg<A, B>> : ReadDefaults<Data::Semigroup::Arg<A, B>> {
  static Parses<Data::Semigroup::Arg<A, B>> readsPrec(int d, std::string_view s) {
    return readData(readBinaryWith(readPrecOf<A>(), readPrecOf<B>(), "Arg", [](A a, B b) {
      return Data::Semigroup::Arg<A, B>(core::Lazy<A>(std::move(a)), core::Lazy<B>(std::move(b)));
    }))(d, s);
  }
};
