#include "platform/sound/SoundKit.h"

#include <atomic>

namespace platform::sound {
namespace {
std::atomic<int> g_opens{0};
}  // namespace

bool OpenKit() {
  g_opens.fetch_add(1);
  return true;
}

void CloseKit() {
  int opens = g_opens.load();
  while (opens > 0 && !g_opens.compare_exchange_weak(opens, opens - 1)) {
  }
}

bool IsKitOpen() { return g_opens.load() > 0; }

}  // namespace platform::sound
