// Complex numbers in rectangular form: re :+ im, written complex(re, im).
//
// Both fields are strict: a Complex is built by forcing its real part and
// then its imaginary part, so demanding a Complex demands both (and fails
// if either fails), and a Complex that exists holds two evaluated parts.
// The functor maps both parts; every operation's result is built when it is
// demanded, and building it computes both of its parts.
#pragma once

#include <string>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Traversable.hpp"
#include "Text/Show.hpp"

namespace Data::Complex {

using core::CellRef;
using core::Fn;
using core::Lazy;

// The two parts' cells, both evaluated.
struct ComplexRep {
  CellRef re;
  CellRef im;
};

struct ComplexF;

template <class A>
class Complex : public core::Data<ComplexRep> {
 public:
  using tag = ComplexF;
  using elem = A;
  using Data::Data;

  // re :+ im.  The result forces re, then im, when it is demanded (at once
  // when both are already evaluated).
  static Complex make(Lazy<A> re, Lazy<A> im) {
    if (re.evaluated() && im.evaluated())
      return core::construct<Complex>(
          ComplexRep{std::move(re).take_cell(), std::move(im).take_cell()});
    return core::delay<Complex>(
        [re = std::move(re), im = std::move(im)]() { return build(re, im); });
  }

  // The parts (each forces the number, hence both parts).
  Lazy<A> realPart() const { return Lazy<A>(whnf().re); }
  Lazy<A> imagPart() const { return Lazy<A>(whnf().im); }

  // The constructor applied now: forces re, then im.
  static ComplexRep build(const Lazy<A>& re, const Lazy<A>& im) {
    re.force();
    im.force();
    return ComplexRep{re.cell_ref(), im.cell_ref()};
  }
};

struct ComplexF {
  template <class A>
  using apply = Complex<A>;
};

template <class A>
Complex<A> complex(Lazy<A> re, Lazy<A> im) {
  return Complex<A>::make(std::move(re), std::move(im));
}

template <class A>
Lazy<A> realPart(const Complex<A>& z) {
  return z.realPart();
}
template <class A>
Lazy<A> imagPart(const Complex<A>& z) {
  return z.imagPart();
}

namespace detail {

// fmap f (a :+ b) = f a :+ f b
template <class A, class B>
Complex<B> fmap(Fn<A, B> f, Complex<A> z) {
  return core::delay<Complex<B>>([f = std::move(f), z = std::move(z)]() {
    const ComplexRep& r = z.whnf();
    Lazy<B> re = f.call(Lazy<A>(r.re));
    Lazy<B> im = f.call(Lazy<A>(r.im));
    return Complex<B>::build(re, im);
  });
}

// (f :+ g) <*> (a :+ b) = f a :+ g b
template <class A, class B>
Complex<B> ap(Complex<Fn<A, B>> fs, Complex<A> z) {
  return core::delay<Complex<B>>([fs = std::move(fs), z = std::move(z)]() {
    const ComplexRep& f = fs.whnf();
    const ComplexRep& r = z.whnf();
    Lazy<B> re = core::view<Fn<A, B>>(f.re.get()).call(Lazy<A>(r.re));
    Lazy<B> im = core::view<Fn<A, B>>(f.im.get()).call(Lazy<A>(r.im));
    return Complex<B>::build(re, im);
  });
}

// (a :+ b) >>= k = realPart (k a) :+ imagPart (k b)
template <class A, class B>
Complex<B> bind(Complex<A> z, Fn<A, Complex<B>> k) {
  return core::delay<Complex<B>>([z = std::move(z), k = std::move(k)]() {
    const ComplexRep& r = z.whnf();
    Complex<B> ka = k.call(Lazy<A>(r.re));
    Lazy<B> re = ka.realPart();
    Complex<B> kb = k.call(Lazy<A>(r.im));
    return Complex<B>::build(re, kb.imagPart());
  });
}

}  // namespace detail

}  // namespace Data::Complex

template <>
struct Data::Functor::Functor<Data::Complex::ComplexF> : FunctorDefaults<Data::Complex::ComplexF> {
  template <class A, class B>
  static Data::Complex::Complex<B> fmap(Fn<A, B> f, Data::Complex::Complex<A> z) {
    return Data::Complex::detail::fmap(std::move(f), std::move(z));
  }
};

// pure a = a :+ a
template <>
struct Control::Applicative::Applicative<Data::Complex::ComplexF>
    : ApplicativeDefaults<Data::Complex::ComplexF> {
  template <class A>
  static Data::Complex::Complex<A> pure(Lazy<A> a) {
    return Data::Complex::complex(a, a);
  }
  template <class A, class B>
  static Data::Complex::Complex<B> ap(Data::Complex::Complex<Fn<A, B>> f,
                                      Data::Complex::Complex<A> z) {
    return Data::Complex::detail::ap(std::move(f), std::move(z));
  }
};

template <>
struct Control::Monad::Monad<Data::Complex::ComplexF> : MonadDefaults<Data::Complex::ComplexF> {
  template <class A, class B>
  static Data::Complex::Complex<B> bind(Data::Complex::Complex<A> z,
                                        Fn<A, Data::Complex::Complex<B>> k) {
    return Data::Complex::detail::bind(std::move(z), std::move(k));
  }
};

// The real part, then the imaginary part.
template <>
struct Data::Foldable::Foldable<Data::Complex::ComplexF>
    : FoldableDefaults<Data::Complex::ComplexF> {
  // foldMap f (a :+ b) = f a <> f b
  template <class A, class M>
  static Lazy<M> foldMap(Fn<A, M> f, Data::Complex::Complex<A> z) {
    return core::delay<M>([f = std::move(f), z = std::move(z)]() {
      const Data::Complex::ComplexRep& r = z.whnf();
      return Monoid<M>::mappend(f.defer(Lazy<A>(r.re)), f.defer(Lazy<A>(r.im)));
    });
  }
  // foldr f z (a :+ b) = f a (f b z)
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> acc, Data::Complex::Complex<A> z) {
    return core::delay<B>([f = std::move(f), acc = std::move(acc), z = std::move(z)]() {
      const Data::Complex::ComplexRep& r = z.whnf();
      Lazy<A> im(r.im);
      Lazy<B> rest = core::delay<B>([f, im, acc]() { return f.call(im).force().call(acc); });
      return f.call(Lazy<A>(r.re)).force().call(rest);
    });
  }
};

// traverse f (a :+ b) = liftA2 (:+) (f a) (f b): the real part's effect first.
template <>
struct Data::Traversable::Traversable<Data::Complex::ComplexF>
    : TraversableDefaults<Data::Complex::ComplexF> {
  template <class G, class A, class GB>
  static App<G, Data::Complex::Complex<ElemOf<GB>>> traverse(Fn<A, GB> f,
                                                             Data::Complex::Complex<A> z) {
    using B = ElemOf<GB>;
    using GC = App<G, Data::Complex::Complex<B>>;
    return detail::deferred<GC>([f = std::move(f), z = std::move(z)]() -> GC {
      const Data::Complex::ComplexRep& r = z.whnf();
      GB re = detail::settle<GB>(f.defer(Lazy<A>(r.re)));
      GB im = detail::settle<GB>(f.defer(Lazy<A>(r.im)));
      auto make = core::fn2<B, B, Data::Complex::Complex<B>>(
          [](Lazy<B> a, Lazy<B> b) { return Data::Complex::complex(std::move(a), std::move(b)); });
      return Applicative<G>::liftA2(make, std::move(re), std::move(im));
    });
  }
};

// ---------------------------------------------------------------------------
// Eq and Show

// Equal when both parts are.
template <class A>
  requires Data::Eq::IsEq<A>
struct Data::Eq::Eq<Data::Complex::Complex<A>> : EqDefaults<Data::Complex::Complex<A>> {
  static bool eq(const Data::Complex::Complex<A>& x, const Data::Complex::Complex<A>& y) {
    return Eq<A>::eq(x.realPart().force(), y.realPart().force()) &&
           Eq<A>::eq(x.imagPart().force(), y.imagPart().force());
  }
};

// :+ is infix 6: showsPrec d (a :+ b) =
//   showParen (d > 6) (showsPrec 7 a . showString " :+ " . showsPrec 7 b)
template <class A>
  requires Text::Show::IsShow<A>
struct Text::Show::Show<Data::Complex::Complex<A>> : ShowDefaults<Data::Complex::Complex<A>> {
  static void showsPrec(int d, const Data::Complex::Complex<A>& z, std::string& out) {
    showParen(d > 6, out, [&](std::string& o) {
      Show<A>::showsPrec(7, z.realPart().force(), o);
      o.append(" :+ ");
      Show<A>::showsPrec(7, z.imagPart().force(), o);
    });
  }
};
