// The per-type tables of costumes, usable items, instruments, ammunition,
// materials, scrolls and quest items (one row in, the fields out, per
// table), the house tables over their 24 sub-kinds, the link entries, the
// pack's cash file and the item nation table.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/attack/AttackTypeTables.h"
#include "game/item/ItemCodeTables.h"
#include "game/item/tests/ItemTestData.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace {

using Cells = std::map<int, std::u16string>;
using Loader = void (cltItemManager::*)(const std::string&, int);

std::u16string W(int value) { return platform::Utf8ToUtf16(std::to_string(value)); }

// One data row of `columns` cells; cells not given are empty.
std::u16string Row(int columns, const Cells& cells) {
  std::u16string line;
  for (int column = 1; column <= columns; ++column) {
    if (column > 1) line += u'\t';
    auto it = cells.find(column);
    if (it != cells.end()) line += it->second;
  }
  return line;
}

// The common columns of a row: unique, note, name key 2 ("Potion"), model,
// icon set 4, icon index 9 and grade "RARE".
Cells Common(int unique) {
  return {{1, W(unique)}, {2, u"note"}, {3, u"2"}, {4, u"MDL"}, {5, u"4"}, {6, u"9"}, {7, u"RARE"}};
}

Cells With(Cells cells, const Cells& more) {
  for (const auto& [column, text] : more) cells[column] = text;
  return cells;
}

class ItemRemainingTables : public ::testing::Test {
 protected:
  void SetUp() override {
    itemtest::LoadTexts();
    folder_ = itemtest::TempFolder("remaining");
    ItemDataServices services;
    services.root = folder_;
    services.findEffectKind = [](const char16_t* name) {
      return name != nullptr && WideEqualsNoCase(name, u"FX_GLOW") ? 12 : -1;
    };
    services.findMapByCode = [](const char* code) { return std::string(code) == "MainMap" ? 7 : 0; };
    services.parseStatusNames = [](const char16_t* text) {
      cltStatusFlags flags;
      if (std::u16string(text).find(u"POISON") != std::u16string::npos) flags.words[0] |= 0x1;
      if (std::u16string(text).find(u"FREEZE") != std::u16string::npos) flags.words[1] |= 0x4;
      return flags;
    };
    manager = itemtest::MakeManager(services);
    platform::ClearMessageBoxLog();
  }
  void TearDown() override {
    platform::ClearMessageBoxLog();
    std::filesystem::remove_all(folder_);
  }
  std::string Write(const std::string& name, int columns, const std::vector<Cells>& rows) {
    std::vector<std::u16string> lines = {u"<data>", u"heading"};
    for (const Cells& row : rows) lines.push_back(Row(columns, row));
    lines.push_back(u"<end>");
    const std::string path = folder_ + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    itemtest::WriteFile(path, itemtest::Table(lines));
    return path;
  }
  void Load(Loader loader, int type, int columns, const std::vector<Cells>& rows) {
    (manager.get()->*loader)(Write("table.ndt", columns, rows), type);
  }

  std::unique_ptr<cltItemManager> manager;
  std::string folder_;
};

struct TableCase {
  const char* table;
  Loader loader;
  int type;
  int columns;
  Cells cells;  // over the common columns of unique 500
  std::function<void(const cltItemInfo&)> check;
};

TEST_F(ItemRemainingTables, OneRowInTheFieldsOut) {
  const TableCase cases[] = {
      {"CAP",
       &cltItemManager::LoadCapInfo,
       20,
       27,
       {{8, u"-1"},
        {9, u"MAP01"},
        {10, u"1"},
        {11, u"USE_BONUSPOINT"},
        {13, u"6"},
        {14, u"3"},
        {15, u"40"},
        {16, u"1"},
        {17, u"2"},
        {18, u"4"},
        {19, u"3"},
        {20, u"0"},
        {21, u"1"},
        {22, u"5"},
        {23, u"12"},
        {24, u"2"},
        {25, u"101(2)"},
        {26, u"3"},
        {27, u"77"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.flags, 0x20u | 0x10000u | 0x2u | 0x4000u | 0x10u);
         EXPECT_EQ(i.mapCode, 1);
         EXPECT_EQ(i.useCode, UseCodeFromName(u"USE_BONUSPOINT"));
         EXPECT_EQ(i.accessoryValue3, 6);
         EXPECT_EQ(i.linkSlot, 0);
         EXPECT_EQ(i.statBonus1 * 1000 + i.statBonus2 * 100 + i.statBonus4 * 10 + i.statBonus3, 1243);
         EXPECT_EQ(i.craft.craftWork, 5u);
         EXPECT_EQ(i.craft.craftSkill, 0);
         EXPECT_EQ(i.requirement.minLevel, 12);
         EXPECT_EQ(i.requirement.requirementFlags, 0x2u);
         EXPECT_EQ(i.craftUnit, 2);
         EXPECT_EQ(i.periodHours, 72);
         EXPECT_EQ(i.helpTextKey, 77);
         EXPECT_EQ(i.categoryCode, 16);
         EXPECT_EQ(i.usableMask, 0u);
       }},
      {"DECORATION",
       &cltItemManager::LoadDecorationInfo,
       21,
       29,
       {{8, u"0"},
        {12, u"-1"},
        {18, u"5"},
        {19, u"6"},
        {20, u"7"},
        {21, u"8"},
        {22, u"1"},
        {25, u"30"},
        {28, u"1"},
        {29, u"5"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.flags, 0x4u);
         EXPECT_EQ(i.linkSlot, -1);
         EXPECT_EQ(i.equipStat1 * 1000 + i.equipStat2 * 100 + i.equipStat3 * 10 + i.equipPlainValue1, 5678);
         EXPECT_EQ(i.requirement.minLevel, 30);
         EXPECT_EQ(i.requirement.requirementFlags, 0x2u);
         EXPECT_EQ(i.periodHours, 24);
         EXPECT_EQ(i.helpTextKey, 5);
       }},
      {"DRESS",
       &cltItemManager::LoadDressInfo,
       22,
       26,
       {{8, u"MAP01"}, {19, u"0"}, {13, u"-1"}, {22, u"4"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.flags, 0x20u);
         EXPECT_EQ(i.mapCode, 1);
         EXPECT_EQ(i.requirement.minLevel, 4);
       }},
      {"NECK",
       &cltItemManager::LoadNeckInfo,
       23,
       43,
       {{15, u"11"},
        {21, u"17"},
        {22, u"15"},
        {23, u"23"},
        {24, u"24"},
        {25, u"25"},
        {26, u"1"},
        {28, u"1"},
        {31, u"9"},
        {32, u"TRUE"},
        {33, u"3"},
        {34, u"4"},
        {36, u"36"},
        {37, u"2"},
        {38, u"38"},
        {39, u"39"},
        {43, u"43"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.equipValue[0], 11);
         EXPECT_EQ(i.equipValue[6], 17);
         EXPECT_EQ(i.equipValue[14], 15);
         EXPECT_EQ(i.equipPlainValue2, 23);
         EXPECT_EQ(i.accessoryValue2, 24);
         EXPECT_EQ(i.accessoryValue1, 25);
         EXPECT_EQ(i.flags, 0x4u | 0x400u);
         EXPECT_EQ(i.tradeGroup, 9);
         EXPECT_EQ(i.requirement.requirementFlags, 0x2u);
         EXPECT_EQ(i.usableMask, 0u);
         EXPECT_EQ(i.craft.craftSkill, 20);
         EXPECT_EQ(i.craft.craftSkillLevel, 3);
         EXPECT_EQ(i.craft.craftValue2, 4u);
         EXPECT_EQ(i.equipStat3, 36);
         EXPECT_EQ(i.periodHours, 48);
         EXPECT_EQ(i.armourValue, 38);
         EXPECT_EQ(i.equipPlainValue1, 39);
         EXPECT_EQ(i.helpTextKey, 43);
       }},
      {"HEAL",
       &cltItemManager::LoadHealInfo,
       28,
       42,
       {{11, u"fx_glow"},
        {13, u"5"},
        {14, u"50"},
        {15, u"TRUE"},
        {16, u"TRUE"},
        {17, u"300"},
        {18, u"6"},
        {19, u"1"},
        {24, u"2"},
        {28, u"-1"},
        {29, u"40"},
        {30, u"7"},
        {31, u"1"},
        {34, u"POISON+FREEZE"},
        {37, u"HEALEFT_PREMIUM"},
        {40, u"5"},
        {42, u"42"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.flags, 0x1u | 0x4u);
         EXPECT_EQ(i.effectIndex, 12);
         EXPECT_EQ(i.requirement.minLevel, 5);
         EXPECT_EQ(i.requirement.maxLevel, 50);
         EXPECT_EQ(i.requirement.requirementFlags, 0x3u);
         EXPECT_EQ(i.requirement.maxStatPoints, 300);
         EXPECT_EQ(i.requirement.maxRank, 6);
         EXPECT_EQ(i.requirement.useHeroStats, 1);
         EXPECT_EQ(i.scrollFlag1, 1);
         EXPECT_EQ(i.scrollFlag5, 0);
         EXPECT_EQ(i.useValue1, 40);
         EXPECT_EQ(i.useValue2 + i.useValue3 + i.useValue4, 21);
         EXPECT_EQ(i.statusFlags.words[0], 0x1u);
         EXPECT_EQ(i.statusFlags.words[1], 0x4u);
         EXPECT_EQ(i.healEffect, 3);
         EXPECT_EQ(i.periodHours, 5);
         EXPECT_EQ(i.craft.craftSkill, 19);
         EXPECT_EQ(i.categoryCode, 5);
       }},
      {"HEAL lower case",
       &cltItemManager::LoadHealInfo,
       28,
       42,
       {{37, u"healeft_premium"}},
       [](const cltItemInfo& i) { EXPECT_EQ(i.healEffect, 0); }},
      {"BOOK",
       &cltItemManager::LoadBookInfo,
       32,
       49,
       {{13, u"0"},
        {14, u"1"},
        {15, u"250"},
        {21, u"NULL"},
        {27, u"TRUE"},
        {28, u"TRUE"},
        {29, u"0"},
        {30, u"CLS_MONK"},
        {31, u"NULL"},
        {38, u"38"},
        {39, u"5"},
        {40, u"40"},
        {41, u"MainMap"},
        {43, u"30"},
        {49, u"49"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.flags, 0x10u);
         EXPECT_EQ(i.usePercent, 100);
         EXPECT_EQ(i.usableMask, 0x40u);
         EXPECT_EQ(i.requirement.requirementFlags, 0x6u);
         EXPECT_EQ(i.skillKind, 0);
         EXPECT_EQ(i.bookValue1, 38);
         EXPECT_EQ(i.questFlag, 1);
         EXPECT_EQ(i.questBookValue, 40);
         EXPECT_EQ(i.mapIndex, 7);
         EXPECT_EQ(i.periodHours, 30);
         EXPECT_EQ(i.craft.craftSkill, 31);
         EXPECT_EQ(i.helpTextKey, 49);
       }},
      {"BOOK class switch",
       &cltItemManager::LoadBookInfo,
       32,
       49,
       {{21, u"NULL"}, {29, u"1"}, {30, u"CLS_MONK"}},
       [](const cltItemInfo& i) {
         EXPECT_NE(i.flags & 0x200u, 0u);
         EXPECT_EQ(i.usableMask, 0u);
       }},
      {"BOOK misspelt class",
       &cltItemManager::LoadBookInfo,
       32,
       49,
       {{21, u"NULL"}, {30, u"CLS_MONC"}},
       [](const cltItemInfo& i) { EXPECT_EQ(i.usableMask, ~std::uint64_t{0}); }},
      {"GUITAR",
       &cltItemManager::LoadGuitarInfo,
       25,
       37,
       {{16, u"TRUE"}, {19, u"8"}, {22, u"250"}, {25, u"NULL"}, {26, u"26"}, {27, u"27"}, {32, u"1"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.usableMask, FindClassMask(u"CLS_GUITARIST") | FindClassMask(u"CLS_BANDSMAN"));
         EXPECT_EQ(i.usableMask, 0x4200000u);
         EXPECT_EQ(i.requirement.requirementFlags, 0x2u);
         EXPECT_EQ(i.tradeGroup, 8);
         EXPECT_EQ(i.defaultItem.maxDurability, 250);
         EXPECT_EQ(i.attackType, 0);
         EXPECT_EQ(i.weaponValue1 * 100 + i.weaponValue2, 2627);
         EXPECT_EQ(i.categoryCode, 2);
         EXPECT_EQ(i.craft.craftSkill, 34);
       }},
      {"SAW",
       &cltItemManager::LoadSawInfo,
       26,
       37,
       {{21, u"TRUE"}, {22, u"TRUE"}, {28, u"90"}, {33, u"33"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.requirement.requirementFlags, 0xAu);
         EXPECT_EQ(i.usableMask, 0x8400000u);
         EXPECT_EQ(i.weaponValue1, 1);
         EXPECT_EQ(i.attackType, 122);
         EXPECT_EQ(i.defaultItem.maxDurability, 90);
         EXPECT_EQ(i.equipPlainValue2, 33);
       }},
      {"ARROW",
       &cltItemManager::LoadArrowInfo,
       16,
       26,
       {{18, u"5"}, {25, u"ignored"}, {26, u"26"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.equipStat1, 5);
         EXPECT_EQ(i.equipStat2, 5);
         EXPECT_EQ(i.usableMask, 0x413000808u);
         EXPECT_EQ(i.weaponValue1, 1);
         EXPECT_EQ(i.helpTextKey, 26);
       }},
      {"BULLET",
       &cltItemManager::LoadBulletInfo,
       17,
       26,
       {},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.usableMask, 0x800048010u);
         EXPECT_EQ(i.categoryCode, 34);
         EXPECT_EQ(i.craft.craftSkill, 16);
       }},
      {"BALL",
       &cltItemManager::LoadBallInfo,
       18,
       26,
       {},
       [](const cltItemInfo& i) { EXPECT_EQ(i.usableMask, 0x1000010020u); }},
      {"SUMMON",
       &cltItemManager::LoadSummonInfo,
       19,
       19,
       {{7, u"321"}, {8, u"LEGEND"}, {9, u"1"}, {15, u"9"}, {19, u"19"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.summonKind, 321);
         EXPECT_EQ(i.baseGrade, 4);
         EXPECT_EQ(i.flags, 0x4002u);  // the empty column 14 clears 0x4
         EXPECT_EQ(i.requirement.minLevel, 9);
         EXPECT_EQ(i.usableMask, 0x200u);
         EXPECT_EQ(i.helpTextKey, 19);
       }},
      {"MINERAL",
       &cltItemManager::LoadMineralInfo,
       29,
       17,
       {{12, u"MAKESKILL_SWORD"}, {13, u"4"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.craft.craftSkill, 1);
         EXPECT_EQ(i.craft.craftSkillLevel, 4);
       }},
      {"TREE",
       &cltItemManager::LoadTreeInfo,
       30,
       17,
       {{12, u"6"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.craft.craftSkillLevel, 0);
         EXPECT_EQ(i.craft.craftSkill, 0);
         EXPECT_EQ(i.categoryCode, 30);
       }},
      {"CLOTH",
       &cltItemManager::LoadTreeInfo,
       31,
       17,
       {{12, u"6"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.craft.craftSkillLevel, 6);
         EXPECT_EQ(i.craft.craftSkill, 32);
         EXPECT_EQ(i.categoryCode, 3);
       }},
      {"CRYSTAL",
       &cltItemManager::LoadCrystalInfo,
       36,
       18,
       {{8, u"0"}, {11, u"0"}, {12, u"0"}, {13, u"0"}},
       [](const cltItemInfo& i) { EXPECT_EQ(i.flags, 0u); }},
      {"JEM",
       &cltItemManager::LoadJemInfo,
       37,
       17,
       {{10, u"44"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.categoryCode, 31);
         EXPECT_EQ(i.summonKind, 44);
         EXPECT_NE(i.flags & 0x1u, 0u);
       }},
      {"BUILDING",
       &cltItemManager::LoadBuildingInfo,
       46,
       13,
       {{4, u"5"}, {5, u"6"}, {6, u"HIGH"}, {13, u"13"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.modelCode[0], 0);
         EXPECT_EQ(i.iconSet * 10 + i.iconIndex, 56);
         EXPECT_EQ(i.baseGrade, 1);
         EXPECT_NE(i.flags & 0x10u, 0u);
         EXPECT_EQ(i.helpTextKey, 13);
       }},
      {"FISH",
       &cltItemManager::LoadFishInfo,
       51,
       19,
       {},
       [](const cltItemInfo& i) { EXPECT_NE(i.flags & 0x800u, 0u); }},
      {"METAL",
       &cltItemManager::LoadMetalInfo,
       50,
       19,
       {},
       [](const cltItemInfo& i) { EXPECT_EQ(i.flags & 0x800u, 0u); }},
      {"SCROLL",
       &cltItemManager::LoadScrollInfo,
       33,
       32,
       {{14, u"TRUE"}, {16, u"7"}, {17, u"-1"}, {19, u"TRUE"}, {25, u"2"}, {26, u"5"}, {27, u"1"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.periodHours, 53);
         EXPECT_EQ(i.requirement.requirementFlags, 0x3u);
         EXPECT_EQ(i.requirement.useHeroStats, 1);
         EXPECT_EQ(i.scrollFlag1, 1);
         EXPECT_EQ(i.scrollFlag2, 0);
         EXPECT_EQ(i.hasPeriod, 1);
         EXPECT_EQ(i.categoryCode, 24);
       }},
      {"ACTIVESCROLL",
       &cltItemManager::LoadActiveScrollInfo,
       34,
       38,
       {{11, u"TRUE"}, {26, u"26"}, {32, u"32"}, {33, u"3"}},
       [](const cltItemInfo& i) {
         EXPECT_NE(i.flags & 0x1000u, 0u);
         EXPECT_EQ(i.useValue5, 26);
         EXPECT_EQ(i.scrollQuestValue, 32);
         EXPECT_EQ(i.durationMs, 3000);
       }},
      {"TREASUREMAP",
       &cltItemManager::LoadTreasureMapInfo,
       35,
       22,
       {{12, u"60"}, {21, u"2"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.requirement.maxLevel, 60);
         EXPECT_EQ(i.periodHours, 48);
       }},
      {"EMOTION",
       &cltItemManager::LoadEmotionInfo,
       45,
       25,
       {{10, u"10"}, {11, u"11"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.emotionValue1 * 100 + i.emotionValue2, 1011);
         EXPECT_NE(i.flags & 0x1u, 0u);
         EXPECT_EQ(i.craft.craftSkill, 24);
       }},
      {"QUEST",
       &cltItemManager::LoadQuestInfo,
       55,
       32,
       {{7, u"1"},
        {13, u"7"},
        {14, u"RARE"},
        {15, u"1"},
        {23, u"1"},
        {27, u"EVENTAREA_GROUP50"},
        {28, u"-2"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.questValue[0], 1);
         EXPECT_EQ(i.questValue[6], 7);
         EXPECT_EQ(i.baseGrade, 3);
         EXPECT_EQ(i.flags, 0x2u | 0x40u);
         EXPECT_EQ(i.eventAreaGroup, 49);
         EXPECT_EQ(i.durationMs, 0);
       }},
      {"QUEST empty area",
       &cltItemManager::LoadQuestInfo,
       55,
       32,
       {},
       [](const cltItemInfo& i) { EXPECT_EQ(i.eventAreaGroup, -1); }},
      {"EXTRA",
       &cltItemManager::LoadExtraInfo,
       58,
       22,
       {{16, u"16"}, {17, u"99"}, {18, u"18"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.useValue1, 16);
         EXPECT_EQ(i.scrollValue, 18);
       }},
      {"STAMP",
       &cltItemManager::LoadStampInfo,
       41,
       14,
       {{10, u"1"}, {11, u"3"}, {12, u"8"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.craftUnit, 3);
         EXPECT_EQ(i.requirement.minLevel, 8);
       }},
      {"KIT",
       &cltItemManager::LoadKitInfo,
       43,
       11,
       {{11, u"11"}},
       [](const cltItemInfo& i) { EXPECT_EQ(i.categoryCode * 100 + i.helpTextKey, 3211); }},
      {"KEY",
       &cltItemManager::LoadKeyInfo,
       44,
       17,
       {{13, u"13"}, {14, u"RAIDGROUP"}, {15, u"FORGOTTEN"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.keyValue, 13);
         EXPECT_EQ(i.keyGroupKind, 6);
         EXPECT_EQ(i.keyDungeon, 8);
       }},
      {"SOUL",
       &cltItemManager::LoadSoulInfo,
       47,
       13,
       {},
       [](const cltItemInfo& i) { EXPECT_NE(i.flags & 0x10u, 0u); }},
      {"CHARM",
       &cltItemManager::LoadCharmInfo,
       48,
       21,
       {{16, u"JT_MAGIC"}},
       [](const cltItemInfo& i) { EXPECT_EQ(i.requirement.jobTypeRule, 3); }},
      {"RIDE",
       &cltItemManager::LoadRideInfo,
       49,
       30,
       {{11, u"2"}, {14, u"-1"}, {26, u"26"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.rideKind, 2);
         EXPECT_EQ(i.linkSlot, -1);
         EXPECT_EQ(i.bootsRideValue, 26);
         EXPECT_EQ(i.requirement.requirementFlags, 2u);
       }},
      {"TITLE",
       &cltItemManager::LoadTitleInfo,
       53,
       20,
       {{10, u"12"}, {12, u"31"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.useSubCode, 12);
         EXPECT_EQ(i.craft.craftSkill, 31);
       }},
      {"TITLE no number",
       &cltItemManager::LoadTitleInfo,
       53,
       20,
       {{10, u"x12"}},
       [](const cltItemInfo& i) { EXPECT_EQ(i.useSubCode, 0); }},
      {"ETC",
       &cltItemManager::LoadEtcInfo,
       54,
       23,
       {{8, u"1"}, {12, u"MAKESKILL_FISH"}, {15, u"300"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.flags & 0x4002u, 0x2u);
         EXPECT_EQ(i.craft.craftSkill, 29);
         EXPECT_EQ(i.usePercent, 100);
       }},
      {"ART",
       &cltItemManager::LoadArtInfo,
       56,
       13,
       {{9, u"9"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.artValue, 9);
         EXPECT_EQ(i.craftUnit, 1);
         EXPECT_EQ(i.categoryCode, 23);
       }},
      {"SPECIAL",
       &cltItemManager::LoadSpecialInfo,
       57,
       13,
       {{9, u"9"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.specialValue, 9);
         EXPECT_EQ(i.categoryCode, 4);
       }},
      {"ENERGY",
       &cltItemManager::LoadEnergyInfo,
       59,
       21,
       {{11, u"28"}, {16, u"16"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.craft.craftSkill, 28);
         EXPECT_EQ(i.etcValue, 16);
       }},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.table);
    manager = itemtest::MakeManager(manager->GetServices());
    Load(c.loader, c.type, c.columns, {With(Common(500), c.cells)});
    const cltItemInfo* info = manager->GetItemInfo(500);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->typeIndex, c.type);
    EXPECT_EQ(std::u16string(info->name), u"Potion");
    c.check(*info);
  }
  EXPECT_TRUE(platform::MessageBoxLog().empty());
}

TEST_F(ItemRemainingTables, SpecialUniquesGetTheirCategory) {
  const struct {
    Loader loader;
    int type;
    int columns;
    int unique;
    int category;
  } cases[] = {{&cltItemManager::LoadJemInfo, 37, 17, 12524, 36},
               {&cltItemManager::LoadScrollInfo, 33, 32, 29220, 37},
               {&cltItemManager::LoadQuestInfo, 55, 32, 24769, 35}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unique);
    Load(c.loader, c.type, c.columns, {Common(c.unique), Common(c.unique + 1)});
    EXPECT_EQ(manager->GetItemInfo(c.unique)->categoryCode, c.category);
    EXPECT_NE(manager->GetItemInfo(c.unique + 1)->categoryCode, c.category);
  }
}

TEST_F(ItemRemainingTables, AnUnknownBookSkillIsShownAndTheRowKept) {
  Load(&cltItemManager::LoadBookInfo, 32, 49, {With(Common(600), {{21, u"SKILL_NOSUCH"}})});
  ASSERT_NE(manager->GetItemInfo(600), nullptr);
  EXPECT_EQ(manager->GetItemInfo(600)->skillKind, 0);
  const auto boxes = platform::MessageBoxLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, u"Fd3df");
  EXPECT_EQ(boxes[0].text, u"FDf3:SKILL_NOSUCH");
}

TEST_F(ItemRemainingTables, LinkEntriesRunOutButRowsStillLoad) {
  // 127 entries taken by dresses, then a cap row with -1, a cap row with 0
  // (the last entry) and one more cap row and one ride row.
  std::vector<Cells> dresses;
  for (int i = 0; i < 127; ++i) dresses.push_back(With(Common(1000 + i), {{13, W(i % 32)}}));
  Load(&cltItemManager::LoadDressInfo, 22, 26, dresses);
  Load(&cltItemManager::LoadCapInfo, 20, 27,
       {With(Common(2000), {{14, u"-1"}}), With(Common(2001), {{14, u"0"}, {15, u"5"}}),
        With(Common(2002), {{14, u"1"}})});
  Load(&cltItemManager::LoadRideInfo, 49, 30, {With(Common(2003), {{14, u"2"}})});
  EXPECT_EQ(manager->GetItemInfo(1126)->linkSlot, 126);
  EXPECT_EQ(manager->GetItemInfo(2000)->linkSlot, -1);
  EXPECT_EQ(manager->GetItemInfo(2001)->linkSlot, 127);
  EXPECT_EQ(manager->GetLinkValue(2001), 5);
  EXPECT_EQ(manager->GetItemInfo(2002)->linkSlot, -1);
  ASSERT_NE(manager->GetItemInfo(2003), nullptr);
  EXPECT_EQ(manager->GetItemInfo(2003)->linkSlot, -1);
}

TEST_F(ItemRemainingTables, ThePackCashFileRefillsAndMarksItsRows) {
  const std::string data = folder_ + "/Item/Data/";
  Write("Item/Data/ItemTypePack.ndt", 21, {With(Common(700), {{20, u"1"}}), With(Common(701), {{20, u"2"}})});
  Write("Item/Data/ItemTypePackCash.ndt", 21, {With(Common(701), {{20, u"9"}}), With(Common(702), {})});
  manager->LoadPackInfo(data + "ItemTypePack.ndt", 42);
  EXPECT_EQ(manager->GetItemCount(), 3);
  EXPECT_EQ(manager->GetItemInfo(700)->flags & 0x8000u, 0u);
  EXPECT_EQ(manager->GetItemInfo(701)->miscValue1, 9);
  EXPECT_NE(manager->GetItemInfo(701)->flags & 0x8000u, 0u);
  EXPECT_NE(manager->GetItemInfo(702)->flags & 0x8000u, 0u);
  EXPECT_EQ(manager->GetItemInfo(702)->requirement.useHeroStats, 1);

  // Without the ordinary file the cash file is not read either.
  manager = itemtest::MakeManager(manager->GetServices());
  manager->LoadPackInfo(data + "NoSuchPack.ndt", 42);
  EXPECT_EQ(manager->GetItemCount(), 0);
}

// A house row: unique, variant, the name key 2 and the flag columns.
Cells HouseRow(int unique, int variant, const Cells& more = {}) {
  Cells cells = {{1, W(unique)}, {2, u"note"}, {3, W(variant)}, {4, u"4"},      {5, u"2"},   {6, u"HMDL"},
                 {7, u"7"},      {8, u"8"},    {9, u"9"},       {10, u"MAP01"}, {11, u"0"},  {12, u"0"},
                 {13, u"0"},     {14, u"0"},   {15, u"15"},     {16, u"16"},    {17, u"17"}, {18, u"18"},
                 {19, u"2"},     {20, u"20"},  {21, u"NULL"},   {22, u"22"}};
  for (int column = 23; column <= 33; ++column) cells[column] = W(column);
  cells[34] = u"2";
  cells[35] = u"-3";
  cells[36] = u"0";
  cells[37] = u"1";
  cells[38] = u"38";
  return With(cells, more);
}

TEST_F(ItemRemainingTables, TheHouseTablesOverTheirSubKinds) {
  int count = 0;
  const cltItemTableEntry* list = cltItemManager::GetItemTableList(&count);
  ASSERT_EQ(count, 87);
  int houses = 0;
  for (int step = 0; step < count; ++step) {
    const cltItemTableEntry& entry = list[step];
    if (entry.subKind == 0) continue;
    ++houses;
    SCOPED_TRACE(entry.subKind);
    EXPECT_EQ(step, 61 + entry.subKind);
    const int unique = 3000 + entry.subKind;
    // The unique's own entry names its latest registration: variant 0 last.
    const std::string path = Write("house.ndt", 38, {HouseRow(unique, 19), HouseRow(unique, 0)});
    manager->LoadHouseItemInfo(path, entry.craftSkill, entry.type, entry.subKind, entry.setsFlag1);
    for (int variant : {0, 19}) {
      const cltItemInfo* info = manager->GetItemInfo(unique, variant);
      ASSERT_NE(info, nullptr);
      EXPECT_EQ(info->typeIndex, entry.type);
      EXPECT_EQ(info->subtypeNumber, entry.subKind);
      EXPECT_EQ(info->defaultItem.variant, variant);
      EXPECT_EQ(info->flags, entry.subKind == 23 ? 0x21u : 0x20u);
      EXPECT_EQ(info->craft.craftSkill, entry.craftSkill);
      EXPECT_EQ(info->craftUnit, 1);
      EXPECT_EQ(info->categoryCode, 28);
      EXPECT_EQ(info->baseGrade, 0);
      EXPECT_EQ(info->mapCode, 1);
      EXPECT_EQ(info->tradeGroup, 7);
      EXPECT_EQ(info->iconSet * 10 + info->iconIndex, 89);
      EXPECT_EQ(info->craft.craftWork, 15u);
      EXPECT_EQ(info->craft.craftSkillLevel, 17);
      EXPECT_EQ(info->craft.craftValue2, 18u);
      EXPECT_EQ(info->periodHours, 48);
      EXPECT_EQ(info->defaultItem.maxDurability, 20);
      EXPECT_EQ(info->helpTextKey, 22);
      EXPECT_EQ(info->houseValue[0], 16);
      EXPECT_EQ(info->houseValue[1], 4);
      EXPECT_EQ(info->houseValue[2], 23);
      EXPECT_EQ(info->houseValue[12], 33);
      EXPECT_EQ(info->houseValue[13], 38);
      EXPECT_EQ(
          info->houseFlag[0] * 1000 + info->houseFlag[1] * 100 + info->houseFlag[2] * 10 + info->houseFlag[3],
          1001);
    }
  }
  EXPECT_EQ(houses, 24);
}

TEST_F(ItemRemainingTables, HouseRowsOutsideTheirRangesAreLoggedAndSkipped) {
  const std::string path = Write("house.ndt", 38,
                                 {HouseRow(4000, 20), HouseRow(4001, -1), HouseRow(30000, 0),
                                  HouseRow(4002, 3, {{11, u"1"}}), HouseRow(4002, 3, {{14, u"1"}})});
  manager->LoadHouseItemInfo(path, 100, 60, 1, false);
  EXPECT_EQ(manager->GetItemCount(), 1);
  EXPECT_EQ(manager->GetItemInfo(4000, 0), nullptr);
  // The later row of the same unique and variant refills the record.
  EXPECT_EQ(manager->GetItemInfo(4002, 3)->flags, 0x420u);
  const auto log = itemtest::ErrorLog(*manager);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_NE(log[0].find(u"variant 20 is outside 0..19"), std::u16string::npos);
  EXPECT_NE(log[1].find(u"variant -1 is outside 0..19"), std::u16string::npos);
  EXPECT_NE(log[2].find(u"item unique 30000"), std::u16string::npos);
}

TEST_F(ItemRemainingTables, TheNationTableSwitchesRegisteredKinds) {
  Load(&cltItemManager::LoadKitInfo, 43, 11,
       {With(Common(800), {{8, u"1"}, {9, u"1"}}), With(Common(801), {{8, u"1"}, {9, u"1"}}),
        With(Common(802), {{8, u"0"}, {9, u"1"}})});
  manager->GetItemInfo(800)->craft.craftWork = 5;
  manager->GetItemInfo(801)->craft.craftWork = 5;
  const struct {
    int unique;
    Cells cells;
    std::uint32_t flags;
    std::uint32_t craftWork;
  } cases[] = {
      {800, {{3, u"-1"}, {4, u"-1"}, {5, u"-1"}, {6, u"-1"}, {7, u"-1"}}, 0x4006u, 5},
      {801, {{3, u"-1"}, {4, u"0"}, {5, u"0"}, {6, u"2"}, {7, u"0"}}, 0x12u, 0},
      {802, {{3, u"1"}, {4, u"1"}, {5, u"-1"}, {6, u"-1"}, {7, u"9"}}, 0x4006u, 9},
  };
  std::vector<Cells> rows;
  for (const auto& c : cases) rows.push_back(With({{1, W(c.unique)}, {2, u"note"}}, c.cells));
  rows.push_back({{1, u"803"}, {3, u"1"}});  // no record: skipped
  std::filesystem::create_directories(folder_ + "/LANG/ENG/Item");
  Write("LANG/ENG/Item/ItemNationInfo_ENG.ndt", 7, rows);
  manager->LoadItemNationInfo();
  EXPECT_EQ(manager->GetItemCount(), 3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unique);
    EXPECT_EQ(manager->GetItemInfo(c.unique)->flags, c.flags);
    EXPECT_EQ(manager->GetItemInfo(c.unique)->craft.craftWork, c.craftWork);
  }
}

TEST_F(ItemRemainingTables, NameTables) {
  EXPECT_EQ(EventAreaGroupFromName(u"EVENTAREA_GROUP1"), 0);
  EXPECT_EQ(EventAreaGroupFromName(u"EVENTAREA_GROUP50"), 49);
  for (const char16_t* bad : {u"EVENTAREA_GROUP51", u"EVENTAREA_GROUP0", u"EVENTAREA_GROUP05",
                              u"eventarea_group1", u"EVENTAREA_GROUP", u"", u"NULL"}) {
    EXPECT_EQ(EventAreaGroupFromName(bad), -1) << platform::Utf16ToUtf8(bad);
  }
  EXPECT_EQ(KeyGroupKindFromName(u"SOLO"), 1);
  EXPECT_EQ(KeyGroupKindFromName(u"raidgroup"), 0);
  EXPECT_EQ(KeyDungeonFromName(u"JINTOMB"), 1);
  EXPECT_EQ(KeyDungeonFromName(u"TEST"), 9);
  EXPECT_EQ(KeyDungeonFromName(u"TESTS"), 0);
  EXPECT_EQ(HealEffectFromName(u"HEALEFT_UNFREEZE"), 2);
  EXPECT_EQ(CraftSkillFromName(u"MAKESKILL_HOUSESOFUM"), 101);
  EXPECT_EQ(CraftSkillFromName(u"NULL"), 0);
  EXPECT_EQ(LeadingNumber(u" 42abc"), 42);
  EXPECT_EQ(LeadingNumber(u"99999999999"), 2147483647);
  EXPECT_EQ(LeadingNumber(u"-7"), -7);
}

}  // namespace
