// index for a type constructor with no Representable instance.
// expect: IsRepresentable
#include "Data/Functor/Rep/Class.hpp"
#include "box.hpp"

int main() {
  auto ix = Data::Functor::Rep::index(Box<long>::make(core::Lazy<long>(1)));
  (void)ix;
}
