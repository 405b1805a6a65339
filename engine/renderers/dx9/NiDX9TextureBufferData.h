#pragma once
// The buffer data of a texture's top level or of one face of a cube
// texture: the texture keeps a reference for as long as the data lives.
#include "engine/renderers/dx9/NiDX92DBufferData.h"

class NiDX9TextureBufferData : public NiDX92DBufferData {
 public:
  // Null when the level or face cannot be had; `buffer` receives the
  // data, or a new buffer of the level's size when null.
  static NiDX9TextureBufferData* Create(NiDX9Device& device, NiDX9Handle texture, Ni2DBuffer*& buffer);
  static NiDX9TextureBufferData* CreateCubeFace(NiDX9Device& device, NiDX9Handle cube, std::uint32_t face,
                                                Ni2DBuffer*& buffer);
  ~NiDX9TextureBufferData() override;
  void ReleaseReferences() override;
  NiDX9Handle GetTexture() const { return m_pkTexture; }

 private:
  using NiDX92DBufferData::NiDX92DBufferData;
  NiDX9Handle m_pkTexture = nullptr;
};
