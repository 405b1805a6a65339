#include "app/win32/Win32AcceleratorTable.h"

#include <windows.h>

Win32AcceleratorTable::~Win32AcceleratorTable() {
  // Tables loaded from resources are freed with the program.
}

bool Win32AcceleratorTable::Load(int resourceId) {
  table_ = LoadAcceleratorsW(static_cast<HINSTANCE>(instance_), MAKEINTRESOURCEW(resourceId));
  return table_ != nullptr;
}

bool Win32AcceleratorTable::Translate(platform::WindowHandle window, const platform::WindowMessage& message) {
  if (table_ == nullptr) return false;
  MSG msg = {};
  msg.hwnd = static_cast<HWND>(message.window);
  msg.message = message.message;
  msg.wParam = static_cast<WPARAM>(message.wParam);
  msg.lParam = static_cast<LPARAM>(message.lParam);
  msg.time = GetMessageTime();
  const DWORD position = GetMessagePos();
  msg.pt.x = static_cast<short>(LOWORD(position));
  msg.pt.y = static_cast<short>(HIWORD(position));
  return TranslateAcceleratorW(static_cast<HWND>(window), static_cast<HACCEL>(table_), &msg) != 0;
}
