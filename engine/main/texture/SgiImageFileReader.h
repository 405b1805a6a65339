#pragma once
// The reader of SGI image files (".sgi", ".rgb", ".rgba", ".int", ".inta"):
// a 512-byte big-endian header, then one to four channel planes of 8- or
// 16-bit samples, verbatim or run-length coded, rows stored bottom-up.
// Output: RGB24, or RGBA32 for two or four channels.
#include <cstdint>

#include "engine/main/texture/ImageFileReader.h"

class SgiImageFileReader : public ImageFileReader {
 public:
  static constexpr std::uint16_t kMagic = 474;
  static constexpr std::uint32_t kHeaderSize = 512;

  bool AcceptsExtension(const char* extension) override;
  NiPixelData* ReadImagePixels(NiByteStream& stream, NiPixelData* existing) override;
  bool ReadImageHeader(NiByteStream& stream, std::uint32_t& width, std::uint32_t& height,
                       NiPixelFormat& format, bool& mipmap, std::uint32_t& faces) override;

 private:
  // Decodes one run-length row starting at `start` of the data block into
  // byte `channel` of every output pixel.
  void DecodeRunLengthRow(const std::uint8_t* data, std::uint64_t dataSize, std::uint64_t start,
                          std::uint8_t* out, std::uint32_t pixelStride) const;

  std::uint16_t m_usWidth = 0;
  std::uint16_t m_usHeight = 0;
  std::uint16_t m_usChannels = 0;
  std::uint8_t m_ucBytesPerChannel = 0;
  bool m_bRunLength = false;
  NiPixelFormat m_kFormat = NiPixelFormat::RGB24;
};
