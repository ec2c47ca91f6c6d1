#include "Control/Comonad/Density.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/List.hpp"
#include "Data/List/NonEmpty.hpp"
#include "Data/Tuple.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Samples.hpp"

namespace Test::Laws {
// A Density over a comonad by its lowering: extend h v.
template <class K, class A>
struct Describe<Control::Comonad::Density::Density<K, A>> {
  static std::string of(const Control::Comonad::Density::Density<K, A>& d) {
    using Lower = Control::Comonad::Trans::Class::ComonadTrans<Control::Comonad::Density::DensityT>;
    return "Density " + arg(describe(Lower::lower(d)));
  }
};
}  // namespace Test::Laws

namespace {

namespace Laws = ::Test::Laws;
namespace kit = ::Test::Kit;
using core::Any;
using core::Fn;
using core::Lazy;
using namespace Control::Comonad::Density;
using Data::List::List;
using Data::List::ListF;
using Data::List::NonEmpty::NonEmpty;
using Data::List::NonEmpty::NonEmptyF;
using Vec = std::vector<long>;

using NE = NonEmpty<long>;
using DN = Density<NonEmptyF, long>;
using Co = Control::Comonad::Comonad<DensityF<NonEmptyF>>;
using Lower = Control::Comonad::Trans::Class::ComonadTrans<DensityT>;

NE ne(long x, std::initializer_list<long> rest) { return Data::List::NonEmpty::nonEmpty<long>(x, kit::list(rest)); }

// Sums of a non-empty list, weighted by position: sees the whole context.
Fn<NE, long> weighted() {
  return Fn<NE, long>([](const NE& w) {
    long i = 1, total = 0;
    for (Lazy<long> x : Data::List::NonEmpty::toList(w)) total += i++ * x.force();
    return total;
  });
}
Fn<long, long> add(long n) {
  return Fn<long, long>([n](long x) { return x + n; });
}

TEST(Density, LiftExtractAndLower) {
  NE w = ne(1, {2, 3});
  DN d = liftDensity(w);
  // extract (liftDensity w) = extract w
  EXPECT_EQ(Co::extract(d).force(), 1);
  // lower (liftDensity w) = extend extract w
  EXPECT_EQ(Laws::describe(Lower::lower(d)), "1 :| [2,3]");
  // lower (Density h v) = extend h v
  DN sums = density(weighted(), w);
  EXPECT_EQ(Co::extract(sums).force(), 14);
  EXPECT_EQ(Laws::describe(Lower::lower(sums)), "14 :| [8,3]");
}

TEST(Density, ExtendComposesWithoutTouchingTheStoredValue) {
  // The stored value fails when demanded: extending and mapping never demand it.
  DN d = density(weighted(), kit::undefined<NE>());
  DN e = Co::extend(Fn<DN, long>([](const DN& x) { return Co::extract(x).force() * 2; }), d);
  DN m = Data::Functor::fmap(add(1), e);
  auto dup = Co::duplicate(m);
  kit::expect_error([&] { Co::extract(m).force(); }, kit::kUndefined);
  // The focus of the duplicate is a Density over the same stored value.
  DN again = Co::extract(dup).force();
  kit::expect_error([&] { Co::extract(again).force(); }, kit::kUndefined);
  // An undefined Density gives an undefined result, but only when demanded.
  DN undefinedDensity = DN(kit::undefined<DN>());
  DN mapped = Data::Functor::fmap(add(1), undefinedDensity);
  DN extended = Co::extend(kit::never<DN, long>(), undefinedDensity);
  for (const DN& x : {mapped, extended}) kit::expect_error([&] { Co::extract(x).force(); }, kit::kUndefined);
}

TEST(Density, DuplicateKeepsTheStoredValue) {
  DN d = density(weighted(), ne(1, {2, 3}));
  auto dup = Co::duplicate(d);
  DN inner = Co::extract(dup).force();
  EXPECT_EQ(Laws::describe(inner), Laws::describe(d));
  EXPECT_TRUE(inner.value().same_cell(d.value()));
}

TEST(Density, Laws) {
  std::vector<DN> ds = {liftDensity(ne(1, {2, 3})), density(weighted(), ne(4, {5}))};
  Laws::functor<DensityF<NonEmptyF>>(ds, add(1), Fn<long, long>([](long x) { return x * 3; }), Lazy<long>(9L));
  Fn<DN, long> p([](const DN& d) { return Co::extract(d).force() + 1; });
  Fn<DN, long> q([](const DN& d) { return Co::extract(Data::Functor::fmap(add(10), d)).force() * 2; });
  Laws::comonad<DensityF<NonEmptyF>>(ds, p, q);
  Laws::extend<DensityF<NonEmptyF>>(ds, p, q);
}

TEST(Density, ApplicativePairsTheStoredValuesOnce) {
  using Ap = Control::Applicative::Applicative<DensityF<ListF>>;
  using Apply = Data::Functor::Apply::Apply<DensityF<ListF>>;
  using DL = Density<ListF, long>;
  using CoL = Control::Comonad::Comonad<DensityF<ListF>>;
  Fn<List<long>, long> sum([](const List<long>& xs) { return Data::Foldable::sum(xs).force(); });
  Fn<List<long>, long> product([](const List<long>& xs) { return Data::Foldable::product(xs).force(); });
  DL x = density(sum, kit::list({1, 2}));
  DL y = density(product, kit::list({3, 4}));
  auto plus = core::fn2<long, long, long>([](long a, long b) { return a + b; });
  // The stored values pair to [(1,3),(1,4),(2,3),(2,4)]: sum of the firsts and
  // product of the seconds.
  EXPECT_EQ(CoL::extract(Ap::liftA2(plus, x, y)).force(), 6 + 144);
  EXPECT_EQ(CoL::extract(Apply::liftF2(plus, x, y)).force(), 6 + 144);
  EXPECT_EQ(CoL::extract(Ap::ap(Data::Functor::fmap(Fn<long, Fn<long, long>>([](long a) { return add(a); }), x), y))
                .force(),
            150);
  // .> / *> keep the right function over the pairs, <. / <* the left one.
  EXPECT_EQ(CoL::extract(Ap::seqR(x, y)).force(), 144);
  EXPECT_EQ(CoL::extract(Apply::applyR(x, y)).force(), 144);
  EXPECT_EQ(CoL::extract(Ap::seqL(x, y)).force(), 6);
  EXPECT_EQ(CoL::extract(Apply::applyL(x, y)).force(), 6);
  // extract (pure a) = a, and the stored pure () is never evaluated.
  DL p = Ap::pure(Lazy<long>(7L));
  EXPECT_EQ(CoL::extract(p).force(), 7);
  EXPECT_FALSE(p.value().evaluated());
}

TEST(Density, ApplicativeLaws) {
  std::vector<DN> ds = {liftDensity(ne(1, {2})), density(weighted(), ne(3, {}))};
  using FD = Density<NonEmptyF, Fn<long, long>>;
  std::vector<FD> fs = {liftDensity(Data::List::NonEmpty::nonEmpty<Fn<long, long>>(add(1), List<Fn<long, long>>()))};
  std::vector<Lazy<long>> as = {Lazy<long>(5L)};
  Laws::applicative<DensityF<NonEmptyF>>(ds, as, fs, fs, add(2));
  Laws::apply<DensityF<NonEmptyF>>(ds, fs, fs);
}

TEST(Density, LanRoundTrip) {
  DN d = density(weighted(), ne(1, {2}));
  auto l = densityToLan(d);
  static_assert(std::is_same_v<decltype(l), Data::Functor::Kan::Lan::Lan<NonEmptyF, NonEmptyF, long>>);
  DN back = lanToDensity(l);
  EXPECT_TRUE(back.function().same_cell(d.function()));
  EXPECT_TRUE(back.value().same_cell(d.value()));
  // Neither direction looks at its argument.
  DN undefinedDensity = DN(kit::undefined<DN>());
  auto undefinedLan = densityToLan(undefinedDensity);
  kit::expect_error([&] { undefinedLan.value(); }, kit::kUndefined);
}

TEST(Density, AdjunctionRoundTrip) {
  // (e, -) ⊣ (e -> -): a pair of an environment and a reader of it.
  using Data::Tuple::Pair;
  using Str = std::string;
  using R = Fn<Str, long>;
  Pair<Str, R> x = Data::Tuple::pair(Lazy<Str>(Str("abcd")), Lazy<R>(R([](const Str& e) { return static_cast<long>(e.size()); })));
  auto d = adjunctionToDensity(x);
  static_assert(std::is_same_v<decltype(d), Density<Data::Tuple::PairF<Str>, long>>);
  EXPECT_EQ(Control::Comonad::Comonad<decltype(d)::tag>::extract(d).force(), 4);
  // densityToAdjunction (adjunctionToDensity x) = fmap (leftAdjunct counit) x:
  // the same environment and a reader that runs the original one.
  Pair<Str, R> y = densityToAdjunction<Data::Function::FnF<Str>>(d);
  EXPECT_EQ(y.first().force(), "abcd");
  EXPECT_EQ(y.second().force()(Str("xy")), 2);
}

}  // namespace
