#include "ui/toolkit/DUIBlockPool.h"

#include <cstdlib>

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 16384 / kGranule;
// Blocks of up to 4096 bytes are kept 256 of a size, larger ones 64.
constexpr std::size_t kSmallClasses = 4096 / kGranule;
constexpr int KeptOf(std::size_t sizeClass) { return sizeClass < kSmallClasses ? 256 : 64; }

struct FreeBlock {
  FreeBlock* next;
};

// Plain data, so that a thread's lists stay usable while its other
// thread-local objects are destroyed; blocks left in them at thread exit
// are not returned.
struct Lists {
  FreeBlock* heads[kClasses];
  int counts[kClasses];
};
thread_local Lists t_lists{};

// The class of a size (block of (class + 1) * 64 bytes), or kClasses when
// the size is not pooled.
std::size_t ClassOf(std::size_t size) {
  if (size == 0 || size > kClasses * kGranule) return kClasses;
  return (size - 1) / kGranule;
}
}  // namespace

void* DUIBlockPool::Allocate(std::size_t size) noexcept {
  const std::size_t c = kPooled ? ClassOf(size) : kClasses;
  if (c == kClasses) return std::malloc(size != 0 ? size : 1);
  Lists& lists = t_lists;
  if (FreeBlock* block = lists.heads[c]) {
    lists.heads[c] = block->next;
    --lists.counts[c];
    return block;
  }
  return std::malloc((c + 1) * kGranule);
}

void DUIBlockPool::Release(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  const std::size_t c = kPooled ? ClassOf(size) : kClasses;
  Lists& lists = t_lists;
  if (c == kClasses || lists.counts[c] >= KeptOf(c)) {
    std::free(block);
    return;
  }
  auto* free = static_cast<FreeBlock*>(block);
  free->next = lists.heads[c];
  lists.heads[c] = free;
  ++lists.counts[c];
}
