// The Read class: the standard text forms back to values.  Slots: readsPrec,
// readList, readPrec, readListPrec.  The lifted class Read1<F> (per tag):
// liftReadsPrec, liftReadList, liftReadPrec, liftReadListPrec.
//
// Parsers are lists of successes over string views:
//
//   Parses<T>   = std::vector<std::pair<T, std::string_view>>  every parse and the rest
//   ReadS<T>    = std::function<Parses<T>(std::string_view)>
//   ReadPrec<T> = std::function<Parses<T>(int d, std::string_view)>
//
// A ReadPrec is a readsPrec with its precedence argument: d is the
// precedence of the context, and a parser for an operator or constructor
// application of precedence n fails when d > n (see `prec`).  The
// combinators below take and return any callable of the ReadPrec shape; the
// std::function forms are only for the slots that hand a parser out.
//
// An instance defines readsPrec; ReadDefaults<T> gives the rest: readList
// reads "[a,b,c]", readPrec and readListPrec wrap readsPrec and readList.
//
// Malformed text is no parse: an empty result, never an exception.  Only
// read<T> raises, and only core::ProgramError.
//
// Instances read their fields with readPrecOf<A>(): during one top-level
// read (read, readMaybe, reads, readsPrec) its parses are shared by type,
// precedence and position, which keeps bracketed forms inside brackets
// polynomial (see detail::Memo).
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "Core/Error.hpp"
#include "Core/HKT.hpp"
#include "Data/List/Type.hpp"
#include "Text/Read/Lex.hpp"

namespace Text::Read {

using Data::List::List;
using Lex::Kind;
using Lex::Lexeme;

template <class T>
using Parses = std::vector<std::pair<T, std::string_view>>;
template <class T>
using ReadS = std::function<Parses<T>(std::string_view)>;
template <class T>
using ReadPrec = std::function<Parses<T>(int, std::string_view)>;

// The value type produced by a ReadPrec-shaped callable P.
template <class P>
using ResultOf = typename std::invoke_result_t<P&, int, std::string_view>::value_type::first_type;

inline constexpr int kMinPrec = 0;
inline constexpr int kAppPrec = 10;  // constructor application

// Haskell's `lex`: the text of the next lexeme and the rest ("" at the end
// of the input); no parse if the text starts no lexeme.
inline Parses<std::string> lex(std::string_view s) {
  auto l = Lex::lex(s);
  if (!l) return {};
  return {{std::string(l->lexeme.raw), l->rest}};
}

// ---------------------------------------------------------------------------
// Expecting one lexeme: the rest after it, or none.

// A punctuation character is a lexeme by itself, so no full lexing is needed.
inline std::optional<std::string_view> expectPunc(std::string_view s, char c) {
  s = Lex::skipSpaces(s);
  if (s.empty() || s[0] != c) return std::nullopt;
  return s.substr(1);
}

inline std::optional<std::string_view> expectLexeme(std::string_view s, Kind k, std::string_view raw) {
  auto l = Lex::lex(s);
  if (!l || !l->lexeme.is(k, raw)) return std::nullopt;
  return l->rest;
}

// The whole identifier must match: "Justx" is not "Just".
inline std::optional<std::string_view> expectIdent(std::string_view s, std::string_view name) {
  return expectLexeme(s, Kind::Ident, name);
}

// ---------------------------------------------------------------------------
// Combinators on ReadPrec-shaped callables

template <class T>
auto pfail() {
  return [](int, std::string_view) { return Parses<T>{}; };
}

// The parses of p at precedence d, or nothing when d > n.  p runs at n.
template <class P>
auto prec(int n, P p) {
  return [n, p = std::move(p)](int d, std::string_view s) {
    return d > n ? Parses<ResultOf<P>>{} : p(n, s);
  };
}

// p one precedence level up: an argument of an application.
template <class P>
auto step(P p) {
  return [p = std::move(p)](int d, std::string_view s) { return p(d + 1, s); };
}

// p at precedence 0: inside brackets.
template <class P>
auto reset(P p) {
  return [p = std::move(p)](int, std::string_view s) { return p(kMinPrec, s); };
}

// Every parse of p and of q (Haskell's +++).
template <class P, class Q>
auto alt(P p, Q q) {
  return [p = std::move(p), q = std::move(q)](int d, std::string_view s) {
    auto out = p(d, s);
    auto more = q(d, s);
    out.insert(out.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return out;
  };
}

// f applied to every parse of p.
template <class F, class P>
auto mapP(F f, P p) {
  return [f = std::move(f), p = std::move(p)](int d, std::string_view s) {
    using U = std::decay_t<std::invoke_result_t<F&, ResultOf<P>&&>>;
    Parses<U> out;
    for (auto& [x, rest] : p(d, s)) out.emplace_back(f(std::move(x)), rest);
    return out;
  };
}

namespace detail {

// Consumes n closing parentheses.
inline std::optional<std::string_view> closeParens(std::string_view s, std::size_t n) {
  std::optional<std::string_view> r = s;
  for (std::size_t i = 0; i < n && r; ++i) r = expectPunc(*r, ')');
  return r;
}

}  // namespace detail

// p at precedence d, or p inside any number of parentheses, where it is read
// at precedence 0.  Above 10 an application must be parenthesised; that is
// the inner parser's business (prec), so `parens(prec(10, q))` at 11 accepts
// only the wrapped forms.
//
// The levels are tried in a loop, not by recursion, so deeply nested
// parentheses cost no stack.
template <class P>
auto parens(P p) {
  return [p = std::move(p)](int d, std::string_view s) {
    auto out = p(d, s);
    std::size_t depth = 0;
    for (auto at = expectPunc(s, '('); at; at = expectPunc(*at, '(')) {
      ++depth;
      for (auto& [x, rest] : p(kMinPrec, *at))
        if (auto r = detail::closeParens(rest, depth)) out.emplace_back(std::move(x), *r);
    }
    return out;
  };
}

// Haskell's readParen for the ReadS form: g(s) optionally (mandatory when b)
// inside any number of parentheses.
template <class G>
auto readParen(bool b, G g) {
  return [b, g = std::move(g)](std::string_view s) {
    using T = typename std::invoke_result_t<G&, std::string_view>::value_type::first_type;
    Parses<T> out = b ? Parses<T>{} : g(s);
    std::size_t depth = 0;
    for (auto at = expectPunc(s, '('); at; at = expectPunc(*at, '(')) {
      ++depth;
      for (auto& [x, rest] : g(*at))
        if (auto r = detail::closeParens(rest, depth)) out.emplace_back(std::move(x), *r);
    }
    return out;
  };
}

// "[a,b,c]" with every element read by p at precedence 0.  Elements are
// collected in a loop (one frontier of partial lists per element position),
// so long lists cost no stack.
template <class P>
auto list(P p) {
  using A = ResultOf<P>;
  return parens([p = std::move(p)](int, std::string_view s) {
    Parses<List<A>> out;
    auto open = expectPunc(s, '[');
    if (!open) return out;
    if (auto close = expectPunc(*open, ']')) out.emplace_back(List<A>(), *close);
    struct Partial {
      std::vector<A> xs;
      std::string_view rest;
    };
    std::vector<Partial> frontier{{{}, *open}};
    while (!frontier.empty()) {
      std::vector<Partial> next;
      for (auto& part : frontier) {
        auto elems = p(kMinPrec, part.rest);
        for (std::size_t i = 0; i < elems.size(); ++i) {
          // The last parse of this element takes the partial list; others copy it.
          std::vector<A> xs = i + 1 == elems.size() ? std::move(part.xs) : part.xs;
          xs.push_back(std::move(elems[i].first));
          if (auto close = expectPunc(elems[i].second, ']'))
            out.emplace_back(Data::List::from_vector(xs), *close);
          else if (auto comma = expectPunc(elems[i].second, ','))
            next.push_back({std::move(xs), *comma});
        }
      }
      frontier = std::move(next);
    }
    return out;
  });
}

// ---------------------------------------------------------------------------
// Helpers for instances of data types

// A constructor without fields, optionally parenthesised, at any precedence.
template <class T>
auto readNullary(std::string name, T value) {
  return parens([name = std::move(name), value = std::move(value)](int, std::string_view s) {
    Parses<T> out;
    if (auto r = expectIdent(s, name)) out.emplace_back(value, *r);
    return out;
  });
}

// `name x`: the argument read by rp one level up (step), then cons(x).  Use
// inside readData, which sets the level to 10.
template <class RP, class Cons>
auto readUnaryWith(RP rp, std::string name, Cons cons) {
  return [rp = std::move(rp), name = std::move(name), cons = std::move(cons)](int d, std::string_view s) {
    using T = std::decay_t<std::invoke_result_t<Cons&, ResultOf<RP>&&>>;
    Parses<T> out;
    auto r = expectIdent(s, name);
    if (!r) return out;
    for (auto& [x, rest] : rp(d + 1, *r)) out.emplace_back(cons(std::move(x)), rest);
    return out;
  };
}

// `name x y`: both arguments one level up, then cons(x, y).
template <class RP1, class RP2, class Cons>
auto readBinaryWith(RP1 rp1, RP2 rp2, std::string name, Cons cons) {
  return [rp1 = std::move(rp1), rp2 = std::move(rp2), name = std::move(name),
          cons = std::move(cons)](int d, std::string_view s) {
    using T = std::decay_t<std::invoke_result_t<Cons&, ResultOf<RP1>&&, ResultOf<RP2>&&>>;
    Parses<T> out;
    auto r = expectIdent(s, name);
    if (!r) return out;
    for (auto& [x, r1] : rp1(d + 1, *r))
      for (auto& [y, r2] : rp2(d + 1, r1)) out.emplace_back(cons(x, std::move(y)), r2);
    return out;
  };
}

// `name {field = x}`, the record form: x read by rp at precedence 0, then
// cons(x).  Record syntax binds tighter than application, so the form needs
// no parentheses even as an argument.
template <class RP, class Cons>
auto readRecord1With(RP rp, std::string name, std::string field, Cons cons) {
  return parens([rp = std::move(rp), name = std::move(name), field = std::move(field),
                 cons = std::move(cons)](int, std::string_view s) {
    using T = std::decay_t<std::invoke_result_t<Cons&, ResultOf<RP>&&>>;
    Parses<T> out;
    auto r = expectIdent(s, name);
    if (r) r = expectPunc(*r, '{');
    if (r) r = expectIdent(*r, field);
    if (r) r = expectLexeme(*r, Kind::Punc, "=");
    if (!r) return out;
    for (auto& [x, rest] : rp(kMinPrec, *r))
      if (auto close = expectPunc(rest, '}')) out.emplace_back(cons(std::move(x)), *close);
    return out;
  });
}

// A constructor application: precedence 10, optionally parenthesised (and
// parenthesised necessarily when the context is above 10).
template <class P>
auto readData(P p) {
  return parens(prec(kAppPrec, std::move(p)));
}

// The ReadS forms of the two above, after Data.Functor.Classes:
// reader(name, s) reads the fields of the constructor `name`.
template <class Reader>
auto readsData(Reader reader, int d) {
  return readParen(d > kAppPrec, [reader = std::move(reader)](std::string_view s) {
    using T = typename std::invoke_result_t<Reader&, std::string_view, std::string_view>::value_type::first_type;
    auto l = Lex::lex(s);
    if (!l || l->lexeme.kind != Kind::Ident) return Parses<T>{};
    return reader(l->lexeme.raw, l->rest);
  });
}

// Fields of `name x` for readsData: x read by rsp at precedence 11.
template <class RSP, class Cons>
auto readsUnaryWith(RSP rsp, std::string name, Cons cons) {
  return [rsp = std::move(rsp), name = std::move(name), cons = std::move(cons)](
             std::string_view kw, std::string_view s) {
    using A = typename std::invoke_result_t<RSP&, int, std::string_view>::value_type::first_type;
    using T = std::decay_t<std::invoke_result_t<Cons&, A&&>>;
    Parses<T> out;
    if (kw != name) return out;
    for (auto& [x, rest] : rsp(kAppPrec + 1, s)) out.emplace_back(cons(std::move(x)), rest);
    return out;
  };
}

// ---------------------------------------------------------------------------
// The class

template <class T>
struct Read;

template <class T>
concept IsRead = requires { sizeof(Read<T>); };

namespace detail {

// Parses shared during one top-level read, by type, precedence and position.
// `parens` tries its parser inside every level of leading parentheses, and a
// parser whose form itself starts with "(" (a tuple) reads its first field
// from each of those levels, which again tries every level: n parentheses
// before a pair nested k deep would cost n^(k+1) steps.  Shared, each such
// field is read once per position.
//
// Those repeated attempts all start right after a "(", so only parses that
// start there are kept: elsewhere (list elements, constructor arguments) a
// position is tried once anyway and keeping its parses would only cost.
// Positions are suffixes of the input, known by their length; views outside
// the input (text an instance made itself) are not shared.  Memos nest, so a
// read started inside another gets its own.
class Memo {
 public:
  explicit Memo(std::string_view input) : input_(input), outer_(current()) { current() = this; }
  ~Memo() { current() = outer_; }
  Memo(const Memo&) = delete;
  Memo& operator=(const Memo&) = delete;

  static Memo*& current() {
    thread_local Memo* memo = nullptr;
    return memo;
  }

  template <class T, class Compute>
  Parses<T> get(int d, std::string_view s, Compute compute) {
    if (!afterOpenParen(s)) return compute();
    const Key key{&typeTag<T>, s.size(), d};
    if (auto it = table_.find(key); it != table_.end()) return *static_cast<const Parses<T>*>(it->second.get());
    Parses<T> out = compute();
    table_.emplace(key, std::make_shared<const Parses<T>>(out));
    return out;
  }

 private:
  template <class T>
  static constexpr char typeTag = 0;  // one address per type

  struct Key {
    const void* type;
    std::size_t rest;
    int d;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      std::size_t h = std::hash<const void*>()(k.type);
      h = h * 31 + k.rest;
      return h * 31 + static_cast<std::size_t>(k.d);
    }
  };

  bool afterOpenParen(std::string_view s) const {
    return s.size() < input_.size() && std::less<const char*>()(input_.data(), s.data()) &&
           s.data() + s.size() == input_.data() + input_.size() && s.data()[-1] == '(';
  }

  std::string_view input_;
  Memo* outer_;
  std::unordered_map<Key, std::shared_ptr<const void>, KeyHash> table_;
};

}  // namespace detail

// The instance's readsPrec and readList as plain callables.  Read fields
// with readPrecOf: it shares parses within a top-level read.
template <class T>
auto readPrecOf() {
  return [](int d, std::string_view s) {
    if (detail::Memo* memo = detail::Memo::current())
      return memo->get<T>(d, s, [&] { return Read<T>::readsPrec(d, s); });
    return Read<T>::readsPrec(d, s);
  };
}
template <class T>
auto readListOf() {
  return [](std::string_view s) { return Read<T>::readList(s); };
}

template <class T>
struct ReadDefaults {
  static Parses<List<T>> readList(std::string_view s) { return list(readPrecOf<T>())(kMinPrec, s); }
  static ReadPrec<T> readPrec() { return readPrecOf<T>(); }
  // Lists are bracketed, so their reader ignores the precedence.
  static ReadPrec<List<T>> readListPrec() {
    return [](int, std::string_view s) { return Read<T>::readList(s); };
  }
};

// Top-level reads: each shares parses within itself.
template <class T>
Parses<T> readsPrec(int d, std::string_view s) {
  detail::Memo memo(s);
  return Read<T>::readsPrec(d, s);
}
template <class T>
Parses<T> reads(std::string_view s) {
  return readsPrec<T>(kMinPrec, s);
}

// The complete parses of s: nothing but white space may follow.
template <class T>
std::vector<T> readsComplete(std::string_view s) {
  std::vector<T> out;
  for (auto& [x, rest] : readsPrec<T>(kMinPrec, s))
    if (Lex::skipSpaces(rest).empty()) out.push_back(std::move(x));
  return out;
}

// The unique complete parse of s, or none (no parse, or an ambiguous one).
template <class T>
std::optional<T> readMaybe(std::string_view s) {
  auto xs = readsComplete<T>(s);
  if (xs.size() != 1) return std::nullopt;
  return std::move(xs.front());
}

// The unique complete parse of s; raises core::ProgramError otherwise.
template <class T>
T read(std::string_view s) {
  auto xs = readsComplete<T>(s);
  if (xs.empty()) core::error("Prelude.read: no parse");
  if (xs.size() > 1) core::error("Prelude.read: ambiguous parse");
  return std::move(xs.front());
}

// ---------------------------------------------------------------------------
// Numbers
//
// A number is a Number lexeme, or the symbol "-" and a Number lexeme.  Like
// the standard readers, a negative number is accepted at any precedence
// ("Just -3" reads), although show parenthesises it above 6.  An integer
// that does not fit the type is no parse rather than wrapped around.

namespace detail {

// conv(lexeme, negative) -> std::optional<T>
template <class T, class Conv>
auto readNumber(Conv conv) {
  return parens([conv = std::move(conv)](int, std::string_view s) {
    Parses<T> out;
    auto l = Lex::lex(s);
    if (!l) return out;
    bool negative = false;
    if (l->lexeme.is(Kind::Symbol, "-")) {
      negative = true;
      l = Lex::lex(l->rest);
      if (!l) return out;
    }
    if (auto v = conv(l->lexeme, negative)) out.emplace_back(*v, l->rest);
    return out;
  });
}

template <class I>
std::optional<I> toInteger(const Lexeme& l, bool negative) {
  if (l.kind != Kind::Number || !l.number.integral()) return std::nullopt;
  using U = std::make_unsigned_t<I>;
  const U limit = negative ? U(U(std::numeric_limits<I>::max()) + 1) : U(std::numeric_limits<I>::max());
  const auto base = static_cast<U>(l.number.base);
  U value = 0;
  for (char c : l.number.digits) {
    const auto dv = static_cast<U>(Lex::digitValue(c, l.number.base));
    if (value > (limit - dv) / base) return std::nullopt;
    value = value * base + dv;
  }
  // -value computed in the unsigned type, then converted: exact for the minimum.
  return negative ? static_cast<I>(U(0) - value) : static_cast<I>(value);
}

inline std::optional<double> toDouble(const Lexeme& l, bool negative) {
  double v = 0;
  if (l.kind == Kind::Ident && (l.raw == "NaN" || l.raw == "Infinity")) {
    v = l.raw == "NaN" ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
  } else if (l.kind != Kind::Number) {
    return std::nullopt;
  } else if (l.number.base != 10) {
    for (char c : l.number.digits) v = v * l.number.base + Lex::digitValue(c, l.number.base);
  } else {
    // Significant digits and a decimal exponent: value = 0.mant * 10^magnitude.
    std::string mant(l.number.digits);
    mant.append(l.number.fraction);
    const std::size_t lead = mant.find_first_not_of('0');
    if (lead != std::string::npos) {
      mant.erase(0, lead);
      const long exp10 = l.number.exponent - static_cast<long>(l.number.fraction.size());
      const long magnitude = static_cast<long>(mant.size()) + exp10;
      // Far outside the double range the answer is known without converting.
      if (magnitude > 400) v = std::numeric_limits<double>::infinity();
      else if (magnitude < -400) v = 0;
      else {
        mant.push_back('e');
        mant.append(std::to_string(exp10));
        auto r = std::from_chars(mant.data(), mant.data() + mant.size(), v);
        if (r.ec == std::errc::result_out_of_range)
          v = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        else if (r.ec != std::errc()) return std::nullopt;
      }
    }
  }
  return negative ? -v : v;
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Instances

template <>
struct Read<long> : ReadDefaults<long> {
  static Parses<long> readsPrec(int d, std::string_view s) {
    return detail::readNumber<long>(detail::toInteger<long>)(d, s);
  }
};

template <>
struct Read<int> : ReadDefaults<int> {
  static Parses<int> readsPrec(int d, std::string_view s) {
    return detail::readNumber<int>(detail::toInteger<int>)(d, s);
  }
};

template <>
struct Read<double> : ReadDefaults<double> {
  static Parses<double> readsPrec(int d, std::string_view s) {
    return detail::readNumber<double>(detail::toDouble)(d, s);
  }
};

template <>
struct Read<bool> : ReadDefaults<bool> {
  static Parses<bool> readsPrec(int d, std::string_view s) {
    return alt(readNullary("False", false), readNullary("True", true))(d, s);
  }
};

template <>
struct Read<std::monostate> : ReadDefaults<std::monostate> {
  static Parses<std::monostate> readsPrec(int d, std::string_view s) {
    return parens([](int, std::string_view t) {
      Parses<std::monostate> out;
      if (auto open = expectPunc(t, '('))
        if (auto close = expectPunc(*open, ')')) out.emplace_back(std::monostate{}, *close);
      return out;
    })(d, s);
  }
};

template <>
struct Read<char> : ReadDefaults<char> {
  static Parses<char> readsPrec(int d, std::string_view s) {
    return parens([](int, std::string_view t) {
      Parses<char> out;
      auto l = Lex::lex(t);
      if (l && l->lexeme.kind == Kind::Char) out.emplace_back(l->lexeme.text[0], l->rest);
      return out;
    })(d, s);
  }
  // A list of characters also reads from a string literal.
  static Parses<List<char>> readList(std::string_view s);
};

template <>
struct Read<std::string> : ReadDefaults<std::string> {
  static Parses<std::string> readsPrec(int d, std::string_view s);
};

namespace detail {

// A string literal, or the list form of its characters ['a','b'].
template <class S, class FromString, class FromChars>
auto readStringForms(FromString fromString, FromChars fromChars) {
  auto literal = parens([fromString](int, std::string_view s) {
    Parses<S> out;
    auto l = Lex::lex(s);
    if (l && l->lexeme.kind == Kind::String) out.emplace_back(fromString(std::move(l->lexeme.text)), l->rest);
    return out;
  });
  return alt(std::move(literal), mapP(std::move(fromChars), list(readPrecOf<char>())));
}

}  // namespace detail

// Out of line: their parsers call Read<char>::readsPrec, which needs the
// class complete.
inline Parses<List<char>> Read<char>::readList(std::string_view s) {
  return detail::readStringForms<List<char>>(
      [](std::string text) { return Data::List::from_vector(std::vector<char>(text.begin(), text.end())); },
      [](List<char> xs) { return xs; })(kMinPrec, s);
}

inline Parses<std::string> Read<std::string>::readsPrec(int d, std::string_view s) {
  return detail::readStringForms<std::string>([](std::string text) { return text; },
                                              [](List<char> xs) {
                                                auto v = Data::List::to_vector(xs);
                                                return std::string(v.begin(), v.end());
                                              })(d, s);
}

template <class A>
struct Read<List<A>> : ReadDefaults<List<A>> {
  static Parses<List<A>> readsPrec(int d, std::string_view s) { return Read<A>::readListPrec()(d, s); }
};

// ---------------------------------------------------------------------------
// Read1: reading F A given how to read A.  A is named explicitly; the
// readers are callables:
//
//   liftReadsPrec<A>(rp, rl, d, s)   rp: Parses<A>(int, sv)   rl: Parses<List<A>>(sv)
//   liftReadList<A>(rp, rl, s)       -> Parses<List<F A>>
//   liftReadPrec<A>(rp, rl)          rp: Parses<A>(int, sv)   rl: Parses<List<A>>(int, sv)
//   liftReadListPrec<A>(rp, rl)      -> ReadPrec<List<F A>>
//
// Read1Defaults<F> gives the last three from liftReadsPrec.

template <class F>
struct Read1;

template <class F>
concept IsRead1 = requires { sizeof(Read1<F>); };

template <class F>
struct Read1Defaults {
  template <class A, class RP, class RL>
  static Parses<List<core::App<F, A>>> liftReadList(RP rp, RL rl, std::string_view s) {
    return list([rp, rl](int d, std::string_view t) {
      return Read1<F>::template liftReadsPrec<A>(rp, rl, d, t);
    })(kMinPrec, s);
  }
  template <class A, class RP, class RL>
  static ReadPrec<core::App<F, A>> liftReadPrec(RP rp, RL rl) {
    return [rp, rl](int d, std::string_view s) {
      return Read1<F>::template liftReadsPrec<A>(rp, [rl](std::string_view t) { return rl(kMinPrec, t); },
                                                 d, s);
    };
  }
  template <class A, class RP, class RL>
  static ReadPrec<List<core::App<F, A>>> liftReadListPrec(RP rp, RL rl) {
    return [rp, rl](int, std::string_view s) {
      return Read1<F>::template liftReadList<A>(rp, [rl](std::string_view t) { return rl(kMinPrec, t); }, s);
    };
  }
};

template <>
struct Read1<Data::List::ListF> : Read1Defaults<Data::List::ListF> {
  template <class A, class RP, class RL>
  static Parses<List<A>> liftReadsPrec(RP, RL rl, int, std::string_view s) {
    return rl(s);
  }
};

// readsPrec through the Read1 instance of F.
template <class F, class A>
Parses<core::App<F, A>> readsPrec1(int d, std::string_view s) {
  return Read1<F>::template liftReadsPrec<A>(readPrecOf<A>(), readListOf<A>(), d, s);
}

}  // namespace Text::Read
