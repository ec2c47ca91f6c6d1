// The list producers iterate, take and map take apart a pending producer
// that nothing else holds instead of building the intermediate list.  What
// must not change: the elements, what is computed (an element that is not
// demanded is never computed, a tail that is not demanded is not built),
// sharing with other holders of a source, and failures.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Fn.hpp"
#include "Data/List.hpp"
#include "Test/Kit.hpp"

namespace {

using core::Fn;
using core::Lazy;
using Data::List::List;
using ::Test::Kit::first;
namespace L = Data::List;

// Functions that count their calls.
struct Counted {
  long calls = 0;
  Fn<long, long> plus(long k) {
    return Fn<long, long>([this, k](const long& x) {
      ++calls;
      return x + k;
    });
  }
  Fn<long, long> times(long k) {
    return Fn<long, long>([this, k](const long& x) {
      ++calls;
      return x * k;
    });
  }
};

// Each pipeline is built once from sources handed over whole (fusing when
// built) and once from sources that are still held while the pipeline is
// built and let go before it is evaluated (fusing when evaluated).
struct Pipeline {
  const char* name;
  std::function<List<long>(Counted&, bool keep_sources)> build;
  std::vector<long> expected;  // the whole list
};

// Builds `make(src)`, holding on to `src` while it is built when asked to.
template <class Make>
List<long> stage(bool keep, List<long> src, Make make) {
  if (!keep) return make(std::move(src));
  List<long> held = src;
  List<long> out = make(src);
  return out;  // `held` and `src` go here, before anything is evaluated
}

const std::vector<Pipeline>& pipelines() {
  static const std::vector<Pipeline> ps = {
      {"take of iterate",
       [](Counted& c, bool keep) {
         return stage(keep, L::iterate<long>(c.plus(1), 0L), [](List<long> s) { return L::take<long>(5, s); });
       },
       {0, 1, 2, 3, 4}},
      {"map of take of iterate",
       [](Counted& c, bool keep) {
         auto t = stage(keep, L::iterate<long>(c.plus(2), 1L), [](List<long> s) { return L::take<long>(4, s); });
         return stage(keep, std::move(t), [&c](List<long> s) { return L::map(c.times(10), s); });
       },
       {10, 30, 50, 70}},
      {"take of map of iterate",
       [](Counted& c, bool keep) {
         auto m = stage(keep, L::iterate<long>(c.plus(1), 0L), [&c](List<long> s) { return L::map(c.times(3), s); });
         return stage(keep, std::move(m), [](List<long> s) { return L::take<long>(3, s); });
       },
       {0, 3, 6}},
      {"maps over a finite list",
       [](Counted& c, bool keep) {
         List<long> xs = L::from_vector<long>({1, 2, 3});
         for (long k = 1; k <= 3; ++k)
           xs = stage(keep, std::move(xs), [&c, k](List<long> s) { return L::map(c.plus(k), s); });
         return xs;
       },
       {7, 8, 9}},
      {"take of take, the smaller wins",
       [](Counted& c, bool keep) {
         auto t = stage(keep, L::iterate<long>(c.plus(1), 0L), [](List<long> s) { return L::take<long>(2, s); });
         return stage(keep, std::move(t), [](List<long> s) { return L::take<long>(6, s); });
       },
       {0, 1}},
      {"take 0 and take of a negative count",
       [](Counted& c, bool keep) {
         auto t = stage(keep, L::iterate<long>(c.plus(1), 0L), [](List<long> s) { return L::take<long>(-3, s); });
         return stage(keep, std::move(t), [&c](List<long> s) { return L::map(c.plus(1), s); });
       },
       {}},
      {"map, take, map of take of map of iterate",
       [](Counted& c, bool keep) {
         auto a = stage(keep, L::iterate<long>(c.times(2), 1L), [&c](List<long> s) { return L::map(c.plus(1), s); });
         auto b = stage(keep, std::move(a), [](List<long> s) { return L::take<long>(4, s); });
         auto d = stage(keep, std::move(b), [&c](List<long> s) { return L::map(c.times(10), s); });
         return stage(keep, std::move(d), [](List<long> s) { return L::take<long>(3, s); });
       },
       {20, 30, 50}},
  };
  return ps;
}

TEST(ListFusion, ElementsAreThoseOfTheUnfusedPipeline) {
  for (const auto& p : pipelines()) {
    for (bool keep : {false, true}) {
      Counted c;
      EXPECT_EQ(L::to_vector(p.build(c, keep)), p.expected) << p.name << (keep ? " (sources held)" : "");
    }
  }
}

// The spine alone computes no element; one element computes only what it
// needs.
TEST(ListFusion, OnlyDemandedElementsAreComputed) {
  for (const auto& p : pipelines()) {
    for (bool keep : {false, true}) {
      Counted c;
      EXPECT_EQ(L::length(p.build(c, keep)), static_cast<std::ptrdiff_t>(p.expected.size())) << p.name;
      EXPECT_EQ(c.calls, 0) << p.name << (keep ? " (sources held)" : "") << ": the spine computed elements";
    }
  }
  // The last of 4 elements of map (*10) (take 4 (iterate (+2) 1)): three
  // steps of iterate and one of the map.
  Counted c;
  List<long> xs = pipelines()[1].build(c, false);
  EXPECT_EQ(L::index(xs, 3).force(), 70);
  EXPECT_EQ(c.calls, 4);
}

TEST(ListFusion, TailsAreBuiltOnlyWhenDemanded) {
  // A generator whose step fails past 3: take 4 stops before demanding it,
  // and the spine of an infinite mapped generator is walked only as far as
  // it is demanded.
  const Fn<long, long> upto3([](const long& x) -> long {
    if (x >= 3) throw std::runtime_error("past the end");
    return x + 1;
  });
  EXPECT_EQ(L::to_vector(L::take<long>(4, L::iterate<long>(upto3, 0L))), (std::vector<long>{0, 1, 2, 3}));
  Counted c;
  List<long> inf = L::map(c.times(2), L::iterate<long>(upto3, 0L));
  EXPECT_EQ(first(inf, 4), (std::vector<long>{0, 2, 4, 6}));
  EXPECT_THROW(L::index(inf, 4).force(), std::runtime_error);
}

// A source that someone else still holds when the producer is evaluated is
// not taken apart: its elements are computed once and shared.
TEST(ListFusion, SharedSourcesKeepTheirSharing) {
  Counted c;
  List<long> nats = L::take<long>(10, L::iterate<long>(c.plus(1), 0L));
  List<long> doubled = L::map(c.times(2), nats);
  EXPECT_EQ(L::to_vector(doubled), (std::vector<long>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18}));
  EXPECT_EQ(c.calls, 9 + 10);
  EXPECT_EQ(L::to_vector(nats), (std::vector<long>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(c.calls, 9 + 10) << "the source's elements were computed again";
  // Element cells are shared too: take hands out the source's own cells.
  List<long> t = L::take<long>(3, nats);
  EXPECT_TRUE(t.head().same_cell(nats.head()));
}

// A source that failed (or was already evaluated) is used as it is.
TEST(ListFusion, FailedAndEvaluatedSourcesAreNotTakenApart) {
  Counted c;
  List<long> broken = L::map(c.plus(1), L::delay_list<long>([]() -> List<long> { throw std::runtime_error("no list"); }));
  EXPECT_THROW(broken.null(), std::runtime_error);
  List<long> again = L::map(c.plus(1), std::move(broken));
  EXPECT_THROW(again.null(), std::runtime_error);
  List<long> evaluated = L::map(c.plus(1), L::iterate<long>(c.plus(1), 0L));
  evaluated.null();
  EXPECT_EQ(first(L::map(c.times(3), std::move(evaluated)), 3), (std::vector<long>{3, 6, 9}));
}

// A function that is itself a pending value is demanded with the first
// element that needs it, not by the spine, in a map alone and in maps fused
// together.
TEST(ListFusion, PendingFunctionsAreDemandedWithAnElement) {
  for (bool fused : {false, true}) {
    int forced = 0;
    const Fn<long, long> pending(core::delay<Fn<long, long>>([&forced] {
      ++forced;
      return Fn<long, long>([](const long& x) { return x * 5; });
    }));
    Counted c;
    List<long> xs = L::map(pending, L::take<long>(3, L::iterate<long>(c.plus(1), 1L)));
    if (fused) xs = L::map(c.plus(1), std::move(xs));
    EXPECT_EQ(L::length(xs), 3);
    EXPECT_EQ(forced, 0) << (fused ? "fused" : "alone");
    EXPECT_EQ(L::to_vector(xs), fused ? std::vector<long>({6, 11, 16}) : std::vector<long>({5, 10, 15}));
    EXPECT_EQ(forced, 1) << (fused ? "fused" : "alone");
  }
}

// A long chain of maps, each built from the last while it is still held,
// becomes one map when evaluated; every element passes through every
// function once.
TEST(ListFusion, RepeatedMapsRunEveryFunctionOncePerElement) {
  Counted c;
  List<long> xs = L::from_vector<long>({0, 1, 2, 3});
  const Fn<long, long> inc = c.plus(1);
  for (int i = 0; i < 10'000; ++i) xs = L::map(inc, xs);
  EXPECT_EQ(L::to_vector(xs), (std::vector<long>{10'000, 10'001, 10'002, 10'003}));
  EXPECT_EQ(c.calls, 40'000);
}

}  // namespace
