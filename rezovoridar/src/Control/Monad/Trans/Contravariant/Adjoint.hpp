// The monad G ∘ W ∘ F of a contravariant adjunction F ⊣ G and a comonad W,
// as a transformer over W: AdjointT<F, G, W, A> wraps a G (W (F A)).
// Adjoint<F, G, A> is AdjointT over Identity.
//
// AdjointT is a newtype: a value is the very cell of its runAdjointT.
//
// Instances (A is the contravariant Adjunction<F, G>):
//   Functor      with Functor W:  fmap h = contramap_G (fmap_W (contramap_F h))
//   Applicative  with Comonad W:  pure a = leftAdjunct extract a; <*> through >>=
//   Monad        with Comonad W:  x >>= k = contramap_G (extend (rightAdjunct (runAdjointT ∘ k))) x
// In >>=, rightAdjunct turns k into a function W (F B) -> F A, extend lifts
// it to W (F B) -> W (F A), and contramap of G turns the G (W (F A)) given
// into a G (W (F B)).
#pragma once

#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Comonad.hpp"
#include "Control/Monad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Contravariant.hpp"
#include "Data/Functor/Contravariant/Adjunction.hpp"
#include "Data/Functor/Identity.hpp"

namespace Control::Monad::Trans::Contravariant::Adjoint {

using core::App;
using core::Fn;
using core::Lazy;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;

template <class F, class G, class W>
struct AdjointTF;

template <class F, class G, class W, class A>
class AdjointT : public core::Data<core::Repr<App<G, App<W, App<F, A>>>>> {
  using Base = core::Data<core::Repr<App<G, App<W, App<F, A>>>>>;

 public:
  using tag = AdjointTF<F, G, W>;
  using elem = A;
  using inner_type = App<G, App<W, App<F, A>>>;
  using Base::Base;

  // AdjointT t (t is not forced).
  explicit AdjointT(inner_type t) : Base(std::move(t).take_cell()) {}
  inner_type runAdjointT() const { return inner_type(this->cell_ref()); }
};

template <class F, class G, class W>
struct AdjointTF {
  template <class A>
  using apply = AdjointT<F, G, W, A>;
};

template <class F, class G, class A>
using Adjoint = AdjointT<F, G, IdentityF, A>;

template <class F, class G, class W, class A>
App<G, App<W, App<F, A>>> runAdjointT(const AdjointT<F, G, W, A>& x) {
  return x.runAdjointT();
}

// adjoint = AdjointT ∘ contramap_G runIdentity
template <class F, class G, class A>
  requires Data::Functor::Contravariant::IsContravariant<G>
Adjoint<F, G, A> adjoint(App<G, App<F, A>> x) {
  using FA = App<F, A>;
  Fn<Identity<FA>, FA> run([](const Identity<FA>& i) { return i.run(); });
  return Adjoint<F, G, A>(Data::Functor::Contravariant::Contravariant<G>::contramap(run, std::move(x)));
}

// runAdjoint = contramap_G Identity ∘ runAdjointT
template <class F, class G, class A>
  requires Data::Functor::Contravariant::IsContravariant<G>
App<G, App<F, A>> runAdjoint(const Adjoint<F, G, A>& x) {
  using FA = App<F, A>;
  Fn<FA, Identity<FA>> wrap([](Lazy<FA> a) { return Data::Functor::Identity::identity(a); });
  return Data::Functor::Contravariant::Contravariant<G>::contramap(wrap, x.runAdjointT());
}

}  // namespace Control::Monad::Trans::Contravariant::Adjoint

// The instance code below names the namespace through this alias.
namespace ContraAdjointNs = ::Control::Monad::Trans::Contravariant::Adjoint;

template <class F, class G, class W>
  requires Data::Functor::Contravariant::Adjunction::IsAdjunction<F, G> && Data::Functor::IsFunctor<W>
struct Data::Functor::Functor<ContraAdjointNs::AdjointTF<F, G, W>>
    : FunctorDefaults<ContraAdjointNs::AdjointTF<F, G, W>> {
  template <class A>
  using T = ContraAdjointNs::AdjointT<F, G, W, A>;

  // fmap h x = AdjointT (contramap_G (fmap_W (contramap_F h)) (runAdjointT x))
  template <class A, class B>
  static T<B> fmap(Fn<A, B> h, T<A> x) {
    using Cf = Data::Functor::Contravariant::Contravariant<F>;
    using Cg = Data::Functor::Contravariant::Adjunction::RightContravariant<G>;
    using WFA = App<W, App<F, A>>;
    using WFB = App<W, App<F, B>>;
    Fn<App<F, B>, App<F, A>> pre([h](const App<F, B>& fb) { return Cf::contramap(h, fb); });
    Fn<WFB, WFA> lifted([pre](const WFB& w) { return Functor<W>::fmap(pre, w); });
    return T<B>(Cg::contramap(lifted, x.runAdjointT()));
  }
};

template <class F, class G, class W>
  requires Data::Functor::Contravariant::Adjunction::IsAdjunction<F, G> && Control::Comonad::IsComonad<W>
struct Control::Monad::Monad<ContraAdjointNs::AdjointTF<F, G, W>>
    : MonadDefaults<ContraAdjointNs::AdjointTF<F, G, W>> {
  template <class A>
  using T = ContraAdjointNs::AdjointT<F, G, W, A>;

  // x >>= k = AdjointT (contramap_G (extend (rightAdjunct (runAdjointT ∘ k))) (runAdjointT x))
  template <class A, class B>
  static T<B> bind(T<A> x, Fn<A, T<B>> k) {
    using Adj = Data::Functor::Contravariant::Adjunction::Adjunction<F, G>;
    using Cg = Data::Functor::Contravariant::Adjunction::RightContravariant<G>;
    using GWFB = App<G, App<W, App<F, B>>>;
    using WFB = App<W, App<F, B>>;
    using WFA = App<W, App<F, A>>;
    Fn<A, GWFB> run([k](Lazy<A> a) { return T<B>(k.call(a)).runAdjointT(); });
    Fn<WFB, App<F, A>> back = Adj::rightAdjunct(run);
    Fn<WFB, WFA> extended([back](const WFB& w) { return Control::Comonad::Comonad<W>::extend(back, w); });
    return T<B>(Cg::contramap(extended, x.runAdjointT()));
  }
};

template <class F, class G, class W>
  requires Data::Functor::Contravariant::Adjunction::IsAdjunction<F, G> && Control::Comonad::IsComonad<W>
struct Control::Applicative::Applicative<ContraAdjointNs::AdjointTF<F, G, W>>
    : ApplicativeDefaults<ContraAdjointNs::AdjointTF<F, G, W>> {
  template <class A>
  using T = ContraAdjointNs::AdjointT<F, G, W, A>;
  using M = Control::Monad::Monad<ContraAdjointNs::AdjointTF<F, G, W>>;

  // pure a = AdjointT (leftAdjunct extract a)
  template <class A>
  static T<A> pure(Lazy<A> a) {
    using Adj = Data::Functor::Contravariant::Adjunction::Adjunction<F, G>;
    using WFA = App<W, App<F, A>>;
    Fn<WFA, App<F, A>> extract([](const WFA& w) { return Control::Comonad::Comonad<W>::extract(w); });
    return T<A>(App<G, WFA>(Adj::leftAdjunct(extract).call(std::move(a))));
  }
  // mf <*> mx = mf >>= (h ↦ mx >>= (a ↦ pure (h a)))
  template <class A, class B>
  static T<B> ap(T<Fn<A, B>> mf, T<A> mx) {
    return M::bind(std::move(mf), Fn<Fn<A, B>, T<B>>([mx](Lazy<Fn<A, B>> h) {
                     return M::bind(mx, Fn<A, T<B>>([h](Lazy<A> a) {
                                      return pure(core::delay<B>([h, a] { return h.force().call(a); }));
                                    }));
                   }));
  }
};
