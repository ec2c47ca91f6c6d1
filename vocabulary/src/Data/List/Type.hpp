// The lazy list type and its basic operations; the class instances are in
// Data/List.hpp.
//
// Lists are finite, infinite or self-referential.
// A List<A> is a handle to a cell holding the outermost constructor: nil, or
// a node with a lazy head and a lazy tail.  The element type is phantom, so
// lists at every element type share one representation.
//
// The partial functions (head, tail, last, init, index) fail with the
// Prelude's messages ("Prelude.head: empty list", ...) when their result is
// demanded, never before; the members head() and tail() look at the
// constructor at once but likewise return a value that fails on demand.
#pragma once

#include <cstddef>
#include <iterator>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Core/Fn.hpp"
#include "Core/HKT.hpp"

namespace Data::List {

using core::CellRef;
using core::Fn;
using core::Lazy;

inline constexpr const char* kHeadEmpty = "Prelude.head: empty list";
inline constexpr const char* kTailEmpty = "Prelude.tail: empty list";
inline constexpr const char* kLastEmpty = "Prelude.last: empty list";
inline constexpr const char* kInitEmpty = "Prelude.init: empty list";
inline constexpr const char* kIndexTooLarge = "Prelude.!!: index too large";
inline constexpr const char* kIndexNegative = "Prelude.!!: negative index";

struct ListNode;
using ListRep = core::Ref<const ListNode>;  // null: the empty list

struct ListNode final : core::RcObject {
  ListNode(CellRef h, CellRef t) noexcept : head(std::move(h)), tail(std::move(t)) {}
  void destroy() const noexcept override { core::destroy_as(this); }
  CellRef head;  // payload: the element
  CellRef tail;  // payload: ListRep
};

struct ListF;

template <class A>
class List : public core::Data<ListRep> {
 public:
  using tag = ListF;
  using elem = A;
  using Data::Data;

  // The empty list.
  List() : Data(nil_cell()) {}

  static List cons(Lazy<A> head, List tail) {
    return core::construct<List>(
        ListRep(new ListNode(std::move(head).take_cell(), std::move(tail).take_cell())));
  }

  // Each forces the outermost constructor.  head and tail of the empty list
  // are values that fail when demanded.
  bool null() const { return !whnf(); }
  Lazy<A> head() const {
    const ListRep& r = whnf();
    if (!r) return core::bottom<A>(kHeadEmpty);
    return Lazy<A>(r->head);
  }
  List tail() const {
    const ListRep& r = whnf();
    if (!r) return core::bottom<List>(kTailEmpty);
    return List(r->tail);
  }

  // Input iteration; each step forces one constructor (not the element).
  class iterator {
   public:
    using value_type = Lazy<A>;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(List l) : cur_(std::move(l)) { settle(); }
    Lazy<A> operator*() const { return Lazy<A>(node_->head); }
    iterator& operator++() {
      List next(node_->tail);
      cur_ = std::move(next);
      settle();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return node_ == nullptr; }

   private:
    void settle() { node_ = cur_.whnf().get(); }
    List cur_;
    const ListNode* node_ = nullptr;
  };
  iterator begin() const { return iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  static CellRef nil_cell() {
    return core::constant_cell<ListRep>(ListRep());
  }
};

struct ListF {
  template <class A>
  using apply = List<A>;
};

template <class A>
List<A> nil() {
  return List<A>();
}

template <class A>
List<A> cons(Lazy<A> head, List<A> tail) {
  return List<A>::cons(std::move(head), std::move(tail));
}

// A list computed on demand: `f` returns a List<A> (or a ListRep).
template <class A, class F>
List<A> delay_list(F f) {
  return core::delay<List<A>>(std::move(f));
}

template <class A>
List<A> from_vector(const std::vector<A>& v) {
  List<A> out;
  for (std::size_t i = v.size(); i-- > 0;) out = cons<A>(v[i], std::move(out));
  return out;
}

// Forces the spine and every element.
template <class A>
std::vector<A> to_vector(List<A> xs) {
  std::vector<A> out;
  for (auto it = xs.begin(); it != xs.end(); ++it) out.push_back((*it).force());
  return out;
}

// The producers iterate, take and map, fused.
//
// Each is a pending cell whose code is one of the structs below, kept at the
// erased element type so that a producer can recognise another one's cell.
// A producer that is handed a pending producer cell that nothing else refers
// to (a count of one, so the cell can be seen by no one else) takes its code
// apart instead of building the intermediate list:
//   take n (iterate f x)   builds one node an element, not two;
//   map g (map f xs)       is map (g . f) xs: one pending element, not two;
//   map g (iterate ...)    maps inside the generator;
//   take n (map f xs)      is map f (take n xs), which may fuse again.
// This happens when the producer is built and again when it is first
// evaluated (by then the caller's handle to the source may be gone).  The
// result is the same list: no element is computed before it is demanded, no
// tail is built before it is demanded, and the intermediate list that is not
// built could not have been reached by anyone.
namespace detail {

using AnyList = List<core::Any>;
using AnyFn = Fn<core::Any, core::Any>;

// Whether a cell's code has not run yet (Busy and Failed cells are not done
// either).
struct CellState : core::CellBase {
  static bool pending(const core::CellBase* c) noexcept { return c->*(&CellState::state_) == State::Pending; }
};

template <class Code>
using ProducerCell = core::ThunkCell<ListRep, Code>;

template <class Code>
AnyList producer(Code code) {
  return AnyList(CellRef(new ProducerCell<Code>(std::move(code))));
}

// The code of `c` if it is a pending producer of kind Code that nothing else
// refers to.  A type_info is unique per type in a program, so comparing their
// addresses is exact or, across separately linked modules, only too careful.
template <class Code>
Code* sole_pending(core::CellBase* c) noexcept {
  if (c->use_count() != 1 || c->done()) return nullptr;
  if (&typeid(*c) != &typeid(ProducerCell<Code>) || !CellState::pending(c)) return nullptr;
  return &static_cast<ProducerCell<Code>*>(c)->code();
}

// A function held by a producer, with its node when the function was
// already evaluated (so that each element's pending application is one
// virtual call).  No cell: no function (the identity).
struct FnSlot {
  CellRef cell;
  const core::FnBase* node = nullptr;

  FnSlot() = default;
  explicit FnSlot(const AnyFn& f) : cell(f.cell_ref()), node(f.evaluated() ? f.base().get() : nullptr) {}
  explicit operator bool() const noexcept { return cell != nullptr; }
  AnyFn fn() const { return AnyFn(cell); }
  // The function applied to the value of `arg`, pending.
  CellRef defer(const CellRef& arg) const {
    if (node) [[likely]] return node->defer(arg.get());
    return defer_late(arg);
  }
  // A function that was not yet evaluated: it is demanded with the element.
  [[gnu::noinline]] CellRef defer_late(const CellRef& arg) const {
    return fn().defer(core::Lazy<core::Any>(arg)).take_cell();
  }
};

// map out (take limit (iterate step seed)); limit < 0: no limit.
struct GenCode {
  FnSlot step;
  CellRef seed;
  std::ptrdiff_t limit;
  FnSlot out;
  void operator()(core::Sink& s);
};

// map f xs
struct MapCode {
  FnSlot f;
  AnyList xs;
  void operator()(core::Sink& s);
};

// take n xs
struct TakeCode {
  std::ptrdiff_t n;
  AnyList xs;
  void operator()(core::Sink& s);
};

inline FnSlot compose_out(const AnyFn& f, const FnSlot& out) {
  if (!out) return FnSlot(f);
  return FnSlot(core::compose(f, out.fn()));
}

inline std::ptrdiff_t take_limit(std::ptrdiff_t n, std::ptrdiff_t limit) {
  if (n <= 0) return 0;
  return limit < 0 || n < limit ? n : limit;
}

AnyList make_take(std::ptrdiff_t n, AnyList xs);
AnyList make_map(FnSlot f, AnyList xs);

inline AnyList make_map(FnSlot f, AnyList xs) {
  for (;;) {
    core::CellBase* c = xs.cell();
    if (MapCode* inner = sole_pending<MapCode>(c)) {
      FnSlot g(core::compose(f.fn(), inner->f.fn()));
      AnyList ys = inner->xs;
      f = std::move(g);
      xs = std::move(ys);
      continue;
    }
    if (GenCode* gen = sole_pending<GenCode>(c))
      return producer(GenCode{gen->step, gen->seed, gen->limit, compose_out(f.fn(), gen->out)});
    return producer(MapCode{std::move(f), std::move(xs)});
  }
}

inline AnyList make_take(std::ptrdiff_t n, AnyList xs) {
  core::CellBase* c = xs.cell();
  if (GenCode* gen = sole_pending<GenCode>(c))
    return producer(GenCode{gen->step, gen->seed, take_limit(n, gen->limit), gen->out});
  if (n > 0) {
    if (MapCode* inner = sole_pending<MapCode>(c)) {
      FnSlot f = inner->f;
      AnyList ys = inner->xs;
      return make_map(std::move(f), make_take(n, std::move(ys)));
    }
  }
  return producer(TakeCode{n, std::move(xs)});
}

// A producer's code runs once: what it holds moves on to the next one.
inline void GenCode::operator()(core::Sink& s) {
  if (limit == 0) {
    core::detail::emit<AnyList>(s, ListRep());
    return;
  }
  CellRef next = step.defer(seed);
  CellRef head = out ? out.defer(seed) : std::move(seed);
  CellRef rest(new ProducerCell<GenCode>(GenCode{std::move(step), std::move(next), limit < 0 ? limit : limit - 1, std::move(out)}));
  core::detail::emit<AnyList>(s, ListRep(new ListNode(std::move(head), std::move(rest))));
}

inline void MapCode::operator()(core::Sink& s) {
  core::CellBase* c = xs.cell();
  if (c->use_count() == 1 && !c->done()) {
    // The source's producer may be ours alone by now.
    if (sole_pending<MapCode>(c) || sole_pending<GenCode>(c)) {
      // Moved: the source must be held by nothing else when it is looked at.
      core::detail::emit<AnyList>(s, make_map(std::move(f), std::move(xs)));
      return;
    }
  }
  const ListRep& r = xs.whnf();
  if (!r) {
    core::detail::emit<AnyList>(s, ListRep());
    return;
  }
  // f itself is demanded only with the element.
  CellRef head = f.defer(r->head);
  AnyList rest = make_map(std::move(f), AnyList(r->tail));
  core::detail::emit<AnyList>(s, ListRep(new ListNode(std::move(head), std::move(rest).take_cell())));
}

inline void TakeCode::operator()(core::Sink& s) {
  if (n <= 0) {
    core::detail::emit<AnyList>(s, ListRep());
    return;
  }
  core::CellBase* c = xs.cell();
  if (c->use_count() == 1 && !c->done()) {
    if (sole_pending<GenCode>(c) || sole_pending<MapCode>(c)) {
      core::detail::emit<AnyList>(s, make_take(n, std::move(xs)));
      return;
    }
  }
  const ListRep& r = xs.whnf();
  if (!r) {
    core::detail::emit<AnyList>(s, ListRep());
    return;
  }
  AnyList rest = make_take(n - 1, AnyList(r->tail));
  core::detail::emit<AnyList>(s, ListRep(new ListNode(r->head, std::move(rest).take_cell())));
}

}  // namespace detail

// x, f x, f (f x), ...  Each element is computed from the previous one.
template <class A>
List<A> iterate(Fn<A, A> f, Lazy<A> x) {
  return List<A>(
      detail::producer(detail::GenCode{detail::FnSlot(f.template retype<core::Any, core::Any>()), std::move(x).take_cell(), -1, {}})
          .take_cell());
}

// x, x, x, ...  Unfolded on demand rather than tied into a cycle, so a
// consumer that drops the head runs in constant memory.
template <class A>
List<A> repeat(Lazy<A> x) {
  return delay_list<A>(
      [x]() { return ListRep(new ListNode(x.cell_ref(), repeat(x).take_cell())); });
}

template <class A>
List<A> take(std::ptrdiff_t n, List<A> xs) {
  return List<A>(detail::make_take(n, detail::AnyList(std::move(xs).take_cell())).take_cell());
}

// The partial accessors.  Each result is deferred: the list is looked at,
// and an empty list (or a short one for index) fails, when it is demanded.
// The walks are loops that keep nothing behind them.

template <class A>
Lazy<A> head(List<A> xs) {
  return core::delay<A>([xs = std::move(xs)]() -> Lazy<A> {
    const ListRep& r = xs.whnf();
    if (!r) core::error(kHeadEmpty);
    return Lazy<A>(r->head);
  });
}

template <class A>
List<A> tail(List<A> xs) {
  return delay_list<A>([xs = std::move(xs)]() -> List<A> {
    const ListRep& r = xs.whnf();
    if (!r) core::error(kTailEmpty);
    return List<A>(r->tail);
  });
}

template <class A>
Lazy<A> last(List<A> xs) {
  return core::delay<A>([xs = std::move(xs)]() mutable -> Lazy<A> {
    List<A> cur = std::move(xs);
    if (cur.null()) core::error(kLastEmpty);
    for (;;) {
      List<A> next(cur.whnf()->tail);
      if (next.null()) return Lazy<A>(cur.whnf()->head);
      cur = std::move(next);
    }
  });
}

// init [x] = [];  init (x:xs) = x : init xs
template <class A>
List<A> init(List<A> xs) {
  return delay_list<A>([xs = std::move(xs)]() -> ListRep {
    const ListRep& r = xs.whnf();
    if (!r) core::error(kInitEmpty);
    List<A> rest(r->tail);
    if (rest.null()) return ListRep();
    return ListRep(new ListNode(r->head, init(std::move(rest)).take_cell()));
  });
}

// xs !! n
template <class A>
Lazy<A> index(List<A> xs, std::ptrdiff_t n) {
  return core::delay<A>([xs = std::move(xs), n]() mutable -> Lazy<A> {
    if (n < 0) core::error(kIndexNegative);
    List<A> cur = std::move(xs);
    for (std::ptrdiff_t i = n;; --i) {
      const ListRep& r = cur.whnf();
      if (!r) core::error(kIndexTooLarge);
      if (i == 0) return Lazy<A>(r->head);
      List<A> next(r->tail);
      cur = std::move(next);
    }
  });
}

// Strict left fold: a loop that forces the accumulator at every step and
// releases the spine behind it.
template <class B, class A, class G>
B foldl_strict(G g, B acc, List<A> xs) {
  for (;;) {
    const ListRep& r = xs.whnf();
    if (!r) return acc;
    acc = g(std::move(acc), core::view<A>(r->head.get()));
    List<A> next(r->tail);
    xs = std::move(next);
  }
}

template <class A>
std::ptrdiff_t length(List<A> xs) {
  std::ptrdiff_t n = 0;
  for (;;) {
    const ListRep& r = xs.whnf();
    if (!r) return n;
    ++n;
    List<A> next(r->tail);
    xs = std::move(next);
  }
}

template <class A, class B>
List<B> map(Fn<A, B> f, List<A> xs) {
  return List<B>(
      detail::make_map(detail::FnSlot(f.template retype<core::Any, core::Any>()), detail::AnyList(std::move(xs).take_cell()))
          .take_cell());
}

// xs ++ ys: lazy in both; ys is not looked at until xs is exhausted.
template <class A>
List<A> append(List<A> xs, List<A> ys) {
  return delay_list<A>([xs = std::move(xs), ys = std::move(ys)]() -> List<A> {
    const ListRep& r = xs.whnf();
    if (!r) return ys;
    return core::construct<List<A>>(
        ListRep(new ListNode(r->head, append(List<A>(r->tail), ys).take_cell())));
  });
}

// concatMap k xs: each k x is demanded only when the result reaches it.
// Runs of empty results are skipped by a loop.
template <class A, class B>
List<B> concat_map(Fn<A, List<B>> k, List<A> xs) {
  return delay_list<B>([k = std::move(k), xs = std::move(xs)]() -> List<B> {
    List<A> cur = xs;
    for (;;) {
      const ListRep& r = cur.whnf();
      if (!r) return List<B>();
      List<B> ys = k.call(Lazy<A>(r->head));
      List<A> rest(r->tail);
      if (!ys.null()) return append(std::move(ys), concat_map(k, std::move(rest)));
      cur = std::move(rest);
    }
  });
}

template <class A>
List<A> singleton(Lazy<A> a) {
  return List<A>::cons(std::move(a), List<A>());
}

// Walks two lists in step, a loop: `step(x, y)` sees each pair of element
// cells and returns a decision (an engaged optional) or nothing to go on;
// `end(x_ended, y_ended)` decides when either spine ends first.
template <class R, class A, class B, class Step, class End>
R walk_pair(List<A> xs, List<B> ys, Step step, End end) {
  for (;;) {
    const ListRep& rx = xs.whnf();
    const ListRep& ry = ys.whnf();
    if (!rx || !ry) return end(!rx, !ry);
    if (auto decided = step(Lazy<A>(rx->head), Lazy<B>(ry->head))) return *decided;
    List<A> nx(rx->tail);
    List<B> ny(ry->tail);
    xs = std::move(nx);
    ys = std::move(ny);
  }
}

}  // namespace Data::List
