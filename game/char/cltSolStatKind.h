#pragma once
// The values of a character kind that the stat calculation reads, by role.
// The kind registry fills one per kind; tests fill their own.
#include <cstdint>

struct cltSolStatKind {
  std::int32_t base[4] = {};  // Str, Dex, Vit, Mag
  // The attack-info record.
  std::int32_t attackType = 0;
  std::int32_t rangeKind1 = 0;
  std::int32_t rangeOther = 0;
  std::int32_t powerAddMin = 0;
  std::int32_t powerAddMax = 0;
  std::int32_t baseGuard = 0;
  std::int32_t attackKind = 1;  // 1..4
  std::int16_t speedMin = 0;
  std::int16_t speedMax = 0;
  std::int32_t hitBase = 0;
  std::int32_t ratingBase = 0;
  std::int32_t splitScale = 1000;  // per mille
  std::int32_t splitOffset = 0;
  std::int32_t lifeScale1 = 1000;  // per mille, block type 1
  // Block type 2.
  std::int32_t fixed[4] = {};  // Str, Dex, Vit, Mag
  std::int32_t powerAdd2Min = 0;
  std::int32_t powerAdd2Max = 0;
  std::int32_t guardBase2 = 0;
  std::int32_t lifeScale2 = 1000;
  std::int32_t lifeAdd2 = 0;
  std::int32_t magRatingBase2 = 0;
  std::int32_t levelTableType = 0;
};
