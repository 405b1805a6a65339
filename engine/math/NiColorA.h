#pragma once
// A colour with alpha: four floats r, g, b, a. Streamed as four 32-bit
// floats.
class NiValueStream;

class NiColorA {
 public:
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr NiColorA() = default;
  constexpr NiColorA(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}

  bool operator==(const NiColorA& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const NiColorA& o) const { return !(*this == o); }

  void LoadBinary(NiValueStream& stream);
  void SaveBinary(NiValueStream& stream) const;
  // "label = (r,g,b,a)" with three decimals, a new raw block (NiRawFree).
  char* GetViewerString(const char* label) const;

  static const NiColorA WHITE;
  static const NiColorA BLACK;
};
