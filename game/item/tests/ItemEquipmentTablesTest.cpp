// The tables of staves, guns, cannons, machines, armour, helmets, gloves,
// trousers, shields, orbs, boots, rings, earrings and bracelets: one row of
// every table with a distinct value in every column, each column's field
// checked at its position; then the rules of the class masks, flags, map
// codes and job types.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "game/attack/AttackTypeTables.h"
#include "game/item/tests/ItemTestData.h"
#include "game/skill/cltSkillManager.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace {

using Cells = std::map<int, std::u16string>;
using Loader = void (cltItemManager::*)(const std::string&, int);
using Expect = std::function<void(const cltItemInfo&, int column)>;

// A cell of a number column holds 1000 + its column number.
std::u16string Number(int column) { return platform::Utf8ToUtf16(std::to_string(1000 + column)); }

struct Column {
  int column;
  const char16_t* cell;  // null: the column's number
  Expect expect;
};

Column Field(int column, std::int32_t cltItemInfo::*field) {
  return {column, nullptr, [field](const cltItemInfo& i, int c) { EXPECT_EQ(i.*field, 1000 + c) << c; }};
}
Column Require(int column, std::int32_t cltItemRequirement::*field) {
  return {column, nullptr,
          [field](const cltItemInfo& i, int c) { EXPECT_EQ(i.requirement.*field, 1000 + c) << c; }};
}
Column EquipValue(int column, int number) {
  return {column, nullptr,
          [number](const cltItemInfo& i, int c) { EXPECT_EQ(i.equipValue[number - 1], 1000 + c) << c; }};
}
Column CraftWork(int column) {
  return {column, nullptr, [](const cltItemInfo& i, int c) { EXPECT_EQ(i.craft.craftWork, 1000u + c) << c; }};
}
Column CraftLevel(int column) {
  return {column, nullptr,
          [](const cltItemInfo& i, int c) { EXPECT_EQ(i.craft.craftSkillLevel, 1000 + c) << c; }};
}
Column CraftValue2(int column) {
  return {column, nullptr,
          [](const cltItemInfo& i, int c) { EXPECT_EQ(i.craft.craftValue2, 1000u + c) << c; }};
}
Column CraftUnit(int column) { return Field(column, &cltItemInfo::craftUnit); }
Column TradeGroup(int column) { return Field(column, &cltItemInfo::tradeGroup); }
Column Help(int column) { return Field(column, &cltItemInfo::helpTextKey); }
Column Durability(int column) {
  return {column, nullptr, [](const cltItemInfo& i, int c) {
            EXPECT_EQ(i.defaultItem.durability, 1000 + c) << c;
            EXPECT_EQ(i.defaultItem.maxDurability, 1000 + c) << c;
          }};
}
Column PeriodDays(int column) {
  return {column, nullptr,
          [](const cltItemInfo& i, int c) { EXPECT_EQ(i.periodHours, (1000 + c) * 24) << c; }};
}
Column Materials(int column) {
  return {column, u"5(1)+6(2)",
          [](const cltItemInfo& i, int) { EXPECT_EQ(std::u16string(i.GetMaterialsText()), u"5(1)+6(2)"); }};
}
Column MapCode(int column) {
  return {column, u"MAP01", [](const cltItemInfo& i, int) { EXPECT_EQ(i.mapCode, 1); }};
}
Column JobType(int column) {
  return {column, u"JT_MAGIC", [](const cltItemInfo& i, int) { EXPECT_EQ(i.requirement.jobTypeRule, 3); }};
}
Column AttackType(int column) {
  return {column, u"ATTACKTYPE_STAFF",
          [](const cltItemInfo& i, int) { EXPECT_EQ(i.attackType, FindAttackType(u"ATTACKTYPE_STAFF")); }};
}
Column Unused(int column, const char16_t* cell = u"999") {
  return {column, cell, [](const cltItemInfo&, int) {}};
}
// A stat-bonus block: four columns from `first` in the order 1, 2, 4, 3.
std::vector<Column> StatBonuses(int first) {
  return {Field(first, &cltItemInfo::statBonus1), Field(first + 1, &cltItemInfo::statBonus2),
          Field(first + 2, &cltItemInfo::statBonus4), Field(first + 3, &cltItemInfo::statBonus3)};
}
// The granted magic: a skill name and the columns a, b, c.
std::vector<Column> Magic(int first, int magicKind) {
  return {{first, u"FIREBALL1",
           [magicKind](const cltItemInfo& i, int c) {
             EXPECT_EQ(i.grantedMagic[0], magicKind) << c;
             EXPECT_EQ(i.grantedMagic[1], 1000 + c + 1) << c;
             EXPECT_EQ(i.grantedMagic[2], 1000 + c + 2) << c;
             EXPECT_EQ(i.grantedMagic[3], 1000 + c + 3) << c;
             EXPECT_EQ(i.grantedMagic[4], 100) << c;
           }},
          Unused(first + 1, nullptr),
          Unused(first + 2, nullptr),
          Unused(first + 3, nullptr)};
}

struct Table {
  const char* name;
  int type;
  int columns;
  Loader loader;
  int categoryCode;
  int craftSkill;
  bool armourGap;
  std::vector<int> flagColumns;    // the columns of the flag word, set to 1 (or 0)
  std::uint32_t flagsSet;          // the flag word with every flag cell 1
  std::uint32_t flagsClear;        // ... and 0
  std::uint32_t requirementFlags;  // with the "TRUE" cells given
  std::uint64_t usableMask;
  std::vector<Column> cells;
};

std::uint64_t Mask(std::initializer_list<const char16_t*> classes) {
  std::uint64_t mask = 0;
  for (const char16_t* code : classes) mask |= FindClassMask(code);
  return mask;
}

template <typename... Blocks>
std::vector<Column> Join(Blocks... blocks) {
  std::vector<Column> all;
  (all.insert(all.end(), blocks.begin(), blocks.end()), ...);
  return all;
}

using I = cltItemInfo;
using R = cltItemRequirement;
constexpr std::uint32_t kAll = 0x2 | 0x4000 | 0x4 | 0x10 | 0x400;

std::vector<Table> Tables(int fireball) {
  const auto armour = [](int c) {  // ARMOR, GLOVE and PANTS from column 9
    return Join(std::vector<Column>{MapCode(c)}, StatBonuses(c + 2),
                std::vector<Column>{
                    CraftWork(c + 9), Require(c + 10, &R::minLevel), TradeGroup(c + 11), CraftLevel(c + 12),
                    CraftValue2(c + 13), Field(c + 14, &I::equipStat3), JobType(c + 15), PeriodDays(c + 16),
                    Durability(c + 17), Field(c + 18, &I::equipPlainValue1), CraftUnit(c + 19),
                    Field(c + 20, &I::armourValue), Materials(c + 21), Unused(c + 22, u"x"), Help(c + 23)});
  };
  const auto offHand =
      Join(StatBonuses(9),
           std::vector<Column>{CraftWork(16), Require(17, &R::minLevel), TradeGroup(18), CraftLevel(19),
                               CraftValue2(20), Field(21, &I::equipStat3), PeriodDays(22), Durability(23),
                               Field(24, &I::equipPlainValue1), CraftUnit(25), Field(26, &I::armourValue),
                               Materials(27), Unused(28, u"x"), Help(29)});
  const auto jewel = Join(std::vector<Column>{Field(9, &I::accessoryValue3)}, StatBonuses(10),
                          std::vector<Column>{Field(14, &I::equipStat1),
                                              Field(15, &I::equipStat2),
                                              EquipValue(16, 15),
                                              Field(17, &I::equipPlainValue2),
                                              Field(18, &I::accessoryValue2),
                                              Field(19, &I::accessoryValue1),
                                              CraftWork(23),
                                              Require(24, &R::minLevel),
                                              TradeGroup(25),
                                              CraftLevel(26),
                                              CraftValue2(27),
                                              Durability(28),
                                              Field(29, &I::equipStat3),
                                              JobType(30),
                                              PeriodDays(31),
                                              Field(32, &I::armourValue),
                                              Field(33, &I::equipPlainValue1),
                                              CraftUnit(34),
                                              Materials(35),
                                              Help(36)});
  const auto gunTail = [](int c) {  // GUN and CANNON from the craft work on
    return std::vector<Column>{CraftWork(c),
                               Require(c + 1, &R::minLevel),
                               TradeGroup(c + 2),
                               CraftLevel(c + 3),
                               CraftValue2(c + 4),
                               Durability(c + 5),
                               Field(c + 6, &I::equipStat1),
                               Field(c + 7, &I::equipStat2),
                               AttackType(c + 8),
                               Field(c + 9, &I::weaponValue1),
                               Field(c + 10, &I::weaponValue2),
                               PeriodDays(c + 11),
                               Field(c + 12, &I::equipPlainValue1),
                               CraftUnit(c + 13),
                               Materials(c + 14),
                               Unused(c + 15, u"x"),
                               Help(c + 16)};
  };
  std::vector<Column> sevenValues;
  for (int n = 8; n <= 14; ++n) sevenValues.push_back(EquipValue(5 + n, n));
  return {
      {"staff",
       6,
       45,
       &cltItemManager::LoadStaffInfo,
       18,
       7,
       false,
       {8, 25, 26, 27},
       kAll,
       0,
       0x8,
       Mask({u"CLS_MONK", u"CLS_RAINMAKER"}),
       Join(std::vector<Column>{Unused(9, u""), Unused(10, u"TRUE"), Unused(11, u"true"), Unused(12, u""),
                                Unused(13, u""), Unused(14, u""), Unused(15, u"TRUE")},
            StatBonuses(16), std::vector<Column>{Field(20, &I::equipStat3)}, Magic(21, fireball),
            std::vector<Column>{
                Unused(28, u"FALSE"), Unused(29, u"TRUE"), CraftWork(30), Require(31, &R::minLevel),
                TradeGroup(32), CraftLevel(33), CraftValue2(34), Durability(35), Field(36, &I::equipStat1),
                Field(37, &I::equipStat2), AttackType(38), Field(39, &I::weaponValue1), PeriodDays(40),
                Field(41, &I::equipPlainValue1), CraftUnit(42), Materials(43), Unused(44, u"x"), Help(45)})},
      {"gun",
       5,
       44,
       &cltItemManager::LoadGunInfo,
       15,
       5,
       false,
       {8, 24, 25, 26},
       kAll,
       0,
       0,
       Mask({u"CLS_GUNNER", u"CLS_INVENTOR", u"CLS_JANISSARY", u"CLS_HEROGUN"}),
       Join(StatBonuses(9), sevenValues, Magic(20, fireball), std::vector<Column>{Unused(27, u"")},
            gunTail(28))},
      {"cannon",
       7,
       40,
       &cltItemManager::LoadCannonInfo,
       15,
       6,
       false,
       {8, 20, 21, 22},
       kAll,
       0,
       0,
       Mask({u"CLS_ARTLY", u"CLS_BIGARTLY", u"CLS_HEROCAN"}),
       Join(StatBonuses(9), sevenValues, std::vector<Column>{Unused(23, u"")}, gunTail(24))},
      {"mech",
       8,
       28,
       &cltItemManager::LoadMechInfo,
       15,
       21,
       false,
       {9, 10, 11},
       0x2 | 0x4000 | 0x4 | 0x10,
       0,
       0,
       Mask({u"CLS_INVENTOR"}),
       Join(std::vector<Column>{Field(8, &I::summonKind),
                                CraftWork(12),
                                Require(13, &R::minLevel),
                                {14, u"JT_RANGE",
                                 [](const I& i, int) { EXPECT_EQ(i.requirement.jobTypeRule, 2); }},
                                Field(15, &I::equipStat1),
                                Field(16, &I::equipStat2),
                                Field(17, &I::miscValue2)},
            Magic(18, fireball),
            std::vector<Column>{
                {22, u"FIREBALL1", [](const I& i, int) { EXPECT_GT(i.requirement.reqSkill, 0); }},
                Require(23, &R::reqSkillLevel),
                CraftLevel(24),
                CraftUnit(25),
                Materials(26),
                Unused(27, u"x"),
                Help(28)})},
      {"armor",
       10,
       32,
       &cltItemManager::LoadArmorInfo,
       3,
       9,
       true,
       {10, 15, 16, 17},
       kAll | 0x20,
       0x20,
       0,
       0,
       armour(9)},
      {"glove",
       11,
       32,
       &cltItemManager::LoadGloveInfo,
       13,
       11,
       true,
       {10, 15, 16, 17},
       kAll | 0x20,
       0x20,
       0,
       0,
       armour(9)},
      {"pants",
       12,
       32,
       &cltItemManager::LoadPantsInfo,
       13,
       10,
       true,
       {10, 15, 16, 17},
       kAll | 0x20,
       0x20,
       0,
       0,
       armour(9)},
      {"helmet",
       9,
       34,
       &cltItemManager::LoadHelmetInfo,
       6,
       8,
       true,
       {9, 11, 16, 17, 18},
       kAll | 0x20,
       0,
       0,
       0,
       Join(std::vector<Column>{MapCode(10)}, StatBonuses(12),
            std::vector<Column>{Field(19, &I::helmetValue), CraftWork(20), Require(21, &R::minLevel),
                                TradeGroup(22), CraftLevel(23), CraftValue2(24), Field(25, &I::equipStat3),
                                JobType(26), PeriodDays(27), Durability(28), Field(29, &I::equipPlainValue1),
                                CraftUnit(30), Field(31, &I::armourValue), Materials(32), Unused(33, u"x"),
                                Help(34)})},
      {"shield",
       14,
       29,
       &cltItemManager::LoadShieldInfo,
       25,
       13,
       false,
       {8, 13, 14, 15},
       kAll,
       0,
       0,
       Mask({u"CLS_FENCER", u"CLS_DAME", u"CLS_SPARTAN", u"CLS_HEROSWD"}),
       offHand},
      {"orb",
       15,
       29,
       &cltItemManager::LoadOrbInfo,
       31,
       14,
       false,
       {8, 13, 14, 15},
       kAll,
       0,
       0,
       Mask({u"CLS_MONK", u"CLS_MIKO", u"CLS_WITCH", u"CLS_RAINMAKER", u"CLS_PRINCESS", u"CLS_ORACLE",
             u"CLS_HEROSTF"}),
       offHand},
      {"boots",
       13,
       33,
       &cltItemManager::LoadBootsInfo,
       13,
       12,
       true,
       {10, 15, 16, 17},
       kAll | 0x20,
       0x20,
       0,
       0,
       Join(std::vector<Column>{MapCode(9)}, StatBonuses(11),
            std::vector<Column>{CraftWork(18), Require(19, &R::minLevel), TradeGroup(20), CraftLevel(21),
                                CraftValue2(22), Field(23, &I::equipStat3), JobType(24),
                                Field(25, &I::bootsRideValue), PeriodDays(26), Durability(27),
                                Field(28, &I::equipPlainValue1), CraftUnit(29), Field(30, &I::armourValue),
                                Materials(31), Unused(32, u"x"), Help(33)})},
      {"ring",
       24,
       40,
       &cltItemManager::LoadRingInfo,
       23,
       20,
       false,
       {8, 23, 24, 25},
       kAll,
       0,
       0x2,
       0,
       Join(StatBonuses(9), std::vector<Column>{Field(13, &I::equipStat1),
                                                Field(14, &I::equipStat2),
                                                EquipValue(15, 1),
                                                EquipValue(16, 2),
                                                EquipValue(17, 3),
                                                EquipValue(18, 4),
                                                EquipValue(19, 5),
                                                EquipValue(20, 6),
                                                EquipValue(21, 7),
                                                EquipValue(22, 15),
                                                CraftWork(26),
                                                Require(27, &R::minLevel),
                                                TradeGroup(28),
                                                Unused(29, u"TRUE"),
                                                CraftLevel(30),
                                                CraftValue2(31),
                                                Unused(32),
                                                Field(33, &I::equipStat3),
                                                PeriodDays(34),
                                                Field(35, &I::armourValue),
                                                Field(36, &I::equipPlainValue1),
                                                CraftUnit(37),
                                                Materials(38),
                                                Unused(39, u"x"),
                                                Help(40)})},
      {"earring",
       65,
       36,
       &cltItemManager::LoadEarRingInfo,
       23,
       20,
       false,
       {8, 20, 21, 22},
       kAll,
       0,
       0x4,
       0,
       jewel},
      {"bracelet",
       66,
       36,
       &cltItemManager::LoadBraceletInfo,
       23,
       20,
       false,
       {8, 20, 21, 22},
       kAll,
       0,
       0x4,
       0,
       jewel},
  };
}

class ItemEquipmentTables : public ::testing::Test {
 protected:
  void SetUp() override {
    itemtest::LoadTexts();
    fireball_ = skills_.GetMagicKindByCode(u"FIREBALL1");
    ASSERT_GT(fireball_, 0);
    folder_ = itemtest::TempFolder("equipment");
    platform::ClearMessageBoxLog();
  }
  void TearDown() override {
    platform::ClearMessageBoxLog();
    std::filesystem::remove_all(folder_);
  }
  // Loads one row: the common columns, every listed cell, 1 or 0 in the
  // flag columns and the column's number in every other cell.
  const cltItemInfo* LoadRow(const Table& t, int unique, const char16_t* flagCell, const Cells& extra = {}) {
    ItemDataServices services;
    services.skills = &skills_;
    manager = itemtest::MakeManager(services);
    Cells cells = {{1, platform::Utf8ToUtf16(std::to_string(unique))}, {2, u"note"}, {3, u"1"}, {4, u"MDL"}};
    const int first = t.armourGap ? 6 : 5;  // the armour tables have an unused column 5
    if (t.armourGap) cells[5] = u"gap";
    cells[first] = u"3";
    cells[first + 1] = u"17";
    cells[first + 2] = u"LEGEND";
    for (const Column& c : t.cells)
      cells[c.column] = c.cell != nullptr ? std::u16string(c.cell) : Number(c.column);
    for (int c : t.flagColumns) cells[c] = flagCell;
    for (const auto& [column, cell] : extra) cells[column] = cell;
    std::u16string row;
    for (int column = 1; column <= t.columns; ++column) {
      if (column > 1) row += u'\t';
      auto it = cells.find(column);
      row += it != cells.end() ? it->second : Number(column);
    }
    const std::string path = folder_ + "/" + t.name + ".ndt";
    itemtest::WriteFile(path, itemtest::Table({u"<DATA>", u"heading", row, u"<END>"}));
    (manager.get()->*t.loader)(path, t.type);
    return manager->GetItemInfo(unique);
  }

  cltSkillManager skills_{cltSkillManager::Services{}};
  std::unique_ptr<cltItemManager> manager;
  std::string folder_;
  int fireball_ = 0;
};

TEST_F(ItemEquipmentTables, EveryColumnOfEveryTable) {
  for (const Table& t : Tables(fireball_)) {
    SCOPED_TRACE(t.name);
    const cltItemInfo* info = LoadRow(t, 700 + t.type, u"1");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(manager->GetItemCount(), 1);
    EXPECT_EQ(info->typeIndex, t.type);
    EXPECT_EQ(std::u16string(info->modelCode), u"MDL");
    EXPECT_EQ(info->iconSet, 3);
    EXPECT_EQ(info->iconIndex, 17);
    EXPECT_EQ(info->baseGrade, 4);
    EXPECT_EQ(info->categoryCode, t.categoryCode);
    EXPECT_EQ(info->craft.craftSkill, t.craftSkill);
    EXPECT_EQ(info->requirement.allowGroupA, 1);
    EXPECT_EQ(info->requirement.allowGroupB, 1);
    EXPECT_EQ(info->requirement.requirementFlags, t.requirementFlags);
    EXPECT_EQ(info->usableMask, t.usableMask);
    EXPECT_EQ(info->flags, t.flagsSet);
    for (const Column& c : t.cells) c.expect(*info, c.column);
    EXPECT_TRUE(itemtest::ErrorLog(*manager).empty());
    EXPECT_TRUE(platform::MessageBoxLog().empty());

    const cltItemInfo* cleared = LoadRow(t, 700 + t.type, u"0");
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(cleared->flags, t.flagsClear);
  }
}

TEST_F(ItemEquipmentTables, ClassMasksFlagsMapCodesAndJobTypes) {
  const std::vector<Table> tables = Tables(fireball_);
  const auto table = [&](const char* name) -> const Table& {
    for (const Table& t : tables) {
      if (std::string(t.name) == name) return t;
    }
    throw std::logic_error(name);
  };
  // The hero column makes the hero class the only one, whatever the class columns hold.
  const cltItemInfo* staff = LoadRow(table("staff"), 800, u"1", {{28, u"TRUE"}, {9, u"TRUE"}, {10, u"TRUE"}});
  EXPECT_EQ(staff->usableMask, Mask({u"CLS_HEROSTF"}));
  EXPECT_EQ(staff->requirement.requirementFlags, 0x2u | 0x8u);
  const cltItemInfo* gun = LoadRow(table("gun"), 801, u"1", {{27, u"TRUE"}});
  EXPECT_EQ(gun->usableMask, Mask({u"CLS_HEROGUN"}));
  // A machine always gets the inventor's class; lower-case job names give 0.
  const cltItemInfo* mech = LoadRow(table("mech"), 802, u"1", {{14, u"jt_range"}, {22, u"NO_SUCH_SKILL"}});
  EXPECT_EQ(mech->usableMask, Mask({u"CLS_INVENTOR"}));
  EXPECT_EQ(mech->requirement.jobTypeRule, 0);
  EXPECT_EQ(mech->requirement.reqSkill, 0);
  EXPECT_EQ(mech->requirement.reqSkillLevel, 1023);
  // Helmets: -1 in column 9 sets 0x20 and 0x10000, 1 only 0x20, 0 neither.
  const struct {
    const char16_t* cell;
    std::uint32_t bits;
  } helmets[] = {{u"-1", 0x20 | 0x10000}, {u"1", 0x20}, {u"0", 0}};
  for (const auto& h : helmets) {
    const cltItemInfo* helmet = LoadRow(table("helmet"), 803, u"0", {{9, h.cell}});
    EXPECT_EQ(helmet->flags & (0x20u | 0x10000u), h.bits) << platform::Utf16ToUtf8(h.cell);
  }
  // Map codes: only "MAP01" gives 1.
  for (const char16_t* code : {u"MAP02", u"map01", u"NULL", u""}) {
    EXPECT_EQ(LoadRow(table("armor"), 804, u"1", {{9, code}})->mapCode, 0) << platform::Utf16ToUtf8(code);
  }
  // Boots with every flag cell 0 end with 0x20 alone.
  EXPECT_EQ(LoadRow(table("boots"), 805, u"0")->flags, 0x20u);
  // Earrings and bracelets always need flag 4; job types by exact name.
  const cltItemInfo* earring = LoadRow(table("earring"), 806, u"0", {{30, u"JT_BOMB"}});
  EXPECT_EQ(earring->requirement.requirementFlags, 0x4u);
  EXPECT_EQ(earring->requirement.jobTypeRule, 4);
  EXPECT_EQ(LoadRow(table("bracelet"), 807, u"0", {{30, u"NULL"}})->requirement.jobTypeRule, 0);
  // A ring's "TRUE" column takes only the exact word.
  EXPECT_EQ(LoadRow(table("ring"), 808, u"0", {{29, u"true"}})->requirement.requirementFlags, 0u);
  // Shields get their classes whatever the row holds; armour none.
  EXPECT_EQ(LoadRow(table("shield"), 809, u"0", {{8, u"TRUE"}})->usableMask, table("shield").usableMask);
  EXPECT_EQ(LoadRow(table("armor"), 810, u"0")->usableMask, 0u);
}

}  // namespace
