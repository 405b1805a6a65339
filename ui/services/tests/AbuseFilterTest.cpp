#include <gtest/gtest.h>

#include <string>

#include "ServicesTestSupport.h"
#include "support/NDataTable.h"
#include "ui/services/CAbuseFilter.h"

namespace {

CAbuseFilter MakeFilter(const std::vector<std::u16string>& words, bool* filteringOn) {
  CAbuseFilter filter([filteringOn] { return *filteringOn; });
  NDataTable table;
  const auto bytes = MakeNdt(words);
  EXPECT_TRUE(table.OpenMemory(bytes.data(), bytes.size()));
  filter.LoadTable(table);
  return filter;
}

std::u16string RunFilter(const CAbuseFilter& filter, std::u16string text, bool* clean) {
  text.resize(200, 0);
  *clean = filter.Check(text.data(), false);
  return std::u16string(text.c_str());
}

}  // namespace

TEST(AbuseFilter, MasksWordsByTable) {
  bool on = true;
  CAbuseFilter filter = MakeFilter({u"bad", u"aa", u"", u"\u0416\u0423\u041A"}, &on);
  ASSERT_EQ(filter.GetWordCount(), 4);
  struct Case {
    const char16_t* text;
    const char16_t* expected;
    bool clean;
  } cases[] = {
      {u"hello", u"hello", true},
      {u"so bad", u"so ###", false},
      {u"So BaD Day", u"So ### Day", false},  // any case masks, the rest keeps its case
      {u"badbad", u"######", false},          // every occurrence
      {u"abadon", u"a###on", false},          // inside other words too
      {u"aaa", u"##a", false},                // occurrences do not overlap
      {u"ba d", u"ba d", true},
      {u"x \u0436\u0443\u043A", u"x ###", false},  // Cyrillic lower-cases as well
      {u"", u"", true},
  };
  for (const Case& c : cases) {
    bool clean = false;
    EXPECT_EQ(RunFilter(filter, c.text, &clean), c.expected)
        << std::string(c.text, c.text + std::u16string(c.text).size());
    EXPECT_EQ(clean, c.clean);
  }
}

TEST(AbuseFilter, LaterWordsSeeEarlierMasks) {
  bool on = true;
  // "ab" masks first; "#c" then matches the written-back text.
  CAbuseFilter filter = MakeFilter({u"ab", u"#c"}, &on);
  bool clean = true;
  EXPECT_EQ(RunFilter(filter, u"abc", &clean), u"###");
  EXPECT_FALSE(clean);
}

TEST(AbuseFilter, LongTextsAreFilteredWholeAndNeverCut) {
  bool on = true;
  CAbuseFilter filter = MakeFilter({u"zzz"}, &on);
  std::u16string text(150, u'a');
  text.push_back(0);
  EXPECT_TRUE(filter.Check(text.data(), false));
  EXPECT_EQ(std::u16string(text.c_str()), std::u16string(150, u'a'));
  // A word at the end of a chat line of 255 characters, and past the stack
  // copy's size, is masked.
  for (std::size_t length : {255u, 600u}) {
    std::u16string line(length - 4, u'b');
    line += u" ZZZ";
    line.push_back(0);
    EXPECT_FALSE(filter.Check(line.data(), false)) << length;
    EXPECT_EQ(std::u16string(line.c_str()), std::u16string(length - 4, u'b') + u" ###") << length;
    std::u16string once = std::u16string(length - 3, u'c') + u"zzz";
    once.push_back(0);
    EXPECT_EQ(CAbuseFilter::Mask(once.data(), u"ZzZ"), 1) << length;
    EXPECT_EQ(std::u16string(once.c_str()), std::u16string(length - 3, u'c') + u"###") << length;
  }
}

TEST(AbuseFilter, OptionOffPassesUnlessForced) {
  bool on = false;
  CAbuseFilter filter = MakeFilter({u"bad"}, &on);
  bool clean = false;
  EXPECT_EQ(RunFilter(filter, u"bad", &clean), u"bad");
  EXPECT_TRUE(clean);
  std::u16string text = u"bad";
  EXPECT_FALSE(filter.Check(text.data(), true));
  EXPECT_EQ(text, u"###");
  EXPECT_FALSE(filter.Check(nullptr, true));
  EXPECT_TRUE(filter.Check(nullptr, false));  // filtering off: nothing looked at
}

TEST(AbuseFilter, WordListLimits) {
  bool on = true;
  std::vector<std::u16string> words;
  for (int i = 0; i < 520; ++i)
    words.push_back(u"w" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                    std::u16string(1, static_cast<char16_t>(0x4E00 + i)));
  words[0] = std::u16string(40, u'q');  // longer than 31 characters
  CAbuseFilter filter = MakeFilter(words, &on);
  EXPECT_EQ(filter.GetWordCount(), CAbuseFilter::kMaxWords);
  EXPECT_EQ(std::u16string(filter.GetWord(0)), std::u16string(31, u'q'));
  EXPECT_EQ(std::u16string(filter.GetWord(499)), words[499]);
  EXPECT_EQ(filter.GetWord(500), nullptr);
}

TEST(AbuseFilter, MissingFileLeavesListEmpty) {
  bool on = true;
  CAbuseFilter filter([&on] { return on; });
  filter.Load(u"NO_SUCH_LANGUAGE");
  EXPECT_EQ(filter.GetWordCount(), 0);
  std::u16string text = u"anything";
  EXPECT_TRUE(filter.Check(text.data(), false));
  EXPECT_EQ(text, u"anything");
}
