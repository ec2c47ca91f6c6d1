// The wrapper functors (Sum, Product, Dual, Min, Max and the semigroup
// First and Last): the class laws for each, the record text forms, what the
// operations leave unevaluated, and Arg's functor, comparison and text.
#include "Data/Newtype.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Data/Monoid.hpp"
#include "Data/Semigroup.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"
#include "Test/Samples.hpp"

namespace Laws = Test::Laws;

// Gives every type satisfying Record a Describe form for law failure messages: the type's
// constructor_name, a space, then the described field passed through Laws::arg, which decides
// whether that argument needs parentheses.
template <Data::Newtype::Record W>
struct Test::Laws::Describe<W> {
  static std::string of(const W& x) {
    return std::string(W::constructor_name) + " " + Laws::arg(Laws::describe(Laws::value(x.field())));
  }
};

namespace {

namespace kit = ::Test::Kit;
using core::App;
using core::Fn;
using core::Lazy;
using Test::Kit::expect_error;

using S = std::string;

// Fixture keyed by a wrapper's functor tag; each TYPED_TEST below runs once for each of the seven
// tags listed in Wrappers.
template <class F>
class WrapperLaws : public ::testing::Test {
 protected:
  template <class A>
  static App<F, A> w(Lazy<A> a) {
    return Data::Newtype::wrap<F>(std::move(a));
  }
};
using Wrappers = ::testing::Types<Data::Monoid::SumF, Data::Monoid::ProductF, Data::Monoid::DualF,
                                  Data::Semigroup::MinF, Data::Semigroup::MaxF,
                                  Data::Semigroup::FirstF, Data::Semigroup::LastF>;
TYPED_TEST_SUITE(WrapperLaws, Wrappers);

// Shared sample arrows: inc and twice are the function values placed inside wrappers for the ap
// laws, and text changes the element type so the composition laws cross from long to string.
const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, long> twice([](const long& x) { return 2 * x; });
const Fn<long, S> text([](const long& x) { return std::to_string(x); });

// A wrapper holds a single field, so the laws exercise ap and bind on that one value; halve and
// label are the Kleisli arrows for associativity, e.g. halve on -8 wraps -4 and label then wraps
// "#-4".
TYPED_TEST(WrapperLaws, FunctorApplicativeMonad) {
  using F = TypeParam;
  // The lambda deduces the element type from its argument, so w(3L) gives App<F, long> and w(inc)
  // gives App<F, Fn<long, long>> from the same helper.
  auto w = [](auto a) { return Data::Newtype::wrap<F>(Lazy<decltype(a)>(a)); };
  const std::vector<App<F, long>> xs{w(3L), w(-8L)};
  const std::vector<App<F, Fn<long, long>>> fs{w(inc), w(twice)};
  const std::vector<App<F, Fn<long, S>>> gs{w(text)};
  const Fn<long, App<F, long>> halve([](const long& x) { return Data::Newtype::wrap<F>(Lazy<long>(x / 2)); });
  const Fn<long, App<F, S>> label([](const long& x) { return Data::Newtype::wrap<F>(Lazy<S>("#" + std::to_string(x))); });
  Laws::functor<F>(xs, inc, text, Lazy<long>(0L));
  Laws::applicative<F>(xs, {Lazy<long>(5L)}, fs, gs, inc);
  Laws::monad<F>(xs, {Lazy<long>(6L)}, fs, halve, label);
  Laws::apply<F>(xs, fs, gs);
  Laws::bind<F>(xs, halve, label);
}

TYPED_TEST(WrapperLaws, FoldTraverseCompareShowRead) {
  using F = TypeParam;
  using W = App<F, long>;
  const std::vector<W> xs{W{3L}, W{-8L}};
  Laws::foldable<F, long>(xs);
  Laws::traversable<F>(xs, inc, Fn<long, Data::List::List<long>>([](const long& x) {
                         return Data::List::from_vector<long>({x, -x});
                       }));
  // Both lists are built alike and in increasing order, -1 then 4, so equality and ordering are
  // checked against the field's own order.
  Laws::eq_ord(std::vector<W>{W{-1L}, W{4L}}, std::vector<W>{W{-1L}, W{4L}});
  const S name(W::constructor_name), field(W::field_name);
  // The expected text is record syntax built from the type's own constructor and field names; the
  // negative value appears bare inside the braces, e.g. "= -2", with no parentheses.
  Laws::show_read(std::vector<std::pair<W, S>>{{W{2L}, name + " {" + field + " = 2}"},
                                               {W{-2L}, name + " {" + field + " = -2}"}});
  // Record syntax needs no parentheses to be read as an argument, but is
  // shown with them there, as the derived forms are.
  EXPECT_EQ(Text::Show::show(Data::Maybe::Just<W>(W{1L})), "Just (" + name + " {" + field + " = 1})");
  // Reading Just followed by an unparenthesized record must still succeed, since the braces
  // already delimit the argument.
  auto back = Text::Read::read<Data::Maybe::Maybe<W>>("Just " + name + " {" + field + " = 5}");
  EXPECT_EQ(back.fromJust().force().field().force(), 5);
  // An empty field value must give no parse rather than a default.
  EXPECT_FALSE(Text::Read::readMaybe<W>(name + " {" + field + " = }").has_value());
}

TYPED_TEST(WrapperLaws, OperationsLeaveTheFieldUnevaluated) {
  using F = TypeParam;
  using W = App<F, long>;
  using Fu = Data::Functor::Functor<F>;
  using M = Control::Monad::Monad<F>;
  using Fo = Data::Foldable::Foldable<F>;
  // hole is a defined wrapper whose field is undefined; missing, on the next line, is an undefined
  // wrapper itself.
  const W hole(kit::undefined<long>());
  const W missing(kit::undefined<W>());
  // fmap builds a new wrapper around a deferred application, so the undefined field is never
  // touched.
  EXPECT_FALSE(Fu::fmap(inc, hole).field().evaluated());
  // The Kleisli arrow ignores its argument, so bind yields 1 without forcing the undefined field.
  EXPECT_EQ(M::bind(hole, Fn<long, W>([](Lazy<long>) { return W{1L}; })).field().force(), 1);
  // length answers 1 even for an undefined wrapper, so it cannot look at the value at all.
  EXPECT_EQ(Fo::length(missing), 1);
  // fmap over the undefined wrapper succeeds; the error appears only when the mapped field is
  // forced.
  expect_error([&] { (void)Fu::fmap(inc, missing).field().force(); }, kit::kUndefined);
  // mfix ties the knot through the field: the box is built before the
  // value it holds is needed.
  auto ones = Control::Monad::Fix::MonadFix<F>::mfix(Fn<Data::List::List<long>, App<F, Data::List::List<long>>>(
      [](Lazy<Data::List::List<long>> self) {
        // The field is 1 consed onto self, so the result is an endless list of ones, readable only
        // because self is not forced while building.
        return App<F, Data::List::List<long>>(Data::List::cons<long>(1L, Data::List::List<long>(self)));
      }));
  EXPECT_EQ(Data::List::to_vector(Data::List::take<long>(3, Data::List::List<long>(ones.field()))),
            (std::vector<long>{1, 1, 1}));
  // distribute maps the outer functor only when the field is demanded.
  auto d = Data::Distributive::Distributive<F>::distribute(
      Data::List::from_vector<W>({W{1L}, W{2L}}));
  // distribute turns a list of wrappers into a wrapper whose field is the list of their fields,
  // here 1 then 2.
  EXPECT_EQ(Data::List::to_vector(Data::List::List<long>(d.field())), (std::vector<long>{1, 2}));
  auto lazy = Data::Distributive::Distributive<F>::distribute(Data::List::List<W>(kit::undefined<Data::List::List<W>>()));
  // The undefined outer list is reached only when the field's list is forced to weak head normal
  // form, not when distribute is called.
  expect_error([&] { (void)Data::List::List<long>(lazy.field()).whnf(); }, kit::kUndefined);
}

// ---------------------------------------------------------------------------
// WrappedMonoid and Arg

using WrapS = Data::Semigroup::WrappedMonoid<S>;
using ArgLS = Data::Semigroup::Arg<long, S>;

TEST(WrappedMonoid, ComparesAndShowsItsField) {
  Laws::eq_ord(std::vector<WrapS>{WrapS{S("a")}, WrapS{S("b")}}, std::vector<WrapS>{WrapS{S("a")}, WrapS{S("b")}});
  // WrappedMonoid shows in record form with unwrapMonoid as its field name and the string quoted.
  Laws::show_read(std::vector<std::pair<WrapS, S>>{{WrapS{S("x")}, "WrapMonoid {unwrapMonoid = \"x\"}"}});
}

TEST(Arg, ComparesByTheKeyAlone) {
  using O = Data::Ord::Ord<ArgLS>;
  // Keys decide alone: 1 < 2 gives LT even though "z" sorts after "a".
  EXPECT_EQ(O::compare(ArgLS(1L, S("z")), ArgLS(2L, S("a"))), Data::Ord::Ordering::LT);
  // With equal keys the undefined value is never forced and the result is EQ.
  EXPECT_EQ(O::compare(ArgLS(2L, S("a")), ArgLS(2L, kit::undefined<S>())), Data::Ord::Ordering::EQ);
  // On equal keys min and max both return their first argument, so each yields "x"; only a larger
  // key, as in the third case, makes max pick "y".
  EXPECT_EQ(O::min(ArgLS(3L, S("x")), ArgLS(3L, S("y"))).force().value().force(), "x");
  EXPECT_EQ(O::max(ArgLS(3L, S("x")), ArgLS(3L, S("y"))).force().value().force(), "x");
  EXPECT_EQ(O::max(ArgLS(3L, S("x")), ArgLS(4L, S("y"))).force().value().force(), "y");
}

TEST(Arg, IsAFunctorInItsValue) {
  using F = Data::Semigroup::ArgF<long>;
  // fmap changes only the value: Arg 7 5 becomes an Arg with key 7 and value "5".
  auto x = Data::Functor::Functor<F>::fmap(text, Data::Semigroup::Arg<long, long>(7L, 5L));
  EXPECT_EQ(x.arg().force(), 7);
  EXPECT_EQ(x.value().force(), "5");
  // foldr visits only the value, so the key 0 is ignored and the result is 5 + 10 = 15.
  EXPECT_EQ(Data::Foldable::Foldable<F>::foldr(Fn<long, Fn<long, long>>([](const long& a) { return Fn<long, long>([a](const long& z) { return a + z; }); }),
                                               Lazy<long>(10L), Data::Semigroup::Arg<long, long>(0L, 5L))
                .force(),
            15);
  // traverse applies the function to the value 2 only, giving Just an Arg whose value is 3.
  auto t = Data::Traversable::Traversable<F>::traverse<Data::Maybe::MaybeF>(
      Fn<long, Data::Maybe::Maybe<long>>([](const long& v) { return Data::Maybe::Just<long>(v + 1); }),
      Data::Semigroup::Arg<long, long>(1L, 2L));
  EXPECT_EQ(t.fromJust().force().value().force(), 3);
  // Mapping leaves the key alone.
  auto keyless = Data::Functor::Functor<F>::fmap(inc, Data::Semigroup::Arg<long, long>(kit::undefined<long>(), 1L));
  // The undefined key is never forced by fmap, so the value 1 maps to 2.
  EXPECT_EQ(keyless.value().force(), 2);
}

TEST(Arg, ShowsAndReadsAsAnApplication) {
  // A negative key is parenthesized as an application argument, and the empty string still shows
  // as two quotes.
  Laws::show_read(std::vector<std::pair<ArgLS, S>>{{ArgLS(1L, S("a")), "Arg 1 \"a\""},
                                                   {ArgLS(-1L, S("")), "Arg (-1) \"\""}});
  using MaxArg = Data::Semigroup::Max<ArgLS>;
  // Inside Max's record braces the Arg application appears without parentheses.
  EXPECT_EQ(Text::Show::show(MaxArg(ArgLS(2L, S("b")))), "Max {getMax = Arg 2 \"b\"}");
}

}  // namespace
