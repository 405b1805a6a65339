// The real language selection dialog: built from its in-memory template,
// filled by the dialog logic, closed by another thread as a player would.
// One case takes a screenshot of it from the screen (the X display Wine
// draws on) into screenshots/LanguageSelect.bmp below the tests' folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/main/tools/ImageFileBuilder.h"
#include "launcher/app/CPatchLauncherApp.h"
#include "launcher/win32/LanguageSelectWindow.h"
#include "platform/FileSystem.h"

namespace {

struct Seen {
  std::wstring caption;
  LRESULT count = -1;
  LRESULT selected = -1;
  bool found = false;
};

BOOL CALLBACK FirstDialog(HWND window, LPARAM param) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  if (std::wstring(name) != L"#32770") return TRUE;
  *reinterpret_cast<HWND*>(param) = window;
  return FALSE;
}

void Put(char16_t (&out)[LauncherConfig::kNameLength], const char16_t* text) {
  std::u16string_view view(text);
  std::copy(view.begin(), view.end(), out);
  out[view.size()] = 0;
}

// What the screen shows inside a window: 24-bit rows, top row first, each
// padded to four bytes.
struct Shot {
  int width = 0, height = 0, stride = 0;
  std::vector<std::uint8_t> rows;
};

Shot CaptureScreen(HWND window) {
  Shot shot;
  RECT rect{};
  if (!::GetWindowRect(window, &rect)) return shot;
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return shot;
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP section = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (section != nullptr && bits != nullptr) {
    HGDIOBJ previous = ::SelectObject(memory, section);
    if (::BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY)) {
      ::GdiFlush();
      shot.width = width;
      shot.height = height;
      shot.stride = (width * 3 + 3) & ~3;
      const auto* p = static_cast<const std::uint8_t*>(bits);
      shot.rows.assign(p, p + static_cast<std::size_t>(shot.stride) * height);
    }
    ::SelectObject(memory, previous);
  }
  if (section != nullptr) ::DeleteObject(section);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  return shot;
}

void FillLanguages(LauncherConfig& config) {
  config.languageCount = 3;
  Put(config.languageNames[0], u"English");
  Put(config.languageCodes[0], u"ENG");
  Put(config.languageNames[1], u"Korean");
  Put(config.languageCodes[1], u"KOR");
  Put(config.languageNames[2], u"German");
  Put(config.languageCodes[2], u"GER");
  Put(config.defaultLanguage, u"kor");
}

}  // namespace

TEST(LanguageSelectWindow, ScreenshotShowsTheDrawnDialog) {
  CPatchLauncherApp app;
  FillLanguages(app.Config());
  const DWORD uiThread = ::GetCurrentThreadId();
  Shot shot;
  RECT client{};
  std::thread player([&] {
    HWND dialog = nullptr;
    for (int i = 0; i < 200 && dialog == nullptr; ++i) {
      ::Sleep(50);
      ::EnumThreadWindows(uiThread, &FirstDialog, reinterpret_cast<LPARAM>(&dialog));
      if (dialog != nullptr && !::IsWindowVisible(dialog)) dialog = nullptr;
    }
    if (dialog == nullptr) return;
    ::Sleep(500);  // drawn by then
    shot = CaptureScreen(dialog);
    ::GetClientRect(dialog, &client);
    ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  LanguageSelectWindow window(app);
  CSelectLanguageDlg* published = nullptr;
  window.DoModal(published);
  player.join();
  ASSERT_GT(shot.width, 0) << "the dialog could not be captured";
  // The whole window, frame and caption around the client area.
  EXPECT_GE(shot.width, client.right);
  EXPECT_GT(shot.height, client.bottom);
  EXPECT_GE(shot.width, 150);
  EXPECT_GE(shot.height, 80);

  // Not blank: the caption, the face, the frame and the text differ, and no
  // colour covers nearly everything.
  std::map<std::uint32_t, std::size_t> colours;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const std::uint8_t* p = &shot.rows[static_cast<std::size_t>(y) * shot.stride + 3 * x];
      ++colours[p[0] | (p[1] << 8) | (p[2] << 16)];
    }
  }
  std::size_t most = 0;
  for (const auto& [colour, count] : colours) most = std::max(most, count);
  const std::size_t pixels = static_cast<std::size_t>(shot.width) * shot.height;
  EXPECT_GE(colours.size(), 4u);
  EXPECT_LT(most, pixels * 95 / 100);

  const imagefile::Bytes file = imagefile::Bmp(24, shot.width, -shot.height, {}, shot.rows);
  ASSERT_TRUE(platform::MakeDirectories("screenshots"));
  ASSERT_TRUE(platform::WriteWholeFile("screenshots/LanguageSelect.bmp", file.data(), file.size()));
  EXPECT_EQ(file.size(), 54 + shot.rows.size());
}

TEST(LanguageSelectWindow, ShowsTheLanguagesAndClosesWithoutStoring) {
  CPatchLauncherApp app;
  LauncherConfig& config = app.Config();
  FillLanguages(config);

  const DWORD uiThread = ::GetCurrentThreadId();
  Seen seen;
  std::thread player([&] {
    for (int i = 0; i < 200 && !seen.found; ++i) {
      ::Sleep(50);
      HWND dialog = nullptr;
      ::EnumThreadWindows(uiThread, &FirstDialog, reinterpret_cast<LPARAM>(&dialog));
      if (dialog == nullptr || !::IsWindowVisible(dialog)) continue;
      wchar_t caption[64] = {};
      ::GetWindowTextW(dialog, caption, 64);
      seen.caption = caption;
      seen.count = ::SendDlgItemMessageW(dialog, CSelectLanguageDlg::kLanguageList, CB_GETCOUNT, 0, 0);
      seen.selected = ::SendDlgItemMessageW(dialog, CSelectLanguageDlg::kLanguageList, CB_GETCURSEL, 0, 0);
      seen.found = true;
      ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }
  });
  LanguageSelectWindow window(app);
  CSelectLanguageDlg* published = nullptr;
  const int result = window.DoModal(published);
  player.join();
  EXPECT_EQ(published, nullptr);
  ASSERT_TRUE(seen.found);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(seen.caption, L"Language Setting");
  EXPECT_EQ(seen.count, 3);
  EXPECT_EQ(seen.selected, 1);
  EXPECT_EQ(std::u16string(config.defaultLanguage), u"kor");
}
