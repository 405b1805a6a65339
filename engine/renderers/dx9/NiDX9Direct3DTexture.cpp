#include "engine/renderers/dx9/NiDX9Direct3DTexture.h"

#include "engine/renderers/dx9/NiDX9Direct3DTextureData.h"

NiImplementType(NiDX9Direct3DTexture, NiTexture);

NiDX9Direct3DTexture::NiDX9Direct3DTexture() {
  m_kFormatPrefs.m_ePixelLayout = FormatPrefs::PIX_DEFAULT;
  m_kFormatPrefs.m_eAlphaFmt = FormatPrefs::ALPHA_DEFAULT;
  m_kFormatPrefs.m_eMipMapped = FormatPrefs::MIP_DEFAULT;
}

NiDX9Direct3DTexture::~NiDX9Direct3DTexture() { SetRendererData(nullptr); }

NiDX9Direct3DTexture* NiDX9Direct3DTexture::Create(NiDX9Renderer& renderer, NiDX9Handle d3dTexture) {
  auto* texture = new NiDX9Direct3DTexture;
  NiDX9Direct3DTextureData* data = NiDX9Direct3DTextureData::Create(*texture, renderer, d3dTexture);
  if (data == nullptr) {
    delete texture;
    return nullptr;
  }
  texture->m_uiWidth = data->GetWidth();
  texture->m_uiHeight = data->GetHeight();
  texture->SetRendererData(data);
  return texture;
}
