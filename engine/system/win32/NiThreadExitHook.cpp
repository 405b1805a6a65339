// Thread-end clean-up on a fiber-local storage slot, whose callback the
// system runs on the ending thread.
#include "engine/system/NiThreadExitHook.h"

#include <windows.h>

#include <atomic>
#include <mutex>

namespace NiThreadExitHook {
namespace {
std::atomic<Callback> g_callback{nullptr};
DWORD g_slot = FLS_OUT_OF_INDEXES;
std::once_flag g_once;

VOID NTAPI Run(PVOID value) {
  if (value == nullptr) return;
  if (Callback callback = g_callback.load()) callback(value);
}
}  // namespace

bool Arm(Callback callback, void* value) {
  if (callback == nullptr) return false;
  Callback expected = nullptr;
  if (!g_callback.compare_exchange_strong(expected, callback) && expected != callback) return false;
  std::call_once(g_once, [] { g_slot = FlsAlloc(Run); });
  return g_slot != FLS_OUT_OF_INDEXES && FlsSetValue(g_slot, value) != FALSE;
}

}  // namespace NiThreadExitHook
