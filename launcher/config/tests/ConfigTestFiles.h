#pragma once
// Small helpers of the configuration tests: a fresh folder per test, files
// written and read as bytes, and UTF-16LE table bytes from text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "platform/tests/TempFolder.h"

namespace configtest {

inline void WriteBytes(const std::string& path, std::string_view bytes) {
  ASSERT_TRUE(platform::WriteWholeFile(path, bytes.data(), bytes.size())) << path;
}

inline std::string ReadBytes(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadWholeFile(path, bytes)) return "<missing>";
  return std::string(bytes.begin(), bytes.end());
}

// UTF-16LE bytes with a byte-order mark.
inline std::string Utf16File(std::u16string_view text) {
  std::string out = "\xFF\xFE";
  for (char16_t c : text) {
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>(c >> 8);
  }
  return out;
}

inline std::u16string Wide(const std::string& utf8) { return platform::Utf8ToUtf16(utf8); }

}  // namespace configtest
