#pragma once
// The fixed-format skinning routines behind the skinning kernels and the
// per-vertex skinning query. A routine is chosen once by the skinning
// selector word (NiSkinningSelector); inside it every element step is a
// constant and no format is tested per vertex.
#include <cstdint>
#include <cstring>

#include "engine/floodgate/NiFloodgateBlock.h"
#include "engine/mesh/NiFloat16.h"
#include "engine/mesh/NiMatrix3x4.h"

namespace NiSkinningRoutines {

// The formats a selector word stands for.
struct Layout {
  std::uint32_t m_uiWeightStep;  // 12 (F_FLOAT32_3), 16 (F_FLOAT32_4), 8 (F_FLOAT16_4)
  bool m_bWeights16;
  std::uint32_t m_uiIndexStep;  // 4 (four bytes) or 8 (four 16-bit values)
  std::uint32_t m_uiPositionStep;
  bool m_bPositions16;
  std::uint32_t m_uiNormalStep;
  bool m_bNormals16;
};

constexpr Layout Decode(std::uint32_t word) {
  Layout layout{};
  const bool weights32 = (word & 0x20u) != 0;
  const bool threeWeights = (word & 0x1u) != 0;
  layout.m_bWeights16 = !weights32;
  layout.m_uiWeightStep = weights32 ? (threeWeights ? 12u : 16u) : 8u;
  layout.m_uiIndexStep = (word & 0x4u) != 0 ? 4u : 8u;
  layout.m_bPositions16 = (word & 0x80u) != 0;
  layout.m_uiPositionStep = layout.m_bPositions16 ? 8u : 12u;
  layout.m_bNormals16 = (word & 0x400u) != 0;
  layout.m_uiNormalStep = layout.m_bNormals16 ? 8u : 12u;
  return layout;
}

// Selector words of the kernels: weight and index parts with each of two
// position and normal parts.
constexpr std::uint32_t kWordsP[12] = {0x896, 0x89A, 0x8A5, 0x8A6, 0x8A9, 0x8AA,
                                       0x916, 0x91A, 0x925, 0x926, 0x929, 0x92A};
constexpr std::uint32_t kWords16[12] = {0x496, 0x49A, 0x4A5, 0x4A6, 0x4A9, 0x4AA,
                                        0x896, 0x89A, 0x8A5, 0x8A6, 0x8A9, 0x8AA};
constexpr std::uint32_t kWords32[12] = {0x516, 0x51A, 0x525, 0x526, 0x529, 0x52A,
                                        0x916, 0x91A, 0x925, 0x926, 0x929, 0x92A};

template <bool Half>
inline float ReadComponent(const std::uint8_t* p, std::uint32_t i) {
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
inline NiPoint3 ReadPoint(const std::uint8_t* p) {
  return NiPoint3(ReadComponent<Half>(p, 0), ReadComponent<Half>(p, 1), ReadComponent<Half>(p, 2));
}

// Writes three components; a fourth 16-bit component keeps its value.
template <bool Half>
inline void WritePoint(std::uint8_t* p, const NiPoint3& v) {
  if constexpr (Half) {
    const std::uint16_t h[3] = {NiFloat16::FromFloat(v.x), NiFloat16::FromFloat(v.y),
                                NiFloat16::FromFloat(v.z)};
    std::memcpy(p, h, 6);
  } else {
    const float f[3] = {v.x, v.y, v.z};
    std::memcpy(p, f, 12);
  }
}

template <std::uint32_t IndexStep>
inline void ReadIndices(const std::uint8_t* p, std::uint32_t (&out)[4]) {
  if constexpr (IndexStep == 4) {
    for (int j = 0; j < 4; ++j) out[j] = p[j];
  } else {
    for (int j = 0; j < 4; ++j) {
      std::uint16_t v;
      std::memcpy(&v, p + 2 * j, 2);
      out[j] = v;
    }
  }
}

// The blended matrix w0 B[i0] + w1 B[i1] + w2 B[i2] + w3 B[i3] with
// w3 = 1 - w0 - w1 - w2, summed in that order.
template <std::uint32_t Word>
inline void Blend(NiMatrix3x4& out, const std::uint8_t* weights, const std::uint8_t* indices,
                  const NiMatrix3x4* bones) {
  constexpr Layout kLayout = Decode(Word);
  const float w0 = ReadComponent<kLayout.m_bWeights16>(weights, 0);
  const float w1 = ReadComponent<kLayout.m_bWeights16>(weights, 1);
  const float w2 = ReadComponent<kLayout.m_bWeights16>(weights, 2);
  const float w3 = ((1.0f - w0) - w1) - w2;
  std::uint32_t index[4];
  ReadIndices<kLayout.m_uiIndexStep>(indices, index);
  NiMatrix3x4 part;
  bones[index[0]].Scaled(out, w0);
  bones[index[1]].Scaled(part, w1);
  out.Add(part);
  bones[index[2]].Scaled(part, w2);
  out.Add(part);
  bones[index[3]].Scaled(part, w3);
  out.Add(part);
}

// The elements the block may touch in every partitioned range.
inline std::uint32_t BlockCount(const NiFloodgateBlock& block, std::uint32_t firstPartitioned) {
  std::uint32_t count = block.GetCount();
  for (std::uint32_t i = firstPartitioned; i < block.GetInputCount(); ++i) {
    const NiFloodgateRange* range = block.GetInput(i);
    if (range->GetFirst<std::uint8_t>() == nullptr) return 0;
    if (range->m_uiCount < count) count = range->m_uiCount;
  }
  for (std::uint32_t i = 0; i < block.GetOutputCount(); ++i) {
    const NiFloodgateRange* range = block.GetOutput(i);
    if (range->GetFirst<std::uint8_t>() == nullptr) return 0;
    if (range->m_uiCount < count) count = range->m_uiCount;
  }
  return count;
}

// One block: inputs selector, bone matrices, weights, indices, bind-pose
// positions (then bind-pose normals, binormals, tangents); outputs
// positions (then normals, binormals, tangents). Frames is 0 (positions),
// 1 (and normals) or 3 (and binormals and tangents).
template <std::uint32_t Word, int Frames>
void Run(const NiFloodgateBlock& block) {
  constexpr Layout kLayout = Decode(Word);
  const std::uint32_t needed = 5u + static_cast<std::uint32_t>(Frames);
  if (block.GetInputCount() < needed || block.GetOutputCount() < 1u + static_cast<std::uint32_t>(Frames))
    return;
  const auto* bones = block.GetInputFirst<const NiMatrix3x4>(1);
  if (bones == nullptr) return;
  const std::uint32_t count = BlockCount(block, 2);
  const std::uint8_t* weights = block.GetInputFirst<const std::uint8_t>(2);
  const std::uint8_t* indices = block.GetInputFirst<const std::uint8_t>(3);
  const std::uint8_t* positionsIn = block.GetInputFirst<const std::uint8_t>(4);
  std::uint8_t* positionsOut = block.GetOutputFirst<std::uint8_t>(0);
  const std::uint8_t* framesIn[3] = {nullptr, nullptr, nullptr};
  std::uint8_t* framesOut[3] = {nullptr, nullptr, nullptr};
  for (int f = 0; f < Frames; ++f) {
    framesIn[f] = block.GetInputFirst<const std::uint8_t>(5 + static_cast<std::uint32_t>(f));
    framesOut[f] = block.GetOutputFirst<std::uint8_t>(1 + static_cast<std::uint32_t>(f));
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    NiMatrix3x4 m;
    Blend<Word>(m, weights + i * kLayout.m_uiWeightStep, indices + i * kLayout.m_uiIndexStep, bones);
    NiPoint3 p;
    m.TransformPoint(p, ReadPoint<kLayout.m_bPositions16>(positionsIn + i * kLayout.m_uiPositionStep));
    WritePoint<kLayout.m_bPositions16>(positionsOut + i * kLayout.m_uiPositionStep, p);
    for (int f = 0; f < Frames; ++f) {
      NiPoint3 v;
      m.TransformVector(v, ReadPoint<kLayout.m_bNormals16>(framesIn[f] + i * kLayout.m_uiNormalStep));
      v.Unitize();
      WritePoint<kLayout.m_bNormals16>(framesOut[f] + i * kLayout.m_uiNormalStep, v);
    }
  }
}

// Runs the routine of the word when it is one of `Words`; false otherwise
// (nothing written).
template <int Frames, std::uint32_t... Words>
bool Dispatch(std::uint32_t word, const NiFloodgateBlock& block) {
  return ((word == Words && (Run<Words, Frames>(block), true)) || ...);
}

// The selector word at the start of input 0; 0 without one.
inline std::uint32_t ReadWord(const NiFloodgateBlock& block) {
  const auto* word = block.GetInputFirst<const std::uint32_t>(0);
  return word != nullptr ? *word : 0u;
}

}  // namespace NiSkinningRoutines
