// ZipList: lists with a zipping Applicative.  pure repeats its element
// forever and <*> applies functions to arguments position by position, up to
// the shorter list; <|> keeps the left list and continues with the right one
// past the left one's length.
//
// ZipList is a newtype: a ZipList handle is the cell of its list, so
// wrapping and getZipList cost nothing and force nothing.
//
// Instances: Functor, Applicative, Alternative, Apply, Foldable and
// Traversable, Eq1, Ord1, Show1 and Read1 (those of the list) for ZipListF;
// Eq and Ord (the list's), Show and Read in the record form
// `ZipList {getZipList = [1,2]}` for ZipList<A>.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Classes.hpp"
#include "Data/List.hpp"
#include "Data/Ord.hpp"
#include "Data/Traversable.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Control::Applicative::ZipList {

using core::CellRef;
using core::Fn;
using core::Lazy;
using ::Data::List::List;
using ::Data::List::ListNode;
using ::Data::List::ListRep;

struct ZipListF;

template <class A>
class ZipList : public core::Data<ListRep> {
  using Base = core::Data<ListRep>;

 public:
  using tag = ZipListF;
  using elem = A;
  using Base::Base;

  // ZipList xs: the same cell as xs.
  explicit ZipList(List<A> xs) : Base(std::move(xs).take_cell()) {}
  // getZipList: the same cell, as a list.
  List<A> get() const { return List<A>(cell_ref()); }
};

struct ZipListF {
  template <class A>
  using apply = ZipList<A>;
};

template <class A>
ZipList<A> zipList(List<A> xs) {
  return ZipList<A>(std::move(xs));
}

template <class A>
List<A> getZipList(const ZipList<A>& z) {
  return z.get();
}

namespace detail {

// zipWith f xs ys; each element f x y is computed when demanded.
template <class A, class B, class C>
List<C> zip_with(Fn<A, Fn<B, C>> f, List<A> xs, List<B> ys) {
  return ::Data::List::delay_list<C>([f = std::move(f), xs = std::move(xs), ys = std::move(ys)]() -> ListRep {
    const ListRep& rx = xs.whnf();
    if (!rx) return ListRep();
    const ListRep& ry = ys.whnf();
    if (!ry) return ListRep();
    CellRef head = core::delay<C>([f, x = rx->head, y = ry->head]() {
                     return f.call(Lazy<A>(x)).force().call(Lazy<B>(y));
                   }).take_cell();
    return ListRep(new ListNode(std::move(head), zip_with(f, List<A>(rx->tail), List<B>(ry->tail)).take_cell()));
  });
}

// zipWith id fs xs; a function is forced only when its result is demanded.
template <class A, class B>
List<B> zip_apply(List<Fn<A, B>> fs, List<A> xs) {
  return ::Data::List::delay_list<B>([fs = std::move(fs), xs = std::move(xs)]() -> ListRep {
    const ListRep& rf = fs.whnf();
    if (!rf) return ListRep();
    const ListRep& rx = xs.whnf();
    if (!rx) return ListRep();
    CellRef head = core::delay<B>([f = rf->head, x = rx->head]() {
                     return core::view<Fn<A, B>>(f.get()).call(Lazy<A>(x));
                   }).take_cell();
    return ListRep(new ListNode(std::move(head), zip_apply(List<Fn<A, B>>(rf->tail), List<A>(rx->tail)).take_cell()));
  });
}

// drop n xs
template <class A>
List<A> drop(std::ptrdiff_t n, List<A> xs) {
  return ::Data::List::delay_list<A>([n, xs = std::move(xs)]() -> List<A> {
    List<A> cur = xs;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
      const ListRep& r = cur.whnf();
      if (!r) break;
      List<A> next(r->tail);
      cur = std::move(next);
    }
    return cur;
  });
}

// xs ++ drop (skipped + length xs) ys, one constructor of xs at a time: ys
// is looked at only once xs is exhausted.
template <class A>
List<A> or_else(List<A> xs, List<A> ys, std::ptrdiff_t skipped) {
  return ::Data::List::delay_list<A>([xs = std::move(xs), ys = std::move(ys), skipped]() -> List<A> {
    const ListRep& r = xs.whnf();
    if (!r) return drop(skipped, ys);
    return core::construct<List<A>>(
        ListRep(new ListNode(r->head, or_else(List<A>(r->tail), ys, skipped + 1).take_cell())));
  });
}

}  // namespace detail

}  // namespace Control::Applicative::ZipList

template <>
struct Data::Functor::Functor<Control::Applicative::ZipList::ZipListF>
    : FunctorDefaults<Control::Applicative::ZipList::ZipListF> {
  template <class A, class B>
  static Control::Applicative::ZipList::ZipList<B> fmap(Fn<A, B> f, Control::Applicative::ZipList::ZipList<A> z) {
    return Control::Applicative::ZipList::ZipList<B>(Data::List::map(std::move(f), z.get()));
  }
};

template <>
struct Control::Applicative::Applicative<Control::Applicative::ZipList::ZipListF>
    : ApplicativeDefaults<Control::Applicative::ZipList::ZipListF> {
  // pure x = ZipList (repeat x)
  template <class A>
  static ZipList::ZipList<A> pure(Lazy<A> a) {
    return ZipList::ZipList<A>(::Data::List::repeat(std::move(a)));
  }
  // ZipList fs <*> ZipList xs = ZipList (zipWith id fs xs)
  template <class A, class B>
  static ZipList::ZipList<B> ap(ZipList::ZipList<Fn<A, B>> fs, ZipList::ZipList<A> xs) {
    return ZipList::ZipList<B>(ZipList::detail::zip_apply(fs.get(), xs.get()));
  }
  // liftA2 f (ZipList xs) (ZipList ys) = ZipList (zipWith f xs ys)
  template <class A, class B, class C>
  static ZipList::ZipList<C> liftA2(Fn<A, Fn<B, C>> f, ZipList::ZipList<A> xs, ZipList::ZipList<B> ys) {
    return ZipList::ZipList<C>(ZipList::detail::zip_with(std::move(f), xs.get(), ys.get()));
  }
};

template <>
struct Control::Applicative::Alternative<Control::Applicative::ZipList::ZipListF>
    : AlternativeDefaults<Control::Applicative::ZipList::ZipListF> {
  template <class A>
  static ZipList::ZipList<A> empty() {
    return ZipList::ZipList<A>(::Data::List::List<A>());
  }
  // ZipList xs <|> ZipList ys = ZipList (xs ++ drop (length xs) ys)
  template <class A>
  static ZipList::ZipList<A> orElse(ZipList::ZipList<A> xs, ZipList::ZipList<A> ys) {
    return ZipList::ZipList<A>(ZipList::detail::or_else(xs.get(), ys.get(), 0));
  }
};

template <>
struct Data::Functor::Apply::Apply<Control::Applicative::ZipList::ZipListF>
    : ApplyDefaults<Control::Applicative::ZipList::ZipListF> {
  template <class A, class B>
  static Control::Applicative::ZipList::ZipList<B> apply(Control::Applicative::ZipList::ZipList<Fn<A, B>> fs,
                                                         Control::Applicative::ZipList::ZipList<A> xs) {
    return Control::Applicative::ZipList::ZipList<B>(
        Control::Applicative::ZipList::detail::zip_apply(fs.get(), xs.get()));
  }
  template <class A, class B, class C>
  static Control::Applicative::ZipList::ZipList<C> liftF2(Fn<A, Fn<B, C>> f,
                                                          Control::Applicative::ZipList::ZipList<A> xs,
                                                          Control::Applicative::ZipList::ZipList<B> ys) {
    return Control::Applicative::ZipList::ZipList<C>(
        Control::Applicative::ZipList::detail::zip_with(std::move(f), xs.get(), ys.get()));
  }
};

// ---------------------------------------------------------------------------
// Folding, traversing and comparing: those of the list.

template <>
struct Data::Foldable::Foldable<Control::Applicative::ZipList::ZipListF>
    : FoldableDefaults<Control::Applicative::ZipList::ZipListF> {
  using Lists = Foldable<Data::List::ListF>;
  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> f, Control::Applicative::ZipList::ZipList<A> z) {
    return Lists::foldMap(std::move(f), z.get());
  }
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> b, Control::Applicative::ZipList::ZipList<A> z) {
    return Lists::foldr(std::move(f), std::move(b), z.get());
  }
  template <class A, class B>
  static Lazy<B> foldl(Fn<B, Fn<A, B>> f, Lazy<B> b, Control::Applicative::ZipList::ZipList<A> z) {
    return Lists::foldl(std::move(f), std::move(b), z.get());
  }
  template <class A, class B>
  static Lazy<B> foldlStrict(Fn<B, Fn<A, B>> f, Lazy<B> b, Control::Applicative::ZipList::ZipList<A> z) {
    return Lists::foldlStrict(std::move(f), std::move(b), z.get());
  }
  template <class A>
  static List<A> toList(Control::Applicative::ZipList::ZipList<A> z) {
    return z.get();
  }
};

// traverse f (ZipList xs) = ZipList <$> traverse f xs
template <>
struct Data::Traversable::Traversable<Control::Applicative::ZipList::ZipListF>
    : TraversableDefaults<Control::Applicative::ZipList::ZipListF> {
  template <class G, class A, class GB>
  static App<G, Control::Applicative::ZipList::ZipList<ElemOf<GB>>> traverse(
      Fn<A, GB> f, Control::Applicative::ZipList::ZipList<A> z) {
    using B = ElemOf<GB>;
    using Z = Control::Applicative::ZipList::ZipList<B>;
    return Functor<G>::fmap(Fn<Data::List::List<B>, Z>([](const Data::List::List<B>& xs) { return Z(xs); }),
                            Traversable<Data::List::ListF>::template traverse<G>(std::move(f), z.get()));
  }
};

template <class A>
  requires Data::Eq::IsEq<A>
struct Data::Eq::Eq<Control::Applicative::ZipList::ZipList<A>> : EqDefaults<Control::Applicative::ZipList::ZipList<A>> {
  static bool eq(const Control::Applicative::ZipList::ZipList<A>& x, const Control::Applicative::ZipList::ZipList<A>& y) {
    return Eq<Data::List::List<A>>::eq(x.get(), y.get());
  }
};

template <class A>
  requires Data::Ord::IsOrd<A>
struct Data::Ord::Ord<Control::Applicative::ZipList::ZipList<A>>
    : OrdDefaults<Control::Applicative::ZipList::ZipList<A>> {
  static Ordering compare(const Control::Applicative::ZipList::ZipList<A>& x,
                          const Control::Applicative::ZipList::ZipList<A>& y) {
    return Ord<Data::List::List<A>>::compare(x.get(), y.get());
  }
};

// ---------------------------------------------------------------------------
// Lifted comparison and text: the record form, parenthesised as an argument.

template <>
struct Data::Functor::Classes::Eq1<Control::Applicative::ZipList::ZipListF> {
  template <class A, class B>
  static bool liftEq(Fn<A, Fn<B, bool>> eq, const Control::Applicative::ZipList::ZipList<A>& x,
                     const Control::Applicative::ZipList::ZipList<B>& y) {
    return Eq1<Data::List::ListF>::liftEq(std::move(eq), x.get(), y.get());
  }
};
template <>
struct Data::Functor::Classes::Ord1<Control::Applicative::ZipList::ZipListF> {
  using eq1 = Eq1<Control::Applicative::ZipList::ZipListF>;
  template <class A, class B>
  static Ordering liftCompare(Fn<A, Fn<B, Ordering>> cmp, const Control::Applicative::ZipList::ZipList<A>& x,
                              const Control::Applicative::ZipList::ZipList<B>& y) {
    return Ord1<Data::List::ListF>::liftCompare(std::move(cmp), x.get(), y.get());
  }
};

template <>
struct Text::Show::Show1<Control::Applicative::ZipList::ZipListF>
    : Show1Defaults<Control::Applicative::ZipList::ZipListF> {
  template <class A, class SP, class SL>
  static void liftShowsPrec(SP, SL sl, int d, const Control::Applicative::ZipList::ZipList<A>& z,
                            std::string& out) {
    showsRecord1With([&sl](int, const List<A>& xs, std::string& o) { sl(xs, o); }, "ZipList",
                     "getZipList", d, z.get(), out);
  }
};
template <class A>
  requires Text::Show::IsShow<A>
struct Text::Show::Show<Control::Applicative::ZipList::ZipList<A>>
    : ShowDefaults<Control::Applicative::ZipList::ZipList<A>> {
  static void showsPrec(int d, const Control::Applicative::ZipList::ZipList<A>& z, std::string& out) {
    showsPrec1(d, z, out);
  }
};

template <>
struct Text::Read::Read1<Control::Applicative::ZipList::ZipListF>
    : Read1Defaults<Control::Applicative::ZipList::ZipListF> {
  template <class A, class RP, class RL>
  static Parses<Control::Applicative::ZipList::ZipList<A>> liftReadsPrec(RP, RL rl, int d, std::string_view s) {
    return readRecord1With([rl](int, std::string_view t) { return rl(t); }, "ZipList", "getZipList",
                           [](List<A> xs) { return Control::Applicative::ZipList::ZipList<A>(std::move(xs)); })(d, s);
  }
};
template <class A>
  requires Text::Read::IsRead<A>
struct Text::Read::Read<Control::Applicative::ZipList::ZipList<A>>
    : ReadDefaults<Control::Applicative::ZipList::ZipList<A>> {
  static Parses<Control::Applicative::ZipList::ZipList<A>> readsPrec(int d, std::string_view s) {
    return readsPrec1<Control::Applicative::ZipList::ZipListF, A>(d, s);
  }
};
