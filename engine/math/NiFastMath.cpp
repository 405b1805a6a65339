#include "engine/math/NiFastMath.h"

#include <cmath>

float NiFastAtan2(float y, float x) {
  constexpr float kPi = 3.1415927f;
  constexpr float kHalfPi = 1.5707964f;
  if (x == 0.0f && y == 0.0f) return 0.0f;
  float f;
  float offset = 0.0f;
  if (std::fabs(x) < std::fabs(y)) {
    f = x / y;
    if (f == 0.0f) return y > 0.0f ? kHalfPi : -kHalfPi;
    offset = f > 0.0f ? kHalfPi : -kHalfPi;
  } else {
    f = y / x;
    if (f == 0.0f) return x > 0.0f ? 0.0f : kPi;
  }
  const float g = f * f;
  float a = f * (g * ((((0.02083509974181652f * g - 0.08513300120830536f) * g + 0.18014100193977356f) * g) -
                      0.3302994966506958f) +
                 0.9998660087585449f);
  if (offset != 0.0f) a = offset - a;
  if (y < 0.0f && x < 0.0f) {
    a -= kPi;
  } else if (y > 0.0f && x < 0.0f) {
    a += kPi;
  }
  return a;
}

void NiExpandShorts(const std::int16_t* values, float offset, float range, float* out, std::uint32_t count) {
  auto expand = [offset, range](std::int16_t value) {
    return offset + range * (static_cast<float>(value) / 32767.0f);
  };
  std::uint32_t i = 0;
  for (; i + 4 <= count; i += 4) {
    out[i] = expand(values[i]);
    out[i + 1] = expand(values[i + 1]);
    out[i + 2] = expand(values[i + 2]);
    out[i + 3] = expand(values[i + 3]);
  }
  for (; i < count; ++i) out[i] = expand(values[i]);
}
