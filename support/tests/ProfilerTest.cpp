#include "support/profiler/Profiler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/DebugOutput.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

namespace {

class Listener : public ProfilerListener {
 public:
  void OnStart(float seconds) override {
    ++starts;
    startedWith = seconds;
  }
  void OnComplete() override { ++completes; }
  int starts = 0;
  int completes = 0;
  float startedWith = -1.0f;
};

// Every test starts with the profiler off, no listener and its debug output
// captured.
class ProfilerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProfileSetListener(nullptr);
    ProfileSetEnabled(false);
    ProfileTick();
    ASSERT_EQ(ProfileGetState(), kProfileOff);
    platform::SetDebugOutputHook([this](std::string_view text) { output += text; });
  }
  void TearDown() override {
    platform::SetDebugOutputHook(nullptr);
    ProfileSetListener(nullptr);
    ProfileSetEnabled(false);
    ProfileTick();
  }
  // Starts a run that lasts until it is stopped.
  void StartRun() {
    ProfileSetDuration(0.0f);
    ProfileSetEnabled(true);
    ProfileTick();
    ASSERT_EQ(ProfileGetState(), kProfileRunning);
  }
  std::string Report() {
    output.clear();
    ProfileDumpDebug();
    return output;
  }
  std::string Csv() {
    const std::string path =
        platform::TempDirectory() + "/vm_profile_" + std::to_string(platform::CurrentProcessId()) + ".csv";
    ProfileWriteCsv(path);
    std::vector<std::uint8_t> bytes;
    platform::ReadWholeFile(path, bytes);
    platform::RemoveFile(path);
    return std::string(bytes.begin(), bytes.end());
  }

  std::string output;
};

void Recurse(int depth) {
  VM_PROFILE_SCOPE("ProfilerTest::Recurse");
  if (depth > 1) Recurse(depth - 1);
}

TEST_F(ProfilerTest, StateRequestsFollowTheRunStates) {
  EXPECT_EQ(ProfileSetEnabled(false), kProfileOff);  // off while off: no change
  EXPECT_EQ(ProfileGetState(), kProfileOff);
  EXPECT_EQ(ProfileSetEnabled(true), kProfileOff);
  EXPECT_EQ(ProfileSetEnabled(true), kProfileStartRequested);
  EXPECT_EQ(ProfileSetEnabled(false), kProfileStartRequested);
  EXPECT_EQ(ProfileGetState(), kProfileStopRequested);
  EXPECT_EQ(ProfileSetEnabled(true), kProfileStopRequested);
  ProfileTick();
  EXPECT_EQ(ProfileGetState(), kProfileRunning);
  EXPECT_EQ(ProfileSetEnabled(true), kProfileRunning);  // on while running: no change
  EXPECT_EQ(ProfileGetState(), kProfileRunning);
  EXPECT_EQ(ProfileSetEnabled(false), kProfileRunning);
  ProfileTick();
  EXPECT_EQ(ProfileGetState(), kProfileOff);
}

TEST_F(ProfilerTest, RecursionShowsInTheLabelAndAsAChainOfNodes) {
  StartRun();
  Recurse(3);
  const std::string report = Report();
  EXPECT_NE(report.find("Static Call Profiling Information.\n"), std::string::npos);
  EXPECT_NE(report.find("ProfilerTest::Recurse()\n3 calls from 1 thread. Rcsv:3 CuncAcss:1 Time[Tot:"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find(" Dpth:1 Call:1 Rcsv:1 Time["), std::string::npos) << report;
  EXPECT_NE(report.find("  Dpth:2 Call:1 Rcsv:1 Time["), std::string::npos) << report;
  EXPECT_NE(report.find("   Dpth:3 Call:1 Rcsv:1 Time["), std::string::npos) << report;
  EXPECT_NE(report.find("] - ProfilerTest::Recurse()\n"), std::string::npos) << report;

  const std::string csv = Csv();
  EXPECT_EQ(
      csv.rfind("Name, Depth, Call, Thread, MaxRcrsv, CoAccess, TotTime(sec), AvgTime(ms), MinTime(ms), "
                "MaxTime(ms)\n\n0. Static Call Information.\n",
                0),
      0u);
  EXPECT_NE(csv.find("ProfilerTest::Recurse(),1,3,1,3,1,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\n01:ProfilerTest::Recurse(),1,1,-,-,-,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\n02:ProfilerTest::Recurse(),2,1,-,-,-,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\n03:ProfilerTest::Recurse(),3,1,-,-,-,"), std::string::npos) << csv;
  EXPECT_NE(csv.find(" Call Hierarchy.\n"), std::string::npos);
}

TEST_F(ProfilerTest, LabelsNeverEnteredAreNotListed) {
  static ProfileLabel unused("ProfilerTest::NeverCalled");
  StartRun();
  Recurse(1);
  EXPECT_EQ(Report().find("NeverCalled"), std::string::npos);
  EXPECT_EQ(Csv().find("NeverCalled"), std::string::npos);
  const auto labels = ProfileGetLabels();
  EXPECT_NE(std::find(labels.begin(), labels.end(), &unused), labels.end());
  ProfileAggregateLabel(unused);
  EXPECT_EQ(unused.Calls(), 0u);
  EXPECT_EQ(unused.ShortestTime(), 0.0f);
}

TEST_F(ProfilerTest, TwoThreadsCountAsTwoAndStayCountedAfterAReset) {
  static ProfileLabel label("ProfilerTest::Shared");
  StartRun();
  auto work = [] {
    ProfileScope scope(label);
    return 0u;
  };
  auto other = platform::Thread::Create(work);
  ASSERT_NE(other, nullptr);
  other->Resume();
  other->Wait();
  work();
  EXPECT_NE(Report().find("ProfilerTest::Shared()\n2 calls from 2 thread."), std::string::npos) << output;

  ProfileSetEnabled(false);
  ProfileTick();
  StartRun();  // resets every figure; the threads' records stay
  work();
  EXPECT_NE(Report().find("ProfilerTest::Shared()\n1 calls from 2 thread."), std::string::npos) << output;
}

TEST_F(ProfilerTest, ScopeEnteredWhileOffAddsNothing) {
  static ProfileLabel label("ProfilerTest::Straddling");
  {
    ProfileScope scope(label);  // entered while off
    StartRun();
  }
  ProfileAggregateLabel(label);
  EXPECT_EQ(label.Calls(), 0u);
  EXPECT_EQ(Report().find("Straddling"), std::string::npos);
}

TEST_F(ProfilerTest, ScopeOpenAcrossARestartAddsNothingToTheNewRun) {
  static ProfileLabel outer("ProfilerTest::Outer");
  static ProfileLabel inner("ProfilerTest::Inner");
  StartRun();
  {
    ProfileScope a(outer);
    ProfileSetEnabled(false);  // stop requested: scopes still measure
    ProfileScope b(inner);
    ProfileSetEnabled(true);
    ProfileTick();  // the new run starts while both are open
    ASSERT_EQ(ProfileGetState(), kProfileRunning);
  }
  Recurse(1);
  ProfileAggregateLabel(outer);
  ProfileAggregateLabel(inner);
  EXPECT_EQ(outer.Calls(), 0u);
  EXPECT_EQ(inner.Calls(), 0u);
  const std::string report = Report();
  EXPECT_NE(report.find(" Dpth:1 Call:1 Rcsv:1 Time["), std::string::npos) << report;
  EXPECT_EQ(report.find("Outer"), std::string::npos);
  // The records start from zero again: one more entry counts as depth 1.
  { ProfileScope again(outer); }
  ProfileAggregateLabel(outer);
  EXPECT_EQ(outer.Calls(), 1u);
  EXPECT_EQ(outer.DeepestRecursion(), 1);
}

TEST_F(ProfilerTest, RunWithoutLengthLastsUntilStoppedAndEndsWithoutReport) {
  Listener listener;
  ProfileSetListener(&listener);
  StartRun();
  EXPECT_EQ(listener.starts, 1);
  EXPECT_EQ(listener.startedWith, 0.0f);
  platform::SleepMs(20);
  output.clear();
  ProfileTick();
  EXPECT_EQ(ProfileGetState(), kProfileRunning);
  ProfileSetEnabled(false);
  ProfileTick();
  EXPECT_EQ(ProfileGetState(), kProfileOff);
  EXPECT_EQ(listener.completes, 0);
  EXPECT_TRUE(output.empty());
}

TEST_F(ProfilerTest, TimedRunCompletesWithTheListenerAndTheReport) {
  Listener listener;
  ProfileSetListener(&listener);
  ProfileSetDuration(0.01f);
  ProfileSetEnabled(true);
  ProfileTick();
  EXPECT_EQ(listener.starts, 1);
  EXPECT_FLOAT_EQ(listener.startedWith, 0.01f);
  Recurse(2);
  platform::SleepMs(30);
  output.clear();
  ProfileTick();
  EXPECT_EQ(ProfileGetState(), kProfileOff);
  EXPECT_EQ(listener.completes, 1);
  EXPECT_NE(output.find("ProfilerTest::Recurse()\n2 calls from 1 thread. Rcsv:2"), std::string::npos)
      << output;
  EXPECT_NE(output.find("Per Thread Hierarchical Call.\n"), std::string::npos);
  ProfileSetDuration(100.0f);
}

TEST_F(ProfilerTest, CsvIsNotWrittenWhereNoFileCanBeCreated) {
  StartRun();
  Recurse(1);
  const std::string folder =
      platform::TempDirectory() + "/vm_profile_missing_" + std::to_string(platform::CurrentProcessId());
  ProfileWriteCsv(folder + "/Profile.csv");
  EXPECT_FALSE(platform::PathExists(folder));
}

}  // namespace
