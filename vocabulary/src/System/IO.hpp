// IO actions and their instances (the type: System/IO/Type.hpp).
//
//   runIO(io) -> Lazy<A>     performs the effects now; each run performs them anew
//   io(g)                    an action that calls g() each time it runs
//   IO<A>::pure(a)           no effect
//
// Instances: Functor, Applicative, Monad, MonadFix, MonadIO (liftIO = id),
// MonadFail (fail s raises the program error "user error (s)" when the
// action runs).  Every operation builds a description and runs nothing.
//
//   int count = 0;
//   IO<long> tick = io([&count] { return long(++count); });
//   IO<long> twice = Control::Monad::then(tick, tick);
//   *runIO(twice);   // 2: count went from 0 to 2
//   *runIO(twice);   // 4
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Fail.hpp"
#include "Control/Monad/Fix.hpp"
#include "Control/Monad/IO/Class.hpp"
#include "Core/Error.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Functor.hpp"
#include "System/IO/Type.hpp"

namespace System::IO::detail {

// k ∘ f through bind and pure: the one place mapping builds its node.
template <class A, class B>
IO<B> map(Fn<A, B> f, IO<A> m) {
  return IO<B>::bind(std::move(m), Fn<A, IO<B>>([f = std::move(f)](Lazy<A> a) { return IO<B>::pure(f.defer(a)); }));
}

}  // namespace System::IO::detail

// fmap f m = m >>= pure . f
template <>
struct Data::Functor::Functor<System::IO::IOF> : FunctorDefaults<System::IO::IOF> {
  template <class A, class B>
  static System::IO::IO<B> fmap(Fn<A, B> f, System::IO::IO<A> m) {
    return System::IO::detail::map(std::move(f), std::move(m));
  }
};

// Effects run left to right: the function's action, then the argument's.
template <>
struct Control::Applicative::Applicative<System::IO::IOF> : ApplicativeDefaults<System::IO::IOF> {
  template <class A>
  static System::IO::IO<A> pure(Lazy<A> a) {
    return System::IO::IO<A>::pure(std::move(a));
  }
  // mf <*> mx = mf >>= \f -> fmap f mx
  template <class A, class B>
  static System::IO::IO<B> ap(System::IO::IO<Fn<A, B>> mf, System::IO::IO<A> mx) {
    return System::IO::IO<B>::bind(std::move(mf), Fn<Fn<A, B>, System::IO::IO<B>>([mx](Lazy<Fn<A, B>> f) {
      Fn<A, B> g([f](Lazy<A> a) { return f.force().call(a); });
      return System::IO::detail::map(std::move(g), mx);
    }));
  }
};

template <>
struct Control::Monad::Monad<System::IO::IOF> : MonadDefaults<System::IO::IOF> {
  template <class A, class B>
  static System::IO::IO<B> bind(System::IO::IO<A> m, Fn<A, System::IO::IO<B>> k) {
    return System::IO::IO<B>::bind(std::move(m), std::move(k));
  }
};

// mfix f: runs f's action once, given its own result as a lazy value.
// Demanding that value before the action has produced it raises
// "cyclic evaluation in fixIO".  The result may refer to itself; like every
// knot-tied value it is then never reclaimed (docs/design.md, Memory policy).
template <>
struct Control::Monad::Fix::MonadFix<System::IO::IOF> {
  using monad = Control::Monad::Monad<System::IO::IOF>;
  template <class A>
  static System::IO::IO<A> mfix(Fn<A, System::IO::IO<A>> f) {
    return System::IO::IO<A>::effect(Fn<System::IO::Unit, A>([f](Lazy<System::IO::Unit>) {
      auto slot = std::make_shared<core::CellRef>();
      Lazy<A> self = core::delay<A>([slot]() -> Lazy<A> {
        if (!*slot) core::error("cyclic evaluation in fixIO");
        return Lazy<A>(*slot);
      });
#if defined(CORE_LSAN)
      self.cell()->retain();
#endif
      core::detail::lsan_ignore(self.cell());
      Lazy<A> r = System::IO::runIO(System::IO::IO<A>(f.call(self)));
      *slot = r.cell_ref();
      return r;
    }));
  }
};

template <>
struct Control::Monad::IO::Class::MonadIO<System::IO::IOF> {
  using monad = Control::Monad::Monad<System::IO::IOF>;
  template <class A>
  static System::IO::IO<A> liftIO(System::IO::IO<A> io) {
    return io;
  }
};

template <>
struct Control::Monad::Fail::MonadFail<System::IO::IOF> {
  using monad = Control::Monad::Monad<System::IO::IOF>;
  template <class A>
  static System::IO::IO<A> fail(const std::string& message) {
    return System::IO::IO<A>::effect(Fn<System::IO::Unit, A>(
        [m = "user error (" + message + ")"](Lazy<System::IO::Unit>) -> Lazy<A> { core::error(m); }));
  }
};
