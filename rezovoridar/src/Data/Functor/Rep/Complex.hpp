// Representable instance of Complex: positions false (the real part) and
// true (the imaginary part).
//
//   tabulate h = h False :+ h True   Both fields are strict: demanding the
//                                    table computes h False, then h True,
//                                    and fails if either fails.
//   index z    forces the number, then the position.
#pragma once

#include <utility>

#include "Core/Fn.hpp"
#include "Data/Complex.hpp"
#include "Data/Functor/Rep/Class.hpp"

template <>
struct Data::Functor::Rep::Representable<Data::Complex::ComplexF> {
  using rep = bool;
  template <class A>
  static Data::Complex::Complex<A> tabulate(Fn<bool, A> h) {
    return Data::Complex::complex(h.defer(Lazy<bool>(false)), h.defer(Lazy<bool>(true)));
  }
  template <class A>
  static Fn<bool, A> index(Data::Complex::Complex<A> z) {
    return Fn<bool, A>([z = std::move(z)](Lazy<bool> i) -> Lazy<A> {
      const Data::Complex::ComplexRep& r = z.whnf();
      return Lazy<A>(i.force() ? r.im : r.re);
    });
  }
};
