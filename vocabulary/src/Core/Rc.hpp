// Intrusive, non-atomic reference counting with pooled allocation and
// iterative release.
//
// Values of this library are confined to one thread: counts are plain
// integers and the pools are process-wide free lists.  Releasing the last
// reference to a long chain (a list spine, composed functions, free-monad
// layers) never recurses: objects whose count reaches zero are queued and
// destroyed by one loop at the outermost release.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace core {

namespace detail {

// Size classes of 16 bytes up to 256; larger objects use the global heap.
inline constexpr std::size_t kPoolGranule = 16;
inline constexpr std::size_t kPoolClasses = 16;

struct FreeNode {
  FreeNode* next;
};

inline FreeNode* g_free[kPoolClasses] = {};

inline void* pool_alloc(std::size_t n) {
  std::size_t cls = (n + kPoolGranule - 1) / kPoolGranule - 1;
  if (cls >= kPoolClasses) return ::operator new(n);
  if (FreeNode* f = g_free[cls]) {
    g_free[cls] = f->next;
    return f;
  }
  // Carve a slab of 64 objects at once.
  std::size_t sz = (cls + 1) * kPoolGranule;
  char* slab = static_cast<char*>(::operator new(sz * 64));
  for (std::size_t i = 1; i < 64; ++i) {
    auto* node = reinterpret_cast<FreeNode*>(slab + i * sz);
    node->next = g_free[cls];
    g_free[cls] = node;
  }
  return slab;
}

inline void pool_free(void* p, std::size_t n) noexcept {
  std::size_t cls = (n + kPoolGranule - 1) / kPoolGranule - 1;
  if (cls >= kPoolClasses) {
    ::operator delete(p);
    return;
  }
  auto* node = static_cast<FreeNode*>(p);
  node->next = g_free[cls];
  g_free[cls] = node;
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

  void retain() const noexcept { ++rc_; }
  void release() const noexcept;
  [[nodiscard]] std::uintptr_t use_count() const noexcept { return rc_; }

 private:
  mutable std::uintptr_t rc_ = 0;

  friend struct ReleaseQueue;
};

struct ReleaseQueue {
  static inline const RcObject* head = nullptr;
  static inline bool draining = false;

  static void push(const RcObject* o) noexcept {
    o->rc_ = reinterpret_cast<std::uintptr_t>(head);
    head = o;
  }
  static void drain() noexcept {
    draining = true;
    while (head) {
      const RcObject* d = head;
      head = reinterpret_cast<const RcObject*>(d->rc_);
      delete d;
    }
    draining = false;
  }
};

inline void RcObject::release() const noexcept {
  if (--rc_ != 0) return;
  ReleaseQueue::push(this);
  if (!ReleaseQueue::draining) ReleaseQueue::drain();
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
