#include "engine/main/render/NiDynamicTexture.h"

#include "engine/main/render/NiRenderedTexture.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiDynamicTexture, NiTexture);

NiDynamicTexture* NiDynamicTexture::Create(std::uint32_t width, std::uint32_t height,
                                           const FormatPrefs& prefs, std::uint8_t flag) {
  NiRenderer* renderer = NiRenderer::GetRenderer();
  if (renderer == nullptr) return nullptr;
  if (!NiRenderedTexture::IsSizeAllowed(width, height, renderer->GetCapabilityFlags())) return nullptr;
  auto* texture = new NiDynamicTexture;
  if (texture == nullptr) return nullptr;
  texture->m_uiWidth = width;
  texture->m_uiHeight = height;
  texture->m_kFormatPrefs = prefs;
  texture->m_ucFlag = flag;
  if (!renderer->CreateDynamicTextureRendererData(*texture)) {
    delete texture;
    return nullptr;
  }
  return texture;
}

std::uint32_t NiDynamicTexture::GetWidth() const {
  return m_pkRendererData != nullptr ? m_pkRendererData->GetWidth() : m_uiWidth;
}

std::uint32_t NiDynamicTexture::GetHeight() const {
  return m_pkRendererData != nullptr ? m_pkRendererData->GetHeight() : m_uiHeight;
}

void* NiDynamicTexture::Lock(std::uint32_t& pitch) {
  pitch = 0;
  NiRenderer* renderer = NiRenderer::GetRenderer();
  return renderer != nullptr ? renderer->LockDynamicTexture(*this, pitch) : nullptr;
}

bool NiDynamicTexture::UnLock() {
  NiRenderer* renderer = NiRenderer::GetRenderer();
  return renderer != nullptr && renderer->UnLockDynamicTexture(*this);
}

void NiDynamicTexture::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiTexture::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiDynamicTexture"));
}
