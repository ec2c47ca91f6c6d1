// A Foldable instance that defines neither foldMap nor foldr.
// expect: Foldable instance: define foldMap or foldr
#include "Data/Foldable.hpp"
#include "box.hpp"

template <>
struct Data::Foldable::Foldable<BoxF> : FoldableDefaults<BoxF> {};

int main() {
  auto xs = Data::Foldable::Foldable<BoxF>::toList(Box<long>::make(core::Lazy<long>(1)));
  (void)xs;
}
