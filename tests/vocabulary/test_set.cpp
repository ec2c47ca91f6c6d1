// Set: the operations against std::set on random operation sequences (with
// the set algebra checked against the std algorithms), persistence, the
// partial functions' failures, a million inserts released in a loop, and the
// instances.
#include "Data/Set.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"

namespace Test::Laws {
template <class A>
struct Describe<Data::Set::Set<A>> {
  static std::string of(const Data::Set::Set<A>& s) { return Text::Show::show(s); }
};
}  // namespace Test::Laws

namespace {

namespace Laws = Test::Laws;
namespace kit = ::Test::Kit;
using core::Lazy;
using Data::Set::Set;
using S = Set<long>;
using Vec = std::vector<long>;

Vec vec(const S& s) { return kit::vec(Data::Set::toList(s)); }
Vec vec(const std::set<long>& s) { return Vec(s.begin(), s.end()); }
// Builds through fromList, so the input may be in any order and hold duplicates.
S from(const Vec& xs) { return Data::Set::fromList(Data::List::from_vector(xs)); }

TEST(Set, OperationsAgainstStdSet) {
  std::mt19937 gen(1213);
  // op values 0 and 1 insert, 2 deletes, 3 runs set algebra, and 4 or 5 check membership, so
  // inserts are drawn twice as often as deletes.
  std::uniform_int_distribution<long> elem(0, 500), op(0, 5);
  S s;
  std::set<long> model;
  for (int batch = 0; batch < 40; ++batch) {
    for (int i = 0; i < 100; ++i) {
      const long x = elem(gen);
      switch (op(gen)) {
        case 0: case 1:
          s = Data::Set::insert(x, s);
          model.insert(x);
          break;
        case 2:
          s = Data::Set::delete_(x, s);
          model.erase(x);
          break;
        case 3: {
          // the set algebra with a small random set, result checked by std
          Vec other;
          for (int j = 0; j < 12; ++j) other.push_back(elem(gen));
          std::set<long> o(other.begin(), other.end());
          const S t = from(other);
          std::set<long> expect;
          // x % 3 picks the operation: 0 union, 1 difference, otherwise intersection.
          switch (x % 3) {
            case 0:
              s = Data::Set::union_(s, t);
              std::set_union(model.begin(), model.end(), o.begin(), o.end(), std::inserter(expect, expect.end()));
              break;
            case 1:
              s = Data::Set::difference(s, t);
              std::set_difference(model.begin(), model.end(), o.begin(), o.end(), std::inserter(expect, expect.end()));
              break;
            default:
              // checked, not kept: repeated intersections would empty the set
              std::set_intersection(model.begin(), model.end(), o.begin(), o.end(), std::inserter(expect, expect.end()));
              ASSERT_EQ(vec(Data::Set::intersection(s, t)), vec(expect));
              // Resetting expect to model leaves the model as it was, matching s, which this
              // branch does not replace.
              expect = model;
          }
          model = expect;
          break;
        }
        default:
          // Cases 4 and 5 check membership against the model's count.
          ASSERT_EQ(Data::Set::member(x, s), model.count(x) == 1);
      }
    }
    SCOPED_TRACE(batch);
    // Checked after each batch of 100 operations: the contents in order, the size, and the least
    // and greatest elements when the set is not empty.
    ASSERT_EQ(vec(s), vec(model));
    ASSERT_EQ(Data::Set::size(s), model.size());
    if (!model.empty()) {
      EXPECT_EQ(Data::Set::findMin(s).force(), *model.begin());
      EXPECT_EQ(Data::Set::findMax(s).force(), *model.rbegin());
    }
  }
}

TEST(Set, OldVersionsStayUnchanged) {
  const S base = from({1, 2, 3, 4, 5});
  const S more = Data::Set::insert(9L, base), fewer = Data::Set::delete_(3L, base);
  const S joined = Data::Set::union_(base, from({0, 10}));
  EXPECT_EQ(vec(base), (Vec{1, 2, 3, 4, 5}));
  EXPECT_EQ(vec(more), (Vec{1, 2, 3, 4, 5, 9}));
  EXPECT_EQ(vec(fewer), (Vec{1, 2, 4, 5}));
  EXPECT_EQ(vec(joined), (Vec{0, 1, 2, 3, 4, 5, 10}));
  // Deleting an absent element gives back the same cell as the original, not a rebuilt copy.
  EXPECT_TRUE(Data::Set::delete_(7L, base).same_cell(base));
  // fromList reads its list when the set is demanded.
  S later = Data::Set::fromList(Data::List::List<long>(kit::undefined<Data::List::List<long>>()));
  kit::expect_error([&] { Data::Set::size(later); }, kit::kUndefined);
}

TEST(Set, PartialFunctionsFailWhenDemanded) {
  // findMin and findMax on an empty set still return; the failure comes only when the Lazy result
  // is forced.
  Lazy<long> lo = Data::Set::findMin(S()), hi = Data::Set::findMax(S());
  kit::expect_error([&] { lo.force(); }, "Set.findMin: empty set has no minimal element");
  kit::expect_error([&] { hi.force(); }, "Set.findMax: empty set has no maximal element");
  EXPECT_EQ(Data::Set::findMax(Data::Set::singleton(4L)).force(), 4);
}

TEST(Set, AMillionInsertsReleasedInALoop) {
  constexpr long kN = kit::stress(1'000'000);
  S s;
  for (long i = 0; i < kN; ++i) s = Data::Set::insert(i, s);  // ascending: the most rotations
  EXPECT_EQ(Data::Set::size(s), static_cast<std::size_t>(kN));
  EXPECT_EQ(Data::Set::findMax(s).force(), kN - 1);
  // Ascending inserts of 0..kN-1 sum to kN(kN-1)/2.
  EXPECT_EQ(Data::Foldable::sum(s).force(), kN * (kN - 1) / 2);
  s = S();
}

TEST(SetInstances, FoldableEqOrdShowMonoid) {
  Laws::foldable<Data::Set::SetF>(std::vector<S>{S(), from({3}), from({5, 1, 3})});
  // Strictly increasing, each built twice.
  const std::vector<Vec> contents{{}, {1}, {1, 2}, {1, 2, 3}, {1, 3}, {2}};
  std::vector<S> xs, ys;
  for (const Vec& v : contents) {
    xs.push_back(from(v));
    // ys gets each content from the reversed list, so equality and order must not depend on
    // insertion order.
    ys.push_back(from(Vec(v.rbegin(), v.rend())));
  }
  Laws::eq_ord(xs, ys);
  EXPECT_EQ(Text::Show::show(from({3, 1, 2})), "fromList [1,2,3]");
  EXPECT_EQ(Text::Show::show(S()), "fromList []");
  std::string nested;
  Text::Show::showsPrec(11, from({-1}), nested);
  EXPECT_EQ(nested, "(fromList [-1])");
  using Sg = Data::Semigroup::Semigroup<S>;
  // sappend takes the union: {1, 2} and {2, 3} give {1, 2, 3} with the shared 2 once, and mempty
  // leaves {4} unchanged.
  EXPECT_EQ(vec(S(Sg::sappend(from({1, 2}), from({2, 3})))), (Vec{1, 2, 3}));
  EXPECT_EQ(vec(S(Sg::sappend(Data::Monoid::Monoid<S>::mempty(), from({4})))), (Vec{4}));
}

}  // namespace
