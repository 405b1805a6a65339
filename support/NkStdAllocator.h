#pragma once
// The kit's default allocator: aligned blocks from the C heap.
#include "support/NkAllocator.h"

class NkStdAllocator : public NkAllocator {
 public:
  void* Allocate(std::size_t& size, std::size_t& alignment, std::uint32_t event, bool accurateSize,
                 const char* file, int line, const char* function) override;
  void Deallocate(void* memory, std::uint32_t event, std::size_t size) override;
  void* Reallocate(void* memory, std::size_t& size, std::size_t& alignment, std::uint32_t event,
                   bool accurateSize, std::size_t previousSize, const char* file, int line,
                   const char* function) override;
  bool Mark(const char*, const char*, const char*) override { return true; }
  void Initialize() override {}
  void Shutdown() override {}
  bool IsValidAddress(const void*) override { return true; }

  // The aligned heap functions behind it; alignment must be a power of two.
  static void* AlignedAlloc(std::size_t size, std::size_t alignment);
  static void AlignedFree(void* memory);
  static void* AlignedRealloc(void* memory, std::size_t size, std::size_t alignment);
};
