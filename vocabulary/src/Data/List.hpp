// Lazy lists with their class instances.
#pragma once

#include "Data/Functor.hpp"
#include "Data/List/Type.hpp"

template <>
struct Data::Functor::Functor<Data::List::ListF> : FunctorDefaults<Data::List::ListF> {
  // fmap is the list's own map.
  template <class A, class B>
  static Data::List::List<B> fmap(Fn<A, B> f, Data::List::List<A> xs) {
    return Data::List::map(std::move(f), std::move(xs));
  }
};

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Fail.hpp"
#include "Control/Monad/Fix.hpp"
#include "Data/Functor/Alt.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Functor/Plus.hpp"

namespace Data::List::detail {

// [f x | f <- fs, x <- xs]
template <class A, class B>
List<B> ap(List<Fn<A, B>> fs, List<A> xs) {
  // For each function in fs, maps it over the whole of xs, keeping the results of each function
  // together in order. For example, [f, g] <*> [1, 2] = [f 1, f 2, g 1, g 2].
  return concat_map(Fn<Fn<A, B>, List<B>>([xs](const Fn<A, B>& f) { return map(f, xs); }),
                    std::move(fs));
}

}  // namespace Data::List::detail

// Applicative

template <>
struct Control::Applicative::Applicative<Data::List::ListF>
    : ApplicativeDefaults<Data::List::ListF> {
  template <class A>
  static Data::List::List<A> pure(Lazy<A> a) {
    // pure gives the one-element list.
    return Data::List::singleton(std::move(a));
  }
  template <class A, class B>
  static Data::List::List<B> ap(Data::List::List<Fn<A, B>> fs, Data::List::List<A> xs) {
    return Data::List::detail::ap(std::move(fs), std::move(xs));
  }
};

template <>
struct Control::Applicative::Alternative<Data::List::ListF>
    : AlternativeDefaults<Data::List::ListF> {
  template <class A>
  static Data::List::List<A> empty() {
    // empty is the empty list; orElse concatenates a and then b.
    return {};
  }
  template <class A>
  static Data::List::List<A> orElse(Data::List::List<A> a, Data::List::List<A> b) {
    return Data::List::append(std::move(a), std::move(b));
  }
};

// Monad

template <>
struct Control::Monad::Monad<Data::List::ListF> : MonadDefaults<Data::List::ListF> {
  template <class A, class B>
  static Data::List::List<B> bind(Data::List::List<A> xs, Fn<A, Data::List::List<B>> k) {
    // Binding maps k over each element and concatenates the resulting lists in order.
    return Data::List::concat_map(std::move(k), std::move(xs));
  }
};

template <>
struct Control::Monad::MonadPlus<Data::List::ListF> : MonadPlusDefaults<Data::List::ListF> {};

template <>
struct Control::Monad::Fail::MonadFail<Data::List::ListF> {
  using monad = Control::Monad::Monad<Data::List::ListF>;
  template <class A>
  static Data::List::List<A> fail(const std::string&) {
    return {};
  }
};

// mfix f = case fix (f . head) of [] -> []; (x:_) -> x : mfix (tail . f)
template <>
struct Control::Monad::Fix::MonadFix<Data::List::ListF> {
  using monad = Control::Monad::Monad<Data::List::ListF>;
  template <class A>
  static Data::List::List<A> mfix(Fn<A, Data::List::List<A>> f) {
    using Data::List::List;
    // Delayed, so f is not called until the result is first demanded.
    return Data::List::delay_list<A>([f]() -> List<A> {
      // Builds a list whose own head is the argument passed to f. The argument is delayed, so f
      // must produce its first cell without forcing it.
      List<A> first = core::fix<List<A>>([f](Lazy<List<A>> self) -> List<A> {
        return f.call(core::delay<A>([self]() { return List<A>(self).head(); }));
      });
      // If f yields an empty list for that argument, the result is empty.
      if (first.null()) return List<A>();
      // rest a = tail (f a). The recursion builds each later element from the same shifted fixed
      // point.
      Fn<A, List<A>> rest([f](Lazy<A> a) { return List<A>(f.call(a)).tail(); });
      return List<A>::cons(first.head(), mfix(rest));
    });
  }
};

// Semigroupoid classes: the same operations.

template <>
struct Data::Functor::Apply::Apply<Data::List::ListF> : ApplyDefaults<Data::List::ListF> {
  template <class A, class B>
  static Data::List::List<B> apply(Data::List::List<Fn<A, B>> fs, Data::List::List<A> xs) {
    // Same as the Applicative's ap: every function applied to every element.
    return Data::List::detail::ap(std::move(fs), std::move(xs));
  }
};

template <>
struct Data::Functor::Bind::Bind<Data::List::ListF> : BindDefaults<Data::List::ListF> {
  template <class A, class B>
  static Data::List::List<B> bindB(Data::List::List<A> xs, Fn<A, Data::List::List<B>> k) {
    // The same concatenating map as Monad's bind.
    return Data::List::concat_map(std::move(k), std::move(xs));
  }
};

template <>
struct Data::Functor::Alt::Alt<Data::List::ListF> : AltDefaults<Data::List::ListF> {
  template <class A>
  static Data::List::List<A> alt(Data::List::List<A> a, Data::List::List<A> b) {
    // alt appends, like orElse; zero below is the empty list.
    return Data::List::append(std::move(a), std::move(b));
  }
};

template <>
struct Data::Functor::Plus::Plus<Data::List::ListF> {
  using alt = Data::Functor::Alt::Alt<Data::List::ListF>;
  template <class A>
  static Data::List::List<A> zero() {
    return {};
  }
};
