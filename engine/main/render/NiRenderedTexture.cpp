#include "engine/main/render/NiRenderedTexture.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiRenderedTexture, NiTexture);

namespace {
bool IsPowerOfTwo(std::uint32_t value) { return value != 0 && (value & (value - 1)) == 0; }
}  // namespace

bool NiRenderedTexture::IsSizeAllowed(std::uint32_t width, std::uint32_t height, std::uint32_t caps) {
  if ((caps & (NiRenderer::CAPS_NONPOW2_TEXT | NiRenderer::CAPS_NONPOW2_CONDITIONAL_TEXT)) != 0) return true;
  return IsPowerOfTwo(width) && IsPowerOfTwo(height);
}

NiRenderedTexture* NiRenderedTexture::Create(std::uint32_t width, std::uint32_t height, NiRenderer* renderer,
                                             const FormatPrefs& prefs, std::uint8_t flag) {
  if (renderer == nullptr) return nullptr;
  if (!IsSizeAllowed(width, height, renderer->GetCapabilityFlags())) return nullptr;
  auto* texture = new NiRenderedTexture;
  if (texture == nullptr) return nullptr;
  texture->m_kFormatPrefs = prefs;
  texture->m_spBuffer = Ni2DBuffer::Create(width, height);
  if (texture->m_spBuffer == nullptr || !renderer->CreateRenderedTextureRendererData(*texture, flag)) {
    delete texture;
    return nullptr;
  }
  return texture;
}

NiRenderedTexture::~NiRenderedTexture() { m_spBuffer = nullptr; }

std::uint32_t NiRenderedTexture::GetWidth() const {
  return m_spBuffer != nullptr ? m_spBuffer->GetWidth() : 0;
}

std::uint32_t NiRenderedTexture::GetHeight() const {
  return m_spBuffer != nullptr ? m_spBuffer->GetHeight() : 0;
}

void NiRenderedTexture::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiTexture::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiRenderedTexture"));
}
