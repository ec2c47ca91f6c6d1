// Functions from a fixed argument type (the reader monad): the class laws,
// compared at sample arguments; parts run only when applied and only if
// demanded; the argument computed once and shared; mfix, flip, on, fix.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Data/Function.hpp"
#include "Data/List.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"

namespace Laws = Test::Laws;

namespace {

using core::Fn;
using core::Lazy;
using Data::List::List;
using Laws::describe;
using Test::Kit::expect_error;
using Test::Kit::kUndefined;
using Test::Kit::never;
using Test::Kit::undefined;

using S = std::string;
using F = Data::Function::FnF<long>;

// These four sample functions serve both as readers, meaning values of the function functor over a
// long argument, and as the functions mapped over them. text also changes the result type to
// string.
const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, long> twice([](const long& x) { return 2 * x; });
const Fn<long, long> square([](const long& x) { return x * x; });
const Fn<long, S> text([](const long& x) { return std::to_string(x); });

// \e -> \a -> op a e
template <class B>
Fn<long, Fn<long, B>> with_env(std::function<B(long, long)> op) {
  // Builds a curried function of the value a and then the environment e. For example, with op = a
  // + e, applying the result to e = 2 and then a = 3 gives 5. The value's cell is taken before the
  // environment, so the laws can thread a reader's result and the shared argument into one step.
  return Fn<long, Fn<long, B>>([op](const long& e) {
    return Fn<long, B>([op, e](const long& a) { return op(a, e); });
  });
}

TEST(FunctionLaws, ReaderMonad) {
  std::vector<Fn<long, long>> xs{inc, twice, square};
  std::vector<Lazy<long>> as{Lazy<long>(3L), Lazy<long>(-1L)};
  // Each f here depends on both its value and the environment. The second one, at a = 3 and e = 2,
  // gives 3 * 2 - 1 = 5.
  std::vector<Fn<long, Fn<long, long>>> fs{with_env<long>([](long a, long e) { return a + e; }),
                                           with_env<long>([](long a, long e) { return a * e - 1; })};
  std::vector<Fn<long, Fn<long, S>>> gs{
      with_env<S>([](long a, long e) { return std::to_string(a) + "/" + std::to_string(e); })};
  // k returns long readers and h returns string readers, so h can follow k in a chain and the last
  // step changes the result type.
  auto k = with_env<long>([](long a, long e) { return a - e; });
  auto h = with_env<S>([](long b, long e) { return std::to_string(b * e); });
  Laws::functor<F>(xs, inc, text, Lazy<long>(9L));
  Laws::applicative<F>(xs, as, fs, gs, inc);
  Laws::monad<F>(xs, as, fs, k, h);
  Laws::apply<F>(xs, fs, gs);
  Laws::bind<F>(xs, k, h);
}

// The argument type here is string rather than long, because extract needs an empty argument. p
// and q each consume a whole function: p(size) = size("x") + 10 * size("") = 1 + 0 = 1.
TEST(FunctionLaws, ComonadOverAMonoidArgument) {
  using G = Data::Function::FnF<S>;
  auto size = Fn<S, long>([](const S& s) { return static_cast<long>(s.size()); });
  auto ends = Fn<S, long>([](const S& s) { return s.empty() ? 0L : static_cast<long>(s.back()); });
  Fn<Fn<S, long>, long> p([](const Fn<S, long>& f) { return f(S("x")) + 10 * f(S("")); });
  Fn<Fn<S, long>, S> q([](const Fn<S, long>& f) { return std::to_string(f(S("yz"))); });
  Laws::comonad<G>({size, ends}, p, q);
  Laws::extend<G>({size, ends}, p, q);
}

TEST(Function, Operations) {
  using Ap = Control::Applicative::Applicative<F>;
  using Co = Control::Comonad::Comonad<Data::Function::FnF<S>>;
  // Curried subtraction a -> b -> a - b. Its argument order is what the flip and on cases below
  // rely on.
  Fn<long, Fn<long, long>> minus([](const long& a) { return Fn<long, long>([a](const long& b) { return a - b; }); });
  struct Case {
    const char* name;
    Fn<long, long> fn;
    long at;
    long expected;
  };
  // Traces at `at`: fmap inc twice at 5 = inc 10 = 11. The <*> case at 3 is minus (square 3) (inc
  // 3) = 9 - 4. >>= gives minus (square 3) 3. flip minus 1 at 10 = minus 10 1 = 9. on minus square
  // 5 at 3 = 25 - 9.
  const Case cases[] = {
      {"fmap is composition", Data::Functor::fmap(inc, twice), 5, 11},
      {"pure is const", Ap::pure(Lazy<long>(4L)), 100, 4},
      {"<*>: f x (g x)", Ap::ap(Data::Functor::fmap(minus, square), inc), 3, 9 - 4},
      {"liftA2 h f g x = h (f x) (g x)", Ap::liftA2(minus, twice, inc), 3, 6 - 4},
      {">>=: k (m r) r", Control::Monad::bind(square, minus), 3, 9 - 3},
      {"flip", *Data::Function::flip(minus).call(1L), 10, 9},
      {"on", *Data::Function::on(minus, square).call(5L), 3, 25 - 9},
  };
  // call hands back a cell, so the result is dereferenced before it is compared with the expected
  // long.
  for (const auto& c : cases) EXPECT_EQ(*c.fn.call(c.at), c.expected) << c.name;
  // extract f = f mempty
  EXPECT_EQ(*Co::extract(Fn<S, long>([](const S& s) { return static_cast<long>(s.size()) + 1; })), 1);
  // Functions into a monoid form a monoid.
  using Sg = Data::Semigroup::Semigroup<Fn<long, S>>;
  using Mo = Data::Monoid::Monoid<Fn<long, S>>;
  // The two string functions are combined pointwise, each result appended in order. At 3, text
  // gives "3" and the second gives three '!' characters, so the result is "3!!!".
  Fn<long, S> both = *Sg::sappend(text, Fn<long, S>([](const long& x) { return S(static_cast<std::size_t>(x), '!'); }));
  EXPECT_EQ(both(3L), "3!!!");
  // The unit function returns the empty string at every argument. 3 is only a sample point.
  EXPECT_EQ(*(*Mo::mempty()).call(3L), "");
}

TEST(Function, FixAndMfix) {
  using LL = List<long>;
  // fix passes the result's own cell as xs, so ones is 1 consed onto itself. Only take 3 makes the
  // infinite list finite.
  Lazy<LL> ones = Data::Function::fix(Fn<LL, LL>([](Lazy<LL> xs) { return LL::cons(1L, LL(xs)); }));
  EXPECT_EQ(Data::List::to_vector(Data::List::take<long>(3, *ones)), (std::vector<long>{1, 1, 1}));
  // mfix f r = let a = f a r in a: a list that repeats the argument.
  using Fx = Control::Monad::Fix::MonadFix<F>;
  // a is the cell of the list being defined and r is the environment, so the result is r consed
  // onto itself.
  Fn<long, LL> repeats = Fx::mfix(Fn<LL, Fn<long, LL>>([](Lazy<LL> a) {
    return Fn<long, LL>([a](Lazy<long> r) { return LL::cons(r, LL(a)); });
  }));
  EXPECT_EQ(Data::List::to_vector(Data::List::take<long>(3, repeats(7L))), (std::vector<long>{7, 7, 7}));
  // inc needs its own argument's value to produce one, so forcing fix inc demands itself and
  // reports the loop error.
  expect_error([] { Data::Function::fix(inc).force(); }, core::kLoopMessage);
}

// ---------------------------------------------------------------------------
// Laziness

TEST(FunctionLaziness, PartsRunOnlyWhenDemanded) {
  using Ap = Control::Applicative::Applicative<F>;
  // first returns its first argument and ignores the second. second ignores its first argument and
  // returns the identity. The never-parts in the cases below sit in the ignored positions.
  Fn<long, Fn<long, long>> first([](Lazy<long> a) { return core::const_<long>(a); });
  Fn<long, Fn<long, long>> second([](Lazy<long>) { return core::id<long>(); });
  struct Case {
    const char* name;
    Fn<long, long> fn;
    long expected;
  };
  // Traces at 5: the <*> case is first (inc 5) (never 5) = 6. liftA2 second gives id (twice 5) =
  // 10. The bind case applies inc to 5 = 6, and the flipped first returns 5 while the undefined
  // argument is left unread.
  const Case cases[] = {
      {"fmap (const 1) never", Data::Functor::fmap(Fn<long, long>(core::const_<long>(Lazy<long>(1L))),
                                                   never<long, long>()),
       1},
      {"<$", Data::Functor::replace(Lazy<long>(2L), never<long, long>()), 2},
      {"<*> ignoring the second", Ap::ap(Data::Functor::fmap(first, inc), never<long, long>()), 6},
      {"liftA2 ignoring the first", Ap::liftA2(second, never<long, long>(), twice), 10},
      {">>= ignoring the value", Control::Monad::bind(never<long, long>(), Fn<long, Fn<long, long>>([](Lazy<long>) { return inc; })), 6},
      {"flip ignoring an argument", *Data::Function::flip(first).call(undefined<long>()), 5},
  };
  for (const auto& c : cases) EXPECT_EQ(*c.fn.call(5L), c.expected) << c.name;
  // Building runs nothing.
  EXPECT_NO_THROW(Ap::ap(never<long, Fn<long, long>>(), never<long, long>()));
  // Building a bind from never-readers must not call either one; only applying the result may.
  EXPECT_NO_THROW(Control::Monad::bind(never<long, long>(), never<long, Fn<long, long>>()));
}

TEST(FunctionLaziness, TheArgumentIsComputedOnceAndShared) {
  using Ap = Control::Applicative::Applicative<F>;
  int runs = 0;
  // runs counts how many times the argument's cell is evaluated.
  Lazy<long> arg = core::delay<long>([&runs] {
    ++runs;
    return 4L;
  });
  Fn<long, Fn<long, long>> plus([](const long& a) { return Fn<long, long>([a](const long& b) { return a + b; }); });
  // f r = twice r + plus (square r) r = 2r + r*r + r. At r = 4 that is 8 + 16 + 4 = 28. The
  // argument is read three times but must be computed only once.
  Fn<long, long> f = Ap::liftA2(plus, twice, Control::Monad::bind(square, plus));
  EXPECT_EQ(f(arg), 8 + 16 + 4);
  EXPECT_EQ(runs, 1);
  // An argument that no part demands is never computed.
  EXPECT_EQ(*Ap::pure(Lazy<long>(3L)).call(undefined<long>()), 3);
  // const 0 composed after inc never calls inc, so the undefined argument stays unread.
  EXPECT_EQ(*Data::Functor::fmap(Fn<long, long>(core::const_<long>(Lazy<long>(0L))), inc).call(undefined<long>()), 0);
}

}  // namespace
