#include "game/skill/cltHouseEmploySkills.h"

#include <limits>

bool cltHouseEmploySkills::AddExp(std::uint8_t skill, std::int64_t amount) {
  if (amount <= 0) return false;
  for (cltHouseEmploySkill& entry : entries) {
    if (entry.skill != skill || entry.level == 0) continue;
    // Saturate rather than overflow on a huge server value.
    const std::int64_t room = std::numeric_limits<std::int64_t>::max() - entry.experience;
    entry.experience = amount > room ? std::numeric_limits<std::int64_t>::max() : entry.experience + amount;
    return true;
  }
  return false;
}
