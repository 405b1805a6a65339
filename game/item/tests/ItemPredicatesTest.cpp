// Name tables, equipment slots and the level-band item predicates.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/item/ItemCodeTables.h"
#include "game/item/cltSpecialStrengthenTable.h"
#include "game/item/cltWeaponChangeTable.h"
#include "game/item/tests/ItemTestData.h"
#include "game/time/cltGameDate.h"
#include "platform/Text.h"

namespace {

using itemtest::AddItem;

TEST(ItemCodeTables, NameConversions) {
  struct Case {
    int (*convert)(const char16_t*);
    const char16_t* name;
    int expected;
  };
  const Case cases[] = {
      {GradeFromName, u"RARE", 3},
      {GradeFromName, u"rare", 0},
      {GradeFromName, u"NULL", 0},
      {GradeFromName, u"", 0},
      {GradeFromName, nullptr, 0},
      {GradeFromName, u"LEGEND", 4},
      {UseCodeFromName, u"USE_SEARCHROBOT5", 112},
      {UseCodeFromName, u"USE_BONUSPOINT", 1},
      {UseCodeFromName, u"MSG_GOODRIDER", 301},
      {UseCodeFromName, u"USE_UNKNOWN", 0},
      {UseCodeFromName, u"USE_ADDCRAFTEXPBOOK", 34},
      {UseSubCodeFromName, u"PRODUCTKIT_BASIC", 1},
      {UseSubCodeFromName, u"POWERBATTLE_NORMAL", 34},
      {UseSubCodeFromName, u"NULL", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.convert(c.name), c.expected) << itemtest::U8(c.name);
  // Only 32 characters are compared.
  EXPECT_EQ(UseCodeFromName(u"ADDCRAFTEXPBOOK_NORMAL_PLUS_MANY_MORE_CHARACTERS"), 0);
  EXPECT_EQ(UseSubCodeFromName(u"ADDCRAFTEXPBOOK_NORMAL"), 24);
  EXPECT_EQ(MapCodeFromName("MAP01"), 1);
  EXPECT_EQ(MapCodeFromName("map01"), 0);
  EXPECT_STREQ(MapCodeName(7), "MAP00");
  EXPECT_EQ(ServiceKindOfUseCode(17), 0);
  EXPECT_EQ(ServiceKindOfUseCode(112), 42);
  EXPECT_EQ(ServiceKindOfUseCode(1), 43);
}

class ItemPredicates : public ::testing::Test {
 protected:
  void SetUp() override {
    itemtest::LoadTexts();
    manager = itemtest::MakeManager();
    person.sols[0].kind = 1;
    AddItem(*manager, 1, 1);                                            // sword
    AddItem(*manager, 2, 24);                                           // ring
    AddItem(*manager, 3, 49);                                           // ride
    AddItem(*manager, 4, 66);                                           // bracelet
    AddItem(*manager, 5, 65);                                           // earring
    AddItem(*manager, 6, 9, [](cltItemInfo& i) { i.equippable = 0; });  // helmet nobody wears
    AddItem(*manager, 7, 14);                                           // shield
    AddItem(*manager, 8, 10);                                           // armour
  }
  cltItem Item(int unique) {
    cltItem item;
    item.Init(unique);
    return item;
  }
  std::unique_ptr<cltItemManager> manager;
  itemtest::FakePerson person;
};

TEST_F(ItemPredicates, SlotsItemsFit) {
  cltGameDate clock;
  clock.Set(50, 1, 1, 0, 0);
  manager->SetGameClock(&clock);
  struct Case {
    int unique, slot;
    bool fits;
  };
  const Case cases[] = {{1, 0, true},  {1, 1, true},   {1, 2, false},  {7, 1, true},     {7, 0, false},
                        {2, 11, true}, {2, 12, true},  {2, 10, false}, {4, 9, true},     {4, 14, true},
                        {5, 7, true},  {5, 8, true},   {8, 3, true},   {3, 14, true},    {3, 13, false},
                        {6, 2, false}, {6, 20, false}, {1, 20, true},  {999, 20, false}, {1, -1, false}};
  for (const Case& c : cases) {
    const cltItem item = Item(c.unique);
    EXPECT_EQ(manager->FitsEquipment(&item, c.slot), c.fits) << c.unique << " in " << c.slot;
  }
  EXPECT_FALSE(manager->FitsEquipment(nullptr, 1));
  cltItem ride = Item(3);
  ride.expiryStart = 24 * 360 * 50 - 10;
  ride.expiryHours = 5;
  EXPECT_FALSE(manager->FitsEquipment(&ride, 14));  // its period ran out
}

TEST_F(ItemPredicates, SlotOfType) {
  EXPECT_EQ(manager->GetEquipSlotOfType(24, &person, 0), 11);
  person.sols[0].items[11].Init(2);
  EXPECT_EQ(manager->GetEquipSlotOfType(24, &person, 0), 12);
  EXPECT_EQ(manager->GetEquipSlotOfType(65, &person, 0), 7);
  person.sols[0].items[7].Init(5);
  EXPECT_EQ(manager->GetEquipSlotOfType(65, &person, 0), 8);
  person.sols[0].items[9].Init(4);
  EXPECT_EQ(manager->GetEquipSlotOfType(66, &person, 0), 14);
  EXPECT_EQ(manager->GetEquipSlotOfType(66, nullptr, 0), 9);
  const std::pair<int, int> fixed[] = {{1, 0},  {25, 0},  {8, 1},   {19, 1},  {39, 1},  {9, 2},
                                       {10, 3}, {12, 4},  {11, 5},  {13, 6},  {20, 7},  {21, 8},
                                       {22, 9}, {23, 10}, {48, 13}, {49, 14}, {27, -1}, {0, -1}};
  for (const auto& [type, slot] : fixed)
    EXPECT_EQ(manager->GetEquipSlotOfType(type, nullptr, 0), slot) << type;
}

TEST_F(ItemPredicates, SlotNames) {
  EXPECT_EQ(std::u16string(manager->GetEquipSlotName(0)), u"Weapon");
  EXPECT_EQ(std::u16string(manager->GetEquipSlotName(2)), u"Helmet");
  EXPECT_EQ(std::u16string(manager->GetEquipSlotName(11)), u"Left ring");
  EXPECT_EQ(manager->GetEquipSlotName(15), nullptr);
  EXPECT_EQ(manager->GetEquipSlotName(25), nullptr);
  EXPECT_NE(manager->GetEquipSlotName(24), nullptr);
  EXPECT_TRUE(cltItemManager::IsAppearanceSlot(14));
  EXPECT_TRUE(cltItemManager::IsAppearanceSlot(65536 + 3));  // taken as 16-bit
  EXPECT_FALSE(cltItemManager::IsAppearanceSlot(10));
}

TEST_F(ItemPredicates, CraftKits) {
  manager->GetItemInfo(1)->craft.craftWork = 1;
  EXPECT_EQ(manager->GetCraftKitUnique(1), 0);  // 22000 is not registered
  AddItem(*manager, 22000, 1);
  EXPECT_EQ(manager->GetCraftKitUnique(1), 0);  // registered, but not a kit
  AddItem(*manager, 22000, 43);
  EXPECT_EQ(manager->GetCraftKitUnique(1), 22000);
  manager->GetItemInfo(1)->craft.craftWork = 0;
  EXPECT_EQ(manager->GetCraftKitUnique(1), 0);
}

TEST_F(ItemPredicates, LevelBands) {
  const auto list = [&](int (cltItemManager::*fn)(int, int, int*) const, int unique, int capacity) {
    int out[8] = {};
    const int n = (manager.get()->*fn)(unique, capacity, out);
    return std::vector<int>(out, out + n);
  };
  manager->GetItemInfo(1)->requirement.minLevel = 130;
  EXPECT_EQ(list(&cltItemManager::ListRepairItems, 1, 3), (std::vector<int>{21568}));
  manager->GetItemInfo(1)->requirement.minLevel = 20;
  EXPECT_EQ(list(&cltItemManager::ListRepairItems, 1, 3), (std::vector<int>{21564, 21565, 21566}));
  manager->GetItemInfo(1)->requirement.minLevel = 50;
  EXPECT_EQ(list(&cltItemManager::ListStrengthenItemsA, 1, 8),
            (std::vector<int>{21570, 21571, 21572, 21573}));
  EXPECT_EQ(list(&cltItemManager::ListStrengthenItemsB, 1, 0), std::vector<int>{});
  AddItem(*manager, 9, 31, [](cltItemInfo& i) { i.requirement.minLevel = 10; });  // cloth
  EXPECT_EQ(list(&cltItemManager::ListRepairItems, 9, 1), std::vector<int>{21564});
  EXPECT_EQ(list(&cltItemManager::ListStrengthenItemsA, 9, 1), std::vector<int>{});
  EXPECT_EQ(list(&cltItemManager::ListRepairItems, 2, 5), std::vector<int>{});  // level 0
}

TEST_F(ItemPredicates, BreakItems) {
  manager->GetItemInfo(1)->requirement.minLevel = 70;
  EXPECT_EQ(manager->GetBreakItem(1), 28002);
  EXPECT_FALSE(manager->IsBreakItemFor(1, 28001));
  EXPECT_TRUE(manager->IsBreakItemFor(1, 28012));
  EXPECT_EQ(manager->GetBreakItem(999), 0);
  EXPECT_EQ(manager->FindHeldBreakItem(1, &person), 0);
  person.sols[0].items[20].Init(28014);
  EXPECT_EQ(manager->FindHeldBreakItem(1, &person), 28014);
  person.sols[0].items[21].Init(28012);
  EXPECT_EQ(manager->FindHeldBreakItem(1, &person), 28012);
  EXPECT_EQ(manager->GetUniversalBreakItem(1), 28014);
  EXPECT_EQ(manager->GetUniversalBreakItem(999), 0);
  EXPECT_TRUE(manager->IsUniversalBreakItem(1, 28014));
  EXPECT_EQ(manager->FindHeldUniversalBreakItem(1, &person), 28014);
}

TEST_F(ItemPredicates, RepairAndStrengthenCounts) {
  cltItem item = Item(1);
  item.maxDurability = 25;
  const std::pair<int, int> repair[] = {{0, 3}, {24, 1}, {25, 0}, {15, 1}, {14, 2}};
  for (const auto& [durability, units] : repair) {
    item.durability = static_cast<std::int16_t>(durability);
    EXPECT_EQ(manager->GetRepairUnits(item), units) << durability;
  }
  item.marker = 3;
  EXPECT_EQ(manager->GetRepairUnits(item), 10);
  item.SetEnchantLevel(3);
  EXPECT_EQ(cltItemManager::GetStrengthenNeedCount(item), 4);
  item.SetEnchantLevel(-2);
  EXPECT_EQ(cltItemManager::GetStrengthenNeedCount(item), 1);
  EXPECT_EQ(cltItemManager::GetDefaultEnchantByte(1), 5);
}

TEST_F(ItemPredicates, ExchangesAuctionAndModels) {
  AddItem(*manager, 30, 32, [](cltItemInfo& i) {
    i.useCode = 30;
    i.useSubCode = 7;
  });
  AddItem(*manager, 31, 32, [](cltItemInfo& i) {
    i.useCode = 34;
    i.useSubCode = 26;
  });
  AddItem(*manager, 32, 32, [](cltItemInfo& i) {
    i.useCode = 30;
    i.useSubCode = 6;
  });
  EXPECT_EQ(manager->GetExpBookExchange(30), 19912);
  EXPECT_EQ(manager->GetExpBookExchange(32), 0);
  EXPECT_EQ(manager->GetCraftExpBookExchange(31), 19451);
  EXPECT_EQ(manager->GetCraftExpBookExchange(30), 0);
  AddItem(*manager, 33, 1, [](cltItemInfo& i) {
    i.flags |= 1024;
    CopyWideText(i.modelCode, u"SWD01");
  });
  cltItem sword = Item(33);
  EXPECT_TRUE(manager->IsAuctionItem(sword));
  sword.marker = 2;
  EXPECT_FALSE(manager->IsAuctionItem(sword));
  EXPECT_EQ(std::u16string(manager->GetModelCodeIfType(33, 0x10)), u"SWD01");
  EXPECT_EQ(manager->GetModelCodeIfType(33, 0x100000), nullptr);
}

TEST_F(ItemPredicates, TradeValuesComeFromTheTwoTradeGroupTables) {
  // Special strengthening: empty until the server's table replaces it.
  int value = -7;
  AddItem(*manager, 40, 1, [](cltItemInfo& i) { i.tradeGroup = 6; });   // sword
  AddItem(*manager, 41, 24, [](cltItemInfo& i) { i.tradeGroup = 6; });  // ring
  AddItem(*manager, 42, 23, [](cltItemInfo& i) { i.tradeGroup = 6; });  // neck: not a traded type
  AddItem(*manager, 43, 2);                                             // no trade group
  EXPECT_FALSE(manager->GetTradeValueA(40, &value));
  EXPECT_EQ(value, -7);
  std::int32_t special[52 * 22] = {};
  special[0] = 3;  // an entry of another group first
  special[1] = 21999;
  special[22] = 6;  // the group's entry
  special[23] = 21600;
  special[22 + 12 + 4] = 5;  // need count at level 4
  special[44] = 6;           // a later entry of the same group is never found
  special[45] = 21700;
  manager->GetSpecialStrengthenTable()->Replace(special);
  const struct {
    int unique;
    bool found;
  } cases[] = {{40, true}, {41, true}, {42, false}, {43, false}, {9999, false}};
  for (const auto& c : cases) {
    value = 0;
    EXPECT_EQ(manager->GetTradeValueA(c.unique, &value), c.found) << c.unique;
    EXPECT_EQ(value, c.found ? 21600 : 0) << c.unique;
  }
  const cltSpecialStrengthenTable& table = *manager->GetSpecialStrengthenTable();
  EXPECT_EQ(table.GetNeedCount(4, 6), 5);
  EXPECT_EQ(table.GetNeedCount(10, 6), -1);
  EXPECT_EQ(table.GetNeedCount(0, 8), -1);
  EXPECT_EQ(table.GetStone(8), -1);

  // Weapon change: the stone table read with the manager, replaced later.
  EXPECT_FALSE(manager->GetTradeValueB(40, &value));
  std::int32_t stones[52 * 13] = {};
  stones[13] = 6;
  stones[14] = 21650;
  stones[13 + 2 + 10] = 9;  // need count at level 10
  manager->GetWeaponChangeTable()->ReplaceStones(stones);
  EXPECT_TRUE(manager->GetTradeValueB(41, &value));
  EXPECT_EQ(value, 21650);
  EXPECT_EQ(manager->GetWeaponChangeTable()->GetNeedCount(10, 6), 9);
  EXPECT_EQ(manager->GetWeaponChangeTable()->GetNeedCount(11, 6), -1);
}

TEST(WeaponChangeTable, FilesAreReadWithTheManager) {
  itemtest::LoadTexts();
  ItemDataServices services;
  services.root = itemtest::TempFolder("weaponchange");
  std::vector<std::u16string> stones = {u"<DATA>", u"key\tstone\tneeds"};
  for (int key = 1; key <= 53; ++key) {  // one row more than the table holds
    std::u16string row = platform::Utf8ToUtf16(std::to_string(key) + "\t" + std::to_string(21000 + key));
    for (int level = 0; level <= 10; ++level)
      row += platform::Utf8ToUtf16("\t" + std::to_string(key * 100 + level));
    stones.push_back(row);
  }
  stones.push_back(u"<END>");
  itemtest::WriteFile(services.root + "/Serverinfo/ALL/WeaponChangeNeedStoneInfo.ndt",
                      itemtest::Table(stones));
  std::vector<std::u16string> rates = {u"<DATA>", u"key\tA1\tB1\tA2\tB2\tA3\tB3\tA4\tB4"};
  for (int key = 0; key < 11; ++key) {
    rates.push_back(platform::Utf8ToUtf16(std::to_string(key) + "\t1\t2\t3\t4\t5\t6\t7\t8"));
  }
  rates.push_back(u"99\t0\t0\t0\t0\t0\t0\t0\t0");  // passed over
  rates.push_back(u"Value\tName\tValue");          // passed over
  for (int i = 0; i < 302; ++i) {
    rates.push_back(platform::Utf8ToUtf16(std::to_string(i) + "\tname\t" + std::to_string(i * 2)));
  }
  rates.push_back(u"<END>");
  itemtest::WriteFile(services.root + "/Serverinfo/ALL/WeaponChangeRateInfo.ndt", itemtest::Table(rates));
  cltItemManager manager(services);
  const cltWeaponChangeTable& table = *manager.GetWeaponChangeTable();
  EXPECT_EQ(table.GetStone(52), 21052);
  EXPECT_EQ(table.GetStone(53), -1);  // the 53rd row is not read
  EXPECT_EQ(table.GetNeedCount(7, 3), 307);
  EXPECT_EQ(table.GetRateEntry(10).key, 10);
  EXPECT_EQ(table.GetRateEntry(10).a[0], 1);
  EXPECT_EQ(table.GetRateEntry(10).b[0], 2);
  EXPECT_EQ(table.GetRateEntry(10).a[3], 7);
  EXPECT_EQ(table.GetRateEntry(10).b[3], 8);
  EXPECT_EQ(table.GetPairCount(), 300);
  EXPECT_EQ(table.GetPair(0).first, 0);
  EXPECT_EQ(table.GetPair(299).second, 598);
  std::filesystem::remove_all(services.root);
}

}  // namespace
