// An Adjunction instance that defines leftAdjunct and neither counit nor
// rightAdjunct.
// expect: Adjunction instance: define counit or rightAdjunct
#include "Data/Functor/Adjunction.hpp"
#include "box.hpp"

template <>
struct Data::Functor::Adjunction::Adjunction<BoxF, BoxF> : AdjunctionDefaults<BoxF, BoxF> {
  template <class FA, class B>
  static core::Fn<core::ElemOf<FA>, Box<B>> leftAdjunct(core::Fn<FA, B> g) {
    using A = core::ElemOf<FA>;
    return core::Fn<A, Box<B>>([g](core::Lazy<A> a) { return Box<B>::make(g.defer(core::Lazy<FA>(FA::make(a)))); });
  }
};

int main() {
  using Adj = Data::Functor::Adjunction::Adjunction<BoxF, BoxF>;
  auto x = Box<Box<long>>::make(core::Lazy<Box<long>>(Box<long>::make(core::Lazy<long>(1))));
  auto y = Adj::counit(x);
  (void)y;
}
