#pragma once
// The launcher's main window on Win32: a caption-less popup of 777 by 593
// pixels whose whole area drags, drawn from the language's skin pictures
// with image buttons, image check boxes, bitmap progress bars and a status
// line over them, and an icon in the notification area. It runs modally
// until the window logic ends it.
#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "launcher/app/BitmapProgressBar.h"
#include "launcher/app/LauncherWindowPort.h"
#include "launcher/win32/NxTrayIcon.h"
#include "platform/appframe/win32/CWnd.h"
#include "platform/webbrowser/win32/CWebBrowser.h"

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
  void SetTrayTip(const std::u16string& tip) override;
  void ShowBalloon(const std::u16string& text, const std::u16string& title) override;
  void StartIconCycle(std::uint32_t frameMs) override;
  void StopIconCycle() override;
  void SetWaitCursor(bool wait) override;
  void ShowPane(int id, int x, int y, int width, int height, const std::u16string& address) override;

  // The picture ids of the background.
  static constexpr int kBackgroundPicture = 228, kConsiderationPicture = 230, kServerListPicture = 231;
  // Tray menu commands.
  static constexpr int kTrayExit = 32772, kTrayHomePage = 32775, kTrayOpen = 32776;

  struct BackgroundImage {
    int id;
    int x, y, width, height;
    HBITMAP bitmap;
    bool visible;
  };

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void LayoutSkin();
  void CreateTray();
  void PaintSkin(HDC dc);
  std::wstring SkinPath(const std::u16string& name) const;
  void AddBackgroundImage(int id, const std::u16string& name, int x, int y);
  void CreateImageButton(int id, const wchar_t* caption, const wchar_t* picture, int x, int y);
  void CreateImageCheckBox(int id, const char16_t* textKey, RECT place);
  void CreateLabel(int id, const std::u16string& text, RECT place);
  BitmapProgressBar* BarOf(int id);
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
  std::u16string language_;
  std::vector<BackgroundImage> backgrounds_;
  std::vector<std::unique_ptr<platform::appframe::CWnd>> components_;
  BitmapProgressBar bars_[2];
  HBITMAP barPictures_[2] = {nullptr, nullptr};
  NxTrayIcon tray_;
  platform::webbrowser::CWebBrowser panes_[5];
  bool trayShown_ = false;
};
