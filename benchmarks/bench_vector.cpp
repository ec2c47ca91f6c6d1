// Vectors: hashing an unboxed vector against the same mixing over a plain
// std::vector<long>; the cartesian <.> of two boxed vectors; mapWithKey over
// a boxed vector then a strict sum, against the same over std::vector.
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "Core/Fn.hpp"
#include "Data/Hashable.hpp"
#include "Data/Key.hpp"
#include "Data/Vector.hpp"
#include "Data/Vector/Instances.hpp"
#include "Data/Vector/Unboxed.hpp"

namespace {

namespace H = Data::Hashable;
namespace V = Data::Vector;

constexpr long kSize = 1'000'000;
constexpr long kSide = 1'000;

std::vector<long> iota(long n) {
  std::vector<long> v(static_cast<std::size_t>(n));
  std::iota(v.begin(), v.end(), 0L);
  return v;
}

// hash of a 10^6-element unboxed vector.
void BM_HashUnboxed(benchmark::State& state) {
  const auto v = V::Unboxed::from_vector(iota(kSize));
  for (auto _ : state) benchmark::DoNotOptimize(H::hash(v));
  state.SetItemsProcessed(state.iterations() * kSize);
}
BENCHMARK(BM_HashUnboxed)->Unit(benchmark::kMillisecond);

// The limit: the same mixing, written as a loop over the std::vector.
void BM_HashLoop(benchmark::State& state) {
  const std::vector<long> v = iota(kSize);
  for (auto _ : state) {
    benchmark::DoNotOptimize(v.data());
    benchmark::ClobberMemory();
    long s = H::defaultSalt;
    for (long x : v) s = H::combine(s, x);
    benchmark::DoNotOptimize(H::combine(s, static_cast<long>(v.size())));
  }
  state.SetItemsProcessed(state.iterations() * kSize);
}
BENCHMARK(BM_HashLoop)->Unit(benchmark::kMillisecond);

// hash of the same elements in a boxed vector (every cell read).
void BM_HashBoxed(benchmark::State& state) {
  const auto v = V::from_vector(iota(kSize));
  for (auto _ : state) benchmark::DoNotOptimize(H::hash(v));
  state.SetItemsProcessed(state.iterations() * kSize);
}
BENCHMARK(BM_HashBoxed)->Unit(benchmark::kMillisecond);

// fs <.> xs for 1,000 functions and 1,000 elements: building the 10^6
// pending applications, then also demanding them in a strict sum.
void BM_ApplyBuild(benchmark::State& state) {
  std::vector<core::Fn<long, long>> fs;
  for (long k = 0; k < kSide; ++k) fs.emplace_back([k](long x) { return x + k; });
  const auto vf = V::from_vector(fs);
  const auto vx = V::from_vector(iota(kSide));
  for (auto _ : state) {
    auto r = Data::Functor::Apply::Apply<V::VectorF>::apply(vf, vx);
    benchmark::DoNotOptimize(r.size());
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_ApplyBuild)->Unit(benchmark::kMillisecond);

void BM_ApplySum(benchmark::State& state) {
  std::vector<core::Fn<long, long>> fs;
  for (long k = 0; k < kSide; ++k) fs.emplace_back([k](long x) { return x + k; });
  const auto vf = V::from_vector(fs);
  const auto vx = V::from_vector(iota(kSide));
  constexpr long kExpected = 2 * kSide * (kSide * (kSide - 1) / 2);
  for (auto _ : state) {
    auto r = Data::Functor::Apply::Apply<V::VectorF>::apply(vf, vx);
    long sum = V::foldl_strict([](long acc, long y) { return acc + y; }, 0L, r);
    if (sum != kExpected) state.SkipWithError("wrong sum");
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_ApplySum)->Unit(benchmark::kMillisecond);

// mapWithKey (\i x -> i + x) over 10^6 elements, then a strict sum.
constexpr long kKeyedSum = 2 * (kSize * (kSize - 1) / 2);

void BM_MapWithKeySum(benchmark::State& state) {
  const auto v = V::from_vector(iota(kSize));
  const auto plus = core::fn2<long, long, long>([](long i, long x) { return i + x; });
  for (auto _ : state) {
    auto m = Data::Key::mapWithKey(plus, v);
    long sum = V::foldl_strict([](long acc, long y) { return acc + y; }, 0L, m);
    if (sum != kKeyedSum) state.SkipWithError("wrong sum");
  }
  state.SetItemsProcessed(state.iterations() * kSize);
}
BENCHMARK(BM_MapWithKeySum)->Unit(benchmark::kMillisecond);

// The limit: the same over std::vector, the mapped vector materialised.
void BM_MapWithKeyStdVector(benchmark::State& state) {
  const std::vector<long> v = iota(kSize);
  for (auto _ : state) {
    benchmark::DoNotOptimize(v.data());
    benchmark::ClobberMemory();
    std::vector<long> m(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) m[i] = static_cast<long>(i) + v[i];
    benchmark::DoNotOptimize(m.data());
    long sum = 0;
    for (long y : m) sum += y;
    if (sum != kKeyedSum) state.SkipWithError("wrong sum");
  }
  state.SetItemsProcessed(state.iterations() * kSize);
}
BENCHMARK(BM_MapWithKeyStdVector)->Unit(benchmark::kMillisecond);

}  // namespace
