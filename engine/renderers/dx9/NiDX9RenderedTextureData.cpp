#include "engine/renderers/dx9/NiDX9RenderedTextureData.h"

#include "engine/renderers/dx9/NiDX9PixelFormat.h"
#include "engine/renderers/dx9/NiDX9Renderer.h"
#include "engine/renderers/dx9/NiDX9TextureBufferData.h"

NiDX9RenderedTextureData* NiDX9RenderedTextureData::Create(NiRenderedTexture& texture,
                                                           NiDX9Renderer& renderer) {
  Ni2DBuffer* buffer = texture.GetBuffer();
  NiDX9Device* device = renderer.GetDevice();
  if (buffer == nullptr || device == nullptr) return nullptr;
  std::uint32_t index = 0;
  const NiPixelFormat* format = FindClosestPixelFormat(texture.GetFormatPreferences(), renderer,
                                                       NiDX9Renderer::TEXTURE_RENDERED, &index);
  if (format == nullptr) return nullptr;
  NiDX9Handle made = nullptr;
  if (dx9::Failed(device->CreateTexture(buffer->GetWidth(), buffer->GetHeight(), 1, dx9::USAGE_RENDERTARGET,
                                        NiDX9PixelFormat::GetD3DFormat(*format), dx9::POOL_DEFAULT, made)))
    return nullptr;
  auto* data = new NiDX9RenderedTextureData(texture, renderer);
  data->SetD3DTexture(made);
  data->SetSize(buffer->GetWidth(), buffer->GetHeight());
  data->m_usLevels = 1;
  data->m_kPixelFormat = *format;
  data->m_uiFormatIndex = index;
  texture.SetRendererData(data);
  if (NiDX9TextureBufferData::Create(*device, made, buffer) == nullptr) {
    texture.SetRendererData(nullptr);
    return nullptr;
  }
  return data;
}
