// The reader-writer-state transformer, both forms: environment, state and
// output threaded through a program; local, listen and pass; the monad laws;
// the lazy form never taking apart a step whose components nobody demands,
// the strict form always doing so.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "Control/Monad/Trans/RWS/Lazy.hpp"
#include "Control/Monad/Trans/RWS/Strict.hpp"
#include "Core/Fn.hpp"
#include "Data/Functor/Identity.hpp"
#include "Text/Show.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Samples.hpp"

namespace RWS = Control::Monad::Trans::RWS::Internal;
using Data::Functor::Identity::IdentityF;

// Described by running it with environment 3 and state 4.
template <class A, bool Strict>
struct Test::Laws::Describe<RWS::RWST<long, std::string, long, IdentityF, A, Strict>> {
  // Runs the computation in Identity with environment 3 and state 4, then prints its result, final
  // state and output as a triple.
  static std::string of(const RWS::RWST<long, std::string, long, IdentityF, A, Strict>& m) {
    // runRWST takes the environment first and then the state. The dereference takes the triple out
    // of the Identity.
    auto t = *Data::Functor::Identity::runIdentity(RWS::runRWST(m, core::Lazy<long>(3), core::Lazy<long>(4)));
    return "(" + describe(t.first().force()) + "," + describe(t.second().force()) + "," + describe(t.third().force()) + ")";
  }
};

namespace {

using core::Fn;
using core::Lazy;
using S = std::string;
namespace kit = ::Test::Kit;
namespace Laws = Test::Laws;
namespace Id = Data::Functor::Identity;

// The same test program for both forms: Strict picks between the lazy and the strict transformer,
// and the class aliases give access to the reader, state and writer operations.
template <bool Strict>
struct Program {
  using F = RWS::RWSTF<long, S, long, IdentityF, Strict>;
  template <class A>
  using T = RWS::RWST<long, S, long, IdentityF, A, Strict>;
  using M = Control::Monad::Monad<F>;
  using Rd = Control::Monad::Reader::Class::MonadReader<long, F>;
  using St = Control::Monad::State::Class::MonadState<long, F>;
  using Wr = Control::Monad::Writer::Class::MonadWriter<S, F>;

  // r <- ask; s <- get; tell "a"; put (s + r); local (* 2) (ask >>= tell . show); return (r + s)
  static T<long> sample() {
    // Traced with environment 3 and state 4: r = 3 and s = 4. Then "a" is written and the state
    // becomes 7. local runs its block with environment 6, which writes "6". The result is 7,
    // giving (7,7,"a6").
    return M::bind(Rd::ask(), Fn<long, T<long>>([](long r) {
      return M::bind(St::get(), Fn<long, T<long>>([r](long s) {
        // local changes the environment only for the block it wraps. The outer r keeps the value
        // read before.
        auto doubled = Rd::local(core::fn([](long x) { return 2 * x; }),
                                 M::bind(Rd::ask(), Fn<long, T<std::monostate>>([](long e) {
                                   return Wr::tell(Lazy<S>(std::to_string(e)));
                                 })));
        // The output is appended in the order of the tells, so "a" comes before the "6" from the
        // local block.
        return M::then(Wr::tell(Lazy<S>(S("a"))),
                       M::then(St::put(Lazy<long>(s + r)), M::then(doubled, M::return_(Lazy<long>(r + s)))));
      }));
    }));
  }
};

// Turns a computation into text through Describe, which runs it with environment 3 and state 4.
template <class A, bool Strict>
std::string ran(const RWS::RWST<long, S, long, IdentityF, A, Strict>& m) {
  return Laws::describe(m);
}

TEST(RWST, ThreadsEnvironmentStateAndOutput) {
  EXPECT_EQ(ran(Program<false>::sample()), "(7,7,\"a6\")");
  EXPECT_EQ(ran(Program<true>::sample()), "(7,7,\"a6\")");
  using P = Program<false>;
  // listen pairs the result with the output the program wrote. The program's own output is
  // unchanged, so the pair's second part is "a6".
  auto listened = P::Wr::listen(P::sample());
  auto t = *Id::runIdentity(RWS::runRWST(listened, Lazy<long>(3), Lazy<long>(4)));
  EXPECT_EQ(*Data::Tuple::snd(t.first().force()), "a6");
  using AF = Data::Tuple::Pair<long, Fn<S, S>>;
  // pass takes the (result, function) pair the program returns and applies the function to the
  // program's output. Doubling "a6" gives "a6a6", and the result 7 and the state 7 stay as they
  // were.
  auto passed = P::Wr::pass(P::M::bind(P::sample(), Fn<long, P::T<AF>>([](Lazy<long> a) {
    return P::M::return_(Lazy<AF>(Data::Tuple::pair(a, Lazy<Fn<S, S>>(core::fn([](const S& w) { return w + w; })))));
  })));
  EXPECT_EQ(ran(passed), "(7,7,\"a6a6\")");
  // evalRWST drops the final state and keeps the result and the output.
  auto evaluated = *Id::runIdentity(RWS::evalRWST(P::sample(), Lazy<long>(3), Lazy<long>(4)));
  EXPECT_EQ(Text::Show::show(evaluated), "(7,\"a6\")");
  // execRWST drops the result instead. With environment 1 and state 1, put gives state 2 and local
  // gives environment 2, so the pair is (2,"a2").
  auto executed = *Id::runIdentity(RWS::execRWST(P::sample(), Lazy<long>(1), Lazy<long>(1)));
  EXPECT_EQ(Text::Show::show(executed), "(2,\"a2\")");
}

// Checks the monad laws for one form. k writes "k" so that bind's ordering of output can be seen
// in the law comparisons.
template <bool Strict>
void laws() {
  using P = Program<Strict>;
  // One sample that uses every operation and one that is only return, both described with
  // environment 3 and state 4.
  std::vector<typename P::template T<long>> xs{P::sample(), P::M::return_(Lazy<long>(1))};
  std::vector<Lazy<long>> as{Lazy<long>(5)};
  std::vector<typename P::template T<Fn<long, long>>> fs{P::M::return_(Lazy<Fn<long, long>>(core::fn([](long x) { return x + 1; })))};
  Fn<long, typename P::template T<long>> k([](long x) { return P::M::then(P::Wr::tell(Lazy<S>(S("k"))), P::M::return_(Lazy<long>(x * 2))); });
  Fn<long, typename P::template T<S>> h([](long x) { return P::M::return_(Lazy<S>(std::to_string(x))); });
  Laws::monad<typename P::F>(xs, as, fs, k, h);
}

TEST(RWST, MonadLaws) {
  // Both forms are checked: the lazy form first, then the strict one.
  laws<false>();
  laws<true>();
}

TEST(RWST, LazyFormTakesStepsApartOnlyWhenDemanded) {
  // m >> return 1, where m's step gives an undefined triple: only the strict
  // form looks at it.
  using Tr = Data::Tuple::Triple<long, long, S>;
  // A step that ignores the environment and the state and returns an undefined triple inside
  // Identity.
  auto undefined_step = [](Lazy<long>, Lazy<long>) { return Id::identity(kit::undefined<Tr>()); };
  using PL = Program<false>;
  // detail::make builds the computation straight from the step function. Strict is false, so this
  // is the lazy form.
  auto lazy_m = RWS::detail::make<long, S, long, IdentityF, long, false>(undefined_step);
  auto lazy_run = Id::runIdentity(RWS::runRWST(PL::M::then(lazy_m, PL::M::return_(Lazy<long>(1))), Lazy<long>(0), Lazy<long>(0)));
  // Only the result of the return is forced. The lazy then passes the pending state and output on
  // without taking the undefined triple apart.
  EXPECT_EQ(*lazy_run.force().first(), 1);
  using PS = Program<true>;
  // The same step in the strict form.
  auto strict_m = RWS::detail::make<long, S, long, IdentityF, long, true>(undefined_step);
  auto strict_run = RWS::runRWST(PS::M::then(strict_m, PS::M::return_(Lazy<long>(1))), Lazy<long>(0), Lazy<long>(0));
  // The strict then takes the first step's triple apart before it goes on, so forcing the result
  // raises the undefined error.
  kit::expect_error([&] { return *Id::runIdentity(strict_run).force().first(); }, kit::kUndefined);
}

}  // namespace
