#pragma once
// Builds .ndt table bytes (UTF-16LE with a byte-order mark) from rows of
// cells for the table readers under test.
#include <cstdint>
#include <string>
#include <vector>

inline std::vector<std::uint8_t> MakeNdt(const std::vector<std::u16string>& lines) {
  std::u16string text = u"\uFEFF<data>\r\n";
  for (const auto& line : lines) text += line + u"\r\n";
  text += u"<end>\r\n";
  std::vector<std::uint8_t> bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  return bytes;
}
