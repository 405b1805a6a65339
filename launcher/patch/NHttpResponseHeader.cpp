#include "launcher/patch/NHttpResponseHeader.h"

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

NHttpResponseHeader::Result NHttpResponseHeader::Parse(const std::uint8_t* data, std::size_t size) {
  status_ = 0;
  hasLength_ = false;
  length_ = 0;
  hasTransferEncoding_ = false;
  headerLength_ = 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Find the end of the header: an empty line (CR LF or a bare LF).
  std::size_t lineStart = 0;
  bool first = true;
  while (true) {
    const std::size_t lf = text.find('\n', lineStart);
    if (lf == std::string_view::npos) {
      return size > kMaxHeaderBytes ? Result::kMalformed : Result::kNeedMore;
    }
    if (lf + 1 > kMaxHeaderBytes) return Result::kMalformed;
    std::string_view line = text.substr(lineStart, lf - lineStart);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lineStart = lf + 1;
    if (first) {
      if (!ParseStatusLine(line)) return Result::kMalformed;
      first = false;
      continue;
    }
    if (line.empty()) {
      headerLength_ = lineStart;
      return Result::kComplete;
    }
    if (!ParseField(line)) return Result::kMalformed;
  }
}

bool NHttpResponseHeader::ParseStatusLine(std::string_view line) {
  // "HTTP/1.x SSS reason"
  if (line.size() < 12 || line.substr(0, 7) != "HTTP/1.") return false;
  if (line[7] < '0' || line[7] > '9' || line[8] != ' ') return false;
  int code = 0;
  for (int i = 9; i < 12; ++i) {
    if (line[i] < '0' || line[i] > '9') return false;
    code = code * 10 + (line[i] - '0');
  }
  if (line.size() > 12 && line[12] != ' ') return false;
  if (code < 100) return false;
  status_ = code;
  return true;
}

bool NHttpResponseHeader::ParseField(std::string_view line) {
  // Folded continuation lines are obsolete and not accepted.
  if (line.front() == ' ' || line.front() == '\t') return false;
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  const std::string_view name = line.substr(0, colon);
  for (char c : name) {
    if (c == ' ' || c == '\t' || static_cast<unsigned char>(c) < 0x21 ||
        static_cast<unsigned char>(c) > 0x7E) {
      return false;
    }
  }
  const std::string_view value = Trim(line.substr(colon + 1));
  if (EqualsNoCase(name, "Content-Length")) {
    if (value.empty() || value.size() > 10) return false;
    std::uint64_t number = 0;
    for (char c : value) {
      if (c < '0' || c > '9') return false;
      number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (number > 0xFFFFFFFFull) return false;
    // Two different lengths leave the body's end unknown.
    if (hasLength_ && length_ != number) return false;
    hasLength_ = true;
    length_ = static_cast<std::uint32_t>(number);
  } else if (EqualsNoCase(name, "Transfer-Encoding")) {
    hasTransferEncoding_ = true;
  }
  return true;
}
