// Codensity: the continuation monad over any type constructor.
//
// A Codensity<M, A> is given the rest of the computation, a continuation
// k : A -> M b, and produces the final M b, for every b:
//
//   runCodensity c k : M b
//
// It is a monad whatever M is: >>= only composes continuations and never
// touches M, so a left-nested chain ((c >>= f) >>= g) >>= h, lowered once,
// runs c with the continuation λa → f a (λb → g b (λx → h x pure)) and M
// performs each of its own binds once, right-nested.  Lowering
// (lowerCodensity c = c pure) and lifting (lift x = k ↦ x >>= k) are what
// need M's instances.
//
// The main use is improve: a program written against MonadFree, run in
// Codensity (Free F) instead of Free F, builds its Free value once at the end
// instead of re-walking it at every bind, so a left-nested program costs
// linear instead of quadratic time:
//
//   // A program generic in its monad: it receives the records of a monad N
//   // with MonadFree<BinF, N> (MonadFreeRecords<BinF, N> below), for a
//   // client's functor Bin<X> of two children, built by Bin<X>::make(l, r).
//   auto tree = [n](auto r) {
//     using R = decltype(r);
//     using V = typename R::template value<long>;
//     V t = R::pure(Lazy<long>(0L));
//     for (long i = 1; i < n; ++i)                 // binds nested to the left
//       t = R::bind(t, Fn<long, V>([](long x) {
//             return R::wrap(Bin<V>::make(R::pure(Lazy<long>(x)), R::pure(Lazy<long>(x + 1))));
//           }));
//     return t;
//   };
//   Free<BinF, long> slow = tree(MonadFreeRecords<BinF, FreeF<BinF>>{});  // quadratic to walk
//   Free<BinF, long> fast = improve<BinF>(tree);                          // linear
//
// A Codensity written by hand takes its callable as a C++ generic callable
// over the result type (Data/Functor/Erased.hpp): k is an Fn<A, App<M, B>>
// and the body returns an App<M, B>:
//
//   auto c = codensity<MaybeF, long>([](auto k) { return k.call(3L); });
//
// Representation: the core::Generic callable that Ran<M, M, A> also holds
// (codensityToRan and ranToCodensity re-wrap the cell), so fmap is one
// composition.  Values called *shared* below are computed at most once per
// Codensity value and reused by every run.
//
// Depth.  Running a chain of binds nests C++ calls: a left-nested chain runs
// each inner callable inside the outer one, a right-nested one calls each
// continuation inside the previous.  Both pass through bind's body and its
// continuation, which enter core::deep_call, so the depth is bounded by the
// core's growable evaluation stack, not by the thread's stack (10^6 binds
// either way at the default 8 MiB stack).  What the underlying monad's own
// binds then do is its business: those of Identity, Maybe, Free and IO are
// lazy or iterative and go as deep as memory allows.
//
// The instance code after the namespace spells it through CodensityNs.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Fail.hpp"
#include "Control/Monad/Free.hpp"
#include "Control/Monad/Free/Class.hpp"
#include "Control/Monad/IO/Class.hpp"
#include "Control/Monad/Reader/Class.hpp"
#include "Control/Monad/State/Class.hpp"
#include "Control/Monad/Trans/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/Generic.hpp"
#include "Core/HKT.hpp"
#include "Core/Stack.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Adjunction.hpp"
#include "Data/Functor/Alt.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Erased.hpp"
#include "Data/Functor/Kan/Ran.hpp"
#include "Data/Functor/Plus.hpp"
#include "Data/Functor/Rep.hpp"
#include "Data/List/Type.hpp"
#include "Data/Tuple.hpp"

namespace Control::Monad::Codensity {

using core::Any;
using core::App;
using core::Fn;
using core::Lazy;
namespace Erased = Data::Functor::Erased;

template <class M>
struct CodensityF;

template <class M, class A>
class Codensity : public core::Data<core::GenericRep<M, M>> {
  static_assert(core::Uniform<M>,
                "Codensity needs a type constructor whose values share one representation "
                "at every element type");
  using Gen = core::Generic<M, M>;
  using Rep = typename Gen::Rep;

 public:
  using tag = CodensityF<M>;
  using elem = A;
  using core::Data<Rep>::Data;

  // From a generic callable: code is a C++ generic callable over the result
  // type (code(k) with k : Fn<A, App<M, B>> returns App<M, B>, for every B),
  // or, in instance code, a callable at the erased type (k : Fn<A, App<M,
  // core::Any>>, result App<M, core::Any>).
  template <class Code>
    requires Erased::GenericBody<Code, M, M, A>
  static Codensity from(Code code) {
    return core::construct<Codensity>(Gen::template make<A>(Erased::erase_body<M, M, A>(std::move(code))));
  }

  // runCodensity c k
  template <class MB>
  App<M, core::ElemOf<MB>> run(const Fn<A, MB>& k) const {
    return Gen::template run<A, core::ElemOf<MB>>(this->whnf(), k);
  }
  App<M, Any> run_any(const Fn<A, App<M, Any>>& k) const { return Gen::run_any(this->whnf(), k); }

  // fmap g: composes g onto the pending function; runs nothing.
  template <class B>
  Codensity<M, B> map(const Fn<A, B>& g) const {
    if (this->evaluated()) return core::construct<Codensity<M, B>>(Gen::map(this->whnf(), g));
    Codensity self = *this;
    return Codensity::from([self](const Fn<A, App<M, Any>>& k) { return self.run_any(k); }).map(g);
  }
};

template <class M>
struct CodensityF {
  template <class A>
  using apply = Codensity<M, A>;
};

// The transformer tag: CodensityT applied to M is CodensityF<M>.
struct CodensityT {
  template <class M>
  using apply = CodensityF<M>;
};

// Builds a Codensity from its callable (see Codensity::from):
//   codensity<M, A>([](auto k) { ... })
template <class M, class A, class Code>
  requires Erased::GenericBody<Code, M, M, A>
Codensity<M, A> codensity(Code code) {
  return Codensity<M, A>::from(std::move(code));
}

template <class M, class A, class MB>
App<M, core::ElemOf<MB>> runCodensity(const Codensity<M, A>& c, const Fn<A, MB>& k) {
  return c.run(k);
}

namespace detail {

// A value of M computed on first demand, at the erased element type: the
// shared values, and operands an underlying operation may not demand.
template <class M, class Code>
App<M, Any> later(Code code) {
  return App<M, Any>(core::delay<App<M, Any>>(std::move(code)));
}
template <class M, class A>
App<M, Any> run_later(const Codensity<M, A>& c, const Fn<A, App<M, Any>>& k) {
  return later<M>([c, k] { return c.run_any(k); });
}

// The continuation pure of M.
template <class M, class A>
Fn<A, App<M, A>> pure_of() {
  return Fn<A, App<M, A>>([](Lazy<A> a) { return Control::Applicative::Applicative<M>::pure(std::move(a)); });
}

// k ↦ x >>= k with x a shared cell (the lifted value), M's bind.
template <class M, class A>
Codensity<M, A> bound(App<M, A> x) {
  return codensity<M, A>([x = std::move(x)](const Fn<A, App<M, Any>>& k) {
    return Control::Monad::Monad<M>::bind(x, k);
  });
}

// k ↦ v for a value v that does not depend on k (shared); k is never called.
template <class M, class A>
Codensity<M, A> constant(App<M, Any> v) {
  return codensity<M, A>([v = std::move(v)](const Fn<A, App<M, Any>>&) { return v; });
}

// c >>= f = k ↦ c (λa → f a k).  Both the inner run and the continuation
// enter deep_call: a left-nested chain nests through the first, a
// right-nested one through the second.
template <class M, class A, class B>
Codensity<M, B> bind(Codensity<M, A> c, Fn<A, Codensity<M, B>> f) {
  return codensity<M, B>([c = std::move(c), f = std::move(f)](const Fn<B, App<M, Any>>& k) {
    Fn<A, App<M, Any>> next([f, k](Lazy<A> a) {
      return core::deep_call([&] { return Codensity<M, B>(f.call(std::move(a))).run_any(k); });
    });
    return core::deep_call([&] { return c.run_any(next); });
  });
}

// λx → k (x : xs) and λxs → k (x : xs), for some and many.
template <class A>
using L = Data::List::List<A>;

// The shape of some and many, with Or the underlying choice:
//   some v = k ↦ v (λx → (some v) (λxs → k (x : xs)) <!> k [x])
//   many v = k ↦ v (λx → (many v) (λxs → k (x : xs))) <!> k []
// Operands of the choice are deferred runs.
template <class M, class Or>
struct SomeMany {
  template <class A>
  static Codensity<M, L<A>> some(Codensity<M, A> v) {
    return codensity<M, L<A>>([v](const Fn<L<A>, App<M, Any>>& k) {
      return v.run_any(Fn<A, App<M, Any>>([v, k](Lazy<A> x) {
        return Or::orElse(run_later(some(v), consing(x, k)),
                          App<M, Any>(k.defer(Lazy<L<A>>(L<A>::cons(x, L<A>())))));
      }));
    });
  }
  template <class A>
  static Codensity<M, L<A>> many(Codensity<M, A> v) {
    return codensity<M, L<A>>([v](const Fn<L<A>, App<M, Any>>& k) {
      return Or::orElse(
          later<M>([v, k] {
            return v.run_any(Fn<A, App<M, Any>>([v, k](Lazy<A> x) { return many(v).run_any(consing(x, k)); }));
          }),
          App<M, Any>(k.defer(Lazy<L<A>>(L<A>()))));
    });
  }

 private:
  template <class A>
  static Fn<L<A>, App<M, Any>> consing(Lazy<A> x, Fn<L<A>, App<M, Any>> k) {
    return Fn<L<A>, App<M, Any>>([x = std::move(x), k = std::move(k)](Lazy<L<A>> xs) {
      return k.call(Lazy<L<A>>(L<A>::cons(x, L<A>(std::move(xs)))));
    });
  }
};

template <class M>
struct UnderlyingAlt {
  static App<M, Any> orElse(App<M, Any> a, App<M, Any> b) {
    return Data::Functor::Alt::Alt<M>::alt(std::move(a), std::move(b));
  }
};
template <class M>
struct UnderlyingAlternative {
  static App<M, Any> orElse(App<M, Any> a, App<M, Any> b) {
    return Control::Applicative::Alternative<M>::orElse(std::move(a), std::move(b));
  }
};

}  // namespace detail

// lowerCodensity c = c pure
template <class M, class A>
  requires Control::Applicative::IsApplicative<M>
App<M, A> lowerCodensity(const Codensity<M, A>& c) {
  return c.run(detail::pure_of<M, A>());
}

// reset c = lift (lowerCodensity c): k ↦ x >>= k with x = c pure, shared.
template <class M, class A>
  requires Control::Monad::IsMonad<M>
Codensity<M, A> reset(Codensity<M, A> c) {
  App<M, A> x(core::delay<App<M, A>>([c = std::move(c)] { return lowerCodensity(c); }));
  return detail::bound<M, A>(std::move(x));
}

// shift<M, A>(f) = k ↦ (f k) pure, for a generic function f that turns a
// continuation k : Fn<A, App<M, B>> into a Codensity<M, B>, for every B:
//   shift<MaybeF, long>([](auto k) { return lift<MaybeF>(k.call(1L)); })
// (a C++ generic callable, called at a hidden type of its own; instance
// code may take k : Fn<A, App<M, core::Any>> and return a Codensity<M, core::Any>).
template <class M, class A, class S>
  requires Control::Applicative::IsApplicative<M>
Codensity<M, A> shift(S f) {
  using Hd = Erased::Hidden;
  return codensity<M, A>([f = std::move(f)](const Fn<A, App<M, Any>>& k) -> App<M, Any> {
    if constexpr (std::is_invocable_v<const S&, Fn<A, App<M, Hd>>>) {
      Codensity<M, Hd> inner = f(k.template retype<A, App<M, Hd>>());
      return Codensity<M, Any>(std::move(inner).take_cell()).run_any(detail::pure_of<M, Any>());
    } else {
      Codensity<M, Any> inner = f(k);
      return inner.run_any(detail::pure_of<M, Any>());
    }
  });
}

// wrapCodensity<M>(f) = k ↦ f (k ()), for a generic function f : M x -> M x
// (called at a hidden type of its own, or at core::Any).
template <class M, class S>
Codensity<M, std::monostate> wrapCodensity(S f) {
  using Hd = Erased::Hidden;
  return codensity<M, std::monostate>([f = std::move(f)](const Fn<std::monostate, App<M, Any>>& k) {
    return Erased::apply_natural<App<M, Hd>, App<M, Hd>, App<M, Any>>(
        f, App<M, Any>(k.defer(Lazy<std::monostate>(std::monostate{}))));
  });
}

// lift<M>(x) = k ↦ x >>= k (MonadTrans); x is shared by every run.
template <class M, class MA>
  requires Control::Monad::IsMonad<M>
Codensity<M, core::ElemOf<MA>> lift(MA x) {
  return detail::bound<M, core::ElemOf<MA>>(App<M, core::ElemOf<MA>>(std::move(x)));
}

// ---------------------------------------------------------------------------
// Conversions

// codensityToAdjunction c = c unit, for an adjunction F ⊣ G (F defaults to
// G's left adjoint).
template <class F = Erased::FromValue, class G, class A,
          class L = std::conditional_t<std::is_same_v<F, Erased::FromValue>,
                                       Data::Functor::Adjunction::LeftOf<G>, F>>
  requires Data::Functor::Adjunction::IsAdjunction<L, G>
App<G, App<L, A>> codensityToAdjunction(const Codensity<G, A>& c) {
  using Adj = Data::Functor::Adjunction::Adjunction<L, G>;
  return c.run(Fn<A, App<G, App<L, A>>>([](Lazy<A> a) { return Adj::unit(std::move(a)); }));
}

// adjunctionToCodensity<G>(x) = k ↦ fmap (rightAdjunct k) x, with G's
// Functor reached through its Representable record.
template <class G, class GFA, class FA = core::ElemOf<GFA>, class F = core::TagOf<FA>,
          class A = core::ElemOf<FA>>
  requires Data::Functor::Adjunction::IsAdjunction<F, G>
Codensity<G, A> adjunctionToCodensity(GFA x) {
  using Adj = Data::Functor::Adjunction::Adjunction<F, G>;
  using FG = typename Data::Functor::Adjunction::RightFunctor<G>::type;
  return codensity<G, A>([x = App<G, FA>(std::move(x))](const Fn<A, App<G, Any>>& k) {
    return FG::fmap(Adj::rightAdjunct(k), x);
  });
}

// codensityToComposedRep c = c (λa → tabulate (λr → (r, a)))
template <class G, class A>
  requires Data::Functor::Rep::IsRepresentable<G>
App<G, Data::Tuple::Pair<Data::Functor::Rep::Rep<G>, A>> codensityToComposedRep(const Codensity<G, A>& c) {
  return c.run(Data::Functor::Kan::Ran::positioned<G, A>());
}

// composedRepToCodensity<G>(x) = k ↦ fmap (λp → index (k (snd p)) (fst p)) x;
// each pair is taken apart when its element is demanded.
template <class G, class GP, class P = core::ElemOf<GP>, class A = core::ElemOf<P>>
  requires Data::Functor::Rep::IsRepresentable<G>
Codensity<G, A> composedRepToCodensity(GP x) {
  using E = Data::Functor::Rep::Rep<G>;
  using R = Data::Functor::Rep::Representable<G>;
  using FG = typename Data::Functor::Adjunction::RightFunctor<G>::type;
  return codensity<G, A>([x = App<G, P>(std::move(x))](const Fn<A, App<G, Any>>& k) {
    return FG::fmap(Fn<P, Any>([k](Lazy<P> p) {
                      return core::delay<Any>([k, p] {
                        P q(p);
                        return R::index(App<G, Any>(k.call(Data::Tuple::snd(q)))).call(Lazy<E>(Data::Tuple::fst(q)));
                      });
                    }),
                    x);
  });
}

// codensityToRan / ranToCodensity: the same callable, re-wrapped; neither
// runs nor forces it.
template <class M, class A>
Data::Functor::Kan::Ran::Ran<M, M, A> codensityToRan(const Codensity<M, A>& c) {
  return Data::Functor::Kan::Ran::Ran<M, M, A>(c.cell_ref());
}
template <class M, class A>
Codensity<M, A> ranToCodensity(const Data::Functor::Kan::Ran::Ran<M, M, A>& r) {
  return Codensity<M, A>(r.cell_ref());
}

// ---------------------------------------------------------------------------
// improve

// The records a program generic in its monad receives: those of a monad N
// with a MonadFree<F, N> instance, and shorthands for their operations.
//   value<A>          N's values, App<N, A>
//   pure(a), bind(m, k), then(m, n), fmap(f, m)     N's Monad (and Functor)
//   wrap(layer)       MonadFree<F, N>::wrap, layer : App<F, value<A>>
//   liftF(x)          wrap (fmap pure x), x : App<F, A>
template <class F, class N>
struct MonadFreeRecords {
  using tag = N;
  using functor = Data::Functor::Functor<N>;
  using monad = Control::Monad::Monad<N>;
  using monad_free = Control::Monad::Free::Class::MonadFree<F, N>;
  template <class A>
  using value = App<N, A>;

  template <class A>
  static value<A> pure(Lazy<A> a) {
    return monad::return_(std::move(a));
  }
  template <class A, class B>
  static value<B> bind(value<A> m, Fn<A, value<B>> k) {
    return monad::bind(std::move(m), std::move(k));
  }
  template <class A, class B>
  static value<B> then(value<A> m, value<B> n) {
    return monad::then(std::move(m), std::move(n));
  }
  template <class A, class B>
  static value<B> fmap(Fn<A, B> f, value<A> m) {
    return functor::fmap(std::move(f), std::move(m));
  }
  template <class FM>
  static core::ElemOf<FM> wrap(FM layer) {
    return monad_free::wrap(std::move(layer));
  }
  template <class FA>
  static value<core::ElemOf<FA>> liftF(FA x) {
    using A = core::ElemOf<FA>;
    return monad_free::wrap(Data::Functor::Functor<F>::fmap(
        Fn<A, value<A>>([](Lazy<A> a) { return monad::return_(std::move(a)); }), std::move(x)));
  }
};

// improve<F>(program): runs program at N = Codensity (Free F), where each
// wrap maps the continuation into the layer, and lowers the result once
// with the continuation Pure.  program(r) receives
// MonadFreeRecords<F, N>{} and returns an App<N, A>; see the example at
// the top of this header.
template <class F, class Program,
          class CA = std::invoke_result_t<const Program&, MonadFreeRecords<F, CodensityF<Control::Monad::Free::FreeF<F>>>>>
  requires Data::Functor::IsFunctor<F>
Control::Monad::Free::Free<F, core::ElemOf<CA>> improve(const Program& program) {
  using Fr = Control::Monad::Free::FreeF<F>;
  using A = core::ElemOf<CA>;
  Codensity<Fr, A> c = program(MonadFreeRecords<F, CodensityF<Fr>>{});
  return c.run(Fn<A, Control::Monad::Free::Free<F, A>>(
      [](Lazy<A> a) { return Control::Monad::Free::Free<F, A>::pure(std::move(a)); }));
}

}  // namespace Control::Monad::Codensity

// The instance code below names the namespace through this alias.
namespace CodensityNs = ::Control::Monad::Codensity;

// ---------------------------------------------------------------------------
// Functor, Apply, Applicative, Monad: nothing of M is needed.

template <class M>
struct Data::Functor::Functor<CodensityNs::CodensityF<M>> {
  template <class A>
  using C = CodensityNs::Codensity<M, A>;
  // fmap f c = k ↦ c (k ∘ f): one composition.
  template <class A, class B>
  static C<B> fmap(Fn<A, B> f, C<A> c) {
    return c.map(f);
  }
  // a <$ c = k ↦ c (λ_ → k a)
  template <class A, class B>
  static C<A> replace(Lazy<A> a, C<B> c) {
    return CodensityNs::codensity<M, A>([a = std::move(a), c = std::move(c)](const Fn<A, App<M, core::Any>>& k) {
      return c.run_any(core::const_<B>(k.defer(a)));
    });
  }
};

namespace Control::Monad::Codensity::detail {

// The sequencing shared by Apply and Applicative.
template <class M>
struct Sequencing {
  template <class A>
  using C = Codensity<M, A>;
  using MAny = App<M, Any>;

  // cf <*> cx = k ↦ cf (λf → cx (λx → k (f x)))
  template <class A, class B>
  static C<B> ap(C<Fn<A, B>> cf, C<A> cx) {
    return codensity<M, B>([cf = std::move(cf), cx = std::move(cx)](const Fn<B, MAny>& k) {
      return cf.run_any(Fn<Fn<A, B>, MAny>([cx, k](Lazy<Fn<A, B>> f) {
        Fn<A, B> g([f](Lazy<A> x) { return f.force().call(std::move(x)); });
        return cx.run_any(core::compose(k, g));
      }));
    });
  }
  // liftA2 f c d = k ↦ c (λa → d (λb → k (f a b))), f a once per a.
  template <class A, class B, class D>
  static C<D> liftA2(Fn<A, Fn<B, D>> f, C<A> c, C<B> d) {
    return codensity<M, D>([f = std::move(f), c = std::move(c), d = std::move(d)](const Fn<D, MAny>& k) {
      return c.run_any(Fn<A, MAny>([f, d, k](Lazy<A> a) {
        Lazy<Fn<B, D>> fa = f.defer(std::move(a));
        Fn<B, D> g([fa](Lazy<B> b) { return fa.force().call(std::move(b)); });
        return d.run_any(core::compose(k, g));
      }));
    });
  }
  // c *> d = k ↦ c (λ_ → d k)
  template <class A, class B>
  static C<B> seqR(C<A> c, C<B> d) {
    return codensity<M, B>([c = std::move(c), d = std::move(d)](const Fn<B, MAny>& k) {
      return c.run_any(Fn<A, MAny>([d, k](Lazy<A>) { return d.run_any(k); }));
    });
  }
  // c <* d = k ↦ c (λa → d (λ_ → k a))
  template <class A, class B>
  static C<A> seqL(C<A> c, C<B> d) {
    return codensity<M, A>([c = std::move(c), d = std::move(d)](const Fn<A, MAny>& k) {
      return c.run_any(Fn<A, MAny>([d, k](Lazy<A> a) { return d.run_any(core::const_<B>(k.defer(std::move(a)))); }));
    });
  }
};

}  // namespace Control::Monad::Codensity::detail

template <class M>
struct Data::Functor::Apply::Apply<CodensityNs::CodensityF<M>> {
  using functor = Data::Functor::Functor<CodensityNs::CodensityF<M>>;
  using Seq = CodensityNs::detail::Sequencing<M>;
  template <class A, class B>
  static CodensityNs::Codensity<M, B> apply(CodensityNs::Codensity<M, Fn<A, B>> cf, CodensityNs::Codensity<M, A> cx) {
    return Seq::ap(std::move(cf), std::move(cx));
  }
  template <class A, class B>
  static CodensityNs::Codensity<M, B> applyR(CodensityNs::Codensity<M, A> c, CodensityNs::Codensity<M, B> d) {
    return Seq::seqR(std::move(c), std::move(d));
  }
  template <class A, class B>
  static CodensityNs::Codensity<M, A> applyL(CodensityNs::Codensity<M, A> c, CodensityNs::Codensity<M, B> d) {
    return Seq::seqL(std::move(c), std::move(d));
  }
  template <class A, class B, class D>
  static CodensityNs::Codensity<M, D> liftF2(Fn<A, Fn<B, D>> f, CodensityNs::Codensity<M, A> c,
                                             CodensityNs::Codensity<M, B> d) {
    return Seq::liftA2(std::move(f), std::move(c), std::move(d));
  }
};

template <class M>
struct Control::Applicative::Applicative<CodensityNs::CodensityF<M>> : CodensityNs::detail::Sequencing<M> {
  using functor = Data::Functor::Functor<CodensityNs::CodensityF<M>>;
  // pure a = k ↦ k a
  template <class A>
  static CodensityNs::Codensity<M, A> pure(Lazy<A> a) {
    return CodensityNs::codensity<M, A>(
        [a = std::move(a)](const Fn<A, App<M, core::Any>>& k) { return App<M, core::Any>(k.call(a)); });
  }
};

template <class M>
struct Control::Monad::Monad<CodensityNs::CodensityF<M>> {
  using applicative = Control::Applicative::Applicative<CodensityNs::CodensityF<M>>;
  template <class A>
  using C = CodensityNs::Codensity<M, A>;
  // c >>= f = k ↦ c (λa → f a k)
  template <class A, class B>
  static C<B> bind(C<A> c, Fn<A, C<B>> f) {
    return CodensityNs::detail::bind(std::move(c), std::move(f));
  }
  // c >> d = k ↦ c (λ_ → d k)
  template <class A, class B>
  static C<B> then(C<A> c, C<B> d) {
    return CodensityNs::detail::bind(std::move(c), core::const_<A>(Lazy<C<B>>(std::move(d))));
  }
  template <class A>
  static C<A> return_(Lazy<A> a) {
    return applicative::pure(std::move(a));
  }
};

// ---------------------------------------------------------------------------
// Lifting: MonadTrans, MonadIO, MonadFail

template <>
struct Control::Monad::Trans::Class::MonadTrans<CodensityNs::CodensityT> {
  // lift x = k ↦ x >>= k
  template <class M, class A>
    requires Control::Monad::IsMonad<M>
  static CodensityNs::Codensity<M, A> lift(core::App<M, A> x) {
    return CodensityNs::detail::bound<M, A>(std::move(x));
  }
};

template <class M>
  requires Control::Monad::IO::Class::IsMonadIO<M>
struct Control::Monad::IO::Class::MonadIO<CodensityNs::CodensityF<M>> {
  using monad = Control::Monad::Monad<CodensityNs::CodensityF<M>>;
  // liftIO io = k ↦ liftIO io >>= k; the lifted action is shared.
  template <class A>
  static CodensityNs::Codensity<M, A> liftIO(System::IO::IO<A> io) {
    App<M, A> x(core::delay<App<M, A>>([io = std::move(io)] { return MonadIO<M>::liftIO(io); }));
    return CodensityNs::detail::bound<M, A>(std::move(x));
  }
};

template <class M>
  requires Control::Monad::Fail::IsMonadFail<M>
struct Control::Monad::Fail::MonadFail<CodensityNs::CodensityF<M>> {
  using monad = Control::Monad::Monad<CodensityNs::CodensityF<M>>;
  // fail s = k ↦ fail s: k is never called; each run fails anew.
  template <class A>
  static CodensityNs::Codensity<M, A> fail(const std::string& message) {
    return CodensityNs::codensity<M, A>(
        [message](const Fn<A, App<M, core::Any>>&) { return MonadFail<M>::template fail<core::Any>(message); });
  }
};

// ---------------------------------------------------------------------------
// Choice: Alt, Plus, Alternative, MonadPlus

template <class M>
  requires Data::Functor::Alt::IsAlt<M>
struct Data::Functor::Alt::Alt<CodensityNs::CodensityF<M>> {
  using functor = Data::Functor::Functor<CodensityNs::CodensityF<M>>;
  using SM = CodensityNs::detail::SomeMany<M, CodensityNs::detail::UnderlyingAlt<M>>;
  // c <!> d = k ↦ c k <!> d k
  template <class A>
  static CodensityNs::Codensity<M, A> alt(CodensityNs::Codensity<M, A> c, CodensityNs::Codensity<M, A> d) {
    return CodensityNs::codensity<M, A>([c = std::move(c), d = std::move(d)](const Fn<A, App<M, core::Any>>& k) {
      return Alt<M>::alt(CodensityNs::detail::run_later(c, k), CodensityNs::detail::run_later(d, k));
    });
  }
  // The Applicative record the class passes is not used: some and many
  // recurse through Codensity directly.
  template <class Ap = void, class A>
  static CodensityNs::Codensity<M, Data::List::List<A>> some(CodensityNs::Codensity<M, A> v) {
    return SM::some(std::move(v));
  }
  template <class Ap = void, class A>
  static CodensityNs::Codensity<M, Data::List::List<A>> many(CodensityNs::Codensity<M, A> v) {
    return SM::many(std::move(v));
  }
};

template <class M>
  requires Data::Functor::Plus::IsPlus<M>
struct Data::Functor::Plus::Plus<CodensityNs::CodensityF<M>> {
  using alt = Data::Functor::Alt::Alt<CodensityNs::CodensityF<M>>;
  // zero = k ↦ z, z the underlying zero, shared.
  template <class A>
  static CodensityNs::Codensity<M, A> zero() {
    return CodensityNs::detail::constant<M, A>(
        CodensityNs::detail::later<M>([] { return Plus<M>::template zero<core::Any>(); }));
  }
};

template <class M>
  requires Control::Applicative::IsAlternative<M>
struct Control::Applicative::Alternative<CodensityNs::CodensityF<M>> {
  using applicative = Applicative<CodensityNs::CodensityF<M>>;
  using SM = CodensityNs::detail::SomeMany<M, CodensityNs::detail::UnderlyingAlternative<M>>;
  // empty = k ↦ e, e the underlying empty, shared.
  template <class A>
  static CodensityNs::Codensity<M, A> empty() {
    return CodensityNs::detail::constant<M, A>(
        CodensityNs::detail::later<M>([] { return Alternative<M>::template empty<core::Any>(); }));
  }
  // c <|> d = k ↦ c k <|> d k
  template <class A>
  static CodensityNs::Codensity<M, A> orElse(CodensityNs::Codensity<M, A> c, CodensityNs::Codensity<M, A> d) {
    return CodensityNs::codensity<M, A>([c = std::move(c), d = std::move(d)](const Fn<A, App<M, core::Any>>& k) {
      return Alternative<M>::orElse(CodensityNs::detail::run_later(c, k), CodensityNs::detail::run_later(d, k));
    });
  }
  template <class A>
  static CodensityNs::Codensity<M, Data::List::List<A>> some(CodensityNs::Codensity<M, A> v) {
    return SM::some(std::move(v));
  }
  template <class A>
  static CodensityNs::Codensity<M, Data::List::List<A>> many(CodensityNs::Codensity<M, A> v) {
    return SM::many(std::move(v));
  }
};

template <class M>
  requires Control::Applicative::IsAlternative<M>
struct Control::Monad::MonadPlus<CodensityNs::CodensityF<M>> {
  using alternative = Control::Applicative::Alternative<CodensityNs::CodensityF<M>>;
  using monad = Monad<CodensityNs::CodensityF<M>>;
  template <class A>
  static CodensityNs::Codensity<M, A> mzero() {
    return alternative::template empty<A>();
  }
  template <class A>
  static CodensityNs::Codensity<M, A> mplus(CodensityNs::Codensity<M, A> c, CodensityNs::Codensity<M, A> d) {
    return alternative::orElse(std::move(c), std::move(d));
  }
};

// ---------------------------------------------------------------------------
// MonadFree, MonadReader, MonadState

template <class G, class M>
  requires Data::Functor::IsFunctor<G> && Control::Monad::Free::Class::IsMonadFree<G, M>
struct Control::Monad::Free::Class::MonadFree<G, CodensityNs::CodensityF<M>> {
  using monad = Control::Monad::Monad<CodensityNs::CodensityF<M>>;
  // wrap t = k ↦ wrap (fmap (λc → c k) t): the layer with every inner
  // Codensity run with k.
  template <class A>
  static CodensityNs::Codensity<M, A> wrap(core::App<G, CodensityNs::Codensity<M, A>> t) {
    using C = CodensityNs::Codensity<M, A>;
    return CodensityNs::codensity<M, A>([t = std::move(t)](const Fn<A, App<M, core::Any>>& k) {
      return MonadFree<G, M>::wrap(Data::Functor::Functor<G>::fmap(
          Fn<C, App<M, core::Any>>([k](const C& c) { return c.run_any(k); }), t));
    });
  }
};

template <class R, class M>
  requires Control::Monad::Reader::Class::IsMonadReader<R, M>
struct Control::Monad::Reader::Class::MonadReader<R, CodensityNs::CodensityF<M>> {
  using monad = Control::Monad::Monad<CodensityNs::CodensityF<M>>;
  using Under = MonadReader<R, M>;
  using Mo = Control::Monad::Monad<M>;
  template <class A>
  using C = CodensityNs::Codensity<M, A>;
  using MAny = App<M, core::Any>;

  // ask = k ↦ ask >>= k, the underlying ask shared.
  static C<R> ask() {
    App<M, R> x(core::delay<App<M, R>>([] { return Under::ask(); }));
    return CodensityNs::detail::bound<M, R>(std::move(x));
  }
  // local f c = k ↦ ask >>= (λr → local f (c (λx → local (const r) (k x)))):
  // f applies to what c itself does; the continuation runs under the
  // environment r that was current before.
  template <class A>
  static C<A> local(Fn<R, R> f, C<A> c) {
    return CodensityNs::codensity<M, A>([f = std::move(f), c = std::move(c)](const Fn<A, MAny>& k) {
      return Mo::bind(Under::ask(), Fn<R, MAny>([f, c, k](Lazy<R> r) {
                        Fn<A, MAny> back([r, k](Lazy<A> x) {
                          return Under::local(core::const_<R>(r), MAny(k.call(std::move(x))));
                        });
                        return Under::local(f, c.run_any(back));
                      }));
    });
  }
  // reader f = k ↦ ask >>= (λr → k (f r))
  template <class A>
  static C<A> reader(Fn<R, A> f) {
    return CodensityNs::codensity<M, A>([f = std::move(f)](const Fn<A, MAny>& k) {
      return Mo::bind(Under::ask(), core::compose(k, f));
    });
  }
};

// State over a reader: the state is the underlying environment, and put
// continues under local (const s), so a later get sees the last put by the
// nesting of local, with no mutable state.
template <class S, class M>
  requires Control::Monad::Reader::Class::IsMonadReader<S, M>
struct Control::Monad::State::Class::MonadState<S, CodensityNs::CodensityF<M>> {
  using monad = Control::Monad::Monad<CodensityNs::CodensityF<M>>;
  using Under = Control::Monad::Reader::Class::MonadReader<S, M>;
  using Mo = Control::Monad::Monad<M>;
  template <class A>
  using C = CodensityNs::Codensity<M, A>;
  using MAny = App<M, core::Any>;

  // get = k ↦ ask >>= k, the underlying ask shared.
  static C<S> get() {
    App<M, S> x(core::delay<App<M, S>>([] { return Under::ask(); }));
    return CodensityNs::detail::bound<M, S>(std::move(x));
  }
  // put s = k ↦ local (const s) (k ())
  static C<std::monostate> put(Lazy<S> s) {
    return CodensityNs::codensity<M, std::monostate>([s = std::move(s)](const Fn<std::monostate, MAny>& k) {
      return Under::local(core::const_<S>(s), MAny(k.call(Lazy<std::monostate>(std::monostate{}))));
    });
  }
  // state f = k ↦ ask >>= (λs → local (const s') (k a)), (a, s') = f s
  // computed once per run, its components selected when demanded.
  template <class A>
  static C<A> state(Fn<S, Data::Tuple::Pair<A, S>> f) {
    using P = Data::Tuple::Pair<A, S>;
    return CodensityNs::codensity<M, A>([f = std::move(f)](const Fn<A, MAny>& k) {
      return Mo::bind(Under::ask(), Fn<S, MAny>([f, k](Lazy<S> s) {
                        Lazy<P> p = f.defer(std::move(s));
                        Lazy<A> a = core::delay<A>([p] { return Data::Tuple::fst(p.force()); });
                        Lazy<S> s2 = core::delay<S>([p] { return Data::Tuple::snd(p.force()); });
                        return Under::local(core::const_<S>(s2), MAny(k.call(a)));
                      }));
    });
  }
};
