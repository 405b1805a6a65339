#pragma once
// The static tables of the craft skills (38 rows) and the life skills (5
// rows): kind, code name, name key (Magic text table) and description key
// (NPC text table).
#include <cstdint>

struct MakeSkillRow {
  std::uint8_t kind;
  const char16_t* code;
  std::int32_t nameKey;
  std::int32_t descKey;
};

inline constexpr int kMakeSkillRowCount = 38;
inline constexpr int kLifeSkillRowCount = 5;

extern const MakeSkillRow kMakeSkillTable[kMakeSkillRowCount];
extern const MakeSkillRow kLifeSkillTable[kLifeSkillRowCount];
