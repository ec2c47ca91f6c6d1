// Memo tables: a recursive function on the naturals memoised in a lazily
// filled representable table, beside the same function memoised in a hash
// map.
//
//   f(0) = 0, f(1) = 1, f(n) = (f(n-1) + f(n-2)) mod 1e9+7
//
// BM_CofreeMemo/n: the table is a Cofree over a two-position representable
// functor, indexed by paths of bits: n is read at the bits of n, least
// significant first (0 at the empty path).  It is filled with tabulate (each
// entry computed on first demand) and read with index; entries 0..n are read
// in increasing order, so each entry costs two reads of O(log n) steps: the
// whole run is O(n log n).  The counter per_nlogn is the time divided by
// n log2 n.
//
// BM_HashMapMemo/n: the same recurrence and reading order with
// std::unordered_map<long, long>.
#include <benchmark/benchmark.h>

#include <cmath>
#include <unordered_map>

#include "Control/Comonad/Cofree.hpp"
#include "Core/Fn.hpp"
#include "Data/Functor/Rep.hpp"
#include "Data/Functor/Rep/Cofree.hpp"
#include "Data/Sequence.hpp"

// A table with two positions, false and true.
struct BitF;
struct BitRep {
  core::CellRef at[2];
};
template <class A>
class Bit : public core::Data<BitRep> {
 public:
  using tag = BitF;
  using elem = A;
  using Data::Data;
  static Bit make(core::Lazy<A> f, core::Lazy<A> t) {
    return core::construct<Bit>(BitRep{{std::move(f).take_cell(), std::move(t).take_cell()}});
  }
  core::Lazy<A> get(bool b) const { return core::Lazy<A>(whnf().at[b]); }
};
struct BitF {
  template <class A>
  using apply = Bit<A>;
};

template <>
struct Data::Functor::Functor<BitF> : FunctorDefaults<BitF> {
  template <class A, class B>
  static Bit<B> fmap(core::Fn<A, B> f, Bit<A> x) {
    return Bit<B>::make(f.defer(x.get(false)), f.defer(x.get(true)));
  }
};

template <>
struct Data::Functor::Rep::Representable<BitF> {
  using rep = bool;
  template <class A>
  static Bit<A> tabulate(core::Fn<bool, A> h) {
    return Bit<A>::make(h.defer(core::Lazy<bool>(false)), h.defer(core::Lazy<bool>(true)));
  }
  template <class A>
  static core::Fn<bool, A> index(Bit<A> x) {
    return core::Fn<bool, A>([x](bool b) { return x.get(b); });
  }
};

namespace {

using core::Fn;
using core::Lazy;
using Path = Data::Sequence::Seq<bool>;
using Table = Control::Comonad::Cofree::Cofree<BitF, long>;
using RT = Data::Functor::Rep::Representable<Control::Comonad::Cofree::CofreeF<BitF>>;

constexpr long kMod = 1'000'000'007;

// The bits of n, least significant first.
Path path_of(long n) {
  static const Lazy<bool> bit[2] = {Lazy<bool>(false), Lazy<bool>(true)};
  Path p;
  for (; n > 0; n >>= 1) p = Data::Sequence::snoc(p, bit[n & 1]);
  return p;
}

long number_of(const Path& p) {
  long n = 0, weight = 1;
  Data::Sequence::for_each_while(p, [&](Lazy<bool> b) {
    if (b.force()) n += weight;
    weight <<= 1;
    return true;
  });
  return n;
}

void BM_CofreeMemo(benchmark::State& state) {
  const long n = state.range(0);
  long last = 0;
  for (auto _ : state) {
    // The recurrence reads the table it fills through `read`, which refers
    // to the table by address: no reference cycle, so the table is released
    // at the end of the iteration.
    const Fn<Path, long>* read = nullptr;
    Table table = RT::tabulate(Fn<Path, long>([&read](const Path& p) -> long {
      const long k = number_of(p);
      if (k < 2) return k;
      return ((*read)(path_of(k - 1)) + (*read)(path_of(k - 2))) % kMod;
    }));
    const Fn<Path, long> index = RT::index(table);
    read = &index;
    for (long k = 0; k <= n; ++k) last = index(path_of(k));
    benchmark::DoNotOptimize(last);
  }
  state.counters["per_nlogn"] = benchmark::Counter(static_cast<double>(n) * std::log2(static_cast<double>(n)),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

long memo(long k, std::unordered_map<long, long>& table) {
  if (k < 2) return k;
  if (auto it = table.find(k); it != table.end()) return it->second;
  const long v = (memo(k - 1, table) + memo(k - 2, table)) % kMod;
  table.emplace(k, v);
  return v;
}

void BM_HashMapMemo(benchmark::State& state) {
  const long n = state.range(0);
  long last = 0;
  for (auto _ : state) {
    std::unordered_map<long, long> table;
    for (long k = 0; k <= n; ++k) last = memo(k, table);
    benchmark::DoNotOptimize(last);
  }
  state.counters["per_nlogn"] = benchmark::Counter(static_cast<double>(n) * std::log2(static_cast<double>(n)),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

BENCHMARK(BM_CofreeMemo)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HashMapMemo)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
