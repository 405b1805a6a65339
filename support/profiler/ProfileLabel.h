#pragma once
// A static profiler label: one per measured function, built once from its
// text ("MainGameLoop", "cltClient::NetworkOperation"). Each thread that
// enters it gets a record of its own figures; the label's own figures are
// filled when a report is made (or ProfileAggregateLabel is called).
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

inline constexpr float kProfileNoShortest = 123.45678f;

struct ProfileRecord {
  const char* name = nullptr;
  float total = 0.0f;
  float shortest = kProfileNoShortest;
  float longest = 0.0f;
  std::uint32_t calls = 0;
  std::int32_t recursion = 0;
  std::int32_t deepest = 0;

  void ClearFigures() {
    total = 0.0f;
    shortest = kProfileNoShortest;
    longest = 0.0f;
    calls = 0;
    recursion = 0;
    deepest = 0;
  }
};

class ProfileLabel {
 public:
  ProfileLabel() = default;
  explicit ProfileLabel(const char* text);  // registers the label
  ~ProfileLabel() = default;
  ProfileLabel(const ProfileLabel&) = delete;
  ProfileLabel& operator=(const ProfileLabel&) = delete;

  const char* Name() const { return name_; }

  // Figures of the last aggregation.
  float TotalTime() const { return total_; }
  float ShortestTime() const { return shortest_; }
  float LongestTime() const { return longest_; }
  std::uint32_t Calls() const { return calls_; }
  std::int32_t DeepestRecursion() const { return deepest_; }
  std::int32_t MostConcurrent() const { return mostConcurrent_; }
  int ThreadCount() const { return static_cast<int>(records_.size()); }

 private:
  friend struct ProfilerAccess;

  std::string text_;
  const char* name_ = nullptr;
  float total_ = 0.0f;
  float shortest_ = kProfileNoShortest;
  float longest_ = 0.0f;
  std::uint32_t calls_ = 0;
  std::int32_t deepest_ = 0;
  std::int32_t mostConcurrent_ = 0;
  std::atomic<std::int32_t> concurrent_{0};
  // Sorted by thread id; a record lives as long as the label.
  std::vector<std::pair<std::uint32_t, std::unique_ptr<ProfileRecord>>> records_;
};
