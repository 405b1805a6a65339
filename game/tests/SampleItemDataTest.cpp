// The sample installation's item data: the item types, the stone table,
// the drop groups, the grade colours and the story books load, and the
// coin-interest table has the bands of the sample world.
#include <gtest/gtest.h>

#include <string>

#include "game/attack/AttackTypeTables.h"
#include "game/item/cltColorGradeTable.h"
#include "game/item/cltGroupItemTable.h"
#include "game/item/cltItemManager.h"
#include "game/item/cltItemPriceTable.h"
#include "game/item/cltStoryBookTable.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "support/NTextManagerA.h"
#include "support/TextTables.h"

namespace {

TEST(SampleItemData, CatalogueAndCoinInterestLoad) {
  ItemDataServices services;
  services.root = VM_RUNTIME_DIR;
  services.language = u"ENG";
  services.defaultLanguage = u"ENG";
  NTextManagerA::InitShared(10000, 45000, 32);
  ASSERT_TRUE(
      LoadTextTable(kTextMgr, platform::Utf8ToUtf16(services.root + "/") + TextTablePath(kTextMgr, u"ENG")));
  ASSERT_TRUE(LoadTextTable(kTextItem,
                            platform::Utf8ToUtf16(services.root + "/") + TextTablePath(kTextItem, u"ENG")));
  ASSERT_TRUE(LoadTextTable(
      kTextStoryBook, platform::Utf8ToUtf16(services.root + "/") + TextTablePath(kTextStoryBook, u"ENG")));
  platform::ClearMessageBoxLog();
  cltItemManager manager(services);
  manager.Load();
  const cltStoryBook* letter = manager.GetStoryBookTable()->GetStoryBook(1);
  ASSERT_NE(letter, nullptr);
  EXPECT_EQ(letter->GetKind(), cltStoryBook::kLetter);
  EXPECT_EQ(std::u16string(letter->GetTitle()), u"A Letter from the Keeper");
  EXPECT_EQ(letter->GetPageCount(), 2);
  EXPECT_EQ(manager.GetColorGradeTable()->GetColor(3), 0x0028C8FFu);  // RARE: gold
  const cltItemGroup* group = manager.GetGroupItemInfo(1);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(std::u16string(group->GetName()), u"Old Armoury");
  EXPECT_EQ(group->GetBracket(0)->minLevel, 20);
  EXPECT_EQ(group->GetBracket(0)->items[2].unique, 2401);
  // Every item a group names is in the catalogue.
  for (int index = 0; index < cltGroupItemTable::kGroups; ++index) {
    const cltItemGroup* g = manager.GetGroupItemInfo(index);
    for (int b = 0; g != nullptr && b < cltItemGroup::kBracketCount; ++b) {
      for (const cltDropQuad& e : g->GetBracket(b)->items) {
        if (e.unique > 0) {
          EXPECT_NE(manager.GetItemInfo(e.unique), nullptr) << index << " " << e.unique;
        }
      }
    }
  }
  ASSERT_NE(manager.GetTypeInfoByIndex(1), nullptr);
  EXPECT_EQ(std::u16string(manager.GetTypeInfoByIndex(1)->typeName), u"Sword");
  EXPECT_EQ(std::u16string(manager.GetTypeInfoByIndex(66)->typeName), u"Bracelet");
  EXPECT_EQ(std::u16string(manager.GetEquipSlotName(1)), u"Second hand");
  EXPECT_EQ(manager.GetStoneTable()->GetItemUnique(), 9001);
  // The weapons and armour of the sample heroes and mercenary: every table
  // of the weapon and armour family has its rows.
  const struct {
    int unique;
    int type;
    const char16_t* name;
  } samples[] = {{101, 1, u"Training Sword"},   {103, 1, u"Hero Blade"},      {202, 2, u"Long Spear"},
                 {302, 3, u"Battle Axe"},       {401, 4, u"Short Bow"},       {501, 5, u"Flintlock"},
                 {601, 6, u"Oak Staff"},        {701, 7, u"Hand Cannon"},     {802, 8, u"Steam Golem"},
                 {901, 9, u"Leather Cap"},      {1003, 10, u"Hero Plate"},    {1101, 11, u"Leather Gloves"},
                 {1202, 12, u"Chain Leggings"}, {1301, 13, u"Leather Boots"}, {1403, 14, u"Hero Shield"},
                 {1502, 15, u"Crystal Orb"},    {2401, 24, u"Copper Ring"},   {6502, 65, u"Pearl Earring"},
                 {6601, 66, u"Copper Bracelet"}};
  for (const auto& s : samples) {
    const cltItemInfo* info = manager.GetItemInfo(s.unique);
    ASSERT_NE(info, nullptr) << s.unique;
    EXPECT_EQ(info->typeIndex, s.type) << s.unique;
    EXPECT_EQ(std::u16string(info->name), s.name) << s.unique;
  }
  // The usable items, the ride and the house items of the sample world.
  const struct {
    int unique;
    int variant;
    int type;
    const char16_t* name;
  } usable[] = {
      {2701, 0, 27, u"Bread"},         {2801, 0, 28, u"Small Potion"},     {3201, 0, 32, u"Keeper Letter"},
      {3301, 0, 33, u"Return Scroll"}, {4201, 0, 42, u"Traveller Bundle"}, {4901, 0, 49, u"Brown Horse"},
      {5501, 0, 55, u"Keeper Seal"},   {6011, 0, 60, u"Wooden Bed"},       {6011, 1, 60, u"Wooden Bed"},
      {6231, 0, 63, u"Door Mat"}};
  for (const auto& s : usable) {
    const cltItemInfo* info = manager.GetItemInfo(s.unique, s.variant);
    ASSERT_NE(info, nullptr) << s.unique;
    EXPECT_EQ(info->typeIndex, s.type) << s.unique;
    EXPECT_EQ(std::u16string(info->name), s.name) << s.unique;
  }
  EXPECT_EQ(manager.GetItemInfo(6231)->flags & 0x21u, 0x21u);
  EXPECT_EQ(manager.GetItemInfo(6011, 1)->subtypeNumber, 1);
  EXPECT_EQ(manager.GetItemInfo(4901)->linkSlot, 0);
  // The English nation table takes flag 0x10 from the return scroll.
  EXPECT_EQ(manager.GetItemInfo(3301)->flags & 0x10u, 0u);
  EXPECT_EQ(manager.GetItemInfo(3301)->flags & 0x4u, 0x4u);
  EXPECT_EQ(manager.GetItemCount(), 49);
  // The mercenary's sword is for fencers, the hero's blade for the sword hero alone.
  EXPECT_EQ(manager.GetItemInfo(101)->usableMask,
            FindClassMask(u"CLS_HEROSWD") | FindClassMask(u"CLS_FENCER") | FindClassMask(u"CLS_PIRATE"));
  EXPECT_EQ(manager.GetItemInfo(103)->usableMask, FindClassMask(u"CLS_HEROSWD"));
  EXPECT_EQ(manager.GetItemInfo(103)->materials[0].unique, 101);
  EXPECT_EQ(manager.GetItemInfo(1001)->flags & 0x20u, 0x20u);
  EXPECT_EQ(manager.GetItemInfo(1001)->defaultItem.durability, 110);
  ASSERT_NE(manager.GetPriceTable(), nullptr);
  cltItemPriceTable& prices = *manager.GetPriceTable();
  prices.LoadCoinInterest(u"Local Server");
  ASSERT_TRUE(prices.IsCoinInterestLoaded());
  EXPECT_EQ(prices.GetBand(0).endYear, 10);
  EXPECT_EQ(prices.GetBand(2).endYear, 50);
  // 10 years at 2 % after 10 years at 1 %, each stored just below its value.
  EXPECT_EQ(prices.CoinInterest(20, 10000), 999 + 1999);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
}

}  // namespace
