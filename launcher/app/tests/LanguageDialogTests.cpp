// The language selection dialog on an installation without a language.
#include <gtest/gtest.h>

#include <vector>

#include "launcher/app/CPatchLauncherApp.h"
#include "launcher/app/CSelectLanguageDlg.h"
#include "launcher/app/tests/LauncherAppTestSupport.h"
#include "launcher/config/LauncherConfig.h"

namespace {

class RecordingLanguagePort : public LanguageDialogPort {
 public:
  platform::WindowHandle Handle() const override { return nullptr; }
  void AddLanguage(const std::u16string& name) override { names.push_back(name); }
  void SelectLanguage(int row) override { selected = row; }
  int SelectedLanguage() const override { return selected; }
  void SetCaption(const std::u16string& text) override { caption = text; }
  void EndDialog(int result) override { ended.push_back(result); }

  std::vector<std::u16string> names;
  int selected = -2;
  std::u16string caption;
  std::vector<int> ended;
};

struct Outcome {
  std::vector<std::u16string> names;
  int preselected = -2;
  std::u16string caption;
  std::vector<int> ended;
  std::vector<std::u16string> restarts;
  bool mainWindow = false;
  bool pointerWhileOpen = false;
};

// Starts the launcher on an installation whose PatchInfo.ndt says `current`;
// the player picks `pick` (or keeps the preselection when -1) and answers the
// restart question with `answer`.
Outcome RunLanguageStart(const launchertest::Installation& install, const std::u16string& languages,
                         const std::u16string& current, int pick, int answer) {
  launchertest::Write(install / "LanguageSelect.ndt",
                      launchertest::Utf16File(u"<Data>\r\nName\tCode\r\n" + languages + u"<End>\r\n"));
  launchertest::Write(install / "PatchInfo/PatchInfo.ndt",
                      launchertest::Utf16File(u"<Data>\r\n[Default Language]\r\n" + current + u"\r\n"));
  Outcome out;
  CPatchLauncherApp app;
  app.SetProcessInfo(u"-x", install.ModulePath());
  CPatchLauncherApp::Hooks hooks;
  hooks.runMainWindow = [&](CPatchLauncherApp&, CPatchLauncherDlg*&) {
    out.mainWindow = true;
    return 1;
  };
  hooks.createProcess = [&](const std::u16string&, const std::u16string& line, const std::u16string&) {
    out.restarts.push_back(line);
    return true;
  };
  hooks.runLanguageDialog = [&](CPatchLauncherApp& a, CSelectLanguageDlg*& published) {
    RecordingLanguagePort port;
    CSelectLanguageDlg dialog(a, port);
    published = &dialog;
    out.pointerWhileOpen = a.LanguageWindow() == &dialog;
    EXPECT_TRUE(dialog.OnInitDialog());
    out.names = port.names;
    out.preselected = port.selected;
    out.caption = port.caption;
    if (pick >= 0) port.selected = pick;
    platform::SetMessageBoxAnswer(answer);
    dialog.OnConfirm();
    platform::SetMessageBoxAnswer(platform::mb::IdOk);
    out.ended = port.ended;
    return 1;
  };
  app.SetHooks(hooks);
  platform::ClearMessageBoxLog();
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(app.LanguageWindow(), nullptr);
  app.ExitInstance();
  return out;
}

std::u16string SavedLanguage(const launchertest::Installation& install) {
  LauncherConfig config;
  EXPECT_TRUE(config.LoadPatchInfo(platform::Utf8ToUtf16(install / "PatchInfo/PatchInfo.ndt")));
  return config.defaultLanguage;
}

const std::u16string kThree = u"English\tENG\r\n한국어\tKOR\r\nDeutsch\tGER\r\n";

}  // namespace

TEST(LanguageDialog, ListsPreselectsAndAsksToRestart) {
  const struct {
    const char* name;
    std::u16string languages;
    std::u16string current;
    int pick;
    int answer;
    int preselected;
    std::u16string saved;  // the file's language afterwards
    bool restarted;
  } cases[] = {
      {"NUL preselects the first, Yes saves", kThree, u"NUL", 2, platform::mb::IdYes, 0, u"GER", true},
      {"No keeps NUL in the file", kThree, u"nul", 1, platform::mb::IdNo, 0, u"nul", false},
      {"keeps the preselection", kThree, u"NUL", -1, platform::mb::IdYes, 0, u"ENG", true},
      {"no languages: nothing new, still asked", u"", u"NUL", -1, platform::mb::IdYes, 0, u"NUL", true},
  };
  for (const auto& c : cases) {
    launchertest::Installation install;
    const Outcome out = RunLanguageStart(install, c.languages, c.current, c.pick, c.answer);
    EXPECT_FALSE(out.mainWindow) << c.name;
    EXPECT_TRUE(out.pointerWhileOpen) << c.name;
    EXPECT_EQ(out.preselected, c.preselected) << c.name;
    EXPECT_EQ(out.caption, u"Language Setting") << c.name;
    EXPECT_EQ(out.ended, std::vector<int>{1}) << c.name;
    const auto boxes = platform::MessageBoxLog();
    ASSERT_EQ(boxes.size(), 1u) << c.name;
    EXPECT_EQ(boxes[0].text, u"Will you restart the launcher in selected language?");
    EXPECT_EQ(boxes[0].caption, u"Restart Launcher");
    EXPECT_EQ(boxes[0].style, platform::mb::YesNo);
    EXPECT_EQ(SavedLanguage(install), c.saved) << c.name;
    ASSERT_EQ(out.restarts.size(), c.restarted ? 1u : 0u) << c.name;
    if (c.restarted) {
      EXPECT_EQ(out.restarts[0], u"\"" + install.ModulePath() + u"\" -x");
    }
  }
  launchertest::Installation install;
  EXPECT_EQ(RunLanguageStart(install, kThree, u"NUL", -1, platform::mb::IdNo).names,
            (std::vector<std::u16string>{u"English", u"한국어", u"Deutsch"}));
}

TEST(LanguageDialog, CurrentCodeInOtherCasePreselectsItsRow) {
  // A language already set never shows the dialog; the preselection itself
  // is checked on the dialog with the configuration filled by hand.
  launchertest::Installation install;
  launchertest::Write(install / "LanguageSelect.ndt",
                      launchertest::Utf16File(u"<Data>\r\nName\tCode\r\n" + kThree + u"<End>\r\n"));
  CPatchLauncherApp app;
  ASSERT_TRUE(app.Config().LoadLanguageSelect(platform::Utf8ToUtf16(install / "LanguageSelect.ndt")));
  const char16_t code[] = u"kor";
  std::copy(std::begin(code), std::end(code), app.Config().defaultLanguage);
  RecordingLanguagePort port;
  CSelectLanguageDlg dialog(app, port);
  dialog.OnInitDialog();
  EXPECT_EQ(port.selected, 1);
  EXPECT_EQ(port.names.size(), 3u);
}
