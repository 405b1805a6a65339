#include "engine/mesh/NiMorphingKernel.h"

#include <cmath>
#include <cstring>

#include "engine/floodgate/NiFloodgateBlock.h"
#include "engine/math/NiPoint3.h"
#include "engine/mesh/NiFloat16.h"

namespace {

constexpr float kMinWeight = 0.001f;

struct Target {
  const std::uint8_t* m_pucData;
  std::uint32_t m_uiStride;
  float m_fWeight;
};

template <bool Half>
inline float Read(const std::uint8_t* p, std::uint32_t i) {
  if constexpr (Half) {
    std::uint16_t h;
    std::memcpy(&h, p + 2 * i, 2);
    return NiFloat16::ToFloat(h);
  } else {
    float f;
    std::memcpy(&f, p + 4 * i, 4);
    return f;
  }
}

template <bool Half>
inline void Write(std::uint8_t* p, const float (&v)[3]) {
  if constexpr (Half) {
    const std::uint16_t h[3] = {NiMorphingKernel::EncodeHalf(v[0]), NiMorphingKernel::EncodeHalf(v[1]),
                                NiMorphingKernel::EncodeHalf(v[2])};
    std::memcpy(p, h, 6);
  } else {
    std::memcpy(p, v, 12);
  }
}

template <bool HalfTargets, bool HalfOutput>
void Blend(Target* targets, std::uint32_t active, std::uint8_t* out, std::uint32_t outStride,
           std::uint32_t count) {
  for (std::uint32_t k = 0; k < count; ++k) {
    float sum[3] = {0.0f, 0.0f, 0.0f};
    for (std::uint32_t t = 0; t < active; ++t) {
      const std::uint8_t* p = targets[t].m_pucData;
      const float w = targets[t].m_fWeight;
      sum[0] = sum[0] + w * Read<HalfTargets>(p, 0);
      sum[1] = sum[1] + w * Read<HalfTargets>(p, 1);
      sum[2] = sum[2] + w * Read<HalfTargets>(p, 2);
      targets[t].m_pucData = p + targets[t].m_uiStride;
    }
    Write<HalfOutput>(out + static_cast<std::size_t>(k) * outStride, sum);
  }
}

// The exact pass over 16-bit results: decoded, made unit length, encoded.
void RenormaliseHalves(std::uint8_t* out, std::uint32_t stride, std::uint32_t count) {
  for (std::uint32_t k = 0; k < count; ++k) {
    std::uint8_t* p = out + static_cast<std::size_t>(k) * stride;
    float v[3] = {Read<true>(p, 0), Read<true>(p, 1), Read<true>(p, 2)};
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (float& c : v) c = length > 1e-6f ? c / length : 0.0f;
    Write<true>(p, v);
  }
}

}  // namespace

std::uint16_t NiMorphingKernel::EncodeHalf(float value) {
  if (!(value >= 6.103515625e-05f || value <= -6.103515625e-05f)) return 0;
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof(bits));
  const std::uint32_t sign = (bits >> 16) & 0x8000u;
  const std::uint32_t exponent = (bits >> 23) & 0xFFu;
  if (exponent >= 112 + 31) return static_cast<std::uint16_t>(sign | 0x7BFFu);
  return static_cast<std::uint16_t>(sign | (exponent - 112) << 10 | ((bits >> 13) & 0x3FFu));
}

void NiMorphingKernel::Execute(NiFloodgateBlock& block) {
  const std::uint32_t inputs = block.GetInputCount();
  if (inputs < 2 || block.GetOutputCount() < 1) return;
  const std::uint32_t n = inputs - 2;
  if (n > kMaxTargets) return;
  const auto* codeWord = block.GetInputFirst<const std::uint32_t>(inputs - 1);
  const auto* weights = block.GetInputFirst<const float>(n);
  const NiFloodgateRange* output = block.GetOutput(0);
  if (codeWord == nullptr || output == nullptr || output->GetFirst<std::uint8_t>() == nullptr) return;
  const std::uint32_t code = *codeWord;
  if (code != 5 && code != 6 && code != 9 && code != 10 && code != 21 && code != 22 && code != 25 &&
      code != 26) {
    return;
  }
  if (n > 0 && (weights == nullptr ||
                block.GetInput(n)->m_uiCount * block.GetInput(n)->m_uiElementSize < n * sizeof(float))) {
    return;
  }
  std::uint32_t count = block.GetCount();
  if (output->m_uiCount < count) count = output->m_uiCount;
  Target targets[kMaxTargets];
  std::uint32_t active = 0;
  for (std::uint32_t t = 0; t < n; ++t) {
    const NiFloodgateRange* range = block.GetInput(t);
    const auto* data = range->GetFirst<const std::uint8_t>();
    if (data == nullptr) return;
    if (range->m_uiCount < count) count = range->m_uiCount;
    float w;
    std::memcpy(&w, weights + t, sizeof(w));
    if (w >= kMinWeight || w <= -kMinWeight) targets[active++] = {data, range->m_uiElementSize, w};
  }
  std::uint8_t* out = output->GetFirst<std::uint8_t>();
  const std::uint32_t outStride = output->m_uiElementSize;
  const bool halfOutput = (code & 0x3) == 1;
  const bool halfTargets = (code & 0xC) == 4;
  if (halfTargets) {
    if (halfOutput) {
      Blend<true, true>(targets, active, out, outStride, count);
    } else {
      Blend<true, false>(targets, active, out, outStride, count);
    }
  } else if (halfOutput) {
    Blend<false, true>(targets, active, out, outStride, count);
  } else {
    Blend<false, false>(targets, active, out, outStride, count);
  }
  if ((code & 0x10) == 0 || count == 0) return;
  if (halfOutput) {
    RenormaliseHalves(out, outStride, count);
  } else {
    NiPoint3::UnitizeVectors(out, count, outStride);
  }
}
