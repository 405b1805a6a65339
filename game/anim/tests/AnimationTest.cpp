#include <gtest/gtest.h>

#include <string>

#include "game/anim/AnimationCodeTable.h"
#include "game/anim/cltAniPlayState.h"
#include "game/anim/cltCharAnimationManager.h"
#include "game/kind/KindAttributes.h"
#include "game/kind/cltKindInfo.h"
#include "platform/MessageBox.h"

namespace {

TEST(AnimationCodeTable, NamesAndFlags) {
  EXPECT_EQ(FindAnimationCode(u"WAIT1"), 1);
  EXPECT_EQ(FindAnimationCode(u"BFMAGICTOWEROFF"), 1013);
  EXPECT_EQ(FindAnimationCode(u"HETRIBUTE1"), 100);
  EXPECT_EQ(FindAnimationCode(u"wait1"), 0);
  EXPECT_EQ(FindAnimationCode(nullptr), 0);

  // Every row's code is unique and its name finds it again.
  for (int i = 0; i < kAnimationCodeCount; ++i) {
    const AnimationCodeRow* row = GetAnimationCodeRow(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(FindAnimationCode(row->name), row->code);
  }
  EXPECT_EQ(GetAnimationCodeRow(kAnimationCodeCount), nullptr);

  EXPECT_TRUE(IsWalkAnimation(35));
  EXPECT_FALSE(IsWalkAnimation(16));
  EXPECT_TRUE(IsPeaceAnimation(16));
  EXPECT_TRUE(IsPeaceAnimation(70));
  EXPECT_FALSE(IsPeaceAnimation(86));
  EXPECT_TRUE(IsBattleAnimation(33));
  EXPECT_FALSE(IsBattleAnimation(14));
  EXPECT_TRUE(IsWeaponIndependentAnimation(1));
  EXPECT_FALSE(IsWeaponIndependentAnimation(2));
  EXPECT_TRUE(IsWeaponIndependentAnimation(87));
  EXPECT_FALSE(IsWeaponIndependentAnimation(500));  // no row
}

TEST(AnimationCodeTable, SetIndicesInstantKeysAndActions) {
  EXPECT_FALSE(IsAnimationSetIndex(1000));
  EXPECT_TRUE(IsAnimationSetIndex(1001));
  EXPECT_TRUE(IsAnimationSetIndex(10000));
  EXPECT_FALSE(IsAnimationSetIndex(10001));

  EXPECT_STREQ(GetInstantKeyName(0), "INSTANT");
  EXPECT_STREQ(GetInstantKeyName(9), "INSTANT9");
  EXPECT_EQ(GetInstantKeyName(10), nullptr);
  EXPECT_EQ(GetInstantKeyName(-1), nullptr);

  const ActionAnimationRow* make = GetActionAnimations(2);
  ASSERT_NE(make, nullptr);
  EXPECT_EQ(make->start, 36);
  EXPECT_EQ(make->loop, 37);
  EXPECT_EQ(make->end, 39);
  EXPECT_EQ(GetActionAnimations(0), nullptr);
  EXPECT_EQ(GetActionAnimations(4), nullptr);
  EXPECT_EQ(GetActionAnimations(-1), nullptr);
}

class AnimationIndexTest : public ::testing::Test {
 protected:
  void SetWeapon(int weapon) {
    cltKindAttack attack;
    attack.weaponType = weapon;
    kind_.SetAttack(attack);
  }
  void Add(int index) { kind_.GetAnimations().Add(index, 100, 10, 0, cltAniInstantList{}, false); }
  const cltCharAnimationManager& List() const { return kind_.GetAnimations(); }

  cltKindInfo kind_{"TESTKIND", 6, 1, 110, 0, 0, 0, 1};
};

TEST_F(AnimationIndexTest, WeaponVersionFallsBackToWeaponTypeZero) {
  Add(1);
  SetWeapon(0);
  EXPECT_EQ(List().GetAnimationIndex(1, 0), 1);
  SetWeapon(3);
  EXPECT_EQ(List().GetAnimationIndex(1, 0), 1);  // 4 is missing, 1 found second
  Add(4);
  EXPECT_EQ(List().GetAnimationIndex(1, 0), 4);
  EXPECT_EQ(List().GetAnimationIndex(2, 0), -1);
}

TEST_F(AnimationIndexTest, UserCharacterTakesWeaponOneForWeaponIndependentCodes) {
  kind_.AddAttributes(kAttrUserChar);
  SetWeapon(4);
  Add(41);
  EXPECT_EQ(List().GetAnimationIndex(5, 0), 41);  // 42 (weapon 1) absent, then 41
  Add(42);
  Add(45);
  EXPECT_EQ(List().GetAnimationIndex(5, 0), 42);  // not 45: WALK1 is weapon-independent
}

TEST_F(AnimationIndexTest, RidingSetsAndRangeLimits) {
  Add(1107);
  Add(1001);
  EXPECT_EQ(List().GetAnimationIndex(7, 2), 1107);
  EXPECT_EQ(List().GetAnimationIndex(7, 3), -1);   // only 1207 is tried
  EXPECT_EQ(List().GetAnimationIndex(7, 93), -1);  // 10207 is out of range
  EXPECT_EQ(List().GetAnimationIndex(1014, 0), -1);
  EXPECT_EQ(List().GetAnimationIndex(-1, 0), -1);
  EXPECT_EQ(List().GetAnimationIndex(0, 0), -1);

  cltCharAnimationManager orphan;
  orphan.Add(1, 100, 1, 0, cltAniInstantList{}, false);
  EXPECT_EQ(orphan.GetAnimationIndex(1, 0), -1);  // no owner kind
}

TEST_F(AnimationIndexTest, FallbackCodes) {
  Add(1);
  EXPECT_EQ(List().GetAvailableAnimationCode(24), 1);  // 24 -> 5 -> 1
  Add(41);
  EXPECT_EQ(List().GetAvailableAnimationCode(24), 5);
  EXPECT_EQ(List().GetAvailableAnimationCode(1), 1);
  // 21 -> 9 -> 7 -> 1: the third replacement is returned untested.
  EXPECT_EQ(List().GetAvailableAnimationCode(21), 1);
}

TEST_F(AnimationIndexTest, EntriesKeepTheirValuesAndTheListOverflowsAt300) {
  cltAniInstantList instants;
  instants.Append(3);
  instants.Append(9);
  ASSERT_EQ(kind_.GetAnimations().Add(61, 150, 24, 7, instants, true), 1);
  EXPECT_EQ(List().GetFrameCount(61), 24);
  EXPECT_EQ(List().GetFrameCount(62), 0);
  EXPECT_TRUE(List().GetTrailFlag(61));
  EXPECT_FALSE(List().GetTrailFlag(62));
  cltAniInstantList copy;
  copy.count = 77;
  EXPECT_FALSE(List().GetInstantFrames(62, &copy));
  EXPECT_EQ(copy.count, 77);
  ASSERT_TRUE(List().GetInstantFrames(61, &copy));
  EXPECT_EQ(copy.count, 2);
  EXPECT_EQ(copy.frames[1], 9);

  platform::ClearMessageBoxLog();
  for (int i = 1; i < cltCharAnimationManager::kMaxAnimations; ++i) Add(1000 + i);
  EXPECT_EQ(List().GetCount(), 300);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  EXPECT_EQ(kind_.GetAnimations().Add(5, 100, 1, 0, cltAniInstantList{}, false), 0);
  EXPECT_EQ(kind_.GetAnimations().Add(6, 100, 1, 0, cltAniInstantList{}, false), 0);
  const auto log = platform::MessageBoxLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].caption, u"asdkh");
  EXPECT_EQ(log[0].text, u"cltCharAnimationManager::Add - overflow");
  EXPECT_EQ(List().GetCount(), 300);
  EXPECT_EQ(List().FindAnimation(5), nullptr);
  platform::ClearMessageBoxLog();
}

TEST_F(AnimationIndexTest, AttackGroupsRememberFiveAndListKeepsAll) {
  const int indices[] = {61, 71, 171, 181, 62, 72};  // groups 7, 8, 18, 19, 7, 8
  for (int index : indices) kind_.AddAnimation(index, 100, 5, 0, cltAniInstantList{}, false);
  EXPECT_EQ(kind_.GetAttackGroupCount(), 5);
  EXPECT_EQ(kind_.GetAttackGroup(0), 7);
  EXPECT_EQ(kind_.GetAttackGroup(3), 19);
  EXPECT_EQ(kind_.GetAttackGroup(4), 7);
  EXPECT_EQ(List().GetCount(), 6);
  kind_.AddAnimation(1, 100, 5, 0, cltAniInstantList{}, false);  // WAIT1 is not an attack group
  EXPECT_EQ(kind_.GetAttackGroupCount(), 5);
}

TEST(AniPlayState, NextFrameNeverSkipsAnInstantFrame) {
  cltAniPlayState state;
  state.instants.Append(5);
  state.instants.Append(12);
  bool finished = false;
  state.currentFrame = 6;
  EXPECT_EQ(state.ClampNextFrame(15, 20, &finished), 12);
  EXPECT_FALSE(finished);
  state.currentFrame = 2;
  EXPECT_EQ(state.ClampNextFrame(4, 20, &finished), 4);
  state.currentFrame = 12;
  EXPECT_EQ(state.ClampNextFrame(25, 20, &finished), 0);
  EXPECT_TRUE(finished);
  finished = false;
  EXPECT_EQ(state.ClampNextFrame(19, 20, &finished), 19);
  EXPECT_FALSE(finished);
}

TEST(AniPlayState, KindColours) {
  struct Case {
    int kind;
    float r, g, b;
  };
  const Case cases[] = {{0, 1, 1, 1}, {1, 1, 1, 0}, {2, 1, 0, 1}, {3, 0, 1, 1}, {4, 1, 0, 0},
                        {5, 0, 1, 0}, {6, 0, 0, 1}, {7, 0, 0, 0}, {-1, 0, 0, 0}};
  for (const Case& c : cases) {
    cltAniPlayState state;
    state.colourKind = c.kind;
    float rgb[3] = {9, 9, 9};
    state.GetKindColour(rgb);
    EXPECT_EQ(rgb[0], c.r) << c.kind;
    EXPECT_EQ(rgb[1], c.g) << c.kind;
    EXPECT_EQ(rgb[2], c.b) << c.kind;
  }
}

TEST(KindAttributes, HasAttributeSeesTheUpperHalf) {
  cltKindInfo kind("X", 6, 1, 110, 0, 0, 0, 1);
  EXPECT_FALSE(kind.HasAttribute(kAttrUserChar));
  kind.AddAttributes(kAttrUserChar);
  EXPECT_TRUE(kind.HasAttribute(std::uint64_t{1} << 41));
  EXPECT_FALSE(kind.HasAttribute(0xFFFFFFFFu));
}

}  // namespace
