// A client of the installed libraries.
#include "Data/List.hpp"

int main() {
  using namespace Data::List;
  auto xs = take<long>(10, iterate<long>(core::fn([](long x) { return x + 1; }), 1L));
  long sum = foldl_strict([](long a, long b) { return a + b; }, 0L, xs);
  return sum == 55 ? 0 : 1;
}
