#pragma once
// A cool-down: a first word, a length in milliseconds and the client-clock
// time at which it started.
#include <cstdint>

struct cltCooldown {
  std::uint32_t value = 0;
  std::int32_t lengthMs = 0;
  std::int32_t start = 0;

  // The milliseconds left at the client clock `now`: the length less the
  // time since the start while that is below the length, else 0.
  std::int32_t GetRemaining(std::int32_t now) const;
  // The cool-down has a length.
  bool IsSet() const { return lengthMs != 0; }
};
