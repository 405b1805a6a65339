// Equipment totals over a mercenary's items, the inventory searches and
// the timed item lists.
#include <gtest/gtest.h>

#include "game/item/cltItemArray.h"
#include "game/item/cltTimedItemList.h"
#include "game/item/tests/ItemTestData.h"
#include "game/time/cltGameDate.h"

namespace {

using itemtest::AddItem;

enum : int {
  kSword = 1,
  kShield = 2,
  kSummon = 3,
  kArrow = 4,
  kCharm = 5,
  kRing = 6,
  kPotion = 7,
  kNeck = 8,
  kCap = 9
};

class EquipmentTotals : public ::testing::Test {
 protected:
  void SetUp() override {
    itemtest::LoadTexts();
    manager = itemtest::MakeManager();
    const auto values = [](cltItemInfo& i) {
      i.statBonus1 = 10;
      i.equipStat1 = 30;
      i.equipStat3 = 4;
      i.equipPlainValue2 = 2;
      for (int n = 0; n < 15; ++n) i.equipValue[n] = 100 + n;
      i.accessoryValue1 = 9;
      i.accessoryValue2 = 11;
      i.equipPlainValue1 = 1;
    };
    AddItem(*manager, kSword, 1, values);
    AddItem(*manager, kShield, 14, values);
    AddItem(*manager, kSummon, 19, values);
    AddItem(*manager, kArrow, 16, values);
    AddItem(*manager, kCharm, 48, values);
    AddItem(*manager, kRing, 24, values);
    AddItem(*manager, kNeck, 23, values);
    AddItem(*manager, kCap, 20, values);
    AddItem(*manager, kPotion, 28);
  }
  void Put(int slot, int unique, int level = 0) {
    items.items[slot].Init(unique);
    items.items[slot].SetEnchantLevel(level);
  }
  std::unique_ptr<cltItemManager> manager;
  cltItemArray items;
};

TEST_F(EquipmentTotals, SecondHandCountsByItsType) {
  struct Case {
    int unique;
    int statBonus1;
    int equipStat1;
  };
  const Case cases[] = {{kSword, 3, 10}, {kShield, 10, 10}, {kSummon, 10, 0}, {kArrow, 10, 30}};
  for (const Case& c : cases) {
    items = cltItemArray{};
    Put(1, c.unique);
    EXPECT_EQ(manager->SumStatBonus(1, items.items, 0, 0), c.statBonus1) << c.unique;
    EXPECT_EQ(manager->SumEquipStat(1, items.items, 0, 0), c.equipStat1) << c.unique;
  }
}

TEST_F(EquipmentTotals, SlotsThatCount) {
  Put(0, kSword, 1);  // +1: 120 %
  Put(11, kRing);
  Put(12, kRing);
  Put(13, kCharm);
  Put(10, kNeck, 10);
  Put(7, kCap);
  Put(20, kSword);  // the inventory never counts
  EXPECT_EQ(manager->SumStatBonus(1, items.items, 0, 0), 12 + 10 + 40 + 10 + 10);  // the necklace is +10
  EXPECT_EQ(manager->SumEquipStat3(items.items, 0, 0), 4 + 4 + 16 + 4 + 4);
  EXPECT_EQ(manager->SumEquipStat(1, items.items, 0, 0), 36 + 30 + 30 + 30);
  EXPECT_EQ(manager->SumRingValue(1, items.items, 0, 0), 200);
  EXPECT_EQ(manager->SumRingValue(7, items.items, 0, 0), 212);
  EXPECT_EQ(manager->SumRingValue(8, items.items, 0, 0), 0);
  EXPECT_EQ(manager->SumWeaponValue(8, items.items, 0, 0), 107 * 120 / 100);
  EXPECT_EQ(manager->SumEquipValue15(items.items, 0, 0), 114 * 4);  // the necklace gets no bonus
  EXPECT_EQ(manager->SumEquipPlainValue2(items.items), 2 * 4);      // sword, cap, neck, charm
  EXPECT_EQ(manager->SumAccessoryValue1(items.items), 9 * 2);
  EXPECT_EQ(manager->SumAccessoryValue2(items.items), 11 * 2);
  EXPECT_EQ(manager->SumEquipPlainValue1(items.items), 6);
  EXPECT_EQ(manager->SumStatBonus(5, items.items, 0, 0), 0);
  EXPECT_EQ(manager->SumStatBonus(1, nullptr, 0, 0), 0);
}

TEST_F(EquipmentTotals, BrokenItemsAndCaps) {
  Put(0, kSword, 7);
  EXPECT_EQ(manager->SumStatBonus(1, items.items, 3, 0), 16);
  EXPECT_EQ(manager->SumStatBonus(1, items.items, 3, 1), 11);
  items.items[0].maxDurability = 10;
  items.items[0].durability = 0;
  EXPECT_EQ(manager->SumStatBonus(1, items.items, 0, 0), 0);
  EXPECT_EQ(manager->SumEquipPlainValue2(items.items), 0);
  EXPECT_EQ(manager->SumEquipPlainValue1(items.items), 1);
}

TEST_F(EquipmentTotals, GrantedMagicLevel) {
  cltItemInfo* sword = manager->GetItemInfo(kSword);
  sword->grantedMagic[2] = 1;
  sword->grantedMagic[3] = 5;
  cltItem item;
  item.Init(kSword);
  item.SetEnchantLevel(10);
  EXPECT_EQ(cltItemManager::GrantedMagicLevel(*sword, item, 0), 6);
  EXPECT_EQ(cltItemManager::GrantedMagicLevel(*sword, item, 2), 1);
  item.SetEnchantLevel(3);
  EXPECT_EQ(cltItemManager::GrantedMagicLevel(*sword, item, 0), 2);
}

TEST_F(EquipmentTotals, InventoryStacking) {
  cltItem potion;
  potion.Init(kPotion);
  potion.count = 5;
  EXPECT_FALSE(items.AddToInventory(*manager, &potion));  // no stack, and a free slot is not used
  Put(17, kPotion);
  items.items[17].count = 9998;
  EXPECT_FALSE(items.AddToInventory(*manager, &potion));
  EXPECT_EQ(items.items[17].count, 9998);
  Put(19, kPotion);
  items.items[19].count = 100;
  int slot = -1;
  cltItem copy;
  EXPECT_TRUE(items.FindStackSlot(true, &potion, &slot, &copy));
  EXPECT_EQ(slot, 19);
  EXPECT_EQ(copy.count, 100);
  EXPECT_TRUE(items.AddToInventory(*manager, &potion));
  EXPECT_EQ(items.items[19].count, 105);
  cltItem sword;
  sword.Init(kSword);
  Put(20, kSword);
  EXPECT_FALSE(items.AddToInventory(*manager, &sword));
}

TEST_F(EquipmentTotals, InventorySearches) {
  Put(3, kRing);  // equipment is not searched
  Put(16, kRing);
  Put(18, kPotion);
  items.items[18].count = 4;
  Put(21, kPotion);
  items.items[21].count = 9;
  items.items[21].variant = 2;
  manager->GetItemInfo(kPotion)->useCode = 24;
  EXPECT_EQ(items.FindSlotOfUnique(kRing), 16);
  EXPECT_EQ(items.FindSlotOfUnique(0), 0);
  EXPECT_EQ(items.FindSlotOfUnique(kCap), -1);
  EXPECT_EQ(items.FindSlotAfter(kPotion, 18), 21);
  EXPECT_EQ(items.FindSlotOfVariant(kPotion, 2), 21);
  EXPECT_EQ(items.FindSlotOfVariant(kPotion, -1), 18);
  EXPECT_EQ(items.FindSlotOfUseCode(*manager, 24), 18);
  cltItem wanted;
  wanted.Init(kPotion);
  wanted.count = 5;
  EXPECT_EQ(items.FindSlotWithCount(&wanted), 21);
  EXPECT_EQ(items.SumCountOfUniqueInSlots(kPotion), 13);
  EXPECT_EQ(items.FindSameItemSlot(*manager, &wanted, false), 18);
  EXPECT_EQ(items.FindSameItemSlot(*manager, &wanted, true), -1);
  EXPECT_FALSE(items.IsInventoryEmpty());
  EXPECT_FALSE(items.IsEquipmentEmpty());
  EXPECT_TRUE(items.IsExtraEmpty());
  EXPECT_FALSE(items.IsAllEmpty());
  EXPECT_TRUE(cltItemArray{}.IsAllEmpty());
}

TEST_F(EquipmentTotals, SlotStatistics) {
  Put(15, kPotion);
  items.items[15].count = 4;
  Put(16, kPotion);
  items.items[16].count = 9;
  items.items[16].variant = 1;
  Put(17, kPotion);
  items.items[17].count = 2;
  cltItemSlotStatistics stats;
  items.GetSlotStatistics(*manager, kPotion, -1, -1, &stats);
  EXPECT_EQ(stats.firstSlot, 15);
  EXPECT_EQ(stats.largestSlot, 16);
  EXPECT_EQ(stats.smallestSlot, 15);  // the running minimum starts at 0
  EXPECT_EQ(stats.totalCount, 15);
  items.GetSlotStatistics(*manager, kPotion, 1, -1, &stats);
  EXPECT_EQ(stats.firstSlot, 16);
  EXPECT_EQ(stats.totalCount, 9);
  items.GetSlotStatistics(*manager, 0, 3, 4, &stats);
  EXPECT_EQ(stats.firstSlot, -1);
  EXPECT_EQ(stats.variantFilter, 3);
  EXPECT_EQ(stats.totalCount, 0);
}

TEST_F(EquipmentTotals, WornEquipmentAndAppearance) {
  Put(2, kCap);
  items.items[2].maxDurability = 50;
  items.items[2].durability = 50;
  EXPECT_FALSE(items.HasWornEquipment(-1));
  EXPECT_FALSE(items.HasWornEquipment(10));
  items.items[2].durability = 10;
  EXPECT_TRUE(items.HasWornEquipment(-1));
  EXPECT_TRUE(items.HasWornEquipment(10));
  EXPECT_FALSE(items.HasWornEquipment(9));
  Put(0, kSword, 4);
  Put(14, kCap);
  std::int16_t uniques[16] = {};
  std::int16_t enchants[16] = {};
  items.GetEquipShapeInfo(60, uniques, enchants);
  EXPECT_EQ(uniques[0], kSword);
  EXPECT_EQ(enchants[0], 9);
  EXPECT_EQ(uniques[14], 0);  // slot 14 only for kinds 1..50
  items.GetEquipShapeInfo(10, uniques, enchants);
  EXPECT_EQ(uniques[14], kCap);
  std::int16_t none[16] = {};
  items.GetEquipShapeInfo(300, none, none);
  items.GetArmourAppearance(60, none, none);
  for (std::int16_t v : none) EXPECT_EQ(v, 0);
  items.GetArmourAppearance(10, uniques, enchants);
  EXPECT_EQ(uniques[2], kCap);
  cltItem two[2];
  two[1].Init(kSummon);
  EXPECT_EQ(GetSummonOfSecondSlot(*manager, two), &two[1]);
  two[1].Init(kSword);
  EXPECT_EQ(GetSummonOfSecondSlot(*manager, two), nullptr);
}

TEST(TimedItemLists, PeriodsAndEntries) {
  cltTimedItemLists lists;
  EXPECT_EQ(lists.GetTimedList(4), nullptr);
  EXPECT_EQ(lists.GetTimedEntry(0, 15), nullptr);
  EXPECT_TRUE(lists.IsTimedListEmpty(0));
  lists.GetTimedEntry(0, 3)->SetEntry(77, 0);
  EXPECT_TRUE(lists.IsTimedListEmpty(0));
  lists.GetTimedEntry(0, 3)->SetEntry(77, 2);
  EXPECT_FALSE(lists.IsTimedListEmpty(0));
  cltGameDate clock;
  clock.Set(0, 1, 1, 0, 0);  // hour number 0
  clock.Set(0, 1, 5, 4, 0);  // day 4: hour number 100
  cltTimedItemList& list = *lists.GetTimedList(1);
  EXPECT_FALSE(list.IsValid(nullptr));
  lists.SetTimedListPeriod(1, 100, 0);
  EXPECT_TRUE(list.IsValid(&clock));
  clock.Set(0, 1, 5, 5, 0);
  EXPECT_FALSE(list.IsValid(&clock));
  EXPECT_EQ(list.GetRemaining(&clock), 0);
  lists.SetTimedListPeriod(1, 100, 24);
  EXPECT_EQ(list.GetRemaining(&clock), 23);
  lists.SetTimedListPeriod(1, 100, -1);
  EXPECT_TRUE(list.IsValid(&clock));
  EXPECT_EQ(list.GetRemaining(&clock), -1);
  EXPECT_EQ(list.GetRemaining(nullptr), 0);
}

}  // namespace
