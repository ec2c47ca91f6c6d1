#include "Control/Monad/Co.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Control/Comonad/Trans/Store.hpp"
#include "Control/Monad/Trans/Reader.hpp"
#include "Data/Function.hpp"
#include "Data/Maybe.hpp"
#include "Data/Tuple.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Samples.hpp"

namespace {

namespace kit = ::Test::Kit;
using core::Fn;
using core::Lazy;
using namespace Control::Monad::Co;
using Control::Comonad::Trans::Store::store;
using Control::Comonad::Trans::Store::StoreF;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
using Data::Tuple::Pair;

// Co over a store of positions long is the state monad of long: a
// computation run on the store whose continuation at position s pairs its
// argument with s gives its result and final state.
using SF = StoreF<long>;
using CF = CoF<SF>;
template <class A>
using C = Co<SF, A>;
using Mo = Control::Monad::Monad<CF>;
using Ap = Control::Applicative::Applicative<CF>;

template <class A>
Pair<A, long> runState(const C<A>& m, long s0) {
  using R = Pair<A, long>;
  Fn<long, Fn<A, R>> at([](Lazy<long> s) { return Fn<A, R>([s](Lazy<A> a) { return Data::Tuple::pair(a, s); }); });
  return R(runCo(m, store(at, Lazy<long>(s0))));
}

C<long> get() { return posW<long, SF, IdentityF>(); }
C<Unit> put(long s) { return peekW<SF, IdentityF>(Lazy<long>(s)); }
C<Unit> modify(Fn<long, long> f) { return peeksW<SF, IdentityF>(std::move(f)); }
template <class A>
C<A> ret(A a) {
  return Mo::return_(Lazy<A>(std::move(a)));
}
Fn<long, long> add(long n) {
  return Fn<long, long>([n](long x) { return x + n; });
}

}  // namespace

namespace Test::Laws {
// A state computation by its results from two start states.
template <class A>
struct Describe<Control::Monad::Co::Co<SF, A>> {
  static std::string of(const Control::Monad::Co::Co<SF, A>& m) {
    return "Co {0->" + describe(runState(m, 0)) + ";5->" + describe(runState(m, 5)) + "}";
  }
};
template <>
struct Describe<Unit> {
  static std::string of(Unit) { return "()"; }
};
}  // namespace Test::Laws

namespace {

namespace Laws = ::Test::Laws;
using Laws::describe;

TEST(CoStore, StoreEffectsAreStateEffects) {
  EXPECT_EQ(describe(runState(get(), 3)), "(3,3)");
  EXPECT_EQ(describe(runState(put(8), 3)), "((),8)");
  EXPECT_EQ(describe(runState(modify(add(2)), 3)), "((),5)");
  // peekW s >> m: m runs against the store moved to s, so every later posW yields s.
  auto twice = Ap::liftA2(core::fn2<long, long, long>([](long a, long b) { return 10 * a + b; }), get(), get());
  EXPECT_EQ(describe(runState(Mo::then(put(7), twice), 1)), "(77,7)");
  // get >>= \s -> put (s * 2) >> return s
  auto dbl = Mo::bind(get(), Fn<long, C<long>>([](long s) { return Mo::then(put(s * 2), ret(s)); }));
  EXPECT_EQ(describe(runState(dbl, 4)), "(4,8)");
  // Bind and Apply sequence through extended, with the same results.
  using Bi = Data::Functor::Bind::Bind<CF>;
  auto dblB = Bi::bindB(get(), Fn<long, C<long>>([](long s) { return Mo::then(put(s * 2), ret(s)); }));
  EXPECT_EQ(describe(runState(dblB, 4)), "(4,8)");
  using Apply = Data::Functor::Apply::Apply<CF>;
  auto sum = Apply::apply(Data::Functor::fmap(Fn<long, Fn<long, long>>([](long a) { return add(a); }), get()),
                          Mo::then(modify(add(1)), get()));
  EXPECT_EQ(describe(runState(sum, 4)), "(9,5)");
}

TEST(CoStore, ReturnLowerAndTheFocus) {
  // runCo (return a) wk = extract wk a
  Fn<long, Fn<long, long>> tagged([](Lazy<long> s) { return Fn<long, long>([s](long a) { return 100 * s.force() + a; }); });
  EXPECT_EQ(runCo(ret(7L), store(tagged, Lazy<long>(2L))).force(), 207);
  // lowerCo0 uses only the store's shape, lowerCo1 its values.
  auto v = store(Fn<long, long>([](long s) { return 10 * s; }), Lazy<long>(3L));
  EXPECT_EQ(lowerCo0(get(), v).force(), 3);
  EXPECT_EQ(lowerCo1(get(), v).force(), 30);
  EXPECT_EQ(lowerCo1(Mo::then(put(5), ret(1L)), v).force(), 50);
  // co builds a computation from a function of the continuations: the one at
  // position 2, given 10.
  auto at2 = co<SF, long>([](auto wk) {
    using K = core::ElemOf<decltype(wk)>;
    return K(Control::Comonad::Store::Class::peek(Lazy<long>(2L), wk)).call(Lazy<long>(10L));
  });
  EXPECT_EQ(runCo(at2, store(tagged, Lazy<long>(0L))).force(), 210);
  // coT with a body over the result type: the same, in CoT form.
  auto at2T = coT<SF, IdentityF, long>([](auto wk) {
    using K = core::ElemOf<decltype(wk)>;
    using R = typename K::result_type;
    return R(K(Control::Comonad::Store::Class::peek(Lazy<long>(2L), wk)).call(Lazy<long>(10L)));
  });
  EXPECT_EQ(runCo(at2T, store(tagged, Lazy<long>(0L))).force(), 210);
}

TEST(CoStore, MapAndReplace) {
  auto m = Mo::then(modify(add(1)), get());
  EXPECT_EQ(describe(Data::Functor::fmap(core::id<long>(), m)), describe(m));
  EXPECT_EQ(describe(runState(Data::Functor::fmap(add(10), m), 0)), "(11,1)");
  // x <$ m: the continuation receives x, never m's own value.
  auto undefinedValue = Ap::pure(kit::undefined<long>());
  auto replaced = Data::Functor::replace(Lazy<long>(4L), Mo::then(modify(add(1)), undefinedValue));
  EXPECT_EQ(describe(runState(replaced, 0)), "(4,1)");
}

TEST(CoStore, Laws) {
  std::vector<C<long>> xs = {get(), Mo::then(modify(add(3)), ret(2L)), Mo::then(put(1), get())};
  std::vector<Lazy<long>> as = {Lazy<long>(2L)};
  std::vector<C<Fn<long, long>>> fs = {Ap::pure(Lazy<Fn<long, long>>(add(1))),
                                       Data::Functor::fmap(Fn<long, Fn<long, long>>([](long s) { return add(s); }), get())};
  Fn<long, C<long>> k([](long a) { return Mo::then(put(a * 2), ret(a + 1)); });
  Fn<long, C<long>> h([](long b) { return Data::Functor::fmap(add(b), get()); });
  Laws::functor<CF>(xs, add(1), Fn<long, long>([](long x) { return x * 3; }), Lazy<long>(9L));
  Laws::monad<CF>(xs, as, fs, k, h);
  Laws::applicative<CF>(xs, as, fs, fs, add(2));
  // Bind and Apply (through extended) agree with >>= and <*> (through extend).
  Laws::bind<CF>(xs, k, h);
  Laws::apply<CF>(xs, fs, fs);
}

TEST(CoStore, AMillionBindsRunInBoundedStack) {
  const long n = kit::stress(1'000'000);
  // Left-nested: ((return 0 >>= step) >>= step) ...
  Fn<long, C<long>> step([](long x) { return Mo::then(modify(add(1)), ret(x + 1)); });
  C<long> left = ret(0L);
  for (long i = 0; i < n; ++i) left = Mo::bind(left, step);
  EXPECT_EQ(describe(runState(left, 0)), "(" + std::to_string(n) + "," + std::to_string(n) + ")");
  // Right-nested: each step binds the rest, built as it runs.
  struct Loop {
    static C<long> from(long i, long end) {
      if (i == end) return get();
      return Mo::bind(modify(add(1)), Fn<Unit, C<long>>([i, end](Lazy<Unit>) { return from(i + 1, end); }));
    }
  };
  EXPECT_EQ(describe(runState(Loop::from(0, n), 0)), "(" + std::to_string(n) + "," + std::to_string(n) + ")");
}

// ---------------------------------------------------------------------------
// Lifting comonad operations

TEST(CoLift, ReadAndSelect) {
  // liftCoT0 reads from the context, liftCoT1 selects a continuation.
  auto pos = liftCoT0<SF, IdentityF>([](auto w) { return Control::Comonad::Store::Class::ComonadStore<long, SF>::pos(w); });
  EXPECT_EQ(describe(pos), describe(get()));
  auto at3 = liftCoT1<SF, IdentityF>([](auto w) { return Control::Comonad::Store::Class::ComonadStore<long, SF>::peek(Lazy<long>(3L), w); });
  EXPECT_EQ(describe(at3), describe(put(3)));
  // The monadic forms bind the base monad's result.
  using M = Data::Maybe::MaybeF;
  using CM = CoT<SF, M, long>;
  auto posM = liftCoT0M<SF, M>([](auto w) {
    return Data::Maybe::Just<long>(Control::Comonad::Store::Class::ComonadStore<long, SF>::pos(w));
  });
  auto v = store(Fn<long, long>([](long s) { return s; }), Lazy<long>(6L));
  EXPECT_EQ(describe(lowerCoT0(posM, v)), "Just 6");
  auto nowhere = liftCoT1M<SF, M>([](auto w) { return Data::Maybe::Maybe<core::ElemOf<decltype(w)>>(); });
  EXPECT_EQ(describe(lowerCoT0(Control::Monad::Monad<CoTF<SF, M>>::then(nowhere, CM(posM)), v)), "Nothing");
}

TEST(CoLift, LowerTAndLift) {
  using M = Data::Maybe::MaybeF;
  using Lift = Control::Monad::Trans::Class::MonadTrans<CoTTrans<SF>>;
  auto v = store(Fn<long, long>([](long s) { return s; }), Lazy<long>(1L));
  // lowerCoT0 (return a) v = return a;  lowerCoT0 (lift u) v = u >>= return
  EXPECT_EQ(describe(lowerCoT0(Control::Monad::Monad<CoTF<SF, M>>::return_(Lazy<long>(4L)), v)), "Just 4");
  EXPECT_EQ(describe(lowerCoT0(Lift::lift<M>(Data::Maybe::Just<long>(5L)), v)), "Just 5");
  EXPECT_EQ(describe(lowerCoT0(Lift::lift<M>(Data::Maybe::Maybe<long>()), v)), "Nothing");
  // lowerCoT1 (lift u) v = u >> return (extract v): the focus continuation
  // ignores u's value and returns the store's.
  EXPECT_EQ(describe(lowerCoT1(Lift::lift<M>(Data::Maybe::Just<long>(5L)), v)), "Just 1");
  EXPECT_EQ(describe(lowerCoT1(Lift::lift<M>(Data::Maybe::Maybe<long>()), v)), "Nothing");
}

TEST(CoLift, EnvironmentAndTrace) {
  using Str = std::string;
  using PF = Data::Tuple::PairF<Str>;
  // runCo askW wk = k e for wk = (e, k)
  Fn<Str, long> size([](const Str& e) { return static_cast<long>(e.size()); });
  auto wk = Data::Tuple::pair(Lazy<Str>(Str("env")), Lazy<Fn<Str, long>>(size));
  EXPECT_EQ(runCo(askW<Str, PF, IdentityF>(), wk).force(), 3);
  Fn<Str, Str> twice([](const Str& e) { return e + e; });
  EXPECT_EQ(runCo(asksW<PF, IdentityF>(twice), Data::Tuple::pair(Lazy<Str>(Str("ab")), Lazy<Fn<Str, Str>>(core::id<Str>())))
                .force(),
            "abab");
  // Over functions from a monoid, traceW writes: the final continuation reads
  // what was traced.
  using FF = Data::Function::FnF<Str>;
  auto written = Control::Monad::Monad<CoF<FF>>::then(traceW<FF, IdentityF>(Lazy<Str>(Str("ab"))),
                                                       traceW<FF, IdentityF>(Lazy<Str>(Str("c"))));
  Fn<Str, Fn<Unit, Str>> reader([](Lazy<Str> m) { return core::const_<Unit>(m); });
  EXPECT_EQ(runCo(written, reader).force(), "abc");
}

TEST(CoLift, ReaderOfTheBaseMonad) {
  using RF = Control::Monad::Trans::Reader::ReaderTF<long, IdentityF>;
  using W = IdentityF;
  using MR = Control::Monad::Reader::Class::MonadReader<long, CoTF<W, RF>>;
  using MoR = Control::Monad::Monad<CoTF<W, RF>>;
  auto runAt = [](auto m, long e) {
    auto r = lowerCoT0(m, Data::Functor::Identity::identity<long>(0L));
    return Control::Monad::Trans::Reader::runReaderT(r, Lazy<long>(e)).run().force();
  };
  EXPECT_EQ(runAt(MR::ask(), 5), 5);
  EXPECT_EQ(runAt(MR::local(add(1), MR::ask()), 5), 6);
  EXPECT_EQ(runAt(MR::reader(Fn<long, long>([](long e) { return e * 3; })), 5), 15);
  // local changes the environment of the continuations the computation calls too.
  auto later = MoR::bind(MR::local(add(100), MoR::return_(Lazy<long>(1L))),
                         Fn<long, CoT<W, RF, long>>([](long x) { return Data::Functor::fmap(add(x), MR::ask()); }));
  EXPECT_EQ(runAt(later, 5), 106);
}

TEST(CoDensity, DiterAndDctrlM) {
  using Control::Comonad::Density::DensityF;
  // diter x step: the cofree stream from x, seen through Density.
  auto nats = diter(Lazy<long>(0L), Fn<long, Identity<long>>([](long n) { return Data::Functor::Identity::identity<long>(n + 1); }));
  using DC = Control::Comonad::Comonad<decltype(nats)::tag>;
  EXPECT_EQ(DC::extract(nats).force(), 0);
  // dctrlM moves the stored store to position 7 and calls the continuation found there.
  auto moved = dctrlM<SF, IdentityF>([](auto v) {
    return Data::Functor::Identity::identity(Lazy<decltype(v)>(Control::Comonad::Trans::Store::seek(Lazy<long>(7L), v)));
  });
  Fn<long, Fn<Unit, Identity<long>>> at([](Lazy<long> s) {
    return core::const_<Unit>(Lazy<Identity<long>>(Data::Functor::Identity::identity(s)));
  });
  auto wk = Control::Comonad::Density::liftDensity(store(at, Lazy<long>(0L)));
  static_assert(std::is_same_v<decltype(wk)::tag, DensityF<SF>>);
  EXPECT_EQ(runCoT(moved, wk).run().force(), 7);
}

}  // namespace
