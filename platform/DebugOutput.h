#pragma once
// The debugger output channel (OutputDebugString). On POSIX the text goes to
// standard error, and to a hook when one is set.
#include <functional>
#include <string_view>

namespace platform {

void DebugOutput(std::string_view text);
void SetDebugOutputHook(std::function<void(std::string_view)> hook);

}  // namespace platform
