// The same expectations hold for the shell's functions (Windows) and for
// the portable functions of the other builds.
#include "net/NShellPath.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string Apply(int (*operation)(char*, const char*), const char* path, const char* argument, int* result) {
  char buffer[NShellPath::kMaxPath];
  NShellPath::Copy260(buffer, path);
  *result = operation(buffer, argument);
  return buffer;
}

TEST(NShellPath, AppendJoinsAndResolvesDots) {
  struct Case {
    const char* path;
    const char* more;
    const char* expected;
  };
  const Case cases[] = {
      {"C:\\Games\\App", "Data\\Item.ndt", "C:\\Games\\App\\Data\\Item.ndt"},
      {"C:\\Games\\App\\", "\\Data", "C:\\Games\\App\\Data"},
      {"C:\\Games\\App", "..\\Log", "C:\\Games\\Log"},
      {"C:\\a", ".\\b", "C:\\a\\b"},
      {"Data", "x.txt", "Data\\x.txt"},
      {"C:\\a\\b", "..\\..\\c", "C:\\c"},
  };
  for (const Case& c : cases) {
    int result = 0;
    EXPECT_EQ(Apply(&NShellPath::Append, c.path, c.more, &result), c.expected) << c.path << " + " << c.more;
    EXPECT_EQ(result, 1);
    char16_t wide[NShellPath::kMaxPath];
    std::u16string w(c.path, c.path + std::strlen(c.path));
    std::copy(w.c_str(), w.c_str() + w.size() + 1, wide);
    const std::u16string more(c.more, c.more + std::strlen(c.more));
    EXPECT_EQ(NShellPath::AppendW(wide, more.c_str()), 1);
    EXPECT_EQ(std::u16string(wide), std::u16string(c.expected, c.expected + std::strlen(c.expected)));
  }
}

TEST(NShellPath, ExtensionsAreFoundAddedRenamedAndRemoved) {
  char path[NShellPath::kMaxPath];
  NShellPath::Copy260(path, "C:\\dir.v2\\file.tar.ndt");
  EXPECT_STREQ(NShellPath::FindExtension(path), ".ndt");
  NShellPath::Copy260(path, "C:\\dir.v2\\file");
  EXPECT_STREQ(NShellPath::FindExtension(path), "");
  NShellPath::Copy260(path, "C:\\file.a b");
  EXPECT_STREQ(NShellPath::FindExtension(path), "");  // an extension holds no space

  int result = 0;
  EXPECT_EQ(Apply(&NShellPath::AddExtension, "C:\\x\\map", ".ig", &result), "C:\\x\\map.ig");
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Apply(&NShellPath::AddExtension, "C:\\x\\map.Map", ".ig", &result), "C:\\x\\map.Map");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Apply(&NShellPath::RenameExtension, "C:\\x\\map.Map", ".ig", &result), "C:\\x\\map.ig");
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Apply(&NShellPath::RenameExtension, "C:\\x\\map", ".ig", &result), "C:\\x\\map.ig");
  NShellPath::Copy260(path, "C:\\x\\map.Map");
  NShellPath::RemoveExtension(path);
  EXPECT_STREQ(path, "C:\\x\\map");
}

TEST(NShellPath, FileSpecsAreRemovedAndReplaced) {
  struct Case {
    const char* path;
    const char* expected;
    int result;
  };
  const Case cases[] = {
      {"C:\\Games\\App\\Verimonde.exe", "C:\\Games\\App", 1},
      {"C:\\file.txt", "C:\\", 1},
      {"C:\\", "C:\\", 0},
      {"file.txt", "", 1},
  };
  for (const Case& c : cases) {
    char path[NShellPath::kMaxPath];
    NShellPath::Copy260(path, c.path);
    EXPECT_EQ(NShellPath::RemoveFileSpec(path), c.result) << c.path;
    EXPECT_STREQ(path, c.expected) << c.path;
  }
  int result = 0;
  EXPECT_EQ(Apply(&NShellPath::ReplaceFileName, "C:\\Games\\App\\old.dat", "new.dat", &result),
            "C:\\Games\\App\\new.dat");
  EXPECT_EQ(result, 1);
}

TEST(NShellPath, RelativeAndRootTests) {
  EXPECT_EQ(NShellPath::IsRelativeW(u"Data\\x"), 1);
  EXPECT_EQ(NShellPath::IsRelativeW(u""), 1);
  EXPECT_EQ(NShellPath::IsRelativeW(u"C:\\x"), 0);
  EXPECT_EQ(NShellPath::IsRelativeW(u"\\x"), 0);
  EXPECT_EQ(NShellPath::IsRootW(u"C:\\"), 1);
  EXPECT_EQ(NShellPath::IsRootW(u"\\"), 1);
  EXPECT_EQ(NShellPath::IsRootW(u"\\\\server\\share"), 1);
  EXPECT_EQ(NShellPath::IsRootW(u"C:\\x"), 0);
  EXPECT_EQ(NShellPath::IsRootW(u"x"), 0);
}

TEST(NShellPath, SmallHelpersBoundAndClear) {
  char buffer[NShellPath::kMaxPath];
  const std::string longText(400, 'q');
  NShellPath::Copy260(buffer, longText.c_str());
  EXPECT_EQ(std::strlen(buffer), 259u);
  NShellPath::ClearByte(buffer);
  EXPECT_STREQ(buffer, "");
  std::int32_t value = 7;
  NShellPath::ClearValue(&value);
  EXPECT_EQ(value, 0);
}

}  // namespace
