#include "engine/system/NiAlignedMallocAllocator.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Stored right before every block: where the heap block starts, the size
// that was asked for, and the alignment it was served with.
struct BlockHeader {
  void* raw;
  std::size_t size;
  std::size_t alignment;
};

constexpr std::size_t kMinimumAlignment = alignof(std::max_align_t) > alignof(BlockHeader)
                                              ? alignof(std::max_align_t)
                                              : alignof(BlockHeader);

BlockHeader* HeaderOf(const void* memory) {
  return reinterpret_cast<BlockHeader*>(
             const_cast<unsigned char*>(static_cast<const unsigned char*>(memory))) -
         1;
}

void* AllocateAligned(std::size_t size, std::size_t alignment) {
  if (alignment == 0) alignment = kMinimumAlignment;
  if ((alignment & (alignment - 1)) != 0) return nullptr;
  if (alignment < kMinimumAlignment) alignment = kMinimumAlignment;
  const std::size_t extra = sizeof(BlockHeader) + alignment - 1;
  if (size > std::numeric_limits<std::size_t>::max() - extra) return nullptr;
  void* raw = std::malloc(size + extra);
  if (raw == nullptr) return nullptr;
  auto start = reinterpret_cast<std::uintptr_t>(raw) + sizeof(BlockHeader);
  auto aligned = (start + alignment - 1) & ~static_cast<std::uintptr_t>(alignment - 1);
  void* memory = reinterpret_cast<void*>(aligned);
  BlockHeader* header = HeaderOf(memory);
  header->raw = raw;
  header->size = size;
  header->alignment = alignment;
  return memory;
}

}  // namespace

void* NiAlignedMallocAllocator::Allocate(std::size_t& size, std::uint32_t& alignment, std::uint32_t,
                                         NiMemEventType, const char*, int, const char*) {
  return AllocateAligned(size, alignment);
}

void NiAlignedMallocAllocator::Deallocate(void* memory, NiMemEventType, std::size_t) {
  if (memory == nullptr) return;
  std::free(HeaderOf(memory)->raw);
}

void* NiAlignedMallocAllocator::Reallocate(void* memory, std::size_t& size, std::uint32_t& alignment,
                                           std::uint32_t, NiMemEventType, std::size_t, const char*, int,
                                           const char*) {
  if (memory == nullptr) return AllocateAligned(size, alignment);
  const BlockHeader* old = HeaderOf(memory);
  std::size_t wanted = alignment > old->alignment ? alignment : old->alignment;
  void* moved = AllocateAligned(size, wanted);
  if (moved == nullptr) return nullptr;
  std::memcpy(moved, memory, old->size < size ? old->size : size);
  std::free(old->raw);
  return moved;
}

std::size_t NiAlignedMallocAllocator::BlockSize(const void* memory) {
  return memory != nullptr ? HeaderOf(memory)->size : 0;
}
