#pragma once
// A window object over a Win32 window: it takes over (subclasses) the
// window's messages, hands them to its virtual `WindowProc` and passes what
// it does not handle on to the window's own procedure. A parent gives the
// notifications its children send it (drawing, colour and command
// messages) back to the child's object through `ReflectChildMessage`, so a
// control handles its own drawing.
#include <windows.h>

namespace platform::appframe {

class CWnd {
 public:
  CWnd() = default;
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND GetSafeHwnd() const { return m_hWnd; }
  // Attaches the object to the window; false when it already has one or the
  // window has another object.
  bool SubclassWindow(HWND window);
  // Gives the window back its own procedure; the window stays.
  HWND UnsubclassWindow();
  // Destroys the window (after giving it back its procedure).
  void DestroyWindow();
  // The object attached to the window, or null.
  static CWnd* FromHandlePermanent(HWND window);

  // For a parent's procedure: a WM_DRAWITEM, WM_CTLCOLORBTN,
  // WM_CTLCOLORSTATIC or WM_COMMAND from a child with an object goes to
  // that object's `OnChildNotify`; true when it handled it (`result` set).
  static bool ReflectChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

 protected:
  // Default: the window's own procedure.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // A notification the parent reflected; false leaves it to the parent.
  virtual bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

  HWND m_hWnd = nullptr;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  WNDPROC m_pfnSuper = nullptr;
};

}  // namespace platform::appframe
