/*
 * Tests the state monad transformer in its lazy and strict forms over Maybe, Identity, a reader
 * and IO. The tests cover the class laws, get, put, state, modify and gets, and the MonadState
 * class defaults. They also cover how lazily the (result, state) pair is taken apart, lift, fail
 * and mfix, reader operations passing through, the order of IO effects, and long bind chains. The
 * helpers st, just_pair and at build and read Maybe-based computations. The Describe
 * specialization lets the law checkers print a StateT by running it from two fixed states. Two tag
 * types reuse the Identity StateT's monad but define MonadState only in part, so the class
 * defaults must fill in the rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Control/Monad/Trans/Reader.hpp"
#include "Control/Monad/Trans/State/Lazy.hpp"
#include "Control/Monad/Trans/State/Strict.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/Maybe.hpp"
#include "System/IO.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Samples.hpp"

namespace Test::Laws {
// A state computation over Maybe (either form) by its results at the states 0 and 5.
template <class A, bool Strict>
struct Describe<Control::Monad::Trans::State::Internal::StateT<long, Data::Maybe::MaybeF, A, Strict>> {
  // Prints a computation by running it from 0 and then from 5 and appending either Nothing or the
  // (result,state) pair for each run, so the doubling step reads as " (0,0)" followed by "
  // (5,10)".
  static std::string of(const Control::Monad::Trans::State::Internal::StateT<long, Data::Maybe::MaybeF, A, Strict>& m) {
    std::string out = "StateT";
    for (long s : {0L, 5L}) {
      // Only the Maybe layer is inspected before choosing the branch; the pair's fields are forced
      // only when describe needs them.
      Data::Maybe::Maybe<Data::Tuple::Pair<A, long>> r = runStateT(m, core::Lazy<long>(s));
      out += r.isNothing() ? " Nothing"
                           : " (" + describe(value(r.fromJust().force().first())) + "," +
                                 describe(value(r.fromJust().force().second())) + ")";
    }
    return out;
  }
};
}  // namespace Test::Laws

// Two bare-minimum MonadState instances over StateT's values, to exercise the
// class defaults: one defines state only, the other get and put only.
namespace {
// The lazy StateT over Identity with a long state; both partial instances below produce these
// values.
template <class A>
using StI = Control::Monad::Trans::State::Lazy::StateT<long, Data::Functor::Identity::IdentityF, A>;
using StIF = Control::Monad::Trans::State::Lazy::StateTF<long, Data::Functor::Identity::IdentityF>;
using StIState = Control::Monad::State::Class::MonadState<long, StIF>;
// A tag whose apply yields exactly StI<A>, so the values made by StIState can be returned as they
// are, while the MonadState specialization is still chosen by the tag.
struct StateOnlyF {
  template <class A>
  using apply = StI<A>;
};
// A second, separate tag with the same apply, so it can carry a different MonadState
// specialization.
struct GetPutOnlyF {
  template <class A>
  using apply = StI<A>;
};
}  // namespace
// The Monad instance is inherited whole from StIF, so bind and then in check_defaults behave as
// the lazy Identity StateT does.
template <>
struct Control::Monad::Monad<StateOnlyF> : Control::Monad::Monad<StIF> {};
template <>
struct Control::Monad::Monad<GetPutOnlyF> : Control::Monad::Monad<StIF> {};
// Only state is given here, delegating to StIState; get and put must come from MonadStateDefaults,
// built on this state.
template <>
struct Control::Monad::State::Class::MonadState<long, StateOnlyF> : MonadStateDefaults<long, StateOnlyF> {
  template <class A>
  static StI<A> state(core::Fn<long, Data::Tuple::Pair<A, long>> f) {
    return StIState::state(std::move(f));
  }
};
// Only get and put are given; state must be derived by the defaults from these two.
template <>
struct Control::Monad::State::Class::MonadState<long, GetPutOnlyF> : MonadStateDefaults<long, GetPutOnlyF> {
  static StI<long> get() { return StIState::get(); }
  static StI<std::monostate> put(core::Lazy<long> s) { return StIState::put(std::move(s)); }
};

namespace {

namespace kit = ::Test::Kit;
namespace Laws = Test::Laws;
using core::Fn;
using core::Lazy;
using namespace Control::Monad::Trans::State::Lazy;
using Control::Monad::Trans::Reader::ReaderT;
using Control::Monad::Trans::Reader::ReaderTF;
using Data::Functor::Identity::IdentityF;
using Data::Maybe::Maybe;
using Data::Maybe::MaybeF;
using Data::Tuple::Pair;
using Unit = std::monostate;

using SF = StateTF<long, MaybeF>;
template <class A>
using St = StateT<long, MaybeF, A>;
using Mo = Control::Monad::Monad<SF>;
using MS = Control::Monad::State::Class::MonadState<long, SF>;

// Wraps a plain function from a state to a Maybe pair as an St; G must convert to that Fn type.
template <class A, class G>
St<A> st(G g) {
  return St<A>(Fn<long, Maybe<Pair<A, long>>>(std::move(g)));
}
// Builds Just (a, s) with both fields already supplied, for the step functions below.
Maybe<Pair<long, long>> just_pair(long a, long s) {
  return Data::Maybe::Just<Pair<long, long>>(Data::Tuple::pair(Lazy<long>(a), Lazy<long>(s)));
}
// (result, final state) of m from s, or (-1, -1) for Nothing.
template <class A>
std::pair<A, long> at(const St<A>& m, long s) {
  Maybe<Pair<A, long>> r = runStateT(m, Lazy<long>(s));
  // The sentinel assumes no successful run in these tests ends in (-1, -1); A must be
  // constructible from -1.
  if (r.isNothing()) return {A(-1), -1};
  return {*r.fromJust().force().first(), *r.fromJust().force().second()};
}

TEST(StateT, Laws) {
  // return, a step that doubles the state and yields the old one, failure
  std::vector<St<long>> xs{Mo::return_(Lazy<long>(3L)),
                           st<long>([](long s) { return just_pair(s, s * 2); }),
                           st<long>([](long) { return Maybe<Pair<long, long>>(); })};
  // Values fed to return in the law checks.
  std::vector<Lazy<long>> as{Lazy<long>(0L), Lazy<long>(7L)};
  Fn<long, long> add2([](long x) { return x + 2; });
  Fn<long, long> mul3([](long x) { return x * 3; });
  // One pure function and one that also bumps the state, so the applicative laws see the effects
  // in order.
  std::vector<St<Fn<long, long>>> fs{
      Mo::return_(Lazy<Fn<long, long>>(add2)),
      st<Fn<long, long>>([mul3](long s) {
        return Data::Maybe::Just<Pair<Fn<long, long>, long>>(
            Data::Tuple::pair(Lazy<Fn<long, long>>(mul3), Lazy<long>(s + 1)));
      })};
  // k: add the state to x and count a step; h: fails past 20
  Fn<long, St<long>> k([](long x) { return st<long>([x](long s) { return just_pair(x + s, s + 1); }); });
  // Whether h fails depends on the value k produced, for example k 7 run from state 14 yields 21,
  // so k followed by h fails there.
  Fn<long, St<long>> h([](long x) {
    return st<long>([x](long s) { return x > 20 ? Maybe<Pair<long, long>>() : just_pair(x, s); });
  });
  Laws::functor<SF>(xs, add2, mul3, Lazy<long>(9L));
  Laws::applicative<SF>(xs, as, fs, fs, mul3);
  Laws::monad<SF>(xs, as, fs, k, h);
  // The failing sample stands in for an empty computation among the three.
  Laws::alternative<SF>(xs);
}

TEST(StateT, GetPutStateModifyGets) {
  namespace C = Control::Monad::State::Class;
  // do { x <- get; put (x + 1); modify (* 10); y <- gets (+ 2); return (x, y) } folded to x * 1000 + y
  auto prog = Mo::bind(MS::get(), Fn<long, St<long>>([](long x) {
                         return Mo::then(
                             MS::put(Lazy<long>(x + 1)),
                             Mo::then(C::modify<SF>(Fn<long, long>([](long s) { return s * 10; })),
                                      Mo::bind(C::gets<SF>(Fn<long, long>([](long s) { return s + 2; })),
                                               Fn<long, St<long>>([x](long y) {
                                                 return Mo::return_(Lazy<long>(x * 1000 + y));
                                               }))));
                       }));
  // From 4: x is 4, put makes 5, modify makes 50, gets yields 52, and the result is 4*1000+52 =
  // 4052 with a final state of 50.
  EXPECT_EQ(at(prog, 4), (std::pair<long, long>{4052, 50}));
  // state (\s -> (s, s + 3)) yields the old state and leaves the new one
  auto step = MS::state(Fn<long, Pair<long, long>>(
      [](Lazy<long> s) { return Data::Tuple::pair(s, Lazy<long>(*s + 3)); }));
  // From 1 the step yields the old state 1 and leaves 4; execStateT keeps only the state and
  // evalStateT only the result.
  EXPECT_EQ(at(step, 1), (std::pair<long, long>{1, 4}));
  EXPECT_EQ(*execStateT(step, Lazy<long>(1L)).fromJust(), 4);
  EXPECT_EQ(*evalStateT(step, Lazy<long>(1L)).fromJust(), 1);
}

// The defaults: get and put through state, state through get and put.
template <class Tag>
void check_defaults() {
  using MSt = Control::Monad::State::Class::MonadState<long, Tag>;
  using MoT = Control::Monad::Monad<Tag>;
  // The partial instance must still count as a MonadState once the defaults are added.
  static_assert(Control::Monad::State::Class::IsMonadState<long, Tag>);
  // do { s <- get; put (s * 2); state (\s -> (s + 1, s + 10)) }
  auto m = MoT::bind(MSt::get(), Fn<long, StI<long>>([](long s) {
                       return MoT::then(MSt::put(Lazy<long>(s * 2)),
                                        MSt::state(Fn<long, Pair<long, long>>([](Lazy<long> t) {
                                          return Data::Tuple::pair(Lazy<long>(*t + 1), Lazy<long>(*t + 10));
                                        })));
                     }));
  // From 3: get yields 3, put leaves 6, and state maps 6 to the result 7 and the state 16.
  Pair<long, long> p = *runStateT(m, Lazy<long>(3L)).run();
  EXPECT_EQ(*p.first(), 7);
  EXPECT_EQ(*p.second(), 16);
}

// The same program runs through both partial instances and must give the same answer in each case.
TEST(StateT, ClassDefaults) {
  check_defaults<StateOnlyF>();
  check_defaults<GetPutOnlyF>();
}

TEST(StateT, PairsAreTakenApartOnlyWhenDemanded) {
  // put undefined >> return 1: the state is never demanded.
  auto m = Mo::then(MS::put(kit::undefined<long>()), Mo::return_(Lazy<long>(1L)));
  // The final state is the undefined value that was put; it is still only unevaluated.
  Maybe<Pair<long, long>> r = runStateT(m, Lazy<long>(0L));
  EXPECT_EQ(*r.fromJust().force().first(), 1);
  // The undefined state surfaces only when the second field is forced.
  kit::expect_error([&] { *r.fromJust().force().second(); }, kit::kUndefined);
  // A step whose pair is undefined, followed by one that ignores it, over Identity.
  using SI = StateTF<long, IdentityF>;
  using MI = Control::Monad::Monad<SI>;
  // The step's whole pair is undefined; the lazy bind never takes it apart, because put 8 ignores
  // the incoming state.
  StateT<long, IdentityF, long> broken(Fn<long, Data::Functor::Identity::Identity<Pair<long, long>>>(
      [](Lazy<long>) { return Data::Functor::Identity::identity(kit::undefined<Pair<long, long>>()); }));
  auto after = MI::then(broken, Control::Monad::State::Class::MonadState<long, SI>::put(Lazy<long>(8L)));
  // The run ends in state 8 without raising an error.
  EXPECT_EQ(*runStateT(after, Lazy<long>(0L)).run().force().second(), 8);
}

TEST(StateT, LiftFailAndMfix) {
  using Trans = Control::Monad::Trans::Class::MonadTrans<StateTTrans<long>>;
  // A lifted action keeps the state: Just 6 run from 2 gives (6, 2).
  EXPECT_EQ(at(Trans::lift<MaybeF, long>(Data::Maybe::Just<long>(Lazy<long>(6L))), 2),
            (std::pair<long, long>{6, 2}));
  // A lifted Nothing and fail both give Nothing, which at reports as the sentinel.
  EXPECT_EQ(at(Trans::lift<MaybeF, long>(Maybe<long>()), 2), (std::pair<long, long>{-1, -1}));
  EXPECT_EQ(at(Control::Monad::Fail::fail<SF, long>("no"), 2), (std::pair<long, long>{-1, -1}));
  // mfix (\xs -> state (\s -> (1 : xs, s + 1))) over Maybe
  using L = Data::List::List<long>;
  // The list is defined in terms of itself as 1 : xs, giving an endless list of ones; the state
  // function runs once, so the state goes from 0 to 1.
  auto ones = Control::Monad::Fix::mfix<SF, L>(Fn<L, St<L>>([](Lazy<L> xs) {
    return MS::state(Fn<long, Pair<L, long>>(
        [xs](Lazy<long> s) { return Data::Tuple::pair(Lazy<L>(L::cons(Lazy<long>(1L), xs)), Lazy<long>(*s + 1)); }));
  }));
  Maybe<Pair<L, long>> r = runStateT(ones, Lazy<long>(0L));
  // Only the first three elements are taken, because the list never ends.
  EXPECT_EQ(kit::first(*r.fromJust().force().first(), 3), (std::vector<long>{1, 1, 1}));
  EXPECT_EQ(*r.fromJust().force().second(), 1);
}

TEST(StateT, ReaderPassesThrough) {
  using RF = ReaderTF<long, IdentityF>;
  using SR = StateTF<long, RF>;
  using MR = Control::Monad::Reader::Class::MonadReader<long, SR>;
  using MoR = Control::Monad::Monad<SR>;
  using MSR = Control::Monad::State::Class::MonadState<long, SR>;
  // do { e <- ask; e' <- local (* 10) ask; s <- get; put (s + e); return (e + e') }
  auto prog = MoR::bind(MR::ask(), Fn<long, StateT<long, RF, long>>([](long e) {
                          return MoR::bind(
                              MR::local(Fn<long, long>([](long x) { return x * 10; }), MR::ask()),
                              Fn<long, StateT<long, RF, long>>([e](long e2) {
                                return MoR::bind(MSR::get(), Fn<long, StateT<long, RF, long>>([e, e2](long s) {
                                                   return MoR::then(MSR::put(Lazy<long>(s + e)),
                                                                    MoR::return_(Lazy<long>(e + e2)));
                                                 }));
                              }));
                        }));
  // Running the state layer yields a ReaderT that still waits for its environment.
  auto r = runStateT(prog, Lazy<long>(100L));
  // With environment 3 and state 100: e is 3, local gives 30, the result is 3+30 = 33 and the
  // state becomes 100+3 = 103.
  Pair<long, long> p = *Control::Monad::Trans::Reader::runReaderT(r, Lazy<long>(3L)).run();
  EXPECT_EQ(*p.first(), 33);
  EXPECT_EQ(*p.second(), 103);
  // The lifted reader's inner run yields a function of the environment; applied to 4 it gives 4+1
  // = 5.
  EXPECT_EQ(*runStateT(MR::reader(Fn<long, long>([](long x) { return x + 1; })), Lazy<long>(0L))
                 .run()(Lazy<long>(4L))
                 .run()
                 .force().first(),
            5);
}

TEST(StateT, OverIOEffectsRunInOrderWithTheState) {
  using SIO = StateTF<long, System::IO::IOF>;
  using MoIO = Control::Monad::Monad<SIO>;
  using MSIO = Control::Monad::State::Class::MonadState<long, SIO>;
  std::string log;
  // Captures log by reference, so log must outlive every run of prog.
  auto note = [&log](long s) {
    return Control::Monad::IO::Class::liftIO<SIO>(System::IO::io([&log, s] { log += std::to_string(s) + ";"; }));
  };
  // get >>= note >> modify (+1) >> get >>= note
  auto prog = MoIO::then(MoIO::bind(MSIO::get(), Fn<long, StateT<long, System::IO::IOF, Unit>>(note)),
                         MoIO::then(Control::Monad::State::Class::modify<SIO>(Fn<long, long>([](long s) { return s + 1; })),
                                    MoIO::bind(MSIO::get(), Fn<long, StateT<long, System::IO::IOF, Unit>>(note))));
  // Building the computation runs no IO.
  EXPECT_EQ(log, "");
  auto result = System::IO::runIO(runStateT(prog, Lazy<long>(7L)));
  // From 7: the first note logs 7, modify raises the state to 8, and the second note logs 8.
  EXPECT_EQ(log, "7;8;");
  EXPECT_EQ(*result.force().second(), 8);
  // fail over IO throws the IO user error only when the action is run.
  kit::expect_error([] { System::IO::runIO(runStateT(Control::Monad::Fail::fail<SIO, long>("bad"), Lazy<long>(0L))); },
                    "user error (bad)");
}

TEST(StrictStateT, MonadLawsAndPairsForcedInOrder) {
  namespace St = Control::Monad::Trans::State::Strict;
  using SSF = St::StateTF<long, MaybeF>;
  using MoS = Control::Monad::Monad<SSF>;
  using MSS = Control::Monad::State::Class::MonadState<long, SSF>;
  // Builds a strict StateT from a function of the state to a Maybe pair.
  auto step = [](auto g) { return St::stateT(Fn<long, Maybe<Pair<long, long>>>(g)); };
  std::vector<St::StateT<long, MaybeF, long>> xs{MoS::return_(Lazy<long>(3L)),
                                                  step([](long s) { return just_pair(s, s * 2); }),
                                                  step([](long) { return Maybe<Pair<long, long>>(); })};
  std::vector<Lazy<long>> as{Lazy<long>(0L), Lazy<long>(7L)};
  std::vector<St::StateT<long, MaybeF, Fn<long, long>>> fs{
      MoS::return_(Lazy<Fn<long, long>>(Fn<long, long>([](long x) { return x + 2; })))};
  Fn<long, St::StateT<long, MaybeF, long>> k(
      [step](long x) { return step([x](long s) { return just_pair(x + s, s + 1); }); });
  Fn<long, St::StateT<long, MaybeF, long>> h(
      [step](long x) { return step([x](long s) { return x > 20 ? Maybe<Pair<long, long>>() : just_pair(x, s); }); });
  // Only the monad laws are checked for the strict form.
  Laws::monad<SSF>(xs, as, fs, k, h);
  // A step whose pair is undefined, then put 8: the lazy form never looks at
  // the pair, the strict one forces it.
  using SI = St::StateTF<long, IdentityF>;
  St::StateT<long, IdentityF, long> broken(Fn<long, Data::Functor::Identity::Identity<Pair<long, long>>>(
      [](Lazy<long>) { return Data::Functor::Identity::identity(kit::undefined<Pair<long, long>>()); }));
  auto after = Control::Monad::Monad<SI>::then(broken, Control::Monad::State::Class::MonadState<long, SI>::put(Lazy<long>(8L)));
  // The strict bind forces the broken step's pair before it continues, so this run raises an error
  // where the lazy run at the same point gave 8.
  kit::expect_error([&] { *St::runStateT(after, Lazy<long>(0L)).run(); }, kit::kUndefined);
  // The components stay lazy: put undefined >> return 1
  auto m = MoS::then(MSS::put(kit::undefined<long>()), MoS::return_(Lazy<long>(1L)));
  // Strictness covers the pair only: the undefined state inside it stays unforced, and the result
  // 1 is read without error.
  EXPECT_EQ(*St::runStateT(m, Lazy<long>(0L)).fromJust().force().first(), 1);
}

TEST(StateT, DeepBinds) {
  // The chain length comes from the kit's stress setting.
  const long n = kit::stress(1000000);
  using SI = StateTF<long, IdentityF>;
  using MI = Control::Monad::Monad<SI>;
  using MSI = Control::Monad::State::Class::MonadState<long, SI>;
  Fn<long, StateT<long, IdentityF, long>> step([](long x) {
    return MSI::state(Fn<long, Pair<long, long>>(
        [x](Lazy<long> s) { return Data::Tuple::pair(Lazy<long>(x + 1), Lazy<long>(*s + 2)); }));
  });
  StateT<long, IdentityF, long> m = MI::return_(Lazy<long>(0L));
  // Each bind nests on the left and adds 1 to the result and 2 to the state, so n steps from 0
  // must give (n, 2n) without running out of stack.
  for (long i = 0; i < n; ++i) m = MI::bind(m, step);
  Pair<long, long> p = *runStateT(m, Lazy<long>(0L)).run();
  EXPECT_EQ(*p.first(), n);
  EXPECT_EQ(*p.second(), 2 * n);
  // The strict form, the same chain.
  namespace St = Control::Monad::Trans::State::Strict;
  using SS = St::StateTF<long, IdentityF>;
  using MS = Control::Monad::Monad<SS>;
  Fn<long, St::StateT<long, IdentityF, long>> strict_step([](long x) {
    return Control::Monad::State::Class::MonadState<long, SS>::state(Fn<long, Pair<long, long>>(
        [x](Lazy<long> s) { return Data::Tuple::pair(Lazy<long>(x + 1), Lazy<long>(*s + 2)); }));
  });
  St::StateT<long, IdentityF, long> sm = MS::return_(Lazy<long>(0L));
  // The same left-nested chain of n binds, run through the strict form.
  for (long i = 0; i < n; ++i) sm = MS::bind(sm, strict_step);
  Pair<long, long> q = *St::runStateT(sm, Lazy<long>(0L)).run();
  EXPECT_EQ(*q.first(), n);
  EXPECT_EQ(*q.second(), 2 * n);
}

}  // namespace
