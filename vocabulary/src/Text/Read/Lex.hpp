// The lexer of the Read class: text to the standard lexemes.
//
//   Char     'a'  '\n'  '\''          String  "text with \"escapes\""
//   Punc     ( ) [ ] , ; { } `  and the reserved operators .. :: = \ | <- -> @ ~ =>
//   Ident    Just  x'  _tmp  NaN      Symbol  -  +  <>  (maximal runs of symbol characters)
//   Number   42  0x2A  0o52  3.25  1.0e-2
//   End      nothing but white space is left
//
// Every rule munches maximally, so there is at most one lexeme at any point:
// "Justx" is one identifier and "-3" is the symbol "-" followed by the
// number 3 (readers of signed numbers put them back together).  Numbers
// keep their digits as written; the readers convert them with their own
// range checks.  Characters are bytes (code points 0..255): a numeric escape
// above 255 is no lexeme, and so is any byte outside a literal that starts
// no lexeme.  Every function here looks only inside the given view.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Text::Read::Lex {

enum class Kind : unsigned char { Char, String, Punc, Ident, Symbol, Number, End };

struct Number {
  int base = 10;               // 8, 10 or 16
  std::string_view digits;     // integer part, without a 0x / 0o prefix
  std::string_view fraction;   // digits after the point (decimal only)
  bool hasFraction = false;
  long exponent = 0;           // saturated at +-kExponentLimit
  bool hasExponent = false;

  // A whole number as written: no fraction, no exponent.
  bool integral() const { return !hasFraction && !hasExponent; }
};

// Exponents beyond this are all the same to a double; saturating keeps the
// arithmetic on them free of overflow.
inline constexpr long kExponentLimit = 1'000'000'000;

struct Lexeme {
  Kind kind = Kind::End;
  std::string_view raw;  // the lexeme as written
  std::string text;      // Char and String: the decoded characters
  Number number;         // Number only

  bool is(Kind k, std::string_view r) const { return kind == k && raw == r; }
};

struct Lexed {
  Lexeme lexeme;
  std::string_view rest;
};

inline bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
inline bool isLower(char c) { return c >= 'a' && c <= 'z'; }
inline bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
inline bool isDecDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isIdStart(char c) { return isLower(c) || isUpper(c) || c == '_'; }
inline bool isIdChar(char c) { return isIdStart(c) || isDecDigit(c) || c == '\''; }
inline bool isPuncChar(char c) { return std::string_view(",;()[]{}`").find(c) != std::string_view::npos; }
inline bool isSymbolChar(char c) {
  return std::string_view("!#$%&*+./<=>?@\\^|-~:").find(c) != std::string_view::npos;
}

// The value of c as a digit in base, or -1.
inline int digitValue(char c, int base) {
  int v = -1;
  if (isDecDigit(c)) v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  return v < base ? v : -1;
}

inline std::string_view skipSpaces(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && isSpace(s[i])) ++i;
  return std::string_view(s.data() + i, s.size() - i);
}

namespace detail {

// The number of leading characters of s satisfying pred.
template <class Pred>
std::size_t munch(std::string_view s, Pred pred) {
  std::size_t i = 0;
  while (i < s.size() && pred(s[i])) ++i;
  return i;
}

inline std::size_t munchDigits(std::string_view s, int base) {
  return munch(s, [base](char c) { return digitValue(c, base) >= 0; });
}

// Names of the characters 0..32, as Show writes them ("\SOH", ..., "\SP").
inline constexpr std::string_view kEscapeNames[] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS", "HT", "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",  "SP"};

struct Escaped {
  char c;
  std::size_t length;  // characters after the backslash
};

// The escape sequence at the start of s (s starts just after a backslash).
inline std::optional<Escaped> escape(std::string_view s) {
  if (s.empty()) return std::nullopt;
  constexpr std::string_view kSimple = "abfnrtv\\\"'";
  constexpr std::string_view kSimpleValue = "\a\b\f\n\r\t\v\\\"'";
  if (auto k = kSimple.find(s[0]); k != std::string_view::npos) return Escaped{kSimpleValue[k], 1};
  if (s[0] == '^') {  // \^A is control-A; \^@ .. \^_
    if (s.size() < 2 || s[1] < '@' || s[1] > '_') return std::nullopt;
    return Escaped{static_cast<char>(s[1] - '@'), 2};
  }
  int base = 10;
  std::size_t start = 0;
  if (s[0] == 'o') base = 8, start = 1;
  else if (s[0] == 'x') base = 16, start = 1;
  if (start == 0 && !isDecDigit(s[0])) {
    // A name: the longest that matches, so "\SOH" is SOH, not SO then 'H'.
    std::optional<Escaped> best;
    for (std::size_t i = 0; i < std::size(kEscapeNames); ++i)
      if (s.starts_with(kEscapeNames[i]) && (!best || kEscapeNames[i].size() > best->length))
        best = Escaped{static_cast<char>(i), kEscapeNames[i].size()};
    if (!best && s.starts_with("DEL")) best = Escaped{'\x7f', 3};
    return best;
  }
  const std::size_t n = munchDigits(s.substr(start), base);
  if (n == 0) return std::nullopt;
  unsigned value = 0;
  for (char c : s.substr(start, n)) {
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digitValue(c, base));
    if (value > 255) return std::nullopt;  // not a character of ours
  }
  return Escaped{static_cast<char>(value), start + n};
}

// s starts just after the opening quote.
inline std::optional<Lexed> charLiteral(std::string_view all, std::string_view s) {
  if (s.empty()) return std::nullopt;
  char c = s[0];
  std::size_t used = 1;
  if (c == '\\') {
    auto e = escape(s.substr(1));
    if (!e) return std::nullopt;
    c = e->c;
    used = 1 + e->length;
  } else if (c == '\'') {
    return std::nullopt;  // '' and ''' are not characters
  }
  if (used >= s.size() || s[used] != '\'') return std::nullopt;
  Lexed out{Lexeme{Kind::Char, all.substr(0, used + 2), std::string(1, c), {}}, s.substr(used + 1)};
  return out;
}

// s starts just after the opening quote.
inline std::optional<Lexed> stringLiteral(std::string_view all, std::string_view s) {
  std::string text;
  std::size_t i = 0;
  for (;;) {
    if (i >= s.size()) return std::nullopt;
    const char c = s[i];
    if (c == '"') break;
    if (c != '\\') {
      text.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 >= s.size()) return std::nullopt;
    const char n = s[i + 1];
    if (n == '&') {  // the empty escape, a separator
      i += 2;
    } else if (isSpace(n)) {  // a gap: backslash, white space, backslash
      i += 1 + munch(s.substr(i + 1), isSpace);
      if (i >= s.size() || s[i] != '\\') return std::nullopt;
      ++i;
    } else {
      auto e = escape(s.substr(i + 1));
      if (!e) return std::nullopt;
      text.push_back(e->c);
      i += 1 + e->length;
    }
  }
  Lexed out{Lexeme{Kind::String, all.substr(0, i + 2), std::move(text), {}}, s.substr(i + 1)};
  return out;
}

inline Lexed numberLiteral(std::string_view s) {
  Number num;
  std::size_t i = 0;
  if (s.size() > 2 && s[0] == '0') {
    const char b = s[1];
    const int base = (b == 'x' || b == 'X') ? 16 : (b == 'o' || b == 'O') ? 8 : 0;
    if (base != 0) {
      if (const std::size_t n = munchDigits(s.substr(2), base); n > 0) {
        num.base = base;
        num.digits = s.substr(2, n);
        return Lexed{Lexeme{Kind::Number, s.substr(0, 2 + n), {}, num}, s.substr(2 + n)};
      }
    }
  }
  i = munchDigits(s, 10);
  num.digits = s.substr(0, i);
  // A fraction needs a digit after the point: "1." is 1 followed by ".".
  if (i + 1 < s.size() && s[i] == '.' && isDecDigit(s[i + 1])) {
    const std::size_t n = munchDigits(s.substr(i + 1), 10);
    num.fraction = s.substr(i + 1, n);
    num.hasFraction = true;
    i += 1 + n;
  }
  // Likewise an exponent needs digits: "1e" is 1 followed by the identifier e.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    bool negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) negative = s[j++] == '-';
    if (const std::size_t n = munchDigits(s.substr(j), 10); n > 0) {
      long e = 0;
      for (char c : s.substr(j, n)) e = e >= kExponentLimit ? kExponentLimit : e * 10 + (c - '0');
      num.exponent = negative ? -e : e;
      num.hasExponent = true;
      i = j + n;
    }
  }
  return Lexed{Lexeme{Kind::Number, s.substr(0, i), {}, num}, s.substr(i)};
}

inline bool reservedOp(std::string_view s) {
  for (std::string_view r : {"..", "::", "=", "\\", "|", "<-", "->", "@", "~", "=>"})
    if (s == r) return true;
  return false;
}

}  // namespace detail

// The lexeme at the start of s, after any white space, and the rest; none if
// the text there starts no lexeme.
inline std::optional<Lexed> lex(std::string_view s) {
  s = skipSpaces(s);
  if (s.empty()) return Lexed{Lexeme{Kind::End, s, {}, {}}, s};
  const char c = s[0];
  if (c == '\'') return detail::charLiteral(s, s.substr(1));
  if (c == '"') return detail::stringLiteral(s, s.substr(1));
  if (isPuncChar(c)) return Lexed{Lexeme{Kind::Punc, s.substr(0, 1), {}, {}}, s.substr(1)};
  if (isDecDigit(c)) return detail::numberLiteral(s);
  if (isIdStart(c)) {
    const std::size_t n = detail::munch(s, isIdChar);
    return Lexed{Lexeme{Kind::Ident, s.substr(0, n), {}, {}}, s.substr(n)};
  }
  if (isSymbolChar(c)) {
    const std::size_t n = detail::munch(s, isSymbolChar);
    const std::string_view sym = s.substr(0, n);
    return Lexed{Lexeme{detail::reservedOp(sym) ? Kind::Punc : Kind::Symbol, sym, {}, {}},
                 s.substr(n)};
  }
  return std::nullopt;
}

}  // namespace Text::Read::Lex
