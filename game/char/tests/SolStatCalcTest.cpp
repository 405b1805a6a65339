#include <gtest/gtest.h>

#include "game/char/cltSolInfo.h"
#include "game/char/cltSolStatCalc.h"
#include "game/char/cltSolStatKind.h"

namespace {

cltSolStatKind& Kind() {
  static cltSolStatKind kind = [] {
    cltSolStatKind k;
    k.base[0] = 20;
    k.base[1] = 15;
    k.base[2] = 10;
    k.base[3] = 5;
    k.attackType = 3;
    k.rangeKind1 = 1;
    k.rangeOther = 4;
    k.powerAddMin = 2;
    k.powerAddMax = 6;
    k.baseGuard = 30;
    k.attackKind = 1;
    k.speedMin = 10;
    k.speedMax = 10;
    k.hitBase = 50;
    k.ratingBase = 700;
    k.guardBase2 = 100;
    return k;
  }();
  return kind;
}

const cltSolStatKind* KindOf(int kind) { return kind == 2200 ? nullptr : &Kind(); }

cltSolStatSources Sources() {
  cltSolStatSources s;
  s.kindOf = KindOf;
  return s;
}

TEST(SolStatCalcTest, Curves) {
  EXPECT_EQ(cltSolStatCalc::StatCurveB(0), 0);
  EXPECT_EQ(cltSolStatCalc::StatCurveB(129), 0);
  EXPECT_EQ(cltSolStatCalc::StatCurveB(100000), 39);
  EXPECT_EQ(cltSolStatCalc::StatCurveA(900), 200);
  EXPECT_EQ(cltSolStatCalc::LifeCurve(5, 1), 14);
  EXPECT_EQ(cltSolStatCalc::ManaCurve(5, 1), 11);
  EXPECT_TRUE(cltSolStatCalc::IsSpecialStatKind(2113));
  EXPECT_FALSE(cltSolStatCalc::IsSpecialStatKind(2119));
}

TEST(SolStatCalcTest, AnOrdinaryBlock) {
  cltSolInfo sol;
  sol.kind = 7;
  sol.level = 10;
  sol.statBytes[1] = 2;  // Str points
  cltSolStatCalc calc;
  calc.Init(&sol, Sources());
  ASSERT_EQ(calc.Calculate(), 1);
  EXPECT_EQ(calc.GetTotalStr(), 30);
  EXPECT_EQ(calc.GetTotalDex(), 15);
  // lv 10: guard = 30 + 0 + 60.
  EXPECT_EQ(calc.GetEffectiveGuard(), 90);
  EXPECT_EQ(calc.GetGuard(), 90);
  EXPECT_EQ(calc.GetMaxLife(), cltSolStatCalc::LifeCurve(10, 10));
  EXPECT_EQ(calc.GetMaxMana(), cltSolStatCalc::ManaCurve(5, 10));
  EXPECT_EQ(calc.GetRange(), 1);
  EXPECT_EQ(calc.GetAttackType(), 3);
  // Str power = 30 x 10 x 9 / 1000 + 30 / 20 = 2 + 1.
  EXPECT_EQ(calc.GetPower(1, false), 3 + 2);
  EXPECT_EQ(calc.GetPower(1, true), 3 + 6);
  EXPECT_EQ(calc.GetMagRating(), 5 * 5 * 5 / 10000 + 50);
  EXPECT_EQ(calc.RandomSpeed(), 10);
}

TEST(SolStatCalcTest, LevelsAreCappedAndTotalsStayPositive) {
  cltSolInfo high;
  high.kind = 7;
  high.level = 200;
  cltSolStatCalc calc;
  calc.Init(&high, Sources());
  ASSERT_EQ(calc.Calculate(), 1);
  EXPECT_EQ(calc.GetMaxLife(), cltSolStatCalc::LifeCurve(10, 150));
  EXPECT_EQ(calc.GetLevelBaseA(), (102 * 3 / 100 + 100) * 102 + 23);

  cltSolInfo type2;
  type2.kind = 7;
  type2.level = 3;
  type2.blockType = 2;
  calc.Init(&type2, Sources());
  ASSERT_EQ(calc.Calculate(), 1);
  EXPECT_EQ(calc.GetLevelBaseB(), (102 * 4 / 100 + 100) * 102 + 32);
  EXPECT_EQ(calc.GetEffectiveGuard(), 800);  // at least 5000 x 16 / 100

  cltSolInfo weak;
  weak.kind = 7;
  weak.bonus16[1] = -500;  // Str bonus
  weak.bonus16[0] = -500;  // Vit bonus
  calc.Init(&weak, Sources());
  ASSERT_EQ(calc.Calculate(), 1);
  EXPECT_EQ(calc.GetTotalStr(), 1);
  EXPECT_EQ(calc.GetTotalVit(), 1);
  EXPECT_LT(calc.GetBaseStat(0), 0);

  cltSolInfo special;
  special.kind = 2114;
  special.level = 10;
  calc.Init(&special, Sources());
  ASSERT_EQ(calc.Calculate(), 1);
  EXPECT_EQ(calc.GetBaseStat(0), 200);
}

TEST(SolStatCalcTest, UnknownKindsComputeNothing) {
  cltSolStatCalc calc;
  EXPECT_EQ(calc.Calculate(), 0);
  cltSolInfo none;
  none.kind = 2200;
  calc.Init(&none, Sources());
  EXPECT_EQ(calc.Calculate(), 0);
  EXPECT_EQ(calc.GetMaxLife(), 0);
  cltSolInfo unknown;
  unknown.kind = 0;
  calc.Init(&unknown, Sources());
  EXPECT_EQ(calc.Calculate(), 0);
}

}  // namespace
