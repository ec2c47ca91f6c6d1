// Complex: the class laws, the standard text form, and the strict fields:
// a complex number exists only once both parts are computed, the real part
// first.
#include "Data/Complex.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Data/List.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"
#include "Test/Samples.hpp"

namespace Laws = Test::Laws;

// Describe for Complex joins the descriptions of both parts with " :+ ", each part passed through
// arg after value turns the stored part into a plain value.
template <class A>
struct Test::Laws::Describe<Data::Complex::Complex<A>> {
  static std::string of(const Data::Complex::Complex<A>& z) {
    return arg(describe(value(z.realPart()))) + " :+ " + arg(describe(value(z.imagPart())));
  }
};

namespace {

namespace kit = ::Test::Kit;
using core::Fn;
using core::Lazy;
using Data::Complex::Complex;
using Data::Complex::ComplexF;
using Laws::describe;
using Test::Kit::expect_error;

using S = std::string;
using C = Complex<long>;

// Both parts go in as plain longs, so they are already evaluated, and the last test expects such a
// number to be evaluated at once.
C cx(long re, long im) { return Data::Complex::complex<long>(re, im); }

const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, long> twice([](const long& x) { return 2 * x; });
const Fn<long, S> text([](const long& x) { return std::to_string(x); });
// Continuation for the monad laws. Each x becomes x :+ 10x, so the real and imaginary results
// always differ, which lets bind's choice of parts show.
const Fn<long, C> spread([](const long& x) { return cx(x, 10 * x); });
// A second continuation with a different result type, so the monad laws also chain binds across
// types; the "i" prefix keeps its two parts apart.
const Fn<long, Complex<S>> texts([](const long& x) {
  return Data::Complex::complex<S>(std::to_string(x), "i" + std::to_string(x));
});

// One sample has a negative real part and a zero imaginary part.
std::vector<C> samples() { return {cx(1, 2), cx(-3, 0)}; }

TEST(ComplexLaws, FunctorApplicativeMonad) {
  Laws::functor<ComplexF>(samples(), inc, text, Lazy<long>(0L));
  // Pairing inc with twice gives the two parts different functions, so any mix-up between the real
  // and the imaginary side breaks a law.
  const std::vector<Complex<Fn<long, long>>> fs{Data::Complex::complex<Fn<long, long>>(inc, twice)};
  const std::vector<Complex<Fn<long, S>>> gs{Data::Complex::complex<Fn<long, S>>(text, text)};
  Laws::applicative<ComplexF>(samples(), {Lazy<long>(4L)}, fs, gs, inc);
  Laws::monad<ComplexF>(samples(), {Lazy<long>(4L)}, fs, spread, texts);
}

TEST(ComplexLaws, FoldTraverseEqShow) {
  Laws::foldable<ComplexF, long>(samples());
  // The traversal's effect is the list applicative: each element x yields the two results x and
  // 100 + x.
  Laws::traversable<ComplexF>(samples(), inc, Fn<long, Data::List::List<long>>([](const long& x) {
                                return Data::List::from_vector<long>({x, 100 + x});
                              }));
  // Each sample differs from its neighbour in one part only: first the imaginary part, then the
  // real part.
  Laws::eq_ord(std::vector<C>{cx(1, 2), cx(1, 3), cx(2, 2)},
               std::vector<C>{cx(1, 2), cx(1, 3), cx(2, 2)});
  // Negative parts are bracketed in the text form, so "(-1) :+ (-2)" must also read back.
  Laws::show_read(std::vector<std::pair<C, S>>{{cx(1, 2), "1 :+ 2"}, {cx(-1, -2), "(-1) :+ (-2)"}});
  S inner;
  // Precedence 7 is above the :+ operator's own, so the whole form is bracketed.
  Text::Show::showsPrec(7, cx(1, 2), inner);
  EXPECT_EQ(inner, "(1 :+ 2)");
}

TEST(Complex, OperationsPartByPart) {
  using Ap = Control::Applicative::Applicative<ComplexF>;
  using M = Control::Monad::Monad<ComplexF>;
  struct Case {
    const char* what;
    S got;
    const char* expected;
  };
  // Worked example for <*>: (inc :+ twice) <*> (10 :+ 20) gives inc 10 :+ twice 20, which is 11 :+
  // 40. For >>=, spread 1 = 1 :+ 10 and spread 2 = 2 :+ 20, and the diagonal keeps 1 and 20.
  const Case cases[] = {
      {"fmap maps both parts", describe(Data::Functor::fmap(inc, cx(1, 2))), "2 :+ 3"},
      {"pure a = a :+ a", describe(Ap::pure(Lazy<long>(5L))), "5 :+ 5"},
      {"(f :+ g) <*> (a :+ b) = f a :+ g b",
       describe(Ap::ap(Data::Complex::complex<Fn<long, long>>(inc, twice), cx(10, 20))),
       "11 :+ 40"},
      {">>= takes the diagonal", describe(M::bind(cx(1, 2), spread)), "1 :+ 20"},
      {"toList is real then imaginary",
       describe(Data::Foldable::Foldable<ComplexF>::toList(cx(7, 8))), "[7,8]"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  // The free functions realPart and imagPart hand back lazy parts, so force is needed before
  // comparing.
  EXPECT_EQ(Data::Complex::realPart(cx(3, 4)).force(), 3);
  EXPECT_EQ(Data::Complex::imagPart(cx(3, 4)).force(), 4);
}

// ---------------------------------------------------------------------------
// Strict fields

TEST(ComplexStrictness, BuildingForcesTheRealPartThenTheImaginary) {
  struct Case {
    const char* what;
    std::function<C()> build;
    const char* reported;
  };
  // core::bottom makes a part that fails with the given message when it is forced. The reported
  // message tells which part was forced first.
  const Case cases[] = {
      {"real part fails", [] { return Data::Complex::complex<long>(core::bottom<long>("re"), 1L); },
       "re"},
      {"imaginary part fails",
       [] { return Data::Complex::complex<long>(1L, core::bottom<long>("im")); }, "im"},
      {"both fail: the real part is forced first",
       [] {
         return Data::Complex::complex<long>(core::bottom<long>("re"), core::bottom<long>("im"));
       },
       "re"},
      {"fmap computes both results",
       [] {
         // The function fails only on 2, the imaginary part. The case passes only if fmap computes
         // both results whenever the new number is demanded.
         return Data::Functor::fmap(Fn<long, long>([](const long& x) -> long {
                                      if (x == 2) core::error("f 2");
                                      return x;
                                    }),
                                    cx(1, 2));
       },
       "f 2"},
      {"pure forces its value",
       [] { return Control::Applicative::Applicative<ComplexF>::pure(core::bottom<long>("a")); },
       "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Building must not throw, because every failing part here is only reached on demand.
    C z = c.build();                                  // building defers ...
    expect_error([&] { z.whnf(); }, c.reported);      // ... demanding fails
    // Reading just the real part still fails on an imaginary failure, since a part is available
    // only once the whole number exists.
    expect_error([&] { z.realPart(); }, c.reported);  // so does reading either part
  }
}

TEST(ComplexStrictness, AnExistingNumberHoldsEvaluatedParts) {
  int calls = 0;
  // Each counted part bumps calls when it is computed, which shows when and how often the parts
  // are forced.
  auto counted = [&calls](long v) { return core::delay<long>([&calls, v] { return ++calls, v; }); };
  C z = Data::Complex::complex<long>(counted(1), counted(2));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(z.realPart().force(), 1);
  // Forcing only the real part computed both parts, once each.
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(z.imagPart().evaluated());
  // Parts already evaluated make the number at once.
  EXPECT_TRUE(cx(1, 2).evaluated());
}

}  // namespace
