#pragma once
// The Date header of a mail: "Tue, 04 Mar 2008 17:05:09 +0900".
#include <string>

#include "platform/Clock.h"

class MailDate {
 public:
  // The local time in "%a, %d %b %Y %H:%M:%S " form (English names, a
  // trailing blank), then the zone as sign, hours and minutes of the offset
  // from UTC ("+" for zero and east of UTC).
  static std::string Format(const platform::DateTime& local, int utcOffsetMinutes);
  // The date text of this moment.
  static std::string Now();
};
