// Foldable and Traversable for containers that list their values and keep
// their size (Map, HashMap, Set), written once.
//
//   template <class K> struct Foldable<MapF<K>> : FoldableValues<MapF<K>, Ops> {};
//
// Ops::elems(x) is the lazy list of x's values in the container's order;
// x.size() and x.null() are O(1); for Traversable, Ops::refill<B>(x, next)
// is x's shape with each value replaced, in the same order, by the cell
// next() returns.  foldr and foldl go through elems (as lazy as the folded
// function), foldl' is the list's loop, length and null read the size;
// traverse runs the effects over elems and puts the results back.
#pragma once

#include <cstddef>
#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/List.hpp"
#include "Data/Traversable.hpp"

namespace Data::Traversable {

template <class F, class Ops>
struct FoldableValues : Data::Foldable::FoldableDefaults<F> {
  using ListFoldable = Data::Foldable::Foldable<Data::List::ListF>;

  template <class FA, class B>
  static Lazy<B> foldr(Fn<ElemOf<FA>, Fn<B, B>> f, Lazy<B> z, const FA& x) {
    return ListFoldable::foldr(std::move(f), std::move(z), Ops::elems(x));
  }
  template <class FA, class B>
  static Lazy<B> foldl(Fn<B, Fn<ElemOf<FA>, B>> f, Lazy<B> z, const FA& x) {
    return ListFoldable::foldl(std::move(f), std::move(z), Ops::elems(x));
  }
  template <class FA, class B>
  static Lazy<B> foldlStrict(Fn<B, Fn<ElemOf<FA>, B>> f, Lazy<B> z, const FA& x) {
    return ListFoldable::foldlStrict(std::move(f), std::move(z), Ops::elems(x));
  }
  template <class FA>
  static Data::List::List<ElemOf<FA>> toList(const FA& x) {
    return Ops::elems(x);
  }
  template <class FA>
  static bool null(const FA& x) {
    return x.null();
  }
  template <class FA>
  static std::ptrdiff_t length(const FA& x) {
    return static_cast<std::ptrdiff_t>(x.size());
  }
};

template <class F, class Ops>
struct TraversableValues : TraversableDefaults<F> {
  template <class G, class FA, class GB>
  static App<G, App<F, ElemOf<GB>>> traverse(Fn<ElemOf<FA>, GB> f, FA x) {
    using B = ElemOf<GB>;
    using Data::List::List;
    auto values = Traversable<Data::List::ListF>::template traverse<G>(std::move(f), Ops::elems(x));
    Fn<List<B>, App<F, B>> refill([x](const List<B>& ys) {
      auto it = ys.begin();
      auto next = [&it]() {
        core::CellRef c = (*it).cell_ref();
        ++it;
        return c;
      };
      return Ops::template refill<B>(x, next);
    });
    return Functor<G>::fmap(std::move(refill), std::move(values));
  }
};

}  // namespace Data::Traversable
