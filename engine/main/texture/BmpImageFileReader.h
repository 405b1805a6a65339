#pragma once
// The reader of Windows bitmap files (".bmp"): uncompressed 4-, 8-, 24- and
// 32-bit images, bottom-up or (negative height) top-down, into PAL4, PAL8,
// RGB24 or RGBA32.
#include <cstdint>

#include "engine/main/texture/ImageFileReader.h"

class BmpImageFileReader : public ImageFileReader {
 public:
  static constexpr std::uint16_t kMagic = 0x4D42;  // "BM"
  static constexpr std::uint32_t kHeadersSize = 54;

  bool AcceptsExtension(const char* extension) override;
  NiPixelData* ReadImagePixels(NiByteStream& stream, NiPixelData* existing) override;
  // Reports the mipmap flag set, as the bitmap readers always have.
  bool ReadImageHeader(NiByteStream& stream, std::uint32_t& width, std::uint32_t& height,
                       NiPixelFormat& format, bool& mipmap, std::uint32_t& faces) override;

 private:
  std::uint32_t m_uiWidth = 0;
  std::uint32_t m_uiHeight = 0;
  bool m_bBottomUp = false;
  std::uint16_t m_usBitCount = 0;
  std::uint32_t m_uiColorsUsed = 0;
  std::uint32_t m_uiBitsOffset = 0;
  NiPixelFormat m_kFormat = NiPixelFormat::RGB24;
};
