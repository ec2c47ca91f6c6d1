// Representable instances of Tagged, the wrapper functors (Sum, Product,
// Dual, ...), Complex, IdentityT, Backwards, Reverse and the generic
// representation types: every table read back at every
// position, and what tabulate and index force.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "Data/Functor/Rep/Backwards.hpp"
#include "Data/Functor/Rep/Complex.hpp"
#include "Data/Functor/Rep/Generics.hpp"
#include "Data/Functor/Rep/IdentityT.hpp"
#include "Data/Functor/Rep/Newtype.hpp"
#include "Data/Functor/Rep/Reverse.hpp"
#include "Data/Functor/Rep/Tagged.hpp"
#include "Data/Monoid.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "positions.hpp"

namespace Laws = Test::Laws;

namespace {

namespace kit = ::Test::Kit;
using namespace Data::Functor::Rep;
using namespace Data::Generics;
using Control::Applicative::Backwards::BackwardsF;
using Control::Monad::Trans::Identity::IdentityTF;
using core::Fn;
using core::Lazy;
using Data::Complex::Complex;
using Data::Complex::ComplexF;
using Data::Either::Either;
using Data::Functor::Reverse::ReverseF;
using Data::Tagged::Tagged;
using Test::Kit::expect_error;

using S = std::string;
// Label is the tag type for Tagged, and Meta is the metadata parameter for M1F.
struct Label {};
struct Meta {};
using TaggedL = Data::Tagged::TaggedF<Label>;

// ---------------------------------------------------------------------------
// index after tabulate

template <class F>
class RepInstances : public ::testing::Test {};
using Instances =
    ::testing::Types<TaggedL, Data::Monoid::SumF, Data::Monoid::ProductF, Data::Monoid::DualF,
                     ComplexF, IdentityTF<ComplexF>, BackwardsF<TaggedL>,
                     ReverseF<ComplexF>, Par1F, U1F, Rec1F<ComplexF>, M1F<Meta, Par1F>,
                     Prod1F<ComplexF, Par1F>, Comp1F<ComplexF, TaggedL>,
                     Comp1F<Prod1F<Par1F, Par1F>, ComplexF>>;
// Every functor in Instances goes through the same round-trip check at every one of its positions.
TYPED_TEST_SUITE(RepInstances, Instances);

TYPED_TEST(RepInstances, IndexAfterTabulateAtEveryPosition) {
  using F = TypeParam;
  // Here tabulate<F> and index dispatch to each functor's own Representable instance.
  Positions::index_after_tabulate<Rep<F>>([](auto h) { return tabulate<F>(h); },
                                          [](auto t) { return index(t); });
}

// Tagged and the monoid wrappers hold one entry, indexed by Unit; Complex holds two, indexed by
// bool.
static_assert(std::is_same_v<Rep<TaggedL>, Unit> && std::is_same_v<Rep<ComplexF>, bool>);
static_assert(std::is_same_v<Rep<Data::Monoid::SumF>, Unit> &&
              std::is_same_v<Rep<Data::Monoid::DualF>, Unit>);
// IdentityT, Backwards and Reverse keep the position type of the functor they wrap.
static_assert(std::is_same_v<Rep<IdentityTF<ComplexF>>, bool> &&
              std::is_same_v<Rep<BackwardsF<TaggedL>>, Unit> &&
              std::is_same_v<Rep<ReverseF<ComplexF>>, bool>);
// U1 holds no entries, so its positions are Void; Rec1 and M1 pass through the positions of what
// they wrap.
static_assert(std::is_same_v<Rep<U1F>, Data::Void::Void> &&
              std::is_same_v<Rep<Rec1F<ComplexF>>, bool> &&
              std::is_same_v<Rep<M1F<Meta, TaggedL>>, Unit>);
// A product is indexed by Either of its factors' positions, and a composition by a pair of an
// outer and an inner position.
static_assert(std::is_same_v<Rep<Prod1F<ComplexF, Par1F>>, Either<bool, Unit>>);
static_assert(std::is_same_v<Rep<Comp1F<ComplexF, TaggedL>>, Data::Tuple::Pair<bool, Unit>>);
// Only the functors with one shape are representable.
static_assert(!IsRepresentable<V1F> && !IsRepresentable<K1F<long>> &&
              !IsRepresentable<Sum1F<Par1F, Par1F>>);
// Wrapping Maybe in Rec1 or IdentityT does not give a representable functor.
static_assert(!IsRepresentable<Rec1F<Data::Maybe::MaybeF>> &&
              !IsRepresentable<IdentityTF<Data::Maybe::MaybeF>>);

// ---------------------------------------------------------------------------
// Forcing: each read meets several failing values and reports the one it
// forced first.

template <class T>
T failing(const char* what) {
  // The value is an error carrying `what`, so the message shows which value a read forced.
  return T(core::bottom<T>(what));
}

// One forcing case: a description, a thunk that performs the read, and the message the read is
// expected to report.
struct Read {
  const char* what;
  std::function<void()> read;
  const char* reported;
};

void expect_reads(const std::vector<Read>& reads) {
  for (const auto& r : reads) {
    // The trace names the failing case in the test output.
    SCOPED_TRACE(r.what);
    expect_error(r.read, r.reported);
  }
}

// The table and position are captured by value, so the read happens only when expect_reads runs
// the thunk.
template <class F, class A>
std::function<void()> reading(core::App<F, A> table, Lazy<Rep<F>> at) {
  return [=] { index(table)(at); };
}

// For functors with a single entry, the Unit position is forced before the table, and the entry is
// forced last.
TEST(RepForcing, UnitPositionsAreForcedBeforeTheTable) {
  using T = Tagged<Label, long>;
  expect_reads({
      {"Tagged: the position",
       reading<TaggedL, long>(failing<T>("table"), core::bottom<Unit>("position")), "position"},
      {"Tagged: then the table", reading<TaggedL, long>(failing<T>("table"), Unit{}), "table"},
      {"Tagged: then the entry",
       reading<TaggedL, long>(tabulate<TaggedL>(kit::never<Unit, long>()), Unit{}),
       "Test.Kit: never-called function was called"},
      {"Sum: the position",
       reading<Data::Monoid::SumF, long>(failing<Data::Monoid::Sum<long>>("table"),
                                         core::bottom<Unit>("position")),
       "position"},
      {"Sum: then the table",
       reading<Data::Monoid::SumF, long>(failing<Data::Monoid::Sum<long>>("table"), Unit{}), "table"},
      {"Product: the position",
       reading<Data::Monoid::ProductF, long>(failing<Data::Monoid::Product<long>>("table"),
                                             core::bottom<Unit>("position")),
       "position"},
      {"Dual: then the entry",
       reading<Data::Monoid::DualF, long>(tabulate<Data::Monoid::DualF>(kit::never<Unit, long>()), Unit{}),
       "Test.Kit: never-called function was called"},
      {"Par1: the position",
       reading<Par1F, long>(failing<Par1<long>>("table"), core::bottom<Unit>("position")),
       "position"},
      {"Par1: then the table", reading<Par1F, long>(failing<Par1<long>>("table"), Unit{}), "table"},
  });
  // tabulate never calls h before the entry is demanded, and index yields
  // the entry without demanding it.
  auto t = tabulate<TaggedL>(kit::never<Unit, long>());
  // evaluated() is false, so index returned the entry without calling never.
  EXPECT_FALSE(index(t).call(Unit{}).evaluated());
  EXPECT_FALSE(index(tabulate<Par1F>(kit::never<Unit, long>())).call(Unit{}).evaluated());
  EXPECT_FALSE(index(tabulate<Data::Monoid::SumF>(kit::never<Unit, long>())).call(Unit{}).evaluated());
}

// calls records every position at which h runs, in the order it runs.
TEST(RepForcing, ComplexComputesBothEntriesAtOnce) {
  auto calls = std::make_shared<std::vector<bool>>();
  auto z = tabulate<ComplexF>(Fn<bool, long>([calls](bool b) {
    calls->push_back(b);
    return b ? 2L : 1L;
  }));
  // tabulate alone calls h at neither position.
  EXPECT_TRUE(calls->empty());
  EXPECT_EQ(index(z)(true), 2);
  // Reading only the imaginary part ran h at false and then at true: both entries are computed
  // together.
  EXPECT_EQ(*calls, (std::vector<bool>{false, true}));  // the real part first
  EXPECT_EQ(index(z)(false), 1);
  // The second read finds both entries already computed and calls h no more.
  EXPECT_EQ(calls->size(), 2u);

  // failing_at builds a table whose h fails at the real position, the imaginary position, or both.
  auto failing_at = [](bool bad_re, bool bad_im) {
    return tabulate<ComplexF>(Fn<bool, long>([bad_re, bad_im](bool b) -> long {
      if (!b && bad_re) core::error("h False");
      if (b && bad_im) core::error("h True");
      return 0;
    }));
  };
  // Because both entries are computed together, a failure in either entry surfaces whichever entry
  // is read; when both fail, the real part's error wins because it is computed first.
  expect_reads({
      {"the imaginary entry fails: reading the real one fails",
       reading<ComplexF, long>(failing_at(false, true), false), "h True"},
      {"the real entry fails: reading the imaginary one fails",
       reading<ComplexF, long>(failing_at(true, false), true), "h False"},
      {"both fail: the real one is computed first",
       reading<ComplexF, long>(failing_at(true, true), true), "h False"},
      {"index forces the number before the position",
       reading<ComplexF, long>(failing<Complex<long>>("table"), core::bottom<bool>("position")),
       "table"},
      {"then the position",
       reading<ComplexF, long>(Data::Complex::complex<long>(1L, 2L),
                               core::bottom<bool>("position")),
       "position"},
      {"the wrappers keep it: IdentityT",
       reading<IdentityTF<ComplexF>, long>(
           tabulate<IdentityTF<ComplexF>>(Fn<bool, long>([](bool b) -> long {
             // h fails only for the imaginary part, yet the case reads the real one: IdentityT
             // keeps the joint computation.
             if (b) core::error("h True");
             return 0;
           })),
           false),
       "h True"},
  });
}

// U1 has no position, so h is never called and no read can reach an entry.
TEST(RepForcing, U1HasNoEntryToRead) {
  using Void = Data::Void::Void;
  // Forcing the U1 table does not call h.
  tabulate<U1F>(kit::never<Void, long>()).whnf();  // h is never called
  // The table is forced before the position; with a well-defined table, forcing the Void position
  // is what fails.
  expect_reads({
      {"the table first",
       reading<U1F, long>(failing<U1<long>>("table"), core::bottom<Void>("position")), "table"},
      {"then the position, which cannot exist",
       reading<U1F, long>(U1<long>(), core::bottom<Void>("position")), "position"},
  });
}

TEST(RepForcing, Prod1ReadsOnlyTheHalfThePositionNames) {
  using Pr = Prod1F<ComplexF, ComplexF>;
  using P = Rep<Pr>;
  // Building the second factor computes both of its (strict) entries,
  // which fail: reading the first factor never builds it.
  auto table = tabulate<Pr>(Fn<P, long>([](Lazy<P> p) -> long {
    // h fails at every Right position, so building the second factor fails as soon as one of its
    // strict entries is computed.
    if (P(p).isRight()) core::error("second half built");
    return 5;
  }));
  auto ix = index(table);
  // Both Left reads give 5, for a sum of 10.
  EXPECT_EQ(ix(P::left(true)) + ix(P::left(false)), 10);
  // Reads at Left positions never build the second factor.
  EXPECT_FALSE(table.second().evaluated());
  // A single Right read builds the second factor and fails.
  expect_error([&] { ix(P::right(false)); }, "second half built");
  expect_reads({
      {"the product before the position",
       reading<Pr, long>(failing<Prod1<ComplexF, ComplexF, long>>("table"),
                         core::bottom<P>("position")),
       "table"},
      {"then the position", reading<Pr, long>(table, core::bottom<P>("position")), "position"},
  });
}

TEST(RepForcing, Comp1ReadsThePairThenOuterThenInner) {
  using Cp = Comp1F<ComplexF, TaggedL>;
  using P = Rep<Cp>;
  using C = Comp1<ComplexF, TaggedL, long>;
  // ok's entries call never, so only a read that gets past every position reports never's message.
  const C ok = tabulate<Cp>(kit::never<P, long>());
  auto at = [](Lazy<bool> i, Lazy<Unit> j) { return Lazy<P>(Data::Tuple::pair(i, j)); };
  // The pair is forced first, then the outer table, the outer position, the inner position and
  // finally the entry.
  expect_reads({
      {"the pair first", reading<Cp, long>(failing<C>("table"), core::bottom<P>("position")),
       "position"},
      {"then the outer table",
       reading<Cp, long>(failing<C>("table"), at(core::bottom<bool>("i"), Unit{})), "table"},
      {"then the outer position",
       reading<Cp, long>(ok, at(core::bottom<bool>("i"), core::bottom<Unit>("j"))), "i"},
      {"then the inner position", reading<Cp, long>(ok, at(true, core::bottom<Unit>("j"))), "j"},
      {"then the entry", reading<Cp, long>(ok, at(true, Unit{})),
       "Test.Kit: never-called function was called"},
  });
}

}  // namespace
