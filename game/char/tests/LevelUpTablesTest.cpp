#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/char/CharServices.h"
#include "game/char/LevelUpTables.h"
#include "game/char/cltSolInfo.h"
#include "game/item/tests/ItemTestData.h"

namespace {

// A level file with `rows` rows; row r has level r + 1 and experience
// (r + 1) x 100.
std::vector<std::u16string> LevelFile(int rows) {
  std::vector<std::u16string> lines{u"<data>", u"Level\tExp\tSecond\tA\tB"};
  for (int r = 0; r < rows; ++r) {
    std::string line = std::to_string(r + 1) + "\t" + std::to_string((r + 1) * 100) + "\t0\t0\t0";
    lines.emplace_back(line.begin(), line.end());
  }
  return lines;
}

class LevelUpTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = itemtest::TempFolder("levelup");
    std::filesystem::create_directories(root_ + "/LevelUpTable");
    const char* files[] = {"LevelUpExp0", "LevelUpExp1",     "LevelUpExp2",      "LevelUpExp3", "LevelUpExp4",
                           "LevelUpExp5", "LevelUpExpGuild", "LevelUpExpNation", "FCLevelUp"};
    for (int i = 0; i < 9; ++i) {
      itemtest::WriteFile(root_ + "/LevelUpTable/" + files[i] + ".ndt",
                          itemtest::Table(LevelFile(i == 0 ? 200 : 130)));
    }
    itemtest::WriteFile(
        root_ + "/LevelUpTable/LevelUpLifeArt.ndt",
        itemtest::Table({u"<Limit>", u"Name\tA\tB", u"x\t1\t2", u"<data>",
                         u"Level\tE0\tS0\tE1\tS1\tE2\tS2\tE3\tS3\tE4\tS4", u"1\t5\t0\t6\t0\t7\t0\t8\t0\t9\t0",
                         u"2\t50\t0\t60\t0\t70\t0\t80\t0\t90\t0"}));
    saved_ = CurrentCharServices();
    CurrentCharServices().maxLevel = 150;
  }
  void TearDown() override {
    CurrentCharServices() = saved_;
    ProgramLevelUpTables().Clear();
  }
  std::string root_;
  CharServices saved_;
};

TEST_F(LevelUpTablesTest, LookupsFollowTheRowPositions) {
  cltLevelUpTables& tables = ProgramLevelUpTables();
  ASSERT_EQ(LoadLevelUpTables(root_), 1);
  // A 200-row file fills rows 0..149 only.
  EXPECT_EQ(tables.GetRowCount(0), 150);
  EXPECT_EQ(GetLevelExp(0, 150), 15000);
  EXPECT_EQ(GetLevelExp(0, 151), 0);
  EXPECT_EQ(GetLevelExp(0, 0), GetLevelExp(0, 1));
  EXPECT_EQ(GetLevelExp(100, 121), 0);
  EXPECT_EQ(GetLevelExp(100, 120), 12000);
  EXPECT_EQ(GetLevelExp(0, 121), 12100);
  EXPECT_EQ(GetLevelExp(6, 110), 11000);
  EXPECT_EQ(GetLevelExp(6, 111), 0);
  EXPECT_EQ(GetLevelExp(7, 101), 0);
  EXPECT_EQ(GetLevelExp(9, 1), 0);
  EXPECT_EQ(GetLevelExp(1, 131), 0);  // a file of 130 rows
  CurrentCharServices().maxLevel = 120;
  EXPECT_EQ(GetLevelExp(0, 121), 0);
  EXPECT_EQ(GetLifeArtLevelExp(2, 2), 70);
  EXPECT_EQ(GetLifeArtLevelExp(4, 1), 9);
  EXPECT_EQ(GetLifeArtLevelExp(5, 1), 0);
  EXPECT_EQ(GetLifeArtLevelExp(9, 1), 0);
}

TEST_F(LevelUpTablesTest, AMissingFileStopsTheLoading) {
  std::filesystem::remove(root_ + "/LevelUpTable/LevelUpExp3.ndt");
  EXPECT_EQ(LoadLevelUpTables(root_), 0);
  EXPECT_EQ(GetLevelExp(2, 5), 500);
  EXPECT_EQ(GetLevelExp(4, 5), 0);
  EXPECT_EQ(GetLifeArtLevelExp(0, 1), 0);
}

TEST_F(LevelUpTablesTest, AddExpReportsALevelUpAndStopsAtTheCeiling) {
  ASSERT_EQ(LoadLevelUpTables(root_), 1);
  cltSolInfo sol;
  sol.level = 3;
  EXPECT_EQ(sol.AddExp(0), 0);
  EXPECT_EQ(sol.AddExp(399), 0);
  EXPECT_EQ(sol.AddExp(1), 1);  // level 4 needs 400
  EXPECT_EQ(sol.exp, 400);
  sol.SetExp(-5);
  EXPECT_EQ(sol.exp, 0);
  sol.SetExp(cltSolInfo::kMaxExp);
  EXPECT_EQ(sol.AddExp(10), 0);
  EXPECT_EQ(sol.exp, cltSolInfo::kMaxExp);
  sol.SetExp(cltSolInfo::kMaxExp - 3);
  sol.AddExp(100);
  EXPECT_EQ(sol.exp, cltSolInfo::kMaxExp);
  // At the highest level no level-up is due.
  cltSolInfo top;
  top.level = 150;
  EXPECT_EQ(top.AddExp(1000000), 0);
}

TEST(SolInfoTest, SkillsEffectsAndCopies) {
  cltSolInfo sol;
  sol.skills[1].unique = 40;
  sol.skills[1].level = 7;
  EXPECT_TRUE(sol.HasSkillUnique(40));
  EXPECT_EQ(sol.FindPairValue5(40), 7);
  EXPECT_EQ(sol.FindPairValue5(0), -1);
  EXPECT_EQ(sol.CountSkills(), 1);

  cltSolExtraEffect entry;
  for (int key : {5, 5, 6, 7, 8, 9, 10, 0}) {
    entry.key = key;
    sol.AddExtraEffect(entry, 1);
  }
  EXPECT_EQ(sol.extraCount[1], 5);
  EXPECT_EQ(sol.extraEffects[1][4].key, 9);
  entry.key = 3;
  sol.AddExtraEffect(entry, 3);
  EXPECT_EQ(sol.extraCount[0], 1);

  sol.SetName(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  sol.localValue = 4;
  sol.localBytes[0] = 9;
  cltSolInfo copy;
  copy.CopyFrom(sol);
  EXPECT_EQ(std::u16string(copy.name), u"ABCDEFGHIJKLMNOPQRSTUVW");
  EXPECT_EQ(copy.localValue, 0);
  EXPECT_EQ(copy.localBytes[0], 0);
  EXPECT_EQ(copy.skills[1].unique, 40);

  sol.life = 100;
  sol.leaseState = 1;
  EXPECT_FALSE(sol.IsAliveAndFree());
}

}  // namespace
