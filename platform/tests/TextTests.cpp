#include <gtest/gtest.h>

#include "platform/Text.h"

namespace platform {
namespace {

struct Utf8Case {
  std::string utf8;
  std::u16string utf16;
};

TEST(Text, WellFormedTextSurvivesBothDirections) {
  const Utf8Case cases[] = {
      {"", u""},
      {"Config\\ErrorLog.txt", u"Config\\ErrorLog.txt"},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
      {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},        // two-byte
      {"\xE2\x82\xAC 5", u"\u20AC 5"},                // three-byte
      {"\xED\x95\x9C\xEA\xB5\xAD", u"\uD55C\uAD6D"},  // Hangul
      {"\xEF\xBF\xBF", u"\uFFFF"},                    // last of the BMP
      {"\xF0\x9F\x98\x80!", u"\U0001F600!"},          // surrogate pair
      {"\xF0\x90\x80\x80", u"\U00010000"},            // first pair
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},            // last pair
  };
  for (const Utf8Case& c : cases) {
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
  }
}

TEST(Text, IllFormedUtf8BecomesReplacementCharacters) {
  const Utf8Case cases[] = {
      {"\x80", u"\uFFFD"},                                // stray continuation
      {"a\xC3", u"a\uFFFD"},                              // cut short at the end
      {"\xE2\x82x", u"\uFFFDx"},                          // cut short: one replacement
      {"\xF0\x9F\x98", u"\uFFFD"},                        // cut short four-byte form
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong '/'
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xFF\xFEok", u"\uFFFD\uFFFDok"},                  // bytes never used
      {"\xC3\xA9\x80\xC3\xA9", u"\u00E9\uFFFD\u00E9"},    // good text around bad
  };
  for (const Utf8Case& c : cases) {
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << testing::PrintToString(c.utf8);
  }
}

TEST(Text, UnpairedSurrogatesBecomeReplacementCharacters) {
  const Utf8Case cases[] = {
      {"\xEF\xBF\xBD", std::u16string(1, char16_t(0xD800))},
      {"a\xEF\xBF\xBD", std::u16string(u"a") + char16_t(0xDBFF)},
      {"\xEF\xBF\xBDz", std::u16string(1, char16_t(0xDC00)) + u"z"},
      // A low surrogate before a high one is not a pair.
      {"\xEF\xBF\xBD\xEF\xBF\xBD", std::u16string{char16_t(0xDC00), char16_t(0xD800)}},
  };
  for (const Utf8Case& c : cases) {
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << testing::PrintToString(c.utf8);
  }
}

TEST(Text, CodePageKeepsEveryByte) {
  for (int b = 1; b < 0x100; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::u16string wide = AnsiToUtf16(byte);
    ASSERT_EQ(wide.size(), 1u) << "byte " << b;
    if (b < 0x80) {
      EXPECT_EQ(wide[0], b);
    }
    EXPECT_EQ(Utf16ToAnsi(wide), byte) << "byte " << b;
  }
  std::string all;
  for (int b = 0x80; b < 0x100; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf16ToAnsi(AnsiToUtf16(all)), all);
}

TEST(Text, LengthOfTerminatedText) {
  EXPECT_EQ(WLength(nullptr), 0u);
  EXPECT_EQ(WLength(u""), 0u);
  EXPECT_EQ(WLength(u"Verimonde"), 9u);
  EXPECT_EQ(WLength(u"\U0001F600"), 2u);
}

}  // namespace
}  // namespace platform
