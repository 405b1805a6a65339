#pragma once
// The Direct3D 9 data of a dynamic texture: one dynamic texture where the
// device has them, otherwise a default-pool texture fed from a
// system-memory staging texture of the same size and format.
#include "engine/main/render/NiDynamicTexture.h"
#include "engine/renderers/dx9/NiDX9TextureData.h"

class NiDX9DynamicTextureData : public NiDX9TextureData {
 public:
  static NiDX9DynamicTextureData* Create(NiDynamicTexture& texture, NiDX9Renderer& renderer);
  ~NiDX9DynamicTextureData() override;

  NiDX9Handle GetStagingTexture() const { return m_pkStaging; }
  bool IsLocked() const { return m_bLocked; }
  // The texels of the writable texture; null when locked already.
  void* Lock(std::uint32_t& pitch);
  // Unlocks and, with a staging texture, copies it to the device.
  bool UnLock();

 private:
  NiDX9DynamicTextureData(NiDynamicTexture& texture, NiDX9Renderer& renderer)
      : NiDX9TextureData(&texture, &renderer, TEXTURETYPE_DYNAMIC) {}
  NiDX9Handle m_pkStaging = nullptr;
  bool m_bLocked = false;
};
