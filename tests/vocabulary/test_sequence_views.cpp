// The views of Seq, ViewL and ViewR: constructors, the class laws, the order
// of elements and effects on each side, laziness and the text forms.
#include "Data/Sequence.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Maybe.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"

namespace Test::Laws {
template <class V>
  requires Data::Sequence::ViewTag<core::TagOf<V>>
struct Describe<V> {
  // A view is described by its Show text, for each type whose tag satisfies ViewTag.
  static std::string of(const V& v) { return Text::Show::show(v); }
};
}  // namespace Test::Laws

namespace {

namespace Laws = Test::Laws;
namespace kit = ::Test::Kit;
using core::App;
using core::Fn;
using core::Lazy;
using Data::List::List;
using namespace Data::Sequence;
using S = Seq<long>;

S seq(const std::vector<long>& v) { return fromList(Data::List::from_vector(v)); }

template <class F>
std::vector<App<F, long>> samples() {
  // F::left picks the left view. The samples are the empty view, one element, and three unsorted
  // elements, so an ordering error shows up.
  if constexpr (F::left) return {EmptyL<long>(), viewl(seq({1})), viewl(seq({3, 1, 2}))};
  else return {EmptyR<long>(), viewr(seq({1})), viewr(seq({3, 1, 2}))};
}

template <class F>
void laws() {
  Fn<long, long> f([](long x) { return x * 3 - 1; });
  Fn<long, long> g([](long x) { return x / 2; });
  Laws::functor<F>(samples<F>(), f, g, Lazy<long>(9L));
  Laws::foldable<F>(samples<F>());
  Fn<long, List<long>> k([](long x) { return Data::List::from_vector<long>({x, -x}); });
  Laws::traversable<F>(samples<F>(), f, k);
  // Two separately built copies of the same samples, so eq_ord compares equal values that are
  // distinct objects.
  auto xs = samples<F>(), ys = samples<F>();
  Laws::eq_ord(xs, ys);
}

TEST(SequenceViews, Laws) {
  laws<ViewLF>();
  laws<ViewRF>();
}

TEST(SequenceViews, ConstructorsOrderAndText) {
  ViewL<long> l = ConsL<long>(1L, seq({2, 3}));
  ViewR<long> r = SnocR<long>(seq({1, 2}), 3L);
  // ConsL puts its element first and SnocR puts its element last, so both fold to 1, 2, 3.
  EXPECT_EQ(kit::vec(Data::Foldable::toList(l)), (std::vector<long>{1, 2, 3}));
  EXPECT_EQ(kit::vec(Data::Foldable::toList(r)), (std::vector<long>{1, 2, 3}));
  EXPECT_EQ(Data::Foldable::length(l), 3);
  EXPECT_TRUE(Data::Foldable::null(EmptyR<long>()));
  EXPECT_TRUE(Data::Eq::eq(l, viewl(seq({1, 2, 3}))));
  EXPECT_FALSE(Data::Eq::eq(r, viewr(seq({1, 2, 4}))));
  EXPECT_FALSE(Data::Eq::eq(EmptyL<long>(), l));

  EXPECT_EQ(Text::Show::show(l), "1 :< fromList [2,3]");
  EXPECT_EQ(Text::Show::show(r), "fromList [1,2] :> 3");
  EXPECT_EQ(Text::Show::show(EmptyL<long>()), "EmptyL");
  EXPECT_EQ(Text::Show::show(EmptyR<long>()), "EmptyR");
  std::string nested;
  // At precedence 6 the :< form gets parentheses, while the negative head inside it stays bare.
  Text::Show::showsPrec(6, ConsL<long>(-1L, S()), nested);
  EXPECT_EQ(nested, "(-1 :< fromList [])");
  EXPECT_EQ(Text::Show::show(Data::Maybe::Just(Lazy<ViewR<long>>(r))), "Just (fromList [1,2] :> 3)");
}

TEST(SequenceViews, EffectsRunLeftToRight) {
  // Each element's effect logs it: the log shows the order they ran in.
  using Log = Data::Functor::Const::Const<List<long>, long>;
  using LogF = Data::Functor::Const::ConstF<List<long>>;
  Fn<long, Log> log([](Lazy<long> x) { return Log(Data::List::singleton(x)); });
  EXPECT_EQ(kit::vec(List<long>(Data::Traversable::traverse<LogF>(log, viewl(seq({1, 2, 3}))).get())),
            (std::vector<long>{1, 2, 3}));
  // In the right view the effects of the rest run before that of the last element, so this log
  // also reads 1, 2, 3.
  EXPECT_EQ(kit::vec(List<long>(Data::Traversable::traverse<LogF>(log, viewr(seq({1, 2, 3}))).get())),
            (std::vector<long>{1, 2, 3}));
}

TEST(SequenceViews, ElementsAreLazy) {
  ViewL<long> l = ConsL<long>(kit::undefined<long>(), seq({2}));
  ViewR<long> r = SnocR<long>(seq({1}), kit::undefined<long>());
  // length counts the undefined element without forcing it.
  EXPECT_EQ(Data::Foldable::length(l), 2);
  EXPECT_EQ(Data::Foldable::length(r), 2);
  ViewL<long> mapped = Data::Functor::fmap(kit::never<long, long>(), l);
  EXPECT_FALSE(mapped.isEmpty());
  EXPECT_EQ(length(mapped.rest()), 1u);
  // The never-called function runs only when the mapped head is forced.
  kit::expect_error([&] { mapped.head().force(); }, "Test.Kit: never-called function was called");
  // fmap looks at its view when the result is demanded.
  ViewR<long> later = Data::Functor::fmap(kit::never<long, long>(), ViewR<long>(kit::undefined<ViewR<long>>()));
  kit::expect_error([&] { later.isEmpty(); }, kit::kUndefined);
}

}  // namespace
