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
// The rest of each parse is a view into the input, so the input must outlive
// the parses; the values read never refer to it (read, readMaybe and
// readsComplete return values only and may be given a temporary).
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
// read<T> raises, and only core::ProgramError; and, like any evaluation, a
// read nested deeper than the stack limit allows fails with the program
// error "stack overflow" (core::set_stack_limit).  Nested forms are read
// through parens, list or readParen, whose nested reads go through
// core::deep_call, so nesting is bounded by memory, not by the thread's
// stack.  A reader that recurses otherwise should call core::deep_call at
// its recursion.
//
// Parentheses cost linear time however deep (see `parens`): during one
// top-level read (read, readMaybe, reads, readsPrec) the parses inside a run
// of parentheses are shared, and instances read their fields with
// readPrecOf<A>(), whose parses are shared by type, precedence and position
// (see detail::Session).
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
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
#include "Core/Stack.hpp"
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

// Out of line: the lexeme is large, and readers call this on their way to a
// nested read, whose frames should not carry it.
[[gnu::noinline]] inline std::optional<std::string_view> expectLexeme(std::string_view s, Kind k,
                                                                      std::string_view raw) {
  auto l = Lex::lex(s);
  if (!l || !l->lexeme.is(k, raw)) return std::nullopt;
  return l->rest;
}

// The whole identifier must match: "Justx" is not "Just".
inline std::optional<std::string_view> expectIdent(std::string_view s, std::string_view name) {
  return expectLexeme(s, Kind::Ident, name);
}

template <class T>
struct Read;

template <class T>
concept IsRead = requires { sizeof(Read<T>); };

// ---------------------------------------------------------------------------
// What `parens` may know about a parser
//
// `parens(p)` reads p bare or inside any number of parentheses.  Two optional
// properties of p let it read a run of n parentheses in O(n) time, however
// the forms inside nest:
//
//  * A parser that never starts with "(" (its first lexeme is a name, a
//    number, a literal or "[") declares
//        static constexpr bool kStartsWithoutParen = true;
//    and is tried only at the innermost level of a run: at the other levels
//    the text starts with "(" and it could not parse.
//  * A parser with a key has its parses inside a run computed once per
//    top-level read and shared.  A form that starts with "(" (a tuple) is
//    tried at every level of a run, and reads its first field from the
//    level after; without sharing, every level of the field's reader would
//    scan the rest of the run again, and every field nested inside it too.
//    A stateless parser (an empty class, such as a lambda without captures)
//    is keyed by its type, a function pointer by its value, and the
//    combinators below key themselves by their type, their plain fields
//    (names, precedences) and their parts' keys.  Any other parser has no
//    key and is not shared.  Parsers are taken to be pure: equal keys mean
//    equal parses.

namespace detail {

template <class P>
inline constexpr bool startsWithoutParen = requires { requires P::kStartsWithoutParen; };

template <class T>
inline constexpr char kTypeTag = 0;  // one address per type

// The bytes of a parser's key.
class Key {
 public:
  template <class T>
  void tag() {
    pointer(&kTypeTag<T>);
  }
  template <class Ptr>
  void pointer(Ptr p) {
    bytes_.append(reinterpret_cast<const char*>(&p), sizeof p);
  }
  void number(std::size_t n) { bytes_.append(reinterpret_cast<const char*>(&n), sizeof n); }
  void text(std::string_view s) {
    number(s.size());
    bytes_.append(s);
  }
  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Appends p's key to k; false if p has none.
template <class P>
bool keyOf(Key& k, const P& p) {
  if constexpr (std::is_empty_v<P>) {
    k.tag<P>();
    return true;
  } else if constexpr (std::is_pointer_v<P> && std::is_function_v<std::remove_pointer_t<P>>) {
    k.tag<P>();
    k.pointer(p);
    return true;
  } else if constexpr (requires { { p.appendKey(k) } -> std::same_as<bool>; }) {
    return p.appendKey(k);
  } else {
    return false;
  }
}

// Parsers here have, besides the ReadPrec shape, readInto(out, d, s), which
// appends their parses to out: a frame that waits for a nested read then
// holds no result of its own, which keeps the stack per level of nesting
// small.  The steps after a nested read are out of line for the same reason.
template <class T>
[[gnu::noinline]] void appendParses(Parses<T>& out, Parses<T>&& more) {
  if (out.empty()) {
    out.swap(more);
    return;
  }
  for (auto& [x, rest] : more) out.emplace_back(std::move(x), rest);
}

// p's parses at d and s appended to out.
template <class P, class T>
void readInto(const P& p, Parses<T>& out, int d, std::string_view s) {
  if constexpr (requires { p.readInto(out, d, s); }) p.readInto(out, d, s);
  else appendParses(out, p(d, s));
}

// The parses of a parser with readInto, as a value.
template <class P>
Parses<typename P::Value> collect(const P& p, int d, std::string_view s) {
  Parses<typename P::Value> out;
  p.readInto(out, d, s);
  return out;
}

// f applied to the values of ps, appended to out.
template <class U, class F, class T>
[[gnu::noinline]] void appendMapped(Parses<U>& out, const F& f, Parses<T>&& ps) {
  for (auto& [x, rest] : ps) out.emplace_back(f(std::move(x)), rest);
}

// The parses at out[mark..] that are followed by ")", after it.
template <class T>
[[gnu::noinline]] void closeFrom(Parses<T>& out, std::size_t mark) {
  if (mark == out.size()) return;
  Parses<T> tail;
  tail.reserve(out.size() - mark);
  for (std::size_t i = mark; i < out.size(); ++i) tail.emplace_back(std::move(out[i]));
  while (out.size() > mark) out.pop_back();
  for (auto& [x, rest] : tail)
    if (auto close = expectPunc(rest, ')')) out.emplace_back(std::move(x), *close);
}

// Where the parentheses of an input are, for O(1) steps through a run of
// them: a run is a sequence of "(" (or of ")") separated by white space only.
// Built on the first long run of a read, in one pass.  Parentheses inside
// literals are indexed too but never asked about: runs are looked up only at
// lexeme boundaries, and a run holds nothing but punctuation.
class ParenIndex {
 public:
  static constexpr std::size_t kMaxInput = std::numeric_limits<std::uint32_t>::max() - 1;
  static constexpr std::size_t npos = std::string_view::npos;

  explicit ParenIndex(std::string_view input) : input_(input), slot_(input.size()) {
    const std::size_t n = input.size();
    auto next = static_cast<std::uint32_t>(n);
    for (std::size_t o = n; o-- > 0;) {
      if (Lex::isSpace(input[o])) slot_[o] = next;
      else next = static_cast<std::uint32_t>(o);
    }
    for (std::size_t o = 0; o < n; ++o)
      if (input[o] == '(' || input[o] == ')') {
        slot_[o] = static_cast<std::uint32_t>(at_.size());
        at_.push_back(static_cast<std::uint32_t>(o));
      }
    last_.resize(at_.size());
    for (std::size_t j = at_.size(); j-- > 0;) {
      const bool joined = j + 1 < at_.size() && input[at_[j + 1]] == input[at_[j]] && token(at_[j] + 1) == at_[j + 1];
      last_[j] = joined ? last_[j + 1] : static_cast<std::uint32_t>(j);
    }
  }

  // The number of "(" in the run starting at offset o (a "(").
  std::size_t runLength(std::size_t o) const { return last_[slot_[o]] - slot_[o] + 1; }
  // The offset after the k-th "(" (k >= 1) of the run starting at offset o.
  std::size_t afterOpen(std::size_t o, std::size_t k) const { return at_[slot_[o] + k - 1] + 1; }
  // The offset after c >= 1 ")" from offset o on (after white space), or npos.
  std::size_t afterCloses(std::size_t o, std::size_t c) const {
    const std::size_t t = token(o);
    if (t >= input_.size() || input_[t] != ')') return npos;
    const std::size_t j = slot_[t];
    return last_[j] - j + 1 < c ? npos : at_[j + c - 1] + 1;
  }

 private:
  // The offset of the first character at or after o that is not white space.
  std::size_t token(std::size_t o) const { return o < input_.size() && Lex::isSpace(input_[o]) ? slot_[o] : o; }

  std::string_view input_;
  std::vector<std::uint32_t> slot_;  // white space: the next other offset; a parenthesis: its number
  std::vector<std::uint32_t> at_;    // the offset of each parenthesis
  std::vector<std::uint32_t> last_;  // the number of the last parenthesis of each one's run
};

// The parses of a keyed parser inside one run of parentheses: found[i] holds
// the parses at `dist` levels outside the innermost (at the text after the
// (r - dist)-th "(" of a run of r), for every dist < computed that has any,
// in increasing dist.
template <class T>
struct RunParses {
  std::size_t computed = 0;
  std::vector<std::pair<std::size_t, Parses<T>>> found;
};

// What one top-level read shares: the input, parses by parser and position,
// and the parenthesis index.  Positions are suffixes of the input, known by
// their length; views outside the input (text an instance made itself) are
// not shared.  Sessions nest, so a read started inside another gets its own.
class Session {
 public:
  explicit Session(std::string_view input) : input_(input), outer_(current()) { current() = this; }
  ~Session() { current() = outer_; }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  static Session*& current() {
    thread_local Session* session = nullptr;
    return session;
  }

  bool holds(std::string_view s) const {
    return std::less_equal<const char*>()(input_.data(), s.data()) &&
           s.data() + s.size() == input_.data() + input_.size();
  }
  std::size_t offset(std::string_view s) const { return input_.size() - s.size(); }
  std::string_view from(std::size_t o) const { return input_.substr(o); }

  // Built on first use; none for inputs of 4 GiB and more.
  const ParenIndex* index() {
    if (!index_ && input_.size() <= ParenIndex::kMaxInput) index_ = std::make_unique<ParenIndex>(input_);
    return index_.get();
  }

  template <class T>
  RunParses<T>& runParses(std::string key) {
    auto& slot = runs_[std::move(key)];
    if (!slot) slot = std::make_shared<RunParses<T>>();
    return *static_cast<RunParses<T>*>(slot.get());
  }

  // Just after a "(" that is next to another one: where a parser without a
  // key that starts with "(" (or whose first field does) is tried at every
  // level of a run.  Elsewhere a position is tried once anyway.
  bool inRun(std::string_view s) const {
    if (s.size() >= input_.size() || !holds(s) || s.data()[-1] != '(') return false;
    if (s.size() + 2 <= input_.size() && s.data()[-2] == '(') return true;
    const std::string_view t = Lex::skipSpaces(s);
    return !t.empty() && t[0] == '(';
  }

  // Parses by type, precedence and position in a run, for readPrecOf.
  template <class T, class Compute>
  Parses<T> get(int d, std::string_view s, Compute compute) {
    const ShareKey key{&kTypeTag<T>, s.size(), d};
    if (auto it = shared_.find(key); it != shared_.end())
      return *static_cast<const Parses<T>*>(it->second.get());
    Parses<T> out = compute();
    shared_.emplace(key, std::make_shared<const Parses<T>>(out));
    return out;
  }

 private:
  struct ShareKey {
    const void* type;
    std::size_t rest;
    int d;
    bool operator==(const ShareKey&) const = default;
  };
  struct ShareKeyHash {
    std::size_t operator()(const ShareKey& k) const {
      std::size_t h = std::hash<const void*>()(k.type);
      h = h * 31 + k.rest;
      return h * 31 + static_cast<std::size_t>(k.d);
    }
  };

  std::string_view input_;
  Session* outer_;
  std::unique_ptr<ParenIndex> index_;
  std::unordered_map<std::string, std::shared_ptr<void>> runs_;
  std::unordered_map<ShareKey, std::shared_ptr<const void>, ShareKeyHash> shared_;
};

// Runs this short are stepped through directly; longer ones use the index.
inline constexpr std::size_t kShortRun = 16;

// The levels of a run of r >= 2 "(": at(k) is the text after the k-th.
class OpenRun {
 public:
  OpenRun(Session& session, std::string_view t) {  // t starts with "("
    std::string_view u = t;
    for (;;) {
      const std::string_view after = u.substr(1);
      levels_.push_back(after);
      u = Lex::skipSpaces(after);
      if (u.empty() || u[0] != '(') {
        r_ = levels_.size();
        return;
      }
      if (levels_.size() == kShortRun && session.holds(t))
        if ((index_ = session.index())) {
          levels_.clear();
          session_ = &session;
          start_ = session.offset(t);
          r_ = index_->runLength(start_);
          return;
        }
    }
  }
  std::size_t size() const { return r_; }
  std::string_view at(std::size_t k) const {
    return index_ ? session_->from(index_->afterOpen(start_, k)) : levels_[k - 1];
  }

 private:
  std::size_t r_ = 0;
  std::vector<std::string_view> levels_;
  const ParenIndex* index_ = nullptr;
  Session* session_ = nullptr;
  std::size_t start_ = 0;
};

// The text after c >= 1 ")" (after white space), or none.
inline std::optional<std::string_view> closeParens(Session& session, std::string_view s, std::size_t c) {
  if (c > kShortRun && session.holds(s))
    if (const ParenIndex* index = session.index()) {
      const std::size_t o = index->afterCloses(session.offset(s), c);
      if (o == ParenIndex::npos) return std::nullopt;
      return session.from(o);
    }
  std::optional<std::string_view> r = s;
  for (std::size_t i = 0; i < c && r; ++i) r = expectPunc(*r, ')');
  return r;
}

// p at d at s when `bare`, and p inside the run of r >= 2 "(" that starts s
// (after white space), appended to out.  A parse at the k-th level must be
// followed by k ")".
template <class P, class T>
[[gnu::noinline]] void parensRun(const P& p, Parses<T>& out, int d, std::string_view s, bool bare) {
  const std::string_view t = Lex::skipSpaces(s);
  if constexpr (!startsWithoutParen<P>)
    if (bare) core::deep_call([&] { readInto(p, out, d, s); });
  std::unique_ptr<Session> own;  // for a parser run outside any read
  Session* session = Session::current();
  if (!session || !session->holds(s)) {
    own = std::make_unique<Session>(s);
    session = own.get();
  }
  const OpenRun run(*session, t);
  const std::size_t r = run.size();
  // The levels, counted from the innermost, where p can parse.
  const std::size_t levels = startsWithoutParen<P> ? 1 : r;
  auto at = [&](std::size_t dist) {
    Parses<T> ps;
    core::deep_call([&] { readInto(p, ps, kMinPrec, run.at(r - dist)); });
    return ps;
  };
  Key key;
  if (!keyOf(key, p)) {
    for (std::size_t dist = levels; dist-- > 0;)
      for (auto& [x, rest] : at(dist))
        if (auto c = closeParens(*session, rest, r - dist)) out.emplace_back(std::move(x), *c);
    return;
  }
  key.tag<T>();
  key.number(session->offset(run.at(r)));
  RunParses<T>& shared = session->runParses<T>(key.take());
  while (shared.computed < levels) {
    const std::size_t dist = shared.computed;
    Parses<T> ps = at(dist);
    if (shared.computed != dist) continue;  // a nested read of the same run got there first
    if (!ps.empty()) shared.found.emplace_back(dist, std::move(ps));
    shared.computed = dist + 1;
  }
  // Outermost level first, as the levels are tried from the outside in.
  for (auto it = shared.found.rbegin(); it != shared.found.rend(); ++it) {
    if (it->first >= r) continue;
    for (const auto& [x, rest] : it->second)
      if (auto c = closeParens(*session, rest, r - it->first)) out.emplace_back(x, *c);
  }
}

// A read of p at d and s into out, as a nullary callable for core::deep_call.
template <class P, class T>
struct ReadCall {
  const P& p;
  Parses<T>& out;
  int d;
  std::string_view s;
  void operator()() const { readInto(p, out, d, s); }
};

// p at d at s when `bare`, and p inside any number of parentheses, appended
// to out.  A level of nesting usually comes through here with no "(" or one,
// so that case is read in this one small frame.
template <class P, class T>
[[gnu::noinline]] void parensInto(const P& p, Parses<T>& out, int d, std::string_view s, bool bare) {
  const std::string_view t = Lex::skipSpaces(s);
  const bool open = !t.empty() && t[0] == '(';
  const std::string_view inner(t.data() + open, t.size() - open);
  if (open) {
    const std::string_view u = Lex::skipSpaces(inner);
    if (!u.empty() && u[0] == '(') return parensRun(p, out, d, s, bare);
  }
  ReadCall<P, T> call{p, out, d, s};
  if (!startsWithoutParen<P> || !open)
    if (bare) core::deep_call(call);
  if (!open) return;
  const std::size_t mark = out.size();
  call.d = kMinPrec;
  call.s = inner;
  core::deep_call(call);
  closeFrom(out, mark);
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Combinators on ReadPrec-shaped callables

namespace detail {

template <class T>
struct Fail {
  using Value = T;
  static constexpr bool kStartsWithoutParen = true;
  void readInto(Parses<T>&, int, std::string_view) const {}
  Parses<T> operator()(int, std::string_view) const { return {}; }
};

template <class P>
struct Prec {
  using Value = ResultOf<P>;
  int n;
  P p;
  static constexpr bool kStartsWithoutParen = startsWithoutParen<P>;
  void readInto(Parses<Value>& out, int d, std::string_view s) const {
    if (d <= n) detail::readInto(p, out, n, s);
  }
  Parses<Value> operator()(int d, std::string_view s) const { return collect(*this, d, s); }
  bool appendKey(Key& k) const {
    k.tag<Prec>();
    k.number(static_cast<std::size_t>(n));
    return keyOf(k, p);
  }
};

template <class P>
struct Step {
  using Value = ResultOf<P>;
  P p;
  static constexpr bool kStartsWithoutParen = startsWithoutParen<P>;
  void readInto(Parses<Value>& out, int d, std::string_view s) const { detail::readInto(p, out, d + 1, s); }
  Parses<Value> operator()(int d, std::string_view s) const { return collect(*this, d, s); }
  bool appendKey(Key& k) const {
    k.tag<Step>();
    return keyOf(k, p);
  }
};

template <class P>
struct Reset {
  using Value = ResultOf<P>;
  P p;
  static constexpr bool kStartsWithoutParen = startsWithoutParen<P>;
  void readInto(Parses<Value>& out, int, std::string_view s) const { detail::readInto(p, out, kMinPrec, s); }
  Parses<Value> operator()(int d, std::string_view s) const { return collect(*this, d, s); }
  bool appendKey(Key& k) const {
    k.tag<Reset>();
    return keyOf(k, p);
  }
};

template <class P, class Q>
struct Alt {
  using Value = ResultOf<P>;
  P p;
  Q q;
  static constexpr bool kStartsWithoutParen = startsWithoutParen<P> && startsWithoutParen<Q>;
  void readInto(Parses<Value>& out, int d, std::string_view s) const {
    detail::readInto(p, out, d, s);
    detail::readInto(q, out, d, s);
  }
  Parses<Value> operator()(int d, std::string_view s) const { return collect(*this, d, s); }
  bool appendKey(Key& k) const {
    k.tag<Alt>();
    return keyOf(k, p) && keyOf(k, q);
  }
};

template <class F, class P>
struct MapP {
  using Value = std::decay_t<std::invoke_result_t<const F&, ResultOf<P>&&>>;
  [[no_unique_address]] F f;
  [[no_unique_address]] P p;
  static constexpr bool kStartsWithoutParen = startsWithoutParen<P>;
  [[gnu::noinline]] void readInto(Parses<Value>& out, int d, std::string_view s) const {
    Parses<ResultOf<P>> ps;
    detail::readInto(p, ps, d, s);
    appendMapped(out, f, std::move(ps));
  }
  Parses<Value> operator()(int d, std::string_view s) const { return collect(*this, d, s); }
  bool appendKey(Key& k) const {
    k.tag<MapP>();
    return keyOf(k, f) && keyOf(k, p);
  }
};

template <class P>
struct Parens {
  using Value = ResultOf<P>;
  P p;
  void readInto(Parses<Value>& out, int d, std::string_view s) const { parensInto(p, out, d, s, true); }
  Parses<Value> operator()(int d, std::string_view s) const { return collect(*this, d, s); }
  bool appendKey(Key& k) const {
    k.tag<Parens>();
    return keyOf(k, p);
  }
};

// A ReadS-shaped g as a ReadPrec that ignores the precedence.
template <class G>
struct AnyPrec {
  using Value = typename std::invoke_result_t<const G&, std::string_view>::value_type::first_type;
  G g;
  static constexpr bool kStartsWithoutParen = startsWithoutParen<G>;
  void readInto(Parses<Value>& out, int, std::string_view s) const { appendParses(out, g(s)); }
  Parses<Value> operator()(int, std::string_view s) const { return g(s); }
  bool appendKey(Key& k) const {
    k.tag<AnyPrec>();
    return keyOf(k, g);
  }
};

template <class G>
struct ReadParen {
  using Value = typename AnyPrec<G>::Value;
  bool mandatory;
  AnyPrec<G> p;
  Parses<Value> operator()(std::string_view s) const {
    Parses<Value> out;
    parensInto(p, out, kMinPrec, s, !mandatory);
    return out;
  }
};

// "[a,b,c]" with every element read by p at precedence 0.  Elements are
// collected in a loop (one frontier of partial lists per element position),
// so long lists cost no stack.
template <class P>
struct ListBody {
  using A = ResultOf<P>;
  using Value = List<A>;
  P p;
  static constexpr bool kStartsWithoutParen = true;

  struct Partial {
    std::vector<A> xs;
    std::string_view rest;
  };
  struct State {
    std::vector<Partial> frontier, next;
    Parses<A> elems;
  };

  [[gnu::noinline]] void readInto(Parses<Value>& out, int, std::string_view s) const {
    const std::unique_ptr<State> st = start(out, s);
    if (!st) return;
    // The elements after each partial list of the frontier, until none is
    // left; the frame that waits for an element's read holds no list.
    while (!st->frontier.empty()) {
      for (std::size_t i = 0; i < st->frontier.size(); ++i) {
        st->elems.clear();
        core::deep_call(ReadCall<P, A>{p, st->elems, kMinPrec, st->frontier[i].rest});
        extend(*st, st->frontier[i], out);
      }
      st->frontier.swap(st->next);
      st->next.clear();
    }
  }
  Parses<Value> operator()(int d, std::string_view s) const { return collect(*this, d, s); }
  bool appendKey(Key& k) const {
    k.tag<ListBody>();
    return keyOf(k, p);
  }

 private:
  // "[", and "]" at once; the state for the elements, or none.
  [[gnu::noinline]] static std::unique_ptr<State> start(Parses<Value>& out, std::string_view s) {
    auto open = expectPunc(s, '[');
    if (!open) return nullptr;
    if (auto close = expectPunc(*open, ']')) out.emplace_back(List<A>(), *close);
    auto st = std::make_unique<State>();
    st->frontier.push_back(Partial{{}, *open});
    return st;
  }

  // The partial list `part` extended by each element in st.elems: complete
  // at "]", continued at ",".
  [[gnu::noinline]] static void extend(State& st, Partial& part, Parses<Value>& out) {
    for (std::size_t i = 0; i < st.elems.size(); ++i) {
      // The last parse of this element takes the partial list; others copy it.
      std::vector<A> xs = i + 1 == st.elems.size() ? std::move(part.xs) : part.xs;
      xs.push_back(std::move(st.elems[i].first));
      if (auto close = expectPunc(st.elems[i].second, ']'))
        out.emplace_back(Data::List::from_vector(xs), *close);
      else if (auto comma = expectPunc(st.elems[i].second, ','))
        st.next.push_back({std::move(xs), *comma});
    }
  }
};

template <class T>
struct Nullary {
  using Value = T;
  std::string name;
  T value;
  static constexpr bool kStartsWithoutParen = true;
  void readInto(Parses<T>& out, int, std::string_view s) const {
    if (auto r = expectIdent(s, name)) out.emplace_back(value, *r);
  }
  Parses<T> operator()(int d, std::string_view s) const { return collect(*this, d, s); }
};

template <class RP, class Cons>
struct Unary {
  using Value = std::decay_t<std::invoke_result_t<const Cons&, ResultOf<RP>&&>>;
  [[no_unique_address]] RP rp;
  std::string name;
  [[no_unique_address]] Cons cons;
  static constexpr bool kStartsWithoutParen = true;
  [[gnu::noinline]] void readInto(Parses<Value>& out, int d, std::string_view s) const {
    auto r = expectIdent(s, name);
    if (r) appendMapped(out, cons, rp(d + 1, *r));
  }
  Parses<Value> operator()(int d, std::string_view s) const { return collect(*this, d, s); }
  bool appendKey(Key& k) const {
    k.tag<Unary>();
    k.text(name);
    return keyOf(k, rp) && keyOf(k, cons);
  }
};

template <class RP1, class RP2, class Cons>
struct Binary {
  using Value = std::decay_t<std::invoke_result_t<const Cons&, ResultOf<RP1>&&, ResultOf<RP2>&&>>;
  [[no_unique_address]] RP1 rp1;
  [[no_unique_address]] RP2 rp2;
  std::string name;
  [[no_unique_address]] Cons cons;
  static constexpr bool kStartsWithoutParen = true;
  [[gnu::noinline]] void readInto(Parses<Value>& out, int d, std::string_view s) const {
    auto r = expectIdent(s, name);
    if (!r) return;
    for (auto& [x, r1] : rp1(d + 1, *r))
      for (auto& [y, r2] : rp2(d + 1, r1)) out.emplace_back(cons(x, std::move(y)), r2);
  }
  Parses<Value> operator()(int d, std::string_view s) const { return collect(*this, d, s); }
  bool appendKey(Key& k) const {
    k.tag<Binary>();
    k.text(name);
    return keyOf(k, rp1) && keyOf(k, rp2) && keyOf(k, cons);
  }
};

// The parses of ps followed by "}", after it, their values mapped by f.
template <class U, class F, class T>
[[gnu::noinline]] void appendMappedBefore(Parses<U>& out, const F& f, Parses<T>&& ps, char close) {
  for (auto& [x, rest] : ps)
    if (auto r = expectPunc(rest, close)) out.emplace_back(f(std::move(x)), *r);
}

template <class RP, class Cons>
struct Record1 {
  using Value = std::decay_t<std::invoke_result_t<const Cons&, ResultOf<RP>&&>>;
  [[no_unique_address]] RP rp;
  std::string name;
  std::string field;
  [[no_unique_address]] Cons cons;
  static constexpr bool kStartsWithoutParen = true;
  [[gnu::noinline]] void readInto(Parses<Value>& out, int, std::string_view s) const {
    auto r = expectIdent(s, name);
    if (r) r = expectPunc(*r, '{');
    if (r) r = expectIdent(*r, field);
    if (r) r = expectLexeme(*r, Kind::Punc, "=");
    if (r) appendMappedBefore(out, cons, rp(kMinPrec, *r), '}');
  }
  Parses<Value> operator()(int d, std::string_view s) const { return collect(*this, d, s); }
  bool appendKey(Key& k) const {
    k.tag<Record1>();
    k.text(name);
    k.text(field);
    return keyOf(k, rp) && keyOf(k, cons);
  }
};

// The identifier at the start of s and the rest, or none.
[[gnu::noinline]] inline std::optional<std::pair<std::string_view, std::string_view>> leadingIdent(
    std::string_view s) {
  auto l = Lex::lex(s);
  if (!l || l->lexeme.kind != Kind::Ident) return std::nullopt;
  return std::pair(l->lexeme.raw, l->rest);
}

// The constructor name, then reader(name, rest) for its fields.
template <class Reader>
struct DataFields {
  Reader reader;
  static constexpr bool kStartsWithoutParen = true;
  auto operator()(std::string_view s) const {
    using T = typename std::invoke_result_t<const Reader&, std::string_view, std::string_view>::value_type::first_type;
    auto ident = leadingIdent(s);
    if (!ident) return Parses<T>{};
    return reader(ident->first, ident->second);
  }
  bool appendKey(Key& k) const {
    k.tag<DataFields>();
    return keyOf(k, reader);
  }
};

}  // namespace detail

template <class T>
auto pfail() {
  return detail::Fail<T>{};
}

// The parses of p at precedence d, or nothing when d > n.  p runs at n.
template <class P>
auto prec(int n, P p) {
  return detail::Prec<P>{n, std::move(p)};
}

// p one precedence level up: an argument of an application.
template <class P>
auto step(P p) {
  return detail::Step<P>{std::move(p)};
}

// p at precedence 0: inside brackets.
template <class P>
auto reset(P p) {
  return detail::Reset<P>{std::move(p)};
}

// Every parse of p and of q (Haskell's +++).
template <class P, class Q>
auto alt(P p, Q q) {
  return detail::Alt<P, Q>{std::move(p), std::move(q)};
}

// f applied to every parse of p.
template <class F, class P>
auto mapP(F f, P p) {
  return detail::MapP<F, P>{std::move(f), std::move(p)};
}

// p at precedence d, or p inside any number of parentheses, where it is read
// at precedence 0.  Above 10 an application must be parenthesised; that is
// the inner parser's business (prec), so `parens(prec(10, q))` at 11 accepts
// only the wrapped forms.
//
// A run of n parentheses costs O(n) steps and no stack: the levels of a run
// are tried in a loop, and a parser that declares it starts without "(" is
// tried at the innermost level only.  The parses a keyed parser finds in a
// run are shared by every later attempt in the same run during the read.
template <class P>
auto parens(P p) {
  return detail::Parens<P>{std::move(p)};
}

// Haskell's readParen for the ReadS form: g(s) optionally (mandatory when b)
// inside any number of parentheses, at the cost of parens.
template <class G>
auto readParen(bool b, G g) {
  return detail::ReadParen<G>{b, detail::AnyPrec<G>{std::move(g)}};
}

// "[a,b,c]" with every element read by p at precedence 0.  Elements are
// collected in a loop, so long lists cost no stack.
template <class P>
auto list(P p) {
  return parens(detail::ListBody<P>{std::move(p)});
}

// ---------------------------------------------------------------------------
// Helpers for instances of data types

// A constructor without fields, optionally parenthesised, at any precedence.
template <class T>
auto readNullary(std::string name, T value) {
  return parens(detail::Nullary<T>{std::move(name), std::move(value)});
}

// `name x`: the argument read by rp one level up (step), then cons(x).  Use
// inside readData, which sets the level to 10.
template <class RP, class Cons>
auto readUnaryWith(RP rp, std::string name, Cons cons) {
  return detail::Unary<RP, Cons>{std::move(rp), std::move(name), std::move(cons)};
}

// `name x y`: both arguments one level up, then cons(x, y).
template <class RP1, class RP2, class Cons>
auto readBinaryWith(RP1 rp1, RP2 rp2, std::string name, Cons cons) {
  return detail::Binary<RP1, RP2, Cons>{std::move(rp1), std::move(rp2), std::move(name), std::move(cons)};
}

// `name {field = x}`, the record form: x read by rp at precedence 0, then
// cons(x).  Record syntax binds tighter than application, so the form needs
// no parentheses even as an argument.
template <class RP, class Cons>
auto readRecord1With(RP rp, std::string name, std::string field, Cons cons) {
  return parens(detail::Record1<RP, Cons>{std::move(rp), std::move(name), std::move(field), std::move(cons)});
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
  return readParen(d > kAppPrec, detail::DataFields<Reader>{std::move(reader)});
}

// Fields of `name x` for readsData: x read by rsp at precedence 11.
template <class RSP, class Cons>
auto readsUnaryWith(RSP rsp, std::string name, Cons cons) {
  return [rsp = std::move(rsp), name = std::move(name), cons = std::move(cons)](
             std::string_view kw, std::string_view s) {
    using A = typename std::invoke_result_t<RSP&, int, std::string_view>::value_type::first_type;
    using T = std::decay_t<std::invoke_result_t<const Cons&, A&&>>;
    if (kw != name) return Parses<T>{};
    Parses<T> out;
    detail::appendMapped(out, cons, rsp(kAppPrec + 1, s));
    return out;
  };
}

// ---------------------------------------------------------------------------
// The class

namespace detail {

template <class T>
[[gnu::noinline]] Parses<T> sharedRead(Session& session, int d, std::string_view s) {
  return session.get<T>(d, s, [&] { return Read<T>::readsPrec(d, s); });
}

template <class T>
struct ReadPrecOf {
  Parses<T> operator()(int d, std::string_view s) const {
    detail::Session* session = detail::Session::current();
    if (session && session->inRun(s)) return detail::sharedRead<T>(*session, d, s);
    return Read<T>::readsPrec(d, s);
  }
};

}  // namespace detail

// The instance's readsPrec and readList as plain callables.  Read fields
// with readPrecOf: it shares parses within a top-level read.
template <class T>
auto readPrecOf() {
  return detail::ReadPrecOf<T>{};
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
  requires IsRead<T>
Parses<T> readsPrec(int d, std::string_view s) {
  detail::Session session(s);
  return Read<T>::readsPrec(d, s);
}
template <class T>
  requires IsRead<T>
Parses<T> reads(std::string_view s) {
  return readsPrec<T>(kMinPrec, s);
}

// The complete parses of s: nothing but white space may follow.
template <class T>
  requires IsRead<T>
std::vector<T> readsComplete(std::string_view s) {
  std::vector<T> out;
  for (auto& [x, rest] : readsPrec<T>(kMinPrec, s))
    if (Lex::skipSpaces(rest).empty()) out.push_back(std::move(x));
  return out;
}

// The unique complete parse of s, or none (no parse, or an ambiguous one).
template <class T>
  requires IsRead<T>
std::optional<T> readMaybe(std::string_view s) {
  auto xs = readsComplete<T>(s);
  if (xs.size() != 1) return std::nullopt;
  return std::move(xs.front());
}

// The unique complete parse of s; raises core::ProgramError otherwise.
template <class T>
  requires IsRead<T>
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

// A number, its value given by conv(lexeme, negative) -> std::optional<T>.
template <class T, class Conv>
struct Number {
  Conv conv;
  static constexpr bool kStartsWithoutParen = true;
  Parses<T> operator()(int, std::string_view s) const {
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
  }
  bool appendKey(Key& k) const {
    k.tag<Number>();
    return keyOf(k, conv);
  }
};

template <class T, class Conv>
auto readNumber(Conv conv) {
  return parens(Number<T, Conv>{std::move(conv)});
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

namespace detail {

struct CharLiteral {
  static constexpr bool kStartsWithoutParen = true;
  Parses<char> operator()(int, std::string_view s) const {
    Parses<char> out;
    auto l = Lex::lex(s);
    if (l && l->lexeme.kind == Kind::Char) out.emplace_back(l->lexeme.text[0], l->rest);
    return out;
  }
};

template <class S, class FromString>
struct StringLiteral {
  FromString fromString;
  static constexpr bool kStartsWithoutParen = true;
  Parses<S> operator()(int, std::string_view s) const {
    Parses<S> out;
    auto l = Lex::lex(s);
    if (l && l->lexeme.kind == Kind::String) out.emplace_back(fromString(std::move(l->lexeme.text)), l->rest);
    return out;
  }
  bool appendKey(Key& k) const {
    k.tag<StringLiteral>();
    return keyOf(k, fromString);
  }
};

}  // namespace detail

template <>
struct Read<char> : ReadDefaults<char> {
  static Parses<char> readsPrec(int d, std::string_view s) {
    return parens(detail::CharLiteral{})(d, s);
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
  return alt(parens(StringLiteral<S, FromString>{std::move(fromString)}),
             mapP(std::move(fromChars), list(readPrecOf<char>())));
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
  requires IsRead1<F> && IsRead<A>
Parses<core::App<F, A>> readsPrec1(int d, std::string_view s) {
  return Read1<F>::template liftReadsPrec<A>(readPrecOf<A>(), readListOf<A>(), d, s);
}

}  // namespace Text::Read
