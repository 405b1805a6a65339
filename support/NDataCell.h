#pragma once
// Conversion of one table cell into a bound column, for 8-bit and UTF-16
// text. Cells are given as [begin, end) ranges and need no terminator.
// Numbers follow the C conversion rules (leading white space, an optional
// sign, digits up to the first other character; no digits gives 0); values
// outside the type's range are clamped, as the C library does.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "platform/Text.h"
#include "support/NDataColumn.h"

namespace ndatacell {

template <typename C>
inline bool IsSpace(C c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

template <typename C>
inline const C* SkipSpace(const C* p, const C* end) {
  while (p < end && IsSpace(*p)) ++p;
  return p;
}

// Decimal magnitude with a sign; `limit` is the largest magnitude of the
// positive range (the negative range allows one more).
template <typename C>
inline std::int64_t ParseDecimal(const C* p, const C* end, std::uint64_t limitPositive) {
  p = SkipSpace(p, end);
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  const std::uint64_t limit = negative ? limitPositive + 1 : limitPositive;
  std::uint64_t value = 0;
  bool overflow = false;
  for (; p < end; ++p) {
    const auto d = static_cast<std::uint32_t>(*p) - '0';
    if (d > 9) break;
    if (!overflow) {
      if (value > (limit - d) / 10) {
        overflow = true;
        value = limit;
      } else {
        value = value * 10 + d;
      }
    }
  }
  if (negative) return value == 0 ? 0 : -static_cast<std::int64_t>(value - 1) - 1;
  return static_cast<std::int64_t>(value);
}

template <typename C>
inline std::int32_t ParseInt32(const C* p, const C* end) {
  return static_cast<std::int32_t>(ParseDecimal(p, end, 0x7FFFFFFFull));
}

template <typename C>
inline std::int64_t ParseInt64(const C* p, const C* end) {
  return ParseDecimal(p, end, 0x7FFFFFFFFFFFFFFFull);
}

// Base 16 in the manner of strtoul: optional sign, optional "0x".
template <typename C>
inline std::uint32_t ParseHex32(const C* p, const C* end) {
  p = SkipSpace(p, end);
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  if (end - p >= 3 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    const C c = p[2];
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) p += 2;
  }
  std::uint64_t value = 0;
  bool overflow = false;
  for (; p < end; ++p) {
    const C c = *p;
    std::uint32_t d;
    if (c >= '0' && c <= '9') {
      d = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      d = static_cast<std::uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      d = static_cast<std::uint32_t>(c - 'A' + 10);
    } else {
      break;
    }
    value = value * 16 + d;
    if (value > 0xFFFFFFFFull) overflow = true, value = 0xFFFFFFFFull;
  }
  if (overflow) return 0xFFFFFFFFu;
  const auto v = static_cast<std::uint32_t>(value);
  return negative ? 0u - v : v;
}

// Floating-point text: the characters that can belong to a number are
// narrowed into a small buffer and converted without regard to the locale.
template <typename C>
inline double ParseDouble(const C* p, const C* end) {
  p = SkipSpace(p, end);
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  char local[128];
  std::string spill;
  char* text = local;
  std::size_t n = 0;
  const C* q = p;
  while (q < end) {
    const auto c = static_cast<std::uint32_t>(*q);
    const bool numberChar = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            c == '.' || c == '+' || c == '-';
    if (!numberChar) break;
    ++q;
  }
  n = static_cast<std::size_t>(q - p);
  if (n == 0) return 0.0;
  if (n > sizeof(local)) {
    spill.resize(n);
    text = spill.data();
  }
  for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<char>(p[i]);
  const char* first = text;
  const char* last = text + n;
  std::chars_format format = std::chars_format::general;
  if (n >= 3 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
    first += 2;
    format = std::chars_format::hex;
  }
  double value = 0.0;
  const auto result = std::from_chars(first, last, value, format);
  if (result.ec == std::errc::result_out_of_range) {
    // The C conversion gives a huge value for overflow and 0 for underflow.
    std::string copy(text, n);
    value = std::strtod(copy.c_str(), nullptr);
  } else if (result.ec != std::errc()) {
    value = 0.0;  // hexadecimal prefix without digits: the "0" before it
  }
  return negative ? -value : value;
}

inline float NarrowToFloat(double d) {
  if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
    return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  }
  return static_cast<float>(d);
}

// UTF-16 cell into an 8-bit text column of `size` bytes, converted to the
// system code page. ASCII text (the common case) is copied without any
// allocation; other text goes through the platform conversion. Text that
// does not fit is cut to size - 1 bytes.
inline void WideToString(const char16_t* p, const char16_t* end, void* buffer, std::int32_t size) {
  if (size <= 0) return;
  auto* out = static_cast<char*>(buffer);
  const std::size_t room = static_cast<std::size_t>(size) - 1;
  std::size_t n = static_cast<std::size_t>(end - p);
  bool ascii = true;
  for (const char16_t* q = p; q < end; ++q) {
    if (*q >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (ascii) {
    if (n > room) n = room;
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<char>(p[i]);
    out[n] = '\0';
    return;
  }
  const std::string converted = platform::Utf16ToAnsi(std::u16string_view(p, n));
  n = converted.size() < room ? converted.size() : room;
  std::memcpy(out, converted.data(), n);
  out[n] = '\0';
}

// UTF-16 cell into a wide text column of `size` bytes: at most size/2 - 1
// characters and a terminator; nothing for a size below 2.
inline void WideToWString(const char16_t* p, const char16_t* end, void* buffer, std::int32_t size) {
  if (size < 2) return;
  const std::size_t room = static_cast<std::size_t>(size) / 2 - 1;
  std::size_t n = static_cast<std::size_t>(end - p);
  if (n > room) n = room;
  auto* out = static_cast<unsigned char*>(buffer);
  std::memcpy(out, p, n * sizeof(char16_t));
  const char16_t zero = 0;
  std::memcpy(out + n * sizeof(char16_t), &zero, sizeof(zero));
}

// 8-bit cell into an 8-bit text column: copied, cut to size - 1 bytes.
inline void NarrowToString(const char* p, const char* end, void* buffer, std::int32_t size) {
  if (size <= 0) return;
  const std::size_t room = static_cast<std::size_t>(size) - 1;
  std::size_t n = static_cast<std::size_t>(end - p);
  if (n > room) n = room;
  auto* out = static_cast<char*>(buffer);
  std::memcpy(out, p, n);
  out[n] = '\0';
}

// 8-bit cell (system code page) into a wide text column.
inline void NarrowToWString(const char* p, const char* end, void* buffer, std::int32_t size) {
  if (size < 2) return;
  const std::u16string converted =
      platform::AnsiToUtf16(std::string_view(p, static_cast<std::size_t>(end - p)));
  WideToWString(converted.data(), converted.data() + converted.size(), buffer, size);
}

template <typename T>
inline void Store(void* buffer, T value) {
  std::memcpy(buffer, &value, sizeof(T));
}

// Converts one cell into a column. Unknown types write nothing.
template <typename C>
inline void Convert(std::int32_t type, const C* p, const C* end, void* buffer, std::int32_t size) {
  if (buffer == nullptr) return;
  switch (type) {
    case NDataColumn::kInt32:
      Store(buffer, ParseInt32(p, end));
      break;
    case NDataColumn::kInt64:
      Store(buffer, ParseInt64(p, end));
      break;
    case NDataColumn::kFloat:
      Store(buffer, NarrowToFloat(ParseDouble(p, end)));
      break;
    case NDataColumn::kDouble:
      Store(buffer, ParseDouble(p, end));
      break;
    case NDataColumn::kString:
      if constexpr (sizeof(C) == 2) {
        WideToString(p, end, buffer, size);
      } else {
        NarrowToString(p, end, buffer, size);
      }
      break;
    case NDataColumn::kWString:
      if constexpr (sizeof(C) == 2) {
        WideToWString(p, end, buffer, size);
      } else {
        NarrowToWString(p, end, buffer, size);
      }
      break;
    case NDataColumn::kHex32:
      Store(buffer, ParseHex32(p, end));
      break;
    default:
      break;
  }
}

// Clears a column for an empty cell by its type's width. A text column
// smaller than that width is left alone rather than written past its end.
inline void Clear(std::int32_t type, void* buffer, std::int32_t size) {
  const int width = NDataColumnClearSize(type);
  if (width == 0 || buffer == nullptr) return;
  if ((type == NDataColumn::kString || type == NDataColumn::kWString) && size < width) return;
  std::memset(buffer, 0, static_cast<std::size_t>(width));
}

}  // namespace ndatacell
