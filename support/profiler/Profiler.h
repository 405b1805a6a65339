#pragma once
// The named-scope profiler. Labelled functions are measured only during a
// profiling run: a run is requested, starts at the next pass of the main
// loop (ProfileTick), lasts a set number of seconds and then reports every
// label's figures and each thread's call tree on the debugger output; the
// listener may write the same figures as CSV.
//
// Run states: 0 off, 1 start requested, 2 stop requested, 3 running.
#include <cstdint>
#include <string_view>
#include <vector>

#include "support/profiler/ProfileLabel.h"
#include "support/profiler/ProfileScope.h"
#include "support/profiler/ProfilerListener.h"

enum ProfileState : std::uint8_t {
  kProfileOff = 0,
  kProfileStartRequested = 1,
  kProfileStopRequested = 2,
  kProfileRunning = 3,
};

void ProfileLabelInit(ProfileLabel& label, const char* text);
void ProfileScopeEnter(ProfileScope& scope, ProfileLabel& label);
void ProfileScopeLeave(ProfileScope& scope);

// On: from off or stop-requested to start-requested. Off: from running or
// start-requested to stop-requested. Returns the previous state.
std::uint8_t ProfileSetEnabled(bool on);
std::uint8_t ProfileGetState();
void ProfileSetDuration(float seconds);
void ProfileSetListener(ProfilerListener* listener);

// Once per pass of the main loop.
void ProfileTick();
// Off; every call tree is dropped and every label's per-thread figures are
// cleared (the records themselves stay).
void ProfileResetAll();

void ProfileDumpDebug();
// Nothing when the file cannot be created.
void ProfileWriteCsv(std::string_view fileName);

// The labels in registration order, and their figures for a window.
std::vector<ProfileLabel*> ProfileGetLabels();
void ProfileAggregateLabel(ProfileLabel& label);
