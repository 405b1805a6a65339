#include "support/SafeFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string Fill(const char16_t* templ, std::initializer_list<SafeFormatArg> args,
                    std::size_t capacity = 64) {
  char16_t out[64];
  SafeFormat(out, capacity, templ, args);
  return out;
}

TEST(SafeFormat, FillsConversionsThatFitTheirValues) {
  EXPECT_EQ(Fill(u"%d~%d", {1, 2}), u"1~2");
  EXPECT_EQ(Fill(u"%d-%d (%.2f%%)", {1, 2, 25.0}), u"1-2 (25.00%)");
  EXPECT_EQ(Fill(u"%6.2f%%", {7.5}), u"  7.50%");
  EXPECT_EQ(Fill(u"Skill: %s", {u"Silence"}), u"Skill: Silence");
  EXPECT_EQ(Fill(u"%05d|%-3d|", {42, 7}), u"00042|7  |");
}

TEST(SafeFormat, DataCannotReadValuesItWasNotGiven) {
  // More conversions than values, wrong types, and conversions that are
  // never filled are copied as they stand.
  EXPECT_EQ(Fill(u"%d %d %d", {1}), u"1 %d %d");
  EXPECT_EQ(Fill(u"%s", {5}), u"%s");
  EXPECT_EQ(Fill(u"%n%p%x", {3}), u"%n%p3");
  EXPECT_EQ(Fill(u"%999999d", {3}), u"%999999d");
  EXPECT_EQ(Fill(u"100%", {}), u"100%");
  EXPECT_EQ(Fill(nullptr, {1}), u"");
}

TEST(SafeFormat, CutToTheCapacity) {
  EXPECT_EQ(Fill(u"abcdef%d", {12345}, 6), u"abcde");
  char16_t one[1] = {u'x'};
  SafeFormat(one, 1, u"abc", {});
  EXPECT_EQ(one[0], 0);
}

}  // namespace
