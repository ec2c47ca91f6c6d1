// Representable derived from a generic representation: a client record whose
// instance is nothing but the defaults, each of the five shapes read back at
// every position, and the order in which reading forces things.
#include "Data/Functor/Rep/Generic.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Samples/Triple3.hpp"
#include "positions.hpp"

namespace Laws = Test::Laws;

// The client's whole instance.
template <>
struct Data::Functor::Rep::Representable<Test::Samples::Triple3::Triple3F>
    : Data::Functor::Rep::GenericRepresentable<Test::Samples::Triple3::Triple3F> {};

namespace {

namespace kit = ::Test::Kit;
using namespace Data::Functor::Rep;
using namespace Data::Generics;
using Test::Samples::Triple3::Triple3;
using Test::Samples::Triple3::Triple3F;
using core::Fn;
using core::Lazy;
using Data::Either::Either;
using Data::Functor::Identity::IdentityF;
using Test::Kit::expect_error;

using S = std::string;
using E2 = Either<Unit, Unit>;
using TriplePos = Either<Unit, E2>;

// Triple3F's three fields are indexed by a nested sum: Left () for the first field, and Right of a
// two-way sum for the other two.
static_assert(std::is_same_v<Rep<Triple3F>, TriplePos>);

// The position of each field.
const Lazy<TriplePos> at_x = TriplePos::left(Unit{});
// at_y and at_z both lie under Right, and the inner Either tells them apart.
const Lazy<TriplePos> at_y = TriplePos::right(E2::left(Unit{}));
const Lazy<TriplePos> at_z = TriplePos::right(E2::right(Unit{}));

// Tabulating with show_pos stores each position's printed form in the field that position names,
// so the record shows where tabulate sends every position.
const Fn<TriplePos, S> show_pos([](Lazy<TriplePos> p) { return Positions::show(p); });

TEST(GenericRepresentable, ClientRecordIndexAfterTabulate) {
  // index_after_tabulate is given tabulate and index as generic lambdas so the same round trip can
  // check any representable type; here it runs on a client instance made only of the generic
  // defaults.
  Positions::index_after_tabulate<Rep<Triple3F>>([](auto h) { return tabulate<Triple3F>(h); },
                                                 [](auto t) { return index(t); });
}

TEST(GenericRepresentable, PositionsAreTheFieldsInDeclarationOrder) {
  auto t = Triple3<long>::make(10L, 20L, 30L);
  // Positions follow declaration order: x is at Left, y at Right Left, z at Right Right.
  auto ix = index(t);
  EXPECT_EQ(ix(at_x), 10);
  EXPECT_EQ(ix(at_y), 20);
  EXPECT_EQ(ix(at_z), 30);
  // Each field receives the text of its own position, so tabulate uses the same ordering that
  // index reads.
  auto made = tabulate<Triple3F>(show_pos);
  EXPECT_EQ(made.x().force(), "L ()");
  EXPECT_EQ(made.y().force(), "R (L ())");
  EXPECT_EQ(made.z().force(), "R (R ())");
}

TEST(GenericRepresentable, IndexConvertsTheRecordOnce) {
  auto t = Triple3<long>::make(1L, 2L, 3L);
  ::Test::Samples::Triple3::from1_calls = 0;
  auto ix = index(t);
  // Four reads, with at_x read twice, still leave the count at 1: the reads share one conversion
  // instead of converting each time.
  for (const auto& p : {at_x, at_y, at_z, at_x}) ix(p);
  EXPECT_EQ(::Test::Samples::Triple3::from1_calls, 1);
}

TEST(GenericRepresentable, DerivedOperationsWorkOnTheClientRecord) {
  auto a = Triple3<long>::make(1L, 2L, 3L);
  auto b = Triple3<long>::make(10L, 20L, 30L);
  // liftR2 adds the records position by position, giving 11, 22 and 33; weighting them as 11 +
  // 2200 + 330000 = 332211 checks all three fields in one comparison.
  auto sum = liftR2(core::fn2<long, long, long>([](long x, long y) { return x + y; }), a, b);
  EXPECT_EQ(sum.x().force() + sum.y().force() * 100 + sum.z().force() * 10000, 332211);
  // pureRep puts the same lazy value at every position.
  auto sevens = pureRep<Triple3F>(Lazy<long>(7L));
  EXPECT_EQ(sevens.z().force(), 7);
}

// ---------------------------------------------------------------------------
// Each shape

struct Meta {};

// The typed suite runs each generic representation shape through GTabulate and GIndex directly,
// with no client Representable instance involved.
template <class G>
class GenericShapes : public ::testing::Test {};
using Shapes = ::testing::Types<Par1F, Rec1F<Triple3F>, M1F<Meta, Par1F>,
                                Prod1F<Par1F, Prod1F<M1F<Meta, Par1F>, Rec1F<IdentityF>>>,
                                Comp1F<Triple3F, Prod1F<Par1F, Par1F>>,
                                Comp1F<IdentityF, Comp1F<Triple3F, Par1F>>>;
// The shapes cover Par1, Rec1, M1, a nested product that mixes M1 and Rec1, and compositions
// nested up to two deep.
TYPED_TEST_SUITE(GenericShapes, Shapes);

TYPED_TEST(GenericShapes, IndexAfterTabulateAtEveryPosition) {
  using G = TypeParam;
  // GRep<G> is the shape's position type; gtabulate_ and gindex_ take the places of tabulate and
  // index in the shared round-trip check.
  Positions::index_after_tabulate<GRep<G>>([](auto h) { return GTabulate<G>::gtabulate_(h); },
                                           [](auto x) { return GIndex<G>::gindex_(x); });
}

TYPED_TEST(GenericShapes, TabulateCallsNothingBeforeAnEntryIsRead) {
  using G = TypeParam;
  // kit::never fails if it is ever called, so forcing the table to weak head normal form must not
  // call h for any shape.
  auto table = GTabulate<G>::gtabulate_(kit::never<GRep<G>, long>());
  table.whnf();
}

// M1 and Rec1 over Identity are indexed by the unit; a product is indexed by an Either of its
// factors' positions; a composition by a pair of a wrapped outer position and an inner position.
static_assert(std::is_same_v<GRep<M1F<Meta, Par1F>>, Unit>);
static_assert(std::is_same_v<GRep<Rec1F<IdentityF>>, Unit>);
static_assert(std::is_same_v<GRep<Prod1F<Par1F, Rec1F<Triple3F>>>, Either<Unit, TriplePos>>);
static_assert(
    std::is_same_v<GRep<Comp1F<IdentityF, Par1F>>, Data::Tuple::Pair<WrappedRep<IdentityF>, Unit>>);

// ---------------------------------------------------------------------------
// What reading forces, and in which order: each read below meets several
// failing values; the one it reports is the one it forced first.

template <class T>
T failing(const char* what) {
  // The value is an error carrying `what`, so a failing read names the value it forced.
  return T(core::bottom<T>(what));
}

TEST(GenericShapesForcing, ReadsForceOutermostFirst) {
  using Pr = Prod1F<Par1F, Par1F>;
  using Cp = Comp1F<Triple3F, Par1F>;
  using W = WrappedRep<Triple3F>;
  using CpPos = Data::Tuple::Pair<W, Unit>;
  // prod_ok and comp_ok are well-defined tables, so a read can get past the table and force the
  // next value; comp_ok's entries call never.
  const auto prod_ok = prod1(par1<long>(1L), par1<long>(2L));
  const auto comp_ok = GTabulate<Cp>::gtabulate_(kit::never<CpPos, long>());
  // Each reader wraps the read in a thunk so that expect_error can run it and check the message.
  auto read_par = [](Par1<long> x, Lazy<Unit> i) { return [=] { GIndex<Par1F>::gindex_(x).call(i); }; };
  auto read_prod = [](Prod1<Par1F, Par1F, long> x, Lazy<E2> i) {
    return [=] { GIndex<Pr>::gindex_(x).call(i); };
  };
  auto read_comp = [](Comp1<Triple3F, Par1F, long> x, Lazy<CpPos> i) {
    return [=] { GIndex<Cp>::gindex_(x)(i); };
  };
  // pos builds a composite position from an outer wrapped position and an inner unit, either of
  // which may fail.
  auto pos = [](Lazy<W> i, Lazy<Unit> j) { return Lazy<CpPos>(Data::Tuple::pair(i, j)); };
  struct Case {
    const char* what;
    std::function<void()> read;
    const char* reported;
  };
  // The cases are ordered by how far the read gets: Par1 forces the position before the table;
  // Prod1 forces the table before the position, then the factor's own position; Comp1 forces the
  // pair, then the outer table, outer position, inner position, and finally the entry.
  const Case cases[] = {
      {"Par1: the unit position before the table",
       read_par(failing<Par1<long>>("table"), core::bottom<Unit>("position")), "position"},
      {"Par1: then the table", read_par(failing<Par1<long>>("table"), Unit{}), "table"},
      {"Prod1: the product before the position",
       read_prod(failing<Prod1<Par1F, Par1F, long>>("table"), core::bottom<E2>("position")),
       "table"},
      {"Prod1: then the position", read_prod(prod_ok, core::bottom<E2>("position")), "position"},
      {"Prod1: then the factor's own position",
       read_prod(prod_ok, E2::right(core::bottom<Unit>("unit"))), "unit"},
      {"Comp1: the pair position first",
       read_comp(failing<Comp1<Triple3F, Par1F, long>>("table"), core::bottom<CpPos>("position")),
       "position"},
      {"Comp1: then the outer table",
       read_comp(failing<Comp1<Triple3F, Par1F, long>>("table"),
                 pos(core::bottom<W>("outer"), core::bottom<Unit>("inner"))),
       "table"},
      {"Comp1: then the outer position",
       read_comp(comp_ok, pos(core::bottom<W>("outer"), core::bottom<Unit>("inner"))), "outer"},
      {"Comp1: then the inner position",
       read_comp(comp_ok, pos(W{at_y}, core::bottom<Unit>("inner"))), "inner"},
      {"Comp1: then the entry", read_comp(comp_ok, pos(W{at_y}, Unit{})),
       "Test.Kit: never-called function was called"},
  };
  for (const auto& c : cases) {
    // SCOPED_TRACE attaches the case's description to any failure so that the failing case is
    // named.
    SCOPED_TRACE(c.what);
    expect_error(c.read, c.reported);
  }
}

TEST(GenericShapesForcing, Par1YieldsTheContentUnforced) {
  // Reading a Par1 at its unit position returns the content as a lazy value without forcing it.
  auto entry = GIndex<Par1F>::gindex_(par1(kit::undefined<long>())).call(Unit{});
  EXPECT_FALSE(entry.evaluated());
  // Forcing the content afterwards raises its own undefined error.
  expect_error([&] { entry.force(); }, kit::kUndefined);
}

TEST(GenericShapesForcing, Prod1BuildsAFactorOnlyWhenItIsRead) {
  using Pr = Prod1F<Par1F, Prod1F<Par1F, Par1F>>;
  using P = GRep<Pr>;
  // h returns 1 at Left positions and 2 elsewhere; the second factor is itself a product.
  auto table =
      GTabulate<Pr>::gtabulate_(Fn<P, long>([](Lazy<P> p) { return P(p).isLeft() ? 1L : 2L; }));
  // Before any read, tabulate has evaluated neither factor.
  EXPECT_FALSE(table.first().evaluated());
  EXPECT_FALSE(table.second().evaluated());
  // A Left read forces the first factor only; the second factor stays unevaluated.
  EXPECT_EQ(GIndex<Pr>::gindex_(table)(P::left(Unit{})), 1);
  EXPECT_TRUE(table.first().evaluated());
  EXPECT_FALSE(table.second().evaluated());
}

}  // namespace
