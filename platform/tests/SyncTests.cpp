#include "platform/Sync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/Process.h"
#include "platform/tests/TestProgram.h"

namespace platform {
namespace {

// Runs `procedure` on a new thread and returns its result.
std::uint32_t RunOnThread(Thread::Procedure procedure) {
  auto thread = Thread::Create(std::move(procedure));
  if (!thread || !thread->Resume() || !thread->Wait()) return 0xDEADu;
  return thread->ExitCode();
}

// Polls until `condition` holds or about two seconds have passed.
template <typename Condition>
bool Eventually(Condition condition) {
  for (int i = 0; i < 400; ++i) {
    if (condition()) return true;
    SleepMs(5);
  }
  return condition();
}

TEST(CriticalSection, IsRecursiveAndExcludesOtherThreads) {
  CriticalSection cs;
  cs.Enter();
  EXPECT_TRUE(cs.TryEnter());  // the owner may enter again
  EXPECT_EQ(RunOnThread([&] { return cs.TryEnter() ? 1u : 0u; }), 0u);
  cs.Leave();
  EXPECT_EQ(RunOnThread([&] { return cs.TryEnter() ? 1u : 0u; }), 0u);  // still held once
  cs.Leave();
  EXPECT_EQ(RunOnThread([&] {
              if (!cs.TryEnter()) return 0u;
              cs.Leave();
              return 1u;
            }),
            1u);
}

TEST(CriticalSection, CounterUnderManyThreads) {
  CriticalSection cs;
  long counter = 0;  // deliberately not atomic: only the lock protects it
  constexpr int kThreads = 4;
  constexpr int kRounds = 20000;
  std::vector<std::unique_ptr<Thread>> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.push_back(Thread::Create([&] {
      for (int i = 0; i < kRounds; ++i) {
        ScopedLock lock(cs);
        const long seen = counter;
        counter = seen + 1;
      }
      return 0u;
    }));
    ASSERT_NE(threads.back(), nullptr);
  }
  for (auto& thread : threads) thread->Resume();
  for (auto& thread : threads) EXPECT_TRUE(thread->Wait());
  EXPECT_EQ(counter, static_cast<long>(kThreads) * kRounds);
}

// Starts `count` threads that each wait on `event` once and count the passes.
std::vector<std::unique_ptr<Thread>> StartWaiters(Event& event, std::atomic<int>& passed, int count) {
  std::vector<std::unique_ptr<Thread>> threads;
  for (int i = 0; i < count; ++i) {
    threads.push_back(Thread::Create([&] {
      if (event.Wait(10000)) ++passed;
      return 0u;
    }));
    threads.back()->Resume();
  }
  return threads;
}

TEST(Event, ManualResetReleasesEveryWaiterAndStaysSet) {
  Event event(true, false);
  EXPECT_FALSE(event.Wait(0));
  EXPECT_FALSE(event.Wait(30));
  std::atomic<int> passed{0};
  auto threads = StartWaiters(event, passed, 3);
  SleepMs(30);
  EXPECT_EQ(passed, 0);
  event.Set();
  for (auto& thread : threads) EXPECT_TRUE(thread->Wait());
  EXPECT_EQ(passed, 3);
  EXPECT_TRUE(event.Wait(0));
  EXPECT_TRUE(event.Wait(0));
  event.Reset();
  EXPECT_FALSE(event.Wait(0));
}

TEST(Event, AutoResetReleasesOneWaiterPerSet) {
  Event event(false, false);
  std::atomic<int> passed{0};
  auto threads = StartWaiters(event, passed, 3);
  SleepMs(50);  // let them block
  for (int expected = 1; expected <= 3; ++expected) {
    event.Set();
    EXPECT_TRUE(Eventually([&] { return passed == expected; }));
    SleepMs(30);
    EXPECT_EQ(passed, expected) << "one Set released more than one waiter";
  }
  for (auto& thread : threads) EXPECT_TRUE(thread->Wait());
  EXPECT_FALSE(event.Wait(0));  // the last waiter cleared it
}

TEST(Event, AutoResetWithoutWaiterStaysSetForOneWait) {
  Event event(false, true);
  EXPECT_TRUE(event.Wait(0));
  EXPECT_FALSE(event.Wait(0));
  event.Set();
  event.Set();  // not counted
  EXPECT_TRUE(event.Wait(0));
  EXPECT_FALSE(event.Wait(0));
}

TEST(Semaphore, CountsAndRefusesToPassMaximum) {
  Semaphore semaphore(1, 3);
  EXPECT_TRUE(semaphore.Release(2));   // 3
  EXPECT_FALSE(semaphore.Release(1));  // would be 4: refused, no change
  EXPECT_TRUE(semaphore.Wait(0));
  EXPECT_TRUE(semaphore.Wait(0));
  EXPECT_TRUE(semaphore.Wait(0));
  EXPECT_FALSE(semaphore.Wait(0));
  EXPECT_FALSE(semaphore.Wait(30));
  EXPECT_FALSE(semaphore.Release(4));  // more than the maximum at once
  EXPECT_FALSE(semaphore.Release(0));
  EXPECT_FALSE(semaphore.Release(-1));
  EXPECT_TRUE(semaphore.Release(3));
  EXPECT_FALSE(semaphore.Release(1));
}

TEST(Semaphore, ReleaseWakesBlockedWaiter) {
  Semaphore semaphore(0, 1);
  auto thread = Thread::Create([&] { return semaphore.Wait(10000) ? 1u : 0u; });
  ASSERT_NE(thread, nullptr);
  thread->Resume();
  EXPECT_FALSE(thread->Wait(30));
  EXPECT_TRUE(semaphore.Release());
  EXPECT_TRUE(thread->Wait());
  EXPECT_EQ(thread->ExitCode(), 1u);
  EXPECT_FALSE(semaphore.Wait(0));
}

std::string UniqueMutexName(const char* what) {
  return "VerimondeTest-" + std::to_string(CurrentProcessId()) + "-" + what;
}

TEST(NamedMutex, CreateTwiceReportsExistingAndOpenNeedsAHolder) {
  const std::string name = UniqueMutexName("create");
  EXPECT_EQ(NamedMutex::Open(name), nullptr);

  bool existed = true;
  auto first = NamedMutex::Create(name, true, &existed);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(existed);

  auto second = NamedMutex::Create(name, false, &existed);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(existed);

  auto opened = NamedMutex::Open(name);
  EXPECT_NE(opened, nullptr);

  EXPECT_TRUE(first->Release());  // owned by its creator
  EXPECT_FALSE(first->Release());

  first.reset();
  second.reset();
  EXPECT_NE(NamedMutex::Open(name), nullptr);  // `opened` still holds it
  opened.reset();
  EXPECT_EQ(NamedMutex::Open(name), nullptr);  // gone with its last holder

  auto again = NamedMutex::Create(name, false, &existed);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(existed);
  EXPECT_FALSE(again->Release());  // not owned: created unowned
}

TEST(NamedMutex, NamesAreDistinct) {
  auto a = NamedMutex::Create(UniqueMutexName("a/b"), false);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(NamedMutex::Open(UniqueMutexName("a_b")), nullptr);
  EXPECT_EQ(NamedMutex::Open(UniqueMutexName("a%2fb")), nullptr);
  EXPECT_NE(NamedMutex::Open(UniqueMutexName("a/b")), nullptr);
}

TEST(NamedMutex, SeenByAnotherProcessWhileHeld) {
  const std::string name = UniqueMutexName("shared");
  auto childOpens = [&] {
    auto child = Process::Start(test::TestProgramPath(), test::ChildCommandLine("mutex-open", {name}));
    std::uint32_t code = 0;
    if (!child || !child->Wait(60000) || !child->ExitCode(code)) return 0u;
    return code;  // 1: it exists, 2: it does not
  };
  auto mutex = NamedMutex::Create(name, true);
  ASSERT_NE(mutex, nullptr);
  EXPECT_EQ(childOpens(), 1u);
  mutex.reset();
  EXPECT_EQ(childOpens(), 2u);
}

TEST(Interlocked, ReturnValuesMatchWin32) {
  volatile std::int32_t value = 5;
  EXPECT_EQ(InterlockedIncrement32(&value), 6);
  EXPECT_EQ(InterlockedDecrement32(&value), 5);
  EXPECT_EQ(InterlockedExchange32(&value, 10), 5);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(InterlockedExchangeAdd32(&value, -3), 10);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(InterlockedCompareExchange32(&value, 1, 99), 7);  // no match: unchanged
  EXPECT_EQ(value, 7);
  EXPECT_EQ(InterlockedCompareExchange32(&value, 1, 7), 7);
  EXPECT_EQ(value, 1);
  value = INT32_MAX;
  EXPECT_EQ(InterlockedIncrement32(&value), INT32_MIN);  // wraps like the hardware

  int a = 0, b = 0;
  void* volatile pointer = &a;
  EXPECT_EQ(InterlockedExchangePointer(&pointer, &b), &a);
  EXPECT_EQ(pointer, &b);
  EXPECT_EQ(InterlockedCompareExchangePointer(&pointer, nullptr, &a), &b);
  EXPECT_EQ(pointer, &b);
  EXPECT_EQ(InterlockedCompareExchangePointer(&pointer, nullptr, &b), &b);
  EXPECT_EQ(pointer, nullptr);
}

TEST(Interlocked, IncrementsFromManyThreadsAreNotLost) {
  volatile std::int32_t counter = 0;
  std::vector<std::unique_ptr<Thread>> threads;
  for (int t = 0; t < 4; ++t) {
    threads.push_back(Thread::Create([&] {
      for (int i = 0; i < 50000; ++i) InterlockedIncrement32(&counter);
      return 0u;
    }));
    threads.back()->Resume();
  }
  for (auto& thread : threads) thread->Wait();
  EXPECT_EQ(counter, 200000);
}

}  // namespace
}  // namespace platform
