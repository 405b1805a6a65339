#include "game/char/cltSolStatCalc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "game/char/cltSolInfo.h"
#include "game/char/cltSolStatKind.h"
#include "game/item/cltItemManager.h"

int cltSolStatCalc::LifeCurve(int x, int lv) { return (x * 13 / 10 + lv * 3) * (x / 2 + lv + 100) / 100 + 5; }

int cltSolStatCalc::LifeCurveSpecial(int x, int lv) {
  return lv * 32 + (x * 6 / 10 + lv) * (x * 3 / 10 + lv + 100) / 245 + 1400;
}

int cltSolStatCalc::ManaCurve(int x, int lv) { return (x * 7 / 10 + lv * 3) * (x / 2 + lv + 100) / 100 + 5; }

int cltSolStatCalc::ManaCurveSpecial(int x, int lv) {
  return (x * 7 / 10 + lv * 2) * (x * 3 / 10 + lv + 100) / 222 + 2500;
}

void cltSolStatCalc::Init(cltSolInfo* block, const cltSolStatSources& sources) {
  if (block == nullptr) return;
  *this = cltSolStatCalc{};
  block_ = block;
  sources_ = sources;
  if (block->kind >= 1 && block->kind <= 2199 && sources.kindOf != nullptr)
    kind_ = sources.kindOf(block->kind);
}

int cltSolStatCalc::GetVitValue() const {
  return block_ != nullptr ? block_->statBytes[3] * 5 + equip_[2] : 0;
}

int cltSolStatCalc::GetPower(int powerClass, bool maximum) const {
  return powerClass >= 1 && powerClass <= 3 ? power_[powerClass - 1][maximum ? 1 : 0] : 0;
}

int cltSolStatCalc::RandomSpeed() const {
  const int span = std::max(speedMax_ - speedMin_, 1);
  return speedMin_ + std::rand() % span;
}

int cltSolStatCalc::Calculate() {
  if (block_ == nullptr) return 0;
  if (block_->kind < 1 || block_->kind > 2199) {
    kind_ = sources_.kindOf != nullptr ? sources_.kindOf(223) : nullptr;
    return 0;
  }
  if (kind_ == nullptr) return 0;
  const cltSolInfo& b = *block_;
  const cltSolStatKind& k = *kind_;
  const int type = b.blockType;
  const int lv = type == 2 ? 120 : std::min<int>(b.level, 150);
  const cltItemManager* items = sources_.items;
  const int cap = b.bonus16[8];
  const int reduced = type != 0 ? 1 : 0;
  const cltItem* slots = b.items;
  auto sum = [&](auto fn) { return items != nullptr ? fn(*items) : 0; };

  // 2. Equipment stats.
  for (int i = 0; i < 4; ++i) {
    equip_[i] = sum([&](const cltItemManager& m) { return m.SumStatBonus(i + 1, slots, cap, reduced); });
  }
  const int strPoints = b.statBytes[1] * 5, dexPoints = b.statBytes[2] * 5, vitPoints = b.statBytes[3] * 5,
            magPoints = b.statBytes[4] * 5;
  const int strBonus = b.bonus16[1], vitBonus = b.bonus16[0];
  // 3 and 4. Base and total stats.
  int plain[4];
  if (type == 2) {
    plain[0] = k.fixed[0] + equip_[0] * 3 / 100 + strBonus;
    plain[1] = equip_[1] * 3 / 100 + k.fixed[1];
    plain[2] = k.fixed[2] + equip_[2] * 3 / 100 + vitBonus;
    plain[3] = equip_[3] * 3 / 100 + k.fixed[3];
  } else {
    plain[0] = k.base[0] + strPoints + equip_[0] + strBonus;
    plain[1] = k.base[1] + dexPoints + equip_[1];
    plain[2] = k.base[2] + vitPoints + equip_[2] + vitBonus;
    plain[3] = k.base[3] + magPoints + equip_[3];
  }
  for (int i = 0; i < 4; ++i) {
    base_[i] = plain[i];
    total_[i] = std::max(plain[i], 1);
  }
  if (type != 2) base_[2] += b.vitBonus32;
  if (IsSpecialStatKind(b.kind)) {
    base_[0] = k.base[0] * b.level;
    base_[1] = k.base[1] * b.level;
    base_[3] = k.base[3] * b.level;
  }

  // 5. Attack type and range.
  const int weaponType = items != nullptr ? slots[0].GetAttackType(*items) : 0;
  if (weaponType != 0) {
    attackType_ = weaponType;
    range_ = slots[0].GetWeaponValue1(*items);
  } else {
    attackType_ = k.attackType;
    range_ = k.attackKind == 1 ? k.rangeKind1 : k.rangeOther;
  }
  attackKind_ = k.attackKind;

  // 6 and 7. Bonus values, further values, speed.
  for (int i = 0; i < 7; ++i) {
    equipBonus_[i] =
        sum([&](const cltItemManager& m) { return m.SumRingValue(i + 1, slots, cap, reduced); }) +
        b.bonus32[i];
    equipValues_[i] =
        sum([&](const cltItemManager& m) { return m.SumWeaponValue(i + 8, slots, cap, reduced); });
  }
  equipValue_ = sum([&](const cltItemManager& m) { return m.SumEquipPlainValue2(slots); });
  speedBonus_ = sum([&](const cltItemManager& m) { return m.SumAccessoryValue1(slots); });
  speedMin_ = k.speedMin + speedBonus_;
  speedMax_ = k.speedMax + speedBonus_;

  const bool unit = b.twoBytes[0] != 0;
  const bool penalty = b.twoBytes[1] != 0;
  // 8. Mag rating.
  const int ratingSum = sum([&](const cltItemManager& m) { return m.SumEquipStat3(slots, cap, reduced); });
  const int c = type == 1 || type == 2 ? StatCurveA(base_[3]) : base_[3] * base_[3] * 5 / 10000;
  hitBase_ = k.hitBase;
  if (type == 1) {
    magRating_ = c + hitBase_ + ratingSum * 2 / 5;
  } else if (type == 2) {
    magRating_ = c + k.magRatingBase2 + ratingSum * 3 / 100;
  } else {
    magRating_ = c + hitBase_ + ratingSum;
  }
  magRating_ += b.bonus16[3];
  if (unit && penalty) magRating_ = magRating_ * 30 / 100;

  // 9. Guard.
  const int g = sum([&](const cltItemManager& m) { return m.SumEquipValue15(slots, cap, reduced); });
  const int s = base_[0] * 2;
  const int gb = b.bonus16[2];
  if (type == 1) {
    effectiveGuard_ = k.baseGuard + g + s + gb;
    const int d = std::max(b.level * effectiveGuard_ * 7 / 1000, 0);
    effectiveGuard_ -= d;
  } else if (type == 2) {
    effectiveGuard_ = std::max(k.guardBase2 + g * 3 / 100 + s + gb, 5000) * 16 / 100;
  } else {
    effectiveGuard_ = k.baseGuard + g + s + gb;
  }
  effectiveGuard_ = std::max(effectiveGuard_, 0);
  guard_ = type == 2 ? k.guardBase2 + g * 3 / 100 + s + gb : k.baseGuard + g + s + gb;
  int lifePercent = 0, guardPercent = 0;
  const bool graded = unit && ((b.kind >= 1 && b.kind <= 200) || (b.kind >= 1901 && b.kind <= 2000)) &&
                      sources_.battlefieldGrade != nullptr &&
                      sources_.battlefieldGrade(b.localValue, &lifePercent, &guardPercent);
  if (graded) {
    effectiveGuard_ = guardPercent * effectiveGuard_ / 100;
    if (penalty) effectiveGuard_ = effectiveGuard_ * 30 / 100;
  }

  // 10 and 11. Level bases and Dex ratings.
  const int n = std::min(lv, 102);
  levelBaseA_ = (n * 3 / 100 + 100) * n + 23;
  levelBaseB_ = (n * 4 / 100 + 100) * n + 32;
  const int dexSum = sum([&](const cltItemManager& m) { return m.SumAccessoryValue2(slots); }) + b.bonus16[6];
  dexRating_ = k.ratingBase + dexSum / 5 + 5 + StatCurveB(base_[1]);
  dexRatingShown_ = type == 1 || type == 2 ? dexRating_ * 11 / 20 : dexRating_;
  dexRatingTotal_ = (k.ratingBase + StatCurveB(base_[1])) * 5 + dexSum;

  // 12. Equipment power.
  int mn = sum([&](const cltItemManager& m) { return m.SumEquipStat(1, slots, cap, reduced); });
  int mx = sum([&](const cltItemManager& m) { return m.SumEquipStat(2, slots, cap, reduced); });
  if (type == 1 || type == 2) {
    const int r = std::max(mn + mx, 1);
    const int mn2 = (mn * 100 / r) * 2400 / 100 + mn / 2;
    const int mx2 = (mx * 100 / r) * 2400 / 100 + mx / 2;
    if (type == 2) {
      mn = mn2 * 3 / 100;
      mx = mx2 * 3 / 100;
    } else {
      mn = mn2 * k.splitScale / 1000 + k.splitOffset;
      mx = mx2 * k.splitScale / 1000 + k.splitOffset;
    }
  }
  equipMinPower_ = mn;
  equipMaxPower_ = mx;

  // 13. The extra-effect lists are refilled by their owners.
  block_->extraCount[0] = 0;
  block_->extraCount[1] = 0;

  // 14 and 15.
  strPower_ = base_[0] * lv * 9 / 1000 + base_[0] / 20;
  dexPower_ = base_[1] * lv * 9 / 1000 + base_[1] / 20;
  magPower_ = base_[3] / 5 + base_[3] * lv * 9 / 1000 + lv;
  ratingBaseCapped_ = std::min(k.ratingBase, 500);
  valueA_ = b.bonus16[5];
  reserved_ = 0;

  // 16 to 18. Life and mana.
  if (type == 1) {
    life_ = LifeCurveSpecial(base_[2], lv) * k.lifeScale1 / 1000;
  } else if (type == 2) {
    life_ = LifeCurveSpecial(base_[2], lv) * k.lifeScale2 / 1000 + k.lifeAdd2;
  } else {
    life_ = LifeCurve(base_[2], lv);
  }
  if (unit && lifeFactor > 0.0f) life_ = static_cast<int>(static_cast<float>(life_) * lifeFactor);
  if (type == 1 || type == 2) {
    mana_ = ManaCurveSpecial(base_[3], lv);
    static constexpr int kManaPercent[5] = {100, 110, 120, 150, 120};
    if (k.attackKind >= 1 && k.attackKind <= 4) mana_ = mana_ * kManaPercent[k.attackKind] / 100;
  } else {
    mana_ = ManaCurve(base_[3], lv);
  }
  maxLife_ = life_;
  maxMana_ = mana_;
  if (graded) {
    maxLife_ = lifePercent * maxLife_ / 100;
    if (penalty) maxLife_ = maxLife_ * 30 / 100;
  }

  // 19 and 20. Power values.
  const int pa = type == 2 ? k.powerAdd2Min : k.powerAddMin;
  const int pb = type == 2 ? k.powerAdd2Max : k.powerAddMax;
  const int classPower[3] = {strPower_, dexPower_, magPower_};
  if (IsSpecialStatKind(b.kind)) {
    for (int i = 0; i < 3; ++i) {
      power_[i][0] = b.level * pa + classPower[i];
      power_[i][1] = b.level * pb + classPower[i];
    }
  } else {
    const int q = b.bonus16[4] + b.powerBonus32[0] + b.powerBonus32[1] + b.powerBonus32[2];
    for (int i = 0; i < 3; ++i) {
      power_[i][0] = std::max(classPower[i] + mn + pa + q, 1);
      power_[i][1] = std::max(classPower[i] + mx + pb + q, 1);
    }
  }
  if (unit && penalty) {
    for (auto& p : power_) p[0] = p[0] * 30 / 100, p[1] = p[1] * 30 / 100;
  }

  // 21. Battlefield factors.
  if (unit) {
    if (powerFactor > 0.0f) {
      for (auto& p : power_) {
        for (int& v : p) v = static_cast<int>(static_cast<float>(v) * powerFactor + static_cast<float>(v));
      }
    }
    if (guardFactor > 0.0f) {
      effectiveGuard_ = static_cast<int>(static_cast<float>(effectiveGuard_) * guardFactor +
                                         static_cast<float>(effectiveGuard_));
    }
  }
  return 1;
}
