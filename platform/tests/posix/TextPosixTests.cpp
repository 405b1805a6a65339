#include <gtest/gtest.h>

#include "platform/Text.h"

namespace platform {
namespace {

// The POSIX system code page is Windows-1252.
TEST(TextPosix, CodePageIsWindows1252) {
  const struct {
    unsigned char byte;
    char16_t unit;
  } cases[] = {
      {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x92, 0x2019},
      {0x99, 0x2122}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
  };
  for (const auto& c : cases) {
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(AnsiToUtf16(byte), std::u16string(1, c.unit)) << int(c.byte);
    EXPECT_EQ(Utf16ToAnsi(std::u16string(1, c.unit)), byte) << int(c.byte);
  }
}

TEST(TextPosix, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(Utf16ToAnsi(u"a\u4E00b"), "a?b");
  EXPECT_EQ(Utf16ToAnsi(u"\U0001F600"), "?");
  EXPECT_EQ(Utf16ToAnsi(u"\u0080"), "?");  // the euro's byte holds the euro
}

}  // namespace
}  // namespace platform
