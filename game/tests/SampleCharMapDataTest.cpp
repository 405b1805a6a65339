// The sample installation's order, map and level tables load without a
// single report and give the rows they describe.
#include <gtest/gtest.h>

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
