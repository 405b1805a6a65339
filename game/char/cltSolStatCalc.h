#pragma once
// The derived values of one mercenary block: stat totals, life and mana,
// power of the three power classes, guard, ratings, range, attack type,
// speed and the equipment bonus values. A plain value object for the
// caller's stack; integer arithmetic except the three battlefield factors;
// nothing allocated, nothing cached between calls.
#include <cstdint>

struct cltSolInfo;
struct cltSolStatKind;
class cltItemManager;

// The kind values of a kind number (null when the kind has no record) and
// the item manager whose equipment sums the calculation reads (null: no
// equipment counts).
struct cltSolStatSources {
  const cltSolStatKind* (*kindOf)(int kind) = nullptr;
  const cltItemManager* items = nullptr;
  // Battlefield guard and life percents of a unit grade 0..12; null: none.
  bool (*battlefieldGrade)(int grade, int* lifePercent, int* guardPercent) = nullptr;
};

class cltSolStatCalc {
 public:
  cltSolStatCalc() = default;

  void Init(cltSolInfo* block, const cltSolStatSources& sources);
  int Calculate();

  static int StatCurveA(int x) { return x * 400 / (x + 900); }
  static int StatCurveB(int x) { return x > 0 ? (x - 129) * 40 / x : 0; }
  static int LifeCurve(int x, int lv);
  static int LifeCurveSpecial(int x, int lv);
  static int ManaCurve(int x, int lv);
  static int ManaCurveSpecial(int x, int lv);
  static bool IsSpecialStatKind(int kind) { return kind >= 2113 && kind <= 2118; }

  int GetTotalStr() const { return total_[0]; }
  int GetTotalDex() const { return total_[1]; }
  int GetTotalVit() const { return total_[2]; }
  int GetTotalMag() const { return total_[3]; }
  int GetBaseStat(int i) const { return i >= 0 && i < 4 ? base_[i] : 0; }
  int GetVitValue() const;
  int GetMaxLife() const { return maxLife_; }
  int GetMaxMana() const { return maxMana_; }
  int GetEffectiveGuard() const { return effectiveGuard_; }
  int GetGuard() const { return guard_; }
  int GetMagRating() const { return magRating_; }
  int GetDexRating() const { return dexRating_; }
  int GetDexRatingShown() const { return dexRatingShown_; }
  int GetDexRatingTotal() const { return dexRatingTotal_; }
  int GetRange() const { return range_; }
  int GetAttackType() const { return attackType_; }
  int GetLevelBaseA() const { return levelBaseA_; }
  int GetLevelBaseB() const { return levelBaseB_; }
  int GetPower(int powerClass, bool maximum) const;
  int GetSpeedMin() const { return speedMin_; }
  int GetSpeedMax() const { return speedMax_; }
  int GetEquipBonus(int n) const { return n >= 1 && n <= 7 ? equipBonus_[n - 1] : 0; }
  int RandomSpeed() const;

  // Set between Init and Calculate by the battlefield mode.
  float powerFactor = 0.0f;
  float guardFactor = 0.0f;
  float lifeFactor = 0.0f;

 private:
  cltSolInfo* block_ = nullptr;
  const cltSolStatKind* kind_ = nullptr;
  cltSolStatSources sources_;
  int base_[4] = {};
  int equip_[4] = {};
  int total_[4] = {};
  int hitBase_ = 0, magRating_ = 0, levelBaseA_ = 0, levelBaseB_ = 0, effectiveGuard_ = 0, guard_ = 0;
  int dexRating_ = 0, dexRatingShown_ = 0, dexRatingTotal_ = 0, range_ = 0;
  int life_ = 0, maxLife_ = 0, mana_ = 0, maxMana_ = 0, ratingBaseCapped_ = 0, equipValue_ = 0;
  int strPower_ = 0, dexPower_ = 0, magPower_ = 0, equipMinPower_ = 0, equipMaxPower_ = 0;
  int power_[3][2] = {};
  int attackType_ = 0, attackKind_ = 0, valueA_ = 0, reserved_ = 0;
  int equipBonus_[7] = {};
  int equipValues_[7] = {};
  int speedBonus_ = 0, speedMin_ = 0, speedMax_ = 0;
};
