// A client of the vocabulary alone: lists, Maybe, folds and a traversal, as a
// typical translation unit writes them.  Compiled by scripts/compile-cost.
#include <iostream>

#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Data/Traversable.hpp"
#include "Text/Show.hpp"

int main() {
  using core::Lazy;
  using Data::List::List;
  using Fo = Data::Foldable::Foldable<Data::List::ListF>;
  List<long> naturals = Data::List::iterate(core::fn([](long n) { return n + 1; }), Lazy<long>(1L));
  auto squares = Data::Functor::fmap([](long n) { return n * n; }, naturals);
  // Odd squares map to the empty list and drop out, leaving 4, 16, 36, ...
  auto evens = Data::List::concat_map(core::Fn<long, List<long>>([](long n) {
    return n % 2 == 0 ? Data::List::singleton(Lazy<long>(n)) : Data::List::nil<long>();
  }), squares);
  // The first ten even squares are (2k)^2 for k = 1..10, so the sum is 4 × 385 = 1540; take bounds
  // the otherwise infinite list before the fold.
  long total = Fo::sum(Data::List::take(10, evens)).force();
  // traverse into Maybe gives Nothing if any element is not a multiple of 4; every even square is
  // one, so here it gives Just [1,4,9,16,25].
  auto halves = Data::Traversable::Traversable<Data::List::ListF>::traverse<Data::Maybe::MaybeF>(
      core::Fn<long, Data::Maybe::Maybe<long>>([](long n) {
        return n % 4 == 0 ? Data::Maybe::Just(Lazy<long>(n / 4)) : Data::Maybe::Nothing<long>();
      }),
      Data::List::take(5, evens));
  std::cout << total << " " << Text::Show::show(halves) << "\n";
  return 0;
}
