// Data.Semigroup.Generic: a client's aggregate and a hand-declared class
// combined field by field; what <> demands (a field nobody asks for is never
// combined, V1 fails on its first operand); sconcat, mconcat and stimes of
// the wrapper, with the number of combinations stimes makes; the laws of the
// wrapper's instances and of the instances a client derives through it.
#include "Data/Semigroup/Generic.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/List.hpp"
#include "Data/Monoid.hpp"
#include "Data/Void.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"

namespace {

namespace G = Data::Generics;
namespace SG = Data::Semigroup::Generic;
namespace kit = ::Test::Kit;
namespace Laws = ::Test::Laws;

using core::Lazy;
using Data::List::List;
using Data::Monoid::Monoid;
using Data::Monoid::Sum;
using Data::Semigroup::Semigroup;
using SG::GenericSemigroupMonoid;

// A semigroup (without identity) that counts its combinations.
struct Tally {
  // Shared by every test that counts: each forced Tally combination adds one, so tests reset it to
  // zero before measuring.
  static inline long combined = 0;
  long n;
};

// Three fields of three different monoids.
struct Stats {
  // The three fields combine by addition, concatenation and list append; for example 1 "a" [1]
  // with 2 "b" [2,3] gives 3 "ab" [1,2,3].
  Sum<long> count;
  std::string names;
  List<long> seen;
};

// Fields that keep their own cells: a field nobody demands is not combined.
struct Pending {
  // Tally has no mempty, so Pending gets only the semigroup. Its combinations are counted through
  // Tally::combined.
  Lazy<Tally> tally;
  Sum<long> total;
  // A field in its own cell can hold undefined, and that error appears only when this field is
  // forced.
  Lazy<std::string> label;
};

// No fields at all.
struct NoFields {};

// The most fields reflected: the balanced product keeps them in order.
struct Wide {
  // Sixteen fields: field order in the result must survive the nesting of the product.
  std::string f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15;
};

// One field: no product at all.
struct Total {
  // A single field maps to one M1 with no Prod1F around it; the long mconcat test uses this type.
  Sum<long> total;
};

// A class with a constructor, so not an aggregate: it declares its
// representation by hand (below).
class Account {
 public:
  // The user-declared constructor means Account is not an aggregate, so its representation comes
  // from the Generic specialization below.
  Account(std::string owner, Sum<long> balance) : owner_(std::move(owner)), balance_(balance) {}
  const std::string& owner() const { return owner_; }
  Sum<long> balance() const { return balance_; }

 private:
  std::string owner_;
  Sum<long> balance_;
};
// Empty tag types that serve only as M1 metadata in Account's hand-declared representation.
struct AccountD {};
struct OwnerS {};
struct BalanceS {};

// Two constructors: a sum, which is not derived.
struct Either2 {};
// Tag for the sum representation. Only static_asserts look at Either2, so it has no from or to.
struct Either2D {};

}  // namespace

template <>
struct Data::Semigroup::Semigroup<Tally> : SemigroupDefaults<Tally> {
  // The counter increases when the returned cell is forced, not when sappend is called. This is
  // what lets the Demand tests see that an unforced field was never combined. Forcing the cell
  // reads both operands' n.
  static Lazy<Tally> sappend(Lazy<Tally> a, Lazy<Tally> b) {
    return core::delay<Tally>([a, b] {
      ++Tally::combined;
      return Tally{a->n + b->n};
    });
  }
};

// M1 AccountD (M1 OwnerS (K1 String) :*: M1 BalanceS (K1 (Sum Long))).
template <>
struct Data::Generics::Generic<Account> {
  using Owner = M1F<OwnerS, K1F<std::string>>;
  using Balance = M1F<BalanceS, K1F<Sum<long>>>;
  using rep = M1F<AccountD, Prod1F<Owner, Balance>>;

  // The product is built only when the returned cell is forced. The owner is read in a cell of its
  // own, while the balance is read as soon as the product is built.
  template <class P>
  static App<rep, P> from(Lazy<Account> a) {
    return App<rep, P>(core::delay<Prod1<Owner, Balance, P>>([a] {
      Lazy<std::string> owner = core::delay<std::string>([a] { return a->owner(); });
      return prod1(M1<OwnerS, K1F<std::string>, P>(K1<std::string, P>::make(owner)),
                   M1<BalanceS, K1F<Sum<long>>, P>(K1<Sum<long>, P>::make(a->balance())));
    }));
  }
  template <class P>
  static Lazy<Account> to(App<rep, P> r) {
    // Forces the product, then the owner's string, and rebuilds through the constructor. The round
    // trip in the Account test relies on this.
    return core::delay<Account>([r] {
      Prod1<Owner, Balance, P> p = r.unM1();
      return Account(p.first().unM1().unK1().force(), Sum<long>(p.second().unM1().unK1()));
    });
  }
};

// Data.Void's empty type: M1 VoidD V1.
template <>
struct Data::Generics::Generic<Data::Void::Void> {
  struct VoidD {};
  using rep = M1F<VoidD, V1F>;
  template <class P>
  static App<rep, P> from(Lazy<Data::Void::Void> v) {
    // Forcing this V1 cell hands v to absurd. The V1 demand test expects forcing to raise the
    // operand's own error.
    return App<rep, P>(core::delay<V1<P>>(
        [v]() -> Lazy<V1<P>> { Data::Void::absurd<V1<P>>(Data::Void::Void(v)); }));
  }
  template <class P>
  static Lazy<Data::Void::Void> to(App<rep, P> r) {
    // Forcing the V1 first lets an operand's error be raised before the generic message is
    // reached.
    return core::delay<Data::Void::Void>([r]() -> Lazy<Data::Void::Void> {
      (void)r.unM1().whnf();
      core::error("a V1 value was produced");
    });
  }
};

template <>
struct Data::Generics::Generic<Either2> {
  using rep = M1F<Either2D, Sum1F<U1F, U1F>>;
};

// Opting in is what creates Account's derived <>; NoFields, which does not opt in, is asserted to
// have no Semigroup instance.
template <>
struct Data::Semigroup::Generic::Derive<Account> : std::true_type {};
template <>
struct Data::Semigroup::Generic::Derive<Stats> : std::true_type {};

namespace {

// Renders count, quoted names and seen, with a comma after each element: stats(1, "a", {1}) gives
// 1 "a" [1,], and an empty list gives [].
std::string show_stats(const Stats& s) {
  std::string seen;
  for (long x : kit::vec(s.seen)) seen += std::to_string(x) + ",";
  return std::to_string(*s.count.getSum()) + " \"" + s.names + "\" [" + seen + "]";
}

}  // namespace

// Describe specializations give the Laws harnesses a way to print the values in a failing case.
template <>
struct Test::Laws::Describe<Stats> {
  static std::string of(const Stats& s) { return show_stats(s); }
};
template <>
struct Test::Laws::Describe<GenericSemigroupMonoid<Stats>> {
  static std::string of(const GenericSemigroupMonoid<Stats>& w) {
    return show_stats(*w.getGenericSemigroupMonoid());
  }
};
template <>
struct Test::Laws::Describe<Account> {
  static std::string of(const Account& a) {
    return a.owner() + ":" + std::to_string(*a.balance().getSum());
  }
};

namespace {

using WStats = GenericSemigroupMonoid<Stats>;

Stats stats(long count, std::string names, std::vector<long> seen) {
  return Stats{Sum<long>{count}, std::move(names), kit::list(seen)};
}

// The first sample, 0 "" [], is each field's mempty, so it behaves as the identity in the fold
// tests.
std::vector<Stats> sample_stats() {
  return {stats(0, "", {}), stats(1, "a", {1}), stats(-4, "bc", {2, 3}), stats(7, "d", {})};
}

// ---------------------------------------------------------------------------
// Which types are derived

static_assert(SG::GenericMonoid<Stats>);
// Account qualifies through its Derive opt-in plus its hand-written Generic.
static_assert(SG::GenericMonoid<Account>);
static_assert(SG::GenericMonoid<NoFields>);
static_assert(SG::GenericSemigroup<Pending> && !SG::GenericMonoid<Pending>,
              "Tally has no mempty, so neither has Pending");
static_assert(SG::GenericSemigroup<Data::Void::Void> && !SG::GenericMonoid<Data::Void::Void>,
              "V1 has no gmempty_");
static_assert(!SG::GenericSemigroup<Either2>, "no instance for sums");
union Overlay {
  long a;
  double b;
};
// Scalars, arrays and unions have no generic representation.
static_assert(!SG::HasGeneric<long> && !SG::HasGeneric<Stats[2]> && !SG::HasGeneric<Overlay>);
static_assert(Data::Monoid::IsMonoid<WStats> && Data::Monoid::IsMonoid<Stats>);
static_assert(!Data::Semigroup::IsSemigroup<NoFields>, "a type derives only when it asks to");

// The aggregate's representation has the shape a derived instance has.
using StatsFields = SG::AggregateGeneric<Stats>::fields;
// Fields nest to the right, f0 :*: (f1 :*: f2), and each is tagged with its index through
// AggregateField.
static_assert(std::is_same_v<
              StatsFields,
              G::Prod1F<G::M1F<SG::AggregateField<Stats, 0>, G::K1F<Sum<long>>>,
                        G::Prod1F<G::M1F<SG::AggregateField<Stats, 1>, G::K1F<std::string>>,
                                  G::M1F<SG::AggregateField<Stats, 2>, G::K1F<List<long>>>>>>);
static_assert(std::is_same_v<SG::AggregateGeneric<Pending>::fields,
                             G::Prod1F<G::M1F<SG::AggregateField<Pending, 0>, G::K1F<Tally>>,
                                       G::Prod1F<G::M1F<SG::AggregateField<Pending, 1>,
                                                        G::K1F<Sum<long>>>,
                                                 G::M1F<SG::AggregateField<Pending, 2>,
                                                        G::K1F<std::string>>>>>);
// Zero fields are reflected as U1F.
static_assert(std::is_same_v<SG::AggregateGeneric<NoFields>::fields, G::U1F>);

// ---------------------------------------------------------------------------
// Field by field

TEST(Gmappend, CombinesEachFieldWithItsOwnMonoidInFieldOrder) {
  struct Case {
    Stats x, y;
    std::string expected;
  };
  // Swapping the operands keeps the sum at 3, but the string and the list follow operand order:
  // "ba" and [2,3,1]. A left operand of 0 "" [] leaves the right one unchanged.
  std::vector<Case> cases = {
      {stats(1, "a", {1}), stats(2, "b", {2, 3}), "3 \"ab\" [1,2,3,]"},
      {stats(2, "b", {2, 3}), stats(1, "a", {1}), "3 \"ba\" [2,3,1,]"},
      {stats(0, "", {}), stats(-5, "xyz", {9}), "-5 \"xyz\" [9,]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(show_stats(*SG::gmappend(c.x, c.y)), c.expected);
    EXPECT_EQ(show_stats(*Data::Semigroup::sappend(c.x, c.y)), c.expected) << "derived <>";
  }
  EXPECT_EQ(show_stats(*SG::gmempty<Stats>()), "0 \"\" []");
  EXPECT_EQ(show_stats(*Data::Monoid::mempty<Stats>()), "0 \"\" []");
}

TEST(Gmappend, AHandDeclaredClassCombinesThroughItsGenericInstance) {
  Account a("ann", Sum<long>{10}), b("bob", Sum<long>{-3});
  // The parameter type long is arbitrary; the round trip must give back ann and 10.
  Account back = *G::to<Account>(G::from<long>(a));
  EXPECT_EQ(back.owner(), "ann");
  EXPECT_EQ(*back.balance().getSum(), 10);
  // The owners are concatenated, "ann" then "bob", and the balances are added, 10 + -3 = 7.
  Account ab = *SG::gmappend(a, b);
  EXPECT_EQ(ab.owner(), "annbob");
  EXPECT_EQ(*ab.balance().getSum(), 7);
  Account none = *SG::gmempty<Account>();
  EXPECT_EQ(none.owner(), "");
  EXPECT_EQ(*none.balance().getSum(), 0);
  EXPECT_EQ(Data::Semigroup::sappend(a, b)->owner(), "annbob") << "derived <>";
}

// U1's combination completes even when both operands are undefined.
TEST(Gmappend, AStructWithoutFieldsIsItsOwnIdentity) {
  (void)*SG::gmappend(NoFields{}, NoFields{});
  (void)*SG::gmempty<NoFields>();
  // U1 looks at neither operand.
  (void)*SG::gmappend(kit::undefined<NoFields>(), kit::undefined<NoFields>());
}

TEST(Gmappend, EveryFieldOfTheWidestAggregateMeetsItsCounterpart) {
  static_assert(SG::AggregateGeneric<Wide>::size == 16);
  std::vector<std::string Wide::*> fields = {
      &Wide::f0, &Wide::f1, &Wide::f2,  &Wide::f3,  &Wide::f4,  &Wide::f5,  &Wide::f6,  &Wide::f7,
      &Wide::f8, &Wide::f9, &Wide::f10, &Wide::f11, &Wide::f12, &Wide::f13, &Wide::f14, &Wide::f15};
  Wide x, y;
  // x gets the letters a to p and y gets the indices 0 to 15, so every result field is unique, for
  // example field 10 is "k10". Any mispairing inside the balanced product would show.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    x.*fields[i] = std::string(1, char('a' + i));
    y.*fields[i] = std::to_string(i);
  }
  Wide r = *SG::gmappend(x, y);
  for (std::size_t i = 0; i < fields.size(); ++i)
    EXPECT_EQ(r.*fields[i], std::string(1, char('a' + i)) + std::to_string(i)) << "field " << i;
  // 4 + 5 = 9 through the single-field representation.
  EXPECT_EQ(*SG::gmappend(Total{Sum<long>{4}}, Total{Sum<long>{5}})->total.getSum(), 9);
}

// ---------------------------------------------------------------------------
// What is demanded

TEST(Demand, AFieldNobodyAsksForIsNeverCombined) {
  Tally::combined = 0;
  // x.label and y.total are undefined. Each may fail only when its own field is read.
  Pending x{Lazy<Tally>(Tally{1}), Sum<long>{2}, kit::undefined<std::string>()};
  Pending y{Lazy<Tally>(Tally{10}), Sum<long>{kit::undefined<long>()}, std::string("b")};
  Lazy<Pending> r = SG::gmappend(x, y);
  EXPECT_EQ(Tally::combined, 0);
  // Forcing r builds Pending with three unforced field cells, so the counter is still zero.
  const Pending& p = *r;  // builds the struct: no field combined yet
  EXPECT_EQ(Tally::combined, 0);
  // The failing combinations fail only when their own field is demanded.
  kit::expect_error([&] { (void)*p.label; }, kit::kUndefined);
  // 2 plus an undefined sum fails only here, on reading the total.
  kit::expect_error([&] { (void)*p.total.getSum(); }, kit::kUndefined);
  // 1 + 10 = 11, and this is the only combination counted.
  EXPECT_EQ(p.tally->n, 11);
  EXPECT_EQ(Tally::combined, 1);
}

TEST(Demand, NothingIsEvaluatedUntilTheResultIsDemandedThenTheLeftOperandFirst) {
  // With both operands bottom, "left" is raised, which shows the left operand is examined first.
  Lazy<Stats> r = SG::gmappend(core::bottom<Stats>("left"), core::bottom<Stats>("right"));
  kit::expect_error([&] { (void)*r; }, "left");
  Lazy<Stats> l = SG::gmappend(stats(1, "a", {}), core::bottom<Stats>("right"));
  kit::expect_error([&] { (void)*l; }, "right");
  // The wrapper defers in the same way: the undefined left operand is raised only when the field
  // is read.
  Lazy<WStats> w = Semigroup<WStats>::sappend(kit::undefined<WStats>(), WStats{stats(1, "", {})});
  kit::expect_error([&] { (void)*WStats(w).getGenericSemigroupMonoid(); }, kit::kUndefined);
}

TEST(Demand, V1FailsOnItsFirstOperandAndU1LooksAtNeither) {
  using Data::Void::Void;
  Lazy<Void> first = core::bottom<Void>("first operand");
  Lazy<Void> second = core::bottom<Void>("second operand");
  Lazy<Void> r = SG::gmappend(first, second);  // nothing raised yet
  kit::expect_error([&] { (void)r.force(); }, "first operand");
  // At the representation itself: the result is the first operand.
  using P = long;
  // Builds a V1 whose cell raises the given message when forced.
  auto v1 = [](const char* m) { return G::V1<P>(core::bottom<G::V1<P>>(m)); };
  // gmappend_ returns the first V1, so forcing it raises "left".
  G::V1<P> g = SG::gmappend_(v1("left"), v1("right"));
  kit::expect_error([&] { (void)g.whnf(); }, "left");
  // U1 looks at neither operand; the fields' empty product holds each field's mempty.
  (void)SG::gmappend_(G::U1<P>(core::bottom<G::U1<P>>("left")), G::U1<P>()).whnf();
  using Fields = SG::AggregateGeneric<Stats>::fields;
  // The empty product of Stats' fields holds each field's mempty; the first one is Sum 0.
  core::App<Fields, P> e = SG::gmempty_<Fields, P>();
  Sum<long> count = e.first().unM1().unK1();
  EXPECT_EQ(*count.getSum(), 0);
}

// ---------------------------------------------------------------------------
// sconcat, mconcat, stimes

TEST(Wrapper, SconcatOfOneElementIsThatElement) {
  Tally::combined = 0;
  using WP = GenericSemigroupMonoid<Pending>;
  WP one{Pending{Lazy<Tally>(Tally{5}), Sum<long>{1}, std::string("x")}};
  // With an empty tail, sconcat returns the single element, and the counter stays at zero.
  Lazy<WP> r = Semigroup<WP>::sconcat(one, List<WP>());
  EXPECT_EQ(WP(r).getGenericSemigroupMonoid()->tally->n, 5);
  EXPECT_EQ(Tally::combined, 0);
  EXPECT_EQ(show_stats(*WStats(Semigroup<WStats>::sconcat(WStats{stats(3, "q", {4})}, List<WStats>()))
                            .getGenericSemigroupMonoid()),
            "3 \"q\" [4,]");
}

TEST(Wrapper, SconcatAndMconcatFoldFromTheRight) {
  std::vector<Lazy<WStats>> ws;
  for (const Stats& s : sample_stats()) ws.emplace_back(WStats{s});
  auto shown = [](const Lazy<WStats>& w) { return show_stats(*WStats(w).getGenericSemigroupMonoid()); };
  EXPECT_EQ(shown(Monoid<WStats>::mconcat(List<WStats>())), show_stats(*SG::gmempty<Stats>()));
  // 0 + 1 - 4 + 7 = 4, "" + "a" + "bc" + "d" = "abcd", and [1] ++ [2,3] ++ [] = [1,2,3].
  EXPECT_EQ(shown(Monoid<WStats>::mconcat(kit::list_of(ws))), "4 \"abcd\" [1,2,3,]");
  // Starting from ws[1] with the tail from index 2 gives the same result, because the skipped
  // first sample is the identity.
  EXPECT_EQ(shown(Semigroup<WStats>::sconcat(ws[1], kit::list_of(ws, 2))), "4 \"abcd\" [1,2,3,]");
}

TEST(Wrapper, StimesMatchesRepeatedCombination) {
  WStats x{stats(2, "ab", {1})};
  // After each loop step, repeated becomes x <> repeated, so at count n it holds n copies of x.
  Lazy<WStats> repeated = x;
  for (long n = 1; n <= 12; ++n) {
    EXPECT_EQ(Laws::describe(*Semigroup<WStats>::stimes(n, x)), Laws::describe(*repeated))
        << "n = " << n;
    repeated = Semigroup<WStats>::sappend(x, repeated);
  }
  // A zero or negative count returns a cell whose error, kStimesMessage, is raised only when
  // forced.
  for (long n : {0L, -3L}) {
    Lazy<WStats> r = Semigroup<WStats>::stimes(n, x);  // nothing raised yet
    kit::expect_error([&] { (void)*r; }, Data::Semigroup::kStimesMessage);
  }
}

TEST(Wrapper, StimesOfALargeCountCombinesLogarithmicallyOften) {
  using WP = GenericSemigroupMonoid<Pending>;
  struct Case {
    long n;
    // Examples: n = 1000 has floor(log2) 9, so at most 18; 2^40 + 3 allows at most 80.
    long most;  // 2 * floor(log2 n)
  };
  for (Case c : {Case{1, 0}, Case{6, 4}, Case{1000, 18}, Case{1L << 20, 40}, Case{(1L << 40) + 3, 80}}) {
    Tally::combined = 0;
    WP x{Pending{Lazy<Tally>(Tally{3}), Sum<long>{1}, std::string()}};
    Lazy<WP> r = Semigroup<WP>::stimes(c.n, x);
    // The sum of n Tally values of 3 each is 3n.
    EXPECT_EQ(WP(r).getGenericSemigroupMonoid()->tally->n, 3 * c.n);
    EXPECT_LE(Tally::combined, c.most) << "n = " << c.n;
  }
}

TEST(Wrapper, MconcatOfALongListDemandsItsNestedFieldsAtTheDefaultStack) {
  using WT = GenericSemigroupMonoid<Total>;
  constexpr long kN = kit::stress(200'000);
  List<WT> ws;
  // Conses kN wrapped single-field Totals. mconcat must reach the sum kN without overflowing the
  // default stack.
  for (long i = 0; i < kN; ++i) ws = List<WT>::cons(Lazy<WT>(WT{Total{Sum<long>{1}}}), ws);
  EXPECT_EQ(*WT(Monoid<WT>::mconcat(ws)).getGenericSemigroupMonoid()->total.getSum(), kN);
}

// ---------------------------------------------------------------------------
// Laws

TEST(Laws, TheWrapperIsAMonoid) {
  std::vector<Lazy<WStats>> ws;
  for (const Stats& s : sample_stats()) ws.emplace_back(WStats{s});
  // The harnesses check associativity and identity over the four wrapped samples.
  Laws::semigroup<WStats>(ws);
  Laws::monoid<WStats>(ws);
}

TEST(Laws, DerivedInstancesAreMonoids) {
  std::vector<Lazy<Stats>> xs;
  for (const Stats& s : sample_stats()) xs.emplace_back(s);
  Laws::semigroup<Stats>(xs);
  Laws::monoid<Stats>(xs);
  // Account("", 0) is the identity sample for the hand-declared instance.
  std::vector<Lazy<Account>> as = {Account("", Sum<long>{0}), Account("a", Sum<long>{2}),
                                   Account("bc", Sum<long>{-1})};
  Laws::semigroup<Account>(as);
  Laws::monoid<Account>(as);
}

}  // namespace
