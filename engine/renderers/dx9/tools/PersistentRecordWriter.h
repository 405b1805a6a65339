#pragma once
// Writes a persistent texture record of the Direct3D 9 renderer field by
// field: an A8R8G8B8 image of square levels halving from `width`, one
// face, the given platform, and `faceSize` pixel bytes counting up.
#include <algorithm>
#include <cstdint>

#include "engine/main/tools/SceneBuilder.h"

namespace scenetools {

inline Bytes PersistentRecord(RawNifWriter& w, std::uint32_t levels, std::uint32_t faceSize,
                              std::uint32_t bytesPerPixel, std::uint32_t width, std::uint32_t platform = 3) {
  Bytes r;
  w.U32(r, 1);  // RGBA
  w.U8(r, 32);
  w.U32(r, 21);  // renderer hint A8R8G8B8
  w.U32(r, 0);
  w.U8(r, 1);
  w.U32(r, 0);
  const std::uint32_t kinds[4] = {2, 1, 0, 3};
  for (std::uint32_t kind : kinds) {
    w.U32(r, kind);
    w.U32(r, 0);
    w.U8(r, 8);
    w.U8(r, 0);
  }
  w.I32(r, -1);
  w.U32(r, levels);
  w.U32(r, bytesPerPixel);
  std::uint32_t offset = 0;
  for (std::uint32_t level = 0; level < levels && level < 31; ++level) {
    const std::uint32_t size = std::max(1u, width >> level);
    w.U32(r, size);
    w.U32(r, size);
    w.U32(r, offset);
    offset += size * size * bytesPerPixel;
  }
  w.U32(r, faceSize);
  w.U32(r, faceSize);
  w.U32(r, 1);
  w.U32(r, platform);
  for (std::uint32_t i = 0; i < faceSize; ++i) w.U8(r, static_cast<std::uint8_t>(i));
  return r;
}

}  // namespace scenetools
