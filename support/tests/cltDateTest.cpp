#include "support/cltDate.h"

#include <gtest/gtest.h>

namespace {

TEST(cltDateTest, DayNumbersOfKnownDates) {
  struct Case {
    int year, month, day;
    std::int32_t number;
  };
  const Case cases[] = {
      {1, 1, 1, 1}, {2, 1, 1, 366}, {400, 12, 31, 146097}, {401, 1, 1, 146098}, {2000, 1, 1, 730120},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cltDate(c.year, c.month, c.day).GetDayNumber(), c.number) << c.year << "-" << c.month;
    cltDate back;
    back.SetFromDayNumber(c.number);
    EXPECT_EQ(back.Year(), c.year);
    EXPECT_EQ(back.Month(), c.month);
    EXPECT_EQ(back.Day(), c.day);
  }
}

TEST(cltDateTest, LeapDaysAndCenturies) {
  cltDate leap(2000, 2, 29);
  cltDate d;
  d.SetFromDayNumber(leap.GetDayNumber());
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 29);
  cltDate noLeap(2100, 2, 28);
  noLeap.AddDays(1);
  EXPECT_EQ(noLeap.Month(), 3);
  EXPECT_EQ(noLeap.Day(), 1);
  cltDate newYear(2008, 12, 31);
  newYear.AddDays(1);
  EXPECT_EQ(newYear.Year(), 2009);
  EXPECT_EQ(newYear.Month(), 1);
  EXPECT_EQ(newYear.Day(), 1);
  cltDate back(2009, 1, 1);
  back.AddDays(-367);
  EXPECT_EQ(back.Year(), 2007);
  EXPECT_EQ(back.Month(), 12);
  EXPECT_EQ(back.Day(), 31);
}

TEST(cltDateTest, ConsecutiveDatesHaveConsecutiveNumbersAndConvertBack) {
  // Walks the calendar day by day over the first three thousand years and
  // across the last years the year field can hold.
  auto walk = [](int fromYear, int toYear) {
    cltDate date(fromYear, 1, 1);
    std::int32_t expected = date.GetDayNumber();
    for (int year = fromYear; year <= toYear; ++year) {
      for (int month = 1; month <= 12; ++month) {
        static const int kLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const int days = kLength[month - 1] + (month == 2 && cltDate::IsLeapYear(year) ? 1 : 0);
        for (int day = 1; day <= days; ++day) {
          const cltDate current(year, month, day);
          ASSERT_EQ(current.GetDayNumber(), expected) << year << "-" << month << "-" << day;
          cltDate back;
          back.SetFromDayNumber(expected);
          ASSERT_TRUE(back.Year() == year && back.Month() == month && back.Day() == day)
              << year << "-" << month << "-" << day << " came back as " << back.Year() << "-" << back.Month()
              << "-" << back.Day();
          ++expected;
        }
      }
    }
  };
  walk(1, 3000);
  walk(65000, 65535);
}

}  // namespace
