#pragma once
// The few system services of the client's common start-up that the
// platform layer does not carry: COM for the main thread, the main
// window's timer and the multimedia timer resolution. On Windows these are
// the real calls; elsewhere they are recorded so tests can see them.
#include <cstdint>

#include "platform/Window.h"

namespace startup_system {

void StartCom();
void StopCom();

// A window timer: the window receives WM_TIMER with `id` every `periodMs`.
bool StartWindowTimer(platform::WindowHandle window, std::uintptr_t id, std::uint32_t periodMs);
bool StopWindowTimer(platform::WindowHandle window, std::uintptr_t id);

void BeginTimerResolution(std::uint32_t ms);
void EndTimerResolution(std::uint32_t ms);

// Headless builds: the timers running now and the resolution requests not
// yet ended (always 0 on Windows).
int RunningWindowTimers();
int TimerResolutionRequests();

}  // namespace startup_system
