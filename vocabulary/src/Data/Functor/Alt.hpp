// The Alt class: an associative choice without an identity.
//
//   Alt (superclass Functor): alt (<!>), some, many
//
// some and many need an Applicative for the same functor; it is passed as a
// record type (defaulting to the functor's own Applicative instance).
// Minimal definition: alt.
#pragma once

#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Class.hpp"
#include "Data/Functor.hpp"
#include "Data/List/Type.hpp"

namespace Data::Functor::Alt {

using core::App;
using core::ElemOf;
using core::Lazy;
using core::TagOf;

template <class F>
struct Alt;

// Whether the instance defines alt itself (Core/Class.hpp).
template <class F>
concept DefinesAlt = CORE_DEFINES(alt, Alt<F>);

// An instance with its minimal definition: alt.
template <class F>
concept IsAlt = requires { sizeof(Alt<F>); } && DefinesAlt<F>;

template <class F>
struct AltDefaults {
  using functor = Functor<F>;

  static core::detail::Defaulted alt(core::detail::DefaultProbe);

  // some v = (:) <$> v <*> many v;  many v = some v <!> pure []
  template <class Ap = Control::Applicative::Applicative<F>, class FA>
  static App<F, Data::List::List<ElemOf<FA>>> some(FA v) {
    using A = ElemOf<FA>;
    auto m = Alt<F>::template many<Ap>(v);
    return Ap::liftA2(Control::Applicative::cons_fn<A>(), std::move(v), std::move(m));
  }
  template <class Ap = Control::Applicative::Applicative<F>, class FA>
  static App<F, Data::List::List<ElemOf<FA>>> many(FA v) {
    using A = ElemOf<FA>;
    static_assert(DefinesAlt<F>, "Alt instance: define alt");
    using L = Data::List::List<A>;
    using FL = App<F, L>;
    return FL(core::fix<FL>([v](Lazy<FL> self) -> FL {
      FL some_v = Ap::liftA2(Control::Applicative::cons_fn<A>(), v, FL(self));
      return Alt<F>::alt(std::move(some_v), Ap::pure(Lazy<L>(L())));
    }));
  }
};

template <class FA>
  requires IsAlt<TagOf<FA>>
FA alt(FA a, FA b) {
  return Alt<TagOf<FA>>::alt(std::move(a), std::move(b));
}

}  // namespace Data::Functor::Alt
