// Deferred contramapping against direct contramapping, for a consumer whose
// contramap does work: a list of 10,000 consumers (Compose List (Op long)),
// where every contramap maps over the list.
//
// Workload: n cheap pre-maps, then every consumer asked about one input and
// the answers summed.  Direct: n traversals of the list of consumers.
// Yoneda / Coyoneda: one traversal, with the n pre-maps composed.
#include <benchmark/benchmark.h>

#include <vector>

#include "Data/Functor/Compose.hpp"
#include "Data/Functor/Contravariant/Coyoneda.hpp"
#include "Data/Functor/Contravariant/Yoneda.hpp"
#include "Data/List.hpp"

namespace {

using core::Fn;
using core::Lazy;
namespace Cv = Data::Functor::Contravariant;
using Consumer = Cv::Op<long, long>;
using Consumers = Data::Functor::Compose::Compose<Data::List::ListF, Cv::OpF<long>, long>;

constexpr long kSize = 10'000;

const Consumers& source() {
  static const Consumers cs = [] {
    std::vector<Consumer> v;
    for (long i = 0; i < kSize; ++i) v.push_back(Cv::op(Fn<long, long>([i](long x) { return x + i; })));
    Data::List::List<Consumer> l = Data::List::from_vector(v);
    Data::List::length(l);
    return Consumers(l);
  }();
  return cs;
}

std::vector<Fn<long, long>> steps(long n) {
  std::vector<Fn<long, long>> fs;
  for (long i = 0; i < n; ++i) fs.emplace_back([i](long x) { return (x ^ i) + 1; });
  return fs;
}

long askAll(const Consumers& cs) {
  long total = 0;
  for (auto it = cs.getCompose().begin(); it != cs.getCompose().end(); ++it) total += (*it).force().getOp()(3L);
  return total;
}

void BM_ContramapDirect(benchmark::State& state) {
  auto fs = steps(state.range(0));
  for (auto _ : state) {
    Consumers cs = source();
    for (const auto& f : fs) cs = Cv::contramap(f, cs);
    benchmark::DoNotOptimize(askAll(cs));
  }
  state.SetItemsProcessed(state.iterations() * kSize);
}

void BM_ContramapYoneda(benchmark::State& state) {
  auto fs = steps(state.range(0));
  for (auto _ : state) {
    auto y = Cv::Yoneda::liftYoneda(source());
    for (const auto& f : fs) y = Cv::contramap(f, y);
    benchmark::DoNotOptimize(askAll(Cv::Yoneda::lowerYoneda(y)));
  }
  state.SetItemsProcessed(state.iterations() * kSize);
}

void BM_ContramapCoyoneda(benchmark::State& state) {
  auto fs = steps(state.range(0));
  for (auto _ : state) {
    auto c = Cv::Coyoneda::liftCoyoneda(source());
    for (const auto& f : fs) c = Cv::contramap(f, c);
    benchmark::DoNotOptimize(askAll(Cv::Coyoneda::lowerCoyoneda(c)));
  }
  state.SetItemsProcessed(state.iterations() * kSize);
}

}  // namespace

BENCHMARK(BM_ContramapDirect)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContramapYoneda)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContramapCoyoneda)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
