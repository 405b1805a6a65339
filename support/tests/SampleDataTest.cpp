// The sample installation's text tables and key=value tables, as the data
// build writes them into the runtime tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestData.h"
#include "platform/FileSystem.h"
#include "support/NDataReaderW.h"
#include "support/NTextManagerA.h"
#include "support/NcrHeader.h"
#include "support/TextTables.h"

namespace {

const std::string kRuntime = VM_RUNTIME_DIR;

TEST(SampleDataTest, EveryTextTableExistsInBothLanguages) {
  for (const char16_t* language : {u"ENG", u"KOR"}) {
    for (int id = 0; id < 30; ++id) {
      const std::string path = kRuntime + "/" + platform::Utf16ToUtf8(TextTablePath(id, language));
      NTextManagerA table(false);
      table.Init(101, 100);
      ASSERT_TRUE(table.Load(path, 1)) << path;
      EXPECT_GT(table.Store()->Count(), 0) << path;
      // Korean tables carry the encoded header, English ones are plain.
      std::vector<std::uint8_t> bytes;
      ASSERT_TRUE(platform::ReadWholeFile(path, bytes));
      EXPECT_EQ(NcrHeader::Test(bytes.data(), bytes.size(), nullptr), std::u16string(language) == u"KOR")
          << path;
    }
  }
}

TEST(SampleDataTest, StartUpTextsReadInBothLanguages) {
  NTextManagerA english(false), korean(false);
  english.Init(101, 100);
  korean.Init(101, 100);
  ASSERT_TRUE(english.Load(kRuntime + "/LANG/ENG/TextMgr/Textmgr_Notify_ENG.ntx", 1));
  ASSERT_TRUE(korean.Load(kRuntime + "/LANG/KOR/TextMgr/Textmgr_Notify_KOR.ntx", 1));
  EXPECT_EQ(std::u16string(english.GetText(u"482")), u"You cannot leave the game during a battle.");
  EXPECT_EQ(std::u16string(korean.GetText(u"482")), u"전투 중에는 게임을 종료할 수 없습니다.");
  EXPECT_NE(std::u16string(english.GetText(u"1786")).find(u"#itemname#"), std::u16string::npos);
}

TEST(SampleDataTest, AtlasStoneInfoIsAUtf16KeyValueFile) {
  NDataReaderW reader;
  const std::u16string path = platform::Utf8ToUtf16(kRuntime + "/Item/AtlasStoneInfo.ndt");
  ASSERT_TRUE(reader.Open(path.c_str()));
  ASSERT_TRUE(reader.FindSection(u"AtlasStoneInfo"));
  std::int32_t unique = 0;
  ASSERT_TRUE(reader.GetValue(u"ItemUnique", &unique, NDataColumn::kInt32, 0));
  EXPECT_EQ(unique, 9001);
  for (const char16_t* section :
       {u"ItemAnalysis", u"PersonIndun", u"QuestReward", u"LeagueReward", u"MonsterInstruct", u"ObsReward",
        u"FishReward", u"TravelingSolTalk", u"Favorite"}) {
    EXPECT_TRUE(reader.FindSection(section)) << testdata::U8(section);
  }
}

}  // namespace
