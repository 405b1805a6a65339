#include "engine/main/texture/TgaImageFileReader.h"

#include <algorithm>
#include <cstring>

#include "engine/main/texture/NiPixelData.h"
#include "engine/system/NiByteStream.h"
#include "engine/system/NiMemObject.h"

namespace {

// A 5-5-5 word as three bytes, each channel at the top of its byte.
inline void Expand555(std::uint16_t word, std::uint8_t* out) {
  out[0] = static_cast<std::uint8_t>(((word >> 10) & 0x1F) << 3);
  out[1] = static_cast<std::uint8_t>(((word >> 5) & 0x1F) << 3);
  out[2] = static_cast<std::uint8_t>((word & 0x1F) << 3);
}

}  // namespace

TgaImageFileReader::~TgaImageFileReader() {
  NiRawFree(m_pucRowBuffer);
  NiRawFree(m_pucColorMap);
}

bool TgaImageFileReader::AcceptsExtension(const char* extension) {
  return ExtensionIs(extension, ".tga") || ExtensionIs(extension, ".targa");
}

bool TgaImageFileReader::Reserve(std::uint8_t*& buffer, std::uint32_t& capacity, std::uint32_t bytes) {
  if (bytes <= capacity && buffer != nullptr) return true;
  auto* grown = static_cast<std::uint8_t*>(NiRawAlloc(bytes != 0 ? bytes : 1));
  if (grown == nullptr) return false;
  NiRawFree(buffer);
  buffer = grown;
  capacity = bytes;
  return true;
}

bool TgaImageFileReader::ReadImageHeader(NiByteStream& stream, std::uint32_t& width, std::uint32_t& height,
                                         NiPixelFormat& format, bool& mipmap, std::uint32_t& faces) {
  faces = 1;
  Rewind(stream);
  Guard guard(*this);

  Header header;
  bool ok = stream.ReadValue(header.m_ucIdLength) && stream.ReadValue(header.m_ucColorMapType) &&
            stream.ReadValue(header.m_ucImageType) && stream.ReadValue(header.m_usColorMapFirst) &&
            stream.ReadValue(header.m_usColorMapLength) && stream.ReadValue(header.m_ucColorMapEntrySize) &&
            stream.ReadValue(header.m_usXOrigin) && stream.ReadValue(header.m_usYOrigin) &&
            stream.ReadValue(header.m_usWidth) && stream.ReadValue(header.m_usHeight) &&
            stream.ReadValue(header.m_ucPixelDepth) && stream.ReadValue(header.m_ucDescriptor);
  if (!ok) return false;
  if (header.m_ucIdLength != 0) {
    std::uint8_t skipped[255];
    if (!ReadExact(stream, skipped, header.m_ucIdLength)) return false;
  }
  m_kHeader = header;
  m_bBottomUp = (header.m_ucDescriptor & 0x20) == 0;

  switch (header.m_ucImageType) {
    case 1:
      m_bColorMapped = true;
      m_bRunLength = false;
      break;
    case 2:
    case 3:
      m_bColorMapped = false;
      m_bRunLength = false;
      break;
    case 9:
      m_bColorMapped = true;
      m_bRunLength = true;
      break;
    case 10:
    case 11:
      m_bColorMapped = false;
      m_bRunLength = true;
      break;
    default:
      return false;
  }
  if (header.m_usWidth == 0 || header.m_usHeight == 0) return false;

  m_bAlpha = (m_bColorMapped ? header.m_ucColorMapEntrySize : header.m_ucPixelDepth) == 32;

  // The row converter follows the pixel depth, and so does the output
  // format: 4- and 8-bit indexes give the 4- and 8-bit palette formats,
  // 16-bit indexes are written as the colours they select.
  m_eConverter = RowConverter::NONE;
  switch (header.m_ucPixelDepth) {
    case 4:
      m_ucBytesPerPixel = 0;
      // Run-length packets of half-byte pixels have no defined layout.
      if (m_bColorMapped && !m_bRunLength) m_eConverter = RowConverter::INDEX4;
      break;
    case 8:
      m_ucBytesPerPixel = 1;
      m_eConverter = m_bColorMapped ? RowConverter::INDEX8 : RowConverter::GREY8;
      break;
    case 15:
    case 16:
      m_ucBytesPerPixel = 2;
      m_eConverter = m_bColorMapped ? RowConverter::INDEX16 : RowConverter::RGB555;
      break;
    case 24:
      m_ucBytesPerPixel = 3;
      if (!m_bColorMapped) m_eConverter = RowConverter::BGR24;
      break;
    case 32:
      m_ucBytesPerPixel = 4;
      if (!m_bColorMapped) m_eConverter = RowConverter::BGRA32;
      break;
    default:
      break;
  }
  if (m_eConverter == RowConverter::NONE) return false;

  switch (m_eConverter) {
    case RowConverter::INDEX4:
      m_kFormat = m_bAlpha ? NiPixelFormat::PALA4 : NiPixelFormat::PAL4;
      break;
    case RowConverter::INDEX8:
      m_kFormat = m_bAlpha ? NiPixelFormat::PALA8 : NiPixelFormat::PAL8;
      break;
    default:
      m_kFormat = m_bAlpha ? NiPixelFormat::RGBA32 : NiPixelFormat::RGB24;
      break;
  }

  m_uiPacketRemaining = 0;
  m_bPacketRepeats = false;
  width = header.m_usWidth;
  height = header.m_usHeight;
  format = m_kFormat;
  mipmap = false;
  return true;
}

bool TgaImageFileReader::ReadColorMap(NiByteStream& stream) {
  const std::uint32_t first = m_kHeader.m_usColorMapFirst;
  const std::uint32_t length = m_kHeader.m_usColorMapLength;
  if (first + length >= kColorMapLimit) return false;
  const std::uint32_t entrySize = m_kHeader.m_ucColorMapEntrySize;
  std::uint32_t fileBytes;
  switch (entrySize) {
    case 8:
      fileBytes = 1;
      break;
    case 15:
    case 16:
      fileBytes = 2;
      break;
    case 24:
      fileBytes = 3;
      break;
    case 32:
      fileBytes = 4;
      break;
    default:
      return false;
  }
  if (!Reserve(m_pucColorMap, m_uiColorMapCapacity, length * 4)) return false;
  if (!Reserve(m_pucRowBuffer, m_uiRowCapacity, length * 4)) return false;
  if (!ReadExact(stream, m_pucRowBuffer, length * fileBytes)) return false;
  const std::uint8_t* in = m_pucRowBuffer;
  std::uint8_t* out = m_pucColorMap;
  for (std::uint32_t i = 0; i < length; ++i, in += fileBytes, out += 4) {
    switch (fileBytes) {
      case 1:
        out[0] = out[1] = out[2] = in[0];
        out[3] = 255;
        break;
      case 2:
        Expand555(static_cast<std::uint16_t>(in[0] | (in[1] << 8)), out);
        out[3] = 255;
        break;
      case 3:
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        out[3] = 255;
        break;
      default:
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        out[3] = in[3];
        break;
    }
  }
  m_uiColorMapEntries = length;
  return true;
}

bool TgaImageFileReader::DecodeRunLengthRow(NiByteStream& stream) {
  const std::uint32_t pixelBytes = m_ucBytesPerPixel;
  std::uint8_t* out = m_pucRowBuffer;
  std::uint32_t missing = m_kHeader.m_usWidth;
  while (missing != 0) {
    if (m_uiPacketRemaining == 0) {
      std::uint8_t control;
      if (!stream.ReadValue(control)) return false;
      if (control & 0x80) {
        m_bPacketRepeats = true;
        m_uiPacketRemaining = control - 127u;
        if (!ReadExact(stream, m_aucRepeatPixel, pixelBytes)) return false;
      } else {
        m_bPacketRepeats = false;
        m_uiPacketRemaining = control + 1u;
      }
    }
    const std::uint32_t count = std::min(m_uiPacketRemaining, missing);
    if (m_bPacketRepeats) {
      switch (pixelBytes) {
        case 1:
          std::memset(out, m_aucRepeatPixel[0], count);
          break;
        case 4: {
          std::uint32_t word;
          std::memcpy(&word, m_aucRepeatPixel, 4);
          for (std::uint32_t i = 0; i < count; ++i) std::memcpy(out + i * 4, &word, 4);
          break;
        }
        default:
          for (std::uint32_t i = 0; i < count; ++i) {
            std::memcpy(out + i * pixelBytes, m_aucRepeatPixel, pixelBytes);
          }
          break;
      }
    } else if (!ReadExact(stream, out, count * pixelBytes)) {
      return false;
    }
    out += count * pixelBytes;
    missing -= count;
    m_uiPacketRemaining -= count;
  }
  return true;
}

bool TgaImageFileReader::ConvertRow(std::uint8_t* out) const {
  const std::uint8_t* in = m_pucRowBuffer;
  const std::uint32_t width = m_kHeader.m_usWidth;
  const std::uint32_t first = m_kHeader.m_usColorMapFirst;
  const std::uint32_t entries = m_uiColorMapEntries;
  switch (m_eConverter) {
    case RowConverter::INDEX4:
      for (std::uint32_t i = 0; i < width / 2; ++i) {
        const std::uint32_t high = in[i] >> 4;
        const std::uint32_t low = in[i] & 0x0F;
        if (high < first || high - first >= entries || low < first || low - first >= entries) return false;
        out[i] = static_cast<std::uint8_t>(((high - first) << 4) | (low - first));
      }
      return true;
    case RowConverter::INDEX8:
      for (std::uint32_t i = 0; i < width; ++i) {
        const std::uint32_t index = in[i];
        if (index < first || index - first >= entries) return false;
        out[i] = static_cast<std::uint8_t>(index - first);
      }
      return true;
    case RowConverter::INDEX16: {
      const std::uint32_t outBytes = m_bAlpha ? 4 : 3;
      for (std::uint32_t i = 0; i < width; ++i, in += 2, out += outBytes) {
        const std::uint32_t index = in[1] * 256u + in[0];
        if (index < first || index - first >= entries) return false;
        std::memcpy(out, m_pucColorMap + (index - first) * 4, outBytes);
      }
      return true;
    }
    case RowConverter::GREY8:
      for (std::uint32_t i = 0; i < width; ++i, out += 3) out[0] = out[1] = out[2] = in[i];
      return true;
    case RowConverter::RGB555:
      for (std::uint32_t i = 0; i < width; ++i, in += 2, out += 3) {
        Expand555(static_cast<std::uint16_t>(in[0] | (in[1] << 8)), out);
      }
      return true;
    case RowConverter::BGR24:
      for (std::uint32_t i = 0; i < width; ++i, in += 3, out += 3) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
      }
      return true;
    case RowConverter::BGRA32:
      for (std::uint32_t i = 0; i < width; ++i, in += 4, out += 4) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        out[3] = in[3];
      }
      return true;
    case RowConverter::NONE:
      break;
  }
  return false;
}

NiPixelData* TgaImageFileReader::ReadImagePixels(NiByteStream& stream, NiPixelData* existing) {
  Guard guard(*this);
  std::uint32_t width;
  std::uint32_t height;
  NiPixelFormat format;
  bool mipmap;
  std::uint32_t faces;
  if (!ReadImageHeader(stream, width, height, format, mipmap, faces)) return nullptr;

  const std::uint32_t rowSize = m_ucBytesPerPixel != 0 ? width * m_ucBytesPerPixel : width / 2;

  m_uiColorMapEntries = 0;
  if (m_kHeader.m_ucColorMapType != 0) {
    if (!ReadColorMap(stream)) return nullptr;
  } else if (m_bColorMapped) {
    return nullptr;
  }

  NiPixelData* data = existing;
  if (data == nullptr || data->GetWidth(0) != width || data->GetHeight(0) != height ||
      !(data->GetPixelFormat() == m_kFormat) || data->GetPixels() == nullptr) {
    data = new NiPixelData(width, height, m_kFormat, 1, 1);
    if (data == nullptr) return nullptr;
    if (data->GetPixels() == nullptr) return Discard(data, existing);
  }
  if (m_kFormat.IsPalettized()) {
    data->SetPalette(new NiPalette(m_bAlpha, m_uiColorMapEntries,
                                   reinterpret_cast<const NiPalette::PaletteEntry*>(m_pucColorMap)));
  }

  if (!Reserve(m_pucRowBuffer, m_uiRowCapacity, rowSize)) return Discard(data, existing);

  const std::uint32_t stride = data->GetPixelStride();
  const std::int64_t pitch = stride != 0 ? std::int64_t{width} * stride : width / 2;
  std::uint8_t* out = data->GetPixels(0, 0);
  std::int64_t step = pitch;
  if (m_bBottomUp) {
    out += pitch * (height - 1);
    step = -pitch;
  }
  for (std::uint32_t row = 0; row < height; ++row, out += step) {
    const bool read = m_bRunLength ? DecodeRunLengthRow(stream) : ReadExact(stream, m_pucRowBuffer, rowSize);
    if (!read || !ConvertRow(out)) return Discard(data, existing);
  }
  return data;
}
