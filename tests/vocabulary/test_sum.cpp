// Sum: the Functor laws on both constructors, the accessors, laziness (InL /
// InR never force their field, and fmap forces the constructor only when its
// result is demanded); folding, traversing, comparing, and the text form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Functor/Identity.hpp"
#include "Data/Functor/Sum.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"
#include "Test/Samples.hpp"

namespace Laws = Test::Laws;

namespace {

using core::Fn;
using core::Lazy;
using Data::Functor::Identity::IdentityF;
using Data::Functor::Sum::InL;
using Data::Functor::Sum::InR;
using Data::Functor::Sum::Sum;
using Data::Functor::Sum::SumF;
using Data::List::List;
using Data::List::ListF;
using Data::List::NonEmpty::NonEmpty;
using Data::List::NonEmpty::NonEmptyF;
using Data::Maybe::Maybe;
using Data::Maybe::MaybeF;
using Laws::describe;
using Test::Kit::expect_error;
using Test::Samples::build;
using Test::Kit::kUndefined;
using Test::Kit::undefined;

// The two functions given to the functor law checks.
const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, std::string> text([](const long& x) { return std::to_string(x); });
// An effect in the list applicative, and a test in Maybe.
const Fn<long, List<std::string>> spelled([](const long& x) {
  return Data::List::from_vector<std::string>({std::to_string(x), "."});
});
// Gives Just for a positive x and Nothing otherwise, so a traverse fails as soon as any element is
// zero or negative.
const Fn<long, Maybe<long>> positive([](const long& x) {
  return x > 0 ? Data::Maybe::Just<long>(x) : Maybe<long>();
});

// For each of the three lists [1,2], [] and [3], adds an InL and an InR only when fits reports
// that F or G can hold that many elements.
template <class F, class G>
std::vector<Sum<F, G, long>> samples() {
  std::vector<Sum<F, G, long>> out;
  for (const std::vector<Lazy<long>>& xs : {std::vector<Lazy<long>>{1L, 2L}, {}, {3L}}) {
    if (::Test::Samples::fits<F>(xs.size())) out.push_back(Sum<F, G, long>::inL(build<F>(xs)));
    if (::Test::Samples::fits<G>(xs.size())) out.push_back(Sum<F, G, long>::inR(build<G>(xs)));
  }
  return out;
}

TEST(SumLaws, Functor) {
  Laws::functor<SumF<ListF, MaybeF>>(samples<ListF, MaybeF>(), inc, text, Lazy<long>(0L));
  Laws::functor<SumF<MaybeF, IdentityF>>(samples<MaybeF, IdentityF>(), inc, text, Lazy<long>(0L));
}

// Has apply but no Functor instance, so a sum with it on one side must not be a Functor.
struct NoFunctor {
  template <class A>
  using apply = Maybe<A>;
};
static_assert(!Data::Functor::IsFunctor<SumF<ListF, NoFunctor>>);
static_assert(core::Uniform<SumF<ListF, MaybeF>>);

TEST(Sum, ConstructorsAndAccessors) {
  // InL takes the other side's functor as its template argument and infers its own side from the
  // argument.
  auto l = InL<MaybeF>(Data::List::singleton<long>(1L));
  auto r = InR<ListF>(Data::Maybe::Just<long>(2L));
  static_assert(std::is_same_v<decltype(l), Sum<ListF, MaybeF, long>>);
  static_assert(std::is_same_v<decltype(r), Sum<ListF, MaybeF, long>>);
  EXPECT_EQ(describe(l), "InL [1]");
  EXPECT_EQ(describe(r), "InR (Just 2)");
  EXPECT_TRUE(l.isInL());
  EXPECT_TRUE(r.isInR());
  EXPECT_EQ(describe(Data::Functor::fmap(text, r)), R"(InR (Just "2"))");
  EXPECT_EQ(describe(Data::Functor::replace(Lazy<long>(7L), l)), "InL [7]");
  // An accessor used on the wrong side raises an error naming the side the value actually has.
  expect_error([&] { l.right(); }, "Sum.right: InL");
  expect_error([&] { r.left(); }, "Sum.left: InR");
}

TEST(SumLaziness, FieldsAndResultsOnDemand) {
  using Sm = Sum<ListF, MaybeF, long>;
  // The constructors keep the field unforced.
  Sm l = Sm::inL(List<long>(undefined<List<long>>()));
  Sm r = Sm::inR(Maybe<long>(undefined<Maybe<long>>()));
  EXPECT_TRUE(l.isInL());
  EXPECT_TRUE(r.isInR());
  // fmap: the constructor is kept, the field mapped on demand.
  EXPECT_TRUE(Data::Functor::fmap(inc, l).isInL());
  EXPECT_TRUE(Data::Functor::fmap(inc, r).isInR());
  // Testing null on the mapped list reaches the undefined field and raises.
  expect_error([&] { Data::Functor::fmap(inc, l).left().null(); }, kUndefined);
  // An undefined sum fails only when the mapped result is demanded.
  Sm bad(undefined<Sm>());
  // Mapping alone does not inspect the undefined sum; asking which constructor it has does.
  Sm mapped = Data::Functor::fmap(inc, bad);
  expect_error([&] { mapped.isInL(); }, kUndefined);
  // Elements stay unforced.
  Sm elems = Sm::inR(Data::Maybe::Just<long>(undefined<long>()));
  // isJust looks only at the Maybe's constructor, not at the undefined element inside it.
  EXPECT_TRUE(Data::Functor::fmap(inc, elems).right().isJust());
}

// ---------------------------------------------------------------------------
// Folding, traversing, comparing, text

using LL = Sum<ListF, ListF, long>;

LL left(const std::vector<Lazy<long>>& xs) { return LL::inL(build<ListF>(xs)); }
LL right(const std::vector<Lazy<long>>& xs) { return LL::inR(build<ListF>(xs)); }

TEST(SumClasses, FoldableAndTraversable) {
  // Empty and non-empty lists on each side.
  const std::vector<LL> xs{left({}), left({1L, 2L}), right({3L}), right({})};
  Laws::foldable<SumF<ListF, ListF>, long>(xs);
  Laws::traversable<SumF<ListF, ListF>>(xs, text, spelled);
  // Both elements are positive, so the traverse succeeds; a 0 anywhere would give Nothing.
  EXPECT_EQ(describe(Data::Traversable::traverse<MaybeF>(positive, right({1L, 2L}))), "Just (InR [1,2])");
}

TEST(SumClasses, Foldable1AndTraversable1) {
  using C = SumF<NonEmptyF, IdentityF>;
  const Fn<long, NonEmpty<std::string>> spelled1([](const long& x) {
    return Data::List::NonEmpty::nonEmpty<std::string>(std::to_string(x), Data::List::from_vector<std::string>({"."}));
  });
  Laws::foldable1<C, long>(samples<NonEmptyF, IdentityF>());
  Laws::traversable1<C>(samples<NonEmptyF, IdentityF>(), text, spelled1);
  // Maybe can be empty, so a sum with it has no Foldable1 instance; by the same rule List rules
  // out Traversable1.
  static_assert(!Data::Foldable1::IsFoldable1<SumF<NonEmptyF, MaybeF>>);
  static_assert(!Data::Semigroup::Traversable::IsTraversable1<SumF<ListF, IdentityF>>);
  // The undefined sum is not inspected until the result's constructor is demanded.
  auto pending = Data::Semigroup::Traversable::traverse1<MaybeF>(
      positive, Sum<NonEmptyF, IdentityF, long>(undefined<Sum<NonEmptyF, IdentityF, long>>()));
  expect_error([&] { pending.isJust(); }, kUndefined);
  // The first sample is InL built from [1,2], since NonEmpty fits two elements.
  EXPECT_EQ(describe(Data::Semigroup::Traversable::traverse1<MaybeF>(positive, samples<NonEmptyF, IdentityF>()[0])),
            "Just (InL (1 :| [2]))");
}

TEST(SumClasses, EqOrd) {
  // Ordered from least to greatest: every InL comes before every InR, and within a side the order
  // is by list.
  auto increasing = [] { return std::vector<LL>{left({}), left({1L}), right({}), right({0L})}; };
  Laws::eq_ord(increasing(), increasing());
}

TEST(SumClasses, ShowRead) {
  Laws::show_read<LL>({{left({1L}), "InL [1]"}, {right({}), "InR []"}});
  using ML = Sum<MaybeF, ListF, long>;
  Laws::show_read<ML>({{ML::inL(Data::Maybe::Just<long>(1L)), "InL (Just 1)"},
                       {ML::inL(Maybe<long>()), "InL Nothing"},
                       {ML::inR(build<ListF>(std::vector<Lazy<long>>{2L})), "InR [2]"}});
  using Nested = Sum<Data::Functor::Sum::SumF<ListF, ListF>, ListF, long>;
  Laws::show_read<Nested>({{Nested::inL(right({2L})), "InL (InR [2])"}});
  // Without parentheses around the nested sum the text is not a complete parse, so no reading is
  // returned.
  EXPECT_TRUE(Text::Read::readsComplete<Nested>("InL InR [2]").empty());
}

}  // namespace
