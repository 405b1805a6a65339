#pragma once
// The backing allocator of the pooled allocator: aligned blocks on the C
// runtime's heap. Event, hint and debugging arguments are ignored.
#include "engine/system/NiMemAllocator.h"

class NiAlignedMallocAllocator : public NiMemAllocator {
 public:
  // Null for an alignment that is not a power of two or a size that cannot
  // be served. Alignments below the heap's own are raised to it.
  void* Allocate(std::size_t& size, std::uint32_t& alignment, std::uint32_t hint, NiMemEventType event,
                 const char* file, int line, const char* function) override;
  void Deallocate(void* memory, NiMemEventType event, std::size_t size) override;
  // A null block is allocated; otherwise the content is moved into a new
  // block of the same alignment (null, with the old block kept, on failure).
  void* Reallocate(void* memory, std::size_t& size, std::uint32_t& alignment, std::uint32_t hint,
                   NiMemEventType event, std::size_t currentSize, const char* file, int line,
                   const char* function) override;

  bool TrackAllocate(const void*, std::size_t, std::uint32_t, NiMemEventType, const char*, int,
                     const char*) override {
    return false;
  }
  bool TrackDeallocate(const void*, NiMemEventType) override { return false; }
  bool SetMarker(const char*, const char*, const char*) override { return true; }
  void Initialize() override {}
  void Shutdown() override {}
  bool VerifyAddress(const void*) override { return true; }

  // Usable size of a block from this allocator (what was asked for).
  static std::size_t BlockSize(const void* memory);
};
