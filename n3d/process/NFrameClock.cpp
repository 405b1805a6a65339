#include "n3d/process/NFrameClock.h"

#include "engine/system/NiSystemClock.h"

NFrameClock& NFrameClock::Get() {
  static NFrameClock clock;
  return clock;
}

bool NFrameClock::Tick() { return Get().Advance(NiElapsedSecs()); }

void NFrameClock::ResetFrameCounters() {
  for (float& counter : Get().m_afFrameCounters) counter = 0.0f;
}

bool NFrameClock::Advance(float rawSeconds) {
  if (m_fPreviousRawTime == -1.0f) {
    m_fPreviousRawTime = rawSeconds;
    m_fTime = 0.0f;
  }
  m_fRawTime = rawSeconds;
  float step = m_fRawTime - m_fPreviousRawTime;
  if (step < 0.0f) step = 0.0f;  // a timer that steps back adds nothing
  m_fPreviousRawTime = m_fRawTime;
  m_fTime += step;
  if (m_fTime < m_fLastFrameTime + kMinFramePeriod) return false;
  m_fFrameDelta = m_fTime - m_fLastFrameTime;
  m_fLastFrameTime = m_fTime;
  m_fFramesPerSecond = 1.0f / m_fFrameDelta;
  if (m_fHighestFps < m_fFramesPerSecond) m_fHighestFps = m_fFramesPerSecond;
  if (m_fLowestFps > m_fFramesPerSecond) m_fLowestFps = m_fFramesPerSecond;
  return true;
}
