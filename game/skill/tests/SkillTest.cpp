#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/common/tests/GameDataFixture.h"
#include "game/magic/CMagicAttribute.h"
#include "game/skill/EightDirection.h"
#include "game/skill/cltHouseEmploySkills.h"
#include "game/skill/cltSkillManager.h"
#include "game/skill/cltSkillSlots.h"

using gametest::N;

namespace {

class SkillTextEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    gametest::LoadTexts(kTextMagic,
                        u"1\tSilence\r\n7\tLightning\r\n827\tHelper six\r\n828\tHelps a lot\r\n"
                        u"52\tNovice\r\n55\tExpert\r\n257\tMaster\r\n627\tLegend\r\n77\tBuilding\r\n"
                        u"697\tSofa making\r\n770\tInside\r\n");
  }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new SkillTextEnvironment);

// A Magic.ndt row of 62 cells: code, grade, maximum level, activation,
// and the values of columns 7, 48 and 49.
std::u16string MagicRow(const std::u16string& code, int grade, int maxLevel, const std::u16string& activation,
                        int value7 = 0, int base48 = 0, int step49 = 0) {
  std::vector<std::u16string> row(63, u"0");
  row[1] = code;
  row[2] = u"text";
  row[4] = N(grade);
  row[5] = N(maxLevel);
  row[7] = N(value7);
  row[8] = activation;
  row[9] = u"CTGRY_NORMAL";
  row[10] = u"ENEMY";
  row[11] = u"AT_REACH_0";
  row[12] = u"AT_GRID_ONE";
  row[48] = N(base48);
  row[49] = N(step49);
  std::u16string out;
  for (int c = 1; c <= 62; ++c) out += (c > 1 ? u"\t" : u"") + row[static_cast<std::size_t>(c)];
  return out;
}

class SkillManagerTest : public ::testing::Test {
 protected:
  SkillManagerTest() {
    folder_.WriteTable("Magic.ndt", {MagicRow(u"MAGIC_SILENCE", 0, 10, u"PASSIVE"),
                                     MagicRow(u"MAGIC_SILENCE", 3, 13, u"PASSIVE"),
                                     MagicRow(u"MAGIC_LIGHTNING1", 0, 20, u"SUB", 4, 25, 15),
                                     MagicRow(u"MAGIC_FIREBALL1", 0, 5, u"SUB2", 0, 100, 10),
                                     MagicRow(u"MAGIC_FIREBALL2", 0, 5, u"ACTIVE")});
    folder_.WriteTable("MagicPVP.ndt", {MagicRow(u"MAGIC_LIGHTNING1", 5, 20, u"SUB", 6, 25, 15)});
    magic_.ReadAttribute(folder_.File("Magic.ndt"), 0, false);
    magic_.ReadAttribute(folder_.File("Magic.ndt"), 1, false);
    magic_.ReadAttribute(folder_.File("MagicPVP.ndt"), 1, true);
    platform::ClearMessageBoxLog();
    services_.magic = &magic_;
    services_.getHeroMakeSkill = [this](int kind, std::uint8_t* level, std::int64_t* experience) {
      if (!hasHero_) return false;
      *level = heroLevel_;
      *experience = heroExp_;
      lastKind_ = kind;
      return true;
    };
    services_.getLevelExp = [](int type, int level) -> std::int64_t {
      return type == 100 && level <= 120 ? 1000LL * level : 0;
    };
    services_.postLetter = [this](const cltLetterUnit& letter) { letters_.push_back(letter); };
    skills_ = std::make_unique<cltSkillManager>(services_);
  }

  gametest::TempFolder folder_{"skills"};
  CMagicAttribute magic_;
  cltSkillManager::Services services_;
  std::unique_ptr<cltSkillManager> skills_;
  bool hasHero_ = true;
  std::uint8_t heroLevel_ = 0;
  std::int64_t heroExp_ = 0;
  int lastKind_ = 0;
  std::vector<cltLetterUnit> letters_;
};

TEST_F(SkillManagerTest, BuiltInListAndLookups) {
  int registered = 0;
  for (int n = 0; n < cltSkillManager::kSkillSlots; ++n) registered += skills_->GetSkillInfo(n) != nullptr;
  EXPECT_EQ(registered, 337);
  for (int n : {17, 18, 19, 35, 36, 37, 38, 39, 42, 347, 348, 349})
    EXPECT_EQ(skills_->GetSkillInfo(n), nullptr) << n;

  char16_t name[64] = u"untouched";
  for (int n : {0, 17, 350, -1}) {
    EXPECT_FALSE(skills_->GetSkillName(n, name)) << n;
    EXPECT_EQ(std::u16string(name), u"untouched");
  }
  ASSERT_TRUE(skills_->GetSkillName(346, name));
  EXPECT_EQ(std::u16string(name), u"Helper six");
  EXPECT_EQ(std::u16string(skills_->GetSkillInfo(346)->GetDescText()), u"Helps a lot");
  EXPECT_EQ(std::u16string(skills_->GetSkillInfo(346)->GetCode()), u"HELPER6");

  EXPECT_EQ(skills_->FindSkillByMagicKind(1), 2);
  EXPECT_EQ(skills_->FindSkillByMagicKind(337), 346);
  EXPECT_EQ(skills_->FindSkillByMagicKind(0), 0);
  EXPECT_EQ(skills_->FindSkillByMagicKind(-5), 0);
  EXPECT_EQ(skills_->FindSkillByCode(u"SILENCE"), 2);
  EXPECT_EQ(skills_->FindSkillByCode(u"silence"), 0);
  EXPECT_EQ(skills_->FindSkillByCode(nullptr), 0);
  EXPECT_EQ(skills_->GetMagicKindByCode(u"FIREBALL10"), 12);
  EXPECT_EQ(skills_->GetMagicKindByCode(u"ICEHUNDER"), 181);
  EXPECT_EQ(skills_->GetMagicKindByCode(u"NOSUCH"), 0);
  EXPECT_EQ(skills_->FindSkillByName(u"Silence"), 2);
  EXPECT_EQ(skills_->FindSkillByName(u"silence"), 0);

  // Every magic kind names its skill.
  for (int kind = 1; kind <= 337; ++kind) {
    const int skill = magic_.GetFirstValue(kind);
    ASSERT_GT(skill, 0) << kind;
    EXPECT_EQ(skills_->GetSkillInfo(skill)->GetMagicKind(), kind);
  }
}

TEST_F(SkillManagerTest, RegistrationRefusals) {
  EXPECT_EQ(skills_->RegisterSkill(0, u"X", 1, u"X", 0), 0);
  EXPECT_EQ(skills_->RegisterSkill(350, u"X", 1, u"X", 0), 0);
  EXPECT_EQ(skills_->RegisterSkill(2, u"OTHER", 5, u"Other", 0), 0);
  EXPECT_EQ(std::u16string(skills_->GetSkillInfo(2)->GetCode()), u"SILENCE");
  EXPECT_EQ(skills_->RegisterSkill(17, nullptr, 400, nullptr, 3), 17);
  EXPECT_EQ(std::u16string(skills_->GetSkillInfo(17)->GetName()), u"NoNameSkill");
  EXPECT_EQ(std::u16string(skills_->GetSkillInfo(17)->GetCode()), u"NOCodeSkill");
  const std::u16string longName(100, u'L');
  EXPECT_EQ(skills_->RegisterSkill(18, longName.c_str(), 0, longName.c_str(), 3), 18);
  EXPECT_EQ(std::u16string(skills_->GetSkillInfo(18)->GetName()).size(), 63u);
}

TEST_F(SkillManagerTest, MaximumLevelsAndPassiveSkills) {
  EXPECT_EQ(skills_->GetSkillMaxLevel(2, 0), 10);
  EXPECT_EQ(skills_->GetSkillMaxLevel(2, 2), 10);  // inherited from grade 0
  EXPECT_EQ(skills_->GetSkillMaxLevel(2, 4), 13);
  EXPECT_EQ(skills_->GetSkillMaxLevel(2, 6), 0);
  EXPECT_EQ(skills_->GetSkillMaxLevel(17, 0), 0);
  EXPECT_EQ(skills_->GetSkillMaxLevel(9, 0), 0);  // no rows for its magic
  EXPECT_TRUE(skills_->IsPassiveSkill(2));
  EXPECT_FALSE(skills_->IsPassiveSkill(1));
  EXPECT_FALSE(skills_->IsPassiveSkill(17));

  cltSkillManager withoutMagic{cltSkillManager::Services{}};
  EXPECT_EQ(withoutMagic.GetSkillMaxLevel(2, 0), 0);
  EXPECT_FALSE(withoutMagic.IsPassiveSkill(2));
}

TEST(CraftSkills, TablesByKindAndPosition) {
  EXPECT_TRUE(cltSkillManager::IsMakeSkill(22));
  EXPECT_TRUE(cltSkillManager::IsMakeSkill(101));
  EXPECT_FALSE(cltSkillManager::IsMakeSkill(0));
  EXPECT_FALSE(cltSkillManager::IsMakeSkill(36));
  EXPECT_EQ(cltSkillManager::FindMakeSkillByCode(u"MAKESKILL_BUILDING"), 22);
  EXPECT_EQ(cltSkillManager::FindMakeSkillByCode(u"NULL"), 0);
  EXPECT_EQ(cltSkillManager::FindMakeSkillByCode(u"makeskill_building"), 0);
  EXPECT_EQ(cltSkillManager::FindMakeSkillByCode(nullptr), 0);
  EXPECT_EQ(cltSkillManager::GetMakeSkillKindAt(21), 24);
  EXPECT_EQ(cltSkillManager::GetMakeSkillKindAt(37), 101);
  EXPECT_EQ(cltSkillManager::GetMakeSkillKindAt(38), 0);
  EXPECT_EQ(cltSkillManager::GetMakeSkillDescKey(100), 0);
  EXPECT_EQ(cltSkillManager::GetMakeSkillDescKey(11), 366);
  EXPECT_EQ(cltSkillManager::GetMakeSkillDescKey(0), 0);
  EXPECT_EQ(std::u16string(cltSkillManager::GetMakeSkillText(22)), u"Building");
  EXPECT_EQ(std::u16string(cltSkillManager::GetMakeSkillTextAt(37)), u"Sofa making");
  EXPECT_EQ(cltSkillManager::GetMakeSkillTextAt(38), nullptr);
  EXPECT_EQ(cltSkillManager::GetMakeSkillText(0), nullptr);
  EXPECT_EQ(cltSkillManager::GetMakeSkillText(50), nullptr);
  EXPECT_EQ(std::u16string(cltSkillManager::GetLifeSkillText(1)), u"Inside");
  EXPECT_EQ(cltSkillManager::GetLifeSkillText(6), nullptr);
  EXPECT_EQ(cltSkillManager::GetLifeSkillDescKey(5), 1650);
  EXPECT_EQ(cltSkillManager::GetLifeSkillDescKey(0), 0);
}

TEST(CraftSkills, GradesAndRequiredLevels) {
  const std::pair<int, int> grades[] = {{0, -1},  {1, 0},   {10, 0},  {11, 1},   {20, 1},  {21, 2},
                                        {50, 2},  {51, 3},  {70, 3},  {71, 4},   {90, 4},  {91, 5},
                                        {110, 5}, {111, 6}, {120, 6}, {121, -1}, {255, -1}};
  for (const auto& [level, grade] : grades) {
    EXPECT_EQ(cltSkillManager::GetMakeSkillGrade(static_cast<std::uint8_t>(level)), grade) << level;
  }
  const std::pair<int, int> required[] = {{49, 0},    {50, 20},   {69, 20}, {70, 50}, {90, 80},
                                          {110, 100}, {119, 100}, {120, 0}, {255, 0}, {0, 0}};
  for (const auto& [level, needed] : required) {
    EXPECT_EQ(cltSkillManager::GetRequiredCharLevel(static_cast<std::uint8_t>(level)), needed) << level;
  }
  EXPECT_EQ(std::u16string(cltSkillManager::GetMakeSkillGradeText(0, 3)), u"Expert");
  EXPECT_EQ(cltSkillManager::GetMakeSkillGradeText(0, -1), nullptr);
  EXPECT_EQ(std::u16string(cltSkillManager::GetMakeSkillGradeText(75, -1)), u"Master");
  EXPECT_EQ(std::u16string(cltSkillManager::GetMakeSkillGradeText(5, 6)), u"Legend");
  EXPECT_EQ(cltSkillManager::GetMakeSkillGradeText(5, 7), nullptr);
  EXPECT_EQ(cltSkillManager::GetMakeSkillGradeText(200, -1), nullptr);
}

TEST_F(SkillManagerTest, ExperienceFullLetter) {
  heroLevel_ = 4;
  heroExp_ = 4999;
  skills_->CheckMakeSkillExpFull(3);
  EXPECT_TRUE(letters_.empty());
  heroExp_ = 5000;  // exactly the experience of level 5
  skills_->CheckMakeSkillExpFull(3);
  ASSERT_EQ(letters_.size(), 1u);
  const std::uint8_t* payload = letters_[0].GetPayload();
  EXPECT_EQ(letters_[0].GetKind(), 4);
  EXPECT_EQ(letters_[0].GetSize(), 16);
  EXPECT_EQ(payload[4], 3);
  EXPECT_EQ(payload[5], 4);
  EXPECT_EQ(payload[8], 5000 & 0xFF);
  EXPECT_EQ(payload[9], 5000 >> 8);
  EXPECT_EQ(payload[16], 0);

  letters_.clear();
  skills_->CheckMakeSkillExpFull(0);
  skills_->CheckMakeSkillExpFull(50);
  heroLevel_ = 120;  // no level 121
  heroExp_ = 1'000'000'000;
  skills_->CheckMakeSkillExpFull(3);
  hasHero_ = false;
  heroLevel_ = 4;
  skills_->CheckMakeSkillExpFull(3);
  EXPECT_TRUE(letters_.empty());

  cltSkillManager::Services otherMode = services_;
  otherMode.runMode = 1;
  hasHero_ = true;
  cltSkillManager server(otherMode);
  server.CheckMakeSkillExpFull(3);
  EXPECT_TRUE(letters_.empty());
}

TEST(LetterUnit, CopiesRecordsUpTo200Bytes) {
  std::uint8_t record[260] = {};
  record[0] = 9;
  record[2] = 200;
  record[199] = 0x77;
  record[200] = 0x55;
  const cltLetterUnit full(record, sizeof(record));
  EXPECT_EQ(full.GetKind(), 9);
  EXPECT_EQ(full.GetPayload()[199], 0x77);
  EXPECT_EQ(full.GetPayload()[200], 0);  // the terminating byte

  record[2] = 201;
  const cltLetterUnit tooLong(record, sizeof(record));
  EXPECT_EQ(tooLong.GetKind(), 0);
  record[2] = 0xFF;
  record[3] = 0xFF;  // -1
  const cltLetterUnit negative(record, sizeof(record));
  EXPECT_EQ(negative.GetKind(), 0);
  record[2] = 16;
  record[3] = 0;
  const cltLetterUnit shortBuffer(record, 8);  // claims more than it holds
  EXPECT_EQ(shortBuffer.GetKind(), 0);
}

class Holder : public SubSkillHolder {
 public:
  int GetGrade() const override { return grade; }
  int GetType() const override { return type; }
  void AddSubSkillStatus(const SubSkillStatus& status, int activation) override {
    added.push_back({status, activation});
  }
  int grade = 0;
  int type = 0;
  std::vector<std::pair<SubSkillStatus, int>> added;
};

TEST_F(SkillManagerTest, SkillSlots) {
  cltSkillSlots slots;
  slots.slots[0] = {1, 3};  // LIGHTNING1: SUB
  slots.slots[2] = {2, 0};  // SILENCE: passive, not learned
  slots.slots[3] = {3, 2};  // FIREBALL1: SUB2
  slots.slots[4] = {3, 9};  // held twice
  EXPECT_EQ(slots.GetSkillLevel(2), 0);
  EXPECT_EQ(slots.GetSkillLevel(3), 2);
  EXPECT_EQ(slots.GetSkillLevel(4), -1);
  EXPECT_EQ(slots.GetSkillLevel(0), -1);
  EXPECT_EQ(slots.FindSlot(3), 3);
  EXPECT_EQ(slots.FindSlot(8), -1);
  EXPECT_EQ(slots.CountPassiveSkills(*skills_), 1);

  cltSkillSlots one;
  one.slots[1] = {5, 1};
  EXPECT_EQ(one.GetPowerScore(0), 987);
  EXPECT_EQ(cltSkillSlots{}.GetPowerScore(3), 0);
  EXPECT_EQ(slots.GetPowerScore(1), 3 * (2 * 945) + (3 + 2 + 9) * 42);

  cltSkillSlots copy;
  copy.CopyFrom(&slots);
  EXPECT_EQ(copy.slots[4].level, 9);
  copy.CopyFrom(nullptr);
  EXPECT_EQ(copy.slots[4].level, 9);

  Holder holder;
  holder.grade = 0;
  slots.ApplySubSkills(holder, *skills_, magic_);
  ASSERT_EQ(holder.added.size(), 3u);
  EXPECT_EQ(holder.added[0].second, kMagicSub);
  EXPECT_EQ(holder.added[0].first.magicKind, 5);
  EXPECT_EQ(holder.added[0].first.skillLevel, 3);
  EXPECT_EQ(holder.added[0].first.value, 2 + 3);  // 25/10 + (2*15)/10
  EXPECT_EQ(holder.added[1].second, kMagicSub2);
  EXPECT_EQ(holder.added[1].first.value, 10 + 1);

  Holder typeTwo;
  typeTwo.type = 2;
  typeTwo.grade = 1;
  cltSkillSlots lightning;
  lightning.slots[0] = {1, 1};
  lightning.ApplySubSkills(typeTwo, *skills_, magic_);
  ASSERT_EQ(typeTwo.added.size(), 1u);
  EXPECT_EQ(typeTwo.added[0].first.grade, 5);
  EXPECT_EQ(typeTwo.added[0].first.skillLevel, 6);  // the PvP record's column 7
}

TEST(SubSkillValue, TruncatesEachDivision) {
  MagicAttributeRecord record;
  record.values46to49[2] = 25;
  record.values46to49[3] = 15;
  EXPECT_EQ(GetSubSkillValue(record, 1), 2);
  EXPECT_EQ(GetSubSkillValue(record, 3), 5);
  EXPECT_EQ(GetSubSkillValue(record, 0), 2);
  record.values46to49[2] = -25;
  EXPECT_EQ(GetSubSkillValue(record, 1), -2);
}

TEST(HouseEmploySkills, AddExp) {
  cltHouseEmploySkills skills;
  skills.entries[0] = {0, 0, 4};  // empty entry of the same kind
  skills.entries[1] = {3, 100, 4};
  skills.entries[2] = {2, 5, 4};
  EXPECT_FALSE(skills.AddExp(4, 0));
  EXPECT_FALSE(skills.AddExp(4, -5));
  EXPECT_EQ(skills.entries[1].experience, 100);
  EXPECT_TRUE(skills.AddExp(4, 50));
  EXPECT_EQ(skills.entries[0].experience, 0);
  EXPECT_EQ(skills.entries[1].experience, 150);
  EXPECT_EQ(skills.entries[2].experience, 5);
  EXPECT_FALSE(skills.AddExp(7, 50));
}

TEST(EightDirection, Codes) {
  struct Case {
    int x1, y1, x2, y2, code;
  };
  const Case cases[] = {{0, 0, 10, 3, 0x40},
                        {0, 0, 10, 4, 0x41},
                        {0, 0, 5, 5, 0x41},
                        {5, 5, 5, 0, 0x10},
                        {0, 0, 0, 0, 0x01},
                        {5, 5, 0, 5, 0x04},
                        {5, 5, 0, 0, 0x14},
                        {0, 5, 4, 0, 0x50},
                        {0, 0, 1, 9, 0x01},
                        {0, 0, 4, 9, 0x41},
                        {9, 0, 0, 4, 0x05},
                        {9, 0, 0, 3, 0x04},
                        {-2147483647 - 1, 0, 2147483647, 0, 0x40}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetEightDirection(c.x1, c.y1, c.x2, c.y2), c.code)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

}  // namespace
