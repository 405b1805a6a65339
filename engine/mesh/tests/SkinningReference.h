#pragma once
// Plain scalar skinning that the kernels are compared with: per vertex the
// formats are decoded at run time, the four weighted bone matrices summed
// in order, and the results written in the bind-pose formats.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/mesh/NiDataStream.h"
#include "engine/mesh/NiFloat16.h"
#include "engine/mesh/NiMatrix3x4.h"

namespace skinref {

// The element formats a selector word describes.
struct Formats {
  std::uint32_t m_uiWeights;
  std::uint32_t m_uiIndices;
  std::uint32_t m_uiPositions;
  std::uint32_t m_uiNormals;
};

inline Formats FormatsOf(std::uint32_t word) {
  Formats f{};
  if ((word & 0x20) == 0) {
    f.m_uiWeights = NiDataStream::F_FLOAT16_4;
  } else {
    f.m_uiWeights = (word & 0x1) != 0 ? NiDataStream::F_FLOAT32_3 : NiDataStream::F_FLOAT32_4;
  }
  f.m_uiIndices = (word & 0x4) != 0 ? NiDataStream::F_UINT8_4 : NiDataStream::F_INT16_4;
  f.m_uiPositions = (word & 0x80) != 0 ? NiDataStream::F_FLOAT16_4 : NiDataStream::F_FLOAT32_3;
  f.m_uiNormals = (word & 0x400) != 0 ? NiDataStream::F_FLOAT16_4 : NiDataStream::F_FLOAT32_3;
  return f;
}

inline std::uint32_t SizeOf(std::uint32_t format) { return NiDataStream::GetFormatSize(format); }

inline float Component(const std::uint8_t* p, std::uint32_t format, std::uint32_t i) {
  if (format == NiDataStream::F_FLOAT16_4) {
    std::uint16_t h;
    std::memcpy(&h, p + 2 * i, 2);
    return NiFloat16::ToFloat(h);
  }
  float v;
  std::memcpy(&v, p + 4 * i, 4);
  return v;
}

inline void Store(std::uint8_t* p, std::uint32_t format, const float (&v)[3]) {
  for (std::uint32_t i = 0; i < 3; ++i) {
    if (format == NiDataStream::F_FLOAT16_4) {
      const std::uint16_t h = NiFloat16::FromFloat(v[i]);
      std::memcpy(p + 2 * i, &h, 2);
    } else {
      std::memcpy(p + 4 * i, &v[i], 4);
    }
  }
}

inline std::uint32_t Index(const std::uint8_t* p, std::uint32_t format, std::uint32_t j) {
  if (format == NiDataStream::F_UINT8_4) return p[j];
  std::uint16_t v;
  std::memcpy(&v, p + 2 * j, 2);
  return v;
}

// The vertex data of one skin, laid out tightly in the given formats.
struct Skin {
  Formats m_kFormats{};
  std::uint32_t m_uiVertices = 0;
  std::uint32_t m_uiFrames = 0;  // 0, 1 (normals) or 3 (normals, binormals, tangents)
  std::vector<NiMatrix3x4> m_kBones;
  std::vector<std::uint8_t> m_kWeights, m_kIndices, m_kPositions;
  std::vector<std::uint8_t> m_akFrames[3];

  // Random weights (three summing below 1, a fourth stored value that
  // must be ignored), indices below the bone count, unit-ish vectors.
  void Fill(std::uint32_t word, std::uint32_t vertices, std::uint32_t frames, std::uint32_t bones,
            std::uint32_t seed) {
    m_kFormats = FormatsOf(word);
    m_uiVertices = vertices;
    m_uiFrames = frames;
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> share(0.0f, 0.33f);
    std::uniform_int_distribution<std::uint32_t> bone(0, bones - 1);
    m_kBones.resize(bones);
    for (NiMatrix3x4& m : m_kBones) {
      for (auto& row : m.m_afRow) {
        for (float& v : row) v = unit(random);
      }
    }
    m_kWeights.assign(static_cast<std::size_t>(vertices) * SizeOf(m_kFormats.m_uiWeights), 0);
    m_kIndices.assign(static_cast<std::size_t>(vertices) * SizeOf(m_kFormats.m_uiIndices), 0);
    m_kPositions.assign(static_cast<std::size_t>(vertices) * SizeOf(m_kFormats.m_uiPositions), 0);
    for (std::uint32_t f = 0; f < frames; ++f) {
      m_akFrames[f].assign(static_cast<std::size_t>(vertices) * SizeOf(m_kFormats.m_uiNormals), 0);
    }
    for (std::uint32_t v = 0; v < vertices; ++v) {
      std::uint8_t* w = m_kWeights.data() + v * SizeOf(m_kFormats.m_uiWeights);
      const float weights[4] = {share(random), share(random), share(random), 7.0f};
      const std::uint32_t count = NiDataStreamFormatInfo::GetComponentCount(m_kFormats.m_uiWeights);
      for (std::uint32_t i = 0; i < count; ++i) {
        if (m_kFormats.m_uiWeights == NiDataStream::F_FLOAT16_4) {
          const std::uint16_t h = NiFloat16::FromFloat(weights[i]);
          std::memcpy(w + 2 * i, &h, 2);
        } else {
          std::memcpy(w + 4 * i, &weights[i], 4);
        }
      }
      std::uint8_t* idx = m_kIndices.data() + v * SizeOf(m_kFormats.m_uiIndices);
      for (std::uint32_t j = 0; j < 4; ++j) {
        const std::uint32_t b = bone(random);
        if (m_kFormats.m_uiIndices == NiDataStream::F_UINT8_4) {
          idx[j] = static_cast<std::uint8_t>(b);
        } else {
          const auto b16 = static_cast<std::uint16_t>(b);
          std::memcpy(idx + 2 * j, &b16, 2);
        }
      }
      const float p[3] = {unit(random) * 10.0f, unit(random) * 10.0f, unit(random) * 10.0f};
      Store(m_kPositions.data() + v * SizeOf(m_kFormats.m_uiPositions), m_kFormats.m_uiPositions, p);
      for (std::uint32_t f = 0; f < frames; ++f) {
        const float n[3] = {unit(random), unit(random), unit(random)};
        Store(m_akFrames[f].data() + v * SizeOf(m_kFormats.m_uiNormals), m_kFormats.m_uiNormals, n);
      }
    }
  }
};

// Skins every vertex into the output arrays (sized as the inputs).
inline void Reference(const Skin& skin, std::vector<std::uint8_t>& positions,
                      std::vector<std::uint8_t> (&frames)[3]) {
  const Formats& f = skin.m_kFormats;
  for (std::uint32_t v = 0; v < skin.m_uiVertices; ++v) {
    const std::uint8_t* w = skin.m_kWeights.data() + v * SizeOf(f.m_uiWeights);
    const std::uint8_t* idx = skin.m_kIndices.data() + v * SizeOf(f.m_uiIndices);
    const float w0 = Component(w, f.m_uiWeights, 0);
    const float w1 = Component(w, f.m_uiWeights, 1);
    const float w2 = Component(w, f.m_uiWeights, 2);
    const float weight[4] = {w0, w1, w2, ((1.0f - w0) - w1) - w2};
    float m[3][4] = {};
    for (std::uint32_t j = 0; j < 4; ++j) {
      const NiMatrix3x4& b = skin.m_kBones[Index(idx, f.m_uiIndices, j)];
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) m[r][c] += b.m_afRow[r][c] * weight[j];
      }
    }
    const std::uint8_t* p = skin.m_kPositions.data() + v * SizeOf(f.m_uiPositions);
    float in[3] = {Component(p, f.m_uiPositions, 0), Component(p, f.m_uiPositions, 1),
                   Component(p, f.m_uiPositions, 2)};
    float out[3];
    for (int r = 0; r < 3; ++r) {
      const float rotated = m[r][0] * in[0] + m[r][1] * in[1] + m[r][2] * in[2];
      out[r] = rotated + m[r][3];
    }
    Store(positions.data() + v * SizeOf(f.m_uiPositions), f.m_uiPositions, out);
    for (std::uint32_t k = 0; k < skin.m_uiFrames; ++k) {
      const std::uint8_t* n = skin.m_akFrames[k].data() + v * SizeOf(f.m_uiNormals);
      for (int i = 0; i < 3; ++i) in[i] = Component(n, f.m_uiNormals, static_cast<std::uint32_t>(i));
      for (int r = 0; r < 3; ++r) out[r] = m[r][0] * in[0] + m[r][1] * in[1] + m[r][2] * in[2];
      const float length = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
      for (float& c : out) c = length > 1e-6f ? c * (1.0f / length) : 0.0f;
      Store(frames[k].data() + v * SizeOf(f.m_uiNormals), f.m_uiNormals, out);
    }
  }
}

}  // namespace skinref
