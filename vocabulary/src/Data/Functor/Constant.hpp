// The constant functor of the transformers: Constant<C, A> holds a C and no
// A.  It is the same type as Const (Data/Functor/Const.hpp), so every Const
// instance serves it and values pass between the two names at no cost; the
// one difference from a separate type is its text form, which is Const's
// (`Const 3`).
//
//   Constant<C, A>, ConstantF<C>, constant(c), getConstant(x)
#pragma once

#include <utility>

#include "Core/Lazy.hpp"
#include "Data/Functor/Const.hpp"

namespace Data::Functor::Constant {

template <class C, class A>
using Constant = Data::Functor::Const::Const<C, A>;

template <class C>
using ConstantF = Data::Functor::Const::ConstF<C>;

// Constant c: the same cell as c.
template <class A, class C>
Constant<C, A> constant(core::Lazy<C> c) {
  return Constant<C, A>(std::move(c));
}

template <class C, class A>
core::Lazy<C> getConstant(const Constant<C, A>& x) {
  return x.get();
}

}  // namespace Data::Functor::Constant
