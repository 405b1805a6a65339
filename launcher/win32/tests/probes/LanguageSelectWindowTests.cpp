// The real language selection dialog: built from its in-memory template,
// filled by the dialog logic, closed by another thread as a player would.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>

#include "launcher/app/CPatchLauncherApp.h"
#include "launcher/win32/LanguageSelectWindow.h"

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

}  // namespace

TEST(LanguageSelectWindow, ShowsTheLanguagesAndClosesWithoutStoring) {
  CPatchLauncherApp app;
  LauncherConfig& config = app.Config();
  config.languageCount = 3;
  Put(config.languageNames[0], u"English");
  Put(config.languageCodes[0], u"ENG");
  Put(config.languageNames[1], u"Korean");
  Put(config.languageCodes[1], u"KOR");
  Put(config.languageNames[2], u"German");
  Put(config.languageCodes[2], u"GER");
  Put(config.defaultLanguage, u"kor");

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
