#pragma once
// A colour of three floats r, g, b. Streamed as three 32-bit floats.
class NiValueStream;

class NiColor {
 public:
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;

  constexpr NiColor() = default;
  constexpr NiColor(float red, float green, float blue) : r(red), g(green), b(blue) {}

  bool operator==(const NiColor& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const NiColor& o) const { return !(*this == o); }

  void LoadBinary(NiValueStream& stream);
  void SaveBinary(NiValueStream& stream) const;
  // "label = (r,g,b)" with three decimals, a new raw block (NiRawFree).
  char* GetViewerString(const char* label) const;

  static const NiColor WHITE;
  static const NiColor BLACK;
};
