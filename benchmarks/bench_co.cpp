// Co over a store (the state monad of its positions): n binds, left-nested
// and right-nested, run once.  Running nests as deep as the binds, on stack
// segments, so the cost per bind includes the cells and stack the nesting
// holds until the end.  Density: n extends over a stored value, then one
// extract.
#include <benchmark/benchmark.h>

#include "Control/Comonad/Density.hpp"
#include "Control/Comonad/Trans/Store.hpp"
#include "Control/Monad/Co.hpp"
#include "Data/List/NonEmpty.hpp"

namespace {

using core::Fn;
using core::Lazy;
namespace Co = Control::Monad::Co;
using SF = Control::Comonad::Trans::Store::StoreF<long>;
template <class A>
using C = Co::Co<SF, A>;
using Mo = Control::Monad::Monad<Co::CoF<SF>>;
using Data::Functor::Identity::IdentityF;

C<Co::Unit> increment() {
  return Co::peeksW<SF, IdentityF>(Fn<long, long>([](long s) { return s + 1; }));
}

long final_position(const C<long>& m) {
  Fn<long, Fn<long, long>> at([](Lazy<long> s) { return Fn<long, long>([s](Lazy<long>) { return s; }); });
  return Co::runCo(m, Control::Comonad::Trans::Store::store(at, Lazy<long>(0L))).force();
}

void BM_CoLeftNestedBinds(benchmark::State& state) {
  const long n = state.range(0);
  Fn<long, C<long>> step([](long x) { return Mo::then(increment(), Mo::return_(Lazy<long>(x + 1))); });
  for (auto _ : state) {
    C<long> m = Mo::return_(Lazy<long>(0L));
    for (long i = 0; i < n; ++i) m = Mo::bind(m, step);
    benchmark::DoNotOptimize(final_position(m));
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_CoLeftNestedBinds)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

C<long> loop(long i, long end) {
  if (i == end) return Co::posW<long, SF, IdentityF>();
  return Mo::bind(increment(), Fn<Co::Unit, C<long>>([i, end](Lazy<Co::Unit>) { return loop(i + 1, end); }));
}

void BM_CoRightNestedBinds(benchmark::State& state) {
  const long n = state.range(0);
  for (auto _ : state) benchmark::DoNotOptimize(final_position(loop(0, n)));
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_CoRightNestedBinds)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_DensityExtends(benchmark::State& state) {
  using D = Control::Comonad::Density::Density<Data::List::NonEmpty::NonEmptyF, long>;
  using W = Control::Comonad::Comonad<Control::Comonad::Density::DensityF<Data::List::NonEmpty::NonEmptyF>>;
  const long n = state.range(0);
  Fn<D, long> next([](const D& d) { return W::extract(d).force() + 1; });
  for (auto _ : state) {
    D d = Control::Comonad::Density::liftDensity(Data::List::NonEmpty::nonEmpty<long>(0L, Data::List::List<long>()));
    for (long i = 0; i < n; ++i) d = W::extend(next, d);
    benchmark::DoNotOptimize(W::extract(d).force());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DensityExtends)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
