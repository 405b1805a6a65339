#pragma once
// The install log of an install in progress: every installed file is
// recorded, so that a later run from the same installed version skips what
// an interrupted run already installed.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "support/NLogFile.h"

class NPatchCore;
struct NPatchFileInfo;

class NPatchInstallChecker {
 public:
  static constexpr std::size_t kBufferChars = 10000;
  static constexpr std::int32_t kFlushCount = 416;
  static constexpr std::uint32_t kFlushIntervalMs = 2000;

  explicit NPatchInstallChecker(NPatchCore* core) : core_(core) {}

  // Reads the install log of that version into the name set; true when at
  // least one name was read.
  bool Load(std::int32_t installedVersion);
  // The names of an install log's bytes (UTF-16LE, byte-order mark
  // optional): the first TAB-separated cell of every line, whole. True when
  // at least one line was read.
  static bool ReadNames(const std::uint8_t* bytes, std::size_t size,
                        std::unordered_set<std::u16string>& names);
  // Marks the install-queue entries the log names; their number.
  std::int32_t MarkInstalled();
  // Records one installed entry (or none) and writes the buffer when due.
  void Record(const NPatchFileInfo* entry, bool flush);
  std::u16string GetLogPath();
  bool DeleteLog();

 private:
  void WriteBuffer();

  NPatchCore* core_;
  std::unordered_set<std::u16string> names_;
  std::unique_ptr<NLogFile> log_;
  std::u16string buffer_;
  std::int32_t pending_ = 0;
  std::u16string path_;
  std::int32_t loadedVersion_ = 0;
};
