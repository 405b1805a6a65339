#pragma once
// A label drawn in white over the parent's background, repainted at once
// whenever its text changes.
#include <windows.h>

#include <string>

#include "launcher/win32/CopyParentBackground.h"
#include "platform/appframe/win32/CWnd.h"

class CExDynamicStatic : public platform::appframe::CWnd {
 public:
  static constexpr DWORD kStyle = 0x50000000;  // child, visible

  ~CExDynamicStatic() override { DestroyWindow(); }
  // Creates the label over the rectangle with the given font.
  bool Create(const std::wstring& text, const RECT& place, HWND parent, int id, HFONT font);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  BackgroundCache m_background;
};
