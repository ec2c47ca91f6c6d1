// The Bind class: a Monad without return.
//
//   Bind (superclass Apply): bindB (>>-), join
//
// Minimal definition: bindB or join.
#pragma once

#include <utility>

#include "Core/Class.hpp"
#include "Data/Functor/Apply.hpp"

namespace Data::Functor::Bind {

using core::App;
using core::ElemOf;
using core::Fn;
using core::TagOf;
using Data::Functor::Apply::Apply;

template <class F>
struct Bind;

// Whether the instance defines the operation itself (Core/Class.hpp).
template <class F>
concept DefinesBindB = CORE_DEFINES(bindB, Bind<F>);
template <class F>
concept DefinesJoin = CORE_DEFINES(join, Bind<F>);

// An instance with its minimal definition (see the top of this file).
template <class F>
concept IsBind =
    requires { sizeof(Bind<F>); } && (DefinesBindB<F> || DefinesJoin<F>);

template <class F>
struct BindDefaults {
  using apply = Apply<F>;

  static core::detail::Defaulted bindB(core::detail::DefaultProbe);
  static core::detail::Defaulted join(core::detail::DefaultProbe);

  // m >>- f = join (fmap f m)
  template <class FA, class A, class FB>
  static FB bindB(FA m, Fn<A, FB> f) {
    static_assert(DefinesBindB<F> || DefinesJoin<F>,
                  "Bind instance: define bindB or join");
    return Bind<F>::join(Functor<F>::fmap(std::move(f), std::move(m)));
  }
  // join mm = mm >>- id
  template <class FFA>
  static ElemOf<FFA> join(FFA mm) {
    static_assert(DefinesBindB<F> || DefinesJoin<F>,
                  "Bind instance: define bindB or join");
    using FA = ElemOf<FFA>;
    return Bind<F>::bindB(std::move(mm), core::id<FA>());
  }
};

template <class FA, class A, class FB>
  requires IsBind<TagOf<FA>>
FB bindB(FA m, Fn<A, FB> f) {
  return Bind<TagOf<FA>>::bindB(std::move(m), std::move(f));
}
template <class FFA>
  requires IsBind<TagOf<FFA>>
auto join(FFA mm) {
  return Bind<TagOf<FFA>>::join(std::move(mm));
}

}  // namespace Data::Functor::Bind
