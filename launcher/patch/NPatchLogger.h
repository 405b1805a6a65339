#pragma once
// The text log of one patch run, beside the game under "Log Files": the
// patch info it started from, a section per phase, every downloaded and
// installed file, inflation problems, errors and a stop.
#include <cstdint>
#include <string>
#include <string_view>

#include "support/NLogFile.h"

class NPatchCore;

class NPatchLogger : public NLogFile {
 public:
  explicit NPatchLogger(NPatchCore* core) : core_(core) {}

  // Closes the log, computes the path anew and opens it with its buffer;
  // writes the begin block. Without a file the run goes on unlogged.
  void Begin();
  std::u16string GetLogPath() const;

  void ListsBegin();
  void ListsEnd();
  void FilesBegin();
  void FileDownloaded(std::u16string_view downloadName, std::int32_t progressedCount);
  void FilesEnd();
  void InstallBegin();
  void AlreadyInstalled(std::int32_t count);
  void FileInstalled(std::u16string_view downloadName, std::u16string_view targetName);
  void InstallEnd();
  void DeletionBegin();
  void DeletionFailed();
  void LogError(int systemError);
  void LogStop();
  // Plain text, written as it is.
  void Note(std::u16string_view text) { Write(text); }

 private:
  NPatchCore* core_;
  std::u16string path_;
};
