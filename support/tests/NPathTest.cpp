#include "support/NPath.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TestData.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace {

std::string Normalized(const char* text) {
  char path[NPath::kCapacity];
  std::strcpy(path, text);
  EXPECT_TRUE(NPath::Normalize(path)) << text;
  return path;
}

TEST(NPathTest, NormalizeTurnsSlashesAndResolvesDots) {
  EXPECT_EQ(Normalized("Data/Item/../Map/./x.ndt"), "Data\\Map\\x.ndt");
  EXPECT_EQ(Normalized("C:/Game/./LANG/../Config/"), "C:\\Game\\Config\\");
  EXPECT_EQ(Normalized("C:\\..\\Windows"), "C:\\Windows");
  EXPECT_EQ(Normalized("\\a\\b\\..\\..\\..\\c"), "\\c");
  EXPECT_EQ(Normalized("..\\x\\y\\.."), "..\\x");
  EXPECT_EQ(Normalized("a//b"), "a\\b");
  char16_t wide[NPath::kCapacity] = u"NChar3D/Actor/../Item.xml";
  ASSERT_TRUE(NPath::Normalize(wide));
  EXPECT_EQ(std::u16string(wide), u"NChar3D\\Item.xml");
}

TEST(NPathTest, JoinAndMakeAbsolute) {
  char out[NPath::kCapacity];
  ASSERT_TRUE(NPath::Join(out, "C:\\Game", "Item/../Map/a.map"));
  EXPECT_STREQ(out, "C:\\Game\\Map\\a.map");
  ASSERT_TRUE(NPath::Join(out, "C:\\Game\\", "\\Other"));
  EXPECT_STREQ(out, "C:\\Other");
  ASSERT_TRUE(NPath::Join(out, "C:\\Game", "D:\\Elsewhere"));
  EXPECT_STREQ(out, "D:\\Elsewhere");

  char path[NPath::kCapacity] = "Config/Profile.csv";
  ASSERT_TRUE(NPath::MakeAbsolute(path, "C:\\Game\\Bin\\.."));
  EXPECT_STREQ(path, "C:\\Game\\Config\\Profile.csv");

  char16_t wide[NPath::kCapacity] = u"Item/A.ndt";
  ASSERT_TRUE(NPath::MakeAbsolute(wide, nullptr));
  char16_t expected[NPath::kCapacity];
  const std::u16string cwd = platform::Utf8ToUtf16(platform::CurrentDirectory());
  ASSERT_TRUE(NPath::Join(expected, cwd.c_str(), u"Item\\A.ndt"));
  EXPECT_EQ(std::u16string(wide), std::u16string(expected));
  EXPECT_FALSE(NPath::IsRelative(wide));
  EXPECT_TRUE(NPath::IsRelative(u"Item\\A.ndt"));
  EXPECT_FALSE(NPath::IsRelative("C:x"));
}

TEST(NPathTest, ResultsThatDoNotFitLeaveTheOutputAlone) {
  char path[NPath::kCapacity] = "C:\\Game";
  const std::string component(255, 'x');
  EXPECT_FALSE(NPath::AppendFormat(path, "%s", component.c_str()));
  EXPECT_STREQ(path, "C:\\Game");
  char out[NPath::kCapacity] = "keep";
  EXPECT_FALSE(NPath::Join(out, "C:\\Game", component.c_str()));
  EXPECT_STREQ(out, "keep");
}

TEST(NPathTest, AppendFormatAddsOneComponent) {
  char path[NPath::kCapacity] = "Shaders";
  ASSERT_TRUE(NPath::AppendFormat(path, "Generated%02d", 3));
  EXPECT_STREQ(path, "Shaders\\Generated03");
  char rooted[NPath::kCapacity] = "C:\\";
  ASSERT_TRUE(NPath::AppendFormat(rooted, "\\%s", "Game"));
  EXPECT_STREQ(rooted, "C:\\Game");
}

TEST(NPathTest, FileNameIsThePartAfterTheLastSeparator) {
  char name[NPath::kCapacity];
  NPath::FileName("C:\\Game/Bin\\Verimonde.exe", name);
  EXPECT_STREQ(name, "Verimonde.exe");
  NPath::FileName("plain.txt", name);
  EXPECT_STREQ(name, "plain.txt");
  NPath::FileName("folder\\", name);
  EXPECT_STREQ(name, "");
  NPath::FileName("x", nullptr);  // nothing without an output
}

TEST(NPathTest, FileExistsAndJoinIfDirectoryAskTheFileSystem) {
  testdata::TempDir dir;
  const std::string file = dir.Write("Item/A.ndt", testdata::Bytes("x"));
  EXPECT_TRUE(NPath::FileExists(file.c_str()));
  EXPECT_TRUE(NPath::FileExists(dir.File("Item").c_str()));
  EXPECT_FALSE(NPath::FileExists(dir.File("Item/B.ndt").c_str()));
  EXPECT_FALSE(NPath::FileExists(""));
  EXPECT_FALSE(NPath::FileExists(nullptr));

  const std::string before = platform::CurrentDirectory();
  ASSERT_TRUE(platform::ChangeDirectory(dir.Path()));
  const bool relative = NPath::FileExists("Item/../Item/A.ndt");
  platform::ChangeDirectory(before);
  EXPECT_TRUE(relative);

  char out[NPath::kCapacity] = "untouched";
  EXPECT_FALSE(NPath::JoinIfDirectory(file.c_str(), "x", out));
  EXPECT_FALSE(NPath::JoinIfDirectory(nullptr, "x", out));
  EXPECT_STREQ(out, "untouched");
  ASSERT_TRUE(NPath::JoinIfDirectory(dir.File("Item").c_str(), "A.ndt", out));
  EXPECT_TRUE(NPath::FileExists(out));
}

}  // namespace
