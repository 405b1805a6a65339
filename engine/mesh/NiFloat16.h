#pragma once
// Half-precision values of FLOAT16 components. From a float: a magnitude
// below 2^-14 gives 0; otherwise the sign, the biased exponent minus 112
// and the top ten mantissa bits (no rounding, no clamping). To a float: 0
// gives 0.0; any other value v gives the float of bits (sign of v at bit
// 31) + ((v & 0x7FFF) << 13) + 0x38000000, with no special cases.
#include <cstdint>
#include <cstring>

class NiFloat16 {
 public:
  NiFloat16() = default;
  explicit NiFloat16(float value) : m_usBits(FromFloat(value)) {}

  static std::uint16_t FromFloat(float value) {
    if (value > -6.103515625e-05f && value < 6.103515625e-05f) return 0;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    const auto shifted = static_cast<std::uint16_t>(((bits >> 13) + 0x4000u) & 0x7FFFu);
    return static_cast<std::uint16_t>(shifted | ((bits >> 16) & 0x8000u));
  }
  static float ToFloat(std::uint16_t half) {
    if (half == 0) return 0.0f;
    const std::uint32_t bits = (static_cast<std::uint32_t>(half & 0x8000u) << 16) +
                               (static_cast<std::uint32_t>(half & 0x7FFFu) << 13) + 0x38000000u;
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
  }
  // The half becomes the half of (its value + x).
  static std::uint16_t AddFloat(std::uint16_t half, float x) { return FromFloat(ToFloat(half) + x); }

  std::uint16_t GetBits() const { return m_usBits; }
  float ToFloat() const { return ToFloat(m_usBits); }

 private:
  std::uint16_t m_usBits = 0;
};
