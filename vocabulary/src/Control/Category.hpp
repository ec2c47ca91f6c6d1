// The Category class: identities and associative composition of arrows.
//
//   Category<Cat>: id, compose (.)
//
// Cat is a tag for a type constructor of two arguments: Hom<Cat, A, B> is
// the type of its arrows from A to B.  Both slots are required (there are no
// defaults):
//   id<A>() -> Hom<Cat, A, A>
//   compose(Hom<Cat, B, C>, Hom<Cat, A, B>) -> Hom<Cat, A, C>
//
// Instances here: FnCat, the functions core::Fn.  Its compose is
// core::compose: O(1), and a long chain is applied in a loop.
#pragma once

#include <type_traits>
#include <utility>

#include "Core/Fn.hpp"

namespace Control::Category {

using core::Fn;

template <class Cat, class A, class B>
using Hom = typename Cat::template apply<A, B>;

template <class Cat>
struct Category;

template <class Cat>
concept IsCategory = requires { sizeof(Category<Cat>); };

// The category of an arrow type: its `category` member, or a specialisation
// for types that cannot carry one.
template <class T>
struct CategoryTrait {
  using type = typename T::category;
};
template <class T>
using CategoryOf = typename CategoryTrait<std::remove_cvref_t<T>>::type;

// Functions: Hom<FnCat, A, B> = Fn<A, B>.
struct FnCat {
  template <class A, class B>
  using apply = Fn<A, B>;
};

template <class A, class B>
struct CategoryTrait<Fn<A, B>> {
  using type = FnCat;
};

template <>
struct Category<FnCat> {
  template <class A>
  static Fn<A, A> id() {
    return core::id<A>();
  }
  template <class A, class B, class C>
  static Fn<A, C> compose(Fn<B, C> g, Fn<A, B> f) {
    return core::compose(g, f);
  }
};

// ---------------------------------------------------------------------------
// Free functions

template <class Cat, class A>
Hom<Cat, A, A> id() {
  return Category<Cat>::template id<A>();
}
// g . f
template <class G, class F>
auto compose(G g, F f) {
  return Category<CategoryOf<G>>::compose(std::move(g), std::move(f));
}

}  // namespace Control::Category
