/*
 * Checks the persistent double-ended sequence Seq against plain vectors and std::deque. Sequences
 * are built by cons, snoc, fromList and append, flattened with toList and compared with the
 * expected contents, then taken apart with viewl and viewr. Small helpers build and drain
 * sequences, and the TEST cases share no state, so they can run in any order. Further cases check
 * that length, append and fmap never force an element, that old versions survive later edits, and
 * that empty views fail with their messages. The last group checks the Functor, Foldable,
 * Traversable, Eq, Ord and Show instances through the Laws helpers.
 */
#include "Data/Sequence.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "Data/Maybe.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"
#include "Test/Samples.hpp"

namespace Laws = Test::Laws;

namespace Test::Laws {
template <class A>
struct Describe<Data::Sequence::Seq<A>> {
  // Renders a sequence as fromList followed by the description of its element list, the same shape
  // as its Show text.
  static std::string of(const Data::Sequence::Seq<A>& s) {
    return "fromList " + describe(Data::Sequence::toList(s));
  }
};
}  // namespace Test::Laws

namespace {

namespace kit = ::Test::Kit;
using core::Fn;
using core::Lazy;
using Data::List::List;
using namespace Data::Sequence;
using S = Seq<long>;
using Vec = std::vector<long>;

// Flattens through the lazy List into a vector so contents compare with EXPECT_EQ; vec and seq
// undo each other for any contents.
Vec vec(const S& s) { return Data::List::to_vector(toList(s)); }
S seq(const Vec& v) { return fromList(Data::List::from_vector(v)); }

// 0, 1, ..., n-1, built by snoc (or by cons from the back).
S upto(long n, bool by_cons = false) {
  S s;
  if (by_cons) {
    // The post-decrement tests i before lowering it, so for n = 3 the body conses 2, then 1, then
    // 0 onto the front, giving 0, 1, 2; for n = 0 the body never runs.
    for (long i = n; i-- > 0;) s = cons<long>(i, s);
  } else {
    for (long i = 0; i < n; ++i) s = snoc<long>(s, i);
  }
  return s;
}
// Half-open range: iota(2, 5) is {2, 3, 4}, and from >= to gives an empty vector.
Vec iota(long from, long to) {
  Vec v;
  for (long i = from; i < to; ++i) v.push_back(i);
  return v;
}

// Takes every element off the left (or the right), checking the order.
void drain(S s, long n, bool from_left) {
  // s is a copy, so the caller's sequence is untouched; an ASSERT failure returns from this void
  // helper and stops the loop at that step.
  for (long k = 0; k < n; ++k) {
    if (from_left) {
      ViewL<long> v = viewl(s);
      ASSERT_FALSE(v.isEmpty());
      ASSERT_EQ(v.head().force(), k);
      s = v.rest();
    } else {
      ViewR<long> v = viewr(s);
      ASSERT_FALSE(v.isEmpty());
      // From the right, the k-th removal must yield n-1-k: for n = 5 that is 4, 3, 2, 1, 0.
      ASSERT_EQ(v.last().force(), n - 1 - k);
      s = v.rest();
    }
    // The length is checked after every removal, so a rest that loses or duplicates an element is
    // caught at that step.
    ASSERT_EQ(length(s), static_cast<std::size_t>(n - 1 - k));
  }
  // Both views of the drained sequence must be empty, including for n = 0 where the loop never
  // ran.
  EXPECT_TRUE(viewl(s).isEmpty());
  EXPECT_TRUE(viewr(s).isEmpty());
}

TEST(Sequence, BuildsByConsSnocAndFromListAgree) {
  for (long n : {0L, 1L, 2L, 3L, 4L, 5L, 8L, 9L, 27L, 100L, 1000L}) {
    SCOPED_TRACE(n);
    // All three building routes must give 0..n-1 for every size, and length and null must agree
    // with n.
    EXPECT_EQ(vec(upto(n)), iota(0, n));
    EXPECT_EQ(vec(upto(n, true)), iota(0, n));
    EXPECT_EQ(vec(seq(iota(0, n))), iota(0, n));
    EXPECT_EQ(length(upto(n)), static_cast<std::size_t>(n));
    EXPECT_EQ(null(upto(n)), n == 0);
  }
  EXPECT_EQ(vec(singleton<long>(7L)), (Vec{7}));
  EXPECT_TRUE(null(empty<long>()));
}

TEST(Sequence, ViewsFromBothEnds) {
  for (long n : {0L, 1L, 5L, 13L, 200L}) {
    SCOPED_TRACE(n);
    drain(upto(n), n, true);
    drain(upto(n), n, false);
    drain(upto(n, true), n, true);
    drain(upto(n, true), n, false);
  }
  // Views taken alternately from the two ends meet in the middle.
  S s = upto(101);
  // For 101 elements the left takes 51 and the right 50, so the loop ends with lo = 51 and hi =
  // 50, which the final check lo == hi + 1 confirms.
  long lo = 0, hi = 100;
  while (!null(s)) {
    ViewL<long> l = viewl(s);
    EXPECT_EQ(l.head().force(), lo++);
    s = l.rest();
    // With an odd count the last element leaves from the left, so the right view is not taken of
    // an empty sequence.
    if (null(s)) break;
    ViewR<long> r = viewr(s);
    EXPECT_EQ(r.last().force(), hi--);
    s = r.rest();
  }
  EXPECT_EQ(lo, hi + 1);
}

TEST(Sequence, OldVersionsStayValid) {
  // Every version of a sequence, kept while later ones are built from it.
  std::vector<S> versions{S()};
  // When i is divisible by 3, -i is consed on the front, otherwise i is snoced on the back; each
  // new version is built from the one before it.
  for (long i = 0; i < 300; ++i) {
    const S& last = versions.back();
    versions.push_back(i % 3 == 0 ? cons<long>(-i, last) : snoc<long>(last, i));
  }
  Vec expect;
  for (std::size_t i = 0; i < versions.size(); ++i) {
    // Replays the same edits on a vector. Version i is version i-1 with x = i-1 added, so version
    // 4 holds -3, 0, 1, 2.
    if (i > 0) {
      long x = static_cast<long>(i) - 1;
      if (x % 3 == 0) expect.insert(expect.begin(), -x);
      else expect.push_back(x);
    }
    ASSERT_EQ(vec(versions[i]), expect) << "version " << i;
  }

  // One version extended and taken apart many times, each branch on its own.
  S base = upto(1000);
  // Fifty branches grow from the same base. After each one, base must still give 1 as its second
  // element, and the final check reads all 1000 of its elements.
  for (long b = 0; b < 50; ++b) {
    S front = cons<long>(-b, base);
    S back = snoc<long>(base, 1000 + b);
    ASSERT_EQ(viewl(front).head().force(), -b);
    ASSERT_EQ(viewr(back).last().force(), 1000 + b);
    ASSERT_EQ(viewl(viewl(base).rest()).head().force(), 1);
    ASSERT_EQ(length(front), 1001u);
  }
  EXPECT_EQ(vec(base), iota(0, 1000));
}

TEST(Sequence, AppendJoinsEveryShape) {
  // Lengths cover the empty, single and deep trees with every digit size on
  // both sides, and deeper trees.
  const std::vector<long> sizes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 20, 45, 100, 333};
  // 15 sizes on each side give 225 joins; the left part is built by snoc and the right by
  // fromList.
  for (long n : sizes)
    for (long m : sizes) {
      SCOPED_TRACE(std::to_string(n) + " >< " + std::to_string(m));
      S ab = append(upto(n), seq(iota(n, n + m)));
      ASSERT_EQ(vec(ab), iota(0, n + m));
      ASSERT_EQ(length(ab), static_cast<std::size_t>(n + m));
      // Draining from the right checks that the joined sequence also comes apart in order, not
      // only that toList reads it correctly.
      drain(ab, n + m, false);
    }
  // Repeated appends of a sequence to itself.
  S s = upto(3);
  // Doubling twelve times from 3 elements gives 3 * 4096 = 12288 elements, and since upto(3) sums
  // to 3, the total sum is also 3 << 12.
  for (int i = 0; i < 12; ++i) s = append(s, s);
  EXPECT_EQ(length(s), 3u << 12);
  EXPECT_EQ(Data::Foldable::sum(s).force(), 3L << 12);
}

TEST(Sequence, ForEachWhileVisitsInOrderAndStops) {
  for (long n : {0L, 1L, 4L, 9L, 100L, 5000L}) {
    SCOPED_TRACE(n);
    // Each size is built three ways: by snoc, by cons, and by joining two halves (for n = 9 the
    // halves are 0..3 and 4..8).
    for (S s : {upto(n), upto(n, true), append(upto(n / 2), seq(iota(n / 2, n)))}) {
      Vec seen;
      EXPECT_TRUE(for_each_while(s, [&](Lazy<long> x) {
        seen.push_back(x.force());
        return true;
      }));
      EXPECT_EQ(seen, iota(0, n));
    }
  }
  // Stops at the first false; elements after it are not looked at.
  S s = snoc<long>(upto(10), kit::undefined<long>());
  long visited = 0;
  // The predicate returns false at x = 5, the sixth element visited, so visited ends at 6 and the
  // call returns false.
  EXPECT_FALSE(for_each_while(s, [&](Lazy<long> x) { return ++visited, x.force() < 5; }));
  EXPECT_EQ(visited, 6);
}

TEST(Sequence, StructureNeverForcesElements) {
  // s holds undefined, undefined, 3 in that order: the first from cons, the second from singleton,
  // and 3 added by snoc.
  S s = cons<long>(kit::undefined<long>(), snoc<long>(singleton<long>(kit::undefined<long>()), 3L));
  EXPECT_EQ(length(s), 3u);
  EXPECT_EQ(viewr(s).last().force(), 3);
  EXPECT_THROW(viewl(s).head().force(), core::ProgramError);
  // The mapped function fails if called, yet length and append still work, so fmap builds
  // structure without applying it.
  S mapped = Data::Functor::fmap(kit::never<long, long>(), upto(100));
  EXPECT_EQ(length(mapped), 100u);
  EXPECT_EQ(length(append(mapped, s)), 103u);
  EXPECT_THROW(viewl(mapped).head().force(), core::ProgramError);
  // fromList reads the list when the sequence is demanded, not before.
  S later = fromList(List<long>(kit::undefined<List<long>>()));
  EXPECT_THROW(length(later), core::ProgramError);
}

// rest of an empty left view fails with the same message as head, and cons fails at once when its
// sequence is undefined.
TEST(Sequence, FailuresNameTheEmptyView) {
  ::Test::Kit::expect_error([] { viewl(S()).head(); }, "Data.Sequence.ViewL: EmptyL has no element");
  ::Test::Kit::expect_error([] { viewr(S()).last(); }, "Data.Sequence.ViewR: EmptyR has no element");
  ::Test::Kit::expect_error([] { viewl(S()).rest(); }, "Data.Sequence.ViewL: EmptyL has no element");
  // An operation demands its sequence when it is called.
  ::Test::Kit::expect_error([] { cons<long>(1L, S(kit::undefined<S>())); }, kit::kUndefined);
}

TEST(Sequence, LargeBuildAndDrain) {
  // 200,000 elements in through both ends, then taken out through both ends
  // while a few more go in, checked against std::deque.  A deque whose
  // operations were not amortised O(1) would not finish this.
  constexpr long kN = ::Test::Kit::stress(200'000);
  S s;
  std::deque<long> model;
  // Even i go on the back as i and odd i on the front as -i, so the order runs ..., -3, -1, 0, 2,
  // 4, ....
  for (long i = 0; i < kN; ++i) {
    if (i % 2 == 0) {
      s = snoc<long>(s, i);
      model.push_back(i);
    } else {
      s = cons<long>(-i, s);
      model.push_front(-i);
    }
  }
  ASSERT_EQ(length(s), model.size());
  // Every third step takes from the left and the other two from the right. Every seventh step
  // while i < kN adds two elements, so each seven steps remove seven and add at most two, and the
  // loop still ends.
  for (long i = 0; !model.empty(); ++i) {
    if (i % 3 == 0) {
      ViewL<long> v = viewl(s);
      ASSERT_EQ(v.head().force(), model.front());
      model.pop_front();
      s = v.rest();
    } else {
      ViewR<long> v = viewr(s);
      ASSERT_EQ(v.last().force(), model.back());
      model.pop_back();
      s = v.rest();
    }
    if (i % 7 == 0 && i < kN) {
      // i goes on the front and -i on the back in one step, mirrored in the model so the two stay
      // equal.
      s = snoc<long>(cons<long>(i, s), -i);
      model.push_front(i);
      model.push_back(-i);
    }
    ASSERT_EQ(length(s), model.size());
  }
  EXPECT_TRUE(null(s));
}

TEST(Sequence, AMillionElements) {
  constexpr long kN = ::Test::Kit::stress(1'000'000);
  // iterate counts 0, 1, 2, ... and take keeps kN of them, so the sum is kN(kN-1)/2, which is
  // 499999500000 for kN = 1000000.
  S s = fromList(Data::List::take(kN, Data::List::iterate(Fn<long, long>([](const long& x) { return x + 1; }), Lazy<long>(0L))));
  EXPECT_EQ(length(s), static_cast<std::size_t>(kN));
  EXPECT_EQ(Data::Foldable::foldlStrict(core::fn2<long, long, long>([](long a, long b) { return a + b; }),
                                        Lazy<long>(0L), s)
                .force(),
            kN * (kN - 1) / 2);
  S both = append(s, s);
  EXPECT_EQ(length(both), 2u * kN);
  // Dropping the first element leaves the second copy's last value, kN-1, at the right end.
  EXPECT_EQ(viewr(viewl(both).rest()).last().force(), kN - 1);
  S mapped = Data::Functor::fmap([](long x) { return 2 * x; }, both);
  EXPECT_EQ(viewr(mapped).last().force(), 2 * (kN - 1));
  s = S();
  both = S();
  mapped = S();  // releases a million-element tree in a loop
}

// ---------------------------------------------------------------------------
// Instances

TEST(SequenceInstances, FunctorLaws) {
  Fn<long, long> f([](long x) { return x * 3 - 1; });
  Fn<long, long> g([](long x) { return x / 2; });
  Laws::functor<SeqF>(std::vector<S>{S(), upto(1), upto(7), upto(40, true)}, f, g, Lazy<long>(9L));
}

TEST(SequenceInstances, FoldableAndTraversableLaws) {
  // The last sample joins a cons-built 0..8 to a snoc-built 0..3, so its values repeat and its two
  // parts were built differently.
  std::vector<S> samples{S(), upto(1), upto(5), append(upto(9, true), upto(4))};
  Laws::foldable<SeqF>(samples);
  Fn<long, long> f([](long x) { return x * x; });
  Fn<long, List<long>> k([](long x) { return Data::List::from_vector<long>({x, -x}); });
  Laws::traversable<SeqF>(std::vector<S>{S(), upto(1), upto(3)}, f, k);
}

TEST(SequenceInstances, FoldsAreAsLazyAsTheFoldedFunction) {
  namespace Fo = Data::Foldable;
  S s = upto(10);
  EXPECT_EQ(Fo::length(s), 10);
  EXPECT_EQ(Fo::sum(s).force(), 45);
  auto minus = core::fn2<long, long, long>([](long a, long b) { return a - b; });
  // The foldr gives 0-1+2-3+4-5+6-7+8-9 = -5, while the foldl subtracts every element of 0..9 from
  // 0 for -45.
  EXPECT_EQ(Fo::foldr(minus, Lazy<long>(0L), s).force(), -5);   // 0-(1-(2-...))
  EXPECT_EQ(Fo::foldl(minus, Lazy<long>(0L), s).force(), -45);  // ((0-0)-1)-...
  // foldr stops where the folded function stops.
  auto first = core::fn2<long, long, long>([](Lazy<long> a, Lazy<long>) { return a; });
  S with_bottom = snoc<long>(upto(3), kit::undefined<long>());
  // first ignores its second argument, so foldr returns 0 without reaching the undefined fourth
  // element or forcing the undefined seed.
  EXPECT_EQ(Fo::foldr(first, kit::undefined<long>(), with_bottom).force(), 0);
  // length and null read the size: no element is looked at.
  S undefined_elements = cons<long>(kit::undefined<long>(), singleton<long>(kit::undefined<long>()));
  EXPECT_EQ(Fo::length(undefined_elements), 2);
  EXPECT_FALSE(Fo::null(undefined_elements));

  using M = Data::Maybe::Maybe<long>;
  using Data::Maybe::MaybeF;
  // half fails on odd numbers. 2, 4, 8 gives Just 1, 2, 4, while the 3 in 2, 3, 4 makes the whole
  // traversal Nothing.
  Fn<long, M> half([](long x) { return x % 2 == 0 ? Data::Maybe::Just<long>(x / 2) : M(); });
  auto ok = Data::Traversable::traverse<MaybeF>(half, seq({2, 4, 8}));
  ASSERT_TRUE(ok.isJust());
  EXPECT_EQ(vec(S(ok.fromJust())), (Vec{1, 2, 4}));
  EXPECT_TRUE(Data::Traversable::traverse<MaybeF>(half, seq({2, 3, 4})).isNothing());
}

TEST(SequenceInstances, EqOrdShow) {
  // Strictly increasing, each built twice in different ways.
  const std::vector<Vec> contents{{}, {1}, {1, 2}, {1, 2, 3}, {1, 3}, {2}, {2, 0, 0, 0, 0, 0, 0}};
  std::vector<S> xs, ys;
  for (const Vec& v : contents) {
    xs.push_back(seq(v));
    S s;
    // ys builds the same contents by cons from the back, so eq_ord compares equal values that were
    // built differently.
    for (auto it = v.rbegin(); it != v.rend(); ++it) s = cons<long>(*it, s);
    ys.push_back(s);
  }
  Laws::eq_ord(xs, ys);
  // Sequences of equal content compare equal however they were built.
  EXPECT_TRUE(Data::Eq::eq(upto(50), upto(50, true)));
  EXPECT_TRUE(Data::Eq::eq(append(upto(20), seq(iota(20, 50))), upto(50)));
  // Different lengths are unequal without looking at the elements.
  EXPECT_FALSE(Data::Eq::eq(singleton<long>(kit::undefined<long>()), S()));

  Laws::show_read<S>({{seq({1, 2, 3}), "fromList [1,2,3]"}, {S(), "fromList []"}, {seq({-1}), "fromList [-1]"}});
  std::string nested;
  // At precedence 11 the fromList form is wrapped in parentheses.
  Text::Show::showsPrec(11, seq({1}), nested);
  EXPECT_EQ(nested, "(fromList [1])");
  Seq<std::string> words = fromList(Data::List::from_vector<std::string>({"a", "b\"c"}));
  // Strings inside the sequence use the string escapes, so the embedded quote comes back preceded
  // by a backslash.
  EXPECT_EQ(Text::Show::show(words), "fromList [\"a\",\"b\\\"c\"]");
}

}  // namespace
