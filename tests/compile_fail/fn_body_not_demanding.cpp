// A function body that uses its lazy argument as a value.
// expect: demand a Lazy first
#include "Core/Fn.hpp"

int main() {
  core::Fn<long, long> twice([](core::Lazy<long> x) { return x * 2; });
  (void)twice;
}
