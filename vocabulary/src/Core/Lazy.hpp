// Call-by-need cells and the uniform runtime representation.
//
// Every deferred value is a heap cell (CellBase) that is evaluated at most
// once and then shared.  Once evaluated, a cell records where its payload
// lives: inline in the cell, or in another cell it forwards to.  Typed views
// read the payload at their own type, so a cell produced at the erased type
// `Any` can be read at the caller's type without touching it.
//
// Two kinds of types are stored in cells:
//  * plain types (long, std::string, ...): the payload is the value itself;
//  * data types (List<A>, Maybe<A>, Yoneda<F, A>, ...): a data value *is* a
//    handle to a cell whose payload is the constructor in weak head normal
//    form (its `Repr`).  Data types take their element types only as phantom
//    parameters, so the same cell can be viewed at any element type.
#pragma once

#include <cassert>
#include <exception>
#include <string>
#include <new>
#include <type_traits>
#include <utility>

#include "Core/Error.hpp"
#include "Core/Rc.hpp"
#include "Core/Stack.hpp"

namespace core {

// The erased element type: never constructed, only used as a phantom.  It is
// a complete type so that type traits (IsData, Repr) can be asked about it.
struct Any {
  Any() = delete;
  // Never copied out of a cell: the cell holds a value of some other type.
  Any(const Any&) = delete;
  Any& operator=(const Any&) = delete;
};

struct Sink;

class CellBase : public RcObject {
 public:
  enum class State : unsigned char { Done, Pending, Busy, Failed };

  bool done() const noexcept { return state_ == State::Done; }

  // Evaluates the cell if needed; returns its payload.
  const void* force() {
    if (state_ == State::Done) return payload_;
    return demand();
  }
  const void* payload_unchecked() const noexcept { return payload_; }

 protected:
  CellBase(State s, const void* payload) noexcept : state_(s), payload_(payload) {}
  // Pending cells only: runs the cell's code into the sink and destroys the
  // code, whether it returns or throws.  The rest of evaluation is shared by
  // every cell type, so each kind of code costs one small function.
  virtual void run(Sink& s) = 0;

  State state_;
  bool forwarded_ = false;  // Done: the result lives in another cell
  // Done: the value.  Pending and Busy: the slot the value is built in (which
  // also holds the forward pointer or the failure once known).  Failed: the
  // stored exception.
  const void* payload_;

 private:
  const void* demand();
  void evaluate();
  void fail(void* slot, std::exception_ptr e) noexcept {
    ::new (slot) std::exception_ptr(std::move(e));
    state_ = State::Failed;
  }
};

using CellRef = Ref<CellBase>;

// ---------------------------------------------------------------------------
// Data types

struct DataTag {};

// A data type derives from Data<Repr>: a handle to a cell holding a Repr.
template <class T>
concept IsData = std::is_base_of_v<DataTag, T>;

template <class T>
struct ReprOf {
  using type = T;
};
template <IsData T>
struct ReprOf<T> {
  using type = typename T::repr_type;
};
template <class T>
using Repr = typename ReprOf<T>::type;

// ---------------------------------------------------------------------------
// Cells

namespace detail {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORE_LSAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CORE_LSAN 1
#endif
#if defined(CORE_LSAN)
extern "C" void __lsan_ignore_object(const void* p);
inline void lsan_ignore(const void* p) { __lsan_ignore_object(p); }
#else
inline void lsan_ignore(const void*) {}
#endif
}  // namespace detail

template <class R>
class ValueCell final : public CellBase {
 public:
  template <class... Args>
  explicit ValueCell(Args&&... args)
      : CellBase(State::Done, nullptr), value_(std::forward<Args>(args)...) {
    payload_ = &value_;
  }

 private:
  void run(Sink&) override {}
  void destroy() const noexcept override { destroy_as(this); }
  R value_;
};

// An evaluated cell for a constant such as the empty list.  Each use gets its
// own cell: a cell shared by every value would be counted by every thread.
template <class R>
CellRef constant_cell(R value) {
  return CellRef(new ValueCell<R>(std::move(value)));
}

// Where a computation leaves its result: either it constructs a Repr in
// `slot`, or it hands over a reference to another cell in `forward`.
struct Sink {
  void* slot;
  CellBase* forward = nullptr;
};

inline const void* CellBase::demand() {
  switch (state_) {
    case State::Done:
      return payload_;
    case State::Busy:
      error(kLoopMessage);
    case State::Failed:
      std::rethrow_exception(*static_cast<const std::exception_ptr*>(payload_));
    case State::Pending:
      break;
  }
  // Demands nest as deep as the program's data: the stack grows by segments.
  deep_call([this] { evaluate(); });
  return payload_;
}

inline void CellBase::evaluate() {
  state_ = State::Busy;
  void* slot = const_cast<void*>(payload_);
  Sink sink{slot};
  try {
    run(sink);
  } catch (...) {
    fail(slot, std::current_exception());
    throw;
  }
  if (CellBase* f = sink.forward) {
    ::new (slot) CellBase*(f);
    forwarded_ = true;
    try {
      payload_ = f->force();
    } catch (...) {
      forwarded_ = false;
      f->release();
      fail(slot, std::current_exception());
      throw;
    }
  }
  state_ = State::Done;
}

// The storage of a pending cell for an R: its value once evaluated, the cell
// it forwards to, or its failure.  What is destroyed at the end depends on R
// alone.
template <class R>
class ThunkBase : public CellBase {
 protected:
  ThunkBase() noexcept : CellBase(State::Pending, nullptr) { payload_ = &value_; }
  ~ThunkBase() {
    if (state_ == State::Done) {
      if (forwarded_) forward_->release();
      else value_.~R();
    } else if (state_ == State::Failed) {
      error_.~exception_ptr();
    }
  }

 private:
  union {
    R value_;
    CellBase* forward_;
    std::exception_ptr error_;
  };
};

// A pending computation.  Code: callable as `void(Sink&)`.
template <class R, class Code>
class ThunkCell final : public ThunkBase<R> {
 public:
  explicit ThunkCell(Code code) { ::new (static_cast<void*>(&code_)) Code(std::move(code)); }
  ~ThunkCell() {
    if (this->state_ == CellBase::State::Pending) code_.~Code();
  }
  void destroy() const noexcept override { destroy_as(this); }

  Code& code() noexcept { return code_; }

 private:
  void run(Sink& s) override {
    struct Drop {
      Code& c;
      ~Drop() { c.~Code(); }
    } drop{code_};
    code_(s);
  }

  union {
    Code code_;
  };
};

// ---------------------------------------------------------------------------
// Handles

// An owning reference to a cell; the common base of Lazy<T> and data types.
class Handle {
 public:
  explicit Handle(CellRef c) noexcept : c_(std::move(c)) {}

  CellBase* cell() const noexcept { return c_.get(); }
  const CellRef& cell_ref() const noexcept { return c_; }
  CellRef take_cell() && noexcept { return std::move(c_); }
  bool evaluated() const noexcept { return c_->done(); }
  // Same cell: the identity of a shared value, not only its equality.
  bool same_cell(const Handle& o) const noexcept { return c_ == o.c_; }

 protected:
  CellRef c_;
};

// Base of data types: a handle to a cell whose payload is an R.
template <class R>
class Data : public Handle, public DataTag {
 public:
  using repr_type = R;
  using Handle::Handle;
  // Forces the value to its outermost constructor.
  const R& whnf() const { return *static_cast<const R*>(c_->force()); }
};

// A shared, once-evaluated value of type T.
template <class T>
class Lazy : public Handle {
 public:
  using value_type = T;
  using Handle::Handle;

  // An evaluated cell holding v (for a data type: v's own cell).
  Lazy(T v) : Handle(wrap(std::move(v))) {}
  template <class... Args>
    requires(!IsData<T> && sizeof...(Args) > 1)
  explicit Lazy(std::in_place_t, Args&&... args)
      : Handle(CellRef(new ValueCell<T>(std::forward<Args>(args)...))) {}

  // Evaluates on first demand; later demands share the result or rethrow
  // its failure.
  decltype(auto) force() const {
    if constexpr (IsData<T>) {
      c_->force();
      return T(c_);
    } else {
      return *static_cast<const T*>(c_->force());
    }
  }
  decltype(auto) operator*() const { return force(); }
  // Demands the value and reaches into it: lazy->member.
  const T* operator->() const requires(!IsData<T>) { return static_cast<const T*>(c_->force()); }

  // The same cell viewed at another type with the same representation.
  template <class U>
  Lazy<U> retype() const& {
    static_assert(std::is_same_v<Repr<T>, Repr<U>>, "retype needs one representation");
    return Lazy<U>(c_);
  }
  template <class U>
  Lazy<U> retype() && {
    static_assert(std::is_same_v<Repr<T>, Repr<U>>, "retype needs one representation");
    return Lazy<U>(std::move(c_));
  }

  // A data value converts to and from its lazy handle at no cost.
  operator T() const& requires IsData<T> { return T(c_); }
  operator T() && requires IsData<T> { return T(std::move(c_)); }

 private:
  static CellRef wrap(T&& v) {
    if constexpr (IsData<T>) return std::move(v).take_cell();
    else return CellRef(new ValueCell<T>(std::move(v)));
  }
};

template <class T>
Lazy(T) -> Lazy<T>;

// Arithmetic on a Lazy is an error that says what to write: the value is
// demanded first (*x * 2), never implicitly.
template <class T, class U>
void operator+(const Lazy<T>&, const U&) = delete;  // demand a Lazy first: *x + y
template <class T, class U>
void operator-(const Lazy<T>&, const U&) = delete;  // demand a Lazy first: *x - y
template <class T, class U>
void operator*(const Lazy<T>&, const U&) = delete;  // demand a Lazy first: *x * y
template <class T, class U>
void operator/(const Lazy<T>&, const U&) = delete;  // demand a Lazy first: *x / y
template <class T, class U>
void operator%(const Lazy<T>&, const U&) = delete;  // demand a Lazy first: *x % y

namespace detail {

template <class T>
struct IsLazy : std::false_type {};
template <class T>
struct IsLazy<Lazy<T>> : std::true_type {};

// Leaves a computed result in a sink: a Lazy<T> (or a data value) is
// forwarded to, anything else is built in place as the cell's Repr.
template <class T, class Res>
void emit(Sink& s, Res&& r) {
  using D = std::decay_t<Res>;
  if constexpr (IsLazy<D>::value || (IsData<T> && std::is_same_v<D, T>)) {
    s.forward = std::forward<Res>(r).take_cell().detach();
  } else {
    ::new (s.slot) Repr<T>(std::forward<Res>(r));
  }
}

// Adapts a nullary callable to the Sink protocol of ThunkCell for type T.
template <class T, class F>
struct DelayCode {
  F f;
  void operator()(Sink& s) { emit<T>(s, f()); }
};

}  // namespace detail

// A deferred T: `f` runs on first demand.  f returns a T, a Lazy<T>, or for a
// data type its Repr (built in place).
template <class T, class F>
Lazy<T> delay(F f) {
  return Lazy<T>(CellRef(new ThunkCell<Repr<T>, detail::DelayCode<T, F>>(
      detail::DelayCode<T, F>{std::move(f)})));
}

// A data value built from its constructor without deferral.
template <class T>
  requires IsData<T>
T construct(Repr<T> r) {
  return T(CellRef(new ValueCell<Repr<T>>(std::move(r))));
}

// A value that fails with `message` when demanded.
template <class T>
Lazy<T> bottom(std::string message) {
  return delay<T>([m = std::move(message)]() -> Lazy<T> { error(m); });
}

// Forces a cell and views its value at type T (a data type as its handle).
template <class T>
decltype(auto) view(CellBase* c) {
  if constexpr (IsData<T>) {
    c->force();
    return T(CellRef(c));
  } else {
    return *static_cast<const T*>(c->force());
  }
}

// A value defined in terms of itself: f receives the value's own (pending)
// handle.  Demanding that handle while f's result is being computed raises
// "<<loop>>".  When the result keeps a reference to itself, the value is a
// reference cycle that is never reclaimed: memory for the part of it that
// was evaluated stays allocated for the life of the process.
template <class T, class F>
Lazy<T> fix(F f) {
  struct Code {
    CellBase* self;
    F f;
    void operator()(Sink& s) { detail::emit<T>(s, f(Lazy<T>(CellRef(self)))); }
  };
  auto* cell = new ThunkCell<Repr<T>, Code>(Code{nullptr, std::move(f)});
  Lazy<T> out{CellRef(cell)};
  cell->code().self = cell;
#if defined(CORE_LSAN)
  // The leak checker exempts only what the ignored cell reaches, and a cycle
  // in the value need not pass through the cell (in xs = 1 : map f xs it
  // runs between map's cells once the cell is gone): keep the cell.
  cell->retain();
#endif
  detail::lsan_ignore(cell);
  return out;
}

}  // namespace core
