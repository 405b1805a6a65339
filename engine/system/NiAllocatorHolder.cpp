#include "engine/system/NiAllocatorHolder.h"

#include <new>

constinit std::atomic<NiAllocatorHolder*> NiAllocatorHolder::ms_pkHolder{nullptr};
constinit std::atomic<NiMemAllocator*> NiAllocatorHolder::ms_pkAllocator{nullptr};

bool NiAllocatorHolder::Create(NiMemAllocator* allocator) {
  if (allocator == nullptr || ms_pkHolder.load(std::memory_order_acquire) != nullptr) return false;
  // The holder cannot come from the allocator it holds: it lives on the
  // ordinary heap.
  auto* holder = new (std::nothrow) NiAllocatorHolder(allocator);
  if (holder == nullptr) return false;
  ms_pkHolder.store(holder, std::memory_order_release);
  ms_pkAllocator.store(holder->m_pkAllocator, std::memory_order_release);
  return true;
}

void NiAllocatorHolder::Destroy() {
  ms_pkAllocator.store(nullptr, std::memory_order_release);
  NiAllocatorHolder* holder = ms_pkHolder.exchange(nullptr, std::memory_order_acq_rel);
  delete holder;
}
