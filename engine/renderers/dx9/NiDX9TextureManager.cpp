#include "engine/renderers/dx9/NiDX9TextureManager.h"

#include "engine/main/texture/NiSourceCubeMap.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/renderers/dx9/NiDX9Renderer.h"
#include "engine/renderers/dx9/NiDX9SourceCubeMapData.h"
#include "engine/renderers/dx9/NiDX9SourceTextureData.h"

namespace {
bool IsPowerOfTwo(std::uint32_t value) { return value != 0 && (value & (value - 1)) == 0; }
}  // namespace

NiDX9Handle NiDX9TextureManager::PrepareTextureForRendering(NiTexture* texture, bool& newData,
                                                            bool& mipmapped, bool& nonPowerOfTwo) {
  newData = false;
  mipmapped = false;
  nonPowerOfTwo = false;
  if (texture == nullptr) return nullptr;
  auto* data = dynamic_cast<NiDX9TextureData*>(texture->GetRendererData());
  if (data == nullptr) {
    auto* source = NiDynamicCast<NiSourceTexture>(texture);
    if (source == nullptr) return nullptr;
    data = NiDX9SourceTextureData::Create(*source, *m_pkRenderer);
    if (data == nullptr) return nullptr;
    newData = true;
  }
  nonPowerOfTwo = !IsPowerOfTwo(data->GetWidth()) || !IsPowerOfTwo(data->GetHeight());
  if (auto* source = dynamic_cast<NiDX9SourceTextureData*>(data)) {
    auto* sourceTexture = NiDynamicCast<NiSourceTexture>(texture);
    if (data->GetD3DTexture() == nullptr) {
      source->Update();
      newData = true;
    } else if (sourceTexture != nullptr && !sourceTexture->GetStatic()) {
      source->Update();
    }
  }
  mipmapped = data->GetLevels() > 1;
  return data->GetD3DTexture();
}

bool NiDX9TextureManager::PrecacheTexture(NiTexture* texture) {
  if (texture == nullptr) return false;
  auto* data = dynamic_cast<NiDX9TextureData*>(texture->GetRendererData());
  auto* source = NiDynamicCast<NiSourceTexture>(texture);
  if (data == nullptr && source != nullptr) {
    if (auto* cube = NiDynamicCast<NiSourceCubeMap>(texture)) {
      data = NiDX9SourceCubeMapData::Create(*cube, *m_pkRenderer);
    } else {
      data = NiDX9SourceTextureData::Create(*source, *m_pkRenderer);
    }
  }
  if (data == nullptr) return false;
  if (source != nullptr && NiSourceTexture::GetDestroyAppDataFlag() && source->GetStatic())
    source->DestroyAppPixelData();
  return data->GetTextureType() == NiDX9TextureData::TEXTURETYPE_SOURCE || data->GetD3DTexture() != nullptr;
}

std::uint32_t NiDX9TextureManager::GetTextureFormat(NiTexture* texture) {
  if (texture == nullptr) return NiDX9Renderer::kNoTextureFormat;
  auto* data = dynamic_cast<NiDX9TextureData*>(texture->GetRendererData());
  if (data == nullptr) {
    if (auto* source = NiDynamicCast<NiSourceTexture>(texture))
      data = NiDX9SourceTextureData::Create(*source, *m_pkRenderer);
  }
  return data != nullptr ? data->GetFormatIndex() : NiDX9Renderer::kNoTextureFormat;
}
