#include "client/startup/InstallFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "client/startup/tests/StartupFixture.h"
#include "platform/DebugOutput.h"
#include "platform/FileSystem.h"

TEST(InstallFiles, OnlyPathsBelowTheInstallationAreTaken) {
  const struct {
    const char16_t* path;
    bool taken;
  } cases[] = {
      {u"Data\\Old.ndt", true},
      {u"Data/Sub/Old.ndt", true},
      {u".\\Data", true},
      {u"Data\\.\\Old", true},
      {u"", false},
      {u".", false},
      {u".\\", false},
      {u"C:\\", false},
      {u"C:", false},
      {u"C:\\Windows\\System32", false},
      {u"\\Windows", false},
      {u"/etc/passwd", false},
      {u"\\\\server\\share\\x", false},
      {u"..\\Other", false},
      {u"Data\\..\\..\\Other", false},
      {u"Data/../Other", false},
      {u"Data\\file.txt:stream", false},
      {u"Data\\...\\x", false},
      {u"Data\\.. \\x", false},
      {u".hidden\\a.txt", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsInstallationPath(c.path), c.taken)
        << std::string(c.path, c.path + std::char_traits<char16_t>::length(c.path));
  }
}

TEST(InstallFiles, FolderTreeRemovalClearsReadOnlyFilesAndKeepsDotFolders) {
  InstallFolder folder;
  InstallFolder::Write("Old/a.txt", "a");
  InstallFolder::Write("Old/Sub/b.txt", "b");
  InstallFolder::Write("Old/Sub/Deeper/c.txt", "c");
  ASSERT_TRUE(platform::SetReadOnly("Old/Sub/b.txt", true));
  EXPECT_TRUE(DeleteFolderTree("Old"));
  EXPECT_FALSE(platform::PathExists("Old"));

  InstallFolder::Write("Kept/x.txt", "x");
  InstallFolder::Write("Kept/.svn/entries", "e");
  EXPECT_FALSE(DeleteFolderTree("Kept"));  // not empty: the dot folder stays
  EXPECT_TRUE(platform::FileExists("Kept/.svn/entries"));
  EXPECT_FALSE(platform::FileExists("Kept/x.txt"));
}

TEST(InstallFiles, RootsAreNeverRemoved) {
  for (const char* root : {"C:\\", "C:", "/", "\\", ""}) {
    EXPECT_FALSE(DeleteFolderTree(root)) << root;
  }
}

TEST(InstallFiles, TheDeleteListRemovesFilesAndFoldersInsideTheInstallationOnly) {
  InstallFolder outside;  // a folder beside the installation
  const std::string outsideFile = outside.Path() + "/keep.txt";
  InstallFolder::Write(outsideFile, "outside");
  const std::string outsideName = outside.Path().substr(outside.Path().find_last_of('/') + 1);

  InstallFolder folder;
  InstallFolder::Write("Data/Old.ndt", "old");
  InstallFolder::Write("Data/Keep.ndt", "keep");
  InstallFolder::Write("Movies/Intro/a.avi", "a");
  InstallFolder::Write("Movies/Intro/b.avi", "b");
  InstallFolder::Write("Action3.txt", "3");
  InstallFolder::WriteTable("LANG/ALL/DeleteFileList.ndt",
                            "<data>\n"
                            "Action\tPath\n"
                            "1\tData\\Old.ndt\n"
                            "2\tMovies\\Intro\n"
                            "3\tAction3.txt\n"
                            "2\tC:\\\n"
                            "2\t.\n"
                            "1\t..\\" +
                                outsideName +
                                "\\keep.txt\n"
                                "2\t" +
                                outside.Path() +
                                "\n"
                                "\tData\\Keep.ndt\n"
                                "<end>\n");
  std::vector<std::string> trace;
  platform::SetDebugOutputHook([&](std::string_view text) { trace.emplace_back(text); });
  EXPECT_EQ(ApplyDeleteList("LANG/ALL/DeleteFileList.ndt"), 4);
  platform::SetDebugOutputHook(nullptr);
  // One trace line for each refused row, naming its path.
  ASSERT_EQ(trace.size(), 4u);
  EXPECT_NE(trace[0].find("C:\\"), std::string::npos);
  EXPECT_NE(trace[2].find("..\\" + outsideName), std::string::npos);
  EXPECT_FALSE(platform::PathExists("Data/Old.ndt"));
  EXPECT_FALSE(platform::PathExists("Movies/Intro"));
  EXPECT_TRUE(platform::DirectoryExists("Movies"));
  EXPECT_TRUE(platform::FileExists("Action3.txt"));
  EXPECT_TRUE(platform::FileExists("Data/Keep.ndt"));  // an empty action is reset to 0
  EXPECT_TRUE(platform::FileExists("LANG/ALL/DeleteFileList.ndt"));
  EXPECT_EQ(InstallFolder::Read(outsideFile), "outside");
}

TEST(InstallFiles, AMissingDeleteListIsSkipped) {
  InstallFolder folder;
  InstallFolder::Write("a.txt", "a");
  EXPECT_EQ(ApplyDeleteList("LANG/ALL/DeleteFileList.ndt"), 0);
  EXPECT_TRUE(platform::FileExists("a.txt"));
}

TEST(InstallFiles, TheNewOtherLauncherReplacesTheOldOne) {
  InstallFolder folder;
  InstallFolder::Write("BrumelRun.exe", "old launcher");
  InstallFolder::Write("BrumelRun1.exe", "new launcher");
  ReplaceOtherLauncher();
  EXPECT_EQ(InstallFolder::Read("BrumelRun.exe"), "new launcher");
  EXPECT_FALSE(platform::PathExists("BrumelRun1.exe"));

  // Without a new one nothing changes.
  ReplaceOtherLauncher();
  EXPECT_EQ(InstallFolder::Read("BrumelRun.exe"), "new launcher");
}
