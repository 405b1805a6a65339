#include "platform/appframe/win32/CWnd.h"

namespace platform::appframe {

namespace {

constexpr const wchar_t* kObjectProperty = L"VerimondeWindowObject";

}  // namespace

CWnd::~CWnd() { UnsubclassWindow(); }

bool CWnd::SubclassWindow(HWND window) {
  if (window == nullptr || m_hWnd != nullptr || FromHandlePermanent(window) != nullptr) return false;
  if (!::SetPropW(window, kObjectProperty, this)) return false;
  m_hWnd = window;
  m_pfnSuper = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::Procedure)));
  return true;
}

HWND CWnd::UnsubclassWindow() {
  const HWND window = m_hWnd;
  if (window == nullptr) return nullptr;
  if (::IsWindow(window)) {
    ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    ::RemovePropW(window, kObjectProperty);
  }
  m_hWnd = nullptr;
  m_pfnSuper = nullptr;
  return window;
}

void CWnd::DestroyWindow() {
  const HWND window = UnsubclassWindow();
  if (window != nullptr && ::IsWindow(window)) ::DestroyWindow(window);
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
  return window != nullptr ? static_cast<CWnd*>(::GetPropW(window, kObjectProperty)) : nullptr;
}

bool CWnd::ReflectChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  HWND child = nullptr;
  switch (message) {
    case WM_DRAWITEM:
      child = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem;
      break;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
    case WM_COMMAND:
      child = reinterpret_cast<HWND>(lParam);
      break;
    default:
      return false;
  }
  CWnd* object = FromHandlePermanent(child);
  return object != nullptr && object->OnChildNotify(message, wParam, lParam, result);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return Default(message, wParam, lParam);
}

bool CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return false; }

LRESULT CWnd::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return m_pfnSuper != nullptr ? ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam)
                               : ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CALLBACK CWnd::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* object = FromHandlePermanent(window);
  if (object == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // The window goes: the object lets go of it first.
    const WNDPROC super = object->m_pfnSuper;
    object->UnsubclassWindow();
    return ::CallWindowProcW(super, window, message, wParam, lParam);
  }
  return object->WindowProc(message, wParam, lParam);
}

}  // namespace platform::appframe
