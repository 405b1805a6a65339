#pragma once
// The engine's allocation entry points. Every engine object (a class derived
// from NiMemObject), array, raw block and aligned block is allocated and
// released here, and each call passes the installed allocator (see
// NiAllocatorHolder) the kind of request with its size and alignment. The
// entry points keep no state; outside the engine's lifetime no allocator is
// installed and allocations yield null.
#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/system/NiAllocatorHolder.h"
#include "engine/system/NiMemAllocator.h"

// A caller's hint word for `new (NiMemHint{...}) Class`.
struct NiMemHint {
  std::uint32_t value;
};

class NiMemObject {
 public:
  // A null result is handed back unchanged: the new-expression then skips
  // the constructor and yields null, which every caller checks.
  static void* operator new(std::size_t size) noexcept;
  static void* operator new(std::size_t size, NiMemHint hint) noexcept;
  static void* operator new[](std::size_t size) noexcept;
  static void* operator new[](std::size_t size, NiMemHint hint) noexcept;
  // Objects are released with their size (the most derived class's, through
  // the virtual destructor); arrays without it.
  static void operator delete(void* memory, std::size_t size) noexcept;
  static void operator delete[](void* memory) noexcept;

  static void* operator new(std::size_t, void* where) noexcept { return where; }
  static void operator delete(void*, void*) noexcept {}

  // The pools hand out blocks aligned to NI_MEM_DEFAULT_ALIGNMENT; a class
  // that needs more must not be created with these operators.
  static void* operator new(std::size_t, std::align_val_t) = delete;
  static void* operator new[](std::size_t, std::align_val_t) = delete;
};

namespace NiMemoryDetail {
// The common steps of the entry points, kept inline: small-object traffic
// goes straight from the caller to the allocator.
inline void* Allocate(std::size_t size, std::uint32_t alignment, std::uint32_t hint, NiMemEventType event) {
  NiMemAllocator* allocator = NiAllocatorHolder::GetAllocator();
  if (allocator == nullptr) return nullptr;
  if (size == 0) size = 1;
  // The allocator may adjust both; the caller does not see the change.
  return allocator->Allocate(size, alignment, hint, event, nullptr, -1, nullptr);
}

inline void Deallocate(void* memory, NiMemEventType event, std::size_t size) {
  if (memory == nullptr) return;
  NiMemAllocator* allocator = NiAllocatorHolder::GetAllocator();
  if (allocator != nullptr) allocator->Deallocate(memory, event, size);
}
}  // namespace NiMemoryDetail

inline void* NiMemObject::operator new(std::size_t size) noexcept {
  return NiMemoryDetail::Allocate(size, NI_MEM_DEFAULT_ALIGNMENT, NI_MEM_HINT_KNOWN_SIZE, NI_MEM_OPER_NEW);
}

inline void NiMemObject::operator delete(void* memory, std::size_t size) noexcept {
  NiMemoryDetail::Deallocate(memory, NI_MEM_OPER_DELETE, size);
}

// Raw blocks (default alignment). A size of 0 counts as 1.
inline void* NiRawAlloc(std::size_t size, std::uint32_t hint = NI_MEM_HINT_NONE) {
  return NiMemoryDetail::Allocate(size, NI_MEM_DEFAULT_ALIGNMENT, hint, NI_MEM_MALLOC);
}
// Null block: a new block. Size 0: frees the block and yields null.
void* NiRawRealloc(void* memory, std::size_t size, std::uint32_t hint = NI_MEM_HINT_NONE);
inline void NiRawFree(void* memory) { NiMemoryDetail::Deallocate(memory, NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN); }

// Aligned blocks.
void* NiAlignedAlloc(std::size_t size, std::uint32_t alignment, std::uint32_t hint = NI_MEM_HINT_NONE);
void* NiAlignedRealloc(void* memory, std::size_t size, std::uint32_t alignment,
                       std::uint32_t hint = NI_MEM_HINT_NONE);
void NiAlignedFree(void* memory);
