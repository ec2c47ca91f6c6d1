// The Contravariant class: type constructors that consume their element
// type, mapped by pre-composition.
//
//   Contravariant<F>: contramap, creplace (>$)
//
//   contramap(Fn<A, B>, App<F, B>) -> App<F, A>
//   creplace<A>(Lazy<B>, App<F, B>) -> App<F, A>
//
// Minimal definition: contramap.  creplace b = contramap (const b): every
// argument is replaced by b, which is demanded only if the consumer demands
// its input.
#pragma once

#include <type_traits>
#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"

namespace Data::Functor::Contravariant {

using core::App;
using core::ElemOf;
using core::Fn;
using core::Lazy;
using core::TagOf;

template <class F>
struct Contravariant;

template <class F>
concept IsContravariant = requires { sizeof(Contravariant<F>); };

template <class F>
struct ContravariantDefaults {
  // b >$ x = contramap (const b) x
  template <class A, class FB>
  static App<F, A> creplace(Lazy<ElemOf<FB>> b, FB x) {
    return Contravariant<F>::contramap(core::const_<A>(std::move(b)), std::move(x));
  }
};

// ---------------------------------------------------------------------------
// Free functions

template <class A, class B, class FB>
App<TagOf<FB>, A> contramap(Fn<A, B> f, FB x) {
  return Contravariant<TagOf<FB>>::contramap(std::move(f), std::move(x));
}
template <class A, class FB>
App<TagOf<FB>, A> creplace(std::type_identity_t<Lazy<ElemOf<FB>>> b, FB x) {
  return Contravariant<TagOf<FB>>::template creplace<A>(std::move(b), std::move(x));
}

}  // namespace Data::Functor::Contravariant
