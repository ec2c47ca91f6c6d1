// Functions as shared values: Fn<A, B>.
//
// An Fn is a handle to an erased FnBase.  Leaves hold a C++ callable inline.
// A leaf is *strict* when its callable takes the argument's value (a plain
// argument is forced before the call; a data argument arrives as its handle)
// and *lazy* when it takes Lazy<A>.  Composition is O(1): it allocates one
// node.  The first application of a composite flattens its tree into a
// sequence of leaves (iteratively, so a million-deep chain is fine) and then
// runs the sequence in a loop, passing values between strict leaves in stack
// buffers: a fused chain of strict functions allocates nothing per step.  A
// leaf that is not strict may ignore its argument, so the leaves before it
// are handed to it as one pending cell rather than run.
//
// Applying an Fn, three ways:
//   f(x)        runs now and is the demanded result (a B);
//   f.call(x)   runs now and is the body's result, not demanded (a Lazy<B>);
//   f.defer(x)  runs nothing until the result is demanded (a Lazy<B>).
//
// The element types of Fn are phantom: Fn<Any, Any> and Fn<A, B> share one
// representation, which is what lets generic callables be type-erased.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Lazy.hpp"

namespace core {

class FnBase : public RcObject {
 public:
  enum class Kind : unsigned char { Leaf, Identity, Composite };

  Kind kind() const noexcept { return kind_; }
  bool strict() const noexcept { return strict_; }
  // A strict leaf whose output needs no destruction: drop_out does nothing.
  bool trivial_out() const noexcept { return trivial_out_; }

  // Applies now to a possibly unevaluated argument.
  virtual CellRef call(CellBase* arg) const = 0;
  // A pending application of this function to arg.
  virtual CellRef defer(CellBase* arg) const = 0;
  // Runs this function on arg, leaving the result in the sink.
  virtual void run_into(CellBase* arg, Sink& s) const = 0;

  // Leaves only: a pending application of the first `count` leaves of the
  // composite `whole` (the last of them is this one, so the result has this
  // leaf's output type).
  virtual CellRef defer_whole(const FnBase* whole, std::size_t count, CellBase* arg) const;

  // Strict leaves only: the value path.  `in` points at an A object, `out`
  // at storage for a B object (a plain value, or a data handle).
  virtual void run_value(const void* in, void* out) const;
  virtual void run_cell(CellBase* in, void* out) const;
  // Moves the B object at out into the sink / into an owned cell; both
  // destroy the object at out.
  virtual void sink_out(void* out, Sink& s) const;
  virtual CellRef box_out(void* out) const;
  virtual void drop_out(void* out) const;

 protected:
  FnBase(Kind k, bool strict, bool trivial_out = false) noexcept
      : kind_(k), strict_(strict), trivial_out_(trivial_out) {}

 private:
  Kind kind_;
  bool strict_;
  bool trivial_out_;
};

using FnRef = Ref<const FnBase>;

inline CellRef FnBase::defer_whole(const FnBase*, std::size_t, CellBase*) const { return nullptr; }
inline void FnBase::run_value(const void*, void*) const {}
inline void FnBase::run_cell(CellBase*, void*) const {}
inline void FnBase::sink_out(void*, Sink&) const {}
inline CellRef FnBase::box_out(void*) const { return nullptr; }
inline void FnBase::drop_out(void*) const {}

namespace detail {

inline constexpr std::size_t kStepBuffer = 64;

// Runs a function on arg when the cell is demanded: one kind of pending
// application per result type, not per callable.
struct DeferCode {
  FnRef f;
  CellRef arg;
  void operator()(Sink& s) { f->run_into(arg.get(), s); }
};

// Runs the first `count` leaves of the composite `whole` on arg when the cell
// is demanded.
struct WholeCode {
  FnRef whole;
  CellRef arg;
  std::size_t count;
  void operator()(Sink& s);
};

// The identity function: skipped by composition.
class IdentityFn final : public FnBase {
 public:
  IdentityFn() noexcept : FnBase(Kind::Identity, false) {}
  void destroy() const noexcept override { destroy_as(this); }
  CellRef call(CellBase* arg) const override { return CellRef(arg); }
  CellRef defer(CellBase* arg) const override { return CellRef(arg); }
  void run_into(CellBase* arg, Sink& s) const override { s.forward = CellRef(arg).detach(); }
};

inline FnRef identity_fn() { return FnRef(new IdentityFn()); }

// The part of a leaf that depends only on its result type, generated once per
// result type rather than once per callable.
template <class B>
class LeafBase : public FnBase {
 protected:
  using RB = Repr<B>;
  // The value path copies results between buffers: not for a phantom result
  // type (core::Any), whose cells hold values of another type.
  static constexpr bool kValueOut = sizeof(B) <= kStepBuffer && alignof(B) <= alignof(std::max_align_t) &&
                                    std::is_copy_constructible_v<B>;

  explicit LeafBase(bool strict) noexcept
      : FnBase(Kind::Leaf, strict && kValueOut,
               strict && kValueOut && std::is_trivially_destructible_v<B>) {}

 public:
  CellRef defer(CellBase* arg) const override {
    return CellRef(new ThunkCell<RB, DeferCode>(DeferCode{FnRef(this), CellRef(arg)}));
  }
  CellRef defer_whole(const FnBase* whole, std::size_t count, CellBase* arg) const override {
    return CellRef(new ThunkCell<RB, WholeCode>(WholeCode{FnRef(whole), CellRef(arg), count}));
  }
  void sink_out(void* out, Sink& s) const override {
    if constexpr (kValueOut) {
      B* b = static_cast<B*>(out);
      sink(std::move(*b), s);
      b->~B();
    }
  }
  CellRef box_out(void* out) const override {
    if constexpr (kValueOut) {
      B* b = static_cast<B*>(out);
      CellRef c = to_cell(std::move(*b));
      b->~B();
      return c;
    } else {
      return nullptr;
    }
  }
  void drop_out(void* out) const override {
    if constexpr (kValueOut) static_cast<B*>(out)->~B();
  }

 protected:
  template <class R>
  static CellRef to_cell(R&& r) {
    using D = std::decay_t<R>;
    if constexpr (std::is_base_of_v<Handle, D>) {
      return D(std::forward<R>(r)).take_cell();
    } else {
      return CellRef(new ValueCell<RB>(std::forward<R>(r)));
    }
  }
  template <class R>
  static void sink(R&& r, Sink& s) {
    using D = std::decay_t<R>;
    if constexpr (std::is_base_of_v<Handle, D>) {
      s.forward = D(std::forward<R>(r)).take_cell().detach();
    } else {
      ::new (s.slot) RB(std::forward<R>(r));
    }
  }
};

// A leaf holding the callable g: only its calls are generated per callable.
// A strict leaf also has the value path used inside fused composites.
template <class A, class B, class G, bool Strict>
class LeafFn final : public LeafBase<B> {
  using Base = LeafBase<B>;
  using Base::kValueOut;
  using Base::sink;
  using Base::to_cell;

 public:
  explicit LeafFn(G g) : Base(Strict), g_(std::move(g)) {}
  void destroy() const noexcept override { destroy_as(this); }

  CellRef call(CellBase* arg) const override { return to_cell(invoke_cell(arg)); }
  void run_into(CellBase* arg, Sink& s) const override { sink(invoke_cell(arg), s); }
  void run_value(const void* in, void* out) const override {
    if constexpr (kValueOut) put_value(out, g_(*static_cast<const A*>(in)));
  }
  void run_cell(CellBase* in, void* out) const override {
    if constexpr (kValueOut) put_value(out, invoke_cell(in));
  }

 private:
  // Calls g on the argument held by a cell: a plain argument is forced, a
  // data argument is passed as its (unforced) handle.
  decltype(auto) invoke_cell(CellBase* arg) const {
    if constexpr (IsData<A>) return g_(A(CellRef(arg)));
    else return g_(*static_cast<const A*>(arg->force()));
  }

  // The value path runs only when the result is demanded, so a plain result
  // returned as Lazy<B> is forced here.
  template <class R>
  static void put_value(void* out, R&& r) {
    if constexpr (IsLazy<std::decay_t<R>>::value && !IsData<B>) ::new (out) B(r.force());
    else ::new (out) B(std::forward<R>(r));
  }

  G g_;
};

// A lazy leaf: g takes its argument unevaluated.
template <class A, class B, class G>
class LeafFn<A, B, G, false> final : public LeafBase<B> {
  using Base = LeafBase<B>;

 public:
  explicit LeafFn(G g) : Base(false), g_(std::move(g)) {}
  void destroy() const noexcept override { destroy_as(this); }

  CellRef call(CellBase* arg) const override { return Base::to_cell(g_(Lazy<A>(CellRef(arg)))); }
  void run_into(CellBase* arg, Sink& s) const override { Base::sink(g_(Lazy<A>(CellRef(arg))), s); }

 private:
  G g_;
};

// g after f, flattened into a sequence of leaves on first use.
class ComposeFn final : public FnBase {
 public:
  ComposeFn(FnRef outer, FnRef inner) noexcept
      : FnBase(Kind::Composite, false), outer_(std::move(outer)), inner_(std::move(inner)) {}
  void destroy() const noexcept override { destroy_as(this); }

  CellRef call(CellBase* arg) const override {
    CellRef c = defer(arg);
    c->force();
    return c;
  }
  CellRef defer(CellBase* arg) const override {
    const auto& fl = flat();
    if (fl.empty()) return CellRef(arg);
    if (fl.size() == 1) return fl[0]->defer(arg);
    return fl.back()->defer_whole(this, fl.size(), arg);
  }
  void run_into(CellBase* arg, Sink& s) const override { run_leaves(arg, flat().size(), s); }
  // Runs the first n leaves on arg.
  void run_leaves(CellBase* arg, std::size_t n, Sink& s) const;

  const std::vector<const FnBase*>& flat() const {
    if (!flat_ready_) flatten();
    return flat_;
  }

 private:
  void flatten() const;

  FnRef outer_, inner_;
  mutable std::vector<const FnBase*> flat_;  // leaves in application order
  // strict_from_[j]: where the run of strict leaves that ends at leaf j
  // starts (j + 1 when leaf j is not strict), so a run of the first n leaves
  // finds its strict suffix without scanning it.
  mutable std::vector<std::size_t> strict_from_;
  mutable bool flat_ready_ = false;
};

inline void ComposeFn::flatten() const {
  std::vector<const FnBase*> stack{outer_.get(), inner_.get()};
  while (!stack.empty()) {
    const FnBase* n = stack.back();
    stack.pop_back();
    switch (n->kind()) {
      case Kind::Identity:
        break;
      case Kind::Leaf:
        flat_.push_back(n);
        break;
      case Kind::Composite: {
        auto* c = static_cast<const ComposeFn*>(n);
        if (c->flat_ready_) {
          flat_.insert(flat_.end(), c->flat_.begin(), c->flat_.end());
        } else {
          stack.push_back(c->outer_.get());
          stack.push_back(c->inner_.get());
        }
        break;
      }
    }
  }
  strict_from_.resize(flat_.size());
  for (std::size_t j = 0; j < flat_.size(); ++j)
    strict_from_[j] = !flat_[j]->strict() ? j + 1 : j > 0 ? strict_from_[j - 1] : 0;
  flat_ready_ = true;
}

inline void ComposeFn::run_leaves(CellBase* arg, std::size_t n, Sink& s) const {
  const auto& fl = flat();
  if (n == 0) {
    s.forward = CellRef(arg).detach();
    return;
  }
  // Leaves [i, n) are strict: each forces its argument once its own result is
  // demanded, so their inputs are computed now.  fl[i - 1], if any, is not
  // strict; it receives the leaves before it as one pending cell.
  std::size_t i = strict_from_[n - 1];
  CellRef cell(arg);
  if (i > 0) {
    const FnBase* consumer = fl[i - 1];
    if (i > 1) cell = fl[i - 2]->defer_whole(this, i - 1, arg);
    if (i == n) {
      consumer->run_into(cell.get(), s);
      return;
    }
    cell = consumer->call(cell.get());
  }
  if (i + 1 == n) {
    fl[i]->run_into(cell.get(), s);
    return;
  }
  // The intermediate result is at `in`, produced by `prev`; `out` is free.
  alignas(std::max_align_t) unsigned char buf[2][kStepBuffer];
  void* in = buf[0];
  void* out = buf[1];
  const FnBase* const* leaf = fl.data();
  const FnBase* prev = leaf[i];
  prev->run_cell(cell.get(), in);
  cell = nullptr;
  try {
    for (++i; i < n; ++i) {
      const FnBase* f = leaf[i];
      f->run_value(in, out);
      if (!prev->trivial_out()) prev->drop_out(in);
      std::swap(in, out);
      prev = f;
    }
  } catch (...) {
    prev->drop_out(in);
    throw;
  }
  prev->sink_out(in, s);
}

inline void WholeCode::operator()(Sink& s) {
  static_cast<const ComposeFn*>(whole.get())->run_leaves(arg.get(), count, s);
}

// Signature of a callable's call operator, for deducing Fn types.
template <class T>
struct Signature : Signature<decltype(&T::operator())> {};
template <class C, class R, class P>
struct Signature<R (C::*)(P) const> {
  using param = P;
  using result = R;
};
template <class C, class R, class P>
struct Signature<R (C::*)(P)> {
  using param = P;
  using result = R;
};
template <class R, class P>
struct Signature<R (*)(P)> {
  using param = P;
  using result = R;
};
template <class R, class P>
struct Signature<R(P)> {
  using param = P;
  using result = R;
};
template <class C, class R, class P>
struct Signature<R (C::*)(P) const noexcept> : Signature<R (C::*)(P) const> {};
template <class C, class R, class P>
struct Signature<R (C::*)(P) noexcept> : Signature<R (C::*)(P)> {};
template <class R, class P>
struct Signature<R (*)(P) noexcept> : Signature<R (*)(P)> {};
template <class R, class P>
struct Signature<R(P) noexcept> : Signature<R(P)> {};

template <class T>
struct Unlazy {
  using type = T;
  static constexpr bool lazy = false;
};
template <class T>
struct Unlazy<Lazy<T>> {
  using type = T;
  static constexpr bool lazy = true;
};

// Whether a callable wants its argument unevaluated: decided by its declared
// parameter type (Lazy<A> or not); a generic callable is called with values.
template <class G>
concept HasCallOperator = requires { &G::operator(); };

template <class A, class G>
constexpr bool takes_lazy() {
  if constexpr (HasCallOperator<G> || std::is_function_v<std::remove_pointer_t<G>>) {
    return Unlazy<std::remove_cvref_t<typename Signature<G>::param>>::lazy;
  } else {
    return !std::is_invocable_v<G&, const A&>;
  }
}

}  // namespace detail

// A function from A to B.  Functions are values like any other: an Fn is a
// handle to a cell holding the function node (so a function-valued
// expression can be deferred, and Fn<A, B> and Fn<Any, Any> share one
// representation).
template <class A, class B>
class Fn : public Data<FnRef> {
 public:
  using argument_type = A;
  using result_type = B;
  using Data::Data;

  // From a callable taking `const A&` (strict) or `Lazy<A>` (lazy) and
  // returning B or Lazy<B>.
  template <class G>
    requires(!std::is_base_of_v<Handle, std::decay_t<G>> &&
             (std::is_invocable_v<G&, const A&> || std::is_invocable_v<G&, Lazy<A>>))
  Fn(G g) : Data(CellRef(new ValueCell<FnRef>(make(std::move(g))))) {}

  explicit Fn(FnRef f) : Data(CellRef(new ValueCell<FnRef>(std::move(f)))) {}

  static Fn identity() requires std::is_same_v<A, B> { return Fn(identity_cell()); }

  // f(x): calls the function now and demands its result, so f(x) is the
  // value (a data result is its handle, evaluated to its outer constructor).
  // The same as *f.call(x).
  B operator()(Lazy<A> x) const {
    static_assert(std::is_copy_constructible_v<B>,
                  "f(x) copies its result out of the cell: for a result type that cannot be copied "
                  "(the hidden result type of a typed body), use f.call(x)");
    return call(std::move(x)).force();
  }
  // Calls the function now; the result is what the body gave, a value or a
  // lazy value it returned, not demanded.  Library code that hands a result
  // on unevaluated (a tail call) uses this.
  Lazy<B> call(Lazy<A> x) const { return Lazy<B>(base()->call(x.cell())); }
  // A pending application: nothing runs until the result is demanded
  // (including the evaluation of this function value itself).
  Lazy<B> defer(Lazy<A> x) const {
    if (evaluated()) return Lazy<B>(base()->defer(x.cell()));
    Fn self = *this;
    return delay<B>([self, x] { return self.call(x); });
  }

  // The function node (forces this value).
  const FnRef& base() const { return whnf(); }
  // The same function viewed at other (phantom-equivalent) types.
  template <class A2, class B2>
  Fn<A2, B2> retype() const {
    static_assert(std::is_same_v<Repr<A>, Repr<A2>> || std::is_same_v<A2, Any> || std::is_same_v<A, Any>);
    static_assert(std::is_same_v<Repr<B>, Repr<B2>> || std::is_same_v<B2, Any> || std::is_same_v<B, Any>);
    return Fn<A2, B2>(cell_ref());
  }

 private:
  template <class G>
  static FnRef make(G g) {
    if constexpr (detail::takes_lazy<A, G>()) {
      return FnRef(new detail::LeafFn<A, B, G, false>(std::move(g)));
    } else {
      return FnRef(new detail::LeafFn<A, B, G, true>(std::move(g)));
    }
  }
  static CellRef identity_cell() { return constant_cell<FnRef>(detail::identity_fn()); }
};

// g ∘ f: O(1), one node.  Lazy in both functions: if either is not yet
// evaluated, the composite is built when it is first demanded.
template <class A, class B, class C>
Fn<A, C> compose(const Fn<B, C>& g, const Fn<A, B>& f) {
  if (!g.evaluated() || !f.evaluated()) {
    return Fn<A, C>(delay<Fn<A, C>>([g, f] {
      g.whnf();
      f.whnf();
      return compose(g, f);
    }));
  }
  if (g.base()->kind() == FnBase::Kind::Identity) return Fn<A, C>(f.cell_ref());
  if (f.base()->kind() == FnBase::Kind::Identity) return Fn<A, C>(g.cell_ref());
  return Fn<A, C>(FnRef(new detail::ComposeFn(g.base(), f.base())));
}

// An Fn deduced from a callable with one non-template parameter.
template <class G>
auto fn(G g) {
  using S = detail::Signature<G>;
  using P = detail::Unlazy<std::remove_cvref_t<typename S::param>>;
  using R = typename detail::Unlazy<std::remove_cvref_t<typename S::result>>::type;
  return Fn<typename P::type, R>(std::move(g));
}

// Curried two-argument function from a callable of two arguments, each taken
// as `const T&` or `Lazy<T>`.  The partial application is shared.
template <class A, class B, class C, class G>
Fn<A, Fn<B, C>> fn2(G g) {
  return Fn<A, Fn<B, C>>([g = std::move(g)](Lazy<A> a) {
    return Fn<B, C>([g, a](Lazy<B> b) -> Lazy<C> {
      if constexpr (std::is_invocable_v<G&, Lazy<A>, Lazy<B>>) return Lazy<C>(g(a, b));
      else if constexpr (std::is_invocable_v<G&, Lazy<A>, const B&>) return Lazy<C>(g(a, b.force()));
      else if constexpr (std::is_invocable_v<G&, const A&, Lazy<B>>) return Lazy<C>(g(a.force(), b));
      else return Lazy<C>(g(a.force(), b.force()));
    });
  });
}

template <class A>
Fn<A, A> id() {
  return Fn<A, A>::identity();
}

// const a: ignores its argument without forcing it.
template <class B, class A>
Fn<B, A> const_(Lazy<A> a) {
  return Fn<B, A>([a](Lazy<B>) { return a; });
}

}  // namespace core
