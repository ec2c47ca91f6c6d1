// Reads arbitrary text at several types.  For each type T:
//  * lexing the whole text and every readsPrec parse stay inside the input
//    (the input is not copied, so the address sanitizer sees any overread);
//  * a complete parse x shows as text that reads back to x and shows again
//    the same: read (show x) == x.
// Among the types are recursive ones (lists of lists of any depth, Maybe of
// Maybe of any depth, a Free Maybe value), so text nested thousands of levels
// deep reads as deeply nested values; reading and showing them must end in a
// value or no parse, never a crash.
//
// To check another type, add it to Checked below; if it has no operator==,
// also specialise Same for it (without recursing: values may be deep).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Control/Monad/Free.hpp"
#include "Data/Functor/Coyoneda.hpp"
#include "Data/Functor/Yoneda.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Data/Tuple.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace {

using Data::List::List;
using Data::Maybe::Maybe;

// Recursive types.  Rose: "[[],[[]]]", through the list instances.  Nest:
// "Just (Just Nothing)", through Maybe's instances.
struct Rose {
  List<Rose> kids;
};
struct Nest {
  Maybe<Nest> inner;
};

}  // namespace

template <>
struct Text::Show::Show<Rose> : ShowDefaults<Rose> {
  static void showsPrec(int, const Rose& r, std::string& out) { Show<Rose>::showList(r.kids, out); }
};
template <>
struct Text::Read::Read<Rose> : ReadDefaults<Rose> {
  static Parses<Rose> readsPrec(int, std::string_view s) {
    return mapP([](List<Rose> kids) { return Rose{std::move(kids)}; }, list(readPrecOf<Rose>()))(kMinPrec, s);
  }
};
template <>
struct Text::Show::Show<Nest> : ShowDefaults<Nest> {
  static void showsPrec(int d, const Nest& n, std::string& out) { Show<Maybe<Nest>>::showsPrec(d, n.inner, out); }
};
template <>
struct Text::Read::Read<Nest> : ReadDefaults<Nest> {
  static Parses<Nest> readsPrec(int d, std::string_view s) {
    return mapP([](Maybe<Nest> m) { return Nest{std::move(m)}; }, readPrecOf<Maybe<Nest>>())(d, s);
  }
};

namespace {

template <class... Ts>
struct Types {};

using Data::Functor::Coyoneda::Coyoneda;
using Data::Functor::Yoneda::Yoneda;
using Data::List::ListF;
using Data::Maybe::MaybeF;
using FreeMaybe = Control::Monad::Free::Free<MaybeF, long>;

using Data::Tuple::Pair;

using Checked = Types<List<long>, List<List<long>>, List<double>, std::string, List<Maybe<long>>,
                      Pair<long, Pair<Maybe<long>, List<long>>>, Maybe<Maybe<long>>, Pair<Pair<long, long>, long>,
                      Yoneda<ListF, long>, Yoneda<MaybeF, long>, Coyoneda<ListF, long>, Coyoneda<MaybeF, long>,
                      Rose, Nest, FreeMaybe>;

// Structural equality.
template <class T>
struct Same {
  static bool eq(const T& a, const T& b) { return a == b; }
};

template <>
struct Same<double> {
  // NaN reads back as NaN, which equals nothing; the sign of zero counts.
  static bool eq(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
  }
};

template <class A>
struct Same<List<A>> {
  static bool eq(const List<A>& a, const List<A>& b) {
    auto i = a.begin();
    auto j = b.begin();
    for (; i != a.end() && j != b.end(); ++i, ++j)
      if (!Same<A>::eq((*i).force(), (*j).force())) return false;
    return i == a.end() && j == b.end();
  }
};

template <class A>
struct Same<Maybe<A>> {
  static bool eq(const Maybe<A>& a, const Maybe<A>& b) {
    if (a.isNothing() || b.isNothing()) return a.isNothing() && b.isNothing();
    return Same<A>::eq(a.fromJust().force(), b.fromJust().force());
  }
};

template <class A, class B>
struct Same<Pair<A, B>> {
  static bool eq(const Pair<A, B>& a, const Pair<A, B>& b) {
    return Same<A>::eq(Data::Tuple::fst(a).force(), Data::Tuple::fst(b).force()) &&
           Same<B>::eq(Data::Tuple::snd(a).force(), Data::Tuple::snd(b).force());
  }
};

// The recursive types, in loops.
template <>
struct Same<Rose> {
  static bool eq(const Rose& a, const Rose& b) {
    std::vector<std::pair<List<Rose>, List<Rose>>> todo{{a.kids, b.kids}};
    while (!todo.empty()) {
      auto [xs, ys] = std::move(todo.back());
      todo.pop_back();
      auto i = xs.begin();
      auto j = ys.begin();
      for (; i != xs.end() && j != ys.end(); ++i, ++j) todo.emplace_back((*i).force().kids, (*j).force().kids);
      if (i != xs.end() || j != ys.end()) return false;
    }
    return true;
  }
};

template <>
struct Same<Nest> {
  static bool eq(Nest a, Nest b) {
    while (a.inner.isJust() && b.inner.isJust()) {
      Nest x = a.inner.fromJust().force();
      Nest y = b.inner.fromJust().force();
      a = std::move(x);
      b = std::move(y);
    }
    return a.inner.isNothing() && b.inner.isNothing();
  }
};

template <>
struct Same<FreeMaybe> {
  static bool eq(FreeMaybe a, FreeMaybe b) {
    for (;;) {
      if (a.isPure() || b.isPure()) return a.isPure() && b.isPure() && a.fromPure().force() == b.fromPure().force();
      Maybe<FreeMaybe> x = a.layer();
      Maybe<FreeMaybe> y = b.layer();
      if (x.isNothing() || y.isNothing()) return x.isNothing() && y.isNothing();
      FreeMaybe u = x.fromJust().force();
      FreeMaybe v = y.fromJust().force();
      a = std::move(u);
      b = std::move(v);
    }
  }
};

// Deferred mappings compare by their lowered values.
template <class F, class A>
struct Same<Yoneda<F, A>> {
  static bool eq(const Yoneda<F, A>& a, const Yoneda<F, A>& b) {
    return Same<core::App<F, A>>::eq(a.lower(), b.lower());
  }
};
template <class F, class A>
struct Same<Coyoneda<F, A>> {
  static bool eq(const Coyoneda<F, A>& a, const Coyoneda<F, A>& b) {
    return Same<core::App<F, A>>::eq(Data::Functor::Coyoneda::lowerCoyoneda(a),
                                     Data::Functor::Coyoneda::lowerCoyoneda(b));
  }
};

[[noreturn]] void fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

bool insideOf(std::string_view rest, std::string_view text) {
  return rest.data() >= text.data() && rest.data() + rest.size() == text.data() + text.size();
}

void checkLexing(std::string_view text) {
  std::string_view s = text;
  for (;;) {
    auto l = Text::Read::Lex::lex(s);
    if (!l || l->lexeme.kind == Text::Read::Kind::End) return;
    if (!insideOf(l->rest, text) || l->rest.size() >= s.size()) fail("lexer made no progress", text);
    s = l->rest;
  }
}

template <class T>
void check(std::string_view text) {
  for (int d : {0, 7, 11})
    for (const auto& parse : Text::Read::readsPrec<T>(d, text))
      if (!insideOf(parse.second, text)) fail("parse rest outside the input", text);

  auto x = Text::Read::readMaybe<T>(text);
  if (!x) return;
  const std::string shown = Text::Show::show(*x);
  auto y = Text::Read::readMaybe<T>(shown);
  if (!y) fail("show of a parse does not read", shown);
  if (!Same<T>::eq(*x, *y)) fail("read (show x) /= x", shown);
  if (Text::Show::show(*y) != shown) fail("show (read (show x)) /= show x", shown);
}

template <class... Ts>
void checkAll(Types<Ts...>, std::string_view text) {
  (check<Ts>(text), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkLexing(text);
  checkAll(Checked{}, text);
  return 0;
}
