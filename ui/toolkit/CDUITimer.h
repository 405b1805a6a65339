#pragma once
// The toolkit's stopwatch on the high-resolution performance counter. One
// process-wide instance gives the shared renderer its frame times and can be
// paused while the device is being created.
#include <cstdint>

class CDUITimer {
 public:
  // Where the counter comes from: the platform's performance counter, or a
  // test's own source.
  using CounterFunction = std::int64_t (*)();

  CDUITimer();
  CDUITimer(CounterFunction counter, CounterFunction frequency);

  static CDUITimer& GetGlobalTimer();

  void Reset();
  void Start();
  void Stop();
  double GetAbsoluteTime() const;
  void GetTimeValues(double* time, double* absoluteTime, float* elapsed);
  std::int64_t GetAdjustedCurrentTime() const;

  bool IsStopped() const { return m_bStopped; }

 private:
  CounterFunction m_pCounter;
  bool m_bStopped = true;
  std::int64_t m_llTicksPerSecond = 1;
  std::int64_t m_llStopTime = 0;
  std::int64_t m_llLastElapsedTime = 0;
  std::int64_t m_llBaseTime = 0;
};
