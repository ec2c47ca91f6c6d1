// The strict writer monad transformer: WriterT<W, M, A> wraps an M of pairs
// (a, w), as the lazy one does (Control/Monad/Trans/Writer/Lazy.hpp), and
// takes each step's pair apart (its constructor, not its components) before
// it goes on, so the steps run in order as the chain runs.
//
//   tag WriterTF<W, M>;  transformer tag WriterTTrans<W>
//   writerT(m), runWriterT(x) -> App<M, Pair<A, W>>, writer<M>(a, w), tell<M>(w)
//
// Instances: Functor (M a Functor); Applicative, Monad, MonadTrans and
// MonadWriter W when W has a Monoid and M is a Monad.
#pragma once

#include <utility>
#include <variant>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Trans/Class.hpp"
#include "Control/Monad/Writer/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Tuple.hpp"

namespace Control::Monad::Trans::Writer::Strict {

using core::App;
using core::Fn;
using core::Lazy;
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
WriterT<W, M, A> writer(Lazy<A> a, Lazy<W> w) {
  return WriterT<W, M, A>(Control::Monad::Monad<M>::return_(Lazy<Pair<A, W>>(Data::Tuple::pair(a, w))));
}

template <class M, class W>
WriterT<W, M, std::monostate> tell(Lazy<W> w) {
  return writer<M>(Lazy<std::monostate>(std::monostate{}), std::move(w));
}

namespace detail {

// \(a, w) -> body(a, w): the pair is forced to its constructor first.
template <class A, class W, class R, class Body>
Fn<Pair<A, W>, R> matching(Body body) {
  return Fn<Pair<A, W>, R>([body = std::move(body)](Lazy<Pair<A, W>> p) {
    const Pair<A, W>& v = p.force();
    return body(v.first(), v.second());
  });
}

}  // namespace detail

}  // namespace Control::Monad::Trans::Writer::Strict

// The instance code below names the namespace through this alias.
namespace StrictWriterNs = ::Control::Monad::Trans::Writer::Strict;

// fmap f = WriterT . fmap (\(a, w) -> (f a, w)) . runWriterT
template <class W, class M>
  requires Data::Functor::IsFunctor<M>
struct Data::Functor::Functor<StrictWriterNs::WriterTF<W, M>> : FunctorDefaults<StrictWriterNs::WriterTF<W, M>> {
  template <class A, class B>
  static StrictWriterNs::WriterT<W, M, B> fmap(Fn<A, B> f, StrictWriterNs::WriterT<W, M, A> x) {
    using PB = Data::Tuple::Pair<B, W>;
    auto each = StrictWriterNs::detail::matching<A, W, PB>(
        [f](Lazy<A> a, Lazy<W> w) { return Data::Tuple::pair(f.defer(a), w); });
    return StrictWriterNs::WriterT<W, M, B>(Functor<M>::fmap(std::move(each), x.run()));
  }
};

// m >>= k = WriterT (do (a, w) <- runWriterT m; (b, w') <- runWriterT (k a); return (b, w <> w'))
template <class W, class M>
  requires Control::Monad::IsMonad<M> && Data::Monoid::IsMonoid<W>
struct Control::Monad::Monad<StrictWriterNs::WriterTF<W, M>> : MonadDefaults<StrictWriterNs::WriterTF<W, M>> {
  template <class A>
  using WT = StrictWriterNs::WriterT<W, M, A>;
  template <class A, class B>
  static WT<B> bind(WT<A> m, Fn<A, WT<B>> k) {
    using PB = Data::Tuple::Pair<B, W>;
    auto step = StrictWriterNs::detail::matching<A, W, core::App<M, PB>>([k](Lazy<A> a, Lazy<W> w) {
      auto join = StrictWriterNs::detail::matching<B, W, PB>([w](Lazy<B> b, Lazy<W> w2) {
        return Data::Tuple::pair(b, Data::Monoid::Monoid<W>::mappend(w, w2));
      });
      return Control::Monad::liftM_by<M>(std::move(join), WT<B>(k.call(a)).run());
    });
    return WT<B>(Monad<M>::bind(m.run(), std::move(step)));
  }
};

// pure a = WriterT (return (a, mempty));  <*> through >>=.
template <class W, class M>
  requires Control::Monad::IsMonad<M> && Data::Monoid::IsMonoid<W>
struct Control::Applicative::Applicative<StrictWriterNs::WriterTF<W, M>>
    : ApplicativeDefaults<StrictWriterNs::WriterTF<W, M>> {
  template <class A>
  using WT = StrictWriterNs::WriterT<W, M, A>;
  template <class A>
  static WT<A> pure(Lazy<A> a) {
    return StrictWriterNs::writer<M>(std::move(a), Data::Monoid::Monoid<W>::mempty());
  }
  template <class A, class B>
  static WT<B> ap(WT<Fn<A, B>> mf, WT<A> mx) {
    using Mo = Control::Monad::Monad<StrictWriterNs::WriterTF<W, M>>;
    return Mo::bind(std::move(mf), Fn<Fn<A, B>, WT<B>>([mx](Lazy<Fn<A, B>> f) {
                      return Data::Functor::Functor<StrictWriterNs::WriterTF<W, M>>::fmap(f.force(), mx);
                    }));
  }
};

template <class W>
  requires Data::Monoid::IsMonoid<W>
struct Control::Monad::Trans::Class::MonadTrans<StrictWriterNs::WriterTTrans<W>> {
  // lift m = WriterT (m >>= \a -> return (a, mempty))
  template <class M, class A>
  static StrictWriterNs::WriterT<W, M, A> lift(core::App<M, A> m) {
    using P = Data::Tuple::Pair<A, W>;
    return StrictWriterNs::WriterT<W, M, A>(Control::Monad::liftM_by<M>(
        Fn<A, P>([](Lazy<A> a) { return Data::Tuple::pair(a, Data::Monoid::Monoid<W>::mempty()); }), std::move(m)));
  }
};

template <class W, class M>
  requires Control::Monad::IsMonad<M> && Data::Monoid::IsMonoid<W>
struct Control::Monad::Writer::Class::MonadWriter<W, StrictWriterNs::WriterTF<W, M>>
    : MonadWriterDefaults<W, StrictWriterNs::WriterTF<W, M>> {
  template <class A>
  using WT = StrictWriterNs::WriterT<W, M, A>;
  template <class A>
  static WT<A> writer(Lazy<Data::Tuple::Pair<A, W>> p) {
    return WT<A>(Control::Monad::Monad<M>::return_(std::move(p)));
  }
  // listen m = WriterT (do (a, w) <- runWriterT m; return ((a, w), w))
  template <class A>
  static WT<Data::Tuple::Pair<A, W>> listen(WT<A> m) {
    using P = Data::Tuple::Pair<A, W>;
    auto each = StrictWriterNs::detail::matching<A, W, Data::Tuple::Pair<P, W>>(
        [](Lazy<A> a, Lazy<W> w) { return Data::Tuple::pair(Lazy<P>(Data::Tuple::pair(a, w)), w); });
    return WT<P>(Control::Monad::liftM_by<M>(std::move(each), m.run()));
  }
  // pass m = WriterT (do ((a, f), w) <- runWriterT m; return (a, f w))
  template <class A>
  static WT<A> pass(WT<Data::Tuple::Pair<A, Fn<W, W>>> m) {
    using AF = Data::Tuple::Pair<A, Fn<W, W>>;
    auto each = StrictWriterNs::detail::matching<AF, W, Data::Tuple::Pair<A, W>>([](Lazy<AF> af, Lazy<W> w) {
      const AF& v = af.force();
      return Data::Tuple::pair(v.first(), v.second().force().defer(w));
    });
    return WT<A>(Control::Monad::liftM_by<M>(std::move(each), m.run()));
  }
};
