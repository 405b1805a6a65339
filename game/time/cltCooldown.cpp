#include "game/time/cltCooldown.h"

std::int32_t cltCooldown::GetRemaining(std::int32_t now) const {
  // The client clock is a wrapping millisecond counter; the difference is
  // taken the same way.
  const std::int32_t elapsed =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(start));
  return elapsed < lengthMs ? static_cast<std::int32_t>(static_cast<std::int64_t>(lengthMs) - elapsed) : 0;
}
