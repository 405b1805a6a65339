#include "support/FormatText.h"

#include <cstdarg>
#include <cstdio>

namespace {

char* FormatInto(char* buffer, std::size_t size, const char* format, va_list args) {
  if (buffer == nullptr) return nullptr;
  if (format == nullptr || std::vsnprintf(buffer, size, format, args) < 0) buffer[0] = 0;
  return buffer;
}

}  // namespace

char* FormatText260(char* buffer, const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatInto(buffer, 260, format, args);
  va_end(args);
  return buffer;
}

char* FormatText512(char* buffer, const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatInto(buffer, 512, format, args);
  va_end(args);
  return buffer;
}
