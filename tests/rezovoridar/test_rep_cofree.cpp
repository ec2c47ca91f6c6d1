// Representable instances of Cofree, ReaderT and TracedT.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Functor/Identity.hpp"
#include "Data/Functor/Rep.hpp"
#include "Data/Functor/Rep/Cofree.hpp"
#include "Data/Functor/Rep/ReaderT.hpp"
#include "Data/Functor/Rep/TracedT.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

namespace kit = ::Test::Kit;

// A table with two positions, false and true, that counts the tables it
// builds and the entries read from it.
struct TwoF;
struct TwoRep {
  core::CellRef at[2];
};
template <class A>
class Two : public core::Data<TwoRep> {
 public:
  using tag = TwoF;
  using elem = A;
  using Data::Data;
  static Two make(core::Lazy<A> f, core::Lazy<A> t) {
    return core::construct<Two>(TwoRep{{std::move(f).take_cell(), std::move(t).take_cell()}});
  }
  core::Lazy<A> get(bool b) const { return core::Lazy<A>(whnf().at[b]); }
};
struct TwoF {
  template <class A>
  using apply = Two<A>;
};

inline int g_tables = 0;
inline int g_reads = 0;

template <>
struct Data::Functor::Functor<TwoF> : FunctorDefaults<TwoF> {
  template <class A, class B>
  static Two<B> fmap(core::Fn<A, B> f, Two<A> x) {
    return Two<B>::make(f.defer(x.get(false)), f.defer(x.get(true)));
  }
};

template <>
struct Data::Functor::Rep::Representable<TwoF> {
  using rep = bool;
  template <class A>
  static Two<A> tabulate(core::Fn<bool, A> h) {
    ++g_tables;
    return Two<A>::make(h.defer(core::Lazy<bool>(false)), h.defer(core::Lazy<bool>(true)));
  }
  template <class A>
  static core::Fn<bool, A> index(Two<A> x) {
    return core::Fn<bool, A>([x](bool b) {
      ++g_reads;
      return x.get(b);
    });
  }
};

namespace {

using core::Fn;
using core::Lazy;
using Control::Comonad::Cofree::Cofree;
using Control::Comonad::Cofree::CofreeF;
using Data::Functor::Identity::IdentityF;
using Data::Functor::Rep::Representable;
using Data::Functor::Rep::Unit;
using Data::Sequence::Seq;
using Path = Seq<bool>;
using Tree = Cofree<TwoF, long>;
using RC = Representable<CofreeF<TwoF>>;

Path path(const std::vector<bool>& steps) {
  Path p;
  for (bool b : steps) p = Data::Sequence::snoc<bool>(p, b);
  return p;
}

// The number a path spells in binary, first step most significant, with a
// leading 1 so that every path has its own number: [] -> 1, [1, 0] -> 6.
long number(const Path& p) {
  long n = 1;
  for (auto it = Data::Sequence::toList(p).begin(); it != std::default_sentinel; ++it) n = 2 * n + ((*it).force() ? 1 : 0);
  return n;
}

void reset() { g_tables = g_reads = 0; }

TEST(RepCofree, IndexAfterTabulateReadsTheFunctionAtThePath) {
  auto calls = std::make_shared<int>(0);
  Fn<Path, long> h([calls](const Path& p) {
    ++*calls;
    return number(p);
  });
  Tree table = RC::tabulate(h);
  auto ix = RC::index(table);
  const std::vector<std::vector<bool>> paths{{}, {false}, {true}, {true, false}, {false, true, true}, {true, true, true, true}};
  for (const auto& steps : paths) EXPECT_EQ(ix(path(steps)), number(path(steps)));
  // Reading again finds the entries already computed: h ran once per path.
  for (const auto& steps : paths) EXPECT_EQ(ix(path(steps)), number(path(steps)));
  EXPECT_EQ(*calls, static_cast<int>(paths.size()));
}

TEST(RepCofree, TheEmptyPathReadsTheLabelOnly) {
  reset();
  Tree cut = Tree::node(5L, kit::undefined<Two<Tree>>());
  EXPECT_EQ(RC::index(cut)(Path()), 5);
  Tree table = RC::tabulate(Fn<Path, long>([](const Path& p) { return static_cast<long>(Data::Sequence::length(p)); }));
  EXPECT_EQ(RC::index(table)(Path()), 0);
  EXPECT_EQ(g_tables, 0) << "the subtree table is not built";
  EXPECT_EQ(g_reads, 0);
  // A path into the cut tree reaches the undefined subtrees.
  EXPECT_THROW(RC::index(cut)(path({true})), core::ProgramError);
}

TEST(RepCofree, APathOfLengthNReadsNTables) {
  Tree table = RC::tabulate(Fn<Path, long>([](const Path& p) { return number(p); }));
  for (int n : {1, 2, 5, 17, 40}) {
    std::vector<bool> steps;
    for (int i = 0; i < n; ++i) steps.push_back(i % 3 == 1);
    Path p = path(steps);
    reset();
    EXPECT_EQ(RC::index(table)(p), n < 62 ? number(p) : 0) << n;
    EXPECT_EQ(g_reads, n);
    EXPECT_LE(g_tables, n) << "one table per level reached, built once";
  }
}

TEST(RepCofree, IndexForcesTheNodeThenThePath) {
  Tree node(core::bottom<Tree>("node"));
  Lazy<Path> no_path = core::bottom<Path>("path");
  kit::expect_error([&] { RC::index(node)(no_path); }, "node");
  kit::expect_error([&] { RC::index(Tree::node(1L, kit::undefined<Two<Tree>>()))(no_path); }, "path");
  // The path's elements are positions of the f-tables: read lazily by them.
  Tree table = RC::tabulate(Fn<Path, long>([](const Path& p) { return static_cast<long>(Data::Sequence::length(p)); }));
  Path bad = Data::Sequence::cons<bool>(kit::undefined<bool>(), Path());
  EXPECT_THROW(RC::index(table)(bad), core::ProgramError);
}

TEST(RepCofree, TabulatingARecursiveFunctionMemoisesIt) {
  // fib over paths of Identity (positions: the unit): the path's length is n.
  using Stream = Cofree<IdentityF, long>;
  using RS = Representable<CofreeF<IdentityF>>;
  using UPath = Seq<Unit>;
  auto calls = std::make_shared<int>(0);
  auto table = std::make_shared<Stream>(Stream::node(0L, kit::undefined<Data::Functor::Identity::Identity<Stream>>()));
  auto at = [table](long n) {
    UPath p;
    for (long i = 0; i < n; ++i) p = Data::Sequence::cons<Unit>(Unit{}, p);
    return RS::index(*table)(p);
  };
  *table = RS::tabulate(Fn<UPath, long>([calls, at](const UPath& p) {
    ++*calls;
    long n = static_cast<long>(Data::Sequence::length(p));
    return n < 2 ? n : at(n - 1) + at(n - 2);
  }));
  EXPECT_EQ(at(40), 102334155);
  EXPECT_EQ(*calls, 41);
  *table = Stream::node(0L, kit::undefined<Data::Functor::Identity::Identity<Stream>>());  // breaks the cycle
}

TEST(RepCofree, AMillionStepPathRunsInConstantStack) {
  constexpr long kSteps = ::Test::Kit::stress(1'000'000);
  using Stream = Cofree<IdentityF, long>;
  using RS = Representable<CofreeF<IdentityF>>;
  using UPath = Seq<Unit>;
  UPath p;
  Lazy<Unit> unit(Unit{});
  for (long i = 0; i < kSteps; ++i) p = Data::Sequence::cons(unit, p);
  {
    // A tabulated table, built as deep as the path reaches (and kept: it is a
    // memo table); the label at the end is h of the whole path.
    Stream table =
        RS::tabulate(Fn<UPath, long>([](const UPath& q) { return static_cast<long>(Data::Sequence::length(q)); }));
    EXPECT_EQ(RS::index(table)(p), kSteps);
  }
  // An unfolded stream: the label at depth n is n.
  Stream nats = Control::Comonad::Cofree::coiter(
      Fn<long, Data::Functor::Identity::Identity<long>>([](const long& n) { return Data::Functor::Identity::identity<long>(n + 1); }),
      Lazy<long>(0L));
  EXPECT_EQ(RS::index(nats)(p), kSteps);
}

// ---------------------------------------------------------------------------
// ReaderT and TracedT

TEST(RepReaderT, IndexAfterTabulate) {
  using RR = Representable<Control::Monad::Trans::Reader::ReaderTF<long, TwoF>>;
  using P = Data::Tuple::Pair<long, bool>;
  auto calls = std::make_shared<int>(0);
  auto r = RR::tabulate(Fn<P, long>([calls](const P& p) {
    ++*calls;
    return p.first().force() * 10 + (p.second().force() ? 1 : 0);
  }));
  EXPECT_EQ(*calls, 0);
  for (long e : {-2L, 0L, 7L})
    for (bool b : {false, true}) EXPECT_EQ(RR::index(r)(Data::Tuple::pair<long, bool>(e, b)), e * 10 + b);
  // The reader of a hand-written value: the m-table it gives at e, read at k.
  Control::Monad::Trans::Reader::ReaderT<long, TwoF, long> hand(
      Fn<long, Two<long>>([](long e) { return Two<long>::make(e, -e); }));
  reset();
  EXPECT_EQ(RR::index(hand)(Data::Tuple::pair<long, bool>(3L, true)), -3);
  EXPECT_EQ(g_reads, 1);
  // index forces the pair; the environment only when the reader demands it.
  EXPECT_THROW(RR::index(hand)(kit::undefined<P>()), core::ProgramError);
  auto constant = Control::Monad::Trans::Reader::ReaderT<long, TwoF, long>(
      core::const_<long>(Lazy<Two<long>>(Two<long>::make(1L, 2L))));
  EXPECT_EQ(RR::index(constant)(Data::Tuple::pair<long, bool>(kit::undefined<long>(), false)), 1);
}

TEST(RepTracedT, IndexAfterTabulate) {
  using Str = std::string;
  using RT = Representable<Control::Comonad::Trans::Traced::TracedTF<Str, TwoF>>;
  using P = Data::Tuple::Pair<Str, bool>;
  auto t = RT::tabulate(Fn<P, Str>([](const P& p) { return p.first().force() + (p.second().force() ? "T" : "F"); }));
  for (const char* m : {"", "ab"})
    for (bool b : {false, true})
      EXPECT_EQ(RT::index(t)(Data::Tuple::pair<Str, bool>(Str(m), b)), Str(m) + (b ? "T" : "F"));
  // The function at position i, applied to m; m is demanded only if it reads it.
  using T = Control::Comonad::Trans::Traced::TracedT<Str, TwoF, long>;
  T hand(Two<Fn<Str, long>>::make(Fn<Str, long>([](const Str& s) { return static_cast<long>(s.size()); }),
                                   Fn<Str, long>([](Lazy<Str>) { return 99L; })));
  reset();
  auto ix = RT::index(hand);
  EXPECT_EQ(ix(Data::Tuple::pair<Str, bool>(Str("abc"), false)), 3);
  EXPECT_EQ(ix(Data::Tuple::pair<Str, bool>(kit::undefined<Str>(), true)), 99);
  EXPECT_EQ(g_reads, 2);
  EXPECT_THROW(ix(kit::undefined<P>()), core::ProgramError);
}

}  // namespace
