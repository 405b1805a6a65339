// The item types, the loader list and the loaders' common frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "game/common/GameText.h"
#include "game/item/cltItemPriceTable.h"
#include "game/item/tests/ItemTableFixture.h"
#include "game/item/tests/ItemTestData.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace {

const std::u16string kHeading =
    u"Unique\tNote\tName\tModel\tSet\tIcon\tGrade\tMaterials\tUnit\tUse\tFlag\tClass\tTruth"
    u"\tDurability\tDays\tEffect\tHelp";

std::vector<std::uint8_t> FixtureTable(const std::vector<std::u16string>& rows) {
  std::vector<std::u16string> lines = {u"; the sample table", u"<DATA>", kHeading};
  lines.insert(lines.end(), rows.begin(), rows.end());
  lines.push_back(u"<end>");
  lines.push_back(u"9\tafter the end\t1");
  return itemtest::Table(lines);
}

class ItemTableLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    itemtest::LoadTexts();
    ItemDataServices services;
    services.findEffectKind = [](const char16_t* name) {
      return name != nullptr && WideEqualsNoCase(name, u"FX_GLOW") ? 12 : -1;
    };
    manager = itemtest::MakeManager(services);
  }
  int LoadRows(const std::vector<std::u16string>& rows) {
    const auto bytes = FixtureTable(rows);
    return itemtest::LoadFixtureTable(
        *manager, [&](cltItemTableLoader& r) { return r.OpenMemory(bytes.data(), bytes.size()); });
  }
  std::unique_ptr<cltItemManager> manager;
};

TEST(ItemTypes, SixtySixTypesInTheirSlots) {
  itemtest::LoadTexts();
  cltItemManager manager;
  manager.RegisterItemTypes();
  int registered = 0;
  for (int slot = 0; slot < cltItemManager::kTypeSlots; ++slot) {
    const cltItemTypeInfo* type = slot == 0 ? nullptr : manager.GetTypeInfoByIndex(slot);
    if (type == nullptr) continue;
    ++registered;
    EXPECT_EQ(type->typeIndex, slot);
  }
  EXPECT_EQ(registered, 66);
  EXPECT_EQ(manager.GetTypeInfoByIndex(67), nullptr);
  struct Case {
    int type;
    const char16_t* code;
    std::uint32_t flags;
    int value;
  };
  const Case cases[] = {
      {1, u"SWORD", 0x0006D419, 1},           {8, u"MECH", 0x001A0088, 2},     {15, u"ORB", 0x001ED049, 1},
      {28, u"HEAL", 0x0000800C, 5},           {55, u"QUEST", 0x0000080E, 6},   {59, u"ENERGY", 0, 0},
      {60, u"HOUSEFURNITURE", 0x00204809, 0}, {66, u"BRACELET", 0x00129101, 1}};
  for (const Case& c : cases) {
    const cltItemTypeInfo* type = manager.GetTypeInfoByIndex(c.type);
    ASSERT_NE(type, nullptr) << c.type;
    EXPECT_EQ(std::u16string(type->typeCode), c.code);
    EXPECT_EQ(type->typeFlags, c.flags) << c.type;
    EXPECT_EQ(type->typeValue, c.value) << c.type;
  }
  EXPECT_EQ(std::u16string(manager.GetTypeInfoByIndex(1)->typeName), u"Sword");
  EXPECT_EQ(std::u16string(manager.GetTypeInfoByIndex(2)->typeName), u"NULL");  // key without text
  manager.RegisterItemTypes();  // a second pass changes nothing
  EXPECT_EQ(manager.GetTypeInfoByIndex(1)->typeFlags, 0x0006D419u);
}

TEST(ItemTypes, LoaderListOrder) {
  int count = 0;
  const cltItemTableEntry* list = cltItemManager::GetItemTableList(&count);
  ASSERT_EQ(count, 87);  // 61 type tables, groups, 24 house tables, nations
  EXPECT_EQ(std::u16string(list[0].file), u"Item\\Data\\ItemTypeSword.ndt");
  EXPECT_EQ(list[2].type, 6);                                                 // staves come third
  EXPECT_EQ(std::u16string(list[37].file), u"Item\\Data\\ItemTypePack.ndt");  // with its cash file
  EXPECT_EQ(list[37].loader, &cltItemManager::LoadPackInfo);
  EXPECT_EQ(std::u16string(list[60].file), u"Item\\Data\\ItemTypeBracelet.ndt");
  EXPECT_EQ(std::u16string(list[61].file), u"Item/GroupItemInfo.dat");
  EXPECT_EQ(std::u16string(list[62].file), u"Item\\Data\\HouseItem\\ItemTypeHouse_Bed.ndt");
  EXPECT_EQ(std::u16string(list[85].file), u"Item\\Data\\HouseItem\\ItemTypeHouse_Tool.ndt");
  EXPECT_EQ(std::u16string(list[count - 1].file), u"LANG/%s/Item/ItemNationInfo_%s.ndt");
  // Every per-type table has a reader, and every type 1..66 but the five
  // house types has one table.
  std::set<int> types;
  for (int i = 0; i < 61; ++i) {
    EXPECT_TRUE(list[i].layout != nullptr || list[i].loader != nullptr) << i;
    types.insert(list[i].type);
  }
  EXPECT_EQ(types.size(), 61u);
  for (int i = 62; i < 86; ++i) EXPECT_EQ(list[i].subKind, i - 61);
}

TEST(ItemTypes, LoadBuildsPricesAndStonesWithoutTables) {
  itemtest::LoadTexts();
  ItemDataServices services;
  services.root = itemtest::TempFolder("load");
  itemtest::WriteFile(services.root + "/Item/AtlasStoneInfo.ndt",
                      itemtest::Table({u"[AtlasStoneInfo]", u"ItemUnique = 321"}));
  cltItemManager manager(services);
  manager.Load();
  EXPECT_EQ(manager.GetItemCount(), 0);
  EXPECT_NE(manager.GetPriceTable(), nullptr);
  EXPECT_NE(manager.GetTypeInfoByIndex(1), nullptr);
  EXPECT_EQ(manager.GetStoneTable()->GetItemUnique(), 321);
  std::filesystem::remove_all(services.root);
}

TEST(ItemTypes, DataPaths) {
  ItemDataServices services;
  services.root = "/data";
  cltItemManager manager(services);
  EXPECT_EQ(manager.DataPath(u"Item\\Data\\ItemTypeSword.ndt"), "/data/Item/Data/ItemTypeSword.ndt");
  EXPECT_EQ(manager.DataPath(u"LANG/%s/Item/ItemNationInfo_%s.ndt", u"ENG"),
            "/data/LANG/ENG/Item/ItemNationInfo_ENG.ndt");
}

TEST_F(ItemTableLoading, GoodRows) {
  ASSERT_EQ(LoadRows({u"2\tnote\t2\tPOT01\t3\t4\tRARE\t\t1\tUSE_CLEARPOISON\t1\tTRUE\t5\t0\t2\tfx_glow\t77",
                      u"1\tnote\t1\tSWD01\t3\t5\tHIGH\t2(3)+999(1)\t2\tNULL\t0\tFALSE\t0\t300\t0\tNULL\t0"}),
            2);
  const cltItemInfo* potion = manager->GetItemInfo(2);
  ASSERT_NE(potion, nullptr);
  EXPECT_EQ(std::u16string(potion->name), u"Potion");
  EXPECT_EQ(std::u16string(potion->modelCode), u"POT01");
  EXPECT_EQ(potion->iconSet, 3);
  EXPECT_EQ(potion->iconIndex, 4);
  EXPECT_EQ(potion->baseGrade, 3);
  EXPECT_EQ(potion->typeIndex, itemtest::kFixtureType);
  EXPECT_EQ(potion->categoryCode, 4);
  EXPECT_EQ(potion->useCode, 24);
  EXPECT_EQ(potion->flags, 0x4006u);
  EXPECT_EQ(potion->usableMask, 1u);
  EXPECT_EQ(potion->foodFlag1, 1);
  EXPECT_EQ(potion->periodHours, 48);
  EXPECT_EQ(potion->effectIndex, 12);
  EXPECT_EQ(potion->helpTextKey, 77);
  EXPECT_EQ(potion->defaultItem.count, 1);
  EXPECT_EQ(potion->defaultItem.enchant, 5);
  const cltItemInfo* sword = manager->GetItemInfo(1);
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->defaultItem.durability, 300);
  EXPECT_EQ(sword->defaultItem.maxDurability, 300);
  EXPECT_EQ(sword->usableMask, 0u);
  EXPECT_EQ(sword->effectIndex, -1);
  manager->ParseMaterialLists();
  EXPECT_EQ(sword->materials[0].unique, 2);
  EXPECT_EQ(sword->materials[0].count, 3);
  EXPECT_EQ(sword->materials[1].unique, 0);  // 999 is not registered
}

TEST_F(ItemTableLoading, UnknownCodesGiveDefaultsAndKeepTheRow) {
  ASSERT_EQ(LoadRows({u"3\tx\t3\t\t0\t0\tLegend\t\t0\tUSE_NOTHING\t-1\ttrue\t-1\t0\t0\tFX_NONE\t0",
                      u"4\tx\t12345\tM\t0\t0\tLEGEND \t\t0\t\t0\tTRUE \t0\t0\t0\t\t0"}),
            2);
  const cltItemInfo* a = manager->GetItemInfo(3);
  EXPECT_EQ(a->baseGrade, 0);  // grades are case-sensitive
  EXPECT_EQ(a->useCode, 0);
  EXPECT_EQ(a->flags, 0x4006u);  // -1 counts as set
  EXPECT_EQ(a->usableMask, 0u);  // "true" is not "TRUE"
  EXPECT_EQ(a->foodFlag1, 0);    // a truth column of -1 stores 0
  EXPECT_EQ(a->effectIndex, -1);
  const cltItemInfo* b = manager->GetItemInfo(4);
  EXPECT_EQ(std::u16string(b->name), u"NULL");  // a name key without text
  EXPECT_EQ(b->baseGrade, 0);
  EXPECT_EQ(b->usableMask, 0u);  // "TRUE " with a space
}

TEST_F(ItemTableLoading, OutOfRangeValues) {
  const std::u16string longModel(200, u'M');
  platform::ClearMessageBoxLog();
  ASSERT_EQ(LoadRows({u"0\tzero\t1\t\t0\t0\t\t\t0\t\t0\t\t0\t0\t0\t\t0",
                      u"30000\ttoo big\t1\t\t0\t0\t\t\t0\t\t0\t\t0\t0\t0\t\t0",
                      u"-5\tnegative\t1\t\t0\t0\t\t\t0\t\t0\t\t0\t0\t0\t\t0",
                      u"29999\tlast\t1\t" + longModel + u"\t0\t0\t\t\t0\t\t0\t\t0\t32767\t999999999\t\t0",
                      u"5", u"6\tshort row\t2"}),
            3);
  EXPECT_EQ(manager->GetItemCount(), 3);
  const auto reports = itemtest::ErrorLog(*manager);
  ASSERT_EQ(reports.size(), 3u);  // unique 0, 30000 and -5
  EXPECT_EQ(reports[1], u"(memory): item unique 30000 is outside 1..29999; the row is skipped.");
  platform::ClearMessageBoxLog();
  const cltItemInfo* last = manager->GetItemInfo(29999);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(std::u16string(last->modelCode).size(), 31u);
  EXPECT_EQ(last->periodHours, 2147483647);  // saturated, not wrapped
  EXPECT_EQ(last->defaultItem.durability, 32767);
  const cltItemInfo* bare = manager->GetItemInfo(5);  // cells missing at the end read as empty
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->iconSet, 0);
  EXPECT_EQ(bare->flags, 4u);
}

TEST_F(ItemTableLoading, RowsOfAKnownUniqueRefillItsRecord) {
  ASSERT_EQ(LoadRows({u"7\ta\t1\t\t1\t1\tRARE\t\t0\tUSE_VISION\t1\tTRUE\t1\t0\t0\t\t5",
                      u"7\tb\t2\t\t2\t2\t\t\t0\t\t0\t\t0\t0\t0\t\t0"}),
            2);
  EXPECT_EQ(manager->GetItemCount(), 1);
  const cltItemInfo* info = manager->GetItemInfo(7);
  EXPECT_EQ(std::u16string(info->name), u"Potion");
  EXPECT_EQ(info->baseGrade, 0);
  EXPECT_EQ(info->useCode, 0);
  EXPECT_EQ(info->flags, 4u);
  EXPECT_EQ(info->usableMask, 0u);
}

TEST_F(ItemTableLoading, LegendGradeAndTheRowGivenTwice) {
  ASSERT_EQ(LoadRows({u"8\ta\t1\t\t1\t1\tLEGEND\t\t0\tUSE_VISION\t1\tTRUE\t1\t10\t0\t\t5",
                      u"9\tb\t1\t\t1\t1\tLegend\t\t0\t\t0\t\t0\t0\t0\t\t0",
                      u"8\tc\t2\tM2\t6\t7\tHIGH\t\t3\tUSE_AUTOMOVE\t0\t\t-1\t20\t1\tFX_GLOW\t6"}),
            3);
  EXPECT_EQ(manager->GetItemCount(), 2);
  EXPECT_EQ(manager->GetItemIndex(8, 0), 1);  // the first row's record, filled by the second
  const cltItemInfo* twice = manager->GetItemInfo(8);
  EXPECT_EQ(std::u16string(twice->modelCode), u"M2");
  EXPECT_EQ(twice->iconSet, 6);
  EXPECT_EQ(twice->iconIndex, 7);
  EXPECT_EQ(twice->baseGrade, 1);
  EXPECT_EQ(twice->craftUnit, 3);
  EXPECT_EQ(twice->useCode, 20);
  EXPECT_EQ(twice->flags, 4u);
  EXPECT_EQ(twice->usableMask, 0u);
  EXPECT_EQ(twice->foodFlag1, 0);
  EXPECT_EQ(twice->defaultItem.durability, 20);
  EXPECT_EQ(twice->periodHours, 24);
  EXPECT_EQ(twice->effectIndex, 12);
  EXPECT_EQ(twice->helpTextKey, 6);
  ItemDataServices services;
  cltItemManager fresh(services);
  fresh.RegisterItemTypes();
  ASSERT_EQ(itemtest::LoadFixtureTable(fresh,
                                       [&](cltItemTableLoader& r) {
                                         const auto bytes = FixtureTable({u"8\ta\t1\t\t1\t1\tLEGEND"});
                                         return r.OpenMemory(bytes.data(), bytes.size());
                                       }),
            1);
  EXPECT_EQ(fresh.GetItemInfo(8)->baseGrade, 4);
  EXPECT_EQ(manager->GetItemInfo(9)->baseGrade, 0);  // the grade words are case-sensitive
}

TEST_F(ItemTableLoading, ALayoutOf101ColumnsIsCutAt100WithAMessage) {
  // 7 common columns and 94 of the table's own.
  std::vector<cltItemColumn> columns(93, itemcol::Unused());
  columns.push_back(itemcol::Field(&cltItemInfo::helpTextKey));
  const cltItemTableLayout layout{.columns = columns};
  std::u16string row = u"11\tnote\t1\tM\t1\t2\tRARE";
  for (int i = 0; i < 93; ++i) row += u"\t0";
  row += u"\t55";
  const auto bytes = FixtureTable({row});
  platform::ClearMessageBoxLog();
  cltItemTableLoader loader(*manager, itemtest::kFixtureType, layout);
  ASSERT_TRUE(loader.OpenMemory(bytes.data(), bytes.size()));
  EXPECT_EQ(loader.Run(), 1);
  const auto boxes = platform::MessageBoxLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"DATA TYPE COLUMN OVER");
  EXPECT_EQ(boxes[0].caption, u"ERROR");
  platform::ClearMessageBoxLog();
  const cltItemInfo* info = manager->GetItemInfo(11);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->baseGrade, 3);
  EXPECT_EQ(info->helpTextKey, 0);  // the 101st column is not bound
}

TEST_F(ItemTableLoading, MissingFileAddsNothing) {
  const std::string folder = itemtest::TempFolder("missing");
  const int added = itemtest::LoadFixtureTable(
      *manager, [&](cltItemTableLoader& r) { return r.Open(folder + "/Item/Data/ItemTypeFood.ndt"); });
  EXPECT_EQ(added, 0);
  EXPECT_EQ(manager->GetItemCount(), 0);
  EXPECT_NE(manager->GetTypeInfoByIndex(27), nullptr);  // the type stays registered
  std::filesystem::remove_all(folder);
}

TEST_F(ItemTableLoading, AFileWithoutDataSectionAddsNothing) {
  const auto bytes = itemtest::Table({u"1\tno data marker\t1"});
  EXPECT_EQ(itemtest::LoadFixtureTable(
                *manager, [&](cltItemTableLoader& r) { return r.OpenMemory(bytes.data(), bytes.size()); }),
            0);
}

TEST_F(ItemTableLoading, SkillNamesWithoutSkillTable) {
  cltItemTableReader reader(*manager);
  EXPECT_EQ(reader.SkillUnique(u"SKILL_FIRE"), 0);
  cltItemInfo* info = itemtest::AddItem(*manager, 9, 1);
  reader.SetGrantedMagic(*info, u"SKILL_FIRE", 1, 2, 3);
  EXPECT_EQ(info->grantedMagic[0], 0);
  EXPECT_EQ(cltItemTableReader::DaysToHours(-100000000), -2147483647 - 1);
}

}  // namespace
