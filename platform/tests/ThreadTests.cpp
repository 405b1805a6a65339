#include "platform/Thread.h"

#include <gtest/gtest.h>

#include <atomic>

#include "platform/Sync.h"

namespace platform {
namespace {

TEST(Thread, DoesNotRunUntilResumed) {
  std::atomic<bool> ran{false};
  auto thread = Thread::Create([&] {
    ran = true;
    return 42u;
  });
  ASSERT_NE(thread, nullptr);
  SleepMs(50);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(thread->IsRunning());
  EXPECT_FALSE(thread->IsFinished());
  EXPECT_FALSE(thread->Wait(0));
  EXPECT_NE(thread->Id(), 0u);

  ASSERT_TRUE(thread->Resume());
  EXPECT_FALSE(thread->Resume());  // only once
  ASSERT_TRUE(thread->Wait());
  EXPECT_TRUE(ran);
  EXPECT_TRUE(thread->IsFinished());
  EXPECT_FALSE(thread->IsRunning());
  EXPECT_EQ(thread->ExitCode(), 42u);
}

TEST(Thread, NeverResumedThreadIsDestroyedWithoutRunning) {
  std::atomic<bool> ran{false};
  auto thread = Thread::Create([&] {
    ran = true;
    return 0u;
  });
  ASSERT_NE(thread, nullptr);
  thread.reset();
  EXPECT_FALSE(ran);
}

TEST(Thread, WaitTimesOutWhileBlockedAndDestructorWaits) {
  Event release(true, false);
  std::atomic<bool> finished{false};
  auto thread = Thread::Create([&] {
    release.Wait();
    SleepMs(20);
    finished = true;
    return 7u;
  });
  ASSERT_NE(thread, nullptr);
  ASSERT_TRUE(thread->Resume());
  EXPECT_FALSE(thread->Wait(50));
  EXPECT_TRUE(thread->IsRunning());
  release.Set();
  thread.reset();  // waits for the procedure to end
  EXPECT_TRUE(finished);
}

TEST(Thread, IdMatchesCurrentThreadIdInside) {
  std::atomic<std::uint32_t> seen{0};
  auto thread = Thread::Create([&] {
    seen = CurrentThreadId();
    return 0u;
  });
  ASSERT_NE(thread, nullptr);
  const std::uint32_t id = thread->Id();
  thread->Resume();
  thread->Wait();
  EXPECT_EQ(seen, id);
  EXPECT_NE(id, CurrentThreadId());
}

TEST(Thread, PrioritySetAndGet) {
  auto thread = Thread::Create([] { return 0u; });
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(thread->Priority(), ThreadPriority::Normal);
  for (ThreadPriority priority : {ThreadPriority::Idle, ThreadPriority::Lowest, ThreadPriority::BelowNormal,
                                  ThreadPriority::AboveNormal, ThreadPriority::Highest,
                                  ThreadPriority::TimeCritical, ThreadPriority::Normal}) {
    EXPECT_TRUE(thread->SetPriority(priority)) << static_cast<int>(priority);
    EXPECT_EQ(thread->Priority(), priority);
  }
  EXPECT_FALSE(thread->SetPriority(static_cast<ThreadPriority>(9)));
  EXPECT_EQ(thread->Priority(), ThreadPriority::Normal);
  thread->Resume();
  EXPECT_TRUE(thread->Wait());
}

TEST(Thread, AffinityToOneProcessor) {
  const std::uint64_t process = ProcessAffinityMask();
  ASSERT_NE(process, 0u);
  const std::uint64_t first = process & (~process + 1);  // lowest processor allowed
  auto thread = Thread::Create([] { return 0u; });
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(thread->Affinity(), process);
  ASSERT_TRUE(thread->SetAffinity(first));
  EXPECT_EQ(thread->Affinity(), first);
  // Processors outside the process's mask are dropped; none left is refused.
  const std::uint64_t outside = ~process;
  if (outside != 0) {
    EXPECT_TRUE(thread->SetAffinity(first | outside));
    EXPECT_EQ(thread->Affinity(), first);
    EXPECT_FALSE(thread->SetAffinity(outside));
    EXPECT_EQ(thread->Affinity(), first);
  }
  EXPECT_FALSE(thread->SetAffinity(0));
  thread->Resume();
  EXPECT_TRUE(thread->Wait());
}

TEST(Thread, ProcedureMayDestroyItsOwnThread) {
  std::unique_ptr<Thread> thread;
  auto created = std::make_shared<Event>(true, false);
  auto done = std::make_shared<Event>(true, false);
  thread = Thread::Create([&thread, created, done] {
    created->Wait();
    thread.reset();
    done->Set();
    return 0u;
  });
  ASSERT_NE(thread, nullptr);
  thread->Resume();
  created->Set();
  EXPECT_TRUE(done->Wait(5000));
}

TEST(Thread, ProcessorQueries) {
  EXPECT_GE(ProcessorCount(), 1u);
  EXPECT_NE(ProcessAffinityMask(), 0u);
}

}  // namespace
}  // namespace platform
