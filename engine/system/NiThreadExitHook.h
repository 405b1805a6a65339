#pragma once
// A per-thread clean-up at thread end, for state a thread keeps outside the
// language's thread-local objects (whose destruction order at thread end is
// not reliable on every platform). One callback serves the whole process.
namespace NiThreadExitHook {

using Callback = void (*)(void* value);

// Runs `callback(value)` on the calling thread when it ends. Every call
// must name the same callback; false (nothing armed) for another one or
// when the system has no slot left. Arming again replaces the value.
bool Arm(Callback callback, void* value);

}  // namespace NiThreadExitHook
