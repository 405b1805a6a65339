#pragma once
// Lives on the stack of WinMain: installs the unhandled-exception filter.
// The filter stays installed after the guard is gone.
class CrashGuard {
 public:
  CrashGuard();
  ~CrashGuard();
  CrashGuard(const CrashGuard&) = delete;
  CrashGuard& operator=(const CrashGuard&) = delete;
};
