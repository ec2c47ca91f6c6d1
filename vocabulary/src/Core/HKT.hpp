// Higher-kinded parameters.
//
// A type constructor of one argument is a tag type with a member template
// `apply`; App<F, A> is the type of its values at A.  Partial applications
// are tags too (EitherF<E>, ComposeF<F, G>, ...).  Every value type names its
// tag and its element type, so free functions can find the instance from a
// value:
//
//   struct ListF { template <class A> using apply = List<A>; };
//   template <class A> class List : public Data<ListRep> {
//     using tag = ListF; using elem = A; ...
//   };
#pragma once

#include <type_traits>
#include <utility>

#include "Core/Lazy.hpp"

namespace core {

template <class F, class A>
using App = typename F::template apply<A>;

// The tag and element type of a value type: its `tag` and `elem` members.
// Types that cannot carry them (core::Fn) specialise these traits instead.
template <class T>
struct TagTrait {};
template <class T>
  requires requires { typename T::tag; }
struct TagTrait<T> {
  using type = typename T::tag;
};
template <class T>
struct ElemTrait {};
template <class T>
  requires requires { typename T::elem; }
struct ElemTrait<T> {
  using type = typename T::elem;
};

template <class T>
using TagOf = typename TagTrait<std::remove_cvref_t<T>>::type;

template <class T>
using ElemOf = typename ElemTrait<std::remove_cvref_t<T>>::type;

// A type constructor whose values at every element type share one
// representation: a value built at the erased type Any is retyped to the
// caller's element type in O(1), without touching any element.
template <class F>
concept Uniform = IsData<App<F, Any>> &&
                  std::is_same_v<Repr<App<F, Any>>, Repr<App<F, int>>>;

template <class B, class F>
  requires Uniform<F>
App<F, B> retype(App<F, Any> x) {
  return App<F, B>(std::move(x).take_cell());
}

template <class B, class T>
  requires IsData<T>
auto retype_as(T x) {
  using Out = App<TagOf<T>, B>;
  static_assert(std::is_same_v<Repr<T>, Repr<Out>>, "retype needs one representation");
  return Out(std::move(x).take_cell());
}

}  // namespace core
