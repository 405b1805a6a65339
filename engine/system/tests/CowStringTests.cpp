#include "engine/system/NiCowString.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "engine/system/NiFixedString.h"

namespace enginetest {
namespace {

TEST(CowString, BlockSizesFollowTheRoundingSteps) {
  struct Case {
    std::uint32_t length;
    std::uint32_t block;
  };
  const Case cases[] = {{0, 32},    {18, 32},   {19, 64},     {20, 64},     {114, 128},
                        {241, 255}, {242, 512}, {1010, 1024}, {1011, 1025}, {1100, 1114}};
  for (const Case& c : cases) {
    EXPECT_EQ(NiCowString::BlockSizeFor(c.length), c.block) << c.length;
    const std::string text(c.length, 'q');
    NiCowString value(text.c_str());
    EXPECT_EQ(value.GetCapacity(), c.block) << c.length;
    EXPECT_EQ(value.Length(), c.length);
  }
}

TEST(CowString, CopiesShareUntilOneWrites) {
  NiCowString first("base");
  NiCowString second = first;
  EXPECT_EQ(first.GetText(), second.GetText());
  EXPECT_EQ(first.GetUseCount(), 2u);
  second += "-more";
  EXPECT_STREQ(first, "base");
  EXPECT_STREQ(second, "base-more");
  EXPECT_NE(first.GetText(), second.GetText());
  EXPECT_EQ(first.GetUseCount(), 1u);
  EXPECT_EQ(second.GetUseCount(), 1u);
}

TEST(CowString, AppendingItselfDoublesTheText) {
  NiCowString value("abc");
  value += value;
  EXPECT_STREQ(value, "abcabc");
  value.Append(value.GetText() + 3);
  EXPECT_STREQ(value, "abcabcabc");
  NiCowString big(std::string(200, 'z').c_str());
  big += big;  // needs a larger block while reading the old one
  EXPECT_EQ(big.Length(), 400u);
  EXPECT_EQ(std::string(big), std::string(400, 'z'));
}

TEST(CowString, NumbersConvertWithTheirRules) {
  struct Case {
    const char* text;
    bool ok;
    std::int32_t value;
  };
  const Case cases[] = {{"0", true, 0},   {"abc", false, 0},     {"-x", true, 0},
                        {"42", true, 42}, {"-17abc", true, -17}, {"99999999999", true, INT32_MAX}};
  for (const Case& c : cases) {
    std::int32_t value = 123;
    EXPECT_EQ(NiCowString(c.text).ToInt(value), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  float f = 0;
  EXPECT_TRUE(NiCowString("2.5").ToFloat(f));
  EXPECT_FLOAT_EQ(f, 2.5f);
  EXPECT_FALSE(NiCowString("x").ToFloat(f));
  std::int32_t number = 0;
  EXPECT_FALSE(NiCowString().ToInt(number));
}

TEST(CowString, ReplaceCountsThenRewritesEveryOccurrence) {
  struct Case {
    const char* text;
    const char* pattern;
    const char* replacement;
    const char* result;
  };
  const Case cases[] = {{"abab", "ab", "x", "xx"},
                        {"aaa", "a", "aa", "aaaaaa"},
                        {"path/to/file", "/", "\\", "path\\to\\file"},
                        {"none here", "zz", "y", "none here"},
                        {"aaaa", "aa", "", ""},
                        {"keep", "", "x", "keep"}};
  for (const Case& c : cases) {
    NiCowString value(c.text);
    NiCowString shared = value;
    value.Replace(c.pattern, c.replacement);
    EXPECT_STREQ(value, c.result) << c.text;
    EXPECT_EQ(value.Length(), std::strlen(c.result));
    EXPECT_STREQ(shared, c.text);
  }
}

TEST(CowString, FromFloatUsesAPointWhateverTheLocale) {
  NiCowString value;
  value.FromFloat(1.5f);
  EXPECT_STREQ(value, "1.500000");
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = previous != nullptr ? previous : "C";
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
      std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr) {
    value.FromFloat(1.5f);
    EXPECT_STREQ(value, "1.500000");
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
  value.FromInt(-42);
  EXPECT_STREQ(value, "-42");
}

TEST(CowString, MidAndLeftTakeRanges) {
  NiCowString value("abcdef");
  EXPECT_EQ(value.Mid(2, 2).GetText(), nullptr);
  EXPECT_STREQ(value.Mid(0, 6), "abcdef");
  EXPECT_STREQ(value.Mid(1, 3), "bc");
  EXPECT_EQ(value.Mid(3, 7).GetText(), nullptr);
  EXPECT_STREQ(value.Left(3), "abc");
  EXPECT_STREQ(value.Left(60), "abcdef");
  EXPECT_EQ(value.Left(0).GetText(), nullptr);
}

TEST(CowString, SearchesAndComparisons) {
  NiCowString value("Textures\\Stone.DDS");
  NiCowString none;
  EXPECT_EQ(value.Find('\\'), 8);
  EXPECT_EQ(value.Find('S', 10), 17);
  EXPECT_EQ(value.Find('x', 40), -1);
  EXPECT_EQ(value.FindReverse('.'), 14);
  EXPECT_EQ(value.FindReverse('\0'), -1);
  EXPECT_TRUE(value.ContainsNoCase("stone.dds"));
  EXPECT_TRUE(value.ContainsNoCase(value.GetText()));
  EXPECT_FALSE(value.Contains("stone"));
  EXPECT_TRUE(value.Contains("Stone"));
  EXPECT_FALSE(value.Contains(""));
  EXPECT_TRUE(value.EqualsNoCase("TEXTURES\\STONE.dds"));
  EXPECT_FALSE(value.EqualsNoCase("Textures"));
  EXPECT_TRUE(none.EqualsNoCase(nullptr));
  EXPECT_EQ(value.Compare("Textures\\Stone.DDS"), 0);
  EXPECT_EQ(value.Compare("Textures\\Stone.DDz"), -1);
  EXPECT_EQ(NiCowString("\xF0").Compare("a"), 1);  // bytes compare unsigned
  EXPECT_EQ(none.Compare("A"), -'A');
  EXPECT_EQ(value.Compare(nullptr), 'T');
  EXPECT_EQ(none.Compare(nullptr), 0);
  EXPECT_EQ(value.CompareNoCase("textures\\stone.dds"), 0);
  EXPECT_EQ(value.GetAt(0), 'T');
  EXPECT_EQ(value.GetAt(100), '\0');
  EXPECT_TRUE(none.IsEmpty());
}

TEST(CowString, EditingKeepsOtherOwnersUnchanged) {
  NiCowString value("MiXeD");
  NiCowString other = value;
  value.ToLower();
  EXPECT_STREQ(value, "mixed");
  EXPECT_STREQ(other, "MiXeD");
  NiCowString sum = other + '!' + " and " + value;
  EXPECT_STREQ(sum, "MiXeD! and mixed");
  EXPECT_STREQ(other, "MiXeD");
}

TEST(CowString, AssigningReusesAnUnsharedBlockThatIsLargeEnough) {
  NiCowString value("a fairly long text of some forty characters");
  const char* block = value.GetText();
  value = "short";
  EXPECT_EQ(value.GetText(), block);
  EXPECT_STREQ(value, "short");
  NiCowString shared = value;
  value = "new text";
  EXPECT_NE(value.GetText(), block);
  EXPECT_STREQ(shared, "short");
  value = nullptr;
  EXPECT_EQ(value.GetText(), nullptr);
}

TEST(CowString, FormatMayUseItsOwnText) {
  NiCowString value("name");
  value.Format("%s_%s_%d", value.GetText(), value.GetText(), 7);
  EXPECT_STREQ(value, "name_name_7");
  const std::string wide(3000, 'w');
  value.Format("[%s]", wide.c_str());
  EXPECT_EQ(value.Length(), 3002u);
  EXPECT_GT(value.GetCapacity() - NiCowString::kHeaderSize, value.Length() + 1);
}

TEST(CowString, ReserveAndDirectWrites) {
  NiCowString value = NiCowString::WithCapacity(100);
  EXPECT_STREQ(value, "");
  EXPECT_EQ(value.GetCapacity(), 128u);
  EXPECT_FALSE(value.Reserve(50));
  std::strcpy(const_cast<char*>(value.GetText()), "written");
  value.UpdateLength();
  EXPECT_EQ(value.Length(), 7u);
  EXPECT_TRUE(value.Reserve(500));
  EXPECT_STREQ(value, "written");
  NiFixedString fixed("from a handle");
  EXPECT_STREQ(NiCowString(fixed), "from a handle");
}

}  // namespace
}  // namespace enginetest
