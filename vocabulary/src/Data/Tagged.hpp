// Tagged values: Tagged<S, A> is an A labelled with a phantom type S that
// never has a value (a type-level argument passed as a value).
//
// Repr: the value's cell, in a box, as Identity.  Building a Tagged never
// forces the value, and the tag costs nothing: retag views the same cell at
// another tag.  The functor TaggedF<S> maps over the value; it is a monad
// and a comonad, each operation taking the box apart when its result is
// demanded and leaving the value unevaluated.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Comonad.hpp"
#include "Control/Monad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Foldable1.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Functor/Extend.hpp"
#include "Data/Ord.hpp"
#include "Data/Proxy.hpp"
#include "Data/Semigroup/Traversable.hpp"
#include "Data/Traversable.hpp"
#include "Text/Show.hpp"

namespace Data::Tagged {

using core::CellRef;
using core::Fn;
using core::Lazy;

template <class S>
struct TaggedF;

template <class S, class A>
class Tagged : public core::Data<CellRef> {
 public:
  using tag = TaggedF<S>;
  using elem = A;
  using Data::Data;

  static Tagged make(Lazy<A> a) { return core::construct<Tagged>(std::move(a).take_cell()); }
  // The value (forces the box only).
  Lazy<A> untag() const { return Lazy<A>(whnf()); }
};

template <class S>
struct TaggedF {
  template <class A>
  using apply = Tagged<S, A>;
};

// Tagged a, with the tag named: tagged<S>(a).
template <class S, class A>
Tagged<S, A> tagged(Lazy<A> a) {
  return Tagged<S, A>::make(std::move(a));
}

template <class S, class A>
Lazy<A> untag(const Tagged<S, A>& x) {
  return x.untag();
}

// The same value under another tag: the same cell.
template <class T, class S, class A>
Tagged<T, A> retag(Tagged<S, A> x) {
  return Tagged<T, A>(std::move(x).take_cell());
}

// A value tagged with its own type, and back.
template <class A>
Tagged<A, A> tagSelf(Lazy<A> a) {
  return Tagged<A, A>::make(std::move(a));
}
template <class A>
Lazy<A> untagSelf(const Tagged<A, A>& x) {
  return x.untag();
}

// s, with its type fixed by the tag of the second argument (not forced).
template <class S, class A>
Lazy<S> asTaggedTypeOf(Lazy<S> s, const Tagged<S, A>&) {
  return s;
}

// The tag taken from a proxy.
template <class S, class A>
Tagged<S, A> tagWith(const Data::Proxy::Proxy<S>&, Lazy<A> a) {
  return Tagged<S, A>::make(std::move(a));
}

// Between a tagged value and a function of a proxy of the tag.
template <class S, class A>
Lazy<A> proxy(const Tagged<S, A>& x, const Data::Proxy::Proxy<S>&) {
  return x.untag();
}
template <class S, class A>
Tagged<S, A> unproxy(Fn<Data::Proxy::Proxy<S>, A> f) {
  return Tagged<S, A>::make(f.defer(Data::Proxy::Proxy<S>()));
}

namespace detail {

// Tagged (f x), built when demanded.
template <class S, class A, class B>
Tagged<S, B> fmap(Fn<A, B> f, Tagged<S, A> x) {
  return core::delay<Tagged<S, B>>([f = std::move(f), x = std::move(x)]() -> CellRef {
    return f.base()->defer(x.whnf().get());
  });
}

// Tagged f <*> Tagged x = Tagged (f x)
template <class S, class A, class B>
Tagged<S, B> ap(Tagged<S, Fn<A, B>> f, Tagged<S, A> x) {
  return core::delay<Tagged<S, B>>([f = std::move(f), x = std::move(x)]() -> CellRef {
    CellRef fc = f.whnf();
    CellRef xc = x.whnf();
    return core::delay<B>([fc = std::move(fc), xc = std::move(xc)]() {
             return core::view<Fn<A, B>>(fc.get()).call(Lazy<A>(xc));
           })
        .take_cell();
  });
}

// Tagged a >>= k = k a
template <class S, class A, class B>
Tagged<S, B> bind(Tagged<S, A> x, Fn<A, Tagged<S, B>> k) {
  return core::delay<Tagged<S, B>>(
      [x = std::move(x), k = std::move(k)]() -> Tagged<S, B> { return k.call(x.untag()); });
}

// extend f w = Tagged (f w): w is not looked at.
template <class S, class A, class B>
Tagged<S, B> extend(Fn<Tagged<S, A>, B> f, Tagged<S, A> w) {
  return Tagged<S, B>::make(f.defer(std::move(w)));
}

}  // namespace detail

}  // namespace Data::Tagged

template <class S>
struct Data::Functor::Functor<Data::Tagged::TaggedF<S>>
    : FunctorDefaults<Data::Tagged::TaggedF<S>> {
  template <class A, class B>
  static Data::Tagged::Tagged<S, B> fmap(Fn<A, B> f, Data::Tagged::Tagged<S, A> x) {
    return Data::Tagged::detail::fmap(std::move(f), std::move(x));
  }
};

template <class S>
struct Control::Applicative::Applicative<Data::Tagged::TaggedF<S>>
    : ApplicativeDefaults<Data::Tagged::TaggedF<S>> {
  template <class A>
  static Data::Tagged::Tagged<S, A> pure(Lazy<A> a) {
    return Data::Tagged::Tagged<S, A>::make(std::move(a));
  }
  template <class A, class B>
  static Data::Tagged::Tagged<S, B> ap(Data::Tagged::Tagged<S, Fn<A, B>> f,
                                       Data::Tagged::Tagged<S, A> x) {
    return Data::Tagged::detail::ap(std::move(f), std::move(x));
  }
};

template <class S>
struct Control::Monad::Monad<Data::Tagged::TaggedF<S>> : MonadDefaults<Data::Tagged::TaggedF<S>> {
  template <class A, class B>
  static Data::Tagged::Tagged<S, B> bind(Data::Tagged::Tagged<S, A> x,
                                         Fn<A, Data::Tagged::Tagged<S, B>> k) {
    return Data::Tagged::detail::bind(std::move(x), std::move(k));
  }
};

// extract = untag;  duplicate w = Tagged w;  extend f w = Tagged (f w)
template <class S>
struct Control::Comonad::Comonad<Data::Tagged::TaggedF<S>>
    : ComonadDefaults<Data::Tagged::TaggedF<S>> {
  template <class A>
  static Lazy<A> extract(Data::Tagged::Tagged<S, A> x) {
    return x.untag();
  }
  template <class A>
  static Data::Tagged::Tagged<S, Data::Tagged::Tagged<S, A>> duplicate(
      Data::Tagged::Tagged<S, A> w) {
    return Data::Tagged::Tagged<S, Data::Tagged::Tagged<S, A>>::make(std::move(w));
  }
  template <class A, class B>
  static Data::Tagged::Tagged<S, B> extend(Fn<Data::Tagged::Tagged<S, A>, B> f,
                                           Data::Tagged::Tagged<S, A> w) {
    return Data::Tagged::detail::extend(std::move(f), std::move(w));
  }
};

template <class S>
struct Data::Functor::Apply::Apply<Data::Tagged::TaggedF<S>>
    : ApplyDefaults<Data::Tagged::TaggedF<S>> {
  template <class A, class B>
  static Tagged::Tagged<S, B> apply(Tagged::Tagged<S, Fn<A, B>> f, Tagged::Tagged<S, A> x) {
    return Tagged::detail::ap(std::move(f), std::move(x));
  }
};

template <class S>
struct Data::Functor::Bind::Bind<Data::Tagged::TaggedF<S>>
    : BindDefaults<Data::Tagged::TaggedF<S>> {
  template <class A, class B>
  static Tagged::Tagged<S, B> bindB(Tagged::Tagged<S, A> x, Fn<A, Tagged::Tagged<S, B>> k) {
    return Tagged::detail::bind(std::move(x), std::move(k));
  }
};

template <class S>
struct Data::Functor::Extend::Extend<Data::Tagged::TaggedF<S>>
    : ExtendDefaults<Data::Tagged::TaggedF<S>> {
  template <class A, class B>
  static Tagged::Tagged<S, B> extended(Fn<Tagged::Tagged<S, A>, B> f, Tagged::Tagged<S, A> w) {
    return Tagged::detail::extend(std::move(f), std::move(w));
  }
};

// One element.  null and length do not look at the box.
template <class S>
struct Data::Foldable::Foldable<Data::Tagged::TaggedF<S>>
    : FoldableDefaults<Data::Tagged::TaggedF<S>> {
  // foldMap f (Tagged a) = f a
  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> f, Data::Tagged::Tagged<S, A> t) {
    return core::delay<M>([f = std::move(f), t = std::move(t)]() { return f.call(t.untag()); });
  }
  // foldr f z (Tagged a) = f a z
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, Data::Tagged::Tagged<S, A> t) {
    return core::delay<B>([f = std::move(f), z = std::move(z), t = std::move(t)]() {
      return f.call(t.untag()).force().call(z);
    });
  }
  template <class A>
  static bool null(const Data::Tagged::Tagged<S, A>&) {
    return false;
  }
  template <class A>
  static std::ptrdiff_t length(const Data::Tagged::Tagged<S, A>&) {
    return 1;
  }
};

// traverse f (Tagged a) = Tagged <$> f a
template <class S>
struct Data::Traversable::Traversable<Data::Tagged::TaggedF<S>>
    : TraversableDefaults<Data::Tagged::TaggedF<S>> {
  template <class G, class A, class GB>
  static App<G, Data::Tagged::Tagged<S, ElemOf<GB>>> traverse(Fn<A, GB> f,
                                                              Data::Tagged::Tagged<S, A> t) {
    using B = ElemOf<GB>;
    using TB = Data::Tagged::Tagged<S, B>;
    using GT = App<G, TB>;
    return detail::deferred<GT>([f = std::move(f), t = std::move(t)]() -> GT {
      GB y = detail::settle<GB>(f.defer(t.untag()));
      return Functor<G>::fmap(Fn<B, TB>([](Lazy<B> b) { return TB::make(std::move(b)); }),
                              std::move(y));
    });
  }
};

// One element: the folds and traversal above need no identity and no pure.
template <class S>
struct Data::Foldable1::Foldable1<Data::Tagged::TaggedF<S>>
    : Foldable1Defaults<Data::Tagged::TaggedF<S>> {
  template <class A, class M>
  static Lazy<M> foldMap1(Fn<A, M> f, Data::Tagged::Tagged<S, A> t) {
    return Data::Foldable::Foldable<Data::Tagged::TaggedF<S>>::foldMap(std::move(f), std::move(t));
  }
};

template <class S>
struct Data::Semigroup::Traversable::Traversable1<Data::Tagged::TaggedF<S>>
    : Traversable1Defaults<Data::Tagged::TaggedF<S>> {
  template <class G, class A, class GB>
  static App<G, Data::Tagged::Tagged<S, ElemOf<GB>>> traverse1(Fn<A, GB> f, Data::Tagged::Tagged<S, A> t) {
    return Data::Traversable::Traversable<Data::Tagged::TaggedF<S>>::template traverse<G>(std::move(f),
                                                                                        std::move(t));
  }
};

// ---------------------------------------------------------------------------
// Eq, Ord, Show: by the value; the tag takes no part.

template <class S, class A>
  requires Data::Eq::IsEq<A>
struct Data::Eq::Eq<Data::Tagged::Tagged<S, A>> : EqDefaults<Data::Tagged::Tagged<S, A>> {
  static bool eq(const Data::Tagged::Tagged<S, A>& x, const Data::Tagged::Tagged<S, A>& y) {
    return Eq<A>::eq(x.untag().force(), y.untag().force());
  }
};

template <class S, class A>
  requires Data::Ord::IsOrd<A>
struct Data::Ord::Ord<Data::Tagged::Tagged<S, A>> : OrdDefaults<Data::Tagged::Tagged<S, A>> {
  static Ordering compare(const Data::Tagged::Tagged<S, A>& x,
                          const Data::Tagged::Tagged<S, A>& y) {
    return Ord<A>::compare(x.untag().force(), y.untag().force());
  }
};

// showsPrec d (Tagged a) = showParen (d > 10) (showString "Tagged " . showsPrec 11 a)
template <class S, class A>
  requires Text::Show::IsShow<A>
struct Text::Show::Show<Data::Tagged::Tagged<S, A>> : ShowDefaults<Data::Tagged::Tagged<S, A>> {
  static void showsPrec(int d, const Data::Tagged::Tagged<S, A>& x, std::string& out) {
    showsUnaryWith(showsPrecOf<A>(), "Tagged", d, x.untag().force(), out);
  }
};
