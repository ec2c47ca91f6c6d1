// The writer, error and continuation effects: MonadWriter for WriterT,
// MonadError for Either, ExceptT and ErrorT, MonadCont for ContT; MaybeT and
// ListT.  The monad laws for
// ExceptT and ContT; what a failure skips (later steps never run); errors
// accumulating through ExceptT's Alternative; callCC escaping; shift/reset;
// output demanded only when wanted; a ContT chain a million binds deep.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "Control/Monad/Cont/Class.hpp"
#include "Control/Monad/Error/Class.hpp"
#include "Control/Monad/Trans/Cont.hpp"
#include "Control/Monad/Trans/Error.hpp"
#include "Control/Monad/Trans/Except.hpp"
#include "Control/Monad/Trans/List.hpp"
#include "Control/Monad/Trans/Maybe.hpp"
#include "Control/Monad/Trans/Reader.hpp"
#include "Control/Monad/Trans/Writer/Lazy.hpp"
#include "Control/Monad/Trans/Writer/Strict.hpp"
#include "Control/Monad/Writer/Class.hpp"
#include "Core/Fn.hpp"
#include "Data/Either.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/Maybe.hpp"
#include "Text/Show.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Samples.hpp"

namespace Laws = Test::Laws;
namespace Ex = Control::Monad::Trans::Except;
namespace Ct = Control::Monad::Trans::Cont;
namespace Wr = Control::Monad::Trans::Writer::Lazy;

// Either is described by its constructor name and the description of the one field it holds. Only
// the field of the constructor actually present is forced through Laws::value. For example, Right
// 3 becomes "Right 3".
template <class E, class A>
struct Test::Laws::Describe<Data::Either::Either<E, A>> {
  static std::string of(const Data::Either::Either<E, A>& x) {
    // isRight decides which accessor is safe to call, because fromRight on a Left raises an error,
    // and so does fromLeft on a Right.
    return x.isRight() ? "Right " + describe(Laws::value(x.fromRight())) : "Left " + describe(Laws::value(x.fromLeft()));
  }
};
template <class E, class M, class A>
struct Test::Laws::Describe<Ex::ExceptT<E, M, A>> {
  // The description is "ExceptT " followed by the description of the base computation that run()
  // exposes. That base here is Maybe of Either.
  static std::string of(const Ex::ExceptT<E, M, A>& x) { return "ExceptT " + describe(x.run()); }
};
// A continuation computation is described by running it to the description
// of its result.
template <class A>
struct Test::Laws::Describe<Ct::ContT<std::string, Data::Functor::Identity::IdentityF, A>> {
  // A ContT has no visible contents, so it is run with a final continuation k. k turns the result
  // into its description, wrapped in Identity. runIdentity then unwraps the string that the whole
  // computation returns. For example, cpure(5L) is described as "5".
  static std::string of(const Ct::ContT<std::string, Data::Functor::Identity::IdentityF, A>& m) {
    using Id = Data::Functor::Identity::Identity<std::string>;
    // The result is forced only here, at the end of the chain, so the continuation is what makes
    // the computation's value observable.
    auto k = core::Fn<A, Id>([](core::Lazy<A> a) { return Data::Functor::Identity::identity<std::string>(describe(a.force())); });
    return *Data::Functor::Identity::runIdentity(Ct::runContT(m, k));
  }
};

namespace {

using core::Fn;
using core::Lazy;
using Data::Either::Either;
using Data::Maybe::MaybeF;
using S = std::string;

namespace kit = ::Test::Kit;
namespace Id = Data::Functor::Identity;

template <class T>
std::string shown(const T& x) {
  // The expected texts below follow Show syntax: strings are quoted, and nested constructors are
  // parenthesised, as in "Just (Left \"x\")".
  return Text::Show::show(x);
}

// These are plain functions shared by the law checks. Each one is total on long.
const Fn<long, long> inc([](long x) { return x + 1; });
const Fn<long, long> twice([](long x) { return 2 * x; });
const Fn<long, S> text([](long x) { return std::to_string(x); });

// ---------------------------------------------------------------------------
// ExceptT over Maybe: a Left stops, Nothing of the base stops too.

using ExF = Ex::ExceptTF<S, MaybeF>;
// Over MaybeF, run() yields Maybe<Either<S, A>>, so a computation can fail in two ways. It can
// throw a Left, or its base can produce Nothing.
template <class A>
using ET = Ex::ExceptT<S, MaybeF, A>;

template <class A>
ET<A> ok(A a) {
  // ok is pure in ExceptT, so it is shown as Just (Right a).
  return Control::Applicative::Applicative<ExF>::pure(Lazy<A>(a));
}
template <class A>
ET<A> bad(const char* e) {
  // bad throws e without touching the base, so it is shown as Just (Left e).
  return Ex::throwE<MaybeF, A>(Lazy<S>(S(e)));
}

TEST(ExceptT, MonadLaws) {
  // The samples cover two successes, a thrown error and a base Nothing. The fourth is built
  // directly from the base, because no ok or bad call produces it.
  std::vector<ET<long>> xs{ok(4L), ok(-3L), bad<long>("e"), ET<long>(Data::Maybe::Nothing<Either<S, long>>())};
  std::vector<Lazy<long>> as{Lazy<long>(5L), Lazy<long>(-2L)};
  // A failed function is included so that the applicative laws see a Left on the function side as
  // well.
  std::vector<ET<Fn<long, long>>> fs{ok(inc), bad<Fn<long, long>>("no f")};
  // halve fails on odd input. 4 gives ok 2, while -3 gives Left "odd".
  Fn<long, ET<long>> halve([](long x) { return x % 2 == 0 ? ok(x / 2) : bad<long>("odd"); });
  // positive turns the number into text and fails on zero or below. For example, -2 gives Left
  // "not positive".
  Fn<long, ET<S>> positive([](long x) { return x > 0 ? ok(std::to_string(x)) : bad<S>("not positive"); });
  Laws::functor<ExF>(xs, inc, text, Lazy<long>(8L));
  Laws::monad<ExF>(xs, as, fs, halve, positive);
}

TEST(ExceptT, FailureSkipsTheRest) {
  using M = Control::Monad::Monad<ExF>;
  // kit::never supplies a continuation that the test expects to stay uncalled. The thrown "stop"
  // comes out untouched.
  EXPECT_EQ(shown(M::bind(bad<long>("stop"), kit::never<long, ET<long>>()).run()), "Just (Left \"stop\")");
  // The argument of <*> is not run after a failed function.
  auto never_run = ET<long>(kit::undefined<Data::Maybe::Maybe<Either<S, long>>>());
  // never_run is undefined all the way down to its base value. The expected text can only appear
  // if ap stops at the failed function without forcing it.
  EXPECT_EQ(shown(Control::Applicative::ap(bad<Fn<long, long>>("f"), never_run).run()), "Just (Left \"f\")");
}

TEST(ExceptT, CatchingAndMappingErrors) {
  // recover maps an error to its length, so "four" recovers as Right 4.
  Fn<S, ET<long>> recover([](const S& e) { return ok(static_cast<long>(e.size())); });
  namespace EC = Control::Monad::Error::Class;
  struct Case {
    ET<long> got;
    const char* expected;
  };
  // Each case pairs a built computation with the Show text of its run(). catchError on a success
  // must not call its handler. withExceptT rewrites only the error, so "e" becomes "e!". lift puts
  // the base Just 3 on the success side.
  const Case cases[] = {
      {EC::catchError(bad<long>("four"), recover), "Just (Right 4)"},
      {EC::catchError(ok(7L), kit::never<S, ET<long>>()), "Just (Right 7)"},
      {EC::throwError<ExF, long>(Lazy<S>(S("x"))), "Just (Left \"x\")"},
      {Ex::withExceptT(Fn<S, S>([](const S& e) { return e + "!"; }), bad<long>("e")), "Just (Left \"e!\")"},
      {Control::Monad::Trans::Class::lift<Ex::ExceptTTrans<S>>(Data::Maybe::Just<long>(3)), "Just (Right 3)"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.got.run()), c.expected);
}

TEST(ExceptT, AlternativeAccumulatesErrorsFirstSuccessWins) {
  using Alt = Control::Applicative::Alternative<ExF>;
  // Two failures combine their errors through string append, so "a" and "b" give "ab" rather than
  // one error replacing the other.
  EXPECT_EQ(shown(Control::Applicative::orElse(bad<long>("a"), bad<long>("b")).run()), "Just (Left \"ab\")");
  EXPECT_EQ(shown(Control::Applicative::orElse(bad<long>("a"), ok(2L)).run()), "Just (Right 2)");
  auto never_run = ET<long>(kit::undefined<Data::Maybe::Maybe<Either<S, long>>>());
  // Once the first alternative succeeds, the second is never forced. That is why an undefined
  // right side still gives Right 1.
  EXPECT_EQ(shown(Control::Applicative::orElse(ok(1L), never_run).run()), "Just (Right 1)");
  // empty fails with the empty string, which is the unit of that append.
  EXPECT_EQ(shown(Alt::empty<long>().run()), "Just (Left \"\")");
}

TEST(ExceptT, ReaderPassesThrough) {
  using Rd = Control::Monad::Trans::Reader::ReaderTF<long, MaybeF>;
  using EF = Ex::ExceptTF<S, Rd>;
  using MR = Control::Monad::Reader::Class::MonadReader<long, EF>;
  // local applies twice to the environment seen by ask through the ExceptT layer. An environment
  // of 21 is therefore read as 42.
  auto m = MR::local(twice, MR::ask());
  // m.run() peels off ExceptT, and runReaderT then supplies the environment 21.
  EXPECT_EQ(shown(Control::Monad::Trans::Reader::runReaderT(m.run(), Lazy<long>(21))), "Just (Right 42)");
}

TEST(Either, MonadError) {
  namespace EC = Control::Monad::Error::Class;
  using EF = Data::Either::EitherF<S>;
  // The thrown "abc" reaches the handler, which answers with its length, 3.
  auto caught = EC::catchError(EC::throwError<EF, long>(Lazy<S>(S("abc"))),
                               Fn<S, Either<S, long>>([](const S& e) { return Data::Either::Right<S, long>(static_cast<long>(e.size())); }));
  EXPECT_EQ(shown(caught), "Right 3");
  // The handler is not called on success, and nothing runs before demand.
  auto kept = EC::catchError(Either<S, long>(Data::Either::Right<S, long>(1)), kit::never<S, Either<S, long>>());
  EXPECT_EQ(shown(kept), "Right 1");
  // Building catchError around an undefined Either does not force it. Only showing it does, and
  // that raises kUndefined.
  auto pending = EC::catchError(Either<S, long>(kit::undefined<Either<S, long>>()), kit::never<S, Either<S, long>>());
  kit::expect_error([&] { return shown(pending); }, kit::kUndefined);
}

// ---------------------------------------------------------------------------
// MaybeT over Either: Nothing stops, the first Just wins.

using MTF = Control::Monad::Trans::Maybe::MaybeTF<Data::Either::EitherF<S>>;
template <class A>
using MTE = Control::Monad::Trans::Maybe::MaybeT<Data::Either::EitherF<S>, A>;

TEST(MaybeT, SequencingAndChoice) {
  namespace Mb = Control::Monad::Trans::Maybe;
  using M = Control::Monad::Monad<MTF>;
  using Alt = Control::Applicative::Alternative<MTF>;
  // In MaybeT over Either, pure is Right (Just x) and empty is Right Nothing. The base Either
  // stays Right for both.
  auto just = [](long x) { return Control::Applicative::Applicative<MTF>::pure(Lazy<long>(x)); };
  auto none = Alt::empty<long>();
  struct Case {
    MTE<long> got;
    const char* expected;
  };
  // The cases work as follows. bind feeds 2 on to give 20. bind on none skips its continuation.
  // orElse moves past none to 3. orElse stops at just(1) without forcing the undefined right side.
  // A lifted base Left appears as the outer Left. hoistMaybe puts Just 4 into the base's Right.
  const Case cases[] = {
      {M::bind(just(2), Fn<long, MTE<long>>([&](long x) { return just(x * 10); })), "MaybeT (Right (Just 20))"},
      {M::bind(none, kit::never<long, MTE<long>>()), "MaybeT (Right Nothing)"},
      {Control::Applicative::orElse(none, just(3)), "MaybeT (Right (Just 3))"},
      {Control::Applicative::orElse(just(1), MTE<long>(kit::undefined<Either<S, Data::Maybe::Maybe<long>>>())), "MaybeT (Right (Just 1))"},
      {Control::Monad::Trans::Class::lift<Mb::MaybeTrans>(Either<S, long>(Data::Either::Left<S, long>(S("base")))),
       "MaybeT (Left \"base\")"},
      {Mb::hoistMaybe<Data::Either::EitherF<S>>(Data::Maybe::Just<long>(4)), "MaybeT (Right (Just 4))"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.got), c.expected);
  // eq compares the whole base value, so just(1) against none differs at the inner Maybe.
  EXPECT_TRUE(Data::Eq::eq(just(1), just(1)));
  EXPECT_FALSE(Data::Eq::eq(just(1), none));
}

TEST(MaybeT, ConvertsToAndFromExceptT) {
  namespace Mb = Control::Monad::Trans::Maybe;
  // exceptToMaybeT keeps the base Just but turns the thrown Left into Nothing, so the error text
  // "e" is dropped.
  EXPECT_EQ(shown(Mb::exceptToMaybeT(bad<long>("e"))), "MaybeT (Just Nothing)");
  // On the way back, "none" becomes the error, because the original "e" was lost in the first
  // conversion.
  EXPECT_EQ(shown(Mb::maybeToExceptT(Lazy<S>(S("none")), Mb::exceptToMaybeT(bad<long>("e")))),
            "ExceptT (Just (Left \"none\"))");
  // A success survives both conversions with its value, 5.
  EXPECT_EQ(shown(Mb::maybeToExceptT(Lazy<S>(S("none")), Mb::exceptToMaybeT(ok(5L)))), "ExceptT (Just (Right 5))");
}

// ---------------------------------------------------------------------------
// ErrorT: ExceptT's sequencing, its own choice.

TEST(ErrorT, ChoiceDropsTheFirstError) {
  namespace Er = Control::Monad::Trans::Error;
  using EF = Er::ErrorTF<S, MaybeF>;
  using Alt = Control::Applicative::Alternative<EF>;
  // fails reuses bad's ExceptT value as an ErrorT. The two differ only in how orElse treats
  // errors.
  auto fails = [](const char* e) { return Er::ErrorT<S, MaybeF, long>(bad<long>(e)); };
  auto ok1 = Er::ErrorT<S, MaybeF, long>(ok(1L));
  // Unlike ExceptT, two failures give only the second error, "b", not "ab".
  EXPECT_EQ(shown(Control::Applicative::orElse(fails("a"), fails("b")).run()), "Just (Left \"b\")");
  EXPECT_EQ(shown(Control::Applicative::orElse(fails("a"), ok1).run()), "Just (Right 1)");
  EXPECT_EQ(shown(Alt::empty<long>().run()), "Just (Left \"\")");
  using M = Control::Monad::Monad<EF>;
  // bind stops at a failure just as ExceptT does.
  EXPECT_EQ(shown(M::bind(fails("stop"), kit::never<long, Er::ErrorT<S, MaybeF, long>>()).run()), "Just (Left \"stop\")");
  auto twice_it = Fn<long, Er::ErrorT<S, MaybeF, long>>([](long x) { return Er::ErrorT<S, MaybeF, long>(ok(2 * x)); });
  EXPECT_EQ(shown(M::bind(ok1, twice_it).run()), "Just (Right 2)");
  namespace EC = Control::Monad::Error::Class;
  // catchError hands "xyz" to the handler, which recovers with its length, 3.
  auto caught = EC::catchError(fails("xyz"), Fn<S, Er::ErrorT<S, MaybeF, long>>([](const S& e) {
                                 return Er::ErrorT<S, MaybeF, long>(ok(static_cast<long>(e.size())));
                               }));
  EXPECT_EQ(shown(caught.run()), "Just (Right 3)");
}

// ---------------------------------------------------------------------------
// ListT over Maybe: every result continued, in order.

TEST(ListT, EveryResultContinuedInOrder) {
  namespace Ls = Control::Monad::Trans::List;
  using LF = Ls::ListTF<MaybeF>;
  using M = Control::Monad::Monad<LF>;
  using L = Data::List::List<long>;
  // just builds a ListT whose base is Just of the given list.
  auto just = [](L xs) { return Ls::listT(Data::Maybe::Just(Lazy<L>(xs))); };
  auto many = just(kit::list({1, 2}));
  // k continues each x with [x, 10 x]. Over [1,2], bind concatenates the results in order to
  // [1,10,2,20].
  auto k = Fn<long, Ls::ListT<MaybeF, long>>([just](long x) { return just(kit::list({x, 10 * x})); });
  EXPECT_EQ(shown(M::bind(many, k)), "ListT (Just [1,10,2,20])");
  // A Nothing from the base stops everything.
  auto stop = Fn<long, Ls::ListT<MaybeF, long>>([just](long x) {
    // When x is 2 the base becomes Nothing. That makes the whole bind Nothing, even though x = 1
    // already succeeded.
    return x == 2 ? Ls::ListT<MaybeF, long>(Data::Maybe::Nothing<L>()) : just(kit::list({x}));
  });
  EXPECT_EQ(shown(M::bind(many, stop)), "ListT Nothing");
  // orElse appends the result lists, so [1,2] with itself gives [1,2,1,2].
  EXPECT_EQ(shown(Control::Applicative::orElse(many, many)), "ListT (Just [1,2,1,2])");
  EXPECT_EQ(shown(Control::Monad::Trans::Class::lift<Ls::ListTrans>(Data::Maybe::Just<long>(7))), "ListT (Just [7])");
  // empty is a successful base holding no results, not a Nothing.
  EXPECT_EQ(shown(Control::Applicative::Alternative<LF>::empty<long>()), "ListT (Just [])");
}

// ---------------------------------------------------------------------------
// WriterT over Identity.

using WF = Wr::WriterTF<S, Id::IdentityF>;
template <class A>
using WT = Wr::WriterT<S, Id::IdentityF, A>;
using MW = Control::Monad::Writer::Class::MonadWriter<S, WF>;

template <class A>
std::string ran(const WT<A>& w) {
  // Running a WriterT over Identity and unwrapping gives the (result, output) pair that the tests
  // compare.
  return shown(*Id::runIdentity(w.run()));
}

TEST(WriterT, TellListenPassCensor) {
  using M = Control::Monad::Monad<WF>;
  // tell adds "a" and writer adds result 1 with output "b". Output is joined by string append,
  // giving (1,"ab").
  auto told = M::then(MW::tell(Lazy<S>(S("a"))), MW::writer(Lazy<Data::Tuple::Pair<long, S>>(Data::Tuple::pair<long, S>(1, S("b")))));
  EXPECT_EQ(ran(told), "(1,\"ab\")");
  // listen keeps the output and also copies it into the result.
  EXPECT_EQ(ran(MW::listen(told)), "((1,\"ab\"),\"ab\")");
  // upper appends its argument to itself, so "ab" becomes "abab".
  auto upper = Fn<S, S>([](const S& s) { return s + s; });
  using P = Data::Tuple::Pair<long, Fn<S, S>>;
  // pass expects a result of the form (a, f) and applies f to the accumulated output. The value
  // stays 1 and the output becomes "abab".
  auto passed = MW::pass(M::bind(told, Fn<long, WT<P>>([upper](Lazy<long> a) {
                                   return Control::Applicative::Applicative<WF>::pure(Lazy<P>(Data::Tuple::pair(a, Lazy<Fn<S, S>>(upper))));
                                 })));
  EXPECT_EQ(ran(passed), "(1,\"abab\")");
  // censor applies upper to the output directly and so matches the pass result.
  EXPECT_EQ(ran(Control::Monad::Writer::Class::censor<S>(upper, told)), "(1,\"abab\")");
}

TEST(WriterT, OutputDemandedOnlyWhenWanted) {
  // The output is undefined, so any step that forces the output raises kUndefined.
  auto w = MW::tell(kit::undefined<S>());
  auto l = MW::listen(w);
  // The result is there without the output.
  auto p = *Id::runIdentity(l.run());
  // fst of p is tell's unit result paired with the output. Only its first component, shown as
  // "()", is forced here.
  EXPECT_EQ(shown(*Data::Tuple::fst(p).force().first()), "()");
  // snd of p is the copied output, and forcing it reaches the undefined string.
  kit::expect_error([&] { return *Data::Tuple::snd(p); }, kit::kUndefined);
}

// The strict form: the same results, and a step's pair is taken apart even
// when nothing demands its components.
TEST(WriterT, StrictFormTakesEachStepApart) {
  namespace St = Control::Monad::Trans::Writer::Strict;
  using SF = St::WriterTF<S, Id::IdentityF>;
  using M = Control::Monad::Monad<SF>;
  using SW = Control::Monad::Writer::Class::MonadWriter<S, SF>;
  auto told = M::then(SW::tell(Lazy<S>(S("a"))), SW::writer(Lazy<Data::Tuple::Pair<long, S>>(Data::Tuple::pair<long, S>(1, S("b")))));
  EXPECT_EQ(shown(*Id::runIdentity(told.run())), "(1,\"ab\")");
  EXPECT_EQ(shown(*Id::runIdentity(SW::listen(told).run())), "((1,\"ab\"),\"ab\")");
  // fmap changes the value from 1 to 2 and leaves the output "ab" as it was.
  auto fx = Data::Functor::fmap(Fn<long, long>([](long x) { return x + 1; }), told);
  EXPECT_EQ(shown(*Id::runIdentity(fx.run())), "(2,\"ab\")");
  // m >> return 1 with m's pair undefined: the lazy form never looks at it, the strict one does.
  using P = Data::Tuple::Pair<std::monostate, S>;
  // Each call builds an Identity around an undefined pair, so the lazy and strict runs do not
  // share a cell.
  auto undefined_pair = [] { return Id::identity(kit::undefined<P>()); };
  // The lazy then reads only the second step's value, so the first pair is never taken apart and 1
  // comes back.
  auto lazy = Control::Monad::Monad<WF>::then(WT<std::monostate>(undefined_pair()),
                                              Control::Applicative::Applicative<WF>::pure(Lazy<long>(1)));
  EXPECT_EQ(*Data::Tuple::fst(*Id::runIdentity(lazy.run())), 1);
  // The strict then splits the first pair while running, so demanding the final result raises
  // kUndefined.
  auto strict = M::then(St::WriterT<S, Id::IdentityF, std::monostate>(undefined_pair()),
                        Control::Applicative::Applicative<SF>::pure(Lazy<long>(1)));
  kit::expect_error([&] { return *Data::Tuple::fst(*Id::runIdentity(strict.run())); }, kit::kUndefined);
}

// ---------------------------------------------------------------------------
// ContT over Identity, described by running it.

using CF = Ct::ContTF<S, Id::IdentityF>;
template <class A>
using CT = Ct::ContT<S, Id::IdentityF, A>;

template <class A>
CT<A> cpure(A a) {
  // cpure is pure in ContT, so a continuation given to it receives a directly.
  return Control::Applicative::Applicative<CF>::pure(Lazy<A>(a));
}

TEST(ContT, MonadLaws) {
  // ContT cannot fail, so all samples and functions here succeed.
  std::vector<CT<long>> xs{cpure(4L), cpure(-3L)};
  std::vector<Lazy<long>> as{Lazy<long>(5L), Lazy<long>(-2L)};
  std::vector<CT<Fn<long, long>>> fs{cpure(inc), cpure(twice)};
  Fn<long, CT<long>> halve([](long x) { return cpure(x / 2); });
  Fn<long, CT<S>> label([](long x) { return cpure(std::to_string(x)); });
  Laws::functor<CF>(xs, inc, text, Lazy<long>(8L));
  Laws::monad<CF>(xs, as, fs, halve, label);
}

TEST(ContT, CallCCEscapesSkippingTheRest) {
  using M = Control::Monad::Monad<CF>;
  // callCC (\k -> k 1 >> undefined) = return 1
  auto block = Fn<Fn<long, CT<long>>, CT<long>>([](Lazy<Fn<long, CT<long>>> k) {
    // The block calls k with 1 and then sequences an undefined computation after it.
    return M::then(k.force()(Lazy<long>(1)), CT<long>(kit::undefined<CT<long>>()));
  });
  // callCC gives the block k, which jumps straight to the continuation of callCC itself. The
  // undefined step is skipped.
  auto m = Control::Monad::Cont::Class::callCC<CF, long, long>(block);
  // The escaped 1 reaches the bind continuation, giving 1 + 10 = 11, and nothing undefined is
  // forced.
  EXPECT_EQ(Laws::describe(M::bind(m, Fn<long, CT<long>>([](long x) { return cpure(x + 10); }))), "11");
  // Without the escape the block's own result is used.
  auto plain = Fn<Fn<long, CT<long>>, CT<long>>([](Lazy<Fn<long, CT<long>>>) { return cpure(5L); });
  EXPECT_EQ(Laws::describe(Control::Monad::Cont::Class::callCC<CF, long, long>(plain)), "5");
}

TEST(Cont, ShiftAndReset) {
  // reset (do x <- shift (\k -> return (k (k 10))); return (x + 1)) = 12
  using CL = Ct::ContTF<long, Id::IdentityF>;
  using M = Control::Monad::Monad<CL>;
  // shiftT captures k, which is the rest of the computation up to resetT, here x -> x + 1.
  auto shifted = Ct::shiftT<long, Id::IdentityF, long>(
      Fn<Fn<long, Id::Identity<long>>, Ct::Cont<long, long>>([](Lazy<Fn<long, Id::Identity<long>>> k) {
        // Applying k to 10 gives 11.
        long once = *Id::runIdentity(k.force()(Lazy<long>(10)));
        // Applying k again to 11 gives 12.
        long again = *Id::runIdentity(k.force()(Lazy<long>(once)));
        // The block's return value becomes the result of the whole reset, so the body's own x + 1
        // does not apply a third time.
        return M::return_(Lazy<long>(again));
      }));
  auto body = M::bind(shifted, Fn<long, Ct::Cont<long, long>>([](long x) { return M::return_(Lazy<long>(x + 1)); }));
  // evalCont of the reset computation therefore gives 12.
  EXPECT_EQ(*Ct::evalCont(Ct::resetT<long>(body)), 12);
  // cont and runCont.
  auto c = Ct::cont<long, long>(Fn<Fn<long, long>, long>([](const Fn<long, long>& k) { return k(3) * 2; }));
  // With inc as the continuation, the result is (3 + 1) * 2 = 8.
  EXPECT_EQ(*Ct::runCont(c, inc), 8);
}

TEST(ContT, DeepLeftNestedBinds) {
  using CL = Ct::ContTF<long, Id::IdentityF>;
  using M = Control::Monad::Monad<CL>;
  // kit::stress supplies the depth n for the chain.
  const long n = kit::stress(1000000);
  Ct::Cont<long, long> m = M::return_(Lazy<long>(0L));
  Fn<long, Ct::Cont<long, long>> step([](long x) { return M::return_(Lazy<long>(x + 1)); });
  // Each iteration wraps m in one more bind, so the binds nest to the left. Starting from 0 they
  // add 1 n times; with n = 3 the result would be 3.
  for (long i = 0; i < n; ++i) m = M::bind(m, step);
  // evalCont has to work through all n nested binds to reach n.
  EXPECT_EQ(*Ct::evalCont(m), n);
}

}  // namespace
