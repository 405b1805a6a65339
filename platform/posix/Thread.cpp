// POSIX threads with the Win32 thread model: created suspended, resumed once,
// per-thread priority (nice value) and processor affinity.
#include "platform/Thread.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <limits>
#include <mutex>
#include <string>

namespace platform {
namespace {

// Nice values standing in for the seven Win32 priorities.
constexpr int kNiceForPriority[] = {19, 10, 5, 0, -5, -10, -20};

pid_t SystemThreadId() { return static_cast<pid_t>(::syscall(SYS_gettid)); }

// What the creating side and the running thread share; the thread keeps its
// own reference so the object may be destroyed from inside the procedure.
struct ThreadState {
  std::mutex mutex;
  std::condition_variable changed;
  Thread::Procedure procedure;
  pid_t tid = 0;
  bool started = false;    // the thread has published its id
  bool resumed = false;    // Resume() let it run
  bool cancelled = false;  // destroyed before Resume(): skip the procedure
  bool finished = false;
  std::uint32_t exitCode = 0;
};

void* ThreadMain(void* argument) {
  auto* holder = static_cast<std::shared_ptr<ThreadState>*>(argument);
  std::shared_ptr<ThreadState> state = std::move(*holder);
  delete holder;

  bool run = false;
  {
    std::unique_lock<std::mutex> lock(state->mutex);
    state->tid = SystemThreadId();
    state->started = true;
    state->changed.notify_all();
    state->changed.wait(lock, [&] { return state->resumed || state->cancelled; });
    run = !state->cancelled;
  }
  std::uint32_t code = 0;
  if (run) code = state->procedure();
  {
    std::lock_guard<std::mutex> lock(state->mutex);
    state->exitCode = code;
    state->finished = true;
    state->procedure = nullptr;  // release what it captured on this thread
  }
  state->changed.notify_all();
  return nullptr;
}

class PosixThread final : public Thread {
 public:
  PosixThread(pthread_t handle, std::shared_ptr<ThreadState> state)
      : handle_(handle), state_(std::move(state)), affinity_(ProcessAffinityMask()) {}

  ~PosixThread() override {
    {
      std::lock_guard<std::mutex> lock(state_->mutex);
      if (!state_->resumed) state_->cancelled = true;
    }
    state_->changed.notify_all();
    if (pthread_equal(handle_, pthread_self())) {
      pthread_detach(handle_);  // destroyed by its own procedure
    } else {
      pthread_join(handle_, nullptr);
    }
  }

  bool Resume() override {
    {
      std::lock_guard<std::mutex> lock(state_->mutex);
      if (state_->resumed) return false;
      state_->resumed = true;
    }
    state_->changed.notify_all();
    return true;
  }

  bool SetPriority(ThreadPriority priority) override {
    const int index = static_cast<int>(priority);
    if (index < 0 || index > static_cast<int>(ThreadPriority::TimeCritical)) return false;
    priority_ = priority;
    // Raising priority usually needs privileges; the request is kept and what
    // the system allows is applied, as Win32 programs expect no failure here.
    const auto tid = static_cast<id_t>(state_->tid);
    const int wanted = kNiceForPriority[index];
    if (::setpriority(PRIO_PROCESS, tid, wanted) == 0) return true;
    if (errno == ESRCH) return true;  // already ended: nothing to change
    if (errno != EACCES && errno != EPERM) return false;
    // Go as far towards the wish as RLIMIT_NICE lets an unprivileged thread.
    rlimit limit{};
    if (::getrlimit(RLIMIT_NICE, &limit) != 0) return true;
    const int floor =
        limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= 40 ? -20 : 20 - static_cast<int>(limit.rlim_cur);
    errno = 0;
    const int current = ::getpriority(PRIO_PROCESS, tid);
    if (errno != 0) return true;
    const int best = wanted > floor ? wanted : floor;
    if (best < current) ::setpriority(PRIO_PROCESS, tid, best);
    return true;
  }

  ThreadPriority Priority() const override { return priority_; }

  bool SetAffinity(std::uint64_t mask) override {
    mask &= ProcessAffinityMask();
    if (mask == 0) return false;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu = 0; cpu < 64; ++cpu) {
      if (mask & (std::uint64_t{1} << cpu)) CPU_SET(cpu, &set);
    }
    if (pthread_setaffinity_np(handle_, sizeof(set), &set) != 0) return false;
    affinity_ = mask;
    return true;
  }

  std::uint64_t Affinity() const override { return affinity_; }

  void SetName(std::string_view name) override {
    // The kernel keeps at most 15 bytes of a thread name.
    std::string shortName(name.substr(0, 15));
    pthread_setname_np(handle_, shortName.c_str());
  }

  bool Wait(std::uint32_t timeoutMs) override {
    std::unique_lock<std::mutex> lock(state_->mutex);
    auto done = [&] { return state_->finished; };
    if (timeoutMs == kInfinite) {
      state_->changed.wait(lock, done);
      return true;
    }
    return state_->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), done);
  }

  bool IsRunning() const override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->resumed && !state_->finished;
  }

  bool IsFinished() const override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->finished;
  }

  std::uint32_t ExitCode() const override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->exitCode;
  }

  std::uint32_t Id() const override { return static_cast<std::uint32_t>(state_->tid); }

 private:
  pthread_t handle_;
  std::shared_ptr<ThreadState> state_;
  ThreadPriority priority_ = ThreadPriority::Normal;
  std::uint64_t affinity_;
};

}  // namespace

std::unique_ptr<Thread> Thread::Create(Procedure procedure, std::size_t stackSize) {
  if (!procedure) return nullptr;
  auto state = std::make_shared<ThreadState>();
  state->procedure = std::move(procedure);

  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return nullptr;
  if (stackSize != 0) {
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    const std::size_t page = pageSize > 0 ? static_cast<std::size_t>(pageSize) : 4096;
    const std::size_t minimum = PTHREAD_STACK_MIN;
    std::size_t size = stackSize < minimum ? minimum : stackSize;
    size = (size + page - 1) / page * page;
    pthread_attr_setstacksize(&attributes, size);
  }
  auto* holder = new std::shared_ptr<ThreadState>(state);
  pthread_t handle;
  const int result = pthread_create(&handle, &attributes, ThreadMain, holder);
  pthread_attr_destroy(&attributes);
  if (result != 0) {
    delete holder;
    return nullptr;
  }
  // The thread id is known at creation on Win32; wait until it is published.
  {
    std::unique_lock<std::mutex> lock(state->mutex);
    state->changed.wait(lock, [&] { return state->started; });
  }
  return std::make_unique<PosixThread>(handle, std::move(state));
}

void SleepMs(std::uint32_t ms) {
  // A zero wait gives up the rest of the time slice, as on Windows; a real
  // sleep of zero would still cost the timer slack.
  if (ms == 0) {
    ::sched_yield();
    return;
  }
  timespec request{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
  while (::nanosleep(&request, &request) != 0 && errno == EINTR) {
  }
}

std::uint32_t CurrentThreadId() { return static_cast<std::uint32_t>(SystemThreadId()); }

unsigned ProcessorCount() {
  const long count = ::sysconf(_SC_NPROCESSORS_ONLN);
  return count > 0 ? static_cast<unsigned>(count) : 1u;
}

std::uint64_t ProcessAffinityMask() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(::getpid(), sizeof(set), &set) != 0) return 1;
  std::uint64_t mask = 0;
  for (int cpu = 0; cpu < 64; ++cpu) {
    if (CPU_ISSET(cpu, &set)) mask |= std::uint64_t{1} << cpu;
  }
  return mask != 0 ? mask : 1;
}

}  // namespace platform
