#include "engine/system/tests/SystemStart.h"

#include <new>

#include "engine/system/NiAllocatorHolder.h"
#include "engine/system/NiFixedStringTable.h"
#include "engine/system/NiPooledAllocator.h"
#include "engine/system/NiProcessorInfo.h"

namespace enginetest {
namespace {
constexpr std::uint32_t kChunkSize = 25600;
NiPooledAllocator* g_allocator = nullptr;
}  // namespace

bool StartSystem() {
  if (g_allocator != nullptr) return false;
  g_allocator = new (std::nothrow) NiPooledAllocator(kChunkSize);
  if (g_allocator == nullptr) return false;
  if (!NiAllocatorHolder::Create(g_allocator)) {
    delete g_allocator;
    g_allocator = nullptr;
    return false;
  }
  g_allocator->Initialize();
  NiProcessorInfo::Create();
  return NiFixedStringTable::Create();
}

void StopSystem() {
  if (g_allocator == nullptr) return;
  NiFixedStringTable::Destroy();
  NiProcessorInfo::Destroy();
  g_allocator->Shutdown();
  NiAllocatorHolder::Destroy();
  delete g_allocator;
  g_allocator = nullptr;
}

}  // namespace enginetest
