// The mapping workload the fusion benchmarks share: evaluated lazy lists of
// Ints, n cheap arithmetic steps (x -> (x xor i) + 1), and a strict sum.
#pragma once

#include <vector>

#include "Core/Fn.hpp"
#include "Data/List.hpp"

namespace bench {

using core::Fn;
using Data::List::List;

inline long step(long x, long i) { return (x ^ i) + 1; }

// 0, 1, ..., size - 1, built and evaluated once.
inline List<long> evaluated(long size) {
  std::vector<long> v(size);
  for (long i = 0; i < size; ++i) v[i] = i;
  List<long> l = Data::List::from_vector(v);
  Data::List::length(l);
  return l;
}

inline std::vector<Fn<long, long>> steps(long n) {
  std::vector<Fn<long, long>> fs;
  for (long i = 0; i < n; ++i) fs.emplace_back([i](long x) { return step(x, i); });
  return fs;
}

inline long sum(List<long> xs) {
  return Data::List::foldl_strict([](long a, long b) { return a + b; }, 0L, std::move(xs));
}

}  // namespace bench
