// Non-empty lists: a first element and a list of the rest, a :| as.
//
// A NonEmpty<A> is a handle to a cell holding the one constructor: the cell
// of the head and the cell of the tail list.  Both fields are lazy; the
// element type is phantom.
//
//   nonEmpty(a, as)   a :| as
//   toList(ne)        a : as
//   fromList(xs)      fails with "NonEmpty.fromList: empty list" on []
//   sconcat(ne)       the Semigroup fold of a NonEmpty
//
// Instances here: Functor, Foldable (foldr and foldMap natively), Traversable,
// Semigroup (append: lazy in the right operand), Eq and Ord (as lists),
// Applicative, Monad, Apply, Bind, Alt, Comonad, Extend, Eq1, Ord1, Show and
// Read (`1 :| [2,3]`, at precedence 5) and Show1/Read1.  The Foldable1 and
// Traversable1 instances are in Data/Foldable1.hpp and
// Data/Semigroup/Traversable.hpp, next to the class whose toNonEmpty slot
// returns this type.
#pragma once

#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/Hashable.hpp"
#include "Data/List.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Data/Traversable.hpp"

namespace Data::List::NonEmpty {

using core::CellRef;
using core::Fn;
using core::Lazy;
using Data::List::List;

inline constexpr const char* kFromListEmpty = "NonEmpty.fromList: empty list";

struct NonEmptyRep {
  CellRef head;  // payload: the element
  CellRef tail;  // payload: ListRep
};

struct NonEmptyF;

template <class A>
class NonEmpty : public core::Data<NonEmptyRep> {
 public:
  using tag = NonEmptyF;
  using elem = A;
  using Data::Data;

  static NonEmpty make(Lazy<A> head, List<A> tail) {
    return core::construct<NonEmpty>(
        NonEmptyRep{std::move(head).take_cell(), std::move(tail).take_cell()});
  }
  // Each forces the constructor, not the field.
  Lazy<A> head() const { return Lazy<A>(whnf().head); }
  List<A> tail() const { return List<A>(whnf().tail); }
};

struct NonEmptyF {
  template <class A>
  using apply = NonEmpty<A>;
};

// a :| as
template <class A>
NonEmpty<A> nonEmpty(Lazy<A> head, List<A> tail) {
  return NonEmpty<A>::make(std::move(head), std::move(tail));
}

// a : as, without demanding the NonEmpty until the list is.
template <class A>
List<A> toList(NonEmpty<A> ne) {
  return Data::List::delay_list<A>([ne = std::move(ne)]() {
    const NonEmptyRep& r = ne.whnf();
    return Data::List::ListRep(new Data::List::ListNode(r.head, r.tail));
  });
}

// The NonEmpty of a list that must not be empty; the check is made when the
// result is demanded.
template <class A>
NonEmpty<A> fromList(List<A> xs) {
  return core::delay<NonEmpty<A>>([xs = std::move(xs)]() -> NonEmptyRep {
    const Data::List::ListRep& r = xs.whnf();
    if (!r) core::error(kFromListEmpty);
    return NonEmptyRep{r->head, r->tail};
  });
}

// sconcat over a NonEmpty.
template <class T>
Lazy<T> sconcat(NonEmpty<T> ne) {
  return core::delay<T>([ne = std::move(ne)]() {
    return Data::Semigroup::Semigroup<T>::sconcat(ne.head(), ne.tail());
  });
}

// The constructor as a curried function: a -> [a] -> NonEmpty a.
template <class A>
Fn<A, Fn<List<A>, NonEmpty<A>>> nonEmpty_fn() {
  return core::fn2<A, List<A>, NonEmpty<A>>(
      [](Lazy<A> a, Lazy<List<A>> as) { return nonEmpty<A>(a, List<A>(as)); });
}

}  // namespace Data::List::NonEmpty

// ---------------------------------------------------------------------------
// Instances

// fmap f (a :| as) = f a :| fmap f as
template <>
struct Data::Functor::Functor<Data::List::NonEmpty::NonEmptyF>
    : FunctorDefaults<Data::List::NonEmpty::NonEmptyF> {
  template <class A, class B>
  static Data::List::NonEmpty::NonEmpty<B> fmap(Fn<A, B> f, Data::List::NonEmpty::NonEmpty<A> ne) {
    using Data::List::NonEmpty::NonEmptyRep;
    return core::delay<Data::List::NonEmpty::NonEmpty<B>>(
        [f = std::move(f), ne = std::move(ne)]() -> NonEmptyRep {
          const NonEmptyRep& r = ne.whnf();
          return NonEmptyRep{f.base()->defer(r.head.get()),
                             Data::List::map(f, Data::List::List<A>(r.tail)).take_cell()};
        });
  }
};

template <>
struct Data::Foldable::Foldable<Data::List::NonEmpty::NonEmptyF>
    : FoldableDefaults<Data::List::NonEmpty::NonEmptyF> {
  // foldMap f (a :| as) = f a <> foldMap f as
  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> f, Data::List::NonEmpty::NonEmpty<A> ne) {
    return core::delay<M>([f, ne = std::move(ne)]() {
      return Monoid<M>::mappend(f.defer(ne.head()),
                                Foldable<Data::List::ListF>::foldMap(f, ne.tail()));
    });
  }
  // foldr f z (a :| as) = f a (foldr f z as)
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, Data::List::NonEmpty::NonEmpty<A> ne) {
    return core::delay<B>([f, z = std::move(z), ne = std::move(ne)]() {
      return f.call(ne.head()).force().call(Foldable<Data::List::ListF>::foldr(f, z, ne.tail()));
    });
  }
  template <class A>
  static Data::List::List<A> toList(Data::List::NonEmpty::NonEmpty<A> ne) {
    return Data::List::NonEmpty::toList(std::move(ne));
  }
};

// traverse f (a :| as) = liftA2 (:|) (f a) (traverse f as)
template <>
struct Data::Traversable::Traversable<Data::List::NonEmpty::NonEmptyF>
    : TraversableDefaults<Data::List::NonEmpty::NonEmptyF> {
  template <class G, class A, class GB>
  static App<G, Data::List::NonEmpty::NonEmpty<ElemOf<GB>>> traverse(
      Fn<A, GB> f, Data::List::NonEmpty::NonEmpty<A> ne) {
    using B = ElemOf<GB>;
    using GN = App<G, Data::List::NonEmpty::NonEmpty<B>>;
    return detail::deferred<GN>([f = std::move(f), ne = std::move(ne)]() -> GN {
      GB y = detail::settle<GB>(f.defer(ne.head()));
      return Applicative<G>::liftA2(Data::List::NonEmpty::nonEmpty_fn<B>(), std::move(y),
                                    detail::traverse_list<G>(f, ne.tail()));
    });
  }
};

// (a :| as) <> ~(b :| bs) = a :| (as ++ b : bs)
template <class A>
struct Data::Semigroup::Semigroup<Data::List::NonEmpty::NonEmpty<A>>
    : SemigroupDefaults<Data::List::NonEmpty::NonEmpty<A>> {
  using NE = Data::List::NonEmpty::NonEmpty<A>;
  static Lazy<NE> sappend(Lazy<NE> x, Lazy<NE> y) {
    return core::delay<NE>([x = std::move(x), y = std::move(y)]() {
      NE a = x;
      const Data::List::NonEmpty::NonEmptyRep& r = a.whnf();
      return Data::List::NonEmpty::NonEmptyRep{
          r.head,
          Data::List::append(Data::List::List<A>(r.tail), Data::List::NonEmpty::toList(NE(y)))
              .take_cell()};
    });
  }
};

namespace Data::List::NonEmpty::detail {

// The tail of x, dropping x's own handle: a comparison that goes on along
// the tails keeps nothing behind it (see Data/Eq.hpp).
template <class A>
List<A> release_tail(NonEmpty<A>& x) {
  List<A> t = x.tail();
  (void)std::move(x).take_cell();
  return t;
}

}  // namespace Data::List::NonEmpty::detail

template <class A>
  requires Data::Eq::IsEq<A>
struct Data::Eq::Eq<Data::List::NonEmpty::NonEmpty<A>>
    : EqDefaults<Data::List::NonEmpty::NonEmpty<A>> {
  static bool eq(Data::List::NonEmpty::NonEmpty<A> x, Data::List::NonEmpty::NonEmpty<A> y) {
    using Data::List::NonEmpty::detail::release_tail;
    return Eq<A>::eq(x.head().force(), y.head().force()) &&
           Eq<Data::List::List<A>>::eq(release_tail(x), release_tail(y));
  }
};

template <class A>
  requires Data::Ord::IsOrd<A>
struct Data::Ord::Ord<Data::List::NonEmpty::NonEmpty<A>>
    : OrdDefaults<Data::List::NonEmpty::NonEmpty<A>> {
  static Ordering compare(Data::List::NonEmpty::NonEmpty<A> x, Data::List::NonEmpty::NonEmpty<A> y) {
    using Data::List::NonEmpty::detail::release_tail;
    Ordering o = Ord<A>::compare(x.head().force(), y.head().force());
    return o != Ordering::EQ ? o : Ord<Data::List::List<A>>::compare(release_tail(x), release_tail(y));
  }
};

// ---------------------------------------------------------------------------
// Applicative, Monad, Apply, Bind, Alt: through the list instances.
// Comonad, Extend: the suffixes; extract = head.

#include "Control/Comonad.hpp"
#include "Control/Monad.hpp"
#include "Data/Functor/Alt.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Functor/Extend.hpp"
#include "Text/Show.hpp"

namespace Data::List::NonEmpty::detail {

template <class A, class B>
NonEmpty<B> ap(NonEmpty<Fn<A, B>> fs, NonEmpty<A> xs) {
  return fromList(Control::Applicative::Applicative<Data::List::ListF>::ap(toList(std::move(fs)), toList(std::move(xs))));
}
template <class A, class B>
NonEmpty<B> bind(NonEmpty<A> m, Fn<A, NonEmpty<B>> k) {
  Fn<A, List<B>> kl([k](Lazy<A> a) { return toList(NonEmpty<B>(k.call(a))); });
  return fromList(Data::List::concat_map(kl, toList(std::move(m))));
}
template <class A>
NonEmpty<A> append(NonEmpty<A> a, NonEmpty<A> b) {
  return core::delay<NonEmpty<A>>([a, b] { return NonEmpty<A>::make(a.head(), Data::List::append(a.tail(), toList(b))); });
}
// The non-empty suffixes: [a, b, c] -> [[a, b, c], [b, c], [c]]
template <class A>
NonEmpty<NonEmpty<A>> suffixes(NonEmpty<A> w) {
  return core::delay<NonEmpty<NonEmpty<A>>>([w] {
    List<A> rest = w.tail();
    List<NonEmpty<A>> more = Data::List::delay_list<NonEmpty<A>>([rest]() -> List<NonEmpty<A>> {
      if (rest.null()) return List<NonEmpty<A>>();
      return toList(suffixes(NonEmpty<A>::make(rest.head(), rest.tail())));
    });
    return NonEmpty<NonEmpty<A>>::make(Lazy<NonEmpty<A>>(w), more);
  });
}

}  // namespace Data::List::NonEmpty::detail

template <>
struct Control::Applicative::Applicative<Data::List::NonEmpty::NonEmptyF>
    : ApplicativeDefaults<Data::List::NonEmpty::NonEmptyF> {
  template <class A>
  static Data::List::NonEmpty::NonEmpty<A> pure(Lazy<A> a) {
    return Data::List::NonEmpty::nonEmpty(std::move(a), Data::List::List<A>());
  }
  template <class A, class B>
  static Data::List::NonEmpty::NonEmpty<B> ap(Data::List::NonEmpty::NonEmpty<Fn<A, B>> fs,
                                             Data::List::NonEmpty::NonEmpty<A> xs) {
    return Data::List::NonEmpty::detail::ap(std::move(fs), std::move(xs));
  }
};
template <>
struct Control::Monad::Monad<Data::List::NonEmpty::NonEmptyF> : MonadDefaults<Data::List::NonEmpty::NonEmptyF> {
  template <class A, class B>
  static Data::List::NonEmpty::NonEmpty<B> bind(Data::List::NonEmpty::NonEmpty<A> m,
                                               Fn<A, Data::List::NonEmpty::NonEmpty<B>> k) {
    return Data::List::NonEmpty::detail::bind(std::move(m), std::move(k));
  }
};
template <>
struct Data::Functor::Apply::Apply<Data::List::NonEmpty::NonEmptyF> : ApplyDefaults<Data::List::NonEmpty::NonEmptyF> {
  template <class A, class B>
  static List::NonEmpty::NonEmpty<B> apply(List::NonEmpty::NonEmpty<Fn<A, B>> fs, List::NonEmpty::NonEmpty<A> xs) {
    return List::NonEmpty::detail::ap(std::move(fs), std::move(xs));
  }
};
template <>
struct Data::Functor::Bind::Bind<Data::List::NonEmpty::NonEmptyF> : BindDefaults<Data::List::NonEmpty::NonEmptyF> {
  template <class A, class B>
  static List::NonEmpty::NonEmpty<B> bindB(List::NonEmpty::NonEmpty<A> m, Fn<A, List::NonEmpty::NonEmpty<B>> k) {
    return List::NonEmpty::detail::bind(std::move(m), std::move(k));
  }
};
template <>
struct Data::Functor::Alt::Alt<Data::List::NonEmpty::NonEmptyF> : AltDefaults<Data::List::NonEmpty::NonEmptyF> {
  template <class A>
  static List::NonEmpty::NonEmpty<A> alt(List::NonEmpty::NonEmpty<A> a, List::NonEmpty::NonEmpty<A> b) {
    return List::NonEmpty::detail::append(std::move(a), std::move(b));
  }
};
template <>
struct Data::Functor::Extend::Extend<Data::List::NonEmpty::NonEmptyF>
    : ExtendDefaults<Data::List::NonEmpty::NonEmptyF> {
  template <class A>
  static List::NonEmpty::NonEmpty<List::NonEmpty::NonEmpty<A>> duplicated(List::NonEmpty::NonEmpty<A> w) {
    return List::NonEmpty::detail::suffixes(std::move(w));
  }
};
template <>
struct Control::Comonad::Comonad<Data::List::NonEmpty::NonEmptyF>
    : ComonadDefaults<Data::List::NonEmpty::NonEmptyF> {
  template <class A>
  static Lazy<A> extract(Data::List::NonEmpty::NonEmpty<A> w) {
    return core::delay<A>([w] { return w.head(); });
  }
  template <class A>
  static Data::List::NonEmpty::NonEmpty<Data::List::NonEmpty::NonEmpty<A>> duplicate(Data::List::NonEmpty::NonEmpty<A> w) {
    return Data::List::NonEmpty::detail::suffixes(std::move(w));
  }
};

// ---------------------------------------------------------------------------
// Lifted comparison and text: a :| [b, c], at precedence 5 (infixr 5 :|).

#include <string_view>

#include "Data/Functor/Classes.hpp"
#include "Text/Read.hpp"

template <>
struct Data::Functor::Classes::Eq1<Data::List::NonEmpty::NonEmptyF> {
  template <class A, class B>
  static bool liftEq(Fn<A, Fn<B, bool>> eq, Data::List::NonEmpty::NonEmpty<A> x,
                     Data::List::NonEmpty::NonEmpty<B> y) {
    using Data::List::NonEmpty::detail::release_tail;
    return eq.call(x.head()).force().call(y.head()).force() &&
           Eq1<Data::List::ListF>::liftEq(eq, release_tail(x), release_tail(y));
  }
};
template <>
struct Data::Functor::Classes::Ord1<Data::List::NonEmpty::NonEmptyF> {
  using eq1 = Eq1<Data::List::NonEmpty::NonEmptyF>;
  template <class A, class B>
  static Ordering liftCompare(Fn<A, Fn<B, Ordering>> cmp, Data::List::NonEmpty::NonEmpty<A> x,
                              Data::List::NonEmpty::NonEmpty<B> y) {
    using Data::List::NonEmpty::detail::release_tail;
    Ordering o = cmp.call(x.head()).force().call(y.head()).force();
    return o != Ordering::EQ ? o : Ord1<Data::List::ListF>::liftCompare(cmp, release_tail(x), release_tail(y));
  }
};

template <>
struct Text::Show::Show1<Data::List::NonEmpty::NonEmptyF> : Show1Defaults<Data::List::NonEmpty::NonEmptyF> {
  template <class A, class SP, class SL>
  static void liftShowsPrec(SP sp, SL sl, int d, const Data::List::NonEmpty::NonEmpty<A>& ne, std::string& out) {
    showParen(d > 5, out, [&](std::string& o) {
      sp(6, core::view<A>(ne.head().cell()), o);
      o.append(" :| ");
      sl(ne.tail(), o);
    });
  }
};
template <class A>
  requires Text::Show::IsShow<A>
struct Text::Show::Show<Data::List::NonEmpty::NonEmpty<A>> : ShowDefaults<Data::List::NonEmpty::NonEmpty<A>> {
  static void showsPrec(int d, const Data::List::NonEmpty::NonEmpty<A>& ne, std::string& out) {
    showsPrec1(d, ne, out);
  }
};

template <>
struct Text::Read::Read1<Data::List::NonEmpty::NonEmptyF> : Read1Defaults<Data::List::NonEmpty::NonEmptyF> {
  template <class A, class RP, class RL>
  static Parses<Data::List::NonEmpty::NonEmpty<A>> liftReadsPrec(RP rp, RL rl, int d, std::string_view s) {
    using NE = Data::List::NonEmpty::NonEmpty<A>;
    return parens(prec(5, [rp, rl](int, std::string_view t) {
      Parses<NE> out;
      for (auto& [a, r1] : rp(6, t)) {
        auto r2 = expectLexeme(r1, Kind::Symbol, ":|");
        if (!r2) continue;
        for (auto& [as, r3] : rl(*r2))
          out.emplace_back(Data::List::NonEmpty::nonEmpty<A>(core::Lazy<A>(a), as), r3);
      }
      return out;
    }))(d, s);
  }
};
template <class A>
  requires Text::Read::IsRead<A>
struct Text::Read::Read<Data::List::NonEmpty::NonEmpty<A>> : ReadDefaults<Data::List::NonEmpty::NonEmpty<A>> {
  static Parses<Data::List::NonEmpty::NonEmpty<A>> readsPrec(int d, std::string_view s) {
    return readsPrec1<Data::List::NonEmpty::NonEmptyF, A>(d, s);
  }
};

// hashWithSalt s (a :| as) = s `hashWithSalt` a `hashWithSalt` as
template <class A>
  requires Data::Hashable::IsHashable<A>
struct Data::Hashable::Hashable<Data::List::NonEmpty::NonEmpty<A>>
    : HashableDefaults<Data::List::NonEmpty::NonEmpty<A>> {
  static long hashWithSalt(long salt, const Data::List::NonEmpty::NonEmpty<A>& x) {
    return Hashable<Data::List::List<A>>::hashWithSalt(Hashable<A>::hashWithSalt(salt, x.head().force()), x.tail());
  }
};
