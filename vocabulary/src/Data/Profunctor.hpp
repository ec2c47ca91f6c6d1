// The Profunctor class: type constructors of two arguments, contravariant in
// the first and covariant in the second.  Slot: dimap.
//
// A profunctor is a tag P with a member template `apply2<A, B>`:
//   dimap : Fn<A, B> -> Fn<C, D> -> App2<P, B, C> -> App2<P, A, D>
#pragma once

#include <utility>

#include "Core/Fn.hpp"

namespace Data::Profunctor {

using core::Fn;

template <class P, class A, class B>
using App2 = typename P::template apply2<A, B>;

template <class P>
struct Profunctor;

template <class P>
concept IsProfunctor = requires { sizeof(Profunctor<P>); };

// The two argument types of a profunctor's value type (its `first` and
// `second`), for operations that read them from their arguments.
template <class T>
struct ProArgs;
template <class T>
struct ProArgs<core::Lazy<T>> : ProArgs<T> {};
template <class A, class B>
struct ProArgs<Fn<A, B>> {
  using first = A;
  using second = B;
};

// Functions: dimap f g h = g ∘ h ∘ f.
struct FnP {
  template <class A, class B>
  using apply2 = Fn<A, B>;
};

template <>
struct Profunctor<FnP> {
  template <class A, class B, class C, class D>
  static Fn<A, D> dimap(Fn<A, B> f, Fn<C, D> g, Fn<B, C> h) {
    return core::compose(g, core::compose(h, f));
  }
};

}  // namespace Data::Profunctor
