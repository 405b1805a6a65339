#pragma once
// How the renderer gets the Direct3D texture of an engine texture before
// drawing: source textures are given their data on first use and uploaded
// again when their pixels change; other textures must have data already.
#include <cstdint>

#include "engine/renderers/dx9/NiDX9Device.h"

class NiDX9Renderer;
class NiTexture;

class NiDX9TextureManager {
 public:
  explicit NiDX9TextureManager(NiDX9Renderer& renderer) : m_pkRenderer(&renderer) {}

  // The Direct3D texture, or null (no texture, or one that is neither
  // prepared nor a source texture).
  NiDX9Handle PrepareTextureForRendering(NiTexture* texture, bool& newData, bool& mipmapped,
                                         bool& nonPowerOfTwo);
  // Makes the data of a texture ahead of drawing; false when it cannot.
  bool PrecacheTexture(NiTexture* texture);
  // The renderer's texture-format index of the texture's data (22 when
  // there is none and none can be made).
  std::uint32_t GetTextureFormat(NiTexture* texture);

 private:
  NiDX9Renderer* m_pkRenderer;
};
