// Backwards: the class laws over lists and Maybe, effects of the applicative
// run in reverse order, everything else being the wrapped functor's, and the
// wrapper sharing its cell.
#include "Control/Applicative/Backwards.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"
#include "Test/Samples.hpp"

namespace Laws = Test::Laws;

template <class F, class A>
struct Test::Laws::Describe<Control::Applicative::Backwards::Backwards<F, A>> {
  static std::string of(const Control::Applicative::Backwards::Backwards<F, A>& x) {
    // Prints the wrapped value behind a "Backwards " prefix, matching the show_read expectation
    // "Backwards [1,2]".
    return "Backwards " + arg(describe(x.forwards()));
  }
};

namespace {

namespace kit = ::Test::Kit;
using Control::Applicative::Backwards::Backwards;
using Control::Applicative::Backwards::BackwardsF;
using core::Fn;
using core::Lazy;
using Data::List::List;
using Data::List::ListF;
using Data::Maybe::Maybe;
using Data::List::NonEmpty::NonEmpty;
using Data::List::NonEmpty::NonEmptyF;
using Data::Maybe::MaybeF;
using Laws::describe;
using Test::Kit::expect_error;

using S = std::string;

const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, long> twice([](const long& x) { return 2 * x; });
const Fn<long, S> text([](const long& x) { return std::to_string(x); });
// Curried subtraction, a - b, for liftA2 and liftF2.
const Fn<long, Fn<long, long>> minus([](const long& a) {
  return Fn<long, long>([a](const long& b) { return a - b; });
});

template <class F, class A>
Backwards<F, A> bw(const std::vector<Lazy<A>>& xs) {
  // Builds the inner functor from the elements and wraps it.
  return Backwards<F, A>(::Test::Samples::build<F>(xs));
}

template <class F>
class BackwardsLaws : public ::testing::Test {};
using Inner = ::testing::Types<ListF, MaybeF>;
TYPED_TEST_SUITE(BackwardsLaws, Inner);

TYPED_TEST(BackwardsLaws, FunctorApplicativeAlternative) {
  using F = TypeParam;
  using B = BackwardsF<F>;
  // The empty sample exercises the identity and annihilation cases of the laws.
  const std::vector<Backwards<F, long>> xs{bw<F, long>({1L, 2L}), bw<F, long>({}),
                                           bw<F, long>({7L})};
  Laws::functor<B>(xs, inc, text, Lazy<long>(0L));
  const std::vector<Backwards<F, Fn<long, long>>> fs{bw<F, Fn<long, long>>({inc, twice}),
                                                     bw<F, Fn<long, long>>({})};
  const std::vector<Backwards<F, Fn<long, S>>> gs{bw<F, Fn<long, S>>({text})};
  Laws::applicative<B>(xs, {Lazy<long>(3L)}, fs, gs, inc);
  Laws::apply<B>(xs, fs, gs);
  Laws::alternative<B, long>(xs);
}

TEST(BackwardsClasses, FoldTraverseCompareShowInTheWrappedOrder) {
  using B = BackwardsF<ListF>;
  const std::vector<Backwards<ListF, long>> xs{bw<ListF, long>({1L, 2L, 3L}), bw<ListF, long>({})};
  Laws::foldable<B, long>(xs);
  EXPECT_EQ(describe(Data::Foldable::Foldable<B>::toList(xs[0])), "[1,2,3]");
  Laws::traversable<B>(xs, inc, Fn<long, List<long>>([](const long& x) {
                         return Data::List::from_vector<long>({x, -x});
                       }));
  Laws::eq_ord(std::vector<Backwards<ListF, long>>{bw<ListF, long>({}), bw<ListF, long>({1L})},
               std::vector<Backwards<ListF, long>>{bw<ListF, long>({}), bw<ListF, long>({1L})});
  Laws::show_read(std::vector<std::pair<Backwards<ListF, long>, S>>{
      {bw<ListF, long>({1L, 2L}), "Backwards [1,2]"}});
}

TEST(BackwardsClasses, Foldable1AndTraversable1InTheWrappedOrder) {
  using B = BackwardsF<NonEmptyF>;
  const std::vector<Backwards<NonEmptyF, long>> xs{bw<NonEmptyF, long>({1L, 2L, 3L}), bw<NonEmptyF, long>({4L})};
  Laws::foldable1<B, long>(xs);
  EXPECT_EQ(describe(Data::Foldable1::Foldable1<B>::toNonEmpty(xs[0])), "1 :| [2,3]");
  Laws::traversable1<B>(xs, inc, Fn<long, NonEmpty<long>>([](const long& x) {
                          return Data::List::NonEmpty::nonEmpty<long>(x, Data::List::from_vector<long>({-x}));
                        }));
  // Foldable1 follows the wrapped functor, so Backwards over lists has none.
  static_assert(!Data::Foldable1::IsFoldable1<BackwardsF<ListF>>);
}

// ---------------------------------------------------------------------------

TEST(Backwards, EffectsRunInReverseOrder) {
  using Ap = Control::Applicative::Applicative<BackwardsF<ListF>>;
  using Fw = Control::Applicative::Applicative<ListF>;
  using Ay = Data::Functor::Apply::Apply<BackwardsF<ListF>>;
  using FwAy = Data::Functor::Apply::Apply<ListF>;
  // Backwards ap makes xs vary slowest: x = 1 gives 2 and 2, x = 10 gives 11 and 20. liftA2 makes
  // ys vary slowest: 1-100, 10-100, 1-200, 10-200.
  const auto fs = bw<ListF, Fn<long, long>>({inc, twice});
  const auto xs = bw<ListF, long>({1L, 10L});
  const auto ys = bw<ListF, long>({100L, 200L});
  struct Case {
    const char* what;
    S backwards;
    S forwards;
    const char* expected_backwards;
  };
  // The last operand's elements vary slowest in the backwards results.
  const Case cases[] = {
      {"<*>", describe(Ap::ap(fs, xs)), describe(Fw::ap(fs.forwards(), xs.forwards())),
       "Backwards [2,2,11,20]"},
      {"liftA2", describe(Ap::liftA2(minus, xs, ys)),
       describe(Fw::liftA2(minus, xs.forwards(), ys.forwards())), "Backwards [-99,-90,-199,-190]"},
      {"<.>", describe(Ay::apply(fs, xs)), describe(FwAy::apply(fs.forwards(), xs.forwards())),
       "Backwards [2,2,11,20]"},
      {"liftF2", describe(Ay::liftF2(minus, xs, ys)),
       describe(FwAy::liftF2(minus, xs.forwards(), ys.forwards())), "Backwards [-99,-90,-199,-190]"},
      {"*>", describe(Ap::seqR(xs, ys)), describe(Fw::seqR(xs.forwards(), ys.forwards())),
       "Backwards [100,100,200,200]"},
      {"<*", describe(Ap::seqL(xs, ys)), describe(Fw::seqL(xs.forwards(), ys.forwards())),
       "Backwards [1,10,1,10]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.backwards, c.expected_backwards);
    // The backwards result must differ from the forward one with the prefix added, so a plain
    // forward wrapper would fail here.
    EXPECT_NE("Backwards " + c.forwards, c.backwards);
  }
}

TEST(Backwards, TheArgumentsEffectDecidesFirst) {
  // In Maybe, the first effect to fail ends the computation: backwards, the
  // argument's Nothing is seen before the function is looked at.
  using Ap = Control::Applicative::Applicative<BackwardsF<MaybeF>>;
  const Backwards<MaybeF, Fn<long, long>> f_missing(
      Maybe<Fn<long, long>>(kit::undefined<Maybe<Fn<long, long>>>()));
  // The function is undefined, but the argument's Nothing is seen first, so the result is Nothing
  // without the function being forced.
  EXPECT_EQ(describe(Ap::ap(f_missing, bw<MaybeF, long>({}))), "Backwards Nothing");
  const Backwards<MaybeF, long> x_missing(Maybe<long>(kit::undefined<Maybe<long>>()));
  // The function is Nothing, but the undefined argument is forced first and raises.
  expect_error([&] { Ap::ap(bw<MaybeF, Fn<long, long>>({}), x_missing).whnf(); }, kit::kUndefined);
}

TEST(Backwards, SharesTheWrappedCell) {
  List<long> xs = Data::List::from_vector<long>({1, 2});
  Backwards<ListF, long> b(xs);
  // Wrapping and unwrapping keep the list's own cell.
  EXPECT_TRUE(b.same_cell(xs));
  EXPECT_TRUE(Control::Applicative::Backwards::forwards(b).same_cell(xs));
  static_assert(core::Uniform<BackwardsF<ListF>>);
  Backwards<ListF, long> bad(List<long>(kit::undefined<List<long>>()));
  // fmap defers; the undefined list is raised only at whnf.
  auto mapped = Data::Functor::fmap(inc, bad);  // mapping forces nothing
  expect_error([&] { mapped.whnf(); }, kit::kUndefined);
}

}  // namespace
