#pragma once
// Appends one line to a named text log: the formatted message, the date
// (MM/DD/YY) and the time (HH:MM:SS), separated by " \t ", as UTF-8 with CR
// LF line ends. The file is opened and closed on every call, under the
// writer's lock, so every line has reached the file system on return.
#include "platform/Sync.h"

class cltLogWriter {
 public:
  static constexpr int kMessageLength = 2048;

  cltLogWriter() = default;
  virtual ~cltLogWriter() = default;
  cltLogWriter(const cltLogWriter&) = delete;
  cltLogWriter& operator=(const cltLogWriter&) = delete;

  // `file` is a path ("Config\\ErrorLog.txt"); `format` is printf-style
  // UTF-16 (see WideFormat.h); the message is cut to 2047 characters.
  void Print(const char* file, const char16_t* format, ...);

 private:
  platform::CriticalSection lock_;
  char16_t message_[kMessageLength];
};

// The writer the program keeps for its whole run.
cltLogWriter& ProgramLogWriter();
