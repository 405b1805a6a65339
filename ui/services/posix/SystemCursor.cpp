#include "ui/services/SystemCursor.h"

#include <cstdint>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "ui/services/CursorFile.h"

namespace {

// Cursor files are a few kilobytes; anything this large is not taken.
constexpr std::int64_t kLargestCursorFile = 4 * 1024 * 1024;

}  // namespace

SystemCursorRecord& SystemCursorLog() {
  static SystemCursorRecord record;
  return record;
}

SystemCursor::Handle SystemCursor::LoadCursorFile(const char16_t* fileName) {
  if (fileName == nullptr) return nullptr;
  // Only a whole cursor, icon or animated-cursor file loads, as it does on
  // Windows.
  const std::string path = platform::Utf16ToUtf8(fileName);
  const std::int64_t size = platform::FileSize(path);
  std::vector<std::uint8_t> bytes;
  if (size < 0 || size > kLargestCursorFile || !platform::ReadWholeFile(path, bytes) ||
      !CursorFile::Read(bytes.data(), bytes.size(), nullptr))
    return nullptr;
  SystemCursorRecord& log = SystemCursorLog();
  log.m_Loaded.emplace_back(fileName);
  return reinterpret_cast<Handle>(static_cast<std::uintptr_t>(log.m_Loaded.size()));
}

void SystemCursor::DestroyCursor(Handle cursor) {
  if (cursor != nullptr) ++SystemCursorLog().m_nDestroyed;
}

void SystemCursor::SetCursor(Handle cursor) { SystemCursorLog().m_Shown.push_back(cursor); }

bool SystemCursor::GetCursorPos(DUIPoint* screen) {
  if (screen == nullptr) return false;
  screen->x = SystemCursorLog().m_x;
  screen->y = SystemCursorLog().m_y;
  return true;
}

void SystemCursor::SetCursorPos(int x, int y) {
  SystemCursorLog().m_x = x;
  SystemCursorLog().m_y = y;
}

bool SystemCursor::GetClientScreenRect(DUIRect* rect) {
  int width = 0;
  int height = 0;
  if (rect == nullptr || !platform::ClientSize(m_Window, width, height)) return false;
  *rect = {0, 0, width, height};
  return true;
}
