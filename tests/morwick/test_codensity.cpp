#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Control/Monad/Codensity.hpp"
#include "Control/Monad/Trans/Reader.hpp"
#include "Data/Function.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "System/IO.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Samples.hpp"

namespace Test::Laws {
// A Codensity over Maybe by its lowered value.
template <class A>
struct Describe<Control::Monad::Codensity::Codensity<Data::Maybe::MaybeF, A>> {
  static std::string of(const Control::Monad::Codensity::Codensity<Data::Maybe::MaybeF, A>& c) {
    return "lowered " + arg(describe(lowerCodensity(c)));
  }
};
}  // namespace Test::Laws

namespace {

namespace kit = ::Test::Kit;
namespace Laws = Test::Laws;
using namespace Control::Monad::Codensity;
using core::Any;
using core::App;
using core::Fn;
using core::Lazy;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
using Data::List::List;
using Data::List::ListF;
using Data::Maybe::Maybe;
using Data::Maybe::MaybeF;

using CM = CodensityF<MaybeF>;
template <class A>
using C = Codensity<MaybeF, A>;
using Mo = Control::Monad::Monad<CM>;

Maybe<long> just(long x) { return Data::Maybe::Just<long>(Lazy<long>(x)); }
long from_just(const Maybe<long>& m) { return *m.fromJust(); }

// ---------------------------------------------------------------------------
// Laws and the edge cases of lowering

TEST(Codensity, Laws) {
  // k ↦ k 5 <!> k 6: a body that calls its continuation twice
  C<long> two = codensity<MaybeF, long>([](auto k) {
    return Data::Functor::Alt::alt(App<MaybeF, core::ElemOf<core::ElemOf<decltype(k)>>>(k.call(5L)),
                                   App<MaybeF, core::ElemOf<core::ElemOf<decltype(k)>>>(k.call(6L)));
  });
  std::vector<C<long>> xs{Mo::return_(Lazy<long>(3L)), lift<MaybeF>(just(4)), lift<MaybeF>(Maybe<long>()), two};
  std::vector<Lazy<long>> as{Lazy<long>(0L), Lazy<long>(7L)};
  Fn<long, long> add2([](long x) { return x + 2; });
  Fn<long, long> mul3([](long x) { return x * 3; });
  std::vector<C<Fn<long, long>>> fs{Mo::return_(Lazy<Fn<long, long>>(add2)),
                                    lift<MaybeF>(Data::Maybe::Just<Fn<long, long>>(Lazy<Fn<long, long>>(mul3)))};
  Fn<long, C<long>> k([](long x) { return x > 5 ? lift<MaybeF>(Maybe<long>()) : Mo::return_(Lazy<long>(x + 1)); });
  Fn<long, C<long>> h([](long x) { return lift<MaybeF>(just(x * 2)); });
  Laws::functor<CM>(xs, add2, mul3, Lazy<long>(9L));
  Laws::applicative<CM>(xs, as, fs, fs, mul3);
  Laws::monad<CM>(xs, as, fs, k, h);
  Laws::apply<CM>(xs, fs, fs);
  Laws::alt<CM>(xs, add2);
  Laws::plus<CM>(xs);
  Laws::alternative<CM>(xs);
}

TEST(Codensity, LoweringPureAndLift) {
  // lowerCodensity (pure a) = pure a, a not forced
  Maybe<long> p = lowerCodensity(Mo::return_(kit::undefined<long>()));
  EXPECT_TRUE(p.isJust());
  // lowerCodensity (lift x) = x >>= pure; x is one shared cell however often it is run
  int computed = 0;
  Maybe<long> x(core::delay<Maybe<long>>([&computed] {
    ++computed;
    return just(4);
  }));
  C<long> c = lift<MaybeF>(x);
  EXPECT_EQ(computed, 0);
  EXPECT_EQ(from_just(lowerCodensity(c)), 4);
  EXPECT_EQ(from_just(lowerCodensity(c)), 4);
  EXPECT_EQ(computed, 1);
  EXPECT_TRUE(lowerCodensity(lift<MaybeF>(Maybe<long>())).isNothing());
  // runCodensity with another continuation
  EXPECT_EQ(from_just(runCodensity(c, Fn<long, Maybe<long>>([](long a) { return just(a * 10); }))), 40);
}

TEST(Codensity, BindsAndMapsRunNothingAndEachLoweringRunsTheBodyOnce) {
  int runs = 0;
  C<long> counted = codensity<MaybeF, long>([&runs](auto k) {
    ++runs;
    return k.call(2L);
  });
  Fn<long, long> inc([](long x) { return x + 1; });
  Fn<long, C<long>> twice([](long x) { return Mo::return_(Lazy<long>(x * 2)); });
  // ((fmap inc c >>= twice) >>= twice) <* c
  auto chain = Control::Applicative::Applicative<CM>::seqL(
      Mo::bind(Mo::bind(Data::Functor::Functor<CM>::fmap(inc, counted), twice), twice), counted);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(from_just(lowerCodensity(chain)), 12);
  EXPECT_EQ(runs, 2);  // once for the chain's own c, once for the c after <*
  // lift through the class gives the same as the free function
  using Trans = Control::Monad::Trans::Class::MonadTrans<CodensityT>;
  EXPECT_EQ(from_just(lowerCodensity(Trans::lift<MaybeF, long>(just(5)))), 5);
}

TEST(Codensity, FailuresNeverCallTheContinuation) {
  Fn<long, Maybe<long>> never = kit::never<long, Maybe<long>>();
  EXPECT_TRUE(C<long>(Control::Monad::Fail::fail<CM, long>("no")).run(never).isNothing());
  EXPECT_TRUE(Data::Functor::Plus::Plus<CM>::zero<long>().run(never).isNothing());
  EXPECT_TRUE(Control::Applicative::Alternative<CM>::empty<long>().run(never).isNothing());
  EXPECT_TRUE((Control::Monad::mzero<CM, long>().run(never).isNothing()));
  // zero, empty and mzero hold one underlying value, shared by every run
  auto z = Data::Functor::Plus::Plus<CM>::zero<long>();
  auto e = Control::Applicative::Alternative<CM>::empty<long>();
  auto m = Control::Monad::mzero<CM, long>();
  for (const C<long>& c : {z, e, m}) EXPECT_TRUE(c.run(never).same_cell(c.run(kit::never<long, Maybe<std::string>>())));
  // fail over IO: each run fails anew, with the underlying message
  using CIO = CodensityF<System::IO::IOF>;
  auto failing = Control::Monad::Fail::fail<CIO, long>("boom");
  for (int run = 0; run < 2; ++run)
    kit::expect_error([&] { System::IO::runIO(lowerCodensity(failing)); }, "user error (boom)");
}

TEST(Codensity, SomeAndManyStopWhereTheChoiceStops) {
  using Alt = Data::Functor::Alt::Alt<CM>;
  using Alternative = Control::Applicative::Alternative<CM>;
  C<long> none = Alternative::empty<long>();
  EXPECT_TRUE(lowerCodensity(Alternative::some(none)).isNothing());
  EXPECT_TRUE(kit::vec(*lowerCodensity(Alternative::many(none)).fromJust()).empty());
  EXPECT_TRUE(lowerCodensity(Alt::some(none)).isNothing());
  EXPECT_TRUE(kit::vec(*lowerCodensity(Alt::many(none)).fromJust()).empty());
}

// ---------------------------------------------------------------------------
// Effects: IO, reader, state over a reader

TEST(Codensity, LiftIORunsTheActionOncePerLowering) {
  using CIO = CodensityF<System::IO::IOF>;
  using MoIO = Control::Monad::Monad<CIO>;
  std::string log;
  auto say = [&log](std::string s) {
    return Control::Monad::IO::Class::liftIO<CIO>(System::IO::io([&log, s] { log += s; }));
  };
  auto prog = MoIO::then(MoIO::then(say("a"), say("b")), say("c"));
  System::IO::IO<std::monostate> lowered = lowerCodensity(prog);
  EXPECT_EQ(log, "");
  System::IO::runIO(lowered);
  System::IO::runIO(lowered);
  EXPECT_EQ(log, "abcabc");
}

using RF = Control::Monad::Trans::Reader::ReaderTF<long, IdentityF>;
using CR = CodensityF<RF>;
using MoR = Control::Monad::Monad<CR>;
template <class A>
using CRd = Codensity<RF, A>;
using Reader = Control::Monad::Reader::Class::MonadReader<long, CR>;
using State = Control::Monad::State::Class::MonadState<long, CR>;

// The lowered value at environment e.
template <class A>
A at(const CRd<A>& c, long e) {
  return *Control::Monad::Trans::Reader::runReaderT(lowerCodensity(c), Lazy<long>(e)).run();
}
// λx → m >>= λy → return (x * 100 + y)
Fn<long, CRd<long>> then_pair(CRd<long> m) {
  return Fn<long, CRd<long>>([m](long x) {
    return MoR::bind(m, Fn<long, CRd<long>>([x](long y) { return MoR::return_(Lazy<long>(x * 100 + y)); }));
  });
}

TEST(Codensity, ReaderLocalAppliesToItsOwnPartOnly) {
  Fn<long, long> times10([](long e) { return e * 10; });
  using Under = Control::Monad::Reader::Class::MonadReader<long, RF>;
  // local f (lift ask) sees f e; ask after it sees e again
  CRd<long> inner = Reader::local(times10, lift<RF>(Under::ask()));
  EXPECT_EQ(at(inner, 3), 30);
  EXPECT_EQ(at(MoR::bind(inner, then_pair(Reader::ask())), 3), 3003);
  EXPECT_EQ(at(Reader::reader(Fn<long, long>([](long e) { return e + 1; })), 3), 4);
}

TEST(Codensity, StateOverAReader) {
  // put s >> get = s
  EXPECT_EQ(at(MoR::then(State::put(Lazy<long>(8L)), State::get()), 1), 8);
  // state (\s -> (s, t)): the old state as result, t seen by the continuation
  auto swap_in = State::state(Fn<long, Data::Tuple::Pair<long, long>>(
      [](Lazy<long> s) { return Data::Tuple::pair(s, Lazy<long>(*s + 5)); }));
  EXPECT_EQ(at(MoR::bind(swap_in, then_pair(State::get())), 2), 207);
  // get, put, get again: each get sees the last put
  auto twice = MoR::bind(State::get(), Fn<long, CRd<long>>([](long s) {
                           return MoR::then(State::put(Lazy<long>(s * 3)), State::get());
                         }));
  EXPECT_EQ(at(twice, 4), 12);
}

// ---------------------------------------------------------------------------
// Control operators and conversions

TEST(Codensity, ResetShiftAndWrap) {
  using CL = CodensityF<ListF>;
  using MoL = Control::Monad::Monad<CL>;
  auto times10 = Fn<long, Codensity<ListF, long>>([](long x) { return MoL::return_(Lazy<long>(x * 10)); });
  // shift (\k -> lift (k 1 ++ k 2)) >>= (* 10): the continuation runs twice
  auto both = shift<ListF, long>([](auto k) {
    using LB = List<core::ElemOf<core::ElemOf<decltype(k)>>>;
    return lift<ListF>(Data::List::append(LB(k.call(1L)), LB(k.call(2L))));
  });
  EXPECT_EQ(kit::vec(lowerCodensity(MoL::bind(both, times10))), (std::vector<long>{10, 20}));
  // reset delimits it: reset (shift ...) >>= (* 10) maps the collected results
  EXPECT_EQ(kit::vec(lowerCodensity(MoL::bind(reset(both), times10))), (std::vector<long>{10, 20}));
  // reset's lowered value is shared by every run
  int runs = 0;
  auto counted = codensity<ListF, long>([&runs](auto k) {
    ++runs;
    return k.call(4L);
  });
  auto r = reset(counted);
  EXPECT_EQ(kit::vec(lowerCodensity(r)), (std::vector<long>{4}));
  EXPECT_EQ(kit::vec(lowerCodensity(MoL::bind(r, times10))), (std::vector<long>{40}));
  EXPECT_EQ(runs, 1);
  // wrapCodensity (\m -> m ++ m) >> pure 3
  auto doubled = wrapCodensity<ListF>([](auto m) { return Data::List::append(m, m); });
  EXPECT_EQ(kit::vec(lowerCodensity(MoL::then(doubled, MoL::return_(Lazy<long>(3L))))), (std::vector<long>{3, 3}));
}

using FnL = Data::Function::FnF<long>;
using PairL = Data::Tuple::PairF<long>;
template <class A>
using CF = Codensity<FnL, A>;

// c: at position r it produces 2r, i.e. k ↦ λr → k (2r) r
CF<long> doubling(int* runs) {
  return codensity<FnL, long>([runs](const Fn<long, Fn<long, Any>>& k) {
    ++*runs;
    return Fn<long, Any>([k](Lazy<long> r) { return k.call(Lazy<long>(*r * 2)).force().call(r); });
  });
}

TEST(Codensity, ConversionsAreInverseAndRunNothingUntilDemanded) {
  int runs = 0;
  CF<long> c = doubling(&runs);
  // Ran: the same cell both ways, the callable not run
  auto ran = codensityToRan(c);
  EXPECT_TRUE(ranToCodensity(ran).same_cell(c));
  EXPECT_EQ(runs, 0);
  // composedRepToCodensity (codensityToComposedRep c) run with k gives index (k a) r
  Fn<long, Fn<long, long>> k([](Lazy<long> a) { return Fn<long, long>([a](long r) { return *a * 1000 + r; }); });
  auto rep = codensityToComposedRep(c);
  auto back = composedRepToCodensity<FnL>(rep);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(back.run(k)(Lazy<long>(3L)), 6003);
  EXPECT_EQ(back.run(k)(Lazy<long>(5L)), 10005);
  // The adjunction (long, -) ⊣ (long -> -): c unit at r is (r, 2r)
  Fn<long, Data::Tuple::Pair<long, long>> adj = codensityToAdjunction(c);
  EXPECT_EQ(*adj(Lazy<long>(4L)).second(), 8);
  EXPECT_EQ(adjunctionToCodensity<FnL>(adj).run(k)(Lazy<long>(4L)), 8004);
  // Undefined arguments fail only when run
  auto undefined_rep = composedRepToCodensity<FnL>(Fn<long, Data::Tuple::Pair<long, long>>(
      kit::undefined<Fn<long, Data::Tuple::Pair<long, long>>>()));
  auto undefined_adj = adjunctionToCodensity<FnL>(Fn<long, Data::Tuple::Pair<long, long>>(
      kit::undefined<Fn<long, Data::Tuple::Pair<long, long>>>()));
  kit::expect_error([&] { undefined_rep.run(k)(Lazy<long>(1L)); }, kit::kUndefined);
  kit::expect_error([&] { undefined_adj.run(k)(Lazy<long>(1L)); }, kit::kUndefined);
}

// ---------------------------------------------------------------------------
// improve: a left-nested free-monad program, counted

using FreeC = Control::Monad::Free::FreeF<kit::CountingF>;
using Tree = Control::Monad::Free::Free<kit::CountingF, long>;

// n left-nested binds, each turning a leaf x into a node (x, x + 1); every
// layer shares one log, which counts the functor's fmaps.
auto full_tree(long n, core::Ref<kit::CountLog> log) {
  return [n, log](auto r) {
    using R = decltype(r);
    using V = typename R::template value<long>;
    V t = R::pure(Lazy<long>(0L));
    for (long i = 1; i < n; ++i)
      t = R::bind(t, Fn<long, V>([log](long x) {
            return R::wrap(kit::Counting<V>::make(
                kit::list_of<V>({R::pure(Lazy<long>(x)), R::pure(Lazy<long>(x + 1))}), log));
          }));
    return t;
  };
}
// Walks one path, left and right alternately, to the leaf.
long zigzag(Tree t) {
  for (bool left = true; !t.isPure(); left = !left) {
    List<Tree> children = t.layer().values();
    t = left ? Tree(children.head()) : Tree(children.tail().head());
  }
  return *t.fromPure();
}

TEST(Codensity, ImproveMakesLeftNestedFreeProgramsLinear) {
  auto fmaps = [](long n, bool improved) {
    auto log = core::make_ref<kit::CountLog>();
    auto program = full_tree(n, log);
    Tree t = improved ? improve<kit::CountingF>(program) : program(MonadFreeRecords<kit::CountingF, FreeC>{});
    long leaf = zigzag(t);
    EXPECT_EQ(leaf, (n - 1) / 2);  // one step right per two levels
    log->given.clear();            // the functions kept there refer back to the log
    return log->fmaps;
  };
  std::size_t plain100 = fmaps(100, false), plain200 = fmaps(200, false);
  std::size_t improved100 = fmaps(100, true), improved200 = fmaps(200, true);
  // Linear: one fmap per layer on the path.
  EXPECT_EQ(improved100, 99u);
  EXPECT_EQ(improved200, 199u);
  // Quadratic: doubling n about quadruples the work.
  EXPECT_GT(plain200, 3 * plain100);
  EXPECT_GT(plain100, 20 * improved100);
}

// ---------------------------------------------------------------------------
// Depth

// n left-nested binds, each lifting return (x + 1) into M.
template <class M>
Codensity<M, long> left_nested(long n) {
  using MoC = Control::Monad::Monad<CodensityF<M>>;
  Fn<long, Codensity<M, long>> step(
      [](long x) { return lift<M>(Control::Monad::Monad<M>::return_(Lazy<long>(x + 1))); });
  Codensity<M, long> c = MoC::return_(Lazy<long>(0L));
  for (long i = 0; i < n; ++i) c = MoC::bind(c, step);
  return c;
}
// return 0 >>= \x -> (return (x + 1) >>= \y -> ...), each step built as it runs.
template <class M>
Codensity<M, long> right_nested(long n) {
  using MoC = Control::Monad::Monad<CodensityF<M>>;
  using K = Fn<long, Codensity<M, long>>;
  K down = K(core::fix<K>([n](Lazy<K> self) {
    return K([n, self](long x) {
      if (x == n) return MoC::return_(Lazy<long>(x));
      return MoC::bind(lift<M>(Control::Monad::Monad<M>::return_(Lazy<long>(x + 1))), self.force());
    });
  }));
  return MoC::bind(MoC::return_(Lazy<long>(0L)), down);
}

TEST(Codensity, DeepBindsEitherWayRound) {
  const long n = kit::stress(1000000);
  EXPECT_EQ(*lowerCodensity(left_nested<IdentityF>(n)).run(), n);
  EXPECT_EQ(*lowerCodensity(right_nested<IdentityF>(n)).run(), n);
  EXPECT_EQ(from_just(lowerCodensity(left_nested<MaybeF>(n))), n);
  EXPECT_EQ(from_just(lowerCodensity(right_nested<MaybeF>(n))), n);
  using FreeI = Control::Monad::Free::FreeF<IdentityF>;
  EXPECT_EQ(*lowerCodensity(left_nested<FreeI>(n)).fromPure(), n);
  EXPECT_EQ(*lowerCodensity(right_nested<FreeI>(n)).fromPure(), n);
}

}  // namespace
