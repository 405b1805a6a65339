#pragma once
// The data of a texture that wraps a Direct3D texture made elsewhere: it
// holds one reference to it and takes its size, levels and format.
#include "engine/renderers/dx9/NiDX9TextureData.h"

class NiDX9Direct3DTextureData : public NiDX9TextureData {
 public:
  // Null for a palettised texture (or none).
  static NiDX9Direct3DTextureData* Create(NiTexture& texture, NiDX9Renderer& renderer,
                                          NiDX9Handle d3dTexture);

 private:
  NiDX9Direct3DTextureData(NiTexture& texture, NiDX9Renderer& renderer)
      : NiDX9TextureData(&texture, &renderer, 0) {}
};
