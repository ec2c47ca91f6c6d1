// A one-field type constructor with a Functor instance and nothing else: the
// cases give it incomplete instances of other classes.
#pragma once

#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Functor.hpp"

struct BoxF;
template <class A>
class Box : public core::Data<core::CellRef> {
 public:
  using tag = BoxF;
  using elem = A;
  using Data::Data;
  static Box make(core::Lazy<A> a) { return core::construct<Box>(std::move(a).take_cell()); }
  core::Lazy<A> get() const { return core::Lazy<A>(whnf()); }
};
struct BoxF {
  template <class A>
  using apply = Box<A>;
};

template <>
struct Data::Functor::Functor<BoxF> : FunctorDefaults<BoxF> {
  template <class A, class B>
  static Box<B> fmap(core::Fn<A, B> f, Box<A> b) {
    return Box<B>::make(f.defer(b.get()));
  }
};
