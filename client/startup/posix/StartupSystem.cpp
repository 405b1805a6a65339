#include "client/startup/StartupSystem.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace startup_system {

namespace {

struct State {
  std::mutex lock;
  std::vector<std::pair<platform::WindowHandle, std::uintptr_t>> timers;
  int resolutionRequests = 0;
};

State& Get() {
  static State state;
  return state;
}

}  // namespace

void StartCom() {}
void StopCom() {}

bool StartWindowTimer(platform::WindowHandle window, std::uintptr_t id, std::uint32_t periodMs) {
  if (!platform::IsAppWindow(window) || periodMs == 0) return false;
  State& s = Get();
  std::lock_guard<std::mutex> guard(s.lock);
  const auto key = std::make_pair(window, id);
  if (std::find(s.timers.begin(), s.timers.end(), key) == s.timers.end()) s.timers.push_back(key);
  return true;
}

bool StopWindowTimer(platform::WindowHandle window, std::uintptr_t id) {
  State& s = Get();
  std::lock_guard<std::mutex> guard(s.lock);
  const auto it = std::find(s.timers.begin(), s.timers.end(), std::make_pair(window, id));
  if (it == s.timers.end()) return false;
  s.timers.erase(it);
  return true;
}

void BeginTimerResolution(std::uint32_t /*ms*/) {
  State& s = Get();
  std::lock_guard<std::mutex> guard(s.lock);
  ++s.resolutionRequests;
}

void EndTimerResolution(std::uint32_t /*ms*/) {
  State& s = Get();
  std::lock_guard<std::mutex> guard(s.lock);
  if (s.resolutionRequests > 0) --s.resolutionRequests;
}

int RunningWindowTimers() {
  State& s = Get();
  std::lock_guard<std::mutex> guard(s.lock);
  return static_cast<int>(s.timers.size());
}

int TimerResolutionRequests() {
  State& s = Get();
  std::lock_guard<std::mutex> guard(s.lock);
  return s.resolutionRequests;
}

}  // namespace startup_system
