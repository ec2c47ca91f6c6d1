// Tagged: the class laws, the tag costing nothing (retag keeps the cell),
// the helpers around proxies, and what each operation leaves unevaluated.
#include "Data/Tagged.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/List.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"
#include "Test/Samples.hpp"

namespace Laws = Test::Laws;

template <class S, class A>
struct Test::Laws::Describe<Data::Tagged::Tagged<S, A>> {
  static std::string of(const Data::Tagged::Tagged<S, A>& x) {
    return "Tagged " + arg(describe(value(x.untag())));
  }
};

namespace {

namespace kit = ::Test::Kit;
using core::Fn;
using core::Lazy;
using Data::Tagged::Tagged;
using Laws::describe;
using Test::Kit::expect_error;

using S = std::string;
// Empty types used only as tags.
struct Label {};
struct Other {};
using F = Data::Tagged::TaggedF<Label>;
template <class A>
using T = Tagged<Label, A>;

// Fixes the tag to Label, so tg values all share the functor F.
template <class A>
T<A> tg(Lazy<A> a) {
  return Data::Tagged::tagged<Label>(std::move(a));
}

const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, long> twice([](const long& x) { return 2 * x; });
const Fn<long, S> text([](const long& x) { return std::to_string(x); });
// Integer division truncates, so 3 becomes 1 and -8 becomes -4.
const Fn<long, T<long>> halve([](const long& x) { return tg<long>(x / 2); });
const Fn<long, T<S>> label([](const long& x) { return tg<S>("#" + std::to_string(x)); });
// Both read the boxed value directly, for the comonad and extend laws.
const Fn<T<long>, long> peek([](const T<long>& w) { return w.untag().force() * 10; });
const Fn<T<long>, S> peek_text([](const T<long>& w) { return std::to_string(w.untag().force()); });

std::vector<T<long>> samples() { return {tg<long>(3L), tg<long>(-8L)}; }

TEST(TaggedLaws, FunctorApplicativeMonad) {
  Laws::functor<F>(samples(), inc, text, Lazy<long>(0L));
  const std::vector<T<Fn<long, long>>> fs{tg<Fn<long, long>>(inc), tg<Fn<long, long>>(twice)};
  const std::vector<T<Fn<long, S>>> gs{tg<Fn<long, S>>(text)};
  Laws::applicative<F>(samples(), {Lazy<long>(5L)}, fs, gs, inc);
  Laws::monad<F>(samples(), {Lazy<long>(6L)}, fs, halve, label);
  Laws::apply<F>(samples(), fs, gs);
  Laws::bind<F>(samples(), halve, label);
}

TEST(TaggedLaws, ComonadAndExtend) {
  Laws::comonad<F>(samples(), peek, peek_text);
  Laws::extend<F>(samples(), peek, peek_text);
}

TEST(TaggedLaws, FoldTraverseCompareShow) {
  Laws::foldable<F, long>(samples());
  Laws::traversable<F>(samples(), inc, Fn<long, Data::List::List<long>>([](const long& x) {
                         return Data::List::from_vector<long>({x, -x});
                       }));
  Laws::foldable1<F, long>(samples());
  Laws::traversable1<F>(samples(), inc, Fn<long, Data::List::NonEmpty::NonEmpty<long>>([](const long& x) {
                          return Data::List::NonEmpty::nonEmpty<long>(x, Data::List::from_vector<long>({-x}));
                        }));
  Laws::eq_ord(std::vector<T<long>>{tg<long>(-1L), tg<long>(4L)},
               std::vector<T<long>>{tg<long>(-1L), tg<long>(4L)});
  // A negative value is shown inside parentheses.
  Laws::show_read(std::vector<std::pair<T<long>, S>>{{tg<long>(2L), "Tagged 2"},
                                                     {tg<long>(-2L), "Tagged (-2)"}});
  S nested;
  // At precedence 11 the whole application is wrapped in parentheses.
  Text::Show::showsPrec(11, tg<long>(2L), nested);
  EXPECT_EQ(nested, "(Tagged 2)");
}

// ---------------------------------------------------------------------------

TEST(Tagged, TheTagCostsNothing) {
  T<long> x = tg<long>(1L);
  // Only the tag type changes; the test requires y to share x's cell.
  Tagged<Other, long> y = Data::Tagged::retag<Other>(x);
  EXPECT_TRUE(y.same_cell(x));
  EXPECT_EQ(describe(y), "Tagged 1");
  static_assert(core::Uniform<F>);
}

TEST(Tagged, ProxiesAndSelfTags) {
  Data::Proxy::Proxy<Label> p;
  // The tag type is taken from the proxy's type parameter.
  auto x = Data::Tagged::tagWith(p, Lazy<long>(4L));
  static_assert(std::is_same_v<decltype(x), T<long>>);
  EXPECT_EQ(Data::Tagged::proxy(x, p).force(), 4);
  auto u = Data::Tagged::unproxy(
      Fn<Data::Proxy::Proxy<Label>, long>([](const Data::Proxy::Proxy<Label>&) { return 9L; }));
  EXPECT_EQ(u.untag().force(), 9);
  auto self = Data::Tagged::tagSelf(Lazy<S>("me"));
  EXPECT_EQ(Data::Tagged::untagSelf(self).force(), "me");
  Lazy<Label> unknown = kit::undefined<Label>();
  // Returns its first argument, the same cell, using x only for its type, so the undefined value
  // is never forced.
  EXPECT_TRUE(Data::Tagged::asTaggedTypeOf(unknown, x).same_cell(unknown));
}

TEST(Tagged, OperationsLeaveTheValueUnevaluated) {
  using Fu = Data::Functor::Functor<F>;
  using M = Control::Monad::Monad<F>;
  using W = Control::Comonad::Comonad<F>;
  using Fo = Data::Foldable::Foldable<F>;
  // hole is a defined box holding an undefined value; missing is a box that is itself undefined.
  const T<long> hole = tg(kit::undefined<long>());
  const T<long> missing(kit::undefined<T<long>>());
  // The value is never demanded by building, mapping, binding or duplicating.
  EXPECT_FALSE(Fu::fmap(inc, hole).untag().evaluated());
  EXPECT_FALSE(W::duplicate(hole).untag().force().untag().evaluated());
  // The continuation ignores its argument, so the result 1 is read without forcing the hole.
  EXPECT_EQ(
      M::bind(hole, Fn<long, T<long>>([](Lazy<long>) { return tg<long>(1L); })).untag().force(), 1);
  // extend and the counting folds do not even look at the box.
  EXPECT_FALSE(W::extend(peek, missing).untag().evaluated());
  // Both answers are fixed for Tagged, so the missing box is never inspected.
  EXPECT_EQ(Fo::length(missing), 1);
  EXPECT_FALSE(Fo::null(missing));
  // Demanding a result built from a missing box reports it; foldMap1 and
  // traverse1 look at the box only then.
  expect_error([&] { Fu::fmap(inc, missing).untag(); }, kit::kUndefined);
  // Both results are built lazily here; the errors appear only when they are forced below.
  Lazy<long> folded = Data::Foldable1::Foldable1<F>::foldMap1(inc, missing);
  auto traversed = Data::Semigroup::Traversable::Traversable1<F>::traverse1<Data::Maybe::MaybeF>(
      Fn<long, Data::Maybe::Maybe<long>>([](const long& v) { return Data::Maybe::Just<long>(v); }), missing);
  expect_error([&] { folded.force(); }, kit::kUndefined);
  expect_error([&] { traversed.whnf(); }, kit::kUndefined);
  // fmap's function runs when the value is demanded, once.
  int calls = 0;
  auto mapped =
      Fu::fmap(Fn<long, long>([&calls](const long& v) { return ++calls, v; }), tg<long>(7L));
  EXPECT_EQ(calls, 0);
  // The second force reuses the first result, so 7+7 is 14 and the function ran once.
  EXPECT_EQ(mapped.untag().force() + mapped.untag().force(), 14);
  EXPECT_EQ(calls, 1);
}

}  // namespace
