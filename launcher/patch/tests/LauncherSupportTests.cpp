// The launcher's stopwatch and its further file, path and process functions.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "launcher/patch/tests/PatchTestSupport.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/Thread.h"
#include "support/LauncherFileFunctions.h"
#include "support/Stopwatch.h"

using patchtest::W;

TEST(LauncherSupport, StopwatchCountsRunningTimeLessPauses) {
  Stopwatch watch;
  EXPECT_GT(Stopwatch::Frequency(), 0);
  EXPECT_EQ(watch.ElapsedTicks(), 0);
  watch.Start();
  platform::SleepMs(60);
  const std::uint64_t running = watch.ElapsedMilliseconds();
  EXPECT_GE(running, 50u);
  watch.Pause();
  EXPECT_TRUE(watch.IsPaused());
  const std::int64_t atPause = watch.ElapsedTicks();
  platform::SleepMs(80);
  // Nothing is counted while paused.
  EXPECT_EQ(watch.ElapsedTicks(), atPause);
  watch.Resume();
  platform::SleepMs(20);
  const std::uint64_t total = watch.ElapsedMilliseconds();
  EXPECT_GE(total, running + 15);
  EXPECT_LT(total, running + 80 + 15);
  EXPECT_EQ(watch.ElapsedSeconds(), total / 1000);
}

TEST(LauncherFileFunctions, FormatsNamesIntoPaths) {
  std::u16string log = u"Log\\NPatchLog.txt";
  PathRenameExtensionFormat(log, u"_%04d%02d%02d%s", 2010, 3, 5, u".txt");
  EXPECT_EQ(log, u"Log\\NPatchLog_20100305.txt");
  std::u16string plain = u"a\\b";
  PathRenameExtensionFormat(plain, u"_%d", 7);
  EXPECT_EQ(plain, u"a\\b_7");
  // The extension is cut to 31 characters.
  std::u16string longExt = u"x.txt";
  PathRenameExtensionFormat(longExt, u"%s", std::u16string(40, u'e').c_str());
  EXPECT_EQ(longExt, u"x" + std::u16string(31, u'e'));

  std::u16string folder = u"C:\\Game";
  EXPECT_TRUE(PathAppendFormat(folder, u"%d\\%s", 12, u"12.lst"));
  EXPECT_EQ(folder, u"C:\\Game\\12\\12.lst");
  std::u16string full(250, u'a');
  EXPECT_FALSE(PathAppendFormat(full, u"%s", u"0123456789"));
  EXPECT_EQ(full, std::u16string(250, u'a'));

  std::u16string named = u"C:\\Game\\old.exe";
  PathReplaceFileNameFormat(named, u"%s_New.exe", u"VerimondeRun");
  EXPECT_EQ(named, u"C:\\Game\\VerimondeRun_New.exe");
  std::u16string bare = u"old.exe";
  PathReplaceFileNameFormat(bare, u"new.exe");
  EXPECT_EQ(bare, u"old.exe");

  EXPECT_EQ(PathGetExtension(u"Data\\NoDot"), u"");
  EXPECT_EQ(PathGetExtension(u"a.b\\c"), u"");
  struct RootCase {
    const char16_t* path;
    const char16_t* root;
  } roots[] = {{u"C:\\Game\\x.exe", u"C:\\"},
               {u"d:", u"d:\\"},
               {u"\\\\server\\share\\dir\\x", u"\\\\server\\share\\"},
               {u"\\Game", u"\\"},
               {u"Game\\x", u""}};
  for (const RootCase& c : roots) EXPECT_EQ(PathGetRoot(c.path), c.root) << platform::Utf16ToUtf8(c.path);
}

TEST(LauncherFileFunctions, MakesAbsolutePathsAndFolderTrees) {
  patchtest::ScratchFolder folder("treefn");
  const std::string before = platform::CurrentDirectory();
  ASSERT_TRUE(platform::ChangeDirectory(folder.Path()));
  char path[NPath::kCapacity] = "Log Files\\a.log";
  MakeAbsolutePathA(path);
  const std::u16string absolute = platform::Utf8ToUtf16(path);
  EXPECT_TRUE(PathGetRoot(absolute) != u"" || absolute.front() == u'/') << path;
  EXPECT_NE(absolute.find(u"Log Files"), std::u16string::npos);

  EXPECT_TRUE(CreateDirectoryTree(std::string_view("Log Files")));
  EXPECT_TRUE(platform::DirectoryExists(folder / "Log Files"));
  EXPECT_TRUE(CreateDirectoryTree(u"one\\two\\three"));
  EXPECT_TRUE(platform::DirectoryExists(folder / "one/two/three"));
  EXPECT_TRUE(CreateDirectoryTree(u"one\\two"));  // already there
  EXPECT_FALSE(CreateDirectoryTree(u""));
  patchtest::WriteFile(folder / "plain", "x");
  EXPECT_FALSE(CreateDirectoryTree(u"plain\\below"));
  ASSERT_TRUE(platform::ChangeDirectory(before));
}

TEST(LauncherFileFunctions, ClearFolderDeletesOnlyTheFilesDirectlyInIt) {
  patchtest::ScratchFolder folder("clear");
  platform::MakeDirectories(folder / "temp/sub");
  EXPECT_EQ(ClearFolder(W(folder / "temp/sub")), 0);
  EXPECT_EQ(ClearFolder(W(folder / "missing")), 0);
  patchtest::WriteFile(folder / "temp/a.npz", "a");
  patchtest::WriteFile(folder / "temp/b.npz", "b");
  patchtest::WriteFile(folder / "temp/sub/kept.npz", "k");
  EXPECT_EQ(ClearFolder(W(folder / "temp")), 1);
  EXPECT_FALSE(patchtest::Exists(folder / "temp/a.npz"));
  EXPECT_FALSE(patchtest::Exists(folder / "temp/b.npz"));
  EXPECT_TRUE(patchtest::Exists(folder / "temp/sub/kept.npz"));
}

TEST(LauncherFileFunctions, ActivatesARunningProgramByTheBeginningOfItsName) {
  EXPECT_EQ(ActivateRunningProgram(u""), 0u);
  EXPECT_EQ(ActivateRunningProgram(u"NoSuchProgramAnywhere_7f3a"), 0u);
  // This test program runs: its name in other letter cases finds it (or a
  // twin of it that runs at the same time).
  std::u16string own = PathGetFileName(platform::Utf8ToUtf16(platform::ExecutablePath()));
  ASSERT_GT(own.size(), 8u);
  std::u16string prefix = own.substr(0, 8);
  for (char16_t& c : prefix) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  }
  EXPECT_NE(ActivateRunningProgram(prefix), 0u);
}
