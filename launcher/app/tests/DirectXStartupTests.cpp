// The start-up's refusal to run below DirectX 9.0.
#include <gtest/gtest.h>

#include <memory>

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
