#include "ui/toolkit/CDUIBlendColor.h"

#include <array>
#include <cmath>

namespace {
// Each byte value divided by 255, as single precision divides it.
constexpr std::array<float, 256> kUnitOfByte = [] {
  std::array<float, 256> units{};
  for (int b = 0; b < 256; ++b) units[b] = static_cast<float>(b) / 255.0f;
  return units;
}();

void Unpack(std::uint32_t argb, float out[4]) {
  out[0] = kUnitOfByte[(argb >> 16) & 0xFF];
  out[1] = kUnitOfByte[(argb >> 8) & 0xFF];
  out[2] = kUnitOfByte[argb & 0xFF];
  out[3] = kUnitOfByte[(argb >> 24) & 0xFF];
}

std::uint32_t ToByte(float v) {
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<std::uint32_t>(v * 255.0f + 0.5f);
}
}  // namespace

void CDUIBlendColor::Init(std::uint32_t defaultColor, std::uint32_t disabledColor,
                          std::uint32_t hiddenColor) {
  for (std::uint32_t& c : m_States) c = defaultColor;
  m_States[kDUIStateDisabled] = disabledColor;
  m_States[kDUIStateHidden] = hiddenColor;
  SetCurrent(hiddenColor);
}

void CDUIBlendColor::Blend(int state, float elapsedSeconds, float rate) {
  if (state < 0 || state >= kDUIStateCount) return;
  float target[4];
  Unpack(m_States[state], target);
  const float step = 1.0f - std::pow(rate, 30.0f * elapsedSeconds);
  for (int i = 0; i < 4; ++i) m_Current[i] += (target[i] - m_Current[i]) * step;
}

void CDUIBlendColor::SetCurrent(std::uint32_t argb) { Unpack(argb, m_Current); }

std::uint32_t CDUIBlendColor::CurrentArgb() const {
  return (ToByte(m_Current[3]) << 24) | (ToByte(m_Current[0]) << 16) | (ToByte(m_Current[1]) << 8) |
         ToByte(m_Current[2]);
}
