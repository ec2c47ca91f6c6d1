// An aggregate of more than 16 fields is not reflected: the diagnostic says
// to declare its representation.
// expect: an aggregate of more than 16 fields is not reflected
#include <string>

#include "Data/Semigroup/Generic.hpp"

struct Wide {
  std::string f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16;
};

int main() {
  auto w = Data::Semigroup::Generic::gmappend(Wide{}, Wide{});
  (void)w;
}
