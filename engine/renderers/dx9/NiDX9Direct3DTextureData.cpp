#include "engine/renderers/dx9/NiDX9Direct3DTextureData.h"

#include "engine/renderers/dx9/NiDX9Renderer.h"

NiDX9Direct3DTextureData* NiDX9Direct3DTextureData::Create(NiTexture& texture, NiDX9Renderer& renderer,
                                                           NiDX9Handle d3dTexture) {
  if (d3dTexture == nullptr || renderer.GetDevice() == nullptr) return nullptr;
  auto* data = new NiDX9Direct3DTextureData(texture, renderer);
  if (!data->InitializeFromD3DTexture(d3dTexture)) {
    delete data;
    return nullptr;
  }
  renderer.GetDevice()->AddRef(d3dTexture);
  data->SetD3DTexture(d3dTexture);
  return data;
}
