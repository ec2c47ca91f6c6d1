// The lazy core: the cost of one deferred cell, and a lazy list pipeline
// against the same work as a loop over a vector.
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

}  // namespace
