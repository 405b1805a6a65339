#include "mailer/TextFileReader.h"

bool TextFileReader::Open(std::string_view path) {
  position_ = length_ = 0;
  ended_ = false;
  return file_.Open(path, platform::OpenMode::Read);
}

bool TextFileReader::Fill() {
  if (position_ < length_) return true;
  if (ended_ || !file_.IsOpen()) return false;
  const std::int64_t got = file_.Read(buffer_, sizeof(buffer_));
  if (got <= 0) {
    ended_ = true;
    return false;
  }
  position_ = 0;
  length_ = static_cast<std::size_t>(got);
  return true;
}

bool TextFileReader::ReadLine(std::string& line) {
  line.clear();
  while (line.size() < kMaxRead && Fill()) {
    const char c = buffer_[position_++];
    if (c == '\r') {
      // CR LF reads as LF; a CR on its own stays.
      if (Fill() && buffer_[position_] == '\n') continue;
      line.push_back(c);
      continue;
    }
    line.push_back(c);
    if (c == '\n') break;
  }
  return !line.empty();
}
