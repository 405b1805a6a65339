#pragma once
// Lines of an 8-bit text file held in memory, read the way the C library
// reads a file opened as text: LF ends a line and a CR right before it is
// dropped. A line is also cut at a NUL byte. Each line keeps at most
// `maxLength` bytes; the rest of a longer line is passed over, so it never
// turns up as a line of its own.
#include <cstddef>
#include <cstdint>
#include <string_view>

class TextLineReader {
 public:
  TextLineReader(const std::uint8_t* data, std::size_t size, std::size_t maxLength)
      : data_(data), size_(data ? size : 0), maxLength_(maxLength) {}

  // The next line without its line end; false at the end of the text.
  bool Next(std::string_view& line);

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t maxLength_;
  std::size_t pos_ = 0;
};
