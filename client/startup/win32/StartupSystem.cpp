#include "client/startup/StartupSystem.h"

#include <windows.h>
#include <mmsystem.h>
#include <objbase.h>

namespace startup_system {

void StartCom() { CoInitialize(nullptr); }
void StopCom() { CoUninitialize(); }

bool StartWindowTimer(platform::WindowHandle window, std::uintptr_t id, std::uint32_t periodMs) {
  return SetTimer(static_cast<HWND>(window), id, periodMs, nullptr) != 0;
}

bool StopWindowTimer(platform::WindowHandle window, std::uintptr_t id) {
  return KillTimer(static_cast<HWND>(window), id) != FALSE;
}

void BeginTimerResolution(std::uint32_t ms) { timeBeginPeriod(ms); }
void EndTimerResolution(std::uint32_t ms) { timeEndPeriod(ms); }

int RunningWindowTimers() { return 0; }
int TimerResolutionRequests() { return 0; }

}  // namespace startup_system
