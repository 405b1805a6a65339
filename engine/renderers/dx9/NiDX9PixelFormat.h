#pragma once
// Conversions between the engine's pixel formats and Direct3D 9 formats,
// and the renderer's 22 texture formats by index (0 X1R5G5B5, 1 R5G6B5,
// 2 X8R8G8B8, 3 A1R5G5B5, 4 A4R4G4B4, 5 A8R8G8B8, 6 P8, 7 A8P8, 8 DXT1,
// 9 DXT3, 10 DXT5, 11 V8U8, 12 L6V5U5, 13 X8L8V8U8, 14 L8, 15 A8, 16 R16F,
// 17 G16R16F, 18 A16B16G16R16F, 19 R32F, 20 G32R32F, 21 A32B32G32R32F).
#include <cstdint>

#include "engine/main/texture/NiPixelFormat.h"

class NiDX9PixelFormat {
 public:
  static constexpr std::uint32_t kTextureFormats = 22;

  // The Direct3D format of an engine format: its renderer hint when set,
  // else by layout; 0 when Direct3D has none.
  static std::uint32_t GetD3DFormat(const NiPixelFormat& format);
  // An engine format describing the Direct3D format's layout, with the
  // renderer hint set to the Direct3D format; the fallback layout (format
  // code FORMAT_UNKNOWN) for a format it does not know.
  static NiPixelFormat FromD3DFormat(std::uint32_t format);
  // The Direct3D format of texture-format index 0..21 (0 past the end).
  static std::uint32_t GetTextureFormatD3D(std::uint32_t index);
  // A copy of `format` with another renderer hint.
  static NiPixelFormat WithHint(const NiPixelFormat& format, std::int32_t hint);
};
