// Memory given back: after a large structure is dropped, the process's
// resident memory falls back near where it was.
#include <gtest/gtest.h>

#include <fstream>

#include "Data/List.hpp"

namespace {

long resident_mib() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * 4096 / (1 << 20);
}

TEST(Memory, ResidentFallsBackAfterAPeakIsDropped) {
#if defined(CORE_NO_POOL)
  GTEST_SKIP() << "cells come straight from the heap in this build";
#endif
  const long before = resident_mib();
  {
    Data::List::List<long> xs;
    for (long i = 0; i < 4'000'000; ++i) xs = Data::List::cons<long>(i, std::move(xs));
    ASSERT_GT(resident_mib() - before, 400) << "the peak should hold hundreds of MiB";
  }
  EXPECT_LT(resident_mib() - before, 64);
}

}  // namespace
