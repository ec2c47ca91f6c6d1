// One-field wrappers: a box holding the cell of its field.
//
// Building a wrapper never forces its field, and unwrapping forces the box
// only.  Every box has the representation of Identity (one cell reference),
// so a wrapper converts to Identity and back in O(1), which is how
// Data/Newtype.hpp gives the wrapper functors Identity's instances.
//
// A wrapper names its constructor and field, for the record text form
// `Sum {getSum = 3}` (a Record); a wrapper that is a functor has a tag
// deriving from WrapperTag (a Wrapper):
//
//   template <class A> class Sum : public Box<A> {
//    public:
//     using tag = SumF;
//     static constexpr std::string_view constructor_name = "Sum", field_name = "getSum";
//     using Box<A>::Box;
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
class Box : public core::Data<core::CellRef> {
 public:
  using elem = A;

  // The handle of an existing box.
  explicit Box(core::CellRef c) noexcept : Data(std::move(c)) {}
  // A new box around a (possibly pending) value.
  explicit Box(core::Lazy<A> a)
      : Data(core::CellRef(new core::ValueCell<core::CellRef>(std::move(a).take_cell()))) {}
  // ... or around a value: Sum<long>{0} is a box, never a null handle.
  template <class X>
    requires(!std::is_same_v<std::remove_cvref_t<X>, core::CellRef> &&
             !std::is_same_v<std::remove_cvref_t<X>, core::Lazy<A>> &&
             std::is_convertible_v<X, core::Lazy<A>>)
  explicit Box(X&& x) : Box(core::Lazy<A>(std::forward<X>(x))) {}

  // The field (forces the box only).
  core::Lazy<A> field() const { return core::Lazy<A>(whnf()); }
};

struct WrapperTag {};

template <class F>
concept Wrapper = std::derived_from<F, WrapperTag>;

template <class T>
concept Record = std::derived_from<T, Box<typename T::elem>> && requires {
  { T::constructor_name } -> std::convertible_to<std::string_view>;
  { T::field_name } -> std::convertible_to<std::string_view>;
};

}  // namespace Data::Newtype
