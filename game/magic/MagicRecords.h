#pragma once
// The records of the magic tables: the rule values of one kind, grade and
// mode (one row of an attribute file), the presentation record of a kind,
// its effect sets, status rates and the magic links.
#include <cstdint>

#include "game/magic/cltStatusFlags.h"

// Activation types of a magic.
enum MagicActivation : std::int32_t {
  kMagicActive = 1,
  kMagicPassive = 2,
  kMagicSub = 3,
  kMagicSub2 = 4,
};

struct MagicGrowthPair {
  std::int32_t base = 0;
  std::int32_t step = 0;
};

struct MagicAttributeRecord {
  std::int32_t magicKind = 0;  // 0 = empty record
  std::int32_t value3 = 0;
  std::int32_t grade = 0;
  std::int32_t maxSkillLevel = 0;
  std::int32_t value6 = 0;
  std::int32_t value7 = 0;  // the skill level of rule mode 2
  std::uint32_t flags = 0;  // bit 0: "TRUE" in the flag column
  MagicGrowthPair plain;    // base + max(L - 1, 0) * step
  std::int32_t category = 0;
  std::int32_t targetKind = 0;
  std::int32_t reach = 0;
  std::int32_t attackGrid = 0;
  std::int32_t activation = 0;
  MagicGrowthPair pair1;  // tenths
  std::int32_t linkedMagic1 = 0;
  std::int32_t value16 = 0;
  MagicGrowthPair statPair2;
  std::uint8_t flagA = 0;
  MagicGrowthPair statPair3;
  std::uint8_t flagB = 0;
  MagicGrowthPair pairs4to11[8];  // tenths, except pair 8 (index 4)
  std::int32_t block[7] = {};
  std::int32_t values46to49[4] = {};
  std::int32_t linkedMagic2 = 0;
  std::int16_t value53 = 0;
  std::int16_t checkPair[2] = {};
  std::int32_t areaValue = 0;
  std::int32_t burnMode = 0;
  std::int32_t countValue = 0;
  std::int32_t value60 = 0;
  std::int32_t value61 = 0;
  std::int16_t value62 = 0;
};

struct MagicEffectSet {
  std::int16_t motion = 0;
  std::int16_t camera = 0;
  std::int16_t effects[3] = {};
  std::int16_t attach[3] = {};
};

struct MagicStatusRate {
  cltStatusFlags status;
  std::int32_t rate = 0;
};

struct MagicInfo {
  static constexpr int kStatusRateCount = 5;
  std::int32_t skill = 0;  // the skill that uses this magic; 0 = none
  MagicEffectSet effectSet1;
  MagicEffectSet effectSet2;
  std::uint8_t range = 0;
  cltStatusFlags status;
  MagicEffectSet effectSet3;
  std::int32_t objectType = 0;
  MagicStatusRate statusRates[kStatusRateCount];
};

struct MagicLink {
  std::int32_t magicA = 0;
  std::int32_t magicB = 0;
  std::int32_t owner = 0;
};

// One row of MagicThunderInfo.ndt: the smoke of a thunder magic and how
// long the strike waits.
struct MagicThunderInfo {
  std::int32_t magicKind = 0;
  std::int32_t smokeKind = 0;
  std::int32_t delay = 0;  // milliseconds
  float smokeSize = 0.0f;
};

// One row of MagicFireBallInfo.ndt: the projectile of a fireball magic.
struct MagicFireBallInfo {
  std::int32_t magicKind = 0;
  std::int32_t bulletKind = 0;
};
