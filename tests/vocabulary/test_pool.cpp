// The object pool behind every cell: objects of every size class keep their
// contents while others come and go; objects freed on another thread than the
// one that allocated them are reused and their memory given back; a thread
// may exit while its objects live on elsewhere, and may still allocate in its
// last thread-local destructors.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstddef>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "Core/Rc.hpp"
#include "Data/List.hpp"
#include "Test/Kit.hpp"

namespace {

using core::Ref;
using Data::List::List;

// Resident memory is the pool's alone only in a plain build: the sanitizers
// keep shadow memory of their own.
#if defined(CORE_NO_POOL) || defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
#define FF_POOL_RSS 0
#else
#define FF_POOL_RSS 1
#endif

long resident_mib() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * 4096 / (1 << 20);
}

// An object of about N bytes whose contents are checked when it dies.
template <std::size_t N>
struct Blob final : core::RcObject {
  static constexpr std::size_t kWords = (N - sizeof(core::RcObject)) / sizeof(long);
  void destroy() const noexcept override { core::destroy_as(this); }
  explicit Blob(long seed) {
    for (std::size_t i = 0; i < kWords; ++i) words[i] = seed + static_cast<long>(i);
  }
  bool intact(long seed) const {
    for (std::size_t i = 0; i < kWords; ++i)
      if (words[i] != seed + static_cast<long>(i)) return false;
    return true;
  }
  long words[kWords];
};

// Allocates `count` objects of size N, frees every other one, allocates again
// and checks every survivor.
template <std::size_t N>
void churn(long count) {
  std::vector<Ref<Blob<N>>> keep;
  for (long i = 0; i < count; ++i) keep.push_back(core::make_ref<Blob<N>>(i));
  for (long i = 0; i < count; i += 2) keep[i] = nullptr;
  for (long i = 0; i < count; i += 2) keep[i] = core::make_ref<Blob<N>>(i);
  for (long i = 0; i < count; ++i) ASSERT_TRUE(keep[i]->intact(i)) << "size " << N << ", object " << i;
}

TEST(Pool, EverySizeClassKeepsItsContents) {
  // Enough objects of each size to fill several pages.
  churn<24>(20'000);
  churn<48>(20'000);
  churn<64>(10'000);
  churn<100>(10'000);
  churn<128>(5'000);
  churn<200>(5'000);
  churn<256>(5'000);
  churn<512>(1'000);  // beyond the pool: the global heap
}

// A list of n evaluated elements.
List<long> evaluated_list(long n) {
  List<long> xs;
  for (long i = n; i-- > 0;) xs = Data::List::cons<long>(i, std::move(xs));
  return xs;
}

long sum(List<long> xs) {
  return Data::List::foldl_strict([](long a, long b) { return a + b; }, 0L, std::move(xs));
}

// One handoff slot between a producer and the main thread.
struct Channel {
  std::mutex m;
  std::condition_variable cv;
  std::optional<List<long>> slot;
  void put(List<long> xs) {
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return !slot; });
    slot.emplace(std::move(xs));
    cv.notify_all();
  }
  List<long> get() {
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return slot.has_value(); });
    List<long> xs = std::move(*slot);
    slot.reset();
    cv.notify_all();
    return xs;
  }
};

// A long-lived producer hands list after list to the main thread, which drops
// them: the producer's pages are freed remotely, and the producer must reuse
// them rather than take new memory each round.
TEST(Pool, ObjectsFreedOnAnotherThreadAreReused) {
  constexpr long kRounds = 24;
  // About 40 MiB of cells a round where memory is measured; smaller where it
  // is not (without the pages, under the sanitizers).
  constexpr long kLength = FF_POOL_RSS ? 300'000 : ::Test::Kit::stress(300'000);
  Channel ch;
  long before = resident_mib();
  long peak = 0;
  std::thread producer([&ch] {
    for (long r = 0; r < kRounds; ++r) ch.put(evaluated_list(kLength));
  });
  for (long r = 0; r < kRounds; ++r) {
    EXPECT_EQ(sum(ch.get()), kLength * (kLength - 1) / 2);
    peak = std::max(peak, resident_mib() - before);
  }
  producer.join();
  if (!FF_POOL_RSS) return;
  // Two rounds may be alive at once (one built, one being dropped); all
  // rounds together would be about 1 GB.
  EXPECT_LT(peak, 250) << "memory freed on the consumer never came back to the producer";
  EXPECT_LT(resident_mib() - before, 64);
}

// A thread builds a value and exits; the value lives on and is released by
// another thread, which gives the dead thread's pages back.
TEST(Pool, ValuesOutliveTheThreadThatMadeThem) {
  const long before = resident_mib();
  std::vector<List<long>> lists(4);
  constexpr long base = FF_POOL_RSS ? 400'000 : ::Test::Kit::stress(400'000);
  {
    std::vector<std::thread> ts;
    for (int t = 0; t < 4; ++t)
      ts.emplace_back([&lists, t] { lists[t] = evaluated_list(base + t); });
    for (auto& t : ts) t.join();
  }
#if FF_POOL_RSS
  ASSERT_GT(resident_mib() - before, 150);
#endif
  for (int t = 0; t < 4; ++t) {
    const long n = base + t;
    EXPECT_EQ(sum(std::move(lists[t])), n * (n - 1) / 2);
  }
  lists.clear();
#if FF_POOL_RSS
  EXPECT_LT(resident_mib() - before, 64);
#endif
  (void)before;
}

// A thread-local destructor that runs after the thread's pool is gone still
// allocates, evaluates and frees cells.
long late_result = 0;
struct LateUser {
  bool armed = false;
  ~LateUser() {
    if (!armed) return;
    List<long> xs = Data::List::take<long>(
        1'000, Data::List::iterate<long>(core::Fn<long, long>([](const long& x) { return x + 1; }), 1L));
    late_result = sum(std::move(xs));
  }
};

TEST(Pool, AThreadMayAllocateInItsLastDestructors) {
  std::thread t([] {
    // Constructed before the thread's first cell, so destroyed after the
    // thread's pool.
    static thread_local LateUser late;
    late.armed = true;
    EXPECT_EQ(sum(evaluated_list(1'000)), 1'000L * 999 / 2);
  });
  t.join();
  EXPECT_EQ(late_result, 1'000L * 1'001 / 2);
}

}  // namespace
