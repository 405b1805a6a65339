#pragma once
// The launcher's main window on Win32: a caption-less popup of 777 by 593
// pixels whose whole area drags, with plain controls where the skin
// puts its pictures. It runs modally until the window logic ends it.
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>

#include "launcher/app/LauncherWindowPort.h"

class CPatchLauncherApp;
class CPatchLauncherDlg;

class LauncherMainWindow : public LauncherWindowPort {
 public:
  static constexpr const wchar_t* kClassName = L"VerimondeRunMain";

  explicit LauncherMainWindow(CPatchLauncherApp& app);
  ~LauncherMainWindow() override;

  // Creates the window, runs it until it ends and answers its result.
  int DoModal(CPatchLauncherDlg*& published);

  platform::WindowHandle Handle() const override { return window_; }
  void SetStatusLine(const std::u16string& text) override;
  void ShowControl(int id, bool show) override;
  void EnableControl(int id, bool enable) override;
  void SetCheck(int id, bool checked) override;
  void DrawBar(int id, std::int32_t minimum, std::int32_t maximum, std::int32_t position) override;
  void SetLabel(int id, const std::u16string& text) override;
  void Repaint() override;
  void SetTimer(int id, std::uint32_t intervalMs) override;
  void KillTimer(int id) override;
  void EndDialog(int result) override;
  bool IsForeground() const override;
  bool IsShownNormally() const override;
  void Flash() override;
  void MinimiseToTray() override;
  void SetTrayTip(const std::u16string& tip) override { trayTip_ = tip; }
  // The tray tip is kept; no balloon or icon animation is shown.
  void ShowBalloon(const std::u16string&, const std::u16string&) override {}
  void StartIconCycle(std::uint32_t) override {}
  void StopIconCycle() override {}
  void SetWaitCursor(bool wait) override;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void CreateControls();
  HWND Control(int id) const { return ::GetDlgItem(window_, id); }
  // Runs a change of the controls on the window's own thread: at once there,
  // posted from the patch core's threads, which then never wait for the
  // window's thread.
  void OnWindowThread(std::function<void()> change);

  CPatchLauncherApp& app_;
  CPatchLauncherDlg* logic_ = nullptr;
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  HCURSOR savedCursor_ = nullptr;
  std::atomic<bool> ended_{false};
  DWORD windowThread_ = 0;
  int result_ = 0;
  std::u16string trayTip_;
};
