// Profunctors: functions (FnP), the composition Procompose and the wrapper
// Cayley, with its Category instance over an applicative.
#include "Data/Profunctor.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "Data/List.hpp"
#include "Data/Profunctor/Cayley.hpp"
#include "Data/Profunctor/Composition.hpp"
#include "Test/Kit.hpp"

namespace {

namespace kit = ::Test::Kit;
using core::Any;
using core::Fn;
using core::Lazy;
using Control::Category::FnCat;
using Data::List::List;
using Data::List::ListF;
using Data::Profunctor::FnP;
using Data::Profunctor::Profunctor;
using namespace Data::Profunctor::Composition;
using namespace Data::Profunctor::Cayley;

using Vec = std::vector<long>;

// plus(n) adds n and times(n) multiplies by n, so each order of composition in the tests below
// yields a different number.
Fn<long, long> plus(long n) {
  return Fn<long, long>([n](long x) { return x + n; });
}
Fn<long, long> times(long n) {
  return Fn<long, long>([n](long x) { return x * n; });
}
// Runs a composite of functions: the right arrow first.
long run(const Procompose<FnP, FnP, long, long>& c, long x) {
  // The middle type is hidden inside the composite, so both arrows are retyped to long -> long
  // before use. For procompose(plus(1), times(10)) at 2 this gives 2*10 = 20, then 20+1 = 21.
  return c.left().retype<long, long>()(c.right().retype<long, long>().call(x));
}
// Applies every arrow in the wrapper to x.
template <class P>
Vec run(const Cayley<ListF, P, long, long>& c, long x) {
  Vec out;
  // Arrows are applied in list order, so [plus(1), times(2)] at 5 gives {6, 10}.
  for (Lazy<Fn<long, long>> f : List<Fn<long, long>>(c.runCayley())) out.push_back((*f)(x));
  return out;
}

TEST(Profunctor, ProcomposeKeepsBothArrowsAndDimapsTheOuterEnds) {
  auto c = procompose<FnP, FnP>(plus(1), times(10));
  EXPECT_EQ(run(c, 2), 21);
  // dimap adds 3 before the right arrow and negates after the left one: 2+3 = 5, 5*10 = 50, 50+1 =
  // 51, so the result is -51.
  auto d = Profunctor<ProcomposeP<FnP, FnP>>::dimap(plus(3), times(-1), c);
  EXPECT_EQ(run(d, 2), -51);
  // Neither arrow is evaluated by building, nor by dimap.
  auto lazy = Procompose<FnP, FnP, long, long>::make<long>(kit::undefined<Fn<long, long>>(),
                                                           kit::undefined<Fn<long, long>>());
  auto e = Profunctor<ProcomposeP<FnP, FnP>>::dimap(plus(3), times(-1), lazy);
  // Only running forces the undefined arrows, so ProgramError is raised here and not when dimap
  // builds e.
  EXPECT_THROW(run(e, 1), core::ProgramError);
}

TEST(Profunctor, CayleyMapsInsideItsFunctor) {
  auto fs = List<Fn<long, long>>::cons(plus(1), List<Fn<long, long>>::cons(times(2), {}));
  auto c = cayley<ListF, FnP>(fs);
  static_assert(std::is_same_v<decltype(c), Cayley<ListF, FnP, long, long>>);
  // The wrapper holds the very list cell it was given, as same_cell checks.
  EXPECT_TRUE(c.runCayley().same_cell(fs));
  EXPECT_EQ(run(c, 5), (Vec{6, 10}));
  // Each arrow is preceded by times(3) and followed by plus(100): 5*3 = 15, then 16 and 30, then
  // 116 and 130.
  auto d = Profunctor<CayleyP<ListF, FnP>>::dimap(times(3), plus(100), c);
  EXPECT_EQ(run(d, 5), (Vec{116, 130}));
}

TEST(Profunctor, CayleyOverAnApplicativeIsACategory) {
  using Cat = Control::Category::Category<CayleyP<ListF, FnCat>>;
  auto fs = cayley<ListF, FnCat>(List<Fn<long, long>>::cons(plus(1), List<Fn<long, long>>::cons(times(2), {})));
  auto gs = cayley<ListF, FnCat>(List<Fn<long, long>>::cons(times(10), {}));
  // g . f: every pair, f first.
  EXPECT_EQ(run(Cat::compose(gs, fs), 5), (Vec{60, 100}));
  // Reversed, gs runs first: 5*10 = 50, then 50+1 = 51 and 50*2 = 100.
  EXPECT_EQ(run(Cat::compose(fs, gs), 5), (Vec{51, 100}));
  // The identity on either side leaves the list of results unchanged.
  EXPECT_EQ(run(Cat::compose(Cat::id<long>(), fs), 5), run(fs, 5));
  EXPECT_EQ(run(Cat::compose(fs, Cat::id<long>()), 5), run(fs, 5));
}

}  // namespace
