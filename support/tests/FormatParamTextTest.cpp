#include "support/FormatParamText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TestData.h"
#include "platform/MessageBox.h"
#include "support/GetRandomNumber.h"
#include "support/IsAlphaNumericText.h"
#include "support/ShowMessage.h"

namespace {

using testdata::U8;

TEST(FormatParamTextTest, FillsPlaceholdersByNameWithTypedValues) {
  struct Case {
    const char* what;
    std::u16string expected;
    std::u16string actual;
  };
  char16_t out[256];
  auto run = [&](auto... args) {
    FormatParamText(out, args...);
    return std::u16string(out);
  };
  const Case cases[] = {
      {"text", u"Got Sword.", run(u"Got #itemname#.", u"itemname", u"Sword")},
      {"32-bit grouped", u"1,234,567 points", run(u"#num# points", u"$num", 1234567)},
      {"negative grouped", u"-1,000", run(u"#num#", u"$num", -1000)},
      {"per-cent plain", u"1234567", run(u"#num#", u"%num", 1234567)},
      {"64-bit", u"10,000,000,000", run(u"#gold#", u"$8gold", std::int64_t{10000000000})},
      {"double", u"5.0", run(u"#rate#", u"$.rate", 5.0)},
      {"double rounded", u"0.3", run(u"#rate#", u"$.rate", 0.333)},
      {"dollar kept in the name", u"[7]", run(u"[#$x#]", u"$$x", 7)},
      {"dollar name needs the prefix", u"[]", run(u"[#$x#]", u"$x", 7)},
      {"order of pairs free", u"b a", run(u"#second# #first#", u"first", u"a", u"second", u"b")},
      {"one pair fills two places", u"x-x-", run(u"#v#-#v#-", u"v", u"x", u"w", u"unused")},
      {"no placeholder", u"plain text", run(u"plain text", u"a", u"b")},
      {"missing pair drops its literal", u"A  B 0 tail",
       run(u"A #a# B #zz# C #b# tail", u"a", u"", u"$b", 0, u"c", u"x")},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what << ": " << U8(c.actual);
}

TEST(FormatParamTextTest, UnmatchedPlaceholderDisappearsWithItsLiteralButTheTailStays) {
  char16_t out[64];
  FormatParamText(out, u"Start #a# middle #b# end", u"x", u"1", u"y", u"2");
  EXPECT_EQ(std::u16string(out), u"Start  end");
}

TEST(FormatParamTextTest, WritesNothingWhenPairsRunOutOrAValueIsMissing) {
  char16_t out[32] = u"unchanged";
  FormatParamText(out, u"#a# #b#", u"a", u"1");
  EXPECT_EQ(std::u16string(out), u"unchanged");
  FormatParamText(out, u"#a#", u"a", static_cast<const char16_t*>(nullptr));
  EXPECT_EQ(std::u16string(out), u"unchanged");
  FormatParamText(out, u"#a# #b#", u"a", u"1", nullptr, nullptr);
  EXPECT_EQ(std::u16string(out), u"unchanged");
  FormatParamText(out, nullptr, u"a", u"1");
  EXPECT_EQ(std::u16string(out), u"unchanged");
  // Pairs beyond the placeholders are never read.
  FormatParamText(out, u"#a#", u"a", u"1", nullptr, nullptr);
  EXPECT_EQ(std::u16string(out), u"1");
}

TEST(FormatParamTextTest, OutputIsBoundedByTheDestination) {
  char16_t small[8];
  small[7] = u'#';
  FormatParamText(small, 7, u"Got #itemname# and more text", u"itemname", u"Sword of the North");
  EXPECT_EQ(std::u16string(small), u"Got Sw");
  EXPECT_EQ(small[7], u'#');
  char16_t array[5];
  FormatParamText(array, u"no placeholder but long");
  EXPECT_EQ(std::u16string(array), u"no p");
}

TEST(FormatParamTextTest, ValuesAreCutToTheirSlot) {
  const std::u16string longText(300, u'v');
  char16_t out[512];
  FormatParamText(out, u"[#t#]", u"t", longText.c_str());
  EXPECT_EQ(std::u16string(out).size(), 127u + 2);
  FormatParamTextLong(out, u"[#t#]", u"t", longText.c_str());
  EXPECT_EQ(std::u16string(out).size(), 255u + 2);
}

TEST(FormatParamTextTest, MalformedTemplatesStayWithinTheirLimits) {
  char16_t out[512];
  FormatParamText(out, u"a #x# b #unclosed", u"x", u"1");
  EXPECT_EQ(std::u16string(out), u"a 1 b #unclosed");
  std::u16string many;
  for (int i = 0; i < 40; ++i) many += u"#x#,";
  ParamArg args[40];
  for (ParamArg& a : args) a = ParamArg::Make(u"x", u"1");
  FormatParamTextArgs(out, 512, many.c_str(), args, 40, 128);
  // 32 placeholders are filled; the rest of the template stays literal.
  std::u16string expected;
  for (int i = 0; i < 32; ++i) expected += u"1,";
  for (int i = 32; i < 40; ++i) expected += u"#x#,";
  EXPECT_EQ(std::u16string(out), expected);
}

TEST(FormatGroupedNumberTest, GroupsDigitsInThrees) {
  struct Case {
    std::int64_t value;
    const char16_t* suffix;
    const char16_t* expected;
  };
  const Case cases[] = {
      {0, nullptr, u"0"},
      {999, nullptr, u"999"},
      {1000, nullptr, u"1,000"},
      {-1000, nullptr, u"-1,000"},
      {1234567, nullptr, u"1,234,567"},
      {10000000000LL, nullptr, u"10,000,000,000"},
      {5000, u"G", u"5,000G"},
      {INT64_MIN, nullptr, u"-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) {
    char16_t out[64];
    FormatGroupedNumber(c.value, out, 64, c.suffix);
    EXPECT_EQ(std::u16string(out), c.expected) << c.value;
  }
  char16_t cut[6] = u"xxxxx";
  FormatGroupedNumber(1234567, cut, 6, u"G");
  EXPECT_EQ(std::u16string(cut), u"1,234");
  char16_t untouched[2] = u"q";
  FormatGroupedNumber(5, untouched, 0, nullptr);
  EXPECT_EQ(untouched[0], u'q');
}

TEST(IsAlphaNumericTextTest, AcceptsOnlyAsciiLettersAndDigits) {
  EXPECT_EQ(IsAlphaNumericText(nullptr), 0);
  EXPECT_EQ(IsAlphaNumericText(u""), 0);
  EXPECT_EQ(IsAlphaNumericText(u"abc12"), 1);
  EXPECT_EQ(IsAlphaNumericText(u"ABCxyz09"), 1);
  EXPECT_EQ(IsAlphaNumericText(u"ab c"), 0);
  EXPECT_EQ(IsAlphaNumericText(u"ab!"), 0);
  EXPECT_EQ(IsAlphaNumericText(u"가나다"), 0);
  EXPECT_EQ(IsAlphaNumericText(u"ａｂ"), 0);  // full-width letters are not ASCII
}

TEST(GetRandomNumberTest, StaysInItsRange) {
  for (int i = 0; i < 200; ++i) {
    const int any = GetRandomNumber(0);
    EXPECT_GE(any, 0);
    EXPECT_LE(any, 99999999);
    const int limited = GetRandomNumber(7);
    EXPECT_GE(limited, 0);
    EXPECT_LT(limited, 7);
  }
}

TEST(ShowMessageTest, FormatsIntoATopMostBoxCutTo255Characters) {
  platform::ClearMessageBoxLog();
  ShowMessage(u"LoadItem", u"Row %d: %s", 12, u"bad kind");
  const std::u16string longText(400, u'z');
  ShowMessage(u"Long", u"%s", longText.c_str());
  const auto boxes = platform::MessageBoxLog();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, u"LoadItem");
  EXPECT_EQ(boxes[0].text, u"Row 12: bad kind");
  EXPECT_EQ(boxes[0].style, platform::mb::Ok | platform::mb::TopMost);
  EXPECT_EQ(boxes[1].text.size(), 255u);
}

}  // namespace
