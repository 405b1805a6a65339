#pragma once
// The one process-wide holder of the installed engine allocator. The engine
// start-up creates it over the allocator named in its options and the engine
// shutdown destroys it; every allocation entry point reads the allocator
// through it at the time of the call.
#include <atomic>

#include "engine/system/NiMemAllocator.h"

class NiAllocatorHolder {
 public:
  // Creates the holder over `allocator`; false when one exists already.
  static bool Create(NiMemAllocator* allocator);
  // Destroys the holder (the allocator itself is not touched).
  static void Destroy();
  // The installed allocator, or null outside the engine's lifetime.
  static NiMemAllocator* GetAllocator() { return ms_pkAllocator.load(std::memory_order_acquire); }

 private:
  explicit NiAllocatorHolder(NiMemAllocator* allocator) : m_pkAllocator(allocator) {}

  NiMemAllocator* m_pkAllocator;
  // Published with release/acquire so that threads started after the
  // install see a fully built allocator.
  static std::atomic<NiAllocatorHolder*> ms_pkHolder;
  // The holder's allocator, kept beside it so that the entry points reach it
  // with one load.
  static std::atomic<NiMemAllocator*> ms_pkAllocator;
};
