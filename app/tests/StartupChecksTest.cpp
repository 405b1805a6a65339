#include "app/StartupChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/WorkFolder.h"
#include "client/ProcessGlobals.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"

namespace {

std::vector<std::u16string> BoxTexts() {
  std::vector<std::u16string> out;
  for (const auto& box : platform::MessageBoxLog()) out.push_back(box.caption + u": " + box.text);
  return out;
}

class StartupChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ClearMessageBoxLog();
    platform::SetCommandLine(u"\"C:\\Verimonde\\Verimonde.exe\"");
  }
  void TearDown() override {
    platform::SetCommandLine(u"\"C:\\Verimonde\\Verimonde.exe\"");
    g_bWebLaunch = 0;
  }
  WorkFolder folder;
};

TEST_F(StartupChecksTest, CommandLineRules) {
  const struct {
    const char16_t* commandLine;
    const char16_t* remainder;
    bool accepted;
    const char16_t* launchParam;
    int webLaunch;
    bool webLoginBox;
  } cases[] = {
      {u"###", u"", true, u"", 0, false},
      {u"###abc", u"", true, u"abc", 1, false},
      {u"\"C:\\Verimonde\\Verimonde.exe\"", u"", true, u"\"C:\\Verimonde\\Verimonde.exe\"", 0, false},
      // Extra arguments after the program name: refused without a word.
      {u"\"C:\\Verimonde\\Verimonde.exe\" -window", u"-window", false, nullptr, 0, false},
      {u"", u"", false, nullptr, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(
        std::string(c.commandLine, c.commandLine + std::char_traits<char16_t>::length(c.commandLine)));
    WorkFolder::Write("GameMode.txt", "2 0 0 0");
    platform::ClearMessageBoxLog();
    platform::SetCommandLine(c.commandLine);
    std::int32_t runMode = 0;
    std::int32_t launcher = -1;
    EXPECT_EQ(RunStartupChecks(c.remainder, runMode, launcher), c.accepted);
    EXPECT_EQ(launcher, 0);
    if (c.accepted) {
      EXPECT_EQ(runMode, 2);
      ASSERT_NE(g_pwszLaunchParam, nullptr);
      EXPECT_EQ(std::u16string(g_pwszLaunchParam), c.launchParam);
      EXPECT_EQ(g_bWebLaunch, c.webLaunch);
    }
    const auto boxes = platform::MessageBoxLog();
    if (c.webLoginBox) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].caption, u"웹로그인 필요");
      EXPECT_EQ(boxes[0].style, platform::mb::TopMost);
    } else {
      EXPECT_TRUE(boxes.empty());
    }
  }
}

TEST_F(StartupChecksTest, GameModeFileRules) {
  const struct {
    const char* content;  // null: no file
    bool accepted;
    std::int32_t values[4];
    const char* fileAfter;
    std::vector<std::u16string> boxes;
  } cases[] = {
      {"2", true, {2, 0, 0, 0}, "2", {}},
      {"2 7 1 9", true, {2, 7, 1, 9}, "2 7 1 9", {}},
      {"2 7 1", true, {2, 0, 1, 0}, "2 7 1", {}},  // three values: the second becomes 0
      {"", true, {2, 0, 0, 0}, "", {}},
      {"  \r\n", true, {2, 0, 0, 0}, "  \r\n", {}},
      {"2 3\r\n9 9 9", true, {2, 0, 0, 0}, "2 3\r\n9 9 9", {}},  // the first line only
      {"1 5 1 7", false, {1, 5, 1, 7}, "2 5 0", {u"Restart: Please ReStart Verimonde Client"}},
      {"3 5", false, {3, 0, 0, 0}, "2 0 0", {u"Restart: Please ReStart Verimonde Client"}},
      {"99999999999 1 2 3",
       false,
       {2147483647, 1, 2, 3},
       "2 1 0",
       {u"Restart: Please ReStart Verimonde Client"}},
      {nullptr, false, {0, 0, 0, 0}, "<missing>", {u" No <GameMode.txt> file: Error"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content != nullptr ? c.content : "(no file)");
    platform::RemoveFile("GameMode.txt");
    if (c.content != nullptr) WorkFolder::Write("GameMode.txt", c.content);
    platform::ClearMessageBoxLog();
    std::int32_t v[4] = {-1, -1, -1, -1};
    EXPECT_EQ(ReadGameMode(v[0], v[1], v[2], v[3]), c.accepted);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i], c.values[i]) << "value " << i;
    EXPECT_EQ(WorkFolder::Read("GameMode.txt"), c.fileAfter);
    EXPECT_EQ(BoxTexts(), c.boxes);
  }
}

TEST_F(StartupChecksTest, WriteGameModeTakesOnlyTheTwoModes) {
  WorkFolder::Write("GameMode.txt", "2 4 1 1");
  EXPECT_FALSE(WriteGameMode(3, 1));
  EXPECT_FALSE(WriteGameMode(0, 1));
  EXPECT_EQ(WorkFolder::Read("GameMode.txt"), "2 4 1 1");
  EXPECT_TRUE(WriteGameMode(1, -6));
  EXPECT_EQ(WorkFolder::Read("GameMode.txt"), "1 -6 0");
}

TEST_F(StartupChecksTest, AcceptedStartClearsTheLeftovers) {
  WorkFolder::Write("GameMode.txt", "2 0 0 0");
  const std::vector<std::string> stale = {
      "Config/ErrorLog.txt",
      "NiMemory-Leaks.xml",
      "NiMemory-Overview.xml ",
      "Config/pd.dat",
      "Config/MakeNPCChar.txt",
      "SmallSetup.exe",
      "TextMgr/a/b.txt",
      "Shaders/Generated/x.fxo",
      "LANG/KOR/QUEST/q.ndt",
      "Verimonde.pdb",
      "NChar3D/Effect/ITEM/WPN_BOW2.kf",
      "Config/CurrentProcess.txt",
      "Config/ClientMemCheck.Txt",
  };
  const std::vector<std::string> kept = {"Config/Keep.txt", "Shaders/Other.fx", "LANG/KOR/Text.ntx",
                                         "NChar3D/Effect/ITEM/WPN_BOW4.kf", "Verimonde.exe"};
  for (const auto& file : stale) WorkFolder::Write(file, "x");
  for (const auto& file : kept) WorkFolder::Write(file, "x");
  std::int32_t runMode = 0;
  std::int32_t launcher = 0;
  ASSERT_TRUE(RunStartupChecks(u"", runMode, launcher));
  for (const auto& file : stale) EXPECT_FALSE(platform::PathExists(file)) << file;
  for (const auto& file : kept) EXPECT_TRUE(platform::FileExists(file)) << file;
  EXPECT_FALSE(platform::PathExists("TextMgr"));
  EXPECT_FALSE(platform::PathExists("Shaders/Generated"));
  EXPECT_TRUE(platform::DirectoryExists("LANG/KOR"));
}

TEST_F(StartupChecksTest, RefusedStartLeavesTheFilesAlone) {
  WorkFolder::Write("GameMode.txt", "1 0 0 0");
  WorkFolder::Write("Config/ErrorLog.txt", "x");
  WorkFolder::Write("TextMgr/t.txt", "x");
  std::int32_t runMode = 0;
  std::int32_t launcher = 0;
  EXPECT_FALSE(RunStartupChecks(u"", runMode, launcher));
  EXPECT_TRUE(platform::FileExists("Config/ErrorLog.txt"));
  EXPECT_TRUE(platform::FileExists("TextMgr/t.txt"));
}

TEST_F(StartupChecksTest, NewLauncherIsInstalledAndThePlayerAskedToRestart) {
  WorkFolder::Write("GameMode.txt", "2 0 0 0");
  WorkFolder::Write("PatchInfo/VerimondeRun.exe", "new launcher");
  WorkFolder::Write("VerimondeRun.exe", "old launcher");
  std::int32_t runMode = 0;
  std::int32_t launcher = 0;
  RunStartupChecks(u"", runMode, launcher);
  EXPECT_EQ(launcher, 1);
  EXPECT_EQ(WorkFolder::Read("VerimondeRun.exe"), "new launcher");
  EXPECT_FALSE(platform::PathExists("PatchInfo/VerimondeRun.exe"));
  EXPECT_EQ(
      BoxTexts(),
      (std::vector<std::u16string>{u"Verimonde Patch: The patch is completed.\rPlease restart the game."}));
  EXPECT_EQ(platform::MessageBoxLog()[0].style, platform::mb::TopMost);

  // Next start: nothing waits any more.
  platform::ClearMessageBoxLog();
  EXPECT_EQ(InstallNewLauncher(&platform::CopyFileTo), 0);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
}

int g_failedCopies = 0;
bool CopyFailingTwice(std::string_view from, std::string_view to, bool overwrite) {
  if (g_failedCopies < 2) {
    ++g_failedCopies;
    return false;
  }
  return platform::CopyFileTo(from, to, overwrite);
}

TEST_F(StartupChecksTest, LauncherCopyIsRetriedAfterEachOk) {
  WorkFolder::Write("PatchInfo/VerimondeRun.exe", "new launcher");
  g_failedCopies = 0;
  EXPECT_EQ(InstallNewLauncher(&CopyFailingTwice), 1);
  const std::u16string retry =
      u"Verimonde Patch: After download patch file\r\nclick on [OK] to complete game patch.";
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::u16string>{
                retry, retry, u"Verimonde Patch: The patch is completed.\rPlease restart the game."}));
  EXPECT_EQ(WorkFolder::Read("VerimondeRun.exe"), "new launcher");
}

}  // namespace
