#include "engine/system/NiPath.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/system/NiFileSearchPath.h"
#include "platform/FileSystem.h"

namespace enginetest {
namespace {

std::string Standardized(const char* path, bool* changed = nullptr) {
  char buffer[NI_MAX_PATH];
  std::strcpy(buffer, path);
  const bool result = NiStandardizePath(buffer);
  if (changed != nullptr) *changed = result;
  return buffer;
}

std::string DotDotsRemoved(const char* path) {
  char buffer[NI_MAX_PATH];
  std::strcpy(buffer, path);
  NiRemoveDotDots(buffer);
  return buffer;
}

TEST(Path, StandardisingKeepsALeadingPairOfBackslashes) {
  struct Case {
    const char* path;
    const char* result;
    bool changed;
  };
  const Case cases[] = {{"\\\\server\\share\\a", "\\\\server\\share\\a", false},
                        {"a//b\\\\c", "a\\b\\c", true},
                        {"//server/x", "\\\\server\\x", true},
                        {"C:/Data\\\\\\x.nif", "C:\\Data\\x.nif", true},
                        {"plain.txt", "plain.txt", false}};
  for (const Case& c : cases) {
    bool changed = !c.changed;
    EXPECT_EQ(Standardized(c.path, &changed), c.result) << c.path;
    EXPECT_EQ(changed, c.changed) << c.path;
  }
}

TEST(Path, RelativeAndRootedPaths) {
  EXPECT_TRUE(NiIsRelativePath("a"));
  EXPECT_TRUE(NiIsRelativePath("\\"));  // shorter than two characters
  EXPECT_FALSE(NiIsRelativePath("C:"));
  EXPECT_FALSE(NiIsRelativePath("z:file"));
  EXPECT_FALSE(NiIsRelativePath("\\a"));
  EXPECT_FALSE(NiIsRelativePath("/a"));
  EXPECT_TRUE(NiIsRelativePath("tex\\a.dds"));
  EXPECT_TRUE(NiIsRelativePath("1:x"));

  EXPECT_STREQ(NiSkipPathRoot("\\\\server\\share\\x"), "share\\x");
  EXPECT_STREQ(NiSkipPathRoot("\\a\\b"), "a\\b");
  EXPECT_STREQ(NiSkipPathRoot("C:\\a"), "a");
  EXPECT_STREQ(NiSkipPathRoot("C:a"), "a");
  EXPECT_STREQ(NiSkipPathRoot("a\\b"), "a\\b");
}

TEST(Path, DotDotsFoldAfterTheRoot) {
  EXPECT_EQ(DotDotsRemoved("C:\\a\\b\\..\\c"), "C:\\a\\c");
  EXPECT_EQ(DotDotsRemoved("a\\..\\b"), "b");
  EXPECT_EQ(DotDotsRemoved("C:/a/./b/../../c/d"), "C:\\c\\d");
  EXPECT_EQ(DotDotsRemoved("..\\..\\x\\y\\..\\z"), "..\\..\\x\\z");
  EXPECT_EQ(DotDotsRemoved("\\\\srv\\share\\a\\..\\b"), "\\\\srv\\share\\b");
  char segments[] = "a\\.\\.\\b";
  NiRemoveDotSegments(segments);
  EXPECT_STREQ(segments, "a\\b");
}

TEST(Path, SplitAndJoin) {
  NiPathParts parts;
  NiSplitPath(parts, "C:\\Data\\Scene\\tree.old.nif");
  EXPECT_STREQ(parts.m_acDrive, "C:");
  EXPECT_STREQ(parts.m_acDir, "\\Data\\Scene\\");
  EXPECT_STREQ(parts.m_acFname, "tree.old");
  EXPECT_STREQ(parts.m_acExt, ".nif");
  EXPECT_STREQ(parts.m_acSubDir, "");

  NiPathParts joinParts;
  std::strcpy(joinParts.m_acDrive, "D:");
  std::strcpy(joinParts.m_acDir, "\\base");
  std::strcpy(joinParts.m_acSubDir, "sub/");
  std::strcpy(joinParts.m_acFname, "file");
  std::strcpy(joinParts.m_acExt, "dds");
  char out[64];
  ASSERT_TRUE(NiJoinPath(joinParts, out, sizeof(out)));
  EXPECT_STREQ(out, "D:\\base\\sub/file.dds");
  const std::size_t needed = std::strlen(out) + 1;
  std::strcpy(out, "untouched");
  EXPECT_FALSE(NiJoinPath(joinParts, out, static_cast<std::uint32_t>(needed - 1)));
  EXPECT_STREQ(out, "untouched");
  EXPECT_TRUE(NiJoinPath(joinParts, out, static_cast<std::uint32_t>(needed)));
}

TEST(Path, AbsolutePathsJoinABaseAndFoldDotDots) {
  char out[NI_MAX_PATH];
  EXPECT_EQ(NiMakeAbsolutePath(out, sizeof(out), "..\\tex\\a.dds", "C:\\game\\data"), 17u);
  EXPECT_STREQ(out, "C:\\game\\tex\\a.dds");
  EXPECT_EQ(NiMakeAbsolutePath(out, 10, "x", "C:\\a\\long\\base"), 0u);
  EXPECT_STREQ(out, "");

  // Without a base the current directory is used.
  const std::string current = platform::CurrentDirectory();
  ASSERT_GT(NiMakeAbsolutePath(out, sizeof(out), "file.txt", nullptr), 0u);
  char expected[NI_MAX_PATH * 2];
  std::snprintf(expected, sizeof(expected), "%s\\file.txt", current.c_str());
  NiRemoveDotDots(expected);
  EXPECT_STREQ(out, expected);

  char inPlace[40] = "b\\..\\c.txt";
  EXPECT_EQ(NiMakeAbsolutePathInPlace(inPlace, sizeof(inPlace), "E:\\root"), 13u);
  EXPECT_STREQ(inPlace, "E:\\root\\c.txt");
  char tooSmall[8] = "x.txt";
  EXPECT_EQ(NiMakeAbsolutePathInPlace(tooSmall, sizeof(tooSmall), "E:\\root"), 0u);
  EXPECT_STREQ(tooSmall, "");
}

TEST(SearchPath, CandidatesFollowTheReferencingFile) {
  NiFileSearchPath search;
  search.SetFilePath("tex/a.dds");
  search.SetReferencePath("C:\\m\\s.nif");
  char out[NI_MAX_PATH];
  const char* expected[] = {"tex\\a.dds", "a.dds", "C:\\m\\tex\\a.dds", "C:\\m\\a.dds"};
  for (const char* candidate : expected) {
    ASSERT_TRUE(search.GetNextSearchPath(out, sizeof(out)));
    EXPECT_STREQ(out, candidate);
  }
  EXPECT_FALSE(search.GetNextSearchPath(out, sizeof(out)));

  NiFileSearchPath::SetDefaultSearchDirectory("D:\\shared");
  search.Reset();
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(search.GetNextSearchPath(out, sizeof(out)));
  ASSERT_TRUE(search.GetNextSearchPath(out, sizeof(out)));
  EXPECT_STREQ(out, "D:\\shared\\a.dds");
  EXPECT_FALSE(search.GetNextSearchPath(out, sizeof(out)));
  NiFileSearchPath::SetDefaultSearchDirectory(nullptr);

  search.SetFilePath(nullptr);
  EXPECT_STREQ(search.GetFilePath(), "");
  std::string tooLong(300, 'n');
  search.SetFilePath(tooLong.c_str());
  EXPECT_EQ(std::strlen(search.GetFilePath()), 259u);
}

}  // namespace
}  // namespace enginetest
