#pragma once
// What the application is told about a profiling run.
class ProfilerListener {
 public:
  virtual ~ProfilerListener() = default;
  // A run has started and lasts `seconds` (0 or less: until stopped).
  virtual void OnStart(float seconds) = 0;
  // Kept for listeners that show progress; the profiler does not call it.
  virtual void OnProgress() {}
  // A run has ended by its time; the report follows.
  virtual void OnComplete() = 0;
};
