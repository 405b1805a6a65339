// Item instances through the catalogue: counts, stacking, comparing,
// names, enchant-scaled values and periods.
#include <gtest/gtest.h>

#include "game/item/tests/ItemTestData.h"
#include "game/time/cltGameDate.h"

namespace {

using itemtest::AddItem;

constexpr int kSword = 1;
constexpr int kShield = 14;
constexpr int kPotion = 2;

class ItemInstanceRules : public ::testing::Test {
 protected:
  void SetUp() override {
    itemtest::LoadTexts();
    manager = itemtest::MakeManager();
    AddItem(*manager, kSword, 1, [](cltItemInfo& i) {
      CopyWideText(i.name, u"Iron Sword");
      i.statBonus1 = 100;
      i.equipValue[14] = 100;
    });
    AddItem(*manager, kShield, 14, [](cltItemInfo& i) {
      i.statBonus1 = 10;
      i.foodValue1 = 5;
      i.equipPlainValue1 = 6;
    });
    AddItem(*manager, kPotion, 28, [](cltItemInfo& i) { CopyWideText(i.name, u"Potion"); });
    AddItem(*manager, 3, 23, [](cltItemInfo& i) { i.equipValue[14] = 100; });  // NECK
    AddItem(*manager, 4, 54, [](cltItemInfo& i) {
      i.useCode = 58;
      i.periodHours = 2;
    });  // map buff
  }
  std::unique_ptr<cltItemManager> manager;
};

TEST(ItemInstanceCounts, SetAndAdd) {
  cltItem item;
  item.SetCount(-5);
  EXPECT_EQ(item.count, 0);
  item.SetCount(10001);
  EXPECT_EQ(item.count, 10000);
  item.SetCount(9999);
  EXPECT_EQ(item.AddCount(3), 10000);
  item.SetCount(5);
  EXPECT_EQ(item.AddCount(-8), -3);  // no lower limit
}

TEST(ItemInstanceCounts, InitCopyBasicAndDurability) {
  cltItem other;
  other.Init(77);
  other.count = 12;
  other.instanceData = 0xDEADBEEF;
  other.grade = 3;
  other.enchant = 9;
  cltItem copy;
  copy.marker = 2;
  copy.CopyBasic(other);
  EXPECT_EQ(copy.unique, 77);
  EXPECT_EQ(copy.count, 12);
  EXPECT_EQ(copy.instanceData, 0xDEADBEEFu);
  EXPECT_EQ(copy.grade, 0);
  EXPECT_EQ(copy.enchant, 5);
  EXPECT_EQ(copy.marker, 0);
  cltItem durable;
  durable.InitWithDurability(9, 250, 1);
  EXPECT_EQ(durable.count, 1);
  EXPECT_EQ(durable.durability, 250);
  EXPECT_EQ(durable.maxDurability, 250);
  EXPECT_EQ(durable.marker, 1);
  EXPECT_FALSE(durable.IsBroken());
  durable.durability = 0;
  EXPECT_TRUE(durable.IsBroken());
}

TEST(ItemInstanceCounts, EnchantBonusTable) {
  struct Case {
    int value, byte, reduced, expected;
  };
  const Case cases[] = {{100, 15, 0, 400},
                        {100, 15, 1, 150},
                        {100, 16, 0, 100},
                        {100, 4, 0, 100},
                        {7, 6, 0, 8},
                        {-7, 6, 0, -8},
                        {100, 5, 0, 100},
                        {100, 10, 0, 210},
                        {100, 10, 1, 125},
                        {100, 6, 2, 120},
                        {2000000000, 15, 0, 2147483647},
                        {-2000000000, 15, 0, -2147483647 - 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(cltItem::EnchantBonus(c.value, c.byte, c.reduced), c.expected)
        << c.value << " at " << c.byte << " table " << c.reduced;
  }
  EXPECT_EQ(cltItem::EnchantBonus(1000000000, 6, 0), 1200000000);
}

TEST_F(ItemInstanceRules, StackingRules) {
  cltItem slot;
  cltItem potion;
  potion.Init(kPotion);
  potion.count = 5;
  EXPECT_TRUE(slot.AddToStack(*manager, potion));  // empty slot takes a copy
  EXPECT_EQ(slot.count, 5);
  slot.count = 9999;
  potion.count = 50;
  EXPECT_TRUE(slot.AddToStack(*manager, potion));
  EXPECT_EQ(slot.count, 10000);
  potion.count = 1;
  EXPECT_FALSE(slot.AddToStack(*manager, potion));  // full
  cltItem sword;
  sword.Init(kSword);
  cltItem swordSlot;
  swordSlot.Init(kSword);
  EXPECT_FALSE(swordSlot.AddToStack(*manager, sword));  // not a plain kind
  cltItem other;
  other.Init(kShield);
  EXPECT_FALSE(slot.AddToStack(*manager, other));
}

TEST_F(ItemInstanceRules, SameItem) {
  cltItem a;
  a.Init(kSword);
  cltItem b = a;
  b.enchant = 6;
  EXPECT_FALSE(a.IsSameItem(*manager, &b, false, false));
  b = a;
  b.instanceData = 5;
  b.kitState = 2;
  EXPECT_TRUE(a.IsSameItem(*manager, &b, false, false));
  cltItem p;
  p.Init(kPotion);
  cltItem q = p;
  q.expiryStart = 500;
  EXPECT_TRUE(p.IsSameItem(*manager, &q, false, false));
  q.count = 3;
  EXPECT_FALSE(p.IsSameItem(*manager, &q, true, false));
  EXPECT_FALSE(p.IsSameItem(*manager, &q, true, true));
  EXPECT_TRUE(q.IsSameItem(*manager, &p, true, true));
  EXPECT_FALSE(p.IsSameItem(*manager, nullptr, false, false));
  EXPECT_TRUE(a.IsSameAsBasicCopy(*manager, &a, false, false));
  b = a;
  b.grade = 2;
  EXPECT_FALSE(b.IsSameAsBasicCopy(*manager, &b, false, false));  // the copy drops the grade
}

TEST_F(ItemInstanceRules, PlainKind) {
  cltItem item;
  EXPECT_TRUE(item.IsPlainKind(*manager));
  item.Init(kPotion);
  EXPECT_TRUE(item.IsPlainKind(*manager));
  item.Init(kSword);
  EXPECT_FALSE(item.IsPlainKind(*manager));
  item.Init(999);
  EXPECT_FALSE(item.IsPlainKind(*manager));
}

TEST_F(ItemInstanceRules, DisplayName) {
  cltItem sword;
  sword.Init(kSword);
  sword.SetEnchantLevel(3);
  sword.grade = 3;
  sword.marker = 3;
  char16_t out[64];
  ASSERT_TRUE(sword.GetDisplayName(*manager, out));
  EXPECT_EQ(std::u16string(out), u"+3 Sealed Iron Sword (Rare)");
  sword.SetEnchantLevel(-2);
  sword.grade = 0;
  sword.marker = 0;
  ASSERT_TRUE(sword.GetDisplayName(*manager, out));
  EXPECT_EQ(std::u16string(out), u"-2 Iron Sword");
  cltItem potion;
  potion.Init(kPotion);
  potion.enchant = 9;  // plain kinds show no level
  potion.count = 12;
  char16_t counted[512];
  ASSERT_TRUE(potion.GetDisplayNameWithCount(*manager, counted));
  EXPECT_EQ(std::u16string(counted), u"Potion x12");
  potion.Init(999);
  EXPECT_FALSE(potion.GetDisplayName(*manager, out));
  const std::u16string longName(70, u'z');
  CopyWideText(manager->GetItemInfo(kSword)->name, longName.c_str());
  sword.grade = 4;
  ASSERT_TRUE(sword.GetDisplayName(*manager, out));
  EXPECT_EQ(std::u16string(out).size(), 63u);
}

TEST_F(ItemInstanceRules, EnchantScaledValues) {
  cltItem sword;
  sword.Init(kSword);
  sword.SetEnchantLevel(7);
  EXPECT_EQ(sword.GetStatBonus1(*manager, 0, 0), 280);
  EXPECT_EQ(sword.GetStatBonus1(*manager, 3, 0), 160);  // counts as +3
  EXPECT_EQ(sword.GetStatBonus1(*manager, 3, 1), 115);
  EXPECT_EQ(sword.GetEquipValue15(*manager, 0, 0), 280);
  cltItem neck;
  neck.Init(3);
  neck.SetEnchantLevel(7);
  EXPECT_EQ(neck.GetEquipValue15(*manager, 0, 0), 100);  // no bonus on necklaces
  cltItem shield;
  shield.InitWithDurability(kShield, 30, 0);
  shield.durability = 0;
  EXPECT_EQ(shield.GetStatBonus1(*manager, 0, 0), 0);
  EXPECT_EQ(shield.GetFoodValue1(*manager), 0);
  EXPECT_EQ(shield.GetEquipPlainValue1(*manager), 6);  // read even when broken
}

TEST_F(ItemInstanceRules, Expiry) {
  cltGameDate clock;
  clock.Set(50, 1, 1, 0, 0);  // hour number 24 x 360 x 50
  const int now = 24 * 360 * 50;
  cltItem item;
  item.Init(kPotion);
  EXPECT_FALSE(item.IsNotExpired(nullptr));
  item.expiryStart = -100000;
  item.expiryHours = 0;
  EXPECT_TRUE(item.IsNotExpired(&clock));
  item.expiryStart = now - 10;
  item.expiryHours = 10;
  EXPECT_TRUE(item.IsNotExpired(&clock));
  item.expiryHours = 9;
  EXPECT_FALSE(item.IsNotExpired(&clock));
}

TEST_F(ItemInstanceRules, MakeDefaultItemPeriods) {
  cltGameDate clock;
  clock.Set(50, 1, 1, 5, 0);
  const int now = 24 * 360 * 50 + 5;
  cltItem out;
  EXPECT_FALSE(manager->MakeDefaultItem(0, 5, 0, &out));
  EXPECT_FALSE(manager->MakeDefaultItem(999, 5, 0, &out));
  EXPECT_FALSE(manager->MakeDefaultItem(kSword, 5, 0, nullptr));
  ASSERT_TRUE(manager->MakeDefaultItem(4, 5, 0, &out));
  EXPECT_EQ(out.expiryHours, 0);  // no clock: no period
  manager->SetGameClock(&clock);
  out.Clear();
  ASSERT_TRUE(manager->MakeDefaultItem(4, 5, 0, &out));
  EXPECT_EQ(out.expiryStart, now);
  EXPECT_EQ(out.expiryHours, 60);
  out.Clear();
  ASSERT_TRUE(manager->MakeDefaultItem(4, 5, 5, &out));
  EXPECT_EQ(out.expiryHours, 5);
  out.Clear();
  ASSERT_TRUE(manager->MakeDefaultItem(kPotion, 9, 5, &out));
  EXPECT_EQ(out.expiryHours, 0);  // another use code gets no period
  EXPECT_EQ(out.enchant, 5);
  out.Clear();
  ASSERT_TRUE(manager->MakeDefaultItem(kSword, 12, -1, &out));
  EXPECT_EQ(out.enchant, 12);
  EXPECT_EQ(out.expiryHours, 0);
}

}  // namespace
