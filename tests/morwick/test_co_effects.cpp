// The effect classes of CoT's base monad, passed through CoT (over the
// identity comonad, so every continuation is the focus): state, output,
// errors, failure and IO, and the two operations CoT leaves undefined.
#include "Control/Monad/Co.hpp"

#include <gtest/gtest.h>

#include <string>

#include "Control/Monad/Trans/State/Lazy.hpp"
#include "Control/Monad/Trans/Writer/Lazy.hpp"
#include "Data/Either.hpp"
#include "Data/Maybe.hpp"
#include "System/IO.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

namespace {

namespace kit = ::Test::Kit;
using core::Fn;
using core::Lazy;
using namespace Control::Monad::Co;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
using Data::Tuple::Pair;
using Str = std::string;
using W = IdentityF;

// lowerCoT0 on the identity comonad: the base monad's computation.
template <class M, class A>
core::App<M, A> lower(const CoT<W, M, A>& m) {
  return lowerCoT0(m, Data::Functor::Identity::identity<A>(kit::undefined<A>()));
}

TEST(CoEffects, StateThroughTheBaseMonad) {
  using SM = Control::Monad::Trans::State::Lazy::StateTF<long, IdentityF>;
  using St = Control::Monad::State::Class::MonadState<long, CoTF<W, SM>>;
  using Mo = Control::Monad::Monad<CoTF<W, SM>>;
  // s <- get; put (s * 2); state (\s' -> (s' + 1, s' + 10))
  auto m = Mo::bind(St::get(), Fn<long, CoT<W, SM, long>>([](long s) {
                      return Mo::then(St::put(Lazy<long>(s * 2)),
                                      St::state(Fn<long, Pair<long, long>>([](long t) {
                                        return Data::Tuple::pair(Lazy<long>(t + 1), Lazy<long>(t + 10));
                                      })));
                    }));
  auto r = Control::Monad::Trans::State::Lazy::runStateT(lower(m), Lazy<long>(5L)).run().force();
  EXPECT_EQ(r.first().force(), 11);
  EXPECT_EQ(r.second().force(), 20);
}

TEST(CoEffects, OutputThroughTheBaseMonad) {
  using WM = Control::Monad::Trans::Writer::Lazy::WriterTF<Str, IdentityF>;
  using Wr = Control::Monad::Writer::Class::MonadWriter<Str, CoTF<W, WM>>;
  using Mo = Control::Monad::Monad<CoTF<W, WM>>;
  auto run = [](auto m) { return Control::Monad::Trans::Writer::Lazy::runWriterT(lower(m)).run().force(); };
  // tell "ab" >> writer (3, "c")
  auto told = Mo::then(Wr::tell(Lazy<Str>(Str("ab"))),
                       Wr::writer(Lazy<Pair<long, Str>>(Data::Tuple::pair(Lazy<long>(3L), Lazy<Str>(Str("c"))))));
  auto r = run(told);
  EXPECT_EQ(r.first().force(), 3);
  EXPECT_EQ(r.second().force(), "abc");
  // pass: the output function the computation returns is applied to its output.
  using F = Fn<Str, Str>;
  F shout([](const Str& w) { return w + "!"; });
  auto passed = Wr::pass(Mo::then(Wr::tell(Lazy<Str>(Str("hey"))),
                                  Mo::return_(Lazy<Pair<long, F>>(Data::Tuple::pair(Lazy<long>(7L), Lazy<F>(shout))))));
  auto p = run(passed);
  EXPECT_EQ(p.first().force(), 7);
  EXPECT_EQ(p.second().force(), "hey!");
  // listen has no definition: its result fails when demanded, not when built.
  auto listened = Wr::listen(told);
  kit::expect_error([&] { run(listened); }, "Control.Monad.Co.listen: TODO");
}

TEST(CoEffects, ErrorsAndFailurePassThrough) {
  using EM = Data::Either::EitherF<Str>;
  using Er = Control::Monad::Error::Class::MonadError<Str, CoTF<W, EM>>;
  using Mo = Control::Monad::Monad<CoTF<W, EM>>;
  // throwError "boom" >>= k: the error passes through, k never runs.
  auto thrown = Mo::bind(Er::throwError<long>(Lazy<Str>(Str("boom"))), kit::never<long, CoT<W, EM, long>>());
  auto e = lower(thrown);
  ASSERT_TRUE(e.isLeft());
  EXPECT_EQ(e.fromLeft().force(), "boom");
  // catchError has no definition: its result fails when demanded.
  auto caught = Er::catchError(thrown, kit::never<Str, CoT<W, EM, long>>());
  kit::expect_error([&] { lower(caught).isLeft(); }, "Control.Monad.Co.catchError: TODO");
  // fail msg is the base monad's fail msg, whatever the continuations.
  using MM = Data::Maybe::MaybeF;
  using Fa = Control::Monad::Fail::MonadFail<CoTF<W, MM>>;
  auto failed = Control::Monad::Monad<CoTF<W, MM>>::then(Fa::fail<long>("no"), Control::Monad::Monad<CoTF<W, MM>>::return_(Lazy<long>(1L)));
  EXPECT_FALSE(lower(failed).isJust());
  auto wk = Data::Functor::Identity::identity(Lazy<Fn<long, Data::Maybe::Maybe<long>>>(kit::never<long, Data::Maybe::Maybe<long>>()));
  EXPECT_FALSE(runCoT(Fa::fail<long>("no"), wk).isJust());
}

TEST(CoEffects, IOThroughTheBaseMonad) {
  using IOF = System::IO::IOF;
  using Io = Control::Monad::IO::Class::MonadIO<CoTF<W, IOF>>;
  int runs = 0;
  auto tick = System::IO::io([&runs] { return static_cast<long>(++runs); });
  auto m = Control::Monad::Monad<CoTF<W, IOF>>::then(Io::liftIO(tick), Io::liftIO(tick));
  auto action = lower(m);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(System::IO::runIO(action).force(), 2);
  EXPECT_EQ(runs, 2);
}

}  // namespace
