// Samples of List, Maybe, Identity and NonEmpty values, and descriptions
// (see Test/Laws.hpp) of Maybe, pairs, Identity, NonEmpty and the functor
// combinators in the standard text forms: "Just 1", "(1,2)", "1 :| [2]", "Compose [Just 1]",
// "Pair [1] (Just 2)", "InL (Just 1)", "Free (Just (Pure 3))".  A
// description forces the whole value.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "Control/Monad/Free.hpp"
#include "Data/Functor/Compose.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/Functor/Product.hpp"
#include "Data/Functor/Sum.hpp"
#include "Data/List/NonEmpty.hpp"
#include "Data/Maybe.hpp"
#include "Data/Tuple.hpp"
#include "Test/Laws.hpp"

namespace Test::Samples {

// A component value from a list of elements: the list itself, a Maybe of
// the first element (Nothing if none), an Identity of the first element, or
// the NonEmpty of them all.
template <class F, class A>
core::App<F, A> build(const std::vector<core::Lazy<A>>& xs) {
  if constexpr (std::is_same_v<F, Data::List::ListF>) {
    Data::List::List<A> out;
    for (auto it = xs.rbegin(); it != xs.rend(); ++it) out = Data::List::List<A>::cons(*it, out);
    return out;
  } else if constexpr (std::is_same_v<F, Data::Maybe::MaybeF>) {
    return xs.empty() ? Data::Maybe::Maybe<A>() : Data::Maybe::Maybe<A>::just(xs.front());
  } else if constexpr (std::is_same_v<F, Data::List::NonEmpty::NonEmptyF>) {
    return Data::List::NonEmpty::nonEmpty<A>(
        xs.at(0), build<Data::List::ListF, A>(std::vector<core::Lazy<A>>(xs.begin() + 1, xs.end())));
  } else {
    static_assert(std::is_same_v<F, Data::Functor::Identity::IdentityF>);
    return Data::Functor::Identity::identity(xs.at(0));
  }
}

// Whether build<F> can make a value of n elements: Identity and NonEmpty
// need one.
template <class F>
bool fits(std::size_t n) {
  return !(std::is_same_v<F, Data::Functor::Identity::IdentityF> ||
           std::is_same_v<F, Data::List::NonEmpty::NonEmptyF>) ||
         n > 0;
}

}  // namespace Test::Samples

namespace Test::Laws {

// A constructor argument: parenthesised when it is itself an application.
inline std::string arg(const std::string& s) {
  const bool atom = s.find(' ') == std::string::npos || s[0] == '[' || s[0] == '"';
  return atom ? s : "(" + s + ")";
}

template <class A>
struct Describe<Data::Maybe::Maybe<A>> {
  static std::string of(const Data::Maybe::Maybe<A>& m) {
    return m.isJust() ? "Just " + arg(describe(value(m.fromJust()))) : "Nothing";
  }
};

template <class A, class B>
struct Describe<Data::Tuple::Pair<A, B>> {
  static std::string of(const Data::Tuple::Pair<A, B>& p) {
    return "(" + describe(value(p.first())) + "," + describe(value(p.second())) + ")";
  }
};

template <class A>
struct Describe<Data::Functor::Identity::Identity<A>> {
  static std::string of(const Data::Functor::Identity::Identity<A>& x) {
    return "Identity " + arg(describe(value(x.run())));
  }
};

template <class A>
struct Describe<Data::List::NonEmpty::NonEmpty<A>> {
  static std::string of(const Data::List::NonEmpty::NonEmpty<A>& x) {
    return arg(describe(value(x.head()))) + " :| " + describe(x.tail());
  }
};

template <class F, class G, class A>
struct Describe<Data::Functor::Compose::Compose<F, G, A>> {
  static std::string of(const Data::Functor::Compose::Compose<F, G, A>& x) {
    return "Compose " + arg(describe(x.getCompose()));
  }
};

template <class F, class G, class A>
struct Describe<Data::Functor::Product::Product<F, G, A>> {
  static std::string of(const Data::Functor::Product::Product<F, G, A>& p) {
    return "Pair " + arg(describe(p.first())) + " " + arg(describe(p.second()));
  }
};

template <class F, class G, class A>
struct Describe<Data::Functor::Sum::Sum<F, G, A>> {
  static std::string of(const Data::Functor::Sum::Sum<F, G, A>& s) {
    return s.isInL() ? "InL " + arg(describe(s.left())) : "InR " + arg(describe(s.right()));
  }
};

template <class F, class A>
struct Describe<Control::Monad::Free::Free<F, A>> {
  static std::string of(const Control::Monad::Free::Free<F, A>& m) {
    return m.isPure() ? "Pure " + arg(describe(value(m.fromPure())))
                      : "Free " + arg(describe(m.layer()));
  }
};

}  // namespace Test::Laws
