// Evaluation depth bounded by memory, not by the thread's stack.
//
// Lazy evaluation nests: demanding a value may demand another before it
// returns, a million levels deep for `foldr (+) 0` over a million elements.
// Every place where evaluation recurses calls `deep_call(f)`: one compare of
// the current frame address against a per-thread limit.  When the stack runs
// low, f runs on a fresh stack segment (mapped lazily, reused afterwards) and
// the caller continues on its own stack once f returns or throws.  Past the
// total set by `set_stack_limit` (default: half of physical memory) the
// demand fails with the program error "stack overflow", which a client can
// catch like any other failure.
//
// The switch itself is a call on another stack (no context object, no
// signal mask), so a segment boundary costs a few nanoseconds.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <type_traits>
#include <utility>

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include "Core/Error.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORE_ASAN_FIBERS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CORE_ASAN_FIBERS 1
#endif
#if defined(CORE_ASAN_FIBERS)
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

// The switch: a few instructions of assembly on x86-64, ucontext elsewhere
// (or when CORE_STACK_UCONTEXT asks for it).
#if defined(__x86_64__) && !defined(CORE_STACK_UCONTEXT)
#define CORE_STACK_ASM 1
#else
#include <ucontext.h>
#endif

namespace core {

inline constexpr const char* kStackOverflowMessage = "stack overflow";

namespace detail {

#if defined(CORE_ASAN_FIBERS)
// Frames are several times larger under AddressSanitizer.
inline constexpr std::size_t kStackMargin = std::size_t(1) << 20;
#else
inline constexpr std::size_t kStackMargin = std::size_t(256) << 10;
#endif
// Both sizes can be lowered at build time so that tests exercise the switch
// with shallow recursion (ThreadSanitizer, for one, cannot follow deep stacks).
#if defined(CORE_STACK_SEGMENT_KB)
inline constexpr std::size_t kSegmentSize = std::size_t(CORE_STACK_SEGMENT_KB) << 10;
#else
inline constexpr std::size_t kSegmentSize = std::size_t(8) << 20;
#endif
#if defined(CORE_THREAD_STACK_KB)
inline constexpr std::size_t kThreadStackUse = std::size_t(CORE_THREAD_STACK_KB) << 10;
#else
inline constexpr std::size_t kThreadStackUse = SIZE_MAX;
#endif
inline constexpr std::size_t kCachedSegments = 2;

// Below this frame address the current stack is running low.  UINTPTR_MAX
// until the thread's first check looks up its stack.
inline constinit thread_local std::uintptr_t t_stack_low = UINTPTR_MAX;

inline std::size_t default_stack_limit() {
  long pages = ::sysconf(_SC_PHYS_PAGES);
  long page = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || page <= 0) return std::size_t(4) << 30;
  return static_cast<std::size_t>(pages) * static_cast<std::size_t>(page) / 2;
}

inline std::atomic<std::size_t>& stack_limit_ref() {
  static std::atomic<std::size_t> limit{default_stack_limit()};
  return limit;
}

struct Segment {
  char* base;  // lowest address; the first page is a guard page
  Segment* next;
};

// Per-thread bookkeeping of the slow path.
struct StackSegments {
  std::size_t in_use = 0;  // bytes of segments this thread is running on
  std::size_t peak = 0;
  std::size_t switches = 0;
  Segment* cache = nullptr;
  std::size_t cached = 0;

  ~StackSegments() {
    while (cache) {
      Segment* s = cache;
      cache = s->next;
      ::munmap(s->base, kSegmentSize);
    }
  }

  Segment* acquire() {
    if (in_use + kSegmentSize > stack_limit_ref().load(std::memory_order_relaxed))
      error(kStackOverflowMessage);
    Segment* s = cache;
    if (s) {
      cache = s->next;
      --cached;
#if defined(CORE_ASAN_FIBERS)
      __asan_unpoison_memory_region(s->base, kSegmentSize - sizeof(Segment));
#endif
    } else {
      void* p = ::mmap(nullptr, kSegmentSize, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
      if (p == MAP_FAILED) error(kStackOverflowMessage);
      ::mprotect(p, static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)), PROT_NONE);
      // The record lives at the top of its own segment.
      s = ::new (static_cast<char*>(p) + kSegmentSize - sizeof(Segment)) Segment{static_cast<char*>(p), nullptr};
    }
    in_use += kSegmentSize;
    if (in_use > peak) peak = in_use;
    ++switches;
    return s;
  }

  void release(Segment* s) noexcept {
    in_use -= kSegmentSize;
    if (cached < kCachedSegments) {
      s->next = cache;
      cache = s;
      ++cached;
    } else {
      ::munmap(s->base, kSegmentSize);
    }
  }
};

inline StackSegments& segments() {
  static thread_local StackSegments s;
  return s;
}

// Looks up the bounds of the calling thread's own stack.
inline std::uintptr_t thread_stack_low() {
  pthread_attr_t attr;
  void* addr = nullptr;
  std::size_t size = 0;
  if (::pthread_getattr_np(::pthread_self(), &attr) == 0) {
    ::pthread_attr_getstack(&attr, &addr, &size);
    ::pthread_attr_destroy(&attr);
  }
  if (!addr || size <= 2 * kStackMargin) return 0;  // unknown: never switch
  auto low = reinterpret_cast<std::uintptr_t>(addr) + kStackMargin;
  if (size > kThreadStackUse) {
    auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (here - low > kThreadStackUse) low = here - kThreadStackUse;
  }
  return low;
}

}  // namespace detail
}  // namespace core

#if defined(CORE_STACK_ASM)
// core_stack_call(arg, fn, top): calls fn(arg) with the stack pointer at
// `top`, then returns on the caller's stack.  The frame pointer links the two
// stacks, so debuggers and unwinders walk from one to the other.  One copy
// per program: a COMDAT group keyed on the symbol.
__asm__(R"(
  .pushsection .text.core_stack_call,"axG",@progbits,core_stack_call,comdat
  .weak core_stack_call
  .hidden core_stack_call
  .type core_stack_call,@function
core_stack_call:
  .cfi_startproc
  pushq %rbp
  .cfi_def_cfa_offset 16
  .cfi_offset %rbp, -16
  movq %rsp, %rbp
  .cfi_def_cfa_register %rbp
  movq %rdx, %rsp
  callq *%rsi
  movq %rbp, %rsp
  popq %rbp
  .cfi_def_cfa %rsp, 8
  retq
  .cfi_endproc
  .size core_stack_call, .-core_stack_call
  .popsection
)");
extern "C" void core_stack_call(void* arg, void (*fn)(void*), void* top);
#endif

namespace core {
namespace detail {

struct SegmentCall {
  void (*run)(void*) noexcept;  // runs the work, storing its result or failure
  void* work;
#if defined(CORE_ASAN_FIBERS)
  const void* caller_bottom = nullptr;
  std::size_t caller_size = 0;
#endif
};

inline void segment_entry(void* p) {
  auto* call = static_cast<SegmentCall*>(p);
#if defined(CORE_ASAN_FIBERS)
  __sanitizer_finish_switch_fiber(nullptr, &call->caller_bottom, &call->caller_size);
#endif
  call->run(call->work);
#if defined(CORE_ASAN_FIBERS)
  __sanitizer_start_switch_fiber(nullptr, call->caller_bottom, call->caller_size);
#endif
}

#if !defined(CORE_STACK_ASM)
inline thread_local SegmentCall* t_pending_call = nullptr;
inline void segment_trampoline() { segment_entry(t_pending_call); }

// Kept apart: swapcontext returns twice, which the caller's locals must not see.
[[gnu::noinline]] inline void ucontext_call(SegmentCall* call, char* base, char* top) {
  ucontext_t here, there;
  ::getcontext(&there);
  there.uc_stack.ss_sp = base;
  there.uc_stack.ss_size = static_cast<std::size_t>(top - base);
  there.uc_link = &here;
  t_pending_call = call;
  ::makecontext(&there, &segment_trampoline, 0);
  ::swapcontext(&here, &there);
}
#endif

// Runs call on a new segment; the segment's limit applies while it runs.
[[gnu::noinline]] inline void run_on_segment(SegmentCall& call) {
  StackSegments& segs = segments();
  Segment* s = segs.acquire();
  char* top = reinterpret_cast<char*>(s);  // the record sits just above
  top -= reinterpret_cast<std::uintptr_t>(top) % 16;
  std::uintptr_t saved_low = t_stack_low;
  t_stack_low = reinterpret_cast<std::uintptr_t>(s->base) + kStackMargin;
#if defined(CORE_ASAN_FIBERS)
  void* fake = nullptr;
  __sanitizer_start_switch_fiber(&fake, s->base, static_cast<std::size_t>(top - s->base));
#endif
#if defined(CORE_STACK_ASM)
  core_stack_call(&call, &segment_entry, top);
#else
  ucontext_call(&call, s->base, top);
#endif
#if defined(CORE_ASAN_FIBERS)
  __sanitizer_finish_switch_fiber(fake, nullptr, nullptr);
#endif
  t_stack_low = saved_low;
  segs.release(s);
}

// The result of f, carried from the segment back to the caller.
template <class F>
struct SegmentWork {
  using R = std::invoke_result_t<F&>;
  using Stored = std::conditional_t<std::is_void_v<R>, char,
                                    std::conditional_t<std::is_reference_v<R>, std::remove_reference_t<R>*, R>>;
  explicit SegmentWork(F* fn) noexcept : f(fn) {}
  F* f;
  std::exception_ptr failure = nullptr;
  alignas(Stored) unsigned char result[sizeof(Stored)];

  static void run(void* p) noexcept {
    auto* w = static_cast<SegmentWork*>(p);
    try {
      if constexpr (std::is_void_v<R>) (*w->f)();
      else if constexpr (std::is_reference_v<R>) ::new (w->result) Stored(&(*w->f)());
      else ::new (w->result) Stored((*w->f)());
    } catch (...) {
      w->failure = std::current_exception();
    }
  }
  R take() {
    if (failure) std::rethrow_exception(failure);
    if constexpr (std::is_void_v<R>) return;
    else if constexpr (std::is_reference_v<R>) return static_cast<R>(**std::launder(reinterpret_cast<Stored*>(result)));
    else {
      Stored* s = std::launder(reinterpret_cast<Stored*>(result));
      R r(std::move(*s));
      s->~Stored();
      return r;
    }
  }
};

template <class F>
[[gnu::noinline]] decltype(auto) deep_call_slow(F& f) {
  if (t_stack_low == UINTPTR_MAX) {
    t_stack_low = thread_stack_low();
    if (reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) >= t_stack_low) return f();
  }
  SegmentWork<F> w(&f);
  SegmentCall call{&SegmentWork<F>::run, &w};
  run_on_segment(call);
  return w.take();
}

}  // namespace detail

// Runs f() here, or on a fresh stack segment when this thread's stack is
// running low.  Call it wherever evaluation may recurse without bound.
template <class F>
inline decltype(auto) deep_call(F&& f) {
  if (reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) >= detail::t_stack_low) [[likely]]
    return f();
  return detail::deep_call_slow(f);
}

// The total stack a thread may grow to through segments, in bytes (for every
// thread; default: half of physical memory).  Past it a demand fails with
// "stack overflow".
inline void set_stack_limit(std::size_t bytes) {
  detail::stack_limit_ref().store(bytes, std::memory_order_relaxed);
}
inline std::size_t stack_limit() { return detail::stack_limit_ref().load(std::memory_order_relaxed); }

// Sets the stack limit for a scope and restores the previous one after.
class ScopedStackLimit {
 public:
  explicit ScopedStackLimit(std::size_t bytes) : saved_(stack_limit()) { set_stack_limit(bytes); }
  ~ScopedStackLimit() { set_stack_limit(saved_); }
  ScopedStackLimit(const ScopedStackLimit&) = delete;
  ScopedStackLimit& operator=(const ScopedStackLimit&) = delete;

 private:
  std::size_t saved_;
};

// What the calling thread's evaluation has used beyond its own stack.
struct StackStats {
  std::size_t segment_bytes_peak;  // most segment bytes in use at once
  std::size_t segment_switches;    // calls moved onto a new segment
};
inline StackStats stack_stats() {
  const auto& s = detail::segments();
  return {s.peak, s.switches};
}
inline void reset_stack_stats() {
  auto& s = detail::segments();
  s.peak = s.in_use;
  s.switches = 0;
}

}  // namespace core
