#pragma once
// The grade and mercenary defaults of a kind that can be a one-level
// mercenary.
#include <cstdint>

struct cltOneLevelSolBlock {
  std::uint8_t grade = 0;
  std::int32_t values[2] = {};
  std::int32_t firstKind = 0;
  std::int32_t kinds[4] = {};  // unused places 0
  std::int64_t value64 = 0;
};

struct cltOneLevelSolInfo {
  std::uint8_t mode = 0;  // 0 grade only, 1 filled from the one-level file
  std::int32_t pair[2] = {};
  std::int16_t shortValue = 0;
  cltOneLevelSolBlock block;
  std::int32_t level = 1;
  std::int32_t lastValue = 0;
};
