#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/common/tests/GameDataFixture.h"
#include "game/magic/CMagicAttribute.h"
#include "game/magic/LoadMagicAttributeFiles.h"
#include "game/magic/MagicCodeTable.h"

using gametest::N;

namespace {

TEST(MagicCodeTable, CodesBothWays) {
  EXPECT_EQ(FindMagicCode(u"MAGIC_SILENCE"), 1);
  EXPECT_EQ(FindMagicCode(u"TBS_FIRETRAP"), 325);
  EXPECT_EQ(FindMagicCode(u"MAGIC_HELPER6"), 337);
  EXPECT_EQ(FindMagicCode(u"magic_silence"), -1);
  EXPECT_EQ(FindMagicCode(u"MAGIC_NOTHING"), -1);
  EXPECT_EQ(FindMagicCode(nullptr), -1);
  for (int kind = 1; kind <= kMagicKindMax; ++kind) {
    ASSERT_NE(GetMagicCodeName(kind), nullptr);
    EXPECT_EQ(FindMagicCode(GetMagicCodeName(kind)), kind);
  }
  EXPECT_EQ(GetMagicCodeName(0), nullptr);
  EXPECT_EQ(GetMagicCodeName(338), nullptr);

  EXPECT_EQ(FindMagicObjectType(u"OBJ_THUNDER"), 0);
  EXPECT_EQ(FindMagicObjectType(u"OBJ_RUSH"), 7);
  EXPECT_EQ(FindMagicObjectType(u"OBJ_NONE"), -1);
  EXPECT_EQ(FindMagicObjectType(nullptr), -1);
}

// One attribute-file row: 62 cells, with the given ones replaced.
std::u16string AttributeRow(const std::u16string& code, int grade, std::map<int, std::u16string> cells = {}) {
  std::vector<std::u16string> row(63, u"0");
  row[1] = code;
  row[2] = u"text";
  row[4] = N(grade);
  row[5] = N(10 + grade);
  row[8] = u"ACTIVE";
  row[9] = u"CTGRY_FLAME";
  row[10] = u"ENEMY";
  row[11] = u"AT_REACH_1";
  row[12] = u"AT_GRID_ONE";
  row[15] = u"NULL";
  row[52] = u"NULL";
  row[54] = u"FALSE";
  row[58] = u"NULL";
  for (const auto& [column, value] : cells) row[static_cast<std::size_t>(column)] = value;
  std::u16string out;
  for (int c = 1; c <= 62; ++c) {
    if (c > 1) out += u'\t';
    out += row[static_cast<std::size_t>(c)];
  }
  return out;
}

class MagicAttributeTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ClearMessageBoxLog(); }
  std::string Write(const std::string& name, const std::vector<std::u16string>& rows) {
    folder_.WriteTable("Magic/" + name, rows);
    return folder_.File("Magic/" + name);
  }

  static CMagicAttribute::Services Services() {
    CMagicAttribute::Services services;
    services.findEffectKind = [](const char16_t* name) {
      const std::u16string text(name);
      if (text == u"FX_FIRE" || text == u"fx_fire") return 12;
      if (text == u"FX_SMOKE") return 40;
      return -1;
    };
    services.findStatus = [](const char16_t* name) {
      cltStatusFlags flags;
      const std::u16string text(name);
      if (text == u"STUN") flags.words[0] = 0x1;
      if (text == u"POISON") flags.words[2] = 0x8;
      if (text == u"SLEEP") flags.words[4] = 0x100;
      return flags;
    };
    return services;
  }

  gametest::TempFolder folder_{"magic"};
  CMagicAttribute magic_{Services()};
};

TEST_F(MagicAttributeTest, RowFieldsAreStoredByColumn) {
  std::map<int, std::u16string> cells = {{3, u"33"},
                                         {6, u"66"},
                                         {7, u"77"},
                                         {8, u"SUB2"},
                                         {10, u"HEAL"},
                                         {11, u"AT_REACH_2"},
                                         {12, u"AT_GRID_HERO"},
                                         {13, u"130"},
                                         {14, u"140"},
                                         {15, u"MAGIC_FIREBALL1"},
                                         {16, u"160"},
                                         {19, u"5"},
                                         {22, u"-1"},
                                         {31, u"310"},
                                         {32, u"320"},
                                         {39, u"1"},
                                         {45, u"450"},
                                         {48, u"25"},
                                         {49, u"15"},
                                         {50, u"500"},
                                         {51, u"510"},
                                         {52, u"MAGIC_BOGUS"},
                                         {53, u"70000"},
                                         {54, u"TRUE"},
                                         {55, u"55"},
                                         {56, u"56"},
                                         {57, u"57"},
                                         {58, u"BURNOFF"},
                                         {59, u"59"},
                                         {60, u"60"},
                                         {61, u"61"},
                                         {62, u"62"}};
  const std::string path = Write("Magic.ndt", {AttributeRow(u"MAGIC_RAIN", 0, cells)});
  magic_.ReadAttribute(path, 0, false);
  EXPECT_TRUE(platform::MessageBoxLog().empty());

  const MagicAttributeRecord* r = magic_.GetAttribute(10, 0, 0, 0);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->magicKind, 10);
  EXPECT_EQ(r->value3, 33);
  EXPECT_EQ(r->maxSkillLevel, 10);
  EXPECT_EQ(r->value6, 66);
  EXPECT_EQ(r->value7, 77);
  EXPECT_EQ(r->activation, kMagicSub2);
  EXPECT_EQ(r->category, 5);
  EXPECT_EQ(r->targetKind, 18);
  EXPECT_EQ(r->reach, 2);
  EXPECT_EQ(r->attackGrid, 24);
  EXPECT_EQ(r->pair1.base, 130);
  EXPECT_EQ(r->pair1.step, 140);
  EXPECT_EQ(r->linkedMagic1, 2);
  EXPECT_EQ(r->value16, 160);
  EXPECT_EQ(r->flagA, 1);
  EXPECT_EQ(r->flagB, 0);
  EXPECT_EQ(r->pairs4to11[4].base, 310);
  EXPECT_EQ(r->pairs4to11[4].step, 320);
  EXPECT_EQ(r->block[0], 1);
  EXPECT_EQ(r->block[6], 450);
  EXPECT_EQ(r->values46to49[2], 25);
  EXPECT_EQ(r->plain.base, 500);
  EXPECT_EQ(r->plain.step, 510);
  EXPECT_EQ(r->linkedMagic2, -1);
  EXPECT_EQ(r->value53, static_cast<std::int16_t>(70000));
  EXPECT_EQ(r->flags & 1u, 1u);
  EXPECT_EQ(r->checkPair[0], 55);
  EXPECT_EQ(r->checkPair[1], 56);
  EXPECT_EQ(r->areaValue, 57);
  EXPECT_EQ(r->burnMode, 2);
  EXPECT_EQ(r->countValue, 59);
  EXPECT_EQ(r->value60, 60);
  EXPECT_EQ(r->value61, 61);
  EXPECT_EQ(r->value62, 62);
}

TEST_F(MagicAttributeTest, MissingGradesRepeatTheNearestGradeBelow) {
  const std::string path =
      Write("Magic.ndt", {AttributeRow(u"MAGIC_RAIN", 0), AttributeRow(u"MAGIC_RAIN", 3),
                          AttributeRow(u"MAGIC_BLIZZARD", 2), AttributeRow(u"MAGIC_BLIZZARD", 5)});
  magic_.ReadAttribute(path, 0, false);
  const int expectedRain[6] = {0, 0, 0, 3, 3, 3};
  for (int grade = 0; grade < 6; ++grade) {
    const MagicAttributeRecord* r = magic_.GetAttribute(10, grade, 0, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->magicKind, 10);
    EXPECT_EQ(r->grade, expectedRain[grade]) << grade;
  }
  // Without a grade-0 row nothing is inherited: grades 0 and 1 stay empty.
  EXPECT_EQ(magic_.GetAttribute(15, 0, 0, 0)->magicKind, 0);
  EXPECT_EQ(magic_.GetAttribute(15, 1, 0, 0)->magicKind, 0);
  EXPECT_EQ(magic_.GetAttribute(15, 3, 0, 0)->magicKind, 0);
  EXPECT_EQ(magic_.GetAttribute(15, 2, 0, 0)->magicKind, 15);
}

TEST_F(MagicAttributeTest, ModesChooseSlotsAndGrades) {
  magic_.ReadAttribute(Write("Magic.ndt", {AttributeRow(u"MAGIC_RAIN", 0, {{3, u"100"}}),
                                           AttributeRow(u"MAGIC_RAIN", 5, {{3, u"105"}})}),
                       0, false);
  magic_.ReadAttribute(Write("MagicPVP.ndt", {AttributeRow(u"MAGIC_RAIN", 0, {{3, u"200"}}),
                                              AttributeRow(u"MAGIC_RAIN", 5, {{3, u"205"}})}),
                       1, false);
  magic_.ReadAttribute(
      Write("BF_Magic.ndt", {AttributeRow(u"MAGIC_RAIN", 0, {{3, u"300"}, {12, u"BF_AT_GRID_BOX"}}),
                             AttributeRow(u"MAGIC_RAIN", 3, {{3, u"303"}, {12, u"BF_AT_GRID_BOX"}}),
                             AttributeRow(u"MAGIC_RAIN", 5, {{3, u"305"}, {12, u"BF_AT_GRID_BOX"}})}),
      2, false);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  EXPECT_EQ(magic_.GetAttribute(10, 3, 0, 0)->value3, 100);
  EXPECT_EQ(magic_.GetAttribute(10, 3, 1, 0)->value3, 200);
  EXPECT_EQ(magic_.GetAttribute(10, 3, 2, 0)->value3, 205);  // grade 5 of the PvP slot
  EXPECT_EQ(magic_.GetAttribute(10, 3, 2, 1)->value3, 305);  // grade 5 of the battle-field slot
  EXPECT_EQ(magic_.GetAttribute(10, 3, 0, 1)->value3, 303);
  EXPECT_EQ(magic_.GetAttribute(10, 3, 0, 1)->attackGrid, 10);
  EXPECT_EQ(magic_.GetAttribute(10, 6, 2, 0), nullptr);  // the grade test comes first
  EXPECT_EQ(magic_.GetAttribute(10, -1, 0, 0), nullptr);
  EXPECT_EQ(magic_.GetAttribute(338, 0, 0, 0), nullptr);
  EXPECT_EQ(magic_.GetAttribute(0, 0, 0, 0)->magicKind, 0);
}

TEST_F(MagicAttributeTest, BadRowsAreReportedAndStopOrSkipAsTheyShould) {
  const std::string path =
      Write("Magic.ndt", {AttributeRow(u"MAGIC_UNKNOWN", 0),  // skipped
                          AttributeRow(u"MAGIC_RAIN", 0, {{10, u"NOBODY"}, {11, u"FAR"}, {12, u"AT_GRID_X"}}),
                          AttributeRow(u"MAGIC_RAIN", 1),
                          AttributeRow(u"MAGIC_RAIN", 1, {{3, u"999"}}),  // duplicate: stops
                          AttributeRow(u"MAGIC_BLIZZARD", 0)});
  magic_.ReadAttribute(path, 0, false);
  const std::vector<std::u16string> expected = {u"Feesdaf", u"vds3fdsfs", u"vd22s3fdsfs2", u"Fdwf3dsf",
                                                u"dsssa222Feesdaf"};
  EXPECT_EQ(gametest::TakeMessageTitles(), expected);
  const MagicAttributeRecord* r = magic_.GetAttribute(10, 0, 0, 0);
  EXPECT_EQ(r->targetKind, 0);   // keeps its old value
  EXPECT_EQ(r->attackGrid, -1);  // stored all the same
  EXPECT_NE(magic_.GetAttribute(10, 1, 0, 0)->value3, 999);
  EXPECT_EQ(magic_.GetAttribute(10, 5, 0, 0)->grade, 1);  // inheritance ran after the stop
  EXPECT_EQ(magic_.GetAttribute(15, 0, 0, 0)->magicKind, 0);

  magic_.ReadAttribute(
      Write("Grades.ndt", {AttributeRow(u"MAGIC_BLIZZARD", 6), AttributeRow(u"MAGIC_BLIZZARD", 0)}), 0,
      false);
  EXPECT_EQ(gametest::TakeMessageTitles(), std::vector<std::u16string>{u"sa222Feesdaf"});
  EXPECT_EQ(magic_.GetAttribute(15, 0, 0, 0)->magicKind, 0);
}

TEST_F(MagicAttributeTest, OverlayKeepsTheFlagBitAndOverwritesWithoutMessage) {
  magic_.ReadAttribute(Write("Magic.ndt", {AttributeRow(u"MAGIC_RAIN", 0, {{54, u"TRUE"}, {3, u"1"}})}), 1,
                       false);
  magic_.ReadAttribute(Write("MagicPVP.ndt", {AttributeRow(u"MAGIC_RAIN", 0, {{3, u"2"}})}), 1, true);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  const MagicAttributeRecord* r = magic_.GetAttribute(10, 0, 1, 0);
  EXPECT_EQ(r->value3, 2);
  EXPECT_EQ(r->flags & 1u, 1u);
}

TEST_F(MagicAttributeTest, LoadOfAllFilesStartsThePvPSlotFromTheNormalRules) {
  Write("Magic.ndt",
        {AttributeRow(u"MAGIC_RAIN", 0, {{3, u"1"}}), AttributeRow(u"MAGIC_BLIZZARD", 0, {{3, u"2"}})});
  Write("MagicPVP.ndt", {AttributeRow(u"MAGIC_RAIN", 0, {{3, u"11"}})});
  Write("BF_Magic.ndt", {AttributeRow(u"MAGIC_RAIN", 0, {{3, u"21"}, {12, u"BF_AT_GRID_ONE"}})});
  Write("MagicAnimation.ndt", {});
  Write("MagicEtcInfo.ndt", {});
  LoadMagicAttributeFiles(magic_, folder_.Path(), false);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  EXPECT_EQ(magic_.GetAttribute(10, 0, 0, 0)->value3, 1);
  EXPECT_EQ(magic_.GetAttribute(10, 0, 1, 0)->value3, 11);  // PvP row replaces the copy
  EXPECT_EQ(magic_.GetAttribute(15, 0, 1, 0)->value3, 2);   // no PvP row: the normal rules
  EXPECT_EQ(magic_.GetAttribute(10, 0, 0, 1)->value3, 21);
  EXPECT_EQ(magic_.GetAttribute(15, 0, 0, 1)->magicKind, 0);

  // A reload resets and reads again without duplicate reports.
  magic_.GetMagicInfo(10)->skill = 4;
  Write("Magic.ndt", {AttributeRow(u"MAGIC_RAIN", 0, {{3, u"5"}})});
  LoadMagicAttributeFiles(magic_, folder_.Path(), true);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  EXPECT_EQ(magic_.GetAttribute(10, 0, 0, 0)->value3, 5);
  EXPECT_EQ(magic_.GetAttribute(15, 0, 0, 0)->magicKind, 0);
  EXPECT_EQ(magic_.GetMagicInfo(10)->skill, 4);
}

TEST_F(MagicAttributeTest, MissingFilesShowTheirMessageOnce) {
  magic_.ReadAttribute(folder_.File("Magic/None.ndt"), 0, false);
  magic_.ReadAnimation(folder_.File("Magic/None.ndt"));
  magic_.ReadEtcInfo(folder_.File("Magic/None.ndt"));
  const auto messages = gametest::TakeMessages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].text, u"LoadFail Magic.ndt()");
  EXPECT_EQ(messages[0].caption, u"CMagicAttribute::ReadAttribute");
  EXPECT_EQ(messages[1].text, u"LoadFail MagicAnimation.ndt");
  EXPECT_EQ(messages[2].caption, u"CMagicAttribute::ReadEtcInfo");
}

TEST_F(MagicAttributeTest, AnimationRowsFillThePresentationRecord) {
  magic_.GetMagicInfo(10)->skill = 9;
  const std::string path = Write(
      "MagicAnimation.ndt",
      {gametest::Row({u"MAGIC_RAIN", u"1",          u"OBJ_METEOR", u"MAGIC1",    u"TRUE",     u"FX_FIRE",
                      u"NULL",       u"FX_MISSING", u"ATTACK1",    u"FALSE",     u"FX_SMOKE", u"CENTER",
                      u"fx_fire",    u"CHAR",       u"NULL",       u"ELSEWHERE", u"RANGE",    u"STUN",
                      u"FX_SMOKE",   u"NULL",       u"FX_FIRE"}),
       gametest::Row({u"MAGIC_BLIZZARD", u"1", u"OBJ_UNKNOWN"}),
       gametest::Row({u"MAGIC_NOPE", u"1", u"OBJ_METEOR"})});
  magic_.ReadAnimation(path);
  EXPECT_EQ(gametest::TakeMessageTitles(), std::vector<std::u16string>{u"2aaFeesdaf"});

  const MagicInfo* info = magic_.GetMagicInfo(10);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->skill, 9);
  EXPECT_EQ(info->objectType, 3);
  const MagicEffectSet* set1 = magic_.GetEffectSet1(10);
  EXPECT_EQ(set1->motion, 9);
  EXPECT_EQ(set1->camera, 1);
  EXPECT_EQ(set1->effects[0], 12);
  EXPECT_EQ(set1->effects[1], -1);
  EXPECT_EQ(set1->effects[2], -1);
  EXPECT_EQ(set1->attach[2], 1);
  const MagicEffectSet* set2 = magic_.GetEffectSet2(10);
  EXPECT_EQ(set2->motion, 7);
  EXPECT_EQ(set2->camera, 0);
  EXPECT_EQ(set2->effects[0], 40);
  EXPECT_EQ(set2->attach[0], 2);
  EXPECT_EQ(set2->effects[1], 12);
  EXPECT_EQ(set2->attach[1], 1);
  EXPECT_EQ(set2->attach[2], 1);
  EXPECT_TRUE(magic_.IsRangeMagic(10));
  EXPECT_FALSE(magic_.IsRangeMagic(15));
  EXPECT_FALSE(magic_.IsRangeMagic(400));
  cltStatusFlags status;
  status.words[3] = 5;
  magic_.GetStatusFlags(&status, 10);
  EXPECT_EQ(status.words[0], 1u);
  EXPECT_EQ(status.words[3], 0u);
  magic_.GetStatusFlags(&status, -1);
  EXPECT_TRUE(status.IsEmpty());
  EXPECT_EQ(magic_.GetEffectSet3(10)->effects[0], 40);
  EXPECT_EQ(magic_.GetEffectSet3(10)->motion, 0);
  EXPECT_EQ(magic_.GetMagicInfo(15)->objectType, -1);
  EXPECT_EQ(magic_.GetEffectSet1(338), nullptr);
  EXPECT_EQ(magic_.GetFirstValue(10), 9);
  EXPECT_EQ(magic_.GetFirstValue(338), 0);
}

TEST_F(MagicAttributeTest, StatusRatesAndLinks) {
  std::vector<std::u16string> rows = {
      gametest::Row({u"MAGIC_RAIN", u"ATB_X", u"POISON", u"40", u"STUN", u"70", u"SLEEP", u"90", u"", u"0",
                     u"", u"0", u"MAGIC_SILENCE", u"MAGIC_FIREBALL1"}),
      gametest::Row({u"MAGIC_BLIZZARD", u"", u"UNKNOWN", u"40", u"STUN", u"70", u"", u"0", u"", u"0", u"",
                     u"0", u"MAGIC_SILENCE", u"MAGIC_GHOST"}),
      gametest::Row({u"MAGIC_UNKNOWN", u"", u"STUN", u"1"}),
  };
  magic_.ReadEtcInfo(Write("MagicEtcInfo.ndt", rows));
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  cltStatusFlags stun;
  stun.words[0] = 1;
  cltStatusFlags sleep;
  sleep.words[4] = 0x100;
  cltStatusFlags both = stun;
  both.words[2] = 0x8;
  EXPECT_EQ(magic_.GetStatusRate(10, stun), 70);
  EXPECT_EQ(magic_.GetStatusRate(10, sleep), 90);
  EXPECT_EQ(magic_.GetStatusRate(10, both), 40);  // the first matching entry
  EXPECT_EQ(magic_.GetStatusRate(10, cltStatusFlags{}), 100);
  EXPECT_EQ(magic_.GetStatusRate(15, stun), 100);  // an unknown first status ends the list
  EXPECT_EQ(magic_.GetStatusRate(400, stun), 100);

  ASSERT_EQ(magic_.GetLinkCount(), 1);
  EXPECT_EQ(magic_.GetLink(0)->magicA, 1);
  EXPECT_EQ(magic_.GetLink(0)->magicB, 2);
  EXPECT_EQ(magic_.GetLink(0)->owner, 10);
  EXPECT_EQ(magic_.GetLink(1), nullptr);

  // The 339th link is dropped.
  std::vector<std::u16string> many;
  for (int i = 0; i < 340; ++i) {
    many.push_back(gametest::Row({u"MAGIC_RAIN", u"", u"", u"0", u"", u"0", u"", u"0", u"", u"0", u"", u"0",
                                  u"MAGIC_SILENCE", u"MAGIC_FIREBALL1"}));
  }
  magic_.ReadEtcInfo(Write("Many.ndt", many));
  EXPECT_EQ(magic_.GetLinkCount(), 338);
}

TEST_F(MagicAttributeTest, ResetKeepsOnlyTheSkillBackReferences) {
  magic_.ReadAttribute(Write("Magic.ndt", {AttributeRow(u"MAGIC_RAIN", 0)}), 0, false);
  magic_.GetMagicInfo(10)->skill = 9;
  magic_.GetMagicInfo(10)->objectType = 4;
  magic_.Reset();
  EXPECT_EQ(magic_.GetAttribute(10, 0, 0, 0)->magicKind, 0);
  EXPECT_EQ(magic_.GetMagicInfo(10)->skill, 9);
  EXPECT_EQ(magic_.GetMagicInfo(10)->objectType, 0);
  // After a reset the same rows load again without a duplicate report.
  magic_.ReadAttribute(folder_.File("Magic/Magic.ndt"), 0, false);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  EXPECT_EQ(magic_.GetAttribute(10, 0, 0, 0)->magicKind, 10);
}

}  // namespace
