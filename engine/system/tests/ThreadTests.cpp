#include "engine/system/NiOSThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/Thread.h"

namespace enginetest {
namespace {

class CountingProcedure : public NiThreadProcedure {
 public:
  std::uint32_t ThreadProcedure(NiOSThread* thread) override {
    seen = thread;
    ++runs;
    while (hold) platform::SleepMs(1);
    return 77;
  }
  std::atomic<int> runs{0};
  std::atomic<bool> hold{false};
  std::atomic<NiOSThread*> seen{nullptr};
};

TEST(OSThread, CreationNeedsAProcedure) { EXPECT_EQ(NiOSThread::Create(nullptr), nullptr); }

TEST(OSThread, StartsSuspendedAndRunsItsBodyOnceResumed) {
  CountingProcedure procedure;
  NiOSThread* thread = NiOSThread::Create(&procedure);
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(thread->GetStatus(), NiOSThread::SUSPENDED);
  EXPECT_EQ(thread->GetPriority(), NiOSThread::NORMAL);
  EXPECT_EQ(thread->GetReturnValue(), 0xFFFFFFFFu);
  EXPECT_EQ(thread->GetStackSize(), 0u);
  EXPECT_EQ(thread->GetAffinity().m_uiIdealProcessor, 0xFFFFFFFFu);
  EXPECT_EQ(thread->GetAffinity().m_uiAffinityMask,
            static_cast<std::uint32_t>(platform::ProcessAffinityMask()));
  platform::SleepMs(20);
  EXPECT_EQ(procedure.runs, 0);
  EXPECT_FALSE(thread->WaitForCompletion());  // never resumed: false at once

  procedure.hold = true;
  EXPECT_EQ(thread->Resume(), 1);
  EXPECT_EQ(thread->GetStatus(), NiOSThread::RUNNING);
  // The body is still held when the wait begins.
  std::thread releaser([&] {
    platform::SleepMs(20);
    procedure.hold = false;
  });
  EXPECT_TRUE(thread->WaitForCompletion());
  releaser.join();
  EXPECT_EQ(thread->GetStatus(), NiOSThread::COMPLETE);
  EXPECT_EQ(thread->GetReturnValue(), 77u);
  EXPECT_EQ(procedure.runs, 1);
  EXPECT_EQ(procedure.seen, thread);
  delete thread;
}

TEST(OSThread, PriorityFollowsTheSevenStepScale) {
  CountingProcedure procedure;
  NiOSThread* thread = NiOSThread::Create(&procedure, 256 * 1024);
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(thread->GetStackSize(), 256u * 1024u);
  EXPECT_TRUE(thread->SetPriority(3));
  EXPECT_FALSE(thread->SetPriority(7));
  EXPECT_EQ(thread->GetPriority(), 3u);
  EXPECT_TRUE(thread->SetPriority(NiOSThread::BELOW_NORMAL));
  EXPECT_EQ(thread->GetPriority(), 2u);
  delete thread;  // destroyed while suspended: the body never runs
  EXPECT_EQ(procedure.runs, 0);
}

TEST(OSThread, AffinityIsLimitedToTheProcessesProcessors) {
  CountingProcedure procedure;
  NiOSThread* thread = NiOSThread::Create(&procedure);
  ASSERT_NE(thread, nullptr);
  NiProcessorAffinity first;
  first.m_uiAffinityMask = 1;
  const bool firstAllowed = (platform::ProcessAffinityMask() & 1) != 0;
  EXPECT_EQ(thread->SetAffinity(first), firstAllowed);
  // The stored record is the caller's to set.
  EXPECT_EQ(thread->GetAffinity().m_uiAffinityMask,
            static_cast<std::uint32_t>(platform::ProcessAffinityMask()));
  NiProcessorAffinity none;
  none.m_uiAffinityMask = 0;
  EXPECT_FALSE(thread->SetAffinity(none));
  thread->SetStoredAffinity(first);
  EXPECT_EQ(thread->GetAffinity().m_uiAffinityMask, 1u);
  EXPECT_EQ(thread->Resume(), 1);
  delete thread;  // waits for the body when it still runs
}

TEST(OSThread, EachSuspendNeedsItsResumeBeforeTheThreadRuns) {
  CountingProcedure procedure;
  NiOSThread* thread = NiOSThread::Create(&procedure);
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(thread->Suspend(), 1);
  EXPECT_EQ(thread->Suspend(), 2);
  EXPECT_EQ(thread->Resume(), 3);
  EXPECT_EQ(thread->Resume(), 2);
  EXPECT_EQ(thread->GetStatus(), NiOSThread::SUSPENDED);
  platform::SleepMs(10);
  EXPECT_EQ(procedure.runs, 0);
  procedure.hold = true;
  EXPECT_EQ(thread->Resume(), 1);
  EXPECT_EQ(thread->GetStatus(), NiOSThread::RUNNING);
  EXPECT_EQ(thread->Resume(), 0);  // running already
  std::thread releaser([&] {
    platform::SleepMs(20);
    procedure.hold = false;
  });
  EXPECT_TRUE(thread->WaitForCompletion());
  releaser.join();
  delete thread;
}

TEST(OSThread, ARunningBodyCannotBeHeld) {
  CountingProcedure procedure;
  procedure.hold = true;
  NiOSThread* thread = NiOSThread::Create(&procedure);
  ASSERT_NE(thread, nullptr);
  thread->SetName("Engine Worker");
  EXPECT_STREQ(thread->GetName(), "Engine Worker");
  thread->Resume();
  EXPECT_EQ(thread->Suspend(), -1);
  EXPECT_EQ(thread->GetStatus(), NiOSThread::RUNNING);
  procedure.hold = false;
  delete thread;  // waits for the body
  EXPECT_EQ(procedure.runs, 1);
}

}  // namespace
}  // namespace enginetest
