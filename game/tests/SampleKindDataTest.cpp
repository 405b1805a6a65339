// The sample installation's kind, attack-type and magic tables load without
// a single report and give the kinds they describe.
#include <gtest/gtest.h>

#include <string>

#include "game/attack/cltAttackTypeInfoManager.h"
#include "game/kind/KindAttributes.h"
#include "game/kind/cltKindInfoSet.h"
#include "game/magic/CMagicAttribute.h"
#include "game/magic/CMagicMgr.h"
#include "game/magic/LoadMagicAttributeFiles.h"
#include "game/magic/MagicCodeTable.h"
#include "game/magic/tests/RecordingMagicHost.h"
#include "game/skill/cltSkillManager.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "support/NTextManagerA.h"
#include "support/TextTables.h"

namespace {

TEST(SampleKindData, LoadsWithoutReports) {
  const std::string root = VM_RUNTIME_DIR;
  NTextManagerA::InitShared(10000, 45000, 32);
  ASSERT_TRUE(
      LoadTextTable(kTextCharInfo, platform::Utf8ToUtf16(root + "/") + TextTablePath(kTextCharInfo, u"ENG")));
  platform::ClearMessageBoxLog();

  cltAttackTypeInfoManager::Environment environment;
  environment.root = root;
  environment.language = u"ENG";
  cltAttackTypeInfoManager attackTypes(environment);
  CMagicAttribute magic;
  LoadMagicAttributeFiles(magic, root, false);
  cltSkillManager::Services skillServices;
  skillServices.magic = &magic;
  cltSkillManager skills(skillServices);
  KindDataServices services;
  services.root = root;
  services.attackTypes = &attackTypes;
  services.magic = &magic;
  services.skills = &skills;
  cltKindInfoSet kinds(services);

  for (const platform::MessageBoxRecord& record : platform::MessageBoxLog()) {
    ADD_FAILURE() << platform::Utf16ToUtf8(record.caption) << ": " << platform::Utf16ToUtf8(record.text);
  }
  platform::ClearMessageBoxLog();

  EXPECT_EQ(attackTypes.FindWpnType(u"WPN_SAW"), 9);
  ASSERT_NE(attackTypes.GetAttackTypeInfo(1), nullptr);
  EXPECT_EQ(magic.GetAttribute(1, 5, 0, 0)->maxSkillLevel, 10);
  EXPECT_EQ(magic.GetAttribute(1, 0, 0, 1)->attackGrid, 1);
  EXPECT_TRUE(skills.GetSkillMaxLevel(2, 3) > 0);

  const cltKindInfo* swordman = kinds.GetKindInfo(kinds.FindKindByCode("SWORDMAN1"));
  ASSERT_NE(swordman, nullptr);
  EXPECT_EQ(std::u16string(swordman->GetDisplayName()), u"Swordsman");
  EXPECT_EQ(swordman->GetWeaponType(), 1);
  EXPECT_TRUE(swordman->HasAttribute(kAttrSol));
  const cltKindInfo* wolf = kinds.GetKindInfo(kinds.FindKindByCode("WOLFMANF1"));
  ASSERT_NE(wolf, nullptr);
  EXPECT_TRUE(wolf->HasAttribute(kAttrMonster));
  EXPECT_EQ(wolf->monsterValueA, 1);
  EXPECT_EQ(kinds.FindKindByName(u"muramasa"), 451);
}

TEST(SampleKindData, MagicManagerLoadsTheSideTables) {
  magictest::RecordingMagicHost host;
  host.smokeKinds = {{u"SMOKE_LIGHTNING", 20}, {u"SMOKE_ICETHUNDER", 21}};
  host.bulletKinds = {{u"BK_FIREBALL", 19}, {u"BK_FIREBALL1", 77}};
  CMagicMgr manager(host, host, VM_RUNTIME_DIR);
  platform::ClearMessageBoxLog();
  manager.LoadMagicData(false);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  ASSERT_EQ(manager.GetThunderInfoCount(), 2);
  EXPECT_EQ(manager.GetThunderInfo(0)->magicKind, FindMagicCode(u"MAGIC_LIGHTNING1"));
  EXPECT_EQ(manager.GetThunderInfo(0)->delay, 800);
  EXPECT_EQ(manager.GetThunderInfo(1)->smokeKind, 21);
  ASSERT_EQ(manager.GetFireBallInfoCount(), 2);
  EXPECT_EQ(manager.GetFireBallInfo(1)->bulletKind, 77);
  EXPECT_EQ(manager.GetAttribute(1, 5, 0, 0)->maxSkillLevel, 10);
}

}  // namespace
