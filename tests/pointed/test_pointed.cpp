// Pointed and Copointed over the vocabulary's types: a table of point and
// copoint results by their text forms; what each never evaluates (the
// argument of Const, Proxy and U1; the pair of a copointed pair); the Default
// value as the second component; nesting order of Compose; inner points
// deferred and, for ReaderT, shared across runs.
#include <gtest/gtest.h>

#include <string>

#include "Control/Monad/Trans/RWS/Lazy.hpp"
#include "Core/Fn.hpp"
#include "Data/Copointed.hpp"
#include "Data/Pointed.hpp"
#include "Text/Show.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"

// Identity, with a point that counts its calls.
struct CountedF {
  // CountedF's apply is plain Identity, so values built over CountedF look the same as over
  // IdentityF; the Pointed specialization below differs only by counting each point call.
  template <class A>
  using apply = Data::Functor::Identity::Identity<A>;
};
// Call counter read only by InnerPointsDeferredAndReaderSharesIt, which sets it to 0 before each
// of its two checks, so the counts do not depend on test order.
inline int counted_points = 0;
template <>
struct Data::Pointed::Pointed<CountedF> {
  template <class A>
  static Data::Functor::Identity::Identity<A> point(core::Lazy<A> a) {
    // Counted when point runs; the argument a is handed on as a Lazy, so counting a call never
    // forces the pointed value.
    ++counted_points;
    return Data::Functor::Identity::identity(std::move(a));
  }
};

namespace {

using core::Fn;
using core::Lazy;
using Data::Copointed::copoint;
using Data::Pointed::point;

namespace kit = ::Test::Kit;
namespace Id = Data::Functor::Identity;
namespace T = Data::Tuple;

// Renders a value through Text::Show. Every table row compares these strings, so a failing row
// reports both texts.
template <class T>
std::string shown(const T& x) {
  return Text::Show::show(x);
}

// Points the number x into P and shows the result. It serves the types whose pointed value has a
// Show form of its own.
template <class P>
std::string pointed(long x) {
  return shown(point<P>(Lazy<long>(x)));
}

TEST(Pointed, WrapsOneValue) {
  using Data::Maybe::MaybeF;
  using Data::List::ListF;
  struct Case {
    std::string got, expected;
  };
  // Each row pairs the text of point 1 with its expected text. Types whose point holds a function
  // or a newtype without a Show form are first run or unwrapped: ErrorT, WrappedApplicative,
  // StateT, RWST, WrappedMonad and Static. Types with a second slot fill it from Default, so Pair
  // gets "", Const keeps 0 and drops the 1, and Arg puts 0 first. RWST is run with an undefined
  // reader, so that environment is never forced; its state 9 comes back unchanged.
  const Case cases[] = {
      {pointed<ListF>(1), "[1]"},
      {pointed<MaybeF>(1), "Just 1"},
      {pointed<Data::Either::EitherF<std::string>>(1), "Right 1"},
      {pointed<Id::IdentityF>(1), "Identity 1"},
      {pointed<Data::List::NonEmpty::NonEmptyF>(1), "1 :| []"},
      {pointed<Data::Sequence::SeqF>(1), "fromList [1]"},
      {pointed<Data::Tagged::TaggedF<bool>>(1), "Tagged 1"},
      {pointed<Data::Monoid::SumF>(1), "Sum {getSum = 1}"},
      {pointed<Data::Semigroup::MaxF>(1), "Max {getMax = 1}"},
      // A second value from Default.
      {pointed<T::PairF<std::string>>(1), "(\"\",1)"},
      {pointed<Data::Functor::Const::ConstF<long>>(1), "Const 0"},
      {pointed<Data::Semigroup::ArgF<long>>(1), "Arg 0 1"},
      // Over inner pointed functors; Compose nests the inner point inside the outer one.
      {pointed<Data::Functor::Compose::ComposeF<MaybeF, ListF>>(1), "Compose (Just [1])"},
      {pointed<Data::Functor::Product::ProductF<MaybeF, ListF>>(1), "Pair (Just 1) [1]"},
      {pointed<Control::Monad::Trans::Identity::IdentityTF<MaybeF>>(1), "IdentityT (Just 1)"},
      {pointed<Control::Applicative::Backwards::BackwardsF<ListF>>(1), "Backwards [1]"},
      {pointed<Data::Functor::Reverse::ReverseF<ListF>>(1), "Reverse [1]"},
      {pointed<Control::Monad::Trans::Maybe::MaybeTF<ListF>>(1), "MaybeT [Just 1]"},
      {pointed<Control::Monad::Trans::Except::ExceptTF<std::string, MaybeF>>(1), "ExceptT (Just (Right 1))"},
      {shown(point<Control::Monad::Trans::Error::ErrorTF<std::string, MaybeF>>(Lazy<long>(1)).run()), "Just (Right 1)"},
      {pointed<Control::Monad::Trans::List::ListTF<MaybeF>>(1), "ListT (Just [1])"},
      {pointed<Control::Applicative::Lift::LiftF<ListF>>(1), "Pure 1"},
      {shown(point<Data::Functor::Apply::WrappedApplicativeF<ListF>>(Lazy<long>(1)).unwrap()), "[1]"},
      {pointed<Data::Tree::TreeF>(1), "Node {rootLabel = 1, subForest = []}"},
      {pointed<Data::Set::SetF>(1), "fromList [1]"},
      {pointed<Data::Sequence::ViewLF>(1), "1 :< fromList []"},
      {pointed<Data::Sequence::ViewRF>(1), "fromList [] :> 1"},
      // An integer-keyed map's Default key is 0.
      {pointed<Data::Map::MapF<long>>(1), "fromList [(0,1)]"},
      {pointed<Data::HashMap::HashMapF<long>>(1), "fromList [(0,1)]"},
      {shown(Control::Monad::Trans::State::Lazy::runStateT(
           point<Control::Monad::Trans::State::Lazy::StateTF<std::string, MaybeF>>(Lazy<long>(1)), Lazy<std::string>("s"))),
       "Just (1,\"s\")"},
      {shown(Control::Monad::Trans::RWS::Lazy::runRWST(
           point<Control::Monad::Trans::RWS::Lazy::RWSTF<bool, std::string, long, MaybeF>>(Lazy<long>(1)),
           kit::undefined<bool>(), Lazy<long>(9))),
       "Just (1,9,\"\")"},
      {shown(Control::Monad::Trans::State::Strict::runStateT(
           point<Control::Monad::Trans::State::Strict::StateTF<long, ListF>>(Lazy<long>(1)), Lazy<long>(9))),
       "[(1,9)]"},
      {shown(point<Control::Applicative::Wrapped::WrappedMonadF<ListF>>(Lazy<long>(1)).unwrap()), "[1]"},
      {shown(Data::Semigroupoid::Static::runStatic(point<Data::Semigroupoid::Static::StaticF<MaybeF, long>>(Lazy<long>(1)))
                 .fromJust().force()(9)),
       "1"},
  };
  // EXPECT_EQ does not stop at a failure, so every failing row is reported, not only the first.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

// Pointed values that are functions, records or writers. Each function ignores its input and
// returns the pointed 7. Endo's point is the constant function, so appEndo(100) gives 7.
TEST(Pointed, FunctionsReadersAndWriters) {
  using Data::Maybe::MaybeF;
  auto arrow = point<Control::Applicative::Wrapped::WrappedArrowF<Control::Category::FnCat, std::string>>(Lazy<long>(7));
  EXPECT_EQ(arrow.unwrap()(std::string("ignored")), 7);
  auto ck = point<Control::Comonad::Cokleisli::CokleisliF<MaybeF, long>>(Lazy<long>(7));
  // Cokleisli's point ignores its comonadic argument, so even Nothing yields 7.
  EXPECT_EQ(ck.run()(Data::Maybe::Nothing<long>()), 7);
  EXPECT_EQ(point<Data::Monoid::EndoF>(Lazy<long>(7)).appEndo(100), 7);
  EXPECT_EQ(shown(point<Data::Monoid::FirstF>(Lazy<long>(7)).getFirst), "Just 7");
  EXPECT_EQ(shown(point<Data::Monoid::LastF>(Lazy<long>(7)).getLast), "Just 7");
  EXPECT_EQ(*copoint(point<Data::Semigroup::WrappedMonoidF>(Lazy<long>(7))), 7);
  using SW = Control::Monad::Trans::Writer::Strict::WriterTF<std::string, MaybeF>;
  // The written output starts from the empty string, shown as "".
  EXPECT_EQ(shown(point<SW>(Lazy<long>(1)).run()), "Just (1,\"\")");
  auto k = point<Data::Function::FnF<std::string>>(Lazy<long>(7));
  EXPECT_EQ(k(std::string("anything")), 7);
  using W = Control::Monad::Trans::Writer::Lazy::WriterTF<std::string, MaybeF>;
  EXPECT_EQ(shown(point<W>(Lazy<long>(1)).run()), "Just (1,\"\")");
  using Ct = Control::Monad::Trans::Cont::ContTF<long, Id::IdentityF>;
  // Cont's point hands 6 to the continuation that evalCont supplies, and that continuation gives
  // it straight back.
  EXPECT_EQ(*Control::Monad::Trans::Cont::evalCont(point<Ct>(Lazy<long>(6))), 6);
  using R = Control::Monad::Trans::Reader::ReaderTF<long, MaybeF>;
  // The environment 5 is ignored; the result is the inner Maybe's point, Just 1.
  EXPECT_EQ(shown(Control::Monad::Trans::Reader::runReaderT(point<R>(Lazy<long>(1)), Lazy<long>(5))), "Just 1");
}

// runIO on a pointed action yields the value. STM's point must pass through atomically to become
// an IO action before it can be run.
TEST(Pointed, IOReturnsWithoutEffects) {
  EXPECT_EQ(*System::IO::runIO(point<System::IO::IOF>(Lazy<long>(5))), 5);
  auto t = point<Control::Monad::STM::STMF>(Lazy<long>(6));
  EXPECT_EQ(*System::IO::runIO(Control::Monad::STM::atomically(t)), 6);
}

TEST(Pointed, CurriedAppliesEveryStoredFunction) {
  using Data::List::ListF;
  // Curried's point of 3, run against a list of functions, applies each function to 3 in list
  // order: 3+1 = 4 and 3*10 = 30.
  auto c = point<Data::Functor::Day::Curried::CurriedF<ListF, ListF>>(Lazy<long>(3));
  auto fs = Data::List::from_vector<Fn<long, long>>(
      {core::fn([](long x) { return x + 1; }), core::fn([](long x) { return x * 10; })});
  EXPECT_EQ(kit::vec(Data::Functor::Day::Curried::runCurried(c, fs)), (std::vector<long>{4, 30}));
}

TEST(Pointed, ZipListRepeatsForever) {
  // ZipList's point repeats the value without end, so only a take of 3 is compared. Converting the
  // whole list would never finish.
  auto z = point<Control::Applicative::ZipList::ZipListF>(Lazy<long>(4));
  EXPECT_EQ(kit::vec(Data::List::take(3, z.get())), (std::vector<long>{4, 4, 4}));
}

// Const, Proxy and U1 never force their argument, so an undefined one passes. List keeps one
// unevaluated element, so length is 1 while head fails with kUndefined.
TEST(Pointed, ArgumentNeverEvaluatedWhereIgnored) {
  EXPECT_EQ(shown(point<Data::Functor::Const::ConstF<long>>(kit::undefined<long>())), "Const 0");
  EXPECT_EQ(shown(point<Data::Proxy::ProxyF>(kit::undefined<long>())), "Proxy");
  EXPECT_NO_THROW((void)point<Data::Generics::U1F>(kit::undefined<long>()));
  // Elsewhere building succeeds and demanding the element fails.
  auto xs = point<Data::List::ListF>(kit::undefined<long>());
  EXPECT_EQ(Data::List::length(xs), 1);
  kit::expect_error([&] { return *Data::List::head(xs); }, kit::kUndefined);
}

TEST(Pointed, InnerPointsDeferredAndReaderSharesIt) {
  using C = Data::Functor::Compose::ComposeF<CountedF, Data::Maybe::MaybeF>;
  counted_points = 0;
  // Pointing the Compose runs no inner point yet, so the counter stays 0. Showing getCompose then
  // runs it exactly once.
  auto c = point<C>(Lazy<long>(2));
  EXPECT_EQ(counted_points, 0);
  EXPECT_EQ(shown(c.getCompose()), "Identity (Just 2)");
  EXPECT_EQ(counted_points, 1);

  using R = Control::Monad::Trans::Reader::ReaderTF<long, CountedF>;
  counted_points = 0;
  // The ReaderT is pointed once and run at three environments. The counter ends at 1, so the inner
  // point is shared across the runs rather than repeated for each environment.
  auto r = point<R>(Lazy<long>(3));
  for (long env : {1, 2, 3}) EXPECT_EQ(*Id::runIdentity(Control::Monad::Trans::Reader::runReaderT(r, Lazy<long>(env))), 3);
  EXPECT_EQ(counted_points, 1);
}

// Generic representation types. Par1 holds the value itself. Rec1 and Comp1 point their wrapped
// functors, with Comp1 nesting the list inside Maybe. Prod1 points both halves, whose texts are
// joined as "Just 5" + "[5]".
TEST(Pointed, RepresentationTypes) {
  using namespace Data::Generics;
  using Data::Maybe::MaybeF;
  EXPECT_EQ(*point<Par1F>(Lazy<long>(5)).unPar1(), 5);
  EXPECT_EQ(shown(point<Rec1F<MaybeF>>(Lazy<long>(5)).unRec1()), "Just 5");
  EXPECT_EQ(shown(point<Comp1F<MaybeF, Data::List::ListF>>(Lazy<long>(5)).unComp1()), "Just [5]");
  auto p = point<Prod1F<MaybeF, Data::List::ListF>>(Lazy<long>(5));
  EXPECT_EQ(shown(p.first()) + shown(p.second()), "Just 5[5]");
}

// ---------------------------------------------------------------------------

TEST(Copointed, TakesOneValueOut) {
  using Data::Functor::Identity::IdentityF;
  struct Case {
    long got, expected;
  };
  // id5 is reused by several rows, each wrapping it in a different newtype or transformer.
  auto id5 = Id::identity<long>(5);
  // copoint takes the last component of tuples (1, 3 and 4), the second field of Arg, and the head
  // 9 of a NonEmpty. Through wrappers, transformers and either side of a functor Sum, it descends
  // to the Identity inside. The last row checks that copoint undoes MaybeApply's point.
  const Case cases[] = {
      {*copoint(T::pair<std::string, long>(std::string("e"), 1)), 1},
      {*copoint(T::triple<long, long, long>(1, 2, 3)), 3},
      {*copoint(T::quad<long, long, long, long>(1, 2, 3, 4)), 4},
      {*copoint(id5), 5},
      {*copoint(Data::Tagged::tagged<bool>(Lazy<long>(6))), 6},
      {*copoint(Data::Newtype::wrap<Data::Monoid::SumF>(Lazy<long>(7))), 7},
      {*copoint(Data::Semigroup::Arg<long, long>(1, 8)), 8},
      {*copoint(Data::List::NonEmpty::nonEmpty(Lazy<long>(9), kit::list({1, 2}))), 9},
      {*copoint(Control::Monad::Trans::Identity::IdentityT<IdentityF, long>(id5)), 5},
      {*copoint(Control::Applicative::Backwards::Backwards<IdentityF, long>(id5)), 5},
      {*copoint(Data::Functor::Reverse::Reverse<IdentityF, long>(id5)), 5},
      {*copoint(Data::Functor::Sum::InR<IdentityF>(Id::identity<long>(10))), 10},
      {*copoint(Data::Functor::Sum::InL<T::PairF<long>>(id5)), 5},
      {*copoint(Control::Applicative::Wrapped::wrapMonad(id5)), 5},
      {*copoint(Control::Applicative::Lift::Other(id5)), 5},
      {*copoint(Data::Functor::Apply::wrapApplicative(id5)), 5},
      {*copoint(Data::Functor::Apply::MaybeApply<IdentityF, long>::effect(id5)), 5},
      {*copoint(point<Data::Functor::Apply::MaybeApplyF<IdentityF>>(Lazy<long>(6))), 6},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(Copointed, LiftNeverCallsTheInnerCopointOnPure) {
  // An inner copoint that fails: the pure alternative never reaches it.
  using Pr = T::PairF<long>;
  // Lift's Pure holds the value directly, so copoint returns 3 without any inner copoint.
  auto pure = Control::Applicative::Lift::Pure<Pr>(Lazy<long>(3));
  EXPECT_EQ(*copoint(pure), 3);
  auto other = Control::Applicative::Lift::Other(T::Pair<long, long>(kit::undefined<T::Pair<long, long>>()));
  // Other wraps an undefined pair; copoint through it fails with kUndefined once the result is
  // demanded.
  kit::expect_error([&] { return *copoint(other); }, kit::kUndefined);
}

TEST(Copointed, TreeRootAndStorePosition) {
  auto t = Data::Tree::Node<long>(Lazy<long>(8), Data::List::nil<Data::Tree::Tree<long>>());
  // A tree's copoint is its root label, 8.
  EXPECT_EQ(*copoint(t), 8);
  // StoreT (Identity f) s: f s, the stored comonad's function at the stored position.
  using Data::Functor::Identity::IdentityF;
  // The stored function squares its position, and the stored position is 7.
  auto st = Control::Comonad::Trans::Store::StoreT<long, IdentityF, long>::make(
      Lazy<Id::Identity<Fn<long, long>>>(Id::identity<Fn<long, long>>(core::fn([](long s) { return s * s; }))),
      Lazy<long>(7));
  // copoint applies the stored function at the stored position: 7*7 = 49.
  EXPECT_EQ(*copoint(st), 49);
}

TEST(Copointed, PairNeverInspectedUntilDemanded) {
  // A failing first component does not matter.
  EXPECT_EQ(*copoint(T::pair<long, long>(kit::undefined<long>(), 2)), 2);
  // An undefined pair: copoint builds, demanding the element fails.
  auto p = T::Pair<long, long>(kit::undefined<T::Pair<long, long>>());
  // copoint of the undefined pair does not force it yet; only *x forces it and raises kUndefined.
  auto x = copoint(p);
  kit::expect_error([&] { return *x; }, kit::kUndefined);
}

TEST(Copointed, FunctionsAndTracedReadTheDefault) {
  // A function's copoint applies it to the Default of its argument type, 0 for long, so n+1 gives
  // 1.
  EXPECT_EQ(*copoint(core::fn([](long n) { return n + 1; })), 1);
  using Data::Functor::Identity::IdentityF;
  auto traced = Control::Comonad::Trans::Traced::TracedT<long, IdentityF, long>(
      Id::identity<Fn<long, long>>(core::fn([](long n) { return n + 10; })));
  // Traced reads the same default: 0+10 = 10.
  EXPECT_EQ(*copoint(traced), 10);
}

TEST(Copointed, TransformersReachTheInnerValue) {
  using Data::Functor::Identity::IdentityF;
  // WriterT discards its output (never demanded here).
  using W = Control::Monad::Trans::Writer::Lazy::WriterT<std::string, IdentityF, long>;
  // The written output is undefined; copoint reads only the value, so 3 comes back without forcing
  // it.
  W w(Id::identity(Lazy<T::Pair<long, std::string>>(T::pair<long, std::string>(3, kit::undefined<std::string>()))));
  EXPECT_EQ(*copoint(w), 3);
  using SW = Control::Monad::Trans::Writer::Strict::WriterT<std::string, IdentityF, long>;
  SW sw(Id::identity(Lazy<T::Pair<long, std::string>>(T::pair<long, std::string>(3, kit::undefined<std::string>()))));
  // The strict WriterT also returns 3 without demanding its undefined output.
  EXPECT_EQ(*copoint(sw), 3);
  // EnvT never touches its environment.
  auto e = Control::Comonad::Trans::Env::envT(kit::undefined<long>(), Id::identity<long>(4));
  // The environment is undefined, yet copoint reaches the 4 inside.
  EXPECT_EQ(*copoint(e), 4);
  // Compose: the outer layer first (a pair's second component), then the inner.
  using C = Data::Functor::Compose::Compose<T::PairF<long>, IdentityF, long>;
  C c(T::pair<long, Id::Identity<long>>(kit::undefined<long>(), Id::identity<long>(11)));
  // The pair's first component is undefined. copoint takes the second, the Identity, and copoints
  // that to get 11.
  EXPECT_EQ(*copoint(c), 11);
}

// R1 and L1 are the two injections of a generic sum; copoint follows whichever one is present.
// Comp1 copoints Par1 first, then the inner Identity, to reach 5.
TEST(Copointed, RepresentationTypes) {
  using namespace Data::Generics;
  using Data::Functor::Identity::IdentityF;
  EXPECT_EQ(*copoint(par1<long>(1)), 1);
  EXPECT_EQ(*copoint(Rec1<IdentityF, long>(Id::identity<long>(2))), 2);
  EXPECT_EQ(*copoint(R1<Par1F>(Id::identity<long>(3))), 3);
  EXPECT_EQ(*copoint(L1<IdentityF>(par1<long>(4))), 4);
  EXPECT_EQ(*copoint(Comp1<Par1F, IdentityF, long>(par1(Lazy<Id::Identity<long>>(Id::identity<long>(5))))), 5);
}

}  // namespace
