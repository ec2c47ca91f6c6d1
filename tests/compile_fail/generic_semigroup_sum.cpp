// A type with two constructors (its representation holds a sum) has no
// generic Semigroup: gmappend is rejected at the call.
// expect: GenericSemigroup
#include "Data/Semigroup/Generic.hpp"

struct Choice {};
struct ChoiceD {};

template <>
struct Data::Generics::Generic<Choice> {
  using rep = M1F<ChoiceD, Sum1F<U1F, U1F>>;
};

int main() {
  auto c = Data::Semigroup::Generic::gmappend(Choice{}, Choice{});
  (void)c;
}
