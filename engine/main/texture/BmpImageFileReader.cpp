#include "engine/main/texture/BmpImageFileReader.h"

#include <algorithm>
#include <cstring>

#include "engine/main/texture/NiPixelData.h"
#include "engine/system/NiByteStream.h"
#include "engine/system/NiMemObject.h"

bool BmpImageFileReader::AcceptsExtension(const char* extension) { return ExtensionIs(extension, ".bmp"); }

bool BmpImageFileReader::ReadImageHeader(NiByteStream& stream, std::uint32_t& width, std::uint32_t& height,
                                         NiPixelFormat& format, bool& mipmap, std::uint32_t& faces) {
  Guard guard(*this);
  Rewind(stream);
  stream.SetEndianSwap(false);
  std::uint16_t magic = 0;
  std::uint32_t fileSize = 0;
  std::uint16_t reserved[2] = {};
  std::uint32_t bitsOffset = 0;
  std::uint32_t infoSize = 0;
  std::uint32_t w = 0;
  std::int32_t h = 0;
  std::uint16_t planes = 0;
  std::uint16_t bitCount = 0;
  std::uint32_t compression = 0;
  std::uint32_t ignored[3] = {};
  std::uint32_t colorsUsed = 0;
  std::uint32_t important = 0;
  if (!stream.ReadValue(magic) || magic != kMagic) return false;
  if (!stream.ReadValue(fileSize) || !stream.ReadValue(reserved[0]) || !stream.ReadValue(reserved[1]) ||
      !stream.ReadValue(bitsOffset))
    return false;
  if (!stream.ReadValue(infoSize) || infoSize == 4) return false;
  if (!stream.ReadValue(w) || !stream.ReadValue(h) || !stream.ReadValue(planes) ||
      !stream.ReadValue(bitCount) || !stream.ReadValue(compression))
    return false;
  // The run-length codings are not read.
  if (compression == 1 || compression == 2) return false;
  for (std::uint32_t& word : ignored) {
    if (!stream.ReadValue(word)) return false;
  }
  if (!stream.ReadValue(colorsUsed) || !stream.ReadValue(important)) return false;

  switch (bitCount) {
    case 4:
      m_kFormat = NiPixelFormat::PAL4;
      break;
    case 8:
      m_kFormat = NiPixelFormat::PAL8;
      break;
    case 24:
      m_kFormat = NiPixelFormat::RGB24;
      break;
    case 32:
      m_kFormat = NiPixelFormat::RGBA32;
      break;
    default:
      return false;
  }
  const std::int64_t signedHeight = h;
  const std::uint64_t absoluteHeight = signedHeight < 0 ? -signedHeight : signedHeight;
  if (w == 0 || absoluteHeight == 0 || w > 0x7FFFFFFF) return false;
  m_uiWidth = w;
  m_uiHeight = static_cast<std::uint32_t>(absoluteHeight);
  m_bBottomUp = h > 0;
  m_usBitCount = bitCount;
  m_uiBitsOffset = bitsOffset;
  if (colorsUsed == 0 && bitCount != 24 && bitCount != 32) colorsUsed = 1u << bitCount;
  m_uiColorsUsed = colorsUsed;

  width = m_uiWidth;
  height = m_uiHeight;
  format = m_kFormat;
  mipmap = true;
  faces = 1;
  return true;
}

NiPixelData* BmpImageFileReader::ReadImagePixels(NiByteStream& stream, NiPixelData* existing) {
  Guard guard(*this);
  std::uint32_t width;
  std::uint32_t height;
  NiPixelFormat format;
  bool mipmap;
  std::uint32_t faces;
  if (!ReadImageHeader(stream, width, height, format, mipmap, faces)) return nullptr;

  const bool palettised = m_usBitCount <= 8;
  if (palettised && m_uiColorsUsed > (1u << m_usBitCount)) return nullptr;

  NiPixelData* data = existing;
  if (data == nullptr || data->GetWidth(0) != width || data->GetHeight(0) != height ||
      !(data->GetPixelFormat() == m_kFormat) || data->GetPixels() == nullptr) {
    data = new NiPixelData(width, height, m_kFormat, 1, 1);
    if (data == nullptr || data->GetPixels() == nullptr) return Discard(data, existing);
  }

  if (palettised) {
    // Entries the file does not hold stay zero.
    NiPalette::PaletteEntry entries[256] = {};
    for (std::uint32_t i = 0; i < m_uiColorsUsed; ++i) {
      std::uint8_t quad[4];
      if (!ReadExact(stream, quad, 4)) return Discard(data, existing);
      entries[i] = {quad[2], quad[1], quad[0], 255};
    }
    NiPalette* palette = new NiPalette(false, 256, entries);
    if (palette == nullptr) return Discard(data, existing);
    data->SetPalette(palette);
  } else if (!Skip(stream, std::uint64_t{m_uiColorsUsed} * 4)) {
    return Discard(data, existing);
  }
  const std::int64_t gap = std::int64_t{m_uiBitsOffset} - std::int64_t{m_uiColorsUsed} * 4 - kHeadersSize;
  if (gap > 0 && !Skip(stream, static_cast<std::uint64_t>(gap))) return Discard(data, existing);

  std::uint8_t* pixels = data->GetPixels(0, 0);
  const std::uint32_t stride = data->GetPixelStride();
  // Bytes of one row in the file (padded to 4) and in the pixel data.
  const std::uint64_t fileRow = (std::uint64_t{m_usBitCount} * width + 31) / 32 * 4;
  const std::uint64_t dataRow = stride != 0 ? std::uint64_t{width} * stride : width / 2;
  const std::uint64_t used = m_usBitCount == 4 ? (std::uint64_t{width} + 1) / 2 : dataRow;

  if (!m_bBottomUp && fileRow == dataRow) {
    if (!ReadExact(stream, pixels, static_cast<std::uint32_t>(fileRow * height)))
      return Discard(data, existing);
  } else {
    std::uint8_t* rowBuffer = static_cast<std::uint8_t*>(NiRawAlloc(fileRow));
    if (rowBuffer == nullptr) return Discard(data, existing);
    for (std::uint32_t row = 0; row < height; ++row) {
      if (!ReadExact(stream, rowBuffer, static_cast<std::uint32_t>(fileRow))) {
        NiRawFree(rowBuffer);
        return Discard(data, existing);
      }
      const std::uint32_t target = m_bBottomUp ? height - 1 - row : row;
      // A 4-bit row of odd width carries half a byte more than the packed
      // layout keeps.
      std::memcpy(pixels + target * dataRow, rowBuffer, std::min(used, dataRow));
    }
    NiRawFree(rowBuffer);
  }

  if (m_usBitCount == 24 || m_usBitCount == 32) {
    const std::uint64_t count = std::uint64_t{width} * height;
    std::uint8_t* p = pixels;
    for (std::uint64_t i = 0; i < count; ++i, p += stride) std::swap(p[0], p[2]);
  }
  return data;
}
