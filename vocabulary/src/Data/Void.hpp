// Void: the type with no values.  A Void handle can only be a computation
// that never produces one (it fails, or loops); demanding it raises that
// failure.
//
// Instances: Eq (any two are equal), Ord (EQ), Semigroup (a <> _ = a): none
// of them looks at its arguments.  Show forces its argument; Read parses
// nothing.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Eq.hpp"
#include "Data/Functor.hpp"
#include "Data/Ord.hpp"
#include "Data/Semigroup/Class.hpp"
#include "Text/Read.hpp"
#include "Text/Show.hpp"

namespace Data::Void {

using core::Lazy;

// No constructor: no cell ever holds a VoidRep.
struct VoidRep {
  VoidRep() = delete;
};

class Void : public core::Data<VoidRep> {
 public:
  using Data::Data;
};

// absurd: from a Void, anything.  Forces its argument, which cannot return.
template <class A>
[[noreturn]] Lazy<A> absurd(const Void& v) {
  v.whnf();
  core::error("Data.Void.absurd: a Void value was produced");
}

// vacuous = fmap absurd
template <class A, class FV>
  requires std::is_same_v<core::ElemOf<FV>, Void>
auto vacuous(FV x) {
  return Data::Functor::Functor<core::TagOf<FV>>::fmap(
      core::Fn<Void, A>([](const Void& v) -> Lazy<A> { absurd<A>(v); }), std::move(x));
}

}  // namespace Data::Void

template <>
struct Data::Eq::Eq<Data::Void::Void> : EqDefaults<Data::Void::Void> {
  static bool eq(const Data::Void::Void&, const Data::Void::Void&) { return true; }
};

template <>
struct Data::Ord::Ord<Data::Void::Void> : OrdDefaults<Data::Void::Void> {
  static Ordering compare(const Data::Void::Void&, const Data::Void::Void&) { return Ordering::EQ; }
};

template <>
struct Data::Semigroup::Semigroup<Data::Void::Void> : SemigroupDefaults<Data::Void::Void> {
  static Lazy<Data::Void::Void> sappend(Lazy<Data::Void::Void> a, Lazy<Data::Void::Void>) { return a; }
};

// showsPrec _ v = absurd v
template <>
struct Text::Show::Show<Data::Void::Void> : ShowDefaults<Data::Void::Void> {
  static void showsPrec(int, const Data::Void::Void& v, std::string&) { Data::Void::absurd<std::string>(v); }
};

template <>
struct Text::Read::Read<Data::Void::Void> : ReadDefaults<Data::Void::Void> {
  static Parses<Data::Void::Void> readsPrec(int, std::string_view) { return {}; }
};
