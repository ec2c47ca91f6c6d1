// A contravariant Adjunction instance that defines counit and neither unit
// nor leftAdjunct.
// expect: contravariant Adjunction instance: define unit or leftAdjunct
#include "Data/Functor/Contravariant/Adjunction.hpp"

struct AskF {
  template <class A>
  using apply = Data::Functor::Contravariant::Op<long, A>;
};

template <>
struct Data::Functor::Contravariant::Adjunction::Adjunction<AskF, AskF> : AdjunctionDefaults<AskF, AskF> {
  template <class A>
  static Op<long, Op<long, A>> counit(core::Lazy<A> a) {
    return Adjunction<OpF<long>, OpF<long>>::counit(std::move(a));
  }
};

int main() {
  using Adj = Data::Functor::Contravariant::Adjunction::Adjunction<AskF, AskF>;
  auto u = Adj::unit(core::Lazy<long>(1L));
  (void)u;
}
