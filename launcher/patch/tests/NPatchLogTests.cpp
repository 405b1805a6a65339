#include <gtest/gtest.h>

#include "launcher/patch/NPatchUtilities.h"
#include "launcher/patch/tests/PatchTestSupport.h"
#include "platform/Text.h"
#include "support/LauncherFileFunctions.h"
#include "support/NLogFileW.h"

using patchtest::W;

TEST(NLogFileW, KeepsContentAndMarkAcrossOpensAndBuffers) {
  patchtest::ScratchFolder folder("logw");
  {
    NLogFileW log;
    ASSERT_TRUE(log.Open(W(folder / "sub/a.log"), true));
    EXPECT_FALSE(log.Open(W(folder / "sub/a.log"), true));
    log.Write(u"one");
    EXPECT_EQ(patchtest::ReadFile(folder / "sub/a.log"), std::string("\xFF\xFE", 2));
  }
  {
    NLogFileW log;
    ASSERT_TRUE(log.Open(W(folder / "sub/a.log"), false));
    log.Write(u"two");
  }
  EXPECT_EQ(patchtest::ReadFile(folder / "sub/a.log"), std::string("\xFF\xFEo\0n\0e\0t\0w\0o\0", 14));
}

TEST(LauncherFileFunctions, PathsInsideTheirFolder) {
  struct Case {
    const char16_t* path;
    bool contained;
  } cases[] = {
      {u"Data\\Item.txt", true},
      {u"a/b/c.txt", true},
      {u".\\x.txt", false},
      {u"..", false},
      {u"a\\..\\..\\x", false},
      {u"C:x.txt", false},
      {u"\\\\server\\share\\x", false},
      {u"/abs", false},
      {u"", false},
      {u"a\\. .\\b", false},
      {u"tab\tname", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsContainedRelativePath(c.path), c.contained) << platform::Utf16ToUtf8(c.path);
  }
  // After canonical form, the joined path must stay below the folder.
  const struct {
    const char16_t* name;
    bool inside;
  } joined[] = {{u"a\\..\\b", true},      {u"a\\.\\b", true}, {u"a\\\\b", true},
                {u"a\\..\\..\\b", false}, {u"a\\..", false},  {u".", false},
                {u"C:x", false},          {u"\\x", false},    {u"\\\\srv\\s\\x", false}};
  for (const auto& c : joined) {
    EXPECT_EQ(IsPathInsideFolder(u"C:\\Game", c.name), c.inside) << platform::Utf16ToUtf8(c.name);
    std::u16string path = u"C:\\Game\\" + std::u16string(c.name);
    NormalizePathW(path);
    if (c.inside) {
      EXPECT_EQ(path.rfind(u"C:\\Game\\", 0), 0u) << platform::Utf16ToUtf8(c.name);
    }
  }
  std::u16string path = u"a/b/../c/./d.txt";
  NormalizePathW(path);
  EXPECT_EQ(path, u"a\\c\\d.txt");
  path = u"C:\\x\\..\\..\\y";
  NormalizePathW(path);
  EXPECT_EQ(path, u"C:\\y");
  EXPECT_EQ(PathGetExtension(u"dir.x\\name"), u"");
  path = u"NPatchLog.txt";
  PathRenameExtension(path, u"_20100305.txt");
  EXPECT_EQ(path, u"NPatchLog_20100305.txt");
}

TEST(NPatchUtilities, BackupNamesCountUpPastLockedBackups) {
  patchtest::ScratchFolder folder("backup");
  patchtest::WriteFile(folder / "VerimondeRun.exe", "current");
  patchtest::WriteFile(folder / "VerimondeRun.exe_old", "stale");
  std::u16string backup;
  ASSERT_EQ(NPatchUtilities::BackupRenameFile(W(folder / "VerimondeRun.exe"), &backup), 0);
  EXPECT_EQ(backup, W(folder / "VerimondeRun.exe_old"));
  EXPECT_EQ(patchtest::ReadFile(folder / "VerimondeRun.exe_old"), "current");
  EXPECT_FALSE(patchtest::Exists(folder / "VerimondeRun.exe"));
}
