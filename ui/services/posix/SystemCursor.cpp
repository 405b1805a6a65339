#include "ui/services/SystemCursor.h"

#include <cstdint>

#include "platform/FileSystem.h"
#include "platform/Text.h"

SystemCursorRecord& SystemCursorLog() {
  static SystemCursorRecord record;
  return record;
}

SystemCursor::Handle SystemCursor::LoadCursorFile(const char16_t* fileName) {
  if (fileName == nullptr || !platform::FileExists(platform::Utf16ToUtf8(fileName))) return nullptr;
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
