#include "mailer/LocalZone.h"

#include <windows.h>

int LocalUtcOffsetMinutes() {
  TIME_ZONE_INFORMATION zone{};
  switch (GetTimeZoneInformation(&zone)) {
    case TIME_ZONE_ID_DAYLIGHT:
      return -static_cast<int>(zone.Bias + zone.DaylightBias);
    case TIME_ZONE_ID_INVALID:
      return 0;
    default:
      // Standard time: only the bias counts (the standard bias is not added).
      return -static_cast<int>(zone.Bias);
  }
}
