#include "ui/toolkit/CDUITimer.h"

#include "platform/Clock.h"

CDUITimer::CDUITimer() : CDUITimer(&platform::PerformanceCounter, &platform::PerformanceFrequency) {}

CDUITimer::CDUITimer(CounterFunction counter, CounterFunction frequency) : m_pCounter(counter) {
  std::int64_t ticks = frequency();
  // A counter without a frequency would divide by zero; one tick per second
  // keeps the arithmetic defined.
  m_llTicksPerSecond = ticks > 0 ? ticks : 1;
}

CDUITimer& CDUITimer::GetGlobalTimer() {
  static CDUITimer timer;
  return timer;
}

std::int64_t CDUITimer::GetAdjustedCurrentTime() const {
  return m_llStopTime != 0 ? m_llStopTime : m_pCounter();
}

void CDUITimer::Reset() {
  std::int64_t t = GetAdjustedCurrentTime();
  m_llBaseTime = t;
  m_llLastElapsedTime = t;
  m_llStopTime = 0;
  m_bStopped = false;
}

void CDUITimer::Start() {
  std::int64_t now = m_pCounter();
  if (m_bStopped) m_llBaseTime += now - m_llStopTime;
  m_llStopTime = 0;
  m_llLastElapsedTime = now;
  m_bStopped = false;
}

void CDUITimer::Stop() {
  if (m_bStopped) return;
  std::int64_t now = m_pCounter();
  m_llStopTime = now;
  m_llLastElapsedTime = now;
  m_bStopped = true;
}

double CDUITimer::GetAbsoluteTime() const {
  return static_cast<double>(m_pCounter()) / static_cast<double>(m_llTicksPerSecond);
}

void CDUITimer::GetTimeValues(double* time, double* absoluteTime, float* elapsed) {
  std::int64_t t = GetAdjustedCurrentTime();
  const double ticks = static_cast<double>(m_llTicksPerSecond);
  float e = static_cast<float>(static_cast<double>(t - m_llLastElapsedTime) / ticks);
  if (e < 0.0f) e = 0.0f;
  m_llLastElapsedTime = t;
  if (elapsed) *elapsed = e;
  if (absoluteTime) *absoluteTime = static_cast<double>(t) / ticks;
  if (time) *time = static_cast<double>(t - m_llBaseTime) / ticks;
}
