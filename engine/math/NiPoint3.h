#pragma once
// A three-float point or vector (x, y, z). Streamed as three 32-bit floats.
#include <cmath>
#include <cstdint>

class NiValueStream;

class NiPoint3 {
 public:
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr NiPoint3() = default;
  constexpr NiPoint3(float fx, float fy, float fz) : x(fx), y(fy), z(fz) {}

  float& operator[](int i) { return (&x)[i]; }
  const float& operator[](int i) const { return (&x)[i]; }

  bool operator==(const NiPoint3& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const NiPoint3& o) const { return !(*this == o); }
  NiPoint3 operator+(const NiPoint3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  NiPoint3 operator-(const NiPoint3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  NiPoint3 operator-() const { return {-x, -y, -z}; }
  NiPoint3 operator*(float s) const { return {x * s, y * s, z * s}; }
  NiPoint3 operator/(float s) const { return {x / s, y / s, z / s}; }
  friend NiPoint3 operator*(float s, const NiPoint3& p) { return p * s; }
  NiPoint3& operator+=(const NiPoint3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  NiPoint3& operator-=(const NiPoint3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  NiPoint3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  // Dot product.
  float operator*(const NiPoint3& o) const { return x * o.x + y * o.y + z * o.z; }

  float Dot(const NiPoint3& o) const { return *this * o; }
  NiPoint3 Cross(const NiPoint3& o) const {
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
  }
  float SqrLength() const { return x * x + y * y + z * z; }
  float Length() const { return std::sqrt(SqrLength()); }
  // Scales to unit length and returns the old length; a vector of length at
  // most 1e-6 becomes zero.
  float Unitize();
  // The unit cross product; the zero vector when the product's length is at
  // most 1e-6.
  NiPoint3 UnitCross(const NiPoint3& o) const;

  void LoadBinary(NiValueStream& stream);
  void SaveBinary(NiValueStream& stream) const;
  // "label = (x,y,z)" as a new raw block (NiRawFree).
  char* GetViewerString(const char* label) const;

  // Normalises `count` points spaced `stride` bytes apart with the table
  // square root; a zero point stays zero.
  static void UnitizeVectors(void* points, std::uint32_t count, std::uint32_t stride);
  // The table-driven square root used by UnitizeVectors (positive values).
  static float FastSqrt(float value);

  static const NiPoint3 ZERO;
  static const NiPoint3 UNIT_X;
  static const NiPoint3 UNIT_Y;
  static const NiPoint3 UNIT_Z;
};
