#pragma once
// What the client does about a profiling run: a chat line when it starts,
// and when it ends the report in "Config/Profile.csv" and a chat line.
#include "support/profiler/ProfilerListener.h"

inline constexpr char kProfileReportFile[] = "Config/Profile.csv";

class ClientProfilerListener : public ProfilerListener {
 public:
  void OnStart(float seconds) override;
  void OnComplete() override;
};
