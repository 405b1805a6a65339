#pragma once
// An 8-bit text log, written through a memory buffer or directly. Text
// reaches the file on Flush, Close, destruction, or when the next text would
// not fit the buffer.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

class NLogFileA {
 public:
  static constexpr std::size_t kBufferBytes = 524288;

  NLogFileA() = default;
  virtual ~NLogFileA();
  NLogFileA(const NLogFileA&) = delete;
  NLogFileA& operator=(const NLogFileA&) = delete;

  // Opens the file for appending (its folder is created when missing);
  // false when already open or when it cannot be opened.
  bool Open(std::string_view path, bool buffered);
  bool IsOpen() const { return file_.IsOpen(); }
  bool Write(std::string_view text);
  void WriteStamped(std::string_view text);
  void Flush();
  void Close();

 private:
  bool WriteDirect(std::string_view text);

  bool buffered_ = false;
  std::string buffer_;
  platform::File file_;
};
