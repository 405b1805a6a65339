#include "engine/main/texture/SgiImageFileReader.h"

#include <cstring>

#include "engine/main/texture/NiPixelData.h"
#include "engine/system/NiByteStream.h"
#include "engine/system/NiMemObject.h"

bool SgiImageFileReader::AcceptsExtension(const char* extension) {
  return ExtensionIs(extension, ".sgi") || ExtensionIs(extension, ".rgb") ||
         ExtensionIs(extension, ".rgba") || ExtensionIs(extension, ".int") || ExtensionIs(extension, ".inta");
}

bool SgiImageFileReader::ReadImageHeader(NiByteStream& stream, std::uint32_t& width, std::uint32_t& height,
                                         NiPixelFormat& format, bool& mipmap, std::uint32_t& faces) {
  Guard guard(*this);
  Rewind(stream);
  // Every word of the file is big-endian.
  stream.SetEndianSwap(true);
  std::uint16_t magic = 0;
  std::uint8_t storage = 0;
  std::uint8_t bytesPerChannel = 0;
  std::uint16_t dimension = 0;
  std::uint16_t w = 0;
  std::uint16_t h = 0;
  std::uint16_t channels = 0;
  std::uint32_t minimum = 0;
  std::uint32_t maximum = 0;
  std::uint32_t colorMap = 0;
  std::uint8_t skipped[404];
  if (!stream.ReadValue(magic) || magic != kMagic) return false;
  if (!stream.ReadValue(storage) || storage > 1) return false;
  if (!stream.ReadValue(bytesPerChannel) || (bytesPerChannel != 1 && bytesPerChannel != 2)) return false;
  if (!stream.ReadValue(dimension) || !stream.ReadValue(w) || !stream.ReadValue(h) ||
      !stream.ReadValue(channels))
    return false;
  if (channels == 0 || channels > 4 || w == 0 || h == 0) return false;
  if (!stream.ReadValue(minimum) || !stream.ReadValue(maximum)) return false;
  if (!ReadExact(stream, skipped, 84) || !stream.ReadValue(colorMap) || !ReadExact(stream, skipped, 404))
    return false;

  m_usWidth = w;
  m_usHeight = h;
  m_usChannels = channels;
  m_ucBytesPerChannel = bytesPerChannel;
  m_bRunLength = storage == 1;
  m_kFormat = (channels == 2 || channels == 4) ? NiPixelFormat::RGBA32 : NiPixelFormat::RGB24;
  width = w;
  height = h;
  format = m_kFormat;
  mipmap = false;
  faces = 1;
  return true;
}

void SgiImageFileReader::DecodeRunLengthRow(const std::uint8_t* data, std::uint64_t dataSize,
                                            std::uint64_t start, std::uint8_t* out,
                                            std::uint32_t pixelStride) const {
  const std::uint32_t item = m_ucBytesPerChannel;
  std::uint32_t left = m_usWidth;
  std::uint64_t at = start;
  // With two bytes per channel the count sits in the low (second) byte of
  // a control word and every sample's high (first) byte is used.
  const std::uint32_t controlByte = item == 2 ? 1 : 0;
  while (left != 0 && at + item <= dataSize) {
    const std::uint8_t control = data[at + controlByte];
    at += item;
    std::uint32_t count = control & 0x7F;
    if (count == 0) return;
    if (count > left) count = left;
    if (control & 0x80) {
      for (std::uint32_t i = 0; i < count; ++i) {
        if (at + item > dataSize) return;
        *out = data[at];
        out += pixelStride;
        at += item;
      }
    } else {
      if (at + item > dataSize) return;
      const std::uint8_t value = data[at];
      at += item;
      for (std::uint32_t i = 0; i < count; ++i) {
        *out = value;
        out += pixelStride;
      }
    }
    left -= count;
  }
}

NiPixelData* SgiImageFileReader::ReadImagePixels(NiByteStream& stream, NiPixelData* existing) {
  Guard guard(*this);
  std::uint32_t width;
  std::uint32_t height;
  NiPixelFormat format;
  bool mipmap;
  std::uint32_t faces;
  if (!ReadImageHeader(stream, width, height, format, mipmap, faces)) return nullptr;

  const std::uint32_t rows = height * m_usChannels;
  std::uint32_t* rowStarts = nullptr;
  std::uint64_t dataSize;
  if (m_bRunLength) {
    rowStarts = static_cast<std::uint32_t*>(NiRawAlloc(sizeof(std::uint32_t) * rows * 2));
    if (rowStarts == nullptr) return nullptr;
    std::uint32_t* rowLengths = rowStarts + rows;
    if (!ReadExact(stream, rowStarts, rows * 4, 4) || !ReadExact(stream, rowLengths, rows * 4, 4)) {
      NiRawFree(rowStarts);
      return nullptr;
    }
    dataSize = 0;
    for (std::uint32_t i = 0; i < rows; ++i) dataSize += rowLengths[i];
  } else {
    dataSize = std::uint64_t{m_ucBytesPerChannel} * width * m_usChannels * height;
  }
  std::uint8_t* block = ReadBlock(stream, dataSize, NiPixelData::kMaxBlockSize);
  if (block == nullptr) {
    NiRawFree(rowStarts);
    return nullptr;
  }

  NiPixelData* data = existing;
  if (data == nullptr || data->GetWidth(0) != width || data->GetHeight(0) != height ||
      !(data->GetPixelFormat() == m_kFormat) || data->GetPixels() == nullptr) {
    data = new NiPixelData(width, height, m_kFormat, 1, 1);
    if (data == nullptr || data->GetPixels() == nullptr) {
      NiRawFree(block);
      NiRawFree(rowStarts);
      return Discard(data, existing);
    }
  }

  const std::uint32_t stride = data->GetPixelStride();
  std::uint8_t* pixels = data->GetPixels(0, 0);
  // Run-length samples that a row does not cover stay 0.
  if (m_bRunLength) std::memset(pixels, 0, data->GetSizeInBytes(0));
  // Row-start offsets count from the start of the file.
  const std::uint64_t dataStart = std::uint64_t{rows} * 8 + kHeaderSize;
  for (std::uint32_t channel = 0; channel < m_usChannels; ++channel) {
    for (std::uint32_t row = 0; row < height; ++row) {
      // The file's first row is the image's last.
      std::uint8_t* out = pixels + std::uint64_t{height - 1 - row} * width * stride + channel;
      if (m_bRunLength) {
        const std::uint64_t offset = rowStarts[row + height * channel];
        if (offset < dataStart || offset - dataStart >= dataSize) continue;
        DecodeRunLengthRow(block, dataSize, offset - dataStart, out, stride);
      } else {
        const std::uint8_t* in =
            block + (std::uint64_t{channel} * height + row) * width * m_ucBytesPerChannel;
        for (std::uint32_t x = 0; x < width; ++x, in += m_ucBytesPerChannel, out += stride) {
          *out = *in;
        }
      }
    }
  }
  NiRawFree(block);
  NiRawFree(rowStarts);

  // Grey images: one channel fills red, green and blue; a second channel
  // is alpha.
  if (m_usChannels <= 2) {
    const std::uint64_t count = std::uint64_t{width} * height;
    for (std::uint64_t i = 0; i < count; ++i) {
      std::uint8_t* p = pixels + i * stride;
      if (m_usChannels == 2) p[3] = p[1];
      p[1] = p[2] = p[0];
    }
  }
  return data;
}
