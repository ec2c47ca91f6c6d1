// bind in a type constructor with no Monad instance.
// expect: IsMonad
#include "Control/Monad.hpp"
#include "box.hpp"

int main() {
  core::Fn<long, Box<long>> k([](core::Lazy<long> x) { return Box<long>::make(x); });
  auto y = Control::Monad::bind(Box<long>::make(core::Lazy<long>(1)), k);
  (void)y;
}
