// A client's own record of three lazy fields, x, y and z, described to the
// library through Generic1 as
//
//   M1 Triple3D (M1 SelX Par1 :*: (M1 SelY Par1 :*: M1 SelZ Par1))
//
// from1 and to1 take their argument apart only when the result is demanded,
// and never force a field.
#pragma once

#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Generics.hpp"

namespace Test::Samples::Triple3 {

using core::CellRef;
using core::Lazy;

struct Triple3Rep {
  CellRef x, y, z;
};

struct Triple3F;

template <class A>
class Triple3 : public core::Data<Triple3Rep> {
 public:
  using tag = Triple3F;
  using elem = A;
  using Data::Data;

  static Triple3 make(Lazy<A> x, Lazy<A> y, Lazy<A> z) {
    return core::construct<Triple3>(
        Triple3Rep{std::move(x).take_cell(), std::move(y).take_cell(), std::move(z).take_cell()});
  }
  Lazy<A> x() const { return Lazy<A>(whnf().x); }
  Lazy<A> y() const { return Lazy<A>(whnf().y); }
  Lazy<A> z() const { return Lazy<A>(whnf().z); }
};

struct Triple3F {
  template <class A>
  using apply = Triple3<A>;
};

// Metadata tags: the datatype and its three fields.
struct Triple3D {};
struct SelX {};
struct SelY {};
struct SelZ {};

// How often a record has been converted to its representation.
inline int from1_calls = 0;

}  // namespace Test::Samples::Triple3

template <>
struct Data::Generics::Generic1<Test::Samples::Triple3::Triple3F> {
  template <class A>
  using Triple3 = Test::Samples::Triple3::Triple3<A>;
  using SelX = Test::Samples::Triple3::SelX;
  using SelY = Test::Samples::Triple3::SelY;
  using SelZ = Test::Samples::Triple3::SelZ;
  using Field = Par1F;
  using rep = M1F<Test::Samples::Triple3::Triple3D,
                  Prod1F<M1F<SelX, Field>, Prod1F<M1F<SelY, Field>, M1F<SelZ, Field>>>>;

  template <class A>
  using Inner = Prod1<M1F<SelY, Field>, M1F<SelZ, Field>, A>;
  template <class A>
  using Outer = Prod1<M1F<SelX, Field>, Prod1F<M1F<SelY, Field>, M1F<SelZ, Field>>, A>;
  template <class Sel, class A>
  static M1<Sel, Field, A> field(Lazy<A> a) {
    return M1<Sel, Field, A>(par1(std::move(a)));
  }
  // A field's content, read from its box when demanded.
  template <class Sel, class A>
  static Lazy<A> content(M1<Sel, Field, A> m) {
    return core::delay<A>([m = std::move(m)] { return m.unM1().unPar1(); });
  }

  template <class A>
  static core::App<rep, A> from1(Triple3<A> t) {
    ++Test::Samples::Triple3::from1_calls;
    Outer<A> body = core::delay<Outer<A>>([t = std::move(t)]() {
      return Outer<A>::make(field<SelX>(t.x()), Inner<A>::make(field<SelY>(t.y()), field<SelZ>(t.z())));
    });
    return core::App<rep, A>(std::move(body));
  }

  template <class A>
  static Triple3<A> to1(core::App<rep, A> r) {
    return core::delay<Triple3<A>>([r = std::move(r)]() {
      Outer<A> outer = r.unM1();
      Inner<A> inner = outer.second();
      return Triple3<A>::make(content(outer.first()), content(inner.first()), content(inner.second()));
    });
  }
};
