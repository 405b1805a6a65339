#include "support/WideFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TestData.h"
#include "support/FormatText.h"

namespace {

std::u16string Format(const char16_t* format, ...) {
  char16_t out[128];
  va_list args;
  va_start(args, format);
  WFormatV(out, 128, format, args);
  va_end(args);
  return out;
}

TEST(WideFormatTest, FollowsTheWidePrintfConventions) {
  EXPECT_EQ(Format(u"%s and %hs", u"wide", "narrow"), u"wide and narrow");
  EXPECT_EQ(Format(u"%ls|%ws|%S", u"l", u"w", "S"), u"l|w|S");
  EXPECT_EQ(Format(u"%d %i %u %x %X %o", -5, 6, 7u, 255u, 255u, 8u), u"-5 6 7 ff FF 10");
  EXPECT_EQ(Format(u"%05d|%-4d|%+d", 42, 7, 3), u"00042|7   |+3");
  EXPECT_EQ(Format(u"%I64d %lld %llu", std::int64_t{-10000000000}, 1LL, 2ULL), u"-10000000000 1 2");
  EXPECT_EQ(Format(u"%.2f %3.1f %g", 3.14159, 0.333, 0.5), u"3.14 0.3 0.5");
  EXPECT_EQ(Format(u"%c%hc%%", u'가', 'b'), u"가b%");
  EXPECT_EQ(Format(u"[%6s][%-3s][%.2s]", u"ab", u"c", u"xyz"), u"[    ab][c  ][xy]");
  EXPECT_EQ(Format(u"%*d|%.*s", 4, 1, 1, u"ab"), u"   1|a");
  EXPECT_EQ(Format(u"%s", static_cast<const char16_t*>(nullptr)), u"(null)");
  EXPECT_EQ(Format(u"%k stays"), u"%k stays");
}

TEST(WideFormatTest, CutsToTheCapacityAndAlwaysTerminates) {
  char16_t out[6];
  out[5] = u'#';
  EXPECT_EQ(WFormat(out, 5, u"%s-%d", u"abcdef", 12345), 4u);
  EXPECT_EQ(std::u16string(out), u"abcd");
  EXPECT_EQ(out[5], u'#');
  char16_t none[1] = {u'q'};
  EXPECT_EQ(WFormat(none, 0, u"abc"), 0u);
  EXPECT_EQ(none[0], u'q');
}

TEST(FormatTextTest, CutsAt259And511Characters) {
  char buffer[600];
  const std::string longText(700, 'a');
  FormatText260(buffer, "%s", longText.c_str());
  EXPECT_EQ(std::string(buffer), std::string(259, 'a'));
  EXPECT_EQ(FormatText512(buffer, "%s-%d", longText.c_str(), 5), buffer);
  EXPECT_EQ(std::string(buffer), std::string(511, 'a'));
  FormatText260(buffer, "Data\\%s\\%03d", "Shaders", 7);
  EXPECT_STREQ(buffer, "Data\\Shaders\\007");
}

}  // namespace
