#pragma once
// Memory checkpoints: at fixed points of the start-up (and after map loads
// and battle starts) one line notes how much engine memory was added since
// the last written line. A line is written only when the total of bytes in
// use changed, and at most 4001 lines are written in one run.
//
// The figures come from the current MemStats block, which only a
// memory-tracking engine allocator fills; left zero, no checkpoint writes
// anything.
#include <cstdint>
#include <string>

struct MemStats {
  static constexpr int kCount = 13;
  static constexpr int kTotalInUse = 12;  // the thirteenth value
  std::uint32_t values[kCount] = {};
};

class MemCheckpointLog {
 public:
  static constexpr std::int32_t kMaxLineIndex = 4000;

  // `file`: the log ("Config\\ClientMemCheck.Txt" for the client).
  explicit MemCheckpointLog(std::string file);

  MemStats& Current() { return current_; }
  const MemStats& Snapshot() const { return snapshot_; }
  std::int32_t LineCount() const { return lines_; }

  // One checkpoint labelled with what was just created.
  void Checkpoint(const char* label);

 private:
  std::string file_;
  MemStats current_;
  MemStats snapshot_;
  std::int32_t lines_ = 0;
};

// The client's log in "Config\\ClientMemCheck.Txt" and its current block.
MemCheckpointLog& ClientMemCheckLog();
MemStats& CurrentMemStats();
void MemCheckpoint(const char* label);
