// ap for a type constructor with no Applicative instance.
// expect: IsApplicative
#include "Control/Applicative.hpp"
#include "box.hpp"

int main() {
  auto f = Box<core::Fn<long, long>>::make(core::Lazy<core::Fn<long, long>>(core::id<long>()));
  auto y = Control::Applicative::ap(f, Box<long>::make(core::Lazy<long>(1)));
  (void)y;
}
