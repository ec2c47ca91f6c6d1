// WrappedApplicative<F, A>: an F A seen through the semigroup-flavoured
// classes: its Apply is F's <*>, its Alt is F's <|> and its Plus F's empty.
// It shares the wrapped value's cell: wrapping and unwrapping cost nothing.
//
//   tag WrappedApplicativeF<F>;  wrapApplicative(x), unwrapApplicative(w)
//
// Instances: Functor, Apply and Applicative (F an Applicative), Alt and Plus
// (F an Alternative).
#pragma once

#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Alt.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Plus.hpp"

namespace Data::Functor::Apply {

template <class F>
struct WrappedApplicativeF;

template <class F, class A>
class WrappedApplicative : public core::Data<core::Repr<core::App<F, A>>> {
  using Base = core::Data<core::Repr<core::App<F, A>>>;

 public:
  using tag = WrappedApplicativeF<F>;
  using elem = A;
  using inner_type = core::App<F, A>;
  using Base::Base;
  // Moves x's cell into the wrapper without forcing x, so the wrapper and the F A it came from are
  // the same cell seen at two types.
  explicit WrappedApplicative(inner_type x) : Base(std::move(x).take_cell()) {}
  // Builds a new F A handle on the wrapper's own cell rather than moving it out, so unwrap can be
  // called any number of times and the wrapper stays usable afterwards.
  inner_type unwrap() const { return inner_type(this->cell_ref()); }
};

template <class F>
struct WrappedApplicativeF {
  template <class A>
  using apply = WrappedApplicative<F, A>;
};

// F and A are read off the argument through TagOf and ElemOf, so callers never spell them: a
// List<int> gives WrappedApplicative<ListF, int>.
template <class FA>
WrappedApplicative<core::TagOf<FA>, core::ElemOf<FA>> wrapApplicative(FA x) {
  return WrappedApplicative<core::TagOf<FA>, core::ElemOf<FA>>(std::move(x));
}
template <class F, class A>
core::App<F, A> unwrapApplicative(const WrappedApplicative<F, A>& w) {
  return w.unwrap();
}

}  // namespace Data::Functor::Apply

// ===========================================================================
// Instances

template <class F>
  requires Data::Functor::IsFunctor<F>
struct Data::Functor::Functor<Data::Functor::Apply::WrappedApplicativeF<F>>
    : FunctorDefaults<Data::Functor::Apply::WrappedApplicativeF<F>> {
  // Unwraps, maps with F's own fmap and rewraps, so when f runs is decided by F's fmap alone.
  template <class A, class B>
  static Data::Functor::Apply::WrappedApplicative<F, B> fmap(Fn<A, B> f, Data::Functor::Apply::WrappedApplicative<F, A> x) {
    return Data::Functor::Apply::WrappedApplicative<F, B>(Functor<F>::fmap(std::move(f), x.unwrap()));
  }
};

// Only pure and ap are given here; every other Applicative operation comes from
// ApplicativeDefaults built on these two.
template <class F>
  requires Control::Applicative::IsApplicative<F>
struct Control::Applicative::Applicative<Data::Functor::Apply::WrappedApplicativeF<F>>
    : ApplicativeDefaults<Data::Functor::Apply::WrappedApplicativeF<F>> {
  template <class A>
  using W = Data::Functor::Apply::WrappedApplicative<F, A>;
  template <class A>
  static W<A> pure(core::Lazy<A> a) {
    return W<A>(Applicative<F>::pure(std::move(a)));
  }
  // Both arguments are unwrapped and handed to F's ap in the same order, so F's effects run
  // function side first, as F orders them.
  template <class A, class B>
  static W<B> ap(W<Fn<A, B>> f, W<A> x) {
    return W<B>(Applicative<F>::ap(f.unwrap(), x.unwrap()));
  }
};

// <.> = <*>
template <class F>
  requires Control::Applicative::IsApplicative<F>
struct Data::Functor::Apply::Apply<Data::Functor::Apply::WrappedApplicativeF<F>>
    : ApplyDefaults<Data::Functor::Apply::WrappedApplicativeF<F>> {
  // Defining liftF2 is enough for IsApply. ApplyDefaults then builds apply as liftF2 id, which
  // here becomes F's liftA2 with id. FA and FB are deduced, so any argument with an unwrap() that
  // yields F values is accepted.
  template <class A, class B, class C, class FA, class FB>
  static Data::Functor::Apply::WrappedApplicative<F, C> liftF2(Fn<A, Fn<B, C>> h, FA x, FB y) {
    return Data::Functor::Apply::WrappedApplicative<F, C>(
        Control::Applicative::Applicative<F>::liftA2(std::move(h), x.unwrap(), y.unwrap()));
  }
};

// <!> = <|>
template <class F>
  requires Control::Applicative::IsAlternative<F>
struct Data::Functor::Alt::Alt<Data::Functor::Apply::WrappedApplicativeF<F>>
    : AltDefaults<Data::Functor::Apply::WrappedApplicativeF<F>> {
  // Choice is F's orElse on the two unwrapped values. AltDefaults then derive some and many from
  // this alt, using F's Applicative by default.
  template <class A>
  static Data::Functor::Apply::WrappedApplicative<F, A> alt(Data::Functor::Apply::WrappedApplicative<F, A> x,
                                                             Data::Functor::Apply::WrappedApplicative<F, A> y) {
    return Data::Functor::Apply::WrappedApplicative<F, A>(Control::Applicative::Alternative<F>::orElse(x.unwrap(), y.unwrap()));
  }
};

// zero = empty
template <class F>
  requires Control::Applicative::IsAlternative<F>
struct Data::Functor::Plus::Plus<Data::Functor::Apply::WrappedApplicativeF<F>> {
  using alt = Data::Functor::Alt::Alt<Data::Functor::Apply::WrappedApplicativeF<F>>;
  // Plus does not derive from a defaults struct; its alt alias names the Alt instance above as its
  // superclass, and zero is F's empty at element type A.
  template <class A>
  static Data::Functor::Apply::WrappedApplicative<F, A> zero() {
    return Data::Functor::Apply::WrappedApplicative<F, A>(Control::Applicative::Alternative<F>::template empty<A>());
  }
};
