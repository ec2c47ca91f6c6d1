// Traversable: the laws (identity, naturality, composition, and agreement
// with fmap and foldMap) for List, NonEmpty and two instances that define
// only traverse or only sequenceA; effects run left to right; a failing
// effect stops the traversal.
//
// Applicatives used: Identity, Maybe and List from the library, and three
// test-only ones: a state-like counter, Const and Compose.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/Functor/Identity.hpp"
#include "Data/List.hpp"
#include "Data/List/NonEmpty.hpp"
#include "Data/Maybe.hpp"
#include "Data/Monoid.hpp"
#include "Data/Traversable.hpp"
#include "Test/Kit.hpp"

namespace {

using core::App;
using core::Fn;
using core::Lazy;
using Data::Functor::Identity::Identity;
using Data::Functor::Identity::IdentityF;
using Data::List::List;
using Data::List::ListF;
using Data::List::NonEmpty::NonEmpty;
using Data::Maybe::Maybe;
using Data::Maybe::MaybeF;
using Data::Traversable::Traversable;
using ::Test::Kit::list_of;
using ::Test::Kit::value;

namespace L = Data::List;

// ---------------------------------------------------------------------------
// Test-only applicatives

// A counter threaded through the effects: run(n) gives a value and the next
// count.
struct CounterF;
// A state-like applicative. `run(n)` is given the count of effects so far and returns the element
// with the updated count.
template <class A>
struct Counter {
  using tag = CounterF;
  using elem = A;
  std::function<std::pair<Lazy<A>, long>(long)> run;
};
// The tag through which `App<CounterF, A>` names `Counter<A>`, so the library's generic code can
// reach the instances below.
struct CounterF {
  template <class A>
  using apply = Counter<A>;
};

// Const m a: only the monoid value, combined by <*>.
template <class M>
struct ConstF;
// `A` is only a phantom element type. The structure carries just the monoid value, so traversing
// with it is a fold.
template <class M, class A>
struct Const {
  using tag = ConstF<M>;
  using elem = A;
  Lazy<M> getConst;
};
template <class M>
struct ConstF {
  template <class A>
  using apply = Const<M, A>;
};

// Compose f g a: f (g a) with both effects.
template <class F, class G>
struct ComposeF;
// Holds an F of G-values. Its instances below combine F's effect on the outside with G's inside.
template <class F, class G, class A>
struct Compose {
  using tag = ComposeF<F, G>;
  using elem = A;
  // The outer F layer, whose elements are G-values.
  App<F, App<G, A>> getCompose;
};
template <class F, class G>
struct ComposeF {
  template <class A>
  using apply = Compose<F, G, A>;
};

// ---------------------------------------------------------------------------
// Test-only traversables: a list behind a wrapper, one defining only
// traverse, the other only sequenceA.

struct ViaTraverseF;
// The list behind this wrapper defines only traverse. sequenceA and the rest come from
// TraversableDefaults.
template <class A>
struct ViaTraverse {
  using tag = ViaTraverseF;
  using elem = A;
  List<A> items;
};
struct ViaTraverseF {
  template <class A>
  using apply = ViaTraverse<A>;
};

struct ViaSequenceF;
// The twin of ViaTraverse that defines only sequenceA, so the defaults must derive traverse from
// it.
template <class A>
struct ViaSequence {
  using tag = ViaSequenceF;
  using elem = A;
  List<A> items;
};
struct ViaSequenceF {
  template <class A>
  using apply = ViaSequence<A>;
};

}  // namespace

template <>
struct Data::Functor::Functor<CounterF> : FunctorDefaults<CounterF> {
  template <class A, class B>
  static Counter<B> fmap(Fn<A, B> f, Counter<A> c) {
    return {[f, c](long n) -> std::pair<Lazy<B>, long> {
      // Running `c` first keeps its effect. fmap adds no step of its own and passes the count
      // `next` on unchanged.
      auto [a, next] = c.run(n);
      // `defer` applies `f` without forcing `a`, so fmap over Counter never evaluates elements.
      return {f.defer(a), next};
    }};
  }
};
template <>
struct Control::Applicative::Applicative<CounterF> : ApplicativeDefaults<CounterF> {
  template <class A>
  static Counter<A> pure(Lazy<A> a) {
    // pure returns the count it was given, so it adds no effect.
    return {[a](long n) { return std::pair<Lazy<A>, long>{a, n}; }};
  }
  template <class A, class B, class C, class FA, class FB>
  static Counter<C> liftA2(Fn<A, Fn<B, C>> f, FA x, FB y) {
    // `x` runs before `y`, threading the count through both. This is what makes Counter's effects
    // run left to right. For example, labelling [3,4] from 0 gives 300 with count 1, then 401 with
    // count 2.
    return {[f, x, y](long n) -> std::pair<Lazy<C>, long> {
      auto [a, n1] = x.run(n);
      auto [b, n2] = y.run(n1);
      return {f(a).defer(b), n2};
    }};
  }
};

template <class M>
struct Data::Functor::Functor<ConstF<M>> : FunctorDefaults<ConstF<M>> {
  template <class A, class B>
  static Const<M, B> fmap(Fn<A, B>, Const<M, A> c) {
    // The mapped function is dropped: there are no elements, only the monoid value.
    return {c.getConst};
  }
};
template <class M>
struct Control::Applicative::Applicative<ConstF<M>> : ApplicativeDefaults<ConstF<M>> {
  template <class A>
  static Const<M, A> pure(Lazy<A>) {
    // pure contributes the monoid's identity, so empty structures traverse to mempty.
    return {Data::Monoid::Monoid<M>::mempty()};
  }
  template <class A, class B, class C, class FA, class FB>
  static Const<M, C> liftA2(Fn<A, Fn<B, C>>, FA x, FB y) {
    // `x`'s value comes before `y`'s, so traversing [1,2,3] with `shown` builds "1,2,3," in
    // element order.
    return {Data::Monoid::Monoid<M>::mappend(x.getConst, y.getConst)};
  }
};

template <class F, class G>
struct Data::Functor::Functor<ComposeF<F, G>> : FunctorDefaults<ComposeF<F, G>> {
  template <class A, class B>
  static Compose<F, G, B> fmap(Fn<A, B> f, Compose<F, G, A> x) {
    // The function is lifted into G first, then the lifted function is mapped over the outer F.
    Fn<App<G, A>, App<G, B>> inner([f](const App<G, A>& ga) { return Functor<G>::fmap(f, ga); });
    return {Functor<F>::fmap(inner, x.getCompose)};
  }
};
template <class F, class G>
struct Control::Applicative::Applicative<ComposeF<F, G>> : ApplicativeDefaults<ComposeF<F, G>> {
  template <class A>
  static Compose<F, G, A> pure(Lazy<A> a) {
    // Wraps G's pure in F's pure: no effect in either layer.
    return {Applicative<F>::pure(Lazy<App<G, A>>(Applicative<G>::pure(a)))};
  }
  template <class A, class B, class C, class FA, class FB>
  static Compose<F, G, C> liftA2(Fn<A, Fn<B, C>> f, FA x, FB y) {
    auto inner =
        core::fn2<App<G, A>, App<G, B>, App<G, C>>([f](const App<G, A>& ga, const App<G, B>& gb) {
          return Applicative<G>::liftA2(f, ga, gb);
        });
    // The outer liftA2 combines F's effects (Maybe's failure) and hands each pair of G-values to
    // G's liftA2 (List's combinations).
    return {Applicative<F>::liftA2(inner, x.getCompose, y.getCompose)};
  }
};

template <>
struct Data::Functor::Functor<ViaTraverseF> : FunctorDefaults<ViaTraverseF> {
  template <class A, class B>
  static ViaTraverse<B> fmap(Fn<A, B> f, ViaTraverse<A> t) {
    return {Data::List::map(f, t.items)};
  }
};
template <>
struct Data::Foldable::Foldable<ViaTraverseF> : FoldableDefaults<ViaTraverseF> {
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, ViaTraverse<A> t) {
    return Foldable<ListF>::foldr(f, z, t.items);
  }
};
template <>
struct Data::Traversable::Traversable<ViaTraverseF> : TraversableDefaults<ViaTraverseF> {
  template <class G, class A, class GB>
  static App<G, ViaTraverse<core::ElemOf<GB>>> traverse(Fn<A, GB> f, ViaTraverse<A> t) {
    using B = core::ElemOf<GB>;
    Fn<Data::List::List<B>, ViaTraverse<B>> wrap(
        [](const Data::List::List<B>& xs) { return ViaTraverse<B>{xs}; });
    // Traverses the underlying list in G and rewraps the resulting list inside G, so the effects
    // are exactly the list's.
    return Functor<G>::fmap(wrap, Traversable<ListF>::traverse<G>(f, t.items));
  }
};

template <>
struct Data::Functor::Functor<ViaSequenceF> : FunctorDefaults<ViaSequenceF> {
  template <class A, class B>
  static ViaSequence<B> fmap(Fn<A, B> f, ViaSequence<A> t) {
    return {Data::List::map(f, t.items)};
  }
};
template <>
struct Data::Foldable::Foldable<ViaSequenceF> : FoldableDefaults<ViaSequenceF> {
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, ViaSequence<A> t) {
    return Foldable<ListF>::foldr(f, z, t.items);
  }
};
template <>
struct Data::Traversable::Traversable<ViaSequenceF> : TraversableDefaults<ViaSequenceF> {
  template <class G, class FGA>
  static App<G, ViaSequence<core::ElemOf<core::ElemOf<FGA>>>> sequenceA(FGA t) {
    using A = core::ElemOf<core::ElemOf<FGA>>;
    Fn<Data::List::List<A>, ViaSequence<A>> wrap(
        [](const Data::List::List<A>& xs) { return ViaSequence<A>{xs}; });
    // `t.items` is a list of G-values. Its sequenceA gives a G of List, which is rewrapped inside
    // G.
    return Functor<G>::fmap(wrap, Traversable<ListF>::sequenceA<G>(t.items));
  }
};

namespace {

// Each descriptor gives a fixture its functor tag, whether empty samples apply, and how to build a
// structure from lazy cells.
struct ListFx {
  using F = ListF;
  static constexpr bool may_be_empty = true;
  template <class A>
  static List<A> build(const std::vector<Lazy<A>>& xs) {
    return list_of(xs);
  }
};
struct NonEmptyFx {
  using F = Data::List::NonEmpty::NonEmptyF;
  // The empty sample is filtered out, so `fromList` is never given an empty list.
  static constexpr bool may_be_empty = false;
  template <class A>
  static NonEmpty<A> build(const std::vector<Lazy<A>>& xs) {
    return Data::List::NonEmpty::fromList(list_of(xs));
  }
};
struct ViaTraverseFx {
  using F = ViaTraverseF;
  static constexpr bool may_be_empty = true;
  template <class A>
  static ViaTraverse<A> build(const std::vector<Lazy<A>>& xs) {
    return {list_of(xs)};
  }
};
struct ViaSequenceFx {
  using F = ViaSequenceF;
  static constexpr bool may_be_empty = true;
  template <class A>
  static ViaSequence<A> build(const std::vector<Lazy<A>>& xs) {
    return {list_of(xs)};
  }
};

// The elements of a structure, in order.
template <class T>
std::vector<core::ElemOf<T>> elems(T t) {
  // Goes through Foldable's toList, so the same helper reads all four structures.
  return L::to_vector(Data::Foldable::toList(std::move(t)));
}

// Nothing becomes nullopt and Just becomes its elements, so results can be compared without
// equality on the structures themselves.
template <class T>
std::optional<std::vector<core::ElemOf<T>>> observe(const Maybe<T>& m) {
  if (m.isNothing()) return std::nullopt;
  return elems(value<T>(m.fromJust()));
}
template <class T>
std::vector<std::vector<core::ElemOf<T>>> observe(const List<T>& xs) {
  std::vector<std::vector<core::ElemOf<T>>> out;
  // One vector per alternative, in the order List produced them.
  for (Lazy<T> x : xs) out.push_back(elems(value<T>(x)));
  return out;
}

// The sample {5, -1, 6} holds a negative, so traversals with nonNegative fail on it. {0, 0, 7, 8}
// checks that zero passes.
const std::vector<std::vector<long>> kSamples = {{}, {4}, {1, 2, 3}, {5, -1, 6}, {0, 0, 7, 8}};

// Effectful functions on long.
Fn<long, Identity<long>> tenfold([](const long& x) {
  return Data::Functor::Identity::identity<long>(10 * x);
});
Fn<long, Maybe<long>> nonNegative([](const long& x) {
  // Zero passes, giving Just 1. Any negative gives Nothing, which fails the whole traversal.
  return x >= 0 ? Data::Maybe::Just<long>(x + 1) : Maybe<long>();
});
Fn<long, List<long>> bothSigns([](const long& x) { return L::from_vector<long>({x, -x}); });

// Maybe a -> [a]: an applicative morphism (pure and <*> are preserved).
template <class A>
List<A> maybeToList(const Maybe<A>& m) {
  // Nothing becomes [] and Just x becomes [x]. This preserves pure and `<*>`, which the naturality
  // law requires.
  return m.isNothing() ? List<A>() : L::singleton<A>(m.fromJust());
}

template <class Fx>
class TraversableLaws : public ::testing::Test {
 protected:
  using F = typename Fx::F;
  using T = Traversable<F>;
  // Drops the empty sample for descriptors that cannot build an empty structure.
  static std::vector<std::vector<long>> samples() {
    std::vector<std::vector<long>> out;
    for (const auto& v : kSamples)
      if (Fx::may_be_empty || !v.empty()) out.push_back(v);
    return out;
  }
  static App<F, long> make(const std::vector<long>& v) {
    return Fx::template build<long>(std::vector<Lazy<long>>(v.begin(), v.end()));
  }
};

using TraversableInstances = ::testing::Types<ListFx, NonEmptyFx, ViaTraverseFx, ViaSequenceFx>;
// Each TYPED_TEST below runs once per descriptor in TraversableInstances.
TYPED_TEST_SUITE(TraversableLaws, TraversableInstances);

// traverse Identity = Identity, and fmap f = runIdentity . traverse (Identity . f)
TYPED_TEST(TraversableLaws, IdentityAndAgreementWithFmap) {
  using T = typename TestFixture::T;
  using F = typename TestFixture::F;
  for (const auto& v : this->samples()) {
    std::vector<long> tens;
    for (long x : v) tens.push_back(10 * x);
    auto r = T::template traverse<IdentityF>(tenfold, this->make(v));
    EXPECT_EQ(elems(value<App<F, long>>(r.run())), tens);
    // The function takes the element as a Lazy and wraps it unchanged, so the identity law holds
    // without forcing elements.
    auto wrapped = T::template traverse<IdentityF>(
        Fn<long, Identity<long>>([](Lazy<long> x) { return Data::Functor::Identity::identity(x); }),
        this->make(v));
    EXPECT_EQ(elems(value<App<F, long>>(wrapped.run())), v);
  }
}

// t . traverse f = traverse (t . f) for the applicative morphism Maybe -> List
TYPED_TEST(TraversableLaws, Naturality) {
  using T = typename TestFixture::T;
  using F = typename TestFixture::F;
  // For {5,-1,6} both sides are empty: Nothing becomes [] on one side, and the empty alternatives
  // for -1 leave no combinations on the other.
  Fn<long, List<long>> composed([](const long& x) { return maybeToList(nonNegative(x)); });
  for (const auto& v : this->samples()) {
    Maybe<App<F, long>> m = T::template traverse<MaybeF>(nonNegative, this->make(v));
    EXPECT_EQ(observe(maybeToList(m)),
              observe(T::template traverse<ListF>(composed, this->make(v))));
  }
}

// traverse (Compose . fmap g . f) = Compose . fmap (traverse g) . traverse f
TYPED_TEST(TraversableLaws, Composition) {
  using T = typename TestFixture::T;
  using F = typename TestFixture::F;
  using C = ComposeF<MaybeF, ListF>;
  Fn<long, Compose<MaybeF, ListF, long>> composed([](const long& x) {
    Fn<long, List<long>> g = bothSigns;
    // For x ≥ 0 this gives Just [x+1, -(x+1)]. For x < 0 it gives Nothing, which fails the outer
    // layer.
    return Compose<MaybeF, ListF, long>{
        Data::Functor::Functor<MaybeF>::fmap(g, nonNegative(x))};
  });
  Fn<App<F, long>, List<App<F, long>>> traverseG(
      [](const App<F, long>& t) { return T::template traverse<ListF>(bothSigns, t); });
  for (const auto& v : this->samples()) {
    // Both sides are reduced to an optional list of element vectors, so the Compose result and the
    // nested Maybe of List are compared by their contents.
    Compose<MaybeF, ListF, App<F, long>> lhs = T::template traverse<C>(composed, this->make(v));
    Maybe<List<App<F, long>>> rhs = Data::Functor::Functor<MaybeF>::fmap(
        traverseG, T::template traverse<MaybeF>(nonNegative, this->make(v)));
    auto see =
        [](const Maybe<List<App<F, long>>>& m) -> std::optional<std::vector<std::vector<long>>> {
      if (m.isNothing()) return std::nullopt;
      return observe(List<App<F, long>>(m.fromJust()));
    };
    EXPECT_EQ(see(lhs.getCompose), see(rhs));
  }
}

// foldMap f = getConst . traverse (Const . f)
TYPED_TEST(TraversableLaws, AgreesWithFoldMap) {
  using T = typename TestFixture::T;
  using F = typename TestFixture::F;
  Fn<long, std::string> shown([](const long& x) { return std::to_string(x) + ","; });
  Fn<long, Const<std::string, long>> toConst(
      [shown](Lazy<long> x) { return Const<std::string, long>{shown.call(x)}; });
  for (const auto& v : this->samples()) {
    auto c = T::template traverse<ConstF<std::string>>(toConst, this->make(v));
    EXPECT_EQ(c.getConst.force(),
              Data::Foldable::Foldable<F>::foldMap(shown, this->make(v)).force());
  }
}

// sequenceA = traverse id;  mapM = traverse;  sequence = sequenceA
TYPED_TEST(TraversableLaws, SequenceAndMapMAgreeWithTraverse) {
  using T = typename TestFixture::T;
  using F = typename TestFixture::F;
  using Fx = TypeParam;
  for (const auto& v : this->samples()) {
    std::vector<Lazy<Maybe<long>>> maybes;
    for (long x : v) maybes.emplace_back(nonNegative(x));
    // A structure of Maybes, the same ones nonNegative yields, so sequenceA over it must equal
    // traverse with nonNegative.
    App<F, Maybe<long>> t = Fx::template build<Maybe<long>>(maybes);
    auto expected = observe(T::template traverse<MaybeF>(nonNegative, this->make(v)));
    EXPECT_EQ(observe(T::template sequenceA<MaybeF>(t)), expected);
    EXPECT_EQ(observe(T::template sequence<MaybeF>(t)), expected);
    EXPECT_EQ(observe(T::template mapM<MaybeF>(nonNegative, this->make(v))), expected);
    // The free functions in Data::Traversable must agree with the class members too.
    EXPECT_EQ(observe(Data::Traversable::traverse<MaybeF>(nonNegative, this->make(v))), expected);
    EXPECT_EQ(observe(Data::Traversable::sequenceA<MaybeF>(t)), expected);
  }
}

TYPED_TEST(TraversableLaws, EffectsRunLeftToRight) {
  using T = typename TestFixture::T;
  using F = typename TestFixture::F;
  // Each element is paired with the count of the effects before it.
  Fn<long, Counter<long>> label([](const long& x) {
    // The element becomes 100·x plus the number of effects run before it, and each effect adds
    // one. For {1,2,3} from 0 this gives [100, 201, 302] with a final count of 3.
    return Counter<long>{[x](long n) { return std::pair<Lazy<long>, long>{100 * x + n, n + 1}; }};
  });
  for (const auto& v : this->samples()) {
    auto [out, count] = T::template traverse<CounterF>(label, this->make(v)).run(0);
    std::vector<long> expected;
    for (std::size_t i = 0; i < v.size(); ++i)
      expected.push_back(100 * v[i] + static_cast<long>(i));
    EXPECT_EQ(elems(value<App<F, long>>(out)), expected);
    EXPECT_EQ(count, static_cast<long>(v.size()));
  }
}

TYPED_TEST(TraversableLaws, ListEffectsEnumerateAllCombinations) {
  using T = typename TestFixture::T;
  auto all = observe(T::template traverse<ListF>(bothSigns, this->make({1, 2})));
  // The first element's choice varies slowest, as in the list's own `<*>`.
  EXPECT_EQ(all, (std::vector<std::vector<long>>{{1, 2}, {1, -2}, {-1, 2}, {-1, -2}}));
}

// ---------------------------------------------------------------------------
// Demand

TEST(TraversalDemand, AFailingEffectStopsAnInfiniteTraversal) {
  // Nothing at the second element: the rest of the list is never reached.
  List<long> xs = L::cons<long>(1L, L::cons<long>(-1L, L::repeat<long>(1L)));
  // The -1 yields Nothing, so the infinite tail of ones is never walked and the call returns.
  EXPECT_TRUE(Data::Traversable::traverse<MaybeF>(nonNegative, xs).isNothing());
  // The head, -5, fails, so the undefined tail is never demanded.
  NonEmpty<long> ne = Data::List::NonEmpty::nonEmpty<long>(
      -5L, L::delay_list<long>([] { return ::Test::Kit::undefined<List<long>>(); }));
  EXPECT_TRUE(Data::Traversable::traverse<MaybeF>(nonNegative, ne).isNothing());
}

TEST(TraversalDemand, NothingRunsUntilTheResultIsDemanded) {
  int calls = 0;
  Fn<long, Maybe<long>> counted([&calls](const long& x) {
    ++calls;
    return Data::Maybe::Just<long>(x);
  });
  Maybe<List<long>> r =
      Data::Traversable::traverse<MaybeF>(counted, L::from_vector<long>({1, 2, 3}));
  // Building the traversal called the function on no element.
  EXPECT_EQ(calls, 0);
  // `fromJust` forces the result, and only then does the function run on each element.
  EXPECT_EQ(L::to_vector(List<long>(r.fromJust())), (std::vector<long>{1, 2, 3}));
  EXPECT_EQ(calls, 3);
}

TEST(TraversalDemand, ElementsAreNotForcedByTheTraversalItself) {
  // Identity's effects carry the elements unevaluated.
  List<long> xs = L::cons<long>(::Test::Kit::undefined<long>(), L::from_vector<long>({2}));
  Fn<long, Identity<long>> wrap([](Lazy<long> x) { return Data::Functor::Identity::identity(x); });
  // `wrap` passes each Lazy cell through unforced, so the undefined head survives the traversal.
  List<long> ys = Data::Traversable::traverse<IdentityF>(wrap, xs).run();
  // The spine's length is reached without forcing the undefined head.
  EXPECT_EQ(L::length(ys), 2);
  EXPECT_EQ(ys.tail().head().force(), 2);
}

}  // namespace
