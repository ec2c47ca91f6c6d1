// Applicatives made from other structures: Lift (pure values kept out of the
// inner functor), WrappedMonad, WrappedArrow over functions with the Arrow
// class, Cokleisli arrows of a comonad, Static arrows, and Constant as
// another name of Const.  Functor and applicative laws
// for Lift and WrappedMonad; which combinations reach the inner functor;
// arrows' pairs taken apart only when a component is demanded.
#include <gtest/gtest.h>

#include <string>

#include "Control/Applicative/Lift.hpp"
#include "Control/Applicative/Wrapped.hpp"
#include "Control/Arrow.hpp"
#include "Control/Comonad/Cokleisli.hpp"
#include "Core/Fn.hpp"
#include "Data/Functor/Apply/MaybeApply.hpp"
#include "Data/Functor/Apply/WrappedApplicative.hpp"
#include "Data/Functor/Constant.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Data/Semigroupoid/Static.hpp"
#include "Data/Tuple.hpp"
#include "Text/Show.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Samples.hpp"

namespace Lf = Control::Applicative::Lift;
namespace Wr = Control::Applicative::Wrapped;

// Text that describe() gives for a Lift: a Pure prints its forced value after "Pure ", any other
// value prints the inner structure after "Other ".
template <class F, class A>
struct Test::Laws::Describe<Lf::Lift<F, A>> {
  static std::string of(const Lf::Lift<F, A>& x) {
    // Describing a Pure forces its lazy value, so a Pure holding an undefined value fails here
    // rather than when it is built.
    return x.isPure() ? "Pure " + describe(x.pureValue().force()) : "Other " + describe(x.otherValue());
  }
};
template <class M, class A>
struct Test::Laws::Describe<Wr::WrappedMonad<M, A>> {
  // The wrapped monadic value is described as it stands, with "WrapMonad " in front.
  static std::string of(const Wr::WrappedMonad<M, A>& x) { return "WrapMonad " + describe(x.unwrap()); }
};

namespace {

using core::Fn;
using core::Lazy;
using Data::List::ListF;
using Data::Maybe::MaybeF;
using S = std::string;

namespace Laws = Test::Laws;
namespace kit = ::Test::Kit;

// Text::Show form of a value; the tests compare these strings with the expected text.
template <class T>
std::string shown(const T& x) {
  return Text::Show::show(x);
}

// Shared sample functions: inc 5 is 6, twice 5 is 10, and text 5 is "5".
const Fn<long, long> inc([](long x) { return x + 1; });
const Fn<long, long> twice([](long x) { return 2 * x; });
const Fn<long, S> text([](long x) { return std::to_string(x); });

using LM = Lf::LiftF<ListF>;
template <class A>
using L = Lf::Lift<ListF, A>;

TEST(Lift, FunctorAndApplicativeLaws) {
  // The samples cover a Pure, a non-empty Other and an empty Other, so each law is checked in both
  // constructors and on an empty inner list.
  std::vector<L<long>> xs{Lf::Pure<ListF>(Lazy<long>(3L)), Lf::Other(kit::list({1, 2})), Lf::Other(kit::list({}))};
  std::vector<Lazy<long>> as{Lazy<long>(5L)};
  // The functions mix a Pure function with an Other list of two, so ap meets every pairing of
  // constructors with the values in xs.
  std::vector<L<Fn<long, long>>> fs{Lf::Pure<ListF>(Lazy<Fn<long, long>>(inc)),
                                    Lf::Other(Data::List::from_vector<Fn<long, long>>({inc, twice}))};
  std::vector<L<Fn<long, S>>> gs{Lf::Pure<ListF>(Lazy<Fn<long, S>>(text))};
  Laws::functor<LM>(xs, inc, text, Lazy<long>(8L));
  Laws::applicative<LM>(xs, as, fs, gs, inc);
}

TEST(Lift, PureValuesNeverReachTheInnerFunctor) {
  using Ap = Control::Applicative::Applicative<LM>;
  struct Case {
    L<long> got;
    const char* expected;
  };
  // Pure inc <*> Pure 1 stays Pure 2. Pure inc over Other [1,2] maps the inner list. Other
  // [inc,twice] over Pure 5 gives [6,10]. Two Others use the list's own <*>: inc 1, inc 2, twice
  // 1, twice 2 gives [2,3,2,4].
  const Case cases[] = {
      {Ap::ap(Lf::Pure<ListF>(Lazy<Fn<long, long>>(inc)), Lf::Pure<ListF>(Lazy<long>(1))), "Pure 2"},
      {Ap::ap(Lf::Pure<ListF>(Lazy<Fn<long, long>>(inc)), Lf::Other(kit::list({1, 2}))), "Other [2,3]"},
      {Ap::ap(Lf::Other(Data::List::from_vector<Fn<long, long>>({inc, twice})), Lf::Pure<ListF>(Lazy<long>(5))),
       "Other [6,10]"},
      {Ap::ap(Lf::Other(Data::List::from_vector<Fn<long, long>>({inc, twice})), Lf::Other(kit::list({1, 2}))),
       "Other [2,3,2,4]"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.got), c.expected);
  // unLift turns a Pure into the inner functor's pure (here Maybe's Just 4) and returns an Other's
  // inner value unchanged.
  EXPECT_EQ(shown(Lf::unLift(Lf::Pure<MaybeF>(Lazy<long>(4)))), "Just 4");
  EXPECT_EQ(shown(Lf::unLift(Lf::Other(kit::list({7})))), "[7]");
  auto len = Fn<Data::List::List<long>, long>([](const Data::List::List<long>& xs) { return Data::List::length(xs); });
  // elimLift sends an Other to the second function, so len [1,2,3] is 3. It sends a Pure to the
  // first function, so inc 1 is 2.
  EXPECT_EQ(*Lf::elimLift(inc, len, L<long>(Lf::Other(kit::list({1, 2, 3})))), 3);
  EXPECT_EQ(*Lf::elimLift(inc, len, Lf::Pure<ListF>(Lazy<long>(1))), 2);
  // Nothing is looked at before demand.
  auto pending = Data::Functor::fmap(inc, L<long>(kit::undefined<L<long>>()));
  kit::expect_error([&] { return shown(pending); }, kit::kUndefined);
  // Folding an Other folds its inner list: 1+2+3 = 6.
  EXPECT_EQ(*Data::Foldable::sum(Lf::Other(kit::list({1, 2, 3}))), 6);
  EXPECT_TRUE(Data::Eq::eq(L<long>(Lf::Pure<ListF>(Lazy<long>(1))), L<long>(Lf::Pure<ListF>(Lazy<long>(1)))));
  // Equality compares the constructors too: Pure 1 and Other [1] differ even though both hold a
  // single 1.
  EXPECT_FALSE(Data::Eq::eq(L<long>(Lf::Pure<ListF>(Lazy<long>(1))), L<long>(Lf::Other(kit::list({1})))));
}

TEST(WrappedMonad, LawsThroughTheMonad) {
  using WM = Wr::WrappedMonadF<MaybeF>;
  using W = Wr::WrappedMonad<MaybeF, long>;
  // Just and Nothing are both sampled, so the laws are checked on the monad's failing case as
  // well.
  std::vector<W> xs{Wr::wrapMonad(Data::Maybe::Just<long>(2)), Wr::wrapMonad(Data::Maybe::Nothing<long>())};
  std::vector<Wr::WrappedMonad<MaybeF, Fn<long, long>>> fs{Wr::wrapMonad(Data::Maybe::Just<Fn<long, long>>(inc))};
  std::vector<Wr::WrappedMonad<MaybeF, Fn<long, S>>> gs{Wr::wrapMonad(Data::Maybe::Nothing<Fn<long, S>>())};
  Laws::functor<WM>(xs, inc, text, Lazy<long>(8L));
  Laws::applicative<WM>(xs, {Lazy<long>(1L)}, fs, gs, inc);
}

TEST(Arrow, FunctionsOnPairs) {
  namespace Ar = Control::Arrow;
  using A = Ar::Arrow<Control::Category::FnCat>;
  using P = Data::Tuple::Pair<long, long>;
  auto p = Data::Tuple::pair<long, long>(3, 4);
  // first applies inc to the left component only: (3,4) gives (4,4). second gives (3,5). split
  // applies inc and twice side by side, giving (4,8). fanout feeds one value 5 to both functions,
  // giving (6,10).
  EXPECT_EQ(shown(A::first<long, long, long>(inc)(p)), "(4,4)");
  EXPECT_EQ(shown(A::second<long, long, long>(inc)(p)), "(3,5)");
  EXPECT_EQ(shown(A::split(inc, twice)(p)), "(4,8)");
  EXPECT_EQ(shown(A::fanout(inc, twice)(Lazy<long>(5))), "(6,10)");
  // A component is taken out only when demanded: the failing one never is.
  P half = A::split(inc, twice)(Data::Tuple::pair<long, long>(1, kit::undefined<long>()));
  EXPECT_EQ(*Data::Tuple::fst(half), 2);
}

TEST(WrappedArrow, ApplicativeOverFunctions) {
  using Cat = Control::Category::FnCat;
  using WF = Wr::WrappedArrowF<Cat, long>;
  using Ap = Control::Applicative::Applicative<WF>;
  auto a = Wr::wrapArrow(twice);
  // fmap runs inc after the wrapped arrow: inc (twice 5) = 11. pure ignores the input, so 100
  // gives 7.
  EXPECT_EQ(Wr::unwrapArrow(Data::Functor::fmap(inc, a))(5), 11);
  EXPECT_EQ(Wr::unwrapArrow(Ap::pure(Lazy<long>(7)))(100), 7);
  auto plus = Fn<long, Fn<long, long>>([](long x) { return Fn<long, long>([x](long y) { return x + y; }); });
  auto f = Data::Functor::fmap(plus, Wr::wrapArrow(inc));  // \b -> (+) (b + 1)
  // Both arrows receive the same input 5. f yields plus 6, a yields 10, so the result is 16.
  EXPECT_EQ(Wr::unwrapArrow(Ap::ap(f, a))(5), 16);           // (5 + 1) + 2 * 5
}

TEST(Cokleisli, ReaderOverTheComonadValue) {
  namespace Ck = Control::Comonad::Cokleisli;
  using W = Data::Tuple::PairF<S>;  // (label, value)
  using WA = Data::Tuple::Pair<S, long>;
  using CF = Ck::CokleisliF<W, long>;
  // Two arrows read one (label, value) pair: value takes the second component and label the first.
  auto value = Ck::cokleisli(Fn<WA, long>([](const WA& w) { return *Data::Tuple::snd(w); }));
  auto label = Ck::cokleisli(Fn<WA, S>([](const WA& w) { return *Data::Tuple::fst(w); }));
  WA w = Data::Tuple::pair<S, long>(S("x"), 20);
  // fmap runs after the arrow, 20 becomes 21. pure ignores the pair and gives 3.
  EXPECT_EQ(Ck::runCokleisli(Data::Functor::fmap(inc, value))(w), 21);
  EXPECT_EQ(Ck::runCokleisli(Control::Applicative::Applicative<CF>::pure(Lazy<long>(3)))(w), 3);
  // liftA2 runs label and value on the same pair and joins "x" and 20 into "x20".
  auto tagged = Control::Applicative::liftA2(
      core::fn2<S, long, S>([](const S& l, long v) { return l + std::to_string(v); }), label, value);
  EXPECT_EQ(Ck::runCokleisli(tagged)(w), "x20");
  // bind passes value's 20 to the continuation. The arrow that the continuation returns then reads
  // the label from the same pair, giving "x=20".
  auto bound = Control::Monad::bind(value, Fn<long, Ck::Cokleisli<W, long, S>>([label = label](long v) {
    return Data::Functor::fmap(Fn<S, S>([v](const S& l) { return l + "=" + std::to_string(v); }), label);
  }));
  EXPECT_EQ(Ck::runCokleisli(bound)(w), "x=20");
  // Composition extends the first arrow over the comonad before the second.
  auto doubled = Ck::cokleisli(Fn<WA, long>([](const WA& p) { return 2 * *Data::Tuple::snd(p); }));
  // fmap(inc, value) runs first and gives 21. doubled then reads that result from the extended
  // pair, so the outcome is 2 * 21 = 42, not inc 40.
  EXPECT_EQ(Ck::runCokleisli(Ck::composeCokleisli(doubled, Data::Functor::fmap(inc, value)))(w), 42);
}

TEST(Static, EffectsIndependentOfTheInput) {
  namespace St = Data::Semigroupoid::Static;
  using SF = St::StaticF<MaybeF, long>;
  auto s = St::staticArrow(Data::Maybe::Just<Fn<long, long>>(twice));
  // fmap composes inc after the wrapped function: inc (twice 5) = 11. pure wraps a constant
  // function, so 5 gives 9.
  EXPECT_EQ(St::runStatic(Data::Functor::fmap(inc, s)).fromJust().force()(5), 11);
  EXPECT_EQ(St::runStatic(Control::Applicative::Applicative<SF>::pure(Lazy<long>(9))).fromJust().force()(5), 9);
  auto plus = Fn<long, Fn<long, long>>([](long a) { return Fn<long, long>([a](long b) { return a + b; }); });
  auto sp = St::staticArrow(Data::Maybe::Just<Fn<long, Fn<long, long>>>(plus));
  // ap combines the two Just functions pointwise: plus 5 applied to twice 5 gives 15. A Nothing on
  // either side makes the result Nothing.
  EXPECT_EQ(St::runStatic(Control::Applicative::ap(sp, s)).fromJust().force()(5), 15);  // 5 + 2 * 5
  auto none = St::Static<MaybeF, long, long>(Data::Maybe::Nothing<Fn<long, long>>());
  EXPECT_TRUE(St::runStatic(Control::Applicative::ap(sp, none)).isNothing());
}

TEST(MaybeApply, EffectsOnlyWhereBothSidesHaveThem) {
  using Data::Functor::Apply::MaybeApply;
  using MA = Data::Functor::Apply::MaybeApplyF<ListF>;
  using Ap = Control::Applicative::Applicative<MA>;
  auto plain = [](long x) { return Ap::pure(Lazy<long>(x)); };
  auto effect = [](std::initializer_list<long> xs) { return MaybeApply<ListF, long>::effect(kit::list(xs)); };
  const auto plus = core::fn2<long, long, long>([](long a, long b) { return a + b; });
  // Two plain values stay plain: 1+2 = 3, with no effect created.
  auto both_plain = Ap::liftA2(plus, plain(1), plain(2));
  EXPECT_FALSE(both_plain.isEffect());
  EXPECT_EQ(*both_plain.getPlain(), 3);
  // A plain value meeting an effect is mapped over it, giving [11,12]. Two effects combine as
  // lists do, each left element with each right one: [11,21,12,22].
  EXPECT_EQ(kit::vec(Ap::liftA2(plus, plain(10), effect({1, 2})).getEffect()), (std::vector<long>{11, 12}));
  EXPECT_EQ(kit::vec(Ap::liftA2(plus, effect({1, 2}), effect({10, 20})).getEffect()), (std::vector<long>{11, 21, 12, 22}));
  EXPECT_EQ(kit::vec(Data::Functor::fmap(inc, effect({1})).getEffect()), (std::vector<long>{2}));
}

TEST(WrappedApplicative, ApplyAltAndPlusFromTheApplicative) {
  namespace Ap = Data::Functor::Apply;
  using WF = Ap::WrappedApplicativeF<MaybeF>;
  auto j = [](long x) { return Ap::wrapApplicative(Data::Maybe::Just<long>(x)); };
  const auto plus = core::fn2<long, long, long>([](long a, long b) { return a + b; });
  // liftF2 and alt come from Maybe's applicative. zero acts as the left identity, so choosing
  // between it and Just 4 gives Just 4.
  EXPECT_EQ(shown(Ap::Apply<WF>::liftF2(plus, j(1), j(2)).unwrap()), "Just 3");
  auto none = Data::Functor::Plus::Plus<WF>::zero<long>();
  EXPECT_EQ(shown(Data::Functor::Alt::Alt<WF>::alt(none, j(4)).unwrap()), "Just 4");
  EXPECT_EQ(shown(Data::Functor::fmap(inc, j(1)).unwrap()), "Just 2");
}

TEST(Constant, IsConst) {
  namespace Cn = Data::Functor::Constant;
  auto c = Cn::constant<long>(Lazy<S>(S("k")));
  // Constant and Const are the same type, so Const's instances apply. fmap leaves the stored "k"
  // untouched.
  static_assert(std::is_same_v<decltype(c), Data::Functor::Const::Const<S, long>>);
  EXPECT_EQ(*Cn::getConstant(Data::Functor::fmap(inc, c)), "k");
}

}  // namespace
