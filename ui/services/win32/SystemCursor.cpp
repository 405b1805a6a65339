#include "ui/services/SystemCursor.h"

#include <windows.h>

SystemCursorRecord& SystemCursorLog() {
  static SystemCursorRecord record;
  return record;
}

SystemCursor::Handle SystemCursor::LoadCursorFile(const char16_t* fileName) {
  if (fileName == nullptr) return nullptr;
  return LoadCursorFromFileW(reinterpret_cast<const wchar_t*>(fileName));
}

void SystemCursor::DestroyCursor(Handle cursor) {
  if (cursor != nullptr) ::DestroyCursor(static_cast<HCURSOR>(cursor));
}

void SystemCursor::SetCursor(Handle cursor) { ::SetCursor(static_cast<HCURSOR>(cursor)); }

bool SystemCursor::GetCursorPos(DUIPoint* screen) {
  POINT point{};
  if (screen == nullptr || !::GetCursorPos(&point)) return false;
  screen->x = point.x;
  screen->y = point.y;
  return true;
}

void SystemCursor::SetCursorPos(int x, int y) { ::SetCursorPos(x, y); }

bool SystemCursor::GetClientScreenRect(DUIRect* rect) {
  HWND window = static_cast<HWND>(m_Window);
  RECT client{};
  if (rect == nullptr || window == nullptr || !GetClientRect(window, &client)) return false;
  POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
  MapWindowPoints(window, nullptr, corners, 2);
  rect->left = corners[0].x;
  rect->top = corners[0].y;
  rect->right = corners[1].x;
  rect->bottom = corners[1].y;
  return true;
}
