// The persistent containers against the standard ones: n inserts of random
// keys into an empty map, then lookups of the same keys in another random
// order, for n = 10^5 and 10^6.
//
//   Map      (weight-balanced tree)    against std::map
//   HashMap  (hash array mapped trie)  against std::unordered_map
//
// A lookup reads the value: lookup(k, m).fromJust() demanded, find(k)->second
// for the standard containers.  A persistent insert copies its path (and, in
// the trie, the branches on it), where the standard containers update in
// place: the insert ratios show what sharing costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <unordered_map>
#include <vector>

#include "Data/HashMap.hpp"
#include "Data/Map.hpp"

namespace {

// insert_order holds the n random keys in the order they are inserted, and lookup_order holds the
// same keys shuffled. Because every lookup key was inserted, find(k)->second and fromJust() always
// have a value to read.
struct Keys {
  std::vector<long> insert_order;
  std::vector<long> lookup_order;
};

// The keys for each n are built once and cached in a function-local static map. Every benchmark
// with the same n then reads identical keys, and none of them times key generation. The returned
// reference stays valid because std::map never moves its nodes when another entry is added.
const Keys& keys(long n) {
  static std::map<long, Keys> cache;
  auto it = cache.find(n);
  if (it != cache.end()) return it->second;
  // A fixed seed makes the key sets, and so the timings, repeatable from run to run.
  std::mt19937_64 gen(20261213);
  // Keys are drawn from [0, 2^40 - 1], so a million draws can repeat a key. A repeated insert only
  // replaces the value: the map then holds fewer than n entries, but every lookup still hits.
  std::uniform_int_distribution<long> dist(0, (1L << 40) - 1);
  Keys k;
  for (long i = 0; i < n; ++i) k.insert_order.push_back(dist(gen));
  k.lookup_order = k.insert_order;
  // The shuffle reuses the generator after the draws, so lookups visit the keys in an order
  // unrelated to insertion.
  std::shuffle(k.lookup_order.begin(), k.lookup_order.end(), gen);
  return cache.emplace(n, std::move(k)).first->second;
}

// Each persistent insert returns a new map, and reassigning m keeps only the newest version.
// Storing each key as its own value makes a lookup sum equal the sum of the keys.
Data::Map::Map<long, long> build_map(const std::vector<long>& ks) {
  Data::Map::Map<long, long> m;
  for (long k : ks) m = Data::Map::insert(k, k, m);
  return m;
}
Data::HashMap::HashMap<long, long> build_hash_map(const std::vector<long>& ks) {
  Data::HashMap::HashMap<long, long> m;
  for (long k : ks) m = Data::HashMap::insert(k, k, m);
  return m;
}

// The map is rebuilt from empty on every iteration, so the time covers all n inserts. Passing
// size() to DoNotOptimize keeps the built map from being discarded.
void BM_MapInsert(benchmark::State& state) {
  const Keys& k = keys(state.range(0));
  for (auto _ : state) {
    auto m = build_map(k.insert_order);
    benchmark::DoNotOptimize(m.size());
  }
  // Counting n items per iteration makes the reported rate a rate per insert.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_StdMapInsert(benchmark::State& state) {
  const Keys& k = keys(state.range(0));
  for (auto _ : state) {
    std::map<long, long> m;
    for (long x : k.insert_order) m[x] = x;
    benchmark::DoNotOptimize(m.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_HashMapInsert(benchmark::State& state) {
  const Keys& k = keys(state.range(0));
  for (auto _ : state) {
    auto m = build_hash_map(k.insert_order);
    benchmark::DoNotOptimize(m.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_StdUnorderedMapInsert(benchmark::State& state) {
  const Keys& k = keys(state.range(0));
  for (auto _ : state) {
    std::unordered_map<long, long> m;
    for (long x : k.insert_order) m[x] = x;
    benchmark::DoNotOptimize(m.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The map is built once, before timing, so only the n lookups are measured. fromJust().force()
// demands each value, as the file's header requires.
void BM_MapLookup(benchmark::State& state) {
  const Keys& k = keys(state.range(0));
  const auto m = build_map(k.insert_order);
  for (auto _ : state) {
    long sum = 0;
    for (long x : k.lookup_order) sum += Data::Map::lookup(x, m).fromJust().force();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The standard map is filled with operator[] outside the timed loop, just as the persistent map is
// built outside it.
void BM_StdMapLookup(benchmark::State& state) {
  const Keys& k = keys(state.range(0));
  std::map<long, long> m;
  for (long x : k.insert_order) m[x] = x;
  for (auto _ : state) {
    long sum = 0;
    for (long x : k.lookup_order) sum += m.find(x)->second;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_HashMapLookup(benchmark::State& state) {
  const Keys& k = keys(state.range(0));
  const auto m = build_hash_map(k.insert_order);
  for (auto _ : state) {
    long sum = 0;
    for (long x : k.lookup_order) sum += Data::HashMap::lookup(x, m).fromJust().force();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_StdUnorderedMapLookup(benchmark::State& state) {
  const Keys& k = keys(state.range(0));
  std::unordered_map<long, long> m;
  for (long x : k.insert_order) m[x] = x;
  for (auto _ : state) {
    long sum = 0;
    for (long x : k.lookup_order) sum += m.find(x)->second;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Each container runs at 10^5 and 10^6 keys. The matching insert and lookup rows share one cached
// key set per size.
BENCHMARK(BM_MapInsert)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdMapInsert)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HashMapInsert)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdUnorderedMapInsert)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapLookup)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdMapLookup)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HashMapLookup)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdUnorderedMapLookup)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
