// A client of morwick: deferred mapping through Yoneda and Coyoneda and the
// Kan extensions' headers, as a typical translation unit writes it.
// Compiled by scripts/compile-cost.
#include <iostream>

#include "Data/Foldable.hpp"
#include "Data/Functor/Coyoneda.hpp"
#include "Data/Functor/Kan/Lan.hpp"
#include "Data/Functor/Kan/Ran.hpp"
#include "Data/Functor/Yoneda.hpp"
#include "Data/List.hpp"
#include "Text/Show.hpp"

int main() {
  using core::Lazy;
  auto xs = Data::List::from_vector<long>({1, 2, 3, 4, 5});
  auto y = Data::Functor::Yoneda::liftYoneda(xs);
  for (int i = 0; i < 100; ++i) y = Data::Functor::fmap([](long x) { return x + 1; }, y);
  y = Data::Functor::fmap([](long x) { return x * 10; }, y);
  auto lowered = Data::Functor::Yoneda::lowerYoneda(y);

  auto c = Data::Functor::Coyoneda::liftCoyoneda(xs);
  c = Data::Functor::fmap([](long x) { return x * 2; }, c);
  c = Data::Functor::fmap([](long x) { return x + 1; }, c);
  c = Data::Functor::fmap([](long x) { return x * x; }, c);
  long total = Data::Foldable::Foldable<Data::Functor::Coyoneda::CoyonedaF<Data::List::ListF>>::sum(c).force();
  std::cout << Text::Show::show(lowered) << " " << total << "\n";
  return 0;
}
