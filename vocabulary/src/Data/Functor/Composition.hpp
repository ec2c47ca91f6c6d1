// The Composition class: functors that are compositions of two functors.
//
// A composition is named by a tag O with a member template
// `compose<F, G>` giving the tag of the composed functor.  Slots:
//   decompose : App<compose<F, G>, A> -> F (G A)
//   compose   : F (G A) -> App<compose<F, G>, A>
#pragma once

#include <utility>

#include "Core/HKT.hpp"
#include "Data/Functor/Compose.hpp"

namespace Data::Functor::Composition {

using core::App;

template <class O>
struct Composition;

template <class O, class F, class G>
using Composed = typename O::template compose<F, G>;

// Data.Functor.Compose's Compose as a composition.
struct ComposeO {
  template <class F, class G>
  using compose = Data::Functor::Compose::ComposeF<F, G>;
};

template <>
struct Composition<ComposeO> {
  template <class F, class G, class A>
  static App<F, App<G, A>> decompose(Data::Functor::Compose::Compose<F, G, A> x) {
    return std::move(x).getCompose();
  }
  template <class F, class G, class A>
  static Data::Functor::Compose::Compose<F, G, A> compose(App<F, App<G, A>> x) {
    return Data::Functor::Compose::Compose<F, G, A>(std::move(x));
  }
};

}  // namespace Data::Functor::Composition
