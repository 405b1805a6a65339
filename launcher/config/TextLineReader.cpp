#include "launcher/config/TextLineReader.h"

#include <cstring>

bool TextLineReader::Next(std::string_view& line) {
  if (pos_ >= size_) return false;
  const auto* begin = reinterpret_cast<const char*>(data_) + pos_;
  const std::size_t rest = size_ - pos_;
  const void* lf = std::memchr(begin, '\n', rest);
  std::size_t length = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : rest;
  pos_ += lf ? length + 1 : length;
  if (lf && length > 0 && begin[length - 1] == '\r') --length;
  const void* zero = std::memchr(begin, '\0', length);
  if (zero) length = static_cast<std::size_t>(static_cast<const char*>(zero) - begin);
  if (length > maxLength_) length = maxLength_;
  line = std::string_view(begin, length);
  return true;
}
