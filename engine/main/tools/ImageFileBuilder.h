#pragma once
// Writers of small image files in memory: TGA (raw and run-length), BMP,
// SGI and DDS (also the maker's variant). Used by the sample-texture tool,
// the tests, the fuzz targets' seeds and the benchmarks, so that every image
// the project uses is made by its own code.
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/main/texture/DdsImageFileReader.h"

namespace imagefile {

using Bytes = std::vector<std::uint8_t>;

class Writer {
 public:
  Bytes bytes;
  void U8(std::uint32_t v) { bytes.push_back(static_cast<std::uint8_t>(v)); }
  void U16(std::uint32_t v) {
    U8(v);
    U8(v >> 8);
  }
  void U32(std::uint32_t v) {
    U16(v);
    U16(v >> 16);
  }
  void U16BE(std::uint32_t v) {
    U8(v >> 8);
    U8(v);
  }
  void U32BE(std::uint32_t v) {
    U16BE(v >> 16);
    U16BE(v);
  }
  void Raw(const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
  }
  void Raw(const Bytes& data) { bytes.insert(bytes.end(), data.begin(), data.end()); }
  void Zeros(std::size_t count) { bytes.insert(bytes.end(), count, 0); }
};

// --- TGA -------------------------------------------------------------------------

struct TgaHeader {
  std::uint8_t idLength = 0;
  std::uint8_t colorMapType = 0;
  std::uint8_t imageType = 2;
  std::uint16_t colorMapFirst = 0;
  std::uint16_t colorMapLength = 0;
  std::uint8_t colorMapEntrySize = 0;
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::uint8_t pixelDepth = 24;
  std::uint8_t descriptor = 0x20;  // top-left origin
};

// A TGA file: header, `idLength` id bytes, the colour map bytes as given
// and the pixel data as given (raw rows or run-length packets).
inline Bytes Tga(const TgaHeader& h, const Bytes& colorMap, const Bytes& data) {
  Writer w;
  w.U8(h.idLength);
  w.U8(h.colorMapType);
  w.U8(h.imageType);
  w.U16(h.colorMapFirst);
  w.U16(h.colorMapLength);
  w.U8(h.colorMapEntrySize);
  w.U16(0);
  w.U16(0);
  w.U16(h.width);
  w.U16(h.height);
  w.U8(h.pixelDepth);
  w.U8(h.descriptor);
  for (std::uint32_t i = 0; i < h.idLength; ++i) w.U8('i');
  w.Raw(colorMap);
  w.Raw(data);
  return w.bytes;
}

// Run-length packets for `count` pixels of `pixelBytes` bytes: runs of two
// or more equal pixels become repeat packets, the rest raw packets; packets
// run across rows as the format allows.
inline Bytes TgaRunLength(const std::uint8_t* pixels, std::uint32_t count, std::uint32_t pixelBytes) {
  Writer w;
  std::uint32_t i = 0;
  auto same = [&](std::uint32_t a, std::uint32_t b) {
    return std::memcmp(pixels + a * pixelBytes, pixels + b * pixelBytes, pixelBytes) == 0;
  };
  while (i < count) {
    std::uint32_t run = 1;
    while (i + run < count && run < 128 && same(i, i + run)) ++run;
    if (run >= 2) {
      w.U8(0x80 | (run - 1));
      w.Raw(pixels + i * pixelBytes, pixelBytes);
      i += run;
      continue;
    }
    std::uint32_t raw = 1;
    while (i + raw < count && raw < 128 && !(i + raw + 1 < count && same(i + raw, i + raw + 1))) ++raw;
    w.U8(raw - 1);
    w.Raw(pixels + i * pixelBytes, std::size_t{raw} * pixelBytes);
    i += raw;
  }
  return w.bytes;
}

// An uncompressed (type 2) or run-length (type 10) true-colour TGA of
// RGBA pixels (4 bytes each, top row first), stored as 32-bit BGRA with a
// top-left origin.
inline Bytes TgaFromRgba(const std::uint8_t* rgba, std::uint16_t width, std::uint16_t height,
                         bool runLength) {
  const std::uint32_t count = std::uint32_t{width} * height;
  Bytes bgra(static_cast<std::size_t>(count) * 4);
  for (std::uint32_t i = 0; i < count; ++i) {
    bgra[i * 4 + 0] = rgba[i * 4 + 2];
    bgra[i * 4 + 1] = rgba[i * 4 + 1];
    bgra[i * 4 + 2] = rgba[i * 4 + 0];
    bgra[i * 4 + 3] = rgba[i * 4 + 3];
  }
  TgaHeader h;
  h.imageType = runLength ? 10 : 2;
  h.width = width;
  h.height = height;
  h.pixelDepth = 32;
  h.descriptor = 0x28;  // top-left origin, 8 alpha bits
  return Tga(h, {}, runLength ? TgaRunLength(bgra.data(), count, 4) : bgra);
}

// --- BMP -------------------------------------------------------------------------

// A bitmap of `bitCount` bits: `palette` as 4-byte blue, green, red,
// unused entries, `rows` as stored in the file (already padded, in file
// order). A negative height marks a top-down file.
inline Bytes Bmp(std::uint16_t bitCount, std::int32_t width, std::int32_t height, const Bytes& palette,
                 const Bytes& rows, std::uint32_t colorsUsed = 0, std::uint32_t compression = 0) {
  Writer w;
  const std::uint32_t offset = 54 + static_cast<std::uint32_t>(palette.size());
  w.U16(0x4D42);
  w.U32(offset + static_cast<std::uint32_t>(rows.size()));
  w.U16(0);
  w.U16(0);
  w.U32(offset);
  w.U32(40);
  w.U32(static_cast<std::uint32_t>(width));
  w.U32(static_cast<std::uint32_t>(height));
  w.U16(1);
  w.U16(bitCount);
  w.U32(compression);
  w.U32(static_cast<std::uint32_t>(rows.size()));
  w.U32(2835);
  w.U32(2835);
  w.U32(colorsUsed);
  w.U32(0);
  w.Raw(palette);
  w.Raw(rows);
  return w.bytes;
}

// --- SGI -------------------------------------------------------------------------

// An SGI file header (512 bytes, big-endian).
inline void SgiHeader(Writer& w, std::uint8_t storage, std::uint8_t bytesPerChannel, std::uint16_t width,
                      std::uint16_t height, std::uint16_t channels) {
  w.U16BE(474);
  w.U8(storage);
  w.U8(bytesPerChannel);
  w.U16BE(channels > 1 ? 3 : 2);
  w.U16BE(width);
  w.U16BE(height);
  w.U16BE(channels);
  w.U32BE(0);
  w.U32BE(255);
  w.Zeros(84);
  w.U32BE(0);
  w.Zeros(404);
}

// A verbatim 8-bit SGI file: `planes` holds each channel's rows, bottom row
// first, channel after channel.
inline Bytes SgiVerbatim(std::uint16_t width, std::uint16_t height, std::uint16_t channels,
                         const Bytes& planes) {
  Writer w;
  SgiHeader(w, 0, 1, width, height, channels);
  w.Raw(planes);
  return w.bytes;
}

// A run-length 8-bit SGI file from rows already coded (one per row and
// channel, in the order channel 0 rows bottom-up, then channel 1, ...).
inline Bytes SgiRunLength(std::uint16_t width, std::uint16_t height, std::uint16_t channels,
                          const std::vector<Bytes>& codedRows) {
  Writer w;
  SgiHeader(w, 1, 1, width, height, channels);
  const std::uint32_t rows = std::uint32_t{height} * channels;
  std::uint32_t offset = 512 + rows * 8;
  for (std::uint32_t i = 0; i < rows; ++i) {
    w.U32BE(offset);
    offset += static_cast<std::uint32_t>(codedRows[i].size());
  }
  for (std::uint32_t i = 0; i < rows; ++i) w.U32BE(static_cast<std::uint32_t>(codedRows[i].size()));
  for (const Bytes& row : codedRows) w.Raw(row);
  return w.bytes;
}

// --- DDS -------------------------------------------------------------------------

struct DdsHeader {
  std::uint32_t width = 4;
  std::uint32_t height = 4;
  std::uint32_t mipmapCount = 1;
  std::uint32_t flags = 0x1007;
  std::uint32_t fourCC = 0;     // with a four-character code
  std::uint32_t bitCount = 0;   // or a masked layout
  std::uint32_t masks[4] = {};  // red, green, blue, alpha
  std::uint32_t caps1 = 0x1000;
  std::uint32_t caps2 = 0;
  bool makerVariant = false;  // "KOV@" with offset words
};

constexpr std::uint32_t FourCC(char a, char b, char c, char d) {
  return static_cast<std::uint32_t>(static_cast<std::uint8_t>(a)) |
         (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b)) << 8) |
         (static_cast<std::uint32_t>(static_cast<std::uint8_t>(c)) << 16) |
         (static_cast<std::uint32_t>(static_cast<std::uint8_t>(d)) << 24);
}

inline Bytes Dds(const DdsHeader& h, const Bytes& data) {
  Writer w;
  const std::uint32_t offset = h.makerVariant ? DdsImageFileReader::kMakerVariantOffset : 0;
  w.U32(h.makerVariant ? DdsImageFileReader::kMakerVariantMagic : DdsImageFileReader::kMagic);
  w.U32(124 - offset);
  w.U32(h.flags - offset);
  w.U32(h.height - offset);
  w.U32(h.width - offset);
  w.U32(0);  // pitch
  w.U32(0);  // depth
  w.U32(h.mipmapCount - offset);
  w.Zeros(44);
  w.U32(32);
  if (h.fourCC != 0) {
    w.U32(0x4);
    w.U32(h.fourCC);
    w.Zeros(20);
  } else {
    w.U32(0x40 | (h.masks[3] != 0 ? 0x1 : 0));
    w.U32(0);
    w.U32(h.bitCount);
    for (std::uint32_t mask : h.masks) w.U32(mask);
  }
  w.U32(h.caps1);
  w.U32(h.caps2);
  w.Zeros(12);
  w.Raw(data);
  return w.bytes;
}

// One DXT1 block of two 5:6:5 colours and sixteen 2-bit indexes.
inline void Dxt1Block(Writer& w, std::uint16_t c0, std::uint16_t c1, std::uint32_t indexes) {
  w.U16(c0);
  w.U16(c1);
  w.U32(indexes);
}

// DXT1 blocks of an RGBA image (4 bytes a pixel, top row first; width and
// height multiples of 4): per block the darkest and brightest colours are
// the end points and every pixel takes the nearest of the four colours.
inline Bytes Dxt1FromRgba(const std::uint8_t* rgba, std::uint32_t width, std::uint32_t height) {
  Writer w;
  auto pack = [](const std::uint8_t* p) {
    return static_cast<std::uint16_t>(((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3));
  };
  auto unpack = [](std::uint16_t c, int out[3]) {
    out[0] = ((c >> 11) & 0x1F) << 3;
    out[1] = ((c >> 5) & 0x3F) << 2;
    out[2] = (c & 0x1F) << 3;
  };
  for (std::uint32_t by = 0; by < height; by += 4) {
    for (std::uint32_t bx = 0; bx < width; bx += 4) {
      const std::uint8_t* lo = nullptr;
      const std::uint8_t* hi = nullptr;
      int loSum = 1 << 30, hiSum = -1;
      for (std::uint32_t y = 0; y < 4; ++y) {
        for (std::uint32_t x = 0; x < 4; ++x) {
          const std::uint8_t* p = rgba + ((by + y) * width + bx + x) * 4;
          const int sum = p[0] * 3 + p[1] * 6 + p[2];
          if (sum < loSum) loSum = sum, lo = p;
          if (sum > hiSum) hiSum = sum, hi = p;
        }
      }
      std::uint16_t c0 = pack(hi);
      std::uint16_t c1 = pack(lo);
      if (c0 < c1) std::swap(c0, c1);
      int palette[4][3];
      unpack(c0, palette[0]);
      unpack(c1, palette[1]);
      for (int c = 0; c < 3; ++c) {
        palette[2][c] = (2 * palette[0][c] + palette[1][c]) / 3;
        palette[3][c] = (palette[0][c] + 2 * palette[1][c]) / 3;
      }
      std::uint32_t indexes = 0;
      for (std::uint32_t y = 0; y < 4; ++y) {
        for (std::uint32_t x = 0; x < 4; ++x) {
          const std::uint8_t* p = rgba + ((by + y) * width + bx + x) * 4;
          int best = 0, bestDistance = 1 << 30;
          for (int i = 0; i < (c0 == c1 ? 1 : 4); ++i) {
            int d = 0;
            for (int c = 0; c < 3; ++c) d += (p[c] - palette[i][c]) * (p[c] - palette[i][c]);
            if (d < bestDistance) bestDistance = d, best = i;
          }
          indexes |= static_cast<std::uint32_t>(best) << (2 * (y * 4 + x));
        }
      }
      Dxt1Block(w, c0, c1, indexes);
    }
  }
  return w.bytes;
}

// A one-level DXT1 DDS file of an RGBA image, in the maker's variant when
// asked.
inline Bytes DdsDxt1FromRgba(const std::uint8_t* rgba, std::uint32_t width, std::uint32_t height,
                             bool makerVariant) {
  DdsHeader h;
  h.width = width;
  h.height = height;
  h.fourCC = FourCC('D', 'X', 'T', '1');
  h.makerVariant = makerVariant;
  return Dds(h, Dxt1FromRgba(rgba, width, height));
}

}  // namespace imagefile
