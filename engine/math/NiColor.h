#pragma once
// A colour of three floats r, g, b. Streamed as three 32-bit floats.
class NiObjectStream;

class NiColor {
 public:
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;

  constexpr NiColor() = default;
  constexpr NiColor(float red, float green, float blue) : r(red), g(green), b(blue) {}

  bool operator==(const NiColor& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const NiColor& o) const { return !(*this == o); }

  void LoadBinary(NiObjectStream& stream);
  void SaveBinary(NiObjectStream& stream) const;
  // "label = (r,g,b)" with three decimals, a new raw block (NiRawFree).
  char* GetViewerString(const char* label) const;

  static const NiColor WHITE;
  static const NiColor BLACK;
};
