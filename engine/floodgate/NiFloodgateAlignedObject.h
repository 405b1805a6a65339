#pragma once
// Base of the task-system objects that hold a lock: the platform's lock
// storage wants 16-byte alignment, more than the engine's ordinary object
// allocation gives, so these objects come from the engine's aligned
// allocation entry points.
#include <algorithm>
#include <cstddef>
#include <new>

#include "engine/system/NiMemObject.h"

class NiFloodgateAlignedObject {
 public:
  static constexpr std::size_t kAlignment = 16;

  static void* operator new(std::size_t size) noexcept { return NiAlignedAlloc(size, kAlignment); }
  static void* operator new(std::size_t size, std::align_val_t alignment) noexcept {
    return NiAlignedAlloc(
        size, static_cast<std::uint32_t>(std::max(kAlignment, static_cast<std::size_t>(alignment))));
  }
  static void operator delete(void* memory) noexcept { NiAlignedFree(memory); }
  static void operator delete(void* memory, std::align_val_t) noexcept { NiAlignedFree(memory); }
  static void* operator new(std::size_t, void* where) noexcept { return where; }
  static void operator delete(void*, void*) noexcept {}
};
