// Deferred mapping against direct mapping, one composed map and a plain loop.
//
// Workload: a lazy list of 100,000 Ints (built and evaluated once), n cheap
// arithmetic maps, then a strict sum.
#include <benchmark/benchmark.h>

#include <vector>

#include "Data/Functor/Coyoneda.hpp"
#include "Data/Functor/Yoneda.hpp"
#include "Data/Foldable.hpp"
#include "Data/List.hpp"
#include "Data/Monoid.hpp"
#include "workload.hpp"

namespace {

using core::Fn;
using Data::List::List;

// Every benchmark in this file reports items per element of this list.
constexpr long kSize = 100'000;

using bench::step;
using bench::steps;
using bench::sum;

// The static is built and evaluated once, so no benchmark times the list's construction.
const List<long>& source() {
  static const List<long> xs = bench::evaluated(kSize);
  return xs;
}

// Each fmap is applied to the whole list, so n maps mean n passes before the sum.
void BM_ListMaps(benchmark::State& state) {
  auto fs = steps(state.range(0));
  for (auto _ : state) {
    List<long> xs = source();
    for (const auto& f : fs) xs = Data::Functor::fmap(f, xs);
    benchmark::DoNotOptimize(sum(std::move(xs)));
  }
  state.SetItemsProcessed(state.iterations() * kSize);
}

// Each fmap on the Yoneda is stored instead of mapped over the list. lowerYoneda then applies the
// collected functions in a single pass.
void BM_YonedaMaps(benchmark::State& state) {
  auto fs = steps(state.range(0));
  for (auto _ : state) {
    auto y = Data::Functor::Yoneda::liftYoneda(source());
    for (const auto& f : fs) y = Data::Functor::fmap(f, y);
    benchmark::DoNotOptimize(sum(Data::Functor::Yoneda::lowerYoneda(y)));
  }
  state.SetItemsProcessed(state.iterations() * kSize);
}

// Each fmap composes onto the function the Coyoneda holds, and lowerCoyoneda maps that function
// over the list once.
void BM_CoyonedaMaps(benchmark::State& state) {
  auto fs = steps(state.range(0));
  for (auto _ : state) {
    auto c = Data::Functor::Coyoneda::liftCoyoneda(source());
    for (const auto& f : fs) c = Data::Functor::fmap(f, c);
    benchmark::DoNotOptimize(sum(Data::Functor::Coyoneda::lowerCoyoneda(c)));
  }
  state.SetItemsProcessed(state.iterations() * kSize);
}

// The composition is built before timing, so each iteration does one fmap. For fs = [f0, f1], g
// becomes compose(f1, compose(f0, id)), applying f0 first.
void BM_ComposedMap(benchmark::State& state) {
  auto fs = steps(state.range(0));
  Fn<long, long> g = core::id<long>();
  for (const auto& f : fs) g = core::compose(f, g);
  for (auto _ : state) {
    benchmark::DoNotOptimize(sum(Data::Functor::fmap(g, source())));
  }
  state.SetItemsProcessed(state.iterations() * kSize);
}

// n maps then a foldMap into the Sum monoid, never lowering: the stored
// function is pushed into the fold, so the list is walked once.
Fn<long, Data::Monoid::Sum<long>> as_sum() {
  // Wrapping each element in Sum makes foldMap add the elements.
  return Fn<long, Data::Monoid::Sum<long>>([](long x) { return Data::Monoid::Sum<long>{x}; });
}

// The fold runs on the Coyoneda itself, not on a lowered list.
void BM_CoyonedaFoldMap(benchmark::State& state) {
  using Fo = Data::Foldable::Foldable<Data::Functor::Coyoneda::CoyonedaF<Data::List::ListF>>;
  auto fs = steps(state.range(0));
  for (auto _ : state) {
    auto c = Data::Functor::Coyoneda::liftCoyoneda(source());
    for (const auto& f : fs) c = Data::Functor::fmap(f, c);
    // Both foldMap's result and getSum are lazy, so each must be forced to get the number.
    benchmark::DoNotOptimize(Fo::foldMap(as_sum(), c).force().getSum().force());
  }
  state.SetItemsProcessed(state.iterations() * kSize);
}

// The same fold after n maps directly on the list.
void BM_ListMapsFoldMap(benchmark::State& state) {
  using Fo = Data::Foldable::Foldable<Data::List::ListF>;
  auto fs = steps(state.range(0));
  for (auto _ : state) {
    List<long> xs = source();
    for (const auto& f : fs) xs = Data::Functor::fmap(f, xs);
    benchmark::DoNotOptimize(Fo::foldMap(as_sum(), std::move(xs)).force().getSum().force());
  }
  state.SetItemsProcessed(state.iterations() * kSize);
}

// For each element, the n steps are applied in order with their index i, inline, with no list or
// function objects involved.
void BM_VectorLoop(benchmark::State& state) {
  const long n = state.range(0);
  std::vector<long> v(kSize);
  for (long i = 0; i < kSize; ++i) v[i] = i;
  for (auto _ : state) {
    long total = 0;
    for (long x : v) {
      for (long i = 0; i < n; ++i) x = step(x, i);
      total += x;
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kSize);
}

// n takes the values 1, 4, 16 and 64, the number of maps or steps per element.
BENCHMARK(BM_ListMaps)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YonedaMaps)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoyonedaMaps)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposedMap)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoyonedaFoldMap)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListMapsFoldMap)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VectorLoop)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
