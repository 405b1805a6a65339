#include "engine/main/init/NiInitOptions.h"

#include <new>

#include "engine/system/NiPooledAllocator.h"

NiInitOptions::NiInitOptions()
    : m_pkAllocator(new (std::nothrow) NiPooledAllocator(kDefaultChunkSize)), m_bOwnsAllocator(true) {}

NiInitOptions::NiInitOptions(NiMemAllocator* allocator) : m_pkAllocator(allocator), m_bOwnsAllocator(false) {}

NiInitOptions::~NiInitOptions() {
  if (m_bOwnsAllocator) delete m_pkAllocator;
}
