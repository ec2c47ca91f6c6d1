// Contravariant: the laws and the creplace default for two test-only
// consumers (a predicate and a formatter) that each define only contramap,
// and for the library's Op and Predicate; their Semigroup and Monoid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Functor/Contravariant.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

namespace {

using core::App;
using core::Fn;
using core::Lazy;
using Data::Functor::Contravariant::Contravariant;
using ::Test::Kit::expect_error;
using ::Test::Kit::undefined;

// A test on values.
struct PredF;
// Pred is a consumer of A built only from its test function, and its tag PredF is how the
// Contravariant instance and the free functions reach it.
template <class A>
struct Pred {
  using tag = PredF;
  using elem = A;
  Fn<A, bool> test;
};
// apply turns an element type back into the concrete consumer, so the tag can stand for Pred in
// generic code such as App<F, long>.
struct PredF {
  template <class A>
  using apply = Pred<A>;
};

// A way to print values.
struct FormatF;
template <class A>
struct Format {
  using tag = FormatF;
  using elem = A;
  Fn<A, std::string> format;
};
struct FormatF {
  template <class A>
  using apply = Format<A>;
};

}  // namespace

// Only contramap is written here, and creplace is inherited from ContravariantDefaults; the
// creplace tests check that default against contramap with a constant function.
template <>
struct Data::Functor::Contravariant::Contravariant<PredF> : ContravariantDefaults<PredF> {
  template <class A, class B>
  static Pred<A> contramap(Fn<A, B> f, Pred<B> p) {
    // compose(p.test, f) runs f first and then the old test. With f as string size and the
    // divisible-by-three sample, "abc" becomes 3 and passes.
    return {core::compose(p.test, f)};
  }
};
template <>
struct Data::Functor::Contravariant::Contravariant<FormatF> : ContravariantDefaults<FormatF> {
  template <class A, class B>
  static Format<A> contramap(Fn<A, B> f, Format<B> p) {
    // This is the same pre-composition: the new formatter converts A to B with f and prints the B,
    // so contramapping x + 1 over the sample prints 4 as "<5>".
    return {core::compose(p.format, f)};
  }
};

namespace {

// Each adapter supplies the functor tag, the output type used in comparisons, a sample consumer,
// and a way to recover its plain function.
struct PredFx {
  using F = PredF;
  using Out = bool;
  static Pred<long> sample() {
    // The sample holds for multiples of three, so among kInputs only 0, 3 and 9 give true.
    return {Fn<long, bool>([](const long& x) { return x % 3 == 0; })};
  }
  static Fn<long, bool> run(const Pred<long>& p) { return p.test; }
};
struct FormatFx {
  using F = FormatF;
  using Out = std::string;
  static Format<long> sample() {
    // The sample wraps the number in angle brackets, so -4 becomes "<-4>".
    return {Fn<long, std::string>([](const long& x) { return "<" + std::to_string(x) + ">"; })};
  }
  static Fn<long, std::string> run(const Format<long>& p) { return p.format; }
};

// The inputs cover a negative, zero, and odd, even and divisible-by-three values, so every sample
// result differs between some of them.
const std::vector<long> kInputs = {-4, 0, 1, 2, 3, 9, 10};

template <class Fx>
class ContravariantLaws : public ::testing::Test {
 protected:
  using F = typename Fx::F;
  using C = Contravariant<F>;
  // Consumers hold functions rather than data, so two consumers count as equal here when they give
  // equal results on every value in kInputs.
  static std::vector<typename Fx::Out> outputs(const App<F, long>& c) {
    std::vector<typename Fx::Out> out;
    for (long x : kInputs) out.push_back(Fx::run(c)(x));
    return out;
  }
};

namespace Cv = Data::Functor::Contravariant;

struct OpFx {
  using F = Cv::OpF<std::string>;
  using Out = std::string;
  // Op wraps the same formatting function, so its outputs match FormatFx's sample.
  static Cv::Op<std::string, long> sample() { return Cv::op(FormatFx::sample().format); }
  static Fn<long, std::string> run(const Cv::Op<std::string, long>& p) { return p.getOp(); }
};
struct PredicateFx {
  using F = Cv::PredicateF;
  using Out = bool;
  static Cv::Predicate<long> sample() { return Cv::predicate(PredFx::sample().test); }
  static Fn<long, bool> run(const Cv::Predicate<long>& p) { return getPredicate(p); }
};

using ContravariantInstances = ::testing::Types<PredFx, FormatFx, OpFx, PredicateFx>;
// Each typed test below runs once for each of the four adapters.
TYPED_TEST_SUITE(ContravariantLaws, ContravariantInstances);

TYPED_TEST(ContravariantLaws, ContramapIdIsTheIdentity) {
  using C = typename TestFixture::C;
  auto c = TypeParam::sample();
  EXPECT_EQ(this->outputs(C::contramap(core::id<long>(), c)), this->outputs(c));
}

// contramap f . contramap g = contramap (g . f)
TYPED_TEST(ContravariantLaws, ContramapComposesBackwards) {
  using C = typename TestFixture::C;
  // Applying contramap f to contramap g c gives c(g(f x)). For x = 3 that is c(8), which is what
  // compose(g, f) feeds to c on the right-hand side.
  Fn<long, long> f([](const long& x) { return x + 1; });
  Fn<long, long> g([](const long& x) { return 2 * x; });
  auto c = TypeParam::sample();
  auto lhs = C::contramap(f, C::contramap(g, c));
  auto rhs = C::contramap(core::compose(g, f), c);
  EXPECT_EQ(this->outputs(lhs), this->outputs(rhs));
  // And it really is pre-composition: (contramap f c) x = c (f x).
  std::vector<typename TypeParam::Out> direct;
  // This feeds c directly with 2 * (x + 1); for x = 1 that is 4, giving false for the predicate
  // and "<4>" for the formatter.
  for (long x : kInputs) direct.push_back(TypeParam::run(c)(2 * (x + 1)));
  EXPECT_EQ(this->outputs(lhs), direct);
}

// b >$ c = contramap (const b) c: every input is replaced by b
TYPED_TEST(ContravariantLaws, CreplaceFeedsTheSameValueToEveryInput) {
  using C = typename TestFixture::C;
  auto c = TypeParam::sample();
  // The value 9 is a multiple of three, so every replaced predicate yields true, and every
  // replaced formatter yields "<9>".
  auto replaced = C::template creplace<long>(Lazy<long>(9L), c);
  auto viaConst = C::contramap(core::const_<long>(Lazy<long>(9L)), c);
  EXPECT_EQ(this->outputs(replaced), this->outputs(viaConst));
  auto expected = TypeParam::run(c)(9L);
  for (const auto& out : this->outputs(replaced)) EXPECT_EQ(out, expected);
  // The free creplace takes a plain 9 rather than a Lazy and must agree with the member form.
  EXPECT_EQ(this->outputs(Data::Functor::Contravariant::creplace<long>(9L, c)),
            this->outputs(viaConst));
}

TEST(Creplace, TheReplacementIsDemandedOnlyByAConsumerThatReadsIt) {
  // This test takes its argument as Lazy and never forces it, so the undefined replacement is
  // never demanded.
  Pred<long> ignoring{Fn<long, bool>([](Lazy<long>) { return true; })};
  auto p = Contravariant<PredF>::creplace<std::string>(undefined<long>(), ignoring);
  EXPECT_TRUE(p.test(std::string("anything")));
  // The sample's test takes const long&, so calling it forces the replacement, and the undefined
  // error surfaces there.
  auto strict = Contravariant<PredF>::creplace<std::string>(undefined<long>(), PredFx::sample());
  expect_error([&] { (void)strict.test(std::string("x")); }, ::Test::Kit::kUndefined);
}

TEST(ContramapFree, FindsTheInstanceFromTheConsumer) {
  Fn<std::string, long> size([](const std::string& s) { return static_cast<long>(s.size()); });
  // No instance is named here; the free contramap must reach Contravariant<PredF> from the type of
  // the consumer.
  auto p = Data::Functor::Contravariant::contramap(size, PredFx::sample());
  EXPECT_TRUE(p.test(std::string("abc")));
  EXPECT_FALSE(p.test(std::string("ab")));
}

TEST(OpPredicate, WrappingSharesTheFunctionsCell) {
  Fn<long, bool> f = PredFx::sample().test;
  // same_cell shows that the wrapper holds the given function's own cell.
  EXPECT_TRUE(Cv::predicate(f).getPredicate().same_cell(f));
  Fn<long, std::string> g = FormatFx::sample().format;
  EXPECT_TRUE(Cv::op(g).getOp().same_cell(g));
}

// Predicates combine by conjunction, asking the second only where the first
// holds; Op combines its answers with the answers' own <>.
TEST(OpPredicate, SemigroupAndMonoid) {
  using P = Cv::Predicate<long>;
  using SP = Data::Semigroup::Semigroup<P>;
  P even = Cv::predicate(Fn<long, bool>([](const long& x) { return x % 2 == 0; }));
  // The body raises only when called, so it reveals whether the conjunction asks the second
  // predicate.
  P failing = Cv::predicate(Fn<long, bool>([](Lazy<long>) -> bool { core::error("second asked"); }));
  P both = *SP::sappend(even, failing);
  // 3 is odd, so the conjunction stops at even and never calls failing.
  EXPECT_FALSE(both.getPredicate()(3L));
  // 4 is even, so failing is asked and its error escapes.
  expect_error([&] { (void)both.getPredicate()(4L); }, "second asked");
  P all = *Data::Monoid::Monoid<P>::mempty();
  EXPECT_TRUE(all.getPredicate()(7L));
  // mempty is neutral: combined with even, 7 still gives false.
  EXPECT_FALSE((*SP::sappend(all, even)).getPredicate()(7L));

  using O = Cv::Op<std::string, long>;
  O f = OpFx::sample();
  O g = Cv::op(Fn<long, std::string>([](const long& x) { return std::to_string(-x); }));
  // Op appends the two answers: f gives "<5>" and g gives "-5".
  EXPECT_EQ((*Data::Semigroup::Semigroup<O>::sappend(f, g)).getOp()(5L), "<5>-5");
  // mempty answers with the empty string, the neutral element of string append.
  EXPECT_EQ((*Data::Monoid::Monoid<O>::mempty()).getOp()(5L), "");
}

}  // namespace
