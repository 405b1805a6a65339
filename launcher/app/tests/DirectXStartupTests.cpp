// The start-up's refusal to run below DirectX 9.0.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "launcher/app/CPatchLauncherApp.h"
#include "launcher/app/CPatchLauncherDlg.h"
#include "launcher/app/DirectXProbe.h"
#include "launcher/app/tests/LauncherAppTestSupport.h"

namespace {

class ProviderOnly : public DirectXProbe {
 public:
  ProviderOnly(bool answers, std::uint32_t major, std::uint32_t minor, char16_t letter)
      : answers_(answers), major_(major), minor_(minor), letter_(letter) {}
  bool SystemDirectory(std::u16string&) const override { return false; }
  bool FileFixedVersion(std::u16string_view, std::uint32_t&, std::uint32_t&) const override { return false; }
  bool QueryDxDiagVersion(std::uint32_t& major, std::uint32_t& minor, char16_t& letter) const override {
    if (!answers_) return false;
    major = major_, minor = minor_, letter = letter_;
    return true;
  }

 private:
  bool answers_;
  std::uint32_t major_, minor_;
  char16_t letter_;
};

}  // namespace

TEST(LauncherStartup, DirectXBelowNineEndsTheStartUpWithTheQuestion) {
  const struct {
    const char* name;
    bool answers;
    std::uint32_t major, minor;
    char16_t letter;
    bool windowRuns;
  } cases[] = {
      {"9.0c", true, 9, 0, u'c', true},
      {"9.0", true, 9, 0, u' ', true},
      {"10.0", true, 10, 0, u' ', true},
      {"8.1b", true, 8, 1, u'b', false},
      {"nothing detected", false, 0, 0, u' ', false},
  };
  for (const auto& c : cases) {
    launchertest::Installation install;
    platform::ClearMessageBoxLog();
    platform::SetMessageBoxAnswer(platform::mb::IdNo);
    bool windowRan = false;
    std::u16string question, caption;
    {
      CPatchLauncherApp app;
      app.SetProcessInfo(u"", install.ModulePath());
      CPatchLauncherApp::Hooks hooks;
      hooks.runMainWindow = [&](CPatchLauncherApp&, CPatchLauncherDlg*&) {
        windowRan = true;
        return 1;
      };
      hooks.createProcess = [](const std::u16string&, const std::u16string&, const std::u16string&) {
        return true;
      };
      hooks.directX = std::make_shared<ProviderOnly>(c.answers, c.major, c.minor, c.letter);
      app.SetHooks(hooks);
      EXPECT_FALSE(app.InitInstance());
      question = app.GetTextByNumber(30);
      caption = app.GetTextByNumber(4);
      app.ExitInstance();
    }
    platform::SetMessageBoxAnswer(platform::mb::IdOk);
    EXPECT_EQ(windowRan, c.windowRuns) << c.name;
    const auto boxes = platform::MessageBoxLog();
    if (c.windowRuns) {
      EXPECT_TRUE(boxes.empty()) << c.name;
    } else {
      ASSERT_EQ(boxes.size(), 1u) << c.name;
      EXPECT_EQ(boxes[0].text, question);
      EXPECT_EQ(boxes[0].caption, caption);
      EXPECT_EQ(boxes[0].style, platform::mb::YesNo | platform::mb::IconInformation);
    }
  }
}

TEST(LauncherStartup, TheDirectXQuestionOpensOnlyAWebAddress) {
  const struct {
    std::u16string text31;
    bool opened;
  } cases[] = {
      {u"https://www.example.com/directx", true},
      {u"HTTP://example.com/dx", true},
      {u"C:\\Windows\\System32\\calc.exe", false},
      {u"file:///C:/setup.exe", false},
      {u"http://", false},
  };
  for (const auto& c : cases) {
    launchertest::Installation install;
    launchertest::Write(install / "LANG/ENG/TextMgr/TextMgr_Patch_ENG.ntx",
                        launchertest::Utf16File(launchertest::SampleTexts() + u"31\t" + c.text31 + u"\r\n"));
    platform::SetMessageBoxAnswer(platform::mb::IdYes);
    std::vector<std::string> opened;
    {
      CPatchLauncherApp app;
      app.SetProcessInfo(u"", install.ModulePath());
      CPatchLauncherApp::Hooks hooks;
      hooks.runMainWindow = [](CPatchLauncherApp&, CPatchLauncherDlg*&) { return 1; };
      hooks.createProcess = [](const std::u16string&, const std::u16string&, const std::u16string&) {
        return true;
      };
      hooks.shellOpen = [&](std::string_view address) {
        opened.emplace_back(address);
        return true;
      };
      hooks.directX = std::make_shared<ProviderOnly>(true, 8, 1, u'b');
      app.SetHooks(hooks);
      EXPECT_FALSE(app.InitInstance());
      app.ExitInstance();
    }
    ASSERT_EQ(platform::MessageBoxLog().size(), 1u);
    EXPECT_EQ(opened.size(), c.opened ? 1u : 0u);
    if (c.opened && !opened.empty()) {
      EXPECT_EQ(platform::Utf8ToUtf16(opened[0]), c.text31);
    }
  }
}
