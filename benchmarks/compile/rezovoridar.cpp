// A client of rezovoridar: a lazily filled table through Representable and an
// adjunction's headers, as a typical translation unit writes it.  Compiled by
// scripts/compile-cost.
#include <iostream>

#include "Data/Function.hpp"
#include "Data/Functor/Adjunction.hpp"
#include "Data/Functor/Compose.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/Functor/Rep.hpp"
#include "Data/Tuple.hpp"

int main() {
  using core::Lazy;
  using Data::Functor::Rep::Representable;
  using Table = Data::Functor::Compose::ComposeF<Data::Functor::Identity::IdentityF, Data::Function::FnF<long>>;
  using Pos = Data::Functor::Rep::Rep<Table>;
  int computed = 0;
  auto table = Representable<Table>::tabulate(core::Fn<Pos, long>([&computed](const Pos& p) {
    ++computed;
    long n = Data::Tuple::snd(p).force();
    return n * n * n;
  }));
  auto at = Representable<Table>::index(table);
  auto pos = [](long n) {
    return Lazy<Pos>(Data::Tuple::pair(Lazy<Data::Functor::Rep::Unit>(Data::Functor::Rep::Unit{}), Lazy<long>(n)));
  };
  auto doubled = Data::Functor::fmap([](long x) { return 2 * x; }, table);
  std::cout << at(pos(7)) << " " << Representable<Table>::index(doubled)(pos(3)) << " "
            << computed << "\n";
  return 0;
}
