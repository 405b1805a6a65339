#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/attack/AttackTypeTables.h"
#include "game/attack/cltAttackTypeInfoManager.h"
#include "game/common/tests/GameDataFixture.h"

using gametest::N;
using gametest::Row;

namespace {

class AttackTextEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    gametest::LoadTexts(
        kTextAttackType,
        u"15\tFencer\r\n18\tArcher\r\n23\tWitch\r\n66\tGhost\r\n1\tOne cell\r\n36\tMelee\r\n");
  }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new AttackTextEnvironment);

TEST(AttackTypeTables, NameLookupsGiveNumbersOrTheirUnknownValue) {
  struct Case {
    int (*lookup)(const char16_t*);
    const char16_t* name;
    int expected;
  };
  const Case cases[] = {
      {FindAttackType, u"ATTACKTYPE_SKYMELEE", 26},
      {FindAttackType, u"ATTACKTYPE_SPEAR", 2},
      {FindAttackType, u"ATTACKTYPE_POWERSAW", 122},
      {FindAttackType, u"attacktype_sword", -1},
      {FindAttackType, nullptr, -1},
      {FindBFAttackType, u"BF_ATTACKTYPE_GUARDTOWER", 10},
      {FindBFAttackType, u"ATTACKTYPE_SWORD", -1},
      {FindAttackCategory, u"CTGRY_THUNDER", 7},
      {FindAttackCategory, u"CTGRY_NONE", 0},
      {FindAttackCategory, u"CTGRY_WIND", -1},
      {FindCreatureType, u"SYN_DEVINE", 11},
      {FindCreatureType, u"SYN_ROCK", -1},
      {FindAttackArea, u"AT_GRID_COLUMN", 9},
      {FindAttackArea, u"AT_GRID_HERO", 24},
      {FindAttackArea, u"BF_AT_GRID_ONE", -1},
      {FindBFAttackArea, u"BF_AT_GRID_ALLEXCEPTSELF", 24},
      {FindJobKind, u"JT_BOMB", 4},
      {FindJobKind, u"JT_HEAL", 0},
      {FindRangeKeyword, u"AT_RANGE_BOMB", 3},
      {FindRangeKeyword, u"AT_RANGE_MAGIC", 4},
      {FindRangeKeyword, u"AT_RANGE_NEAR", -1},
      {FindReachKeyword, u"AT_REACH_2", 2},
      {FindReachKeyword, u"AT_REACH_3", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.lookup(c.name), c.expected) << (c.name != nullptr ? platform::Utf16ToUtf8(c.name) : "null");
  }
}

TEST(AttackTypeTables, NumbersAroundTheReorderedRows) {
  // SKYMELEE and SCYTHE stand right after SWORD; the rows after them keep
  // their own numbers.
  EXPECT_EQ(FindAttackType(u"ATTACKTYPE_SWORD"), 1);
  EXPECT_EQ(FindAttackType(u"ATTACKTYPE_SCYTHE"), 27);
  EXPECT_EQ(FindAttackType(u"ATTACKTYPE_SCANNON"), 28);
  EXPECT_EQ(FindAttackType(u"ATTACKTYPE_TYPHOON"), 31);
}

TEST(AttackTypeTables, ClassMasksNamesAndGroups) {
  EXPECT_EQ(FindClassMask(u"CLS_FENCER"), 1u);
  EXPECT_EQ(FindClassMask(u"CLS_HEROSTF"), std::uint64_t{1} << 37);
  EXPECT_EQ(FindClassMask(u"CLS_NOBODY"), ~std::uint64_t{0});

  char16_t text[256] = u"untouched";
  ASSERT_TRUE(GetClassNames((1u << 0) | (1u << 3), text));
  EXPECT_EQ(std::u16string(text), u"Fencer/Archer");
  char16_t same[256] = u"untouched";
  EXPECT_FALSE(GetClassNames(0, same));
  EXPECT_EQ(std::u16string(same), u"untouched");
  EXPECT_FALSE(GetClassNames(1, nullptr));

  ASSERT_TRUE(GetClassName(std::uint64_t{1} << 8, text));
  EXPECT_EQ(std::u16string(text), u"Witch");
  EXPECT_FALSE(GetClassName((1u << 0) | (1u << 3), text));

  EXPECT_EQ(GetClassGroup((1u << 8) | (1u << 10)), 1);
  EXPECT_EQ(GetClassGroup(1u << 10), 2);
  EXPECT_EQ(GetClassGroup(1u << 29), 3);
  EXPECT_EQ(GetClassGroup(0), 0);
}

TEST(AttackTypeTables, CreaturePercentagesAndTexts) {
  EXPECT_EQ(GetCreatureTypePercent(10, 3), -125);
  EXPECT_EQ(GetCreatureTypePercent(10, 2), -100);
  EXPECT_EQ(GetCreatureTypePercent(1, 5), 120);
  EXPECT_EQ(GetCreatureTypePercent(99, 2), 100);
  EXPECT_EQ(GetCreatureTypePercent(1, 8), 100);  // no such category
  EXPECT_EQ(std::u16string(GetCreatureTypeText(10)), u"Ghost");
  EXPECT_EQ(GetCreatureTypeText(12), nullptr);
  EXPECT_EQ(std::u16string(GetJobKindText(1)), u"Melee");
  EXPECT_EQ(GetJobKindText(5), nullptr);
  EXPECT_EQ(std::u16string(GetAttackAreaText(1)), u"One cell");
}

TEST(AttackTypeTables, AttackAreaPictureValues) {
  int v2 = -7;
  int v3 = -7;
  EXPECT_EQ(GetAttackAreaPicture(19, &v2, &v3), 11);
  EXPECT_EQ(v2, 2);
  EXPECT_EQ(v3, 8);
  v2 = v3 = -7;
  EXPECT_EQ(GetAttackAreaPicture(25, &v2, &v3), 0);
  EXPECT_EQ(v2, -7);
  EXPECT_EQ(v3, -7);
}

class AttackTypeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ClearMessageBoxLog(); }

  void WriteGoodTables() {
    folder_.WriteTable("CharInfo/EscapeRate.ndt",
                       {Row({u"0", u"NONE", u"0", u"none"}), Row({u"1", u"ESC_LOW", u"10", u"low"}),
                        Row({u"10", u"ESC_TOO_FAR", u"1", u"x"}), Row({u"-1", u"ESC_BELOW", u"1", u"x"})});
    folder_.WriteTable("LANG/ENG/CharInfo/WpnType.ndt",
                       {Row({u"0", u"NULLWPN", u"none", u"1", u"2", u"3", u"4"}),
                        Row({u"1", u"WPN_SWORD", u"Sword", u"110", u"120", u"130", u"140"}),
                        Row({u"2", u"WPN_BOW", u"Bow", u"90", u"95", u"", u""}),
                        Row({u"1", u"WPN_AGAIN", u"Again", u"1", u"1", u"1", u"1"}),
                        Row({u"10", u"WPN_TOO_FAR", u"Far", u"1", u"1", u"1", u"1"})});
    folder_.WriteTable("CharInfo/EquipType.ndt",
                       {Row({u"3", u"EQ_HEAVY", u"Heavy armour", u"Plate", u"Mail"}),
                        Row({u"23", u"EQ_TOO_FAR", u"x", u"y", u"z"})});
    folder_.WriteTable(
        "CharInfo/AttackType.ndt",
        {Row({u"ATTACKTYPE_SWORD", u"NULL", u"AT_RANGE_MELEE", u"AT_REACH_1", u"AT_GRID_ONE", u"WPN_SWORD"}),
         Row({u"ATTACKTYPE_BOW", u"BK_ARROW", u"AT_RANGE_FAR", u"AT_REACH_2", u"AT_GRID_LINE", u"WPN_BOW"}),
         Row({u"ATTACKTYPE_GUN1", u"BK_NONE", u"AT_RANGE_RANGE", u"AT_REACH_9", u"AT_GRID_NOPE", u"NULL"}),
         Row({u"ATTACKTYPE_LASERBEAM", u"NULL", u"AT_RANGE_MELEE", u"AT_REACH_1", u"AT_GRID_ONE",
              u"WPN_SWORD"}),
         Row({u"ATTACKTYPE_SWORD", u"NULL", u"AT_RANGE_MELEE", u"AT_REACH_0", u"AT_GRID_ONE",
              u"WPN_SWORD"})});
    folder_.WriteTable("CharInfo/BF_AttackType.ndt",
                       {Row({u"BF_ATTACKTYPE_BOW", u"BK_ARROW", u"AT_RANGE_RANGE", u"AT_REACH_2",
                             u"BF_AT_GRID_LINE", u"77", u"WPN_BOW"}),
                        Row({u"BF_ATTACKTYPE_LASER", u"NULL", u"AT_RANGE_RANGE", u"AT_REACH_2",
                             u"BF_AT_GRID_LINE", u"1", u"WPN_BOW"})});
  }

  cltAttackTypeInfoManager::Environment Env() {
    cltAttackTypeInfoManager::Environment env;
    env.root = folder_.Path();
    env.language = u"ENG";
    env.findProjectileKind = [](const char16_t* name) { return std::u16string(name) == u"BK_ARROW" ? 5 : 0; };
    return env;
  }

  gametest::TempFolder folder_{"attacktypes"};
};

TEST_F(AttackTypeManagerTest, LoadsTheFiveTablesAndReportsBadRows) {
  WriteGoodTables();
  cltAttackTypeInfoManager manager(Env());

  // Escape rates and weapon types by name; index 0 and "NULL" read as 0.
  EXPECT_EQ(manager.FindEscapeRate(u"ESC_LOW"), 1);
  EXPECT_EQ(manager.FindEscapeRate(u"NONE"), 0);
  EXPECT_EQ(manager.FindWpnType(u"WPN_BOW"), 2);
  EXPECT_EQ(manager.FindWpnType(u"NULL"), 0);
  EXPECT_EQ(manager.FindWpnType(u"WPN_AGAIN"), 0);  // the duplicate row was dropped
  EXPECT_EQ(std::u16string(manager.GetWpnTypeText(1)), u"Sword");
  EXPECT_EQ(manager.GetWpnTypeText(5), nullptr);
  const cltWpnTypeInfo* sword = manager.GetWpnTypeInfo(1);
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->coefficients[0], 110);
  EXPECT_EQ(sword->coefficients[3], 140);
  for (int i = 4; i < cltWpnTypeInfo::kCoefficientCount; ++i) EXPECT_EQ(sword->coefficients[i], 100);
  EXPECT_EQ(manager.GetWpnTypeInfo(2)->coefficients[2], 0);  // an empty cell reads 0

  EXPECT_EQ(manager.FindEquipType(u"EQ_HEAVY"), 3);
  EXPECT_EQ(std::u16string(manager.GetEquipTypeInfo(3)->text2), u"Mail");

  const cltAttackTypeInfo* swordType = manager.GetAttackTypeInfo(1);
  ASSERT_NE(swordType, nullptr);
  EXPECT_EQ(swordType->rangeKind, 1);
  EXPECT_EQ(swordType->reach, 1);  // the duplicate row with reach 0 was dropped
  EXPECT_EQ(swordType->weaponType, 1);
  EXPECT_EQ(swordType->attackArea, 1);
  EXPECT_EQ(swordType->projectileKind, 0);

  const cltAttackTypeInfo* bow = manager.GetAttackTypeInfo(5);
  ASSERT_NE(bow, nullptr);
  EXPECT_EQ(bow->rangeKind, 0);  // misspelled keyword: reported, record kept
  EXPECT_EQ(bow->projectileKind, 5);
  EXPECT_EQ(manager.GetProjectileKind(5), 5);
  EXPECT_EQ(manager.GetProjectileKind(0), 0);
  EXPECT_EQ(manager.GetProjectileKind(123), 0);

  const cltAttackTypeInfo* gun = manager.GetAttackTypeInfo(6);
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->attackArea, -1);
  EXPECT_EQ(gun->reach, 0);
  EXPECT_EQ(gun->weaponType, 0);
  EXPECT_EQ(gun->projectileKind, 0);
  EXPECT_EQ(manager.GetAttackTypeInfo(123), nullptr);
  EXPECT_EQ(manager.GetAttackTypeInfo(-1), nullptr);

  const cltBFAttackTypeInfo* bfBow = manager.GetBFAttackTypeInfo(4);
  ASSERT_NE(bfBow, nullptr);
  EXPECT_EQ(bfBow->attackArea, 4);
  EXPECT_EQ(bfBow->value, 77);
  EXPECT_EQ(bfBow->weaponType, 2);
  EXPECT_EQ(bfBow->projectileKind, 5);

  // Rows whose index lies outside the array are reported like a taken index
  // and skipped.
  EXPECT_EQ(manager.FindEscapeRate(u"ESC_TOO_FAR"), 0);
  EXPECT_EQ(manager.FindEscapeRate(u"ESC_BELOW"), 0);
  EXPECT_EQ(manager.FindWpnType(u"WPN_TOO_FAR"), 0);
  EXPECT_EQ(manager.FindEquipType(u"EQ_TOO_FAR"), 0);

  using Message = std::pair<std::u16string, std::u16string>;
  const std::vector<Message> expected = {
      {u"x3Vdssd", u"desqa:10"},  // escape-rate index 10 outside the array
      {u"x3Vdssd", u"desqa:-1"},  // escape-rate index -1
      {u"Vdssd", u"desqa:1"},     // duplicate weapon type 1
      {u"Vdssd", u"desqa:10"},    // weapon-type index 10 outside the array
      {u"Vdsset", u"desqet:23"},  // equipment index 23 outside the array
      {u"Vd3fdf", u"dsefdf:AT_RANGE_FAR"},
      {u"F2efdds", u"Few:NULL"},  // gun: weapon "NULL"
      {u"Vd3fsdf", u"Fsd3df:AT_REACH_9"},
      {u"Fdwf3dsf", u"fds3ff:AT_GRID_NOPE"},
      {u"Fdsf3fdfd", u"FSdfsd:BK_NONE"},
      {u"Fd3ff", u"Fdf:ATTACKTYPE_LASERBEAM"},
      {u"fd08724", u"D983:1"},  // second ATTACKTYPE_SWORD
      {u"BF_AttackType Error", u"AttackType Error :BF_ATTACKTYPE_LASER"},
  };
  std::vector<Message> shown;
  for (const auto& message : gametest::TakeMessages()) shown.emplace_back(message.caption, message.text);
  EXPECT_EQ(shown, expected);
}

TEST_F(AttackTypeManagerTest, MissingFilesAreReportedAndLeaveEmptyTables) {
  cltAttackTypeInfoManager manager(Env());
  const auto messages = gametest::TakeMessages();
  ASSERT_EQ(messages.size(), 5u);
  EXPECT_EQ(messages[0].text, u"LoadFail EscapeRate.ndt");
  EXPECT_EQ(messages[0].caption, u"cltAttackTypeInfoManager::SetEscapeRate");
  EXPECT_EQ(messages[1].text, u"LoadFail WpnType.ndt");
  EXPECT_EQ(messages[1].caption, u"cltAttackTypeInfoManager::SetWpnType");
  EXPECT_EQ(messages[2].caption, u"cltAttackTypeInfoManager::SetEquipType");
  EXPECT_EQ(messages[3].caption, u"SetWpnType()");
  EXPECT_EQ(messages[3].text, u"cltAttackTypeInfoManager::SetAttackType");
  EXPECT_EQ(messages[4].caption, u"SetBFAttackType()");
  EXPECT_EQ(manager.FindWpnType(u"WPN_SWORD"), 0);
  EXPECT_EQ(manager.GetAttackTypeInfo(1), nullptr);
}

}  // namespace
