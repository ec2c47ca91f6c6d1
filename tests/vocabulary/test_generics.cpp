// Data.Generics: the functor laws for every representation shape, which
// instances exist for which components, what mapping forces, the wrappers
// sharing their content's cell, and a client record's from1 / to1.
#include "Data/Generics.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Samples.hpp"
#include "Test/Samples/Triple3.hpp"

namespace Laws = Test::Laws;

namespace Test::Laws {

// These Describe specializations render generic representations as text, for law failures and for
// the expected strings below. U1 forces its cell first, so describing an undefined U1 raises its
// error rather than printing "U1".
template <class A>
struct Describe<Data::Generics::U1<A>> {
  static std::string of(const Data::Generics::U1<A>& u) {
    u.whnf();
    return "U1";
  }
};
template <class A>
struct Describe<Data::Generics::Par1<A>> {
  static std::string of(const Data::Generics::Par1<A>& x) {
    return "Par1 " + arg(describe(value(x.unPar1())));
  }
};
template <class F, class A>
struct Describe<Data::Generics::Rec1<F, A>> {
  static std::string of(const Data::Generics::Rec1<F, A>& x) {
    return "Rec1 " + arg(describe(x.unRec1()));
  }
};
template <class C, class A>
struct Describe<Data::Generics::K1<C, A>> {
  static std::string of(const Data::Generics::K1<C, A>& x) {
    return "K1 " + arg(describe(value(x.unK1())));
  }
};
template <class Meta, class F, class A>
struct Describe<Data::Generics::M1<Meta, F, A>> {
  static std::string of(const Data::Generics::M1<Meta, F, A>& x) {
    return "M1 " + arg(describe(x.unM1()));
  }
};
template <class F, class G, class A>
struct Describe<Data::Generics::Sum1<F, G, A>> {
  static std::string of(const Data::Generics::Sum1<F, G, A>& s) {
    // Picks the side from isL1, so only the present constructor's accessor is called. Calling the
    // other one raises an error.
    return s.isL1() ? "L1 " + arg(describe(s.unL1())) : "R1 " + arg(describe(s.unR1()));
  }
};
template <class F, class G, class A>
struct Describe<Data::Generics::Prod1<F, G, A>> {
  static std::string of(const Data::Generics::Prod1<F, G, A>& p) {
    // Both factors go through arg and are joined infix. The expected strings show "(Just 2) :*:
    // [6]" as an example.
    return arg(describe(p.first())) + " :*: " + arg(describe(p.second()));
  }
};
template <class F, class G, class A>
struct Describe<Data::Generics::Comp1<F, G, A>> {
  static std::string of(const Data::Generics::Comp1<F, G, A>& x) {
    return "Comp1 " + arg(describe(x.unComp1()));
  }
};
template <class A>
struct Describe<Test::Samples::Triple3::Triple3<A>> {
  static std::string of(const Test::Samples::Triple3::Triple3<A>& t) {
    // Shows each field's value in order. This is used for the round trips of from1 and to1.
    return "Triple3 " + arg(describe(value(t.x()))) + " " + arg(describe(value(t.y()))) + " " +
           arg(describe(value(t.z())));
  }
};

}  // namespace Test::Laws

namespace {

namespace kit = ::Test::Kit;
using namespace Data::Generics;
using core::Fn;
using core::Lazy;
using Data::List::List;
using Data::List::ListF;
using Data::Maybe::Maybe;
using Data::Maybe::MaybeF;
using kit::list;
using kit::NoClasses;
using Laws::describe;
using Test::Kit::expect_error;

using S = std::string;

const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, S> text([](const long& x) { return std::to_string(x); });

// Shorthand for a Just holding an evaluated long.
Maybe<long> just(long x) { return Data::Maybe::Just<long>(x); }

// An empty tag used as the metadata parameter of M1, which carries no information here.
struct Meta {};

// ---------------------------------------------------------------------------
// Laws

TEST(GenericsFunctor, LawsForEveryShape) {
  // The one value the functor law checker is given for every shape.
  const Lazy<long> b(8L);
  Laws::functor<U1F>(std::vector<U1<long>>{U1<long>()}, inc, text, b);
  Laws::functor<Par1F>(std::vector<Par1<long>>{par1<long>(1L), par1<long>(-4L)}, inc, text, b);
  Laws::functor<Rec1F<ListF>>(
      std::vector<Rec1<ListF, long>>{Rec1<ListF, long>(list({1, 2})), Rec1<ListF, long>(list({}))},
      inc, text, b);
  // K1 holds the string "c" and no long, so mapping must leave the content unchanged.
  Laws::functor<K1F<S>>(std::vector<K1<S, long>>{K1<S, long>::make(S("c"))}, inc, text, b);
  Laws::functor<M1F<Meta, MaybeF>>(
      std::vector<M1<Meta, MaybeF, long>>{M1<Meta, MaybeF, long>(just(3)),
                                          M1<Meta, MaybeF, long>(Maybe<long>())},
      inc, text, b);
  // The samples include both constructors, so mapping is checked on the L1 branch and on the R1
  // branch.
  Laws::functor<Sum1F<MaybeF, ListF>>(
      std::vector<Sum1<MaybeF, ListF, long>>{L1<ListF>(just(1)), R1<MaybeF>(list({2, 3}))}, inc,
      text, b);
  // The second sample has both components empty, so mapping has no element to touch.
  Laws::functor<Prod1F<MaybeF, ListF>>(
      std::vector<Prod1<MaybeF, ListF, long>>{prod1(just(1), list({2, 3})),
                                              prod1(Maybe<long>(), list({}))},
      inc, text, b);
  // Comp1 maps through both layers: list first, then the Maybe inside each element.
  Laws::functor<Comp1F<ListF, MaybeF>>(
      std::vector<Comp1<ListF, MaybeF, long>>{Comp1<ListF, MaybeF, long>(
          Data::List::from_vector<Maybe<long>>({just(1), Maybe<long>()}))},
      inc, text, b);
}

TEST(GenericsFunctor, ResultsInStandardForm) {
  struct Case {
    S got;
    const char* expected;
  };
  // Trace: fmap inc over Comp1 [Just 1, Nothing] gives [Just 2, Nothing]. replace over K1 7 keeps
  // 7, because K1 holds no element.
  const Case cases[] = {
      {describe(Data::Functor::fmap(text, par1<long>(1L))), R"(Par1 "1")"},
      {describe(Data::Functor::fmap(inc, L1<ListF>(just(1)))), "L1 (Just 2)"},
      {describe(Data::Functor::fmap(inc, R1<MaybeF>(list({1, 2})))), "R1 [2,3]"},
      {describe(Data::Functor::fmap(inc, prod1(just(1), list({5})))), "(Just 2) :*: [6]"},
      {describe(Data::Functor::fmap(
           inc, Comp1<ListF, MaybeF, long>(
                    Data::List::from_vector<Maybe<long>>({just(1), Maybe<long>()})))),
       "Comp1 [Just 2,Nothing]"},
      {describe(Data::Functor::replace(Lazy<long>(0L), K1<long, S>::make(7L))), "K1 7"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

// Instances exist exactly where the components have them.
static_assert(Data::Functor::IsFunctor<V1F> && Data::Functor::IsFunctor<U1F> &&
              Data::Functor::IsFunctor<Par1F> && Data::Functor::IsFunctor<K1F<NoClasses>>);
static_assert(Data::Functor::IsFunctor<Rec1F<ListF>>);
// Each negative assertion has one component without Functor, such as NoClasses, and that removes
// the instance from the whole shape. K1 is the exception because it ignores its element type.
static_assert(!Data::Functor::IsFunctor<Rec1F<NoClasses>>);
static_assert(!Data::Functor::IsFunctor<M1F<Meta, NoClasses>>);
static_assert(!Data::Functor::IsFunctor<Sum1F<MaybeF, NoClasses>>);
static_assert(!Data::Functor::IsFunctor<Prod1F<NoClasses, MaybeF>>);
static_assert(!Data::Functor::IsFunctor<Comp1F<MaybeF, NoClasses>>);
// Every shape has one representation at every element type.
static_assert(core::Uniform<V1F> && core::Uniform<U1F> && core::Uniform<Par1F> &&
              core::Uniform<K1F<long>> && core::Uniform<Rec1F<ListF>> &&
              core::Uniform<M1F<Meta, MaybeF>> && core::Uniform<Sum1F<MaybeF, ListF>> &&
              core::Uniform<Prod1F<MaybeF, ListF>> && core::Uniform<Comp1F<ListF, MaybeF>>);

// ---------------------------------------------------------------------------
// Forcing

TEST(GenericsFunctor, MappingForcesOnlyWhatTheShapeLooksAt) {
  // U1 and K1 never look at their argument.
  Data::Functor::fmap(inc, U1<long>(kit::undefined<U1<long>>())).whnf();
  // K1 built on an undefined cell: mapping returns that same cell without looking at it.
  auto k = K1<long, long>(kit::undefined<K1<long, long>>());
  EXPECT_TRUE(Data::Functor::fmap(inc, k).same_cell(k));

  // A V1 maps to the same computation: demanding it fails as the original does.
  V1<long> v(kit::undefined<V1<long>>());
  // Mapping over V1 reuses the original cell, so demanding the result fails with the original
  // undefined error.
  V1<S> mapped = Data::Functor::fmap(text, v);
  EXPECT_TRUE(mapped.same_cell(v));
  expect_error([&] { mapped.whnf(); }, kit::kUndefined);

  // Par1, Sum1 and Prod1 look at their constructor when the result is
  // demanded, never at the fields; the function runs when an element is.
  Par1<long> bad_par(kit::undefined<Par1<long>>());
  // Mapping an undefined Par1 builds without error. The failure shows up only when the result is
  // demanded.
  auto par = Data::Functor::fmap(kit::never<long, long>(), bad_par);
  expect_error([&] { par.whnf(); }, kit::kUndefined);
  // Here the constructor is present but its field is undefined. Evaluating the result to its
  // constructor runs neither the field nor the never-function.
  Data::Functor::fmap(kit::never<long, long>(), par1(kit::undefined<long>())).whnf();

  auto sum = Data::Functor::fmap(kit::never<long, long>(),
                                 L1<ListF>(Maybe<long>(kit::undefined<Maybe<long>>())));
  // The side is known without forcing the undefined Maybe inside it. Only demanding unL1 reaches
  // that cell.
  EXPECT_TRUE(sum.isL1());
  expect_error([&] { sum.unL1().whnf(); }, kit::kUndefined);

  auto prod = Data::Functor::fmap(kit::never<long, long>(),
                                  prod1(Maybe<long>(kit::undefined<Maybe<long>>()), list({1})));
  expect_error([&] { prod.first().whnf(); }, kit::kUndefined);
  // The second factor's shape can be inspected even though the first is undefined. null does not
  // run the never-function.
  EXPECT_FALSE(prod.second().null());
  Prod1<MaybeF, ListF, long> bad_prod(kit::undefined<Prod1<MaybeF, ListF, long>>());
  // An undefined Prod1 maps without error and fails only when the result is evaluated.
  auto lazy_prod = Data::Functor::fmap(inc, bad_prod);
  expect_error([&] { lazy_prod.whnf(); }, kit::kUndefined);
}

TEST(GenericsWrappers, ShareTheirContentsCell) {
  List<long> xs = list({1, 2});
  Rec1<ListF, long> rec(xs);
  M1<Meta, ListF, long> m(xs);
  Comp1<ListF, MaybeF, long> comp(Data::List::from_vector<Maybe<long>>({just(1)}));
  Lazy<long> c(5L);
  K1<long, S> k = K1<long, S>::make(c);
  // Each wrapper is the same cell as its content, both as a whole and through its accessor.
  EXPECT_TRUE(rec.same_cell(xs) && rec.unRec1().same_cell(xs));
  EXPECT_TRUE(m.same_cell(xs) && m.unM1().same_cell(xs));
  EXPECT_TRUE(comp.unComp1().same_cell(comp));
  EXPECT_TRUE(k.same_cell(c) && k.unK1().same_cell(c));
  // U1 has no content, so it is built already evaluated.
  EXPECT_TRUE(U1<long>().evaluated());
  // Wrapping never forces; demanding the wrapper demands the content.
  Rec1<ListF, long> bad(List<long>(kit::undefined<List<long>>()));
  // The wrapper shares the undefined list's cell, so demanding it raises that list's error.
  expect_error([&] { bad.whnf(); }, kit::kUndefined);
}

TEST(GenericsSum, AccessorsNameTheOtherConstructor) {
  auto l = L1<ListF>(just(1));
  // Each accessor's error message names the constructor that is actually present.
  expect_error([&] { l.unR1(); }, "Data.Generics.unR1: L1");
  auto r = R1<MaybeF>(list({}));
  expect_error([&] { r.unL1(); }, "Data.Generics.unL1: R1");
}

// ---------------------------------------------------------------------------
// A client's record through Generic1

using Test::Samples::Triple3::Triple3;
using Test::Samples::Triple3::Triple3F;
using G = Generic1<Triple3F>;

TEST(GenericsClient, FromAndToAreInverse) {
  auto t = Triple3<long>::make(1L, 2L, 3L);
  // from1 nests the three fields in a right-nested product. Each field is wrapped as M1 (Par1),
  // and one outer M1 surrounds the whole, as the expected string shows.
  auto r = from1(t);
  static_assert(std::is_same_v<decltype(r), core::App<Rep1<Triple3F>, long>>);
  EXPECT_EQ(describe(r), "M1 ((M1 (Par1 1)) :*: ((M1 (Par1 2)) :*: (M1 (Par1 3))))");
  EXPECT_EQ(describe(to1<Triple3F>(r)), "Triple3 1 2 3");
  // Converting back and forth gives the same description, which checks that from1 and to1 are
  // inverses at this sample.
  EXPECT_EQ(describe(from1(to1<Triple3F>(r))), describe(r));
  // Mapping over the representation and converting back maps every field.
  EXPECT_EQ(describe(to1<Triple3F>(Data::Functor::fmap(text, r))), R"(Triple3 "1" "2" "3")");
}

TEST(GenericsClient, ConversionsForceNothingEarly) {
  Triple3<long> bad(kit::undefined<Triple3<long>>());
  // from1 on an undefined record builds without error and fails only when the representation is
  // demanded.
  auto r = from1(bad);
  expect_error([&] { r.whnf(); }, kit::kUndefined);
  auto fields_undefined =
      Triple3<long>::make(kit::undefined<long>(), kit::undefined<long>(), kit::undefined<long>());
  auto r2 = from1(fields_undefined);
  // Reaching the second field's Par1 evaluates the wrappers but leaves the field's own cell
  // unevaluated.
  EXPECT_FALSE(r2.unM1().second().first().unM1().unPar1().evaluated());
  auto t = to1<Triple3F>(r2);
  // to1 carries the undefined fields over lazily, so z fails only when it is forced.
  expect_error([&] { t.z().force(); }, kit::kUndefined);
  auto never_read = to1<Triple3F>(
      core::App<Rep1<Triple3F>, long>(kit::undefined<core::App<Rep1<Triple3F>, long>>()));
  // to1 on an undefined representation builds a record without reading it. The error comes when
  // the record is evaluated.
  expect_error([&] { never_read.whnf(); }, kit::kUndefined);
}

}  // namespace
