// Default: the default value of each standard type, the constant function,
// and defaults of pairs and triples built from their components'.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "Core/Fn.hpp"
#include "Data/Default.hpp"
#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Data/Tuple.hpp"
#include "Text/Show.hpp"

namespace {

using Data::Default::def;
using Data::Default::IsDefault;

// Forces the default of T and shows it, for types checked by their printed form.
template <class T>
std::string shown() {
  return Text::Show::show(def<T>().force());
}

TEST(Default, StandardTypes) {
  EXPECT_EQ(*def<long>(), 0);
  EXPECT_EQ(*def<double>(), 0.0);
  EXPECT_FALSE(*def<bool>());
  EXPECT_EQ(*def<std::string>(), "");
  EXPECT_EQ(*def<Data::Ord::Ordering>(), Data::Ord::Ordering::LT);
  EXPECT_EQ(shown<Data::List::List<long>>(), "[]");
  EXPECT_EQ(shown<Data::Maybe::Maybe<long>>(), "Nothing");
  using PairLM = Data::Tuple::Pair<long, Data::Maybe::Maybe<long>>;
  using TripleLBS = Data::Tuple::Triple<long, bool, std::string>;
  EXPECT_EQ(shown<PairLM>(), "(0,Nothing)");
  // Each component shows its own default: 0, False, and the empty string in quotes.
  EXPECT_EQ(shown<TripleLBS>(), "(0,False,\"\")");
}

TEST(Default, FunctionIgnoresItsArgument) {
  // The default function returns long's default for any input, so 41 maps to 0.
  auto f = def<core::Fn<long, long>>().force();
  EXPECT_EQ(f(41), 0);
  // The argument is never demanded.
  EXPECT_EQ(f.call(core::delay<long>([]() -> long { throw std::logic_error("demanded"); })).force(), 0);
}

// A pair or function has a default only when its parts do: char has none, so Pair<long, char> and
// Fn<long, char> are excluded.
TEST(Default, OnlyWhereAnInstanceExists) {
  static_assert(IsDefault<long> && IsDefault<Data::Tuple::Pair<long, long>>);
  static_assert(!IsDefault<char>);
  static_assert(!IsDefault<Data::Tuple::Pair<long, char>>);
  static_assert(!IsDefault<core::Fn<long, char>>);
}

}  // namespace
