// One-field wrappers with no cost: a wrapper is its field's own cell, seen
// at another type.
//
// Wrapping and unwrapping are O(1) and allocate nothing: Sum<long>(x) is the
// cell of x, and getSum() hands the same cell back.  Building a wrapper never
// forces its field; forcing the wrapper forces the field (there is nothing
// else to force), as for a Haskell newtype.
//
// A wrapper names its constructor and field, for the record text form
// `Sum {getSum = 3}` (a Record); a wrapper that is a functor has a tag
// deriving from WrapperTag (a Wrapper), and Data/Newtype.hpp gives it its
// instances:
//
//   template <class A> class Sum : public Newtype<A> {
//    public:
//     using tag = SumF;
//     static constexpr std::string_view constructor_name = "Sum", field_name = "getSum";
//     using Newtype<A>::Newtype;
//     Lazy<A> getSum() const { return this->field(); }
//   };
//   struct SumF : WrapperTag {
//     template <class A> using apply = Sum<A>;
//   };
#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Core/Lazy.hpp"

namespace Data::Newtype {

template <class A>
class Newtype : public core::Data<core::Repr<A>> {
  using Base = core::Data<core::Repr<A>>;

 public:
  using elem = A;

  // The handle of an existing wrapper.
  explicit Newtype(core::CellRef c) noexcept : Base(std::move(c)) {}
  // The wrapper of a (possibly pending) value: the same cell.
  explicit Newtype(core::Lazy<A> a) noexcept : Base(std::move(a).take_cell()) {}
  // ... or of a value: Sum<long>{0} wraps 0, never a null handle.
  template <class X>
    requires(!std::is_same_v<std::remove_cvref_t<X>, core::CellRef> &&
             !std::is_same_v<std::remove_cvref_t<X>, core::Lazy<A>> &&
             std::is_convertible_v<X, core::Lazy<A>>)
  explicit Newtype(X&& x) : Newtype(core::Lazy<A>(std::forward<X>(x))) {}

  // The field: the same cell, nothing forced.
  core::Lazy<A> field() const& { return core::Lazy<A>(this->cell_ref()); }
  core::Lazy<A> field() && { return core::Lazy<A>(std::move(*this).take_cell()); }
};

struct WrapperTag {};

template <class F>
concept Wrapper = std::derived_from<F, WrapperTag>;

template <class T>
concept Record = std::derived_from<T, Newtype<typename T::elem>> && requires {
  { T::constructor_name } -> std::convertible_to<std::string_view>;
  { T::field_name } -> std::convertible_to<std::string_view>;
};

}  // namespace Data::Newtype
