#include "engine/system/NiMemObject.h"

#include "engine/system/NiAllocatorHolder.h"

namespace {

using NiMemoryDetail::Allocate;
using NiMemoryDetail::Deallocate;

void* Reallocate(void* memory, std::size_t size, std::uint32_t alignment, std::uint32_t hint,
                 NiMemEventType event) {
  NiMemAllocator* allocator = NiAllocatorHolder::GetAllocator();
  if (allocator == nullptr) return nullptr;
  return allocator->Reallocate(memory, size, alignment, hint, event, NI_MEM_SIZE_UNKNOWN, nullptr, -1,
                               nullptr);
}

}  // namespace

void* NiMemObject::operator new(std::size_t size, NiMemHint hint) noexcept {
  return Allocate(size, NI_MEM_DEFAULT_ALIGNMENT, hint.value | NI_MEM_HINT_KNOWN_SIZE, NI_MEM_OPER_NEW);
}

void* NiMemObject::operator new[](std::size_t size) noexcept {
  return Allocate(size, NI_MEM_DEFAULT_ALIGNMENT, NI_MEM_HINT_NONE, NI_MEM_OPER_NEW_ARRAY);
}

void* NiMemObject::operator new[](std::size_t size, NiMemHint hint) noexcept {
  return Allocate(size, NI_MEM_DEFAULT_ALIGNMENT, hint.value, NI_MEM_OPER_NEW_ARRAY);
}

void NiMemObject::operator delete[](void* memory) noexcept {
  Deallocate(memory, NI_MEM_OPER_DELETE_ARRAY, NI_MEM_SIZE_UNKNOWN);
}

void* NiRawRealloc(void* memory, std::size_t size, std::uint32_t hint) {
  if (memory == nullptr) return NiRawAlloc(size, hint);
  if (size == 0) {
    Deallocate(memory, NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
    return nullptr;
  }
  return Reallocate(memory, size, NI_MEM_DEFAULT_ALIGNMENT, hint, NI_MEM_REALLOC);
}

void* NiAlignedAlloc(std::size_t size, std::uint32_t alignment, std::uint32_t hint) {
  return Allocate(size, alignment, hint, NI_MEM_ALIGNED_MALLOC);
}

void* NiAlignedRealloc(void* memory, std::size_t size, std::uint32_t alignment, std::uint32_t hint) {
  if (memory == nullptr) return NiAlignedAlloc(size, alignment, hint);
  if (size == 0) {
    Deallocate(memory, NI_MEM_ALIGNED_FREE, NI_MEM_SIZE_UNKNOWN);
    return nullptr;
  }
  return Reallocate(memory, size, alignment, hint, NI_MEM_ALIGNED_REALLOC);
}

void NiAlignedFree(void* memory) { Deallocate(memory, NI_MEM_ALIGNED_FREE, NI_MEM_SIZE_UNKNOWN); }
