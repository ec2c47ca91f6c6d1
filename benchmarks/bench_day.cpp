// Mapping over Day convolution and Curried against mapping the lowered list.
//
// Day: two lazy lists of 300 Ints (90,000 combined values), n cheap maps,
// then dap (one liftA2 of the lists) and a strict sum; against liftA2 first
// and n list maps after.  Curried: a lazy list of 100,000 Ints lifted with
// liftCurried, n maps, lowerCurried and a strict sum; against n list maps.
#include <benchmark/benchmark.h>

#include "Data/Functor/Day.hpp"
#include "Data/Functor/Day/Curried.hpp"
#include "Data/List.hpp"
#include "workload.hpp"

namespace {

using core::Fn;
using Data::List::List;

using bench::steps;
using bench::sum;

const List<long>& side() {
  static const List<long> xs = bench::evaluated(300);
  return xs;
}
const List<long>& source() {
  static const List<long> xs = bench::evaluated(100'000);
  return xs;
}

Fn<long, Fn<long, long>> combine() {
  return core::fn2<long, long, long>([](long b, long c) { return b * 1000 + c; });
}

void BM_DayMaps(benchmark::State& state) {
  auto fs = steps(state.range(0));
  for (auto _ : state) {
    Data::Functor::Day::Day d(side(), side(), combine());
    for (const auto& f : fs) d = Data::Functor::fmap(f, d);
    benchmark::DoNotOptimize(sum(Data::Functor::Day::dap(d)));
  }
  state.SetItemsProcessed(state.iterations() * 90'000);
}

void BM_LiftA2ThenListMaps(benchmark::State& state) {
  auto fs = steps(state.range(0));
  for (auto _ : state) {
    List<long> xs = Control::Applicative::Applicative<Data::List::ListF>::liftA2(combine(), side(), side());
    for (const auto& f : fs) xs = Data::Functor::fmap(f, xs);
    benchmark::DoNotOptimize(sum(std::move(xs)));
  }
  state.SetItemsProcessed(state.iterations() * 90'000);
}

void BM_CurriedMaps(benchmark::State& state) {
  auto fs = steps(state.range(0));
  for (auto _ : state) {
    auto c = Data::Functor::Day::Curried::liftCurried(source());
    for (const auto& f : fs) c = Data::Functor::fmap(f, c);
    benchmark::DoNotOptimize(sum(Data::Functor::Day::Curried::lowerCurried(c)));
  }
  state.SetItemsProcessed(state.iterations() * 100'000);
}

void BM_ListMaps(benchmark::State& state) {
  auto fs = steps(state.range(0));
  for (auto _ : state) {
    List<long> xs = source();
    for (const auto& f : fs) xs = Data::Functor::fmap(f, xs);
    benchmark::DoNotOptimize(sum(std::move(xs)));
  }
  state.SetItemsProcessed(state.iterations() * 100'000);
}

}  // namespace

BENCHMARK(BM_DayMaps)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiftA2ThenListMaps)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurriedMaps)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListMaps)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
