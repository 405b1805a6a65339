#pragma once
// Threads created suspended, with priority and affinity.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace platform {

constexpr std::uint32_t kInfinite = 0xFFFFFFFFu;

// The seven Win32 thread priorities, lowest first.
enum class ThreadPriority : int {
  Idle = 0,
  Lowest,
  BelowNormal,
  Normal,
  AboveNormal,
  Highest,
  TimeCritical,
};

class Thread {
 public:
  using Procedure = std::function<std::uint32_t()>;

  // The thread does not run until Resume(). stackSize 0 means the default.
  // Null when the thread cannot be created.
  static std::unique_ptr<Thread> Create(Procedure procedure, std::size_t stackSize = 0);

  virtual ~Thread() = default;  // waits for a started thread to end
  virtual bool Resume() = 0;
  virtual bool SetPriority(ThreadPriority priority) = 0;
  virtual ThreadPriority Priority() const = 0;
  // Mask of processors; bits outside the process's own mask are dropped.
  virtual bool SetAffinity(std::uint64_t mask) = 0;
  virtual std::uint64_t Affinity() const = 0;
  virtual void SetName(std::string_view name) = 0;
  // True when the thread has ended within the time.
  virtual bool Wait(std::uint32_t timeoutMs = kInfinite) = 0;
  virtual bool IsRunning() const = 0;  // resumed and not yet ended
  virtual bool IsFinished() const = 0;
  virtual std::uint32_t ExitCode() const = 0;  // the procedure's result once finished
  virtual std::uint32_t Id() const = 0;
};

void SleepMs(std::uint32_t ms);
std::uint32_t CurrentThreadId();
unsigned ProcessorCount();
std::uint64_t ProcessAffinityMask();

}  // namespace platform
