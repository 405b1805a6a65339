#pragma once
// The Direct3D 9 data of a rendered texture: a default-pool render-target
// texture of one level in the closest render-target format, whose top
// level is the texture buffer's surface.
#include "engine/main/render/NiRenderedTexture.h"
#include "engine/renderers/dx9/NiDX9TextureData.h"

class NiDX9RenderedTextureData : public NiDX9TextureData {
 public:
  // Null (the texture left without data) when no format fits or the
  // device cannot make the texture.
  static NiDX9RenderedTextureData* Create(NiRenderedTexture& texture, NiDX9Renderer& renderer);

 protected:
  // Reports a refused texture on the debug output ("<caller> Failed
  // CreateImageSurface - <error name>") and returns false; else true.
  static bool CheckMade(const char* caller, std::int32_t result, NiDX9Handle made);
  // Takes over a render-target texture of one level and its format.
  void Adopt(NiDX9Handle made, std::uint32_t width, std::uint32_t height, const NiPixelFormat& format,
             std::uint32_t index);

  NiDX9RenderedTextureData(NiRenderedTexture& texture, NiDX9Renderer& renderer)
      : NiDX9TextureData(&texture, &renderer, TEXTURETYPE_RENDERED) {}
};
