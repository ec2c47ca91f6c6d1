// Arithmetic on an accessor's Lazy result, without demanding it first.
// expect: demand a Lazy first
#include "Data/Tuple.hpp"

int main() {
  auto p = Data::Tuple::pair<long, long>(1L, 2L);
  auto twice = Data::Tuple::fst(p) * 2;
  (void)twice;
}
