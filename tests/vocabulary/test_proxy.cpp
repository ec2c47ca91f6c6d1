// Proxy: the class laws, and no operation forcing any argument: every
// argument below is undefined, and every result is the shared Proxy.  Void:
// absurd, and its instances that look at nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Data/List.hpp"
#include "Data/Proxy.hpp"
#include "Data/Void.hpp"
#include "Test/Kit.hpp"
#include "Test/Kit/Errors.hpp"
#include "Test/Laws.hpp"
#include "Test/Laws/Classes.hpp"

namespace Laws = Test::Laws;

// Lets the law checks name a Proxy in their messages. The value is never inspected, so undefined
// ones can be printed too.
template <class A>
struct Test::Laws::Describe<Data::Proxy::Proxy<A>> {
  static std::string of(const Data::Proxy::Proxy<A>&) { return "Proxy"; }
};

namespace {

using core::Fn;
using core::Lazy;
using Data::List::List;
using Data::Proxy::Proxy;
using Data::Proxy::ProxyF;
using Test::Kit::never;
using Test::Kit::undefined;

// Wraps an undefined Proxy. Any operation that forces this argument raises, so the tests can tell
// whether a result depends on it.
template <class A>
Proxy<A> bad() {
  return Proxy<A>(undefined<Proxy<A>>());
}

const Fn<long, long> inc([](const long& x) { return x + 1; });
const Fn<long, std::string> text([](const long& x) { return std::to_string(x); });

TEST(ProxyLaws, AllClasses) {
  // Each input list mixes a defined Proxy with an undefined one. Since a Proxy has only one value,
  // every law must hold for both.
  std::vector<Proxy<long>> xs{Proxy<long>(), bad<long>()};
  std::vector<Lazy<long>> as{Lazy<long>(1L)};
  std::vector<Proxy<Fn<long, long>>> fs{Proxy<Fn<long, long>>(), bad<Fn<long, long>>()};
  std::vector<Proxy<Fn<long, std::string>>> gs{Proxy<Fn<long, std::string>>()};
  // k returns a defined Proxy and h an undefined one, so the bind laws are checked with
  // continuations of both kinds. p and q are the extend functions and ignore their argument.
  Fn<long, Proxy<long>> k([](Lazy<long>) { return Proxy<long>(); });
  Fn<long, Proxy<std::string>> h([](Lazy<long>) { return bad<std::string>(); });
  Fn<Proxy<long>, long> p([](const Proxy<long>&) { return 1L; });
  Fn<Proxy<long>, std::string> q([](const Proxy<long>&) { return std::string("q"); });

  Laws::functor<ProxyF>(xs, inc, text, undefined<long>());
  Laws::applicative<ProxyF>(xs, as, fs, gs, inc);
  Laws::monad<ProxyF>(xs, as, fs, k, h);
  Laws::alternative<ProxyF>(xs);
  Laws::apply<ProxyF>(xs, fs, gs);
  Laws::bind<ProxyF>(xs, k, h);
  Laws::alt<ProxyF>(xs, inc);
  Laws::plus<ProxyF>(xs);
  Laws::extend<ProxyF>(xs, p, q);
}

TEST(ProxyLaziness, NoOperationForcesItsArguments) {
  using Ap = Control::Applicative::Applicative<ProxyF>;
  using Alt = Control::Applicative::Alternative<ProxyF>;
  using M = Control::Monad::Monad<ProxyF>;
  using MP = Control::Monad::MonadPlus<ProxyF>;
  using Ap1 = Data::Functor::Apply::Apply<ProxyF>;
  using Bi = Data::Functor::Bind::Bind<ProxyF>;
  using Al = Data::Functor::Alt::Alt<ProxyF>;
  using Ex = Data::Functor::Extend::Extend<ProxyF>;
  using F2 = Fn<long, Fn<long, long>>;
  using LP = Proxy<List<long>>;
  // A named thunk: the name goes into the trace, and run builds the result as a Handle so that all
  // cases share one type.
  struct Case {
    const char* name;
    std::function<core::Handle()> run;
  };
  // Every argument is bad, undefined or never, so any case that inspects an input raises when its
  // result is forced. The results of some and many are built explicitly as Proxy<List<long>>
  // before they become Handles.
  const Case cases[] = {
      {"fmap", [] { return Data::Functor::fmap(never<long, long>(), bad<long>()); }},
      {"<$", [] { return Data::Functor::replace(undefined<long>(), bad<long>()); }},
      {"pure", [] { return Ap::pure(undefined<long>()); }},
      {"<*>", [] { return Ap::ap(bad<Fn<long, long>>(), bad<long>()); }},
      {"liftA2", [] { return Ap::liftA2(never<long, Fn<long, long>>(), bad<long>(), bad<long>()); }},
      {"*>", [] { return Ap::seqR(bad<long>(), bad<long>()); }},
      {"<*", [] { return Ap::seqL(bad<long>(), bad<long>()); }},
      {"empty", [] { return Alt::empty<long>(); }},
      {"<|>", [] { return Alt::orElse(bad<long>(), bad<long>()); }},
      {"some", []() -> core::Handle { return LP(Alt::some(bad<long>())); }},
      {"many", []() -> core::Handle { return LP(Alt::many(bad<long>())); }},
      {">>=", [] { return M::bind(bad<long>(), never<long, Proxy<long>>()); }},
      {">>", [] { return M::then(bad<long>(), bad<long>()); }},
      {"return", [] { return M::return_(undefined<long>()); }},
      {"mzero", [] { return MP::mzero<long>(); }},
      {"mplus", [] { return MP::mplus(bad<long>(), bad<long>()); }},
      {"<.>", [] { return Ap1::apply(bad<Fn<long, long>>(), bad<long>()); }},
      {"liftF2", [] { return Ap1::liftF2(F2(never<long, Fn<long, long>>()), bad<long>(), bad<long>()); }},
      {".>", [] { return Ap1::applyR(bad<long>(), bad<long>()); }},
      {"<.", [] { return Ap1::applyL(bad<long>(), bad<long>()); }},
      {">>-", [] { return Bi::bindB(bad<long>(), never<long, Proxy<long>>()); }},
      {"join", [] { return Bi::join(bad<Proxy<long>>()); }},
      {"<!>", [] { return Al::alt(bad<long>(), bad<long>()); }},
      {"Alt.some", []() -> core::Handle { return LP(Al::some(bad<long>())); }},
      {"Alt.many", []() -> core::Handle { return LP(Al::many(bad<long>())); }},
      {"zero", [] { return Data::Functor::Plus::zero<ProxyF, long>(); }},
      {"duplicated", [] { return Ex::duplicated(bad<long>()); }},
      {"extended", [] { return Ex::extended(never<Proxy<long>, long>(), bad<long>()); }},
      {"vacuous", [] { return Data::Void::vacuous<long>(bad<Data::Void::Void>()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    core::Handle h = c.run();
    // Building the result is not enough: forcing its cell must also succeed, which holds only if
    // the result ignores its undefined inputs.
    EXPECT_NO_THROW(h.cell()->force());
  }
}

TEST(ProxyClasses, FoldTraverseCompareShowRead) {
  std::vector<Proxy<long>> xs{Proxy<long>(), bad<long>()};
  Laws::foldable<ProxyF>(xs);
  Laws::traversable<ProxyF>(xs, text, Fn<long, List<std::string>>([](const long& x) {
                              return Data::List::singleton<std::string>(std::to_string(x));
                            }));
  // One value: every Proxy equals every other, undefined ones included.
  Laws::eq_ord<Proxy<long>>({Proxy<long>()}, {bad<long>()});
  Laws::show_read<Proxy<long>>({{Proxy<long>(), "Proxy"}});
  // show writes Proxy without forcing the value, so an undefined Proxy still shows.
  EXPECT_EQ(Text::Show::show(bad<long>()), "Proxy");
  // Surrounding parentheses are accepted, but a field after the name is not.
  EXPECT_EQ(Text::Read::readsComplete<Proxy<long>>("((Proxy))").size(), 1u);
  EXPECT_TRUE(Text::Read::readsComplete<Proxy<long>>("Proxy 1").empty());

  using Sg = Data::Semigroup::Semigroup<Proxy<long>>;
  // sappend, stimes with a zero count, and mempty all yield a value without looking at their
  // undefined arguments.
  EXPECT_NO_THROW(Laws::value(Sg::sappend(bad<long>(), bad<long>())));
  EXPECT_NO_THROW(Laws::value(Sg::stimes(0, bad<long>())));
  EXPECT_NO_THROW(Laws::value(Data::Monoid::Monoid<Proxy<long>>::mempty()));
  // A Proxy holds no element, so length is 0 without forcing it.
  EXPECT_EQ(Data::Foldable::length(bad<long>()), 0);
}

TEST(Void, InstancesLookAtNothingButShow) {
  using Data::Void::Void;
  Void v(undefined<Void>());
  Void w(undefined<Void>());
  // Equality and ordering of two undefined Voids answer without forcing either value.
  EXPECT_TRUE(Data::Eq::eq(v, w));
  EXPECT_EQ(Data::Ord::compare(v, w), Data::Ord::Ordering::EQ);
  // sappend returns its first argument as is, the same cell as v.
  EXPECT_TRUE(Data::Semigroup::sappend(Lazy<Void>(v), Lazy<Void>(w)).same_cell(v));
  ::Test::Kit::expect_error([&] { Text::Show::show(v); }, ::Test::Kit::kUndefined);
  // No text reads as a Void, not even its type name or the word undefined.
  EXPECT_TRUE(Text::Read::reads<Void>("Void").empty());
  EXPECT_TRUE(Text::Read::reads<Void>("undefined").empty());
}

TEST(Void, AbsurdForcesItsArgument) {
  Data::Void::Void v(undefined<Data::Void::Void>());
  ::Test::Kit::expect_error([&] { Data::Void::absurd<long>(v); }, ::Test::Kit::kUndefined);
  // Under a functor, absurd runs only when an element is demanded.
  List<Data::Void::Void> vs = List<Data::Void::Void>::cons(v, List<Data::Void::Void>());
  // vacuous maps absurd lazily: the list keeps its length of 1, and only forcing the head runs
  // absurd on the undefined Void.
  List<long> ls = Data::Void::vacuous<long>(vs);
  EXPECT_EQ(Data::List::length(ls), 1);
  ::Test::Kit::expect_error([&] { ls.head().force(); }, ::Test::Kit::kUndefined);
}

}  // namespace
