// The table loaders of swords, spears, axes and bows: one good row through
// every loader, the rows each loader refuses, and the columns only some of
// the tables have.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "game/attack/AttackTypeTables.h"
#include "game/item/cltGroupItemTable.h"
#include "game/item/tests/ItemTestData.h"
#include "game/skill/cltSkillManager.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace {

using Cells = std::map<int, std::u16string>;

// Where each loader keeps the columns the tests fill.
struct Layout {
  const char* name;
  int type;
  int columns;
  void (cltItemManager::*loader)(const std::string&, int);
  int categoryCode;
  int craftSkill;
  int attackType;           // of a row without an attack-type column
  std::uint64_t fixedMask;  // without a hero "TRUE"
  std::uint64_t heroMask;
  bool periodKept;
  // Column numbers.
  int flag2, bonus1, bonus2, bonus4, bonus3, flag4, flag10, flag400, hero, craftWork, minLevel, tradeGroup,
      craftLevel, craftValue2, durability, equipStat1, equipStat2, period, plainValue1, craftUnit, materials,
      help;
};

std::uint64_t Mask(std::initializer_list<const char16_t*> classes) {
  std::uint64_t mask = 0;
  for (const char16_t* code : classes) mask |= FindClassMask(code);
  return mask;
}

const Layout kLayouts[] = {
    {"sword",
     1,
     42,
     &cltItemManager::LoadSwordInfo,
     7,
     1,
     1,
     0,
     Mask({u"CLS_HEROSWD"}),
     true,
     8,
     14,
     15,
     16,
     17,
     23,
     24,
     25,
     26,
     28,
     29,
     30,
     31,
     32,
     33,
     34,
     35,
     36,
     37,
     39,
     40,
     42},
    {"spear",
     2,
     30,
     &cltItemManager::LoadSpearInfo,
     7,
     2,
     2,
     Mask({u"CLS_LANCER", u"CLS_SPARTAN", u"CLS_HEROSPR"}),
     Mask({u"CLS_HEROSPR"}),
     false,
     8,
     9,
     10,
     11,
     12,
     13,
     14,
     15,
     16,
     17,
     18,
     19,
     20,
     21,
     22,
     23,
     24,
     25,
     26,
     27,
     28,
     30},
    {"axe",
     3,
     32,
     &cltItemManager::LoadAxeInfo,
     12,
     3,
     3,
     Mask({u"CLS_AXEMAN", u"CLS_BEASTMASTER", u"CLS_AXEEXPERT", u"CLS_DRUIDES", u"CLS_HEROAXE"}),
     Mask({u"CLS_HEROAXE"}),
     true,
     8,
     9,
     10,
     11,
     12,
     13,
     14,
     15,
     16,
     18,
     19,
     20,
     21,
     22,
     23,
     24,
     25,
     27,
     28,
     29,
     30,
     32},
    {"bow",
     4,
     37,
     &cltItemManager::LoadBowInfo,
     2,
     4,
     0,
     Mask({u"CLS_ARCHER", u"CLS_PROPHET", u"CLS_BOWEXPERT", u"CLS_HWARANG", u"CLS_HIMIKO", u"CLS_HEROBOW"}),
     Mask({u"CLS_HEROBOW"}),
     true,
     8,
     9,
     10,
     11,
     12,
     13,
     14,
     15,
     16,
     17,
     18,
     19,
     20,
     21,
     22,
     23,
     24,
     32,
     33,
     34,
     35,
     37},
};

// A row of `columns` cells, empty where `cells` says nothing.
std::u16string Row(int columns, const Cells& cells) {
  std::u16string line;
  for (int column = 1; column <= columns; ++column) {
    if (column > 1) line += u'\t';
    auto it = cells.find(column);
    if (it != cells.end()) line += it->second;
  }
  return line;
}

// A row with every column of the layout set to a distinct value.
Cells GoodCells(const Layout& l, int unique) {
  return {{1, platform::Utf8ToUtf16(std::to_string(unique))},
          {2, u"note"},
          {3, u"1"},
          {4, u"WPN_01"},
          {5, u"3"},
          {6, u"17"},
          {7, u"LEGEND"},
          {l.flag2, u"-1"},
          {l.bonus1, u"11"},
          {l.bonus2, u"12"},
          {l.bonus4, u"14"},
          {l.bonus3, u"13"},
          {l.flag4, u"0"},
          {l.flag10, u"1"},
          {l.flag400, u"2"},
          {l.craftWork, u"40"},
          {l.minLevel, u"25"},
          {l.tradeGroup, u"9"},
          {l.craftLevel, u"32767"},
          {l.craftValue2, u"6"},
          {l.durability, u"32767"},
          {l.equipStat1, u"21"},
          {l.equipStat2, u"22"},
          {l.period, u"3"},
          {l.plainValue1, u"31"},
          {l.craftUnit, u"5"},
          {l.materials, u"101(2)+102(15)"},
          {l.help, u"488"}};
}

class ItemWeaponTables : public ::testing::Test {
 protected:
  void SetUp() override {
    itemtest::LoadTexts();
    fireball_ = skills_.GetMagicKindByCode(u"FIREBALL1");
    ASSERT_GT(fireball_, 0);
    ItemDataServices services;
    services.skills = &skills_;
    manager = itemtest::MakeManager(services);
    folder_ = itemtest::TempFolder("weapons");
    platform::ClearMessageBoxLog();
  }
  void TearDown() override {
    platform::ClearMessageBoxLog();
    std::filesystem::remove_all(folder_);
  }
  void Load(const Layout& l, const std::vector<std::u16string>& rows) {
    std::vector<std::u16string> lines = {u"<DATA>", u"heading"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.push_back(u"<END>");
    const std::string path = folder_ + "/" + l.name + ".ndt";
    itemtest::WriteFile(path, itemtest::Table(lines));
    (manager.get()->*l.loader)(path, l.type);
  }
  const Layout& Sword() const { return kLayouts[0]; }
  const Layout& Axe() const { return kLayouts[2]; }
  const Layout& Bow() const { return kLayouts[3]; }

  cltSkillManager skills_{cltSkillManager::Services{}};
  std::unique_ptr<cltItemManager> manager;
  std::string folder_;
  int fireball_ = 0;  // the magic kind of the skill the rows grant
};

TEST_F(ItemWeaponTables, GoodRowOfEveryLoader) {
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.name);
    manager = itemtest::MakeManager();
    Load(l, {Row(l.columns, GoodCells(l, 1000 + l.type))});
    ASSERT_EQ(manager->GetItemCount(), 1);
    const cltItemInfo* info = manager->GetItemInfo(1000 + l.type);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->typeIndex, l.type);
    EXPECT_EQ(std::u16string(info->name), u"Iron Sword");
    EXPECT_EQ(std::u16string(info->modelCode), u"WPN_01");
    EXPECT_EQ(info->iconSet, 3);
    EXPECT_EQ(info->iconIndex, 17);
    EXPECT_EQ(info->baseGrade, 4);
    EXPECT_EQ(info->categoryCode, l.categoryCode);
    // 0x4 cleared by its zero cell; -1 counts as set.
    EXPECT_EQ(info->flags, 0x2u | 0x4000u | 0x10u | 0x400u);
    EXPECT_EQ(info->statBonus1, 11);
    EXPECT_EQ(info->statBonus2, 12);
    EXPECT_EQ(info->statBonus3, 13);
    EXPECT_EQ(info->statBonus4, 14);
    EXPECT_EQ(info->craft.craftWork, 40u);
    EXPECT_EQ(info->craft.craftSkill, l.craftSkill);
    EXPECT_EQ(info->craft.craftSkillLevel, 32767);
    EXPECT_EQ(info->craft.craftValue2, 6u);
    EXPECT_EQ(info->requirement.minLevel, 25);
    EXPECT_EQ(info->requirement.allowGroupA, 1);
    EXPECT_EQ(info->requirement.allowGroupB, 1);
    EXPECT_EQ(info->requirement.requirementFlags, 0u);
    EXPECT_EQ(info->tradeGroup, 9);
    EXPECT_EQ(info->defaultItem.unique, 1000 + l.type);
    EXPECT_EQ(info->defaultItem.durability, 32767);
    EXPECT_EQ(info->defaultItem.maxDurability, 32767);
    EXPECT_EQ(info->equipStat1, 21);
    EXPECT_EQ(info->equipStat2, 22);
    EXPECT_EQ(info->periodHours, l.periodKept ? 72 : 0);
    EXPECT_EQ(info->equipPlainValue1, 31);
    EXPECT_EQ(info->craftUnit, 5);
    EXPECT_EQ(std::u16string(info->GetMaterialsText()), u"101(2)+102(15)");
    EXPECT_EQ(info->helpTextKey, 488);
    EXPECT_EQ(info->usableMask, l.fixedMask);
    if (l.attackType != 0) {
      EXPECT_EQ(info->attackType, l.attackType);
      EXPECT_EQ(info->weaponValue1, 1);
    }
    EXPECT_TRUE(platform::MessageBoxLog().empty());
    EXPECT_TRUE(itemtest::ErrorLog(*manager).empty());
  }
}

TEST_F(ItemWeaponTables, RowErrorsOfEveryLoaderAreReportedAndSkipped) {
  struct Error {
    const char* what;
    int Layout::*column;  // null: the unique column
    const char16_t* cell;
    const char16_t* report;  // what follows "item <unique>: " in the message
  };
  const Error errors[] = {
      {"unique 0", nullptr, u"0", nullptr},
      {"unique 30000", nullptr, u"30000", nullptr},
      {"negative durability", &Layout::durability, u"-1", u"durability -1 is outside 0..32767"},
      {"durability too big", &Layout::durability, u"32768", u"durability 32768 is outside 0..32767"},
      {"negative craft level", &Layout::craftLevel, u"-1", u"craft level -1 is outside 0..32767"},
      {"craft level too big", &Layout::craftLevel, u"40000", u"craft level 40000 is outside 0..32767"},
  };
  for (const Layout& l : kLayouts) {
    for (const Error& e : errors) {
      SCOPED_TRACE(std::string(l.name) + ": " + e.what);
      manager = itemtest::MakeManager();
      platform::ClearMessageBoxLog();
      Cells bad = GoodCells(l, 500);
      bad[e.column != nullptr ? l.*(e.column) : 1] = e.cell;
      Load(l, {Row(l.columns, bad), Row(l.columns, GoodCells(l, 501))});
      EXPECT_EQ(manager->GetItemCount(), 1);  // the good row after it still loads
      EXPECT_NE(manager->GetItemInfo(501), nullptr);
      EXPECT_EQ(manager->GetItemInfo(500), nullptr);
      const auto reports = itemtest::ErrorLog(*manager);
      ASSERT_EQ(reports.size(), 1u);
      if (e.report != nullptr) {
        const std::u16string text = reports[0];
        EXPECT_NE(text.find(u": item 500: " + std::u16string(e.report) + u"; the row is skipped."),
                  std::u16string::npos)
            << platform::Utf16ToUtf8(text);
      }
    }
  }
}

TEST_F(ItemWeaponTables, HeroColumnOfEveryLoader) {
  struct Case {
    const char16_t* cell;
    bool hero;
  };
  const Case cases[] = {{u"TRUE", true}, {u"true", false}, {u"TRUE ", false}, {u"", false}};
  for (const Layout& l : kLayouts) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(l.name) + " hero \"" + platform::Utf16ToUtf8(c.cell) + "\"");
      manager = itemtest::MakeManager();
      Cells cells = GoodCells(l, 600);
      cells[l.hero] = c.cell;
      if (&l == &Sword()) cells[10] = u"TRUE";  // CLS_FENCER
      Load(l, {Row(l.columns, cells)});
      const cltItemInfo* info = manager->GetItemInfo(600);
      ASSERT_NE(info, nullptr);
      const std::uint64_t otherwise = &l == &Sword() ? Mask({u"CLS_FENCER"}) : l.fixedMask;
      EXPECT_EQ(info->usableMask, c.hero ? l.heroMask : otherwise);
      EXPECT_EQ(info->requirement.requirementFlags, c.hero ? 0x2u : 0u);
    }
  }
}

TEST_F(ItemWeaponTables, SwordClassColumnsAndExtras) {
  const Layout& l = Sword();
  Cells allClasses = GoodCells(l, 700);
  for (int column = 9; column <= 13; ++column) allClasses[column] = u"TRUE";
  allClasses[18] = u"33";         // equipStat3
  allClasses[19] = u"FIREBALL1";  // granted magic
  allClasses[20] = u"2";
  allClasses[21] = u"5";
  allClasses[22] = u"10";
  allClasses[27] = u"TRUE";  // requirement bit 0x8
  allClasses[38] = u"38";    // equipPlainValue2
  Cells none = GoodCells(l, 701);
  none[19] = u"SK_UNKNOWN";
  none[20] = u"2";
  none[21] = u"5";
  none[22] = u"10";
  none[27] = u"True";
  Cells lowerCase = GoodCells(l, 702);
  lowerCase[19] = u"fireball1";  // skill codes are compared exactly
  lowerCase[21] = u"5";
  Load(l, {Row(l.columns, allClasses), Row(l.columns, none), Row(l.columns, lowerCase)});

  const cltItemInfo* a = manager->GetItemInfo(700);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->usableMask,
            Mask({u"CLS_HEROSWD", u"CLS_FENCER", u"CLS_COUNTERMAGI", u"CLS_DAME", u"CLS_PIRATE"}));
  EXPECT_EQ(a->equipStat3, 33);
  EXPECT_EQ(a->equipPlainValue2, 38);
  EXPECT_EQ(a->requirement.requirementFlags, 0x8u);
  const int magic[5] = {fireball_, 2, 5, 10, 100};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a->grantedMagic[i], magic[i]) << i;

  for (int unique : {701, 702}) {
    const cltItemInfo* b = manager->GetItemInfo(unique);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->usableMask, 0u);
    EXPECT_EQ(b->requirement.requirementFlags, 0u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b->grantedMagic[i], 0) << unique << " " << i;
  }
}

TEST_F(ItemWeaponTables, AxeSecondTrueColumnAndWeaponValue2) {
  const Layout& l = Axe();
  Cells a = GoodCells(l, 800);
  a[17] = u"TRUE";
  a[26] = u"-7";
  Cells b = GoodCells(l, 801);
  b[17] = u"TRUEX";
  Load(l, {Row(l.columns, a), Row(l.columns, b)});
  ASSERT_NE(manager->GetItemInfo(800), nullptr);
  ASSERT_NE(manager->GetItemInfo(801), nullptr);
  EXPECT_EQ(manager->GetItemInfo(800)->requirement.requirementFlags, 0x8u);
  EXPECT_EQ(manager->GetItemInfo(800)->weaponValue2, -7);
  EXPECT_EQ(manager->GetItemInfo(801)->requirement.requirementFlags, 0u);
}

TEST_F(ItemWeaponTables, BowAttackTypeValuesAndMagic) {
  const Layout& l = Bow();
  struct Case {
    int unique;
    const char16_t* attackName;
    int attackType;
  };
  const Case cases[] = {{900, u"ATTACKTYPE_BOW", FindAttackType(u"ATTACKTYPE_BOW")},
                        {901, u"NULL", 0},
                        {902, u"ATTACKTYPE_NOSUCH", 0},
                        {903, u"attacktype_bow", 0},
                        {904, u"", 0}};
  ASSERT_GT(cases[0].attackType, 0);
  std::vector<std::u16string> rows;
  for (const Case& c : cases) {
    Cells cells = GoodCells(l, c.unique);
    cells[25] = c.attackName;
    cells[26] = u"4";
    cells[27] = u"9";
    cells[28] = c.unique == 900 ? u"FIREBALL1" : u"SK_NONE";
    cells[29] = u"1";
    cells[30] = u"3";
    cells[31] = u"20";
    rows.push_back(Row(l.columns, cells));
  }
  Load(l, rows);
  for (const Case& c : cases) {
    const cltItemInfo* info = manager->GetItemInfo(c.unique);
    ASSERT_NE(info, nullptr) << c.unique;
    EXPECT_EQ(info->attackType, c.attackType) << c.unique;
    EXPECT_EQ(info->weaponValue1, 4) << c.unique;
    EXPECT_EQ(info->weaponValue2, 9) << c.unique;
    EXPECT_EQ(info->grantedMagic[0], c.unique == 900 ? fireball_ : 0) << c.unique;
    EXPECT_EQ(info->grantedMagic[3], c.unique == 900 ? 20 : 0) << c.unique;
  }
}

TEST_F(ItemWeaponTables, LoadItemTablesReadsTheWeaponFilesFromTheDataRoot) {
  ItemDataServices services;
  services.root = folder_;
  manager = itemtest::MakeManager(services);
  const auto write = [&](const char* file, const std::vector<std::u16string>& rows) {
    std::vector<std::u16string> lines = {u"<DATA>", u"heading"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.push_back(u"<END>");
    itemtest::WriteFile(folder_ + "/Item/Data/" + file, itemtest::Table(lines));
  };
  // The spear and axe files are missing; a short bow row reads its missing
  // cells as empty; the bow row of unique 10 refills the sword's record.
  write("ItemTypeSword.ndt", {Row(Sword().columns, GoodCells(Sword(), 10))});
  write("ItemTypeBow.ndt", {u"11", Row(Bow().columns, GoodCells(Bow(), 10))});
  // The group item file is there (without groups): a missing one is reported.
  itemtest::WriteFile(folder_ + "/Item/GroupItemInfo.dat",
                      std::vector<std::uint8_t>(cltGroupItemTable::kFileBytes, 0));
  manager->LoadItemTables();
  EXPECT_EQ(manager->GetItemCount(), 2);
  const cltItemInfo* refilled = manager->GetItemInfo(10);
  ASSERT_NE(refilled, nullptr);
  EXPECT_EQ(refilled->typeIndex, 4);
  EXPECT_EQ(refilled->categoryCode, 2);
  const cltItemInfo* bare = manager->GetItemInfo(11);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->typeIndex, 4);
  EXPECT_EQ(bare->flags, 0u);  // the empty 0x4 cell clears the bit
  EXPECT_EQ(bare->usableMask, Bow().fixedMask);
  EXPECT_EQ(bare->attackType, 0);
  EXPECT_EQ(bare->periodHours, 0);
  EXPECT_EQ(std::u16string(bare->name), u"NULL");
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  EXPECT_TRUE(itemtest::ErrorLog(*manager).empty());
}

}  // namespace
