// An Applicative instance that defines pure and neither ap nor liftA2.
// expect: Applicative instance: define ap or liftA2
#include "Control/Applicative.hpp"
#include "box.hpp"

template <>
struct Control::Applicative::Applicative<BoxF> : ApplicativeDefaults<BoxF> {
  template <class A>
  static Box<A> pure(core::Lazy<A> a) {
    return Box<A>::make(std::move(a));
  }
};

int main() {
  using Ap = Control::Applicative::Applicative<BoxF>;
  Box<long> x = Ap::pure(core::Lazy<long>(1));
  core::Fn<long, core::Fn<long, long>> add([](long a) { return core::Fn<long, long>([a](long b) { return a + b; }); });
  auto y = Ap::liftA2(add, x, x);
  (void)y;
}
