#include "platform/KeyState.h"

#include <array>
#include <atomic>

namespace platform {

namespace {

std::array<std::atomic<bool>, 256>& Keys() {
  static std::array<std::atomic<bool>, 256> keys{};
  return keys;
}

}  // namespace

bool IsKeyDown(int virtualKey) { return virtualKey >= 0 && virtualKey < 256 && Keys()[virtualKey].load(); }
bool IsKeyPhysicallyDown(int virtualKey) { return IsKeyDown(virtualKey); }

void SetHeadlessKeyDown(int virtualKey, bool down) {
  if (virtualKey >= 0 && virtualKey < 256) Keys()[virtualKey] = down;
}

std::uint32_t CaretBlinkTime() { return 530; }
int WheelScrollLines() { return 3; }

void SendKeyEvent(int virtualKey, bool release) { SetHeadlessKeyDown(virtualKey, !release); }

}  // namespace platform
