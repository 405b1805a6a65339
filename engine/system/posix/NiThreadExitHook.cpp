// Thread-end clean-up on a pthread key, whose destructor runs on the ending
// thread before its thread-local storage goes away.
#include "engine/system/NiThreadExitHook.h"

#include <pthread.h>

#include <atomic>
#include <mutex>

namespace NiThreadExitHook {
namespace {
std::atomic<Callback> g_callback{nullptr};
pthread_key_t g_key;
bool g_keyMade = false;
std::once_flag g_once;

void Run(void* value) {
  if (Callback callback = g_callback.load()) callback(value);
}
}  // namespace

bool Arm(Callback callback, void* value) {
  if (callback == nullptr) return false;
  Callback expected = nullptr;
  if (!g_callback.compare_exchange_strong(expected, callback) && expected != callback) return false;
  std::call_once(g_once, [] { g_keyMade = pthread_key_create(&g_key, Run) == 0; });
  return g_keyMade && pthread_setspecific(g_key, value) == 0;
}

}  // namespace NiThreadExitHook
