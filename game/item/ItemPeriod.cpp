#include "game/item/ItemPeriod.h"

#include "game/time/cltGameTime.h"

std::int64_t ItemHourNumber(const cltGameTime& date) {
  const std::int64_t day = static_cast<std::int64_t>(date.GetDay()) + 30 * date.GetMonth() + 360 * date.GetYear() - 31;
  return 24 * day + date.GetHour();
}
