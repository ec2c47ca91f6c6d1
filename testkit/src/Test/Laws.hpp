// Law harnesses: each checks one class's laws for any instance on sample
// values.  Values are compared by their descriptions (Test::Laws::Describe<T>,
// specialised by a test for its own types), so a failure prints both sides.
// Functions are described by their results at sample points
// (Test::Laws::Points<A>), i.e. compared extensionally.  Test/Laws/Classes.hpp
// has the harnesses of folding, traversing, comparing and text.
//
//   namespace Laws = Test::Laws;
//   Laws::functor<F>(xs, f, g, b);
//   Laws::applicative<F>(xs, as, fs, gs, f);
//   Laws::monad<F>(xs, as, fs, k, h);
//   ...
//   Laws::semigroup<T>(xs);   Laws::monoid<T>(xs);
//
// Every sample is total: the laws are about results, laziness is tested
// separately.
#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "Control/Applicative.hpp"
#include "Control/Comonad.hpp"
#include "Control/Monad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Alt.hpp"
#include "Data/Functor/Apply.hpp"
#include "Data/Functor/Bind.hpp"
#include "Data/Functor/Extend.hpp"
#include "Data/Functor/Plus.hpp"
#include "Data/List.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Test/Kit.hpp"

namespace Test::Laws {

using core::App;
using core::Fn;
using core::Lazy;

using Test::Kit::value;

// The text a value is compared by.  Specialise for the types under test.
template <class T>
struct Describe;

// Looks up the Describe specialisation for T. A type with no specialisation fails to compile here,
// so every sample type a harness sees needs one.
template <class T>
std::string describe(const T& x) {
  // Every law compares two of these strings, so two values count as equal exactly when their
  // descriptions match.
  return Describe<T>::of(x);
}

// Covers every integral type except bool, which has its own specialisation below. Without the
// exclusion, bool would match both.
template <class T>
  requires(std::integral<T> && !std::same_as<T, bool>)
struct Describe<T> {
  // A long of -3 is described as "-3".
  static std::string of(T x) { return std::to_string(x); }
};
template <>
struct Describe<bool> {
  // Spelled with capitals, so a Maybe Bool sample reads like the Haskell form.
  static std::string of(bool x) { return x ? "True" : "False"; }
};
template <>
struct Describe<std::string> {
  // The quotes keep "" visible as a value. The string ab is described as "\"ab\"".
  static std::string of(const std::string& x) { return '"' + x + '"'; }
};
// Lists are described element by element, so the list's own equality is never used.
template <class A>
struct Describe<Data::List::List<A>> {
  // Walks the list front to back and builds the text left to right.
  static std::string of(const Data::List::List<A>& xs) {
    std::string out = "[";
    // A comma goes before every element except the first. A list of 1 and 2 gives "[1,2]", and the
    // empty list gives "[]".
    bool first = true;
    for (auto it = xs.begin(); it != xs.end(); ++it) {
      if (!first) out += ',';
      first = false;
      // Each element is forced with value before it is described, so describing a list forces all
      // of it.
      out += describe(value(*it));
    }
    return out + "]";
  }
};

// Sample arguments at which functions are compared.
template <class A>
struct Points;
// These points decide which functions count as equal: two functions that agree on -3, 0, 1 and 7
// are reported as the same.
template <>
struct Points<long> {
  static std::vector<long> values() { return {-3, 0, 1, 7}; }
};
template <>
struct Points<std::string> {
  // Only the empty string and a two-character string are probed.
  static std::vector<std::string> values() { return {"", "ab"}; }
};

// Describes a function by a table of its results at the Points of its argument type. Fn<A, B> can
// only be described when Points<A> exists.
template <class A, class B>
struct Describe<Fn<A, B>> {
  static std::string of(const Fn<A, B>& f) {
    std::string out = "{";
    // A function of long that adds one is described as "{-3->-2;0->1;1->2;7->8;}". Each result is
    // forced through value, so a function that fails at a sample point fails the description.
    for (const A& a : Points<A>::values()) out += describe(a) + "->" + describe(value(f.call(a))) + ";";
    return out + "}";
  }
};

// The kit's counting list, described by its elements.
template <class A>
struct Describe<Test::Kit::Counting<A>> {
  // Delegates to the description of x.values(), so a Counting wrapper and the same values
  // described directly produce the same text.
  static std::string of(const Test::Kit::Counting<A>& x) { return describe(x.values()); }
};

// Describes both sides and compares the strings. The law's text goes into the failure message, and
// both descriptions are printed on a mismatch.
#define LAWS_EXPECT_SAME(law, lhs, rhs) \
  EXPECT_EQ(::Test::Laws::describe(lhs), ::Test::Laws::describe(rhs)) << "law: " << (law)

// ---------------------------------------------------------------------------
// Function helpers for the laws

// (.) curried: \g f -> g . f
template <class A, class B, class C>
Fn<Fn<B, C>, Fn<Fn<A, B>, Fn<A, C>>> dot() {
  // The outer Fn takes g and returns a function waiting for f. This matches the shape pure (.) <*>
  // g <*> u needs, where g is applied first.
  return Fn<Fn<B, C>, Fn<Fn<A, B>, Fn<A, C>>>([](const Fn<B, C>& g) {
    // g is captured by value, so the inner function outlives the outer call.
    return Fn<Fn<A, B>, Fn<A, C>>([g](const Fn<A, B>& f) { return core::compose(g, f); });
  });
}

// ($ a): \u -> u a
template <class A, class B>
Fn<Fn<A, B>, B> apply_to(Lazy<A> a) {
  // Captures the Lazy handle a, so u.call receives a without forcing it.
  return Fn<Fn<A, B>, B>([a](const Fn<A, B>& u) { return u.call(a); });
}

// \a u -> u a
template <class A, class B>
Fn<A, Fn<Fn<A, B>, B>> flip_apply() {
  // Builds apply_to for each a. Used as the binary function in liftA2 and <.>, it turns a sample
  // of A and a sample of Fn<A, B> into a sample of B.
  return Fn<A, Fn<Fn<A, B>, B>>([](Lazy<A> a) { return apply_to<A, B>(a); });
}

// ---------------------------------------------------------------------------
// Functor: fmap id = id;  fmap (g . f) = fmap g . fmap f;  b <$ x = fmap (const b) x

template <class F, class A, class B, class C>
void functor(const std::vector<App<F, A>>& xs, Fn<A, B> f, Fn<B, C> g, Lazy<B> b) {
  using Fu = Data::Functor::Functor<F>;
  // Each sample gets a trace with its description, so a failing law names the x it failed on.
  for (const auto& x : xs) {
    SCOPED_TRACE(describe(x));
    // core::id is compared against x itself, and the descriptions must match exactly.
    LAWS_EXPECT_SAME("fmap id = id", Fu::fmap(core::id<A>(), x), x);
    LAWS_EXPECT_SAME("fmap (g . f) = fmap g . fmap f", Fu::fmap(core::compose(g, f), x),
                     Fu::fmap(g, Fu::fmap(f, x)));
    // replace is checked against an fmap of a constant, so b's description must appear wherever an
    // element did.
    LAWS_EXPECT_SAME("b <$ x = fmap (const b) x", Fu::replace(b, x),
                     Fu::fmap(core::const_<A>(b), x));
  }
}

// ---------------------------------------------------------------------------
// Applicative

template <class F, class A, class B, class C>
void applicative(const std::vector<App<F, A>>& xs, const std::vector<Lazy<A>>& as,
                 const std::vector<App<F, Fn<A, B>>>& fs, const std::vector<App<F, Fn<B, C>>>& gs,
                 Fn<A, B> f) {
  using Ap = Control::Applicative::Applicative<F>;
  using Fu = Data::Functor::Functor<F>;
  // The laws involving x run over xs and, nested inside it, fs and gs, so the composition law runs
  // |xs| * |fs| * |gs| times.
  for (const auto& x : xs) {
    SCOPED_TRACE(describe(x));
    // The identity function is wrapped in a Lazy because pure takes a lazy element.
    LAWS_EXPECT_SAME("pure id <*> x = x", Ap::ap(Ap::pure(Lazy<Fn<A, A>>(core::id<A>())), x), x);
    LAWS_EXPECT_SAME("fmap f x = pure f <*> x", Fu::fmap(f, x),
                     Ap::ap(Ap::pure(Lazy<Fn<A, B>>(f)), x));
    for (const auto& u : fs) {
      SCOPED_TRACE(describe(u));
      // flip_apply gives liftA2 a function that applies each u element to each x element. The law
      // then checks liftA2 against fmap followed by ap.
      LAWS_EXPECT_SAME("liftA2 h x u = fmap h x <*> u", Ap::liftA2(flip_apply<A, B>(), x, u),
                       Ap::ap(Fu::fmap(flip_apply<A, B>(), x), u));
      LAWS_EXPECT_SAME("x *> u = (id <$ x) <*> u", Ap::seqR(x, u),
                       Ap::ap(Fu::replace(Lazy<Fn<Fn<A, B>, Fn<A, B>>>(core::id<Fn<A, B>>()), x), u));
      LAWS_EXPECT_SAME("x <* u = liftA2 const x u", Ap::seqL(x, u),
                       Ap::liftA2(Fn<A, Fn<Fn<A, B>, A>>(
                                      [](Lazy<A> a) { return core::const_<Fn<A, B>>(a); }),
                                  x, u));
      for (const auto& g : gs) {
        SCOPED_TRACE(describe(g));
        LAWS_EXPECT_SAME("pure (.) <*> g <*> u <*> x = g <*> (u <*> x)",
                         Ap::ap(Ap::ap(Ap::ap(Ap::pure(Lazy<Fn<Fn<B, C>, Fn<Fn<A, B>, Fn<A, C>>>>(
                                                           dot<A, B, C>())),
                                              g),
                                       u),
                                x),
                         Ap::ap(g, Ap::ap(u, x)));
      }
    }
  }
  // The homomorphism and interchange laws need plain values rather than structures, so they loop
  // over as instead of xs.
  for (const auto& a : as) {
    SCOPED_TRACE(describe(value(a)));
    LAWS_EXPECT_SAME("pure f <*> pure a = pure (f a)",
                     Ap::ap(Ap::pure(Lazy<Fn<A, B>>(f)), Ap::pure(a)), Ap::pure(f.defer(a)));
    for (const auto& u : fs) {
      SCOPED_TRACE(describe(u));
      LAWS_EXPECT_SAME("u <*> pure a = pure ($ a) <*> u", Ap::ap(u, Ap::pure(a)),
                       Ap::ap(Ap::pure(Lazy<Fn<Fn<A, B>, B>>(apply_to<A, B>(a))), u));
    }
  }
}

// ---------------------------------------------------------------------------
// Monad

template <class F, class A, class B, class C>
void monad(const std::vector<App<F, A>>& xs, const std::vector<Lazy<A>>& as,
           const std::vector<App<F, Fn<A, B>>>& fs, Fn<A, App<F, B>> k, Fn<B, App<F, C>> h) {
  using M = Control::Monad::Monad<F>;
  using Ap = Control::Applicative::Applicative<F>;
  // Left identity is checked per value in as, and the right side forces k's result with value so
  // it compares as a structure.
  for (const auto& a : as) {
    SCOPED_TRACE(describe(value(a)));
    LAWS_EXPECT_SAME("return a >>= k = k a", M::bind(M::return_(a), k), value(k.call(a)));
  }
  // ret and k_then_h are built once, before the loop. Their lambdas capture only k and h, not a
  // sample.
  Fn<A, App<F, A>> ret([](Lazy<A> a) { return M::return_(a); });
  // Right-associated bind: for each element a, k a is forced and then bound to h.
  Fn<A, App<F, C>> k_then_h([k, h](Lazy<A> a) { return M::bind(value(k.call(a)), h); });
  for (const auto& x : xs) {
    SCOPED_TRACE(describe(x));
    LAWS_EXPECT_SAME("m >>= return = m", M::bind(x, ret), x);
    LAWS_EXPECT_SAME("(m >>= k) >>= h = m >>= (\\a -> k a >>= h)", M::bind(M::bind(x, k), h),
                     M::bind(x, k_then_h));
    for (const auto& u : fs) {
      SCOPED_TRACE(describe(u));
      // Expresses u <*> m through bind alone. For each function g in u, x is bound to return g a,
      // and the application is delayed with core::delay so g and a are only forced when the result
      // is described.
      Fn<Fn<A, B>, App<F, B>> use([x](Lazy<Fn<A, B>> g) {
        return M::bind(x, Fn<A, App<F, B>>([g](Lazy<A> a) {
                         return M::return_(core::delay<B>([g, a] { return g.force().call(a); }));
                       }));
      });
      LAWS_EXPECT_SAME("u <*> m = u >>= \\g -> m >>= return . g", Ap::ap(u, x), M::bind(u, use));
      LAWS_EXPECT_SAME("m >> u = m >>= const u", M::then(x, u),
                       M::bind(x, core::const_<A>(Lazy<App<F, Fn<A, B>>>(u))));
    }
  }
}

// ---------------------------------------------------------------------------
// Alternative and Alt / Plus: an associative choice with an identity.

template <class F, class A>
void alternative(const std::vector<App<F, A>>& xs) {
  using Al = Control::Applicative::Alternative<F>;
  // The identity laws run per sample. Associativity tries every ordered triple from xs, so n
  // samples give n^3 checks.
  for (const auto& x : xs) {
    SCOPED_TRACE(describe(x));
    // template is needed because Al depends on F and empty is a member template taking the element
    // type.
    LAWS_EXPECT_SAME("empty <|> x = x", Al::orElse(Al::template empty<A>(), x), x);
    LAWS_EXPECT_SAME("x <|> empty = x", Al::orElse(x, Al::template empty<A>()), x);
    for (const auto& y : xs)
      for (const auto& z : xs) {
        LAWS_EXPECT_SAME("(x <|> y) <|> z = x <|> (y <|> z)", Al::orElse(Al::orElse(x, y), z),
                         Al::orElse(x, Al::orElse(y, z)));
      }
  }
}

// The laws of Alt without an identity. plus adds the identity laws for zero.
template <class F, class A, class B>
void alt(const std::vector<App<F, A>>& xs, Fn<A, B> f) {
  using Al = Data::Functor::Alt::Alt<F>;
  using Fu = Data::Functor::Functor<F>;
  for (const auto& x : xs) {
    SCOPED_TRACE(describe(x));
    // Pairs include each x with itself, so alt of a value with itself is covered too.
    for (const auto& y : xs) {
      SCOPED_TRACE(describe(y));
      LAWS_EXPECT_SAME("fmap f (x <!> y) = fmap f x <!> fmap f y", Fu::fmap(f, Al::alt(x, y)),
                       Al::alt(Fu::fmap(f, x), Fu::fmap(f, y)));
      for (const auto& z : xs) {
        // The nested loop over z runs associativity for every ordered triple of samples.
        LAWS_EXPECT_SAME("(x <!> y) <!> z = x <!> (y <!> z)", Al::alt(Al::alt(x, y), z),
                         Al::alt(x, Al::alt(y, z)));
      }
    }
  }
}

// Uses Alt's alt with Plus's zero, so F needs both classes.
template <class F, class A>
void plus(const std::vector<App<F, A>>& xs) {
  using Al = Data::Functor::Alt::Alt<F>;
  using P = Data::Functor::Plus::Plus<F>;
  for (const auto& x : xs) {
    SCOPED_TRACE(describe(x));
    // zero takes its element type explicitly, because nothing else fixes A here.
    LAWS_EXPECT_SAME("zero <!> x = x", Al::alt(P::template zero<A>(), x), x);
    LAWS_EXPECT_SAME("x <!> zero = x", Al::alt(x, P::template zero<A>()), x);
  }
}

// ---------------------------------------------------------------------------
// Apply and Bind.  Where the functor is also Applicative / a Monad, the
// operations must agree with <*> and >>=.

template <class F, class A, class B, class C>
void apply(const std::vector<App<F, A>>& xs, const std::vector<App<F, Fn<A, B>>>& fs,
           const std::vector<App<F, Fn<B, C>>>& gs) {
  using Ap = Data::Functor::Apply::Apply<F>;
  using Fu = Data::Functor::Functor<F>;
  // Mirrors the Applicative composition check with apply and fmap dot in place of pure. It needs
  // no pure, so it fits an Apply that has none.
  for (const auto& x : xs) {
    SCOPED_TRACE(describe(x));
    for (const auto& u : fs) {
      SCOPED_TRACE(describe(u));
      LAWS_EXPECT_SAME("liftF2 h x u = fmap h x <.> u", Ap::liftF2(flip_apply<A, B>(), x, u),
                       Ap::apply(Fu::fmap(flip_apply<A, B>(), x), u));
      // The agreement with <*> only compiles in when F is also Applicative. Otherwise Apply's laws
      // are checked alone.
      if constexpr (Control::Applicative::IsApplicative<F>) {
        LAWS_EXPECT_SAME("u <.> x = u <*> x", Ap::apply(u, x),
                         Control::Applicative::Applicative<F>::ap(u, x));
      }
      for (const auto& g : gs) {
        SCOPED_TRACE(describe(g));
        // fmap dot over g gives a structure of composers, which then takes u and x in turn, like
        // pure (.) <*> g in the Applicative law.
        LAWS_EXPECT_SAME("(.) <$> g <.> u <.> x = g <.> (u <.> x)",
                         Ap::apply(Ap::apply(Fu::fmap(dot<A, B, C>(), g), u), x),
                         Ap::apply(g, Ap::apply(u, x)));
      }
    }
  }
}

// The laws of Bind without return: associativity, and agreement of bindB with join after fmap.
template <class F, class A, class B, class C>
void bind(const std::vector<App<F, A>>& xs, Fn<A, App<F, B>> k, Fn<B, App<F, C>> h) {
  using Bi = Data::Functor::Bind::Bind<F>;
  using Fu = Data::Functor::Functor<F>;
  // Built once, before the loop. For each element a it forces k a and binds the result to h with
  // bindB.
  Fn<A, App<F, C>> k_then_h([k, h](Lazy<A> a) { return Bi::bindB(value(k.call(a)), h); });
  for (const auto& x : xs) {
    SCOPED_TRACE(describe(x));
    LAWS_EXPECT_SAME("(m >>- k) >>- h = m >>- (\\a -> k a >>- h)", Bi::bindB(Bi::bindB(x, k), h),
                     Bi::bindB(x, k_then_h));
    // fmap k gives a structure of structures, and join flattens it. The result must match binding
    // directly.
    LAWS_EXPECT_SAME("join (fmap k m) = m >>- k", Bi::join(Fu::fmap(k, x)), Bi::bindB(x, k));
    // The check against Monad's bind only compiles in when F is a Monad.
    if constexpr (Control::Monad::IsMonad<F>) {
      LAWS_EXPECT_SAME("m >>- k = m >>= k", Bi::bindB(x, k), Control::Monad::Monad<F>::bind(x, k));
    }
  }
}

// ---------------------------------------------------------------------------
// Extend and Comonad.  p and q are co-Kleisli arrows.

template <class F, class A, class B, class C>
void extend(const std::vector<App<F, A>>& ws, Fn<App<F, A>, B> p, Fn<App<F, B>, C> q) {
  using Ex = Data::Functor::Extend::Extend<F>;
  using Fu = Data::Functor::Functor<F>;
  // The samples are whole structures w, because the co-Kleisli arrows p and q read an entire
  // structure.
  for (const auto& w : ws) {
    SCOPED_TRACE(describe(w));
    // duplicated gives a structure of structures, and fmap p then turns each inner structure into
    // a B.
    LAWS_EXPECT_SAME("extended p = fmap p . duplicated", Ex::extended(p, w),
                     Fu::fmap(p, Ex::duplicated(w)));
    LAWS_EXPECT_SAME("extended q . extended p = extended (q . extended p)",
                     Ex::extended(q, Ex::extended(p, w)),
                     Ex::extended(core::compose(q, Fn<App<F, A>, App<F, B>>([p](const App<F, A>& v) {
                                                  return Ex::extended(p, v);
                                                })),
                                  w));
    // The agreement with extend only compiles in when F is also a Comonad.
    if constexpr (Control::Comonad::IsComonad<F>) {
      LAWS_EXPECT_SAME("extended p = extend p", Ex::extended(p, w),
                       Control::Comonad::Comonad<F>::extend(p, w));
    }
  }
}

// The full Comonad laws, using extract. This is the counterpart of extend, which checks Extend
// alone.
template <class F, class A, class B, class C>
void comonad(const std::vector<App<F, A>>& ws, Fn<App<F, A>, B> p, Fn<App<F, B>, C> q) {
  using Co = Control::Comonad::Comonad<F>;
  using Fu = Data::Functor::Functor<F>;
  // extract is wrapped in an Fn so it can be passed to extend as a co-Kleisli arrow.
  Fn<App<F, A>, A> extract([](const App<F, A>& w) { return Co::extract(w); });
  for (const auto& w : ws) {
    SCOPED_TRACE(describe(w));
    LAWS_EXPECT_SAME("extend extract = id", Co::extend(extract, w), w);
    // Both sides are forced with value, because extract and p.call give elements rather than
    // structures.
    LAWS_EXPECT_SAME("extract . extend p = p", value(Co::extract(Co::extend(p, w))), value(p.call(w)));
    LAWS_EXPECT_SAME("extend q . extend p = extend (q . extend p)", Co::extend(q, Co::extend(p, w)),
                     Co::extend(core::compose(q, Fn<App<F, A>, App<F, B>>([p](const App<F, A>& v) {
                                                return Co::extend(p, v);
                                              })),
                                w));
    // core::id on whole structures gives back each inner structure unchanged, so extend id must be
    // duplicate.
    LAWS_EXPECT_SAME("duplicate = extend id", Co::duplicate(w), Co::extend(core::id<App<F, A>>(), w));
    LAWS_EXPECT_SAME("extend p = fmap p . duplicate", Co::extend(p, w),
                     Fu::fmap(p, Co::duplicate(w)));
  }
}

// ---------------------------------------------------------------------------
// Semigroup: (x <> y) <> z = x <> (y <> z); sconcat folds from the right;
// stimes n x is x <> ... <> x.  Monoid: mempty is an identity on both sides,
// mappend is <>, mconcat folds from the right into mempty.  T is a value
// type (the classes are indexed by it); the samples are its Lazy handles.

template <class T>
void semigroup(const std::vector<Lazy<T>>& xs) {
  using S = Data::Semigroup::Semigroup<T>;
  // Each sample is forced once for its trace description.
  for (const auto& x : xs) {
    SCOPED_TRACE(describe(value(x)));
    // sconcat takes the head and the tail separately. An empty tail must give the head back.
    LAWS_EXPECT_SAME("sconcat (x :| []) = x", value(S::sconcat(x, Data::List::List<T>())), value(x));
    // power always holds the right-nested product of n copies of x: at n = 1 it is x, at n = 2 it
    // is x <> x, at n = 3 it is x <> (x <> x).
    Lazy<T> power = x;
    for (long n = 1; n <= 9; ++n) {
      // stimes is checked for n from 1 to 9 against the product built so far. Only positive counts
      // are checked.
      LAWS_EXPECT_SAME("stimes n x = x <> (x <> ... x)", value(S::stimes(n, x)), value(power));
      // The next power prepends one more x, which keeps the right nesting.
      power = S::sappend(x, power);
    }
    for (const auto& y : xs)
      for (const auto& z : xs) {
        // right is built once and serves both laws below, which expect the same right-associated
        // result.
        Lazy<T> right = S::sappend(x, S::sappend(y, z));
        LAWS_EXPECT_SAME("(x <> y) <> z = x <> (y <> z)", value(S::sappend(S::sappend(x, y), z)),
                         value(right));
        LAWS_EXPECT_SAME("sconcat (x :| [y, z]) = x <> (y <> z)",
                         value(S::sconcat(x, Test::Kit::list_of<T>({y, z}))), value(right));
      }
  }
}

template <class T>
void monoid(const std::vector<Lazy<T>>& xs) {
  using M = Data::Monoid::Monoid<T>;
  using S = Data::Semigroup::Semigroup<T>;
  // Checked once, whatever the samples, because it needs none. With no samples, the fold below
  // stays mempty.
  LAWS_EXPECT_SAME("mconcat [] = mempty", value(M::mconcat(Data::List::List<T>())), value(M::mempty()));
  Lazy<T> folded = M::mempty();
  // Walks the samples last to first, so each mappend wraps the fold built so far. For samples a
  // and b, folded becomes b <> mempty and then a <> (b <> mempty).
  for (auto it = xs.rbegin(); it != xs.rend(); ++it) folded = M::mappend(*it, folded);
  LAWS_EXPECT_SAME("mconcat = foldr mappend mempty", value(M::mconcat(Test::Kit::list_of<T>(xs))),
                   value(folded));
  // The identity and agreement laws run per sample. mappend is checked against sappend on every
  // ordered pair.
  for (const auto& x : xs) {
    SCOPED_TRACE(describe(value(x)));
    LAWS_EXPECT_SAME("mempty <> x = x", value(M::mappend(M::mempty(), x)), value(x));
    LAWS_EXPECT_SAME("x <> mempty = x", value(M::mappend(x, M::mempty())), value(x));
    for (const auto& y : xs)
      LAWS_EXPECT_SAME("mappend = (<>)", value(M::mappend(x, y)), value(S::sappend(x, y)));
  }
}

}  // namespace Test::Laws
