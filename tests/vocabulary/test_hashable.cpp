// Hashable and Hashable1: the classic mixing and default salt (values checked
// against constants computed independently), the sequence and constructor
// schemes, equal values hashing alike, and a long generated list hashed in
// constant memory.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "Core/Fn.hpp"
#include "Core/Lazy.hpp"
#include "Data/Either.hpp"
#include "Data/Hashable.hpp"
#include "Data/List.hpp"
#include "Data/List/NonEmpty.hpp"
#include "Data/Maybe.hpp"
#include "Data/Tuple.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

namespace {

using core::Lazy;
using Data::Hashable::combine;
using Data::Hashable::defaultSalt;
using Data::Hashable::hash;
using Data::Hashable::hashWithSalt;
using Data::List::List;
using Data::Maybe::Maybe;
using ::Test::Kit::list;

namespace H = Data::Hashable;
namespace kit = ::Test::Kit;

TEST(Hashable, MixingAndDefaultSalt) {
  EXPECT_EQ(defaultSalt, -2578643520546668380L);
  struct Case {
    long salt, x, expected;
  };
  const Case cases[] = {
      {0, 5, 5},                 // 0 * p xor 5
      {1, 2, 16777617},          // p xor 2
      {-1, 0, -16777619},        // wraps: (2^64 - 1) * p mod 2^64
      {7, 0, 117443333},         // the hash of an empty sequence under salt 7
  };
  for (const Case& c : cases) {
    EXPECT_EQ(combine(c.salt, c.x), c.expected) << c.salt << " " << c.x;
    EXPECT_EQ(hashWithSalt(c.salt, c.x), c.expected);
  }
  EXPECT_EQ(hash(42L), 42);
  EXPECT_EQ(hash(-3), -3);
  EXPECT_EQ(hash('a'), 97);
  EXPECT_EQ(hash(true), 1);
  EXPECT_EQ(hash(std::monostate{}), 0);
  EXPECT_EQ(hashWithSalt(1, std::monostate{}), 16777619);
}

TEST(Hashable, SequencesFoldElementsThenCount) {
  EXPECT_EQ(hash(std::string("ab")), 7208697694923576013L);
  // A string is hashed as the list of its characters.
  EXPECT_EQ(hash(list<char>({'a', 'b'})), hash(std::string("ab")));
  // Empty sequences of any element type hash alike: only the count is mixed in.
  EXPECT_EQ(hashWithSalt(7, list<long>({})), 117443333);
  EXPECT_EQ(hashWithSalt(7, std::string()), 117443333);
  // Order matters.
  EXPECT_NE(hash(list<long>({1, 2})), hash(list<long>({2, 1})));
  auto ne = Data::List::NonEmpty::fromList(list<long>({1, 2, 3}));
  EXPECT_EQ(hashWithSalt(9, ne), hashWithSalt(hashWithSalt(9, 1L), list<long>({2, 3})));
}

TEST(Hashable, ConstructorsAndFields) {
  using E = Data::Either::Either<long, long>;
  EXPECT_EQ(hash(Maybe<long>(Data::Maybe::Nothing<long>())), 839657738087498284L);
  EXPECT_EQ(hash(Data::Maybe::Just<long>(0)), -8200620343792913541L);
  EXPECT_NE(hash(E(Data::Either::Left<long, long>(1))), hash(E(Data::Either::Right<long, long>(1))));
  EXPECT_EQ(hash(Data::Tuple::pair<long, long>(1, 2)), -7234408896617878315L);
  EXPECT_EQ(hashWithSalt(3, Data::Tuple::triple<long, long, long>(1, 2, 3)),
            hashWithSalt(hashWithSalt(hashWithSalt(3, 1L), 2L), 3L));
}

TEST(Hashable, EqualValuesHashAlike) {
  EXPECT_EQ(hash(0.0), hash(-0.0));
  EXPECT_EQ(hash(1.5), hash(1.5));
  // Two lists built differently but equal.
  auto xs = Data::List::take(3, Data::List::iterate(core::fn([](long x) { return x + 1; }), Lazy<long>(1)));
  EXPECT_EQ(hash(xs), hash(list<long>({1, 2, 3})));
}

TEST(Hashable1, LiftedHashAgreesWithHashable) {
  EXPECT_EQ(H::hashWithSalt1(5, list<long>({4, 5, 6})), hashWithSalt(5, list<long>({4, 5, 6})));
  EXPECT_EQ(H::hashWithSalt1(5, Data::Maybe::Just<long>(4)), hashWithSalt(5, Data::Maybe::Just<long>(4)));
  EXPECT_EQ(H::hashWithSalt1(5, Data::Tuple::pair<long, long>(1, 2)), hashWithSalt(5, Data::Tuple::pair<long, long>(1, 2)));
  using E = Data::Either::Either<long, long>;
  E r = Data::Either::Right<long, long>(8);
  EXPECT_EQ(H::hashWithSalt1(5, r), hashWithSalt(5, r));
  // A custom element hash is used for every element.
  auto constant = core::fn2<long, long, long>([](long s, long) { return s; });
  EXPECT_EQ(H::liftHashWithSalt(constant, 7, list<long>({1, 2})), hashWithSalt(7, 2L));
}

TEST(Hashable, FailingElementFailsTheHash) {
  kit::expect_error([] { return hash(Data::List::cons(kit::undefined<long>(), list<long>({1}))); }, kit::kUndefined);
}

TEST(Hashable, LongGeneratedListInConstantMemory) {
  const long n = kit::stress(1000000);
  auto xs = Data::List::take(n, Data::List::iterate(core::fn([](long x) { return x + 1; }), Lazy<long>(0)));
  long expected = defaultSalt;
  for (long i = 0; i < n; ++i) expected = combine(expected, i);
  EXPECT_EQ(H::Hashable<List<long>>::hashWithSalt(defaultSalt, std::move(xs)), combine(expected, n));
}

}  // namespace
