#include "engine/main/texture/NiDevImageConverter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/main/texture/BmpImageFileReader.h"
#include "engine/main/texture/DdsImageFileReader.h"
#include "engine/main/texture/NiPixelData.h"
#include "engine/main/texture/NifImageFileReader.h"
#include "engine/main/texture/SgiImageFileReader.h"
#include "engine/main/texture/TgaImageFileReader.h"
#include "engine/system/NiByteStream.h"
#include "engine/system/NiPath.h"

NiImplementType(NiDevImageConverter, NiImageConverter);

namespace {

using PF = NiPixelFormat;

bool IsBump(std::uint32_t code) {
  return code == PF::FORMAT_BUMP || code == PF::FORMAT_BUMPLUMA || code == PF::FORMAT_BUMPLUMA_ALT;
}

bool IsColorCode(std::uint32_t code) { return code == PF::FORMAT_RGB || code == PF::FORMAT_RGBA; }

bool IsPackedBits(std::uint32_t bits) { return bits == 16 || bits == 24 || bits == 32; }

// A layout of normalised integer channels in one 16-, 24- or 32-bit word.
bool IsMasked(const PF& format) {
  if (!IsColorCode(format.GetFormat()) || !IsPackedBits(format.GetBitsPerPixel())) return false;
  for (std::uint32_t i = 0; i < PF::kComponents; ++i) {
    const PF::ComponentDesc& component = format.GetComponent(i);
    if (component.m_eKind == PF::COMP_EMPTY) break;
    if (component.m_eRepresentation != PF::REP_NORM_INT || component.m_ucBits > 16) return false;
  }
  return true;
}

bool IsPal4(const PF& f) { return f == PF::PAL4 || f == PF::PALA4; }
bool IsPal8(const PF& f) { return f == PF::PAL8 || f == PF::PALA8; }
bool IsRgba32Family(const PF& f) { return f == PF::RGBA32 || f == PF::BGRA32 || f == PF::ARGB32; }
bool IsBumpFormat(const PF& f) { return f == PF::BUMP16 || f == PF::BUMPLUMA32 || f == PF::BUMPLUMA32_ALT; }

// One channel of a conversion descriptor: ((pixel & mask) >> right) << left
// is the channel as an 8-bit value, and the reverse packs one back.
struct Channel {
  std::uint32_t mask = 0;
  std::uint32_t right = 0;
  std::int32_t left = 8;

  std::uint32_t Unpack(std::uint32_t pixel) const {
    const std::uint32_t value = (pixel & mask) >> right;
    return left >= 0 ? (value << left) & 0xFF : value >> -left;
  }
  std::uint32_t Pack(std::uint32_t value) const {
    const std::uint32_t scaled = left >= 0 ? (left >= 8 ? 0 : value >> left) : value << -left;
    return (scaled << right) & mask;
  }
};

std::uint32_t LowestBit(std::uint32_t mask) {
  std::uint32_t shift = 0;
  while (mask != 0 && (mask & 1u) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// Four channels of a format: red, green, blue, alpha, or for bump layouts
// offset U, offset V, luminance and the fourth bump channel.
struct Descriptor {
  Channel channels[4];
  std::uint32_t bytes = 0;
  bool littleEndian = true;

  explicit Descriptor(const PF& format) {
    static const std::uint32_t colorKinds[4] = {PF::COMP_RED, PF::COMP_GREEN, PF::COMP_BLUE, PF::COMP_ALPHA};
    static const std::uint32_t bumpKinds[4] = {PF::COMP_OFFSET_U, PF::COMP_OFFSET_V, PF::COMP_LUMA,
                                               PF::COMP_HEIGHT};
    const std::uint32_t* kinds = IsBump(format.GetFormat()) ? bumpKinds : colorKinds;
    for (std::uint32_t i = 0; i < 4; ++i) {
      const std::uint32_t mask = format.GetMask(kinds[i]);
      if (mask == 0) continue;
      channels[i].mask = mask;
      channels[i].right = LowestBit(mask);
      channels[i].left = 8 - static_cast<std::int32_t>(format.GetBits(kinds[i]));
    }
    bytes = format.GetBitsPerPixel() / 8u;
    littleEndian = format.GetLittleEndian();
  }

  bool HasAlpha() const { return channels[3].mask != 0; }

  std::uint32_t Read(const std::uint8_t* p) const {
    std::uint32_t word = 0;
    if (littleEndian) {
      for (std::uint32_t i = 0; i < bytes; ++i) word |= std::uint32_t{p[i]} << (8 * i);
    } else {
      for (std::uint32_t i = 0; i < bytes; ++i) word = (word << 8) | p[i];
    }
    return word;
  }
  void Write(std::uint8_t* p, std::uint32_t word) const {
    if (littleEndian) {
      for (std::uint32_t i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>(word >> (8 * i));
    } else {
      for (std::uint32_t i = 0; i < bytes; ++i) {
        p[bytes - 1 - i] = static_cast<std::uint8_t>(word >> (8 * i));
      }
    }
  }
  std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) const {
    return channels[0].Pack(r) | channels[1].Pack(g) | channels[2].Pack(b) | channels[3].Pack(a);
  }
};

// The conversion a pair of formats takes.
enum class Routine {
  NONE,
  COPY,           // equal formats
  PALETTE_COPY,   // palette indexes of the same depth
  PALETTE_TABLE,  // palette colours through a table of destination pixels
  MASKED,         // channels unpacked and repacked
  TO_4443,        // 16-bit RGBA into the 4-4-4-3 layouts
  BUMP,           // bump offsets (and luminance) repacked
};

Routine SelectRoutine(const PF& s, const PF& d) {
  if (s == d) return Routine::COPY;
  if (d.IsPalettized()) {
    if ((IsPal4(s) && IsPal4(d)) || (IsPal8(s) && IsPal8(d))) return Routine::PALETTE_COPY;
    return Routine::NONE;
  }
  if (IsPal4(s)) {
    if (IsMasked(d) && (d.GetBitsPerPixel() == 24 || d.GetBitsPerPixel() == 32))
      return Routine::PALETTE_TABLE;
    return Routine::NONE;
  }
  if (IsPal8(s)) return IsMasked(d) ? Routine::PALETTE_TABLE : Routine::NONE;
  if (!IsMasked(s)) {
    if (IsBumpFormat(s) && IsBump(d.GetFormat()) && (d.GetBitsPerPixel() == 16 || d.GetBitsPerPixel() == 32))
      return Routine::BUMP;
    return Routine::NONE;
  }
  if (!IsMasked(d)) return Routine::NONE;
  const Descriptor sd(s);
  if ((d == PF::BGRA4443BE || d == PF::BGRA4443) && s.GetBitsPerPixel() == 16 && sd.HasAlpha())
    return Routine::TO_4443;
  if (s == PF::RGB24 || IsRgba32Family(s)) return Routine::MASKED;
  if ((s == PF::RGBA5551 && d == PF::BGRA5551) || (s == PF::BGRA5551 && d == PF::RGBA5551))
    return Routine::MASKED;
  const Descriptor dd(d);
  if (s.GetBitsPerPixel() == 16 && d.GetBitsPerPixel() == 16 && !sd.HasAlpha() && !dd.HasAlpha())
    return Routine::MASKED;
  if (d == PF::RGBA32 || d == PF::RGB24) return Routine::MASKED;
  return Routine::NONE;
}

void ConvertMasked(const PF& s, const PF& d, const std::uint8_t* in, std::uint8_t* out,
                   std::uint64_t pixels) {
  // The common byte layouts go straight through.
  if (s == PF::RGB24 && d == PF::RGBA32) {
    for (std::uint64_t i = 0; i < pixels; ++i, in += 3, out += 4) {
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[2];
      out[3] = 255;
    }
    return;
  }
  if (s == PF::RGBA32 && d == PF::RGB24) {
    for (std::uint64_t i = 0; i < pixels; ++i, in += 4, out += 3) {
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[2];
    }
    return;
  }
  const Descriptor sd(s);
  const Descriptor dd(d);
  const bool alpha = sd.HasAlpha();
  for (std::uint64_t i = 0; i < pixels; ++i, in += sd.bytes, out += dd.bytes) {
    const std::uint32_t word = sd.Read(in);
    dd.Write(out, dd.Pack(sd.channels[0].Unpack(word), sd.channels[1].Unpack(word),
                          sd.channels[2].Unpack(word), alpha ? sd.channels[3].Unpack(word) : 255));
  }
}

void ConvertTo4443(const PF& s, const PF& d, const std::uint8_t* in, std::uint8_t* out,
                   std::uint64_t pixels) {
  const Descriptor sd(s);
  const Descriptor dd(d);
  // A one-bit source alpha becomes fully opaque; a wider one keeps its top
  // three bits.
  const bool singleBit = (sd.channels[3].mask & (sd.channels[3].mask - 1)) == 0;
  for (std::uint64_t i = 0; i < pixels; ++i, in += sd.bytes, out += dd.bytes) {
    const std::uint32_t word = sd.Read(in);
    std::uint32_t alpha = 0;
    if ((word & sd.channels[3].mask) != 0) {
      alpha = singleBit ? 0xE0 : (sd.channels[3].Unpack(word) & 0xE0);
    }
    dd.Write(out, dd.Pack(sd.channels[0].Unpack(word), sd.channels[1].Unpack(word),
                          sd.channels[2].Unpack(word), alpha));
  }
}

void ConvertBump(const PF& s, const PF& d, const std::uint8_t* in, std::uint8_t* out, std::uint64_t pixels) {
  const Descriptor sd(s);
  const Descriptor dd(d);
  const bool luminance = sd.channels[2].mask != 0;
  for (std::uint64_t i = 0; i < pixels; ++i, in += sd.bytes, out += dd.bytes) {
    const std::uint32_t word = sd.Read(in);
    dd.Write(out, dd.Pack(sd.channels[0].Unpack(word), sd.channels[1].Unpack(word),
                          luminance ? sd.channels[2].Unpack(word) : 255, sd.channels[3].Unpack(word)));
  }
}

// Palette colours through a table of 16 or 256 destination pixels.
bool ConvertPalette(const PF& s, const PF& d, const NiPalette* palette, const std::uint8_t* in,
                    std::uint32_t inBytes, std::uint8_t* out, std::uint64_t pixels) {
  if (palette == nullptr) return false;
  const Descriptor dd(d);
  const bool pal4 = IsPal4(s);
  const bool paletteAlpha = s.GetFormat() == PF::FORMAT_PALALPHA;
  const std::uint32_t tableSize = pal4 ? 16 : 256;
  std::uint32_t table[256] = {};
  const std::uint32_t entries = std::min(palette->GetNumEntries(), tableSize);
  for (std::uint32_t i = 0; i < entries; ++i) {
    const NiPalette::PaletteEntry& e = palette->GetEntries()[i];
    table[i] = dd.Pack(e.m_ucRed, e.m_ucGreen, e.m_ucBlue, paletteAlpha ? e.m_ucAlpha : 255);
  }
  if (pal4) {
    // Two indexes a byte, the high nibble first; an odd pixel count leaves
    // the last pixel out of the packed data.
    const std::uint64_t available = std::min<std::uint64_t>(pixels, std::uint64_t{inBytes} * 2);
    for (std::uint64_t i = 0; i < available; ++i, out += dd.bytes) {
      const std::uint8_t packed = in[i / 2];
      dd.Write(out, table[(i & 1) == 0 ? packed >> 4 : packed & 0x0F]);
    }
    std::memset(out, 0, static_cast<std::size_t>((pixels - available) * dd.bytes));
    return true;
  }
  for (std::uint64_t i = 0; i < pixels; ++i, out += dd.bytes) dd.Write(out, table[in[i]]);
  return true;
}

// Frees the intermediate objects of a conversion, except the result.
class Temporaries {
 public:
  ~Temporaries() {
    for (NiPixelData* data : m_apkData) {
      if (data != nullptr && data != m_pkKeep && data->GetRefCount() == 0) delete data;
    }
  }
  NiPixelData* Add(NiPixelData* data) {
    for (NiPixelData*& slot : m_apkData) {
      if (slot == nullptr || slot == data) {
        slot = data;
        return data;
      }
    }
    return data;
  }
  NiPixelData* Keep(NiPixelData* data) {
    m_pkKeep = data;
    return data;
  }

 private:
  NiPixelData* m_apkData[4] = {};
  NiPixelData* m_pkKeep = nullptr;
};

bool IsPowerOfTwo(std::uint32_t value) { return value != 0 && (value & (value - 1)) == 0; }

// One mipmap level of `Bytes`-byte pixels from the level above: each channel
// the 2 by 2 box average ((sum of four) >> 2), or, when the level above is a
// single row or column, the average of two consecutive pixels.
template <std::uint32_t Bytes>
void BoxLevel(const std::uint8_t* above, std::uint32_t aboveWidth, std::uint32_t aboveHeight,
              std::uint8_t* out, std::uint32_t w, std::uint32_t h) {
  if (aboveWidth == 1 || aboveHeight == 1) {
    const std::uint64_t count = std::uint64_t{w} * h;
    for (std::uint64_t i = 0; i < count; ++i, out += Bytes) {
      const std::uint8_t* a = above + i * 2 * Bytes;
      for (std::uint32_t c = 0; c < Bytes; ++c) {
        out[c] = static_cast<std::uint8_t>((a[c] + a[Bytes + c]) >> 1);
      }
    }
    return;
  }
  const std::size_t rowBytes = std::size_t{aboveWidth} * Bytes;
  for (std::uint32_t y = 0; y < h; ++y) {
    const std::uint8_t* top = above + std::size_t{y} * 2 * rowBytes;
    const std::uint8_t* bottom = top + rowBytes;
    for (std::uint32_t x = 0; x < w; ++x, top += 2 * Bytes, bottom += 2 * Bytes, out += Bytes) {
      for (std::uint32_t c = 0; c < Bytes; ++c) {
        out[c] = static_cast<std::uint8_t>((top[c] + top[Bytes + c] + bottom[c] + bottom[Bytes + c]) >> 2);
      }
    }
  }
}

}  // namespace

NiDevImageConverter::NiDevImageConverter() {
  AddReader(new BmpImageFileReader);
  AddReader(new DdsImageFileReader);
  AddReader(new SgiImageFileReader);
  AddReader(new TgaImageFileReader);
  AddReader(new NifImageFileReader);
}

NiDevImageConverter::~NiDevImageConverter() {
  while (!m_kReaders.IsEmpty()) delete m_kReaders.RemoveHead();
}

void NiDevImageConverter::AddReader(ImageFileReader* reader) {
  if (reader == nullptr) return;
  if (!m_kReaders.AddHead(reader)) delete reader;
}

// --- Files ---------------------------------------------------------------------

bool NiDevImageConverter::PreparePath(const char* path, char* out, char* extension) {
  if (path == nullptr) return false;
  const std::size_t length = std::strlen(path);
  if (length >= kMaxPath) return false;
  std::memcpy(out, path, length + 1);
  NiStandardizePath(out);
  NiPathParts parts;
  NiSplitPath(parts, out);
  std::memcpy(extension, parts.m_acExt, sizeof(parts.m_acExt));
  return true;
}

bool NiDevImageConverter::CanReadImageFile(const char* path) {
  char file[kMaxPath];
  char extension[256];
  if (!PreparePath(path, file, extension)) return false;
  for (auto pos = m_kReaders.GetHeadPos(); pos != nullptr; pos = m_kReaders.GetNextPos(pos)) {
    if (!m_kReaders.Get(pos)->AcceptsExtension(extension)) continue;
    NiByteStream* stream = OpenImageFile(path);
    if (stream == nullptr) return false;
    delete stream;
    return true;
  }
  return false;
}

bool NiDevImageConverter::ReadImageFileInfo(const char* path, NiPixelFormat& format, bool& mipmap,
                                            std::uint32_t& width, std::uint32_t& height,
                                            std::uint32_t& faces) {
  char file[kMaxPath];
  char extension[256];
  if (!PreparePath(path, file, extension)) return false;
  for (auto pos = m_kReaders.GetHeadPos(); pos != nullptr; pos = m_kReaders.GetNextPos(pos)) {
    ImageFileReader* reader = m_kReaders.Get(pos);
    if (!reader->AcceptsExtension(extension)) continue;
    NiByteStream* stream = OpenImageFile(path);
    if (stream == nullptr) return false;
    const bool read = reader->ReadImageHeader(*stream, width, height, format, mipmap, faces);
    delete stream;
    if (read) return true;
  }
  return false;
}

NiPixelData* NiDevImageConverter::ReadImageFile(const char* path, NiPixelData* existing) {
  char file[kMaxPath];
  char extension[256];
  if (!PreparePath(path, file, extension)) return nullptr;
  for (auto pos = m_kReaders.GetHeadPos(); pos != nullptr; pos = m_kReaders.GetNextPos(pos)) {
    ImageFileReader* reader = m_kReaders.Get(pos);
    if (!reader->AcceptsExtension(extension)) continue;
    NiByteStream* stream = OpenImageFile(path);
    if (stream == nullptr) return nullptr;
    NiPixelData* data = reader->ReadImagePixels(*stream, existing);
    delete stream;
    if (data != nullptr) return data;
  }
  return nullptr;
}

NiPixelData* NiDevImageConverter::ReadMipmapChain(const char* const* paths, std::uint32_t count,
                                                  NiPixelData* firstLevel) {
  if (paths == nullptr || count == 0 || count > 32 || paths[0] == nullptr) return nullptr;
  NiPixelFormat format;
  bool mipmap = false;
  std::uint32_t width = 0, height = 0, faces = 0;
  if (!ReadImageFileInfo(paths[0], format, mipmap, width, height, faces) || faces != 1) return nullptr;
  auto* result = new NiPixelData(width, height, format, count, 1);
  if (result == nullptr) return nullptr;
  if (result->GetPixels() == nullptr) {
    delete result;
    return nullptr;
  }
  for (std::uint32_t level = 0; level < count; ++level) {
    NiPixelData* data = nullptr;
    if (level == 0 && firstLevel != nullptr) {
      data = firstLevel;
    } else if (paths[level] != nullptr) {
      data = ReadImageFile(paths[level], nullptr);
    }
    const bool fits = data != nullptr && data->GetPixels() != nullptr &&
                      data->GetSizeInBytes(0) == result->GetSizeInBytes(level);
    if (fits) {
      std::memcpy(result->GetPixels(level), data->GetPixels(0), result->GetSizeInBytes(level));
      if (level == 0 && format.IsPalettized() && data->GetPalette() != nullptr) {
        result->SetPalette(data->GetPalette());
      }
    }
    if (data != nullptr && data != firstLevel && data->GetRefCount() == 0) delete data;
    if (!fits) {
      delete result;
      return nullptr;
    }
  }
  return result;
}

// --- Format tests ----------------------------------------------------------------

bool NiDevImageConverter::IsBasicFormat(const NiPixelFormat& format) {
  return IsBasicFormatWithAlpha(format) || IsBasicFormatWithoutAlpha(format);
}

bool NiDevImageConverter::IsBasicFormatWithAlpha(const NiPixelFormat& format) {
  return format == PF::PALA4 || format == PF::PALA8 || format == PF::RGBA32;
}

bool NiDevImageConverter::IsBasicFormatWithoutAlpha(const NiPixelFormat& format) {
  return format == PF::PAL4 || format == PF::PAL8 || format == PF::RGB24;
}

bool NiDevImageConverter::CanConvertPixelData(const NiPixelFormat& s, const NiPixelFormat& d) {
  if (s == d) return true;
  if (d.IsCompressed()) return false;
  if (s == PF::RGB24 && d == PF::BGR565BE) return true;
  if (s.GetFormat() == PF::FORMAT_RGBA && (s.GetBitsPerPixel() == 16 || s.GetBitsPerPixel() == 32) &&
      d == PF::BGRA4443BE)
    return true;
  const bool orderDiffers = s.GetLittleEndian() != d.GetLittleEndian();
  if (s.Matches(d, PF::MATCH_ALL & ~(PF::MATCH_ENDIAN | PF::MATCH_TILING))) {
    if (s.GetTiling() == d.GetTiling()) return orderDiffers;
    return (s.GetTiling() == 0 && d.GetTiling() == 3) || (s.GetTiling() == 3 && d.GetTiling() == 0);
  }
  if (orderDiffers) return false;
  if (d.GetBitsPerPixel() == 24) {
    const std::uint32_t red = d.GetMask(PF::COMP_RED);
    if (d.GetMask(PF::COMP_GREEN) != 0xFF00 || (red != 0xFF && red != 0xFF0000)) return false;
  }
  const std::uint32_t dBits = d.GetBitsPerPixel();
  const std::uint32_t dCode = d.GetFormat();
  if (IsPal4(s)) {
    if (IsColorCode(dCode)) return dBits == 24 || dBits == 32;
    return IsPal4(d);
  }
  if (IsPal8(s)) {
    if (IsColorCode(dCode)) return IsPackedBits(dBits);
    return IsPal8(d);
  }
  if (s == PF::RGB24 || s == PF::RGBA32 || s.IsCompressed()) {
    return (IsColorCode(dCode) || IsBump(dCode)) && IsPackedBits(dBits);
  }
  if (IsBumpFormat(s)) return IsBump(dCode) && IsPackedBits(dBits);
  if (s == PF::RGBA5551 || s == PF::BGRA5551) {
    const std::uint32_t red = d.GetMask(PF::COMP_RED);
    const std::uint32_t blue = d.GetMask(PF::COMP_BLUE);
    return dBits == 16 && d.GetMask(PF::COMP_ALPHA) == 0x8000 && d.GetMask(PF::COMP_GREEN) == 0x3E0 &&
           ((red == 0x1F && blue == 0x7C00) || (red == 0x7C00 && blue == 0x1F));
  }
  return IsRgba32Family(s) && IsRgba32Family(d);
}

// --- Conversion ------------------------------------------------------------------

bool NiDevImageConverter::ConvertPixelDataInto(NiPixelData& destination, const NiPixelData& source,
                                               std::int32_t level) {
  const PF& s = source.GetPixelFormat();
  const PF& d = destination.GetPixelFormat();
  if (source.GetPixels() == nullptr || destination.GetPixels() == nullptr) return false;
  if (source.GetNumFaces() != destination.GetNumFaces()) return false;
  const Routine routine = SelectRoutine(s, d);
  if (routine == Routine::NONE) return false;

  const std::uint32_t levels = std::min(source.GetNumMipmapLevels(), destination.GetNumMipmapLevels());
  std::uint32_t first = 0;
  std::uint32_t last = levels;
  if (level >= 0) {
    if (static_cast<std::uint32_t>(level) >= levels) return false;
    first = static_cast<std::uint32_t>(level);
    last = first + 1;
  }
  for (std::uint32_t l = first; l < last; ++l) {
    if (source.GetWidth(l) != destination.GetWidth(l) || source.GetHeight(l) != destination.GetHeight(l))
      return false;
  }
  if (routine == Routine::PALETTE_COPY) destination.SetPalette(source.GetPalette());

  for (std::uint32_t face = 0; face < source.GetNumFaces(); ++face) {
    for (std::uint32_t l = first; l < last; ++l) {
      const std::uint8_t* in = source.GetPixels(l, face);
      std::uint8_t* out = destination.GetPixels(l, face);
      const std::uint64_t pixels = std::uint64_t{source.GetWidth(l)} * source.GetHeight(l);
      switch (routine) {
        case Routine::COPY:
        case Routine::PALETTE_COPY:
          std::memcpy(out, in, std::min(source.GetSizeInBytes(l), destination.GetSizeInBytes(l)));
          break;
        case Routine::PALETTE_TABLE:
          if (!ConvertPalette(s, d, source.GetPalette(), in, source.GetSizeInBytes(l), out, pixels))
            return false;
          break;
        case Routine::MASKED:
          ConvertMasked(s, d, in, out, pixels);
          break;
        case Routine::TO_4443:
          ConvertTo4443(s, d, in, out, pixels);
          break;
        case Routine::BUMP:
          ConvertBump(s, d, in, out, pixels);
          break;
        case Routine::NONE:
          return false;
      }
    }
  }
  return true;
}

NiPixelData* NiDevImageConverter::GenerateMipmapLevels(NiPixelData& source, NiPixelData* existing) {
  PF working;
  if (IsBasicFormatWithoutAlpha(source.GetPixelFormat())) {
    working = PF::RGB24;
  } else if (IsBasicFormatWithAlpha(source.GetPixelFormat())) {
    working = PF::RGBA32;
  } else {
    return nullptr;
  }
  if (source.GetPixels() == nullptr) return nullptr;
  const std::uint32_t width = source.GetWidth(0);
  const std::uint32_t height = source.GetHeight(0);
  NiPixelData* destination = existing;
  const bool reuse = existing != nullptr && existing->GetPixelFormat() == working &&
                     existing->GetNumMipmapLevels() >= 2 && existing->GetNumFaces() == source.GetNumFaces() &&
                     existing->GetWidth(0) == width && existing->GetHeight(0) == height &&
                     existing->GetPixels() != nullptr;
  if (!reuse) {
    destination = new NiPixelData(width, height, working, 0, source.GetNumFaces());
    if (destination == nullptr) return nullptr;
    if (destination->GetPixels() == nullptr) {
      delete destination;
      return nullptr;
    }
  }
  if (destination != &source && !ConvertPixelDataInto(*destination, source, 0)) {
    if (destination != existing) delete destination;
    return nullptr;
  }
  const std::uint32_t bytes = working.GetBitsPerPixel() / 8u;
  for (std::uint32_t face = 0; face < destination->GetNumFaces(); ++face) {
    for (std::uint32_t level = 1; level < destination->GetNumMipmapLevels(); ++level) {
      const std::uint8_t* above = destination->GetPixels(level - 1, face);
      std::uint8_t* out = destination->GetPixels(level, face);
      const std::uint32_t aboveWidth = destination->GetWidth(level - 1);
      const std::uint32_t aboveHeight = destination->GetHeight(level - 1);
      const std::uint32_t w = destination->GetWidth(level);
      const std::uint32_t h = destination->GetHeight(level);
      if (bytes == 4) {
        BoxLevel<4>(above, aboveWidth, aboveHeight, out, w, h);
      } else {
        BoxLevel<3>(above, aboveWidth, aboveHeight, out, w, h);
      }
    }
  }
  return destination;
}

NiPixelData* NiDevImageConverter::GenerateBumpMap(const NiPixelData& source, const NiPixelFormat& format) {
  const PF& s = source.GetPixelFormat();
  PF target;
  bool luminanceFromSource = false;
  if (s == PF::RGBA32) {
    target = format == PF::BUMPLUMA32_ALT ? PF::BUMPLUMA32_ALT : PF::BUMPLUMA32;
    luminanceFromSource = true;
  } else if (s == PF::RGB24) {
    target = (format == PF::BUMPLUMA32_ALT || format == PF::BUMPLUMA32) ? format : PF::BUMP16;
  } else {
    return nullptr;
  }
  if (source.GetPixels() == nullptr) return nullptr;
  auto* result = new NiPixelData(source.GetWidth(0), source.GetHeight(0), target, source.GetNumMipmapLevels(),
                                 source.GetNumFaces());
  if (result == nullptr) return nullptr;
  if (result->GetPixels() == nullptr) {
    delete result;
    return nullptr;
  }
  const std::uint32_t inBytes = s.GetBitsPerPixel() / 8u;
  const std::uint32_t outBytes = target.GetBitsPerPixel() / 8u;
  const bool alternate = target == PF::BUMPLUMA32_ALT;
  for (std::uint32_t face = 0; face < source.GetNumFaces(); ++face) {
    for (std::uint32_t level = 0; level < source.GetNumMipmapLevels(); ++level) {
      const std::uint8_t* in = source.GetPixels(level, face);
      std::uint8_t* out = result->GetPixels(level, face);
      const std::uint32_t w = source.GetWidth(level);
      const std::uint32_t h = source.GetHeight(level);
      auto height = [&](std::uint32_t x, std::uint32_t y) { return in[(std::size_t{y} * w + x) * inBytes]; };
      for (std::uint32_t y = 0; y < h; ++y) {
        for (std::uint32_t x = 0; x < w; ++x, out += outBytes) {
          const std::uint8_t here = height(x, y);
          std::uint8_t u = 0;
          std::uint8_t v = 0;
          if (w > 1) u = x + 1 < w ? height(x + 1, y) - here : here - height(x - 1, y);
          if (h > 1) v = y + 1 < h ? height(x, y + 1) - here : here - height(x, y - 1);
          out[0] = u;
          out[1] = v;
          if (outBytes == 4) {
            out[2] = luminanceFromSource ? in[(std::size_t{y} * w + x) * inBytes + 3] : 255;
            out[3] = 0;
            if (alternate) {
              const std::uint8_t b0 = out[0], b1 = out[1], b3 = out[3];
              out[0] = b3;
              out[1] = 255;
              out[2] = static_cast<std::uint8_t>(b1 - 128);
              out[3] = static_cast<std::uint8_t>(b0 - 128);
            }
          }
        }
      }
    }
  }
  return result;
}

NiPixelData* NiDevImageConverter::ConvertPixelData(NiPixelData& source, const NiPixelFormat& destination,
                                                   NiPixelData* existing, bool mipmap) {
  Temporaries temporaries;
  const PF& s = source.GetPixelFormat();
  NiPixelData* working = &source;

  // 1. Byte order.
  const bool pairedSwap =
      (s == PF::RGB24 && destination == PF::BGR565BE) ||
      (s.GetFormat() == PF::FORMAT_RGBA && (s.GetBitsPerPixel() == 16 || s.GetBitsPerPixel() == 32) &&
       destination == PF::BGRA4443BE);
  bool swap = false;
  if (pairedSwap) {
    // Swapped exactly when a component crosses a byte boundary.
    std::uint32_t sum = 0;
    for (std::uint32_t i = 0; i < PF::kComponents && !swap; ++i) {
      const PF::ComponentDesc& component = s.GetComponent(i);
      if (component.m_eKind == PF::COMP_EMPTY) break;
      sum += component.m_ucBits;
      if (sum > 8) swap = true;
      if (sum == 8) sum = 0;
    }
  } else if (s.GetLittleEndian() != destination.GetLittleEndian()) {
    if (!s.Matches(destination, PF::MATCH_ALL & ~(PF::MATCH_ENDIAN | PF::MATCH_TILING))) return nullptr;
    swap = true;
  }
  if (swap) {
    if (existing != &source) {
      working = temporaries.Add(new NiPixelData(source));
      if (working == nullptr || working->GetPixels() == nullptr) return nullptr;
    }
    if (!working->SwapPixelBytes()) return nullptr;
  }

  // 2. Block-compressed data is expanded first.
  if (working->GetPixelFormat().IsCompressed() &&
      working->GetPixelFormat().GetFormat() != destination.GetFormat()) {
    working = temporaries.Add(m_kExpander.ExpandToRgba(*working));
    if (working == nullptr) return nullptr;
  }

  // 3. The mipmap chain.
  const std::uint32_t code = destination.GetFormat();
  if (mipmap && working->GetNumMipmapLevels() == 1 && IsPowerOfTwo(working->GetWidth(0)) &&
      IsPowerOfTwo(working->GetHeight(0)) && (IsColorCode(code) || IsBump(code))) {
    if (NiPixelData* chain = GenerateMipmapLevels(*working, existing)) {
      if (chain != existing) temporaries.Add(chain);
      working = chain;
    }
  }

  // 4. Into the existing object.
  if (existing != nullptr && existing->GetPixelFormat() == destination &&
      (!mipmap || existing->GetNumMipmapLevels() > 1)) {
    if (existing == working) return temporaries.Keep(existing);
    if (ConvertPixelDataInto(*existing, *working, -1)) return temporaries.Keep(existing);
  }

  // 5. Bump maps.
  if (IsBump(code)) {
    if (NiPixelData* bump = GenerateBumpMap(*working, destination)) {
      working = temporaries.Add(bump);
    }
  }

  // 6. A new object.
  auto* result = new NiPixelData(working->GetWidth(0), working->GetHeight(0), destination,
                                 working->GetNumMipmapLevels(), working->GetNumFaces());
  if (result == nullptr) return nullptr;
  if (result->GetPixels() == nullptr || !ConvertPixelDataInto(*result, *working, -1)) {
    delete result;
    return nullptr;
  }
  return result;
}

NiPixelData* NiDevImageConverter::ConvertToPreferredFormat(std::uint32_t platform, std::uint32_t layout,
                                                           std::uint32_t alphaFormat, NiPixelData& data) {
  PF destination;
  if (!FindDestinationFormat(platform, layout, alphaFormat, data.GetPixelFormat(), destination))
    return nullptr;
  if (destination == data.GetPixelFormat()) return &data;
  if (!CanConvertPixelData(data.GetPixelFormat(), destination)) return nullptr;
  auto* result = new NiPixelData(data.GetWidth(0), data.GetHeight(0), destination, data.GetNumMipmapLevels(),
                                 data.GetNumFaces());
  if (result == nullptr) return nullptr;
  if (result->GetPixels() == nullptr || !ConvertPixelDataInto(*result, data, -1)) {
    delete result;
    return nullptr;
  }
  return result;
}

// --- Destination formats -------------------------------------------------------------

namespace {

struct SourceTraits {
  bool alpha;
  bool palettised;
  bool compressed;
  std::uint32_t bits;
  PF dxt;
};

SourceTraits TraitsOf(const PF& s) {
  SourceTraits t;
  t.alpha = s.GetFormat() == PF::FORMAT_PALALPHA || s.GetBits(PF::COMP_ALPHA) != 0;
  t.palettised = s.IsPalettized();
  t.compressed = s.IsCompressed();
  t.bits = s.GetBitsPerPixel();
  t.dxt = s.GetFormat() == PF::FORMAT_DXT1   ? PF::DXT1
          : s.GetFormat() == PF::FORMAT_DXT3 ? PF::DXT3
                                             : PF::DXT5;
  return t;
}

}  // namespace

bool NiDevImageConverter::FindDestinationFormat(std::uint32_t platform, std::uint32_t layout,
                                                std::uint32_t alphaFormat, const NiPixelFormat& source,
                                                NiPixelFormat& result) {
  switch (platform) {
    case PLATFORM_ANY: {
      const SourceTraits t = TraitsOf(source);
      result = (layout == LAYOUT_BUMPMAP && (t.palettised || t.bits == 16)) ? PF::RGBA32 : source;
      return true;
    }
    case PLATFORM_WII:
      result = FormatForWii(layout, alphaFormat, source);
      return true;
    case PLATFORM_DX9:
      result = FormatForDX9(layout, alphaFormat, source);
      return true;
    case PLATFORM_XENON:
      result = FormatForXenon(layout, alphaFormat, source);
      return true;
    case PLATFORM_D3D10:
      result = FormatForD3D10(layout, alphaFormat, source);
      return true;
    case PLATFORM_PS3:
      result = FormatForPS3(layout, alphaFormat, source);
      return true;
    default:
      return false;
  }
}

NiPixelFormat NiDevImageConverter::FormatForWii(std::uint32_t layout, std::uint32_t, const NiPixelFormat& s) {
  const SourceTraits t = TraitsOf(s);
  const bool alphaOrCompressed = t.alpha || t.compressed;
  switch (layout) {
    case LAYOUT_PALETTIZED_8:
      return alphaOrCompressed ? PF::PALA8 : PF::PAL8;
    case LAYOUT_HIGH_COLOR_16:
      return alphaOrCompressed ? PF::BGRA4443BE : PF::BGR565BE;
    case LAYOUT_COMPRESSED:
      return s.GetFormat() == PF::FORMAT_DXT1 ? PF::DXT1 : PF::RGBA32;
    case LAYOUT_BUMPMAP:
      return PF::BUMPLUMA32_ALT;
    case LAYOUT_PALETTIZED_4:
      return alphaOrCompressed ? PF::PALA4 : PF::PAL4;
    case LAYOUT_DEFAULT:
      if (t.compressed) return FormatForWii(LAYOUT_COMPRESSED, 0, s);
      if (t.palettised) return FormatForWii(t.bits == 4 ? LAYOUT_PALETTIZED_4 : LAYOUT_PALETTIZED_8, 0, s);
      if (t.bits == 16) return FormatForWii(LAYOUT_HIGH_COLOR_16, 0, s);
      if (s.GetFormat() == PF::FORMAT_ONE_CHANNEL && t.bits == 4) return t.alpha ? PF::IA4 : PF::I4;
      if (s.GetFormat() == PF::FORMAT_ONE_CHANNEL && t.bits == 8) return t.alpha ? PF::IA8 : PF::I8;
      return PF::RGBA32;
    case LAYOUT_SINGLE_COLOR_8:
      return t.alpha ? PF::IA8 : PF::I8;
    case LAYOUT_SINGLE_COLOR_16:
      return PF::IA8;
    case LAYOUT_SINGLE_COLOR_4:
      return t.alpha ? PF::IA4 : PF::I4;
    default:
      return PF::RGBA32;
  }
}

NiPixelFormat NiDevImageConverter::FormatForDX9(std::uint32_t layout, std::uint32_t, const NiPixelFormat& s) {
  const SourceTraits t = TraitsOf(s);
  const bool alphaOrCompressed = t.alpha || t.compressed;
  switch (layout) {
    case LAYOUT_PALETTIZED_8:
    case LAYOUT_PALETTIZED_4:
      return alphaOrCompressed ? PF::DXT5 : PF::DXT1;
    case LAYOUT_HIGH_COLOR_16:
      return alphaOrCompressed ? PF::BGRA4444 : PF::BGR565;
    case LAYOUT_COMPRESSED:
      if (t.compressed) return t.dxt;
      return t.alpha ? PF::DXT5 : PF::DXT1;
    case LAYOUT_BUMPMAP:
      return PF::BUMPLUMA32;
    case LAYOUT_DEFAULT:
      if (t.palettised || t.compressed) return FormatForDX9(LAYOUT_COMPRESSED, 0, s);
      if (t.bits == 16) return FormatForDX9(LAYOUT_HIGH_COLOR_16, 0, s);
      if (t.bits == 64) return PF::RGBA64H;
      if (t.bits == 128) return PF::RGBA128F;
      return PF::BGRA32;
    case LAYOUT_FLOAT_COLOR_64:
      return PF::RGBA64H;
    case LAYOUT_FLOAT_COLOR_128:
      return PF::RGBA128F;
    default:
      return PF::BGRA32;
  }
}

NiPixelFormat NiDevImageConverter::FormatForXenon(std::uint32_t layout, std::uint32_t alpha,
                                                  const NiPixelFormat& s) {
  const SourceTraits t = TraitsOf(s);
  const bool alphaOrCompressed = t.alpha || t.compressed;
  switch (layout) {
    case LAYOUT_PALETTIZED_8:
    case LAYOUT_PALETTIZED_4:
      return alpha == ALPHA_SMOOTH ? PF::DXT5 : PF::DXT1;
    case LAYOUT_HIGH_COLOR_16:
      return alphaOrCompressed ? PF::BGRA4444 : PF::BGR565;
    case LAYOUT_COMPRESSED:
      if (t.compressed) return t.dxt;
      return alpha == ALPHA_SMOOTH ? PF::DXT5 : PF::DXT1;
    case LAYOUT_BUMPMAP:
      return PF::BUMPLUMA32;
    case LAYOUT_DEFAULT:
      if (t.compressed || t.palettised) return FormatForXenon(LAYOUT_COMPRESSED, alpha, s);
      if (t.bits == 16) {
        if (alpha == ALPHA_NONE) return PF::BGR565;
        if (alpha == ALPHA_BINARY || alpha == ALPHA_SMOOTH) return PF::BGRA4444;
        return alphaOrCompressed ? PF::BGRA4444 : PF::BGR565;
      }
      if (s == PF::RGBA64H || s == PF::RGBA64HBE) return PF::RGBA64HBE;
      if (s == PF::RGBA128F || s == PF::RGBA128FBE) return PF::RGBA128FBE;
      return PF::ARGB32;
    case LAYOUT_FLOAT_COLOR_32:
    case LAYOUT_FLOAT_COLOR_64:
      return PF::RGBA64HBE;
    case LAYOUT_FLOAT_COLOR_128:
      return PF::RGBA128FBE;
    default:
      return PF::ARGB32;
  }
}

NiPixelFormat NiDevImageConverter::FormatForD3D10(std::uint32_t layout, std::uint32_t alpha,
                                                  const NiPixelFormat& s) {
  const SourceTraits t = TraitsOf(s);
  const bool alphaOrCompressed = t.alpha || t.compressed;
  switch (layout) {
    case LAYOUT_PALETTIZED_8:
    case LAYOUT_PALETTIZED_4:
      return alpha == ALPHA_SMOOTH ? PF::DXT5 : PF::DXT1;
    case LAYOUT_HIGH_COLOR_16:
      if (alpha == ALPHA_BINARY) return PF::BGRA5551;
      if (alpha == ALPHA_SMOOTH) return PF::BGRA4444;
      return PF::BGR565;
    case LAYOUT_TRUE_COLOR_32:
      return alpha != ALPHA_NONE ? PF::BGRA32 : PF::BGRX32;
    case LAYOUT_COMPRESSED:
      if (t.compressed) return t.dxt;
      return alpha == ALPHA_SMOOTH ? PF::DXT5 : PF::DXT1;
    case LAYOUT_BUMPMAP:
      return PF::BUMPLUMA32;
    case LAYOUT_DEFAULT:
      if (t.compressed) return t.dxt;
      if (t.palettised) return alpha == ALPHA_SMOOTH ? PF::DXT5 : PF::DXT1;
      if (t.bits == 16) {
        if (alpha == ALPHA_BINARY) return PF::BGRA5551;
        if (alpha == ALPHA_SMOOTH) return PF::BGRA4444;
        if (alpha == ALPHA_NONE) return PF::BGR565;
        return alphaOrCompressed ? PF::BGRA4444 : PF::BGR565;
      }
      if (t.bits == 32) {
        if (alpha == ALPHA_NONE) return PF::BGRX32;
        if (alpha == ALPHA_BINARY || alpha == ALPHA_SMOOTH) return PF::BGRA32;
        if (s.GetFormat() == PF::FORMAT_RGB) return PF::BGRX32;
        if (s.GetFormat() == PF::FORMAT_RGBA) return PF::BGRA32;
        return s;
      }
      return s;
    case LAYOUT_SINGLE_COLOR_8:
      return alpha != ALPHA_NONE ? PF::A8 : PF::L8;
    case LAYOUT_SINGLE_COLOR_16:
      return PF::R16H;
    case LAYOUT_SINGLE_COLOR_32:
      return PF::R32F;
    case LAYOUT_DOUBLE_COLOR_32:
      return PF::RG32H;
    case LAYOUT_DOUBLE_COLOR_64:
      return PF::RG64F;
    case LAYOUT_FLOAT_COLOR_32:
    case LAYOUT_FLOAT_COLOR_64:
      return PF::RGBA64H;
    case LAYOUT_FLOAT_COLOR_128:
      return PF::RGBA128F;
    default:
      return s;
  }
}

NiPixelFormat NiDevImageConverter::FormatForPS3(std::uint32_t layout, std::uint32_t alpha,
                                                const NiPixelFormat& s) {
  const SourceTraits t = TraitsOf(s);
  switch (layout) {
    case LAYOUT_PALETTIZED_8:
    case LAYOUT_PALETTIZED_4:
      return alpha == ALPHA_SMOOTH ? PF::DXT5 : PF::DXT1;
    case LAYOUT_HIGH_COLOR_16:
      return alpha == ALPHA_BINARY ? PF::BGRA5551 : PF::BGR565;
    case LAYOUT_TRUE_COLOR_32:
    case LAYOUT_FLOAT_COLOR_32:
      return PF::RGBA32;
    case LAYOUT_COMPRESSED:
      if (t.compressed) return t.dxt;
      return alpha == ALPHA_SMOOTH ? PF::DXT5 : PF::DXT1;
    case LAYOUT_BUMPMAP:
      return PF::BUMPLUMA32;
    case LAYOUT_DEFAULT:
      if (t.compressed || t.palettised) return FormatForPS3(LAYOUT_COMPRESSED, alpha, s);
      if (t.bits == 16) return FormatForPS3(LAYOUT_HIGH_COLOR_16, alpha, s);
      if (t.bits == 32) return PF::RGBA32;
      return s;
    case LAYOUT_SINGLE_COLOR_8:
      return alpha != ALPHA_NONE ? PF::A8 : PF::L8;
    case LAYOUT_SINGLE_COLOR_16:
      return PF::R16H;
    case LAYOUT_SINGLE_COLOR_32:
      return PF::R32F;
    case LAYOUT_DOUBLE_COLOR_32:
      return PF::RG32H;
    case LAYOUT_DOUBLE_COLOR_64:
      return PF::RG64F;
    case LAYOUT_FLOAT_COLOR_64:
      return PF::RGBA64H;
    case LAYOUT_FLOAT_COLOR_128:
      return PF::RGBA128F;
    default:
      return s;
  }
}
