// The lazy writer monad transformer: WriterT<W, M, A> wraps an M of pairs
// (a, w).  "Lazy": the pairs are never taken apart before their components
// are demanded.
//
//   tag WriterTF<W, M>;  transformer tag WriterTTrans<W> (apply<M> = WriterTF<W, M>)
//   writerT(m), runWriterT(x) -> App<M, Pair<A, W>>, writer<M>(a, w),
//   tell<M>(w), execWriterT(x)
//
// Instances: Functor (M a Functor); Applicative and Monad when W has a
// Monoid and M the corresponding instance; MonadTrans; MonadWriter W.
#pragma once

#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Trans/Class.hpp"
#include "Control/Monad/Writer/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Tuple.hpp"

namespace Control::Monad::Trans::Writer::Lazy {

using core::App;
using core::Fn;
using Data::Tuple::Pair;

template <class W, class M>
struct WriterTF;

// Shares the cell of the wrapped M (A, W): wrapping costs nothing.
template <class W, class M, class A>
class WriterT : public core::Data<core::Repr<App<M, Pair<A, W>>>> {
  using Base = core::Data<core::Repr<App<M, Pair<A, W>>>>;

 public:
  using tag = WriterTF<W, M>;
  using elem = A;
  using inner_type = App<M, Pair<A, W>>;
  using Base::Base;
  explicit WriterT(inner_type m) : Base(std::move(m).take_cell()) {}
  inner_type run() const { return inner_type(this->cell_ref()); }
};

template <class W, class M>
struct WriterTF {
  template <class A>
  using apply = WriterT<W, M, A>;
};

template <class W>
struct WriterTTrans {
  template <class M>
  using apply = WriterTF<W, M>;
};

template <class MP>
auto writerT(MP m) {
  using P = core::ElemOf<MP>;
  using A = typename Data::Tuple::PairParts<P>::first;
  return WriterT<core::ElemOf<P>, core::TagOf<MP>, A>(std::move(m));
}

template <class W, class M, class A>
App<M, Pair<A, W>> runWriterT(const WriterT<W, M, A>& x) {
  return x.run();
}

template <class M, class A, class W>
WriterT<W, M, A> writer(core::Lazy<A> a, core::Lazy<W> w) {
  return WriterT<W, M, A>(Control::Applicative::Applicative<M>::pure(core::Lazy<Pair<A, W>>(Data::Tuple::pair(a, w))));
}

template <class M, class W>
WriterT<W, M, std::monostate> tell(core::Lazy<W> w) {
  return writer<M>(core::Lazy<std::monostate>(std::monostate{}), std::move(w));
}

}  // namespace Control::Monad::Trans::Writer::Lazy

namespace Control::Monad::Trans::Writer::Lazy::detail {

template <class A, class W>
Pair<A, W> later_pair(core::Lazy<Pair<A, W>> p, core::Lazy<A> a) {
  return Data::Tuple::pair(std::move(a), core::delay<W>([p] { return Data::Tuple::snd(Pair<A, W>(p)); }));
}

}  // namespace Control::Monad::Trans::Writer::Lazy::detail

template <class W, class M>
  requires Data::Functor::IsFunctor<M>
struct Data::Functor::Functor<Control::Monad::Trans::Writer::Lazy::WriterTF<W, M>>
    : FunctorDefaults<Control::Monad::Trans::Writer::Lazy::WriterTF<W, M>> {
  // fmap f = WriterT . fmap (λ~(a, w) → (f a, w)) . runWriterT
  template <class A, class B>
  static Control::Monad::Trans::Writer::Lazy::WriterT<W, M, B> fmap(
      Fn<A, B> f, Control::Monad::Trans::Writer::Lazy::WriterT<W, M, A> x) {
    using PA = Data::Tuple::Pair<A, W>;
    using PB = Data::Tuple::Pair<B, W>;
    Fn<PA, PB> g([f](core::Lazy<PA> p) {
      core::Lazy<B> b = core::delay<B>([f, p] { return f.call(Data::Tuple::fst(PA(p))); });
      core::Lazy<W> w = core::delay<W>([p] { return Data::Tuple::snd(PA(p)); });
      return Data::Tuple::pair(b, w);
    });
    return Control::Monad::Trans::Writer::Lazy::WriterT<W, M, B>(Functor<M>::fmap(g, x.run()));
  }
};

template <class W, class M>
  requires Control::Applicative::IsApplicative<M> && requires { sizeof(Data::Monoid::Monoid<W>); }
struct Control::Applicative::Applicative<Control::Monad::Trans::Writer::Lazy::WriterTF<W, M>>
    : ApplicativeDefaults<Control::Monad::Trans::Writer::Lazy::WriterTF<W, M>> {
  template <class A>
  using WT = Control::Monad::Trans::Writer::Lazy::WriterT<W, M, A>;
  template <class A>
  static WT<A> pure(core::Lazy<A> a) {
    return Control::Monad::Trans::Writer::Lazy::writer<M>(std::move(a), Data::Monoid::Monoid<W>::mempty());
  }
  // liftA2 f (a, w) (b, w') = (f a b, w <> w'), lazily
  template <class A, class B, class C>
  static WT<C> liftA2(Fn<A, Fn<B, C>> f, WT<A> x, WT<B> y) {
    using PA = Data::Tuple::Pair<A, W>;
    using PB = Data::Tuple::Pair<B, W>;
    using PC = Data::Tuple::Pair<C, W>;
    Fn<PA, Fn<PB, PC>> g([f](core::Lazy<PA> p) {
      return Fn<PB, PC>([f, p](core::Lazy<PB> q) {
        core::Lazy<C> c = core::delay<C>([f, p, q] {
          return f(Data::Tuple::fst(PA(p))).force()(Data::Tuple::fst(PB(q)));
        });
        core::Lazy<W> w = core::delay<W>([p, q] {
          return Data::Monoid::Monoid<W>::mappend(Data::Tuple::snd(PA(p)), Data::Tuple::snd(PB(q)));
        });
        return Data::Tuple::pair(c, w);
      });
    });
    return WT<C>(Applicative<M>::liftA2(g, x.run(), y.run()));
  }
};

template <class W, class M>
  requires Control::Monad::IsMonad<M> && requires { sizeof(Data::Monoid::Monoid<W>); }
struct Control::Monad::Monad<Control::Monad::Trans::Writer::Lazy::WriterTF<W, M>>
    : MonadDefaults<Control::Monad::Trans::Writer::Lazy::WriterTF<W, M>> {
  template <class A>
  using WT = Control::Monad::Trans::Writer::Lazy::WriterT<W, M, A>;
  // m >>= k = WriterT (do ~(a, w) <- runWriterT m; ~(b, w') <- runWriterT (k a); return (b, w <> w'))
  template <class A, class B>
  static WT<B> bind(WT<A> m, Fn<A, WT<B>> k) {
    using PA = Data::Tuple::Pair<A, W>;
    using PB = Data::Tuple::Pair<B, W>;
    Fn<PA, App<M, PB>> step([k](core::Lazy<PA> p) {
      WT<B> next(k(core::delay<A>([p] { return Data::Tuple::fst(PA(p)); })));
      return Control::Monad::liftM(Fn<PB, PB>([p](core::Lazy<PB> q) {
                                     core::Lazy<B> b = core::delay<B>([q] { return Data::Tuple::fst(PB(q)); });
                                     core::Lazy<W> w = core::delay<W>([p, q] {
                                       return Data::Monoid::Monoid<W>::mappend(Data::Tuple::snd(PA(p)),
                                                                               Data::Tuple::snd(PB(q)));
                                     });
                                     return Data::Tuple::pair(b, w);
                                   }),
                                   next.run());
    });
    return WT<B>(Monad<M>::bind(m.run(), step));
  }
};

template <class W>
  requires Data::Monoid::IsMonoid<W>
struct Control::Monad::Trans::Class::MonadTrans<Control::Monad::Trans::Writer::Lazy::WriterTTrans<W>> {
  // lift m = WriterT (fmap (λa → (a, mempty)) m), through bind and return
  template <class M, class A>
  static Control::Monad::Trans::Writer::Lazy::WriterT<W, M, A> lift(core::App<M, A> m) {
    using P = Data::Tuple::Pair<A, W>;
    return Control::Monad::Trans::Writer::Lazy::WriterT<W, M, A>(Control::Monad::liftM(
        Fn<A, P>([](core::Lazy<A> a) { return Data::Tuple::pair(a, Data::Monoid::Monoid<W>::mempty()); }), m));
  }
};

template <class W, class M>
  requires Control::Monad::IsMonad<M> && Data::Monoid::IsMonoid<W>
struct Control::Monad::Writer::Class::MonadWriter<W, Control::Monad::Trans::Writer::Lazy::WriterTF<W, M>>
    : MonadWriterDefaults<W, Control::Monad::Trans::Writer::Lazy::WriterTF<W, M>> {
  template <class A>
  using WT = Control::Monad::Trans::Writer::Lazy::WriterT<W, M, A>;

  // writer p = WriterT (return p)
  template <class A>
  static WT<A> writer(core::Lazy<Pair<A, W>> p) {
    return WT<A>(Control::Monad::Monad<M>::return_(std::move(p)));
  }
  // listen m = WriterT (do ~(a, w) <- runWriterT m; return ((a, w), w))
  template <class A>
  static WT<Pair<A, W>> listen(WT<A> m) {
    using P = Pair<A, W>;
    return WT<P>(Control::Monad::liftM(Fn<P, Pair<P, W>>([](core::Lazy<P> p) {
                                         return Data::Tuple::pair(
                                             p, core::delay<W>([p] { return Data::Tuple::snd(p.force()); }));
                                       }),
                                       m.run()));
  }
  // pass m = WriterT (do ~((a, f), w) <- runWriterT m; return (a, f w))
  template <class A>
  static WT<A> pass(WT<Pair<A, Fn<W, W>>> m) {
    using AF = Pair<A, Fn<W, W>>;
    using P = Pair<AF, W>;
    return WT<A>(Control::Monad::liftM(
        Fn<P, Pair<A, W>>([](core::Lazy<P> p) {
          core::Lazy<AF> af = core::delay<AF>([p] { return Data::Tuple::fst(p.force()); });
          return Data::Tuple::pair(core::delay<A>([af] { return Data::Tuple::fst(af.force()); }),
                                   core::delay<W>([p, af] {
                                     return Data::Tuple::snd(af.force()).force().call(Data::Tuple::snd(p.force()));
                                   }));
        }),
        m.run()));
  }
};
