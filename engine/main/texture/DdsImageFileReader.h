#pragma once
// The reader of DirectDraw surface files (".dds"): block-compressed DXT1,
// DXT3 and DXT5 data, the 16-, 32-, 64- and 128-bit float layouts and
// masked 16-, 24- and 32-bit layouts (the latter converted to RGB24 or
// RGBA32), with mipmap chains and cube maps. It also reads the maker's own
// variant, whose magic is "KOV@" and whose header size, flags, height, width
// and mipmap-count words are stored minus kMakerVariantOffset.
#include <cstdint>

#include "engine/main/texture/ImageFileReader.h"

class DdsImageFileReader : public ImageFileReader {
 public:
  static constexpr std::uint32_t kMagic = 0x20534444;              // "DDS "
  static constexpr std::uint32_t kMakerVariantMagic = 0x40564F4B;  // "KOV@"
  // The offset of the maker's variant, shared with every writer of it.
  static constexpr std::uint32_t kMakerVariantOffset = 0x5A3C9E17;
  static constexpr std::uint32_t kHeaderSize = 124;

  bool AcceptsExtension(const char* extension) override;
  NiPixelData* ReadImagePixels(NiByteStream& stream, NiPixelData* existing) override;
  bool ReadImageHeader(NiByteStream& stream, std::uint32_t& width, std::uint32_t& height,
                       NiPixelFormat& format, bool& mipmap, std::uint32_t& faces) override;

 private:
  // Reads one level of a face stored in the file's masked layout into the
  // RGB24 or RGBA32 output.
  bool ReadConvertedLevel(NiByteStream& stream, std::uint8_t* out, std::uint32_t width,
                          std::uint32_t height) const;

  std::uint32_t m_uiHeight = 0;
  std::uint32_t m_uiWidth = 0;
  std::uint32_t m_uiMipmapLevels = 1;
  std::uint32_t m_uiFaces = 1;
  NiPixelFormat m_kFileFormat;       // as the file stores the pixels
  NiPixelFormat m_kOutputFormat;     // as they are handed out
  std::uint32_t m_auiMasks[4] = {};  // red, green, blue, alpha of a masked layout
};
