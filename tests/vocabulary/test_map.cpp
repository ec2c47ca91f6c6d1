// Map: the operations against std::map on random operation sequences (with
// the tree's order and balance checked), persistence of old versions, lazy
// values, the partial functions' failures, a million inserts released in a
// loop, and the class laws.
#include "Data/Map.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"

namespace Test::Laws {
// Lets the law checks describe a Map in failure messages by its Show text.
template <class K, class V>
struct Describe<Data::Map::Map<K, V>> {
  static std::string of(const Data::Map::Map<K, V>& m) { return Text::Show::show(m); }
};
}  // namespace Test::Laws

namespace {

namespace Laws = Test::Laws;
namespace kit = ::Test::Kit;
namespace B = Data::Map::Balanced;
using core::Fn;
using core::Lazy;
using Data::List::List;
using Data::Map::Map;
using Data::Maybe::Maybe;
using M = Map<long, long>;
using Entries = std::vector<std::pair<long, long>>;

// Reads the map in ascending key order, forcing each key and value, so it compares directly with
// the ordered contents of a std::map.
Entries entries(const M& m) {
  Entries out;
  for (auto it = Data::Map::toAscList(m).begin(); it != std::default_sentinel; ++it) {
    Data::Tuple::Pair<long, long> p = *it;
    out.emplace_back(p.first().force(), p.second().force());
  }
  return out;
}
// std::map also iterates in key order, so equal contents give equal vectors.
Entries entries(const std::map<long, long>& m) { return Entries(m.begin(), m.end()); }

// Inserts in the given order; a repeated key ends with its last value.
M from(const Entries& xs) {
  M m;
  for (auto [k, v] : xs) m = Data::Map::insert(k, v, m);
  return m;
}

// Keys strictly ascending, sizes consistent, every node within balance.
// Returns the size.
std::size_t check_tree(const B::Tree<long>& t, const long* lo, const long* hi) {
  // An empty subtree counts zero nodes.
  if (!t) return 0;
  // lo and hi are exclusive bounds inherited from ancestors; null means unbounded on that side.
  if (lo) {
    EXPECT_LT(*lo, t->key);
  }
  if (hi) {
    EXPECT_LT(t->key, *hi);
  }
  // The left subtree must stay below this key, the right subtree above it.
  const std::size_t l = check_tree(t->left, lo, &t->key);
  const std::size_t r = check_tree(t->right, &t->key, hi);
  EXPECT_EQ(t->size, l + r + 1);
  // Balance is checked only when the children hold two or more nodes: a single child beside an
  // empty side (l=1, r=0) would fail 1 <= kDelta*0.
  if (l + r > 1) {
    EXPECT_LE(l, B::kDelta * r) << "at key " << t->key;
    EXPECT_LE(r, B::kDelta * l) << "at key " << t->key;
  }
  return l + r + 1;
}
void check_tree(const M& m) { check_tree(m.tree(), nullptr, nullptr); }

const auto plus = core::fn2<long, long, long>([](long a, long b) { return a + b; });
const auto minus = core::fn2<long, long, long>([](long a, long b) { return a - b; });

TEST(Map, OperationsAgainstStdMap) {
  // A fixed seed makes each run replay the same operation sequence.
  std::mt19937 gen(20261213);
  // Keys in 0..300 make collisions frequent; op 0..9 weights inserts 3 in 10, deletes 2 in 10, and
  // lookups take 9.
  std::uniform_int_distribution<long> key(0, 300), val(-1000, 1000), op(0, 9);
  M m;
  std::map<long, long> model;
  for (int batch = 0; batch < 40; ++batch) {
    for (int i = 0; i < 100; ++i) {
      const long k = key(gen), v = val(gen);
      switch (op(gen)) {
        case 0: case 1: case 2:
          m = Data::Map::insert(k, v, m);
          model[k] = v;
          break;
        case 3:
          // The model shows insertWith passing the new value first: an old 5 with a new 3 becomes
          // 3-5 = -2.
          m = Data::Map::insertWith(minus, k, v, m);
          model[k] = model.count(k) ? v - model[k] : v;
          break;
        case 4: case 5:
          m = Data::Map::delete_(k, m);
          model.erase(k);
          break;
        case 6:
          // Adjusting an absent key leaves both map and model unchanged.
          m = Data::Map::adjust(Fn<long, long>([](long x) { return 2 * x; }), k, m);
          if (model.count(k)) model[k] *= 2;
          break;
        case 7: {
          // alter: absent -> v, present even -> removed, present odd -> +1
          Fn<Maybe<long>, Maybe<long>> f([v](const Maybe<long>& x) {
            if (x.isNothing()) return Data::Maybe::Just<long>(v);
            long y = x.fromJust().force();
            return y % 2 == 0 ? Maybe<long>() : Data::Maybe::Just<long>(y + 1);
          });
          m = Data::Map::alter(f, k, m);
          auto it = model.find(k);
          if (it == model.end()) model[k] = v;
          else if (it->second % 2 == 0) model.erase(it);
          else ++it->second;
          break;
        }
        case 8: {
          // a small map joined from either side
          Entries small{{k, v}, {k + 7, v + 1}, {k + 301, -v}};
          M s = from(small);
          // Even v unions with sums on collision; odd v puts s on the left of the left-biased
          // union, so s's values win.
          if (v % 2 == 0) {
            m = Data::Map::unionWith(plus, m, s);
            for (auto [a, b] : small) model[a] = model.count(a) ? model[a] + b : b;
          } else {
            m = Data::Map::union_(s, m);
            for (auto [a, b] : small) model[a] = b;
          }
          break;
        }
        default: {
          // lookup, member and findWithDefault are each checked against the model, with -1 as the
          // default.
          Maybe<long> got = Data::Map::lookup(k, m);
          auto it = model.find(k);
          ASSERT_EQ(got.isJust(), it != model.end());
          if (it != model.end()) {
            ASSERT_EQ(got.fromJust().force(), it->second);
          }
          ASSERT_EQ(Data::Map::member(k, m), it != model.end());
          ASSERT_EQ(Data::Map::findWithDefault(Lazy<long>(-1L), k, m).force(), it != model.end() ? it->second : -1);
        }
      }
    }
    SCOPED_TRACE(batch);
    // Contents, size, order and balance are compared after every batch of 100 operations.
    ASSERT_EQ(entries(m), entries(model));
    ASSERT_EQ(Data::Map::size(m), model.size());
    check_tree(m);
    if (!model.empty()) {
      // findMin's key and findMax's value must be the model's first key and last value.
      EXPECT_EQ(Data::Map::findMin(m).first().force(), model.begin()->first);
      EXPECT_EQ(Data::Map::findMax(m).second().force(), model.rbegin()->second);
    }
  }
}

TEST(Map, BulkOperations) {
  const M m = from({{5, 50}, {1, 10}, {3, 30}, {4, 40}, {2, 20}});
  EXPECT_EQ(kit::vec(Data::Map::keys(m)), (std::vector<long>{1, 2, 3, 4, 5}));
  EXPECT_EQ(kit::vec(Data::Map::elems(m)), (std::vector<long>{10, 20, 30, 40, 50}));
  EXPECT_EQ(entries(Data::Map::filter(Fn<long, bool>([](long v) { return v % 20 == 0; }), m)),
            (Entries{{2, 20}, {4, 40}}));
  auto keyed = core::fn2<long, long, long>([](long k, long v) { return k * 1000 + v; });
  EXPECT_EQ(entries(Data::Map::mapWithKey(keyed, m)),
            (Entries{{1, 1010}, {2, 2020}, {3, 3030}, {4, 4040}, {5, 5050}}));
  // foldrWithKey f z = f k1 v1 (f k2 v2 (... z)): k - (v - acc) from the right
  Fn<long, Fn<long, Fn<long, long>>> f([](long k) {
    return core::fn2<long, long, long>([k](long v, long acc) { return k - (v - acc); });
  });
  // Each level adds k - v: f 5 50 0 = -45, then f 4 40 (-45) = 4 - 85 = -81 = (4-40) + (5-50).
  EXPECT_EQ(Data::Map::foldrWithKey(f, Lazy<long>(0L), m).force(), (1 - 10) + (2 - 20) + (3 - 30) + (4 - 40) + (5 - 50));
  // fromList: a later pair for a key wins.
  auto pairs = Data::List::from_vector<Data::Tuple::Pair<long, long>>(
      {Data::Tuple::pair<long, long>(2L, 1L), Data::Tuple::pair<long, long>(1L, 5L), Data::Tuple::pair<long, long>(2L, 9L)});
  // Key 2 appears twice; the later value 9 is kept.
  EXPECT_EQ(entries(Data::Map::fromList(pairs)), (Entries{{1, 5}, {2, 9}}));
  EXPECT_EQ(entries(Data::Map::singleton(7L, Lazy<long>(70L))), (Entries{{7, 70}}));
  EXPECT_TRUE(Data::Map::null(Data::Map::empty<long, long>()));
}

TEST(Map, OldVersionsStayUnchanged) {
  std::vector<M> versions{M()};
  for (long i = 0; i < 200; ++i) {
    const M& last = versions.back();
    // Keys (i*37) % 101 revisit earlier keys; every fourth step deletes instead of inserting.
    versions.push_back(i % 4 == 3 ? Data::Map::delete_((i * 37) % 101, last) : Data::Map::insert((i * 37) % 101, i, last));
  }
  std::map<long, long> model;
  for (std::size_t i = 0; i < versions.size(); ++i) {
    // Version i is version i-1 plus step i-1, so the model replays that step before comparing.
    if (i > 0) {
      long j = static_cast<long>(i) - 1;
      if (j % 4 == 3) model.erase((j * 37) % 101);
      else model[(j * 37) % 101] = j;
    }
    ASSERT_EQ(entries(versions[i]), entries(model)) << "version " << i;
  }
  // Deleting an absent key shares the map.
  EXPECT_TRUE(Data::Map::delete_(1000L, versions.back()).same_cell(versions.back()));
}

TEST(Map, ValuesAreLazy) {
  // None of the checks below may force a value or call a function; only keys and structure are
  // read.
  M m = Data::Map::insert(1L, kit::undefined<long>(), from({{2, 20}}));
  m = Data::Map::insertWith(kit::never<long, Fn<long, long>>(), 2L, kit::undefined<long>(), m);
  m = Data::Map::adjust(kit::never<long, long>(), 1L, m);
  M mapped = Data::Functor::fmap(kit::never<long, long>(), m);
  M keyed = Data::Map::mapWithKey(kit::never<long, Fn<long, long>>(), m);
  for (const M& x : {m, mapped, keyed}) {
    EXPECT_EQ(Data::Map::size(x), 2u);
    EXPECT_EQ(kit::vec(Data::Map::keys(x)), (std::vector<long>{1, 2}));
    EXPECT_TRUE(Data::Map::lookup(1L, x).isJust());
    EXPECT_EQ(Data::Foldable::length(x), 2);
    // Key 2 now holds insertWith's undefined value, so forcing it fails.
    EXPECT_THROW(Data::Map::at(x, 2L).force(), core::ProgramError);
  }
  // The values come back as the very cells given.
  Lazy<long> cell = kit::undefined<long>();
  // The value cell passed to insert comes back unchanged.
  EXPECT_TRUE(Data::Map::lookup(3L, Data::Map::insert(3L, cell, m)).fromJust().same_cell(cell));
  // union_ keeps the left value without looking at either.
  EXPECT_TRUE(Data::Map::lookup(1L, Data::Map::union_(Data::Map::singleton(1L, cell), m)).fromJust().same_cell(cell));
  // fromList reads its list when the map is demanded.
  M later = Data::Map::fromList(List<Data::Tuple::Pair<long, long>>(kit::undefined<List<Data::Tuple::Pair<long, long>>>()));
  // Building the map did not fail; asking its size reads the undefined list.
  kit::expect_error([&] { Data::Map::size(later); }, kit::kUndefined);
}

TEST(Map, PartialFunctionsFailWhenDemanded) {
  const M m = from({{1, 10}});
  // at, findMin and findMax return without failing; the error comes only when the result is
  // forced.
  Lazy<long> missing = Data::Map::at(m, 2L);
  Data::Tuple::Pair<long, long> lo = Data::Map::findMin(M()), hi = Data::Map::findMax(M());
  kit::expect_error([&] { missing.force(); }, "Map.!: given key is not an element in the map");
  kit::expect_error([&] { lo.first(); }, "Map.findMin: empty map has no minimal element");
  kit::expect_error([&] { hi.second(); }, "Map.findMax: empty map has no maximal element");
  EXPECT_EQ(Data::Map::at(m, 1L).force(), 10);
}

TEST(Map, AMillionInsertsReleasedInALoop) {
  constexpr long kN = kit::stress(1'000'000);
  M m;
  // Each ascending insert lands at the rightmost spine, so rebalancing happens repeatedly.
  for (long i = 0; i < kN; ++i) m = Data::Map::insert(i, i, m);  // ascending: the most rotations
  EXPECT_EQ(Data::Map::size(m), static_cast<std::size_t>(kN));
  EXPECT_EQ(Data::Map::at(m, 0L).force(), 0);
  // Sum of 0..kN-1.
  EXPECT_EQ(Data::Foldable::foldlStrict(plus, Lazy<long>(0L), m).force(), kN * (kN - 1) / 2);
  // Drops the whole million-node tree at once.
  m = M();
}

// ---------------------------------------------------------------------------
// Instances

std::vector<M> samples() { return {M(), from({{1, 2}}), from({{3, -1}, {1, 4}, {2, 0}}), from({{9, 9}, {0, 1}})}; }

TEST(MapInstances, FunctorFoldableTraversableLaws) {
  using F = Data::Map::MapF<long>;
  Fn<long, long> f([](long x) { return x * 3 - 1; });
  Fn<long, long> g([](long x) { return x / 2; });
  Laws::functor<F>(samples(), f, g, Lazy<long>(9L));
  Laws::foldable<F>(samples());
  // k returns a list, so the traversal law runs in the list applicative.
  Fn<long, List<long>> k([](long x) { return Data::List::from_vector<long>({x, -x}); });
  Laws::traversable<F>(samples(), f, k);
}

TEST(MapInstances, EqOrdShowMonoid) {
  // Strictly increasing in the order of the entries, each built twice.
  const std::vector<Entries> contents{{}, {{1, 1}}, {{1, 1}, {2, 0}}, {{1, 2}}, {{2, 0}}, {{2, 0}, {3, 0}}};
  std::vector<M> xs, ys;
  for (const Entries& e : contents) {
    xs.push_back(from(e));
    ys.push_back(from(Entries(e.rbegin(), e.rend())));
  }
  Laws::eq_ord(xs, ys);

  Map<long, std::string> named = Data::Map::insert(2L, std::string("b"), Data::Map::singleton(1L, Lazy<std::string>(std::string("a"))));
  EXPECT_EQ(Text::Show::show(named), "fromList [(1,\"a\"),(2,\"b\")]");
  EXPECT_EQ(Text::Show::show(M()), "fromList []");
  std::string nested;
  // Precedence 11 is an argument position, so the output gains parentheses.
  Text::Show::showsPrec(11, from({{1, -1}}), nested);
  EXPECT_EQ(nested, "(fromList [(1,-1)])");

  // <> is the left-biased union, mempty its identity.
  using Sg = Data::Semigroup::Semigroup<M>;
  const M a = from({{1, 1}, {2, 2}}), b = from({{2, 20}, {3, 30}});
  // Key 2 keeps a's value 2; with b on the left it would be 20.
  EXPECT_EQ(entries(M(Sg::sappend(a, b))), (Entries{{1, 1}, {2, 2}, {3, 30}}));
  EXPECT_EQ(entries(M(Sg::sappend(b, a))), (Entries{{1, 1}, {2, 20}, {3, 30}}));
  EXPECT_EQ(entries(M(Sg::sappend(Data::Monoid::Monoid<M>::mempty(), a))), entries(a));
}

}  // namespace
