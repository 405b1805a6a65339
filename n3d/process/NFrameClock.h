#pragma once
// The frame clock: turns the engine's elapsed-seconds timer into the clock
// time that the scheduler, the world tasks and the game read, with the
// frame delta and frame-rate figures. One process-wide record, made on the
// first Get and never freed; main thread only.
#include <cstdint>

class NFrameClock {
 public:
  static constexpr float kMinFramePeriod = 0.01f;
  static constexpr int kFrameCounterCount = 4;

  static NFrameClock& Get();
  // Advances the process clock from the engine timer; true when a new frame
  // was accepted.
  static bool Tick();
  static float GetTime() { return Get().m_fTime; }
  // Zeroes the per-frame counters (cull, render, update and one spare).
  static void ResetFrameCounters();

  // Advances this record with a raw timer value in seconds.
  bool Advance(float rawSeconds);

  float Time() const { return m_fTime; }
  float FrameDelta() const { return m_fFrameDelta; }
  float FramesPerSecond() const { return m_fFramesPerSecond; }
  float HighestFramesPerSecond() const { return m_fHighestFps; }
  float LowestFramesPerSecond() const { return m_fLowestFps; }
  float& FrameCounter(int index) { return m_afFrameCounters[index]; }

 private:
  float m_fRawTime = 0.0f;
  float m_fPreviousRawTime = -1.0f;
  float m_fTime = 0.0f;
  float m_fFrameDelta = 0.0f;
  float m_fFramesPerSecond = 0.0f;
  float m_fHighestFps = 0.0f;
  float m_fLowestFps = 1000.0f;
  float m_afFrameCounters[kFrameCounterCount] = {};
  float m_fLastFrameTime = 0.0f;
};
