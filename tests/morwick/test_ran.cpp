/*
 * Checks a right Kan extension value, a body that takes a continuation k from the hidden type into
 * a G-structure and returns a result structure. run supplies k, gran runs with the identity
 * continuation, and toRan builds a body from a natural transformation and a stored value. fmap
 * composes onto k without running the body, so each run calls the body once. Other tests cover
 * bodies written over their element type, erased bodies over Any, the representable and adjunction
 * conversions, and a decompose/compose round trip along Compose Maybe List.
 */
#include "Data/Functor/Kan/Ran.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Data/List.hpp"
#include "Data/Maybe.hpp"
#include "Test/Kit.hpp"

namespace kit = ::Test::Kit;

namespace {

using core::Any;
using core::App;
using core::Fn;
using core::Lazy;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
using Data::List::List;
using Data::List::ListF;
using Data::Maybe::Maybe;
using Data::Maybe::MaybeF;
using namespace Data::Functor::Kan::Ran;

using Vec = std::vector<long>;
using ::Test::Kit::list;
using ::Test::Kit::vec;

// A natural transformation Maybe (List x) -> List x: the list, or empty.
struct FromMaybe {
  template <class X>
  List<X> operator()(Maybe<List<X>> m) const {
    // Nothing becomes the empty list; Just keeps its list.
    return m.isJust() ? List<X>(m.fromJust()) : List<X>();
  }
};

TEST(Ran, UniversalProperty) {
  auto t = Data::Maybe::Just<long>(3L);
  // Running r with k converts Just 3, mapped by k, through FromMaybe.
  auto r = toRan<ListF, ListF>(FromMaybe{}, t);
  // gran (toRan s t) = s (fmap id t)
  auto viaRan = gran(Data::Functor::fmap(Fn<long, List<long>>([](long x) { return list({x, x + 1}); }), r));
  EXPECT_EQ(vec(viaRan), (Vec{3, 4}));
  // runRan with k: s (fmap k t)
  EXPECT_EQ(vec(runRan(r, Fn<long, List<long>>([](long x) { return list({x * 10}); }))), Vec{30});
  // fromRan (λt → toRan s t) x = s (fmap id x)
  auto x = Data::Maybe::Just<List<long>>(list({7, 8}));
  // The function handed to fromRan builds a Ran from each Maybe through FromMaybe; applied to x,
  // it gives back 7,8.
  auto back = fromRan<ListF, ListF>(
      [](Maybe<List<long>> m) { return toRan<ListF, ListF>(FromMaybe{}, m); }, x);
  EXPECT_EQ(vec(back), (Vec{7, 8}));
}

TEST(Ran, FmapFusesIntoOneRun) {
  auto runs = std::make_shared<int>(0);
  // The body counts its runs and concat-maps k over {1,2}.
  auto r = ran<ListF, ListF, long>([runs](const Fn<long, List<Any>>& k) {
    ++*runs;
    return Data::List::concat_map(k, list({1, 2}));
  });
  auto mapped = Data::Functor::fmap(Fn<long, long>([](long x) { return x * 2; }),
                                    Data::Functor::fmap(Fn<long, long>([](long x) { return x + 1; }), r));
  // Two fmaps have been stacked, but the body has not run yet.
  EXPECT_EQ(*runs, 0);
  // The continuation sees (x+1)*2, so 1 gives 4 and 2 gives 6, in one run of the body.
  EXPECT_EQ(vec(mapped.run(Fn<long, List<long>>([](long x) { return list({x}); }))), (Vec{4, 6}));
  EXPECT_EQ(*runs, 1);
}

TEST(Ran, ReplaceComputesKOncePerRun) {
  auto calls = std::make_shared<int>(0);
  // The transformation concatenates, so a run with k is the concatenation of k over 1, 2 and 3.
  auto r = toRan<ListF, ListF>([](List<List<Any>> xss) { return Data::List::concat_map(core::id<List<Any>>(), xss); },
                               list({1, 2, 3}));
  auto c = Data::Functor::replace(Lazy<long>(5L), r);
  Fn<long, List<long>> k([calls](long x) {
    ++*calls;
    return list({x});
  });
  EXPECT_EQ(vec(c.run(k)), (Vec{5, 5, 5}));
  // With replace, k is called once per run and its result is shared by all three elements.
  EXPECT_EQ(*calls, 1);
}

// A body as a callable object over the result type.
struct Twice {
  template <class B>
  List<B> operator()(Fn<long, List<B>> k) const {
    // The body calls k at 1 and at 2 and appends the two lists.
    return Data::List::append(List<B>(k.call(1L)), List<B>(k.call(2L)));
  }
};

TEST(RanTypedBody, BodiesAndTransformationsAreWrittenOverTheirElementType) {
  // A template lambda with a named B is accepted as a body, like the callable object below.
  auto viaTemplate = ran<ListF, ListF, long>([]<class B>(Fn<long, List<B>> k) {
    return Data::List::append(List<B>(k.call(1L)), List<B>(k.call(2L)));
  });
  auto viaObject = Ran<ListF, ListF, long>::from(Twice{});
  Fn<long, List<long>> dup([](long x) { return list({x, x}); });
  // dup gives 1,1,2,2; the mapped form pushes *5 into the continuation, giving 5,5,10,10.
  for (const auto& r : {viaTemplate, viaObject}) {
    EXPECT_EQ(vec(r.run(dup)), (Vec{1, 1, 2, 2}));
    auto mapped = Data::Functor::fmap(Fn<long, long>([](long x) { return x * 5; }), r);
    EXPECT_EQ(vec(mapped.run(dup)), (Vec{5, 5, 10, 10}));
  }
  // toRan with a generic lambda: the transformation concatenates, at every x.
  auto concat = [](auto xss) { return Data::List::concat_map(core::id<core::ElemOf<decltype(xss)>>(), xss); };
  // The typed form reads the element type with ElemOf; the erased form below works over Any, and
  // both must agree.
  auto typed = toRan<ListF, ListF>(concat, list({1, 2, 3}));
  auto erased = toRan<ListF, ListF>(
      [](List<List<Any>> xss) { return Data::List::concat_map(core::id<List<Any>>(), xss); }, list({1, 2, 3}));
  EXPECT_EQ(vec(typed.run(dup)), (Vec{1, 1, 2, 2, 3, 3}));
  EXPECT_EQ(vec(typed.run(dup)), vec(erased.run(dup)));
}

TEST(RanTypedBody, ComposedBodyNamesItsResultType) {
  using C = Data::Functor::Compose::ComposeF<MaybeF, ListF>;
  // The body reads k 3 through Compose and keeps its list, or gives none.
  auto r = ran<C, ListF, long>([]<class B>(Fn<long, App<C, B>> k) {
    // The body calls k at 3 and unwraps the Compose into a Maybe of list.
    Maybe<List<B>> m = Data::Functor::Compose::getCompose(App<C, B>(k.call(3L)));
    return m.isJust() ? List<B>(m.fromJust()) : List<B>();
  });
  auto just = Fn<long, App<C, long>>([](long x) { return App<C, long>(Data::Maybe::Just<List<long>>(list({x, x * 2}))); });
  auto none = Fn<long, App<C, long>>([](long) { return App<C, long>(Maybe<List<long>>()); });
  EXPECT_EQ(vec(r.run(just)), (Vec{3, 6}));
  // When k gives Nothing, the body returns an empty list.
  EXPECT_TRUE(r.run(none).null());
}

TEST(Ran, RepresentableConversions) {
  using Unit = Data::Functor::Rep::Unit;
  // With Identity and a unit key, the value 9 is stored as a representable.
  auto r = repToRan<IdentityF>(Lazy<Unit>(Unit{}), Lazy<long>(9L));
  auto p = ranToRep(r);
  // ranToRep gives a pair whose second part is the stored 9.
  EXPECT_EQ(Data::Tuple::snd(p).force(), 9);
  // composedRepToRan then ranToComposedRep gives back the pairs
  using P = Data::Tuple::Pair<Unit, long>;
  auto xs = List<P>::cons(Data::Tuple::pair(Lazy<Unit>(Unit{}), Lazy<long>(1L)),
                          List<P>::cons(Data::Tuple::pair(Lazy<Unit>(Unit{}), Lazy<long>(2L)), {}));
  // Converting the pair list to a Ran and back keeps the second parts 1 and 2 in order.
  auto back = ranToComposedRep(composedRepToRan<IdentityF>(xs));
  Vec seconds;
  for (Lazy<P> q : back) seconds.push_back(Data::Tuple::snd(P(q)).force());
  EXPECT_EQ(seconds, (Vec{1, 2}));
  // pairs are taken apart only when their element is demanded
  auto lazyPairs = List<P>::cons(kit::undefined<P>(), {});
  // The one pair is undefined; building the Ran and running it must not take it apart.
  auto lr = composedRepToRan<IdentityF>(lazyPairs);
  auto out = lr.run(Fn<long, Identity<long>>([](Lazy<long> a) { return Data::Functor::Identity::identity(a); }));
  // Taking the length forces only the spine, so the undefined pair is never forced.
  EXPECT_EQ(Data::List::length(out), 1);
}

TEST(Ran, AdjunctionConversions) {
  auto x = Data::Functor::Identity::identity<long>(4L);
  auto r = adjointToRan<IdentityF>(x);
  // The adjoint round trip over Identity returns 4.
  EXPECT_EQ((ranToAdjoint<IdentityF, IdentityF>(r).run().force()), 4);
  auto hx = list({1, 2});
  // Each element of the list is wrapped in Identity before the composed conversion.
  auto composed = composedAdjointToRan<IdentityF>(
      Data::Functor::fmap(Fn<long, Identity<long>>([](Lazy<long> a) { return Data::Functor::Identity::identity(a); }), hx));
  auto back = ranToComposedAdjoint<IdentityF, IdentityF>(composed);
  Vec got;
  for (Lazy<Identity<long>> i : back) got.push_back(Identity<long>(i).run().force());
  EXPECT_EQ(got, (Vec{1, 2}));
}

TEST(Ran, ComposeThenDecompose) {
  using Data::Functor::Composition::ComposeO;
  using C = Data::Functor::Compose::ComposeF<MaybeF, ListF>;
  // A Ran along Compose Maybe List into List.
  auto r = ran<C, ListF, long>([](const Fn<long, App<C, Any>>& k) {
    // The erased body calls k at 3 and keeps the Maybe's list, or gives an empty one.
    auto m = Data::Functor::Compose::getCompose(App<C, Any>(k.call(3L)));
    return m.isJust() ? List<Any>(m.fromJust()) : List<Any>();
  });
  // The Ran is split along Compose Maybe List and then rebuilt; the rebuilt value and the original
  // must give the same 3,-3.
  auto d = decomposeRan<ComposeO, MaybeF, ListF, ListF>(r);
  auto c = composeRan<ComposeO>(d);
  auto k = Fn<long, App<C, long>>([](long x) {
    return App<C, long>(Data::Maybe::Just<List<long>>(list({x, -x})));
  });
  EXPECT_EQ(vec(c.run(k)), (Vec{3, -3}));
  EXPECT_EQ(vec(r.run(k)), (Vec{3, -3}));
}

}  // namespace
