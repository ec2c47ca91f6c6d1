// An Eq instance that defines neither eq nor ne: each default would call the
// other.
// expect: Eq instance: define eq or ne
#include "Data/Eq.hpp"

struct Point {
  long x;
};

template <>
struct Data::Eq::Eq<Point> : EqDefaults<Point> {};

int main() { return Data::Eq::Eq<Point>::ne(Point{1}, Point{2}) ? 0 : 1; }
