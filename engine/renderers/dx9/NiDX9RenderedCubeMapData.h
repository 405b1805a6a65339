#pragma once
// The Direct3D 9 data of a rendered cube map: a default-pool render-target
// cube texture of one level in the closest render-target cube format,
// whose six faces are the surfaces of the cube map's six face buffers.
#include "engine/main/render/NiRenderedCubeMap.h"
#include "engine/renderers/dx9/NiDX9RenderedTextureData.h"

class NiDX9RenderedCubeMapData : public NiDX9RenderedTextureData {
 public:
  // Null (the cube map left without data) when no format fits, the device
  // cannot make the cube texture, or a face surface cannot be had.
  static NiDX9RenderedCubeMapData* Create(NiRenderedCubeMap& cubeMap, NiDX9Renderer& renderer);

 private:
  NiDX9RenderedCubeMapData(NiRenderedCubeMap& cubeMap, NiDX9Renderer& renderer)
      : NiDX9RenderedTextureData(cubeMap, renderer) {}
};
