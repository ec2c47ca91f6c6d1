/*
 * Checks the Day convolution of two functors: how construction deduces its types, that dap makes
 * one liftA2, and how assoc, disassoc, swapped, intro and elim, and trans1 and trans2 move the
 * stored sides. It also checks the functor, applicative, comonad, ComonadApply, representable and
 * distributive instances, lowering with ComonadTrans, and the Cayley and Dayley conversions.
 * tag100 puts the left value in the hundreds and the right value in the units, so every result
 * shows where its parts came from. table expands a Day of lists into its full grid, and CountedF
 * is an Identity-backed comonad whose extract increments the global g_extracts. The tests that
 * read g_extracts reset it first.
 */
#include "Data/Functor/Day.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Control/Comonad/Cofree.hpp"
#include "Data/List.hpp"
#include "Test/Kit.hpp"
#include "Test/Laws.hpp"

namespace kit = ::Test::Kit;
namespace Laws = ::Test::Laws;

namespace {

using core::Any;
using core::App;
using core::Fn;
using core::Lazy;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
using Data::List::List;
using Data::List::ListF;
using namespace Data::Functor::Day;

using Vec = std::vector<long>;
using kit::list;
using kit::vec;

// λb c → 100 b + c: which element came from which side, in which order.
Fn<long, Fn<long, long>> tag100() {
  // With b = 2 and c = 3 the result is 203, so the left value sits in the hundreds and the right
  // value in the units.
  return core::fn2<long, long, long>([](long b, long c) { return 100 * b + c; });
}

// IdBox lets CountedF's instances name Identity values in their signatures.
template <class A>
using IdBox = Data::Functor::Identity::Identity<A>;

// A comonad whose values are Identity's, with extract counted.
int g_extracts = 0;
// CountedF represents its values as Identity, but it is a distinct tag, so the instances declared
// below replace Identity's and can count calls to extract.
struct CountedF {
  template <class A>
  using apply = Identity<A>;
};

// Lowers a Day of lists to the list of lists  [[k b c | c <- y] | b <- x]:
// the whole Day, not only one product of it.
template <class A>
std::vector<std::vector<A>> table(const Day<ListF, ListF, A>& d) {
  // Builds one row per left element and one column per right element, applying k to b and then to
  // c. For example, left {1, 2} and right {3, 4} with tag100 give {{103, 104}, {203, 204}}.
  std::vector<std::vector<A>> out;
  Fn<Any, Fn<Any, A>> k = d.function();
  for (Lazy<Any> b : d.left()) {
    out.emplace_back();
    for (Lazy<Any> c : d.right()) out.back().push_back(kit::value(detail::apply2(k, b, c)));
  }
  return out;
}

}  // namespace

// fmap is forwarded unchanged to Identity's instance.
template <>
struct Data::Functor::Functor<CountedF> : FunctorDefaults<CountedF> {
  template <class A, class B>
  static IdBox<B> fmap(Fn<A, B> f, IdBox<A> x) {
    return Functor<Data::Functor::Identity::IdentityF>::fmap(std::move(f), std::move(x));
  }
};
// extract increments g_extracts on every call; because the counter is global, a test must reset it
// before counting.
template <>
struct Control::Comonad::Comonad<CountedF> : ComonadDefaults<CountedF> {
  template <class A>
  static Lazy<A> extract(IdBox<A> x) {
    ++g_extracts;
    return x.run();
  }
  // duplicate wraps the box in a second Identity without calling extract, so it does not change
  // g_extracts.
  template <class A>
  static IdBox<IdBox<A>> duplicate(IdBox<A> x) {
    return Data::Functor::Identity::identity(Lazy<IdBox<A>>(x));
  }
};

// Prints the grid from table as bracketed rows with a comma after each element, so failing law
// checks show the whole Day.
template <class A>
struct Test::Laws::Describe<DayNs::Day<Data::List::ListF, Data::List::ListF, A>> {
  static std::string of(const DayNs::Day<Data::List::ListF, Data::List::ListF, A>& d) {
    std::string out;
    for (const auto& row : table(d)) {
      out += "[";
      for (const auto& x : row) out += describe(x) + ",";
      out += "]";
    }
    return out;
  }
};

namespace {

// The functor tags come from the argument types and the result type from k; the string side is
// hidden. 1 and 2 each plus the length 2 of "ab" give rows {3} and {4}.
TEST(Day, ConstructorReadsItsTypesAndStoresItsFieldsUnevaluated) {
  Day d(list({1, 2}), List<std::string>::cons(std::string("ab"), {}),
        core::fn2<long, std::string, long>([](long b, const std::string& s) { return b + static_cast<long>(s.size()); }));
  static_assert(std::is_same_v<decltype(d), Day<ListF, ListF, long>>);
  EXPECT_EQ(table(d), (std::vector<Vec>{{3}, {4}}));
  // Nothing is forced by building, mapping or rearranging.
  Day<ListF, ListF, long> u(kit::undefined<List<long>>(), kit::undefined<List<long>>(),
                            kit::undefined<Fn<long, Fn<long, long>>>());
  // Mapping a Day whose parts are all undefined returns without forcing any of them.
  auto m = Data::Functor::fmap(Fn<long, long>([](long x) { return x; }), u);
  // The undefined map is stored; dap returns a list, and only length forces the map and raises
  // ProgramError.
  List<long> mapped_by_bottom = dap(Data::Functor::fmap(Fn<long, long>(kit::undefined<Fn<long, long>>()), d));
  EXPECT_THROW(Data::List::length(mapped_by_bottom), core::ProgramError);
  // assoc and swapped only rearrange the stored parts, so they succeed even with the undefined m
  // inside.
  auto s = swapped(assoc(Day(list({1}), m, tag100())));
  (void)s;
  // An undefined Day gives undefined results only when they are demanded.
  Day<ListF, ListF, long> bottom(kit::undefined<Day<ListF, ListF, long>>());
  // swapped and dap both succeed on an undefined Day; the error appears only when null inspects
  // the result.
  List<long> r = dap(swapped(bottom));
  EXPECT_THROW(r.null(), core::ProgramError);
}

TEST(Day, DapCallsLiftA2OnceWithTheStoredParts) {
  auto log = core::make_ref<kit::CountLog>();
  auto xs = kit::countings<long>({{1, 2}, {10, 20}}, log);
  // All four pairings of {1, 2} with {10, 20} come from a single liftA2 on the counting functor,
  // with no fmap or ap.
  auto r = dap(Day(xs[0], xs[1], tag100()));
  EXPECT_EQ(vec(r.values()), (Vec{110, 120, 210, 220}));
  EXPECT_EQ(log->liftA2s, 1u);
  EXPECT_EQ(log->fmaps + log->aps, 0u);
  // dap (day u x) = liftA2 id u x
  auto u = List<Fn<long, long>>::cons(Fn<long, long>([](long x) { return x + 1; }),
                                      List<Fn<long, long>>::cons(Fn<long, long>([](long x) { return -x; }), {}));
  // Each function in u is applied to each x in order: +1 gives 6 and 7, and negation gives -5 and
  // -6.
  EXPECT_EQ(vec(dap(day(u, list({5, 6})))), (Vec{6, 7, -5, -6}));
}

TEST(Day, AssocThenDisassocKeepsThePartsInTheirPlaces) {
  auto x = list({1, 2});
  auto y = list({3});
  auto z = list({5, 6});
  auto k2 = tag100();
  // k1 puts x's value in the ten-thousands above the inner pair, whose k2 gives 100c + d. With 1,
  // 3 and 5 the result is 10000 + 305 = 10305.
  auto k1 = core::fn2<long, long, long>([](long b, long cd) { return 10000 * b + cd; });
  auto d = Day(x, Day(y, z, k2), k1);
  // The same_cell checks below show that the round trip returns the original x, y and z cells
  // rather than copies.
  auto back = disassoc(assoc(d));
  EXPECT_TRUE(back.left().same_cell(x));
  // Reads the right side of back as a Day of lists so that its two inner sides can be reached.
  Day<ListF, ListF, Any> inner(back.right());
  EXPECT_TRUE(inner.left().same_cell(y));
  EXPECT_TRUE(inner.right().same_cell(z));
  // The combining functions compute the same at every combination: lower
  // the inner Day with dap, then the outer.
  auto lower = [](auto day3) { return dap(trans2([](auto in) { return dap(in); }, day3)); };
  EXPECT_EQ(vec(lower(back)), vec(lower(d)));
  EXPECT_EQ(vec(lower(d)), (Vec{10305, 10306, 20305, 20306}));
  // assoc alone: the pairs land in the left Day.
  auto a = assoc(d);
  EXPECT_EQ(vec(dap(trans1([](auto in) { return dap(in); }, a))), (Vec{10305, 10306, 20305, 20306}));
}

TEST(Day, SwappedFlipsTheFunctionAndTwiceIsTheSame) {
  auto x = list({1, 2});
  auto y = list({3, 4});
  auto d = Day(x, y, tag100());
  auto once = swapped(d);
  // The sides swap places and k's arguments are flipped, so rows now follow y while each value
  // still reads 100x + y.
  EXPECT_EQ(table(once), (std::vector<Vec>{{103, 203}, {104, 204}}));
  auto twice = swapped(once);
  // Swapping twice returns the original cells, not copies.
  EXPECT_TRUE(twice.left().same_cell(x));
  EXPECT_TRUE(twice.right().same_cell(y));
  EXPECT_EQ(table(twice), table(d));
}

TEST(Day, IdentityIsTheUnit) {
  auto log = core::make_ref<kit::CountLog>();
  auto xs = kit::countings<long>({{1, 2, 3}}, log);
  EXPECT_EQ(vec(elim1(intro1(xs[0])).values()), (Vec{1, 2, 3}));
  EXPECT_EQ(vec(elim2(intro2(xs[0])).values()), (Vec{1, 2, 3}));
  // Across both round trips the counting list receives two fmaps in all.
  EXPECT_EQ(log->fmaps, 2u);
  // elim1 forms k b once, however many elements y has.
  int partial = 0;
  Fn<long, Fn<long, long>> k([&partial](long b) {
    ++partial;
    return Fn<long, long>([b](long c) { return b + c; });
  });
  auto e = elim1(Day(Data::Functor::Identity::identity<long>(10L), list({1, 2, 3}), k));
  EXPECT_EQ(vec(e), (Vec{11, 12, 13}));
  EXPECT_EQ(partial, 1);
  auto e2 = elim2(Day(list({1, 2}), Data::Functor::Identity::identity<long>(5L), tag100()));
  // The right Identity holds 5, so 1 and 2 give 105 and 205.
  EXPECT_EQ(vec(e2), (Vec{105, 205}));
}

TEST(Day, TransformationsReplaceOneSide) {
  auto rest = [](auto xs) { return Data::List::tail(xs); };
  auto d = Day(list({1, 2}), list({3, 4}), tag100());
  // tail drops the left side's first element, leaving only the row for 2.
  EXPECT_EQ(table(trans1(rest, d)), (std::vector<Vec>{{203, 204}}));
  // tail drops the right side's first element, leaving only the column for 4.
  EXPECT_EQ(table(trans2(rest, d)), (std::vector<Vec>{{104}, {204}}));
  // The transformation runs when the side is demanded.
  int calls = 0;
  auto counted = [&calls](auto xs) {
    ++calls;
    return xs;
  };
  auto t = trans1(counted, d);
  // trans1 stores the transformation without calling it.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Data::List::length(dap(t)), 4);
  // Forcing the lowered list calls the transformation exactly once.
  EXPECT_EQ(calls, 1);
}

TEST(Day, FunctorAndApplicativeLaws) {
  // m scales the left value: with m = 10, left 1 and right 3 give 13. One sample has an empty left
  // side.
  auto sample = [](Vec a, Vec b, long m) {
    auto k = core::fn2<long, long, long>([m](long x, long y) { return m * x + y; });
    return Day(Data::List::from_vector(a), Data::List::from_vector(b), k);
  };
  std::vector<Day<ListF, ListF, long>> xs = {sample({1, 2}, {3}, 10), sample({}, {1}, 1), sample({4}, {5, 6}, -1)};
  Fn<long, long> f([](long x) { return 2 * x + 1; });
  Fn<long, long> g([](long x) { return x - 3; });
  Laws::functor<DayF<ListF, ListF>>(xs, f, g, Lazy<long>(9L));
  auto lift = [](Fn<long, long> h, Vec a) {
    // The left value x is added before h runs, and the right value is ignored, so every value in a
    // row is the same function.
    auto k = core::fn2<long, long, Fn<long, long>>(
        [h](long x, long) { return core::compose(h, Fn<long, long>([x](long v) { return v + x; })); });
    return Day(Data::List::from_vector(a), list({0, 1}), k);
  };
  std::vector<Day<ListF, ListF, Fn<long, long>>> fs = {lift(f, {1, 2})};
  std::vector<Day<ListF, ListF, Fn<long, long>>> gs = {lift(g, {0}), lift(f, {})};
  Laws::applicative<DayF<ListF, ListF>>(xs, {Lazy<long>(4L)}, fs, gs, f);
}

TEST(Day, ApplicativePairsSidesWithoutRunningFunctions) {
  using Ap = Control::Applicative::Applicative<DayF<ListF, ListF>>;
  auto d1 = Day(list({1, 2}), list({3}), tag100());
  auto d2 = Day(list({5}), list({7, 8}), tag100());
  auto sum = core::fn2<long, long, long>([](long a, long b) { return 1000 * a + b; });
  // Sides are zipped in F and in G: b1 and b2 from F, c1 and c2 from G.
  EXPECT_EQ(table(Ap::liftA2(sum, d1, d2)), (std::vector<Vec>{{103507, 103508}, {203507, 203508}}));
  // seqR keeps d2's values, 507 and 508, in every row.
  EXPECT_EQ(table(Ap::seqR(d1, d2)), (std::vector<Vec>{{507, 508}, {507, 508}}));
  // seqL keeps d1's value for the row, 103 or 203, in every column.
  EXPECT_EQ(table(Ap::seqL(d1, d2)), (std::vector<Vec>{{103, 103}, {203, 203}}));
  EXPECT_EQ(table(Ap::pure(Lazy<long>(4L))), (std::vector<Vec>{{4}}));
}

TEST(Day, ComonadExtractsEachSideOnce) {
  int ks = 0;
  Fn<long, Fn<long, long>> k = core::fn2<long, long, long>([&ks](long b, long c) {
    ++ks;
    return 100 * b + c;
  });
  using D = Day<CountedF, CountedF, long>;
  D d(Data::Functor::Identity::identity<long>(3L), Data::Functor::Identity::identity<long>(4L), k);
  // g_extracts is global, so it is reset before this count.
  g_extracts = 0;
  using W = Control::Comonad::Comonad<DayF<CountedF, CountedF>>;
  // Each side is extracted once and k runs once: 100·3 + 4 = 304.
  EXPECT_EQ(*W::extract(d), 304);
  EXPECT_EQ(g_extracts, 2);
  EXPECT_EQ(ks, 1);
  // extract . duplicate = id;  extend h: h sees the Day rebuilt around each position.
  EXPECT_EQ(*W::extract(D(W::extract(W::duplicate(d)))), 304);
  Fn<D, long> h([](const D& e) { return *Control::Comonad::Comonad<DayF<CountedF, CountedF>>::extract(e) + 1; });
  // h sees the rebuilt Day and adds 1 to its extract, giving 305.
  EXPECT_EQ(*W::extract(W::extend(h, d)), 305);
}

TEST(Day, ComonadApplyPairsSidesThroughEachSidesApply) {
  using Data::Tuple::PairF;
  using D = DayF<IdentityF, PairF<std::string>>;
  using Ca = Control::Comonad::ComonadApply<D>;
  using W = Control::Comonad::Comonad<D>;
  // k1 gives a function of x: with b = 2 and c = 3, x maps to 230 + x.
  auto k1 = core::fn2<long, long, Fn<long, long>>([](long b, long c) {
    return Fn<long, long>([b, c](long x) { return 100 * b + 10 * c + x; });
  });
  Day d1(Data::Functor::Identity::identity<long>(2L), Data::Tuple::pair<std::string, long>(std::string("ab"), 3L), k1);
  Day d2(Data::Functor::Identity::identity<long>(4L), Data::Tuple::pair<std::string, long>(std::string("cd"), 5L),
         tag100());
  auto r = Ca::capply(d1, d2);
  // d2 extracts to 100·4 + 5 = 405, and d1's function adds 230 to that, giving 635.
  EXPECT_EQ(*W::extract(r), 635);
  // The pair sides were combined with the pair's <@>: their first components joined.
  EXPECT_EQ((*Data::Tuple::Pair<std::string, Any>(r.right()).first()), "abcd");
  EXPECT_EQ(*W::extract(Ca::capplyR(d1, d2)), 405);
  auto l = Ca::capplyL(d1, d2);
  // capplyL keeps d1's function unapplied: at 1 it gives 231.
  EXPECT_EQ((*W::extract(l))(1L), 231);
  EXPECT_EQ((*Data::Tuple::Pair<std::string, Any>(l.right()).first()), "abcd");
}

TEST(Day, LowerExtractsTheLeftSideAtMostOnce) {
  using Control::Comonad::Cofree::Cofree;
  using Tree = Cofree<ListF, long>;
  Tree leaf2 = Tree::node(Lazy<long>(2L), List<Tree>());
  Tree leaf3 = Tree::node(Lazy<long>(3L), List<Tree>());
  Tree tree = Tree::node(Lazy<long>(1L), List<Tree>::cons(leaf2, List<Tree>::cons(leaf3, {})));
  Day<CountedF, Control::Comonad::Cofree::CofreeF<ListF>, long> d(Data::Functor::Identity::identity<long>(10L), tree,
                                                                 tag100());
  // g_extracts is global, so it is reset before lowering.
  g_extracts = 0;
  using T = Control::Comonad::Trans::Class::ComonadTrans<DayT<CountedF>>;
  // lower extracts the left side once and uses its value 10 at every node: 1000 plus the label
  // gives 1001, 1002 and 1003.
  Tree lowered = T::lower(d);
  std::vector<long> labels;
  for (Lazy<long> x : List<long>(Data::Foldable::Foldable<Control::Comonad::Cofree::CofreeF<ListF>>::toList(lowered)))
    labels.push_back(*x);
  EXPECT_EQ(labels, (Vec{1001, 1002, 1003}));
  EXPECT_EQ(g_extracts, 1);
}

TEST(Day, RepresentableTablesArePairsOfPositions) {
  using Data::Function::FnF;
  using R = Data::Functor::Rep::Representable<DayF<FnF<long>, FnF<long>>>;
  using Pos = Data::Tuple::Pair<long, long>;
  Fn<Pos, long> h([](const Pos& p) { return 100 * *p.first() + *p.second(); });
  // A position is a pair, one index for each side; tabulate followed by index at (3, 4) gives back
  // h(3, 4) = 304.
  auto t = R::tabulate(h);
  EXPECT_EQ(R::index(t)(Data::Tuple::pair<long, long>(3L, 4L)), 304);
  // index (Day x y k) (i, j) = k (index x i) (index y j)
  Fn<long, long> x([](long i) { return i * i; });
  Fn<long, long> y([](long j) { return -j; });
  auto d = Day<FnF<long>, FnF<long>, long>(x, y, tag100());
  // x(3) = 9 and y(4) = -4, so the result is 900 - 4 = 896.
  EXPECT_EQ(R::index(d)(Data::Tuple::pair<long, long>(3L, 4L)), 896);
  // A position is looked at only as far as the table needs it.
  auto fst = core::fn2<long, long, long>([](Lazy<long> b, Lazy<long>) { return b; });
  auto first_only = Day<FnF<long>, FnF<long>, long>(x, y, fst);
  // The undefined second index is never forced, so the result is x(3) = 9.
  EXPECT_EQ(R::index(first_only)(Data::Tuple::pair<long, long>(3L, kit::undefined<long>())), 9);
  // Indexing at an undefined position returns a lazy value; the error appears only when it is
  // forced.
  Lazy<long> at_bottom = R::index(first_only).call(kit::undefined<Pos>());
  EXPECT_THROW(*at_bottom, core::ProgramError);
  // distribute a list of tables: one table of lists.
  using Dist = Data::Distributive::Distributive<DayF<FnF<long>, FnF<long>>>;
  auto ds = List<Day<FnF<long>, FnF<long>, long>>::cons(d, List<Day<FnF<long>, FnF<long>, long>>::cons(t, {}));
  auto table = Dist::distribute(ds);
  // At (2, 5), d gives 100·4 - 5 = 395 and t gives 100·2 + 5 = 205, in list order.
  EXPECT_EQ(vec(List<long>(R::index(table).call(Data::Tuple::pair<long, long>(2L, 5L)))), (Vec{395, 205}));
  auto neg = Dist::collect(Fn<long, Day<FnF<long>, FnF<long>, long>>([t](long s) {
                             return Data::Functor::fmap(Fn<long, long>([s](long v) { return s * v; }), t);
                           }),
                           list({1, -1}));
  // collect scales t by each element of {1, -1}, giving 205 and -205 at (2, 5).
  EXPECT_EQ(vec(List<long>(R::index(neg).call(Data::Tuple::pair<long, long>(2L, 5L)))), (Vec{205, -205}));
}

TEST(Day, CayleyAndDayleyCombineTheWrappedArrows) {
  namespace Comp = Data::Profunctor::Composition;
  namespace Cay = Data::Profunctor::Cayley;
  using Data::Profunctor::FnP;
  using Control::Category::FnCat;
  Fn<long, long> inc([](long v) { return v + 1; });
  Fn<long, long> dbl([](long v) { return 2 * v; });
  auto fs = List<Fn<long, long>>::cons(inc, List<Fn<long, long>>::cons(dbl, {}));
  auto gs = List<Fn<long, long>>::cons(dbl, {});
  // cayley: a Day of lists of composites, each rebuilt in the same order
  // (the left arrow runs last).
  auto c = cayley(Comp::procompose<Cay::CayleyP<ListF, FnP>, Cay::CayleyP<ListF, FnP>>(
      Cay::cayley<ListF, FnP>(fs), Cay::cayley<ListF, FnP>(gs)));
  Vec got;
  // Each composite applies a gs arrow first and the matching fs arrow second: inc(dbl 5) = 11 and
  // dbl(dbl 5) = 20.
  for (Lazy<Comp::Procompose<FnP, FnP, long, long>> p : dap(*c.runCayley())) {
    Comp::Procompose<FnP, FnP, long, long> q = p;
    got.push_back(q.left().retype<long, long>()(q.right().retype<long, long>().call(5L)));
  }
  EXPECT_EQ(got, (Vec{11, 20}));
  // dayley: the arrows composed with the category's (.)
  auto d = dayley(Comp::procompose<Cay::CayleyP<ListF, FnCat>, Cay::CayleyP<ListF, FnCat>>(
      Cay::cayley<ListF, FnCat>(fs), Cay::cayley<ListF, FnCat>(gs)));
  got.clear();
  // dayley composes each pair with the category's composition, which gives the same 11 and 20.
  for (Lazy<Fn<long, long>> f : dap(*d.runCayley())) got.push_back((*f)(5L));
  EXPECT_EQ(got, (Vec{11, 20}));
}

TEST(Day, AMillionMapsThenOneLowering) {
  const long n = kit::stress(1'000'000);
  auto log = core::make_ref<kit::CountLog>();
  auto xs = kit::countings<long>({{1}, {2}}, log);
  // tag100(1, 2) = 102, so after n increments the single value is 102 + n.
  Day<kit::CountingF, kit::CountingF, long> d(xs[0], xs[1], tag100());
  Fn<long, long> inc([](long v) { return v + 1; });
  for (long i = 0; i < n; ++i) d = Data::Functor::fmap(inc, d);
  EXPECT_EQ(vec(dap(d).values()), (Vec{102 + n}));
  // The n maps are only stored in the Day, so the counting functors receive one liftA2 and no
  // fmap.
  EXPECT_EQ(log->liftA2s, 1u);
  EXPECT_EQ(log->fmaps, 0u);
}

}  // namespace
