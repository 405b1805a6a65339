// What the Win32 backend applies to the system thread behind a Thread.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/Sync.h"
#include "platform/Thread.h"

namespace platform {
namespace {

// A resumed thread that blocks until the object goes away.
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

struct OwnedHandle {
  HANDLE handle;
  ~OwnedHandle() {
    if (handle != nullptr) CloseHandle(handle);
  }
};

TEST(ThreadWin32, PriorityAndAffinityReachTheSystemThread) {
  BlockedThread blocked;
  ASSERT_NE(blocked.thread, nullptr);
  OwnedHandle handle{
      OpenThread(THREAD_QUERY_INFORMATION | THREAD_SET_INFORMATION, FALSE, blocked.thread->Id())};
  ASSERT_NE(handle.handle, nullptr);

  ASSERT_TRUE(blocked.thread->SetPriority(ThreadPriority::BelowNormal));
  EXPECT_EQ(GetThreadPriority(handle.handle), THREAD_PRIORITY_BELOW_NORMAL);
  ASSERT_TRUE(blocked.thread->SetPriority(ThreadPriority::Idle));
  EXPECT_EQ(GetThreadPriority(handle.handle), THREAD_PRIORITY_IDLE);

  const std::uint64_t process = ProcessAffinityMask();
  const std::uint64_t first = process & (~process + 1);
  ASSERT_TRUE(blocked.thread->SetAffinity(first));
  // Setting it again returns the mask in force: the one just applied.
  EXPECT_EQ(SetThreadAffinityMask(handle.handle, static_cast<DWORD_PTR>(process)),
            static_cast<DWORD_PTR>(first));
}

}  // namespace
}  // namespace platform
