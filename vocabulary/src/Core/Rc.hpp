// Intrusive, non-atomic reference counting with pooled allocation and
// iterative release.
//
// A value belongs to one thread at a time: counts are plain integers, and
// each thread keeps its own pages of objects and its own release queue, so
// threads working on their own values never share a word (there are no
// process-wide constant cells: each empty list is its own cell).  Releasing
// the last reference to a long chain (a list spine, composed functions,
// free-monad layers) never recurses: objects whose count reaches zero are
// queued and destroyed by one loop at the outermost release.
//
// Allocation.  Objects of up to 256 bytes come from 64 KiB pages, one size
// class (a multiple of 16 bytes) per page, mapped from the system in chunks
// and owned by the thread that carved them.  Each page keeps its own free
// list and count of objects in use, so allocating is a pop from the current
// page of the class and freeing is a push onto the object's page (the page is
// found by masking the address).  A page whose objects are all free goes to a
// small per-thread cache of empty pages, and beyond it back to the system:
// memory given back after a large structure is dropped, in whole pages,
// without going through the C allocator.
//
// Objects freed on another thread than the page's owner (a value handed over
// between threads) go onto the page's atomic list of remote frees, which the
// owner takes back when it next needs room.  When a thread exits, its pages
// with objects still in use are abandoned: the last free of such a page, on
// whatever thread, returns it to the system.  With CORE_NO_POOL every object
// is a plain new/delete (for leak checkers).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#if !defined(CORE_NO_POOL)
#include <mutex>
#include <sys/mman.h>
#endif

namespace core {

namespace detail {

// Size classes of 16 bytes up to 256; larger objects use the global heap.
inline constexpr std::size_t kPoolGranule = 16;
inline constexpr std::size_t kPoolClasses = 16;
inline constexpr std::size_t kPoolMax = kPoolGranule * kPoolClasses;

#if !defined(CORE_NO_POOL)

inline constexpr std::size_t kPageBytes = std::size_t(64) << 10;
inline constexpr std::size_t kChunkPages = 32;  // pages mapped at once
// Empty pages a thread keeps for reuse before giving pages back.
#ifndef CORE_POOL_CACHE_MB
#define CORE_POOL_CACHE_MB 16
#endif
inline constexpr std::size_t kKeepEmptyPages = (std::size_t(CORE_POOL_CACHE_MB) << 20) / kPageBytes;

struct FreeNode {
  FreeNode* next;
};

// The shared part of a thread's heap: what other threads may touch.  Never
// freed (a later thread reuses it), so a thread freeing into a page can
// signal the owner even if the owner has just exited.
struct HeapShared {
  std::atomic<std::size_t> remote_pending{0};  // remote frees since the owner looked
  HeapShared* next_spare = nullptr;
};

inline constexpr std::uintptr_t kAbandoned = 1;  // flag in Page::remote

struct alignas(64) Page {
  FreeNode* free = nullptr;     // owner's free list
  std::uint32_t used = 0;       // objects handed out and not freed to `free`
  std::uint16_t cls = 0;
  bool full = false;            // exhausted and on the heap's list of full pages
  std::atomic<const HeapShared*> owner{nullptr};
  Page* prev = nullptr;         // links in the owner's lists
  Page* next = nullptr;
  std::atomic<std::uintptr_t> remote{0};      // remote frees | kAbandoned
  std::atomic<std::intptr_t> orphan_live{0};  // abandoned: objects still in use
};
static_assert(sizeof(Page) <= 128);

inline constexpr std::size_t kPageHeader = 128;

// A page that never has room: the current page of every class until the
// thread allocates.
inline constinit Page g_no_page{};
// Owner of abandoned pages: matches no thread.
inline constinit HeapShared g_orphan_owner{};

struct Heap {
  Page* cur[kPoolClasses];
  Page* avail[kPoolClasses];  // pages with free objects, not current
  Page* full;                 // exhausted pages
  std::size_t n_full;
  Page* empty;                // cached empty pages
  std::size_t n_empty;
  char* fresh;                // unused pages of the last mapped chunk
  std::size_t n_fresh;
  const HeapShared* shared;   // null until the thread first allocates
  unsigned char state;        // 0 unset, 1 live, 2 gone (thread exiting)
};

consteval Heap initial_heap() {
  Heap h{};
  for (auto& c : h.cur) c = &g_no_page;
  return h;
}

inline constinit thread_local Heap t_heap = initial_heap();

inline Page* page_of(const void* p) noexcept {
  return reinterpret_cast<Page*>(reinterpret_cast<std::uintptr_t>(p) & ~(kPageBytes - 1));
}

inline std::size_t class_bytes(std::size_t cls) noexcept { return (cls + 1) * kPoolGranule; }

struct Spares {
  std::mutex m;
  HeapShared* head = nullptr;
};
inline Spares& spares() {
  static Spares s;
  return s;
}

inline void unmap_page(Page* pg) noexcept { ::munmap(static_cast<void*>(pg), kPageBytes); }

inline char* map_pages(std::size_t n) {
  const std::size_t want = n * kPageBytes;
  void* raw = ::mmap(nullptr, want + kPageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  auto base = reinterpret_cast<std::uintptr_t>(raw);
  auto aligned = (base + kPageBytes - 1) & ~(kPageBytes - 1);
  if (aligned > base) ::munmap(raw, aligned - base);
  if (std::uintptr_t tail = base + want + kPageBytes - (aligned + want)) {
    ::munmap(reinterpret_cast<void*>(aligned + want), tail);
  }
  return reinterpret_cast<char*>(aligned);
}

// Lays out a page of class cls, all objects free.
inline Page* format_page(void* mem, std::size_t cls, const HeapShared* owner) noexcept {
  Page* pg = ::new (mem) Page();
  pg->cls = static_cast<std::uint16_t>(cls);
  pg->owner.store(owner, std::memory_order_relaxed);
  const std::size_t sz = class_bytes(cls);
  char* first = static_cast<char*>(mem) + kPageHeader;
  const std::size_t n = (kPageBytes - kPageHeader) / sz;
  for (std::size_t i = 0; i + 1 < n; ++i)
    reinterpret_cast<FreeNode*>(first + i * sz)->next = reinterpret_cast<FreeNode*>(first + (i + 1) * sz);
  reinterpret_cast<FreeNode*>(first + (n - 1) * sz)->next = nullptr;
  pg->free = reinterpret_cast<FreeNode*>(first);
  return pg;
}

inline void list_push(Page*& head, Page* pg) noexcept {
  pg->prev = nullptr;
  pg->next = head;
  if (head) head->prev = pg;
  head = pg;
}
inline void list_remove(Page*& head, Page* pg) noexcept {
  if (pg->prev) pg->prev->next = pg->next;
  else head = pg->next;
  if (pg->next) pg->next->prev = pg->prev;
  pg->prev = pg->next = nullptr;
}

// Takes the page's remote frees back onto its own free list.
inline void collect_remote(Page* pg) noexcept {
  std::uintptr_t r = pg->remote.exchange(0, std::memory_order_acquire);
  auto* f = reinterpret_cast<FreeNode*>(r);
  while (f) {
    FreeNode* next = f->next;
    f->next = pg->free;
    pg->free = f;
    --pg->used;
    f = next;
  }
}

inline void retire_page(Heap& h, Page* pg) noexcept {
  if (h.n_empty < kKeepEmptyPages) {
    pg->next = h.empty;
    h.empty = pg;
    ++h.n_empty;
  } else {
    unmap_page(pg);
  }
}

// Gives up a page at thread exit: freed now if nothing in it is in use,
// otherwise by whichever thread frees its last object.
inline void abandon_page(Page* pg) noexcept {
  std::uintptr_t r = pg->remote.exchange(kAbandoned, std::memory_order_acq_rel);
  std::intptr_t live = pg->used;
  for (auto* f = reinterpret_cast<FreeNode*>(r); f; f = f->next) --live;
  pg->owner.store(&g_orphan_owner, std::memory_order_release);
  if (live == 0 || pg->orphan_live.fetch_add(live, std::memory_order_acq_rel) + live == 0) unmap_page(pg);
}

// The thread's pages go back (or are abandoned) when it exits.
struct HeapExit {
  ~HeapExit() {
    Heap& h = t_heap;
    for (std::size_t c = 0; c < kPoolClasses; ++c) {
      if (h.cur[c] != &g_no_page) abandon_page(h.cur[c]);
      h.cur[c] = &g_no_page;
      for (Page* pg = h.avail[c]; pg;) {
        Page* next = pg->next;
        abandon_page(pg);
        pg = next;
      }
      h.avail[c] = nullptr;
    }
    for (Page* pg = h.full; pg;) {
      Page* next = pg->next;
      abandon_page(pg);
      pg = next;
    }
    for (Page* pg = h.empty; pg;) {
      Page* next = pg->next;
      unmap_page(pg);
      pg = next;
    }
    if (h.n_fresh) ::munmap(h.fresh, h.n_fresh * kPageBytes);
    h.full = h.empty = nullptr;
    h.n_full = h.n_empty = h.n_fresh = 0;
    h.fresh = nullptr;
    {
      Spares& s = spares();
      std::lock_guard<std::mutex> lock(s.m);
      auto* shared = const_cast<HeapShared*>(h.shared);
      shared->next_spare = s.head;
      s.head = shared;
    }
    h.shared = nullptr;
    h.state = 2;
  }
};

// Allocation after the thread's heap is gone (a thread-local destructor
// that runs late): a page of its own, abandoned from the start.
[[gnu::noinline]] inline void* orphan_alloc(std::size_t cls) {
  Page* pg = format_page(map_pages(1), cls, &g_orphan_owner);
  pg->remote.store(kAbandoned, std::memory_order_relaxed);
  pg->orphan_live.store(1, std::memory_order_relaxed);
  FreeNode* f = pg->free;
  pg->free = f->next;
  pg->used = 1;
  return f;
}

inline void setup_heap(Heap& h) {
  HeapShared* shared = nullptr;
  {
    Spares& s = spares();
    std::lock_guard<std::mutex> lock(s.m);
    if ((shared = s.head)) s.head = shared->next_spare;
  }
  if (!shared) shared = new HeapShared();
  shared->remote_pending.store(0, std::memory_order_relaxed);
  h.shared = shared;
  h.state = 1;
  static thread_local HeapExit exit_hook;
  (void)exit_hook;
}

// Takes back the remote frees of full pages, once enough have arrived to pay
// for walking them.
inline void collect_full(Heap& h) noexcept {
  auto& pending = const_cast<HeapShared*>(h.shared)->remote_pending;
  std::size_t n = pending.load(std::memory_order_relaxed);
  if (n == 0 || n < h.n_full / 4) return;
  pending.store(0, std::memory_order_relaxed);
  for (Page* pg = h.full; pg;) {
    Page* next = pg->next;
    if (pg->remote.load(std::memory_order_relaxed) != 0) {
      collect_remote(pg);
      list_remove(h.full, pg);
      --h.n_full;
      pg->full = false;
      if (pg->used == 0) retire_page(h, pg);
      else list_push(h.avail[pg->cls], pg);
    }
    pg = next;
  }
}

[[gnu::noinline]] inline void* alloc_slow(std::size_t cls) {
  Heap& h = t_heap;
  if (h.state != 1) [[unlikely]] {
    if (h.state == 2) return orphan_alloc(cls);
    setup_heap(h);
  }
  Page* pg = h.cur[cls];
  if (pg != &g_no_page) {
    if (pg->remote.load(std::memory_order_relaxed) != 0) collect_remote(pg);
    if (!pg->free) {
      pg->full = true;
      list_push(h.full, pg);
      ++h.n_full;
      pg = nullptr;
    }
  } else {
    pg = nullptr;
  }
  if (!pg) {
    collect_full(h);
    if ((pg = h.avail[cls])) {
      list_remove(h.avail[cls], pg);
      if (pg->remote.load(std::memory_order_relaxed) != 0) collect_remote(pg);
    } else {
      void* mem;
      if (h.empty) {
        mem = h.empty;
        h.empty = h.empty->next;
        --h.n_empty;
      } else {
        if (h.n_fresh == 0) {
          h.fresh = map_pages(kChunkPages);
          h.n_fresh = kChunkPages;
        }
        mem = h.fresh;
        h.fresh += kPageBytes;
        --h.n_fresh;
      }
      pg = format_page(mem, cls, h.shared);
    }
    h.cur[cls] = pg;
  }
  FreeNode* f = pg->free;
  pg->free = f->next;
  ++pg->used;
  return f;
}

// A free on the owner's thread that needs more than a push: the page was
// full (it has room again) or is now empty.
[[gnu::noinline]] inline void free_slow(Page* pg) noexcept {
  Heap& h = t_heap;
  if (pg->full) {
    pg->full = false;
    list_remove(h.full, pg);
    --h.n_full;
    if (pg->used != 0) {
      list_push(h.avail[pg->cls], pg);
      return;
    }
  } else if (pg == h.cur[pg->cls]) {
    return;  // the current page stays, empty or not
  } else {
    list_remove(h.avail[pg->cls], pg);
  }
  retire_page(h, pg);
}

// A free on a thread that does not own the page.
[[gnu::noinline]] inline void free_remote(Page* pg, FreeNode* node) noexcept {
  const HeapShared* owner = pg->owner.load(std::memory_order_acquire);
  std::uintptr_t old = pg->remote.load(std::memory_order_relaxed);
  for (;;) {
    if (old & kAbandoned) {
      if (pg->orphan_live.fetch_sub(1, std::memory_order_acq_rel) == 1) unmap_page(pg);
      return;
    }
    node->next = reinterpret_cast<FreeNode*>(old);
    if (pg->remote.compare_exchange_weak(old, reinterpret_cast<std::uintptr_t>(node), std::memory_order_release,
                                         std::memory_order_relaxed))
      break;
  }
  // Heaps are never freed: the owner may have gone, the counter is still there.
  const_cast<HeapShared*>(owner)->remote_pending.fetch_add(1, std::memory_order_relaxed);
}

inline void* pool_alloc(std::size_t n) {
  if (n > kPoolMax) return ::operator new(n);
  const std::size_t cls = (n - 1) / kPoolGranule;
  Page* pg = t_heap.cur[cls];
  if (FreeNode* f = pg->free) [[likely]] {
    pg->free = f->next;
    ++pg->used;
    return f;
  }
  return alloc_slow(cls);
}

inline void pool_free(void* ptr, std::size_t n) noexcept {
  if (n > kPoolMax) {
    ::operator delete(ptr);
    return;
  }
  Page* pg = page_of(ptr);
  auto* node = static_cast<FreeNode*>(ptr);
  if (pg->owner.load(std::memory_order_relaxed) == t_heap.shared) [[likely]] {
    node->next = pg->free;
    pg->free = node;
    if ((--pg->used == 0) | pg->full) [[unlikely]] free_slow(pg);
    return;
  }
  free_remote(pg, node);
}

#endif  // !CORE_NO_POOL

}  // namespace detail

// Base of every shared heap object.  The count field doubles as the link of
// the release queue once the object is dead.
//
// A dead object is destroyed through destroy(), which each final type
// defines as `destroy_as(this)`: one function per type, where a virtual
// destructor would generate three (complete, base and deleting), and the
// heap's objects are as many types as the program has lambdas.
class RcObject {
 public:
  RcObject() = default;
  RcObject(const RcObject&) = delete;
  RcObject& operator=(const RcObject&) = delete;

  // Runs the destructor of the object's own type and frees its memory.
  virtual void destroy() const noexcept = 0;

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

 protected:
  ~RcObject() = default;

 private:
  mutable std::uintptr_t rc_ = 0;

  friend struct ReleaseQueue;
};

// The body of destroy() for a final type T.
template <class T>
void destroy_as(const T* p) noexcept {
  T* q = const_cast<T*>(p);
  q->~T();
  RcObject::operator delete(q, sizeof(T));
}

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
      d->destroy();
    }
    s.draining = false;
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
