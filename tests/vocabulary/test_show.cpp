// Show: the standard text forms, precedences and escapes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "Core/Stack.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Samples/Nested.hpp"
#include "Text/Show.hpp"

namespace {

using Data::List::from_vector;
using Data::List::List;
using namespace Text::Show;
using Test::Kit::error_message;
using Test::Samples::Nested::Nest;
using Test::Samples::Nested::nested_justs;
using Test::Samples::Nested::nested_lists;
using Test::Samples::Nested::Rose;

// Pairs a produced text with the text it must equal.
struct Case {
  std::string got;
  std::string want;
};

template <class T>
std::string shownAt(int d, const T& x) {
  std::string out;
  showsPrec(d, x, out);
  return out;
}

void expectAll(const std::vector<Case>& cases) {
  // Each failure names its index, so a failing entry in a long list can be found.
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(Show, Integers) {
  constexpr long kMin = std::numeric_limits<long>::min();
  constexpr long kMax = std::numeric_limits<long>::max();
  // A negative number gains parentheses once d exceeds 6, and the most negative long and int print
  // in full.
  expectAll({
      {shownAt(0, 42L), "42"},
      {shownAt(11, 42L), "42"},
      {shownAt(0, -3L), "-3"},
      {shownAt(6, -3L), "-3"},  // a negative literal binds like prefix minus, at 6
      {shownAt(7, -3L), "(-3)"},
      {shownAt(11, -3L), "(-3)"},
      {shownAt(0, 0L), "0"},
      {shownAt(0, kMin), "-9223372036854775808"},
      {shownAt(11, kMin), "(-9223372036854775808)"},
      {shownAt(0, kMax), "9223372036854775807"},
      {shownAt(11, -7), "(-7)"},
      {shownAt(0, std::numeric_limits<int>::min()), "-2147483648"},
  });
}

TEST(Show, Doubles) {
  const double inf = std::numeric_limits<double>::infinity();
  // A finite double prints with a digit after the point or in exponent form, and NaN and the
  // infinities use words. A negative infinity is parenthesised like any other negative number.
  expectAll({
      {shownAt(0, 1.0), "1.0"},
      {shownAt(0, 0.0), "0.0"},
      {shownAt(0, -0.0), "-0.0"},
      {shownAt(0, 0.5), "0.5"},
      {shownAt(0, 0.1), "0.1"},  // fixed from 0.1 ...
      {shownAt(0, 0.01), "1.0e-2"},  // ... exponent below it
      {shownAt(0, 100.0), "100.0"},
      {shownAt(0, 1234567.0), "1234567.0"},  // fixed below 10^7 ...
      {shownAt(0, 1.0e7), "1.0e7"},  // ... exponent from it
      {shownAt(0, 12345678.9), "1.23456789e7"},
      {shownAt(0, 3.25), "3.25"},
      {shownAt(0, 1.5e-300), "1.5e-300"},
      {shownAt(0, 5e-324), "5.0e-324"},
      {shownAt(0, 1.7976931348623157e308), "1.7976931348623157e308"},
      {shownAt(6, -2.5), "-2.5"},
      {shownAt(7, -2.5), "(-2.5)"},
      {shownAt(0, std::nan("")), "NaN"},
      {shownAt(0, inf), "Infinity"},
      {shownAt(0, -inf), "-Infinity"},
      {shownAt(11, -inf), "(-Infinity)"},
  });
}

TEST(Show, AtomsIgnorePrecedence) {
  // Booleans, unit, characters, strings and lists print the same at any precedence. A list element
  // inside the brackets stays unwrapped, so -1 is bare even at 11.
  expectAll({
      {shownAt(11, true), "True"},
      {shownAt(0, false), "False"},
      {shownAt(11, std::monostate{}), "()"},
      {shownAt(11, 'x'), "'x'"},
      {shownAt(11, std::string("s")), "\"s\""},
      {shownAt(11, from_vector<long>({-1})), "[-1]"},
  });
}

TEST(Show, Characters) {
  // Control characters print by name, and high bytes such as 0xe9 and 0xff print as decimal
  // escapes.
  expectAll({
      {show('a'), "'a'"},
      {show(' '), "' '"},
      {show('\''), "'\\''"},
      {show('"'), "'\"'"},  // a double quote needs no escape in a character
      {show('\\'), "'\\\\'"},
      {show('\n'), "'\\n'"},
      {show('\t'), "'\\t'"},
      {show('\a'), "'\\a'"},
      {show('\v'), "'\\v'"},
      {show('\0'), "'\\NUL'"},
      {show('\x01'), "'\\SOH'"},
      {show('\x0e'), "'\\SO'"},
      {show('\x1f'), "'\\US'"},
      {show('\x7f'), "'\\DEL'"},
      {show('\xe9'), "'\\233'"},
      {show('\xff'), "'\\255'"},
  });
}

TEST(Show, Strings) {
  using namespace std::string_literals;
  // Strings escape the double quote and the backslash but not the single quote.
  expectAll({
      {show(""s), "\"\""},
      {show("text"s), "\"text\""},
      {show("say \"hi\""s), "\"say \\\"hi\\\"\""},
      {show("it's"s), "\"it's\""},  // a single quote needs no escape in a string
      {show("a\nb\tc\\"s), "\"a\\nb\\tc\\\\\""},
      {show("\0"s), "\"\\NUL\""},
      // A numeric escape followed by a digit needs the empty escape \&.
      {show("\xe9" "1"s), "\"\\233\\&1\""},
      {show("\xe9" "x"s), "\"\\233x\""},
      {show("\xe9\xe9"s), "\"\\233\\233\""},
      // \SO followed by H would read as \SOH.
      {show("\x0eH"s), "\"\\SO\\&H\""},
      {show("\x0eI"s), "\"\\SOI\""},
      {show("\x01H"s), "\"\\SOHH\""},
      {show("\x7f" "1"s), "\"\\DEL1\""},
  });
}

TEST(Show, Lists) {
  using Data::List::nil;
  const auto ll = from_vector<List<long>>({from_vector<long>({1}), nil<long>(), from_vector<long>({2, -3})});
  // Nested lists use commas with no spaces at every level.
  expectAll({
      {show(nil<long>()), "[]"},
      {show(from_vector<long>({1, -2, 3})), "[1,-2,3]"},
      {show(ll), "[[1],[],[2,-3]]"},
      {show(from_vector<List<List<long>>>({ll, nil<List<long>>()})), "[[[1],[],[2,-3]],[]]"},
      {show(from_vector<bool>({true, false})), "[True,False]"},
      {show(from_vector<std::monostate>({{}, {}})), "[(),()]"},
      {show(from_vector<double>({-0.5, 1e-3})), "[-0.5,1.0e-3]"},
      // A list of characters is a string literal, with the string escapes.
      {show(from_vector<char>({'a', '"', '\'', '\xe9', '7'})), "\"a\\\"'\\233\\&7\""},
      {show(nil<char>()), "\"\""},
      {show(from_vector<List<char>>({from_vector<char>({'a', 'b'}), nil<char>()})), "[\"ab\",\"\"]"},
      {show(from_vector<std::string>({"x", ""})), "[\"x\",\"\"]"},
      {show(from_vector<char>({'a'})), show(std::string("a"))},
  });
}

TEST(Show, ListsForceOnlyWhatIsShown) {
  // Showing an infinite list's prefix is fine; the list itself is never
  // demanded past the taken part.
  auto nats = Data::List::iterate<long>(core::fn([](long x) { return x + 1; }), 0L);
  // take(4) bounds the infinite list, so only four elements are demanded.
  EXPECT_EQ(show(Data::List::take<long>(4, nats)), "[0,1,2,3]");
  // An undefined element is demanded by show and its failure propagates.
  auto bad = Data::List::cons<long>(::Test::Kit::undefined<long>(), Data::List::nil<long>());
  // show forces each element, so the undefined element's ProgramError escapes.
  EXPECT_THROW(show(bad), core::ProgramError);
}

TEST(Show, ConstructorHelpers) {
  auto unary = [](int d, long x) {
    std::string out;
    // showsUnaryWith wraps the whole form only when d is 11 or more: d = 10 gives Just 3, d = 11
    // gives (Just 3).
    showsUnaryWith(showsPrecOf<long>(), "Just", d, x, out);
    return out;
  };
  auto binary = [](int d, long x, const std::string& y) {
    std::string out;
    // Both arguments are shown at 11, so -1 is wrapped and the string is not.
    showsBinaryWith(showsPrecOf<long>(), showsPrecOf<std::string>(), "Pair", d, x, y, out);
    return out;
  };
  expectAll({
      {unary(0, 3), "Just 3"},
      {unary(10, 3), "Just 3"},
      {unary(11, 3), "(Just 3)"},
      {unary(0, -3), "Just (-3)"},  // the argument is shown at 11
      {binary(0, -1, "a"), "Pair (-1) \"a\""},
      {binary(11, 2, ""), "(Pair 2 \"\")"},
  });
}

TEST(Show, Show1ForLists) {
  const auto xs = from_vector<long>({1, -2});
  std::string out;
  showsPrec1(11, xs, out);
  EXPECT_EQ(out, "[1,-2]");

  // liftShowList with a custom element printer: the element form is the
  // caller's, the brackets and commas the class's.
  const auto xss = from_vector<List<long>>({xs, Data::List::nil<long>()});
  auto hexish = [](int, long x, std::string& o) { o += "#" + std::to_string(x); };
  out.clear();
  // The inner lists go through showListOf<long>, not through hexish, so no # marks appear.
  Show1<Data::List::ListF>::liftShowList(hexish, showListOf<long>(), xss, out);
  EXPECT_EQ(out, "[[1,-2],[]]");  // lists use the given list printer, sl
  out.clear();
  // Here the list printer passed in applies hexish to each element, so the elements come out as #1
  // and #-2.
  Show1<Data::List::ListF>::liftShowsPrec(
      hexish, [&](const List<long>& ys, std::string& o) { showListWith<long>([&](long y, std::string& p) { hexish(0, y, p); }, ys, o); },
      0, xs, out);
  EXPECT_EQ(out, "[#1,#-2]");
}

// ---------------------------------------------------------------------------
// A million levels deep, at the default stack

constexpr std::size_t kDeep = ::Test::Kit::stress(1'000'000);

// Concatenates n copies of unit; n = 0 gives an empty string.
std::string repeat(std::string_view unit, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out.append(unit);
  return out;
}

TEST(Show, AMillionLevelsDeep) {
  // nested_lists(kDeep) has kDeep+1 bracket pairs, and nested_justs(kDeep) has kDeep-1
  // parenthesised Just layers around Just Nothing, as in Just (Just Nothing) for 2.
  EXPECT_EQ(show(nested_lists(kDeep)), std::string(kDeep + 1, '[') + std::string(kDeep + 1, ']'));
  EXPECT_EQ(show(nested_justs(kDeep)), repeat("Just (", kDeep - 1) + "Just Nothing" + std::string(kDeep - 1, ')'));
  EXPECT_EQ(shownAt(11, nested_justs(2)), "(Just (Just Nothing))");
}

TEST(Show, PastTheStackLimitShowingFailsWithStackOverflow) {
  const Rose lists = nested_lists(kDeep);
  const Nest justs = nested_justs(kDeep);
  {
    // Inside this scope the stack limit drops to 1 << 20, too little for a million levels, so both
    // shows must fail with the stack overflow message.
    core::ScopedStackLimit limit(std::size_t(1) << 20);
    EXPECT_EQ(error_message([&] { show(lists); }), "stack overflow");
    EXPECT_EQ(error_message([&] { show(justs); }), "stack overflow");
  }
  // After the limit's scope ends, show succeeds again. Each of the kDeep-1 layers adds 6
  // characters for Just ( and 1 for ), and Just Nothing adds 12, giving 7*kDeep + 5.
  EXPECT_EQ(show(justs).size(), 7 * kDeep + 5);
}

}  // namespace
