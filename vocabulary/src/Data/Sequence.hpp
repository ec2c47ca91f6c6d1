// Finite sequences: Seq<A>, a persistent 2-3 finger tree annotated with
// sizes.
//
// Costs (n, n1, n2 the lengths involved):
//
//   empty, singleton, length, null        O(1)
//   cons (<|), snoc (|>)                   O(1) amortised, O(log n) worst case
//   viewl, viewr                           O(1) amortised, O(log n) worst case
//   append (><)                            O(log min(n1, n2))
//   fromList, toList, fmap (all of it)     O(n)
//
// The amortised bounds hold under persistent use: a sequence may be extended
// or taken apart any number of times, at any of its versions, and every
// version stays valid.  That works because the middle of a deep tree (the
// tree of 2-3 nodes one level down) is a shared cell evaluated at most once:
// the work an operation leaves for later is done once for every version that
// shares it.  Before an operation leaves new work in a middle cell it
// evaluates the work already pending there, so demanding a cell runs at most
// one pending step per level, and there are O(log n) levels: no operation
// recurses more than O(log n) frames, and none builds a chain of pending
// steps, whatever the order of operations.
//
// Seq is strict in its spine, like Haskell's Data.Sequence and unlike List:
// cons, snoc, append, the views and fmap demand their sequence arguments
// (their outermost constructor) when they are called and return an evaluated
// sequence.  Elements are never forced by the structure: a sequence of
// undefined elements has a length, and fmap f applies f to an element only
// when that element is demanded.  fromList returns at once and reads the
// list (its spine, not its elements) when the sequence is first demanded.
//
// Views: viewl s is EmptyL or x :< rest, viewr s is EmptyR or rest :> x
// (ViewL<A> / ViewR<A>, built also by EmptyL(), ConsL(x, rest), EmptyR(),
// SnocR(rest, x)).  Each view has Functor, Foldable, Traversable (effects
// left to right), Eq and Show (`1 :< fromList [2,3]`, `fromList [1,2] :> 3`)
// instances, written once for both at the end of this file.
// for_each_while(s, g) reads the elements in order in a loop that allocates
// nothing.
//
// Instances: Functor, Foldable (length and null in O(1)), Traversable, and
// Eq, Ord, Show for element types that have them; a sequence shows as
// `fromList [1,2,3]`.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "Control/Applicative.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Foldable.hpp"
#include "Data/Functor.hpp"
#include "Data/List.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Ord.hpp"
#include "Data/Traversable.hpp"
#include "Text/Show.hpp"

namespace Data::Sequence {

using core::CellRef;
using core::Fn;
using core::Lazy;
using Data::List::List;

namespace detail {

// An entry of a tree at some level: at level 0 an element's cell, above it a
// Node of entries one level down.
using Item = core::Ref<const core::RcObject>;

struct Node final : core::RcObject {
  Node(std::size_t s, Item a, Item b) : size(s), n(2), items{std::move(a), std::move(b), Item()} {}
  Node(std::size_t s, Item a, Item b, Item c)
      : size(s), n(3), items{std::move(a), std::move(b), std::move(c)} {}
  void destroy() const noexcept override { core::destroy_as(this); }
  std::size_t size;  // elements below this node
  unsigned char n;
  Item items[3];
};

inline const Node& as_node(const Item& x) { return *static_cast<const Node*>(x.get()); }
inline core::CellBase* as_cell(const Item& x) {
  return static_cast<core::CellBase*>(const_cast<core::RcObject*>(x.get()));
}
inline std::size_t item_size(int level, const Item& x) { return level == 0 ? 1 : as_node(x).size; }

// One to four entries at the end of a deep tree (up to 12 while appending).
template <int N>
struct Items {
  unsigned char n = 0;
  Item items[N];
  void push(Item x) { items[n++] = std::move(x); }
  const Item& front() const { return items[0]; }
  const Item& back() const { return items[n - 1]; }
};
using Digit = Items<4>;

// The Repr of Seq<A> and of every middle cell.
struct Tree {
  enum class Kind : unsigned char { Empty, Single, Deep };
  Kind kind = Kind::Empty;
  std::size_t size = 0;  // elements in the whole tree
  Digit pr;              // Single: its one entry is pr.items[0]
  CellRef mid;           // Deep: payload a Tree of Nodes, one level down
  Digit sf;
};

// A middle cell viewed as a data value, for delay / construct.
class Deeper : public core::Data<Tree> {
 public:
  using Data::Data;
};

inline const Tree& tree_of(const CellRef& c) { return *static_cast<const Tree*>(c->force()); }

inline CellRef empty_cell() {
  return core::constant_cell<Tree>(Tree{});
}

inline Tree single(Item x, std::size_t size) {
  Tree t;
  t.kind = Tree::Kind::Single;
  t.size = size;
  t.pr.push(std::move(x));
  return t;
}

inline Tree deep(Digit pr, CellRef mid, Digit sf, std::size_t size) {
  Tree t;
  t.kind = Tree::Kind::Deep;
  t.size = size;
  t.pr = std::move(pr);
  t.mid = std::move(mid);
  t.sf = std::move(sf);
  return t;
}

inline Digit digit(Item a) {
  Digit d;
  d.push(std::move(a));
  return d;
}
inline Digit digit(Item a, Item b) {
  Digit d;
  d.push(std::move(a));
  d.push(std::move(b));
  return d;
}

inline Item node2(int level, Item a, Item b) {
  std::size_t s = item_size(level, a) + item_size(level, b);
  return Item(new Node(s, std::move(a), std::move(b)));
}
inline Item node3(int level, Item a, Item b, Item c) {
  std::size_t s = item_size(level, a) + item_size(level, b) + item_size(level, c);
  return Item(new Node(s, std::move(a), std::move(b), std::move(c)));
}

inline Digit node_digit(const Node& n) {
  Digit d;
  for (unsigned char i = 0; i < n.n; ++i) d.push(n.items[i]);
  return d;
}

// A tree of the entries of a digit (an empty middle).
inline Tree digit_tree(const Digit& d, std::size_t size) {
  const Item* x = d.items;
  switch (d.n) {
    case 1: return single(x[0], size);
    case 2: return deep(digit(x[0]), empty_cell(), digit(x[1]), size);
    case 3: return deep(digit(x[0], x[1]), empty_cell(), digit(x[2]), size);
    default: return deep(digit(x[0], x[1]), empty_cell(), digit(x[2], x[3]), size);
  }
}

Tree cons_tree(int level, Item a, const Tree& t);
Tree snoc_tree(int level, const Tree& t, Item a);
Tree tail_tree(int level, const Tree& t);
Tree init_tree(int level, const Tree& t);

// Work left in a middle cell.  The middle's own pending work is done first,
// so a cell never waits on another pending cell of its level.
inline CellRef later_cons(int level, Item x, const CellRef& m) {
  m->force();
  return core::delay<Deeper>([level, x = std::move(x), m]() { return cons_tree(level, x, tree_of(m)); })
      .take_cell();
}
inline CellRef later_snoc(int level, const CellRef& m, Item x) {
  m->force();
  return core::delay<Deeper>([level, m, x = std::move(x)]() { return snoc_tree(level, tree_of(m), x); })
      .take_cell();
}
inline CellRef later_tail(int level, const CellRef& m) {
  m->force();
  return core::delay<Deeper>([level, m]() { return tail_tree(level, tree_of(m)); }).take_cell();
}
inline CellRef later_init(int level, const CellRef& m) {
  m->force();
  return core::delay<Deeper>([level, m]() { return init_tree(level, tree_of(m)); }).take_cell();
}

// a <| t, for a tree of level-`level` entries.
inline Tree cons_tree(int level, Item a, const Tree& t) {
  const std::size_t size = t.size + item_size(level, a);
  switch (t.kind) {
    case Tree::Kind::Empty:
      return single(std::move(a), size);
    case Tree::Kind::Single:
      return deep(digit(std::move(a)), empty_cell(), t.pr, size);
    case Tree::Kind::Deep:
      break;
  }
  if (t.pr.n < 4) {
    Digit pr;
    pr.push(std::move(a));
    for (unsigned char i = 0; i < t.pr.n; ++i) pr.push(t.pr.items[i]);
    return deep(std::move(pr), t.mid, t.sf, size);
  }
  // a <| Four b c d e = Two a b, with Node3 c d e pushed into the middle
  const Item* x = t.pr.items;
  Item node = node3(level, x[1], x[2], x[3]);
  return deep(digit(std::move(a), x[0]), later_cons(level + 1, std::move(node), t.mid), t.sf, size);
}

// t |> a
inline Tree snoc_tree(int level, const Tree& t, Item a) {
  const std::size_t size = t.size + item_size(level, a);
  switch (t.kind) {
    case Tree::Kind::Empty:
      return single(std::move(a), size);
    case Tree::Kind::Single:
      return deep(t.pr, empty_cell(), digit(std::move(a)), size);
    case Tree::Kind::Deep:
      break;
  }
  if (t.sf.n < 4) {
    Digit sf = t.sf;
    sf.push(std::move(a));
    return deep(t.pr, t.mid, std::move(sf), size);
  }
  // Four b c d e |> a = Two e a, with Node3 b c d pushed into the middle
  const Item* x = t.sf.items;
  Item node = node3(level, x[0], x[1], x[2]);
  return deep(t.pr, later_snoc(level + 1, t.mid, std::move(node)), digit(x[3], std::move(a)), size);
}

// The first / last entry of a non-empty tree.
inline const Item& front(const Tree& t) { return t.pr.front(); }
inline const Item& back(const Tree& t) {
  return t.kind == Tree::Kind::Single ? t.pr.front() : t.sf.back();
}

// A non-empty tree without its first entry.
inline Tree tail_tree(int level, const Tree& t) {
  const std::size_t size = t.size - item_size(level, front(t));
  if (t.kind == Tree::Kind::Single) return Tree{};
  if (t.pr.n > 1) {
    Digit pr;
    for (unsigned char i = 1; i < t.pr.n; ++i) pr.push(t.pr.items[i]);
    return deep(std::move(pr), t.mid, t.sf, size);
  }
  const Tree& m = tree_of(t.mid);
  if (m.kind == Tree::Kind::Empty) return digit_tree(t.sf, size);
  return deep(node_digit(as_node(front(m))), later_tail(level + 1, t.mid), t.sf, size);
}

// A non-empty tree without its last entry.
inline Tree init_tree(int level, const Tree& t) {
  const std::size_t size = t.size - item_size(level, back(t));
  if (t.kind == Tree::Kind::Single) return Tree{};
  if (t.sf.n > 1) {
    Digit sf;
    for (unsigned char i = 0; i + 1 < t.sf.n; ++i) sf.push(t.sf.items[i]);
    return deep(t.pr, t.mid, std::move(sf), size);
  }
  const Tree& m = tree_of(t.mid);
  if (m.kind == Tree::Kind::Empty) return digit_tree(t.pr, size);
  return deep(t.pr, later_init(level + 1, t.mid), node_digit(as_node(back(m))), size);
}

// Groups 2..12 entries of one level into nodes of the next.
inline Items<4> nodes(int level, const Items<12>& xs) {
  Items<4> out;
  const Item* x = xs.items;
  int rest = xs.n;
  while (rest > 0) {
    if (rest == 2 || rest == 4) {
      out.push(node2(level, x[0], x[1]));
      x += 2;
      rest -= 2;
    } else {
      out.push(node3(level, x[0], x[1], x[2]));
      x += 3;
      rest -= 3;
    }
  }
  return out;
}

// a >< ts >< b, ts being 0..4 entries between the two trees.  Recurses once
// per level both trees have: O(log min(|a|, |b|)).
inline Tree app3(int level, const Tree& a, const Items<4>& ts, const Tree& b) {
  using K = Tree::Kind;
  if (a.kind == K::Empty || b.kind == K::Empty || a.kind == K::Single || b.kind == K::Single) {
    if (a.kind == K::Empty || a.kind == K::Single) {
      Tree t = b;
      for (int i = ts.n; i-- > 0;) t = cons_tree(level, ts.items[i], t);
      return a.kind == K::Single ? cons_tree(level, a.pr.front(), t) : t;
    }
    Tree t = a;
    for (int i = 0; i < ts.n; ++i) t = snoc_tree(level, t, ts.items[i]);
    return b.kind == K::Single ? snoc_tree(level, t, b.pr.front()) : t;
  }
  std::size_t size = a.size + b.size;
  Items<12> between;
  for (unsigned char i = 0; i < a.sf.n; ++i) between.push(a.sf.items[i]);
  for (unsigned char i = 0; i < ts.n; ++i) {
    size += item_size(level, ts.items[i]);
    between.push(ts.items[i]);
  }
  for (unsigned char i = 0; i < b.pr.n; ++i) between.push(b.pr.items[i]);
  Tree m = app3(level + 1, tree_of(a.mid), nodes(level, between), tree_of(b.mid));
  return deep(a.pr, core::construct<Deeper>(std::move(m)).take_cell(), b.sf, size);
}

// fmap: each element becomes a pending application of f; each middle is
// mapped when it is demanded.
inline Item map_item(int level, const core::FnRef& f, const Item& x) {
  if (level == 0) return Item(f->defer(as_cell(x)));
  const Node& n = as_node(x);
  if (n.n == 2) return Item(new Node(n.size, map_item(level - 1, f, n.items[0]), map_item(level - 1, f, n.items[1])));
  return Item(new Node(n.size, map_item(level - 1, f, n.items[0]), map_item(level - 1, f, n.items[1]),
                       map_item(level - 1, f, n.items[2])));
}

inline Digit map_digit(int level, const core::FnRef& f, const Digit& d) {
  Digit out;
  for (unsigned char i = 0; i < d.n; ++i) out.push(map_item(level, f, d.items[i]));
  return out;
}

inline Tree map_tree(int level, const core::FnRef& f, const Tree& t) {
  switch (t.kind) {
    case Tree::Kind::Empty:
      return Tree{};
    case Tree::Kind::Single:
      return single(map_item(level, f, t.pr.front()), t.size);
    case Tree::Kind::Deep:
      break;
  }
  t.mid->force();
  CellRef mid = core::delay<Deeper>([level, f, m = t.mid]() { return map_tree(level + 1, f, tree_of(m)); })
                    .take_cell();
  return deep(map_digit(level, f, t.pr), std::move(mid), map_digit(level, f, t.sf), t.size);
}

// Calls g(cell) on the elements from the left while it returns true;
// returns whether every element was visited.  Nothing is allocated; the
// recursion is one frame per level of the tree and per level of a node,
// O(log n) deep.
template <class G>
bool each_item(int level, const Item& x, G& g) {
  if (level == 0) return g(as_cell(x));
  const Node& n = as_node(x);
  for (unsigned char i = 0; i < n.n; ++i)
    if (!each_item(level - 1, n.items[i], g)) return false;
  return true;
}

template <class G>
bool each_digit(int level, const Digit& d, G& g) {
  for (unsigned char i = 0; i < d.n; ++i)
    if (!each_item(level, d.items[i], g)) return false;
  return true;
}

template <class G>
bool each(int level, const Tree& t, G& g) {
  switch (t.kind) {
    case Tree::Kind::Empty:
      return true;
    case Tree::Kind::Single:
      return each_item(level, t.pr.front(), g);
    case Tree::Kind::Deep:
      break;
  }
  return each_digit(level, t.pr, g) && each(level + 1, tree_of(t.mid), g) && each_digit(level, t.sf, g);
}

}  // namespace detail

struct SeqF;

// A handle to a cell holding the tree (the element type is phantom).
template <class A>
class Seq : public core::Data<detail::Tree> {
 public:
  using tag = SeqF;
  using elem = A;
  using Data::Data;

  // The empty sequence.
  Seq() : Data(detail::empty_cell()) {}

  // Forces the sequence.
  std::size_t size() const { return whnf().size; }
  bool null() const { return whnf().kind == detail::Tree::Kind::Empty; }
};

struct SeqF {
  template <class A>
  using apply = Seq<A>;
};

// ---------------------------------------------------------------------------
// Views

// The Repr of both views: elem is null for EmptyL / EmptyR.
struct ViewRep {
  CellRef elem;
  CellRef rest;  // payload: a Tree
};

struct ViewLF;
struct ViewRF;

// EmptyL, or x :< rest.
template <class A>
class ViewL : public core::Data<ViewRep> {
 public:
  using tag = ViewLF;
  using elem = A;
  using Data::Data;

  static ViewL emptyL() { return core::construct<ViewL>(ViewRep{}); }
  static ViewL cons(Lazy<A> x, Seq<A> rest) {
    return core::construct<ViewL>(ViewRep{std::move(x).take_cell(), std::move(rest).take_cell()});
  }

  bool isEmpty() const { return !whnf().elem; }
  // x and rest of x :< rest; both fail on EmptyL.
  Lazy<A> head() const { return Lazy<A>(field().elem); }
  Seq<A> rest() const { return Seq<A>(field().rest); }

 private:
  const ViewRep& field() const {
    const ViewRep& r = whnf();
    if (!r.elem) core::error("Data.Sequence.ViewL: EmptyL has no element");
    return r;
  }
};

// EmptyR, or rest :> x.
template <class A>
class ViewR : public core::Data<ViewRep> {
 public:
  using tag = ViewRF;
  using elem = A;
  using Data::Data;

  static ViewR emptyR() { return core::construct<ViewR>(ViewRep{}); }
  static ViewR snoc(Seq<A> rest, Lazy<A> x) {
    return core::construct<ViewR>(ViewRep{std::move(x).take_cell(), std::move(rest).take_cell()});
  }

  bool isEmpty() const { return !whnf().elem; }
  // rest and x of rest :> x; both fail on EmptyR.
  Seq<A> rest() const { return Seq<A>(field().rest); }
  Lazy<A> last() const { return Lazy<A>(field().elem); }

 private:
  const ViewRep& field() const {
    const ViewRep& r = whnf();
    if (!r.elem) core::error("Data.Sequence.ViewR: EmptyR has no element");
    return r;
  }
};

// The views' tags; `left` tells the side the element is on.
struct ViewLF {
  static constexpr bool left = true;
  template <class A>
  using apply = ViewL<A>;
};
struct ViewRF {
  static constexpr bool left = false;
  template <class A>
  using apply = ViewR<A>;
};

template <class F>
concept ViewTag = std::is_same_v<F, ViewLF> || std::is_same_v<F, ViewRF>;

// The constructors: EmptyL, x :< rest (ConsL), EmptyR, rest :> x (SnocR).
template <class A>
ViewL<A> EmptyL() {
  return ViewL<A>::emptyL();
}
template <class A>
ViewL<A> ConsL(Lazy<std::type_identity_t<A>> x, Seq<A> rest) {
  return ViewL<A>::cons(std::move(x), std::move(rest));
}
template <class A>
ViewR<A> EmptyR() {
  return ViewR<A>::emptyR();
}
template <class A>
ViewR<A> SnocR(Seq<A> rest, Lazy<std::type_identity_t<A>> x) {
  return ViewR<A>::snoc(std::move(rest), std::move(x));
}

// ---------------------------------------------------------------------------
// Construction and views

template <class A>
Seq<A> empty() {
  return Seq<A>();
}

template <class A>
Seq<A> singleton(Lazy<A> x) {
  return core::construct<Seq<A>>(detail::single(detail::Item(std::move(x).take_cell()), 1));
}

// x <| s
template <class A>
Seq<A> cons(Lazy<A> x, const Seq<A>& s) {
  return core::construct<Seq<A>>(detail::cons_tree(0, detail::Item(std::move(x).take_cell()), s.whnf()));
}

// s |> x
template <class A>
Seq<A> snoc(const Seq<A>& s, Lazy<A> x) {
  return core::construct<Seq<A>>(detail::snoc_tree(0, s.whnf(), detail::Item(std::move(x).take_cell())));
}

// s >< t
template <class A>
Seq<A> append(const Seq<A>& s, const Seq<A>& t) {
  const detail::Tree& a = s.whnf();
  const detail::Tree& b = t.whnf();
  if (a.kind == detail::Tree::Kind::Empty) return t;
  if (b.kind == detail::Tree::Kind::Empty) return s;
  return core::construct<Seq<A>>(detail::app3(0, a, detail::Items<4>{}, b));
}

template <class A>
ViewL<A> viewl(const Seq<A>& s) {
  const detail::Tree& t = s.whnf();
  if (t.kind == detail::Tree::Kind::Empty) return ViewL<A>::emptyL();
  return ViewL<A>::cons(Lazy<A>(CellRef(detail::as_cell(detail::front(t)))),
                        core::construct<Seq<A>>(detail::tail_tree(0, t)));
}

template <class A>
ViewR<A> viewr(const Seq<A>& s) {
  const detail::Tree& t = s.whnf();
  if (t.kind == detail::Tree::Kind::Empty) return ViewR<A>::emptyR();
  return ViewR<A>::snoc(core::construct<Seq<A>>(detail::init_tree(0, t)),
                        Lazy<A>(CellRef(detail::as_cell(detail::back(t)))));
}

template <class A>
std::size_t length(const Seq<A>& s) {
  return s.size();
}

template <class A>
bool null(const Seq<A>& s) {
  return s.null();
}

// The list's elements in order; the spine is read when the sequence is
// demanded.
template <class A>
Seq<A> fromList(List<A> xs) {
  return core::delay<Seq<A>>([xs = std::move(xs)]() {
    detail::Tree t;
    List<A> cur = xs;
    for (;;) {
      const Data::List::ListRep& r = cur.whnf();
      if (!r) return t;
      t = detail::snoc_tree(0, t, detail::Item(r->head));
      List<A> next(r->tail);
      cur = std::move(next);
    }
  });
}

// The elements in order, as a lazy list: one left view per list cell.
template <class A>
List<A> toList(Seq<A> s) {
  return Data::List::delay_list<A>([s = std::move(s)]() -> Data::List::ListRep {
    const detail::Tree& t = s.whnf();
    if (t.kind == detail::Tree::Kind::Empty) return {};
    Seq<A> rest = core::construct<Seq<A>>(detail::tail_tree(0, t));
    return Data::List::ListRep(
        new Data::List::ListNode(CellRef(detail::as_cell(detail::front(t))), toList(std::move(rest)).take_cell()));
  });
}

// Calls g on the elements (each a Lazy<A>, not forced) from the left while g
// returns true; returns whether it reached the end.  A loop that allocates
// nothing: the cheap way to read a sequence in order once.
template <class A, class G>
  requires std::is_invocable_r_v<bool, G&, Lazy<A>>
bool for_each_while(const Seq<A>& s, G g) {
  auto visit = [&g](core::CellBase* c) -> bool { return g(Lazy<A>(CellRef(c))); };
  return detail::each(0, s.whnf(), visit);
}

}  // namespace Data::Sequence

// ---------------------------------------------------------------------------
// Instances

template <>
struct Data::Functor::Functor<Data::Sequence::SeqF> : FunctorDefaults<Data::Sequence::SeqF> {
  template <class A, class B>
  static Data::Sequence::Seq<B> fmap(Fn<A, B> f, const Data::Sequence::Seq<A>& s) {
    return core::construct<Data::Sequence::Seq<B>>(Data::Sequence::detail::map_tree(0, f.base(), s.whnf()));
  }
};

// foldr and foldl walk the elements through toList, foldl' in a loop over
// the tree; length and null read the tree's size.
template <>
struct Data::Foldable::Foldable<Data::Sequence::SeqF> : FoldableDefaults<Data::Sequence::SeqF> {
  template <class A>
  using Seq = Data::Sequence::Seq<A>;

  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, Seq<A> s) {
    return Foldable<Data::List::ListF>::foldr(std::move(f), std::move(z), Data::Sequence::toList(std::move(s)));
  }
  template <class A, class B>
  static Lazy<B> foldl(Fn<B, Fn<A, B>> f, Lazy<B> z, Seq<A> s) {
    return Foldable<Data::List::ListF>::foldl(std::move(f), std::move(z), Data::Sequence::toList(std::move(s)));
  }
  // A loop over the elements, forcing the accumulator at every step.
  template <class A, class B>
  static Lazy<B> foldlStrict(Fn<B, Fn<A, B>> f, Lazy<B> z, Seq<A> s) {
    return core::delay<B>([f = std::move(f), z = std::move(z), s = std::move(s)]() {
      Lazy<B> acc = z;
      acc.force();
      Data::Sequence::for_each_while(s, [&](Lazy<A> x) {
        Lazy<B> next = f.call(acc).force().call(std::move(x));
        next.force();
        acc = std::move(next);
        return true;
      });
      return acc;
    });
  }
  template <class A>
  static List<A> toList(Seq<A> s) {
    return Data::Sequence::toList(std::move(s));
  }
  template <class A>
  static bool null(const Seq<A>& s) {
    return s.null();
  }
  template <class A>
  static std::ptrdiff_t length(const Seq<A>& s) {
    return static_cast<std::ptrdiff_t>(s.size());
  }
};

// traverse f = fmap fromList . traverse f . toList: the effects run left to
// right.
template <>
struct Data::Traversable::Traversable<Data::Sequence::SeqF> : TraversableDefaults<Data::Sequence::SeqF> {
  template <class G, class A, class GB>
  static App<G, Data::Sequence::Seq<ElemOf<GB>>> traverse(Fn<A, GB> f, Data::Sequence::Seq<A> s) {
    using B = ElemOf<GB>;
    auto xs = Traversable<Data::List::ListF>::traverse<G>(std::move(f), Data::Sequence::toList(std::move(s)));
    return Functor<G>::fmap(
        Fn<Data::List::List<B>, Data::Sequence::Seq<B>>([](const Data::List::List<B>& ys) {
          return Data::Sequence::fromList(ys);
        }),
        std::move(xs));
  }
};

// Equal lengths, then the elements pairwise from the left.
template <class A>
  requires Data::Eq::IsEq<A>
struct Data::Eq::Eq<Data::Sequence::Seq<A>> : EqDefaults<Data::Sequence::Seq<A>> {
  static bool eq(const Data::Sequence::Seq<A>& xs, const Data::Sequence::Seq<A>& ys) {
    if (xs.size() != ys.size()) return false;
    return detail::lists_equal_by(
        [](const Lazy<A>& x, const Lazy<A>& y) { return Eq<A>::eq(x.force(), y.force()); },
        Data::Sequence::toList(xs), Data::Sequence::toList(ys));
  }
};

// Lexicographic.
template <class A>
  requires Data::Ord::IsOrd<A>
struct Data::Ord::Ord<Data::Sequence::Seq<A>> : OrdDefaults<Data::Sequence::Seq<A>> {
  static Ordering compare(const Data::Sequence::Seq<A>& xs, const Data::Sequence::Seq<A>& ys) {
    return detail::compare_lists_by(
        [](const Lazy<A>& x, const Lazy<A>& y) { return Ord<A>::compare(x.force(), y.force()); },
        Data::Sequence::toList(xs), Data::Sequence::toList(ys));
  }
};

// showsPrec d s = showParen (d > 10) (showString "fromList " . shows (toList s))
template <class A>
  requires Text::Show::IsShow<A>
struct Text::Show::Show<Data::Sequence::Seq<A>> : ShowDefaults<Data::Sequence::Seq<A>> {
  static void showsPrec(int d, const Data::Sequence::Seq<A>& s, std::string& out) {
    showParen(d > kAppPrec, out, [&](std::string& o) {
      o.append("fromList ");
      Show<List<A>>::showsPrec(0, Data::Sequence::toList(s), o);
    });
  }
};

// ---------------------------------------------------------------------------
// Instances of the views (both at once: F is ViewLF or ViewRF).  Each
// operation looks at its view when its result is demanded; the element is
// never forced by the structure.

namespace Data::Sequence::detail {

// The view's entries as a list: x then rest's elements (left), or rest's
// elements then x (right).
template <class F, class A>
List<A> view_list(const core::App<F, A>& v) {
  const ViewRep& r = v.whnf();
  if (!r.elem) return List<A>();
  List<A> rest = toList(Seq<A>(r.rest));
  if constexpr (F::left) return List<A>::cons(Lazy<A>(r.elem), std::move(rest));
  else return Data::List::append(std::move(rest), Data::List::singleton(Lazy<A>(r.elem)));
}

}  // namespace Data::Sequence::detail

namespace Data::Sequence::detail {

using core::App;
using core::ElemOf;
using core::Fn;
using Data::List::List;

template <class F>
struct ViewFunctor : Data::Functor::FunctorDefaults<F> {
  // fmap f EmptyL = EmptyL;  fmap f (x :< s) = f x :< fmap f s  (and on the right)
  template <class A, class B>
  static App<F, B> fmap(Fn<A, B> f, App<F, A> v) {
    return core::delay<App<F, B>>([f = std::move(f), v = std::move(v)]() -> Data::Sequence::ViewRep {
      const Data::Sequence::ViewRep& r = v.whnf();
      if (!r.elem) return {};
      Data::Sequence::Seq<B> rest = Data::Functor::Functor<Data::Sequence::SeqF>::fmap(f, Data::Sequence::Seq<A>(r.rest));
      return {f.defer(Lazy<A>(r.elem)).take_cell(), std::move(rest).take_cell()};
    });
  }
};

// The entries in order (the element first on the left, last on the right);
// length and null read the sequence's size.
template <class F>
struct ViewFoldable : Data::Foldable::FoldableDefaults<F> {
  template <class A, class B>
  static Lazy<B> foldr(Fn<A, Fn<B, B>> f, Lazy<B> z, App<F, A> v) {
    return core::delay<B>([f = std::move(f), z = std::move(z), v = std::move(v)]() {
      return Data::Foldable::Foldable<Data::List::ListF>::foldr(f, z, view_list<F, A>(v));
    });
  }
  template <class A>
  static List<A> toList(const App<F, A>& v) {
    return Data::List::delay_list<A>([v]() { return view_list<F, A>(v); });
  }
  template <class A>
  static bool null(const App<F, A>& v) {
    return v.isEmpty();
  }
  template <class A>
  static std::ptrdiff_t length(const App<F, A>& v) {
    const Data::Sequence::ViewRep& r = v.whnf();
    return r.elem ? 1 + static_cast<std::ptrdiff_t>(Data::Sequence::Seq<A>(r.rest).size()) : 0;
  }
};

// traverse f (x :< s) = liftA2 (:<) (f x) (traverse f s);
// traverse f (s :> x) = liftA2 (:>) (traverse f s) (f x): effects left to right.
template <class F>
struct ViewTraversable : Data::Traversable::TraversableDefaults<F> {
  template <class G, class A, class GB>
  static App<G, App<F, ElemOf<GB>>> traverse(Fn<A, GB> f, App<F, A> v) {
    using B = ElemOf<GB>;
    using R = App<G, App<F, B>>;
    using S = Data::Sequence::Seq<B>;
    return Data::Traversable::detail::deferred<R>([f = std::move(f), v = std::move(v)]() -> R {
      const Data::Sequence::ViewRep& r = v.whnf();
      if (!r.elem) return Control::Applicative::Applicative<G>::pure(Lazy<App<F, B>>(core::construct<App<F, B>>({})));
      GB x = f.call(Lazy<A>(r.elem));
      App<G, S> rest = Data::Traversable::Traversable<Data::Sequence::SeqF>::template traverse<G>(f, Data::Sequence::Seq<A>(r.rest));
      auto make = [](Lazy<B> e, Lazy<S> s) {
        return core::construct<App<F, B>>({std::move(e).take_cell(), std::move(s).take_cell()});
      };
      if constexpr (F::left)
        return Control::Applicative::Applicative<G>::liftA2(core::fn2<B, S, App<F, B>>(make), std::move(x), std::move(rest));
      else
        return Control::Applicative::Applicative<G>::liftA2(
            core::fn2<S, B, App<F, B>>([make](Lazy<S> s, Lazy<B> e) { return make(std::move(e), std::move(s)); }),
            std::move(rest), std::move(x));
    });
  }
};

}  // namespace Data::Sequence::detail

template <>
struct Data::Functor::Functor<Data::Sequence::ViewLF> : Data::Sequence::detail::ViewFunctor<Data::Sequence::ViewLF> {};
template <>
struct Data::Functor::Functor<Data::Sequence::ViewRF> : Data::Sequence::detail::ViewFunctor<Data::Sequence::ViewRF> {};
template <>
struct Data::Foldable::Foldable<Data::Sequence::ViewLF> : Data::Sequence::detail::ViewFoldable<Data::Sequence::ViewLF> {};
template <>
struct Data::Foldable::Foldable<Data::Sequence::ViewRF> : Data::Sequence::detail::ViewFoldable<Data::Sequence::ViewRF> {};
template <>
struct Data::Traversable::Traversable<Data::Sequence::ViewLF>
    : Data::Sequence::detail::ViewTraversable<Data::Sequence::ViewLF> {};
template <>
struct Data::Traversable::Traversable<Data::Sequence::ViewRF>
    : Data::Sequence::detail::ViewTraversable<Data::Sequence::ViewRF> {};

namespace Data::Sequence::detail {

// Both empty, or equal elements and equal sequences.
template <class V>
bool views_equal(const V& x, const V& y) {
  using A = core::ElemOf<V>;
  const ViewRep& r = x.whnf();
  const ViewRep& s = y.whnf();
  if (!r.elem || !s.elem) return !r.elem && !s.elem;
  return Data::Eq::Eq<A>::eq(core::view<A>(r.elem.get()), core::view<A>(s.elem.get())) &&
         Data::Eq::Eq<Seq<A>>::eq(Seq<A>(r.rest), Seq<A>(s.rest));
}

// EmptyL, `x :< fromList [...]`; EmptyR, `fromList [...] :> x`: the
// constructors are infix at precedence 5, both sides shown at 6.
template <class V>
void show_view(int d, const V& v, std::string& out) {
  using A = core::ElemOf<V>;
  using Text::Show::Show;
  constexpr bool left = core::TagOf<V>::left;
  const ViewRep& r = v.whnf();
  if (!r.elem) {
    out.append(left ? "EmptyL" : "EmptyR");
    return;
  }
  Text::Show::showParen(d > 5, out, [&](std::string& o) {
    if (left) {
      Show<A>::showsPrec(6, core::view<A>(r.elem.get()), o);
      o.append(" :< ");
      Show<Seq<A>>::showsPrec(6, Seq<A>(r.rest), o);
    } else {
      Show<Seq<A>>::showsPrec(6, Seq<A>(r.rest), o);
      o.append(" :> ");
      Show<A>::showsPrec(6, core::view<A>(r.elem.get()), o);
    }
  });
}

}  // namespace Data::Sequence::detail

template <class A>
  requires Data::Eq::IsEq<A>
struct Data::Eq::Eq<Data::Sequence::ViewL<A>> : EqDefaults<Data::Sequence::ViewL<A>> {
  static bool eq(const Data::Sequence::ViewL<A>& x, const Data::Sequence::ViewL<A>& y) {
    return Data::Sequence::detail::views_equal(x, y);
  }
};
template <class A>
  requires Data::Eq::IsEq<A>
struct Data::Eq::Eq<Data::Sequence::ViewR<A>> : EqDefaults<Data::Sequence::ViewR<A>> {
  static bool eq(const Data::Sequence::ViewR<A>& x, const Data::Sequence::ViewR<A>& y) {
    return Data::Sequence::detail::views_equal(x, y);
  }
};

template <class A>
  requires Text::Show::IsShow<A>
struct Text::Show::Show<Data::Sequence::ViewL<A>> : ShowDefaults<Data::Sequence::ViewL<A>> {
  static void showsPrec(int d, const Data::Sequence::ViewL<A>& v, std::string& out) {
    Data::Sequence::detail::show_view(d, v, out);
  }
};
template <class A>
  requires Text::Show::IsShow<A>
struct Text::Show::Show<Data::Sequence::ViewR<A>> : ShowDefaults<Data::Sequence::ViewR<A>> {
  static void showsPrec(int d, const Data::Sequence::ViewR<A>& v, std::string& out) {
    Data::Sequence::detail::show_view(d, v, out);
  }
};
