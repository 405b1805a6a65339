#pragma once
// The built-in skills: number, code name, magic kind, and the keys of the
// skill's name and description in the Magic text table.
#include <cstdint>

struct SkillListRow {
  std::int32_t number;
  const char16_t* code;
  std::int32_t magicKind;
  std::int32_t nameKey;
  std::int32_t descKey;
};

inline constexpr int kSkillListRowCount = 337;
extern const SkillListRow kSkillListRows[kSkillListRowCount];
