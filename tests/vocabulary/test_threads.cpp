// Threads using the library on their own values at the same time, and a value
// handed from one thread to another.  Also built with ThreadSanitizer (see
// tests/threads), where any shared counter, free list or release queue shows
// up as a race.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "Core/Fn.hpp"
#include "Core/Stack.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/List.hpp"
#include "Test/Kit.hpp"
#include "Data/Maybe.hpp"

namespace {

using core::Fn;
using core::Lazy;
using Data::List::List;

constexpr int kThreads = 4;
#if defined(FF_THREADS_SMALL)
// ThreadSanitizer follows a bounded number of nested calls: there the build
// uses small stack segments and the recursion stays shallow.
constexpr long kLength = 3'000;
constexpr std::size_t kSmallLimit = std::size_t(2) << 20;
#else
constexpr long kLength = ::Test::Kit::stress(200'000);
constexpr std::size_t kSmallLimit = std::size_t(32) << 20;
#endif

long sum_list(List<long> xs) {
  return Data::List::foldl_strict([](long acc, long y) { return acc + y; }, 0L, std::move(xs));
}

// One thread's work: lists built, mapped through composed functions, folded
// (lazily and strictly, deep enough to grow the stack by segments), empty
// lists and Nothing created and dropped, everything released at the end.
long work(long seed, long n) {
  const Fn<long, long> inc([](const long& x) { return x + 1; });
  const Fn<long, long> scale([seed](const long& x) { return x * 2 + seed; });
  const Fn<long, long> lazy_neg([](Lazy<long> x) { return -x.force(); });
  long total = 0;
  for (int round = 0; round < 3; ++round) {
    auto xs = Data::List::take<long>(n, Data::List::iterate<long>(inc, seed));
    auto f = core::compose(lazy_neg, core::compose(scale, Fn<long, long>::identity()));
    total += sum_list(Data::Functor::fmap(f, std::move(xs)));
    // foldr nests one demand per element: past the thread's own stack.
    auto ys = Data::List::take<long>(n, Data::List::iterate<long>(inc, 0L));
    total += Data::Foldable::foldr(core::fn2<long, long, long>([](long a, long b) { return a + b; }),
                                   Lazy<long>(0L), std::move(ys))
                 .force();
    total += Data::Foldable::length(List<long>()) + (Data::Maybe::Maybe<long>().isNothing() ? 1 : 0);
  }
  return total;
}

long expected(long seed, long n) {
  long t = 0;
  for (long i = 0; i < n; ++i) t += -((seed + i) * 2 + seed) + i;
  return 3 * (t + 1);
}

TEST(Threads, EachThreadOnItsOwnValues) {
  constexpr long n = kLength;
  std::vector<long> got(kThreads);
  std::vector<std::size_t> switches(kThreads);
  std::vector<std::thread> ts;
  for (int t = 0; t < kThreads; ++t)
    ts.emplace_back([t, &got, &switches] {
      got[t] = work(t + 1, n);
      switches[t] = core::stack_stats().segment_switches;
    });
  for (auto& t : ts) t.join();
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(got[t], expected(t + 1, n)) << "thread " << t;
    EXPECT_GT(switches[t], 0u) << "thread " << t << " never left its own stack";
  }
}

// A value may move to another thread once the sending thread holds no handle
// to it; the receiver evaluates, shares and releases it.
TEST(Threads, ValueHandedToAnotherThread) {
  const long n = kLength;
  List<long> handed;
  std::thread producer([&handed] {
    const Fn<long, long> inc([](const long& x) { return x + 1; });
    handed = Data::List::take<long>(kLength, Data::List::iterate<long>(inc, 1L));  // nothing evaluated yet
  });
  producer.join();
  long sum = 0;
  std::thread consumer([xs = std::move(handed), &sum]() mutable { sum = sum_list(std::move(xs)); });
  consumer.join();
  EXPECT_EQ(sum, n * (n + 1) / 2);
}

// "stack overflow" in one thread is that thread's failure alone.
TEST(Threads, StackLimitFailureStaysInItsThread) {
  core::ScopedStackLimit limit(kSmallLimit);
  std::atomic<int> overflowed{0};
  std::vector<long> sums(kThreads);
  std::vector<std::thread> ts;
  for (int t = 0; t < kThreads; ++t) {
    ts.emplace_back([t, &overflowed, &sums] {
      const Fn<long, long> inc([](const long& x) { return x + 1; });
      const long n = t == 0 ? 10'000'000 : 1'000;
      auto xs = Data::List::take<long>(n, Data::List::iterate<long>(inc, 0L));
      try {
        sums[t] = Data::Foldable::foldr(core::fn2<long, long, long>([](long a, long b) { return a + b; }),
                                        Lazy<long>(0L), std::move(xs))
                      .force();
      } catch (const core::ProgramError& e) {
        if (std::string(e.what()) == core::kStackOverflowMessage) ++overflowed;
      }
    });
  }
  for (auto& t : ts) t.join();
  EXPECT_EQ(overflowed.load(), 1);
  for (int t = 1; t < kThreads; ++t) EXPECT_EQ(sums[t], 1'000L * 999 / 2);
}

}  // namespace
