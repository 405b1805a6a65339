#pragma once
// The reader of Truevision TGA files: the 18-byte header, the optional
// colour map and the pixel rows, raw or run-length coded, into RGB24, RGBA32
// or a palette format.
#include <cstdint>

#include "engine/main/texture/ImageFileReader.h"

class TgaImageFileReader : public ImageFileReader {
 public:
  TgaImageFileReader() = default;
  ~TgaImageFileReader() override;

  // ".tga" and ".targa", without regard to case.
  bool AcceptsExtension(const char* extension) override;
  NiPixelData* ReadImagePixels(NiByteStream& stream, NiPixelData* existing) override;
  // Width and height of the header, the output format, no mipmaps, one face.
  bool ReadImageHeader(NiByteStream& stream, std::uint32_t& width, std::uint32_t& height,
                       NiPixelFormat& format, bool& mipmap, std::uint32_t& faces) override;

  // Colour maps must end below this index.
  static constexpr std::uint32_t kColorMapLimit = 0x3FFF;

 private:
  enum class RowConverter : std::uint8_t {
    NONE,
    INDEX4,   // packed 4-bit indexes
    INDEX8,   // 8-bit indexes
    INDEX16,  // 16-bit indexes into the colour map, written as colours
    GREY8,    // grey to red, green, blue
    RGB555,   // 5-5-5 words
    BGR24,    // blue, green, red to red, green, blue
    BGRA32,   // blue, green, red, alpha to red, green, blue, alpha
  };

  struct Header {
    std::uint8_t m_ucIdLength = 0;
    std::uint8_t m_ucColorMapType = 0;
    std::uint8_t m_ucImageType = 0;
    std::uint16_t m_usColorMapFirst = 0;
    std::uint16_t m_usColorMapLength = 0;
    std::uint8_t m_ucColorMapEntrySize = 0;
    std::uint16_t m_usXOrigin = 0;
    std::uint16_t m_usYOrigin = 0;
    std::uint16_t m_usWidth = 0;
    std::uint16_t m_usHeight = 0;
    std::uint8_t m_ucPixelDepth = 0;
    std::uint8_t m_ucDescriptor = 0;
  };

  // Reads the colour map into m_pucColorMap (RGBA entries); false when it
  // is refused or cut short.
  bool ReadColorMap(NiByteStream& stream);
  // Decodes one run-length row of width pixels into the row buffer.
  bool DecodeRunLengthRow(NiByteStream& stream);
  // Writes the row buffer as one output row; false for a colour index
  // outside the colour map.
  bool ConvertRow(std::uint8_t* out) const;
  bool Reserve(std::uint8_t*& buffer, std::uint32_t& capacity, std::uint32_t bytes);

  Header m_kHeader;
  std::uint8_t m_ucBytesPerPixel = 0;
  bool m_bAlpha = false;
  bool m_bColorMapped = false;
  bool m_bBottomUp = false;
  bool m_bRunLength = false;
  NiPixelFormat m_kFormat = NiPixelFormat::RGB24;
  std::uint8_t* m_pucRowBuffer = nullptr;
  std::uint32_t m_uiRowCapacity = 0;
  std::uint8_t* m_pucColorMap = nullptr;   // 4 bytes per entry
  std::uint32_t m_uiColorMapCapacity = 0;  // in bytes
  std::uint32_t m_uiColorMapEntries = 0;
  RowConverter m_eConverter = RowConverter::NONE;
  // Run-length state, kept across row boundaries.
  std::uint32_t m_uiPacketRemaining = 0;
  bool m_bPacketRepeats = false;
  std::uint8_t m_aucRepeatPixel[4] = {};
};
