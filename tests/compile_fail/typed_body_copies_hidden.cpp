// A typed Yoneda body that demands its continuation's result: the result
// type is hidden, so it must be handed on with k.call(x).
// expect: use f.call(x)
#include "Data/Functor/Yoneda.hpp"
#include "Data/Maybe.hpp"

int main() {
  using namespace Data::Functor::Yoneda;
  auto y = yoneda<Data::Maybe::MaybeF, long>(
      []<class B>(core::Fn<long, B> k) { return Data::Maybe::Just<B>(k(7L)); });
  (void)y;
}
