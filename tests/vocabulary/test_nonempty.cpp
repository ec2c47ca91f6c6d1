/*
 * Checks NonEmpty's class instances: extend as a map over suffixes, bind, liftA2 and alt as
 * list-like operations, traverse1 with Maybe and with NonEmpty as the effect, lifted equality and
 * comparison against the plain ones, and the infix :| text form at its precedence. The helpers ne
 * and vec convert from and to vectors so each expectation compares plain vectors. Several cases
 * put an undefined tail or element inside a value to show which operations never look at it.
 */
#include "Data/List/NonEmpty.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Data/Maybe.hpp"
#include "Data/Semigroup/Traversable.hpp"
#include "Test/Kit.hpp"

namespace kit = ::Test::Kit;

namespace {

using core::Fn;
using core::Lazy;
using Data::List::NonEmpty::NonEmpty;
using Data::List::NonEmpty::NonEmptyF;
using Vec = std::vector<long>;

// ne(x, rest) builds x :| rest; vec flattens a NonEmpty back to a vector with the head first.
NonEmpty<long> ne(long x, Vec rest) { return Data::List::NonEmpty::nonEmpty<long>(x, Data::List::from_vector(rest)); }
Vec vec(const NonEmpty<long>& n) { return Data::List::to_vector(Data::List::NonEmpty::toList(n)); }

TEST(NonEmpty, ComonadIsTheSuffixes) {
  using W = Control::Comonad::Comonad<NonEmptyF>;
  auto w = ne(1, {2, 3});
  EXPECT_EQ(W::extract(w).force(), 1);
  Fn<NonEmpty<long>, long> total([](const NonEmpty<long>& s) {
    return Data::Foldable::Foldable<NonEmptyF>::sum(s).force();
  });
  // extend applies total to each suffix: 1 :| [2,3] sums to 6, 2 :| [3] to 5, and 3 :| [] to 3.
  EXPECT_EQ(vec(W::extend(total, w)), (Vec{6, 5, 3}));
  // laws: extend extract = id; extract . extend f = f
  Fn<NonEmpty<long>, long> extract([](const NonEmpty<long>& s) { return W::extract(s); });
  EXPECT_EQ(vec(W::extend(extract, w)), vec(w));
  EXPECT_EQ(W::extract(W::extend(total, w)).force(), total(w));
  // the tail is not looked at by extract
  auto partial = Data::List::NonEmpty::nonEmpty<long>(4L, kit::undefined<Data::List::List<long>>());
  // extract returns the head 4 without forcing the undefined tail.
  EXPECT_EQ(W::extract(partial).force(), 4);
}

TEST(NonEmpty, MonadApplicativeAndAlt) {
  using M = Control::Monad::Monad<NonEmptyF>;
  auto w = ne(1, {2});
  Fn<long, NonEmpty<long>> k([](long x) { return ne(x, {x * 10}); });
  // bind concatenates k's results in order: 1 gives [1,10] and 2 gives [2,20].
  EXPECT_EQ(vec(M::bind(w, k)), (Vec{1, 10, 2, 20}));
  EXPECT_EQ(vec(M::return_(Lazy<long>(7L))), Vec{7});
  auto plus = core::fn2<long, long, long>([](long a, long b) { return a + b; });
  // liftA2 combines every left element with every right one, the left varying slowest: 1+10, 1+20,
  // 2+10, 2+20.
  EXPECT_EQ(vec(Control::Applicative::Applicative<NonEmptyF>::liftA2(plus, w, ne(10, {20}))), (Vec{11, 21, 12, 22}));
  // alt appends the second value's elements after the first's.
  EXPECT_EQ(vec(Data::Functor::Alt::Alt<NonEmptyF>::alt(w, ne(3, {}))), (Vec{1, 2, 3}));
  EXPECT_EQ(Text::Show::show(w), "1 :| [2]");
}

TEST(NonEmpty, Traverse1NeedsOnlyApply) {
  using T1 = Data::Semigroup::Traversable::Traversable1<NonEmptyF>;
  using Data::Maybe::Maybe;
  // half fails on odd inputs, so one odd element makes the whole traversal Nothing.
  Fn<long, Maybe<long>> half([](const long& x) { return x % 2 == 0 ? Data::Maybe::Just<long>(x / 2) : Maybe<long>(); });
  struct Case {
    NonEmpty<long> input;
    std::optional<Vec> expected;
  };
  // Cases: 4 halves to [2], 2, 4 and 6 halve to [1,2,3], and 3 in the middle makes the result
  // Nothing.
  for (const auto& c : {Case{ne(4, {}), Vec{2}}, Case{ne(2, {4, 6}), Vec{1, 2, 3}}, Case{ne(2, {3, 6}), std::nullopt},
                        // Nothing stops the traversal: the elements after it are never looked at.
                        Case{Data::List::NonEmpty::nonEmpty<long>(
                                 1L, Data::List::cons<long>(kit::undefined<long>(), Data::List::List<long>())),
                             std::nullopt}}) {
    Maybe<NonEmpty<long>> r = T1::traverse1<Data::Maybe::MaybeF>(half, c.input);
    ASSERT_EQ(r.isJust(), c.expected.has_value());
    if (c.expected) {
      EXPECT_EQ(vec(r.fromJust().force()), *c.expected);
    }
  }
  // With NonEmpty as the Apply: every combination, in order.
  Fn<long, NonEmpty<long>> both([](const long& x) { return ne(x, {-x}); });
  // Each of the two elements has two choices, giving 2 × 2 = 4 results with the first element
  // varying slowest.
  auto all = T1::traverse1<NonEmptyF>(both, ne(1, {2}));
  std::vector<Vec> combos;
  for (const auto& combo : Data::List::to_vector(Data::List::NonEmpty::toList(all))) combos.push_back(vec(combo));
  EXPECT_EQ(combos, (std::vector<Vec>{{1, 2}, {1, -2}, {-1, 2}, {-1, -2}}));
  // sequence1 = traverse1 id
  auto seq = T1::sequence1<Data::Maybe::MaybeF>(Data::List::NonEmpty::nonEmpty<Maybe<long>>(
      Data::Maybe::Just<long>(1L), Data::List::from_vector<Maybe<long>>({Data::Maybe::Just<long>(2L)})));
  EXPECT_EQ(vec(seq.fromJust().force()), (Vec{1, 2}));
}

TEST(NonEmpty, LiftedComparisonAndText) {
  using Data::Ord::Ordering;
  using E1 = Data::Functor::Classes::Eq1<NonEmptyF>;
  using O1 = Data::Functor::Classes::Ord1<NonEmptyF>;
  const auto eq = core::fn2<long, long, bool>([](const long& a, const long& b) { return a == b; });
  const auto cmp = core::fn2<long, long, Ordering>(
      [](const long& a, const long& b) { return Data::Ord::Ord<long>::compare(a, b); });
  // The samples include equal heads with differing tails and a smaller head with a longer tail, so
  // both the head and the tail comparison paths are compared against Eq and Ord.
  const std::vector<NonEmpty<long>> xs{ne(1, {}), ne(1, {2}), ne(1, {3}), ne(2, {}), ne(0, {5, 5})};
  for (const auto& x : xs)
    for (const auto& y : xs) {
      EXPECT_EQ(E1::liftEq(eq, x, y), (Data::Eq::Eq<NonEmpty<long>>::eq(x, y)));
      EXPECT_EQ(O1::liftCompare(cmp, x, y), (Data::Ord::Ord<NonEmpty<long>>::compare(x, y)));
    }
  // A head that differs decides without looking at the tails.
  auto partial = [](long h) { return Data::List::NonEmpty::nonEmpty<long>(h, kit::undefined<Data::List::List<long>>()); };
  EXPECT_FALSE(E1::liftEq(eq, partial(1), partial(2)));
  EXPECT_EQ(O1::liftCompare(cmp, partial(3), partial(2)), Ordering::GT);

  // a :| as at precedence 5, read back at every precedence up to 5 and in
  // parentheses above it.
  struct Form {
    NonEmpty<long> value;
    const char* text;
  };
  for (const auto& t : {Form{ne(1, {2}), "1 :| [2]"}, Form{ne(-1, {}), "-1 :| []"}}) {
    EXPECT_EQ(Text::Show::show(t.value), t.text);
    EXPECT_EQ(vec(Text::Read::read<NonEmpty<long>>(t.text)), vec(t.value));
  }
  std::string nested;
  // Precedence 6 is above the operator's 5, so the form is wrapped in parentheses.
  Text::Show::showsPrec(6, ne(1, {}), nested);
  EXPECT_EQ(nested, "(1 :| [])");
  // An operator with no right operand gives no complete parse.
  EXPECT_TRUE(Text::Read::readsComplete<NonEmpty<long>>("1 :| ").empty());
  // At precedence 6 the bare form is rejected, and the parenthesized one gives exactly one parse.
  EXPECT_TRUE(Text::Read::Read<NonEmpty<long>>::readsPrec(6, "1 :| [2]").empty());
  EXPECT_EQ(Text::Read::Read<NonEmpty<long>>::readsPrec(6, "(1 :| [2])").size(), 1u);
  // Inside Just the NonEmpty must be parenthesized, as an application argument above precedence 5.
  auto justs = Text::Read::read<Data::Maybe::Maybe<NonEmpty<long>>>("Just (3 :| [4,5])");
  EXPECT_EQ(vec(justs.fromJust().force()), (Vec{3, 4, 5}));
}

}  // namespace
