#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Control/Monad/Fail.hpp"
#include "Control/Monad/Fix.hpp"
#include "Control/Monad/IO/Class.hpp"
#include "Data/List.hpp"
#include "System/IO.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"

namespace {
// What the sample actions of this file write, in the order they run.
std::string effects;
}  // namespace

namespace Test::Laws {
// An action by what one run of it writes and yields.
template <class A>
struct Describe<System::IO::IO<A>> {
  static std::string of(const System::IO::IO<A>& m) {
    effects.clear();
    std::string result = describe(value(System::IO::runIO(m)));
    return "IO [" + effects + "] " + result;
  }
};
}  // namespace Test::Laws

namespace {

namespace kit = ::Test::Kit;
namespace Laws = Test::Laws;
using core::Fn;
using core::Lazy;
using Data::List::List;
using System::IO::IO;
using System::IO::IOF;
using System::IO::io;
using System::IO::runIO;
using Mo = Control::Monad::Monad<IOF>;

// An action that writes its mark and yields x.
template <class A>
IO<A> say(std::string mark, A x) {
  return io([mark, x] {
    effects += mark;
    return x;
  });
}

TEST(IO, BuildingRunsNothingAndEachRunRunsTheEffectsAgainInOrder) {
  long count = 0;
  IO<long> tick = io([&count] { return ++count; });
  IO<long> both = Mo::bind(tick, Fn<long, IO<long>>([tick](const long& a) {
                             return Mo::bind(tick, Fn<long, IO<long>>([a](const long& b) {
                                               return IO<long>::pure(Lazy<long>(a * 10 + b));
                                             }));
                           }));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(*runIO(both), 12);
  EXPECT_EQ(*runIO(both), 34);
  EXPECT_EQ(count, 4);
  // A void callable gives an action with no result worth demanding.
  std::string out;
  auto write = io([&out] { out += "x"; });
  runIO(Mo::then(write, write));
  EXPECT_EQ(out, "xx");
}

TEST(IO, ResultsStayLazyWhileEffectsRun) {
  // return undefined >> say: the undefined result is never demanded.
  IO<long> m = Mo::then(IO<long>::pure(kit::undefined<long>()), say<long>("a", 1));
  effects.clear();
  EXPECT_EQ(*runIO(m), 1);
  EXPECT_EQ(effects, "a");
}

TEST(IO, Laws) {
  std::vector<IO<long>> xs{IO<long>::pure(Lazy<long>(3L)), say<long>("x", 4)};
  std::vector<Lazy<long>> as{Lazy<long>(0L), Lazy<long>(7L)};
  Fn<long, long> add2([](long x) { return x + 2; });
  Fn<long, long> mul3([](long x) { return x * 3; });
  std::vector<IO<Fn<long, long>>> fs{IO<Fn<long, long>>::pure(Lazy<Fn<long, long>>(add2)),
                                     say<Fn<long, long>>("f", mul3)};
  Fn<long, IO<long>> k([](long x) { return say<long>("k" + std::to_string(x), x + 1); });
  Fn<long, IO<long>> h([](long x) { return say<long>("h", x * 2); });
  Laws::functor<IOF>(xs, add2, mul3, Lazy<long>(9L));
  Laws::applicative<IOF>(xs, as, fs, fs, mul3);
  Laws::monad<IOF>(xs, as, fs, k, h);
}

TEST(IO, DeepBindsRunInConstantStack) {
  long n = kit::stress(1000000);  // not a constant: the lambdas below capture it
  Fn<long, IO<long>> inc([](long x) { return IO<long>::pure(Lazy<long>(x + 1)); });
  // ((pure 0 >>= inc) >>= inc) ... : left-nested
  IO<long> left = IO<long>::pure(Lazy<long>(0L));
  for (long i = 0; i < n; ++i) left = Mo::bind(left, inc);
  EXPECT_EQ(*runIO(left), n);
  // pure 0 >>= \x -> (inc x >>= \y -> ...): right-nested, built as it runs
  Fn<long, IO<long>> down = Fn<long, IO<long>>(core::fix<Fn<long, IO<long>>>([n](Lazy<Fn<long, IO<long>>> self) {
    return Fn<long, IO<long>>([n, self](long x) {
      if (x == n) return IO<long>::pure(Lazy<long>(x));
      return Mo::bind(IO<long>::pure(Lazy<long>(x + 1)), self.force());
    });
  }));
  EXPECT_EQ(*runIO(Mo::bind(IO<long>::pure(Lazy<long>(0L)), down)), n);
}

TEST(IO, MfixTiesTheKnotOncePerRun) {
  using L = List<long>;
  // mfix (\xs -> say "m" (1 : xs))
  auto ones = Control::Monad::Fix::mfix<IOF, L>(Fn<L, IO<L>>([](Lazy<L> xs) {
    return io([xs] {
      effects += "m";
      return L::cons(Lazy<long>(1L), xs);
    });
  }));
  effects.clear();
  EXPECT_EQ(kit::first(*runIO(ones), 3), (std::vector<long>{1, 1, 1}));
  EXPECT_EQ(effects, "m");
  // Demanding the result before the action has produced it.
  auto early = Control::Monad::Fix::mfix<IOF, long>(
      Fn<long, IO<long>>([](Lazy<long> x) { return io([x] { return *x + 1; }); }));
  kit::expect_error([&] { runIO(early); }, "cyclic evaluation in fixIO");
}

TEST(IO, FailRaisesWhenRunAndLiftIOIsTheAction) {
  IO<long> failing = Control::Monad::Fail::fail<IOF, long>("boom");
  IO<long> after = Mo::then(say<long>("a", 1), failing);
  effects.clear();
  kit::expect_error([&] { runIO(after); }, "user error (boom)");
  EXPECT_EQ(effects, "a");
  IO<long> m = say<long>("x", 5);
  EXPECT_TRUE(Control::Monad::IO::Class::liftIO<IOF>(m).same_cell(m));
}

}  // namespace
