#include "engine/renderers/dx9/NiDX9RenderedTextureData.h"

#include <cstdio>

#include "engine/renderers/dx9/NiDX9ErrorNames.h"
#include "engine/renderers/dx9/NiDX9PixelFormat.h"
#include "engine/renderers/dx9/NiDX9Renderer.h"
#include "engine/renderers/dx9/NiDX9TextureBufferData.h"
#include "platform/DebugOutput.h"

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
  const std::int32_t result =
      device->CreateTexture(buffer->GetWidth(), buffer->GetHeight(), 1, dx9::USAGE_RENDERTARGET,
                            NiDX9PixelFormat::GetD3DFormat(*format), dx9::POOL_DEFAULT, made);
  if (!CheckMade("NiDX9RenderedTextureData::CreateSurf>", result, made)) return nullptr;
  auto* data = new NiDX9RenderedTextureData(texture, renderer);
  data->Adopt(made, buffer->GetWidth(), buffer->GetHeight(), *format, index);
  texture.SetRendererData(data);
  if (NiDX9TextureBufferData::Create(*device, made, buffer) == nullptr) {
    platform::DebugOutput("NiDX9RenderedTextureData::Create> Failed NiDX92DBufferData::Create - UNKNOWN!");
    texture.SetRendererData(nullptr);
    return nullptr;
  }
  return data;
}

bool NiDX9RenderedTextureData::CheckMade(const char* caller, std::int32_t result, NiDX9Handle made) {
  if (!dx9::Failed(result) && made != nullptr) return true;
  char line[160];
  std::snprintf(line, sizeof(line), "%s Failed CreateImageSurface - %s", caller,
                NiDX9ErrorNames::Get(result));
  platform::DebugOutput(line);
  return false;
}

void NiDX9RenderedTextureData::Adopt(NiDX9Handle made, std::uint32_t width, std::uint32_t height,
                                     const NiPixelFormat& format, std::uint32_t index) {
  SetD3DTexture(made);
  SetSize(width, height);
  m_usLevels = 1;
  m_kPixelFormat = format;
  m_uiFormatIndex = index;
}
