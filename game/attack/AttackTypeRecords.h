#pragma once
// The records of the five attack-related tables. Every text keeps at most
// 30 characters.
#include <cstdint>

inline constexpr int kAttackRecordTextSize = 31;

struct cltEscapeRateInfo {
  std::int32_t index = 0;
  char16_t name[kAttackRecordTextSize] = {};
  std::int32_t value = 0;
  char16_t text[kAttackRecordTextSize] = {};
};

struct cltWpnTypeInfo {
  static constexpr int kCoefficientCount = 15;
  std::int32_t index = 0;
  char16_t name[kAttackRecordTextSize] = {};
  char16_t text[kAttackRecordTextSize] = {};
  std::int32_t coefficients[kCoefficientCount] = {100, 100, 100, 100, 100, 100, 100, 100,
                                                  100, 100, 100, 100, 100, 100, 100};
};

struct cltEquipTypeInfo {
  std::int32_t index = 0;
  char16_t name[kAttackRecordTextSize] = {};
  char16_t displayName[kAttackRecordTextSize] = {};
  char16_t text1[kAttackRecordTextSize] = {};
  char16_t text2[kAttackRecordTextSize] = {};
};

struct cltAttackTypeInfo {
  std::int32_t attackType = 0;      // 1..122
  std::int32_t projectileKind = 0;  // 0 = none
  std::int32_t rangeKind = 0;       // AT_RANGE_*; 0 when the keyword was wrong
  std::int32_t reach = 0;           // AT_REACH_*
  std::int32_t weaponType = 0;      // index of a weapon-type record
  std::int32_t attackArea = -1;     // AT_GRID_*; -1 when unknown
};

struct cltBFAttackTypeInfo {
  std::int32_t attackType = 0;  // 1..10
  std::int32_t projectileKind = 0;
  std::int32_t rangeKind = 0;
  std::int32_t reach = 0;
  std::int32_t attackArea = -1;  // BF_AT_GRID_*; -1 when unknown
  std::int32_t value = 0;
  std::int32_t weaponType = 0;
};
