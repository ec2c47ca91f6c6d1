// HashMap: the operations against std::unordered_map on random operation
// sequences, for ordinary keys and for keys whose hashes collide or differ
// only in their top bits; one trie (and one order) per set of entries;
// persistence, lazy values, a million inserts released in a loop, and the
// class laws.
#include "Data/HashMap.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"

namespace {

// A key whose hash keeps only v mod 8, in the top three bits: keys equal mod
// 8 collide, the others differ only at the last level of the trie.
struct Clash {
  long v;
};

}  // namespace

template <>
struct Data::Eq::Eq<Clash> : EqDefaults<Clash> {
  static bool eq(const Clash& a, const Clash& b) { return a.v == b.v; }
};
template <>
struct Data::Hashable::Hashable<Clash> : HashableDefaults<Clash> {
  static long hash(const Clash& c) { return static_cast<long>(static_cast<unsigned long>(c.v & 7) << 61); }
  static long hashWithSalt(long salt, const Clash& c) { return combine(salt, hash(c)); }
};

namespace Test::Laws {
template <class K, class V>
struct Describe<Data::HashMap::HashMap<K, V>> {
  static std::string of(const Data::HashMap::HashMap<K, V>& m) { return Text::Show::show(m); }
};
}  // namespace Test::Laws

namespace {

namespace Laws = Test::Laws;
namespace kit = ::Test::Kit;
using core::Fn;
using core::Lazy;
using Data::HashMap::HashMap;
using Data::List::List;
using Entries = std::vector<std::pair<long, long>>;
using H = HashMap<long, long>;

long key_of(long k) { return k; }
long key_of(const Clash& k) { return k.v; }

// The entries sorted by key, read through toList.
template <class K>
Entries entries(const HashMap<K, long>& m) {
  Entries out;
  for (auto it = Data::HashMap::toList(m).begin(); it != std::default_sentinel; ++it) {
    Data::Tuple::Pair<K, long> p = *it;
    out.emplace_back(key_of(p.first().force()), p.second().force());
  }
  std::sort(out.begin(), out.end());
  return out;
}
Entries entries(const std::unordered_map<long, long>& m) {
  Entries out(m.begin(), m.end());
  std::sort(out.begin(), out.end());
  return out;
}

const auto minus = core::fn2<long, long, long>([](long a, long b) { return a - b; });

// Random inserts, deletes, unions and lookups, checked against the std map
// after every batch; `key` makes a K from a number.
template <class K, class MakeKey>
void against_std(unsigned seed, long range, MakeKey key) {
  std::mt19937 gen(seed);
  std::uniform_int_distribution<long> pick(0, range), val(-1000, 1000), op(0, 7);
  HashMap<K, long> m;
  std::unordered_map<long, long> model;
  for (int batch = 0; batch < 30; ++batch) {
    for (int i = 0; i < 100; ++i) {
      const long k = pick(gen), v = val(gen);
      switch (op(gen)) {
        case 0: case 1: case 2:
          m = Data::HashMap::insert(key(k), v, m);
          model[k] = v;
          break;
        case 3: case 4:
          m = Data::HashMap::delete_(key(k), m);
          model.erase(k);
          break;
        case 5: {
          HashMap<K, long> s = Data::HashMap::insert(key(k + 1), -v, Data::HashMap::singleton(key(k), Lazy<long>(v)));
          // each union with the small map on either side: the smaller is
          // inserted into the larger, f still sees its arguments in order
          const std::pair<long, long> small[] = {{k, v}, {k + 1, -v}};
          switch ((v % 3 + 3) % 3) {
            case 0:
              m = Data::HashMap::unionWith(minus, m, s);
              for (auto [a, x] : small) model[a] = model.count(a) ? model[a] - x : x;
              break;
            case 1:
              m = Data::HashMap::unionWith(minus, s, m);
              for (auto [a, x] : small) model[a] = model.count(a) ? x - model[a] : x;
              break;
            default:
              m = Data::HashMap::union_(s, m);
              for (auto [a, x] : small) model[a] = x;
          }
          break;
        }
        default: {
          auto got = Data::HashMap::lookup(key(k), m);
          auto it = model.find(k);
          ASSERT_EQ(got.isJust(), it != model.end());
          if (it != model.end()) {
            ASSERT_EQ(got.fromJust().force(), it->second);
          }
          ASSERT_EQ(Data::HashMap::member(key(k), m), it != model.end());
        }
      }
    }
    SCOPED_TRACE(batch);
    ASSERT_EQ(Data::HashMap::size(m), model.size());
    ASSERT_EQ(entries(m), entries(model));
  }
}

TEST(HashMap, OperationsAgainstStdUnorderedMap) {
  against_std<long>(1213, 400, [](long k) { return k; });
  // Wide keys: hashes spread over every level of the trie.
  against_std<long>(77, 1L << 40, [](long k) { return k; });
}

TEST(HashMap, CollidingKeysAgainstStdUnorderedMap) {
  against_std<Clash>(2026, 60, [](long k) { return Clash{k}; });
}

TEST(HashMap, OneTriePerSetOfEntries) {
  // The same entries reached by different histories show in the same order.
  std::vector<long> ks;
  for (long i = 0; i < 300; ++i) ks.push_back((i * 7919) % 1000);
  H up, down, detour;
  for (long k : ks) up = Data::HashMap::insert(k, k, up);
  for (auto it = ks.rbegin(); it != ks.rend(); ++it) down = Data::HashMap::insert(*it, *it, down);
  for (long k = 0; k < 1000; ++k) detour = Data::HashMap::insert(k, k, detour);
  for (long k = 0; k < 1000; ++k)
    if (!Data::HashMap::member(k, up)) detour = Data::HashMap::delete_(k, detour);
  EXPECT_EQ(Text::Show::show(up), Text::Show::show(down));
  EXPECT_EQ(Text::Show::show(up), Text::Show::show(detour));
  // The same with colliding keys: collision nodes and chains of branches.
  auto order = [](const HashMap<Clash, long>& m) {
    std::vector<long> ks;
    for (auto it = Data::HashMap::keys(m).begin(); it != std::default_sentinel; ++it) ks.push_back((*it).force().v);
    return ks;
  };
  HashMap<Clash, long> c_up, c_down, c_detour;
  for (long k = 0; k < 40; ++k) c_up = Data::HashMap::insert(Clash{k}, k, c_up);
  for (long k = 40; k-- > 0;) c_down = Data::HashMap::insert(Clash{k}, k, c_down);
  for (long k = 0; k < 80; ++k) c_detour = Data::HashMap::insert(Clash{79 - k}, k, c_detour);
  for (long k = 40; k < 80; ++k) c_detour = Data::HashMap::delete_(Clash{k}, c_detour);
  EXPECT_EQ(Data::HashMap::size(c_detour), 40u);
  std::vector<long> up_keys = order(c_up), down_keys = order(c_down), detour_keys = order(c_detour);
  // Within a collision node the order is that of insertion: compare as sets
  // per hash class, and the classes' order exactly.
  auto classes = [](std::vector<long> ks) {
    for (long& k : ks) k &= 7;
    return ks;
  };
  EXPECT_EQ(classes(up_keys), classes(down_keys));
  EXPECT_EQ(classes(up_keys), classes(detour_keys));
  // Deleting down to one key leaves a single leaf, as inserting it would.
  HashMap<Clash, long> c;
  for (long k : {1L, 9L, 2L, 17L}) c = Data::HashMap::insert(Clash{k}, k, c);
  for (long k : {9L, 2L, 17L}) c = Data::HashMap::delete_(Clash{k}, c);
  ASSERT_TRUE(c.trie().root);
  EXPECT_EQ(c.trie().root->kind, Data::HashMap::detail::Node<Clash>::Kind::Leaf);
  EXPECT_TRUE(Data::HashMap::null(Data::HashMap::delete_(Clash{1}, c)));
}

TEST(HashMap, OldVersionsStayUnchangedAndValuesLazy) {
  const H base = Data::HashMap::insert(2L, 20L, Data::HashMap::singleton(1L, Lazy<long>(10L)));
  const H more = Data::HashMap::insert(3L, kit::undefined<long>(), base);
  const H fewer = Data::HashMap::delete_(1L, base);
  EXPECT_EQ(entries(base), (Entries{{1, 10}, {2, 20}}));
  EXPECT_EQ(entries(fewer), (Entries{{2, 20}}));
  EXPECT_EQ(Data::HashMap::size(more), 3u);
  EXPECT_TRUE(Data::HashMap::delete_(5L, base).same_cell(base));
  // Values are never forced by the structure.
  H mapped = Data::Functor::fmap(kit::never<long, long>(), more);
  H joined = Data::HashMap::unionWith(kit::never<long, Fn<long, long>>(), more, more);
  for (const H& x : {mapped, joined}) {
    EXPECT_EQ(Data::HashMap::size(x), 3u);
    EXPECT_EQ(Data::Foldable::length(x), 3);
    EXPECT_THROW(Data::HashMap::lookup(1L, x).fromJust().force(), core::ProgramError);
  }
  EXPECT_EQ(kit::vec(Data::HashMap::keys(more)).size(), 3u);
  Fn<long, Fn<long, Fn<long, long>>> count([](long) {
    return Fn<long, Fn<long, long>>([](Lazy<long>) { return Fn<long, long>([](long acc) { return acc + 1; }); });
  });
  EXPECT_EQ(Data::HashMap::foldrWithKey(count, Lazy<long>(0L), more).force(), 3);
  // fromList reads its list when the map is demanded; a later pair wins.
  using P = Data::Tuple::Pair<long, long>;
  H later = Data::HashMap::fromList(List<P>(kit::undefined<List<P>>()));
  kit::expect_error([&] { Data::HashMap::size(later); }, kit::kUndefined);
  auto pairs = Data::List::from_vector<P>({Data::Tuple::pair<long, long>(2L, 1L), Data::Tuple::pair<long, long>(2L, 9L)});
  EXPECT_EQ(entries(Data::HashMap::fromList(pairs)), (Entries{{2, 9}}));
}

TEST(HashMap, AMillionInsertsReleasedInALoop) {
  constexpr long kN = kit::stress(1'000'000);
  H m;
  for (long i = 0; i < kN; ++i) m = Data::HashMap::insert(i, i, m);
  EXPECT_EQ(Data::HashMap::size(m), static_cast<std::size_t>(kN));
  EXPECT_EQ(Data::HashMap::lookup(kN - 1, m).fromJust().force(), kN - 1);
  m = H();
}

// ---------------------------------------------------------------------------
// Instances

H from(const Entries& xs) {
  H m;
  for (auto [k, v] : xs) m = Data::HashMap::insert(k, v, m);
  return m;
}

TEST(HashMapInstances, Laws) {
  using F = Data::HashMap::HashMapF<long>;
  const std::vector<H> samples{H(), from({{1, 2}}), from({{3, -1}, {1, 4}, {2, 0}, {35, 7}})};
  Fn<long, long> f([](long x) { return x * 3 - 1; });
  Fn<long, long> g([](long x) { return x / 2; });
  Laws::functor<F>(samples, f, g, Lazy<long>(9L));
  Laws::foldable<F>(samples);
  Fn<long, List<long>> k([](long x) { return Data::List::from_vector<long>({x, -x}); });
  Laws::traversable<F>(samples, f, k);
}

TEST(HashMapInstances, EqShowMonoid) {
  const H a = from({{1, 1}, {2, 2}}), b = from({{2, 20}, {3, 30}});
  EXPECT_TRUE(Data::Eq::eq(a, from({{2, 2}, {1, 1}})));
  EXPECT_FALSE(Data::Eq::eq(a, from({{1, 1}, {2, 3}})));
  EXPECT_FALSE(Data::Eq::eq(a, from({{1, 1}})));
  EXPECT_FALSE(Data::Eq::eq(a, from({{1, 1}, {3, 2}})));
  // Small integers hash to themselves: the order is theirs.
  EXPECT_EQ(Text::Show::show(from({{2, -2}, {1, 1}})), "fromList [(1,1),(2,-2)]");
  EXPECT_EQ(Text::Show::show(H()), "fromList []");
  std::string nested;
  Text::Show::showsPrec(11, from({{1, 1}}), nested);
  EXPECT_EQ(nested, "(fromList [(1,1)])");
  using Sg = Data::Semigroup::Semigroup<H>;
  EXPECT_EQ(entries(H(Sg::sappend(a, b))), (Entries{{1, 1}, {2, 2}, {3, 30}}));
  EXPECT_EQ(entries(H(Sg::sappend(Data::Monoid::Monoid<H>::mempty(), b))), entries(b));
}

}  // namespace
