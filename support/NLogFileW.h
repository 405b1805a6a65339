#pragma once
// A UTF-16 text log with a byte-order mark, written through a memory buffer
// (or directly when opened unbuffered). Text reaches the file on Flush,
// Close, destruction, or when the next text would not fit the buffer. No
// lock: one thread writes a log object at a time.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

class NLogFileW {
 public:
  static constexpr std::size_t kBufferChars = 524288;  // 1 MiB

  NLogFileW() = default;
  virtual ~NLogFileW();
  NLogFileW(const NLogFileW&) = delete;
  NLogFileW& operator=(const NLogFileW&) = delete;

  // Opens the file for appending (its folder is created when missing); a
  // new or empty file gets the mark FF FE. False when already open or when
  // the file cannot be opened.
  bool Open(std::u16string_view path, bool buffered);
  // Today's dated file: the extension becomes "_YYYYMMDD" + the old one.
  bool OpenDated(std::u16string_view path);
  bool IsOpen() const { return file_.IsOpen(); }

  bool Write(std::u16string_view text);
  // ">>> " + local "%Y-%m-%d %H:%M:%S" + " - " + text; no line end.
  void WriteStamped(std::u16string_view text);
  void Flush();
  void Close();

  // The stamp text of the local time now.
  static std::u16string TimeText();

 private:
  bool WriteDirect(std::u16string_view text);

  bool buffered_ = false;
  std::u16string buffer_;
  platform::File file_;
};
