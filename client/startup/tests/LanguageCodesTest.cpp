#include "client/startup/LanguageCodes.h"

#include <gtest/gtest.h>

#include <string>

TEST(LanguageCodes, EveryNumberGivesItsLowerCaseCode) {
  const struct {
    int number;
    const char16_t* code;
  } cases[] = {
      {1, u"kor"}, {2, u"eng"}, {3, u"jpn"},  {4, u"chn"},  {5, u"twn"},  {6, u"vie"},  {7, u"tha"},
      {8, u"rus"}, {9, u"ger"}, {10, u"tur"}, {11, u"ina"}, {12, u"fra"}, {13, u"esp"},
  };
  for (const auto& c : cases) {
    char16_t buffer[kLanguageCodeCapacity] = u"old";
    ASSERT_TRUE(GetLanguageCodeText(c.number, buffer)) << c.number;
    EXPECT_EQ(std::u16string(buffer), c.code) << c.number;
  }
}

TEST(LanguageCodes, NumbersOutsideTheTableAndNullBuffersLeaveTheBufferAlone) {
  for (int number : {-1, 0, 14, 100}) {
    char16_t buffer[kLanguageCodeCapacity] = u"old";
    EXPECT_FALSE(GetLanguageCodeText(number, buffer)) << number;
    EXPECT_FALSE(SetLanguageCode(buffer, false, number)) << number;
    EXPECT_EQ(std::u16string(buffer), u"old") << number;
  }
  EXPECT_FALSE(GetLanguageCodeText(2, nullptr));
  EXPECT_FALSE(SetLanguageCode(nullptr, true, 2));
}

TEST(LanguageCodes, TheFallbackIsEnglishWhateverTheOption) {
  for (int number : {0, 3, 99}) {
    char16_t buffer[kLanguageCodeCapacity] = {};
    ASSERT_TRUE(SetLanguageCode(buffer, true, number));
    EXPECT_EQ(std::u16string(buffer), u"eng");
  }
  char16_t current[kLanguageCodeCapacity] = {};
  ASSERT_TRUE(SetLanguageCode(current, false, 3));
  EXPECT_EQ(std::u16string(current), u"jpn");
}
