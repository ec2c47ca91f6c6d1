// Generic callables: a function-valued field that works at every result type.
//
// A field of type  forall b. (a -> In b) -> Out b  (the callable of Yoneda,
// Ran, Codensity, ...) is stored type-erased: a body run at the erased result
// type Any, whose Out Any result is retyped to the caller's Out b in O(1)
// (Out's values share one representation at every element type).  Beside
// the body the representation keeps a pending function that mapping over the
// element type has composed so far, so mapping is one composition and the
// body runs once with the whole chain:
//
//   run r k = body (k . pending)
//
// In and Out are type functions (tags with a member template `apply`);
// IdT is the identity type function, for callables whose continuation
// returns a plain b.
#pragma once

#include <utility>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"

namespace core {

// The identity type function: App<IdT, B> is B.
struct IdT {
  template <class B>
  using apply = B;
};

template <class In, class Out>
class GenericBody : public RcObject {
 public:
  // k maps the body's own element type to In Any.
  virtual App<Out, Any> run(const Fn<Any, App<In, Any>>& k) const = 0;
};

template <class In, class Out>
struct GenericRep {
  Ref<const GenericBody<In, Out>> body;
  FnRef pending;  // from the body's element type to the value's
};

// Operations on the representation; the value types (Yoneda, Ran, ...) are
// handles to a cell holding a GenericRep and delegate to these.
template <class In, class Out>
struct Generic {
  using Rep = GenericRep<In, Out>;

  // From a C++ callable taking Fn<A, In Any> and returning Out Any.
  template <class A, class G>
  static Rep make(G g) {
    return Rep{Ref<const GenericBody<In, Out>>(new Body<A, G>(std::move(g))), id<A>().base()};
  }

  template <class A, class B>
  static App<Out, B> run(const Rep& r, const Fn<A, App<In, B>>& k) {
    Fn<Any, App<In, B>> kk = compose(k, Fn<Any, A>(r.pending));
    return App<Out, B>(r.body->run(kk.template retype<Any, App<In, Any>>()).take_cell());
  }
  template <class A>
  static App<Out, Any> run_any(const Rep& r, const Fn<A, App<In, Any>>& k) {
    return r.body->run(compose(k, Fn<Any, A>(r.pending)));
  }

  // Mapping composes onto the pending function.
  template <class A, class C>
  static Rep map(const Rep& r, const Fn<A, C>& g) {
    return Rep{r.body, compose(g, Fn<Any, A>(r.pending)).base()};
  }

 private:
  template <class A, class G>
  class Body final : public GenericBody<In, Out> {
   public:
    explicit Body(G g) : g_(std::move(g)) {}
    void destroy() const noexcept override { destroy_as(this); }
    App<Out, Any> run(const Fn<Any, App<In, Any>>& k) const override {
      return g_(k.template retype<A, App<In, Any>>());
    }

   private:
    G g_;
  };
};

}  // namespace core
