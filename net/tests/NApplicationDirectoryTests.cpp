#include "net/NApplicationDirectory.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Text.h"

namespace {

TEST(NApplicationDirectory, ResolvesRelativePathsUnderTheProgramFolder) {
  struct Case {
    const char* relative;
    const char* expected;
  };
  const Case cases[] = {
      {"Data\\Item.ndt", "C:\\Games\\App\\Data\\Item.ndt"},
      {".\\Data", "C:\\Games\\App\\Data"},
      {"\\Data", "C:\\Games\\App\\Data"},
      {"..\\Log", "C:\\Games\\Log"},
      {"..\\..\\Log", "C:\\Log"},
      {"..\\..\\..\\X", "C:\\..\\X"},  // two climbs reach the drive; the third stays
      {"", "C:\\Games\\App\\"},
  };
  NApplicationDirectory directory("C:\\Games\\App\\Verimonde.exe");
  EXPECT_EQ(directory.Folder(), "C:\\Games\\App");
  for (const Case& c : cases) {
    char out[260];
    ASSERT_EQ(directory.ResolvePath(c.relative, out, sizeof out), 1);
    EXPECT_STREQ(out, c.expected) << c.relative;
    char16_t wide[260];
    const std::u16string relative = platform::Utf8ToUtf16(c.relative);
    ASSERT_EQ(directory.ResolvePathW(relative.c_str(), wide, 260), 1);
    EXPECT_EQ(std::u16string(wide), platform::Utf8ToUtf16(c.expected)) << c.relative;
  }
  // Resolving a climbing path leaves the recorded folder as it was.
  EXPECT_EQ(directory.Folder(), "C:\\Games\\App");
}

TEST(NApplicationDirectory, BoundsTheResultToTheDestination) {
  NApplicationDirectory directory("C:\\Games\\App\\Verimonde.exe");
  char out[8];
  std::fill(std::begin(out), std::end(out), '#');
  ASSERT_EQ(directory.ResolvePath("Data\\Item.ndt", out, sizeof out), 1);
  EXPECT_STREQ(out, "C:\\Game");
  char untouched[4] = {'x', 'y', 'z', '\0'};
  EXPECT_EQ(directory.ResolvePath("a", untouched, -1), 1);
  EXPECT_STREQ(untouched, "xyz");
  EXPECT_EQ(directory.ResolvePath(nullptr, out, 8), 0);
  EXPECT_EQ(directory.ResolvePath("a", nullptr, 8), 0);
  // A program at the drive's root cannot climb.
  NApplicationDirectory atRoot("C:\\Verimonde.exe");
  ASSERT_EQ(atRoot.ResolvePath("..\\Log", out, sizeof out), 1);
  EXPECT_STREQ(out, "C:\\..\\L");
}

TEST(NApplicationDirectory, TheServiceMakesTheProgramFolderCurrent) {
  const std::string before = platform::CurrentDirectory();
  ASSERT_EQ(NApplicationDirectory::CreateInstance(), 1);
  ASSERT_EQ(NApplicationDirectory::CreateInstance(), 1);
  NApplicationDirectory* service = NApplicationDirectory::GetInstance();
  ASSERT_NE(service, nullptr);
  const std::string program = platform::ExecutablePath();
  const std::size_t cut = program.find_last_of("\\/");
  EXPECT_EQ(platform::Utf16ToUtf8(service->FolderW()), program.substr(0, cut));
  EXPECT_TRUE(platform::FileExists(program.substr(cut + 1)));  // found from the current folder
  NApplicationDirectory::DestroyInstance();
  EXPECT_EQ(NApplicationDirectory::GetInstance(), nullptr);
  platform::ChangeDirectory(before);
}

TEST(NApplicationDirectory, RemovesAFolderTreeWithReadOnlyFilesButNeverARoot) {
  const std::string root =
      platform::TempDirectory() + "\\vm_net_tree_" + std::to_string(platform::CurrentProcessId());
  ASSERT_TRUE(platform::MakeDirectories(root + "\\sub\\deeper"));
  ASSERT_TRUE(platform::WriteWholeFile(root + "\\a.txt", "a", 1));
  ASSERT_TRUE(platform::WriteWholeFile(root + "\\sub\\deeper\\b.txt", "b", 1));
  ASSERT_TRUE(platform::SetReadOnly(root + "\\sub\\deeper\\b.txt", true));
  EXPECT_EQ(NApplicationDirectory::RemoveFolderTree(platform::Utf8ToUtf16(root).c_str()), 1);
  EXPECT_FALSE(platform::PathExists(root));
  // A folder that cannot be listed.
  EXPECT_EQ(NApplicationDirectory::RemoveFolderTree(platform::Utf8ToUtf16(root).c_str()), 1);
  EXPECT_EQ(NApplicationDirectory::RemoveFolderTree(u"C:\\"), 0);
  EXPECT_EQ(NApplicationDirectory::RemoveFolderTree(u"\\"), 0);
}

}  // namespace
