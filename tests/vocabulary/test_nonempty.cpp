#include "Data/List/NonEmpty.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "Test/Kit.hpp"

namespace kit = ::Test::Kit;

namespace {

using core::Fn;
using core::Lazy;
using Data::List::NonEmpty::NonEmpty;
using Data::List::NonEmpty::NonEmptyF;
using Vec = std::vector<long>;

NonEmpty<long> ne(long x, Vec rest) { return Data::List::NonEmpty::nonEmpty<long>(x, Data::List::from_vector(rest)); }
Vec vec(const NonEmpty<long>& n) { return Data::List::to_vector(Data::List::NonEmpty::toList(n)); }

TEST(NonEmpty, ComonadIsTheSuffixes) {
  using W = Control::Comonad::Comonad<NonEmptyF>;
  auto w = ne(1, {2, 3});
  EXPECT_EQ(W::extract(w).force(), 1);
  Fn<NonEmpty<long>, long> total([](const NonEmpty<long>& s) {
    return Data::Foldable::Foldable<NonEmptyF>::sum(s).force();
  });
  EXPECT_EQ(vec(W::extend(total, w)), (Vec{6, 5, 3}));
  // laws: extend extract = id; extract . extend f = f
  Fn<NonEmpty<long>, long> extract([](const NonEmpty<long>& s) { return W::extract(s); });
  EXPECT_EQ(vec(W::extend(extract, w)), vec(w));
  EXPECT_EQ(W::extract(W::extend(total, w)).force(), total(w).force());
  // the tail is not looked at by extract
  auto partial = Data::List::NonEmpty::nonEmpty<long>(4L, kit::undefined<Data::List::List<long>>());
  EXPECT_EQ(W::extract(partial).force(), 4);
}

TEST(NonEmpty, MonadApplicativeAndAlt) {
  using M = Control::Monad::Monad<NonEmptyF>;
  auto w = ne(1, {2});
  Fn<long, NonEmpty<long>> k([](long x) { return ne(x, {x * 10}); });
  EXPECT_EQ(vec(M::bind(w, k)), (Vec{1, 10, 2, 20}));
  EXPECT_EQ(vec(M::return_(Lazy<long>(7L))), Vec{7});
  auto plus = core::fn2<long, long, long>([](long a, long b) { return a + b; });
  EXPECT_EQ(vec(Control::Applicative::Applicative<NonEmptyF>::liftA2(plus, w, ne(10, {20}))), (Vec{11, 21, 12, 22}));
  EXPECT_EQ(vec(Data::Functor::Alt::Alt<NonEmptyF>::alt(w, ne(3, {}))), (Vec{1, 2, 3}));
  EXPECT_EQ(Text::Show::show(w), "1 :| [2]");
}

}  // namespace
