// A tour of the libraries' typical uses, from a client's side.
#include <iostream>
#include <string>

#include "Control/Monad/Codensity.hpp"
#include "Control/Comonad/Trans/Store.hpp"
#include "Control/Monad/Co.hpp"
#include "Data/Functor/Coyoneda.hpp"
#include "Data/Functor/Rep.hpp"
#include "Data/Functor/Yoneda.hpp"
#include "Data/Monoid.hpp"
#include "Data/List.hpp"
#include "Test/Kit.hpp"

namespace {

using core::Fn;
using core::Lazy;
using Data::List::List;

void section(const std::string& title) { std::cout << "\n== " << title << " ==\n"; }

template <class A>
void print(const std::string& label, const List<A>& xs) {
  std::cout << label << ": [";
  bool first = true;
  for (Lazy<A> x : xs) {
    std::cout << (first ? "" : ",") << x.force();
    first = false;
  }
  std::cout << "]\n";
}

// Values are computed on demand, at most once, and shared.
void lazy_core() {
  section("The lazy core");
  int runs = 0;
  Lazy<long> answer = core::delay<long>([&runs] {
    ++runs;
    return 6L * 7L;
  });
  std::cout << "before demand, the computation ran " << runs << " times\n";
  std::cout << "answer = " << answer.force() << ", again = " << answer.force() << "\n";
  std::cout << "after two demands, it ran " << runs << " time\n";

  // An infinite list: only the demanded prefix is ever built.
  List<long> naturals = Data::List::iterate(core::fn([](long n) { return n + 1; }), Lazy<long>(0L));
  print("the first naturals", Data::List::take(8, naturals));

  // A failing value fails only when it is demanded.
  List<long> risky = List<long>::cons(core::bottom<long>("division by zero"), Data::List::take(2, naturals));
  std::cout << "length of a list with a failing element: " << Data::List::length(risky) << "\n";
  try {
    risky.head().force();
  } catch (const core::ProgramError& e) {
    std::cout << "demanding that element: " << e.what() << "\n";
  }

  // Long pipelines run in constant stack: ten million elements summed.
  long total = Data::List::foldl_strict([](long a, long b) { return a + b; }, 0L,
                                        Data::List::take(10'000'000, naturals));
  std::cout << "sum of the first ten million naturals: " << total << "\n";
}

// Mapping many times through Yoneda touches the structure once.
void deferred_mapping() {
  section("Deferred mapping with Yoneda");
  auto xs = Test::Kit::counting<long>({1, 2, 3, 4});
  auto y = Data::Functor::Yoneda::liftYoneda(xs);
  for (int i = 0; i < 100; ++i) y = Data::Functor::fmap([](long x) { return x + 1; }, y);
  y = Data::Functor::fmap([](long x) { return x * 10; }, y);
  std::cout << "after 101 maps, the list's own fmap ran " << xs.log().fmaps << " times\n";
  auto lowered = Data::Functor::Yoneda::lowerYoneda(y);
  print("lowered once", lowered.values());
  std::cout << "the list's own fmap ran " << xs.log().fmaps << " time, with the composed function\n";
}

// The typical use: map three times, fold once.  The list is walked once and
// its own fmap never runs.
void map_then_fold() {
  section("Mapping then folding with Coyoneda");
  auto xs = Test::Kit::counting<long>({1, 2, 3, 4, 5});
  auto c = Data::Functor::Coyoneda::liftCoyoneda(xs);
  c = Data::Functor::fmap([](long x) { return x * 2; }, c);
  c = Data::Functor::fmap([](long x) { return x + 1; }, c);
  c = Data::Functor::fmap([](long x) { return x * x; }, c);
  long total = Data::Foldable::Foldable<Data::Functor::Coyoneda::CoyonedaF<Test::Kit::CountingF>>::sum(c).force();
  std::cout << "sum of (2x+1)^2 over [1..5] = " << total << "\n";
  std::cout << "the list was walked " << xs.log().folds << " time; its fmap ran " << xs.log().fmaps
            << " times\n";
}

// Every value is also foldable through the class vocabulary, lazily: an
// infinite list mapped and searched.
void vocabulary() {
  section("The class vocabulary");
  List<long> naturals = Data::List::iterate(core::fn([](long n) { return n + 1; }), Lazy<long>(1L));
  auto squares = Data::Functor::fmap([](long n) { return n * n; }, naturals);
  using Fo = Data::Foldable::Foldable<Data::List::ListF>;
  std::cout << "is 144 a square? " << (Fo::elem(Lazy<long>(144L), squares) ? "yes" : "no") << "\n";
  std::cout << "sum of the first 10 squares: " << Fo::sum(Data::List::take(10, squares)).force() << "\n";
}

// A table indexed by a fixed type, filled lazily with tabulate and read with
// index: here the representable functor of functions from long, through Co.
void tables() {
  section("Tables with Representable");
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
  std::cout << "cube of 7 from the table: " << at(pos(7)) << "\n";
  std::cout << "entries computed so far: " << computed << "\n";
}

// A program written once against MonadFree and run through improve, in
// Codensity over the free monad: its binds nest to the left, which in the
// free monad itself costs quadratic time, and through improve linear.
void free_programs() {
  section("Free-monad programs through improve");
  using Data::Functor::Identity::IdentityF;
  // n steps, each one layer (a tick) bound after all the steps before it
  auto ticks = [](long n) {
    return [n](auto r) {
      using R = decltype(r);
      using V = typename R::template value<long>;
      V p = R::pure(Lazy<long>(0L));
      for (long i = 0; i < n; ++i)
        p = R::bind(p, Fn<long, V>([](long k) { return R::liftF(Data::Functor::Identity::identity(Lazy<long>(k + 1))); }));
      return p;
    };
  };
  auto t = Control::Monad::Codensity::improve<IdentityF>(ticks(100000));
  long layers = 0;
  for (; !t.isPure(); ++layers) t = *t.layer().run();
  std::cout << "layers: " << layers << ", result: " << *t.fromPure() << "\n";
}

// A comonad's effects become a monad's: Co over a store reads the store's
// position and moves it, in program order, as monadic effects.
void store_effects() {
  section("Store effects as monadic effects with Co");
  namespace Co = Control::Monad::Co;
  using StoreOfLong = Control::Comonad::Trans::Store::StoreF<long>;
  using Program = Co::Co<StoreOfLong, long>;
  using M = Control::Monad::Monad<Co::CoF<StoreOfLong>>;
  using Data::Functor::Identity::IdentityF;
  Program position = Co::posW<long, StoreOfLong, IdentityF>();
  // p <- position; move to p * 10; q <- position; return (p + q)
  Program program = M::bind(position, Fn<long, Program>([position](long p) {
    auto move = Co::peekW<StoreOfLong, IdentityF>(Lazy<long>(p * 10));
    return M::then(move, Data::Functor::fmap(Fn<long, long>([p](long q) { return p + q; }), position));
  }));
  // The store the program runs against holds, at every position, the
  // continuation that reports the result and where the program ended.
  auto ending = Control::Comonad::Trans::Store::store(Fn<long, Fn<long, std::string>>([](Lazy<long> s) {
                                                        return Fn<long, std::string>([s](long result) {
                                                          return "result " + std::to_string(result) +
                                                                 " at position " + std::to_string(s.force());
                                                        });
                                                      }),
                                                      Lazy<long>(4L));
  std::cout << "started at position 4: " << Co::runCo(program, ending).force() << "\n";
}

}  // namespace

int main() {
  lazy_core();
  deferred_mapping();
  map_then_fold();
  vocabulary();
  tables();
  free_programs();
  store_effects();
  return 0;
}
