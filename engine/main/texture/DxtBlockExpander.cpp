#include "engine/main/texture/DxtBlockExpander.h"

#include <bit>
#include <cstring>

#include "engine/main/texture/NiPixelData.h"

// Pixels are assembled as 32-bit words whose bytes in memory are red,
// green, blue and alpha.
static_assert(std::endian::native == std::endian::little, "RGBA words assume little-endian");

namespace {

constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;

struct Rgb {
  std::uint32_t r, g, b;
};

// A 5:6:5 colour with each channel at the top of its byte.
inline Rgb Unpack565(std::uint32_t c) {
  return {((c >> 11) & 0x1F) << 3, ((c >> 5) & 0x3F) << 2, (c & 0x1F) << 3};
}

inline std::uint32_t Word(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return r | (g << 8) | (b << 16) | (a << 24);
}

inline std::uint32_t Word(const Rgb& c, std::uint32_t a) { return Word(c.r, c.g, c.b, a); }

}  // namespace

DxtBlockExpander::DxtBlockExpander() {
  for (std::uint32_t b = 0; b < 256; ++b) {
    m_aucNibbles[b * 2] = static_cast<std::uint8_t>((b & 0x0F) * 17);
    m_aucNibbles[b * 2 + 1] = static_cast<std::uint8_t>((b >> 4) * 17);
  }
}

void DxtBlockExpander::ExplicitAlpha(Block& block) {
  for (std::uint32_t i = 0; i < 8; ++i) {
    const std::uint8_t* pair = m_aucNibbles + m_pucSource[i] * 2;
    block[i * 2] = std::uint32_t{pair[0]} << 24;
    block[i * 2 + 1] = std::uint32_t{pair[1]} << 24;
  }
  m_pucSource += 8;
}

void DxtBlockExpander::InterpolatedAlpha(Block& block) {
  const std::uint32_t a0 = m_pucSource[0];
  const std::uint32_t a1 = m_pucSource[1];
  std::uint32_t table[8];
  table[0] = a0;
  table[1] = a1;
  if (a0 > a1) {
    for (std::uint32_t i = 1; i <= 6; ++i) table[i + 1] = ((7 - i) * a0 + i * a1) / 7;
  } else {
    for (std::uint32_t i = 1; i <= 4; ++i) table[i + 1] = ((5 - i) * a0 + i * a1) / 5;
    table[6] = 0;
    table[7] = 255;
  }
  // Sixteen 3-bit indexes, lowest bits first, in two groups of 24 bits.
  for (std::uint32_t group = 0; group < 2; ++group) {
    const std::uint8_t* bytes = m_pucSource + 2 + group * 3;
    std::uint32_t bits = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16);
    for (std::uint32_t i = 0; i < 8; ++i, bits >>= 3) block[group * 8 + i] = table[bits & 7] << 24;
  }
  m_pucSource += 8;
}

void DxtBlockExpander::FourColors(Block& block) {
  const std::uint32_t c0 = m_pucSource[0] | (m_pucSource[1] << 8);
  const std::uint32_t c1 = m_pucSource[2] | (m_pucSource[3] << 8);
  const Rgb a = Unpack565(c0);
  const Rgb b = Unpack565(c1);
  const std::uint32_t colors[4] = {Word(a, 0), Word(b, 0),
                                   Word((2 * a.r + b.r) / 3, (2 * a.g + b.g) / 3, (2 * a.b + b.b) / 3, 0),
                                   Word((a.r + 2 * b.r) / 3, (a.g + 2 * b.g) / 3, (a.b + 2 * b.b) / 3, 0)};
  for (std::uint32_t row = 0; row < 4; ++row) {
    std::uint32_t indexes = m_pucSource[4 + row];
    for (std::uint32_t col = 0; col < 4; ++col, indexes >>= 2) {
      std::uint32_t& pixel = block[row * 4 + col];
      pixel = (pixel & ~kRgbMask) | colors[indexes & 3];
    }
  }
  m_pucSource += 8;
}

void DxtBlockExpander::Dxt1Colors(Block& block) {
  const std::uint32_t c0 = m_pucSource[0] | (m_pucSource[1] << 8);
  const std::uint32_t c1 = m_pucSource[2] | (m_pucSource[3] << 8);
  const Rgb a = Unpack565(c0);
  const Rgb b = Unpack565(c1);
  std::uint32_t colors[4] = {Word(a, 255), Word(b, 255), 0, 0};
  if (c0 > c1) {
    colors[2] = Word((2 * a.r + b.r) / 3, (2 * a.g + b.g) / 3, (2 * a.b + b.b) / 3, 255);
    colors[3] = Word((a.r + 2 * b.r) / 3, (a.g + 2 * b.g) / 3, (a.b + 2 * b.b) / 3, 255);
  } else {
    // Three colours; the fourth is their average made transparent.
    colors[2] = Word((a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, 255);
    colors[3] = colors[2] & kRgbMask;
  }
  for (std::uint32_t row = 0; row < 4; ++row) {
    std::uint32_t indexes = m_pucSource[4 + row];
    for (std::uint32_t col = 0; col < 4; ++col, indexes >>= 2) {
      block[row * 4 + col] = colors[indexes & 3];
    }
  }
  m_pucSource += 8;
}

template <std::uint32_t Format>
void DxtBlockExpander::ExpandBlocks(std::uint32_t width, std::uint32_t height, std::uint8_t* out) {
  Block block;
  for (std::uint32_t y = 0; y < height; y += 4) {
    const std::uint32_t rows = height - y < 4 ? height - y : 4;
    for (std::uint32_t x = 0; x < width; x += 4) {
      const std::uint32_t columns = width - x < 4 ? width - x : 4;
      if constexpr (Format == 4) {
        Dxt1Colors(block);
      } else {
        if constexpr (Format == 5) {
          ExplicitAlpha(block);
        } else {
          InterpolatedAlpha(block);
        }
        FourColors(block);
      }
      std::uint8_t* target = out + std::size_t{y} * m_uiDestStride + std::size_t{x} * 4;
      for (std::uint32_t row = 0; row < rows; ++row) {
        std::memcpy(target + std::size_t{row} * m_uiDestStride, block + row * 4, columns * 4);
      }
    }
  }
}

bool DxtBlockExpander::ExpandLevel(std::uint32_t format, const std::uint8_t* blocks, std::uint32_t width,
                                   std::uint32_t height, std::uint8_t* out) {
  m_pucSource = blocks;
  m_uiDestStride = width * 4;
  switch (format) {
    case 4:
      ExpandBlocks<4>(width, height, out);
      return true;
    case 5:
      ExpandBlocks<5>(width, height, out);
      return true;
    case 6:
      ExpandBlocks<6>(width, height, out);
      return true;
    default:
      return false;
  }
}

NiPixelData* DxtBlockExpander::ExpandToRgba(const NiPixelData& source) {
  const std::uint32_t format = source.GetPixelFormat().GetFormat();
  if (format != 4 && format != 5 && format != 6) return nullptr;
  if (source.GetPixels() == nullptr) return nullptr;
  auto* result = new NiPixelData(source.GetWidth(0), source.GetHeight(0), NiPixelFormat::RGBA32,
                                 source.GetNumMipmapLevels(), source.GetNumFaces());
  if (result == nullptr) return nullptr;
  if (result->GetPixels() == nullptr) {
    delete result;
    return nullptr;
  }
  for (std::uint32_t face = 0; face < source.GetNumFaces(); ++face) {
    for (std::uint32_t level = 0; level < source.GetNumMipmapLevels(); ++level) {
      ExpandLevel(format, source.GetPixels(level, face), source.GetWidth(level), source.GetHeight(level),
                  result->GetPixels(level, face));
    }
  }
  return result;
}
