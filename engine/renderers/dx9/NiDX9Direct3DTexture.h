#pragma once
// A texture around a Direct3D texture made outside the engine (format
// preferences: layout 6, alpha format 3, mipmap 2). Its size is the
// Direct3D texture's.
#include "engine/main/texture/NiTexture.h"
#include "engine/renderers/dx9/NiDX9Device.h"

class NiDX9Renderer;

class NiDX9Direct3DTexture : public NiTexture {
  NiDeclareType

      public :
      // Null for a palettised Direct3D texture or none.
      static NiDX9Direct3DTexture*
      Create(NiDX9Renderer& renderer, NiDX9Handle d3dTexture);
  ~NiDX9Direct3DTexture() override;

  std::uint32_t GetWidth() const override { return m_uiWidth; }
  std::uint32_t GetHeight() const override { return m_uiHeight; }

 private:
  NiDX9Direct3DTexture();
  std::uint32_t m_uiWidth = 0;
  std::uint32_t m_uiHeight = 0;
};

using NiDX9Direct3DTexturePtr = NiPointer<NiDX9Direct3DTexture>;
