#pragma once
// Reads a text file line by line the way a C text stream with a 1024-byte
// line buffer does: each read returns at most 1023 characters and stops after
// a line feed, which it keeps; CR LF is read as LF.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

class TextFileReader {
 public:
  static constexpr std::size_t kMaxRead = 1023;

  bool Open(std::string_view path);
  // The next piece of text, or false at the end of the file (or on an error).
  bool ReadLine(std::string& line);

 private:
  bool Fill();

  platform::File file_;
  char buffer_[4096];
  std::size_t position_ = 0;
  std::size_t length_ = 0;
  bool ended_ = false;
};
