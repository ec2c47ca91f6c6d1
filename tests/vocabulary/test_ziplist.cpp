// ZipList: the class laws (infinite values compared on a long prefix),
// zipping and choosing over infinite lists, elements never forced by the
// structure, and the zero-cost wrapping; folding, traversing, comparing, and
// the record text form.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Control/Applicative/ZipList.hpp"
#include "Data/List.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"

namespace Laws = Test::Laws;

// The first elements of a ZipList; "..." marks a longer (perhaps infinite)
// list.
template <class A>
struct Test::Laws::Describe<Control::Applicative::ZipList::ZipList<A>> {
  // Describes at most twelve elements, so an infinite ZipList still gives finite text.
  static std::string of(const Control::Applicative::ZipList::ZipList<A>& z) {
    constexpr std::ptrdiff_t kPrefix = 12;
    Data::List::List<A> xs = z.get();
    // Taking thirteen elements decides whether "..." is needed without walking further. naturals
    // gives 13 > 12 and gets the marker. A list of exactly twelve gives 12 and gets none.
    std::string more = Data::List::length(Data::List::take(kPrefix + 1, xs)) > kPrefix ? "..." : "";
    return "ZipList " + describe(Data::List::take(kPrefix, xs)) + more;
  }
};

namespace {

using Control::Applicative::ZipList::ZipList;
using core::Fn;
using core::Lazy;
using Data::List::List;
using Laws::describe;
using Test::Kit::expect_error;
using Test::Kit::kUndefined;
using Test::Kit::never;
using Test::Kit::undefined;

using S = std::string;
using F = Control::Applicative::ZipList::ZipListF;
using Ap = Control::Applicative::Applicative<F>;
using Al = Control::Applicative::Alternative<F>;
namespace L = Data::List;

template <class A>
ZipList<A> zl(std::vector<A> v) {
  return ZipList<A>(L::from_vector(v));
}

const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, long> twice([](const long& x) { return 2 * x; });
const Fn<long, S> text([](const long& x) { return std::to_string(x); });
// plus is curried: plus 3 applied to 4 gives 7.
const Fn<long, Fn<long, long>> plus([](const long& a) {
  return Fn<long, long>([a](const long& b) { return a + b; });
});

// Infinite list 0, 1, 2, … built by repeating inc from 0.
ZipList<long> naturals() { return ZipList<long>(L::iterate<long>(inc, 0L)); }

TEST(ZipListLaws, FunctorApplicativeAlternativeApply) {
  // The samples include an empty list, finite lists and an infinite one, and fs includes an
  // infinite list of twice. The laws are thus checked on zips of every length mix.
  std::vector<ZipList<long>> xs{zl<long>({}), zl<long>({1, 2, 3}), zl<long>({5}), naturals()};
  std::vector<Lazy<long>> as{Lazy<long>(2L)};
  std::vector<ZipList<Fn<long, long>>> fs{zl<Fn<long, long>>({inc, twice}),
                                          ZipList<Fn<long, long>>(L::repeat<Fn<long, long>>(twice))};
  std::vector<ZipList<Fn<long, S>>> gs{zl<Fn<long, S>>({text, text, text})};
  Laws::functor<F>(xs, inc, text, Lazy<long>(7L));
  Laws::applicative<F>(xs, as, fs, gs, inc);
  Laws::apply<F>(xs, fs, gs);
  Laws::alternative<F>(xs);
}

TEST(ZipList, ZipsAndChooses) {
  struct Case {
    const char* name;
    ZipList<long> result;
    const char* text;
  };
  // pure is an infinite repetition. ap stops at the shorter list: inc 10 = 11 and twice 20 = 40.
  // Zipping n with 2n gives 3n. orElse keeps the left list and then continues with the right
  // list's elements past the left's length: [1,2] with [10,20,30,40] gives [1,2,30,40]. seqR and
  // seqL keep one side's elements, cut to the shorter length.
  const Case cases[] = {
      {"pure repeats", Ap::pure(Lazy<long>(4L)), "ZipList [4,4,4,4,4,4,4,4,4,4,4,4]..."},
      {"<*> up to the shorter list", Ap::ap(zl<Fn<long, long>>({inc, twice, inc}), zl<long>({10, 20})),
       "ZipList [11,40]"},
      {"liftA2 of infinite lists", Ap::liftA2(plus, naturals(), Data::Functor::fmap(twice, naturals())),
       "ZipList [0,3,6,9,12,15,18,21,24,27,30,33]..."},
      {"liftA2 with pure", Ap::liftA2(plus, Ap::pure(Lazy<long>(100L)), zl<long>({1, 2})), "ZipList [101,102]"},
      {"<|> continues past the left list", Al::orElse(zl<long>({1, 2}), zl<long>({10, 20, 30, 40})),
       "ZipList [1,2,30,40]"},
      {"<|> with a longer left list", Al::orElse(zl<long>({1, 2, 3}), zl<long>({10})), "ZipList [1,2,3]"},
      {"<|> into an infinite list", Al::orElse(zl<long>({7}), naturals()),
       "ZipList [7,1,2,3,4,5,6,7,8,9,10,11]..."},
      {"*>", Ap::seqR(zl<long>({0, 0}), naturals()), "ZipList [0,1]"},
      {"<*", Ap::seqL(naturals(), zl<long>({0, 0, 0})), "ZipList [0,1,2]"},
  };
  for (const auto& c : cases) EXPECT_EQ(describe(c.result), c.text) << c.name;
}

// ---------------------------------------------------------------------------
// Laziness

TEST(ZipListLaziness, WrappingIsFree) {
  // The list is undefined, so any forcing would fail. Wrapping and unwrapping share the same cell
  // and leave it unevaluated.
  List<long> xs(undefined<List<long>>());
  ZipList<long> z(xs);
  EXPECT_TRUE(z.same_cell(xs));
  EXPECT_TRUE(Control::Applicative::ZipList::getZipList(z).same_cell(xs));
  EXPECT_FALSE(z.evaluated());
}

TEST(ZipListLaziness, ElementsAreNotForced) {
  // Both lists are infinite, and each element is undefined. Each case checks only lengths, so an
  // element forced by the structure would raise an error.
  ZipList<long> holes(L::repeat<long>(undefined<long>()));
  ZipList<Fn<long, long>> bad_fns(L::repeat<Fn<long, long>>(undefined<Fn<long, long>>()));
  struct Case {
    const char* name;
    ZipList<long> result;
    std::ptrdiff_t length;
  };
  const Case cases[] = {
      {"fmap", Data::Functor::fmap(inc, ZipList<long>(L::take(3, holes.get()))), 3},
      {"<*> of undefined functions", Ap::ap(bad_fns, zl<long>({1, 2})), 2},
      {"<*> of undefined arguments", Ap::ap(zl<Fn<long, long>>({inc}), holes), 1},
      {"liftA2", Ap::liftA2(never<long, Fn<long, long>>(), zl<long>({1, 2, 3}), holes), 3},
      {"pure", Ap::pure(undefined<long>()), -1},
      {"<|>", Al::orElse(zl<long>({1}), ZipList<long>(L::take(4, holes.get()))), 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    List<long> xs = c.result.get();
    // A length of -1 marks an infinite result: its first 1000 elements must exist.
    if (c.length >= 0) {
      EXPECT_EQ(L::length(xs), c.length);
    } else {
      EXPECT_EQ(L::length(L::take(1000, xs)), 1000);
    }
  }
}

TEST(ZipListLaziness, OnlyTheNeededSpineIsForced) {
  // bad has an undefined spine. A zip whose left list is empty ends without reading it, while a
  // non-empty left list forces it and fails.
  ZipList<long> bad(undefined<List<long>>());
  // An empty left list ends a zip before the right one is looked at.
  EXPECT_TRUE(Ap::ap(zl<Fn<long, long>>({}), bad).get().null());
  EXPECT_TRUE(Ap::liftA2(plus, zl<long>({}), bad).get().null());
  expect_error([&] { Ap::ap(zl<Fn<long, long>>({inc}), bad).get().null(); }, kUndefined);
  // <|> reaches its right list only after the left one ends.
  List<long> chosen = Al::orElse(zl<long>({1, 2}), bad).get();
  EXPECT_EQ(L::to_vector(L::take(2, chosen)), (std::vector<long>{1, 2}));
  expect_error([&] { L::length(chosen); }, kUndefined);
  EXPECT_EQ(L::to_vector(L::take(3, Al::orElse(naturals(), bad).get())), (std::vector<long>{0, 1, 2}));
  // A right list shorter than the left one is dropped to its end, not beyond.
  List<long> short_right = L::cons<long>(5L, List<long>());
  // Dropping three from the one-element right list stops at its end, so the result has the left
  // list's length 3.
  EXPECT_EQ(L::length(Al::orElse(zl<long>({1, 2, 3}), ZipList<long>(short_right)).get()), 3);
}

// ---------------------------------------------------------------------------
// Folding, traversing, comparing, text

TEST(ZipListClasses, FoldAndTraverseAsTheList) {
  std::vector<ZipList<long>> xs{zl<long>({}), zl<long>({1, 2, 3})};
  // around gives two choices per element, so the traversal through lists yields every combination.
  Fn<long, List<long>> around([](const long& x) { return L::from_vector<long>({x, 10 * x}); });
  Laws::foldable<F>(xs);
  Laws::traversable<F>(xs, inc, around);
  // A right fold stops where its function stops, even on an infinite list.
  Fn<long, Fn<long, long>> first_big([](const long& x) {
    // Elements up to 3 defer to the rest of the fold, and 4 returns itself. The fold therefore
    // ends at 4 on the infinite naturals.
    return Fn<long, long>([x](Lazy<long> rest) { return x > 3 ? Lazy<long>(x) : rest; });
  });
  EXPECT_EQ(*Data::Foldable::foldr(first_big, Lazy<long>(-1L), naturals()), 4);
}

TEST(ZipListClasses, EqOrdShowRead) {
  // Called twice, so eq_ord gets two separately built but equal sets of samples.
  auto build = [] { return std::vector<ZipList<long>>{zl<long>({}), zl<long>({1}), zl<long>({1, 2}), zl<long>({2})}; };
  Laws::eq_ord(build(), build());
  Laws::show_read<ZipList<long>>({{zl<long>({1, 2}), "ZipList {getZipList = [1,2]}"},
                                  {zl<long>({}), "ZipList {getZipList = []}"},
                                  {zl<long>({-1}), "ZipList {getZipList = [-1]}"}});
  // Inside a list, each ZipList keeps its record form, and the string elements are shown quoted.
  Laws::show_read<List<ZipList<S>>>({{L::from_vector<ZipList<S>>({zl<S>({"a"})}), "[ZipList {getZipList = [\"a\"]}]"}});
  std::string as_argument;
  // Precedence 11 is argument position, so the record is wrapped in parentheses.
  Text::Show::showsPrec(11, zl<long>({3}), as_argument);
  EXPECT_EQ(as_argument, "(ZipList {getZipList = [3]})");
  // A record binds tighter than application: it reads as an argument unparenthesised too.
  EXPECT_EQ(Text::Read::Read<ZipList<long>>::readsPrec(11, "ZipList {getZipList = [3]}").size(), 1u);
  // Whitespace is accepted around every token of the record.
  EXPECT_EQ(Text::Read::readsComplete<ZipList<long>>(" ZipList{ getZipList=[ 1 ,2 ] } ").size(), 1u);
  // Rejected: the form without the record, an unclosed brace, a wrong field name and an empty
  // record.
  for (const char* text : {"ZipList [1,2]", "ZipList {getZipList = [1,2]", "ZipList {getList = [1]}", "ZipList {}"}) {
    EXPECT_TRUE(Text::Read::readsComplete<ZipList<long>>(text).empty()) << text;
  }
}

}  // namespace
