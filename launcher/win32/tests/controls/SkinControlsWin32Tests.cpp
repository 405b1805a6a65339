// The skin's controls and the tray icon on real Win32 windows (under Wine):
// strips, sizes, frames, check states, labels, the bar's pixels and the
// tray icon's requests to the shell.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "launcher/app/BitmapProgressBar.h"
#include "launcher/win32/CExDynamicStatic.h"
#include "launcher/win32/CExImageButton.h"
#include "launcher/win32/CImageCheckBox.h"
#include "launcher/win32/GdiBarCanvas.h"
#include "launcher/win32/NxTrayIcon.h"
#include "launcher/win32/SkinResources.h"
#include "platform/appframe/win32/CWnd.h"
#include "platform/webbrowser/win32/CWebBrowser.h"

namespace {

// A 24-bit bottom-up BMP file of one colour.
void WriteBmp(const std::filesystem::path& path, int width, int height, std::uint32_t rgb) {
  const int row = (width * 3 + 3) & ~3;
  std::vector<std::uint8_t> bytes(54 + static_cast<std::size_t>(row) * height, 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, static_cast<std::uint32_t>(bytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = 24;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &bytes[54 + static_cast<std::size_t>(y) * row + x * 3];
      p[0] = rgb & 0xFF;
      p[1] = (rgb >> 8) & 0xFF;
      p[2] = (rgb >> 16) & 0xFF;
    }
  }
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A parent window that hands its children's notifications back to them and
// counts the commands it receives.
struct Parent {
  static inline int commands = 0;
  static inline WPARAM lastCommand = 0;
  static inline LRESULT trayAnswer = 0;

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (platform::appframe::CWnd::ReflectChildMessage(message, wParam, lParam, &result)) return result;
    if (message == WM_COMMAND) {
      ++commands;
      lastCommand = wParam;
      return 0;
    }
    if (message == NxTrayIcon::kCallbackMessage) return trayAnswer;
    return ::DefWindowProcW(window, message, wParam, lParam);
  }

  Parent() {
    WNDCLASSW kind{};
    kind.lpfnWndProc = &Procedure;
    kind.hInstance = ::GetModuleHandleW(nullptr);
    kind.lpszClassName = L"SkinControlsTestParent";
    ::RegisterClassW(&kind);
    window = ::CreateWindowExW(0, kind.lpszClassName, L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200,
                               nullptr, nullptr, kind.hInstance, nullptr);
    commands = 0;
    lastCommand = 0;
    trayAnswer = 0;
  }
  ~Parent() { ::DestroyWindow(window); }
  HWND window;
};

std::filesystem::path TempBmp(const char* name) {
  wchar_t folder[MAX_PATH];
  ::GetTempPathW(MAX_PATH, folder);
  return std::filesystem::path(folder) / name;
}

TEST(SkinControls, StripButtonTakesTheSizeOfOneFrame) {
  ::InitCommonControls();
  Parent parent;
  const auto strip = TempBmp("vm_strip_400x30.bmp");
  WriteBmp(strip, 400, 30, 0x2060A0);
  CExImageButton button;
  ASSERT_TRUE(button.Create(L"GameRun", 10, 20, parent.window, 201));
  ASSERT_TRUE(button.LoadStripBitmap(strip.wstring()));
  EXPECT_EQ(button.FrameWidth(), 100);
  EXPECT_EQ(button.FrameHeight(), 30);
  button.SizeToContent();
  RECT place{};
  ::GetWindowRect(button.GetSafeHwnd(), &place);
  EXPECT_EQ(place.right - place.left, 100);
  EXPECT_EQ(place.bottom - place.top, 30);
  EXPECT_EQ(::GetWindowLongW(button.GetSafeHwnd(), GWL_STYLE) & 0xF, BS_OWNERDRAW);
  // A selected button shows its pressed frame even under the mouse or
  // disabled.
  button.SetSelected(true);
  EXPECT_EQ(button.CurrentFrame(ODS_DISABLED), 1);
  button.SetSelected(false);
  EXPECT_EQ(button.CurrentFrame(ODS_DISABLED), 3);
  EXPECT_EQ(button.CurrentFrame(0), 0);
  std::filesystem::remove(strip);
}

TEST(SkinControls, MissingStripDrawsAnOrdinaryButton) {
  Parent parent;
  CExImageButton button;
  ASSERT_TRUE(button.Create(L"Close", 10, 20, parent.window, 200));
  EXPECT_FALSE(button.LoadStripBitmap(TempBmp("vm_no_such_strip.bmp").wstring()));
  EXPECT_FALSE(button.HasStrip());
  button.SizeToContent();  // nothing to size to: stays 100 by 30
  RECT place{};
  ::GetWindowRect(button.GetSafeHwnd(), &place);
  EXPECT_EQ(place.right - place.left, 100);
  ::InvalidateRect(button.GetSafeHwnd(), nullptr, TRUE);
  ::UpdateWindow(button.GetSafeHwnd());
  EXPECT_EQ(::GetWindowLongW(button.GetSafeHwnd(), GWL_STYLE) & 0xF, BS_PUSHBUTTON);
}

TEST(SkinControls, CheckBoxStates) {
  Parent parent;
  CImageCheckBox box;
  ASSERT_TRUE(box.Create(L"Window mode", RECT{42, 18, 122, 38}, parent.window, 224));
  ASSERT_TRUE(box.LoadCheckBitmap());
  EXPECT_EQ(box.FrameSide(), 15);
  const HWND window = box.GetSafeHwnd();
  const struct {
    WPARAM set;
    LRESULT got;
  } cases[] = {{BST_CHECKED, BST_CHECKED}, {BST_UNCHECKED, BST_UNCHECKED}, {BST_INDETERMINATE, BST_CHECKED}};
  for (const auto& c : cases) {
    EXPECT_EQ(::SendMessageW(window, BM_SETCHECK, c.set, 0), 0);
    EXPECT_EQ(::SendMessageW(window, BM_GETCHECK, 0, 0), c.got) << c.set;
  }
  // A click toggles the box and still reaches the parent.
  ::SendMessageW(window, BM_SETCHECK, BST_UNCHECKED, 0);
  ::SendMessageW(window, BM_CLICK, 0, 0);
  EXPECT_TRUE(box.Checked());
  EXPECT_EQ(Parent::commands, 1);
  EXPECT_EQ(LOWORD(Parent::lastCommand), 224);
}

TEST(SkinControls, LabelKeepsItsText) {
  Parent parent;
  CExDynamicStatic label;
  ASSERT_TRUE(label.Create(L"00:00:00", RECT{22, 62, 559, 82}, parent.window, 235, nullptr));
  ::SetWindowTextW(label.GetSafeHwnd(), L"Ready.");
  wchar_t text[32];
  ::GetWindowTextW(label.GetSafeHwnd(), text, 32);
  EXPECT_STREQ(text, L"Ready.");
}

TEST(SkinControls, BarDrawsTheDonePartOfItsPicture) {
  const HDC screen = ::GetDC(nullptr);
  const HDC target = ::CreateCompatibleDC(screen);
  const HBITMAP surface = ::CreateCompatibleBitmap(screen, 240, 20);
  ::ReleaseDC(nullptr, screen);
  const HGDIOBJ saved = ::SelectObject(target, surface);
  RECT all{0, 0, 240, 20};
  ::FillRect(target, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  const HBITMAP picture = LoadSkinBitmap(skin_resources::kDownloadBar);
  ASSERT_NE(picture, nullptr);
  BitmapProgressBar bar;
  bar.position = 50;
  bar.showPercent = false;
  bar.bitmapWidth = 537;
  bar.bitmapHeight = 8;
  bar.left = 20;
  bar.top = 5;
  bar.right = 220;
  bar.bottom = 13;
  {
    GdiBarCanvas canvas(target, picture, 537, 8, nullptr);
    bar.Draw(canvas);
  }
  EXPECT_NE(::GetPixel(target, 20, 8), RGB(0, 0, 0));
  EXPECT_NE(::GetPixel(target, 119, 8), RGB(0, 0, 0));
  EXPECT_EQ(::GetPixel(target, 120, 8), RGB(0, 0, 0));
  EXPECT_EQ(::GetPixel(target, 19, 8), RGB(0, 0, 0));
  ::SelectObject(target, saved);
  ::DeleteObject(surface);
  ::DeleteObject(picture);
  ::DeleteDC(target);
}

struct ShellRecord {
  DWORD request;
  UINT flags;
  std::wstring tip, info, title;
  HICON icon;
};

// A tray icon whose shell requests are recorded (and answered yes).
struct RecordedTray {
  RecordedTray() {
    tray.SetShellRequest([this](DWORD request, NOTIFYICONDATAW& data) {
      requests.push_back({request, data.uFlags, data.szTip, data.szInfo, data.szInfoTitle, data.hIcon});
      return true;
    });
  }
  // Declared first: the icon's last request (its removal) comes when it is
  // destroyed.
  std::vector<ShellRecord> requests;
  NxTrayIcon tray;
};

TEST(TrayIcon, TipsAreCutTo126Characters) {
  Parent parent;
  RecordedTray recorded;
  ASSERT_TRUE(recorded.tray.CreateTrayIcon(std::wstring(200, L'x'), parent.window, 128, 142, 32776, false));
  EXPECT_EQ(recorded.tray.Tip().size(), 126u);
  EXPECT_EQ(std::wstring(recorded.tray.IconData().szTip).size(), 126u);
  ASSERT_FALSE(recorded.requests.empty());
  EXPECT_EQ(recorded.requests.back().request, static_cast<DWORD>(NIM_ADD));
  EXPECT_FALSE(recorded.tray.Hidden());
  recorded.tray.SetTip(std::wstring(300, L'y'));
  EXPECT_EQ(recorded.requests.back().tip.size(), 126u);
}

TEST(TrayIcon, BalloonIsShownOnce) {
  Parent parent;
  RecordedTray recorded;
  ASSERT_TRUE(recorded.tray.CreateTrayIcon(L"Verimonde", parent.window, 128, 142, 32776, false));
  recorded.requests.clear();
  EXPECT_TRUE(recorded.tray.ShowBalloonTip(L"Ready."));
  ASSERT_EQ(recorded.requests.size(), 1u);
  EXPECT_NE(recorded.requests[0].flags & 0x10, 0u);
  EXPECT_EQ(recorded.requests[0].info, L"Ready.");
  EXPECT_EQ(recorded.requests[0].title, L"");
  recorded.tray.SetTip(L"next");
  EXPECT_EQ(recorded.requests.back().flags & 0x10, 0u);
  EXPECT_EQ(recorded.requests.back().info, L"");
  EXPECT_FALSE(recorded.tray.ShowBalloonTip(L""));
}

TEST(TrayIcon, SameIconSendsNothing) {
  Parent parent;
  RecordedTray recorded;
  ASSERT_TRUE(recorded.tray.CreateTrayIcon(L"Verimonde", parent.window, 128, 142, 32776, false));
  recorded.requests.clear();
  EXPECT_TRUE(recorded.tray.SetIconById(128));
  EXPECT_TRUE(recorded.requests.empty());
  EXPECT_TRUE(recorded.tray.SetIconById(129));
  ASSERT_EQ(recorded.requests.size(), 1u);
  EXPECT_EQ(recorded.requests[0].flags, static_cast<UINT>(NIF_ICON));
}

TEST(TrayIcon, DoubleClickSendsTheDefaultCommand) {
  Parent parent;
  RecordedTray recorded;
  recorded.tray.SetMenu({{32776, L"Open"}, {0, L""}, {32775, L"Home page"}, {0, L""}, {32772, L"Quit"}});
  ASSERT_TRUE(recorded.tray.CreateTrayIcon(L"Verimonde", parent.window, 128, 142, 32776, false));
  recorded.tray.HandleTrayMessage(142, WM_LBUTTONDBLCLK);
  EXPECT_EQ(Parent::lastCommand, 32776u);
  // Another icon's notification is not this one's.
  Parent::lastCommand = 0;
  EXPECT_EQ(recorded.tray.HandleTrayMessage(7, WM_LBUTTONDBLCLK), 0);
  EXPECT_EQ(Parent::lastCommand, 0u);
  // The window answered the notification itself: nothing more happens.
  Parent::trayAnswer = 1;
  EXPECT_EQ(recorded.tray.HandleTrayMessage(142, WM_LBUTTONDBLCLK), 1);
  EXPECT_EQ(Parent::lastCommand, 0u);
}

TEST(TrayIcon, FramesCycleAndStopRestoresTheBase) {
  Parent parent;
  RecordedTray recorded;
  ASSERT_TRUE(recorded.tray.CreateTrayIcon(L"Verimonde", parent.window, 128, 142, 32776, false));
  const int frames[] = {129, 130, 131};
  ASSERT_TRUE(recorded.tray.LoadIconFrames(frames, 3));
  EXPECT_EQ(recorded.tray.FrameCount(), 3u);
  const HICON base = recorded.tray.IconData().hIcon;
  recorded.tray.OnCycleTimer(NxTrayIcon::kDefaultCycleTimer);
  EXPECT_NE(recorded.tray.IconData().hIcon, base);
  recorded.tray.StopIconCycle();
  EXPECT_EQ(recorded.tray.IconData().hIcon, base);
  EXPECT_EQ(recorded.tray.Tip(), L"Verimonde");
  const int unknown[] = {129, 9999};
  EXPECT_FALSE(recorded.tray.LoadIconFrames(unknown, 2));
  EXPECT_EQ(recorded.tray.FrameCount(), 1u);
}

TEST(TrayIcon, RealShellShowsTheIconAndABalloon) {
  Parent parent;
  NxTrayIcon tray;
  // Wine's shell keeps notification icons in its own tray window.
  if (!tray.CreateTrayIcon(L"Verimonde Launcher", parent.window, 128, 142, 32776, false))
    GTEST_SKIP() << "no notification area on this display";
  EXPECT_FALSE(tray.Removed());
  EXPECT_TRUE(tray.ShowBalloonTip(L"The patch is ready.", L"Verimonde Launcher"));
}

TEST(WebPane, NavigateRecordsTheAddressAndRunsNothing) {
  Parent parent;
  platform::webbrowser::CWebBrowser pane;
  ASSERT_TRUE(pane.Create(parent.window, 1000, nullptr));
  const struct {
    const char16_t* address;
  } cases[] = {
      {u"javascript:alert(1)"}, {u"file:///C:/windows/notepad.exe"}, {u"http://127.0.0.1:1/notes.html"}};
  for (const auto& c : cases) {
    pane.Navigate(c.address);
    pane.WaitForPage();
    EXPECT_EQ(pane.LocationURL(), c.address);
    // Nothing could be fetched: the pane shows the address.
    EXPECT_EQ(pane.Text(), c.address);
    wchar_t shown[128];
    ::GetWindowTextW(pane.GetSafeHwnd(), shown, 128);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(shown)), c.address);
  }
}

}  // namespace
