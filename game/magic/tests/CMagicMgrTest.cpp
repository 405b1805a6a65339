#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "game/common/tests/GameDataFixture.h"
#include "game/magic/CMagicMgr.h"
#include "game/magic/MagicCodeTable.h"
#include "game/magic/cltMagicEffect.h"
#include "game/magic/tests/RecordingMagicHost.h"

using gametest::Row;
using magictest::RecordingMagicHost;

namespace {

constexpr int kRain = 10;  // MAGIC_RAIN

class MagicManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ClearMessageBoxLog();
    host_.smokeKinds = {{u"SMOKE_THUNDER", 12}, {u"SMOKE_FLASH", 30}};
    host_.bulletKinds = {{u"BK_FIREBALL", 41}};
  }
  void SetObjectType(int kind, int objectType) {
    manager_.GetAttributeTable()->GetMagicInfo(kind)->objectType = objectType;
  }
  static MagicEvent Cast(int kind) {
    MagicEvent e;
    e.magicKind = kind;
    e.caster = 1;
    e.target = 2;
    return e;
  }

  gametest::TempFolder folder_{"magic_mgr"};
  RecordingMagicHost host_;
  CMagicMgr manager_{host_, host_, folder_.Path()};
};

TEST_F(MagicManagerTest, SlotsFillFromTheLowestAndRunOutAtOneHundred) {
  for (int i = 0; i < CMagicMgr::kEffectSlots; ++i) ASSERT_EQ(manager_.CreateEffect(Cast(kRain)), i);
  EXPECT_EQ(manager_.CreateEffect(Cast(kRain)), -1);
  EXPECT_EQ(manager_.GetRunningEffectCount(), 100);
  EXPECT_TRUE(platform::MessageBoxLog().empty());

  manager_.DeleteAllEffects();
  EXPECT_EQ(manager_.GetRunningEffectCount(), 0);
  EXPECT_EQ(manager_.CreateEffect(Cast(kRain)), 0);
}

TEST_F(MagicManagerTest, EffectKindFollowsTheObjectType) {
  // A kind without a presentation row has object type 0: a thunder.
  for (int type = 0; type <= 7; ++type) {
    SetObjectType(kRain, type);
    const int slot = manager_.CreateEffect(Cast(kRain));
    ASSERT_GE(slot, 0);
    EXPECT_EQ(manager_.GetEffect(slot)->GetObjectType(), type);
    EXPECT_EQ(manager_.GetEffect(slot)->GetMagicKind(), kRain);
  }
}

TEST_F(MagicManagerTest, RefusedEvents) {
  SetObjectType(kRain, -1);
  EXPECT_EQ(manager_.CreateEffect(Cast(kRain)), -1);
  const auto messages = platform::MessageBoxLog();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].caption, u"Vd3sdfdsf");
  EXPECT_EQ(messages[0].text, u"f3df:10");

  platform::ClearMessageBoxLog();
  EXPECT_EQ(manager_.CreateEffect(Cast(338)), -1);
  EXPECT_EQ(manager_.CreateEffect(Cast(-1)), -1);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  EXPECT_EQ(manager_.GetRunningEffectCount(), 0);
}

TEST_F(MagicManagerTest, FinishedEffectIsDeletedInItsFrameAndItsSlotReused) {
  SetObjectType(kRain, 5);      // recall: finished at its first update
  SetObjectType(kRain + 1, 0);  // thunder
  ASSERT_EQ(manager_.CreateEffect(Cast(kRain)), 0);
  ASSERT_EQ(manager_.CreateEffect(Cast(kRain + 1)), 1);
  manager_.Action();
  EXPECT_EQ(manager_.GetEffect(0), nullptr);
  EXPECT_NE(manager_.GetEffect(1), nullptr);
  EXPECT_EQ(manager_.CreateEffect(Cast(kRain)), 0);
}

TEST_F(MagicManagerTest, DeletingAnEffectReleasesTheCameraWorkItHolds) {
  int work = 0;
  int other = 0;
  const int holder = manager_.CreateEffect(Cast(kRain));
  const int stranger = manager_.CreateEffect(Cast(kRain));
  manager_.SetEffectTarget(holder, 1, 2, &work);
  manager_.SetEffectTarget(stranger, 1, 2, &other);
  manager_.SetEffectTarget(-1, 1, 2, &work);   // ignored
  manager_.SetEffectTarget(100, 1, 2, &work);  // ignored
  manager_.SetEffectTarget(50, 1, 2, &work);   // empty slot: ignored
  host_.cameraWork = &work;
  host_.calls.clear();
  manager_.DeleteAllEffects();
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"ClearTransparency", "RestoreCamera", "StopCamera"}));

  host_.calls.clear();
  host_.cameraControl = false;
  manager_.SetEffectTarget(manager_.CreateEffect(Cast(kRain)), 1, 2, &work);
  manager_.DeleteAllEffects();
  EXPECT_TRUE(host_.calls.empty());
}

TEST_F(MagicManagerTest, SideTablesLoadUntilTheFirstUnknownName) {
  folder_.WriteTable("Magic/MagicThunderInfo.ndt",
                     {Row({u"MAGIC_SILENCE", u"SMOKE_THUNDER", u"1000", u"2.5"}),
                      Row({u"MAGIC_RAIN", u"smoke_flash", u"300", u"1.0"}),
                      Row({u"MAGIC_RAIN", u"SMOKE_NOTHING", u"300", u"1.0"}),
                      Row({u"MAGIC_RAIN", u"SMOKE_THUNDER", u"300", u"1.0"})});
  folder_.WriteTable("Magic/MagicFireBallInfo.ndt",
                     {Row({u"MAGIC_SILENCE", u"BK_FIREBALL"}), Row({u"MAGIC_RAIN", u"BK_UNKNOWN"}),
                      Row({u"MAGIC_BOGUS", u"BK_FIREBALL"}), Row({u"MAGIC_RAIN", u"BK_FIREBALL"})});
  host_.smokeKinds[u"smoke_flash"] = 30;  // the scene decides about case
  manager_.LoadThunderInfo();
  manager_.LoadFireBallInfo();

  ASSERT_EQ(manager_.GetThunderInfoCount(), 2);
  const MagicThunderInfo* first = manager_.GetThunderInfo(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->magicKind, 1);
  EXPECT_EQ(first->smokeKind, 12);
  EXPECT_EQ(first->delay, 1000);
  EXPECT_FLOAT_EQ(first->smokeSize, 2.5f);
  EXPECT_EQ(manager_.GetThunderInfo(1)->smokeKind, 30);
  EXPECT_EQ(manager_.GetThunderInfo(2), nullptr);
  EXPECT_EQ(manager_.GetThunderInfo(-1), nullptr);

  // An unknown projectile name is kind 0 and does not end the reading.
  ASSERT_EQ(manager_.GetFireBallInfoCount(), 2);
  EXPECT_EQ(manager_.GetFireBallInfo(0)->bulletKind, 41);
  EXPECT_EQ(manager_.GetFireBallInfo(1)->magicKind, kRain);
  EXPECT_EQ(manager_.GetFireBallInfo(1)->bulletKind, 0);
  EXPECT_EQ(manager_.GetFireBallInfo(2), nullptr);

  // A reload replaces in place; a missing file keeps what is there.
  folder_.WriteTable("Magic/MagicThunderInfo.ndt", {Row({u"MAGIC_RAIN", u"SMOKE_FLASH", u"5", u"1.0"})});
  std::filesystem::remove(folder_.File("Magic/MagicFireBallInfo.ndt"));
  manager_.LoadMagicData(true);
  ASSERT_EQ(manager_.GetThunderInfoCount(), 1);
  EXPECT_EQ(manager_.GetThunderInfo(0)->magicKind, kRain);
  EXPECT_EQ(manager_.GetThunderInfo(1), nullptr);
  EXPECT_EQ(manager_.GetFireBallInfoCount(), 2);
}

TEST(MagicEventRecord, ReadsAndWritesFieldByField) {
  MagicEvent e;
  e.magicKind = 10;
  e.extraKind = -2;
  e.grade = 3;
  e.ruleMode = 1;
  e.caster = 7;
  e.target = 0x01020304;
  e.further = 9;
  e.value = -100;
  e.param = {0x11223344, -5, 0x7FFF};
  e.cellX = -1;
  e.cellY = 64;
  std::uint8_t bytes[MagicEvent::kByteSize] = {};
  e.Write(bytes);
  EXPECT_EQ(bytes[24], 0x04);
  EXPECT_EQ(bytes[27], 0x01);
  EXPECT_EQ(bytes[40], 0xFB);
  EXPECT_EQ(bytes[41], 0xFF);
  EXPECT_EQ(bytes[16], 52);
  const MagicEvent back = MagicEvent::Read(bytes);
  std::uint8_t again[MagicEvent::kByteSize] = {};
  back.Write(again);
  EXPECT_EQ(std::memcmp(bytes, again, sizeof(bytes)), 0);
  EXPECT_EQ(back.param.value1, -5);
  EXPECT_EQ(back.cellX, -1);
  EXPECT_EQ(back.cellY, 64);
}

}  // namespace
