#pragma once
// The body of an engine thread. The procedure object belongs to the caller
// and must outlive the thread that runs it.
#include <cstdint>

class NiOSThread;

class NiThreadProcedure {
 public:
  virtual ~NiThreadProcedure() = default;
  // Runs on the new thread; the result becomes the thread's return value.
  virtual std::uint32_t ThreadProcedure(NiOSThread* thread) = 0;
};
