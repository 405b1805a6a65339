#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "game/attack/cltAttackTypeInfoManager.h"
#include "game/item/cltItem.h"
#include "game/kind/KindAttributes.h"
#include "game/kind/cltKindInfoSet.h"
#include "game/kind/tests/KindTestData.h"
#include "game/magic/CMagicAttribute.h"
#include "game/skill/cltSkillManager.h"

namespace {

using kindtest::FakeModels;

// Registries shared by the tests: one built from the sample tables, one
// from an empty folder.
struct Installation {
  gametest::TempFolder folder{"kinds"};
  gametest::TempFolder emptyFolder{"kinds_empty"};
  std::unique_ptr<cltAttackTypeInfoManager> attackTypes;
  std::unique_ptr<CMagicAttribute> magic;
  std::unique_ptr<cltSkillManager> skills;
  cltItemGroup wolfGroup;
  int gmLevel = 0;
  std::function<int()> nextRandom;  // the registry's random numbers; rand when empty
  std::string modelPath;
  std::string firstModelPath;
  std::vector<platform::MessageBoxRecord> loadMessages;
  std::vector<platform::MessageBoxRecord> emptyMessages;
  std::unique_ptr<cltKindInfoSet> kinds;
  std::unique_ptr<cltKindInfoSet> empty;

  KindDataServices Services(const std::string& root, int runMode) {
    KindDataServices services;
    services.root = root;
    services.runMode = runMode;
    services.attackTypes = attackTypes.get();
    services.magic = magic.get();
    services.skills = skills.get();
    services.findEffectKind = [](const char16_t* name) { return std::u16string(name) == u"FX_A" ? 30 : -1; };
    services.findSoundEffect = [](const char16_t* name) {
      const std::u16string text(name);
      if (text == u"LEVEL_UP") return 4;
      if (text == u"DIE_SOUND") return 9;
      if (text == u"ZERO") return 0;
      return -1;
    };
    services.loadModels = [this](const std::string& path) -> std::unique_ptr<KindModelSource> {
      modelPath = path;
      return std::make_unique<FakeModels>(kindtest::MakeModels());
    };
    services.getItemGroup = [this](int group) -> const cltItemGroup* {
      return group == 7 ? &wolfGroup : nullptr;
    };
    services.getItemName = [](int unique, int) -> const char16_t* {
      switch (unique) {
        case 500:
          return u"Blade";
        case 501:
          return u"Hilt";
        case 800:
          return u"Fang";
        case 801:
          return u"Claw";
        default:
          return unique >= 1000 ? u"Trinket" : nullptr;
      }
    };
    services.getHeroGMLevel = [this] { return gmLevel; };
    services.random = [this] { return nextRandom ? nextRandom() : std::rand(); };
    return services;
  }

  Installation() {
    kindtest::LoadKindTexts();
    kindtest::WriteKindTables(folder);
    wolfGroup.SetName(u"Wolf loot");
    const int bracket = wolfGroup.InsertBracket(1);
    wolfGroup.GetBracket(bracket)->AddItem(800, 5000, 2, 1);
    wolfGroup.GetBracket(bracket)->AddItem(801, 15000, 1, 1);

    cltAttackTypeInfoManager::Environment env;
    env.root = folder.Path();
    env.language = u"ENG";
    attackTypes = std::make_unique<cltAttackTypeInfoManager>(env);
    magic = std::make_unique<CMagicAttribute>();
    cltSkillManager::Services skillServices;
    skillServices.magic = magic.get();
    skills = std::make_unique<cltSkillManager>(skillServices);
    platform::ClearMessageBoxLog();

    kinds = std::make_unique<cltKindInfoSet>(Services(folder.Path(), 2));
    loadMessages = gametest::TakeMessages();
    firstModelPath = modelPath;
    KindDataServices bare;
    bare.root = emptyFolder.Path();
    empty = std::make_unique<cltKindInfoSet>(bare);
    emptyMessages = gametest::TakeMessages();
  }
};

Installation& Shared() {
  static Installation installation;
  return installation;
}

const cltKindInfoSet& Kinds() { return *Shared().kinds; }
const cltKindInfo& Kind(const char* code) {
  const cltKindInfo* info = Kinds().GetKindInfo(Kinds().FindKindByCode(code));
  if (info == nullptr) throw std::runtime_error(code);
  return *info;
}

// --- Built-in kind list ------------------------------------------------------

TEST(KindList, FillsExactlyTheListedSlots) {
  const cltKindInfoSet& kinds = *Shared().empty;
  int filled = 0;
  std::set<std::string> codes;
  for (int slot = 0; slot < cltKindInfoSet::kKindSlots; ++slot) {
    if (kinds.GetKindCode(slot) != nullptr) {
      ++filled;
      codes.insert(kinds.GetKindCode(slot));
    }
  }
  EXPECT_EQ(filled, 2051);
  EXPECT_EQ(codes.size(), 2051u);  // every code name is unique
  for (int slot : {0, 6, 7, 8, 20, 30, 40, 50, 99, 100, 1588, 1597, 1925, 2000, 2130, 2132, 2149, 2198}) {
    EXPECT_EQ(kinds.GetKindInfo(slot), nullptr) << slot;
  }
  for (int slot : {1, 5, 9, 19, 21, 49, 51, 98, 101, 1587, 1598, 1924, 2001, 2129, 2133, 2148, 2199}) {
    EXPECT_NE(kinds.GetKindInfo(slot), nullptr) << slot;
  }
}

TEST(KindList, LookupsBothWays) {
  const cltKindInfoSet& kinds = *Shared().empty;
  struct Case {
    int slot;
    const char* code;
  };
  const Case cases[] = {{1, "SYSTEM"},       {5, "MASTER4"},         {2199, "QTESTER"},     {451, "MURAMASA"},
                        {789, "LARVALUSG1"}, {1587, "DKGUARDIANR1"}, {2133, "BFSEAHORSER1"}};
  for (const Case& c : cases) {
    EXPECT_EQ(kinds.FindKindByCode(c.code), c.slot) << c.code;
    EXPECT_STREQ(kinds.GetKindCode(c.slot), c.code);
  }
  EXPECT_EQ(kinds.FindKindByCode("NOTAKIND"), 0);
  EXPECT_EQ(kinds.FindKindByCode("system"), 0);  // case-sensitive
  EXPECT_EQ(kinds.FindKindByCode(""), 0);
  EXPECT_EQ(kinds.FindKindByCode(nullptr), 0);
  EXPECT_EQ(kinds.GetKindCode(0), nullptr);
  EXPECT_EQ(kinds.GetKindCode(2200), nullptr);
  EXPECT_EQ(kinds.GetKindInfo(0), nullptr);
  EXPECT_EQ(kinds.GetKindInfo(2200), nullptr);
  EXPECT_EQ(kinds.GetKindName(-1), nullptr);
  EXPECT_EQ(std::u16string(kinds.GetKindName(1)), u"NONAME");
}

TEST(KindList, ValuesOfTheRows) {
  const cltKindInfoSet& kinds = *Shared().empty;
  for (int slot = 2; slot <= 5; ++slot) EXPECT_EQ(kinds.GetKindInfo(slot)->GetMoveSpeed(), 20);
  EXPECT_EQ(kinds.GetKindInfo(9)->GetMoveSpeed(), 15);
  EXPECT_EQ(kinds.GetKindInfo(10)->GetMoveSpeed(), 15);
  for (int slot = 31; slot <= 49; ++slot) {
    if (slot != 40) {
      EXPECT_EQ(kinds.GetKindInfo(slot)->GetMoveSpeed(), 15) << slot;
    }
  }
  for (int slot = 11; slot <= 29; ++slot) {
    if (slot != 20) {
      EXPECT_EQ(kinds.GetKindInfo(slot)->GetMoveSpeed(), 6) << slot;
    }
  }
  int sizeThreeWithWord = 0;
  for (int slot = 1; slot < cltKindInfoSet::kKindSlots; ++slot) {
    const cltKindInfo* info = kinds.GetKindInfo(slot);
    if (info == nullptr) continue;
    EXPECT_EQ(info->GetDefaultValue(), 110);
    EXPECT_EQ(info->GetReserved(), 0);
    if (info->GetFootprint() == 3 && info->GetSecondAttributes() != 0) ++sizeThreeWithWord;
  }
  EXPECT_EQ(sizeThreeWithWord, 1);
  const cltKindInfo* larva = kinds.GetKindInfo(789);
  EXPECT_EQ(larva->GetFootprint(), 3);
  EXPECT_EQ(larva->GetSecondAttributes(), 4u);
  EXPECT_EQ(kinds.GetKindInfo(803)->GetSecondAttributes(), 4u);
  EXPECT_EQ(kinds.GetKindInfo(803)->GetFootprint(), 1);
  EXPECT_EQ(kinds.GetKindInfo(428)->GetModelFlag(), 0);
  EXPECT_EQ(kinds.GetKindInfo(495)->GetModelFlag(), 0);
  EXPECT_EQ(kinds.GetKindInfo(499)->GetModelFlag(), 0);
  EXPECT_EQ(kinds.GetKindInfo(500)->GetModelFlag(), 1);
}

TEST(KindList, TeachingLists) {
  const cltKindInfoSet& kinds = *Shared().empty;
  const cltTeachList& ganjang = kinds.GetKindInfo(474)->GetMakeSkillTeachList();
  EXPECT_EQ(ganjang.GetCount(), 7);
  EXPECT_LT(ganjang.Find(5), ganjang.Find(4));  // GUN before BOW
  EXPECT_EQ(ganjang.GetLimit(0), 10);
  EXPECT_EQ(kinds.GetKindInfo(475)->GetMakeSkillTeachList().GetCount(), 7);
  const cltTeachList& tesla = kinds.GetKindInfo(470)->GetMakeSkillTeachList();
  ASSERT_EQ(tesla.GetCount(), 2);
  EXPECT_EQ(tesla.GetSkill(0), 21);
  EXPECT_EQ(tesla.GetSkill(1), 28);
  EXPECT_EQ(tesla.GetLimit(1), 0);
  const cltTeachList& cheryun = kinds.GetKindInfo(471)->GetMakeSkillTeachList();
  ASSERT_EQ(cheryun.GetCount(), 5);
  EXPECT_EQ(cheryun.GetLimit(3), 10);
  EXPECT_EQ(cheryun.GetSkill(4), 30);
  EXPECT_EQ(cheryun.GetLimit(4), 0);
  EXPECT_EQ(kinds.GetKindInfo(2001)->GetLifeSkillTeachList().GetSkill(0), 2);
  EXPECT_EQ(kinds.GetKindInfo(2001)->GetMakeSkillTeachList().GetCount(), 0);
  EXPECT_EQ(kinds.GetKindInfo(101)->GetMakeSkillTeachList().GetCount(), 0);

  // One more add to a full list is refused and changes nothing.
  cltTeachList copy = ganjang;
  EXPECT_FALSE(copy.Add(40, 0));
  EXPECT_EQ(copy.GetCount(), 7);
  EXPECT_EQ(copy.Find(40), -1);
}

TEST(TeachList, FindGivesTheFirstPositionAndLimitsOutsideAreZero) {
  cltTeachList list;
  EXPECT_TRUE(list.Add(3, 0));
  EXPECT_TRUE(list.Add(9, 20));
  EXPECT_TRUE(list.Add(9, 30));
  EXPECT_EQ(list.Find(9), 1);
  EXPECT_EQ(list.GetLimit(1), 20);
  EXPECT_EQ(list.GetLimit(3), 0);
  EXPECT_EQ(list.GetLimit(-1), 0);
}

TEST(RidingKinds, GroupsAndFlags) {
  const cltKindInfoSet& kinds = *Shared().empty;
  EXPECT_EQ(kinds.GetRidingGroup(35), 10);
  EXPECT_STREQ(kinds.GetRidingInfo(35)->GetCode(), "R_BROOM2");
  EXPECT_EQ(kinds.GetRidingGroup(25), 11);
  EXPECT_EQ(kinds.GetRidingGroup(46), 0);
  EXPECT_EQ(kinds.GetRidingGroup(64), 0);
  EXPECT_EQ(kinds.GetRidingGroup(0), 0);
  EXPECT_EQ(kinds.GetRidingInfo(16)->GetFlag(), 1);
  EXPECT_EQ(kinds.GetRidingInfo(17)->GetFlag(), 1);
  EXPECT_EQ(kinds.GetRidingInfo(15)->GetFlag(), 0);
  EXPECT_EQ(kinds.GetRidingGroup(45), 20);
  int count = 0;
  for (int n = 0; n < cltKindInfoSet::kRidingSlots; ++n) count += kinds.GetRidingInfo(n) != nullptr;
  EXPECT_EQ(count, 45);
}

// --- A registry without data files ---------------------------------------------

TEST(KindDefaults, RegistryWithoutFilesKeepsDefaults) {
  const auto& messages = Shared().emptyMessages;
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].caption, u"SetWpnType()");
  EXPECT_EQ(messages[0].text, u"cltKindInfoSet::SetCharEtcInfo");
  EXPECT_EQ(messages[1].caption, u"aa8vnv");
  EXPECT_EQ(messages[1].text, u"dfj983jf");
  EXPECT_EQ(messages[2].text, u"cltKindInfoSet::SetOneLevelSolInfoData");

  int unnamed = 0;
  for (int slot = 1; slot < cltKindInfoSet::kKindSlots; ++slot) {
    const cltKindInfo* kind = Shared().empty->GetKindInfo(slot);
    if (kind != nullptr && std::u16string(kind->GetDisplayName()) == u"NONAME" && kind->level == 1) ++unnamed;
  }
  EXPECT_EQ(unnamed, 2051);

  const cltKindInfo* info = Shared().empty->GetKindInfo(101);
  EXPECT_EQ(std::u16string(info->GetDisplayName()), u"NONAME");
  EXPECT_EQ(info->level, 1);
  EXPECT_EQ(info->showFlagB, 1);
  EXPECT_EQ(info->value61, 1);
  EXPECT_EQ(info->value62, 1);
  EXPECT_EQ(info->monsterValueA, -1);
  EXPECT_EQ(info->spareNumber, -1);
  EXPECT_STREQ(info->Get3DKey(), "SWORDMAN1");
  EXPECT_EQ(info->GetTalk(), nullptr);
  EXPECT_EQ(info->GetEtcPair(), nullptr);
  EXPECT_EQ(info->GetOneLevelSolInfo(), nullptr);
  EXPECT_EQ(info->GetEffectNumbers(), nullptr);
  EXPECT_EQ(info->GetUIOffset(), nullptr);
  EXPECT_EQ(info->GetInfoText(), nullptr);
  EXPECT_EQ(info->GetRandomTalkText(), nullptr);
  EXPECT_EQ(info->GetAnimations().GetCount(), 0);
  EXPECT_EQ(info->GetItemTable().GetDrop(0).unique, 0);
  EXPECT_EQ(info->GetItemTable().GetDrop(0).minimum, 1);
  EXPECT_EQ(info->GetItemTable().GetGroupDrop(0)->group, -1);
  EXPECT_EQ(info->GetItemTable().GetDefaultEquip(0).variant, 5);
  EXPECT_EQ(Shared().empty->PickRandomMonster(0), 0);
  EXPECT_EQ(Shared().empty->PickRandomMercenary(), 0);
}

TEST(KindDefaults, SelectableKinds) {
  const cltKindInfoSet& kinds = Kinds();
  EXPECT_FALSE(kinds.IsSelectableKind(1));
  for (int slot = 2; slot <= 4; ++slot) EXPECT_FALSE(kinds.IsSelectableKind(slot));
  EXPECT_TRUE(kinds.IsSelectableKind(5));
  EXPECT_TRUE(kinds.IsSelectableKind(101));
  EXPECT_FALSE(kinds.IsSelectableKind(245));  // a monster
  EXPECT_FALSE(kinds.IsSelectableKind(451));  // a system NPC
  EXPECT_FALSE(kinds.IsSelectableKind(6));    // empty slot
  EXPECT_FALSE(kinds.IsSelectableKind(2200));
}

// --- The attack data file ----------------------------------------------------

TEST(KindAttackData, RowsAreReportedInOrder) {
  const auto& messages = Shared().loadMessages;
  std::vector<std::u16string> titles;
  for (const auto& m : messages) titles.push_back(m.caption);
  const std::vector<std::u16string> expected = {u"not Grade", u"fdf3df",   u"vcnkkhd8", u"vc8vjd",  u"fdf3df",
                                                u"not Kind",  u"not Kind", u"not Kind", u"not Kind"};
  EXPECT_EQ(titles, expected);
  ASSERT_EQ(messages.size(), expected.size());
  EXPECT_EQ(messages[0].text, u"Grade:[6]");
  EXPECT_EQ(messages[1].text, u"BOGUS");
  EXPECT_EQ(messages[2].text, u"2 vc78:[NOBODY]");
  EXPECT_EQ(messages[3].text, u"vc8763n:[ARCHER1 ATTACKTYPE_LASER]");
  EXPECT_EQ(messages[4].text, u"");  // "HERO ++ SOL": one empty name
  EXPECT_EQ(messages[5].text, u"Kind:[NOPE]");
  EXPECT_EQ(messages[6].text, u"Kind:[UNICORNF1]");
  EXPECT_EQ(messages[7].text, u"Kind:[HEROFSAW2]");
  EXPECT_EQ(messages[8].text, u"Kind:[NOPE]");
}

TEST(KindAttackData, GoodRowFillsTheRecord) {
  const cltKindInfo& s = Kind("SWORDMAN1");
  EXPECT_EQ(std::u16string(s.GetDisplayName()), u"Swordsman");
  EXPECT_EQ(s.value4, 44);
  EXPECT_EQ(s.GetAttack().attackType, 1);
  EXPECT_EQ(s.GetAttack().value16, 16);
  EXPECT_EQ(s.GetAttack().minDamage, 10);
  EXPECT_EQ(s.GetAttack().maxDamage, 20);
  EXPECT_EQ(s.GetAttack().value24, 24);
  EXPECT_EQ(s.GetWeaponType(), 1);
  EXPECT_EQ(s.GetAttack().equipType, 4);
  EXPECT_EQ(s.escapeType, 1);
  EXPECT_EQ(s.GetBaseValues()[0], 27);
  EXPECT_EQ(s.GetBaseValues()[3], 30);
  EXPECT_EQ(s.GetHome().map, 5);
  EXPECT_EQ(s.GetHome().y, 7);
  EXPECT_EQ(s.experience, 300);
  EXPECT_EQ(s.level, 12);
  EXPECT_EQ(s.value13, 13);
  EXPECT_EQ(s.flag14, 1);
  EXPECT_EQ(s.flag43, 0);
  EXPECT_EQ(s.value20, 20);
  EXPECT_EQ(s.value26, 26);
  EXPECT_EQ(s.value38, 38);
  EXPECT_EQ(s.value42, 42);
  EXPECT_EQ(s.groupNumber, 3);
  EXPECT_EQ(s.magic, 1);
  EXPECT_EQ(s.jobKind, 1);
  EXPECT_EQ(s.classMask, 1u);
  EXPECT_EQ(s.creatureType, 1);
  EXPECT_EQ(s.linkedKind, 51);
  EXPECT_STREQ(s.GetFirstExtraCode(), "EXA");
  EXPECT_STREQ(s.GetSecondExtraCode(), "EXB");
  ASSERT_EQ(s.GetExtraValueCount(), 2);
  EXPECT_EQ(s.GetExtraValue(0), 7);
  EXPECT_EQ(s.GetExtraValue(1), 9);
  EXPECT_EQ(s.value55, 5);
  EXPECT_EQ(s.value56, 0);
  EXPECT_EQ(s.value57, 1);
  EXPECT_EQ(s.value58, 8);
  EXPECT_EQ(s.value59, 5);
  EXPECT_EQ(s.value61, 1);
  EXPECT_EQ(s.value62, 10);
  EXPECT_EQ(s.tailValues[0], 63);
  EXPECT_EQ(s.tailValues[9], 72);
  EXPECT_EQ(s.bfAttackType, 3);
  ASSERT_NE(s.GetOneLevelSolInfo(), nullptr);
  EXPECT_EQ(s.GetOneLevelSolInfo()->block.grade, 6);  // reported, still stored
  EXPECT_EQ(s.GetOneLevelSolInfo()->mode, 0);
  ASSERT_NE(s.GetEffectNumbers(), nullptr);
  EXPECT_EQ(s.GetEffectNumbers()[0], 30);
  EXPECT_EQ(s.GetEffectNumbers()[1], 9);
  EXPECT_TRUE(s.HasAttribute(kAttrSol));
  EXPECT_FALSE(s.HasAttribute(kAttrHero));
  EXPECT_EQ(Kinds().FindKindByName(u"swordsMAN"), 101);
  EXPECT_EQ(Kinds().FindKindByName(u"Nobody"), 0);
  EXPECT_EQ(Kinds().FindKindByName(nullptr), 0);
}

TEST(KindAttackData, UnknownAttackTypeKeepsOnlyNameAndValue4) {
  const cltKindInfo& a = Kind("ARCHER1");
  EXPECT_EQ(std::u16string(a.GetDisplayName()), u"Archer");
  EXPECT_EQ(a.value4, 4);
  EXPECT_EQ(a.groupNumber, 0);
  EXPECT_EQ(a.GetAttack().attackType, 0);
  EXPECT_FALSE(a.HasAttribute(kAttrHero));
  EXPECT_EQ(a.GetOneLevelSolInfo(), nullptr);
}

TEST(KindAttackData, NamesThatAreNotKnown) {
  const cltKindInfo& t = Kind("TIGERF1");
  EXPECT_EQ(t.classMask, ~std::uint64_t{0});
  EXPECT_EQ(t.creatureType, -1);
  EXPECT_EQ(t.jobKind, 0);
  EXPECT_TRUE(t.HasAttribute(kAttrMonster));
  EXPECT_TRUE(t.HasAttribute(kAttrBoss));
  EXPECT_EQ(t.GetEffectNumbers(), nullptr);  // both effect names unknown
  // "HERO ++ SOL" still sets both bits around the empty name.
  EXPECT_TRUE(Kind("SPEARMAN1").HasAttribute(kAttrHero));
  EXPECT_TRUE(Kind("SPEARMAN1").HasAttribute(kAttrSol));
  EXPECT_EQ(Kind("VIKING1").GetAttributes(), kAttrCurseSnake);
  EXPECT_EQ(Kind("VIKING1").GetAttributes(), std::uint64_t{1} << 37);
  EXPECT_EQ(Kind("MONK1").GetAttributes(), (std::uint64_t{1} << 36) | kAttrUserChar);
}

TEST(KindAttackData, AttributeNameParsing) {
  platform::ClearMessageBoxLog();
  EXPECT_EQ(cltKindInfoSet::ParseAttributeNames(u"HERO + SOL"), kAttrHero | kAttrSol);
  EXPECT_EQ(cltKindInfoSet::ParseAttributeNames(u"NULL"), 0u);
  EXPECT_EQ(cltKindInfoSet::ParseAttributeNames(nullptr), 0u);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  EXPECT_EQ(cltKindInfoSet::ParseAttributeNames(u"HERO++SOL"), kAttrHero | kAttrSol);
  EXPECT_EQ(gametest::TakeMessageTitles(), std::vector<std::u16string>{u"fdf3df"});
  // A name longer than the work buffer is cut, reported, and adds nothing.
  const std::u16string longName(300, u'X');
  EXPECT_EQ(cltKindInfoSet::ParseAttributeNames((longName + u"+BOSS").c_str()), kAttrBoss);
  const auto messages = gametest::TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, std::u16string(127, u'X'));
}

// --- Sound, extra, one-level and monster files ---------------------------------

TEST(KindSmallTables, SoundNumbers) {
  const cltKindInfo& s = Kind("SWORDMAN1");
  const int expected[7] = {4, 0, 9, 0, 0, 4, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(s.sounds[i], expected[i]) << i;
}

TEST(KindSmallTables, ExtraInfoKeepsTheFirstFiveTalks) {
  const cltKindInfo& s = Kind("SWORDMAN1");
  ASSERT_NE(s.GetEtcPair(), nullptr);
  EXPECT_EQ(s.GetEtcPair()[0], 13);  // the second row replaces the pair
  EXPECT_EQ(s.GetEtcPair()[1], 14);
  EXPECT_EQ(s.showFlagA, 0);
  EXPECT_EQ(s.showFlagB, 1);
  ASSERT_NE(s.GetTalk(), nullptr);
  EXPECT_EQ(s.GetTalk()->GetCount(), 5);
  EXPECT_EQ(std::u16string(s.GetTalk()->GetTalk(0)), u"talk one");
  EXPECT_EQ(std::u16string(s.GetTalk()->GetTalk(4)), u"talk five");
  // The second row's explanation number is 0.
  EXPECT_EQ(s.GetTalk()->GetExplain(), 0);
  EXPECT_EQ(s.GetInfoText(), nullptr);
  std::set<std::u16string> seen;
  for (int i = 0; i < 200; ++i) seen.insert(s.GetRandomTalkText());
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen.count(u"talk six"), 0u);
}

TEST(KindSmallTables, OneLevelRecords) {
  const cltOneLevelSolInfo* info = Kind("SWORDMAN6").GetOneLevelSolInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->mode, 1);
  EXPECT_EQ(info->level, 1);  // 0 becomes 1
  EXPECT_EQ(info->pair[0], 33);
  EXPECT_EQ(info->pair[1], 0);
  EXPECT_EQ(info->shortValue, static_cast<std::int16_t>(70000));
  EXPECT_EQ(info->block.values[0], 5);
  EXPECT_EQ(info->block.values[1], 6);
  EXPECT_EQ(info->block.value64, 12345678901);
  EXPECT_EQ(info->lastValue, 8);
  EXPECT_EQ(info->block.firstKind, 101);
  EXPECT_EQ(info->block.kinds[0], 245);
  EXPECT_EQ(info->block.kinds[1], 256);
  EXPECT_EQ(info->block.kinds[2], 0);
  EXPECT_EQ(info->block.grade, 0);
  EXPECT_NE(Kind("KRISTINE6").GetOneLevelSolInfo(), nullptr);
  EXPECT_EQ(Kind("KRISTINE6").GetOneLevelSolInfo()->level, 4);
  EXPECT_EQ(Kind("UNICORNF1").GetOneLevelSolInfo(), nullptr);
}

TEST(KindSmallTables, MonsterRows) {
  const cltKindInfo& tiger = Kind("TIGERF1");
  EXPECT_EQ(tiger.monsterValueA, 7);
  EXPECT_EQ(tiger.partySize, 2);
  EXPECT_TRUE(tiger.HasAttribute(kAttrPartyMonster));
  EXPECT_EQ(tiger.difficulty, 3);
  const cltKindInfo& wolf = Kind("WOLFMANF1");
  EXPECT_EQ(wolf.partySize, 1);
  EXPECT_FALSE(wolf.HasAttribute(kAttrPartyMonster));
  EXPECT_EQ(wolf.difficulty, 0);  // "hard" in lower case
  const cltKindInfo& swordman = Kind("SWORDMAN1");
  EXPECT_EQ(swordman.monsterValueA, -1);  // not a monster: unchanged
  EXPECT_EQ(swordman.partySize, 0);
}

TEST(KindSmallTables, RandomChoices) {
  const cltKindInfoSet& kinds = Kinds();
  std::set<int> monsters;
  for (int i = 0; i < 100; ++i) monsters.insert(kinds.PickRandomMonster(2));
  EXPECT_EQ(monsters, (std::set<int>{245, 256}));
  EXPECT_EQ(kinds.PickRandomMonster(9), 0);
  std::set<int> any;
  for (int i = 0; i < 100; ++i) any.insert(kinds.PickRandomMonster(0));
  EXPECT_EQ(any, (std::set<int>{245, 256}));
  std::set<int> mercenaries;
  for (int i = 0; i < 50; ++i) mercenaries.insert(kinds.PickRandomMercenary());
  EXPECT_EQ(mercenaries, (std::set<int>{101, 105}));  // SOL with a group number

  // The injected generator decides: its number modulo the candidates, which
  // are taken in ascending kind order.
  struct Case {
    int random;
    int monster;
    int mercenary;
  };
  for (const Case c : {Case{0, 245, 101}, Case{1, 256, 105}, Case{7, 256, 105}, Case{10, 245, 101}}) {
    Shared().nextRandom = [&c] { return c.random; };
    EXPECT_EQ(kinds.PickRandomMonster(2), c.monster) << c.random;
    EXPECT_EQ(kinds.PickRandomMonster(0), c.monster) << c.random;
    EXPECT_EQ(kinds.PickRandomMercenary(), c.mercenary) << c.random;
  }
  Shared().nextRandom = nullptr;
}

TEST(KindSmallTables, SkillTeachers) {
  char16_t out[24] = u"untouched";
  ASSERT_TRUE(Kinds().GetMakeSkillTeachers(1, 5, out));
  EXPECT_EQ(std::u16string(out), u"Muramasa/Ganjang");
  ASSERT_TRUE(Kinds().GetMakeSkillTeachers(1, 10, out));
  EXPECT_EQ(std::u16string(out), u"Muramasa");  // GANJANG teaches only below 10
  ASSERT_TRUE(Kinds().GetMakeSkillTeachers(1, 255, out));
  EXPECT_EQ(std::u16string(out), u"Muramasa");
  ASSERT_TRUE(Kinds().GetMakeSkillTeachers(2, 1, out));
  EXPECT_EQ(std::u16string(out), u"Ganjang");
  char16_t kept[24] = u"untouched";
  EXPECT_FALSE(Kinds().GetMakeSkillTeachers(9, 1, kept));    // no system NPC teaches it here
  EXPECT_FALSE(Kinds().GetMakeSkillTeachers(200, 1, kept));  // not a craft skill
  EXPECT_FALSE(Kinds().GetLifeSkillTeachers(1, 1, kept));    // INSIDENPC is no system NPC here
  EXPECT_FALSE(Kinds().GetMakeSkillTeachers(1, 1, nullptr));
  EXPECT_EQ(std::u16string(kept), u"untouched");
}

// --- The item data file --------------------------------------------------------

TEST(KindItemData, RecordsFillTheTables) {
  const cltKindItemTable& s = Kind("SWORDMAN1").GetItemTable();
  EXPECT_EQ(s.GetDrop(0).unique, 500);
  EXPECT_EQ(s.GetDrop(1).chance, 15000);
  EXPECT_EQ(s.GetDrop(2).unique, 0);
  EXPECT_EQ(s.GetQuestDrop(0).item.unique, 600);
  EXPECT_EQ(s.GetQuestDrop(0).q, 1);
  EXPECT_EQ(s.GetQuestDrop(0).m, 2);
  // All-zero group entries: one entry of group 0, the rest refused.
  EXPECT_EQ(s.GetGroupDrop(0)->group, 0);
  EXPECT_EQ(s.GetGroupDrop(1)->group, -1);
  // Slot 3 twice, slot 15 and an empty entry are refused.
  EXPECT_EQ(s.GetDefaultEquip(0).unique, 700);
  EXPECT_EQ(s.GetDefaultEquip(1).slot, 24);
  EXPECT_EQ(s.GetDefaultEquip(1).variant, 1);
  EXPECT_EQ(s.GetDefaultEquip(2).slot, -1);
  // A record with present = 0 leaves the table empty.
  EXPECT_EQ(Kind("TIGERF1").GetItemTable().GetDrop(0).unique, 0);
  const cltKindItemTable& w = Kind("WOLFMANF1").GetItemTable();
  EXPECT_EQ(w.GetGroupDrop(0)->group, 7);
  EXPECT_EQ(w.GetGroupDrop(1)->group, -1);
}

TEST(KindItemData, DropRatesAndLists) {
  Installation& shared = Shared();
  cltDropQuad rate;
  ASSERT_TRUE(Kinds().GetKindDropRate(&Kind("SWORDMAN1"), 500, &rate));
  EXPECT_EQ(rate.chance, 2500);  // probabilities add up to 20000
  EXPECT_EQ(rate.maximum, 2);
  ASSERT_TRUE(Kinds().GetKindDropRate(&Kind("WOLFMANF1"), 800, &rate));
  EXPECT_EQ(rate.chance, 2500);  // weight 5000 of 20000, group probability 10000
  EXPECT_FALSE(Kinds().GetKindDropRate(&Kind("WOLFMANF1"), 600, &rate));
  EXPECT_FALSE(Kinds().GetKindDropRate(&Kind("SWORDMAN1"), 600, &rate));  // quest drops are not found
  EXPECT_FALSE(Kinds().GetKindDropRate(nullptr, 500, &rate));

  KindDropRow rows[10];
  int count = 10;
  shared.gmLevel = 0;
  ASSERT_TRUE(Kinds().ListKindsDroppingItem(800, rows, &count));
  ASSERT_EQ(count, 1);
  EXPECT_EQ(std::u16string(rows[0].name), u"Wolfman");
  EXPECT_EQ(std::u16string(rows[0].chance), u"Uncommon");

  shared.gmLevel = 100;
  count = 10;
  ASSERT_TRUE(Kinds().ListKindsDroppingItem(800, rows, &count));
  EXPECT_EQ(std::u16string(rows[0].count), u"1-2 (25.00%)");

  count = 10;
  ASSERT_TRUE(Kinds().ListKindDrops(256, rows, &count));
  ASSERT_EQ(count, 2);
  EXPECT_EQ(std::u16string(rows[0].name), u"Fang");
  EXPECT_EQ(std::u16string(rows[0].count), u"1~2");
  EXPECT_EQ(std::u16string(rows[0].chance), u" 25.00%");  // 5000 x 10000 / 20000
  EXPECT_EQ(std::u16string(rows[1].chance), u" 75.00%");
  shared.gmLevel = 0;
  count = 10;
  ASSERT_TRUE(Kinds().ListKindDrops(101, rows, &count));
  ASSERT_EQ(count, 2);
  EXPECT_EQ(std::u16string(rows[0].name), u"Blade");
  EXPECT_EQ(std::u16string(rows[0].chance), u"Uncommon");
  EXPECT_EQ(std::u16string(rows[1].chance), u"Very common");
  EXPECT_FALSE(Kinds().ListKindDrops(6, rows, &count));
  EXPECT_FALSE(Kinds().ListKindDrops(2200, rows, &count));
  EXPECT_FALSE(Kinds().ListKindDrops(101, nullptr, &count));
}

TEST(KindItemData, ListKindDropsStopsAtFiftyRows) {
  Installation& shared = Shared();
  KindDataServices services = shared.Services(shared.emptyFolder.Path(), 2);
  cltItemGroup big;
  big.SetName(u"Everything");
  const int position = big.InsertBracket(1);
  for (int i = 0; i < 10; ++i) big.GetBracket(position)->AddItem(1000 + i, 100, 1, 1);
  services.getItemGroup = [&big](int) { return &big; };
  cltKindInfoSet kinds(services);
  platform::ClearMessageBoxLog();
  cltKindItemTable& table = kinds.GetKindInfo(101)->GetItemTable();
  for (int g = 0; g < 7; ++g) ASSERT_TRUE(table.AddGroupDrop(g, 100));
  for (int d = 0; d < 7; ++d) ASSERT_TRUE(table.AddDrop(2000 + d, 100, 1, 1));
  KindDropRow rows[60];
  int count = 60;
  ASSERT_TRUE(kinds.ListKindDrops(101, rows, &count));
  EXPECT_EQ(count, 50);
}

TEST(KindItemData, ShortAndHostileFiles) {
  Installation& shared = Shared();
  cltKindInfoSet kinds(shared.Services(shared.emptyFolder.Path(), 2));
  platform::ClearMessageBoxLog();
  // A record whose entries are garbage: nothing but the checked adds.
  std::vector<std::uint8_t> data(102 * 400, 0xFF);
  data[101 * 400] = 1;
  data[101 * 400 + 1] = data[101 * 400 + 2] = data[101 * 400 + 3] = 0;
  kinds.ApplyCharItemInfo(data.data(), data.size());
  const cltKindItemTable& table = kinds.GetKindInfo(101)->GetItemTable();
  EXPECT_EQ(table.GetDrop(0).unique, 0);        // uniques of -1 are skipped
  EXPECT_EQ(table.GetGroupDrop(0)->group, -1);  // -1 is never added
  EXPECT_EQ(table.GetDefaultEquip(0).slot, -1);
  // A file shorter than one record changes nothing; a null buffer neither.
  kinds.ApplyCharItemInfo(data.data(), 399);
  kinds.ApplyCharItemInfo(nullptr, 4000);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
}

TEST(KindItemTable, AddsAndRemoves) {
  cltKindItemTable table;
  EXPECT_FALSE(table.AddDefaultEquip(15, 10, 0));
  EXPECT_FALSE(table.AddDefaultEquip(22, 10, 0));
  EXPECT_FALSE(table.AddDefaultEquip(3, 0, 0));
  EXPECT_FALSE(table.AddDefaultEquip(3, 10, -1));
  EXPECT_TRUE(table.AddDefaultEquip(3, 10, 0));
  EXPECT_FALSE(table.AddDefaultEquip(3, 11, 0));
  EXPECT_TRUE(table.AddDefaultEquip(23, 12, 2));
  EXPECT_TRUE(table.RemoveDefaultEquip(0));
  EXPECT_EQ(table.GetDefaultEquip(0).slot, 23);
  EXPECT_EQ(table.GetDefaultEquip(4).slot, -1);
  EXPECT_TRUE(table.RemoveDefaultEquip(5));
  EXPECT_FALSE(table.RemoveDefaultEquip(6));

  for (int i = 0; i < 7; ++i) EXPECT_TRUE(table.AddGroupDrop(i + 1, 10));
  EXPECT_FALSE(table.AddGroupDrop(9, 10));  // full
  EXPECT_FALSE(table.AddGroupDrop(3, 10));  // duplicate
  EXPECT_TRUE(table.RemoveGroupDrop(1));
  EXPECT_EQ(table.GetGroupDrop(1)->group, 3);
  EXPECT_EQ(table.GetGroupDrop(6)->group, -1);
  EXPECT_FALSE(table.AddGroupDrop(-1, 10));  // equals the empty entry's -1
  EXPECT_TRUE(table.RemoveGroupDrop(7));
  EXPECT_FALSE(table.RemoveGroupDrop(8));
  EXPECT_EQ(table.GetGroupDrop(7), nullptr);
  EXPECT_EQ(table.SumGroupProbability(), 60);

  for (int i = 0; i < 7; ++i) EXPECT_TRUE(table.AddDrop(100 + i, 1000, 1, 1));
  EXPECT_FALSE(table.AddDrop(200, 1, 1, 1));
  EXPECT_EQ(table.SumDropProbability(), 7000);
  int how = -1;
  int position = -1;
  EXPECT_EQ(table.FindDrop(-1, 1, nullptr, &how, &position), nullptr);
  ASSERT_NE(table.FindDrop(103, 1, nullptr, &how, &position), nullptr);
  EXPECT_EQ(how, cltKindItemTable::kFoundDirect);
  EXPECT_TRUE(table.AddQuestDrop(300, 5, 1, 1, 7, 8));
  EXPECT_EQ(table.FindDrop(300, 1, nullptr, &how, &position), nullptr);
  ASSERT_NE(table.FindAnyDrop(300, 1, nullptr, &how, &position), nullptr);
  EXPECT_EQ(how, cltKindItemTable::kFoundQuest);
}

TEST(ItemGroup, BracketsStayInLevelOrder) {
  cltItemGroup group;
  EXPECT_FALSE(group.SetName(nullptr));
  EXPECT_TRUE(group.SetName(std::u16string(80, u'n').c_str()));
  EXPECT_EQ(std::u16string(group.GetName()).size(), 49u);
  EXPECT_EQ(group.InsertBracket(10), 0);
  EXPECT_EQ(group.InsertBracket(5), 0);
  EXPECT_EQ(group.InsertBracket(20), 2);
  EXPECT_EQ(group.InsertBracket(0), 0);
  EXPECT_EQ(group.GetBracket(0)->minLevel, 5);
  EXPECT_EQ(group.GetBracket(1)->minLevel, 10);
  EXPECT_EQ(group.GetBracket(2)->minLevel, 20);
  EXPECT_EQ(group.FindBracket(4), nullptr);
  EXPECT_EQ(group.FindBracket(0), nullptr);
  EXPECT_EQ(group.FindBracket(12)->minLevel, 10);
  EXPECT_EQ(group.FindBracket(99)->minLevel, 20);
  for (int level = 30; level < 30 + 12; ++level) group.InsertBracket(level);
  EXPECT_EQ(group.InsertBracket(100), 0);  // the last bracket is in use
  EXPECT_EQ(group.GetBracket(14)->minLevel, 41);

  cltItemGroupBracket* bracket = group.GetBracket(0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(bracket->AddItem(10 + i, 100 * (i + 1), 1, 1), i);
  EXPECT_EQ(bracket->AddItem(99, 1, 1, 1), 0);  // full
  EXPECT_EQ(bracket->FindItem(13), 3);
  EXPECT_EQ(bracket->FindItem(99), -1);
  EXPECT_EQ(bracket->GetTotalWeight(), 5500);
}

// --- 3D settings ----------------------------------------------------------------

TEST(Kind3D, AnimationsAreFilteredAndConverted) {
  EXPECT_EQ(Shared().firstModelPath, Shared().folder.File("NChar3D/n3dcdata.dat"));
  EXPECT_FALSE(platform::FileExists(Shared().folder.File("NChar3D/errorlog.txt")));

  const cltCharAnimationManager& hero = Kind("HEROMSWD2").GetAnimations();  // weapon type 2
  EXPECT_NE(hero.FindAnimation(13), nullptr);
  EXPECT_EQ(hero.FindAnimation(12), nullptr);  // WAIT2 is not weapon-independent
  EXPECT_NE(hero.FindAnimation(2), nullptr);   // WAIT1 is
  EXPECT_NE(hero.FindAnimation(1005), nullptr);
  EXPECT_EQ(hero.FindAnimation(21), nullptr);
  EXPECT_EQ(hero.GetCount(), 3);

  const cltCharAnimationManager& s = Kind("SWORDMAN1").GetAnimations();
  EXPECT_EQ(s.GetCount(), 2);  // number 101 takes every animation of its model
  const cltCharAnimation* walk = s.FindAnimation(12);
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->frameCount, 60);
  EXPECT_EQ(walk->rate, 50);
  EXPECT_EQ(walk->third, 3);
  EXPECT_EQ(walk->instants.count, 0);
  EXPECT_FALSE(walk->trail);
  const cltCharAnimation* attack = s.FindAnimation(61);
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->frameCount, 1);  // length 0
  EXPECT_EQ(attack->rate, 150);
  ASSERT_EQ(attack->instants.count, 2);
  EXPECT_EQ(attack->instants.frames[0], 1);  // 0.01 s
  EXPECT_EQ(attack->instants.frames[1], 15);
  EXPECT_TRUE(attack->trail);
  EXPECT_EQ(Kind("SWORDMAN1").GetAttackGroupCount(), 1);

  const cltKindUIOffset* offset = Kind("SWORDMAN1").GetUIOffset();
  ASSERT_NE(offset, nullptr);
  EXPECT_FLOAT_EQ(offset->scale, 1.5f);
  EXPECT_FLOAT_EQ(offset->adjust[2], -0.4f);
  EXPECT_FLOAT_EQ(offset->ui[0], 0.0f);
  const cltKindUIOffset* hero3D = Kind("HEROMSWD2").GetUIOffset();
  ASSERT_NE(hero3D, nullptr);
  EXPECT_FLOAT_EQ(hero3D->scale, 1.0f);
  const cltKindUIOffset* horse = Kinds().GetRidingInfo(1)->GetUIOffset();
  ASSERT_NE(horse, nullptr);
  EXPECT_FLOAT_EQ(horse->ui[0], -0.25f);
  EXPECT_EQ(Kinds().GetKindInfo(1)->GetUIOffset(), nullptr);  // kind 1 is skipped
}

TEST(Kind3D, OtherRunModesKeepNoClientData) {
  Installation& shared = Shared();
  cltKindInfoSet kinds(shared.Services(shared.folder.Path(), 1));
  platform::ClearMessageBoxLog();
  const cltKindInfo* s = kinds.GetKindInfo(101);
  EXPECT_EQ(s->GetUIOffset(), nullptr);
  EXPECT_EQ(s->GetTalk(), nullptr);
  EXPECT_EQ(s->GetEffectNumbers(), nullptr);
  EXPECT_EQ(s->GetAnimations().GetCount(), 2);  // animations are kept in every mode
  EXPECT_EQ(kinds.GetRidingInfo(1)->GetUIOffset(), nullptr);
}

// --- Mercenary set-up, item types and tool lists ---------------------------------

class SolRecord : public KindSolRecord {
 public:
  void SetKind(int value) override { kind = value; }
  void SetLevel(std::int16_t value) override { level = value; }
  void SetFirstSkill(int number, int value) override {
    skill = number;
    skillLevel = value;
  }
  bool PutEquipItem(const cltItem& item) override {
    put.push_back(item.unique);
    return true;
  }
  void SetItem(int slot, const cltItem& item) override { items[slot] = item; }
  void CalculateStats() override { ++calculated; }

  int kind = 0;
  int level = 0;
  int skill = 0;
  int skillLevel = 0;
  std::vector<int> put;
  std::map<int, cltItem> items;
  int calculated = 0;
};

TEST(KindSolSetUp, LevelSkillAndEquipment) {
  Installation& shared = Shared();
  KindDataServices services = shared.Services(shared.folder.Path(), 2);
  services.getDefaultKindItem = [](int kind, int level, cltItem* out) {
    if (kind != 101) return false;
    out->Clear();
    out->unique = static_cast<std::int16_t>(900 + level);
    return true;
  };
  services.makeDefaultItem = [](int unique, int enchant, int, cltItem* out) {
    if (unique == 703) return false;  // unknown to the item manager
    out->Clear();
    out->unique = static_cast<std::int16_t>(unique);
    out->enchant = static_cast<std::uint8_t>(enchant);
    out->count = 1;
    return true;
  };
  services.isPlainKind = [](const cltItem& item) { return item.unique == 700; };
  cltKindInfoSet kinds(services);
  platform::ClearMessageBoxLog();

  SolRecord record;
  ASSERT_TRUE(kinds.InitSolFromKind(101, record, true));
  EXPECT_EQ(record.kind, 101);
  EXPECT_EQ(record.level, 12);
  EXPECT_EQ(record.skill, 2);  // SILENCE, the skill of the kind's magic
  EXPECT_EQ(record.skillLevel, 6);
  EXPECT_EQ(record.put, std::vector<int>{912});
  ASSERT_EQ(record.items.size(), 1u);  // 703 could not be made
  EXPECT_EQ(record.items[3].unique, 700);
  EXPECT_EQ(record.items[3].count, 1000);
  EXPECT_EQ(record.items[3].enchant, 0);  // the entry's variant is the enchant value
  EXPECT_EQ(record.calculated, 1);

  kinds.GetKindInfo(101)->level = 1;
  SolRecord low;
  ASSERT_TRUE(kinds.InitSolFromKind(101, low, false));
  EXPECT_EQ(low.skillLevel, 1);
  EXPECT_TRUE(low.put.empty());
  EXPECT_TRUE(low.items.empty());
  kinds.GetKindInfo(101)->level = 60;
  SolRecord high;
  ASSERT_TRUE(kinds.InitSolFromKind(101, high, false));
  EXPECT_EQ(high.skillLevel, 25);

  SolRecord none;
  EXPECT_TRUE(kinds.InitSolFromKind(105, none, false));
  EXPECT_EQ(none.skill, 0);  // no magic
  EXPECT_FALSE(kinds.InitSolFromKind(0, none, false));
  EXPECT_FALSE(kinds.InitSolFromKind(6, none, false));
}

TEST(KindItemTypes, EquipTypeNamesDecide) {
  const ItemTypeLookup types = [](int type, std::uint32_t* flags, const char16_t** name) {
    switch (type) {
      case 1:
        *flags = 0x10;
        *name = u"Light";
        return true;
      case 2:
        *flags = 0x10;
        *name = u"Heavy";
        return true;
      case 3:
        *flags = 0x80000;
        *name = u"Leather";
        return true;
      case 4:
        *flags = 0x80000;
        *name = u"Light";
        return true;
      case 5:
        *flags = 0x1;
        *name = u"Potion";
        return true;
      default:
        return false;
    }
  };
  const cltKindInfo& s = Kind("SWORDMAN1");  // equip type EQ_LIGHT
  const cltAttackTypeInfoManager* manager = Shared().attackTypes.get();
  EXPECT_TRUE(s.CanUseItemType(1, manager, types));
  EXPECT_FALSE(s.CanUseItemType(2, manager, types));
  EXPECT_TRUE(s.CanUseItemType(3, manager, types));
  EXPECT_FALSE(s.CanUseItemType(4, manager, types));
  EXPECT_TRUE(s.CanUseItemType(5, manager, types));
  EXPECT_FALSE(s.CanUseItemType(6, manager, types));
  EXPECT_FALSE(s.CanUseItemType(0, manager, types));
  EXPECT_FALSE(s.CanUseItemType(128, manager, types));
  // A kind whose equip type has no record suits only unflagged types.
  EXPECT_FALSE(Kind("TIGERF1").CanUseItemType(1, manager, types));
  EXPECT_TRUE(Kind("TIGERF1").CanUseItemType(5, manager, types));

  char16_t first[32] = u"x";
  char16_t second[32] = u"x";
  char16_t third[32] = u"x";
  ASSERT_TRUE(s.GetEquipTypeNames(manager, 0, first, nullptr));
  EXPECT_EQ(std::u16string(first), u"Light");
  ASSERT_TRUE(s.GetEquipTypeNames(manager, 1, second, third));
  EXPECT_EQ(std::u16string(second), u"Cloth");
  EXPECT_EQ(std::u16string(third), u"Leather");
  EXPECT_FALSE(s.GetEquipTypeNames(manager, 2, second, third));
  EXPECT_FALSE(s.GetEquipTypeNames(manager, 1, second, nullptr));
}

TEST(KindTools, ComboListHoldsEveryKind) {
  struct Combo : KindComboTarget {
    void Reset() override {
      ++resets;
      entries.clear();
    }
    void Add(const char16_t* name, int kind) override { entries.emplace_back(name, kind); }
    int resets = 0;
    std::vector<std::pair<std::u16string, int>> entries;
  } combo;
  combo.entries.emplace_back(u"stale", 0);
  Kinds().FillKindComboBox(combo);
  EXPECT_EQ(combo.resets, 1);
  ASSERT_EQ(combo.entries.size(), 2051u);
  EXPECT_EQ(combo.entries.front().second, 1);
  EXPECT_EQ(combo.entries.back().second, 2199);
  const auto swordman = std::find_if(combo.entries.begin(), combo.entries.end(),
                                     [](const auto& entry) { return entry.second == 101; });
  ASSERT_NE(swordman, combo.entries.end());
  EXPECT_EQ(swordman->first, u"Swordsman");
  EXPECT_EQ(swordman - combo.entries.begin(), 91);  // 91 kinds lie below 101
}

// --- Description -------------------------------------------------------------------

TEST(KindDescription, FilledFromTheTemplates) {
  char16_t text[1024];
  ASSERT_TRUE(Kinds().BuildKindDescription(245, text));
  EXPECT_EQ(std::u16string(text), u"Lv 0 dmg 0-0 exp 0  Boss. Skill: No skill");
  ASSERT_TRUE(Kinds().BuildKindDescription(101, text));
  EXPECT_EQ(std::u16string(text), u"Lv 12 dmg 10-20 exp 300 Human Skill: Silence");
  EXPECT_FALSE(Kinds().BuildKindDescription(6, text));
}

}  // namespace
