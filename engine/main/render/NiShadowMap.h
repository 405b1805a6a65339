#pragma once
// A shadow map: a 2D map drawn by one render click, or a cube map drawn by
// six (one per face). The kind sits in the low four bits of the flags.
#include <cstdint>

#include "engine/main/render/NiShadowRenderClick.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiShadowMap : public NiRefObject {
 public:
  enum Kind : std::uint32_t { KIND_2D = 0, KIND_CUBE = 1 };
  static constexpr std::uint32_t KIND_MASK = 0x0F;
  static constexpr std::uint32_t MAX_CLICKS = 6;

  // A map of the kind with its render clicks (one, or six for a cube).
  explicit NiShadowMap(Kind kind);
  ~NiShadowMap() override = default;

  Kind GetKind() const { return static_cast<Kind>(m_uiFlags & KIND_MASK); }
  std::uint32_t GetClickCount() const { return GetKind() == KIND_CUBE ? MAX_CLICKS : 1; }
  // The click of a face; null past the count.
  NiShadowRenderClick* GetRenderClick(std::uint32_t face = 0) const {
    return face < GetClickCount() ? m_aspClicks[face].Get() : nullptr;
  }

 private:
  std::uint32_t m_uiFlags;
  NiShadowRenderClickPtr m_aspClicks[MAX_CLICKS];
};

using NiShadowMapPtr = NiPointer<NiShadowMap>;
