// Quadruples: Quad<A, B, C, D>, all four components lazy, a functor in the
// last one like pairs and triples (Data/Tuple.hpp).
//
//   quad(a, b, c, d), first(), second(), third(), fourth()
//
// Instances: Functor (QuadF<A, B, C>, over the fourth component), Eq, Show
// (`(1,2,3,4)`).
#pragma once

#include <string>
#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Eq.hpp"
#include "Data/Functor.hpp"
#include "Data/Tuple.hpp"
#include "Text/Show.hpp"

namespace Data::Tuple {

// One cell per component, in order; a Quad's cell holds this record once it is evaluated, and the
// accessors hand these cells out unchanged.
struct QuadRep {
  CellRef first;
  CellRef second;
  CellRef third;
  CellRef fourth;
};

template <class A, class B, class C>
struct QuadF;

template <class A, class B, class C, class D>
class Quad : public core::Data<QuadRep> {
 public:
  using tag = QuadF<A, B, C>;
  using elem = D;
  using Data::Data;

  // Each Lazy gives up its cell by move, so building the quadruple evaluates none of the four
  // components.
  static Quad make(Lazy<A> a, Lazy<B> b, Lazy<C> c, Lazy<D> d) {
    return core::construct<Quad>(QuadRep{std::move(a).take_cell(), std::move(b).take_cell(), std::move(c).take_cell(),
                                         std::move(d).take_cell()});
  }
  // The components (each forces the quadruple, not the component).
  Lazy<A> first() const { return Lazy<A>(whnf().first); }
  Lazy<B> second() const { return Lazy<B>(whnf().second); }
  Lazy<C> third() const { return Lazy<C>(whnf().third); }
  Lazy<D> fourth() const { return Lazy<D>(whnf().fourth); }
};

// The first three component types are fixed here, so the Functor instance maps over the fourth
// type alone; Quad's tag names this type.
template <class A, class B, class C>
struct QuadF {
  template <class D>
  using apply = Quad<A, B, C, D>;
};

template <class A, class B, class C, class D>
Quad<A, B, C, D> quad(Lazy<A> a, Lazy<B> b, Lazy<C> c, Lazy<D> d) {
  return Quad<A, B, C, D>::make(std::move(a), std::move(b), std::move(c), std::move(d));
}

}  // namespace Data::Tuple

// fmap f (a, b, c, d) = (a, b, c, f d)
template <class A, class B, class C>
struct Data::Functor::Functor<Data::Tuple::QuadF<A, B, C>> : FunctorDefaults<Data::Tuple::QuadF<A, B, C>> {
  template <class D, class E>
  static Data::Tuple::Quad<A, B, C, E> fmap(Fn<D, E> f, Data::Tuple::Quad<A, B, C, D> q) {
    // The result is a delayed quadruple: q is forced only when the result is demanded. The first
    // three cells are then shared with q, and the fourth becomes a pending application of f to q's
    // fourth cell, so f runs only when that component is demanded.
    return core::delay<Data::Tuple::Quad<A, B, C, E>>([f = std::move(f), q = std::move(q)]() {
      const Data::Tuple::QuadRep& r = q.whnf();
      return Data::Tuple::QuadRep{r.first, r.second, r.third, f.base()->defer(r.fourth.get())};
    });
  }
};

template <class A, class B, class C, class D>
  requires Data::Eq::IsEq<A> && Data::Eq::IsEq<B> && Data::Eq::IsEq<C> && Data::Eq::IsEq<D>
struct Data::Eq::Eq<Data::Tuple::Quad<A, B, C, D>> : EqDefaults<Data::Tuple::Quad<A, B, C, D>> {
  // Both quadruples are forced, then the components are compared from the left; && stops at the
  // first unequal pair, so for (1,2,…) against (1,3,…) only the first two pairs are compared.
  static bool eq(const Data::Tuple::Quad<A, B, C, D>& x, const Data::Tuple::Quad<A, B, C, D>& y) {
    const Data::Tuple::QuadRep& r = x.whnf();
    const Data::Tuple::QuadRep& s = y.whnf();
    using Data::Tuple::detail::eq_cells;
    return eq_cells<A>(r.first, s.first) && eq_cells<B>(r.second, s.second) && eq_cells<C>(r.third, s.third) &&
           eq_cells<D>(r.fourth, s.fourth);
  }
};

template <class A, class B, class C, class D>
  requires Text::Show::IsShow<A> && Text::Show::IsShow<B> && Text::Show::IsShow<C> && Text::Show::IsShow<D>
struct Text::Show::Show<Data::Tuple::Quad<A, B, C, D>> : ShowDefaults<Data::Tuple::Quad<A, B, C, D>> {
  // The precedence argument is ignored: the output is always parenthesised, with each component at
  // precedence 0, so a quad of 1, 2, 3, 4 appends "(1,2,3,4)".
  static void showsPrec(int, const Data::Tuple::Quad<A, B, C, D>& q, std::string& out) {
    const Data::Tuple::QuadRep& r = q.whnf();
    using Data::Tuple::detail::show_component;
    out.push_back('(');
    show_component<A>(r.first, out);
    out.push_back(',');
    show_component<B>(r.second, out);
    out.push_back(',');
    show_component<C>(r.third, out);
    out.push_back(',');
    show_component<D>(r.fourth, out);
    out.push_back(')');
  }
};
