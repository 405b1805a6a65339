#include "engine/main/init/NiInit.h"

#include <new>

#include "engine/main/init/NiStaticDataManager.h"
#include "engine/system/NiAllocatorHolder.h"
#include "engine/system/NiMemAllocator.h"
#include "engine/system/NiProcessorInfo.h"
#include "platform/DebugOutput.h"

namespace {
bool g_memoryStarted = false;
}  // namespace

bool NiInit(const NiInitOptions* options) {
  if (NiStaticDataManager::IsStarted()) {
    // Started already: only libraries registered since then are added.
    platform::DebugOutput("NiInit: The engine is already started.\n");
    NiStaticDataManager::InitLibraries();
    return true;
  }

  bool owned = false;
  if (options == nullptr) {
    options = new (std::nothrow) NiInitOptions();
    owned = true;
  }
  if (options == nullptr || options->GetAllocator() == nullptr) {
    platform::DebugOutput("NiInit: No engine allocator; the engine is not started.\n");
    if (owned) delete options;
    return false;
  }
  NiStaticDataManager::SetInitOptions(options, owned);

  if (!g_memoryStarted) {
    NiMemAllocator* allocator = options->GetAllocator();
    if (!NiAllocatorHolder::Create(allocator)) {
      platform::DebugOutput("NiInit: The engine allocator cannot be installed.\n");
      NiStaticDataManager::ReleaseInitOptions();
      return false;
    }
    allocator->Initialize();
    NiProcessorInfo::Create();
    g_memoryStarted = true;
  }

  NiStaticDataManager::SetStarted(true);
  NiStaticDataManager::InitLibraries();
  return true;
}

void NiShutdown() {
  NiStaticDataManager::ShutdownLibraries();

  if (g_memoryStarted) {
    g_memoryStarted = false;
    NiProcessorInfo::Destroy();
    if (NiMemAllocator* allocator = NiAllocatorHolder::GetAllocator()) allocator->Shutdown();
    NiAllocatorHolder::Destroy();
  }

  NiStaticDataManager::ReleaseInitOptions();
  NiStaticDataManager::SetStarted(false);
}
