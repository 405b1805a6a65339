#pragma once
// What the launcher's window logic asks of the real window: its controls,
// timers, tray icon and end. The Windows program implements it over Win32
// windows; tests implement it with a record of the calls. Message boxes do
// not pass here: they go through the platform's message box with
// `Handle()` as owner.
#include <cstdint>
#include <string>

#include "platform/Window.h"

class LauncherWindowPort {
 public:
  virtual ~LauncherWindowPort() = default;

  virtual platform::WindowHandle Handle() const = 0;
  // The status line shows the text and repaints at once.
  virtual void SetStatusLine(const std::u16string& text) = 0;
  virtual void ShowControl(int id, bool show) = 0;
  virtual void EnableControl(int id, bool enable) = 0;
  virtual void SetCheck(int id, bool checked) = 0;
  // A progress bar (232 or 233) draws this state; called only on a change.
  virtual void DrawBar(int id, std::int32_t minimum, std::int32_t maximum, std::int32_t position) = 0;
  virtual void SetLabel(int id, const std::u16string& text) = 0;
  virtual void Repaint() = 0;
  virtual void SetTimer(int id, std::uint32_t intervalMs) = 0;
  virtual void KillTimer(int id) = 0;
  // Ends the window's modal run with IDOK (1) or IDCANCEL (2).
  virtual void EndDialog(int result) = 0;

  virtual bool IsForeground() const = 0;
  virtual bool IsShownNormally() const = 0;  // visible and not minimised
  virtual void Flash() = 0;
  virtual void MinimiseToTray() = 0;

  // Tray icon.
  virtual void SetTrayTip(const std::u16string& tip) = 0;
  virtual void ShowBalloon(const std::u16string& text, const std::u16string& title) = 0;
  virtual void StartIconCycle(std::uint32_t frameMs) = 0;
  virtual void StopIconCycle() = 0;

  // The wait cursor while the extra download is set up; false restores the
  // cursor it replaced.
  virtual void SetWaitCursor(bool wait) = 0;

  // A web pane (1000 to 1004) is shown at its place, on top, and shows the
  // page of the address.
  virtual void ShowPane(int id, int x, int y, int width, int height, const std::u16string& address) = 0;
};
