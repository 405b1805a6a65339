#pragma once
// The launcher's icon in the shell's notification area: adding and removing
// it, its icon and tip, balloons, a cycle through animation frames, the
// tray menu and the default command, re-adding after the shell restarts,
// and taking a window off the taskbar while it lives in the tray.
#include <windows.h>

#include <shellapi.h>

#include <functional>
#include <string>
#include <vector>

class NxTrayIcon {
 public:
  static constexpr UINT kCallbackMessage = 3544;
  static constexpr UINT kDefaultCycleTimer = 1001;
  // Tips are cut to this many characters.
  static constexpr std::size_t kTipLength = 126;

  struct TRAYICONDATA {
    HICON icon;
    std::wstring tip;
  };
  struct MenuItem {
    UINT command;  // 0 for a separator
    std::wstring text;
  };
  // A request to the shell: NIM_ADD, NIM_MODIFY, NIM_DELETE or NIM_SETFOCUS.
  using ShellRequest = std::function<bool(DWORD request, NOTIFYICONDATAW& data)>;
  using IconLoader = std::function<HICON(int id)>;

  NxTrayIcon();
  ~NxTrayIcon();
  NxTrayIcon(const NxTrayIcon&) = delete;
  NxTrayIcon& operator=(const NxTrayIcon&) = delete;

  // Tests and the program replace how the shell is asked and icons loaded.
  void SetShellRequest(ShellRequest request) { m_shell = std::move(request); }
  void SetIconLoader(IconLoader loader) { m_loadIcon = std::move(loader); }
  // The tray menu's items (the first popup of the menu).
  void SetMenu(std::vector<MenuItem> items) { m_menu = std::move(items); }
  void SetMenuCallback(std::function<void(HMENU popup)> callback) { m_menuCallback = std::move(callback); }

  bool CreateTrayIcon(const std::wstring& tip, HWND notifyWindow, int iconId, UINT id, UINT defaultItem,
                      bool defaultByPosition);
  void SetTip(const std::wstring& tip);
  bool SetIconById(int iconId);
  bool SetIconHandle(HICON icon);
  bool ShowBalloonTip(const std::wstring& text, const std::wstring& title = {});
  bool AddToTray();
  bool ShowInTray();
  bool LoadIconFrames(const int* iconIds, int count, const std::wstring* tips = nullptr);
  void ClearIconFrames();
  UINT_PTR StartIconCycle(UINT periodMs);
  bool StopIconCycle();
  // The answer to the icon's notification (mouse message in `mouse`).
  LRESULT HandleTrayMessage(UINT id, UINT mouse);
  bool ReAddIcon();
  void HideToTray(HWND window);
  BOOL ShowFromTray(HWND window);
  bool DetachFromTaskbar(HWND window);

  const std::wstring& Tip() const { return m_tip; }
  const NOTIFYICONDATAW& IconData() const { return m_data; }
  bool Hidden() const { return m_bHidden; }
  bool Removed() const { return m_bRemoved; }
  bool ReAddPending() const { return m_bReAddPending; }
  HWND IconWindow() const { return m_iconWindow; }
  std::size_t FrameCount() const { return m_frames.size(); }
  // The frame cycle's step (its timer).
  void OnCycleTimer(UINT_PTR timer);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool Modify();
  bool Request(DWORD request);
  HMENU BuildMenu() const;

  NOTIFYICONDATAW m_data{};
  std::wstring m_baseTip;
  std::wstring m_tip;
  int m_baseIconId = 0;
  HICON m_currentIcon = nullptr;
  UINT m_cycleTimer = kDefaultCycleTimer;
  std::size_t m_currentFrame = 0;
  UINT m_defaultItem = 0;
  bool m_bDefaultByPosition = true;
  bool m_bHidden = true;
  bool m_bRemoved = true;
  bool m_bReAddPending = false;
  HWND m_notifyWindow = nullptr;
  HWND m_iconWindow = nullptr;
  HWND m_ownerWindow = nullptr;
  std::vector<TRAYICONDATA> m_frames;
  std::vector<std::pair<int, HICON>> m_loadedIcons;  // by resource id
  HICON LoadIcon(int id);
  std::vector<MenuItem> m_menu;
  std::function<void(HMENU)> m_menuCallback;
  ShellRequest m_shell;
  IconLoader m_loadIcon;
};
