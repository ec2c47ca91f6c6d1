// The Bind class: a Monad without return.
//
//   Bind (superclass Apply): bindB (>>-), join
//
// Minimal definition: bindB or join.
#pragma once

#include <utility>

#include "Data/Functor/Apply.hpp"

namespace Data::Functor::Bind {

using core::App;
using core::ElemOf;
using core::Fn;
using core::TagOf;
using Data::Functor::Apply::Apply;

template <class F>
struct Bind;

template <class F>
concept IsBind = requires { sizeof(Bind<F>); };

template <class F>
struct BindDefaults {
  using apply = Apply<F>;

  // m >>- f = join (fmap f m)
  template <class FA, class A, class FB>
  static FB bindB(FA m, Fn<A, FB> f) {
    return Bind<F>::join(Functor<F>::fmap(std::move(f), std::move(m)));
  }
  // join mm = mm >>- id
  template <class FFA>
  static ElemOf<FFA> join(FFA mm) {
    using FA = ElemOf<FFA>;
    return Bind<F>::bindB(std::move(mm), core::id<FA>());
  }
};

template <class FA, class A, class FB>
FB bindB(FA m, Fn<A, FB> f) {
  return Bind<TagOf<FA>>::bindB(std::move(m), std::move(f));
}
template <class FFA>
auto join(FFA mm) {
  return Bind<TagOf<FFA>>::join(std::move(mm));
}

}  // namespace Data::Functor::Bind
