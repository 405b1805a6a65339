#pragma once
// A two-float point (x, y): texture coordinates, map-transform values and
// screen positions. Streamed as two 32-bit floats, x then y.
class NiValueStream;

class NiPoint2 {
 public:
  float x = 0.0f;
  float y = 0.0f;

  constexpr NiPoint2() = default;
  constexpr NiPoint2(float fx, float fy) : x(fx), y(fy) {}

  bool operator==(const NiPoint2& other) const { return x == other.x && y == other.y; }
  bool operator!=(const NiPoint2& other) const { return !(*this == other); }
  NiPoint2 operator+(const NiPoint2& other) const { return {x + other.x, y + other.y}; }
  NiPoint2 operator-(const NiPoint2& other) const { return {x - other.x, y - other.y}; }
  NiPoint2 operator*(float scale) const { return {x * scale, y * scale}; }

  void LoadBinary(NiValueStream& stream);
  void SaveBinary(NiValueStream& stream) const;
};
