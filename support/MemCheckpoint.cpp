#include "support/MemCheckpoint.h"

#include <utility>

#include "platform/Text.h"
#include "support/cltLogWriter.h"

MemCheckpointLog::MemCheckpointLog(std::string file) : file_(std::move(file)) {}

void MemCheckpointLog::Checkpoint(const char* label) {
  const std::uint32_t total = current_.values[MemStats::kTotalInUse];
  const std::uint32_t previous = snapshot_.values[MemStats::kTotalInUse];
  if (total == previous || lines_ > kMaxLineIndex) return;
  const std::uint32_t growth = total - previous;
  const std::u16string text = platform::Utf8ToUtf16(label != nullptr ? label : "");
  ProgramLogWriter().Print(file_.c_str(), u"%s :\t%d KB(%d)\ttotal :%d MB(%d)", text.c_str(),
                           static_cast<int>(growth >> 10), static_cast<int>(growth),
                           static_cast<int>(total >> 20), static_cast<int>(total));
  snapshot_ = current_;
  ++lines_;
}

MemCheckpointLog& ClientMemCheckLog() {
  static MemCheckpointLog log("Config\\ClientMemCheck.Txt");
  return log;
}

MemStats& CurrentMemStats() { return ClientMemCheckLog().Current(); }

void MemCheckpoint(const char* label) { ClientMemCheckLog().Checkpoint(label); }
