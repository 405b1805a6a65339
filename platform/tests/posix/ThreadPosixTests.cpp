// What the POSIX backend applies to the system thread behind a Thread.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "platform/Sync.h"
#include "platform/Thread.h"

namespace platform {
namespace {

// A thread that blocks until the returned event is set.
struct BlockedThread {
  Event release{true, false};
  std::unique_ptr<Thread> thread = Thread::Create([this] {
    release.Wait();
    return 0u;
  });
  ~BlockedThread() {
    release.Set();
    if (thread) {
      thread->Resume();
      thread->Wait();
    }
  }
};

TEST(ThreadPosix, AffinityReachesTheSystemThread) {
  const std::uint64_t process = ProcessAffinityMask();
  const std::uint64_t last = std::uint64_t{1} << (63 - __builtin_clzll(process));
  BlockedThread blocked;
  ASSERT_NE(blocked.thread, nullptr);
  ASSERT_TRUE(blocked.thread->SetAffinity(last));
  cpu_set_t set;
  CPU_ZERO(&set);
  ASSERT_EQ(sched_getaffinity(static_cast<pid_t>(blocked.thread->Id()), sizeof(set), &set), 0);
  EXPECT_EQ(CPU_COUNT(&set), 1);
  EXPECT_TRUE(CPU_ISSET(63 - __builtin_clzll(process), &set));
}

TEST(ThreadPosix, LowerPriorityBecomesAHigherNiceValue) {
  BlockedThread blocked;
  ASSERT_NE(blocked.thread, nullptr);
  ASSERT_TRUE(blocked.thread->SetPriority(ThreadPriority::Idle));
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(blocked.thread->Id()));
  ASSERT_EQ(errno, 0);
  EXPECT_EQ(nice, 19);
}

TEST(ThreadPosix, NameIsShortenedToWhatTheKernelKeeps) {
  BlockedThread blocked;
  ASSERT_NE(blocked.thread, nullptr);
  blocked.thread->SetName("RenderWorkerThreadNumberOne");
  std::ifstream comm("/proc/self/task/" + std::to_string(blocked.thread->Id()) + "/comm");
  std::string name;
  std::getline(comm, name);
  EXPECT_EQ(name, "RenderWorkerThr");
}

}  // namespace
}  // namespace platform
