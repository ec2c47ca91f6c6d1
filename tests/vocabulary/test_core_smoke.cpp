/*
 * Takes ten numbers from an infinite list built by iterating +1 from 1 and sums them with a strict
 * left fold, giving 55. It then doubles each with fmap and compares the vector.
 */
#include <gtest/gtest.h>
#include "Data/List.hpp"
#include "Data/Functor/Identity.hpp"
#include "Test/Kit.hpp"
using namespace Data::List;
TEST(Smoke, Sum) {
  auto xs = take<long>(10, iterate<long>(core::fn([](long x) { return x + 1; }), 1L));
  long sum = foldl_strict([](long a, long b) { return a + b; }, 0L, xs);
  EXPECT_EQ(sum, 55);
  auto ys = Data::Functor::fmap([](long x) { return x * 2; }, xs);
  EXPECT_EQ(to_vector(ys), (std::vector<long>{2,4,6,8,10,12,14,16,18,20}));
}
