#include "support/profiler/Profiler.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/FileSystem.h"
#include "platform/Sync.h"
#include "platform/Thread.h"
#include "support/profiler/ProfileCallTree.h"

struct ProfilerAccess {
  static ProfileRecord* FindOrAddRecord(ProfileLabel& label, std::uint32_t thread);
  static void Aggregate(ProfileLabel& label);
  static void ClearRecords(ProfileLabel& label);
  static void SetName(ProfileLabel& label, const char* text);
  static std::atomic<std::int32_t>& Concurrent(ProfileLabel& label) { return label.concurrent_; }
  static std::int32_t& MostConcurrent(ProfileLabel& label) { return label.mostConcurrent_; }
};

namespace {

struct ProfilerState {
  ProfilerState() : frequency(platform::PerformanceFrequency()) {}

  platform::CriticalSection lock;
  std::atomic<std::uint8_t> state{kProfileOff};
  float duration = 60.0f;
  ProfilerListener* listener = nullptr;
  std::int64_t startCount = 0;
  const std::int64_t frequency;
  std::vector<ProfileLabel*> labels;
  // Sorted by thread id.
  std::vector<std::unique_ptr<ProfileCallTree>> trees;
  // Trees of earlier runs: scopes still open on other threads may point
  // into them, so they are kept to the end of the program.
  std::vector<std::unique_ptr<ProfileCallTree>> retired;
  // Counts the resets; a scope entered before a reset adds nothing.
  std::atomic<std::uint32_t> generation{1};
};

ProfilerState& State() {
  static ProfilerState state;
  return state;
}

ProfileCallTree* FindOrAddTree(ProfilerState& s, std::uint32_t thread) {
  const auto it = std::lower_bound(
      s.trees.begin(), s.trees.end(), thread,
      [](const std::unique_ptr<ProfileCallTree>& t, std::uint32_t id) { return t->threadId < id; });
  if (it != s.trees.end() && (*it)->threadId == thread) return it->get();
  return s.trees.insert(it, std::make_unique<ProfileCallTree>(thread))->get();
}

void AddTime(ProfileRecord& r, float seconds) {
  --r.recursion;
  r.total += seconds;
  if (seconds < r.shortest) r.shortest = seconds;
  if (seconds > r.longest) r.longest = seconds;
}

void Enter(ProfileRecord& r) {
  ++r.recursion;
  ++r.calls;
  if (r.recursion > r.deepest) r.deepest = r.recursion;
}

constexpr std::size_t kLine = 512;

// The nodes below the root, depth first in child order.
template <typename Visit>
void Walk(const ProfileNode& node, int depth, Visit&& visit) {
  for (const auto& child : node.children) {
    visit(*child, depth);
    Walk(*child, depth + 1, visit);
  }
}

float AverageMs(const ProfileRecord& r) {
  return r.total / static_cast<float>(r.calls == 0 ? 1 : r.calls) * 1000.0f;
}

}  // namespace

ProfileRecord* ProfilerAccess::FindOrAddRecord(ProfileLabel& label, std::uint32_t thread) {
  auto& records = label.records_;
  const auto it = std::lower_bound(records.begin(), records.end(), thread,
                                   [](const auto& entry, std::uint32_t id) { return entry.first < id; });
  if (it != records.end() && it->first == thread) return it->second.get();
  auto record = std::make_unique<ProfileRecord>();
  record->name = label.name_;
  return records.insert(it, {thread, std::move(record)})->second.get();
}

void ProfilerAccess::Aggregate(ProfileLabel& label) {
  label.calls_ = 0;
  label.total_ = 0.0f;
  label.shortest_ = kProfileNoShortest;
  label.longest_ = 0.0f;
  label.deepest_ = 0;
  for (const auto& entry : label.records_) {
    const ProfileRecord& r = *entry.second;
    label.calls_ += r.calls;
    label.total_ += r.total;
    label.shortest_ = std::min(label.shortest_, r.shortest);
    label.longest_ = std::max(label.longest_, r.longest);
    label.deepest_ = std::max(label.deepest_, r.deepest);
  }
  if (label.records_.empty()) label.shortest_ = 0.0f;
}

void ProfilerAccess::ClearRecords(ProfileLabel& label) {
  for (auto& entry : label.records_) entry.second->ClearFigures();
}

void ProfilerAccess::SetName(ProfileLabel& label, const char* text) {
  label.text_ = text != nullptr ? text : "";
  label.name_ = label.text_.c_str();
}

void ProfileLabelInit(ProfileLabel& label, const char* text) {
  ProfilerState& s = State();
  platform::ScopedLock hold(s.lock);
  if (label.Name() != nullptr) return;
  ProfilerAccess::SetName(label, text);
  s.labels.push_back(&label);
}

void ProfileScopeEnter(ProfileScope& scope, ProfileLabel& label) {
  scope.start = 0;
  ProfilerState& s = State();
  const std::uint8_t state = s.state.load(std::memory_order_relaxed);
  if (state != kProfileStopRequested && state != kProfileRunning) return;
  if (label.Name() == nullptr) return;  // a label that was never registered

  const std::uint32_t thread = platform::CurrentThreadId();
  std::atomic<std::int32_t>& concurrent = ProfilerAccess::Concurrent(label);
  const std::int32_t now = concurrent.fetch_add(1) + 1;
  ProfileCallTree* tree;
  ProfileRecord* record;
  ProfileNode* node;
  {
    platform::ScopedLock hold(s.lock);
    tree = FindOrAddTree(s, thread);
    record = ProfilerAccess::FindOrAddRecord(label, thread);
    std::int32_t& most = ProfilerAccess::MostConcurrent(label);
    if (now > most) most = now;
    // The tree is the thread's own; only a new node needs the lock, so that
    // a report never walks a child list while it grows.
    node = tree->current->FindChild(label.Name());
    if (node == nullptr) node = tree->current->AddChild(label.Name());
    scope.generation = s.generation.load();
  }
  concurrent.fetch_sub(1);

  ++tree->depth;
  tree->current = node;
  Enter(*record);
  Enter(node->figures);
  scope.record = record;
  scope.tree = tree;
  scope.start = static_cast<std::uint32_t>(platform::PerformanceCounter());
  if (scope.start == 0) scope.start = 1;  // 0 means "not measuring"
}

void ProfileScopeLeave(ProfileScope& scope) {
  if (scope.start == 0) return;
  ProfilerState& s = State();
  const std::uint32_t ticks = static_cast<std::uint32_t>(platform::PerformanceCounter()) - scope.start;
  scope.start = 0;
  if (scope.generation != s.generation.load()) return;  // reset since it was entered
  const float seconds = static_cast<float>(ticks) / static_cast<float>(s.frequency);
  AddTime(*scope.record, seconds);
  ProfileCallTree& tree = *scope.tree;
  AddTime(tree.current->figures, seconds);
  if (tree.depth > 0) {
    --tree.depth;
    tree.current = tree.current->parent;
  }
}

std::uint8_t ProfileSetEnabled(bool on) {
  std::atomic<std::uint8_t>& state = State().state;
  std::uint8_t previous = state.load();
  for (;;) {
    std::uint8_t next = previous;
    if (on && (previous == kProfileOff || previous == kProfileStopRequested)) next = kProfileStartRequested;
    if (!on && (previous == kProfileRunning || previous == kProfileStartRequested))
      next = kProfileStopRequested;
    if (next == previous || state.compare_exchange_weak(previous, next)) return previous;
  }
}

std::uint8_t ProfileGetState() { return State().state.load(); }

void ProfileSetDuration(float seconds) { State().duration = seconds; }

void ProfileSetListener(ProfilerListener* listener) { State().listener = listener; }

void ProfileTick() {
  ProfilerState& s = State();
  switch (s.state.load()) {
    case kProfileRunning: {
      if (s.duration <= 0.0f) break;
      const double elapsed = static_cast<double>(platform::PerformanceCounter() - s.startCount) /
                             static_cast<double>(s.frequency);
      if (elapsed > s.duration) {
        s.state = kProfileOff;
        if (s.listener != nullptr) s.listener->OnComplete();
        ProfileDumpDebug();
      }
      break;
    }
    case kProfileStartRequested:
      ProfileResetAll();
      s.state = kProfileRunning;
      if (s.listener != nullptr) s.listener->OnStart(s.duration);
      s.startCount = platform::PerformanceCounter();
      break;
    case kProfileStopRequested:
      s.state = kProfileOff;
      break;
    default:
      break;
  }
}

void ProfileResetAll() {
  ProfilerState& s = State();
  platform::ScopedLock hold(s.lock);
  s.state = kProfileOff;
  s.generation.fetch_add(1);
  for (auto& tree : s.trees) s.retired.push_back(std::move(tree));
  s.trees.clear();
  for (ProfileLabel* label : s.labels) ProfilerAccess::ClearRecords(*label);
}

void ProfileAggregateLabel(ProfileLabel& label) {
  platform::ScopedLock hold(State().lock);
  ProfilerAccess::Aggregate(label);
}

std::vector<ProfileLabel*> ProfileGetLabels() {
  ProfilerState& s = State();
  platform::ScopedLock hold(s.lock);
  return s.labels;
}

void ProfileDumpDebug() {
  ProfilerState& s = State();
  platform::ScopedLock hold(s.lock);
  char line[kLine];
  platform::DebugOutput("========================================\n");
  platform::DebugOutput("Static Call Profiling Information.\n");
  platform::DebugOutput("========================================\n");
  int number = 0;
  for (ProfileLabel* label : s.labels) {
    ProfilerAccess::Aggregate(*label);
    if (label->Calls() == 0) continue;
    std::snprintf(
        line, sizeof(line),
        "%d. %s()\n%d calls from %d thread. Rcsv:%d CuncAcss:%d Time[Tot:%.3fs Avg:%.2fms(%.2fms~%.2fms)]\n",
        ++number, label->Name(), static_cast<int>(label->Calls()), label->ThreadCount(),
        label->DeepestRecursion(), label->MostConcurrent(), label->TotalTime(),
        label->TotalTime() / static_cast<float>(label->Calls()) * 1000.0f, label->ShortestTime() * 1000.0f,
        label->LongestTime() * 1000.0f);
    platform::DebugOutput(line);
    platform::DebugOutput("----------------------------------------\n");
  }
  platform::DebugOutput("========================================\n");
  platform::DebugOutput("Per Thread Hierarchical Call.\n");
  number = 0;
  for (const auto& tree : s.trees) {
    platform::DebugOutput("========================================\n");
    std::snprintf(line, sizeof(line), "%d. Thread[%d] Call Hierarchy.\n", ++number,
                  static_cast<int>(tree->threadId));
    platform::DebugOutput(line);
    platform::DebugOutput("----------------------------------------\n");
    Walk(tree->root, 1, [&](const ProfileNode& node, int depth) {
      const ProfileRecord& r = node.figures;
      const int indent = std::min(depth, 127);
      std::snprintf(line, sizeof(line),
                    "%*sDpth:%d Call:%d Rcsv:%d Time[Tot:%.3fs Avg:%.2fms(%.2fms~%.2fms)] - %s()\n", indent,
                    "", depth, static_cast<int>(r.calls), r.deepest, r.total, AverageMs(r),
                    r.shortest * 1000.0f, r.longest * 1000.0f, r.name);
      platform::DebugOutput(line);
    });
  }
  platform::DebugOutput("----------------------------------------\n");
}

void ProfileWriteCsv(std::string_view fileName) {
  ProfilerState& s = State();
  platform::ScopedLock hold(s.lock);
  platform::File file;
  if (!file.Open(fileName, platform::OpenMode::Write)) return;
  std::string out =
      "Name, Depth, Call, Thread, MaxRcrsv, CoAccess, TotTime(sec), AvgTime(ms), MinTime(ms), MaxTime(ms)\n"
      "\n0. Static Call Information.\n";
  char line[kLine];
  for (ProfileLabel* label : s.labels) {
    ProfilerAccess::Aggregate(*label);
    if (label->Calls() == 0) continue;
    std::snprintf(line, sizeof(line), "%s(),1,%d,%d,%d,%d,%.3f,%.2f,%.2f,%.2f\n", label->Name(),
                  static_cast<int>(label->Calls()), label->ThreadCount(), label->DeepestRecursion(),
                  label->MostConcurrent(), label->TotalTime(),
                  label->TotalTime() / static_cast<float>(label->Calls()) * 1000.0f,
                  label->ShortestTime() * 1000.0f, label->LongestTime() * 1000.0f);
    out += line;
  }
  int number = 0;
  for (const auto& tree : s.trees) {
    std::snprintf(line, sizeof(line), "\n%d. Thread[%d] Call Hierarchy.\n", ++number,
                  static_cast<int>(tree->threadId));
    out += line;
    Walk(tree->root, 1, [&](const ProfileNode& node, int depth) {
      const ProfileRecord& r = node.figures;
      std::snprintf(line, sizeof(line), "%s%02d:%s(),%d,%d,-,-,-,%.3f,%.2f,%.2f,%.2f\n", "", depth, r.name,
                    depth, static_cast<int>(r.calls), r.total, AverageMs(r), r.shortest * 1000.0f,
                    r.longest * 1000.0f);
      out += line;
    });
  }
  file.Write(out.data(), out.size());
}
