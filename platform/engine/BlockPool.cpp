#include "engine/BlockPool.h"

#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define CF_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CF_ASAN 1
#endif
#endif

// Under the address sanitizer, free blocks are poisoned, so a use after free is still caught.
#if defined(CF_ASAN)
#include <sanitizer/asan_interface.h>
#define CF_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define CF_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define CF_POISON(p, n) ((void)(p), (void)(n))
#define CF_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {
namespace {

constexpr std::size_t kGrain = BlockPool::kAlignment;
constexpr std::size_t kClasses = BlockPool::kMaxBlock / kGrain;
constexpr std::size_t kChunk = 64 * 1024;

// Every chunk stays reachable from here for the whole run: blocks may outlive the thread that carved them.
struct Chunks {
  std::mutex mutex;
  std::vector<void*> all;
};
Chunks& AllChunks() {
  static auto* chunks = new Chunks;  // never destroyed: blocks may be freed during static destruction
  return *chunks;
}

struct FreeBlock {
  FreeBlock* next;
};

struct Local {
  FreeBlock* free[kClasses] = {};
  char* cursor = nullptr;
  char* end = nullptr;
};
thread_local Local t_local;

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* BlockPool::Allocate(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kMaxBlock) return ::operator new(size);
  const std::size_t c = ClassOf(size);
  const std::size_t bytes = (c + 1) * kGrain;
  Local& local = t_local;
  if (FreeBlock* b = local.free[c]) {
    CF_UNPOISON(b, bytes);
    local.free[c] = b->next;
    return b;
  }
  if (static_cast<std::size_t>(local.end - local.cursor) < bytes) {
    // The rest of the old chunk (less than one block) stays unused.
    char* chunk = static_cast<char*>(::operator new(kChunk));
    {
      auto& chunks = AllChunks();
      std::lock_guard lock(chunks.mutex);
      chunks.all.push_back(chunk);
    }
    CF_POISON(chunk, kChunk);
    local.cursor = chunk;
    local.end = chunk + kChunk;
  }
  void* p = local.cursor;
  local.cursor += bytes;
  CF_UNPOISON(p, bytes);
  return p;
}

void BlockPool::Free(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (size == 0) size = 1;
  if (size > kMaxBlock) {
    ::operator delete(p);
    return;
  }
  const std::size_t c = ClassOf(size);
  Local& local = t_local;
  auto* b = static_cast<FreeBlock*>(p);
  b->next = local.free[c];
  local.free[c] = b;
  CF_POISON(b, (c + 1) * kGrain);
}

}  // namespace engine
