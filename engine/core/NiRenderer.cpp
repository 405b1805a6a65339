#include "engine/core/NiRenderer.h"

#include "engine/core/NiDebugStringList.h"

NiImplementType(NiRenderer, NiObject);

NiRenderer* NiRenderer::ms_pkRenderer = nullptr;

NiRenderer::NiRenderer() { ms_pkRenderer = this; }

NiRenderer::~NiRenderer() {
  if (ms_pkRenderer == this) ms_pkRenderer = nullptr;
}

bool NiRenderer::ConvertPixelToFraction(std::int32_t x, std::int32_t y, float& u, float& v,
                                        const NiRenderTargetGroup* target) const {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  if (!GetRenderTargetSize(target, width, height) || width == 0 || height == 0) return false;
  u = static_cast<float>(x) / static_cast<float>(width);
  v = 1.0f - static_cast<float>(y) / static_cast<float>(height);
  return true;
}

void NiRenderer::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiRenderer"));
}
