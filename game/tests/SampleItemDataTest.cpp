// The sample installation's item data: the item types and the stone table
// load, and the coin-interest table has the bands of the sample world.
#include <gtest/gtest.h>

#include <string>

#include "game/item/cltItemManager.h"
#include "game/item/cltItemPriceTable.h"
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
  ASSERT_TRUE(LoadTextTable(kTextMgr, platform::Utf8ToUtf16(services.root + "/") + TextTablePath(kTextMgr, u"ENG")));
  platform::ClearMessageBoxLog();
  cltItemManager manager(services);
  manager.Load();
  ASSERT_NE(manager.GetTypeInfoByIndex(1), nullptr);
  EXPECT_EQ(std::u16string(manager.GetTypeInfoByIndex(1)->typeName), u"Sword");
  EXPECT_EQ(std::u16string(manager.GetTypeInfoByIndex(66)->typeName), u"Bracelet");
  EXPECT_EQ(std::u16string(manager.GetEquipSlotName(1)), u"Second hand");
  EXPECT_EQ(manager.GetStoneTable()->GetItemUnique(), 9001);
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
