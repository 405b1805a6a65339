#pragma once
// Pixels already converted for Direct3D 9 that a scene file carries beside
// a source texture. Its loader refuses a record whose level count is not
// 1 to 16 before reading the level table, and checks every size and
// offset against the bytes the record holds: levels lie inside the face
// in order and each has the bytes its width, height and format need.
#include <cstdint>

#include "engine/main/texture/NiPersistentSrcTextureRendererData.h"

class NiDX9PersistentSrcTextureRendererData : public NiPersistentSrcTextureRendererData {
  NiDeclareType

      public : static constexpr std::uint32_t kMaxLevels = 16;

  NiDX9PersistentSrcTextureRendererData() = default;

  void LoadBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  // The bytes a level of the format and size needs (DXT levels in 4x4
  // blocks); 0 for a format without a known size.
  static std::uint64_t GetLevelBytes(const NiPixelFormat& format, std::uint32_t bytesPerPixel,
                                     std::uint32_t width, std::uint32_t height);
};
