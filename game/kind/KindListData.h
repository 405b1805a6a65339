#pragma once
// The built-in kind list: every kind the client knows, with the values no
// data file supplies, and the skill-teaching entries of the 40 teachers.
#include <cstdint>

struct KindListRow {
  std::int32_t slot;
  const char* code;
  std::int32_t moveSpeed;
  std::int32_t footprint;
  std::uint64_t secondAttributes;
  std::uint8_t modelFlag;
};

struct KindTeachRow {
  std::int32_t slot;
  bool lifeSkill;  // false: craft skill
  std::uint8_t skill;
  std::uint8_t levelLimit;  // 0 = no limit
};

inline constexpr int kKindListRowCount = 2051;
inline constexpr int kKindTeachRowCount = 58;

extern const KindListRow kKindListRows[kKindListRowCount];
extern const KindTeachRow kKindTeachRows[kKindTeachRowCount];
