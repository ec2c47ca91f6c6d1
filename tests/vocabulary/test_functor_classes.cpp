// Eq1 and Ord1: lifted equality and order agree with Eq and Ord when given
// the element's own, work across element types, hand the relation the
// element cells unevaluated, and stop at the first difference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Control/Applicative/ZipList.hpp"
#include "Core/Lazy.hpp"
#include "Data/Eq.hpp"
#include "Data/Functor/Classes.hpp"
#include "Data/List.hpp"
#include "Data/Ord.hpp"
#include "Test/Kit.hpp"

namespace {

using core::App;
using core::Fn;
using core::Lazy;
using Data::Functor::Classes::Eq1;
using Data::Functor::Classes::Ord1;
using Data::List::List;
using Data::Ord::Ordering;
using ::Test::Kit::undefined;

namespace L = Data::List;

// Builds a list from lazy cells without forcing them, so tests can place undefined elements.
struct ListFx {
  using F = Data::List::ListF;
  template <class A>
  static List<A> build(std::vector<Lazy<A>> xs) {
    List<A> out;
    // The loop walks backwards so that consing keeps the original order. With `i-- > 0`, i runs
    // from size - 1 down to 0, and the body never runs for an empty vector.
    for (std::size_t i = xs.size(); i-- > 0;) out = L::cons<A>(xs[i], out);
    return out;
  }
};

// Wraps the same list in a ZipList, so both instances are checked on identical contents.
struct ZipListFx {
  using F = Control::Applicative::ZipList::ZipListF;
  template <class A>
  static Control::Applicative::ZipList::ZipList<A> build(std::vector<Lazy<A>> xs) {
    return Control::Applicative::ZipList::ZipList<A>(ListFx::build<A>(std::move(xs)));
  }
};

// The samples cover several cases: empty, a prefix ({1} against {1,2}), a difference at the second
// element ({1,2} against {1,3}), a difference at the first ({1} against {2}), and a longer list
// ({1,2,0}).
const std::vector<std::vector<long>> kSamples = {{}, {1}, {1, 2}, {1, 3}, {2}, {1, 2, 0}};

const auto kEq = core::fn2<long, long, bool>([](const long& a, const long& b) { return a == b; });
const auto kCompare = core::fn2<long, long, Ordering>(
    [](const long& a, const long& b) { return Data::Ord::Ord<long>::compare(a, b); });

// Typed fixture over the builders. make wraps each plain value in an evaluated cell and builds the
// structure for the instance under test.
template <class Fx>
class LiftedLaws : public ::testing::Test {
 protected:
  using F = typename Fx::F;
  template <class A>
  static App<F, A> make(const std::vector<A>& v) {
    return Fx::template build<A>(std::vector<Lazy<A>>(v.begin(), v.end()));
  }
};

using LiftedInstances = ::testing::Types<ListFx, ZipListFx>;
TYPED_TEST_SUITE(LiftedLaws, LiftedInstances);

// Checks all 36 ordered pairs of samples, equal pairs included. eq1 and compare1 take no relation
// and must use the element's own Eq and Ord.
TYPED_TEST(LiftedLaws, LiftingTheElementsOwnEqAndOrdGivesEqAndOrd) {
  using F = typename TestFixture::F;
  using T = App<F, long>;
  for (const auto& a : kSamples)
    for (const auto& b : kSamples) {
      T x = this->make(a), y = this->make(b);
      EXPECT_EQ(Eq1<F>::liftEq(kEq, x, y), Data::Eq::Eq<T>::eq(x, y));
      EXPECT_EQ(Ord1<F>::liftCompare(kCompare, x, y), Data::Ord::Ord<T>::compare(x, y));
      EXPECT_EQ(Data::Functor::Classes::eq1(x, y), Data::Eq::Eq<T>::eq(x, y));
      EXPECT_EQ(Data::Functor::Classes::compare1(x, y), Data::Ord::Ord<T>::compare(x, y));
    }
}

TYPED_TEST(LiftedLaws, RelatesDifferentElementTypes) {
  using F = typename TestFixture::F;
  // A number and a string are related when the number is the string's length.
  auto sized = core::fn2<long, std::string, bool>(
      [](const long& n, const std::string& s) { return n == static_cast<long>(s.size()); });
  // At the first position where lengths differ, the number is compared with the string's length.
  auto bySize = core::fn2<long, std::string, Ordering>([](const long& n, const std::string& s) {
    return Data::Ord::Ord<long>::compare(n, static_cast<long>(s.size()));
  });
  // Traces: {1,3} against {"a","ab"} matches 1 with 1, then 3 > 2 gives GT. Against {"a","abc",""}
  // both positions are EQ and ns ends first, so the result is LT.
  auto ns = this->template make<long>({1, 3});
  EXPECT_TRUE(Eq1<F>::liftEq(sized, ns, this->template make<std::string>({"a", "abc"})));
  EXPECT_FALSE(Eq1<F>::liftEq(sized, ns, this->template make<std::string>({"a", "ab"})));
  EXPECT_FALSE(Eq1<F>::liftEq(sized, ns, this->template make<std::string>({"a"})));
  EXPECT_EQ(Ord1<F>::liftCompare(bySize, ns, this->template make<std::string>({"a", "ab"})),
            Ordering::GT);
  EXPECT_EQ(Ord1<F>::liftCompare(bySize, ns, this->template make<std::string>({"a", "abc", ""})),
            Ordering::LT);
}

TYPED_TEST(LiftedLaws, TheRelationDecidesWhatIsDemanded) {
  using F = typename TestFixture::F;
  // Relations that ignore the elements compare the shapes only.
  auto always = core::fn2<long, long, bool>([](Lazy<long>, Lazy<long>) { return true; });
  // These relations take cells and never force them, so only the structure's shape decides.
  auto same = core::fn2<long, long, Ordering>([](Lazy<long>, Lazy<long>) { return Ordering::EQ; });
  auto undefs = [] {
    // make takes plain values, so undefined cells must go through build directly.
    return TypeParam::template build<long>({undefined<long>(), undefined<long>()});
  };
  EXPECT_TRUE(Eq1<F>::liftEq(always, undefs(), undefs()));
  // The first pair is EQ without forcing anything. Then undefs still has a second cell while the
  // other side has ended, which gives GT.
  EXPECT_EQ(Ord1<F>::liftCompare(same, undefs(), this->template make<long>({1})), Ordering::GT);
}

TYPED_TEST(LiftedLaws, StopsAtTheFirstDifference) {
  using F = typename TestFixture::F;
  // The third cells are undefined. The outcome is settled at the second position (2 against 3), so
  // the test passes only if they are never forced.
  auto x = [] { return TypeParam::template build<long>({1L, 2L, undefined<long>()}); };
  auto y = [] { return TypeParam::template build<long>({1L, 3L, undefined<long>()}); };
  EXPECT_FALSE(Eq1<F>::liftEq(kEq, x(), y()));
  EXPECT_EQ(Ord1<F>::liftCompare(kCompare, x(), y()), Ordering::LT);
  EXPECT_EQ(Ord1<F>::liftCompare(kCompare, y(), x()), Ordering::GT);
}

// The free liftEq and liftCompare deduce the functor from the List argument. {1,2} against {1} is
// GT because the left side is longer.
TEST(LiftedFreeFunctions, FindTheInstanceFromTheStructure) {
  List<long> xs = L::from_vector<long>({1, 2});
  EXPECT_TRUE(Data::Functor::Classes::liftEq(kEq, xs, L::from_vector<long>({1, 2})));
  EXPECT_EQ(Data::Functor::Classes::liftCompare(kCompare, xs, L::from_vector<long>({1})),
            Ordering::GT);
}

}  // namespace
