#include "game/time/cltPeriod.h"

#include "game/time/cltGameDate.h"

bool cltPeriod::IsExpired(const cltGameDate& date) const {
  if (length < 0) return false;
  return static_cast<std::int64_t>(start) + length < date.GetHourNumber();
}
