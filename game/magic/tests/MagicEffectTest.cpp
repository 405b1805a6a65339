#include <gtest/gtest.h>

#include <cstdlib>

#include "game/common/tests/GameDataFixture.h"
#include "game/magic/CMagicMgr.h"
#include "game/magic/cltMagicEffectFireBall.h"
#include "game/magic/cltMagicEffectRush.h"
#include "game/magic/cltMagicEffectThunder.h"
#include "game/magic/tests/RecordingMagicHost.h"

using gametest::Row;
using magictest::RecordingMagicHost;
using magictest::TestChar;

namespace {

constexpr int kRain = 10;  // MAGIC_RAIN

enum ObjectType { kThunder, kFireBall14, kStampede, kMeteor, kRainOfFire, kRecall, kFireBall, kRush };

class MagicEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::srand(7);
    for (int slot : {1, 2}) {
      TestChar c;
      c.handle = MagicCharHandle{100, 10 * slot};
      c.position = MagicPoint{10.0f * static_cast<float>(slot), 5.0f, 2.0f};
      c.front = MagicPoint{50.0f, 60.0f, 0.0f};
      c.info.person = 500 + slot;
      c.info.soldierSlot = 3;
      c.info.playerIndex = slot;
      c.info.teamValue = 40 + slot;
      c.info.currentTarget = 2;
      host_.chars[slot] = c;
    }
  }
  // Creates the effect of an object type for a cast by 1 at 2 and returns
  // its slot.
  int Create(int objectType, MagicEvent e = Cast()) {
    manager_.GetAttributeTable()->GetMagicInfo(e.magicKind)->objectType = objectType;
    const int slot = manager_.CreateEffect(e);
    EXPECT_GE(slot, 0);
    return slot;
  }
  static MagicEvent Cast() {
    MagicEvent e;
    e.magicKind = kRain;
    e.caster = 1;
    e.target = 2;
    e.param.action = 77;
    return e;
  }
  // Steps the manager until the effect in `slot` is gone; the number of
  // steps taken, or -1 after `limit`.
  int StepsToFinish(int slot, int limit = 50) {
    for (int n = 1; n <= limit; ++n) {
      manager_.Action();
      if (manager_.GetEffect(slot) == nullptr) return n;
    }
    return -1;
  }
  void AddThunderRecord(const std::u16string& delay) {
    host_.smokeKinds[u"SMOKE_THUNDER"] = 12;
    folder_.WriteTable("Magic/MagicThunderInfo.ndt", {Row({u"MAGIC_RAIN", u"SMOKE_THUNDER", delay, u"2.0"})});
    manager_.LoadThunderInfo();
  }

  gametest::TempFolder folder_{"magic_effect"};
  RecordingMagicHost host_;
  CMagicMgr manager_{host_, host_, folder_.Path()};
  int work_ = 0;  // a camera work held by an effect
};

TEST_F(MagicEffectTest, ThunderWithoutRecordOrCameraStrikesTwiceAndFinishesAtTheSecondUpdate) {
  const int slot = Create(kThunder);
  EXPECT_EQ(StepsToFinish(slot), 2);
  EXPECT_EQ(host_.Count("ApplyActionResults 77 2"), 2);
  EXPECT_EQ(host_.Count("CreateSmoke"), 0);
  EXPECT_EQ(host_.Count("LookAtCharToward"), 0);

  host_.battleField = true;
  host_.calls.clear();
  EXPECT_EQ(StepsToFinish(Create(kThunder)), 2);
  EXPECT_EQ(host_.Count("ApplyBFActionResults 77 2"), 2);
  EXPECT_EQ(host_.Count("ApplyActionResults"), 0);
}

TEST_F(MagicEffectTest, ThunderDelayIsShortenedByTheBattleSpeed) {
  AddThunderRecord(u"1000");
  host_.speedFactor = 2.0f;
  host_.frameTime = 10000;
  const int slot = Create(kThunder);
  const auto* thunder = static_cast<cltMagicEffectThunder*>(manager_.GetEffect(slot));
  EXPECT_EQ(thunder->GetDelay(), 500u);
  host_.frameTime = 10499;
  EXPECT_FALSE(const_cast<cltMagicEffectThunder*>(thunder)->Strike());
  host_.frameTime = 10500;
  EXPECT_TRUE(const_cast<cltMagicEffectThunder*>(thunder)->Strike());

  // The smoke stands on the centre cell of the target player's formation.
  ASSERT_EQ(host_.smokes.size(), 1u);
  EXPECT_EQ(host_.smokes[0].kind, 12);
  EXPECT_FLOAT_EQ(host_.smokes[0].size, 2.0f);
  EXPECT_FLOAT_EQ(host_.smokes[0].point.x, 102.0f);
  EXPECT_FLOAT_EQ(host_.smokes[0].point.y, 204.0f);
  EXPECT_FLOAT_EQ(host_.smokes[0].point.z, 7.5f);
}

TEST_F(MagicEffectTest, ThunderWithCameraWorkWaitsForTheCameraAndKeepsStriking) {
  const int slot = Create(kThunder);
  manager_.SetEffectTarget(slot, 1, 2, &work_);
  host_.cameraPlaying = true;
  manager_.Action();
  EXPECT_EQ(host_.Count("LookAtCharToward 10 20 1000"), 1);
  for (int i = 0; i < 4; ++i) manager_.Action();
  EXPECT_NE(manager_.GetEffect(slot), nullptr);
  EXPECT_EQ(host_.Count("ApplyActionResults"), 5);
  host_.cameraPlaying = false;
  EXPECT_EQ(StepsToFinish(slot), 1);
  EXPECT_EQ(host_.Count("ApplyActionResults"), 6);
}

TEST_F(MagicEffectTest, ThunderRemovesATemporaryCaster) {
  const struct {
    int unique;
    bool removed;
  } cases[] = {{3499, false}, {3500, true}, {16499, true}, {16500, false}};
  const_cast<MagicAttributeRecord*>(manager_.GetAttribute(kRain, 0, 0, 0))->flags = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unique);
    host_.calls.clear();
    host_.chars[1].inUse = true;
    host_.uniques[501] = c.unique;
    EXPECT_EQ(StepsToFinish(Create(kThunder)), 2);
    EXPECT_EQ(host_.Count("RemoveChar 1"), c.removed ? 1 : 0);
    EXPECT_EQ(host_.Count("ClearSoldierKind 501 3"), c.removed ? 1 : 0);
    EXPECT_EQ(host_.Count("CreateSmoke 46"), c.removed ? 1 : 0);
  }
  // Without the flag the caster stays whatever it is.
  const_cast<MagicAttributeRecord*>(manager_.GetAttribute(kRain, 0, 0, 0))->flags = 0;
  host_.calls.clear();
  host_.uniques[501] = 4000;
  EXPECT_EQ(StepsToFinish(Create(kThunder)), 2);
  EXPECT_EQ(host_.Count("RemoveChar"), 0);
}

TEST_F(MagicEffectTest, DoubleFireballFiresItsSecondShotAtTheSixthCountedCall) {
  host_.battleField = true;
  host_.validBF = {2};  // the caster is not valid yet: the calls do not count
  MagicEvent e = Cast();
  e.cellX = 12;
  e.cellY = 34;
  auto* fireball = static_cast<cltMagicEffectFireBall*>(manager_.GetEffect(Create(kFireBall14, e)));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(fireball->FireShots());
  EXPECT_TRUE(host_.bullets.empty());
  host_.validBF = {1, 2};
  for (int call = 1; call <= 6; ++call) {
    const bool done = fireball->FireShots();
    EXPECT_EQ(done, call == 6) << call;
    EXPECT_EQ(host_.bullets.size(), call < 6 ? 1u : 2u) << call;
  }
  ASSERT_EQ(host_.bullets.size(), 2u);
  EXPECT_EQ(host_.bullets[0].kind, 23);
  EXPECT_EQ(host_.bullets[0].target.index, 2);
  EXPECT_EQ(host_.bullets[0].target.cellX, 12);
  EXPECT_EQ(host_.bullets[0].target.cellY, 34);
  EXPECT_EQ(host_.bullets[0].param.action, 77);
}

TEST_F(MagicEffectTest, FireballUsesItsRecordAndFinishesEvenWithoutOne) {
  host_.bulletKinds[u"BK_FIREBALL"] = 41;
  folder_.WriteTable("Magic/MagicFireBallInfo.ndt", {Row({u"MAGIC_RAIN", u"BK_FIREBALL"})});
  manager_.LoadFireBallInfo();
  EXPECT_EQ(StepsToFinish(Create(kFireBall)), 2);
  ASSERT_EQ(host_.bullets.size(), 1u);
  EXPECT_EQ(host_.bullets[0].kind, 41);

  MagicEvent other = Cast();
  other.magicKind = kRain + 1;
  EXPECT_EQ(StepsToFinish(Create(kFireBall, other)), 2);
  EXPECT_EQ(host_.bullets.size(), 1u);
}

TEST_F(MagicEffectTest, MeteorAndRainOfFireFallAroundTheTarget) {
  for (const auto& [type, bullet] : {std::pair{kMeteor, 45}, std::pair{kRainOfFire, 58}}) {
    host_.bullets.clear();
    EXPECT_EQ(StepsToFinish(Create(type)), 1);
    ASSERT_EQ(host_.bullets.size(), 5u);
    for (const auto& b : host_.bullets) {
      EXPECT_EQ(b.kind, bullet);
      EXPECT_EQ(b.caster, 1);
      EXPECT_EQ(b.target.index, 2);
      EXPECT_GE(b.to.x - 20.0f, -4.125f);
      EXPECT_LE(b.to.x - 20.0f, 1.875f);
      EXPECT_GE(b.to.y - 5.0f, -4.125f);
      EXPECT_LE(b.to.y - 5.0f, 1.875f);
      EXPECT_GE(b.from.z - 2.0f, 20.0f);
      EXPECT_LE(b.from.z - 2.0f, 34.0f);
      EXPECT_FLOAT_EQ(b.from.x, 10.0f);
    }
  }
  // On the battle-field map the meteor waits for valid characters.
  host_.battleField = true;
  host_.bullets.clear();
  const int slot = Create(kMeteor);
  manager_.Action();
  EXPECT_NE(manager_.GetEffect(slot), nullptr);
  host_.validBF = {1, 2};
  EXPECT_EQ(StepsToFinish(slot), 1);
  EXPECT_EQ(host_.bullets.size(), 5u);
}

TEST_F(MagicEffectTest, CastsOutsideTheBattleTableEndWithoutFiring) {
  const struct {
    int type;
    int caster;
    int target;
  } cases[] = {{kMeteor, 0, 2},     {kMeteor, 100, 2},   {kRainOfFire, 1, 0}, {kRainOfFire, -3, 2},
               {kFireBall, 1, 250}, {kFireBall14, 0, 2}, {kRush, 0, 2},       {kStampede, 120, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    MagicEvent e = Cast();
    e.caster = c.caster;
    e.target = c.target;
    const int slot = Create(c.type, e);
    manager_.SetEffectTarget(slot, c.caster, c.target, &work_);
    EXPECT_NE(StepsToFinish(slot, 3), -1);
  }
  EXPECT_TRUE(host_.bullets.empty());
  EXPECT_EQ(host_.Count("CreateCreature"), 0);
}

TEST_F(MagicEffectTest, RecallAppliesTheQueuedUpdatesOfItsAction) {
  EXPECT_EQ(StepsToFinish(Create(kRecall)), 1);
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"ApplyQueuedCharInfo 77", "MarkActionDone 77"}));
  host_.calls.clear();
  MagicEvent none = Cast();
  none.param.action = 0;
  EXPECT_EQ(StepsToFinish(Create(kRecall, none)), 1);
  EXPECT_TRUE(host_.calls.empty());
}

TEST_F(MagicEffectTest, StampedeAlternatesItsCreaturesAndFollowsTheFirst) {
  host_.livingSoldiers = {7, 8};
  host_.freeSlotsLeft = 3;
  host_.loaderEnabled = true;
  MagicEvent e = Cast();
  e.extraKind = 0;
  auto* stampede = static_cast<cltMagicEffectRush*>(manager_.GetEffect(Create(kStampede, e)));
  EXPECT_EQ(host_.Count("CreateCreature"), 3);
  EXPECT_EQ(host_.Count("CreateCreature 3 501 227"), 1);
  EXPECT_EQ(host_.Count("loader off"), 3);
  EXPECT_TRUE(host_.loaderEnabled);
  EXPECT_EQ(host_.orders, (std::vector<std::pair<int, int>>{{3, 7}, {4, 8}, {5, 7}}));
  EXPECT_EQ(stampede->GetFollowedChar(), 3);
  EXPECT_EQ(stampede->GetTeamValue(), 41);
  EXPECT_EQ(host_.chars[4].info.teamValue, 41);
  for (int slot = 3; slot <= 5; ++slot) {
    EXPECT_GE(host_.chars[slot].position.x, 50.0f - 4.95f);
    EXPECT_LE(host_.chars[slot].position.x, 55.0f);
    EXPECT_GE(host_.chars[slot].position.y, 60.0f - 4.95f);
    EXPECT_LE(host_.chars[slot].position.y, 65.0f);
  }

  e.extraKind = 300;
  host_.freeSlotsLeft = 1;
  host_.calls.clear();
  Create(kStampede, e);
  EXPECT_EQ(host_.Count("CreateCreature 6 501 300"), 1);
}

TEST_F(MagicEffectTest, RushSequenceFinishesThreeUpdatesAfterItsLastWait) {
  const int slot = Create(kRush);
  manager_.SetEffectTarget(slot, 1, 2, &work_);
  auto* rush = static_cast<cltMagicEffectRush*>(manager_.GetEffect(slot));
  EXPECT_EQ(rush->GetFollowedChar(), 1);
  host_.cameraPlaying = true;
  manager_.Action();  // step 0
  EXPECT_EQ(host_.Count("MoveAroundChar 1 0"), 1);
  manager_.Action();  // waits in step 1
  EXPECT_EQ(rush->GetStep(), 1);
  host_.cameraPlaying = false;
  manager_.Action();  // step 1
  manager_.Action();  // step 2: toward the current target, slot 2
  EXPECT_EQ(host_.Count("MoveTo 2000"), 1);
  EXPECT_FLOAT_EQ(host_.lastMove.x, 20.0f);
  EXPECT_FLOAT_EQ(host_.lastMove.distance, 15.0f);
  manager_.Action();  // step 3
  manager_.Action();  // step 4
  EXPECT_EQ(host_.Count("TurnAroundChar 7"), 1);
  manager_.Action();  // step 5
  EXPECT_EQ(rush->GetStep(), 6);
  host_.calls.clear();
  EXPECT_EQ(StepsToFinish(slot), 3);
  EXPECT_EQ(host_.Count("SetView"), 3);
  EXPECT_FLOAT_EQ(host_.lastView.distance, 12.5f);
}

TEST_F(MagicEffectTest, RushEndsWithoutCameraWorkOrWithATargetOutsideTheTable) {
  EXPECT_EQ(StepsToFinish(Create(kRush)), 1);
  EXPECT_TRUE(host_.calls.empty());

  host_.chars[1].info.currentTarget = 100;
  const int slot = Create(kRush);
  manager_.SetEffectTarget(slot, 1, 2, &work_);
  EXPECT_EQ(StepsToFinish(slot), 3);
  EXPECT_EQ(host_.Count("MoveTo"), 0);
}

}  // namespace
