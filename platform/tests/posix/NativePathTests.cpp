// Windows-style names on POSIX: backslashes and any case reach the file that
// exists.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/FileSystem.h"
#include "platform/tests/TempFolder.h"

namespace platform {
namespace {

std::string ReadText(const std::string& path) {
  std::vector<std::uint8_t> data;
  if (!ReadWholeFile(path, data)) return "<unreadable>";
  return std::string(data.begin(), data.end());
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<DirectoryEntry> entries;
  std::vector<std::string> names;
  if (ListDirectory(folder, entries)) {
    for (const auto& entry : entries) names.push_back(entry.name);
  }
  return names;
}

class NativePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(MakeDirectories(folder_ / "Data/Config"));
    ASSERT_TRUE(WriteWholeFile(folder_ / "Data/Config/x.txt", "xyz", 3));
  }
  TempFolder folder_;
};

TEST_F(NativePathTest, WindowsNamesFindExistingFiles) {
  const std::string root = folder_.Path();
  EXPECT_EQ(NativePath(root + "\\data\\CONFIG\\X.TXT"), root + "/Data/Config/x.txt");
  EXPECT_EQ(NativePath(root + "\\DATA\\config\\"), root + "/Data/Config/");
  EXPECT_EQ(ReadText(root + "\\data\\CONFIG\\X.TXT"), "xyz");
  EXPECT_TRUE(FileExists(root + "/DATA/CONFIG/x.TXT"));
  EXPECT_TRUE(DirectoryExists(root + "\\data\\config"));
  EXPECT_EQ(FileSize(root + "\\Data\\Config\\X.txt"), 3);

  // Relative names, as the game uses them from its folder.
  const std::string before = CurrentDirectory();
  ASSERT_TRUE(ChangeDirectory(root));
  EXPECT_EQ(NativePath("data\\config\\X.TXT"), "Data/Config/x.txt");
  EXPECT_EQ(NativePath(".\\DATA\\..\\data\\Config"), "./Data/../Data/Config");
  EXPECT_EQ(ReadText("DATA\\CONFIG\\X.txt"), "xyz");
  ASSERT_TRUE(ChangeDirectory(before));
}

TEST_F(NativePathTest, NewNamesGoIntoTheExistingFolders) {
  const std::string root = folder_.Path();
  // Missing components keep the caller's spelling; existing ones take theirs.
  EXPECT_EQ(NativePath(root + "\\DATA\\config\\New.txt"), root + "/Data/Config/New.txt");
  EXPECT_EQ(NativePath(root + "\\DATA\\Missing\\Deeper\\f.txt"), root + "/Data/Missing/Deeper/f.txt");

  ASSERT_TRUE(WriteWholeFile(root + "\\DATA\\config\\New.txt", "n", 1));
  File log;
  ASSERT_TRUE(log.Open(root + "\\data\\CONFIG\\ErrorLog.txt", OpenMode::Append));
  log.Close();
  ASSERT_TRUE(MakeDirectories(root + "\\DATA\\config\\Sub\\Deeper"));
  EXPECT_EQ(Names(root), std::vector<std::string>{"Data"});
  EXPECT_EQ(Names(root + "/Data/Config"),
            (std::vector<std::string>{"ErrorLog.txt", "New.txt", "Sub", "x.txt"}));
  EXPECT_TRUE(DirectoryExists(root + "/Data/Config/Sub/Deeper"));

  // Writing an existing file under another case replaces that file.
  ASSERT_TRUE(WriteWholeFile(root + "\\data\\config\\X.TXT", "new", 3));
  EXPECT_EQ(ReadText(root + "/Data/Config/x.txt"), "new");
  EXPECT_EQ(Names(root + "/Data/Config").size(), 4u);
}

TEST_F(NativePathTest, OperationsUseTheLookup) {
  const std::string root = folder_.Path();
  std::vector<DirectoryEntry> entries;
  EXPECT_TRUE(ListDirectory(root + "\\DATA\\CONFIG", entries));
  EXPECT_EQ(entries.size(), 1u);
  EXPECT_TRUE(CopyFileTo(root + "\\data\\config\\X.TXT", root + "\\DATA\\CONFIG\\copy.txt", false));
  EXPECT_TRUE(SetReadOnly(root + "\\DATA\\CONFIG\\COPY.TXT", true));
  EXPECT_TRUE(IsReadOnly(root + "/Data/Config/copy.txt"));
  EXPECT_TRUE(SetReadOnly(root + "\\DATA\\CONFIG\\COPY.TXT", false));
  EXPECT_TRUE(RemoveFile(root + "\\DATA\\CONFIG\\COPY.TXT"));
  EXPECT_FALSE(PathExists(root + "/Data/Config/copy.txt"));

  // A rename that changes only the case takes the new spelling.
  EXPECT_TRUE(RenameFile(root + "\\data\\config\\x.txt", root + "\\Data\\Config\\X.TXT"));
  EXPECT_EQ(Names(root + "/Data/Config"), std::vector<std::string>{"X.TXT"});
  EXPECT_EQ(ReadText(root + "/Data/Config/X.TXT"), "xyz");
}

TEST_F(NativePathTest, ExactSpellingWinsAndOtherLettersFold) {
  const std::string root = folder_.Path();
  // Two names that differ only in case can exist side by side here (made
  // below the platform layer, which would reuse the existing one).
  std::FILE* upper = std::fopen((root + "/Data/Config/X.txt").c_str(), "wb");
  ASSERT_NE(upper, nullptr);
  std::fputs("upper", upper);
  std::fclose(upper);
  EXPECT_EQ(ReadText(root + "/Data/Config/X.txt"), "upper");
  EXPECT_EQ(ReadText(root + "/Data/Config/x.txt"), "xyz");
  // Neither spelling is exact: the lookup settles on the same one every time.
  EXPECT_EQ(NativePath(root + "/DATA/CONFIG/X.TXT"), root + "/Data/Config/X.txt");

  ASSERT_TRUE(WriteWholeFile(root + "/Data/Caf\xC3\xA9.txt", "c", 1));
  EXPECT_EQ(ReadText(root + "\\data\\CAF\xC3\x89.TXT"), "c");
}

}  // namespace
}  // namespace platform
