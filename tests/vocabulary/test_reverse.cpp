// Reverse: the class laws over lists and Maybe, folds and traversals from the
// last element to the first, everything else being the wrapped functor's,
// and the wrapper sharing its cell.
#include "Data/Functor/Reverse.hpp"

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

// Prints a Reverse as "Reverse " and then the wrapped value through arg; the expected strings
// below show a list coming out bare ("Reverse [1,2]") and a NonEmpty in parentheses ("Reverse (1
// :| [2])").
template <class F, class A>
struct Test::Laws::Describe<Data::Functor::Reverse::Reverse<F, A>> {
  static std::string of(const Data::Functor::Reverse::Reverse<F, A>& x) {
    // Only the wrapped value is described, in its own order, so the text shows how the elements
    // are stored and not the order in which folds visit them.
    return "Reverse " + arg(describe(x.getReverse()));
  }
};

namespace {

namespace kit = ::Test::Kit;
using core::Fn;
using core::Lazy;
using Data::Functor::Reverse::Reverse;
using Data::Functor::Reverse::ReverseF;
using Data::List::List;
using Data::List::ListF;
using Data::List::NonEmpty::NonEmpty;
using Data::List::NonEmpty::NonEmptyF;
using Data::Maybe::MaybeF;
using Laws::describe;
using Test::Kit::expect_error;

using S = std::string;
using L = List<long>;

// Sample functions for the law checks: inc and twice stay in long, and text changes the element
// type to string.
const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, long> twice([](const long& x) { return 2 * x; });
const Fn<long, S> text([](const long& x) { return std::to_string(x); });

// Builds the wrapped F from the lazy elements through Test::Samples::build and wraps the result
// unchanged, so rev<ListF, long>({1L, 2L, 3L}) holds the list [1,2,3].
template <class F, class A>
Reverse<F, A> rev(const std::vector<Lazy<A>>& xs) {
  return Reverse<F, A>(::Test::Samples::build<F>(xs));
}

template <class F>
class ReverseLaws : public ::testing::Test {};
using Inner = ::testing::Types<ListF, MaybeF>;
// Each law test runs once with lists and once with Maybe as the wrapped functor.
TYPED_TEST_SUITE(ReverseLaws, Inner);

TYPED_TEST(ReverseLaws, FunctorApplicativeMonadAlternative) {
  using F = TypeParam;
  using R = ReverseF<F>;
  // The samples cover two elements, none and one, so the laws also meet the empty case.
  const std::vector<Reverse<F, long>> xs{rev<F, long>({1L, 2L}), rev<F, long>({}),
                                         rev<F, long>({7L})};
  Laws::functor<R>(xs, inc, text, Lazy<long>(0L));
  // The function samples include an empty wrapper, so ap with no functions is checked too.
  const std::vector<Reverse<F, Fn<long, long>>> fs{rev<F, Fn<long, long>>({inc, twice}),
                                                   rev<F, Fn<long, long>>({})};
  const std::vector<Reverse<F, Fn<long, S>>> gs{rev<F, Fn<long, S>>({text})};
  Laws::applicative<R>(xs, {Lazy<long>(3L)}, fs, gs, inc);
  // k gives two results per element and h gives one, so bind both grows and keeps the element
  // count.
  const Fn<long, Reverse<F, long>> k([](const long& x) { return rev<F, long>({x, -x}); });
  const Fn<long, Reverse<F, S>> h([](const long& x) { return rev<F, S>({std::to_string(x)}); });
  Laws::monad<R>(xs, {Lazy<long>(3L)}, fs, k, h);
  Laws::alternative<R, long>(xs);
}

// Foldable, Traversable, Eq/Ord and Show/Read are checked only with lists as the wrapped functor.
TEST(ReverseClasses, FoldTraverseCompareShow) {
  using R = ReverseF<ListF>;
  const std::vector<Reverse<ListF, long>> xs{rev<ListF, long>({1L, 2L, 3L}), rev<ListF, long>({}),
                                             rev<ListF, long>({4L})};
  Laws::foldable<R, long>(xs);
  Laws::traversable<R>(xs, inc, Fn<long, L>([](const long& x) {
                         return Data::List::from_vector<long>({x, -x});
                       }));
  // Both vectors hold equal values in the same positions.
  Laws::eq_ord(
      std::vector<Reverse<ListF, long>>{rev<ListF, long>({1L, 9L}), rev<ListF, long>({2L})},
      std::vector<Reverse<ListF, long>>{rev<ListF, long>({1L, 9L}), rev<ListF, long>({2L})});
  // The shown text is the wrapped list in its stored order, so Show is not reversed.
  Laws::show_read(std::vector<std::pair<Reverse<ListF, long>, S>>{
      {rev<ListF, long>({1L, 2L}), "Reverse [1,2]"}});
}

// ---------------------------------------------------------------------------

TEST(Reverse, FoldsAndTraversalsRunFromTheLastElement) {
  using Fo = Data::Foldable::Foldable<ReverseF<ListF>>;
  using Tr = Data::Traversable::Traversable<ReverseF<ListF>>;
  // Stored as [1,2,3]. Every fold below visits 3, then 2, then 1.
  const auto xs = rev<ListF, long>({1L, 2L, 3L});
  // A flipped cons for foldl: each element visited goes in front of the accumulator, so the result
  // lists the visits in reverse, [1,2,3].
  auto snoc = core::fn2<L, long, L>([](Lazy<L> acc, Lazy<long> x) { return L::cons(x, L(acc)); });
  // Cons for foldr: the result lists the elements in the order they are visited, [3,2,1].
  auto cons = core::fn2<long, L, L>([](Lazy<long> x, Lazy<L> acc) { return L::cons(x, L(acc)); });
  auto one = Fn<long, L>([](Lazy<long> x) { return Data::List::singleton(x); });
  // Gives each element two choices, x and 10*x. Traversing in the list applicative therefore
  // yields every combination.
  auto pm = Fn<long, L>([](const long& x) { return Data::List::from_vector<long>({x, 10 * x}); });
  struct Case {
    const char* what;
    S got;
    const char* expected;
  };
  // Trace of the traverse case: the elements are visited as 2 and then 1, so 2's choice (2 or 20)
  // is the outer loop and 1's choice (1 or 10) the inner one. The ap case is the plain list ap:
  // [inc,twice] on [1,10] gives [2,11,2,20], with nothing reversed.
  const Case cases[] = {
      {"toList", describe(Fo::toList(xs)), "[3,2,1]"},
      {"foldr (:) []", describe(L(Fo::foldr(cons, Lazy<L>(L()), xs))), "[3,2,1]"},
      {"foldl (flip (:)) []", describe(L(Fo::foldl(snoc, Lazy<L>(L()), xs))), "[1,2,3]"},
      {"foldMap (:[])", describe(L(Fo::foldMap(one, xs))), "[3,2,1]"},
      {"the wrapped list's own folds",
       describe(Data::Foldable::Foldable<ListF>::toList(xs.getReverse())), "[1,2,3]"},
      // The last element's effect varies slowest.
      {"traverse in the list applicative",
       describe(Tr::traverse<ListF>(pm, rev<ListF, long>({1L, 2L}))),
       "[Reverse [1,2],Reverse [10,2],Reverse [1,20],Reverse [10,20]]"},
      {"the applicative is the wrapped one",
       describe(Control::Applicative::Applicative<ReverseF<ListF>>::ap(
           rev<ListF, Fn<long, long>>({inc, twice}), rev<ListF, long>({1L, 10L}))),
       "Reverse [2,11,2,20]"},
  };
  // Each failure is labelled with its case's name, so the report shows which fold went wrong.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  EXPECT_EQ(Fo::length(xs), 3);
  // The maximum does not depend on order, so this only checks that maximum is routed through the
  // wrapper.
  EXPECT_EQ(Fo::maximum(xs).force(), 3);
}

// Checks the non-empty fold and traversal classes the same way, with NonEmpty as the wrapped
// functor.
TEST(Reverse, Folds1AndTraversals1RunFromTheLastElement) {
  using Fo1 = Data::Foldable1::Foldable1<ReverseF<NonEmptyF>>;
  using Tr1 = Data::Semigroup::Traversable::Traversable1<ReverseF<NonEmptyF>>;
  using LogF = Data::Functor::Const::ConstF<NonEmpty<long>>;
  using Log = Data::Functor::Const::Const<NonEmpty<long>, long>;
  const std::vector<Reverse<NonEmptyF, long>> xs{rev<NonEmptyF, long>({1L, 2L, 3L}), rev<NonEmptyF, long>({4L})};
  // Each element gives x :| [10*x]: two choices, as in the list test above.
  const Fn<long, NonEmpty<long>> pm([](const long& x) {
    return Data::List::NonEmpty::nonEmpty<long>(x, Data::List::from_vector<long>({10 * x}));
  });
  Laws::foldable1<ReverseF<NonEmptyF>, long>(xs);
  Laws::traversable1<ReverseF<NonEmptyF>>(xs, inc, pm);
  // A singleton NonEmpty. It serves both as the foldMap1 function and as the log entry for one
  // element.
  const Fn<long, NonEmpty<long>> one([](Lazy<long> x) { return Data::List::NonEmpty::nonEmpty<long>(x, L()); });
  // Const of a NonEmpty has no pure: the log is the order of the effects.
  const Fn<long, Log> log([one](Lazy<long> x) { return Log(one.call(x)); });
  // Const has no pure, so only traverse1, which needs Apply alone, can run in it. get() pulls out
  // the log, whose order is the order of the effects, 3 :| [2,1].
  const NonEmpty<long> logged = Tr1::traverse1<LogF>(log, xs[0]).get();
  struct Case {
    const char* what;
    S got;
    const char* expected;
  };
  // head and last are taken in visiting order: head is the stored last element, 3, and last is the
  // stored first element, 1.
  const Case cases[] = {
      {"foldMap1 (:| [])", describe(NonEmpty<long>(Fo1::foldMap1(one, xs[0]))), "3 :| [2,1]"},
      {"head", describe(Fo1::head(xs[0]).force()), "3"},
      {"last", describe(Fo1::last(xs[0]).force()), "1"},
      {"traverse1 into a log", describe(logged), "3 :| [2,1]"},
      // The last element's effect varies slowest.
      {"traverse1 in the NonEmpty Apply", describe(Tr1::traverse1<NonEmptyF>(pm, rev<NonEmptyF, long>({1L, 2L}))),
       "(Reverse (1 :| [2])) :| [Reverse (10 :| [2]),Reverse (1 :| [20]),Reverse (10 :| [20])]"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(Reverse, FoldsAreAsLazyAsTheWrappedOnes) {
  // foldl of a Reverse is foldr of the list: it can stop at the first element
  // of an infinite list.
  using Fo = Data::Foldable::Foldable<ReverseF<ListF>>;
  // An infinite list of ones: any fold that reached its stored end would never finish.
  Reverse<ListF, long> ones(Data::List::repeat<long>(1L));
  // Ignores the accumulator and keeps the element, so the undefined seed below is never forced.
  auto newest = core::fn2<long, long, long>([](Lazy<long>, Lazy<long> x) { return x; });
  // foldl over the reversed view combines the stored first element last, so the outermost call is
  // newest(rest, 1), which gives 1 without touching the rest.
  EXPECT_EQ(Fo::foldl(newest, kit::undefined<long>(), ones).force(), 1);
  // Likewise last, a left fold, of a Reverse of an endless NonEmpty.
  Reverse<NonEmptyF, long> endless(Data::List::NonEmpty::nonEmpty<long>(1L, Data::List::repeat<long>(2L)));
  // last of the reversed view is the stored head, 1, which is reached without walking the endless
  // tail of 2s.
  EXPECT_EQ(Data::Foldable1::Foldable1<ReverseF<NonEmptyF>>::last(endless).force(), 1);
}

TEST(Reverse, SharesTheWrappedCell) {
  L xs = Data::List::from_vector<long>({1, 2});
  Reverse<ListF, long> r(xs);
  // Wrapping shares the list's cell, and unwrapping through the free getReverse gives that same
  // cell back.
  EXPECT_TRUE(r.same_cell(xs));
  EXPECT_TRUE(Data::Functor::Reverse::getReverse(r).same_cell(xs));
  // A compile-time check that ReverseF<ListF> satisfies core::Uniform.
  static_assert(core::Uniform<ReverseF<ListF>>);
  // Wraps a list whose value is undefined. Building the wrapper does not raise, so it only holds
  // the pending error.
  Reverse<ListF, long> bad(L(kit::undefined<L>()));
  // fmap also raises nothing. The error only comes out when the mapped value is evaluated to weak
  // head normal form.
  auto mapped = Data::Functor::fmap(inc, bad);
  expect_error([&] { mapped.whnf(); }, kit::kUndefined);
}

}  // namespace
