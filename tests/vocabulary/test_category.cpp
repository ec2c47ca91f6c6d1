// Category: identity and associativity for functions (FnCat) and for a
// test-only category (the opposite of functions), and a long composition
// chain applied at the default stack size.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Control/Category.hpp"
#include "Core/Fn.hpp"
#include "Core/Lazy.hpp"
#include "Test/Kit.hpp"

namespace {

using Control::Category::Category;
using Control::Category::FnCat;
using Control::Category::Hom;
using core::Fn;
using core::Lazy;

// The opposite category: an arrow from A to B is a function from B to A.
template <class A, class B>
struct Op {
  Fn<B, A> run;
};
struct OpCat {
  template <class A, class B>
  using apply = Op<A, B>;
};

}  // namespace

template <>
struct Control::Category::Category<OpCat> {
  template <class A>
  static Op<A, A> id() {
    return {core::id<A>()};
  }
  // (g . f) in the opposite category runs f's function after g's.
  template <class A, class B, class C>
  static Op<A, C> compose(Op<B, C> g, Op<A, B> f) {
    return {core::compose(f.run, g.run)};
  }
};

namespace {

const std::vector<long> kInputs = {-3, 0, 1, 7};

// How each category's arrows on long are made from a plain function and
// observed on sample inputs.
struct FnFx {
  using Cat = FnCat;
  static Fn<long, long> arrow(std::function<long(long)> f) {
    return Fn<long, long>([f](const long& x) { return f(x); });
  }
  static std::vector<long> observe(const Fn<long, long>& f) {
    std::vector<long> out;
    for (long x : kInputs) out.push_back(f(x));
    return out;
  }
};
struct OpFx {
  using Cat = OpCat;
  static Op<long, long> arrow(std::function<long(long)> f) {
    return {Fn<long, long>([f](const long& x) { return f(x); })};
  }
  static std::vector<long> observe(const Op<long, long>& f) { return FnFx::observe(f.run); }
};

template <class Fx>
class CategoryLaws : public ::testing::Test {
 protected:
  using C = Category<typename Fx::Cat>;
  static auto samples() {
    return std::vector{Fx::arrow([](long x) { return x + 1; }),
                       Fx::arrow([](long x) { return 3 * x; }),
                       Fx::arrow([](long x) { return x * x - 2; })};
  }
};

using CategoryInstances = ::testing::Types<FnFx, OpFx>;
TYPED_TEST_SUITE(CategoryLaws, CategoryInstances);

TYPED_TEST(CategoryLaws, IdIsAUnitOnBothSides) {
  using C = typename TestFixture::C;
  for (const auto& f : this->samples()) {
    EXPECT_EQ(TypeParam::observe(C::compose(C::template id<long>(), f)), TypeParam::observe(f));
    EXPECT_EQ(TypeParam::observe(C::compose(f, C::template id<long>())), TypeParam::observe(f));
  }
}

TYPED_TEST(CategoryLaws, CompositionIsAssociative) {
  using C = typename TestFixture::C;
  for (const auto& f : this->samples())
    for (const auto& g : this->samples())
      for (const auto& h : this->samples())
        EXPECT_EQ(TypeParam::observe(C::compose(C::compose(f, g), h)),
                  TypeParam::observe(C::compose(f, C::compose(g, h))));
}

TEST(FnCategory, ComposeAppliesTheRightArrowFirst) {
  Fn<long, long> inc([](const long& x) { return x + 1; });
  Fn<long, long> twice([](const long& x) { return 2 * x; });
  EXPECT_EQ(Category<FnCat>::compose(inc, twice)(5L), 11);
  EXPECT_EQ(Control::Category::compose(inc, twice)(5L), 11);
  Hom<FnCat, long, long> id = Control::Category::id<FnCat, long>();
  EXPECT_EQ(id(5L), 5);
}

TEST(FnCategory, IdDoesNotDemandItsArgument) {
  Lazy<long> x = ::Test::Kit::undefined<long>();
  EXPECT_TRUE(Category<FnCat>::id<long>().call(x).same_cell(x));
}

TEST(FnCategory, AMillionCompositionsApplyAtTheDefaultStackSize) {
  constexpr long kN = ::Test::Kit::stress(1'000'000);
  Fn<long, long> inc([](const long& x) { return x + 1; });
  Fn<long, long> chain = Category<FnCat>::id<long>();
  for (long i = 0; i < kN; ++i) chain = Category<FnCat>::compose(inc, chain);
  EXPECT_EQ(chain(0L), kN);
}

}  // namespace
