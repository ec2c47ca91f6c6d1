// Generic Semigroup: what the derivation costs over a Semigroup written by
// hand for the same struct.
//
// BM_GenericMconcat/n and BM_HandMconcat/n: mconcat of n records of three
// fields (Sum<long>, Sum<long>, Product<long>), every field of the result
// demanded.  The generic one goes through the aggregate's representation
// (a product cell per combination and a cell per field); the hand-written
// one builds the struct of three combined fields directly.  The counter
// per_item is the time per element.
#include <benchmark/benchmark.h>

#include "Data/List.hpp"
#include "Data/Monoid.hpp"
#include "Data/Semigroup/Generic.hpp"

namespace {

using core::Lazy;
using Data::List::List;
using Data::Monoid::Product;
using Data::Monoid::Sum;

struct Generic3 {
  Sum<long> a;
  Sum<long> b;
  Product<long> c;
};

struct Hand3 {
  Sum<long> a;
  Sum<long> b;
  Product<long> c;
};

}  // namespace

template <>
struct Data::Semigroup::Generic::Derive<Generic3> : std::true_type {};

template <>
struct Data::Semigroup::Semigroup<Hand3> : SemigroupDefaults<Hand3> {
  static Lazy<Hand3> sappend(Lazy<Hand3> x, Lazy<Hand3> y) {
    return core::delay<Hand3>([x, y] {
      return Hand3{Sum<long>(Semigroup<Sum<long>>::sappend(x->a, y->a)),
                   Sum<long>(Semigroup<Sum<long>>::sappend(x->b, y->b)),
                   Product<long>(Semigroup<Product<long>>::sappend(x->c, y->c))};
    });
  }
};
template <>
struct Data::Monoid::Monoid<Hand3> : MonoidDefaults<Hand3> {
  static Lazy<Hand3> mempty() { return Hand3{Sum<long>{0}, Sum<long>{0}, Product<long>{1}}; }
};

namespace {

template <class T>
void mconcat_bench(benchmark::State& state) {
  const long n = state.range(0);
  List<T> xs;
  for (long i = 0; i < n; ++i)
    xs = List<T>::cons(Lazy<T>(T{Sum<long>{i}, Sum<long>{1}, Product<long>{1}}), xs);
  for (auto _ : state) {
    Lazy<T> r = Data::Monoid::Monoid<T>::mconcat(xs);
    long total = *r->a.getSum() + *r->b.getSum() + *r->c.getProduct();
    benchmark::DoNotOptimize(total);
  }
  state.counters["per_item"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

void BM_GenericMconcat(benchmark::State& state) { mconcat_bench<Generic3>(state); }
void BM_HandMconcat(benchmark::State& state) { mconcat_bench<Hand3>(state); }

BENCHMARK(BM_GenericMconcat)->Arg(1000)->Arg(100000);
BENCHMARK(BM_HandMconcat)->Arg(1000)->Arg(100000);

}  // namespace
