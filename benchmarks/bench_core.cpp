// The lazy core: the cost of one deferred cell, and a lazy list pipeline
// against the same work as a loop over a vector, and the cost of deep
// evaluation across stack segments.
//
// Pipeline: the list 0, 1, ..., 999,999 generated lazily (take of iterate),
// one fmap of 3x + 1, then a strict sum.  The vector loop computes the same
// sum over a vector that already holds 0 .. 999,999: the limit.
#include <benchmark/benchmark.h>

#include <numeric>
#include <utility>
#include <vector>

#include "Core/Fn.hpp"
#include "Core/Lazy.hpp"
#include "Core/Stack.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/List.hpp"

namespace {

constexpr long kSize = 1'000'000;
// sum of 3x + 1 for x in [0, kSize)
constexpr long kExpected = 3 * (kSize * (kSize - 1) / 2) + kSize;

void BM_CellCreateForce(benchmark::State& state) {
  long i = 0;
  for (auto _ : state) {
    core::Lazy<long> x = core::delay<long>([i] { return i + 1; });
    benchmark::DoNotOptimize(*x);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CellCreateForce);

void BM_ListFmapSum(benchmark::State& state) {
  const core::Fn<long, long> inc([](const long& x) { return x + 1; });
  const core::Fn<long, long> f([](const long& x) { return 3 * x + 1; });
  for (auto _ : state) {
    auto xs = Data::List::take<long>(kSize, Data::List::iterate<long>(inc, 0L));
    long sum = Data::List::foldl_strict([](long acc, long y) { return acc + y; }, 0L,
                                        Data::Functor::fmap(f, std::move(xs)));
    if (sum != kExpected) state.SkipWithError("wrong sum");
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kSize);
}
BENCHMARK(BM_ListFmapSum)->Unit(benchmark::kMillisecond);

void BM_VectorLoop(benchmark::State& state) {
  std::vector<long> v(kSize);
  std::iota(v.begin(), v.end(), 0L);
  for (auto _ : state) {
    benchmark::DoNotOptimize(v.data());
    benchmark::ClobberMemory();  // the loop reads the vector every time
    long sum = 0;
    for (long x : v) sum += 3 * x + 1;
    if (sum != kExpected) state.SkipWithError("wrong sum");
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kSize);
}
BENCHMARK(BM_VectorLoop)->Unit(benchmark::kMillisecond);

// foldr (+) 0 over n elements: every element nests one demand, so the
// evaluation grows the stack by segments past the thread's own stack.  Time
// per element should stay flat as n grows; stack_bytes_per_level reports the
// segment memory used per nested element.
void BM_DeepFoldr(benchmark::State& state) {
  const long n = state.range(0);
  const core::Fn<long, long> inc([](const long& x) { return x + 1; });
  const auto plus = core::fn2<long, long, long>([](long a, long b) { return a + b; });
  core::reset_stack_stats();
  for (auto _ : state) {
    auto xs = Data::List::take<long>(n, Data::List::iterate<long>(inc, 0L));
    long sum = Data::Foldable::foldr(plus, core::Lazy<long>(0L), std::move(xs)).force();
    if (sum != n * (n - 1) / 2) state.SkipWithError("wrong sum");
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["stack_bytes_per_level"] =
      static_cast<double>(core::stack_stats().segment_bytes_peak) / static_cast<double>(n);
}
BENCHMARK(BM_DeepFoldr)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
