/*
 * Tests a reader monad transformer over Maybe and Identity, and a traced comonad transformer over
 * Identity and a pair, by checking concrete results, laziness and class laws. The Describe
 * specialisations let the law checker print these values by describing what they wrap. ReaderT
 * tests build readers with rd or the library constructors and run them at an environment through
 * at and value_at. TracedT tests build tracers with traced and read them at string positions with
 * trace. Laziness is checked with a force counter and with undefined or never values that throw
 * ProgramError only when forced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Control/Comonad/Trans/Traced.hpp"
#include "Control/Monad/Trans/Reader.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Data/Tuple.hpp"
#include "Test/Kit.hpp"
#include "Test/Laws.hpp"
#include "Test/Samples.hpp"

namespace Laws = Test::Laws;

namespace Test::Laws {
// A reader by its results at the sample environments.
template <class E, class M, class A>
struct Describe<Control::Monad::Trans::Reader::ReaderT<E, M, A>> {
  // Describes a reader by the description of its unwrapped environment function, prefixed with the
  // constructor name.
  static std::string of(const Control::Monad::Trans::Reader::ReaderT<E, M, A>& r) {
    return "ReaderT " + describe(r.run());
  }
};
template <class S, class W, class A>
struct Describe<Control::Comonad::Trans::Traced::TracedT<S, W, A>> {
  static std::string of(const Control::Comonad::Trans::Traced::TracedT<S, W, A>& t) {
    // The inner comonad value is described and passed through arg before the constructor name is
    // prepended.
    return "TracedT " + arg(describe(t.runTracedT()));
  }
};
}  // namespace Test::Laws

namespace {

namespace kit = ::Test::Kit;
using core::Fn;
using core::Lazy;
using namespace Control::Monad::Trans::Reader;
using namespace Control::Comonad::Trans::Traced;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
using Data::List::List;
using Data::Maybe::Maybe;
using Data::Maybe::MaybeF;

// ---------------------------------------------------------------------------
// ReaderT

using RF = ReaderTF<long, MaybeF>;
// Environment is a long; a failing Maybe step makes the whole reader return Nothing.
template <class A>
using R = ReaderT<long, MaybeF, A>;
using Ap = Control::Applicative::Applicative<RF>;
using Mo = Control::Monad::Monad<RF>;

// Moves any callable from long to Maybe<A> into an Fn and wraps it as a reader.
template <class A, class G>
R<A> rd(G g) {
  return R<A>(Fn<long, Maybe<A>>(std::move(g)));
}
Maybe<long> just(long x) { return Data::Maybe::Just<long>(x); }
Maybe<long> at(const R<long>& r, long e) { return runReaderT(r, Lazy<long>(e)); }
// Only for readers that give Just at e; tests that expect Nothing use at instead.
long value_at(const R<long>& r, long e) { return at(r, e).fromJust().force(); }

TEST(ReaderT, AskLocalAndReader) {
  EXPECT_EQ(value_at(ask<long, MaybeF>(), 5), 5);
  Fn<long, long> inc([](long e) { return e + 1; });
  // local changes only the environment that ask sees: 5 becomes 6.
  EXPECT_EQ(value_at(local(inc, ask<long, MaybeF>()), 5), 6);
  EXPECT_EQ(value_at(reader<MaybeF>(Fn<long, long>([](long e) { return e * 2; })), 5), 10);
  // x <- ask; y <- local (* 10) ask; return (x + y)
  auto sum = Mo::bind(ask<long, MaybeF>(), Fn<long, R<long>>([](Lazy<long> x) {
                        return Mo::bind(local(Fn<long, long>([](long e) { return e * 10; }), ask<long, MaybeF>()),
                                        Fn<long, R<long>>([x](const long& y) {
                                          return Mo::return_(Lazy<long>(x.force() + y));
                                        }));
                      }));
  // At e = 3, x is 3 and the inner ask sees 3 * 10 = 30, so the sum is 33; local does not change
  // the outer x.
  EXPECT_EQ(value_at(sum, 3), 33);
  // A failing step in the inner monad fails the whole.
  auto positive = rd<long>([](long e) { return e > 0 ? just(e) : Maybe<long>(); });
  // positive gives Nothing at -1, so the ask that follows adds nothing and the result stays
  // Nothing.
  EXPECT_TRUE(at(Mo::then(positive, ask<long, MaybeF>()), -1).isNothing());
  EXPECT_EQ(value_at(Mo::then(positive, Ap::pure(Lazy<long>(8L))), 1), 8);
  // readerT and the runReaderT of a value share the function's cell.
  Fn<long, Maybe<long>> f([](long e) { return just(e - 1); });
  // same_cell checks identity, so unwrapping what readerT built gives back f itself, not a rebuilt
  // function.
  EXPECT_TRUE(runReaderT(readerT(f)).same_cell(f));
}

TEST(ReaderT, MonadReaderInstance) {
  using MR = Control::Monad::Reader::Class::MonadReader<long, RF>;
  Fn<long, long> twice([](long e) { return e * 2; });
  // The MonadReader instance for RF at environment 4: local twice and reader twice both see 8.
  EXPECT_EQ(value_at(MR::ask(), 4), 4);
  EXPECT_EQ(value_at(MR::local(twice, MR::ask()), 4), 8);
  EXPECT_EQ(value_at(MR::reader(twice), 4), 8);
  // The class default of reader (ask >>= return . f) agrees.
  EXPECT_EQ(value_at(Control::Monad::Reader::Class::MonadReaderDefaults<long, RF>::reader(twice), 4), 8);
}

TEST(ReaderT, TheEnvironmentIsSharedAndDemandedOnlyWhenNeeded) {
  auto computed = std::make_shared<int>(0);
  // The counter records how many times the environment thunk is forced.
  Lazy<long> env = core::delay<long>([computed] {
    ++*computed;
    return 20L;
  });
  auto plus = core::fn2<long, long, long>([](long a, long b) { return a + b; });
  Maybe<long> twice = runReaderT(Ap::liftA2(plus, ask<long, MaybeF>(), ask<long, MaybeF>()), env);
  // Building and running the reader has not forced the environment yet.
  EXPECT_EQ(*computed, 0);
  EXPECT_EQ(twice.fromJust().force(), 40);
  // Both asks read one shared thunk: it is forced once, and 20 + 20 = 40.
  EXPECT_EQ(*computed, 1);
  // Nothing that ignores the environment demands it.
  EXPECT_EQ(runReaderT(Ap::pure(Lazy<long>(7L)), kit::undefined<long>()).fromJust().force(), 7);
  // Operations build functions and run nothing.
  using IF = ReaderTF<long, IdentityF>;
  // A reader whose inner Identity throws when it is forced.
  ReaderT<long, IdentityF, long> never(kit::never<long, Identity<long>>());
  auto mapped = Data::Functor::Functor<IF>::fmap(Fn<long, long>([](long x) { return x; }), never);
  Identity<long> pending = runReaderT(mapped, Lazy<long>(1L));
  // fmap and running only compose; the mapped Identity is still unevaluated, and only forcing it
  // throws.
  EXPECT_FALSE(pending.evaluated());
  EXPECT_THROW(pending.run().force(), core::ProgramError);
}

TEST(ReaderT, LiftMfixAndDistribute) {
  using Control::Monad::Trans::Class::MonadTrans;
  Maybe<long> m = just(3);
  // lift ignores the environment: calling the run function even at an undefined environment
  // returns m's own cell.
  R<long> lifted = MonadTrans<ReaderTTrans<long>>::lift<MaybeF>(m);
  EXPECT_TRUE(Maybe<long>(runReaderT(lifted).call(kit::undefined<long>())).same_cell(m));

  // mfix (\xs -> ReaderT (\e -> Identity (e : xs))): e, e, e, ...
  using L = List<long>;
  using IR = ReaderT<long, IdentityF, L>;
  // mfix feeds the result back as the lazy xs, so each step puts e in front of itself; this works
  // only because the body never forces xs. At 4 the first three elements are 4, 4, 4.
  IR ones = Control::Monad::Fix::MonadFix<ReaderTF<long, IdentityF>>::mfix(Fn<L, IR>([](Lazy<L> xs) {
    return IR(Fn<long, Identity<L>>([xs](Lazy<long> e) { return Data::Functor::Identity::identity<L>(L::cons(e, L(xs))); }));
  }));
  L xs = runReaderT(ones, Lazy<long>(4L)).run();
  EXPECT_EQ(Data::List::to_vector(Data::List::take(3, xs)), (std::vector<long>{4, 4, 4}));

  // distribute: a list of readers into a reader of lists.
  using I = ReaderT<long, IdentityF, long>;
  auto scaled = [](long k) {
    return I(Fn<long, Identity<long>>([k](long e) { return Data::Functor::Identity::identity<long>(k * e); }));
  };
  List<I> readers = Data::List::from_vector<I>({scaled(1), scaled(2), scaled(3)});
  // distribute runs every reader at one environment: at 5 it gives 1*5, 2*5, 3*5.
  ReaderT<long, IdentityF, List<long>> d = Data::Distributive::distribute(readers);
  EXPECT_EQ(Data::List::to_vector(runReaderT(d, Lazy<long>(5L)).run().force()), (std::vector<long>{5, 10, 15}));
}

TEST(ReaderT, ClassLaws) {
  // The samples include one reader that fails for e <= 0 and one pure reader, so the laws also
  // cover Nothing.
  std::vector<R<long>> xs{rd<long>([](long e) { return just(e * 2); }),
                          rd<long>([](long e) { return e > 0 ? just(e) : Maybe<long>(); }),
                          Ap::pure(Lazy<long>(5L))};
  std::vector<Lazy<long>> as{0L, 4L};
  using FL = Fn<long, long>;
  std::vector<R<FL>> fs{rd<FL>([](long e) { return Data::Maybe::Just<FL>(FL([e](long x) { return x + e; })); }),
                        rd<FL>([](long e) {
                          // This function reader fails only at environment 1.
                          return e == 1 ? Maybe<FL>() : Data::Maybe::Just<FL>(FL([e](long x) { return x * e; }));
                        })};
  FL f([](long x) { return 3 - x; });
  // k fails unless a > e, so bind laws meet failing continuations.
  Fn<long, R<long>> k([](long a) { return rd<long>([a](long e) { return a > e ? just(a - e) : Maybe<long>(); }); });
  Fn<long, R<long>> h([](long b) { return rd<long>([b](long e) { return just(b * e + 1); }); });
  Laws::functor<RF>(xs, f, f, Lazy<long>(1L));
  Laws::applicative<RF>(xs, as, fs, fs, f);
  Laws::monad<RF>(xs, as, fs, k, h);
  Laws::alternative<RF>(xs);
  Laws::apply<RF>(xs, fs, fs);
  Laws::bind<RF>(xs, k, h);
}

// ---------------------------------------------------------------------------
// TracedT

using Str = std::string;
template <class A>
using TI = TracedT<Str, IdentityF, A>;
using TIF = TracedTF<Str, IdentityF>;

// Wraps a function from string positions in Identity, giving a tracer over the identity comonad.
template <class A, class G>
TI<A> traced(G g) {
  return TI<A>(Data::Functor::Identity::identity<Fn<Str, A>>(Fn<Str, A>(std::move(g))));
}
Lazy<Str> str(const char* s) { return Str(s); }

TEST(TracedT, TraceExtractAndLower) {
  TI<Str> echo = traced<Str>([](const Str& s) { return "<" + s + ">"; });
  EXPECT_EQ(trace(str("x"), echo).force(), "<x>");
  // extract reads at the empty string, the monoid unit, so echo gives "<>".
  EXPECT_EQ(Control::Comonad::extract(echo).force(), "<>");
  using Control::Comonad::Trans::Class::ComonadTrans;
  // lower keeps the inner comonad and applies the position function at the unit.
  Identity<Str> lowered = ComonadTrans<TracedTTrans<Str>>::lower(echo);
  EXPECT_EQ(lowered.run().force(), "<>");
  // extend reads the position moved by the monoid: m <> n, outer first.
  using Co = Control::Comonad::Comonad<TIF>;
  auto read_b = Fn<TI<Str>, Str>([](const TI<Str>& t) { return trace(str("b"), t); });
  // The outer position "a" is combined with read_b's "b" in that order, giving "ab".
  EXPECT_EQ(trace(str("a"), Co::extend(read_b, echo)).force(), "<ab>");
  auto nested = Co::extend(Fn<TI<Str>, Str>([read_b](const TI<Str>& t) {
                             return trace(str("c"), Co::extend(read_b, t));
                           }),
                           echo);
  // Positions combine outermost first: "a", then "c" from the nested function, then "b", giving
  // "acb".
  EXPECT_EQ(trace(str("a"), nested).force(), "<acb>");
  // duplicate: the inner tracer is moved by the outer position.
  EXPECT_EQ(trace(str("y"), trace(str("x"), Co::duplicate(echo)).force()).force(), "<xy>");
}

TEST(TracedT, OperationsComposeAndRunNothing) {
  // The inner Identity is undefined; fmap does not touch it, and only trace forces it.
  TI<long> never(kit::undefined<Identity<Fn<Str, long>>>());
  auto neg = Data::Functor::fmap([](long x) { return -x; }, never);
  EXPECT_THROW(trace(str(""), neg).force(), core::ProgramError);
  using Co = Control::Comonad::Comonad<TIF>;
  // The extending function ignores its argument, so extract gives 3 without forcing never.
  auto constant = Co::extend(Fn<TI<long>, long>([](Lazy<TI<long>>) { return 3L; }), never);
  EXPECT_EQ(Co::extract(constant).force(), 3);
  // A position is demanded only by a function that reads it.
  TI<long> length = traced<long>([](const Str& s) { return static_cast<long>(s.size()); });
  // "abcd" has length 4, squared to 16.
  EXPECT_EQ(trace(str("abcd"), Data::Functor::fmap([](long n) { return n * n; }, length)).force(), 16);
  TI<long> one = traced<long>([](Lazy<Str>) { return 1L; });
  // one never forces its position, so both the outer and inner positions can be undefined and the
  // combined position is never demanded.
  EXPECT_EQ(trace(kit::undefined<Str>(), Co::duplicate(one)).force().runTracedT().run().force()(kit::undefined<Str>()),
            1);
}

TEST(TracedT, DistributeReadsEveryTracerAtOnePosition) {
  // Each tracer scales the position's length by k.
  auto sized = [](long k) { return traced<long>([k](const Str& s) { return k * static_cast<long>(s.size()); }); };
  List<TI<long>> ts = Data::List::from_vector<TI<long>>({sized(1), sized(10)});
  TI<List<long>> d = Data::Distributive::distribute(ts);
  // At "abc" (length 3) the two tracers give 3 and 30.
  EXPECT_EQ(Data::List::to_vector(trace(str("abc"), d).force()), (std::vector<long>{3, 30}));
}

TEST(TracedT, ClassLaws) {
  // The second tracer reads the first character, or -1 at the empty unit, so the laws see a
  // position-dependent result.
  std::vector<TI<long>> ts{traced<long>([](const Str& s) { return static_cast<long>(s.size()); }),
                           traced<long>([](const Str& s) { return s.empty() ? -1L : static_cast<long>(s[0]); })};
  Fn<long, long> f([](long x) { return x * 2 + 1; });
  Fn<long, long> g([](long x) { return x - 5; });
  Laws::functor<TIF>(ts, f, g, Lazy<long>(0L));
  // For the length tracer: 2 at "ab" plus 10 * 0 at the unit gives 2.
  Fn<TI<long>, long> p([](const TI<long>& t) { return trace(str("ab"), t).force() + 10 * Control::Comonad::extract(t).force(); });
  // For the length tracer: 1 at "b" minus 0 at the unit gives 1.
  Fn<TI<long>, long> q([](const TI<long>& t) { return trace(str("b"), t).force() - trace(str(""), t).force(); });
  Laws::comonad<TIF>(ts, p, q);
  Laws::extend<TIF>(ts, p, q);

  // Over the environment comonad: the tracers carry a label.
  using PF = Data::Tuple::PairF<long>;
  using TP = TracedT<Str, PF, long>;
  // Pairs a label with a function adding k to the position's length, so the inner comonad is a
  // pair.
  auto labelled = [](long label, long k) {
    return TP(Data::Tuple::pair<long, Fn<Str, long>>(
        label, Fn<Str, long>([k](const Str& s) { return k + static_cast<long>(s.size()); })));
  };
  std::vector<TP> tps{labelled(1, 0), labelled(7, 100)};
  Laws::functor<TracedTF<Str, PF>>(tps, f, g, Lazy<long>(0L));
  Fn<TP, long> label_plus([](const TP& t) {
    // For labelled(7, 100): label 7 plus 100 at the unit gives 107.
    return t.runTracedT().first().force() + Control::Comonad::extract(t).force();
  });
  // For labelled(7, 100): 100 + 2 = 102.
  Fn<TP, long> at_ab([](const TP& t) { return trace(str("ab"), t).force(); });
  Laws::comonad<TracedTF<Str, PF>>(tps, label_plus, at_ab);
  Laws::extend<TracedTF<Str, PF>>(tps, label_plus, at_ab);
}

}  // namespace
