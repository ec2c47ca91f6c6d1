// The IO type: a deferred effectful action (its instances: System/IO.hpp).
//
// An IO<A> is a description of effects that yields an A.  Building one runs
// nothing; runIO(io) performs its effects, in order, and each run performs
// them anew.  The description is a small tree:
//
//   pure a         yields a, no effect
//   io(g)          calls the C++ callable g when run, yields its result
//   bind(m, k)     runs m, then the action k gives for m's result
//
// runIO walks the tree with an explicit stack of continuations, so a chain of
// binds nested any way round (a million left-nested binds, or a million
// right-nested ones) runs in constant C++ stack.  The results passed between
// actions are lazy values: an action's result is computed when demanded,
// its effects when the action runs.
#pragma once

#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"

namespace System::IO {

using core::Any;
using core::CellRef;
using core::Fn;
using core::Lazy;
using Unit = std::monostate;

struct IORep {
  enum class Kind : unsigned char { Pure, Effect, Bind };
  Kind kind;
  CellRef first;   // Pure: the value; Effect: the Fn<Unit, A>; Bind: the IO<X> run first
  CellRef second;  // Bind: the continuation Fn<X, IO<A>>
};

struct IOF;

template <class A>
class IO : public core::Data<IORep> {
 public:
  using tag = IOF;
  using elem = A;
  using Data::Data;

  static IO pure(Lazy<A> a) { return core::construct<IO>(IORep{IORep::Kind::Pure, std::move(a).take_cell(), {}}); }
  // An action that calls `effect` (an Fn<Unit, A>) each time it runs.
  static IO effect(Fn<Unit, A> effect) {
    return core::construct<IO>(IORep{IORep::Kind::Effect, std::move(effect).take_cell(), {}});
  }
  template <class X>
  static IO bind(IO<X> m, Fn<X, IO<A>> k) {
    return core::construct<IO>(IORep{IORep::Kind::Bind, std::move(m).take_cell(), std::move(k).take_cell()});
  }
};

struct IOF {
  template <class A>
  using apply = IO<A>;
};

namespace detail {

// The interpreter: a loop over the tree with the pending continuations on
// an explicit stack.  Returns the result's cell, not demanded.
inline CellRef run(CellRef action) {
  std::vector<CellRef> continuations;
  CellRef current = std::move(action);
  for (;;) {
    const IORep& r = *static_cast<const IORep*>(current->force());
    CellRef result;
    switch (r.kind) {
      case IORep::Kind::Bind: {
        CellRef first = r.first;
        continuations.push_back(r.second);
        current = std::move(first);
        continue;
      }
      case IORep::Kind::Pure:
        result = r.first;
        break;
      case IORep::Kind::Effect:
        result = Fn<Unit, Any>(r.first).call(Lazy<Unit>(Unit{})).take_cell();
        break;
    }
    if (continuations.empty()) return result;
    Fn<Any, IO<Any>> k(std::move(continuations.back()));
    continuations.pop_back();
    current = k.call(Lazy<Any>(std::move(result))).take_cell();
  }
}

}  // namespace detail

// Performs the action's effects now and returns its result (not demanded).
template <class A>
Lazy<A> runIO(IO<A> action) {
  return Lazy<A>(detail::run(std::move(action).take_cell()));
}

// An action from a C++ callable taking no arguments: io([&] { std::cout << "hi"; return 1L; })
// is an IO<long> that prints each time it runs.  The result type is the
// callable's (a Lazy<A> result gives an IO<A>, no result an IO<Unit>).
template <class G>
  requires std::is_invocable_v<const G&>
auto io(G g) {
  using R = std::remove_cvref_t<std::invoke_result_t<const G&>>;
  if constexpr (std::is_void_v<R>) {
    return IO<Unit>::effect(Fn<Unit, Unit>([g = std::move(g)](Lazy<Unit>) {
      g();
      return Unit{};
    }));
  } else {
    using A = typename core::detail::Unlazy<R>::type;
    return IO<A>::effect(Fn<Unit, A>([g = std::move(g)](Lazy<Unit>) { return g(); }));
  }
}

}  // namespace System::IO
