// Left-nested binds, plain and through Codensity.
//
// BM_TreePlain/n, BM_TreeImproved/n: a tree monad (Leaf a | Node l r, bind
// substitutes leaves, children lazy) and a class of tree-like monads that
// offer node.  fullTree n is built by n - 1 left-nested binds,
//   fullTree 1 = return 1
//   fullTree n = fullTree (n-1) >>= \i -> node (return (n-1-i)) (return (i+1))
// and walked along one path, left and right alternately, to a leaf
// (zigzag).  Plain: in the tree monad, where each bind re-walks what the
// binds before it built, so the walk costs O(n^2).  Improved: in Codensity
// over the tree monad, lowered once: O(n).
//
// BM_FreePlain/n, BM_FreeImproved/n: the same program against MonadFree,
// over the free monad of a two-way branching functor (Bin b b), plain and
// through improve.
//
// BM_TeletypePlain/n, BM_TeletypeImproved/n: a free monad over GetChar and
// PutChar, run purely over an input of n letters and a space: read
// characters until the space, then echo them reversed.  Reading is
//   go = getChar >>= \c -> if c == ' ' then return [] else go >>= \cs -> return (c : cs)
// whose binds nest to the left as deep as the input is long.  The plain
// row runs at 10,000 characters only: at 100,000 its quadratic cost is
// about a hundred times that.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "Control/Monad/Codensity.hpp"
#include "Control/Monad/Free.hpp"
#include "Core/Fn.hpp"
#include "Data/List.hpp"

using core::Any;
using core::App;
using core::CellRef;
using core::Fn;
using core::Lazy;
namespace Cod = Control::Monad::Codensity;

// ---------------------------------------------------------------------------
// The tree monad

struct TreeF;
struct TreeRep {
  CellRef left;   // Leaf: the value
  CellRef right;  // Node only
  bool node;
};
template <class A>
class Tree : public core::Data<TreeRep> {
 public:
  using tag = TreeF;
  using elem = A;
  using Data::Data;
  static Tree leaf(Lazy<A> a) { return core::construct<Tree>(TreeRep{std::move(a).take_cell(), {}, false}); }
  static Tree node(Tree l, Tree r) {
    return core::construct<Tree>(TreeRep{std::move(l).take_cell(), std::move(r).take_cell(), true});
  }
};
struct TreeF {
  template <class A>
  using apply = Tree<A>;
};

// Leaf a >>= k = k a;  Node l r >>= k = Node (l >>= k) (r >>= k), children lazy
template <class A, class B>
Tree<B> tree_bind(Tree<A> t, Fn<A, Tree<B>> k) {
  return Tree<B>(core::delay<Tree<B>>([t = std::move(t), k = std::move(k)]() -> Tree<B> {
    const TreeRep& r = t.whnf();
    if (!r.node) return Tree<B>(k.call(Lazy<A>(r.left)));
    return Tree<B>::node(tree_bind(Tree<A>(r.left), k), tree_bind(Tree<A>(r.right), k));
  }));
}

template <>
struct Data::Functor::Functor<TreeF> : FunctorDefaults<TreeF> {
  template <class A, class B>
  static Tree<B> fmap(Fn<A, B> f, Tree<A> t) {
    return tree_bind(std::move(t), Fn<A, Tree<B>>([f](Lazy<A> a) { return Tree<B>::leaf(f.defer(a)); }));
  }
};
template <>
struct Control::Applicative::Applicative<TreeF> : ApplicativeDefaults<TreeF> {
  template <class A>
  static Tree<A> pure(Lazy<A> a) {
    return Tree<A>::leaf(std::move(a));
  }
  template <class A, class B>
  static Tree<B> ap(Tree<Fn<A, B>> tf, Tree<A> tx) {
    return tree_bind(std::move(tf), Fn<Fn<A, B>, Tree<B>>([tx](const Fn<A, B>& f) {
                       return Data::Functor::Functor<TreeF>::fmap(f, tx);
                     }));
  }
};
template <>
struct Control::Monad::Monad<TreeF> : MonadDefaults<TreeF> {
  template <class A, class B>
  static Tree<B> bind(Tree<A> t, Fn<A, Tree<B>> k) {
    return tree_bind(std::move(t), std::move(k));
  }
};

// The class of tree-like monads: node.
template <class M>
struct TreeLike;
template <>
struct TreeLike<TreeF> {
  template <class A>
  static Tree<A> node(Tree<A> l, Tree<A> r) {
    return Tree<A>::node(std::move(l), std::move(r));
  }
};
// node l r = k ↦ Node (l k) (r k), each child run when demanded
template <>
struct TreeLike<Cod::CodensityF<TreeF>> {
  template <class A>
  static Cod::Codensity<TreeF, A> node(Cod::Codensity<TreeF, A> l, Cod::Codensity<TreeF, A> r) {
    return Cod::codensity<TreeF, A>([l = std::move(l), r = std::move(r)](const Fn<A, Tree<Any>>& k) {
      return Tree<Any>::node(Tree<Any>(core::delay<Tree<Any>>([l, k] { return l.run_any(k); })),
                             Tree<Any>(core::delay<Tree<Any>>([r, k] { return r.run_any(k); })));
    });
  }
};

template <class M, class Node>
App<M, long> full_tree(long n, Node node) {
  using Mo = Control::Monad::Monad<M>;
  using V = App<M, long>;
  V t = Mo::return_(Lazy<long>(1L));
  for (long m = 2; m <= n; ++m)
    t = Mo::bind(t, Fn<long, V>([m, node](long i) {
          return node(Mo::return_(Lazy<long>(m - 1 - i)), Mo::return_(Lazy<long>(i + 1)));
        }));
  return t;
}

long zigzag(Tree<long> t) {
  for (bool left = true;; left = !left) {
    const TreeRep& r = t.whnf();
    if (!r.node) return *Lazy<long>(r.left);
    t = Tree<long>(left ? r.left : r.right);
  }
}

template <class M>
App<M, long> tree_in(long n) {
  return full_tree<M>(n, [](auto l, auto r) { return TreeLike<M>::node(std::move(l), std::move(r)); });
}

void BM_TreePlain(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(zigzag(tree_in<TreeF>(state.range(0))));
}
void BM_TreeImproved(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(zigzag(Cod::lowerCodensity(tree_in<Cod::CodensityF<TreeF>>(state.range(0)))));
}

// ---------------------------------------------------------------------------
// The free monad of Bin b b

struct BinF;
struct BinRep {
  CellRef l, r;
};
template <class A>
class Bin : public core::Data<BinRep> {
 public:
  using tag = BinF;
  using elem = A;
  using Data::Data;
  static Bin make(Lazy<A> l, Lazy<A> r) { return core::construct<Bin>(BinRep{std::move(l).take_cell(), std::move(r).take_cell()}); }
};
struct BinF {
  template <class A>
  using apply = Bin<A>;
};
template <>
struct Data::Functor::Functor<BinF> : FunctorDefaults<BinF> {
  template <class A, class B>
  static Bin<B> fmap(Fn<A, B> f, Bin<A> b) {
    const BinRep& r = b.whnf();
    return Bin<B>::make(f.defer(Lazy<A>(r.l)), f.defer(Lazy<A>(r.r)));
  }
};

using FreeBin = Control::Monad::Free::Free<BinF, long>;

// fullTree against MonadFree Bin, given the monad's records.
auto free_tree(long n) {
  return [n](auto rec) {
    using R = decltype(rec);
    using V = typename R::template value<long>;
    return full_tree<typename R::tag>(n, [](V l, V r) { return R::wrap(Bin<V>::make(l, r)); });
  };
}

long zigzag(FreeBin t) {
  for (bool left = true;; left = !left) {
    if (t.isPure()) return *t.fromPure();
    const BinRep& r = t.layer().whnf();
    t = FreeBin(left ? r.l : r.r);
  }
}

void BM_FreePlain(benchmark::State& state) {
  auto program = free_tree(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(zigzag(program(Cod::MonadFreeRecords<BinF, Control::Monad::Free::FreeF<BinF>>{})));
}
void BM_FreeImproved(benchmark::State& state) {
  auto program = free_tree(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(zigzag(Cod::improve<BinF>(program)));
}

// ---------------------------------------------------------------------------
// Teletype: GetChar (Char -> x) | PutChar Char x

struct TeleF;
struct TeleRep {
  CellRef next;  // GetChar: the Fn<char, x>; PutChar: the x
  char out;
  bool get;
};
template <class X>
class Tele : public core::Data<TeleRep> {
 public:
  using tag = TeleF;
  using elem = X;
  using Data::Data;
  static Tele get(Fn<char, X> k) { return core::construct<Tele>(TeleRep{std::move(k).take_cell(), 0, true}); }
  static Tele put(char c, Lazy<X> next) { return core::construct<Tele>(TeleRep{std::move(next).take_cell(), c, false}); }
};
struct TeleF {
  template <class X>
  using apply = Tele<X>;
};
template <>
struct Data::Functor::Functor<TeleF> : FunctorDefaults<TeleF> {
  template <class A, class B>
  static Tele<B> fmap(Fn<A, B> f, Tele<A> t) {
    const TeleRep& r = t.whnf();
    if (r.get) return Tele<B>::get(core::compose(f, Fn<char, A>(r.next)));
    return Tele<B>::put(r.out, f.defer(Lazy<A>(r.next)));
  }
};

using Unit = std::monostate;
using Str = Data::List::List<char>;

// The program, for the records R of a monad with MonadFree TeleF.
template <class R>
struct Teletype {
  template <class A>
  using V = typename R::template value<A>;

  static V<char> getChar() {
    return R::wrap(Tele<V<char>>::get(Fn<char, V<char>>([](Lazy<char> c) { return R::pure(c); })));
  }
  static V<Unit> putChar(char c) { return R::wrap(Tele<V<Unit>>::put(c, R::pure(Lazy<Unit>(Unit{})))); }

  // go = getChar >>= \c -> if c == ' ' then return [] else go >>= \cs -> return (c : cs)
  static V<Str> go() {
    return R::bind(getChar(), Fn<char, V<Str>>([](Lazy<char> c) {
                     if (*c == ' ') return R::pure(Lazy<Str>(Str()));
                     return R::bind(go(), Fn<Str, V<Str>>([c](Lazy<Str> cs) { return R::pure(Lazy<Str>(Str::cons(c, Str(cs)))); }));
                   }));
  }
  static V<Unit> echo(Str cs) {
    if (cs.null()) return R::pure(Lazy<Unit>(Unit{}));
    return R::bind(putChar(*cs.head()), Fn<Unit, V<Unit>>([cs](Lazy<Unit>) { return echo(cs.tail()); }));
  }
  static Str reversed(Str cs) {
    Str out;
    for (; !cs.null(); cs = cs.tail()) out = Str::cons(cs.head(), out);
    return out;
  }
  static V<Unit> main() {
    return R::bind(go(), Fn<Str, V<Unit>>([](const Str& cs) { return echo(reversed(cs)); }));
  }
};

// Runs the program purely: GetChar takes the next input character, PutChar
// appends to the output.
std::string run_teletype(Control::Monad::Free::Free<TeleF, Unit> p, const std::string& input) {
  std::string out;
  std::size_t i = 0;
  while (!p.isPure()) {
    Tele<Control::Monad::Free::Free<TeleF, Unit>> layer = p.layer();
    const TeleRep& r = layer.whnf();
    if (r.get) {
      p = Fn<char, Control::Monad::Free::Free<TeleF, Unit>>(r.next)(Lazy<char>(i < input.size() ? input[i++] : ' '));
    } else {
      out.push_back(r.out);
      p = Control::Monad::Free::Free<TeleF, Unit>(r.next);
    }
  }
  return out;
}

std::string letters(long n) {
  std::string s;
  for (long i = 0; i < n; ++i) s.push_back(char('a' + i % 26));
  return s + " ";
}

void BM_TeletypePlain(benchmark::State& state) {
  std::string input = letters(state.range(0));
  using R = Cod::MonadFreeRecords<TeleF, Control::Monad::Free::FreeF<TeleF>>;
  for (auto _ : state) benchmark::DoNotOptimize(run_teletype(Teletype<R>::main(), input));
}
void BM_TeletypeImproved(benchmark::State& state) {
  std::string input = letters(state.range(0));
  auto program = [](auto rec) { return Teletype<decltype(rec)>::main(); };
  for (auto _ : state) benchmark::DoNotOptimize(run_teletype(Cod::improve<TeleF>(program), input));
}

BENCHMARK(BM_TreePlain)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeImproved)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreePlain)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeImproved)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeletypePlain)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeletypeImproved)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
