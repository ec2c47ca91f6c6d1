// The constant functor: the class laws with a monoid of contents, fmap
// returning its argument's own cell without forcing it, <*> combining the
// contents lazily; folding (no elements), traversing, comparing, text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Data/Functor/Const.hpp"
#include "Data/List.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"

namespace Laws = Test::Laws;

// Const is described as "Const " followed by the description of its contents. The value type A
// never appears.
template <class C, class A>
struct Test::Laws::Describe<Data::Functor::Const::Const<C, A>> {
  static std::string of(const Data::Functor::Const::Const<C, A>& x) {
    return "Const " + describe(Laws::value(x.get()));
  }
};

namespace {

using core::Fn;
using core::Lazy;
using Data::Functor::Const::Const;
using Data::List::List;
using Laws::describe;
using Test::Kit::expect_error;
using Test::Kit::kUndefined;
using Test::Kit::never;
using Test::Kit::undefined;

using S = std::string;
using L = List<long>;
// Lists are a monoid, so with list contents F has Apply and Applicative instances.
template <class A>
using K = Const<L, A>;
using F = Data::Functor::Const::ConstF<L>;

template <class A>
K<A> k(std::vector<long> v) {
  // The contents come from the vector; A is only a type tag, with no values behind it.
  return K<A>(Data::List::from_vector(v));
}

const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, S> text([](const long& x) { return std::to_string(x); });

TEST(ConstLaws, FunctorApplyApplicative) {
  std::vector<K<long>> xs{k<long>({}), k<long>({1, 2}), k<long>({3})};
  std::vector<K<Fn<long, long>>> fs{k<Fn<long, long>>({7}), k<Fn<long, long>>({})};
  std::vector<K<Fn<long, S>>> gs{k<Fn<long, S>>({8, 9})};
  std::vector<Lazy<long>> as{Lazy<long>(1L)};
  Laws::functor<F>(xs, inc, text, Lazy<long>(0L));
  Laws::applicative<F>(xs, as, fs, gs, inc);
  Laws::apply<F>(xs, fs, gs);
  // Without a monoid of contents there is neither.
  static_assert(Data::Functor::Apply::IsApply<F>);
  static_assert(!Control::Applicative::IsApplicative<Data::Functor::Const::ConstF<long>>);
  static_assert(!Data::Functor::Apply::IsApply<Data::Functor::Const::ConstF<long>>);
}

TEST(Const, ContentsAreCombinedInOrder) {
  using Ap = Control::Applicative::Applicative<Data::Functor::Const::ConstF<S>>;
  using Sg = Data::Semigroup::Semigroup<Const<S, long>>;
  using Mo = Data::Monoid::Monoid<Const<S, long>>;
  Const<S, Fn<long, long>> f(Lazy<S>("ab"));
  Const<S, long> x(Lazy<S>("cd"));
  struct Case {
    const char* name;
    Const<S, long> result;
    const char* text;
  };
  // The contents are appended left then right, whichever side's value is kept. So *> and <* both
  // give "cd" + "e" = "cde", and pure contributes the empty string.
  const Case cases[] = {
      {"<*>", Ap::ap(f, x), "Const \"abcd\""},
      {"*>", Ap::seqR(x, Const<S, long>(Lazy<S>("e"))), "Const \"cde\""},
      {"<*", Ap::seqL(x, Const<S, long>(Lazy<S>("e"))), "Const \"cde\""},
      {"pure", Ap::pure(Lazy<long>(5L)), "Const \"\""},
      {"<>", Laws::value(Sg::sappend(x, x)), "Const \"cdcd\""},
      {"mempty", Laws::value(Mo::mempty()), "Const \"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(describe(c.result), c.text) << c.name;
}

TEST(ConstLaziness, NewtypeWrappingIsFree) {
  Lazy<L> contents = undefined<L>();
  // The contents are undefined, so any operation below that forced them would throw.
  K<long> x(contents);
  // Wrapping, unwrapping and mapping share the contents' cell and force
  // nothing, not even an undefined one.
  EXPECT_TRUE(x.same_cell(contents));
  EXPECT_TRUE(Data::Functor::Const::getConst(x).same_cell(contents));
  // never makes a function that must not be called. fmap must not call it, because a Const holds
  // no values.
  K<S> mapped = Data::Functor::fmap(never<long, S>(), x);
  K<S> replaced = Data::Functor::replace(undefined<S>(), x);
  EXPECT_TRUE(mapped.same_cell(contents));
  EXPECT_TRUE(replaced.same_cell(contents));
  EXPECT_FALSE(contents.evaluated());
  // The shared cell is still undefined, so demanding the mapped value fails the same way.
  expect_error([&] { mapped.whnf(); }, kUndefined);
}

TEST(ConstLaziness, CombiningIsAsLazyAsTheMonoid) {
  using Ap = Control::Applicative::Applicative<F>;
  // Appending lists looks at the right operand only once the left one ends.
  K<Fn<long, long>> ones(Data::List::repeat<long>(1L));
  // The left contents are an infinite list of 1s. The first three elements come out without the
  // undefined right operand being reached.
  K<long> result = Ap::ap(ones, K<long>(undefined<L>()));
  EXPECT_EQ(Data::List::to_vector(Data::List::take<long>(3, *result.get())), (std::vector<long>{1, 1, 1}));
  // pure ignores its argument.
  EXPECT_TRUE((*Ap::pure(undefined<long>()).get()).null());
  // The right operand is reached after a finite left one.
  K<long> tail_undefined = Ap::ap(k<Fn<long, long>>({4}), K<long>(undefined<L>()));
  // With the finite left contents [4], the head is 4 and the undefined right operand shows up only
  // in the tail.
  L got = *tail_undefined.get();
  EXPECT_EQ(*got.head(), 4);
  expect_error([&] { got.tail().null(); }, kUndefined);
}

// ---------------------------------------------------------------------------
// Folding, traversing, comparing, text

TEST(ConstClasses, NoElementsToFoldOrTraverse) {
  std::vector<K<long>> xs{k<long>({}), k<long>({1, 2})};
  // The list effect gives two results per element, but a Const has no elements, so it is never
  // applied.
  Fn<long, L> around([](const long& x) { return Data::List::from_vector<long>({x - 1, x + 1}); });
  Laws::foldable<F>(xs);
  Laws::traversable<F>(xs, inc, around);
  // Neither looks at the contents.
  K<long> bad(undefined<L>());
  // length and null answer without forcing the undefined contents.
  EXPECT_EQ(Data::Foldable::length(bad), 0);
  EXPECT_TRUE(Data::Foldable::null(bad));
  // foldr returns the initial value 3 unchanged, and the function that must not be called is never
  // called.
  EXPECT_EQ(*Data::Foldable::foldr(never<long, Fn<long, long>>(), Lazy<long>(3L), bad), 3);
  auto traversed = Data::Traversable::traverse<Data::Maybe::MaybeF>(never<long, Data::Maybe::Maybe<S>>(), bad);
  ASSERT_TRUE(traversed.isJust());
  // traverse wraps the same cell in Just, without looking at the contents.
  EXPECT_TRUE(Laws::value(traversed.fromJust()).same_cell(bad));
}

TEST(ConstClasses, EqOrdShowRead) {
  // The contents are longs and S is only the tag, so the order and the text form come from the
  // long.
  auto build = [] { return std::vector<Const<long, S>>{Const<long, S>(Lazy<long>(-1L)), Const<long, S>(Lazy<long>(0L)),
                                                        Const<long, S>(Lazy<long>(5L))}; };
  Laws::eq_ord(build(), build());
  // Negative contents are bracketed, as "Const (-2)" shows.
  Laws::show_read<Const<long, S>>({{Const<long, S>(Lazy<long>(3L)), "Const 3"},
                                   {Const<long, S>(Lazy<long>(-2L)), "Const (-2)"}});
  Laws::show_read<K<S>>({{k<S>({1, 2}), "Const [1,2]"}});
  // A Const inside a Const brackets the inner one.
  Laws::show_read<Const<Const<S, long>, long>>(
      {{Const<Const<S, long>, long>(Lazy<Const<S, long>>(Const<S, long>(Lazy<S>("x")))), "Const (Const \"x\")"}});
}

}  // namespace
