// Read: lexemes, precedence and parentheses, no-parse cases, round trips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "Control/Monad/Free.hpp"
#include "Core/Stack.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Data/Tuple.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Samples/Nested.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace {

using Data::List::from_vector;
using Data::List::List;
using Text::Read::Parses;
using Text::Read::read;
using Text::Read::readMaybe;
using Text::Show::show;
using Test::Kit::error_message;
using Test::Kit::expect_error;
using Test::Samples::Nested::depth_of;
using Test::Samples::Nested::Nest;
using Test::Samples::Nested::Rose;

// Opt<A>: shaped like Maybe (a nullary `Empty`, a one-field `Full x`), with
// instances written the way data types' instances are.
template <class A>
struct Opt {
  // Empty when there is no value, Full x otherwise. The defaulted equality lets the tests compare
  // parses directly.
  std::optional<A> v;
  bool operator==(const Opt&) const = default;
};

template <class A>
Opt<A> full(A x) {
  return Opt<A>{std::move(x)};
}

// Two<A, B>: shaped like a pair, "(a,b)": a bracketed form that starts with
// "(", like the parentheses that may surround it.
template <class A, class B>
struct Two {
  A a;
  B b;
  bool operator==(const Two&) const = default;
};

}  // namespace

template <class A, class B>
struct Text::Show::Show<Two<A, B>> : ShowDefaults<Two<A, B>> {
  // A bracketed form needs no parentheses at any precedence, so d is ignored and each field is
  // shown at precedence 0. Two{1, -2} shows as (1,-2).
  static void showsPrec(int, const Two<A, B>& x, std::string& out) {
    out.push_back('(');
    Show<A>::showsPrec(0, x.a, out);
    out.push_back(',');
    Show<B>::showsPrec(0, x.b, out);
    out.push_back(')');
  }
};

template <class A, class B>
struct Text::Read::Read<Two<A, B>> : ReadDefaults<Two<A, B>> {
  static Parses<Two<A, B>> readsPrec(int d, std::string_view s) {
    // parens also accepts the form inside extra parentheses. Because the form itself begins with
    // (, a leading ( may be taken either way, and both readings are kept as parses.
    return parens([](int, std::string_view t) {
      Parses<Two<A, B>> out;
      auto open = expectPunc(t, '(');
      if (!open) return out;
      // Every parse of A followed by a comma is extended by every parse of B followed by ), so an
      // ambiguous field yields one result per combination.
      for (auto& [a, r1] : readPrecOf<A>()(kMinPrec, *open))
        if (auto comma = expectPunc(r1, ','))
          for (auto& [b, r2] : readPrecOf<B>()(kMinPrec, *comma))
            if (auto close = expectPunc(r2, ')')) out.emplace_back(Two<A, B>{a, b}, *close);
      return out;
    })(d, s);
  }
};

template <class A>
struct Text::Show::Show<Opt<A>> : ShowDefaults<Opt<A>> {
  static void showsPrec(int d, const Opt<A>& o, std::string& out) {
    // Empty is nullary and never parenthesised. Full goes through showsUnaryWith with the caller's
    // precedence, which decides its parentheses.
    if (!o.v) out.append("Empty");
    else showsUnaryWith(showsPrecOf<A>(), "Full", d, *o.v, out);
  }
};

template <class A>
struct Text::Read::Read<Opt<A>> : ReadDefaults<Opt<A>> {
  static Parses<Opt<A>> readsPrec(int d, std::string_view s) {
    // Two alternatives whose parses are all kept: the bare word Empty, or Full applied to one
    // field, where readData handles precedence and surrounding parentheses.
    return alt(readNullary("Empty", Opt<A>{}),
               readData(readUnaryWith(readPrecOf<A>(), "Full", [](A x) { return full(std::move(x)); })))(d, s);
  }
};

namespace {

// Values with lists replaced by vectors, for comparison.
template <class T>
T plain(const T& x) {
  // Identity for types that gtest can compare and print. The overloads below replace Two by
  // std::pair and List by std::vector, recursively.
  return x;
}
template <class A, class B>
auto plain(const Two<A, B>& x) {
  // Pairs of plain fields, so Two values compare through std::pair.
  return std::pair(plain(x.a), plain(x.b));
}
template <class A>
auto plain(const List<A>& xs) {
  // The element type is what plain gives for an element, so nested lists become nested vectors.
  std::vector<decltype(plain(std::declval<A>()))> out;
  for (const A& x : Data::List::to_vector(xs)) out.push_back(plain(x));
  return out;
}

template <class T>
std::optional<decltype(plain(std::declval<T>()))> readPlain(std::string_view s) {
  // readMaybe gives nothing on no parse or on more than one complete parse, and so does this
  // function.
  auto x = readMaybe<T>(s);
  if (!x) return std::nullopt;
  return plain(*x);
}

using LL = List<List<long>>;
using VL = std::vector<long>;

// ---------------------------------------------------------------------------
// Lexer

std::vector<std::pair<Text::Read::Kind, std::string>> lexAll(std::string_view s) {
  std::vector<std::pair<Text::Read::Kind, std::string>> out;
  for (;;) {
    // Lexes one lexeme at a time from the rest of the previous one. Text that starts no lexeme is
    // recorded as an End marker and ends the list. A real end of input adds nothing, so white
    // space alone gives an empty list.
    auto l = Text::Read::Lex::lex(s);
    if (!l) {
      out.emplace_back(Text::Read::Kind::End, "<no lexeme>");
      return out;
    }
    if (l->lexeme.kind == Text::Read::Kind::End) return out;
    out.emplace_back(l->lexeme.kind, std::string(l->lexeme.raw));
    s = l->rest;
  }
}

TEST(Lex, Lexemes) {
  using K = Text::Read::Kind;
  using Lexemes = std::vector<std::pair<K, std::string>>;
  struct Case {
    std::string text;
    Lexemes want;
  };
  // A sign is a symbol of its own, not part of the number, and a run of symbol characters such as
  // -- forms one symbol. In 0xg the number stops at 0 because no hex digit follows the x.
  const std::vector<Case> cases = {
      {"Justx", {{K::Ident, "Justx"}}},  // an identifier is one lexeme
      {"Just x", {{K::Ident, "Just"}, {K::Ident, "x"}}},
      {"x'_1 _y", {{K::Ident, "x'_1"}, {K::Ident, "_y"}}},
      {"-3", {{K::Symbol, "-"}, {K::Number, "3"}}},
      {"--3", {{K::Symbol, "--"}, {K::Number, "3"}}},
      {"a->b", {{K::Ident, "a"}, {K::Punc, "->"}, {K::Ident, "b"}}},
      {"<> :: =", {{K::Symbol, "<>"}, {K::Punc, "::"}, {K::Punc, "="}}},
      {"([{,;}])`", {{K::Punc, "("}, {K::Punc, "["}, {K::Punc, "{"}, {K::Punc, ","}, {K::Punc, ";"},
                     {K::Punc, "}"}, {K::Punc, "]"}, {K::Punc, ")"}, {K::Punc, "`"}}},
      {"1.5e-3 2E+4 7e2", {{K::Number, "1.5e-3"}, {K::Number, "2E+4"}, {K::Number, "7e2"}}},
      {"1.", {{K::Number, "1"}, {K::Symbol, "."}}},  // a point needs a digit after it
      {"1.x", {{K::Number, "1"}, {K::Symbol, "."}, {K::Ident, "x"}}},
      {"1e", {{K::Number, "1"}, {K::Ident, "e"}}},  // so does an exponent
      {"1e+", {{K::Number, "1"}, {K::Ident, "e"}, {K::Symbol, "+"}}},
      {"0x1F 0o17 0XaB", {{K::Number, "0x1F"}, {K::Number, "0o17"}, {K::Number, "0XaB"}}},
      {"0xg", {{K::Number, "0"}, {K::Ident, "xg"}}},
      {"'a' '\\'' '\"'", {{K::Char, "'a'"}, {K::Char, "'\\''"}, {K::Char, "'\"'"}}},
      {"\"a b\"\"\"", {{K::String, "\"a b\""}, {K::String, "\"\""}}},
      {" \t\n\r\f\v", {}},
      // Text that starts no lexeme.
      {"\x80", {{K::End, "<no lexeme>"}}},
      {"1 \x01", {{K::Number, "1"}, {K::End, "<no lexeme>"}}},
      {"'a", {{K::End, "<no lexeme>"}}},
      {"''", {{K::End, "<no lexeme>"}}},
      {"'''", {{K::End, "<no lexeme>"}}},
      {"'ab'", {{K::End, "<no lexeme>"}}},
      {"'\\q'", {{K::End, "<no lexeme>"}}},
      {"'\\&'", {{K::End, "<no lexeme>"}}},  // the empty escape is for strings only
      {"\"abc", {{K::End, "<no lexeme>"}}},
      {"\"abc\\\"", {{K::End, "<no lexeme>"}}},
      {"\"a\\", {{K::End, "<no lexeme>"}}},
      {"\"\\256\"", {{K::End, "<no lexeme>"}}},  // characters are bytes
      {"\"\\x\"", {{K::End, "<no lexeme>"}}},
      {"\"a\\  b\\\"", {{K::End, "<no lexeme>"}}},  // a gap holds only white space
      {"\"\\^\"", {{K::End, "<no lexeme>"}}},
      {"\"\\X\"", {{K::End, "<no lexeme>"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(lexAll(c.text), c.want) << c.text;
}

TEST(Lex, EscapesDecode) {
  struct Case {
    std::string literal;
    std::string text;
  };
  using namespace std::string_literals;
  // Each literal's decoded text is compared here, while lexAll compares the raw text. In \SO\&H
  // the \& splits the escape from a following H that would otherwise make \SOH.
  const std::vector<Case> cases = {
      {R"("a\nb\tc\\d\"e\'f")", "a\nb\tc\\d\"e'f"},
      {R"("\a\b\f\r\v")", "\a\b\f\r\v"},
      {R"("\65\x41\o101")", "AAA"},
      {R"("\NUL\SOH\SO\DEL\SP\ESC\US")", "\0\x01\x0e\x7f \x1b\x1f"s},
      {R"("\SOH")", "\x01"},  // the longest name wins
      {R"("\SO\&H")", "\x0eH"},
      {R"("\^@\^A\^Z\^[\^_")", "\0\x01\x1a\x1b\x1f"s},
      {R"("\255\&0\0000065")", "\xff" "0A"},
      {R"("ab\    \cd")", "abcd"},  // a gap
      {"\"a\\\n\t \\b\"", "ab"},
      {R"("\&\&")", ""},
      {"\"raw\ttab\"", "raw\ttab"},
      {"'\\x7F'", "\x7f"},
      {"'\\SP'", " "},
  };
  for (const auto& c : cases) {
    auto l = Text::Read::Lex::lex(c.literal);
    ASSERT_TRUE(l) << c.literal;
    EXPECT_EQ(l->lexeme.text, c.text) << c.literal;
    // The whole literal must be one lexeme, with nothing left over.
    EXPECT_TRUE(l->rest.empty()) << c.literal;
  }
}

TEST(Lex, LexLikeThePrelude) {
  using R = Parses<std::string>;
  // Like the Prelude's lex, the raw lexeme comes back with the rest of the text and leading spaces
  // are dropped. White space alone gives one empty lexeme, and text that starts none gives no
  // parse.
  EXPECT_EQ(Text::Read::lex("  foo bar"), (R{{"foo", " bar"}}));
  EXPECT_EQ(Text::Read::lex("\"a\\\"\" x"), (R{{"\"a\\\"\"", " x"}}));
  EXPECT_EQ(Text::Read::lex("   "), (R{{"", ""}}));
  EXPECT_EQ(Text::Read::lex("\x80"), R{});
}

// ---------------------------------------------------------------------------
// Atoms

// Values read never refer to the text: they are used after it is gone (the
// sanitizer build reports any view kept into the freed input).
TEST(Read, ValuesOutliveTheirText) {
  using Pairs = List<Data::Tuple::Pair<std::string, Data::Maybe::Maybe<long>>>;
  std::optional<Pairs> v;
  {
    std::string text = "[(\"ab\",Just 1),(\"c\",Nothing)]";
    v = readMaybe<Pairs>(text);
    // The buffer is overwritten in place before it is freed, so a view kept into it would show
    // wrong characters even without the sanitizer.
    text.assign(text.size(), 'x');
  }
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(show(*v), "[(\"ab\",Just 1),(\"c\",Nothing)]");
}

TEST(Read, Integers) {
  struct Case {
    std::string text;
    std::optional<long> want;
  };
  // A minus may be separated from its number by spaces but applies only to a literal, so -(3), --3
  // and - -3 fail. -0x8000000000000000 reaches the minimum even though its magnitude is one above
  // the maximum.
  const std::vector<Case> cases = {
      {"42", 42},
      {"  42  ", 42},
      {"-3", -3},
      {"- 3", -3},
      {"(-3)", -3},
      {"((( -3 )))", -3},
      {"0x1F", 31},
      {"0o17", 15},
      {"007", 7},
      {"9223372036854775807", std::numeric_limits<long>::max()},
      {"-9223372036854775808", std::numeric_limits<long>::min()},
      {"-0x8000000000000000", std::numeric_limits<long>::min()},
      // No parse.
      {"9223372036854775808", std::nullopt},  // out of range, not wrapped
      {"-9223372036854775809", std::nullopt},
      {"99999999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"(", std::nullopt},
      {"(3", std::nullopt},
      {"3)", std::nullopt},
      {"((3)", std::nullopt},
      {"3 4", std::nullopt},
      {"3x", std::nullopt},
      {"-(3)", std::nullopt},
      {"--3", std::nullopt},
      {"- -3", std::nullopt},
      {"+3", std::nullopt},
      {"1.5", std::nullopt},
      {"1e3", std::nullopt},
      {"0x", std::nullopt},
      {"x", std::nullopt},
      {"()", std::nullopt},
      {"3\x80", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(readMaybe<long>(c.text), c.want) << c.text;
  // The same bounds hold for int: one past either end fails rather than wrapping.
  EXPECT_EQ(readMaybe<int>("-2147483648"), std::numeric_limits<int>::min());
  EXPECT_EQ(readMaybe<int>("2147483647"), std::numeric_limits<int>::max());
  EXPECT_EQ(readMaybe<int>("2147483648"), std::nullopt);
  EXPECT_EQ(readMaybe<int>("-2147483649"), std::nullopt);
}

TEST(Read, NegativeNumbersAtEveryPrecedence) {
  // As in the standard readers, a negative literal reads at any precedence,
  // though show parenthesises it above 6.
  EXPECT_EQ(Text::Read::readsPrec<long>(11, "-3"), (Parses<long>{{-3, ""}}));
  // So Full's argument may be a bare negative literal.
  EXPECT_EQ(readMaybe<Opt<long>>("Full -3"), full(-3L));
}

TEST(Read, Doubles) {
  struct Case {
    std::string text;
    double want;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Magnitude is what counts: 1e400 overflows to infinity and 1e-400 underflows to zero. 0.(42
  // zeros)1e43 is 10^-43 times 10^43 = 1.0, however many digits come before the 1. 0x10 reads as
  // 16.0.
  const std::vector<Case> cases = {
      {"1.0", 1.0},
      {"3", 3.0},
      {"-2.5", -2.5},
      {"(-2.5)", -2.5},
      {"1.0e-2", 0.01},
      {"1e-2", 0.01},
      {"1.5E+3", 1500.0},
      {"0.1", 0.1},
      {"0x10", 16.0},
      {"Infinity", inf},
      {"-Infinity", -inf},
      {"1e400", inf},
      {"1e999999999999999999999", inf},
      {"1e-400", 0.0},
      {"0." + std::string(42, '0') + "1e43", 1.0},
      {"17976931348623157" + std::string(292, '0') + ".0", 1.7976931348623157e308},
      {"0." + std::string(500, '0') + "1e480", 1e-21},  // many digits, the magnitude decides
      {"4.9406564584124654e-324", 5e-324},
      {"0e999999999", 0.0},
  };
  for (const auto& c : cases) {
    auto got = readMaybe<double>(c.text);
    ASSERT_TRUE(got) << c.text;
    EXPECT_EQ(*got, c.want) << c.text;
  }
  // NaN equals nothing and -0.0 equals 0.0, so these two are checked by class and by sign bit
  // instead.
  EXPECT_TRUE(std::isnan(read<double>("NaN")));
  EXPECT_TRUE(std::signbit(read<double>("-0.0")));
  // A point or an exponent needs digits on both sides, Infinity is case sensitive, and trailing
  // text fails.
  for (std::string bad : {"", "1.", ".5", "1e", "NaNx", "infinity", "- Infinity x", "1.0.0"})
    EXPECT_EQ(readMaybe<double>(bad), std::nullopt) << bad;
}

TEST(Read, BoolsUnitsChars) {
  EXPECT_EQ(readMaybe<bool>("True"), true);
  EXPECT_EQ(readMaybe<bool>(" ( False ) "), false);
  // Constructor names are case sensitive and must be whole identifiers. A number is not a Bool.
  for (std::string bad : {"true", "Truex", "True False", "(True", "T rue", "1"})
    EXPECT_EQ(readMaybe<bool>(bad), std::nullopt) << bad;

  EXPECT_TRUE(readMaybe<std::monostate>("()"));
  // The unit () may sit inside any number of balanced parentheses, with spaces.
  EXPECT_TRUE(readMaybe<std::monostate>(" ( ( ) ) "));
  for (std::string bad : {"", "(", "(()", "())", "( ) )", "[]"})
    EXPECT_FALSE(readMaybe<std::monostate>(bad)) << bad;

  struct Case {
    std::string text;
    std::optional<char> want;
  };
  // Escapes in a char literal are bytes, so \256 is out of range. A string literal is not a char.
  const std::vector<Case> chars = {
      {"'a'", 'a'},      {"'\\''", '\''},   {"'\"'", '"'},      {"'\\n'", '\n'},
      {"('x')", 'x'},    {"'\\SOH'", '\x01'}, {"'\\^A'", '\x01'}, {"'\\x41'", 'A'},
      {"'\\255'", '\xff'}, {"'\\DEL'", '\x7f'}, {"'\\256'", std::nullopt}, {"'a'b", std::nullopt},
      {"\"a\"", std::nullopt}, {"a", std::nullopt},
  };
  for (const auto& c : chars) EXPECT_EQ(readMaybe<char>(c.text), c.want) << c.text;
}

TEST(Read, Strings) {
  struct Case {
    std::string text;
    std::optional<std::string> want;
  };
  using namespace std::string_literals;
  const std::vector<Case> cases = {
      {"\"\"", ""},
      {"\"abc\"", "abc"},
      {" ( \"abc\" ) ", "abc"},
      {"\"say \\\"hi\\\"\"", "say \"hi\""},
      {"\"\\233\\&1\"", "\xe9" "1"},
      {"\"\\SO\\&H\"", "\x0eH"},
      {"['a','b']", "ab"},  // a string is a list of characters
      {"[ ( 'a' ) ]", "a"},
      {"[]", ""},
      {"\"a\" \"b\"", std::nullopt},
      {"\"abc", std::nullopt},
      {"['a',]", std::nullopt},
      {"['a', \"b\"]", std::nullopt},
      {"abc", std::nullopt},
  };
  for (const auto& c : cases) {
    // A string and a List<char> accept exactly the same texts, including list syntax of chars.
    EXPECT_EQ(readMaybe<std::string>(c.text), c.want) << c.text;
    std::optional<std::string> asList;
    if (auto xs = readPlain<List<char>>(c.text)) asList.emplace(xs->begin(), xs->end());
    EXPECT_EQ(asList, c.want) << c.text;
  }
}

// ---------------------------------------------------------------------------
// Lists

TEST(Read, Lists) {
  struct Case {
    std::string text;
    std::optional<std::vector<VL>> want;
  };
  const std::vector<Case> cases = {
      {"[]", std::vector<VL>{}},
      {"[[1,2],[],[-3]]", std::vector<VL>{{1, 2}, {}, {-3}}},
      {" [ [ 1 , 2 ] , [ ] ] ", std::vector<VL>{{1, 2}, {}}},
      {"([([1]),(([]))])", std::vector<VL>{{1}, {}}},
      {"[[(1),((-2))]]", std::vector<VL>{{1, -2}}},
      // No parse: truncated, unbalanced, trailing garbage, wrong separators.
      {"[", std::nullopt},
      {"[[1]", std::nullopt},
      {"[[1],", std::nullopt},
      {"[[1],]", std::nullopt},
      {"[,[1]]", std::nullopt},
      {"[[1][2]]", std::nullopt},
      {"[[1]]]", std::nullopt},
      {"[[1;2]]", std::nullopt},
      {"[[1,2)]", std::nullopt},
      {"([[1]]", std::nullopt},
      {"[[1]])", std::nullopt},
      {"[[1]] x", std::nullopt},
      {"[1]", std::nullopt},  // an element of the wrong type
      {"[[x]]", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(readPlain<LL>(c.text), c.want) << c.text;
}

TEST(Read, Read1ForLists) {
  using Data::List::ListF;
  using R1 = Text::Read::Read1<ListF>;
  auto plainParses = [](const auto& parses) {
    // Values go through plain and rests become std::string, so whole lists of parses compare with
    // ==.
    std::vector<std::pair<decltype(plain(parses[0].first)), std::string>> out;
    for (const auto& [x, rest] : parses) out.emplace_back(plain(x), std::string(rest));
    return out;
  };
  using P1 = std::vector<std::pair<VL, std::string>>;
  using P2 = std::vector<std::pair<std::vector<VL>, std::string>>;
  // List syntax is bracketed, so it reads at 11 without parentheses and leaves the unread rest
  // after it.
  EXPECT_EQ(plainParses(Text::Read::readsPrec1<ListF, long>(11, "[1,-2] x")), (P1{{{1, -2}, " x"}}));

  auto rp = Text::Read::readPrecOf<long>();
  auto rl = Text::Read::readListOf<long>();
  EXPECT_EQ(plainParses(R1::liftReadList<long>(rp, rl, "[[1],[]]")), (P2{{{{1}, {}}, ""}}));
  // Adapts readList to the precedence-taking shape. The precedence is ignored, since a list needs
  // no parentheses.
  auto rlPrec = [](int, std::string_view s) { return Text::Read::Read<long>::readList(s); };
  // At 11 the list may still be wrapped in parentheses.
  EXPECT_EQ(plainParses(R1::liftReadPrec<long>(rp, rlPrec)(11, "([2])")), (P1{{{2}, ""}}));
  EXPECT_EQ(plainParses(R1::liftReadListPrec<long>(rp, rlPrec)(11, "[[3]]")), (P2{{{{3}}, ""}}));
}

// ---------------------------------------------------------------------------
// Precedence and parentheses

TEST(Read, ConstructorPrecedence) {
  using O = Opt<long>;
  using OO = Opt<Opt<long>>;
  struct Case {
    int d;
    std::string text;
    std::optional<O> want;
  };
  const std::vector<Case> cases = {
      {0, "Full 3", full(3L)},
      {10, "Full 3", full(3L)},
      {11, "Full 3", std::nullopt},  // an application needs parentheses above 10
      {11, "(Full 3)", full(3L)},
      {11, "((Full 3))", full(3L)},
      {0, "((((Full 3))))", full(3L)},
      {0, "Full (-3)", full(-3L)},
      {0, "Full(3)", full(3L)},
      {0, "( Full ( ( 3 ) ) )", full(3L)},
      {11, "Empty", O{}},  // a nullary constructor needs none
      {11, "((Empty))", O{}},
      // No parse.
      {0, "Full", std::nullopt},
      {0, "Fullx 3", std::nullopt},
      {0, "Full3", std::nullopt},
      {0, "full 3", std::nullopt},
      {0, "Empty 3", std::nullopt},
      {0, "(Full 3", std::nullopt},
      {0, "Full 3)", std::nullopt},
      {0, "Full (3", std::nullopt},
      {0, "Full 3 4", std::nullopt},
      {0, "Full Empty", std::nullopt},
  };
  for (const auto& c : cases) {
    std::optional<O> got;
    // Only a parse that leaves nothing but spaces counts. A case with no such parse expects no
    // value.
    for (auto& [x, rest] : Text::Read::readsPrec<O>(c.d, c.text))
      if (Text::Read::Lex::skipSpaces(rest).empty()) got = x;
    EXPECT_EQ(got, c.want) << c.d << ": " << c.text;
  }

  EXPECT_EQ(readMaybe<OO>("Full (Full 3)"), OO{full(3L)});
  EXPECT_EQ(readMaybe<OO>("Full Empty"), OO{O{}});
  EXPECT_EQ(readMaybe<OO>("(Full ((Full (-3))))"), OO{full(-3L)});
  // Without parentheses the inner Full 3 would be an application in argument position, and there
  // it needs them.
  EXPECT_EQ(readMaybe<OO>("Full Full 3"), std::nullopt);
  EXPECT_EQ(readPlain<List<O>>("[Full 1,Empty,(Full (-2))]"), (std::vector<O>{full(1L), O{}, full(-2L)}));
}

TEST(Read, PrecStepReset) {
  // A parser that reports the precedence it was run at.
  auto seen = [](int d, std::string_view s) { return Parses<int>{{d, s}}; };
  using P = Parses<int>;
  using Text::Read::prec;
  // prec(6, p) fails above 6 and otherwise runs p at 6, whatever the caller's level. step raises
  // the level by one and reset sets it to 0.
  EXPECT_EQ(prec(6, seen)(6, "r"), (P{{6, "r"}}));
  EXPECT_EQ(prec(6, seen)(0, "r"), (P{{6, "r"}}));  // runs at its own level
  EXPECT_EQ(prec(6, seen)(7, "r"), P{});
  EXPECT_EQ(Text::Read::step(seen)(10, ""), (P{{11, ""}}));
  EXPECT_EQ(Text::Read::reset(seen)(11, ""), (P{{0, ""}}));
  // Inside parentheses the level is reset to 0.
  EXPECT_EQ(Text::Read::parens(seen)(11, "(x)"), (P{{11, "(x)"}}));
  auto p = Text::Read::parens(Text::Read::prec(10, seen));
  // Bare, prec(10) fails at 11. Inside the parentheses the level drops to 0, prec runs seen at 10
  // leaving ), and the closing ) is consumed, giving {10, empty}.
  EXPECT_EQ(p(11, "()"), (P{{10, ""}}));
}

TEST(Read, ReadsStyleHelpersAgreeWithReadPrecStyle) {
  // The same type read through readsData / readsUnaryWith.
  auto viaReadS = [](int d, std::string_view s) {
    auto fields = Text::Read::readsUnaryWith(Text::Read::readPrecOf<long>(), "Full",
                                             [](long x) { return full(x); });
    // readsData and readsUnaryWith are the ReadS forms of readData and readUnaryWith. For each
    // precedence and text, failures included, they must give exactly the parses of the Opt reader.
    return Text::Read::readsData(fields, d)(s);
  };
  for (int d : {0, 10, 11})
    for (std::string text : {"Full 3", "(Full 3)", "((Full (-3)))", "Full", "Fullx 3", "(Full 3", "Other 3"}) {
      auto want = Text::Read::readsPrec<Opt<long>>(d, text);
      auto got = viaReadS(d, text);
      EXPECT_EQ(got, want) << d << ": " << text;
    }
}

TEST(Read, ReadRaisesOnNoParseAndAmbiguity) {
  expect_error([] { read<long>("x"); }, "Prelude.read: no parse");
  expect_error([] { read<long>("3 4"); }, "Prelude.read: no parse");
  // White space of any kind is allowed before and after the value.
  EXPECT_EQ(read<long>(" \n 3 \t"), 3);
}

}  // namespace

// A type whose reader is ambiguous, to see read's second failure.
struct Ambiguous {
  int which;
};
template <>
struct Text::Read::Read<Ambiguous> : ReadDefaults<Ambiguous> {
  static Parses<Ambiguous> readsPrec(int d, std::string_view s) {
    // Both alternatives accept the same word A, so every successful read gives two parses.
    return alt(readNullary("A", Ambiguous{1}), readNullary("A", Ambiguous{2}))(d, s);
  }
};

namespace {

TEST(Read, AmbiguousParse) {
  // read raises on ambiguity, readMaybe yields nothing, and reads returns both parses.
  expect_error([] { read<Ambiguous>("A"); }, "Prelude.read: ambiguous parse");
  EXPECT_FALSE(readMaybe<Ambiguous>("A"));
  EXPECT_EQ(Text::Read::reads<Ambiguous>("A").size(), 2u);
  // In parentheses too, each reader with its own value.
  std::vector<int> which;
  for (auto& [x, rest] : Text::Read::reads<Ambiguous>("((A))")) which.push_back(x.which);
  // The parses keep the order of the alternatives.
  EXPECT_EQ(which, (std::vector<int>{1, 2}));
}

TEST(Read, BracketedFormsInsideParentheses) {
  using T1 = Two<long, long>;
  using T3 = Two<Two<T1, long>, List<T1>>;
  const T3 x{{{1, -2}, 3}, from_vector<T1>({{4, 5}})};
  EXPECT_EQ(show(x), "(((1,-2),3),[(4,5)])");
  for (std::string text : {"(((1,-2),3),[(4,5)])", " ( ( ((((1,-2))),3) , [((4,5))] ) ) "}) {
    auto back = readMaybe<T3>(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(show(*back), show(x)) << text;
  }
  // No parse: the list missing, the final ) missing, one ( too many, and list elements that are
  // not pairs.
  for (std::string bad : {"((1,-2),3)", "(((1,-2),3),[(4,5)]", "((((1,-2),3),[(4,5)])", "(((1,-2),3),[4,5])"})
    EXPECT_FALSE(readMaybe<T3>(bad)) << bad;

  // Every level of leading parentheses could open the pair or surround it.
  // The parses inside a run of parentheses are shared within a read, so this
  // takes about n steps; tried level by level, the three nested pairs would
  // take about n^4.
  const std::size_t n = 400;
  const std::string opens(n, '(');
  // Input made only of ( fails, alone or after a [.
  EXPECT_FALSE(readMaybe<T3>(opens));
  EXPECT_FALSE(readMaybe<List<T3>>("[" + opens));
  // With n ( and n ), the innermost ( opens the pair and the other n-1 surround it.
  EXPECT_EQ(read<T1>(opens + "1,2" + std::string(n - 1, ')') + ")"), (T1{1, 2}));
}

TEST(Read, DeepAndLongInputs) {
  // Nesting and length cost no stack: the levels of parentheses and the
  // elements of a list are read in loops.
  const std::size_t n = 20000;
  const std::string deep = std::string(n, '(') + "-7" + std::string(n, ')');
  // 20000 levels of parentheses around a negative number read to -7. One extra ) or a missing
  // inner value gives no parse.
  EXPECT_EQ(readMaybe<long>(deep), -7);
  EXPECT_EQ(readMaybe<long>(deep + ")"), std::nullopt);
  EXPECT_EQ(readMaybe<long>(std::string(n, '(')), std::nullopt);

  std::string longList = "[";
  // A list of the numbers 0 to 19999 separated by commas, checked by its size and its last
  // element.
  for (std::size_t i = 0; i < n; ++i) longList += (i ? "," : "") + std::to_string(i);
  longList += "]";
  auto xs = readPlain<List<long>>(longList);
  ASSERT_TRUE(xs);
  ASSERT_EQ(xs->size(), n);
  EXPECT_EQ(xs->back(), static_cast<long>(n - 1));
}

// ---------------------------------------------------------------------------
// Runs of parentheses: each level could open a bracketed form or surround it

// The text form of the unique complete parse, or none.
template <class T>
std::optional<std::string> readShown(std::string_view text) {
  // The reading is shown again, so the tests compare text rather than values.
  auto x = readMaybe<T>(text);
  if (!x) return std::nullopt;
  return show(*x);
}

std::string repeat(std::string_view unit, std::size_t n) {
  std::string out;
  out.reserve(unit.size() * n);
  for (std::size_t i = 0; i < n; ++i) out.append(unit);
  return out;
}

TEST(Read, RunsOfParentheses) {
  using P = Data::Tuple::Pair<long, long>;
  using PP = Data::Tuple::Pair<P, long>;
  using MP = Data::Tuple::Pair<Data::Maybe::Maybe<long>, long>;
  const std::size_t n = 20000;
  const std::string opens(n, '('), closes(n, ')');
  struct Case {
    std::string name;
    std::function<std::optional<std::string>(std::string_view)> read;
    std::string text;
    std::optional<std::string> want;
  };
  // In each case the innermost ( opens the pair and the rest surround it. In pair in a pair the
  // last two ( open the inner and the outer pair, so n-1 ) follow ,3: one for the outer pair and
  // n-2 surrounding.
  const std::vector<Case> cases = {
      {"pair", readShown<P>, opens + "1,2" + closes, "(1,2)"},
      {"pair, its first field in parentheses too", readShown<P>, opens + "(((1))),2" + closes, "(1,2)"},
      {"pair in a pair", readShown<PP>, opens + "1,2),3" + std::string(n - 1, ')'), "((1,2),3)"},
      {"pair after a constructor", readShown<MP>, opens + "Just (-1),2" + closes, "(Just (-1),2)"},
      {"pair, spaced", readShown<P>, repeat("( ", 40) + "1 , 2" + repeat(" )", 40), "(1,2)"},
      {"number as a pair", readShown<P>, opens + "1" + closes, std::nullopt},
      {"pair, one ) short", readShown<P>, opens + "1,2" + std::string(n - 1, ')'), std::nullopt},
      {"pair, one ) over", readShown<P>, opens + "1,2" + closes + ")", std::nullopt},
      {"pair, spaced, one ) short", readShown<P>, repeat("( ", 40) + "1 , 2" + repeat(" )", 39), std::nullopt},
      {"pair in a pair, one ) short", readShown<PP>, opens + "1,2),3" + std::string(n - 2, ')'), std::nullopt},
      {"only parentheses", readShown<PP>, opens + closes, std::nullopt},
      {"unit", readShown<std::monostate>, repeat("( ", 40) + "()" + repeat(" )", 40), "()"},
      {"list of pairs", readShown<List<P>>, "[" + opens + "1,2" + closes + "," + opens + "3,4" + closes + "]",
       "[(1,2),(3,4)]"},
      {"string", readShown<std::string>, opens + "\"(()\"" + closes, "\"(()\""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.read(c.text), c.want) << c.name;

  // The Prelude's readParen, as readsData uses it.
  auto viaReadS = [](std::string_view text) {
    auto fields = Text::Read::readsUnaryWith(Text::Read::readPrecOf<long>(), "Full", [](long x) { return full(x); });
    std::vector<Opt<long>> out;
    // Read at 11, so Full (-4) is accepted only inside the parentheses. Only parses that leave
    // nothing but spaces are kept, and a run one ) short leaves none.
    for (auto& [x, rest] : Text::Read::readsData(fields, 11)(text))
      if (Text::Read::Lex::skipSpaces(rest).empty()) out.push_back(x);
    return out;
  };
  EXPECT_EQ(viaReadS(opens + "Full (-4)" + closes), std::vector<Opt<long>>{full(-4L)});
  EXPECT_EQ(viaReadS(opens + "Full (-4)" + std::string(n - 1, ')')), std::vector<Opt<long>>{});
}

}  // namespace

// Two readers of one type that differ by a name or a captured value: each
// keeps its own parses inside a run of parentheses.
struct Tagged {
  char tag;
  long value;
  bool operator==(const Tagged&) const = default;
};
struct TaggedValue {  // the same constructor function for both names
  // Every name builds its value through this same function type, with a placeholder tag. byName
  // then puts the first letter of the name in the tag.
  Tagged operator()(long v) const { return {'?', v}; }
};
template <>
struct Text::Read::Read<Tagged> : ReadDefaults<Tagged> {
  static Parses<Tagged> readsPrec(int d, std::string_view s) {
    auto byName = [](std::string name) {
      // Readers built by byName differ only by the name string, so the parses inside a run of
      // parentheses must stay with the reader that made them.
      return mapP([name](Tagged t) { return Tagged{name[0], t.value}; },
                  readData(readUnaryWith(readPrecOf<long>(), name, TaggedValue{})));
    };
    auto byCapture = [](char tag) {
      // These two readers differ only by the captured tag. Each reads x and takes its own
      // parentheses through parens.
      return parens([tag](int, std::string_view t) {
        Parses<Tagged> out;
        if (auto r = expectIdent(t, "x")) out.emplace_back(Tagged{tag, 0}, *r);
        return out;
      });
    };
    // All four alternatives are tried, so x reads twice, once per tag.
    return alt(alt(byName("L"), byName("R")), alt(byCapture('a'), byCapture('b')))(d, s);
  }
};

namespace {

TEST(Read, ReadersOfOneTypeKeepTheirOwnParsesInARun) {
  using V = std::vector<Tagged>;
  using Text::Read::readsComplete;
  // n = 0 checks the bare forms, and 30 levels exercise a long run.
  for (std::size_t n : {0, 1, 2, 30}) {
    const std::string opens(n, '('), closes(n, ')');
    EXPECT_EQ(readsComplete<Tagged>(opens + "L 1" + closes), (V{{'L', 1}})) << n;
    EXPECT_EQ(readsComplete<Tagged>(opens + "R 2" + closes), (V{{'R', 2}})) << n;
    // Both capture readers accept x, and each keeps its own tag, in the order of the alternatives.
    EXPECT_EQ(readsComplete<Tagged>(opens + "x" + closes), (V{{'a', 0}, {'b', 0}})) << n;
    using TP = Data::Tuple::Pair<Tagged, Tagged>;
    // The first field adds its own parentheses inside the pair. Exactly one reading must survive,
    // with R 3 first and L 4 second.
    auto pairs = readsComplete<TP>(opens + "((R 3),L 4)" + closes);
    ASSERT_EQ(pairs.size(), 1u) << n;
    EXPECT_EQ(Data::Tuple::fst(pairs[0]).force(), (Tagged{'R', 3})) << n;
    EXPECT_EQ(Data::Tuple::snd(pairs[0]).force(), (Tagged{'L', 4})) << n;
  }
}

// ---------------------------------------------------------------------------
// Deep nesting: a million levels at the default stack

constexpr std::size_t kDeep = ::Test::Kit::stress(1'000'000);

// "[[...[]...]]", n levels below the outermost.
std::string nestedLists(std::size_t n) { return std::string(n + 1, '[') + std::string(n + 1, ']'); }
// "Just (Just (... (Just Nothing)...))", n levels.
std::string nestedJusts(std::size_t n) {
  // n-1 openers Just (, then the innermost Just Nothing, then n-1 ). With n = 3 this gives Just
  // (Just (Just Nothing)).
  return repeat("Just (", n - 1) + "Just Nothing" + std::string(n - 1, ')');
}

TEST(Read, AMillionLevelsDeep) {
  const std::string lists = nestedLists(kDeep);
  // Reading, depth counting and showing must all handle kDeep levels, and show must reproduce the
  // input text exactly.
  const Rose rose = read<Rose>(lists);
  EXPECT_EQ(depth_of(rose), kDeep);
  EXPECT_EQ(show(rose), lists);

  const std::string justs = nestedJusts(kDeep);
  const Nest nest = read<Nest>(justs);
  EXPECT_EQ(depth_of(nest), kDeep);
  EXPECT_EQ(show(nest), justs);

  const std::string parens = std::string(kDeep, '(') + "Just (Just Nothing)" + std::string(kDeep, ')');
  // The kDeep surrounding parentheses add no depth: only the two Justs count.
  EXPECT_EQ(depth_of(read<Nest>(parens)), 2u);
}

TEST(Read, MalformedDeepInputsAreNoParse) {
  const std::string noParse = "Prelude.read: no parse";
  // A million levels, failing at the end; a tenth of that, at the innermost.
  const std::string lists = nestedLists(kDeep);
  // Dropping the last ] leaves the outermost list unclosed.
  EXPECT_EQ(error_message([&] { read<Rose>(lists.substr(0, lists.size() - 1)); }), noParse);
  std::string justs = nestedJusts(kDeep / 10);
  // Nothin is not a constructor, so the innermost value fails.
  justs.replace(justs.find("Nothing"), 7, "Nothin");
  EXPECT_EQ(error_message([&] { read<Nest>(justs); }), noParse);

  // Other shapes, less deep.
  const std::size_t n = 1000;
  // In order: one ] too many, an x inside, lists closed by ), a comma with no element after it,
  // alternating [( levels with one ) short, and ( alone.
  const std::vector<std::string> rose = {
      std::string(n, '[') + std::string(n + 1, ']'),
      std::string(n, '[') + "x" + std::string(n, ']'),
      std::string(n, '[') + std::string(n, ')'),
      std::string(n, '[') + "]," + std::string(n - 1, ']'),
      repeat("[(", n) + repeat(")]", n - 1) + "]",
      std::string(n, '('),
  };
  for (const auto& text : rose) EXPECT_EQ(error_message([&] { read<Rose>(text); }), noParse) << text.substr(0, 8);
  // In order: one ) too many, one ) short, Justs without parentheses, ] in place of ), and doubled
  // parentheses with one ) short.
  const std::vector<std::string> nest = {
      nestedJusts(n) + ")",
      repeat("Just (", n) + "Nothing" + std::string(n - 1, ')'),
      repeat("Just ", n) + "Nothing",
      repeat("Just (", n) + "Nothing" + std::string(n, ']'),
      repeat("Just ((", n) + "Nothing" + std::string(2 * n - 1, ')'),
  };
  for (const auto& text : nest) EXPECT_EQ(error_message([&] { read<Nest>(text); }), noParse) << text.substr(0, 8);
  // Nesting that is well formed reads at those depths too.
  EXPECT_EQ(depth_of(read<Nest>(repeat("Just ((", n) + "Nothing" + std::string(2 * n, ')'))), n);
  EXPECT_EQ(depth_of(read<Rose>(repeat("[(", n) + "[]" + repeat(")]", n))), n);
}

// A Free Maybe value, read through the lifted readers: "Free (Just (... (Pure 1)))".
TEST(Read, DeepFreeMaybe) {
  using Fr = Control::Monad::Free::Free<Data::Maybe::MaybeF, long>;
  const std::size_t n = ::Test::Kit::stress(100'000);
  // With n = 2 this gives Free (Just (Free (Just (Pure 1)))), with two ) per level.
  const std::string text = repeat("Free (Just (", n) + "Pure 1" + std::string(2 * n, ')');
  Fr x = read<Fr>(text);
  std::size_t layers = 0;
  while (!x.isPure()) {
    // Layers are peeled in a loop. The next layer is held in its own variable before x is
    // replaced, since it is reached through x.
    Fr next = x.layer().fromJust().force();
    x = std::move(next);
    ++layers;
  }
  EXPECT_EQ(layers, n);
  EXPECT_EQ(x.fromPure().force(), 1);
  EXPECT_EQ(show(read<Fr>(text)), text);
  // Dropping the final ) makes the whole read fail with no parse.
  EXPECT_EQ(error_message([&] { read<Fr>(text.substr(0, text.size() - 1)); }), "Prelude.read: no parse");
}

TEST(Read, PastTheStackLimitReadingFailsWithStackOverflow) {
  const std::string lists = nestedLists(kDeep);
  const std::string justs = nestedJusts(kDeep);
  {
    // With the limit set to 1<<20, both million-level reads raise stack overflow. readMaybe raises
    // too, rather than returning nothing.
    core::ScopedStackLimit limit(std::size_t(1) << 20);
    EXPECT_EQ(error_message([&] { read<Rose>(lists); }), "stack overflow");
    EXPECT_EQ(error_message([&] { (void)readMaybe<Nest>(justs); }), "stack overflow");
  }
  // The thread reads deep values again once the limit is back.
  EXPECT_EQ(depth_of(read<Rose>(nestedLists(kDeep / 10))), kDeep / 10);
}

// ---------------------------------------------------------------------------
// Round trips over generated values

class Gen {
 public:
  explicit Gen(std::uint64_t seed) : rng_(seed) {}

  long integer() {
    // pick(4) chooses the kind of value: 0 gives -10..10, 1 gives the minimum or the maximum long,
    // and 2 or 3 give any 64-bit value. So half the draws are arbitrary.
    switch (pick(4)) {
      case 0: return std::uniform_int_distribution<long>(-10, 10)(rng_);
      case 1: return pick(2) ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
      default: return static_cast<long>(rng_());
    }
  }
  double real() {
    for (;;) {  // any bit pattern but NaN, which equals nothing
      const std::uint64_t bits = rng_();
      double x;
      std::memcpy(&x, &bits, sizeof x);
      // Two times in three the raw bit pattern is used, so infinities, subnormals and -0.0 can
      // occur. Otherwise the result is an integer divided by 8.
      if (!std::isnan(x)) return pick(3) ? x : static_cast<double>(integer()) / 8;
    }
  }
  char character() {
    // Mostly the awkward ones: controls, escapes, digits, high bytes.
    static const std::string awkward = "\\\"'0123456789H\x0e\x7f\x80\xff\n\t ";
    // Half the draws come from the awkward set, and the rest are any of the 256 bytes.
    return pick(2) ? awkward[pick(awkward.size())] : static_cast<char>(pick(256));
  }
  std::string text() {
    // Strings of 0 to 7 characters.
    std::string s(pick(8), ' ');
    for (char& c : s) c = character();
    return s;
  }
  template <class F>
  auto listOf(F element) {
    using A = decltype(element());
    // Lists of 0 to 4 elements, built in a vector and then converted.
    std::vector<A> v(pick(5));
    for (A& x : v) x = element();
    return from_vector(v);
  }
  // Uniform in 0..n-1, so n must be at least 1.
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

 private:
  // Seeded in the constructor, so a given seed always gives the same sequence of values.
  std::mt19937_64 rng_;
};

// read (show x) == x, also at precedence 11 with extra parentheses and space.
template <class T>
void roundTrip(const T& x) {
  const std::string text = show(x);
  // The value read back must equal the original and must show as the same text.
  auto back = readMaybe<T>(text);
  ASSERT_TRUE(back) << text;
  EXPECT_EQ(plain(*back), plain(x)) << text;
  EXPECT_EQ(show(*back), text);

  std::string at11;
  Text::Show::showsPrec(11, x, at11);
  // Shown at 11, then wrapped in one more pair of parentheses with spaces. Exactly one complete
  // parse must result, and it must equal the original.
  const std::string wrapped = " ( " + at11 + " ) ";
  int found = 0;
  for (auto& [y, rest] : Text::Read::readsPrec<T>(11, wrapped))
    if (Text::Read::Lex::skipSpaces(rest).empty()) {
      ++found;
      EXPECT_EQ(plain(y), plain(x)) << wrapped;
    }
  EXPECT_EQ(found, 1) << wrapped;
}

TEST(Read, RoundTripsOfGeneratedValues) {
  // A fixed seed makes every run draw the same 300 sets of values, and the trace names the failing
  // iteration.
  Gen g(20240611);
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    roundTrip(g.integer());
    roundTrip(static_cast<int>(g.integer()));
    roundTrip(g.real());
    roundTrip(g.character());
    roundTrip(g.text());
    roundTrip(g.pick(2) == 1);
    roundTrip(g.listOf([&] { return g.listOf([&] { return g.integer(); }); }));
    roundTrip(g.listOf([&] { return g.text(); }));
    roundTrip(g.listOf([&] { return g.character(); }));
    roundTrip(g.listOf([&] { return g.listOf([&] { return g.character(); }); }));
    roundTrip(g.listOf([&] { return g.real(); }));
    roundTrip(g.listOf([&] { return std::monostate{}; }));
    roundTrip(g.pick(3) ? full(g.integer()) : Opt<long>{});
    roundTrip(g.listOf([&] { return g.pick(2) ? full(full(g.text())) : Opt<Opt<std::string>>{}; }));
    roundTrip(Two<Two<long, std::string>, List<Opt<long>>>{
        {g.integer(), g.text()}, g.listOf([&] { return g.pick(2) ? full(g.integer()) : Opt<long>{}; })});
  }
}

TEST(Read, EveryByteRoundTrips) {
  std::string all;
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  // Each byte is followed by 0 and by H, so any escape that a following digit or H would extend
  // must be closed with \&, as in \255\&0 and \SO\&H.
  for (int c = 0; c < 256; ++c) all.append({static_cast<char>(c), '0', 'H'});  // escapes before digits and H
  EXPECT_EQ(read<std::string>(show(all)), all);
  // Each single byte, shown as a char literal, reads back as itself.
  for (int c = 0; c < 256; ++c) EXPECT_EQ(read<char>(show(static_cast<char>(c))), static_cast<char>(c)) << c;
}

}  // namespace
