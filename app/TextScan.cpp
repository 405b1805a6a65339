#include "app/TextScan.h"

#include <cstdint>

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

int ScanDecimals(const char* text, std::size_t length, int* values, int count) {
  if (text == nullptr || values == nullptr) return 0;
  std::size_t pos = 0;
  int read = 0;
  while (read < count) {
    while (pos < length && IsBlank(text[pos])) ++pos;
    std::size_t at = pos;
    bool negative = false;
    if (at < length && (text[at] == '+' || text[at] == '-')) {
      negative = text[at] == '-';
      ++at;
    }
    if (at >= length || text[at] < '0' || text[at] > '9') break;
    std::int64_t value = 0;
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;  // held below 2^31 + 1
    while (at < length && text[at] >= '0' && text[at] <= '9') {
      if (value <= kLimit) value = value * 10 + (text[at] - '0');
      ++at;
    }
    if (value > kLimit) value = kLimit;
    if (negative) value = -value;
    if (value > INT32_MAX) value = INT32_MAX;
    if (value < INT32_MIN) value = INT32_MIN;
    values[read++] = static_cast<int>(value);
    pos = at;
  }
  return read;
}
