// Lazy pairs and triples: the class laws of the pair functor (comonad,
// and with a monoid first component, monad), components never forced,
// the pair constructor looked at only where the standard definitions match
// on it; folding, traversing, comparing, text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Data/List.hpp"
#include "Data/Tuple.hpp"
#include "Data/Tuple/Quad.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"

namespace Laws = Test::Laws;

// Prints a pair as (first,second) for the law harnesses and for describe in the tests below.
template <class A, class B>
struct Test::Laws::Describe<Data::Tuple::Pair<A, B>> {
  static std::string of(const Data::Tuple::Pair<A, B>& p) {
    return "(" + describe(Laws::value(p.first())) + "," + describe(Laws::value(p.second())) + ")";
  }
};
// Prints a triple as (first,second,third), giving each component its own description.
template <class A, class B, class C>
struct Test::Laws::Describe<Data::Tuple::Triple<A, B, C>> {
  static std::string of(const Data::Tuple::Triple<A, B, C>& t) {
    return "(" + describe(Laws::value(t.first())) + "," + describe(Laws::value(t.second())) + "," +
           describe(Laws::value(t.third())) + ")";
  }
};

namespace {

using core::Fn;
using core::Lazy;
using Data::List::List;
using Data::Tuple::Pair;
using Data::Tuple::pair;
using Laws::describe;
using Test::Kit::expect_error;
using Test::Kit::kUndefined;
using Test::Kit::never;
using Test::Kit::undefined;

using S = std::string;
using F = Data::Tuple::PairF<S>;
// Pairs whose first component is a string; the string's monoid supplies pure's empty first
// component and the concatenation done by ap and bind.
template <class B>
using P = Pair<S, B>;

// Builds a pair from a plain string and a lazy second component.
template <class B>
P<B> mk(S s, Lazy<B> b) {
  return pair<S, B>(s, std::move(b));
}
// A pair whose own value is undefined, unlike a pair with undefined components; anything that
// looks at its constructor fails with kUndefined.
template <class B>
P<B> bad() {
  return P<B>(undefined<P<B>>());
}

// Shared arrows: inc and twice for the number component, and text to change the element type in
// functor and applicative laws.
const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, long> twice([](const long& x) { return 2 * x; });
const Fn<long, S> text([](const long& x) { return std::to_string(x); });

// The empty string is the monoid's identity, so one sample already matches what pure gives.
std::vector<P<long>> samples() { return {mk<long>("", 3L), mk<long>("ab", -1L), mk<long>("c", 0L)}; }

TEST(PairLaws, FunctorComonadExtend) {
  Laws::functor<F>(samples(), inc, text, Lazy<long>(5L));
  // Co-Kleisli arrows that read both components.
  Fn<P<long>, long> weigh([](const P<long>& p) { return static_cast<long>((*p.first()).size()) * 10 + *p.second(); });
  // label joins both components; ("c", 0) gives "c:0".
  Fn<P<long>, S> label([](const P<long>& p) { return *p.first() + ":" + std::to_string(*p.second()); });
  Laws::comonad<F>(samples(), weigh, label);
  Laws::extend<F>(samples(), weigh, label);
}

TEST(PairLaws, WriterMonad) {
  // One function carries an empty first component, so the applicative laws see both an empty and a
  // non-empty log.
  std::vector<P<Fn<long, long>>> fs{mk<Fn<long, long>>("f", inc), mk<Fn<long, long>>("", twice)};
  std::vector<P<Fn<long, S>>> gs{mk<Fn<long, S>>("g", text)};
  std::vector<Lazy<long>> as{Lazy<long>(4L)};
  // k writes its argument into the log and triples it; k(4) = ("k4", 12).
  Fn<long, P<long>> k([](const long& x) { return mk<long>("k" + std::to_string(x), x * 3); });
  Fn<long, P<S>> h([](const long& x) { return mk<S>("h", std::to_string(x)); });
  Laws::applicative<F>(samples(), as, fs, gs, inc);
  Laws::monad<F>(samples(), as, fs, k, h);
  Laws::apply<F>(samples(), fs, gs);
  Laws::bind<F>(samples(), k, h);
}

TEST(Pair, Operations) {
  using Ap = Control::Applicative::Applicative<F>;
  // swap exchanges the components, so the string is shown second.
  EXPECT_EQ(describe(Data::Tuple::swap(mk<long>("a", 1L))), "(1,\"a\")");
  // pure pairs the value with the empty string.
  EXPECT_EQ(describe(Ap::pure(Lazy<long>(2L))), "(\"\",2)");
  // ap joins the function's first component and then the argument's, giving "x" + "y", and applies
  // inc to 1.
  EXPECT_EQ(describe(Ap::ap(mk<Fn<long, long>>("x", inc), mk<long>("y", 1L))), "(\"xy\",2)");
  // bind joins "a" with the continuation's "b" and takes its second component, 2 * 5 = 10.
  EXPECT_EQ(describe(Control::Monad::bind(
                mk<long>("a", 2L), Fn<long, P<long>>([](const long& x) { return mk<long>("b", x * 5); }))),
            "(\"ab\",10)");
  Fn<P<long>, S> show_pair([](const P<long>& p) { return *p.first() + std::to_string(*p.second()); });
  Fn<long, Fn<long, long>> minus([](const long& a) { return Fn<long, long>([a](const long& b) { return a - b; }); });
  // curry turns the pair-taking function into one argument at a time: "q" and then 4 give "q4".
  EXPECT_EQ(*(*Data::Tuple::curry(show_pair).call(S("q"))).call(4L), "q4");
  // uncurry feeds the pair's components to minus in order, 10 - 3 = 7.
  EXPECT_EQ(*Data::Tuple::uncurry(minus).call(pair<long, long>(10L, 3L)), 7);
  using Sg = Data::Semigroup::Semigroup<Pair<S, List<long>>>;
  using Mo = Data::Monoid::Monoid<Pair<S, S>>;
  // sappend combines pairs component by component: the strings join to "ab" and the lists to
  // [1,2].
  EXPECT_EQ(describe(Laws::value(Sg::sappend(pair<S, List<long>>(S("a"), Data::List::from_vector<long>({1})),
                                             pair<S, List<long>>(S("b"), Data::List::from_vector<long>({2}))))),
            "(\"ab\",[1,2])");
  // mempty is the pair of both components' mempty.
  EXPECT_EQ(describe(Laws::value(Mo::mempty())), "(\"\",\"\")");
  // fmap on a triple changes only the last component, 2 into 3.
  EXPECT_EQ(describe(Data::Functor::fmap(inc, Data::Tuple::triple<S, long, long>(S("t"), 1L, 2L))), "(\"t\",1,3)");
}

// A client's own generic helpers named like the accessors: an unqualified
// call finds the client's, never the library's through the pair's namespace.
namespace client {
// Both helpers return sentinels that no real accessor gives back, so the checks below show which
// overload ran.
template <class T>
long fst(const T&) { return -1; }
template <class T>
long swap(const T&) { return -2; }
}  // namespace client

TEST(Pair, AccessorsDoNotOutrankAClientsHelpers) {
  auto p = pair<long, long>(1L, 2L);
  {
    using client::fst;
    using client::swap;
    EXPECT_EQ(fst(p), -1);
    EXPECT_EQ(swap(p), -2);
  }
  {
    using namespace Data::Tuple;
    // With the library's namespace in scope, fst gives 1, and the second component of the swapped
    // pair is the old first, 1.
    EXPECT_EQ(*fst(p), 1);
    EXPECT_EQ(*snd(swap(p)), 1);
  }
}

TEST(PairFix, TiesTheKnotThroughTheSecondComponent) {
  using LL = List<long>;
  using Fx = Control::Monad::Fix::MonadFix<F>;
  // mfix passes the result's own second component back in as xs, so the list is 1 consed onto
  // itself; the first component "w" does not depend on xs.
  P<LL> p = Fx::mfix(Fn<LL, P<LL>>([](Lazy<LL> xs) { return mk<LL>("w", LL::cons(1L, LL(xs))); }));
  EXPECT_EQ(*p.first(), "w");
  // Taking three elements from the self-referential list gives 1, 1, 1 and stops there.
  EXPECT_EQ(Data::List::to_vector(Data::List::take<long>(3, *p.second())), (std::vector<long>{1, 1, 1}));
}

// ---------------------------------------------------------------------------
// Laziness

TEST(PairLaziness, ComponentsAreNotForced) {
  using Ap = Control::Applicative::Applicative<F>;
  using Co = Control::Comonad::Comonad<F>;
  // Each case builds a pair and gives the second component it should hold; only that component is
  // forced.
  struct Case {
    const char* name;
    std::function<P<long>()> build;
    long second;
  };
  // Several cases leave the first components undefined; they pass only if computing the second
  // component never forces a first.
  const Case cases[] = {
      {"fmap", [] { return Data::Functor::fmap(inc, mk<long>("", 1L)); }, 2},
      {"fmap keeps an undefined first", [] { return Data::Functor::fmap(inc, pair<S, long>(undefined<S>(), 1L)); }, 2},
      {"<*> with undefined firsts",
       [] { return Ap::ap(pair<S, Fn<long, long>>(undefined<S>(), inc), pair<S, long>(undefined<S>(), 4L)); }, 5},
      {">>= with undefined firsts",
       [] {
         // Binding would join two undefined logs, but only the value 4 * 2 = 8 is read.
         return Control::Monad::bind(pair<S, long>(undefined<S>(), 4L), Fn<long, P<long>>([](const long& x) {
                                       return pair<S, long>(undefined<S>(), x * 2);
                                     }));
       },
       8},
      {"extend", [] { return Co::extend(Fn<P<long>, long>([](const P<long>& p) { return *p.second() + 1; }),
                                        pair<S, long>(undefined<S>(), 1L)); }, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    P<long> p = c.build();
    EXPECT_EQ(*p.second(), c.second);
  }
  // The first component survives fmap untouched and unforced.
  P<long> mapped = Data::Functor::fmap(inc, pair<S, long>(undefined<S>(), undefined<long>()));
  Lazy<S> first = mapped.first();
  // The first component is carried over and not yet evaluated; forcing it raises the original
  // undefined error.
  EXPECT_FALSE(first.evaluated());
  expect_error([&] { first.force(); }, kUndefined);
  EXPECT_FALSE(mapped.second().evaluated());
}

TEST(PairLaziness, ThePairConstructorIsForcedOnlyWhereMatched) {
  using Co = Control::Comonad::Comonad<F>;
  using Ap = Control::Applicative::Applicative<F>;
  // strict marks the operations that match on the argument's pair constructor before they can
  // build their own.
  struct Case {
    const char* name;
    std::function<P<long>()> build;
    bool strict;  // whether demanding the result's constructor forces the argument
  };
  const Case cases[] = {
      {"fmap", [] { return Data::Functor::fmap(never<long, long>(), bad<long>()); }, true},
      {"<*>", [] { return Ap::ap(bad<Fn<long, long>>(), mk<long>("", 1L)); }, true},
      {">>=", [] { return Control::Monad::bind(bad<long>(), never<long, P<long>>()); }, true},
      {"swap", [] { return Data::Tuple::swap(Pair<long, S>(undefined<Pair<long, S>>())); }, true},
      {"extend", [] { return Co::extend(Fn<P<long>, long>([](const P<long>&) { return 1L; }), bad<long>()); }, false},
      {"extended",
       [] {
         return Data::Functor::Extend::Extend<F>::extended(Fn<P<long>, long>([](const P<long>&) { return 1L; }),
                                                           bad<long>());
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    P<long> p = c.build();  // building never forces
    if (c.strict) {
      // whnf forces only the result's constructor, which here forces bad.
      expect_error([&] { p.whnf(); }, kUndefined);
    } else {
      EXPECT_NO_THROW(p.whnf());
      // The constructor is available, but its first component comes from bad and fails when
      // forced.
      expect_error([&] { p.first().force(); }, kUndefined);
    }
  }
  // duplicate p = (fst p, p): lazy in p.
  auto d = Co::duplicate(bad<long>());
  EXPECT_NO_THROW(d.whnf());
  expect_error([&] { d.first().force(); }, kUndefined);
  expect_error([&] { (*d.second()).whnf(); }, kUndefined);
  // extract looks at the constructor only.
  EXPECT_FALSE(Co::extract(pair<S, long>(undefined<S>(), undefined<long>())).evaluated());
  // Reaching the second component needs the pair's constructor, so extract on bad fails straight
  // away.
  expect_error([&] { Co::extract(bad<long>()); }, kUndefined);
}

TEST(PairLaziness, UncurryTakesThePairApartOnDemand) {
  // seven ignores both of its arguments, so uncurry never takes the undefined pair apart and the
  // result is 7.
  Fn<long, Fn<long, long>> seven([](Lazy<long>) { return core::const_<long>(Lazy<long>(7L)); });
  EXPECT_EQ(*Data::Tuple::uncurry(seven).call(undefined<Pair<long, long>>()), 7);
  Fn<Pair<long, long>, long> first_only([](const Pair<long, long>& p) { return p.first(); });
  // curry pairs 3 with an undefined second; first_only never reads the second, so the result is 3.
  EXPECT_EQ(*(*Data::Tuple::curry(first_only).call(3L)).call(undefined<long>()), 3);
  using Sg = Data::Semigroup::Semigroup<Pair<S, S>>;
  // The first components join to "ab" when read; the second, undefined in both, fails only when
  // forced.
  Pair<S, S> both = Laws::value(Sg::sappend(pair<S, S>(S("a"), undefined<S>()), pair<S, S>(S("b"), undefined<S>())));
  EXPECT_EQ(*both.first(), "ab");
  expect_error([&] { both.second().force(); }, kUndefined);
}

// ---------------------------------------------------------------------------
// Folding, traversing, comparing, text

TEST(PairClasses, FoldAndTraverseTheSecondComponent) {
  // around gives two results per element, so traversing in the list applicative yields two pairs.
  Fn<long, List<long>> around([](const long& x) { return Data::List::from_vector<long>({x - 1, x + 1}); });
  Laws::foldable<F>(samples());
  Laws::traversable<F>(samples(), inc, around);
  Laws::foldable1<F>(samples());
  Laws::traversable1<F>(samples(), inc, Fn<long, Data::List::NonEmpty::NonEmpty<long>>([](const long& x) {
                          return Data::List::NonEmpty::nonEmpty<long>(x - 1, Data::List::from_vector<long>({x + 1}));
                        }));
  // length and null never look at the pair; foldr and foldMap1 do when
  // demanded.
  EXPECT_EQ(Data::Foldable::length(bad<long>()), 1);
  EXPECT_FALSE(Data::Foldable::null(bad<long>()));
  // The fold is built lazily; forcing it reaches bad's constructor and fails there, before never
  // can be called.
  Lazy<long> folded = Data::Foldable::foldr(never<long, Fn<long, long>>(), Lazy<long>(0L), bad<long>());
  expect_error([&] { folded.force(); }, kUndefined);
  Lazy<long> folded1 = Data::Foldable1::foldMap1(inc, bad<long>());
  expect_error([&] { folded1.force(); }, kUndefined);
  // traverse keeps the first component's cell.
  Lazy<S> first = undefined<S>();
  // The pair is traversed on its second component: 5 gives 4 and 6, so two pairs come back, each
  // with the original first component.
  auto ts = Data::Traversable::traverse<Data::List::ListF>(around, pair<S, long>(first, 5L));
  ASSERT_EQ(Data::List::length(ts), 2);
  // The first component is the same cell as the input's, neither copied nor forced.
  EXPECT_TRUE((*ts.head()).first().same_cell(first));
  EXPECT_EQ(*(*ts.head()).second(), 4);
}

TEST(PairClasses, EqOrd) {
  // The pairs ascend by first component and then by second, including a tie on "a".
  auto pairs = [] {
    return std::vector<Pair<S, long>>{pair<S, long>(S("a"), 1L), pair<S, long>(S("a"), 2L), pair<S, long>(S("b"), 0L)};
  };
  Laws::eq_ord(pairs(), pairs());
  using T3 = Data::Tuple::Triple<long, long, S>;
  auto triples = [] {
    return std::vector<T3>{Data::Tuple::triple<long, long, S>(0L, 9L, S("z")), Data::Tuple::triple<long, long, S>(1L, 0L, S("a")),
                           Data::Tuple::triple<long, long, S>(1L, 0L, S("b")), Data::Tuple::triple<long, long, S>(1L, 1L, S(""))};
  };
  // The triples include ties on the first two components, so the comparison reaches the third one.
  Laws::eq_ord(triples(), triples());
  // Later components are looked at only after equal earlier ones.
  EXPECT_EQ(Data::Ord::compare(pair<S, long>(S("a"), undefined<long>()), pair<S, long>(S("b"), undefined<long>())),
            Data::Ord::Ordering::LT);
  EXPECT_FALSE(Data::Eq::eq(pair<S, long>(S("a"), undefined<long>()), pair<S, long>(S("b"), undefined<long>())));
}

TEST(PairClasses, ShowRead) {
  Laws::show_read<Pair<long, S>>({{pair<long, S>(1L, S("x")), "(1,\"x\")"}});
  Laws::show_read<Pair<long, long>>({{pair<long, long>(-1L, -2L), "(-1,-2)"}});
  using Nested = Pair<Pair<long, long>, List<long>>;
  Laws::show_read<Nested>({{pair<Pair<long, long>, List<long>>(pair<long, long>(1L, 2L), Data::List::from_vector<long>({3})),
                            "((1,2),[3])"}});
  Laws::show_read<Data::Tuple::Triple<long, S, long>>({{Data::Tuple::triple<long, S, long>(1L, S(""), 3L), "(1,\"\",3)"}});
  using P2 = Pair<long, long>;
  // Spaces around each token and a parenthesized component are accepted, and the parse is unique.
  EXPECT_EQ(Text::Read::readsComplete<P2>(" ( 1 , ( 2 ) ) ").size(), 1u);
  // A third component or a missing comma gives no complete parse.
  EXPECT_TRUE(Text::Read::readsComplete<P2>("(1,2,3)").empty());
  EXPECT_TRUE(Text::Read::readsComplete<P2>("(1 2)").empty());
}

TEST(Quad, MapsTheLastComponentLazily) {
  namespace T = Data::Tuple;
  // A four-component tuple whose fmap changes only the last component.
  auto q = T::quad<long, long, long, long>(1, 2, 3, 4);
  auto r = Data::Functor::fmap(core::fn([](long x) { return 10 * x; }), q);
  // 4 becomes 40; the first three components stay as they were.
  EXPECT_EQ(Text::Show::show(r), "(1,2,3,40)");
  EXPECT_TRUE(Data::Eq::eq(r, T::quad<long, long, long, long>(1, 2, 3, 40)));
  EXPECT_FALSE(Data::Eq::eq(r, q));
  // The function runs when the component is demanded, and never for the others.
  auto failing = Data::Functor::fmap(::Test::Kit::never<long, long>(), q);
  EXPECT_EQ(*failing.first(), 1);
}

}  // namespace
