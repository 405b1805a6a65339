// The sample installation's order, map and level tables load without a
// single report and give the rows they describe.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/char/CharServices.h"
#include "game/char/LevelUpTables.h"
#include "game/char/cltOrderManager.h"
#include "game/magic/CMagicMgr.h"
#include "game/magic/MagicCodeTable.h"
#include "game/magic/tests/RecordingMagicHost.h"
#include "game/map/cltMapManager.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace {

void ExpectNoReports() {
  for (const platform::MessageBoxRecord& record : platform::MessageBoxLog()) {
    ADD_FAILURE() << platform::Utf16ToUtf8(record.caption) << ": " << platform::Utf16ToUtf8(record.text);
  }
  platform::ClearMessageBoxLog();
}

TEST(SampleCharMapData, OrdersLoad) {
  magictest::RecordingMagicHost host;
  CMagicMgr magic(host, host, VM_RUNTIME_DIR);
  magic.LoadMagicData(false);
  platform::ClearMessageBoxLog();
  cltOrderManager orders(VM_RUNTIME_DIR, &magic);
  ExpectNoReports();
  ASSERT_NE(orders.GetOrderInfo(29), nullptr);
  EXPECT_TRUE(orders.GetOrderInfo(29)->HasClass(1));
  EXPECT_EQ(orders.GetOrderInfo(29)->object, 1);
  EXPECT_EQ(orders.GetOrderInfo(49)->magic, FindMagicCode(u"MAGIC_SILENCE"));
  EXPECT_EQ(orders.GetOrderIndex(FindMagicCode(u"MAGIC_SILENCE")), 49);
  int orderClass = 0, value = 0;
  EXPECT_TRUE(orders.GetOrderClass(49, &orderClass, &value));
  EXPECT_EQ(orderClass, 3);
  EXPECT_EQ(value, 5);
  EXPECT_FALSE(orders.GetOrderClass(33, &orderClass, &value));
}

TEST(SampleCharMapData, MapsAndLevelTablesLoad) {
  platform::ClearMessageBoxLog();
  cltMapManager maps;
  maps.Init(VM_RUNTIME_DIR);
  ExpectNoReports();
  EXPECT_TRUE(maps.IsField(1));
  EXPECT_EQ(maps.GetMapType(1), 1);
  EXPECT_EQ(maps.GetMapType(2), 48);
  EXPECT_STREQ(maps.GetMapTypeManager().GetFolderName(48), "BattleArena01");
  EXPECT_EQ(maps.GetMapInfo(1)->value36, 0);

  const CharServices saved = CurrentCharServices();
  CurrentCharServices().maxLevel = 120;
  EXPECT_EQ(LoadLevelUpTables(VM_RUNTIME_DIR), 1);
  EXPECT_EQ(GetLevelExp(0, 2), 50);
  EXPECT_EQ(ProgramLevelUpTables().GetRowCount(8), 10);
  EXPECT_EQ(GetLevelExp(0, 11), 0);
  EXPECT_EQ(GetLifeArtLevelExp(1, 2), 60);
  ProgramLevelUpTables().Clear();
  CurrentCharServices() = saved;
}

}  // namespace

#include "game/char/ApplyGrantedMagic.h"
#include "game/char/cltSolInfo.h"
#include "game/item/cltItemManager.h"
#include "game/magic/CMagicAttribute.h"
#include "game/magic/LoadMagicAttributeFiles.h"

namespace {

// Granted magic of a +10 weapon with base level 1 and gain 5: effect level
// 1 + 10 x 5 / 10 = 6, the value of the level-key record at level 6.
TEST(SampleCharMapData, GrantedMagicOfWornItems) {
  CMagicAttribute magic;
  LoadMagicAttributeFiles(magic, VM_RUNTIME_DIR, false);
  const int kind = FindMagicCode(u"MAGIC_SILENCE");
  ASSERT_GT(kind, 0);
  const MagicAttributeRecord* first = magic.GetAttribute(kind, 0, 0, 0);
  const MagicAttributeRecord* second = magic.GetAttribute(kind, 2, 0, 0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);

  ItemDataServices services;
  services.errorLog = "/dev/null";
  cltItemManager items(services);
  items.RegisterItemTypes();
  cltItem sword;
  sword.Init(300);
  const int index = items.AddItemInfo(0, 0, u"sword", 1, {}, cltItemRequirement{}, nullptr, nullptr, 1, 0,
                                      sword, 0, 0, 0, 0);
  cltItemInfo* info = items.GetItemInfoByIndex(index);
  ASSERT_NE(info, nullptr);
  info->grantedMagic[0] = kind;
  info->grantedMagic[1] = 2;
  info->grantedMagic[2] = 1;
  info->grantedMagic[3] = 5;
  info->grantedMagic[4] = 100;
  cltItem plain;
  plain.Init(301);  // no record: skipped

  cltSolInfo sol;
  sol.items[0] = sword;
  sol.items[0].SetEnchantLevel(10);
  sol.items[1] = plain;
  EXPECT_EQ(ApplyGrantedMagic(items, magic, sol.items, sol, 0), 1);
  const int list = first->activation == 3 ? 0 : 1;
  ASSERT_EQ(sol.extraCount[list], 1);
  const cltSolExtraEffect& effect = sol.extraEffects[list][0];
  EXPECT_EQ(effect.key, kind);
  std::int32_t fields[4];
  std::memcpy(fields, effect.rest, sizeof(fields));
  EXPECT_EQ(fields[0], 2);
  EXPECT_EQ(fields[1], 6);
  EXPECT_EQ(fields[2], second->plain.base + 5 * second->plain.step);
  EXPECT_EQ(fields[3], 100);
  // The same magic is not added twice; a block of type 2 always gets level 1.
  EXPECT_EQ(ApplyGrantedMagic(items, magic, sol.items, sol, 0), 1);
  EXPECT_EQ(sol.extraCount[list], 1);
  cltSolInfo special;
  special.blockType = 2;
  special.items[0] = sol.items[0];
  ASSERT_NE(magic.GetAttribute(kind, 2, 2, 0), nullptr);
  ASSERT_EQ(ApplyGrantedMagic(items, magic, special.items, special, 0), 1);
  std::memcpy(fields, special.extraEffects[list][0].rest, sizeof(fields));
  EXPECT_EQ(fields[1], 1);
}

}  // namespace
