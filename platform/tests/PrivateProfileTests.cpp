// Integer values of an initialisation file: the file-level reader (the
// system's own on Windows) and the text reader used elsewhere agree on the
// common cases; the text reader's own rules are checked in a table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/FileSystem.h"
#include "platform/PrivateProfile.h"
#include "platform/tests/TempFolder.h"

namespace platform {
namespace {

TEST(PrivateProfile, ReadsTheFileAndFallsBackToTheDefault) {
  TempFolder folder;
  const std::string path = folder / "Setting.ini";
  EXPECT_EQ(ReadPrivateProfileInt("KM", "FloodgateMT", 1, path), 1);  // no file

  const std::string text =
      "[KM]\r\nFloodgateMT=0\r\n"
      "[APP]\r\nDrawDoodadABV=1\r\n"
      "CharABVRadius = 150\r\n"
      "[Other]\r\nWireframeDecal=7\r\n";
  ASSERT_TRUE(WriteWholeFile(path, text.data(), text.size()));
  EXPECT_EQ(ReadPrivateProfileInt("KM", "FloodgateMT", 1, path), 0);
  EXPECT_EQ(ReadPrivateProfileInt("APP", "CharABVRadius", 0, path), 150);
  EXPECT_EQ(ReadPrivateProfileInt("app", "drawdoodadabv", 0, path), 1);
  // A key of another section, a missing key and a missing section.
  EXPECT_EQ(ReadPrivateProfileInt("APP", "WireframeDecal", 3, path), 3);
  EXPECT_EQ(ReadPrivateProfileInt("APP", "DrawCharacterABV1", 4, path), 4);
  EXPECT_EQ(ReadPrivateProfileInt("None", "FloodgateMT", 5, path), 5);
}

TEST(PrivateProfile, TextRules) {
  struct Case {
    const char* text;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"[APP]\nCharABVRadius=150\n", 150},
      {"\xEF\xBB\xBF[APP]\nCharABVRadius=12", 12},  // mark before the first line; no final LF
      {"[ APP ]\n  CharABVRadius  =  33  \n", 33},
      {"[APP]\n;CharABVRadius=5\nCharABVRadius=6\n", 6},
      {"[APP]\nCharABVRadius=\"44\"\n", 44},
      {"[APP]\nCharABVRadius=-7\n", -7},
      {"[APP]\nCharABVRadius=12abc\n", 12},
      {"[APP]\nCharABVRadius=abc\n", 0},
      {"[APP]\nCharABVRadius=\n", -1},  // empty: the default
      {"[APP]\nCharABVRadius=99999999999\n", 2147483647},
      {"[APP]\nCharABVRadius=-99999999999\n", -2147483647 - 1},
      {"CharABVRadius=3\n[APP]\n", -1},  // before any section
      {"[APP]\nCharABVRadius=1\nCharABVRadius=2\n", 1},
      {"[APP\nCharABVRadius=8\n", 8},  // a section line without its bracket
      {"[APP]\nCharABVRadius 9\n", -1},
      {"", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProfileIntFromText(c.text, "APP", "CharABVRadius", -1), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace platform
