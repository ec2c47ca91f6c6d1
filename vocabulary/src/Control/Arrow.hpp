// The Arrow class: categories that can lift functions and work on one side
// of a pair.
//
//   Arrow<Cat> (superclass Category): arr, first, second, split (***), fanout (&&&)
//
//   arr f          : Hom<A, B>                    the function f as an arrow
//   first f        : Hom<(A, C), (B, C)>          f on the first component
//   second f       : Hom<(C, A), (C, B)>          f on the second component
//   split(f, g)    : Hom<(A, C), (B, D)>          f *** g
//   fanout(f, g)   : Hom<A, (B, C)>               f &&& g
//
// Minimal definition: arr, and first or split.
//   second f = arr swap >>> first f >>> arr swap
//   f *** g  = first f >>> arr swap >>> first g >>> arr swap
//   f &&& g  = arr (\b -> (b, b)) >>> f *** g
//   first f  = f *** id
// Pairs are lazy: a component is taken out only when it is demanded.
//
// Instance here: functions (FnCat).
#pragma once

#include <utility>

#include "Control/Category.hpp"
#include "Core/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/Lazy.hpp"
#include "Data/Tuple.hpp"

namespace Control::Arrow {

using Control::Category::Category;
using Control::Category::Hom;
using core::Fn;
using core::Lazy;
using Data::Tuple::Pair;

template <class Cat>
struct Arrow;

template <class Cat>
concept DefinesFirst = CORE_DEFINES(first, Arrow<Cat>);
template <class Cat>
concept DefinesSplit = CORE_DEFINES(split, Arrow<Cat>);

template <class Cat>
concept IsArrow = requires { sizeof(Arrow<Cat>); } && (DefinesFirst<Cat> || DefinesSplit<Cat>);

namespace detail {

template <class A, class B>
Fn<Pair<A, B>, Pair<B, A>> swap() {
  return Fn<Pair<A, B>, Pair<B, A>>([](Lazy<Pair<A, B>> p) {
    return Data::Tuple::pair(core::delay<B>([p] { return Data::Tuple::snd(p.force()); }),
                             core::delay<A>([p] { return Data::Tuple::fst(p.force()); }));
  });
}

}  // namespace detail

template <class Cat>
struct ArrowDefaults {
  using category = Category<Cat>;

  static core::detail::Defaulted first(core::detail::DefaultProbe);
  static core::detail::Defaulted split(core::detail::DefaultProbe);

  // first f = f *** id
  template <class A, class B, class C>
  static Hom<Cat, Pair<A, C>, Pair<B, C>> first(Hom<Cat, A, B> f) {
    static_assert(DefinesFirst<Cat> || DefinesSplit<Cat>, "Arrow instance: define first or split");
    return Arrow<Cat>::split(std::move(f), Category<Cat>::template id<C>());
  }
  // second f = arr swap >>> first f >>> arr swap
  template <class A, class B, class C>
  static Hom<Cat, Pair<C, A>, Pair<C, B>> second(Hom<Cat, A, B> f) {
    using Ar = Arrow<Cat>;
    auto firsted = Ar::template first<A, B, C>(std::move(f));
    return Category<Cat>::compose(Ar::arr(detail::swap<B, C>()),
                                  Category<Cat>::compose(std::move(firsted), Ar::arr(detail::swap<C, A>())));
  }
  // f *** g = first f >>> arr swap >>> first g >>> arr swap
  template <class A, class B, class C, class D>
  static Hom<Cat, Pair<A, C>, Pair<B, D>> split(Hom<Cat, A, B> f, Hom<Cat, C, D> g) {
    static_assert(DefinesFirst<Cat> || DefinesSplit<Cat>, "Arrow instance: define first or split");
    using Ar = Arrow<Cat>;
    using Ca = Category<Cat>;
    auto f1 = Ar::template first<A, B, C>(std::move(f));
    auto g1 = Ar::template first<C, D, B>(std::move(g));
    return Ca::compose(Ar::arr(detail::swap<D, B>()),
                       Ca::compose(std::move(g1), Ca::compose(Ar::arr(detail::swap<B, C>()), std::move(f1))));
  }
  // f &&& g = arr (\b -> (b, b)) >>> f *** g
  template <class A, class B, class C>
  static Hom<Cat, A, Pair<B, C>> fanout(Hom<Cat, A, B> f, Hom<Cat, A, C> g) {
    auto dup = Fn<A, Pair<A, A>>([](Lazy<A> a) { return Data::Tuple::pair(a, a); });
    return Category<Cat>::compose(Arrow<Cat>::split(std::move(f), std::move(g)), Arrow<Cat>::arr(std::move(dup)));
  }
};

// Functions: arr = id; first f (a, c) = (f a, c), split f g (a, c) = (f a, g c).
template <>
struct Arrow<Control::Category::FnCat> : ArrowDefaults<Control::Category::FnCat> {
  template <class A, class B>
  static Fn<A, B> arr(Fn<A, B> f) {
    return f;
  }
  template <class A, class B, class C, class D>
  static Fn<Pair<A, C>, Pair<B, D>> split(Fn<A, B> f, Fn<C, D> g) {
    return Fn<Pair<A, C>, Pair<B, D>>([f = std::move(f), g = std::move(g)](Lazy<Pair<A, C>> p) {
      return Data::Tuple::pair(f.defer(core::delay<A>([p] { return Data::Tuple::fst(p.force()); })),
                               g.defer(core::delay<C>([p] { return Data::Tuple::snd(p.force()); })));
    });
  }
  template <class A, class B, class C>
  static Fn<Pair<A, C>, Pair<B, C>> first(Fn<A, B> f) {
    return split(std::move(f), core::id<C>());
  }
  template <class A, class B, class C>
  static Fn<A, Pair<B, C>> fanout(Fn<A, B> f, Fn<A, C> g) {
    return Fn<A, Pair<B, C>>(
        [f = std::move(f), g = std::move(g)](Lazy<A> a) { return Data::Tuple::pair(f.defer(a), g.defer(a)); });
  }
};

// Free functions, the category taken from the arrow.
template <class Cat, class A, class B>
  requires IsArrow<Cat>
Hom<Cat, A, B> arr(Fn<A, B> f) {
  return Arrow<Cat>::arr(std::move(f));
}
template <class C, class H, class Cat = Control::Category::CategoryOf<H>>
  requires IsArrow<Cat>
auto first(H f) {
  return Arrow<Cat>::template first<typename H::argument_type, typename H::result_type, C>(std::move(f));
}
template <class H, class K, class Cat = Control::Category::CategoryOf<H>>
  requires IsArrow<Cat>
auto split(H f, K g) {
  return Arrow<Cat>::split(std::move(f), std::move(g));
}
template <class H, class K, class Cat = Control::Category::CategoryOf<H>>
  requires IsArrow<Cat>
auto fanout(H f, K g) {
  return Arrow<Cat>::fanout(std::move(f), std::move(g));
}

}  // namespace Control::Arrow
