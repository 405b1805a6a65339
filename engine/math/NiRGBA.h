#pragma once
// A colour of four bytes r, g, b, a. Files up to 20.4.0.10 hold it as one
// 32-bit word with the bytes in memory order (swapped as a word in a file
// of the other byte order); later files as four single bytes, which is how
// it is always written.
#include <cstdint>

class NiValueStream;

class NiRGBA {
 public:
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr NiRGBA() = default;
  constexpr NiRGBA(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
      : r(red), g(green), b(blue), a(alpha) {}

  bool operator==(const NiRGBA& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const NiRGBA& o) const { return !(*this == o); }

  void LoadBinary(NiValueStream& stream);
  void SaveBinary(NiValueStream& stream) const;
  // "label = (r, g, b, a)", a new raw block (NiRawFree).
  char* GetViewerString(const char* label) const;
};
