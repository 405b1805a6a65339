#include "game/item/ASInfoSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/indun/PersonIndunIndex.h"
#include "game/item/ASInfoFavorite.h"
#include "game/item/ASInfoPersonIndun.h"
#include "game/item/ASInfoRange.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Text.h"

namespace {

class Character : public ASInfoCharacter {
 public:
  bool HasPersonInfo() const override { return hasPerson; }
  int GetLevel() const override { return level; }
  int GetItemCount(int itemUnique) const override { return itemUnique == 9001 ? stones : 0; }
  int GetAtlasStoneUseCount(int type) const override { return type >= 0 && type < 9 ? uses[type] : 0; }

  bool hasPerson = true;
  int level = 1;
  int stones = 0;
  int uses[9] = {};
};

// A small table written as UTF-16LE with its byte-order mark.
class ASInfoSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ClearMessageBoxLog();
    folder_ = platform::TempDirectory() + "/vm_asinfo_" + std::to_string(platform::CurrentProcessId());
    std::filesystem::create_directories(folder_ + "/Item");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::u16string Write(std::u16string text) {
    const std::string path = folder_ + "/Item/AtlasStoneInfo.ndt";
    text.insert(text.begin(), u'\xFEFF');
    platform::WriteWholeFile(path, text.data(), text.size() * 2);
    return platform::Utf8ToUtf16(path);
  }

  std::string folder_;
};

constexpr char16_t kTable[] =
    u"// atlas stones\r\n"
    u"[AtlasStoneInfo]\r\nItemUnique=9001\r\n\r\n"
    u"[ItemAnalysis]\r\nMin\tMax\tLimit\tAdd\tCount\r\n"
    u"1\t10\t5\t1\t1\r\n11\t20\t4\t2\t2\r\n21\t30\t3\t3\t3\r\n31\t40\t2\t4\t4\r\n41\t50\t1\t5\t5\r\n51\t60\t1"
    u"\t6\t6\r\n"
    u"[QuestReward]\r\nMin\tMax\tLimit\tAdd\tCount\r\n10\t20\t2\t1\t3\r\n"
    u"[PersonIndun]\r\n"
    u"Name\tSECRET\r\n// limit, count, seconds\r\n3\t2\t90\r\n//\r\n"
    u"Name\tNOWHERE\r\n//\r\n1\t7\t5\r\n//\r\n"
    u"Name\tLERNA\r\n//\r\n2\t4\t600\r\n//\r\n"
    u"[Favorite]\r\nKey\tValue\r\n100\t7\r\n200\t300\r\n100\t9\r\n";

TEST_F(ASInfoSetTest, LoadsEveryKindFromItsSection) {
  ASInfoSet set;
  ASSERT_TRUE(set.Load(Write(kTable).c_str()));
  EXPECT_EQ(set.GetItemUnique(), 9001);

  // Range tables: only the first four rows after the title count.
  EXPECT_EQ(set.GetItemCount(ASInfo::kItemAnalysis, 15), 2);
  EXPECT_EQ(set.GetItemCount(ASInfo::kItemAnalysis, 40), 4);
  EXPECT_EQ(set.GetItemCount(ASInfo::kItemAnalysis, 45), 255);
  EXPECT_EQ(set.GetAddCount(ASInfo::kItemAnalysis, 25), 3);
  EXPECT_EQ(set.GetAddCount(ASInfo::kItemAnalysis, 55), 255);
  EXPECT_EQ(set.GetInfo(ASInfo::kItemAnalysis)->GetLimit(5), 5);

  // Dungeons by index; an unknown code falls into entry 0.
  EXPECT_EQ(set.GetPersonIndunTime(1), 90000);
  EXPECT_EQ(set.GetPersonIndunTime(7), 600000);
  EXPECT_EQ(set.GetPersonIndunTime(0), 5000);
  EXPECT_EQ(set.GetItemCount(ASInfo::kPersonIndun, 0), 7);
  EXPECT_EQ(set.GetItemCount(ASInfo::kPersonIndun, 1), 2);
  EXPECT_EQ(set.GetInfo(ASInfo::kPersonIndun)->GetLimit(7), 2);
  EXPECT_EQ(set.GetItemCount(ASInfo::kPersonIndun, 10), 255);
  EXPECT_EQ(set.GetPersonIndunTime(10), -1);
  EXPECT_EQ(set.GetPersonIndunTime(-1), -1);
  EXPECT_EQ(set.GetAddCount(ASInfo::kPersonIndun, 1), 0);

  // Favourites: the first pair of a key; values are bytes.
  EXPECT_EQ(set.GetItemCount(ASInfo::kFavorite, 100), 7);
  EXPECT_EQ(set.GetItemCount(ASInfo::kFavorite, 200), 300 & 0xFF);
  EXPECT_EQ(set.GetItemCount(ASInfo::kFavorite, 5), 255);
  EXPECT_TRUE(set.GetInfo(ASInfo::kFavorite)->IsFavorite(0));
  EXPECT_FALSE(set.GetInfo(ASInfo::kQuestReward)->IsFavorite(0));
  EXPECT_FALSE(set.GetInfo(ASInfo::kQuestReward)->Check(1, 2, 3, 4));

  // A section the file lacks leaves its object cleared.
  EXPECT_EQ(set.GetItemCount(ASInfo::kFishReward, 1), 255);
}

TEST_F(ASInfoSetTest, StoneAndUseChecks) {
  ASInfoSet set;
  ASSERT_TRUE(set.Load(Write(kTable).c_str()));
  Character hero;
  hero.level = 15;
  hero.stones = 2;
  EXPECT_TRUE(set.HasEnoughStones(ASInfo::kItemAnalysis, &hero));
  hero.stones = 1;
  EXPECT_FALSE(set.HasEnoughStones(ASInfo::kItemAnalysis, &hero));
  // A level in no range of the quest rewards needs 255 stones, which reads
  // as -1: enough without any stone.
  hero.level = 50;
  hero.stones = 0;
  EXPECT_EQ(set.GetItemCount(ASInfo::kQuestReward, 50), 255);
  EXPECT_TRUE(set.HasEnoughStones(ASInfo::kQuestReward, &hero));

  hero.uses[ASInfo::kQuestReward] = 1;
  EXPECT_TRUE(set.CanUse(ASInfo::kQuestReward, &hero, 15));  // 1 use below the limit 2
  hero.uses[ASInfo::kQuestReward] = 2;
  EXPECT_FALSE(set.CanUse(ASInfo::kQuestReward, &hero, 15));
  hero.uses[ASInfo::kQuestReward] = 0;
  EXPECT_FALSE(set.CanUse(ASInfo::kQuestReward, &hero, 99));  // limit 255 reads -1: never

  EXPECT_FALSE(set.HasEnoughStones(ASInfo::kItemAnalysis, nullptr));
  EXPECT_FALSE(set.CanUse(ASInfo::kItemAnalysis, nullptr, 1));
  hero.hasPerson = false;
  EXPECT_FALSE(set.HasEnoughStones(ASInfo::kItemAnalysis, &hero));
  EXPECT_FALSE(set.CanUse(ASInfo::kItemAnalysis, &hero, 1));
  hero.hasPerson = true;
  EXPECT_FALSE(set.CanUse(9, &hero, 1));
}

TEST_F(ASInfoSetTest, UnknownTypesHaveNoObject) {
  ASInfoSet set;
  EXPECT_EQ(set.GetInfo(9), nullptr);
  EXPECT_EQ(set.GetInfo(-1), nullptr);
  EXPECT_EQ(set.GetItemCount(9, 1), 0);
  EXPECT_EQ(set.GetAddCount(9, 1), 0);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  EXPECT_EQ(ASInfoSet::CreateInfo(9), nullptr);
  const auto boxes = platform::MessageBoxLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"ASInfo Create Error");
  EXPECT_EQ(boxes[0].caption, u"Error");
  for (int type = 0; type < 9; ++type) {
    ASSERT_NE(set.GetInfo(type), nullptr);
    EXPECT_EQ(set.GetInfo(type)->GetType(), type);
  }
  EXPECT_EQ(set.GetInfo(ASInfo::kPersonIndun)->GetKind(), ASInfo::kDungeonTable);
  EXPECT_EQ(set.GetInfo(ASInfo::kFavorite)->GetKind(), ASInfo::kFavoriteList);
  EXPECT_EQ(set.GetInfo(ASInfo::kObsReward)->GetKind(), ASInfo::kRangeTable);
}

TEST_F(ASInfoSetTest, MissingOrWronglyEncodedFileLoadsNothing) {
  ASInfoSet set;
  EXPECT_FALSE(set.Load(platform::Utf8ToUtf16(folder_ + "/Item/None.ndt").c_str()));
  const std::string path = folder_ + "/Item/Narrow.ndt";
  const std::string narrow = "[AtlasStoneInfo]\r\nItemUnique=5\r\n";
  platform::WriteWholeFile(path, narrow.data(), narrow.size());
  EXPECT_FALSE(set.Load(platform::Utf8ToUtf16(path).c_str()));
  EXPECT_EQ(set.GetItemUnique(), 0);
  EXPECT_EQ(platform::MessageBoxLog().size(), 1u);  // the reader's encoding message
}

TEST_F(ASInfoSetTest, HugeDungeonTimeStaysInRange) {
  ASInfoSet set;
  ASSERT_TRUE(set.Load(Write(u"[PersonIndun]\r\nName\tDEATH\r\n//\r\n1\t1\t2147483647\r\n//\r\n").c_str()));
  EXPECT_EQ(set.GetPersonIndunTime(3), 2147483647);
}

TEST(PersonIndunIndexTest, CodesAreComparedExactly) {
  EXPECT_EQ(personindun::IndexByCode(u"SECRET"), 1);
  EXPECT_EQ(personindun::IndexByCode(u"CONSTAN"), 8);
  EXPECT_EQ(personindun::IndexByCode(u"TEST"), 9);
  EXPECT_EQ(personindun::IndexByCode(u"secret"), 0);
  EXPECT_EQ(personindun::IndexByCode(u"TOWER"), 0);
  EXPECT_EQ(personindun::IndexByCode(nullptr), 0);
}

TEST(ASInfoSampleDataTest, TheInstalledTableLoads) {
  ASInfoSet set;
  const std::u16string path = platform::Utf8ToUtf16(std::string(VM_RUNTIME_DIR) + "/Item/AtlasStoneInfo.ndt");
  ASSERT_TRUE(set.Load(path.c_str()));
  EXPECT_EQ(set.GetItemUnique(), 9001);
  EXPECT_EQ(set.GetItemCount(ASInfo::kItemAnalysis, 45), 2);
  EXPECT_EQ(set.GetPersonIndunTime(2), 2400000);
  EXPECT_EQ(set.GetItemCount(ASInfo::kFavorite, 3), 3);
}

}  // namespace
