#pragma once
#include <cstddef>
#include <new>

namespace engine {

/// Small blocks carved one after another from large chunks, and reused by size: what the
/// engine makes by the hundred (routine frames, tweens) lies together in memory and is made
/// without a call to the allocator once the chunks are there. Chunks are never given back.
/// Each thread carves its own chunks; a block may be freed on any thread.
class BlockPool {
 public:
  static constexpr std::size_t kMaxBlock = 2048;  ///< larger requests go to the allocator
  static constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

  static void* Allocate(std::size_t size);
  static void Free(void* p, std::size_t size) noexcept;

  /// A standard allocator over the pool (std::allocate_shared puts object and count in one block).
  template <class T>
  struct Allocator {
    using value_type = T;
    static_assert(alignof(T) <= kAlignment, "over-aligned types are not pooled");
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}  // NOLINT: rebinding
    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
      return true;
    }
  };
};

}  // namespace engine
