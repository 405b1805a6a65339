#include <gtest/gtest.h>

#include "ui/toolkit/CDUITimer.h"

namespace {
std::int64_t g_counter = 0;
std::int64_t Counter() { return g_counter; }
std::int64_t Frequency() { return 1000; }
}  // namespace

TEST(CDUITimer, ElapsedAndTimeFollowTheCounter) {
  g_counter = 5000;
  CDUITimer timer(&Counter, &Frequency);
  timer.Reset();
  g_counter = 5250;
  double time = -1, absolute = -1;
  float elapsed = -1;
  timer.GetTimeValues(&time, &absolute, &elapsed);
  EXPECT_FLOAT_EQ(elapsed, 0.25f);
  EXPECT_DOUBLE_EQ(time, 0.25);
  EXPECT_DOUBLE_EQ(absolute, 5.25);
  g_counter = 5300;
  timer.GetTimeValues(&time, &absolute, &elapsed);
  EXPECT_FLOAT_EQ(elapsed, 0.05f);
  EXPECT_DOUBLE_EQ(time, 0.3);
}

TEST(CDUITimer, StoppedTimeIsFrozenAndResumesWhereItStopped) {
  g_counter = 1000;
  CDUITimer timer(&Counter, &Frequency);
  timer.Reset();
  g_counter = 2000;
  timer.Stop();
  g_counter = 2500;
  timer.Stop();  // a second stop keeps the first stop time
  EXPECT_EQ(timer.GetAdjustedCurrentTime(), 2000);
  double time = 0;
  float elapsed = -1;
  timer.GetTimeValues(&time, nullptr, &elapsed);
  EXPECT_FLOAT_EQ(elapsed, 0.0f);
  EXPECT_DOUBLE_EQ(time, 1.0);
  g_counter = 4000;  // two seconds after the stop
  timer.GetTimeValues(&time, nullptr, &elapsed);
  EXPECT_DOUBLE_EQ(time, 1.0);
  timer.Start();
  g_counter = 4500;
  timer.GetTimeValues(&time, nullptr, &elapsed);
  EXPECT_DOUBLE_EQ(time, 1.5);
  EXPECT_FLOAT_EQ(elapsed, 0.5f);
}

TEST(CDUITimer, CounterGoingBackwardsGivesNoNegativeElapsed) {
  g_counter = 900;
  CDUITimer timer(&Counter, &Frequency);
  timer.Reset();
  g_counter = 800;
  float elapsed = -1;
  timer.GetTimeValues(nullptr, nullptr, &elapsed);
  EXPECT_FLOAT_EQ(elapsed, 0.0f);
}

TEST(CDUITimer, GlobalTimerIsOneInstance) {
  EXPECT_EQ(&CDUITimer::GetGlobalTimer(), &CDUITimer::GetGlobalTimer());
  EXPECT_TRUE(CDUITimer::GetGlobalTimer().IsStopped());
}
