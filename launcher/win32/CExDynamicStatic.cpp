#include "launcher/win32/CExDynamicStatic.h"

bool CExDynamicStatic::Create(const std::wstring& text, const RECT& place, HWND parent, int id, HFONT font) {
  const HWND label =
      ::CreateWindowExW(0, L"STATIC", text.c_str(), kStyle, place.left, place.top, place.right - place.left,
                        place.bottom - place.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                        ::GetModuleHandleW(nullptr), nullptr);
  if (label == nullptr) return false;
  ::SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return SubclassWindow(label);
}

LRESULT CExDynamicStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTEXT) {
    const LRESULT result = Default(message, wParam, lParam);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    ::UpdateWindow(m_hWnd);
    return result;
  }
  if (message == WM_ERASEBKGND) {
    CopyParentBackground(m_hWnd, m_background, reinterpret_cast<HDC>(wParam));
    return 1;
  }
  return Default(message, wParam, lParam);
}

bool CExDynamicStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
  if (message != WM_CTLCOLORSTATIC) return false;
  ::SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
  ::SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
  *result = reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
  return true;
}
