// traverse over a type constructor with no Traversable instance.
// expect: IsTraversable
#include "Data/List.hpp"
#include "Data/Traversable.hpp"
#include "box.hpp"

int main() {
  core::Fn<long, Data::List::List<long>> f([](long x) { return Data::List::List<long>::cons(x, {}); });
  auto y = Data::Traversable::traverse<Data::List::ListF>(f, Box<long>::make(core::Lazy<long>(1)));
  (void)y;
}
