// The older error monad transformer: ErrorT<E, M, A> wraps an M of Either E A,
// exactly as ExceptT does, and differs in its choice: the error type has an
// Error instance (a value for an unexplained failure and one made from a
// message), empty fails with noMsg, and m <|> n runs n when m fails,
// dropping m's error (ExceptT instead accumulates errors with a Monoid).
//
//   Error<E>: noMsg() -> Lazy<E>, strMsg(std::string) -> Lazy<E>  (instance: std::string)
//   tag ErrorTF<E, M>;  transformer tag ErrorTTrans<E>;  runErrorT(x)
//
// ErrorT shares its representation with ExceptT, so its functor, applicative,
// monad and MonadError instances are ExceptT's, reached at no cost.
#pragma once

#include <string>
#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Error/Class.hpp"
#include "Control/Monad/Trans/Class.hpp"
#include "Control/Monad/Trans/Except.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Either.hpp"
#include "Data/Functor.hpp"

namespace Control::Monad::Trans::Error {

using core::App;
using core::Fn;
using core::Lazy;
using Data::Either::Either;

template <class E>
struct Error;

template <class E>
concept IsError = requires {
  { Error<E>::noMsg() } -> std::convertible_to<Lazy<E>>;
  { Error<E>::strMsg(std::string()) } -> std::convertible_to<Lazy<E>>;
};

template <>
struct Error<std::string> {
  static Lazy<std::string> noMsg() { return std::string(); }
  static Lazy<std::string> strMsg(const std::string& s) { return s; }
};

template <class E, class M>
struct ErrorTF;

template <class E, class M, class A>
class ErrorT : public core::Data<core::Repr<App<M, Either<E, A>>>> {
  using Base = core::Data<core::Repr<App<M, Either<E, A>>>>;

 public:
  using tag = ErrorTF<E, M>;
  using elem = A;
  using inner_type = App<M, Either<E, A>>;
  using Base::Base;
  explicit ErrorT(inner_type m) : Base(std::move(m).take_cell()) {}
  // The same value as an ExceptT (one representation, one cell).
  explicit ErrorT(Control::Monad::Trans::Except::ExceptT<E, M, A> x) : Base(std::move(x).take_cell()) {}
  inner_type run() const { return inner_type(this->cell_ref()); }
  Control::Monad::Trans::Except::ExceptT<E, M, A> except() const {
    return Control::Monad::Trans::Except::ExceptT<E, M, A>(run());
  }
};

template <class E, class M>
struct ErrorTF {
  template <class A>
  using apply = ErrorT<E, M, A>;
};

template <class E>
struct ErrorTTrans {
  template <class M>
  using apply = ErrorTF<E, M>;
};

template <class E, class M, class A>
App<M, Either<E, A>> runErrorT(const ErrorT<E, M, A>& x) {
  return x.run();
}

}  // namespace Control::Monad::Trans::Error

// ===========================================================================
// Instances: ExceptT's, through the shared representation.

template <class E, class M>
  requires Data::Functor::IsFunctor<M>
struct Data::Functor::Functor<Control::Monad::Trans::Error::ErrorTF<E, M>>
    : FunctorDefaults<Control::Monad::Trans::Error::ErrorTF<E, M>> {
  template <class A, class B>
  static Control::Monad::Trans::Error::ErrorT<E, M, B> fmap(Fn<A, B> f, Control::Monad::Trans::Error::ErrorT<E, M, A> x) {
    return Control::Monad::Trans::Error::ErrorT<E, M, B>(
        Functor<Control::Monad::Trans::Except::ExceptTF<E, M>>::fmap(std::move(f), x.except()));
  }
};

template <class E, class M>
  requires Control::Monad::IsMonad<M>
struct Control::Applicative::Applicative<Control::Monad::Trans::Error::ErrorTF<E, M>>
    : ApplicativeDefaults<Control::Monad::Trans::Error::ErrorTF<E, M>> {
  template <class A>
  using T = Control::Monad::Trans::Error::ErrorT<E, M, A>;
  using Ex = Applicative<Control::Monad::Trans::Except::ExceptTF<E, M>>;
  template <class A>
  static T<A> pure(core::Lazy<A> a) {
    return T<A>(Ex::pure(std::move(a)));
  }
  template <class A, class B>
  static T<B> ap(T<Fn<A, B>> f, T<A> x) {
    return T<B>(Ex::ap(f.except(), x.except()));
  }
};

template <class E, class M>
  requires Control::Monad::IsMonad<M>
struct Control::Monad::Monad<Control::Monad::Trans::Error::ErrorTF<E, M>>
    : MonadDefaults<Control::Monad::Trans::Error::ErrorTF<E, M>> {
  template <class A>
  using T = Control::Monad::Trans::Error::ErrorT<E, M, A>;
  template <class A>
  using X = Control::Monad::Trans::Except::ExceptT<E, M, A>;
  template <class A, class B>
  static T<B> bind(T<A> m, Fn<A, T<B>> k) {
    auto kx = Fn<A, X<B>>([k = std::move(k)](core::Lazy<A> a) { return T<B>(k.call(a)).except(); });
    return T<B>(Monad<Control::Monad::Trans::Except::ExceptTF<E, M>>::bind(m.except(), std::move(kx)));
  }
};

// empty = ErrorT (return (Left noMsg));  m <|> n: n when m fails, m's error dropped.
template <class E, class M>
  requires Control::Monad::IsMonad<M> && Control::Monad::Trans::Error::IsError<E>
struct Control::Applicative::Alternative<Control::Monad::Trans::Error::ErrorTF<E, M>>
    : AlternativeDefaults<Control::Monad::Trans::Error::ErrorTF<E, M>> {
  template <class A>
  using T = Control::Monad::Trans::Error::ErrorT<E, M, A>;
  template <class A>
  static T<A> empty() {
    return T<A>(Control::Monad::Trans::Except::throwE<M, A>(Control::Monad::Trans::Error::Error<E>::noMsg()));
  }
  template <class A>
  static T<A> orElse(T<A> m, T<A> n) {
    auto handler = Fn<E, Control::Monad::Trans::Except::ExceptT<E, M, A>>([n](core::Lazy<E>) { return n.except(); });
    return T<A>(Control::Monad::Trans::Except::catchE(m.except(), std::move(handler)));
  }
};

template <class E, class M>
  requires Control::Monad::IsMonad<M> && Control::Monad::Trans::Error::IsError<E>
struct Control::Monad::MonadPlus<Control::Monad::Trans::Error::ErrorTF<E, M>>
    : MonadPlusDefaults<Control::Monad::Trans::Error::ErrorTF<E, M>> {};

template <class E>
struct Control::Monad::Trans::Class::MonadTrans<Control::Monad::Trans::Error::ErrorTTrans<E>> {
  template <class M, class A>
  static Control::Monad::Trans::Error::ErrorT<E, M, A> lift(core::App<M, A> m) {
    return Control::Monad::Trans::Error::ErrorT<E, M, A>(
        MonadTrans<Control::Monad::Trans::Except::ExceptTTrans<E>>::template lift<M>(std::move(m)));
  }
};

template <class E, class M>
  requires Control::Monad::IsMonad<M>
struct Control::Monad::Error::Class::MonadError<E, Control::Monad::Trans::Error::ErrorTF<E, M>> {
  template <class A>
  static Control::Monad::Trans::Error::ErrorT<E, M, A> throwError(core::Lazy<E> e) {
    return Control::Monad::Trans::Error::ErrorT<E, M, A>(Control::Monad::Trans::Except::throwE<M, A>(std::move(e)));
  }
  template <class A>
  static Control::Monad::Trans::Error::ErrorT<E, M, A> catchError(
      Control::Monad::Trans::Error::ErrorT<E, M, A> m, Fn<E, Control::Monad::Trans::Error::ErrorT<E, M, A>> h) {
    auto hx = Fn<E, Control::Monad::Trans::Except::ExceptT<E, M, A>>(
        [h = std::move(h)](core::Lazy<E> e) { return Control::Monad::Trans::Error::ErrorT<E, M, A>(h.call(e)).except(); });
    return Control::Monad::Trans::Error::ErrorT<E, M, A>(Control::Monad::Trans::Except::catchE(m.except(), std::move(hx)));
  }
};
