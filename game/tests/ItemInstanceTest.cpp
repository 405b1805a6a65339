#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "game/item/ReplaceWideChar.h"
#include "game/item/cltItem.h"
#include "game/time/cltGameDate.h"

namespace {

TEST(ItemInstance, WritesTheThirtyTwoByteLayout) {
  cltItem item;
  item.unique = 12345;
  item.SetCount(777);
  item.instanceData = 0xA40000A1;
  item.variant = 3;
  item.subValue = -2;
  item.expiryStart = 0x01020304;
  item.expiryHours = 720;
  item.grade = 4;
  item.SetEnchantLevel(7);
  item.durability = 0x1122;
  item.maxDurability = -1;
  item.marker = 3;
  item.reserved30[1] = 0xEE;
  std::uint8_t bytes[cltItem::kRecordSize];
  std::memset(bytes, 0xCC, sizeof(bytes));
  item.Write(bytes);
  const std::uint8_t expected[32] = {0x39, 0x30, 0x09, 0x03, 0xA1, 0,    0,    0xA4, 3, 0,   0xFE,
                                     0xFF, 4,    3,    2,    1,    0xD0, 0x02, 0,    0, 4,   12,
                                     0x22, 0x11, 0xFF, 0xFF, 3,    0,    0,    0,    0, 0xEE};
  EXPECT_EQ(std::memcmp(bytes, expected, 32), 0);

  cltItem back;
  back.Read(bytes);
  EXPECT_EQ(back.unique, 12345);
  EXPECT_EQ(back.count, 777);
  EXPECT_EQ(back.subValue, -2);
  EXPECT_EQ(back.expiryStart, 0x01020304);
  EXPECT_EQ(back.GetEnchantLevel(), 7);
  EXPECT_EQ(back.maxDurability, -1);
  EXPECT_EQ(back.reserved30[1], 0xEE);
  std::uint8_t again[32];
  back.Write(again);
  EXPECT_EQ(std::memcmp(again, bytes, 32), 0);
}

TEST(ItemInstance, CountIsClamped) {
  cltItem item;
  const std::pair<int, int> cases[] = {{-7, 0}, {0, 0}, {10000, 10000}, {10001, 10000}, {2147483647, 10000},
                                       {42, 42}};
  for (const auto& [in, out] : cases) {
    item.SetCount(in);
    EXPECT_EQ(item.count, out) << in;
  }
}

TEST(ItemInstance, EnchantIsStoredWithABiasOfFive) {
  cltItem item;
  item.Clear();
  EXPECT_EQ(item.enchant, 5);
  EXPECT_EQ(item.GetEnchantLevel(), 0);
  item.SetEnchantLevel(-5);
  EXPECT_EQ(item.enchant, 0);
  item.SetEnchantLevel(250);
  EXPECT_EQ(item.enchant, 255);
  item.SetEnchantLevel(-9);  // below the range: the lowest level
  EXPECT_EQ(item.enchant, 0);
}

TEST(ItemInstance, ClearResetAndCopy) {
  cltItem item;
  item.unique = 5;
  item.count = 9;
  item.marker = 3;
  item.enchant = 9;
  item.expiryStart = 10;
  item.expiryHours = 20;
  item.instanceData = 0x100;
  cltItem cleared = item;
  cleared.Clear();
  EXPECT_EQ(cleared.unique, 0);
  EXPECT_EQ(cleared.marker, 0);
  EXPECT_EQ(cleared.enchant, 5);
  EXPECT_EQ(cleared.expiryHours, 0);
  EXPECT_EQ(cleared.instanceData, 0u);
  item.Reset();
  EXPECT_EQ(item.expiryStart, 0);
  EXPECT_EQ(item.enchant, 5);

  cltItem source;
  source.unique = 77;
  cltItem destination;
  destination.unique = 3;
  EXPECT_EQ(CopyItem32(&destination, nullptr), nullptr);
  EXPECT_EQ(destination.unique, 3);
  EXPECT_EQ(CopyItem32(&destination, &source), &destination);
  EXPECT_EQ(destination.unique, 77);
}

TEST(GameTime, PacksEachFieldInItsBits) {
  cltGameDate time;
  time.Set(12, 7, 30, 23, 59);
  EXPECT_EQ(time.GetWord(), 12u | (7u << 8) | (30u << 12) | (23u << 18) | (59u << 23));
  EXPECT_EQ(time.GetYear(), 12);
  EXPECT_EQ(time.GetMonth(), 7);
  EXPECT_EQ(time.GetDay(), 30);
  EXPECT_EQ(time.GetHour(), 23);
  EXPECT_EQ(time.GetMinute(), 59);
  time.Set(0x1FF, 0x1F, 0x7F, 0x3F, 0x7F);  // every value wider than its field
  EXPECT_EQ(time.GetWord() >> 29, 0u);
  EXPECT_EQ(time.GetYear(), 0xFF);
  EXPECT_EQ(time.GetMonth(), 0x0F);
  EXPECT_EQ(time.GetDay(), 0x3F);
  EXPECT_EQ(time.GetHour(), 0x1F);
  EXPECT_EQ(time.GetMinute(), 0x3F);
  time.Clear();
  EXPECT_EQ(time.GetWord(), 0u);
}

TEST(ReplaceWideCharTest, CountsReplacements) {
  char16_t text[] = u"a/b/c/";
  EXPECT_EQ(ReplaceWideChar(text, u'/', u'\\'), 3);
  EXPECT_EQ(std::u16string(text), u"a\\b\\c\\");
  char16_t empty[] = u"";
  EXPECT_EQ(ReplaceWideChar(empty, u'a', u'b'), 0);
  EXPECT_EQ(ReplaceWideChar(nullptr, u'a', u'b'), 0);
}

}  // namespace

#include "game/item/cltItemIndexTable.h"

namespace {

TEST(ItemIndexTable, UniquesAndVariants) {
  auto table = std::make_unique<cltItemIndexTable>();
  table->SetIndex(120, 7);
  table->SetIndex(121, 8);
  table->SetVariantIndex(121, 3, 55);
  table->SetIndex(0, 99);               // ignored
  table->SetIndex(30000, 99);           // ignored
  table->SetVariantIndex(121, 20, 99);  // ignored
  EXPECT_EQ(table->GetItemIndex(0, 0), 0);
  EXPECT_EQ(table->GetItemIndex(30000, 0), 0);
  EXPECT_EQ(table->GetItemIndex(-4, 0), 0);
  EXPECT_EQ(table->GetItemIndex(120, 3), 7);  // no variants: the plain index
  EXPECT_EQ(table->GetItemIndex(121, 0), 8);
  EXPECT_EQ(table->GetItemIndex(121, 3), 55);
  EXPECT_EQ(table->GetItemIndex(121, 4), 0);   // a variant without an index
  EXPECT_EQ(table->GetItemIndex(121, 20), 0);  // outside 0..19
  EXPECT_EQ(table->GetItemIndex(121, -1), 0);
}

}  // namespace
