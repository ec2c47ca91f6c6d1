// IdentityT: the class laws over lists and Maybe, every operation being the
// wrapped monad's (results and laziness), the wrapper sharing its cell, lift
// and mfix.
#include "Control/Monad/Trans/Identity.hpp"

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

// Describes an IdentityT as "IdentityT " followed by its inner description through arg. The
// expected strings below show what arg does: a list stays bare ("IdentityT [1]"), while "Just 1"
// is put in parentheses.
template <class M, class A>
struct Test::Laws::Describe<Control::Monad::Trans::Identity::IdentityT<M, A>> {
  static std::string of(const Control::Monad::Trans::Identity::IdentityT<M, A>& x) {
    return "IdentityT " + arg(describe(x.runIdentityT()));
  }
};

namespace {

namespace kit = ::Test::Kit;
using Control::Monad::Trans::Identity::IdentityT;
using Control::Monad::Trans::Identity::IdentityTF;
using core::App;
using core::Fn;
using core::Lazy;
using Data::List::List;
using Data::List::ListF;
using Data::List::NonEmpty::NonEmpty;
using Data::List::NonEmpty::NonEmptyF;
using Data::Maybe::Maybe;
using Data::Maybe::MaybeF;
using Laws::describe;
using Test::Kit::expect_error;

using S = std::string;

const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, long> twice([](const long& x) { return 2 * x; });
const Fn<long, S> text([](const long& x) { return std::to_string(x); });

// Builds the inner structure for functor M from the given lazy elements and wraps it. An empty
// vector gives the inner functor's empty value, so the samples cover failure as well as success.
template <class M, class A>
IdentityT<M, A> wrapped(const std::vector<Lazy<A>>& xs) {
  return IdentityT<M, A>(::Test::Samples::build<M>(xs));
}

template <class M>
class IdentityTLaws : public ::testing::Test {};
using Inner = ::testing::Types<ListF, MaybeF>;
// Each typed test runs once with ListF and once with MaybeF as the inner functor, so every law is
// checked over both wrapped monads.
TYPED_TEST_SUITE(IdentityTLaws, Inner);

TYPED_TEST(IdentityTLaws, FunctorApplicativeMonadAlternative) {
  using M = TypeParam;
  using T = IdentityTF<M>;
  const std::vector<IdentityT<M, long>> xs{wrapped<M, long>({1L, 2L}), wrapped<M, long>({}),
                                           wrapped<M, long>({-5L})};
  Laws::functor<T>(xs, inc, text, Lazy<long>(0L));
  const std::vector<IdentityT<M, Fn<long, long>>> fs{wrapped<M, Fn<long, long>>({inc, twice}),
                                                     wrapped<M, Fn<long, long>>({})};
  const std::vector<IdentityT<M, Fn<long, S>>> gs{wrapped<M, Fn<long, S>>({text})};
  Laws::applicative<T>(xs, {Lazy<long>(3L)}, fs, gs, inc);
  // Odd inputs give a non-empty result and even inputs give an empty one, so bind meets both
  // cases. For example, 3 gives {3, 30} and 4 gives {}.
  const Fn<long, IdentityT<M, long>> k([](const long& x) {
    return x % 2 ? wrapped<M, long>({x, x * 10}) : wrapped<M, long>({});
  });
  const Fn<long, IdentityT<M, S>> h(
      [](const long& x) { return wrapped<M, S>({std::to_string(x)}); });
  Laws::monad<T>(xs, {Lazy<long>(3L), Lazy<long>(4L)}, fs, k, h);
  Laws::alternative<T, long>(xs);
}

// Folding, traversal, comparison and Show are checked only with lists inside.
TEST(IdentityTClasses, FoldTraverseCompareShowOverLists) {
  using T = IdentityTF<ListF>;
  const std::vector<IdentityT<ListF, long>> xs{wrapped<ListF, long>({1L, 2L, 3L}),
                                               wrapped<ListF, long>({})};
  Laws::foldable<T, long>(xs);
  Laws::traversable<T>(xs, inc, Fn<long, List<long>>([](const long& x) {
                         return Data::List::from_vector<long>({x, -x});
                       }));
  // The two vectors hold equal samples in ascending order, [] < [1] < [2]. The wrapper should
  // compare exactly as the lists it holds.
  Laws::eq_ord(
      std::vector<IdentityT<ListF, long>>{wrapped<ListF, long>({}), wrapped<ListF, long>({1L}),
                                          wrapped<ListF, long>({2L})},
      std::vector<IdentityT<ListF, long>>{wrapped<ListF, long>({}), wrapped<ListF, long>({1L}),
                                          wrapped<ListF, long>({2L})});
  Laws::show_read(std::vector<std::pair<IdentityT<ListF, long>, S>>{
      {wrapped<ListF, long>({1L, -2L}), "IdentityT [1,-2]"}});
}

// The wrapper's Foldable1 and Traversable1 are checked over NonEmpty and Identity. The
// static_asserts below show that wrapping ListF or MaybeF gives neither class.
TEST(IdentityTClasses, Foldable1AndTraversable1OverNonEmptyStructures) {
  const Fn<long, NonEmpty<long>> around([](const long& x) {
    return Data::List::NonEmpty::nonEmpty<long>(x, Data::List::from_vector<long>({-x}));
  });
  const std::vector<IdentityT<NonEmptyF, long>> xs{wrapped<NonEmptyF, long>({1L, 2L, 3L}),
                                                   wrapped<NonEmptyF, long>({4L})};
  Laws::foldable1<IdentityTF<NonEmptyF>, long>(xs);
  Laws::traversable1<IdentityTF<NonEmptyF>>(xs, inc, around);
  const std::vector<IdentityT<Data::Functor::Identity::IdentityF, long>> ys{
      wrapped<Data::Functor::Identity::IdentityF, long>({5L})};
  Laws::foldable1<IdentityTF<Data::Functor::Identity::IdentityF>, long>(ys);
  Laws::traversable1<IdentityTF<Data::Functor::Identity::IdentityF>>(ys, inc, around);
  static_assert(!Data::Foldable1::IsFoldable1<IdentityTF<ListF>>);
  static_assert(!Data::Semigroup::Traversable::IsTraversable1<IdentityTF<MaybeF>>);
}

// ---------------------------------------------------------------------------

TEST(IdentityT, SharesTheWrappedCell) {
  List<long> xs = Data::List::from_vector<long>({1, 2});
  // Wrapping xs keeps xs's own cell rather than building a new one, which the same_cell checks
  // confirm for construction, for runIdentityT and for lift.
  IdentityT<ListF, long> t(xs);
  EXPECT_TRUE(t.same_cell(xs));
  EXPECT_TRUE(Control::Monad::Trans::Identity::runIdentityT(t).same_cell(xs));
  auto lifted =
      Control::Monad::Trans::Class::lift<Control::Monad::Trans::Identity::IdentityTrans>(xs);
  static_assert(std::is_same_v<decltype(lifted), IdentityT<ListF, long>>);
  EXPECT_TRUE(lifted.same_cell(xs));
  static_assert(core::Uniform<IdentityTF<ListF>>);
  // Wrapping forces nothing; demanding the wrapper demands the wrapped value.
  IdentityT<ListF, long> bad(List<long>(kit::undefined<List<long>>()));
  // Building bad does not throw. Only asking for its weak head normal form forces the undefined
  // list inside.
  expect_error([&] { bad.whnf(); }, kit::kUndefined);
}

TEST(IdentityT, OperationsAreTheWrappedMonads) {
  using M = Control::Monad::Monad<IdentityTF<MaybeF>>;
  using Al = Control::Applicative::Alternative<IdentityTF<MaybeF>>;
  using P = Control::Monad::MonadPlus<IdentityTF<MaybeF>>;
  using T = IdentityT<MaybeF, long>;
  const T nothing = Al::empty<long>();
  const T one = wrapped<MaybeF, long>({1L});
  // Maybe's choice looks at its second argument only when the first is Nothing.
  const T bad(Maybe<long>(kit::undefined<Maybe<long>>()));
  // Because one is Just, orElse returns it without demanding bad. If it evaluated its second
  // argument, this line would raise the undefined error.
  EXPECT_EQ(describe(Al::orElse(one, bad)), "IdentityT (Just 1)");
  EXPECT_EQ(describe(P::mplus(nothing, one)), "IdentityT (Just 1)");
  EXPECT_EQ(describe(P::mzero<long>()), "IdentityT Nothing");
  // Maybe's bind never calls the continuation on Nothing.
  EXPECT_EQ(describe(M::bind(nothing, kit::never<long, T>())), "IdentityT Nothing");
  // some needs at least one success, so on Nothing it stays Nothing.
  EXPECT_EQ(describe(Al::some(nothing)), "IdentityT Nothing");
  // many accepts zero repetitions, so even on Nothing it yields Just [].
  EXPECT_EQ(describe(Al::many(nothing)), "IdentityT (Just [])");
  // mapIdentityT can change the inner monad: here Maybe becomes List, with Just 1 turning into [1]
  // and Nothing into [].
  auto mapped = Control::Monad::Trans::Identity::mapIdentityT(
      Fn<Maybe<long>, List<long>>([](const Maybe<long>& m) {
        return m.isJust() ? Data::List::singleton(m.fromJust()) : List<long>();
      }),
      one);
  EXPECT_EQ(describe(mapped), "IdentityT [1]");
}

TEST(IdentityT, MfixIsTheWrappedMonads) {
  using Fx = Control::Monad::Fix::MonadFix<IdentityTF<MaybeF>>;
  // mfix (\xs -> IdentityT (Just (1 : xs))): an infinite list of ones.
  auto ones = Fx::mfix(Fn<List<long>, IdentityT<MaybeF, List<long>>>([](Lazy<List<long>> xs) {
    // The step returns Just at once, without forcing xs. This lets mfix feed the result back as
    // the list's own tail, giving an infinite list of ones.
    return IdentityT<MaybeF, List<long>>(
        Data::Maybe::Just<List<long>>(List<long>::cons(1L, List<long>(xs))));
  }));
  // take 3 reads only three cells of that infinite list, so the test ends with {1, 1, 1}.
  EXPECT_EQ(Data::List::to_vector(Data::List::take(3, List<long>(ones.runIdentityT().fromJust()))),
            (std::vector<long>{1, 1, 1}));
}

}  // namespace
