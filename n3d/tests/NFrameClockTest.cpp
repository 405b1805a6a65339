#include "n3d/process/NFrameClock.h"

#include <gtest/gtest.h>

namespace {

TEST(NFrameClock, AcceptsFramesAtLeastTenMillisecondsApart) {
  NFrameClock clock;
  EXPECT_FALSE(clock.Advance(50.0f));  // first reading: the clock starts at 0
  EXPECT_FLOAT_EQ(clock.Time(), 0.0f);
  EXPECT_TRUE(clock.Advance(50.02f));
  EXPECT_NEAR(clock.Time(), 0.02f, 1e-4f);
  EXPECT_NEAR(clock.FrameDelta(), 0.02f, 1e-4f);
  EXPECT_NEAR(clock.FramesPerSecond(), 50.0f, 0.5f);
  // 5 ms later: the time moves, the frame is not accepted, the figures stay.
  EXPECT_FALSE(clock.Advance(50.025f));
  EXPECT_NEAR(clock.Time(), 0.025f, 1e-4f);
  EXPECT_NEAR(clock.FrameDelta(), 0.02f, 1e-4f);
  EXPECT_TRUE(clock.Advance(50.07f));
  EXPECT_NEAR(clock.FrameDelta(), 0.05f, 1e-4f);
  EXPECT_NEAR(clock.HighestFramesPerSecond(), 50.0f, 0.5f);
  EXPECT_NEAR(clock.LowestFramesPerSecond(), 20.0f, 0.5f);
}

TEST(NFrameClock, TimerSteppingBackAddsNothing) {
  NFrameClock clock;
  clock.Advance(10.0f);
  clock.Advance(10.5f);
  clock.Advance(9.0f);
  EXPECT_NEAR(clock.Time(), 0.5f, 1e-4f);
  clock.Advance(9.25f);  // counts from the lower reading on
  EXPECT_NEAR(clock.Time(), 0.75f, 1e-4f);
}

TEST(NFrameClock, ProcessClockTicksAndClearsItsCounters) {
  NFrameClock::Tick();
  const float before = NFrameClock::GetTime();
  NFrameClock::Get().FrameCounter(0) = 3.0f;
  NFrameClock::Get().FrameCounter(3) = 4.0f;
  NFrameClock::ResetFrameCounters();
  EXPECT_EQ(NFrameClock::Get().FrameCounter(0), 0.0f);
  EXPECT_EQ(NFrameClock::Get().FrameCounter(3), 0.0f);
  NFrameClock::Tick();
  EXPECT_GE(NFrameClock::GetTime(), before);
}

}  // namespace
