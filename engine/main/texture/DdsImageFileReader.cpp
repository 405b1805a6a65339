#include "engine/main/texture/DdsImageFileReader.h"

#include <cstring>

#include "engine/main/texture/NiPixelData.h"
#include "engine/system/NiByteStream.h"
#include "engine/system/NiMemObject.h"

namespace {

constexpr std::uint32_t FourCC(char a, char b, char c, char d) {
  return static_cast<std::uint32_t>(static_cast<std::uint8_t>(a)) |
         (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b)) << 8) |
         (static_cast<std::uint32_t>(static_cast<std::uint8_t>(c)) << 16) |
         (static_cast<std::uint32_t>(static_cast<std::uint8_t>(d)) << 24);
}

constexpr std::uint32_t kRequiredFlags = 0x1007;  // caps, height, width, pixel format
constexpr std::uint32_t kDepthFlag = 0x800000;
constexpr std::uint32_t kPixelAlpha = 0x1;
constexpr std::uint32_t kPixelFourCC = 0x4;
constexpr std::uint32_t kPixelRGB = 0x40;
constexpr std::uint32_t kCapsComplex = 0x8;
constexpr std::uint32_t kCapsTexture = 0x1000;
constexpr std::uint32_t kCapsMipmap = 0x400000;
constexpr std::uint32_t kCaps2CubeMap = 0x200;
constexpr std::uint32_t kCaps2AllFaces = 0xFC00;
constexpr std::uint32_t kCaps2Volume = 0x200000;

std::uint32_t LowestBit(std::uint32_t mask) {
  std::uint32_t shift = 0;
  if (mask == 0) return 0;
  while ((mask & 1u) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

std::uint32_t BitCount(std::uint32_t mask) {
  std::uint32_t count = 0;
  for (; mask != 0; mask &= mask - 1) ++count;
  return count;
}

// A channel of `bits` bits widened to 8 bits by repeating its high bits in
// the low ones; wider channels keep their top 8 bits.
inline std::uint8_t Widen(std::uint32_t value, std::uint32_t bits) {
  if (bits == 0) return 0;
  if (bits >= 8) return static_cast<std::uint8_t>(value >> (bits - 8));
  std::uint32_t result = value << (8 - bits);
  for (std::uint32_t filled = bits; filled < 8; filled *= 2) result |= result >> filled;
  return static_cast<std::uint8_t>(result);
}

struct Channel {
  std::uint32_t mask;
  std::uint32_t shift;
  std::uint32_t bits;
  std::uint8_t Take(std::uint32_t pixel) const { return Widen((pixel & mask) >> shift, bits); }
};

}  // namespace

bool DdsImageFileReader::AcceptsExtension(const char* extension) { return ExtensionIs(extension, ".dds"); }

bool DdsImageFileReader::ReadImageHeader(NiByteStream& stream, std::uint32_t& width, std::uint32_t& height,
                                         NiPixelFormat& format, bool& mipmap, std::uint32_t& faces) {
  Guard guard(*this);
  Rewind(stream);
  stream.SetEndianSwap(false);
  std::uint32_t magic = 0;
  if (!stream.ReadValue(magic)) return false;
  std::uint32_t offset = 0;
  if (magic == kMakerVariantMagic) {
    offset = kMakerVariantOffset;
  } else if (magic == __builtin_bswap32(kMagic)) {
    stream.SetEndianSwap(true);
  } else if (magic != kMagic) {
    return false;
  }

  std::uint32_t size = 0, flags = 0, h = 0, w = 0, pitch = 0, depth = 0, mipCount = 0;
  if (!stream.ReadValue(size) || !stream.ReadValue(flags) || !stream.ReadValue(h) || !stream.ReadValue(w) ||
      !stream.ReadValue(pitch) || !stream.ReadValue(depth) || !stream.ReadValue(mipCount))
    return false;
  size += offset;
  flags += offset;
  h += offset;
  w += offset;
  mipCount += offset;
  if (size != kHeaderSize || (flags & kRequiredFlags) != kRequiredFlags) return false;
  if ((flags & kDepthFlag) != 0 && depth != 0) return false;
  if (!Skip(stream, 44)) return false;

  std::uint32_t formatSize = 0, formatFlags = 0, fourCC = 0;
  if (!stream.ReadValue(formatSize) || !stream.ReadValue(formatFlags) || !stream.ReadValue(fourCC))
    return false;
  if (formatFlags & kPixelFourCC) {
    switch (fourCC) {
      case FourCC('D', 'X', 'T', '1'):
        m_kFileFormat = NiPixelFormat::DXT1;
        break;
      case FourCC('D', 'X', 'T', '3'):
        m_kFileFormat = NiPixelFormat::DXT3;
        break;
      case FourCC('D', 'X', 'T', '5'):
        m_kFileFormat = NiPixelFormat::DXT5;
        break;
      case 111:
        m_kFileFormat = NiPixelFormat::R16H;
        break;
      case 112:
        m_kFileFormat = NiPixelFormat::RG32H;
        break;
      case 113:
        m_kFileFormat = NiPixelFormat::RGBA64H;
        break;
      case 114:
        m_kFileFormat = NiPixelFormat::R32F;
        break;
      case 115:
        m_kFileFormat = NiPixelFormat::RG64F;
        break;
      case 116:
        m_kFileFormat = NiPixelFormat::RGBA128F;
        break;
      default:
        return false;
    }
    m_kOutputFormat = m_kFileFormat;
    if (!Skip(stream, 20)) return false;
  } else {
    if ((formatFlags & kPixelRGB) == 0) return false;
    std::uint32_t bitCount = 0;
    if (!stream.ReadValue(bitCount) || !stream.ReadValue(m_auiMasks[0]) || !stream.ReadValue(m_auiMasks[1]) ||
        !stream.ReadValue(m_auiMasks[2]) || !stream.ReadValue(m_auiMasks[3]))
      return false;
    if ((formatFlags & kPixelAlpha) == 0) m_auiMasks[3] = 0;
    if (bitCount != 16 && bitCount != 24 && bitCount != 32) return false;
    m_kFileFormat = NiPixelFormat::FromMasks(static_cast<std::uint8_t>(bitCount), m_auiMasks[0],
                                             m_auiMasks[1], m_auiMasks[2], m_auiMasks[3]);
    m_kFileFormat.SetLittleEndian(true);
    if (bitCount == 32) {
      m_kOutputFormat = NiPixelFormat::RGBA32;
    } else if (bitCount == 24) {
      m_kOutputFormat = NiPixelFormat::RGB24;
    } else {
      m_kOutputFormat = m_auiMasks[3] != 0 ? NiPixelFormat::RGBA32 : NiPixelFormat::RGB24;
    }
  }

  std::uint32_t caps1 = 0, caps2 = 0;
  if (!stream.ReadValue(caps1) || !stream.ReadValue(caps2)) return false;
  if ((caps1 & kCapsComplex) == 0 && (caps1 & (kCapsTexture | kCapsMipmap)) == 0) return false;
  if (caps2 & kCaps2Volume) return false;
  const bool cube = (caps2 & kCaps2CubeMap) != 0;
  if (cube && (caps2 & kCaps2AllFaces) != kCaps2AllFaces) return false;
  if (!Skip(stream, 12)) return false;
  if (w == 0 || h == 0) return false;

  std::uint32_t levels = 1;
  mipmap = false;
  if ((caps1 & kCapsComplex) && (caps1 & kCapsMipmap) && mipCount != 1) {
    // A count of 0 asks for the whole chain; a longer chain than the image
    // has is refused.
    const std::uint32_t chain = NiPixelData::ComputeMipmapLevels(w, h);
    if (mipCount > chain) return false;
    levels = mipCount != 0 ? mipCount : chain;
    mipmap = true;
  }
  m_uiWidth = w;
  m_uiHeight = h;
  m_uiMipmapLevels = levels;
  m_uiFaces = cube ? 6 : 1;

  width = w;
  height = h;
  format = m_kOutputFormat;
  faces = m_uiFaces;
  return true;
}

bool DdsImageFileReader::ReadConvertedLevel(NiByteStream& stream, std::uint8_t* out, std::uint32_t width,
                                            std::uint32_t height) const {
  const std::uint32_t fileBits = m_kFileFormat.GetBitsPerPixel();
  const std::uint64_t pixels = std::uint64_t{width} * height;
  if (fileBits == 24) {
    // Read in place; red and blue change places when red is the high byte.
    if (!ReadExact(stream, out, static_cast<std::uint32_t>(pixels * 3))) return false;
    if (m_auiMasks[0] == 0xFF0000) {
      for (std::uint64_t i = 0; i < pixels; ++i) {
        const std::uint8_t swap = out[i * 3];
        out[i * 3] = out[i * 3 + 2];
        out[i * 3 + 2] = swap;
      }
    }
    return true;
  }
  Channel channels[4];
  for (std::uint32_t i = 0; i < 4; ++i) {
    channels[i] = {m_auiMasks[i], LowestBit(m_auiMasks[i]), BitCount(m_auiMasks[i])};
  }
  const bool alpha = m_auiMasks[3] != 0;
  if (fileBits == 32) {
    if (!ReadExact(stream, out, static_cast<std::uint32_t>(pixels * 4), 4)) return false;
    for (std::uint64_t i = 0; i < pixels; ++i) {
      std::uint8_t* p = out + i * 4;
      std::uint32_t word;
      std::memcpy(&word, p, 4);
      p[0] = channels[0].Take(word);
      p[1] = channels[1].Take(word);
      p[2] = channels[2].Take(word);
      p[3] = alpha ? channels[3].Take(word) : 255;
    }
    return true;
  }
  // 16 bits: pieces of at most 512 bytes, written as 4 or 3 bytes a pixel.
  const std::uint32_t outBytes = m_kOutputFormat.GetBitsPerPixel() / 8;
  std::uint16_t piece[256];
  std::uint64_t left = pixels;
  while (left != 0) {
    const auto count = static_cast<std::uint32_t>(left < 256 ? left : 256);
    if (!ReadExact(stream, piece, count * 2, 2)) return false;
    for (std::uint32_t i = 0; i < count; ++i, out += outBytes) {
      const std::uint32_t word = piece[i];
      out[0] = channels[0].Take(word);
      out[1] = channels[1].Take(word);
      out[2] = channels[2].Take(word);
      if (outBytes == 4) out[3] = alpha ? channels[3].Take(word) : 255;
    }
    left -= count;
  }
  return true;
}

NiPixelData* DdsImageFileReader::ReadImagePixels(NiByteStream& stream, NiPixelData* existing) {
  Guard guard(*this);
  std::uint32_t width;
  std::uint32_t height;
  NiPixelFormat format;
  bool mipmap;
  std::uint32_t faces;
  if (!ReadImageHeader(stream, width, height, format, mipmap, faces)) return nullptr;

  NiPixelData* data = existing;
  if (data == nullptr || data->GetWidth(0) != width || data->GetHeight(0) != height ||
      !(data->GetPixelFormat() == m_kOutputFormat) || data->GetNumMipmapLevels() != m_uiMipmapLevels ||
      data->GetNumFaces() != m_uiFaces || data->GetPixels() == nullptr) {
    data = new NiPixelData(width, height, m_kOutputFormat, m_uiMipmapLevels, m_uiFaces);
    if (data == nullptr || data->GetPixels() == nullptr) return Discard(data, existing);
  }

  const bool direct = m_kOutputFormat == m_kFileFormat;
  // The unit that byte swapping reverses.
  std::uint32_t unit = 1;
  if (direct && !m_kFileFormat.IsCompressed()) {
    unit = m_kFileFormat.GetComponent(0).m_ucBits / 8u;
    if (unit == 0) unit = 1;
  }
  for (std::uint32_t face = 0; face < m_uiFaces; ++face) {
    for (std::uint32_t level = 0; level < m_uiMipmapLevels; ++level) {
      std::uint8_t* out = data->GetPixels(level, face);
      const bool ok = direct ? ReadExact(stream, out, data->GetSizeInBytes(level), unit)
                             : ReadConvertedLevel(stream, out, data->GetWidth(level), data->GetHeight(level));
      if (!ok) return Discard(data, existing);
    }
  }
  return data;
}
