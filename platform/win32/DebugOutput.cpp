// The debugger output channel on Windows: OutputDebugStringW, plus the hook.
#include "platform/DebugOutput.h"

#include <windows.h>

#include <memory>
#include <mutex>

#include "platform/win32/WideText.h"

namespace platform {

namespace {

std::mutex g_hookLock;
std::shared_ptr<const std::function<void(std::string_view)>> g_hook;

}  // namespace

void DebugOutput(std::string_view text) {
  OutputDebugStringW(WideFromUtf8(text).c_str());
  std::shared_ptr<const std::function<void(std::string_view)>> hook;
  {
    std::lock_guard<std::mutex> lock(g_hookLock);
    hook = g_hook;
  }
  if (hook) (*hook)(text);
}

void SetDebugOutputHook(std::function<void(std::string_view)> hook) {
  auto shared =
      hook ? std::make_shared<const std::function<void(std::string_view)>>(std::move(hook)) : nullptr;
  std::lock_guard<std::mutex> lock(g_hookLock);
  g_hook = std::move(shared);
}

}  // namespace platform
