// The Show class: values to their standard text form.  Slots: showsPrec,
// show, showList.  The lifted class Show1<F> (per type-constructor tag):
// liftShowsPrec, liftShowList.
//
// Show<T> is specialised per *value type* T (long, std::string, List<A>, ...)
// because the text form depends on the whole type, not only its outermost
// constructor.  ShowDefaults<T> gives show and showList from the instance's
// showsPrec, and showsPrec from show (ignoring the precedence), so an
// instance defines showsPrec or show.
//
// ShowS: every slot appends to an output string passed last,
//
//   showsPrec(int d, const T& x, std::string& out)
//
// rather than returning a `String -> String` closure.  Text is only ever
// produced left to right, so appending in order gives the same result as
// composing closures, builds one string with amortised O(1) appends, and
// allocates nothing per constructor.  A "ShowS" argument of a helper is any
// callable `void(std::string&)`.
//
// Characters are bytes: a char is the code point 0..255 (Latin-1), so every
// byte of a std::string has a form that reads back as the same byte.
//
// Showing recurses with the value: showParen (which the constructor helpers
// use) and showListWith run the nested part through core::deep_call, so a
// value nested a million levels deep shows at any thread stack size; past
// the stack limit showing fails with the program error "stack overflow".  An
// instance that shows a nested value otherwise should call core::deep_call
// there.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>

#include "Core/Class.hpp"
#include "Core/HKT.hpp"
#include "Core/Stack.hpp"
#include "Data/List/Type.hpp"

namespace Text::Show {

using Data::List::List;

template <class T>
struct Show;

// Whether the instance defines the operation itself (Core/Class.hpp).
template <class T>
concept DefinesShowsPrec = CORE_DEFINES(showsPrec, Show<T>);
template <class T>
concept DefinesShow = CORE_DEFINES(show, Show<T>);

// An instance with its minimal definition: showsPrec or show.
template <class T>
concept IsShow = requires { sizeof(Show<T>); } && (DefinesShowsPrec<T> || DefinesShow<T>);

// The precedence of function application: constructor arguments are shown
// at kAppPrec + 1, and a constructor application is parenthesised above it.
inline constexpr int kAppPrec = 10;

inline void showString(std::string_view s, std::string& out) { out.append(s); }
inline void showChar(char c, std::string& out) { out.push_back(c); }
inline void showSpace(std::string& out) { out.push_back(' '); }
inline void showCommaSpace(std::string& out) { out.append(", "); }

// Runs body between parentheses when b holds.
template <class Body>
void showParen(bool b, std::string& out, Body&& body) {
  if (b) out.push_back('(');
  core::deep_call([&] { body(out); });
  if (b) out.push_back(')');
}

// The instance's showsPrec and showList as plain callables, for the lifted
// slots and the helpers below.
template <class T>
auto showsPrecOf() {
  return [](int d, const T& x, std::string& out) { Show<T>::showsPrec(d, x, out); };
}
template <class T>
auto showListOf() {
  return [](const List<T>& xs, std::string& out) { Show<T>::showList(xs, out); };
}

// "[a,b,c]": showx(x, out) shows one element.  Forces the spine and every
// element.
template <class A, class SX>
void showListWith(SX&& showx, const List<A>& xs, std::string& out) {
  out.push_back('[');
  bool first = true;
  for (auto it = xs.begin(); it != xs.end(); ++it) {
    if (!first) out.push_back(',');
    first = false;
    core::deep_call([&] { showx((*it).force(), out); });
  }
  out.push_back(']');
}

// `Con x`, parenthesised when d > 10: sp shows the argument at precedence 11.
template <class SP, class A>
void showsUnaryWith(SP&& sp, std::string_view name, int d, const A& x, std::string& out) {
  showParen(d > kAppPrec, out, [&](std::string& o) {
    o.append(name);
    o.push_back(' ');
    sp(kAppPrec + 1, x, o);
  });
}

// `Con x y`, parenthesised when d > 10.
template <class SP1, class SP2, class A, class B>
void showsBinaryWith(SP1&& sp1, SP2&& sp2, std::string_view name, int d, const A& x, const B& y,
                     std::string& out) {
  showParen(d > kAppPrec, out, [&](std::string& o) {
    o.append(name);
    o.push_back(' ');
    sp1(kAppPrec + 1, x, o);
    o.push_back(' ');
    sp2(kAppPrec + 1, y, o);
  });
}

// `Con {field = x}`, the record form, parenthesised when d >= 11: sp shows
// the field at precedence 0.
template <class SP, class A>
void showsRecord1With(SP&& sp, std::string_view name, std::string_view field, int d, const A& x,
                      std::string& out) {
  showParen(d > kAppPrec, out, [&](std::string& o) {
    o.append(name);
    o.append(" {");
    o.append(field);
    o.append(" = ");
    sp(0, x, o);
    o.push_back('}');
  });
}

template <class T>
struct ShowDefaults {
  static core::detail::Defaulted showsPrec(core::detail::DefaultProbe);
  static core::detail::Defaulted show(core::detail::DefaultProbe);

  // showsPrec _ x s = show x ++ s
  static void showsPrec(int, const T& x, std::string& out) {
    static_assert(DefinesShowsPrec<T> || DefinesShow<T>, "Show instance: define showsPrec or show");
    out.append(Show<T>::show(x));
  }
  static std::string show(const T& x) {
    static_assert(DefinesShowsPrec<T> || DefinesShow<T>, "Show instance: define showsPrec or show");
    std::string out;
    Show<T>::showsPrec(0, x, out);
    return out;
  }
  static void showList(const List<T>& xs, std::string& out) {
    showListWith<T>([](const T& x, std::string& o) { Show<T>::showsPrec(0, x, o); }, xs, out);
  }
};

template <class T>
  requires IsShow<T>
void showsPrec(int d, const T& x, std::string& out) {
  Show<T>::showsPrec(d, x, out);
}
template <class T>
  requires IsShow<T>
void shows(const T& x, std::string& out) {
  Show<T>::showsPrec(0, x, out);
}
template <class T>
  requires IsShow<T>
std::string show(const T& x) {
  return Show<T>::show(x);
}

// ---------------------------------------------------------------------------
// Character and string literals

namespace detail {

// Names of the control characters 0..32, as in "\SOH".
inline constexpr std::string_view kAsciiNames[] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS", "HT", "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",  "SP"};

// Appends the escaped form of c (without quotes; the quote characters are
// the caller's business).  `next` is the character that will follow, or -1:
// a numeric escape followed by a digit, and "\SO" followed by 'H', would
// read back differently, so they get the empty escape "\&" after them.
inline void litChar(char ch, int next, std::string& out) {
  const auto c = static_cast<unsigned char>(ch);
  if (c > 127) {
    char buf[4];
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<unsigned>(c));
    out.push_back('\\');
    out.append(buf, r.ptr);
    if (next >= '0' && next <= '9') out.append("\\&");
    return;
  }
  switch (c) {
    case 127: out.append("\\DEL"); return;
    case '\\': out.append("\\\\"); return;
    case '\a': out.append("\\a"); return;
    case '\b': out.append("\\b"); return;
    case '\f': out.append("\\f"); return;
    case '\n': out.append("\\n"); return;
    case '\r': out.append("\\r"); return;
    case '\t': out.append("\\t"); return;
    case '\v': out.append("\\v"); return;
    default: break;
  }
  if (c >= ' ') {
    out.push_back(ch);
    return;
  }
  out.push_back('\\');
  out.append(kAsciiNames[c]);
  if (c == 14 && next == 'H') out.append("\\&");  // "\SO" "H" is not "\SOH"
}

}  // namespace detail

// The body of a character literal for c: `showLitChar('\n')` is "\n".
inline void showLitChar(char c, std::string& out) { detail::litChar(c, -1, out); }

// The body of a string literal for s (without the quotes).
inline void showLitString(std::string_view s, std::string& out) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const int next = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : -1;
    if (s[i] == '"') out.append("\\\"");
    else detail::litChar(s[i], next, out);
  }
}

// ---------------------------------------------------------------------------
// Numbers

namespace detail {

template <class I>
void showSigned(int d, I n, std::string& out) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, n);
  showParen(n < 0 && d > 6, out, [&](std::string& o) { o.append(buf, r.ptr); });
}

// The shortest digits that read back as x (x finite and > 0), written the
// standard way: fixed notation with at least one fractional digit for
// 0.1 <= x < 10^7, otherwise d.ddde<n>.
inline void showPositiveDouble(double x, std::string& out) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));  // "d.ddde+XX"
  const std::size_t epos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, epos))
    if (c != '.') digits.push_back(c);
  int sciExp = 0;
  std::string_view e = sci.substr(epos + 1);
  if (e.front() == '+') e.remove_prefix(1);
  std::from_chars(e.data(), e.data() + e.size(), sciExp);
  // x = 0.d1d2... * 10^e
  const int exp10 = sciExp + 1;
  if (exp10 < 0 || exp10 > 7) {
    out.push_back(digits[0]);
    out.push_back('.');
    if (digits.size() == 1) out.push_back('0');
    else out.append(digits, 1);
    out.push_back('e');
    out.append(std::to_string(exp10 - 1));
  } else if (exp10 == 0) {
    out.append("0.");
    out.append(digits);
  } else {
    const auto whole = static_cast<std::size_t>(exp10);
    if (digits.size() <= whole) {
      out.append(digits);
      out.append(whole - digits.size(), '0');
      out.append(".0");
    } else {
      out.append(digits, 0, whole);
      out.push_back('.');
      out.append(digits, whole);
    }
  }
}

inline void showDouble(int d, double x, std::string& out) {
  if (std::isnan(x)) {
    out.append("NaN");
    return;
  }
  const bool negative = std::signbit(x);
  showParen(negative && d > 6, out, [&](std::string& o) {
    if (negative) o.push_back('-');
    const double m = std::fabs(x);
    if (std::isinf(m)) o.append("Infinity");
    else if (m == 0) o.append("0.0");
    else showPositiveDouble(m, o);
  });
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Instances

template <>
struct Show<long> : ShowDefaults<long> {
  static void showsPrec(int d, long n, std::string& out) { detail::showSigned(d, n, out); }
};

template <>
struct Show<int> : ShowDefaults<int> {
  static void showsPrec(int d, int n, std::string& out) { detail::showSigned(d, n, out); }
};

template <>
struct Show<double> : ShowDefaults<double> {
  static void showsPrec(int d, double x, std::string& out) { detail::showDouble(d, x, out); }
};

template <>
struct Show<bool> : ShowDefaults<bool> {
  static void showsPrec(int, bool b, std::string& out) { out.append(b ? "True" : "False"); }
};

template <>
struct Show<std::monostate> : ShowDefaults<std::monostate> {
  static void showsPrec(int, std::monostate, std::string& out) { out.append("()"); }
};

template <>
struct Show<char> : ShowDefaults<char> {
  static void showsPrec(int, char c, std::string& out) {
    if (c == '\'') {
      out.append("'\\''");
      return;
    }
    out.push_back('\'');
    showLitChar(c, out);
    out.push_back('\'');
  }
  // A list of characters is a string literal.
  static void showList(const List<char>& xs, std::string& out) {
    std::string s;
    for (auto it = xs.begin(); it != xs.end(); ++it) s.push_back((*it).force());
    out.push_back('"');
    showLitString(s, out);
    out.push_back('"');
  }
};

template <>
struct Show<std::string> : ShowDefaults<std::string> {
  static void showsPrec(int, const std::string& s, std::string& out) {
    out.push_back('"');
    showLitString(s, out);
    out.push_back('"');
  }
};

template <class A>
struct Show<List<A>> : ShowDefaults<List<A>> {
  static void showsPrec(int, const List<A>& xs, std::string& out) { Show<A>::showList(xs, out); }
};

// ---------------------------------------------------------------------------
// Show1: showing F A given how to show A.
//
//   liftShowsPrec(sp, sl, d, x, out)   sp: void(int, const A&, std::string&)
//                                      sl: void(const List<A>&, std::string&)
//   liftShowList(sp, sl, xs, out)      xs: const List<F A>&
//
// Show1Defaults<F> gives liftShowList from liftShowsPrec.

template <class F>
struct Show1;

template <class F>
concept IsShow1 = requires { sizeof(Show1<F>); };

template <class F>
struct Show1Defaults {
  template <class FA, class SP, class SL>
  static void liftShowList(SP sp, SL sl, const List<FA>& xs, std::string& out) {
    showListWith<FA>([&](const FA& x, std::string& o) { Show1<F>::liftShowsPrec(sp, sl, 0, x, o); },
                     xs, out);
  }
};

template <>
struct Show1<Data::List::ListF> : Show1Defaults<Data::List::ListF> {
  template <class A, class SP, class SL>
  static void liftShowsPrec(SP, SL sl, int, const List<A>& xs, std::string& out) {
    sl(xs, out);
  }
};

// showsPrec through the Show1 instance of x's type constructor.
template <class X>
  requires IsShow1<core::TagOf<X>>
void showsPrec1(int d, const X& x, std::string& out) {
  using A = core::ElemOf<X>;
  Show1<core::TagOf<X>>::liftShowsPrec(showsPrecOf<A>(), showListOf<A>(), d, x, out);
}

}  // namespace Text::Show
