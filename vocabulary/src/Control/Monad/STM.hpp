// Transactions: STM<A> is a description of reads and writes of transactional
// variables (TVar) that `atomically` turns into an IO action.
//
//   atomically(t) -> IO<A>        the transaction as one action
//   newTVar(x), readTVar(v), writeTVar(v, x), modifyTVar(v, f)
//
// Single-threaded: a transaction runs to its end without interruption, which
// makes it atomic only among the actions of one thread.  TVars must not be
// shared between threads (the library's rule for every value).  There is no
// retry: nothing can change a variable while a transaction runs.
//
// An STM<A> is an IO<A> under another tag, so it has IO's representation and
// its stack safety (a transaction of a million binds runs in constant C++
// stack); only `atomically` turns it back into IO, so a transaction cannot
// perform arbitrary effects.  Building a transaction runs nothing; each run of
// the IO action runs the transaction anew.
//
// Instances: Functor, Applicative, Monad.
#pragma once

#include <memory>
#include <utility>
#include <variant>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Functor.hpp"
#include "System/IO.hpp"

namespace Control::Monad::STM {

using core::Fn;
using core::Lazy;
using System::IO::IO;
using Unit = std::monostate;

struct STMF;

template <class A>
class STM : public core::Data<System::IO::IORep> {
 public:
  using tag = STMF;
  using elem = A;
  using Data::Data;

  explicit STM(IO<A> action) : Data(std::move(action).take_cell()) {}
  IO<A> io() const { return IO<A>(cell_ref()); }
};

struct STMF {
  template <class A>
  using apply = STM<A>;
};

template <class A>
IO<A> atomically(const STM<A>& t) {
  return t.io();
}

// A transactional variable: a shared, mutable slot holding a value.
template <class A>
class TVar {
 public:
  explicit TVar(Lazy<A> x) : slot_(std::make_shared<Lazy<A>>(std::move(x))) {}
  Lazy<A> get() const { return *slot_; }
  void set(Lazy<A> x) const { *slot_ = std::move(x); }
  bool operator==(const TVar& other) const { return slot_ == other.slot_; }

 private:
  std::shared_ptr<Lazy<A>> slot_;
};

namespace detail {

template <class A, class Body>
STM<A> step(Body body) {
  return STM<A>(IO<A>::effect(Fn<Unit, A>(std::move(body))));
}

}  // namespace detail

// newTVar x: a fresh variable each time the transaction runs.
template <class A>
STM<TVar<A>> newTVar(Lazy<A> x) {
  return detail::step<TVar<A>>([x = std::move(x)](Lazy<Unit>) { return TVar<A>(x); });
}

template <class A>
STM<A> readTVar(TVar<A> v) {
  return detail::step<A>([v = std::move(v)](Lazy<Unit>) { return v.get(); });
}

template <class A>
STM<Unit> writeTVar(TVar<A> v, Lazy<A> x) {
  return detail::step<Unit>([v = std::move(v), x = std::move(x)](Lazy<Unit>) {
    v.set(x);
    return Unit{};
  });
}

// modifyTVar v f: the new value is f applied to the old one, on demand.
template <class A>
STM<Unit> modifyTVar(TVar<A> v, Fn<A, A> f) {
  return detail::step<Unit>([v = std::move(v), f = std::move(f)](Lazy<Unit>) {
    v.set(f.defer(v.get()));
    return Unit{};
  });
}

}  // namespace Control::Monad::STM

// ===========================================================================
// Instances: IO's, under the STM tag.

template <>
struct Data::Functor::Functor<Control::Monad::STM::STMF> : FunctorDefaults<Control::Monad::STM::STMF> {
  template <class A, class B>
  static Control::Monad::STM::STM<B> fmap(Fn<A, B> f, Control::Monad::STM::STM<A> t) {
    return Control::Monad::STM::STM<B>(Functor<System::IO::IOF>::fmap(std::move(f), t.io()));
  }
};

template <>
struct Control::Applicative::Applicative<Control::Monad::STM::STMF> : ApplicativeDefaults<Control::Monad::STM::STMF> {
  template <class A>
  using T = Control::Monad::STM::STM<A>;
  template <class A>
  static T<A> pure(core::Lazy<A> a) {
    return T<A>(System::IO::IO<A>::pure(std::move(a)));
  }
  template <class A, class B>
  static T<B> ap(T<Fn<A, B>> f, T<A> x) {
    return T<B>(Applicative<System::IO::IOF>::ap(f.io(), x.io()));
  }
};

template <>
struct Control::Monad::Monad<Control::Monad::STM::STMF> : MonadDefaults<Control::Monad::STM::STMF> {
  template <class A>
  using T = Control::Monad::STM::STM<A>;
  template <class A, class B>
  static T<B> bind(T<A> m, Fn<A, T<B>> k) {
    auto k_io = Fn<A, System::IO::IO<B>>([k = std::move(k)](core::Lazy<A> a) { return T<B>(k.call(a)).io(); });
    return T<B>(System::IO::IO<B>::bind(m.io(), std::move(k_io)));
  }
};
