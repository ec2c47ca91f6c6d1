// The same incomplete Eq instance seen through the free function: IsEq is
// false, so eq reports the unsatisfied class concept.
// expect: IsEq
#include "Data/Eq.hpp"

struct Point {
  long x;
};

template <>
struct Data::Eq::Eq<Point> : EqDefaults<Point> {};

static_assert(!Data::Eq::IsEq<Point>);

int main() { return Data::Eq::eq(Point{1}, Point{2}) ? 0 : 1; }
