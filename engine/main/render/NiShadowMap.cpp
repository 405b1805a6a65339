#include "engine/main/render/NiShadowMap.h"

NiShadowMap::NiShadowMap(Kind kind) : m_uiFlags(kind & KIND_MASK) {
  for (std::uint32_t i = 0; i < GetClickCount(); ++i) m_aspClicks[i] = new NiShadowRenderClick;
}
