#include "engine/main/texture/NiPixelFormat.h"

#include "engine/main/object/NiObjectStream.h"

namespace {

using C = NiPixelFormat::ComponentDesc;
using F = NiPixelFormat;

constexpr C Empty{F::COMP_EMPTY, F::REP_UNKNOWN, 0, 0};
constexpr C Norm(std::uint32_t kind, std::uint8_t bits) { return C{kind, F::REP_NORM_INT, bits, 0}; }
constexpr C Signed(std::uint32_t kind, std::uint8_t bits) { return C{kind, F::REP_NORM_INT, bits, 1}; }
constexpr C Index(std::uint8_t bits) { return C{F::COMP_INDEX, F::REP_INDEX, bits, 0}; }
constexpr C Compressed{F::COMP_COMPRESSED, F::REP_COMPRESSED, 0, 0};
constexpr C Half(std::uint32_t kind) { return C{kind, F::REP_HALF, 16, 1}; }
constexpr C Float(std::uint32_t kind) { return C{kind, F::REP_FLOAT, 32, 1}; }

constexpr std::uint32_t kVersion10_3_0_2 = 0x0A030002;
constexpr std::uint32_t kVersion20_3_0_4 = 0x14030004;

}  // namespace

// Palettes and the basic true-colour layouts.
constinit const F F::PAL4(FORMAT_PAL, 4, 0, true, -1, 0, Index(4), Empty, Empty, Empty);
constinit const F F::PALA4(FORMAT_PALALPHA, 4, 0, true, -1, 0, Index(4), Empty, Empty, Empty);
constinit const F F::PAL8(FORMAT_PAL, 8, 0, true, -1, 0, Index(8), Empty, Empty, Empty);
constinit const F F::PALA8(FORMAT_PALALPHA, 8, 0, true, -1, 0, Index(8), Empty, Empty, Empty);
constinit const F F::RGB24(FORMAT_RGB, 24, 0, true, -1, 0, Norm(COMP_RED, 8), Norm(COMP_GREEN, 8),
                           Norm(COMP_BLUE, 8), Empty);
constinit const F F::BGR24(FORMAT_RGB, 24, 0, true, -1, 0, Norm(COMP_BLUE, 8), Norm(COMP_GREEN, 8),
                           Norm(COMP_RED, 8), Empty);
constinit const F F::RGBA32(FORMAT_RGBA, 32, 0, true, -1, 0, Norm(COMP_RED, 8), Norm(COMP_GREEN, 8),
                            Norm(COMP_BLUE, 8), Norm(COMP_ALPHA, 8));
constinit const F F::BGRA32(FORMAT_RGBA, 32, 0, true, -1, 0, Norm(COMP_BLUE, 8), Norm(COMP_GREEN, 8),
                            Norm(COMP_RED, 8), Norm(COMP_ALPHA, 8));
constinit const F F::BGR565(FORMAT_RGB, 16, 0, true, -1, 0, Norm(COMP_BLUE, 5), Norm(COMP_GREEN, 6),
                            Norm(COMP_RED, 5), Empty);
constinit const F F::RGBA5551(FORMAT_RGBA, 16, 0, true, -1, 0, Norm(COMP_RED, 5), Norm(COMP_GREEN, 5),
                              Norm(COMP_BLUE, 5), Norm(COMP_ALPHA, 1));
constinit const F F::BGRA5551(FORMAT_RGBA, 16, 0, true, -1, 0, Norm(COMP_BLUE, 5), Norm(COMP_GREEN, 5),
                              Norm(COMP_RED, 5), Norm(COMP_ALPHA, 1));
constinit const F F::BGRA4444(FORMAT_RGBA, 16, 0, true, -1, 0, Norm(COMP_BLUE, 4), Norm(COMP_GREEN, 4),
                              Norm(COMP_RED, 4), Norm(COMP_ALPHA, 4));
constinit const F F::BGRA4443(FORMAT_RGBA, 16, 0, true, -1, 0, Norm(COMP_BLUE, 4), Norm(COMP_GREEN, 4),
                              Norm(COMP_RED, 4), Norm(COMP_ALPHA, 3));
// Block-compressed.
constinit const F F::DXT1(FORMAT_DXT1, 0, 0, true, -1, 0, Compressed, Empty, Empty, Empty);
constinit const F F::DXT3(FORMAT_DXT3, 0, 0, true, -1, 0, Compressed, Empty, Empty, Empty);
constinit const F F::DXT5(FORMAT_DXT5, 0, 0, true, -1, 0, Compressed, Empty, Empty, Empty);
// Bump maps.
constinit const F F::BUMP16(FORMAT_BUMP, 16, 0, true, -1, 0, Signed(COMP_OFFSET_U, 8),
                            Signed(COMP_OFFSET_V, 8), Empty, Empty);
constinit const F F::BUMPLUMA32(FORMAT_BUMPLUMA, 32, 0, true, -1, 0, Signed(COMP_OFFSET_U, 8),
                                Signed(COMP_OFFSET_V, 8), Norm(COMP_LUMA, 8), Norm(COMP_UNUSED, 8));
constinit const F F::BUMPLUMA32_ALT(FORMAT_BUMPLUMA_ALT, 32, 0, true, -1, 0, Signed(COMP_OFFSET_U, 8),
                                    Signed(COMP_OFFSET_V, 8), Norm(COMP_LUMA, 8), Norm(COMP_UNUSED, 8));
// Further true-colour, one- and two-channel layouts.
constinit const F F::BGRX32(FORMAT_RGB, 32, 0, true, -1, 0, Norm(COMP_BLUE, 8), Norm(COMP_GREEN, 8),
                            Norm(COMP_RED, 8), Norm(COMP_UNUSED, 8));
constinit const F F::ARGB32(FORMAT_RGBA, 32, 0, true, -1, 0, Norm(COMP_ALPHA, 8), Norm(COMP_RED, 8),
                            Norm(COMP_GREEN, 8), Norm(COMP_BLUE, 8));
constinit const F F::A8(FORMAT_ONE_CHANNEL, 8, 0, true, -1, 0, Norm(COMP_ALPHA, 8), Empty, Empty, Empty);
constinit const F F::L8(FORMAT_ONE_CHANNEL, 8, 0, true, -1, 0, Norm(COMP_LUMA, 8), Empty, Empty, Empty);
constinit const F F::I8(FORMAT_ONE_CHANNEL, 8, 0, true, -1, 0, Norm(COMP_INTENSITY, 8), Empty, Empty, Empty);
constinit const F F::I4(FORMAT_ONE_CHANNEL, 4, 0, true, -1, 0, Norm(COMP_INTENSITY, 4), Empty, Empty, Empty);
constinit const F F::IA8(FORMAT_TWO_CHANNEL, 16, 0, true, -1, 0, Norm(COMP_INTENSITY, 8), Norm(COMP_ALPHA, 8),
                         Empty, Empty);
constinit const F F::IA4(FORMAT_TWO_CHANNEL, 8, 0, true, -1, 0, Norm(COMP_INTENSITY, 4), Norm(COMP_ALPHA, 4),
                         Empty, Empty);
// Floating-point layouts.
constinit const F F::RGBA128F(FORMAT_RGBA, 128, 0, true, -1, 0, Float(COMP_RED), Float(COMP_GREEN),
                              Float(COMP_BLUE), Float(COMP_ALPHA));
constinit const F F::RGBA64H(FORMAT_RGBA, 64, 0, true, -1, 0, Half(COMP_RED), Half(COMP_GREEN),
                             Half(COMP_BLUE), Half(COMP_ALPHA));
constinit const F F::RG64F(FORMAT_TWO_CHANNEL, 64, 0, true, -1, 0, Float(COMP_RED), Float(COMP_GREEN), Empty,
                           Empty);
constinit const F F::RG32H(FORMAT_TWO_CHANNEL, 32, 0, true, -1, 0, Half(COMP_RED), Half(COMP_GREEN), Empty,
                           Empty);
constinit const F F::R32F(FORMAT_ONE_CHANNEL, 32, 0, true, -1, 0, Float(COMP_RED), Empty, Empty, Empty);
constinit const F F::R16H(FORMAT_ONE_CHANNEL, 16, 0, true, -1, 0, Half(COMP_RED), Empty, Empty, Empty);
// Big-endian twins.
constinit const F F::BGR565BE(FORMAT_RGB, 16, 0, false, -1, 0, Norm(COMP_BLUE, 5), Norm(COMP_GREEN, 6),
                              Norm(COMP_RED, 5), Empty);
constinit const F F::BGRA4443BE(FORMAT_RGBA, 16, 0, false, -1, 0, Norm(COMP_BLUE, 4), Norm(COMP_GREEN, 4),
                                Norm(COMP_RED, 4), Norm(COMP_ALPHA, 3));
constinit const F F::RGBA64HBE(FORMAT_RGBA, 64, 0, false, -1, 0, Half(COMP_RED), Half(COMP_GREEN),
                               Half(COMP_BLUE), Half(COMP_ALPHA));
constinit const F F::RGBA128FBE(FORMAT_RGBA, 128, 0, false, -1, 0, Float(COMP_RED), Float(COMP_GREEN),
                                Float(COMP_BLUE), Float(COMP_ALPHA));
constinit const F F::RGBA32BE(FORMAT_RGBA, 32, 0, false, -1, 0, Norm(COMP_RED, 8), Norm(COMP_GREEN, 8),
                              Norm(COMP_BLUE, 8), Norm(COMP_ALPHA, 8));
constinit const F F::BGRA5551BE(FORMAT_RGBA, 16, 0, false, -1, 0, Norm(COMP_BLUE, 5), Norm(COMP_GREEN, 5),
                                Norm(COMP_RED, 5), Norm(COMP_ALPHA, 1));
// A 10-bit packed layout and the depth and stencil layouts.
constinit const F F::RGBA1010102(FORMAT_RGBA, 32, 0, true, -1, 0, Norm(COMP_RED, 10), Norm(COMP_GREEN, 10),
                                 Norm(COMP_BLUE, 10), Norm(COMP_ALPHA, 2));
constinit const F F::D24S8(FORMAT_DEPTH_STENCIL, 32, 0, true, -1, 0, Norm(COMP_STENCIL, 8),
                           Norm(COMP_DEPTH, 24), Empty, Empty);
constinit const F F::D16(FORMAT_DEPTH_STENCIL, 16, 0, true, -1, 0, Norm(COMP_DEPTH, 16), Empty, Empty, Empty);

NiPixelFormat::NiPixelFormat(std::uint32_t format, std::uint32_t kind0, std::uint32_t rep0,
                             std::uint8_t bits0, std::uint32_t kind1, std::uint32_t rep1, std::uint8_t bits1,
                             std::uint32_t kind2, std::uint32_t rep2, std::uint8_t bits2, std::uint32_t kind3,
                             std::uint32_t rep3, std::uint8_t bits3)
    : m_ucFlags(kLittleEndianFlag),
      m_ucBitsPerPixel(static_cast<std::uint8_t>(bits0 + bits1 + bits2 + bits3)),
      m_ucExtraFlag(0),
      m_eFormat(format),
      m_eTiling(0),
      m_iRendererHint(-1),
      m_uiExtraData(0),
      m_akComponents{{kind0, rep0, bits0, 0},
                     {kind1, rep1, bits1, 0},
                     {kind2, rep2, bits2, 0},
                     {kind3, rep3, bits3, 0}} {}

namespace {

std::uint8_t CountBits(std::uint32_t mask) {
  std::uint8_t count = 0;
  for (; mask != 0; mask &= mask - 1) ++count;
  return count;
}

}  // namespace

NiPixelFormat NiPixelFormat::FromMasks(std::uint8_t bitsPerPixel, std::uint32_t red, std::uint32_t green,
                                       std::uint32_t blue, std::uint32_t alpha) {
  NiPixelFormat format;
  format.m_ucFlags = kLittleEndianFlag;
  format.m_iRendererHint = -1;
  format.m_eTiling = 0;
  format.m_ucBitsPerPixel = bitsPerPixel;
  format.m_eFormat = alpha != 0 ? FORMAT_RGBA : FORMAT_RGB;

  struct Entry {
    std::uint32_t kind;
    std::uint32_t mask;
  };
  Entry entries[4] = {{COMP_RED, red}, {COMP_GREEN, green}, {COMP_BLUE, blue}, {COMP_ALPHA, alpha}};
  // Red, green and blue in ascending order of their masks; alpha stays last.
  for (int i = 0; i < 2; ++i) {
    for (int j = i + 1; j < 3; ++j) {
      if (entries[j].mask < entries[i].mask) {
        const Entry swap = entries[i];
        entries[i] = entries[j];
        entries[j] = swap;
      }
    }
  }
  std::uint32_t next = 0;
  for (const Entry& entry : entries) {
    if (entry.mask == 0) continue;
    format.m_akComponents[next++] = {entry.kind, REP_NORM_INT, CountBits(entry.mask), 0};
  }
  for (; next < kComponents; ++next) format.m_akComponents[next] = Empty;
  return format;
}

NiPixelFormat NiPixelFormat::FromLegacyMasks(std::uint32_t format, std::uint8_t bitsPerPixel,
                                             std::uint32_t red, std::uint32_t green, std::uint32_t blue,
                                             std::uint32_t alpha) {
  NiPixelFormat result;
  result.m_eFormat = format;
  result.m_ucBitsPerPixel = bitsPerPixel;
  switch (format) {
    case FORMAT_RGB:
      if (bitsPerPixel == 24 && red == 0xFF && green == 0xFF00 && blue == 0xFF0000 && alpha == 0)
        return RGB24;
      if (bitsPerPixel == 24 && red == 0xFF0000 && green == 0xFF00 && blue == 0xFF && alpha == 0)
        return BGR24;
      if (bitsPerPixel == 16 && red == 0xF800 && green == 0x7E0 && blue == 0x1F && alpha == 0) return BGR565;
      break;
    case FORMAT_RGBA:
      if (bitsPerPixel == 16 && red == 0x1F && green == 0x3E0 && blue == 0x7C00 && alpha == 0x8000)
        return RGBA5551;
      if (bitsPerPixel == 16 && red == 0x7C00 && green == 0x3E0 && blue == 0x1F && alpha == 0x8000)
        return BGRA5551;
      if (bitsPerPixel == 16 && red == 0xF00 && green == 0xF0 && blue == 0xF && alpha == 0xF000)
        return BGRA4444;
      if (bitsPerPixel == 32) {
        if (red == 0xFF0000 && green == 0xFF00 && blue == 0xFF && alpha == 0xFF000000) return BGRA32;
        return RGBA32;
      }
      break;
    case FORMAT_PAL:
      if (bitsPerPixel == 8) return PAL8;
      break;
    case FORMAT_PALALPHA:
      if (bitsPerPixel == 8) return PALA8;
      break;
    case FORMAT_DXT1:
      return DXT1;
    case FORMAT_DXT3:
      return DXT3;
    case FORMAT_DXT5:
      return DXT5;
    case FORMAT_BUMP:
      return BUMP16;
    case FORMAT_BUMPLUMA:
      return BUMPLUMA32;
    default:
      break;
  }
  result.m_eFormat = FORMAT_UNKNOWN;
  return result;
}

bool NiPixelFormat::Matches(const NiPixelFormat& other, std::uint32_t mask) const {
  if ((mask & MATCH_FORMAT) && m_eFormat != other.m_eFormat) return false;
  if ((mask & MATCH_ENDIAN) && ((m_ucFlags ^ other.m_ucFlags) & kLittleEndianFlag) != 0) return false;
  if ((mask & MATCH_TILING) && m_eTiling != other.m_eTiling) return false;
  if ((mask & MATCH_EXTRA_FLAG) && m_ucExtraFlag != other.m_ucExtraFlag) return false;
  if ((mask & MATCH_HINT) && m_iRendererHint != other.m_iRendererHint && m_iRendererHint != -1 &&
      other.m_iRendererHint != -1)
    return false;
  if (mask & MATCH_LAYOUT) {
    if (((m_ucFlags ^ other.m_ucFlags) & ~kLittleEndianFlag) != 0) return false;
    if (m_ucBitsPerPixel != other.m_ucBitsPerPixel) return false;
    for (std::uint32_t i = 0; i < kComponents; ++i) {
      const ComponentDesc& a = m_akComponents[i];
      const ComponentDesc& b = other.m_akComponents[i];
      if (a.m_eKind != b.m_eKind || a.m_eRepresentation != b.m_eRepresentation || a.m_ucBits != b.m_ucBits ||
          a.m_bSigned != b.m_bSigned)
        return false;
    }
  }
  return true;
}

bool NiPixelFormat::operator==(const NiPixelFormat& other) const {
  return m_ucFlags == other.m_ucFlags &&
         Matches(other, MATCH_FORMAT | MATCH_TILING | MATCH_HINT | MATCH_LAYOUT);
}

std::uint32_t NiPixelFormat::GetMask(std::uint32_t kind) const {
  std::uint32_t shift = 0;
  for (const ComponentDesc& component : m_akComponents) {
    if (component.m_eKind == COMP_EMPTY) break;
    if (component.m_eKind == kind && component.m_ucBits != 0) {
      if (shift + component.m_ucBits > 32) return 0;
      const std::uint32_t bits = component.m_ucBits >= 32 ? 0xFFFFFFFFu : ((1u << component.m_ucBits) - 1);
      return bits << shift;
    }
    shift += component.m_ucBits;
    if (shift >= 32) break;
  }
  return 0;
}

std::uint8_t NiPixelFormat::GetBits(std::uint32_t kind) const {
  for (const ComponentDesc& component : m_akComponents) {
    if (component.m_eKind == COMP_EMPTY) break;
    if (component.m_eKind == kind) return component.m_ucBits;
  }
  return 0;
}

bool NiPixelFormat::LoadBinary(NiObjectStream& stream) {
  const std::uint32_t version = stream.GetFileVersion();
  bool ok = true;
  if (version <= kVersion10_3_0_2) {
    std::uint32_t format = 0;
    std::uint32_t masks[4] = {};
    std::uint32_t bits = 0;
    std::uint32_t ignored[3] = {};
    ok &= stream.ReadValue(format);
    for (std::uint32_t& mask : masks) ok &= stream.ReadValue(mask);
    ok &= stream.ReadValue(bits);
    for (std::uint32_t& word : ignored) ok &= stream.ReadValue(word);
    *this = FromLegacyMasks(format, static_cast<std::uint8_t>(bits & 0xFF), masks[0], masks[1], masks[2],
                            masks[3]);
    return ok;
  }
  ok &= stream.ReadValue(m_eFormat);
  ok &= stream.ReadValue(m_ucBitsPerPixel);
  ok &= stream.ReadValue(m_iRendererHint);
  ok &= stream.ReadValue(m_uiExtraData);
  ok &= stream.ReadValue(m_ucFlags);
  ok &= stream.ReadValue(m_eTiling);
  m_ucExtraFlag = 0;
  if (version >= kVersion20_3_0_4) ok &= stream.ReadValue(m_ucExtraFlag);
  for (ComponentDesc& component : m_akComponents) {
    std::uint8_t signedByte = 0;
    ok &= stream.ReadValue(component.m_eKind);
    ok &= stream.ReadValue(component.m_eRepresentation);
    ok &= stream.ReadValue(component.m_ucBits);
    ok &= stream.ReadValue(signedByte);
    if (version >= kVersion20_3_0_4) {
      component.m_bSigned = signedByte != 0 ? 1 : 0;
    } else {
      // Older files carry no meaningful signed byte: offsets and floats are
      // signed, everything else is not.
      const bool offset = component.m_eKind >= COMP_OFFSET_U && component.m_eKind <= COMP_OFFSET_Q;
      const bool floating =
          component.m_eRepresentation == REP_HALF || component.m_eRepresentation == REP_FLOAT;
      component.m_bSigned = (offset || floating) ? 1 : 0;
    }
  }
  return ok;
}

void NiPixelFormat::SaveBinary(NiObjectStream& stream) const {
  stream.WriteValue(m_eFormat);
  stream.WriteValue(m_ucBitsPerPixel);
  stream.WriteValue(m_iRendererHint);
  stream.WriteValue(m_uiExtraData);
  stream.WriteValue(m_ucFlags);
  stream.WriteValue(m_eTiling);
  stream.WriteValue(m_ucExtraFlag);
  for (const ComponentDesc& component : m_akComponents) {
    stream.WriteValue(component.m_eKind);
    stream.WriteValue(component.m_eRepresentation);
    stream.WriteValue(component.m_ucBits);
    stream.WriteValue(component.m_bSigned);
  }
}
