#pragma once
// A usable period: a start hour number of the game date and a length in
// hours. A negative length never runs out; a length of 0 runs out as soon
// as the clock has passed the start.
#include <cstdint>

class cltGameDate;

struct cltPeriod {
  std::int32_t start = 0;
  std::int32_t length = 0;

  // False for a negative length; else true when start + length lies before
  // the hour number of the date.
  bool IsExpired(const cltGameDate& date) const;
};
