#include "mailer/MailDate.h"

#include <cstdio>
#include <cstdlib>

#include "mailer/LocalZone.h"

namespace {

constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::string MailDate::Format(const platform::DateTime& local, int utcOffsetMinutes) {
  std::string text;
  // A time the calendar cannot name leaves the date part empty.
  if (local.dayOfWeek >= 0 && local.dayOfWeek < 7 && local.month >= 1 && local.month <= 12) {
    char buffer[128];
    const int written = std::snprintf(buffer, sizeof(buffer), "%s, %02d %s %04d %02d:%02d:%02d ",
                                      kDays[local.dayOfWeek], local.day, kMonths[local.month - 1], local.year,
                                      local.hour, local.minute, local.second);
    if (written > 0 && static_cast<std::size_t>(written) < sizeof(buffer)) text = buffer;
  }
  const int magnitude = std::abs(utcOffsetMinutes);
  char zone[16];
  std::snprintf(zone, sizeof(zone), "%c%02d%02d", utcOffsetMinutes < 0 ? '-' : '+', (magnitude / 60) % 100,
                magnitude % 60);
  return text + zone;
}

std::string MailDate::Now() { return Format(platform::LocalDateTime(), LocalUtcOffsetMinutes()); }
