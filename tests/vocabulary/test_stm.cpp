// Transactions: nothing runs when a transaction is built; each run of the
// atomically action runs it anew, reading and writing its variables in
// program order; a transaction of a million binds runs in bounded stack.
#include <gtest/gtest.h>

#include <variant>

#include "Control/Monad/STM.hpp"
#include "Core/Fn.hpp"
#include "Test/Kit.hpp"

namespace {

using core::Fn;
using core::Lazy;
namespace S = Control::Monad::STM;
using M = Control::Monad::Monad<S::STMF>;
using Unit = std::monostate;

// n <- readTVar v; writeTVar v (n + 1); return n
S::STM<long> bump(S::TVar<long> v) {
  return M::bind(S::readTVar(v), Fn<long, S::STM<long>>([v](Lazy<long> n) {
                   return M::then(S::writeTVar(v, core::delay<long>([n] { return *n + 1; })), M::return_(n));
                 }));
}

TEST(STM, RunsOnEveryRunInProgramOrder) {
  S::TVar<long> v(Lazy<long>(10));
  auto t = M::then(bump(v), bump(v));
  EXPECT_EQ(*v.get(), 10);  // building ran nothing
  auto action = S::atomically(t);
  EXPECT_EQ(*System::IO::runIO(action), 11);
  EXPECT_EQ(*v.get(), 12);
  EXPECT_EQ(*System::IO::runIO(action), 13);
  EXPECT_EQ(*v.get(), 14);
}

TEST(STM, NewVariablesAndModify) {
  // v <- newTVar 1; modifyTVar v (* 5); (+ 1) <$> readTVar v
  auto t = M::bind(S::newTVar(Lazy<long>(1)), Fn<S::TVar<long>, S::STM<long>>([](Lazy<S::TVar<long>> v) {
                     auto times5 = core::fn([](long x) { return x * 5; });
                     return M::then(S::modifyTVar(*v, times5),
                                    Data::Functor::fmap(core::fn([](long x) { return x + 1; }), S::readTVar(*v)));
                   }));
  EXPECT_EQ(*System::IO::runIO(S::atomically(t)), 6);
  // Each run makes a fresh variable.
  EXPECT_EQ(*System::IO::runIO(S::atomically(t)), 6);
}

TEST(STM, DeepBindsInBoundedStack) {
  S::TVar<long> v(Lazy<long>(0));
  const long n = ::Test::Kit::stress(1000000);
  S::STM<long> t = M::return_(Lazy<long>(0));
  for (long i = 0; i < n; ++i) t = M::then(t, bump(v));
  System::IO::runIO(S::atomically(t)).force();
  EXPECT_EQ(*v.get(), n);
}

}  // namespace
