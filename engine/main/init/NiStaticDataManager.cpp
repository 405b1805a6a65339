#include "engine/main/init/NiStaticDataManager.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/main/init/NiInitOptions.h"
#include "platform/DebugOutput.h"

constinit NiStaticDataManager::Library NiStaticDataManager::ms_akLibraries[kMaxLibraries] = {};
constinit std::uint8_t NiStaticDataManager::ms_aucOrder[kMaxLibraries] = {};
constinit std::uint8_t NiStaticDataManager::ms_ucLibraryCount = 0;
constinit std::uint8_t NiStaticDataManager::ms_ucInitializedCount = 0;
constinit bool NiStaticDataManager::ms_bStarted = false;
constinit const NiInitOptions* NiStaticDataManager::ms_pkInitOptions = nullptr;
constinit bool NiStaticDataManager::ms_bOwnsInitOptions = false;

namespace {

void Report(const char* format, const char* first, const char* second = nullptr) {
  char text[1024];
  std::snprintf(text, sizeof(text), format, first, second);
  platform::DebugOutput(text);
}

// Splits a dependency text at blanks; runs of blanks count as one.
template <typename Visit>
bool ForEachName(const char* text, Visit visit) {
  if (text == nullptr) return true;
  const char* cursor = text;
  while (*cursor != '\0') {
    while (*cursor == ' ') ++cursor;
    const char* start = cursor;
    while (*cursor != '\0' && *cursor != ' ') ++cursor;
    if (cursor != start && !visit(std::string_view(start, static_cast<std::size_t>(cursor - start)))) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool NiStaticDataManager::RegisterLibrary(const char* name, InitFunction init, ShutdownFunction shutdown,
                                          const char* dependencies) {
  if (ms_ucLibraryCount >= kMaxLibraries) {
    Report("NiStaticDataManager: The registry is full; library %s is not registered.\n",
           name != nullptr ? name : "(null)");
    return false;
  }
  const std::uint8_t index = ms_ucLibraryCount;
  ms_akLibraries[index] = Library{name, dependencies, init, shutdown, index};
  ms_aucOrder[index] = index;
  ++ms_ucLibraryCount;
  return true;
}

const char* NiStaticDataManager::GetLibraryName(std::uint32_t index) {
  return index < ms_ucLibraryCount ? ms_akLibraries[index].m_pcName : nullptr;
}

bool NiStaticDataManager::ComputeDependencyOrder(const char* const* names, const char* const* dependencies,
                                                 std::uint32_t count, std::uint8_t* order) {
  if (count == 0) return true;
  if (count > kMaxLibraries) count = kMaxLibraries;

  // The libraries each one still waits for; a name listed twice is waited
  // for twice.
  struct Pending {
    std::uint8_t entries[8 * kMaxLibraries];
    std::uint32_t count = 0;
    bool blocked = false;  // more names than entries: it can never be ready
  };
  Pending pending[kMaxLibraries];
  std::uint8_t ready[kMaxLibraries];
  std::uint32_t readyCount = 0;
  std::uint8_t waiting[kMaxLibraries];
  std::uint32_t waitingCount = 0;

  for (std::uint32_t library = 0; library < count; ++library) {
    bool found = ForEachName(dependencies[library], [&](std::string_view dependency) {
      for (std::uint32_t other = 0; other < count; ++other) {
        if (names[other] != nullptr && dependency == names[other]) {
          Pending& list = pending[library];
          if (list.count < sizeof(list.entries)) {
            list.entries[list.count++] = static_cast<std::uint8_t>(other);
          } else {
            list.blocked = true;
          }
          return true;
        }
      }
      std::string missing(dependency);
      const char* depender = names[library] != nullptr ? names[library] : "(null)";
      Report("NiStaticDataManager: Can't find library %s that library %s depends on.\n", missing.c_str(),
             depender);
      Report("NiStaticDataManager: Did you include the top-level header file for %s?\n", missing.c_str());
      return false;
    });
    if (!found) return false;
    if (pending[library].count == 0) {
      ready[readyCount++] = static_cast<std::uint8_t>(library);
    } else {
      waiting[waitingCount++] = static_cast<std::uint8_t>(library);
    }
  }

  std::uint8_t result[kMaxLibraries];
  std::uint32_t placed = 0;
  while (readyCount > 0) {
    const std::uint8_t done = ready[--readyCount];
    result[placed++] = done;
    for (std::uint32_t w = 0; w < waitingCount;) {
      Pending& list = pending[waiting[w]];
      for (std::uint32_t i = 0; i < list.count; ++i) {
        if (list.entries[i] == done) {
          std::memmove(&list.entries[i], &list.entries[i + 1], list.count - i - 1);
          --list.count;
          break;
        }
      }
      if (list.count == 0 && !list.blocked) {
        ready[readyCount++] = waiting[w];
        std::memmove(&waiting[w], &waiting[w + 1], waitingCount - w - 1);
        --waitingCount;
      } else {
        ++w;
      }
    }
  }

  // Whatever never became ready still gets initialised exactly once, after
  // everything that did.
  bool complete = waitingCount == 0;
  for (std::uint32_t library = 0; library < count && placed < count; ++library) {
    bool isPlaced = false;
    for (std::uint32_t i = 0; i < placed && !isPlaced; ++i) isPlaced = result[i] == library;
    if (isPlaced) continue;
    Report(
        "NiStaticDataManager: Library %s waits for itself through its dependencies; it is "
        "initialised after the others.\n",
        names[library] != nullptr ? names[library] : "(null)");
    result[placed++] = static_cast<std::uint8_t>(library);
  }
  std::memcpy(order, result, count);
  return complete;
}

void NiStaticDataManager::InitLibraries() {
  if (!ms_bStarted || ms_ucLibraryCount == 0) return;

  if (ms_ucInitializedCount > 0) {
    // Registered after the first start-up: registration order. An init may
    // register further libraries, which are then included too.
    for (std::uint32_t i = ms_ucInitializedCount; i < ms_ucLibraryCount; ++i) {
      if (ms_akLibraries[i].m_pfnInit != nullptr) ms_akLibraries[i].m_pfnInit();
    }
    ms_ucInitializedCount = ms_ucLibraryCount;
    return;
  }

  const char* names[kMaxLibraries];
  const char* dependencies[kMaxLibraries];
  const std::uint32_t count = ms_ucLibraryCount;
  for (std::uint32_t i = 0; i < count; ++i) {
    names[i] = ms_akLibraries[i].m_pcName;
    dependencies[i] = ms_akLibraries[i].m_pcDependencies;
  }
  ComputeDependencyOrder(names, dependencies, count, ms_aucOrder);

  for (std::uint32_t position = 0; position < ms_ucLibraryCount; ++position) {
    const Library& library = ms_akLibraries[ms_aucOrder[position]];
    if (library.m_pfnInit != nullptr) library.m_pfnInit();
  }
  ms_ucInitializedCount = ms_ucLibraryCount;
}

void NiStaticDataManager::ShutdownLibraries() {
  for (std::uint32_t i = ms_ucInitializedCount; i > 0; --i) {
    const Library& library = ms_akLibraries[ms_aucOrder[i - 1]];
    if (library.m_pfnShutdown != nullptr) library.m_pfnShutdown();
  }
  ms_ucInitializedCount = 0;
}

void NiStaticDataManager::SetInitOptions(const NiInitOptions* options, bool owned) {
  ms_pkInitOptions = options;
  ms_bOwnsInitOptions = owned;
}

void NiStaticDataManager::ReleaseInitOptions() {
  if (ms_bOwnsInitOptions) delete ms_pkInitOptions;
  ms_pkInitOptions = nullptr;
  ms_bOwnsInitOptions = false;
}
