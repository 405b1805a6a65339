#pragma once
// The word that describes the layout of a skin's input streams, built from
// the blend-weight component count a, the blend-index element size b, the
// blend-weight element size c, the bind-pose position element size d and
// the bind-pose normal element size e (12 without normals). The skinning
// kernels pick their routine by it.
#include <cstdint>

class NiSkinningSelector {
 public:
  static constexpr std::uint32_t Make(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                                      std::uint32_t e) {
    std::uint32_t word = a == 3 ? 0x1u : 0x2u;
    word |= b == 4 ? 0x4u : 0x8u;
    word |= c == 4 * a ? 0x20u : 0x10u;
    word |= d == 12 ? 0x100u : (d == 8 ? 0x80u : 0x40u);
    word |= e == 12 ? 0x800u : (e == 8 ? 0x400u : 0x40u);
    return word;
  }
  void Set(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t e) {
    m_uiWord = Make(a, b, c, d, e);
  }
  std::uint32_t Get() const { return m_uiWord; }

  // The six weight and index combinations (the low six bits).
  static constexpr std::uint32_t kWeightIndexParts[6] = {0x16, 0x1A, 0x25, 0x26, 0x29, 0x2A};

 private:
  std::uint32_t m_uiWord = 0;
};

// The key the skinning kernels read from their first input.
using NiSkinningFormatKey = NiSkinningSelector;
