// Values nested to any depth in one type, for the readers and printers.
//
//   Rose: lists of roses, "[[],[[]]]", shown and read through the list's
//         instances.
//   Nest: "Just (Just Nothing)", shown through Maybe's instance and read with
//         the constructor readers the way Maybe's instance is written.
//
// nested_lists(n) / nested_justs(n) build them n levels deep; depth_of
// measures one in a loop.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "Core/Lazy.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Test::Samples::Nested {

struct Rose {
  Data::List::List<Rose> kids;
};
struct Nest {
  Data::Maybe::Maybe<Nest> inner;
};

// [[...[]...]]: n levels below the outermost list.
inline Rose nested_lists(std::size_t n) {
  Rose r{Data::List::nil<Rose>()};
  for (std::size_t i = 0; i < n; ++i) r = Rose{Data::List::singleton<Rose>(std::move(r))};
  return r;
}

// Just (Just (... (Just Nothing)...)): n Justs.
inline Nest nested_justs(std::size_t n) {
  Nest x{Data::Maybe::Maybe<Nest>()};
  for (std::size_t i = 0; i < n; ++i) x = Nest{Data::Maybe::Just(core::Lazy<Nest>(std::move(x)))};
  return x;
}

// How many levels lie below the outermost one, walked in a loop.
inline std::size_t depth_of(Rose r) {
  std::size_t n = 0;
  while (!r.kids.null()) {
    Rose next = r.kids.head().force();
    r = std::move(next);
    ++n;
  }
  return n;
}
inline std::size_t depth_of(Nest x) {
  std::size_t n = 0;
  while (x.inner.isJust()) {
    Nest next = x.inner.fromJust().force();
    x = std::move(next);
    ++n;
  }
  return n;
}

}  // namespace Test::Samples::Nested

template <>
struct Text::Show::Show<Test::Samples::Nested::Rose> : ShowDefaults<Test::Samples::Nested::Rose> {
  using Rose = Test::Samples::Nested::Rose;
  static void showsPrec(int, const Rose& r, std::string& out) { Show<Rose>::showList(r.kids, out); }
};

template <>
struct Text::Read::Read<Test::Samples::Nested::Rose> : ReadDefaults<Test::Samples::Nested::Rose> {
  using Rose = Test::Samples::Nested::Rose;
  static Parses<Rose> readsPrec(int d, std::string_view s) {
    return mapP([](Data::List::List<Rose> kids) { return Rose{std::move(kids)}; }, list(readPrecOf<Rose>()))(d, s);
  }
};

template <>
struct Text::Show::Show<Test::Samples::Nested::Nest> : ShowDefaults<Test::Samples::Nested::Nest> {
  using Nest = Test::Samples::Nested::Nest;
  static void showsPrec(int d, const Nest& n, std::string& out) {
    Show<Data::Maybe::Maybe<Nest>>::showsPrec(d, n.inner, out);
  }
};

template <>
struct Text::Read::Read<Test::Samples::Nested::Nest> : ReadDefaults<Test::Samples::Nested::Nest> {
  using Nest = Test::Samples::Nested::Nest;
  static Parses<Nest> readsPrec(int d, std::string_view s) {
    return alt(readNullary("Nothing", Nest{}),
               readData(readUnaryWith(readPrecOf<Nest>(), "Just", [](Nest n) {
                 return Nest{Data::Maybe::Just(core::Lazy<Nest>(std::move(n)))};
               })))(d, s);
  }
};
