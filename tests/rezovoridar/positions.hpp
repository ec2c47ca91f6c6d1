// Every position of a representable functor, and a text for each, so that a
// table can be checked position by position: tabulate a function that shows
// its position, then index the table at every position and expect the text
// back.
//
//   Positions::Of<R>::all()      every position of type R (a finite type)
//   Positions::show<R>(p)        "()", "False", "L ()", "R (L ())", "(W (), True)"
//                                (R: unit, bool, Void, Either, Pair, WrappedRep)
//   Positions::index_after_tabulate<R>(tabulate, index)
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Core/Fn.hpp"
#include "Data/Either.hpp"
#include "Data/Functor/Rep.hpp"
#include "Data/Tuple.hpp"
#include "Data/Void.hpp"

namespace Positions {

using core::Fn;
using core::Lazy;

template <class R>
struct Of;

template <class R>
std::string show(const Lazy<R>& p) {
  return Of<R>::show(p);
}

inline std::string paren(const std::string& s) {
  return s.find(' ') == std::string::npos ? s : "(" + s + ")";
}

template <>
struct Of<std::monostate> {
  static std::vector<Lazy<std::monostate>> all() { return {std::monostate{}}; }
  static std::string show(const Lazy<std::monostate>& p) {
    p.force();
    return "()";
  }
};

template <>
struct Of<bool> {
  static std::vector<Lazy<bool>> all() { return {false, true}; }
  static std::string show(const Lazy<bool>& p) { return p.force() ? "True" : "False"; }
};

// No positions at all.
template <>
struct Of<Data::Void::Void> {
  static std::vector<Lazy<Data::Void::Void>> all() { return {}; }
  static std::string show(const Lazy<Data::Void::Void>& p) {
    return Data::Void::absurd<std::string>(p.force()).force();
  }
};

template <class R1, class R2>
struct Of<Data::Either::Either<R1, R2>> {
  using E = Data::Either::Either<R1, R2>;
  static std::vector<Lazy<E>> all() {
    std::vector<Lazy<E>> out;
    for (const auto& i : Of<R1>::all()) out.emplace_back(E::left(i));
    for (const auto& j : Of<R2>::all()) out.emplace_back(E::right(j));
    return out;
  }
  static std::string show(const Lazy<E>& p) {
    E e = p;
    return e.isLeft() ? "L " + paren(Positions::show(e.fromLeft()))
                      : "R " + paren(Positions::show(e.fromRight()));
  }
};

template <class I, class J>
struct Of<Data::Tuple::Pair<I, J>> {
  using P = Data::Tuple::Pair<I, J>;
  static std::vector<Lazy<P>> all() {
    std::vector<Lazy<P>> out;
    for (const auto& i : Of<I>::all())
      for (const auto& j : Of<J>::all()) out.emplace_back(Data::Tuple::pair(i, j));
    return out;
  }
  static std::string show(const Lazy<P>& p) {
    P q = p;
    return "(" + Positions::show(q.first()) + ", " + Positions::show(q.second()) + ")";
  }
};

template <class H>
struct Of<Data::Functor::Rep::WrappedRep<H>> {
  using W = Data::Functor::Rep::WrappedRep<H>;
  using R = Data::Functor::Rep::Rep<H>;
  static std::vector<Lazy<W>> all() {
    std::vector<Lazy<W>> out;
    for (const auto& i : Of<R>::all()) out.emplace_back(W{i});
    return out;
  }
  static std::string show(const Lazy<W>& p) { return "W " + paren(Positions::show(p.force().rep)); }
};

// Tabulates the function showing its position (counting its calls), then
// reads every position twice: each read gives the position's text, and h
// ran at most once per position.
template <class R, class Tab, class Ix>
void index_after_tabulate(Tab tabulate, Ix index) {
  auto calls = std::make_shared<int>(0);
  Fn<R, std::string> h([calls](Lazy<R> p) {
    ++*calls;
    return show(p);
  });
  auto table = tabulate(h);
  auto ix = index(table);
  const auto positions = Of<R>::all();
  for (int round = 0; round < 2; ++round)
    for (const auto& p : positions) EXPECT_EQ(ix(p), show(p));
  EXPECT_LE(*calls, static_cast<int>(positions.size()));
}

}  // namespace Positions
