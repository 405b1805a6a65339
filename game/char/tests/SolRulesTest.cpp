#include <gtest/gtest.h>

#include <map>

#include "game/char/CharServices.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/char/cltSolInfo.h"
#include "game/time/cltGameDate.h"

namespace {

std::map<int, cltSolKindFacts>& Facts() {
  static std::map<int, cltSolKindFacts> facts;
  return facts;
}

const cltSolKindFacts* FactsOf(int kind) {
  auto it = Facts().find(kind);
  return it != Facts().end() ? &it->second : nullptr;
}

int FirstValue(int magic) { return magic == 9 ? 0x10077 : 0; }

class SolRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = CurrentCharServices();
    CurrentCharServices().kindFacts = FactsOf;
    CurrentCharServices().magicFirstValue = FirstValue;
    CurrentCharServices().maxLevel = 150;
    Facts().clear();
    Facts()[1] = {(1ULL << 41) | 2, 0, 5, 9};  // a hero kind of grade 5
    Facts()[2] = {2, 1ULL << 3, 2, 0};         // grade 2, class bit 3
    Facts()[3] = {2, 1ULL << 2, 4, 0};         // grade 4, class bit 2
    Facts()[4] = {0, 3, 7, 0};                 // without attribute bit 1
  }
  void TearDown() override { CurrentCharServices() = saved_; }
  CharServices saved_;
};

TEST_F(SolRulesTest, Grades) {
  cltSolInfo sol;
  sol.kind = 1;
  struct Case {
    int level;
    int grade;
  };
  for (Case c : {Case{19, 0}, Case{20, 1}, Case{79, 2}, Case{99, 3}, Case{100, 5}}) {
    sol.level = static_cast<std::int16_t>(c.level);
    EXPECT_EQ(sol.GetGrade(), c.grade) << c.level;
  }
  sol.blockType = 2;
  EXPECT_EQ(sol.GetGrade(), 4);
  sol.kind = 2;
  sol.blockType = 0;
  EXPECT_EQ(sol.GetGrade(), 2);
  sol.kind = 99;
  EXPECT_EQ(sol.GetGrade(), 0);
}

TEST_F(SolRulesTest, LevelCaps) {
  EXPECT_EQ(cltPersonInfoSet::GetKindLevelCap(1, false), 120);
  EXPECT_EQ(cltPersonInfoSet::GetKindLevelCap(2, false), 80);
  EXPECT_EQ(cltPersonInfoSet::GetKindLevelCap(3, true), 100);
  EXPECT_EQ(cltPersonInfoSet::GetKindLevelCap(3, false), 120);
  EXPECT_EQ(cltPersonInfoSet::GetKindLevelCap(4, false), 200);
  EXPECT_EQ(cltPersonInfoSet::GetKindLevelCap(2200, false), 0);
  EXPECT_EQ(cltPersonInfoSet::GetKindLevelCap(99, false), 0);
  cltSolInfo hero;
  hero.kind = 1;
  hero.level = 119;
  EXPECT_FALSE(hero.IsAtLevelCap(nullptr, false));
  hero.level = 120;
  EXPECT_TRUE(hero.IsAtLevelCap(nullptr, false));
  cltSolInfo other;
  other.kind = 2;  // grade 2
  EXPECT_FALSE(hero.IsAtLevelCap(&other, false));
  other.kind = 1;
  other.level = 100;  // grade 5
  EXPECT_TRUE(hero.IsAtLevelCap(&other, false));
}

TEST_F(SolRulesTest, BasicMagicSecondSlotAndLease) {
  cltSolInfo sol;
  sol.kind = 1;
  sol.bookAllowance = 3;
  sol.SetBasicMagic();
  EXPECT_EQ(sol.skills[0].unique, 0x0077);
  EXPECT_EQ(sol.skills[0].level, 1);
  EXPECT_EQ(sol.bookAllowance, 0);

  sol.kind = 2;
  sol.items[1].Init(300);
  sol.items[1].SetCount(12);
  EXPECT_EQ(sol.GetSecondSlotCount(), 12);
  sol.kind = 3;
  EXPECT_EQ(sol.GetSecondSlotCount(), -1);
  sol.kind = 4;  // two bits: the count
  EXPECT_EQ(sol.GetSecondSlotCount(), 12);
  sol.kind = 99;
  EXPECT_EQ(sol.GetSecondSlotCount(), -1);

  sol.life = 100;
  sol.leaseState = 1;
  sol.leasePeriod = cltPeriod{0, 24};
  EXPECT_FALSE(sol.IsAliveAndFree());
  EXPECT_TRUE(sol.IsLeaseState(1));
  EXPECT_FALSE(sol.IsUsable());  // no game date
  cltGameDate date;
  date.Set(0, 1, 1, 10, 0);
  CurrentCharServices().gameDate = &date;
  EXPECT_TRUE(sol.IsUsable());
  date.Set(0, 1, 3, 0, 0);
  EXPECT_FALSE(sol.IsUsable());
}

}  // namespace
