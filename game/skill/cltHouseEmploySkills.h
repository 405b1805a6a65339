#pragma once
// The skills of a housing employee: ten entries of level, experience and
// skill kind (level 0 = empty entry).
#include <cstdint>

struct cltHouseEmploySkill {
  std::uint8_t level = 0;
  std::int64_t experience = 0;
  std::uint8_t skill = 0;
};

class cltHouseEmploySkills {
 public:
  static constexpr int kEntryCount = 10;

  cltHouseEmploySkill entries[kEntryCount];

  // Adds the amount to the first learned entry of the skill kind; false for
  // an amount of 0 or less or when no entry matches.
  bool AddExp(std::uint8_t skill, std::int64_t amount);
};
