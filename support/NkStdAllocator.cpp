#include "support/NkStdAllocator.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Stored just below every block: where the heap block starts and how many
// bytes the caller asked for (for the copy of a reallocation).
struct BlockHeader {
  void* raw;
  std::size_t size;
};

bool IsPowerOfTwo(std::size_t v) { return v != 0 && (v & (v - 1)) == 0; }

BlockHeader* HeaderOf(void* memory) { return static_cast<BlockHeader*>(memory) - 1; }

}  // namespace

void* NkStdAllocator::AlignedAlloc(std::size_t size, std::size_t alignment) {
  if (!IsPowerOfTwo(alignment)) return nullptr;
  if (alignment < alignof(BlockHeader)) alignment = alignof(BlockHeader);
  if (size > static_cast<std::size_t>(-1) - alignment - sizeof(BlockHeader)) return nullptr;
  void* raw = std::malloc(size + alignment + sizeof(BlockHeader));
  if (raw == nullptr) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(raw) + sizeof(BlockHeader);
  const auto aligned = (start + alignment - 1) & ~static_cast<std::uintptr_t>(alignment - 1);
  void* memory = reinterpret_cast<void*>(aligned);
  *HeaderOf(memory) = BlockHeader{raw, size};
  return memory;
}

void NkStdAllocator::AlignedFree(void* memory) {
  if (memory != nullptr) std::free(HeaderOf(memory)->raw);
}

void* NkStdAllocator::AlignedRealloc(void* memory, std::size_t size, std::size_t alignment) {
  if (memory == nullptr) return AlignedAlloc(size, alignment);
  if (size == 0) {
    AlignedFree(memory);
    return nullptr;
  }
  void* moved = AlignedAlloc(size, alignment);
  if (moved == nullptr) return nullptr;  // the old block stays valid
  const std::size_t old = HeaderOf(memory)->size;
  std::memcpy(moved, memory, old < size ? old : size);
  AlignedFree(memory);
  return moved;
}

void* NkStdAllocator::Allocate(std::size_t& size, std::size_t& alignment, std::uint32_t, bool, const char*,
                               int, const char*) {
  return AlignedAlloc(size, alignment);
}

void NkStdAllocator::Deallocate(void* memory, std::uint32_t, std::size_t) { AlignedFree(memory); }

void* NkStdAllocator::Reallocate(void* memory, std::size_t& size, std::size_t& alignment, std::uint32_t, bool,
                                 std::size_t, const char*, int, const char*) {
  return AlignedRealloc(memory, size, alignment);
}
