// Intrusive, non-atomic reference counting with pooled allocation and
// iterative release.
//
// A value belongs to one thread at a time: counts are plain integers, and
// each thread keeps its own cache of freed objects and its own release
// queue, so threads working on their own values never share a word (there
// are no process-wide constant cells: each empty list is its own cell).
// Releasing the last reference to a long chain (a
// list spine, composed functions, free-monad layers) never recurses: objects
// whose count reaches zero are queued and destroyed by one loop at the
// outermost release.
//
// Objects are allocated one by one from the system allocator and recycled
// through a bounded per-thread cache, so a thread's steady churn never
// reaches the allocator; memory beyond the cache goes back to the allocator,
// and after a large structure is dropped the allocator returns the free
// pages to the system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#if defined(__GLIBC__) || __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace core {

namespace detail {

// Size classes of 16 bytes up to 256; larger objects use the global heap.
inline constexpr std::size_t kPoolGranule = 16;
inline constexpr std::size_t kPoolClasses = 16;
// Freed bytes a thread keeps for reuse.
#ifndef CORE_POOL_CACHE_MB
#define CORE_POOL_CACHE_MB 16
#endif
inline constexpr std::size_t kPoolCacheBytes = std::size_t(CORE_POOL_CACHE_MB) << 20;
// A release that frees more than this asks the allocator to return pages.
inline constexpr std::size_t kTrimBytes = std::size_t(64) << 20;

struct FreeNode {
  FreeNode* next;
};

struct PoolCache {
  FreeNode* free[kPoolClasses];
  std::size_t room;      // bytes the free lists may still take
  std::size_t returned;  // bytes given back to the allocator since the last trim
  bool registered;       // the thread's cache is set up (and flushed at exit)
};

inline constinit thread_local PoolCache t_pool{};

// Empties the thread's cache when the thread exits.
struct PoolFlush {
  ~PoolFlush() {
    PoolCache& p = t_pool;
    for (std::size_t c = 0; c < kPoolClasses; ++c) {
      while (FreeNode* f = p.free[c]) {
        p.free[c] = f->next;
        ::operator delete(f);
      }
    }
    p.room = 0;  // the thread is exiting: later frees go to the allocator
  }
};

[[gnu::noinline]] inline void* pool_refill(std::size_t cls) {
  if (!t_pool.registered) {
    t_pool.registered = true;
    t_pool.room = kPoolCacheBytes;
    static thread_local PoolFlush flush;
    (void)flush;
  }
  return ::operator new((cls + 1) * kPoolGranule);
}

inline void* pool_alloc(std::size_t n) {
  std::size_t cls = (n + kPoolGranule - 1) / kPoolGranule - 1;
  if (cls >= kPoolClasses) return ::operator new(n);
  PoolCache& p = t_pool;
  if (FreeNode* f = p.free[cls]) {
    p.free[cls] = f->next;
    p.room += (cls + 1) * kPoolGranule;
    return f;
  }
  return pool_refill(cls);
}

inline void pool_free(void* ptr, std::size_t n) noexcept {
  std::size_t cls = (n + kPoolGranule - 1) / kPoolGranule - 1;
  if (cls >= kPoolClasses) {
    ::operator delete(ptr);
    return;
  }
  PoolCache& p = t_pool;
  std::size_t sz = (cls + 1) * kPoolGranule;
  if (p.room >= sz) [[likely]] {
    auto* node = static_cast<FreeNode*>(ptr);
    node->next = p.free[cls];
    p.free[cls] = node;
    p.room -= sz;
    return;
  }
  ::operator delete(ptr);
  p.returned += sz;
}

// After a large release: lets the allocator give its free pages back.
inline void pool_trim() noexcept {
  PoolCache& p = t_pool;
  if (p.returned < kTrimBytes) return;
  p.returned = 0;
#if defined(__GLIBC__)
  ::malloc_trim(0);
#endif
}

}  // namespace detail

// Base of every shared heap object.  The count field doubles as the link of
// the release queue once the object is dead.
class RcObject {
 public:
  RcObject() = default;
  RcObject(const RcObject&) = delete;
  RcObject& operator=(const RcObject&) = delete;
  virtual ~RcObject() = default;

  static void* operator new(std::size_t n) {
#if defined(CORE_NO_POOL)
    return ::operator new(n);
#else
    return detail::pool_alloc(n);
#endif
  }
  static void operator delete(void* p, std::size_t n) noexcept {
#if defined(CORE_NO_POOL)
    (void)n;
    ::operator delete(p);
#else
    detail::pool_free(p, n);
#endif
  }

  void retain() const noexcept {
    ++rc_;
  }
  void release() const noexcept;
  [[nodiscard]] std::uintptr_t use_count() const noexcept { return rc_; }

 private:
  mutable std::uintptr_t rc_ = 0;

  friend struct ReleaseQueue;
};

// Per thread: the dead objects waiting to be destroyed by the outermost
// release.
struct ReleaseQueue {
  struct State {
    const RcObject* head;
    bool draining;
  };
  static inline constinit thread_local State state{nullptr, false};

  static void push(const RcObject* o) noexcept {
    o->rc_ = reinterpret_cast<std::uintptr_t>(state.head);
    state.head = o;
  }
  static void drain() noexcept {
    State& s = state;
    s.draining = true;
    while (s.head) {
      const RcObject* d = s.head;
      s.head = reinterpret_cast<const RcObject*>(d->rc_);
      delete d;
    }
    s.draining = false;
#if !defined(CORE_NO_POOL)
    detail::pool_trim();
#endif
  }
};

inline void RcObject::release() const noexcept {
  if (--rc_ != 0) return;
  ReleaseQueue::push(this);
  if (!ReleaseQueue::state.draining) ReleaseQueue::drain();
}

// Owning pointer to an RcObject.
template <class T>
class Ref {
 public:
  Ref() noexcept = default;
  Ref(std::nullptr_t) noexcept {}
  explicit Ref(T* p) noexcept : p_(p) {
    if (p_) p_->retain();
  }
  // Takes over a reference the caller already owns.
  static Ref adopt(T* p) noexcept {
    Ref r;
    r.p_ = p;
    return r;
  }
  Ref(const Ref& o) noexcept : p_(o.p_) {
    if (p_) p_->retain();
  }
  Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  Ref(const Ref<U>& o) noexcept : p_(o.get()) {
    if (p_) p_->retain();
  }
  template <class U>
  Ref(Ref<U>&& o) noexcept : p_(o.detach()) {}
  Ref& operator=(Ref o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  ~Ref() {
    if (p_) p_->release();
  }

  T* get() const noexcept { return p_; }
  T* operator->() const noexcept { return p_; }
  T& operator*() const noexcept { return *p_; }
  explicit operator bool() const noexcept { return p_ != nullptr; }
  // Gives up ownership without releasing.
  T* detach() noexcept { return std::exchange(p_, nullptr); }

  friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.p_ == b.p_; }

 private:
  T* p_ = nullptr;
};

template <class T, class... Args>
Ref<T> make_ref(Args&&... args) {
  return Ref<T>(new T(std::forward<Args>(args)...));
}

}  // namespace core
