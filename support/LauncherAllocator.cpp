#include "support/LauncherAllocator.h"

#include <atomic>

#include "support/NkStdAllocator.h"

namespace {

std::atomic<NkAllocator**> g_owning{nullptr};
std::atomic<NkAllocator**> g_current{nullptr};

}  // namespace

bool InstallStdAllocator() {
  if (g_owning.load() != nullptr) return false;
  auto** owning = new NkAllocator*(new NkStdAllocator());
  NkAllocator** expected = nullptr;
  if (!g_owning.compare_exchange_strong(expected, owning)) {
    delete *owning;
    delete owning;
    return false;
  }
  g_current.store(new NkAllocator*(*owning));
  (*owning)->Initialize();
  return true;
}

void RemoveStdAllocator() {
  NkAllocator** current = g_current.exchange(nullptr);
  NkAllocator** owning = g_owning.exchange(nullptr);
  if (current != nullptr) {
    if (*current != nullptr) (*current)->Shutdown();
    delete current;
  }
  if (owning != nullptr) {
    delete *owning;
    delete owning;
  }
}

NkAllocator* CurrentStdAllocator() {
  NkAllocator** current = g_current.load();
  return current != nullptr ? *current : nullptr;
}
