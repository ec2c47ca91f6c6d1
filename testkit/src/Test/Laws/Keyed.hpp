// Law harness of the keyed-container classes (Data/Key.hpp), in the style of
// Test/Laws.hpp:
//
//   Laws::keyed<F>(xs, f, g)   the keyed operations agree with the plain
//                              ones and with each other on every sample:
//                              mapWithKey with a function that ignores the
//                              key is fmap; the elements of toKeyedList are
//                              toList's, and lookup and index find each one
//                              at its key; the zips of a value with itself
//                              give it back; adjust and replace change the
//                              element at their key and no other; the folds
//                              and traversals with keys see toKeyedList.
//
// f: any function of the elements; g: an endomorphism for adjust.  Each
// class beyond Keyed and FoldableWithKey is checked when F has it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/Key.hpp"
#include "Data/List.hpp"
#include "Data/Tuple.hpp"
#include "Test/Laws.hpp"
#include "Test/Samples.hpp"

namespace Test::Laws {

template <class F, class A, class B>
void keyed(const std::vector<App<F, A>>& xs, Fn<A, B> f, Fn<A, A> g) {
  namespace K = Data::Key;
  using Key = K::Key<F>;
  using P = Data::Tuple::Pair<Key, A>;
  using L = Data::List::List<P>;
  using Fu = Data::Functor::Functor<F>;
  using Fo = Data::Foldable::Foldable<F>;
  const Fn<Key, Fn<A, B>> ignore_key([f](Lazy<Key>) { return f; });
  const Fn<Key, Fn<A, P>> with_key([](Lazy<Key> k) { return Fn<A, P>([k](Lazy<A> a) { return Data::Tuple::pair(k, a); }); });
  for (const auto& x : xs) {
    SCOPED_TRACE(describe(x));
    LAWS_EXPECT_SAME("mapWithKey (\\_ -> f) = fmap f", K::Keyed<F>::mapWithKey(ignore_key, x), Fu::fmap(f, x));
    const L kl = K::FoldableWithKey<F>::toKeyedList(x);
    LAWS_EXPECT_SAME("toList (mapWithKey (,) x) = toKeyedList x", Fo::toList(K::Keyed<F>::mapWithKey(with_key, x)), kl);
    LAWS_EXPECT_SAME("map snd (toKeyedList x) = toList x",
                     Data::List::map(Fn<P, A>([](const P& p) { return Data::Tuple::snd(p); }), kl), Fo::toList(x));
    for (auto it = kl.begin(); it != kl.end(); ++it) {
      const P p = value(*it);
      const Lazy<Key> k = Data::Tuple::fst(p);
      const std::string v = describe(value(Data::Tuple::snd(p)));
      SCOPED_TRACE(describe(value(k)));
      if constexpr (K::IsLookup<F>) {
        EXPECT_EQ(describe(value(K::Lookup<F>::lookup(k, x).fromJust())), v) << "law: lookup k x = Just v";
      }
      if constexpr (K::IsIndexable<F>) {
        EXPECT_EQ(describe(value(K::Indexable<F>::index(x, k))), v) << "law: index x k = v";
      }
      if constexpr (K::IsAdjustable<F>) {
        const Fn<Key, Fn<A, A>> at_k([k, g](Lazy<Key> i) { return Data::Eq::Eq<Key>::eq(value(i), value(k)) ? g : core::id<A>(); });
        LAWS_EXPECT_SAME("adjust g k x = mapWithKey (\\i -> if i == k then g else id) x", K::Adjustable<F>::adjust(g, k, x),
                         K::Keyed<F>::mapWithKey(at_k, x));
        const Lazy<A> a = Data::Tuple::snd(value(kl.head()));
        LAWS_EXPECT_SAME("replace k a x = adjust (const a) k x", K::Adjustable<F>::replace(k, a, x),
                         K::Adjustable<F>::adjust(core::const_<A>(a), k, x));
      }
    }
    const auto cons_pair = Fn<Key, Fn<A, Fn<L, L>>>([](Lazy<Key> k) {
      return core::fn2<A, L, L>([k](Lazy<A> a, Lazy<L> r) { return L::cons(Data::Tuple::pair(k, a), L(r)); });
    });
    LAWS_EXPECT_SAME("foldrWithKey (\\k a r -> (k,a) : r) [] = toKeyedList",
                     value(K::FoldableWithKey<F>::foldrWithKey(cons_pair, Lazy<L>(L()), x)), kl);
    if constexpr (K::IsZip<F>) {
      const auto first = core::fn2<A, A, A>([](Lazy<A> a, Lazy<A>) { return a; });
      LAWS_EXPECT_SAME("zipWith const x x = x", K::Zip<F>::zipWith(first, x, x), x);
      LAWS_EXPECT_SAME("zap (fmap const x) x = x",
                       K::Zip<F>::zap(Fu::fmap(Fn<A, Fn<A, A>>([](Lazy<A> a) { return core::const_<A>(a); }), x), x), x);
    }
    if constexpr (K::IsZipWithKey<F>) {
      const auto keyed_first = Fn<Key, Fn<A, Fn<A, P>>>([](Lazy<Key> k) {
        return core::fn2<A, A, P>([k](Lazy<A> a, Lazy<A>) { return Data::Tuple::pair(k, a); });
      });
      LAWS_EXPECT_SAME("toList (zipWithKey (\\k a _ -> (k, a)) x x) = toKeyedList x",
                       Fo::toList(K::ZipWithKey<F>::zipWithKey(keyed_first, x, x)), kl);
    }
    if constexpr (K::IsTraversableWithKey<F>) {
      using Data::Functor::Identity::Identity;
      const auto in_identity = Fn<Key, Fn<A, Identity<B>>>([f](Lazy<Key>) {
        return Fn<A, Identity<B>>([f](Lazy<A> a) { return Data::Functor::Identity::identity(f.defer(a)); });
      });
      LAWS_EXPECT_SAME("traverseWithKey (\\k -> Identity . f) = Identity . mapWithKey (\\_ -> f)",
                       value(K::TraversableWithKey<F>::template traverseWithKey<Data::Functor::Identity::IdentityF>(in_identity, x).run()),
                       K::Keyed<F>::mapWithKey(ignore_key, x));
    }
  }
}

}  // namespace Test::Laws
