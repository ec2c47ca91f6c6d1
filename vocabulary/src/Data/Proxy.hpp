// Proxy: a value carrying only a type.  Every Proxy is the one shared cell;
// no operation on Proxy looks at its arguments, so none forces them.
//
// Instances: Functor, Applicative, Alternative, Monad, MonadPlus, Apply,
// Bind, Alt, Plus, Extend, Foldable (no elements), Traversable, Eq1, Ord1,
// Contravariant (for ProxyF); Eq (always equal), Ord (always EQ), Semigroup, Monoid, Show
// and Read (`Proxy`) for Proxy<A>.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Alt.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Functor/Contravariant.hpp"
#include "Data/Functor/Extend.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor/Classes.hpp"
#include "Data/Functor/Plus.hpp"
#include "Data/List/Type.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Data/Traversable.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Data::Proxy {

using core::Fn;
using core::Lazy;

// Every Proxy at every element type has this empty representation, so the cell is the same
// whatever A is.
struct ProxyRep {};

struct ProxyF;

// A Proxy's cell (the same representation at every element type).
inline core::CellRef shared_cell() {
  // The default constructor takes its cell from here, so each `return {}` in the instances below
  // yields a Proxy built on this cell.
  return core::constant_cell<ProxyRep>(ProxyRep{});
}

template <class A>
class Proxy : public core::Data<ProxyRep> {
 public:
  using tag = ProxyF;
  using elem = A;
  using Data::Data;

  // Each instance's `return {}` value-initializes a Proxy through this constructor, since the
  // class has user-declared constructors and is not an aggregate.
  Proxy() : Data(shared_cell()) {}
};

// The functor tag: App<ProxyF, A> is Proxy<A>, which is how the class instances below are keyed.
struct ProxyF {
  template <class A>
  using apply = Proxy<A>;
};

// asProxyTypeOf: x with the type of the proxy; x is not forced.
template <class A>
Lazy<A> asProxyTypeOf(Lazy<A> x, const Proxy<A>&) {
  // The proxy serves only to fix A at compile time; x is handed back as the same handle, unforced.
  return x;
}

}  // namespace Data::Proxy

template <>
struct Data::Functor::Functor<Data::Proxy::ProxyF> : FunctorDefaults<Data::Proxy::ProxyF> {
  // The function is never called and the argument never examined; the result is a new Proxy at the
  // target type.
  template <class A, class B>
  static Data::Proxy::Proxy<B> fmap(Fn<A, B>, Data::Proxy::Proxy<A>) {
    return {};
  }
  template <class B, class FA>
  static Data::Proxy::Proxy<B> replace(Lazy<B>, FA) {
    return {};
  }
};

// contramap _ _ = Proxy
template <>
struct Data::Functor::Contravariant::Contravariant<Data::Proxy::ProxyF>
    : ContravariantDefaults<Data::Proxy::ProxyF> {
  template <class A, class B>
  static Data::Proxy::Proxy<A> contramap(Fn<A, B>, Data::Proxy::Proxy<B>) {
    return {};
  }
  // The replacement value, whose type is the element type of FB, is dropped unforced.
  template <class A, class FB>
  static Data::Proxy::Proxy<A> creplace(Lazy<core::ElemOf<FB>>, FB) {
    return {};
  }
};

// No operation reads its arguments, so seqL and seqR force neither side and ap never calls the
// function.
template <>
struct Control::Applicative::Applicative<Data::Proxy::ProxyF>
    : ApplicativeDefaults<Data::Proxy::ProxyF> {
  template <class A>
  static Data::Proxy::Proxy<A> pure(Lazy<A>) {
    return {};
  }
  template <class A, class B>
  static Data::Proxy::Proxy<B> ap(Data::Proxy::Proxy<Fn<A, B>>, Data::Proxy::Proxy<A>) {
    return {};
  }
  template <class A, class B, class C>
  static Data::Proxy::Proxy<C> liftA2(Fn<A, Fn<B, C>>, Data::Proxy::Proxy<A>, Data::Proxy::Proxy<B>) {
    return {};
  }
  template <class A, class B>
  static Data::Proxy::Proxy<B> seqR(Data::Proxy::Proxy<A>, Data::Proxy::Proxy<B>) {
    return {};
  }
  template <class A, class B>
  static Data::Proxy::Proxy<A> seqL(Data::Proxy::Proxy<A>, Data::Proxy::Proxy<B>) {
    return {};
  }
};

template <>
struct Control::Applicative::Alternative<Data::Proxy::ProxyF>
    : AlternativeDefaults<Data::Proxy::ProxyF> {
  // empty and orElse both give a Proxy, so empty is an identity for orElse with nothing to
  // compare.
  template <class A>
  static Data::Proxy::Proxy<A> empty() {
    return {};
  }
  template <class A>
  static Data::Proxy::Proxy<A> orElse(Data::Proxy::Proxy<A>, Data::Proxy::Proxy<A>) {
    return {};
  }
  // some and many return at once rather than repeating their argument, since nothing about the
  // argument can end or extend a loop.
  template <class A>
  static Data::Proxy::Proxy<Data::List::List<A>> some(Data::Proxy::Proxy<A>) {
    return {};
  }
  template <class A>
  static Data::Proxy::Proxy<Data::List::List<A>> many(Data::Proxy::Proxy<A>) {
    return {};
  }
};

template <>
struct Control::Monad::Monad<Data::Proxy::ProxyF> : MonadDefaults<Data::Proxy::ProxyF> {
  // The continuation is never applied, so bind cannot recurse or fail whatever it would return.
  template <class A, class B>
  static Data::Proxy::Proxy<B> bind(Data::Proxy::Proxy<A>, Fn<A, Data::Proxy::Proxy<B>>) {
    return {};
  }
  template <class A, class B>
  static Data::Proxy::Proxy<B> then(Data::Proxy::Proxy<A>, Data::Proxy::Proxy<B>) {
    return {};
  }
};

// Every MonadPlus operation comes from MonadPlusDefaults.
template <>
struct Control::Monad::MonadPlus<Data::Proxy::ProxyF> : MonadPlusDefaults<Data::Proxy::ProxyF> {};

template <>
struct Data::Functor::Apply::Apply<Data::Proxy::ProxyF> : ApplyDefaults<Data::Proxy::ProxyF> {
  template <class A, class B>
  static Proxy::Proxy<B> apply(Proxy::Proxy<Fn<A, B>>, Proxy::Proxy<A>) {
    return {};
  }
  template <class A, class B, class C>
  static Proxy::Proxy<C> liftF2(Fn<A, Fn<B, C>>, Proxy::Proxy<A>, Proxy::Proxy<B>) {
    return {};
  }
  template <class A, class B>
  static Proxy::Proxy<B> applyR(Proxy::Proxy<A>, Proxy::Proxy<B>) {
    return {};
  }
  template <class A, class B>
  static Proxy::Proxy<A> applyL(Proxy::Proxy<A>, Proxy::Proxy<B>) {
    return {};
  }
};

// join collapses a Proxy of a Proxy without looking inside; bindB, like bind, never calls its
// function.
template <>
struct Data::Functor::Bind::Bind<Data::Proxy::ProxyF> : BindDefaults<Data::Proxy::ProxyF> {
  template <class A, class B>
  static Proxy::Proxy<B> bindB(Proxy::Proxy<A>, Fn<A, Proxy::Proxy<B>>) {
    return {};
  }
  template <class A>
  static Proxy::Proxy<A> join(Proxy::Proxy<Proxy::Proxy<A>>) {
    return {};
  }
};

template <>
struct Data::Functor::Alt::Alt<Data::Proxy::ProxyF> : AltDefaults<Data::Proxy::ProxyF> {
  template <class A>
  static Proxy::Proxy<A> alt(Proxy::Proxy<A>, Proxy::Proxy<A>) {
    return {};
  }
  template <class Ap = void, class A>
  static Proxy::Proxy<Data::List::List<A>> some(Proxy::Proxy<A>) {
    return {};
  }
  template <class Ap = void, class A>
  static Proxy::Proxy<Data::List::List<A>> many(Proxy::Proxy<A>) {
    return {};
  }
};

// This instance has no defaults base; alt names the Alt instance above, and zero is a Proxy like
// every other.
template <>
struct Data::Functor::Plus::Plus<Data::Proxy::ProxyF> {
  using alt = Data::Functor::Alt::Alt<Data::Proxy::ProxyF>;
  template <class A>
  static Proxy::Proxy<A> zero() {
    return {};
  }
};

// extended never calls its function, so a function that would force its Proxy argument is never
// run.
template <>
struct Data::Functor::Extend::Extend<Data::Proxy::ProxyF> : ExtendDefaults<Data::Proxy::ProxyF> {
  template <class A>
  static Proxy::Proxy<Proxy::Proxy<A>> duplicated(Proxy::Proxy<A>) {
    return {};
  }
  template <class A, class B>
  static Proxy::Proxy<B> extended(Fn<Proxy::Proxy<A>, B>, Proxy::Proxy<A>) {
    return {};
  }
};

template <>
struct Data::Foldable::Foldable<Data::Proxy::ProxyF> : FoldableDefaults<Data::Proxy::ProxyF> {
  // With no elements, foldMap is M's mempty, so it needs a Monoid instance for M even though the
  // function is never used.
  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M>, Data::Proxy::Proxy<A>) {
    return Monoid<M>::mempty();
  }
  // z is returned as the same handle, unforced; the step function is never called.
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>>, Lazy<B> z, Data::Proxy::Proxy<A>) {
    return z;
  }
  template <class A>
  static List<A> toList(Data::Proxy::Proxy<A>) {
    return {};
  }
  template <class A>
  static bool null(Data::Proxy::Proxy<A>) {
    return true;
  }
  template <class A>
  static std::ptrdiff_t length(Data::Proxy::Proxy<A>) {
    return 0;
  }
};

// traverse _ _ = pure Proxy
template <>
struct Data::Traversable::Traversable<Data::Proxy::ProxyF> : TraversableDefaults<Data::Proxy::ProxyF> {
  // The function is never applied; the result is G's pure of a Proxy at GB's element type, e.g. GB
  // = App<G, long> gives pure of a Proxy<long>.
  template <class G, class A, class GB>
  static App<G, Data::Proxy::Proxy<ElemOf<GB>>> traverse(Fn<A, GB>, Data::Proxy::Proxy<A>) {
    return Applicative<G>::pure(Lazy<Data::Proxy::Proxy<ElemOf<GB>>>(Data::Proxy::Proxy<ElemOf<GB>>()));
  }
};

template <class A>
struct Data::Eq::Eq<Data::Proxy::Proxy<A>> : EqDefaults<Data::Proxy::Proxy<A>> {
  // Any two Proxies are equal, as there is no content to compare.
  static bool eq(const Data::Proxy::Proxy<A>&, const Data::Proxy::Proxy<A>&) { return true; }
};

template <class A>
struct Data::Ord::Ord<Data::Proxy::Proxy<A>> : OrdDefaults<Data::Proxy::Proxy<A>> {
  // With compare always EQ, OrdDefaults::le is always true, so max returns its second argument and
  // min its first: max(p, q) is q and min(p, q) is p.
  static Ordering compare(const Data::Proxy::Proxy<A>&, const Data::Proxy::Proxy<A>&) { return Ordering::EQ; }
};

template <>
struct Data::Functor::Classes::Eq1<Data::Proxy::ProxyF> {
  // The element comparator is never called; two proxies of different element types compare equal.
  template <class A, class B>
  static bool liftEq(Fn<A, Fn<B, bool>>, Proxy::Proxy<A>, Proxy::Proxy<B>) {
    return true;
  }
};

template <>
struct Data::Functor::Classes::Ord1<Data::Proxy::ProxyF> {
  using eq1 = Eq1<Data::Proxy::ProxyF>;
  // Always EQ, and the element comparator is never used.
  template <class A, class B>
  static Ordering liftCompare(Fn<A, Fn<B, Ordering>>, Proxy::Proxy<A>, Proxy::Proxy<B>) {
    return Ordering::EQ;
  }
};

template <class A>
struct Data::Semigroup::Semigroup<Data::Proxy::Proxy<A>> {
  // Neither argument is forced; the result is a new Proxy.
  static Lazy<Data::Proxy::Proxy<A>> sappend(Lazy<Data::Proxy::Proxy<A>>, Lazy<Data::Proxy::Proxy<A>>) {
    return Data::Proxy::Proxy<A>();
  }
  static Lazy<Data::Proxy::Proxy<A>> sconcat(Lazy<Data::Proxy::Proxy<A>>, List<Data::Proxy::Proxy<A>>) {
    return Data::Proxy::Proxy<A>();
  }
  // The count is ignored, so zero or a negative count still gives a Proxy.
  static Lazy<Data::Proxy::Proxy<A>> stimes(long, Lazy<Data::Proxy::Proxy<A>>) { return Data::Proxy::Proxy<A>(); }
};

template <class A>
struct Data::Monoid::Monoid<Data::Proxy::Proxy<A>> : MonoidDefaults<Data::Proxy::Proxy<A>> {
  // mempty is a default-constructed Proxy, matching what foldMap over a Proxy of Proxies would
  // combine.
  static Lazy<Data::Proxy::Proxy<A>> mempty() { return Data::Proxy::Proxy<A>(); }
};

template <class A>
struct Text::Show::Show<Data::Proxy::Proxy<A>> : ShowDefaults<Data::Proxy::Proxy<A>> {
  // The precedence is ignored: a nullary constructor never needs parentheses, so the text is
  // always the bare word.
  static void showsPrec(int, const Data::Proxy::Proxy<A>&, std::string& out) { out.append("Proxy"); }
};

template <class A>
struct Text::Read::Read<Data::Proxy::Proxy<A>> : ReadDefaults<Data::Proxy::Proxy<A>> {
  // readNullary matches the constructor name at precedence d and gives the default-constructed
  // Proxy as the parsed value.
  static Parses<Data::Proxy::Proxy<A>> readsPrec(int d, std::string_view s) {
    return readNullary("Proxy", Data::Proxy::Proxy<A>())(d, s);
  }
};
