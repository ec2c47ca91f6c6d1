// Keyed containers: the classes of structures whose positions have keys.
//
//   Key<F>                      the key type of F (KeyTrait<F>::type)
//   Keyed (Functor):            mapWithKey
//   Zip (Functor):              zipWith, zip, zap
//   ZipWithKey (Keyed, Zip):    zipWithKey, zapWithKey
//   Lookup:                     lookup                 (never fails)
//   Indexable (Lookup):         index                  (may fail on a bad key)
//   Adjustable (Functor):       adjust, replace
//   FoldableWithKey (Foldable): toKeyedList, foldMapWithKey, foldrWithKey, foldlWithKey
//   TraversableWithKey (Keyed, FoldableWithKey, Traversable):
//                               traverseWithKey, mapWithKeyM
//
// Defaults, written once below:
//   zip = zipWith (,);  zipWith f a b = fmap (uncurry f) (zip a b);  zap = zipWith ($)
//   zipWithKey f a b = zap (mapWithKey f a) b;  zapWithKey = zipWithKey (\k f -> f k)
//   replace k v = adjust (const v) k
//   toKeyedList = foldrWithKey (\k v t -> (k, v) : t) []
//   foldMapWithKey f = foldMap (uncurry f) . toKeyedList
//   foldrWithKey f z = foldr (uncurry f) z . toKeyedList
//   foldlWithKey f z = foldl (\b (k, v) -> f b k v) z . toKeyedList
//   traverseWithKey f = sequenceA . mapWithKey f;  mapWithKeyM = traverseWithKey
// Minimal definitions: Keyed mapWithKey; Zip zipWith or zip; Lookup lookup;
// Indexable index; Adjustable adjust; FoldableWithKey toKeyedList or
// foldrWithKey.
//
// Keys are passed as Lazy values, like every other argument.  Instances here:
// lists, keyed by their Int positions from 0.
#pragma once

#include <cstddef>
#include <utility>

#include "Control/Applicative/ZipList.hpp"
#include "Core/Class.hpp"
#include "Core/Error.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Data/Traversable.hpp"
#include "Data/Tuple.hpp"

namespace Data::Key {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;
using Data::List::List;
using Data::Maybe::Maybe;
using Data::Tuple::Pair;

// Each functor tag specializes this with a nested `type` naming its key type. Key and HasKey read
// it, and every class below except Zip requires it.
template <class F>
struct KeyTrait;

template <class F>
using Key = typename KeyTrait<F>::type;

// These class templates are only declared here; each tag specializes the ones it supports. The
// `sizeof` tests in the concepts below need a complete specialization, so a tag with no
// specialization fails the concept instead of failing inside a call.
template <class F>
struct Keyed;
template <class F>
struct Zip;
template <class F>
struct ZipWithKey;
template <class F>
struct Lookup;
template <class F>
struct Indexable;
template <class F>
struct Adjustable;
template <class F>
struct FoldableWithKey;
template <class F>
struct TraversableWithKey;

// True exactly when KeyTrait<F> is specialized with a `type`. No key type is checked beyond that.
template <class F>
concept HasKey = requires { typename KeyTrait<F>::type; };

// The default structs declare probe overloads of zipWith, zip, toKeyedList and foldrWithKey that
// return core::detail::Defaulted. These concepts ask, through CORE_DEFINES, whether the instance
// itself supplies each name.
template <class F>
concept DefinesZipWith = CORE_DEFINES(zipWith, Zip<F>);
template <class F>
concept DefinesZip = CORE_DEFINES(zip, Zip<F>);
template <class F>
concept DefinesToKeyedList = CORE_DEFINES(toKeyedList, FoldableWithKey<F>);
template <class F>
concept DefinesFoldrWithKey = CORE_DEFINES(foldrWithKey, FoldableWithKey<F>);

// Only presence is checked: a complete Keyed<F> plus a key type. Whether it has a usable
// mapWithKey is not tested.
template <class F>
concept IsKeyed = HasKey<F> && requires { sizeof(Keyed<F>); };
// Either of the two is enough, because ZipDefaults builds each one from the other.
template <class F>
concept IsZip = requires { sizeof(Zip<F>); } && (DefinesZipWith<F> || DefinesZip<F>);
template <class F>
concept IsZipWithKey = IsKeyed<F> && IsZip<F> && requires { sizeof(ZipWithKey<F>); };
template <class F>
concept IsLookup = HasKey<F> && requires { sizeof(Lookup<F>); };
template <class F>
concept IsIndexable = IsLookup<F> && requires { sizeof(Indexable<F>); };
template <class F>
concept IsAdjustable = HasKey<F> && requires { sizeof(Adjustable<F>); };
// As with Zip, one of the pair must come from the instance. Otherwise the two defaults would only
// call each other.
template <class F>
concept IsFoldableWithKey =
    HasKey<F> && requires { sizeof(FoldableWithKey<F>); } && (DefinesToKeyedList<F> || DefinesFoldrWithKey<F>);
template <class F>
concept IsTraversableWithKey = IsKeyed<F> && IsFoldableWithKey<F> && requires { sizeof(TraversableWithKey<F>); };

// ---------------------------------------------------------------------------
// Defaults

template <class F>
struct ZipDefaults {
  using functor = Data::Functor::Functor<F>;

  // Probe overloads that CORE_DEFINES inspects; they are declared but never defined.
  static core::detail::Defaulted zipWith(core::detail::DefaultProbe);
  static core::detail::Defaulted zip(core::detail::DefaultProbe);

  // Zips first, then maps the uncurried f over the pairs. This needs Functor<F>, and Zip<F>::zip
  // must come from the instance, since the default zip calls back into zipWith.
  template <class A, class B, class C>
  static App<F, C> zipWith(Fn<A, Fn<B, C>> f, App<F, A> a, App<F, B> b) {
    static_assert(DefinesZipWith<F> || DefinesZip<F>, "Zip instance: define zipWith or zip");
    auto g = Fn<Pair<A, B>, C>([f = std::move(f)](Lazy<Pair<A, B>> p) {
      // Only the pair is forced, to weak head normal form. Its two components reach f still as
      // Lazy values, so zipping does not force any element.
      const auto& r = p.force().whnf();
      return f.call(Lazy<A>(r.first)).force().call(Lazy<B>(r.second));
    });
    // The call goes through Zip<F> rather than this struct, so an instance's own zip is the one
    // that runs.
    return Data::Functor::Functor<F>::fmap(std::move(g), Zip<F>::zip(std::move(a), std::move(b)));
  }
  // Pairs the elements by zipping with a function that builds a Pair from the two Lazy values
  // without forcing them.
  template <class A, class B>
  static App<F, Pair<A, B>> zip(App<F, A> a, App<F, B> b) {
    static_assert(DefinesZipWith<F> || DefinesZip<F>, "Zip instance: define zipWith or zip");
    return Zip<F>::zipWith(core::fn2<A, B, Pair<A, B>>([](Lazy<A> x, Lazy<B> y) { return Data::Tuple::pair(x, y); }),
                           std::move(a), std::move(b));
  }
  // zipWith with the identity on functions. id returns each function unchanged, which is then
  // applied to the matching element, so zap [g, h] [x, y] gives [g x, h y].
  template <class A, class B>
  static App<F, B> zap(App<F, Fn<A, B>> fs, App<F, A> a) {
    return Zip<F>::zipWith(core::id<Fn<A, B>>(), std::move(fs), std::move(a));
  }
};

template <class F>
struct ZipWithKeyDefaults {
  using keyed = Keyed<F>;
  using zip_ = Zip<F>;
  using K = Key<F>;

  // mapWithKey partially applies f to each key and element, giving a structure of B -> C
  // functions; zap then feeds each one the matching element of b. For lists: zipWithKey f [a0, a1]
  // [b0, b1] = [f 0 a0 b0, f 1 a1 b1].
  template <class A, class B, class C>
  static App<F, C> zipWithKey(Fn<K, Fn<A, Fn<B, C>>> f, App<F, A> a, App<F, B> b) {
    return Zip<F>::zap(Keyed<F>::mapWithKey(std::move(f), std::move(a)), std::move(b));
  }
  template <class A, class B>
  static App<F, B> zapWithKey(App<F, Fn<K, Fn<A, B>>> fs, App<F, A> a) {
    // apply k g = g k. Passed to zipWithKey, it yields at key k the element fs_k k a_k: each
    // stored function gets its own key first, then the element.
    auto apply = Fn<K, Fn<Fn<K, Fn<A, B>>, Fn<A, B>>>([](Lazy<K> k) {
      return Fn<Fn<K, Fn<A, B>>, Fn<A, B>>([k](Lazy<Fn<K, Fn<A, B>>> g) { return g.force().call(k); });
    });
    return ZipWithKey<F>::zipWithKey(std::move(apply), std::move(fs), std::move(a));
  }
};

template <class F>
struct AdjustableDefaults {
  using functor = Data::Functor::Functor<F>;

  // Adjusts with a constant function. const ignores its argument, so the old element at k is never
  // forced.
  template <class A>
  static App<F, A> replace(Lazy<Key<F>> k, Lazy<A> v, App<F, A> x) {
    return Adjustable<F>::adjust(core::const_<A, A>(std::move(v)), std::move(k), std::move(x));
  }
};

// Derives the keyed folds from toKeyedList, and toKeyedList from foldrWithKey. An instance
// supplies at least one of the two; otherwise the default pair would recurse forever, and the
// static_asserts reject that case at compile time.
template <class F>
struct FoldableWithKeyDefaults {
  using foldable = Data::Foldable::Foldable<F>;
  using K = Key<F>;

  static core::detail::Defaulted toKeyedList(core::detail::DefaultProbe);
  static core::detail::Defaulted foldrWithKey(core::detail::DefaultProbe);

  template <class A>
  static List<Pair<K, A>> toKeyedList(App<F, A> x) {
    static_assert(DefinesToKeyedList<F> || DefinesFoldrWithKey<F>,
                  "FoldableWithKey instance: define toKeyedList or foldrWithKey");
    using P = Pair<K, A>;
    // step k v t = (k, v) : t. The tail is wrapped as List<P>(t) without being forced, so the
    // keyed list comes out lazily for a lazy foldrWithKey.
    auto step = Fn<K, Fn<A, Fn<List<P>, List<P>>>>([](Lazy<K> k) {
      return core::fn2<A, List<P>, List<P>>(
          [k](Lazy<A> v, Lazy<List<P>> t) { return Data::List::cons<P>(Data::Tuple::pair(k, v), List<P>(t)); });
    });
    // The fold starts from an empty list. Its Lazy result is forced only to get the list itself,
    // not its cells.
    return FoldableWithKey<F>::foldrWithKey(std::move(step), Lazy<List<P>>(Data::List::nil<P>()), std::move(x)).force();
  }
  // Always goes through toKeyedList, even for an instance that defines only foldrWithKey. In that
  // case the default toKeyedList above rebuilds the list from foldrWithKey first.
  template <class M, class A>
  static Lazy<M> foldMapWithKey(Fn<K, Fn<A, M>> f, App<F, A> x) {
    return Data::Foldable::Foldable<Data::List::ListF>::foldMap(uncurried(std::move(f)),
                                                               FoldableWithKey<F>::toKeyedList(std::move(x)));
  }
  // Folds the keyed list from the right with the uncurried f. An instance defining only
  // toKeyedList gets its foldr from here.
  template <class A, class B>
  static Lazy<B> foldrWithKey(Fn<K, Fn<A, Fn<B, B>>> f, Lazy<B> z, App<F, A> x) {
    static_assert(DefinesToKeyedList<F> || DefinesFoldrWithKey<F>,
                  "FoldableWithKey instance: define toKeyedList or foldrWithKey");
    return Data::Foldable::Foldable<Data::List::ListF>::foldr(uncurried(std::move(f)), std::move(z),
                                                             FoldableWithKey<F>::toKeyedList(std::move(x)));
  }
  template <class A, class B>
  static Lazy<B> foldlWithKey(Fn<B, Fn<K, Fn<A, B>>> f, Lazy<B> z, App<F, A> x) {
    // g b (k, v) = f b k v. Each pair is forced only to split it; the key and element stay Lazy.
    auto g = Fn<B, Fn<Pair<K, A>, B>>([f = std::move(f)](Lazy<B> b) {
      return Fn<Pair<K, A>, B>([f, b](Lazy<Pair<K, A>> p) {
        const auto& r = p.force().whnf();
        return f.call(b).force().call(Lazy<K>(r.first)).force().call(Lazy<A>(r.second));
      });
    });
    return Data::Foldable::Foldable<Data::List::ListF>::foldl(std::move(g), std::move(z),
                                                             FoldableWithKey<F>::toKeyedList(std::move(x)));
  }

 private:
  // uncurry f, for a function of a key, an element and a rest.
  template <class A, class R>
  static Fn<Pair<K, A>, R> uncurried(Fn<K, Fn<A, R>> f) {
    // Forces the pair only to weak head normal form and hands both parts on still lazy, so
    // uncurrying never forces a key or an element.
    return Fn<Pair<K, A>, R>([f = std::move(f)](Lazy<Pair<K, A>> p) {
      const auto& r = p.force().whnf();
      return f.call(Lazy<K>(r.first)).force().call(Lazy<A>(r.second));
    });
  }
};

template <class F>
struct TraversableWithKeyDefaults {
  using keyed = Keyed<F>;
  using foldableWithKey = FoldableWithKey<F>;
  using traversable = Data::Traversable::Traversable<F>;
  using K = Key<F>;

  // traverseWithKey f = sequenceA . mapWithKey f
  template <class G, class A, class GB>
  static App<G, App<F, ElemOf<GB>>> traverseWithKey(Fn<K, Fn<A, GB>> f, App<F, A> x) {
    // mapWithKey turns each element into an action in G, and sequenceA collects them. G cannot be
    // deduced from the arguments, so callers name it explicitly.
    return Data::Traversable::Traversable<F>::template sequenceA<G>(Keyed<F>::mapWithKey(std::move(f), std::move(x)));
  }
  template <class M, class A, class MB>
  static App<M, App<F, ElemOf<MB>>> mapWithKeyM(Fn<K, Fn<A, MB>> f, App<F, A> x) {
    // Goes through TraversableWithKey<F>, so an instance that supplies its own traverseWithKey is
    // used here too.
    return TraversableWithKey<F>::template traverseWithKey<M>(std::move(f), std::move(x));
  }
};

// ---------------------------------------------------------------------------
// Free functions: the instance found from the structure's tag.

template <class FA, class B, class F = TagOf<FA>>
  requires IsKeyed<F>
App<F, B> mapWithKey(Fn<Key<F>, Fn<ElemOf<FA>, B>> f, FA x) {
  // Each free function takes the instance from the first structure's tag F = TagOf<FA>. The
  // remaining structure arguments are passed on as they are.
  return Keyed<F>::mapWithKey(std::move(f), std::move(x));
}
template <class A, class B, class C, class FA, class FB, class F = TagOf<FA>>
  requires IsZip<F>
App<F, C> zipWith(Fn<A, Fn<B, C>> f, FA a, FB b) {
  return Zip<F>::zipWith(std::move(f), std::move(a), std::move(b));
}
template <class FA, class FB, class F = TagOf<FA>>
  requires IsZip<F>
App<F, Pair<ElemOf<FA>, ElemOf<FB>>> zip(FA a, FB b) {
  // There is no function argument to fix the element types, so they are named explicitly from each
  // structure's ElemOf.
  return Zip<F>::template zip<ElemOf<FA>, ElemOf<FB>>(std::move(a), std::move(b));
}
template <class FF, class FA, class F = TagOf<FA>>
  requires IsZip<F>
auto zap(FF fs, FA a) {
  return Zip<F>::zap(std::move(fs), std::move(a));
}
template <class A, class B, class C, class FA, class FB, class F = TagOf<FA>>
  requires IsZipWithKey<F>
App<F, C> zipWithKey(Fn<Key<F>, Fn<A, Fn<B, C>>> f, FA a, FB b) {
  return ZipWithKey<F>::zipWithKey(std::move(f), std::move(a), std::move(b));
}
template <class FF, class FA, class F = TagOf<FA>>
  requires IsZipWithKey<F>
auto zapWithKey(FF fs, FA a) {
  return ZipWithKey<F>::zapWithKey(std::move(fs), std::move(a));
}
template <class FA, class F = TagOf<FA>>
  requires IsLookup<F>
Maybe<ElemOf<FA>> lookup(Lazy<Key<F>> k, FA x) {
  // Never fails: a key with no element gives Nothing. index is the partial counterpart.
  return Lookup<F>::lookup(std::move(k), std::move(x));
}
template <class FA, class F = TagOf<FA>>
  requires IsIndexable<F>
Lazy<ElemOf<FA>> index(FA x, Lazy<Key<F>> k) {
  // The structure comes before the key here, the reverse of lookup, adjust and replace.
  return Indexable<F>::index(std::move(x), std::move(k));
}
template <class FA, class F = TagOf<FA>>
  requires IsAdjustable<F>
App<F, ElemOf<FA>> adjust(Fn<ElemOf<FA>, ElemOf<FA>> f, Lazy<Key<F>> k, FA x) {
  return Adjustable<F>::adjust(std::move(f), std::move(k), std::move(x));
}
template <class FA, class F = TagOf<FA>>
  requires IsAdjustable<F>
App<F, ElemOf<FA>> replace(Lazy<Key<F>> k, Lazy<ElemOf<FA>> v, FA x) {
  return Adjustable<F>::replace(std::move(k), std::move(v), std::move(x));
}
template <class FA, class F = TagOf<FA>>
  requires IsFoldableWithKey<F>
List<Pair<Key<F>, ElemOf<FA>>> toKeyedList(FA x) {
  return FoldableWithKey<F>::toKeyedList(std::move(x));
}
template <class M, class FA, class F = TagOf<FA>>
  requires IsFoldableWithKey<F>
Lazy<M> foldMapWithKey(Fn<Key<F>, Fn<ElemOf<FA>, M>> f, FA x) {
  return FoldableWithKey<F>::foldMapWithKey(std::move(f), std::move(x));
}
template <class B, class FA, class F = TagOf<FA>>
  requires IsFoldableWithKey<F>
Lazy<B> foldrWithKey(Fn<Key<F>, Fn<ElemOf<FA>, Fn<B, B>>> f, Lazy<B> z, FA x) {
  return FoldableWithKey<F>::foldrWithKey(std::move(f), std::move(z), std::move(x));
}
template <class B, class FA, class F = TagOf<FA>>
  requires IsFoldableWithKey<F>
Lazy<B> foldlWithKey(Fn<B, Fn<Key<F>, Fn<ElemOf<FA>, B>>> f, Lazy<B> z, FA x) {
  return FoldableWithKey<F>::foldlWithKey(std::move(f), std::move(z), std::move(x));
}
template <class G, class GB, class FA, class F = TagOf<FA>>
  requires IsTraversableWithKey<F>
auto traverseWithKey(Fn<Key<F>, Fn<ElemOf<FA>, GB>> f, FA x) {
  // G is the applicative to traverse in; it must be given explicitly.
  return TraversableWithKey<F>::template traverseWithKey<G>(std::move(f), std::move(x));
}
template <class M, class MB, class FA, class F = TagOf<FA>>
  requires IsTraversableWithKey<F>
auto mapWithKeyM(Fn<Key<F>, Fn<ElemOf<FA>, MB>> f, FA x) {
  return TraversableWithKey<F>::template mapWithKeyM<M>(std::move(f), std::move(x));
}

// ---------------------------------------------------------------------------
// Lists, keyed by position.

namespace detail {

// mapWithKey f xs from key i on; each element f i x is computed when demanded.
template <class A, class B>
List<B> map_from(Fn<long, Fn<A, B>> f, long i, List<A> xs) {
  // Nothing runs until a cell of the result is demanded. Even then, xs is forced only to its first
  // cell, so infinite lists work.
  return Data::List::delay_list<B>([f = std::move(f), i, xs = std::move(xs)]() -> Data::List::ListRep {
    const Data::List::ListRep& r = xs.whnf();
    // An empty input gives an empty result.
    if (!r) return Data::List::ListRep();
    // The new head is delayed, so f i x is computed only if that element is demanded. It captures
    // its own copy of f, i and the old head.
    core::CellRef head =
        core::delay<B>([f, i, x = r->head]() { return f.call(Lazy<long>(i)).force().call(Lazy<A>(x)); }).take_cell();
    // The tail repeats the same step on the rest with key i + 1, and stays lazy too. For example,
    // map_from f 0 [a, b] = [f 0 a, f 1 b].
    return Data::List::ListRep(new Data::List::ListNode(std::move(head), map_from(f, i + 1, List<A>(r->tail)).take_cell()));
  });
}

}  // namespace detail

// List keys are the positions from 0, as long.
template <>
struct KeyTrait<Data::List::ListF> {
  using type = long;
};

template <>
struct Keyed<Data::List::ListF> {
  using functor = Data::Functor::Functor<Data::List::ListF>;
  template <class A, class B>
  static List<B> mapWithKey(Fn<long, Fn<A, B>> f, List<A> xs) {
    return detail::map_from(std::move(f), 0, std::move(xs));
  }
};

// Defines both zipWith and zap directly on the ZipList helpers. Only zip comes from ZipDefaults,
// and it is built from this zipWith.
template <>
struct Zip<Data::List::ListF> : ZipDefaults<Data::List::ListF> {
  template <class A, class B, class C>
  static List<C> zipWith(Fn<A, Fn<B, C>> f, List<A> a, List<B> b) {
    return Control::Applicative::ZipList::detail::zip_with(std::move(f), std::move(a), std::move(b));
  }
  template <class A, class B>
  static List<B> zap(List<Fn<A, B>> fs, List<A> a) {
    return Control::Applicative::ZipList::detail::zip_apply(std::move(fs), std::move(a));
  }
};

// Uses the default zipWithKey, so it runs through Keyed's map_from and this Zip's zap.
template <>
struct ZipWithKey<Data::List::ListF> : ZipWithKeyDefaults<Data::List::ListF> {};

template <>
struct Lookup<Data::List::ListF> {
  template <class A>
  static Maybe<A> lookup(Lazy<long> k, List<A> xs) {
    // The key is forced at once. A negative key returns Nothing without touching the list.
    long i = *k;
    if (i < 0) return Data::Maybe::Nothing<A>();
    // Walks the list while counting i down to 0. For k = 2 on [a, b, c] it returns Just c; a list
    // ending first gives Nothing.
    for (auto it = typename List<A>::iterator(std::move(xs)); !(it == std::default_sentinel); ++it, --i)
      if (i == 0) return Data::Maybe::Just<A>(*it);
    return Data::Maybe::Nothing<A>();
  }
};

// index xs k: the element at k; a key outside the list fails when the element
// is demanded, with the list's own message.
template <>
struct Indexable<Data::List::ListF> {
  using lookup_ = Lookup<Data::List::ListF>;
  template <class A>
  static Lazy<A> index(List<A> xs, Lazy<long> k) {
    // Neither the list nor the key is forced until the resulting element is demanded.
    return core::delay<A>([xs = std::move(xs), k = std::move(k)]() -> Lazy<A> { return Data::List::index(xs, *k); });
  }
};

// adjust f k xs: the list with f applied at k (unchanged for a key outside it).
template <>
struct Adjustable<Data::List::ListF> : AdjustableDefaults<Data::List::ListF> {
  template <class A>
  static List<A> adjust(Fn<A, A> f, Lazy<long> k, List<A> xs) {
    // Compares each position with k as its element is demanded, applying f only where they match
    // and id everywhere else. For example, adjust f 1 [a, b, c] = [a, f b, c].
    auto g = Fn<long, Fn<A, A>>([f = std::move(f), k = std::move(k)](Lazy<long> i) {
      return *i == *k ? f : core::id<A>();
    });
    // The list is rebuilt even when k is outside it, but with every element passed through
    // unchanged.
    return detail::map_from(std::move(g), 0, std::move(xs));
  }
};

template <>
struct FoldableWithKey<Data::List::ListF> : FoldableWithKeyDefaults<Data::List::ListF> {
  template <class A>
  static List<Pair<long, A>> toKeyedList(List<A> xs) {
    // Pairs each element with its position, lazily, through the same map_from as mapWithKey. The
    // other folds come from FoldableWithKeyDefaults via this list.
    auto pairWith = Fn<long, Fn<A, Pair<long, A>>>([](Lazy<long> i) {
      return Fn<A, Pair<long, A>>([i](Lazy<A> x) { return Data::Tuple::pair(i, x); });
    });
    return detail::map_from(std::move(pairWith), 0, std::move(xs));
  }
};

// Uses traverseWithKey = sequenceA . mapWithKey over the position keys.
template <>
struct TraversableWithKey<Data::List::ListF> : TraversableWithKeyDefaults<Data::List::ListF> {};

}  // namespace Data::Key
