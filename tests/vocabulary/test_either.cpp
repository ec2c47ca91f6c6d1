// Either: the class laws on Left and Right samples, Left passing through
// unchanged, fields and untaken branches never forced, mfix; folding,
// traversing, comparing, and the text forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Either.hpp"
#include "Data/List.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"

namespace Laws = Test::Laws;

template <class E, class A>
struct Test::Laws::Describe<Data::Either::Either<E, A>> {
  // An Either is described by its constructor and its field's description, and only the field that
  // exists is forced. For example, "Left \"e\"" is the description of L("e").
  static std::string of(const Data::Either::Either<E, A>& x) {
    return x.isRight() ? "Right " + describe(Laws::value(x.fromRight()))
                       : "Left " + describe(Laws::value(x.fromLeft()));
  }
};

namespace {

using core::Fn;
using core::Lazy;
using Data::Either::Either;
using Data::List::List;
using Test::Kit::expect_error;
using Test::Kit::kUndefined;
using Test::Kit::never;
using Test::Kit::undefined;

using S = std::string;
using F = Data::Either::EitherF<S>;
template <class A>
using E = Either<S, A>;

template <class A>
E<A> L(S e) {
  return Data::Either::Left<S, A>(e);
}
template <class A>
E<A> R(Lazy<A> a) {
  return Data::Either::Right<S, A>(std::move(a));
}

const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, long> twice([](const long& x) { return 2 * x; });
const Fn<long, S> text([](const long& x) { return std::to_string(x); });
const Fn<S, S> bang([](const S& s) { return s + "!"; });

// Kleisli arrows that fail on some inputs.
const Fn<long, E<long>> halve([](const long& x) {
  // halve succeeds on even numbers. 4 gives Right 2, and -3 gives Left "odd -3".
  return x % 2 == 0 ? R<long>(x / 2) : L<long>("odd " + std::to_string(x));
});
const Fn<long, E<S>> positive([](const long& x) {
  // positive fails on zero or below, so Right 0 from halving 0 then fails at this second step.
  return x > 0 ? R<S>(std::to_string(x)) : L<S>("not positive");
});

// The samples cover positive, negative and zero Rights plus one Left. Each law therefore sees both
// constructors and both failing arrows.
std::vector<E<long>> samples() { return {R<long>(4L), R<long>(-3L), R<long>(0L), L<long>("e")}; }
std::vector<Lazy<long>> elements() { return {Lazy<long>(5L), Lazy<long>(-2L)}; }

TEST(EitherLaws, Functor) { Laws::functor<F>(samples(), inc, text, Lazy<long>(8L)); }

TEST(EitherLaws, ApplicativeAndApply) {
  // A Left function is included so that ap meets a Left on its function side too.
  std::vector<E<Fn<long, long>>> fs{R<Fn<long, long>>(inc), R<Fn<long, long>>(twice),
                                     L<Fn<long, long>>("no f")};
  std::vector<E<Fn<long, S>>> gs{R<Fn<long, S>>(text), L<Fn<long, S>>("no g")};
  Laws::applicative<F>(samples(), elements(), fs, gs, inc);
  Laws::apply<F>(samples(), fs, gs);
}

TEST(EitherLaws, MonadAndBind) {
  std::vector<E<Fn<long, long>>> fs{R<Fn<long, long>>(twice), L<Fn<long, long>>("no f")};
  Laws::monad<F>(samples(), elements(), fs, halve, positive);
  Laws::bind<F>(samples(), halve, positive);
}

TEST(EitherLaws, AltAndExtend) {
  // Two different Lefts let the alt laws check which failure survives when every operand fails.
  std::vector<E<long>> xs{R<long>(1L), L<long>("x"), L<long>("y")};
  Laws::alt<F>(xs, inc);
  // size reads the Right's value, or gives -1 for a Left, for use as an extend function.
  Fn<E<long>, long> size([](const E<long>& w) { return w.isRight() ? *w.fromRight() : -1L; });
  Fn<E<long>, S> label([](const E<long>& w) { return w.isRight() ? S("right") : S("left"); });
  Laws::extend<F>(samples(), size, label);
}

// ---------------------------------------------------------------------------
// Left passes through, Right is worked on

TEST(Either, LeftShortCircuits) {
  // Each case gives a function or value that would fail if touched. The only way to get "Left
  // \"stop\"" is for the Left to pass through unchanged.
  E<long> left = L<long>("stop");
  using Ex = Data::Functor::Extend::Extend<F>;
  struct Case {
    const char* name;
    E<long> result;
  };
  const Case cases[] = {
      {"fmap", Data::Functor::fmap(never<long, long>(), left)},
      {"ap", Control::Applicative::ap(L<Fn<long, long>>("stop"), R<long>(undefined<long>()))},
      {"ap right side", Control::Applicative::ap(R<Fn<long, long>>(inc), left)},
      {"bind", Control::Monad::bind(left, never<long, E<long>>())},
      {"bindB", Data::Functor::Bind::bindB(left, never<long, E<long>>())},
      {"extended", Ex::extended(never<E<long>, long>(), left)},
      {"liftA2", Control::Applicative::liftA2(Fn<long, Fn<long, long>>(never<long, Fn<long, long>>()),
                                              left, R<long>(1L))},
  };
  for (const auto& c : cases) {
    // SCOPED_TRACE labels any failure with the operation that produced it.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Laws::describe(c.result), "Left \"stop\"");
  }
  // The Left's field is passed on, not copied or re-evaluated.
  EXPECT_TRUE(Data::Functor::fmap(inc, left).fromLeft().same_cell(left.fromLeft()));
}

TEST(Either, EliminatorsAndQueries) {
  Fn<S, long> len([](const S& s) { return static_cast<long>(s.size()); });
  // either applies len to a Left and inc to a Right. 41 gives 42, and "abc" gives 3.
  EXPECT_EQ(*Data::Either::either(len, inc, R<long>(41L)), 42);
  EXPECT_EQ(*Data::Either::either(len, inc, L<long>("abc")), 3);
  // The default is returned only when the other constructor is present. A matching constructor
  // returns its own field, as 2 does.
  EXPECT_EQ((*Data::Either::fromLeft<S, long>(S("d"), R<long>(1L))), "d");
  EXPECT_EQ((*Data::Either::fromRight<S, long>(9L, L<long>("x"))), 9);
  EXPECT_EQ((*Data::Either::fromRight<S, long>(9L, R<long>(2L))), 2);
  EXPECT_TRUE(Data::Either::isLeft(L<long>("x")));
  // isRight inspects only the constructor, so the undefined field is not forced.
  EXPECT_TRUE(Data::Either::isRight(R<long>(undefined<long>())));
  // The partial accessors raise an error naming the constructor that was actually found.
  expect_error([] { L<long>("x").fromRight(); }, "Either.fromRight: Left");
  expect_error([] { R<long>(1L).fromLeft(); }, "Either.fromLeft: Right");
}

// ---------------------------------------------------------------------------
// Laziness: fields are not forced; the second argument of <!> is looked at
// only after a Left; results are built on demand.

TEST(EitherLaziness, FieldsAreNotForced) {
  using Ap = Control::Applicative::Applicative<F>;
  using Ex = Data::Functor::Extend::Extend<F>;
  struct Case {
    const char* name;
    E<long> result;
  };
  // In each case the undefined value sits only inside a Right's field. The constructor must still
  // be known without forcing that field.
  const Case cases[] = {
      {"Right", R<long>(undefined<long>())},
      {"pure", Ap::pure(undefined<long>())},
      {"fmap", Data::Functor::fmap(inc, R<long>(undefined<long>()))},
      {"ap of an undefined function", Ap::ap(R<Fn<long, long>>(undefined<Fn<long, long>>()), R<long>(1L))},
      {"ap of an undefined argument", Ap::ap(R<Fn<long, long>>(inc), R<long>(undefined<long>()))},
      {"bind", Control::Monad::bind(R<long>(undefined<long>()),
                                    Fn<long, E<long>>([](Lazy<long> x) { return R<long>(x); }))},
      {"extended", Ex::extended(Fn<E<long>, long>([](const E<long>&) -> Lazy<long> {
                                  return undefined<long>();
                                }),
                                R<long>(1L))},
      {"alt", Data::Functor::Alt::alt(R<long>(undefined<long>()), E<long>(undefined<E<long>>()))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.result.isRight());
    // Forcing the field is what finally reaches the undefined value.
    expect_error([&] { c.result.fromRight().force(); }, kUndefined);
  }
  EXPECT_TRUE(L<long>(S()).isLeft());
  // A Left built from an undefined error is still known to be a Left.
  EXPECT_TRUE((Data::Either::Left<S, long>(undefined<S>()).isLeft()));
}

TEST(EitherLaziness, ResultsAreBuiltOnDemand) {
  // bad is undefined at the constructor level, not just in its field.
  E<long> bad(undefined<E<long>>());
  using Ap = Control::Applicative::Applicative<F>;
  // Building never forces; demanding the constructor forces what the
  // definition looks at.
  E<long> mapped = Data::Functor::fmap(inc, bad);
  E<long> applied = Ap::ap(L<Fn<long, long>>("f"), bad);
  E<long> chosen = Data::Functor::Alt::alt(L<long>("a"), bad);
  E<long> bound = Control::Monad::bind(bad, halve);
  expect_error([&] { mapped.isRight(); }, kUndefined);
  // ap with a Left function never looks at its argument, so the result is a Left even though bad
  // is undefined.
  EXPECT_TRUE(applied.isLeft());
  // alt after a Left must look at bad, so asking for its constructor raises kUndefined. The same
  // holds for fmap and bind.
  expect_error([&] { chosen.isRight(); }, kUndefined);
  expect_error([&] { bound.isRight(); }, kUndefined);
}

// ---------------------------------------------------------------------------
// mfix

TEST(EitherFix, TiesTheKnotThroughRight) {
  using Fx = Control::Monad::Fix::MonadFix<Data::Either::EitherF<S>>;
  using LL = List<long>;
  // The function builds a Right around 1 consed onto the fixed point, so the result is the
  // infinite list of ones. take 4 reads just [1,1,1,1].
  Either<S, LL> ones =
      Fx::mfix(Fn<LL, Either<S, LL>>([](Lazy<LL> xs) { return R<LL>(LL::cons(1L, LL(xs))); }));
  EXPECT_EQ(Data::List::to_vector(Data::List::take<long>(4, *ones.fromRight())),
            (std::vector<long>{1, 1, 1, 1}));

  // A function that ignores the fixed point and fails gives its Left directly.
  Either<S, long> stop = Fx::mfix(Fn<long, Either<S, long>>([](Lazy<long>) { return L<long>("no"); }));
  EXPECT_EQ(Laws::describe(stop), "Left \"no\"");

  // Reading the fixed point through a Left fails.
  Either<S, long> left = Fx::mfix(Fn<long, Either<S, long>>([](Lazy<long> x) {
    // The Left's message reads the fixed point. That point would be the Right value, but none
    // exists.
    return Data::Either::Left<S, long>(core::delay<S>([x] { return std::to_string(*x); }));
  }));
  ASSERT_TRUE(left.isLeft());
  // Forcing the message therefore raises "mfix Either: Left" instead of looping.
  expect_error([&] { left.fromLeft().force(); }, "mfix Either: Left");

  // A function strict in the fixed point has none.
  Either<S, long> peek = Fx::mfix(Fn<long, Either<S, long>>(
      [](const long& x) { return x > 0 ? R<long>(x) : L<long>("neg"); }));
  expect_error([&] { peek.isRight(); }, core::kLoopMessage);
}

// ---------------------------------------------------------------------------
// Folding, traversing, comparing, text

TEST(EitherClasses, FoldableAndTraversable) {
  Laws::foldable<F>(samples());
  // k sends a positive x to [x, -x] and anything else to an empty list. Traversing Right 0 or
  // Right -3 therefore yields no results.
  Fn<long, List<long>> k([](const long& x) {
    return x > 0 ? Data::List::from_vector<long>({x, -x}) : List<long>();
  });
  Laws::traversable<F>(samples(), inc, k);
  // A Right holds one element, a Left none; neither is forced to count it.
  EXPECT_EQ(Data::Foldable::length(R<long>(undefined<long>())), 1);
  EXPECT_EQ(Data::Foldable::length(L<long>("x")), 0);
  EXPECT_TRUE(Data::Foldable::null(L<long>("x")));
  EXPECT_EQ(*Data::Foldable::sum(R<long>(5L)), 5);
  // traverse over a Left never calls the function.
  EXPECT_EQ(Laws::describe(Data::Traversable::traverse<Data::List::ListF>(never<long, List<long>>(), L<long>("e"))),
            "[Left \"e\"]");
}

TEST(EitherClasses, EqOrd) {
  // build is called twice to get two separate copies of the same sample values for eq_ord to
  // compare.
  auto build = [] { return std::vector<E<long>>{L<long>("a"), L<long>("b"), R<long>(-1L), R<long>(3L)}; };
  Laws::eq_ord(build(), build());
  // Different constructors compare without forcing the fields.
  EXPECT_FALSE(Data::Eq::eq(L<long>(S("a")), R<long>(undefined<long>())));
  // Every Right is ordered above every Left.
  EXPECT_EQ(Data::Ord::compare(R<long>(undefined<long>()), Data::Either::Left<S, long>(undefined<S>())),
            Data::Ord::Ordering::GT);
  // Eq1 / Ord1 with a relation of the caller's: Rights by it, Lefts by Eq E.
  Fn<long, Fn<S, bool>> same_text([](const long& x) { return Fn<S, bool>([x](const S& s) { return std::to_string(x) == s; }); });
  EXPECT_TRUE(Data::Functor::Classes::liftEq(same_text, R<long>(12L), R<S>(S("12"))));
  // A Right never matches a Left, whatever the relation says.
  EXPECT_FALSE(Data::Functor::Classes::liftEq(same_text, R<long>(12L), L<S>("12")));
  // Two Lefts are compared with Eq on the error type, and the caller's relation is not used for
  // them.
  EXPECT_TRUE(Data::Functor::Classes::liftEq(same_text, L<long>("q"), L<S>("q")));
}

TEST(EitherClasses, Semigroup) {
  using Sg = Data::Semigroup::Semigroup<E<long>>;
  struct Case {
    const char* name;
    E<long> a, b;
    const char* text;
  };
  // If a is a Left the result is b, even when b is another Left, so "y" wins. A Right a is kept
  // without forcing the undefined b.
  const Case cases[] = {
      {"Left <> b = b", L<long>("x"), R<long>(2L), "Right 2"},
      {"Left <> Left", L<long>("x"), L<long>("y"), "Left \"y\""},
      {"Right <> _", R<long>(1L), E<long>(undefined<E<long>>()), "Right 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(Laws::describe(Laws::value(Sg::sappend(c.a, c.b))), c.text) << c.name;
}

TEST(EitherClasses, ShowRead) {
  // Each pair is shown and read back. Negative numbers and nested constructors are written inside
  // parentheses.
  Laws::show_read<E<long>>({{R<long>(3L), "Right 3"},
                            {R<long>(-2L), "Right (-2)"},
                            {L<long>("a b"), "Left \"a b\""}});
  using Nested = Either<long, Either<S, long>>;
  Laws::show_read<Nested>({{Data::Either::Right<long, E<long>>(L<long>("x")), "Right (Left \"x\")"},
                           {Data::Either::Left<long, E<long>>(-7L), "Left (-7)"}});
  Laws::show_read<List<E<long>>>({{Data::List::from_vector<E<long>>({R<long>(1L), L<long>("")}), "[Right 1,Left \"\"]"}});
  // Negative numbers read without parentheses too; a constructor argument
  // must be parenthesised.
  EXPECT_EQ(Text::Read::readsComplete<E<long>>("Right -2").size(), 1u);
  // An unparenthesised constructor argument has no complete parse, and neither does an unknown
  // constructor name.
  EXPECT_TRUE(Text::Read::readsComplete<Nested>("Right Left \"x\"").empty());
  EXPECT_TRUE(Text::Read::readsComplete<E<long>>("Middle 1").empty());
}

}  // namespace
