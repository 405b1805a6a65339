// The debugger output channel on POSIX: standard error, plus the hook.
#include "platform/DebugOutput.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace platform {

namespace {

std::mutex g_hookLock;
std::shared_ptr<const std::function<void(std::string_view)>> g_hook;

}  // namespace

void DebugOutput(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
  std::shared_ptr<const std::function<void(std::string_view)>> hook;
  {
    std::lock_guard<std::mutex> lock(g_hookLock);
    hook = g_hook;
  }
  // Called outside the lock so that the hook may write debug output itself.
  if (hook) (*hook)(text);
}

void SetDebugOutputHook(std::function<void(std::string_view)> hook) {
  auto shared =
      hook ? std::make_shared<const std::function<void(std::string_view)>>(std::move(hook)) : nullptr;
  std::lock_guard<std::mutex> lock(g_hookLock);
  g_hook = std::move(shared);
}

}  // namespace platform
