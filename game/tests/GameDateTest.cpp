// The game date's day and hour numbers, periods and cool-downs.
#include <gtest/gtest.h>

#include "game/time/cltCooldown.h"
#include "game/time/cltGameDate.h"
#include "game/time/cltPeriod.h"

namespace {

cltGameDate Date(int year, int month, int day, int hour) {
  cltGameDate date;
  date.Set(year, month, day, hour, 0);
  return date;
}

TEST(GameDate, DayAndHourNumbers) {
  struct Case {
    int year, month, day, hour;
    int dayNumber;
  };
  const Case cases[] = {
      {0, 1, 1, 0, 0},
      {0, 1, 2, 5, 1},
      {0, 2, 1, 23, 30},
      {1, 1, 1, 0, 360},
      {255, 12, 30, 23, 255 * 360 + 359},
  };
  for (const Case& c : cases) {
    const cltGameDate date = Date(c.year, c.month, c.day, c.hour);
    EXPECT_EQ(date.GetDayNumber(), c.dayNumber) << c.year << "/" << c.month << "/" << c.day;
    EXPECT_EQ(date.GetHourNumber(), 24 * c.dayNumber + c.hour);
  }
  cltGameDate minutes;
  minutes.Set(0, 1, 1, 0, 59);  // minutes do not count
  EXPECT_EQ(minutes.GetHourNumber(), 0);
}

TEST(GameDate, PeriodsRunOutAfterTheirLastHour) {
  const cltGameDate at100 = Date(0, 1, 5, 4);  // hour number 100
  const cltGameDate at101 = Date(0, 1, 5, 5);
  ASSERT_EQ(at100.GetHourNumber(), 100);
  EXPECT_FALSE((cltPeriod{100, 0}.IsExpired(at100)));
  EXPECT_TRUE((cltPeriod{100, 0}.IsExpired(at101)));
  EXPECT_FALSE((cltPeriod{90, 11}.IsExpired(at101)));
  EXPECT_TRUE((cltPeriod{90, 10}.IsExpired(at101)));
  // A negative length never runs out, however late the clock.
  EXPECT_FALSE((cltPeriod{0, -1}.IsExpired(Date(255, 12, 30, 23))));
  // Far ends of the fields do not wrap round.
  EXPECT_FALSE((cltPeriod{2147483647, 2147483647}.IsExpired(Date(255, 12, 30, 23))));
}

TEST(GameDate, CooldownsCountDown) {
  const cltCooldown cooldown{7, 1000, 5000};
  EXPECT_TRUE(cooldown.IsSet());
  EXPECT_EQ(cooldown.GetRemaining(5000), 1000);
  EXPECT_EQ(cooldown.GetRemaining(5400), 600);
  EXPECT_EQ(cooldown.GetRemaining(5999), 1);
  EXPECT_EQ(cooldown.GetRemaining(6000), 0);
  EXPECT_EQ(cooldown.GetRemaining(90000), 0);
  // The client clock wraps; the elapsed time is taken across the wrap.
  const cltCooldown acrossWrap{0, 100, 2147483600};
  EXPECT_EQ(acrossWrap.GetRemaining(-2147483600), 4);
  EXPECT_FALSE((cltCooldown{7, 0, 5000}.IsSet()));
  EXPECT_EQ((cltCooldown{7, 0, 5000}.GetRemaining(5000)), 0);
}

}  // namespace
