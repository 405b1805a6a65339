#pragma once
// The Direct3D 9 data of a source cube map: six square power-of-two faces
// converted to the closest cube-map format and copied into a managed cube
// texture (with the image's mipmap levels where the device has mipmapped
// cube maps). A cube map that cannot be made shows the replacement image.
#include <cstdint>

#include "engine/main/texture/NiPixelData.h"
#include "engine/main/texture/NiSourceCubeMap.h"
#include "engine/renderers/dx9/NiDX9TextureData.h"

class NiDX9SourceCubeMapData : public NiDX9TextureData {
 public:
  static constexpr std::uint32_t kErrorBadFormat = 0x80000009u;
  static constexpr std::uint32_t kErrorFileNotFound = 0x8000000Au;
  static constexpr std::uint32_t kErrorBadDimensions = 0x8000000Bu;
  static constexpr std::uint32_t kErrorOversized = 0x80000006u;

  // Null when the device has no cube-map format (or not even the
  // replacement image can be made).
  static NiDX9SourceCubeMapData* Create(NiSourceCubeMap& cubeMap, NiDX9Renderer& renderer);

  bool IsReplacement() const { return m_bReplacement; }
  std::uint32_t GetReplacementReason() const { return m_uiReplacementReason; }

 private:
  NiDX9SourceCubeMapData(NiSourceCubeMap& cubeMap, NiDX9Renderer& renderer)
      : NiDX9TextureData(&cubeMap, &renderer, TEXTURETYPE_SOURCE) {}
  bool Upload(NiPixelData& pixels, const NiPixelFormat& format, std::uint32_t index);
  void ShowReplacement(std::uint32_t reason);

  bool m_bReplacement = false;
  std::uint32_t m_uiReplacementReason = 0;
  std::uint32_t m_uiPixelRevision = 0;
};
