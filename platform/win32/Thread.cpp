// Win32 threads: _beginthreadex with CREATE_SUSPENDED, the seven thread
// priorities and SetThreadAffinityMask.
#include "platform/Thread.h"

#include <windows.h>
#include <process.h>

#include <atomic>
#include <string>

#include "platform/win32/WideText.h"

namespace platform {
namespace {

constexpr int kWin32Priority[] = {
    THREAD_PRIORITY_IDLE,          THREAD_PRIORITY_LOWEST,       THREAD_PRIORITY_BELOW_NORMAL,
    THREAD_PRIORITY_NORMAL,        THREAD_PRIORITY_ABOVE_NORMAL, THREAD_PRIORITY_HIGHEST,
    THREAD_PRIORITY_TIME_CRITICAL,
};

// Shared by the object and the running thread, so the object may be destroyed
// from inside its own procedure.
struct ThreadState {
  Thread::Procedure procedure;
  std::atomic<bool> cancelled{false};  // destroyed before Resume(): skip the procedure
  std::atomic<bool> finished{false};
  std::atomic<std::uint32_t> exitCode{0};
};

unsigned __stdcall ThreadMain(void* argument) {
  auto* holder = static_cast<std::shared_ptr<ThreadState>*>(argument);
  std::shared_ptr<ThreadState> state = std::move(*holder);
  delete holder;
  std::uint32_t code = 0;
  if (!state->cancelled) code = state->procedure();
  state->procedure = nullptr;
  state->exitCode = code;
  state->finished = true;
  return code;
}

class Win32Thread final : public Thread {
 public:
  Win32Thread(HANDLE handle, unsigned id, std::shared_ptr<ThreadState> state)
      : handle_(handle), id_(id), state_(std::move(state)), affinity_(ProcessAffinityMask()) {}

  ~Win32Thread() override {
    if (!resumed_) {
      state_->cancelled = true;
      ::ResumeThread(handle_);
    }
    if (::GetCurrentThreadId() != id_) ::WaitForSingleObject(handle_, INFINITE);
    ::CloseHandle(handle_);
  }

  bool Resume() override {
    if (resumed_.exchange(true)) return false;
    if (::ResumeThread(handle_) == static_cast<DWORD>(-1)) {
      resumed_ = false;
      return false;
    }
    return true;
  }

  bool SetPriority(ThreadPriority priority) override {
    const int index = static_cast<int>(priority);
    if (index < 0 || index > static_cast<int>(ThreadPriority::TimeCritical)) return false;
    if (!::SetThreadPriority(handle_, kWin32Priority[index])) return false;
    priority_ = priority;
    return true;
  }

  ThreadPriority Priority() const override { return priority_; }

  bool SetAffinity(std::uint64_t mask) override {
    mask &= ProcessAffinityMask();
    if (mask == 0) return false;
    if (::SetThreadAffinityMask(handle_, static_cast<DWORD_PTR>(mask)) == 0) return false;
    affinity_ = mask;
    return true;
  }

  std::uint64_t Affinity() const override { return affinity_; }

  void SetName(std::string_view name) override {
    // SetThreadDescription exists from Windows 10 on; older systems keep no name.
    using SetDescription = HRESULT(WINAPI*)(HANDLE, PCWSTR);
    static const auto setDescription = reinterpret_cast<SetDescription>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "SetThreadDescription")));
    if (setDescription != nullptr) setDescription(handle_, WideFromUtf8(name).c_str());
  }

  bool Wait(std::uint32_t timeoutMs) override {
    return ::WaitForSingleObject(handle_, timeoutMs == kInfinite ? INFINITE : timeoutMs) == WAIT_OBJECT_0;
  }

  bool IsRunning() const override { return resumed_ && !state_->finished; }
  bool IsFinished() const override { return state_->finished; }
  std::uint32_t ExitCode() const override { return state_->exitCode; }
  std::uint32_t Id() const override { return id_; }

 private:
  HANDLE handle_;
  unsigned id_;
  std::shared_ptr<ThreadState> state_;
  std::atomic<bool> resumed_{false};
  ThreadPriority priority_ = ThreadPriority::Normal;
  std::uint64_t affinity_;
};

}  // namespace

std::unique_ptr<Thread> Thread::Create(Procedure procedure, std::size_t stackSize) {
  if (!procedure) return nullptr;
  auto state = std::make_shared<ThreadState>();
  state->procedure = std::move(procedure);
  auto* holder = new std::shared_ptr<ThreadState>(state);
  unsigned id = 0;
  const auto handle = reinterpret_cast<HANDLE>(
      _beginthreadex(nullptr, static_cast<unsigned>(stackSize), ThreadMain, holder, CREATE_SUSPENDED, &id));
  if (handle == nullptr) {
    delete holder;
    return nullptr;
  }
  return std::make_unique<Win32Thread>(handle, id, std::move(state));
}

void SleepMs(std::uint32_t ms) { ::Sleep(ms); }

std::uint32_t CurrentThreadId() { return ::GetCurrentThreadId(); }

unsigned ProcessorCount() {
  SYSTEM_INFO info;
  ::GetSystemInfo(&info);
  return info.dwNumberOfProcessors > 0 ? info.dwNumberOfProcessors : 1u;
}

std::uint64_t ProcessAffinityMask() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (!::GetProcessAffinityMask(::GetCurrentProcess(), &process, &system) || process == 0) return 1;
  return static_cast<std::uint64_t>(process);
}

}  // namespace platform
