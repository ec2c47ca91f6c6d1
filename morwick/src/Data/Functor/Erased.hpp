// Typed views of erased element types, shared by Yoneda, Coyoneda, Ran and Lan.
//
// A generic callable (the body of a Yoneda or a Ran) and a hidden element
// type (the b inside a Coyoneda or a Lan) are stored at the erased type
// core::Any.  Code written by a client sees them at a type of its own
// instead: a body is a C++ generic callable over its result type b,
//
//   auto y = yoneda<ListF, long>([xs](auto k) { return Data::Functor::fmap(k, xs); });
//   auto r = ran<ListF, ListF, long>([]<class B>(Fn<long, List<B>> k) { return k(1L); });
//
// and it is run at the type Hidden below; its continuation and its result are
// viewed at Any by retyping their cells in O(1) (the type constructors
// involved share one representation at every element type).  Hidden is never
// constructed and is distinct from every client type, so a body can make a
// result only through its continuation, as its type says.
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "Control/Monad.hpp"
#include "Control/Monad/Free/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"

namespace Data::Functor::Erased {

using core::Any;
using core::App;
using core::Fn;

// The element type typed bodies and views are instantiated at.
// Not copyable either: a hidden value is never copied out of its cell (the
// cell holds a value of the client's own type), so `k(x)`, which copies its
// result out, does not compile in a typed body; `k.call(x)` hands the cell on.
struct Hidden {
  Hidden() = delete;
  Hidden(const Hidden&) = delete;
  Hidden& operator=(const Hidden&) = delete;
};

// ---------------------------------------------------------------------------
// Generic callables: forall b. (a -> In b) -> Out b

// A body written over its result type: called with k : Fn<A, In b>, returns
// Out b (checked at b = Hidden).
template <class Body, class In, class Out, class A>
concept TypedBody = requires(const Body& body, const Fn<A, App<In, Hidden>>& k) {
  { body(k) } -> std::convertible_to<App<Out, Hidden>>;
};

// A body written at the erased type (instance code): k : Fn<A, In Any>,
// result Out Any.
template <class Body, class In, class Out, class A>
concept ErasedBody = requires(const Body& body, const Fn<A, App<In, Any>>& k) {
  { body(k) } -> std::convertible_to<App<Out, Any>>;
};

template <class Body, class In, class Out, class A>
concept GenericBody = TypedBody<Body, In, Out, A> || ErasedBody<Body, In, Out, A>;

// Runs a typed body at Hidden: the erased continuation is viewed at Hidden,
// the result viewed back at Any.
template <class In, class Out, class A, class Body>
struct RunAtHidden {
  Body body;
  App<Out, Any> operator()(const Fn<A, App<In, Any>>& k) const {
    App<Out, Hidden> r = body(k.template retype<A, App<In, Hidden>>());
    return App<Out, Any>(std::move(r).take_cell());
  }
};

// The erased callable core::Generic stores, from either kind of body.
template <class In, class Out, class A, class Body>
  requires GenericBody<Body, In, Out, A>
auto erase_body(Body body) {
  if constexpr (TypedBody<Body, In, Out, A>) {
    static_assert(std::is_same_v<core::Repr<App<Out, Hidden>>, core::Repr<App<Out, Any>>>,
                  "a typed body's result type must have one representation at every element type");
    return RunAtHidden<In, Out, A, Body>{std::move(body)};
  } else {
    return body;
  }
}

// ---------------------------------------------------------------------------
// Natural transformations and hidden values

// s x for a natural transformation s and x : K Any.  A transformation
// written over its element type (a generic callable or a callable object
// with a templated call operator) is called with x viewed as ArgHidden, and
// its result, of type ResHidden, is viewed back as ResAny; one written at
// the erased type is called with x as it is.
template <class ArgHidden, class ResHidden, class ResAny, class S, class ArgAny>
ResAny apply_natural(const S& s, ArgAny x) {
  if constexpr (std::is_invocable_v<const S&, ArgHidden>) {
    ResHidden r = s(ArgHidden(std::move(x).take_cell()));
    return ResAny(std::move(r).take_cell());
  } else {
    static_assert(std::is_invocable_v<const S&, ArgAny>,
                  "a natural transformation must take its argument at every element type");
    return ResAny(s(std::move(x)));
  }
}

// The value of a data type viewed at the hidden type: App<F, Any> as
// App<F, Hidden>, and back.
template <class To, class From>
To view_as(From x) {
  static_assert(std::is_same_v<core::Repr<To>, core::Repr<From>>, "a view needs one representation");
  return To(std::move(x).take_cell());
}

// ---------------------------------------------------------------------------
// Template arguments taken from the arguments

// A value type with its Lazy<...> handle removed: Lazy<List<A>> and List<A>
// are the same cell.
template <class T>
struct UnlazyT {
  using type = T;
};
template <class T>
struct UnlazyT<core::Lazy<T>> {
  using type = T;
};
template <class T>
using Unlazy = typename UnlazyT<std::remove_cvref_t<T>>::type;

// The default of a tag parameter that the arguments decide: the tag of the
// value the parameter is read from.  A caller names the tag instead when the
// value's own tag is not the one meant (a tag whose values are another
// type's values).
struct FromValue {};
template <class F, class V>
struct TagOrT {
  using type = F;
};
template <class V>
struct TagOrT<FromValue, V> {
  using type = core::TagOf<Unlazy<V>>;
};
template <class F, class V>
using TagOr = typename TagOrT<F, V>::type;

}  // namespace Data::Functor::Erased
