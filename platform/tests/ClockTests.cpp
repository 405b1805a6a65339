#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "platform/Thread.h"

namespace platform {
namespace {

TEST(Clock, MillisecondClockAdvancesWithSleep) {
  const std::uint32_t start = TimeGetTime();
  SleepMs(60);
  const std::uint32_t elapsed = TimeGetTime() - start;  // wrap-safe difference
  EXPECT_GE(elapsed, 50u);
  EXPECT_LT(elapsed, 10000u);
}

TEST(Clock, PerformanceCounterIsMonotonicAndMatchesFrequency) {
  const std::int64_t frequency = PerformanceFrequency();
  ASSERT_GT(frequency, 0);
  std::int64_t previous = PerformanceCounter();
  for (int i = 0; i < 1000; ++i) {
    const std::int64_t now = PerformanceCounter();
    ASSERT_GE(now, previous);
    previous = now;
  }
  const std::int64_t start = PerformanceCounter();
  SleepMs(60);
  const double seconds = static_cast<double>(PerformanceCounter() - start) / static_cast<double>(frequency);
  EXPECT_GE(seconds, 0.050);
  EXPECT_LT(seconds, 10.0);
}

TEST(Clock, LocalDateTimeMatchesTheCalendar) {
  const std::time_t before = std::time(nullptr);
  const DateTime now = LocalDateTime();
  std::tm expected{};
  ASSERT_TRUE(LocalTimeOf(before, expected));
  EXPECT_EQ(now.year, expected.tm_year + 1900);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, 31);
  EXPECT_GE(now.dayOfWeek, 0);
  EXPECT_LE(now.dayOfWeek, 6);
  EXPECT_GE(now.hour, 0);
  EXPECT_LE(now.hour, 23);
  EXPECT_GE(now.minute, 0);
  EXPECT_LE(now.minute, 59);
  EXPECT_GE(now.second, 0);
  EXPECT_LE(now.second, 59);
  EXPECT_GE(now.milliseconds, 0);
  EXPECT_LE(now.milliseconds, 999);
  // Unless midnight passed between the two readings, the day is the same.
  if (now.hour != 0 || now.minute != 0) {
    EXPECT_EQ(now.month, expected.tm_mon + 1);
    EXPECT_EQ(now.day, expected.tm_mday);
    EXPECT_EQ(now.dayOfWeek, expected.tm_wday);
  }
}

// A fixed instant, 2024-06-15 12:00 UTC: the 15th or (east of +12:00) the
// 16th of June in every time zone.
TEST(Clock, LocalTimeOfAFixedInstant) {
  std::tm local{};
  ASSERT_TRUE(LocalTimeOf(static_cast<std::time_t>(1718452800), local));
  EXPECT_EQ(local.tm_year + 1900, 2024);
  EXPECT_EQ(local.tm_mon + 1, 6);
  EXPECT_TRUE(local.tm_mday == 15 || local.tm_mday == 16);
  EXPECT_EQ(local.tm_min % 15, 0);  // zones are whole quarter hours
}

}  // namespace
}  // namespace platform
