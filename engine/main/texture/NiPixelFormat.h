#pragma once
// The description of a pixel layout, component by component. A value
// record: formats are copied and compared by value, and a set of predefined
// formats lives in static storage. For packed layouts the components are
// listed from the lowest bits of the pixel word upward; the first empty
// component ends the list.
#include <cstdint>

class NiObjectStream;

class NiPixelFormat {
 public:
  enum Format : std::uint32_t {
    FORMAT_RGB = 0,
    FORMAT_RGBA = 1,
    FORMAT_PAL = 2,
    FORMAT_PALALPHA = 3,
    FORMAT_DXT1 = 4,
    FORMAT_DXT3 = 5,
    FORMAT_DXT5 = 6,
    FORMAT_BUMP = 8,
    FORMAT_BUMPLUMA = 9,
    FORMAT_RENDERERSPECIFIC = 10,
    FORMAT_ONE_CHANNEL = 11,
    FORMAT_TWO_CHANNEL = 12,
    FORMAT_DEPTH_STENCIL = 15,
    FORMAT_UNKNOWN = 16,
    FORMAT_BUMPLUMA_ALT = 17,
  };

  enum Component : std::uint32_t {
    COMP_RED = 0,
    COMP_GREEN = 1,
    COMP_BLUE = 2,
    COMP_ALPHA = 3,
    COMP_COMPRESSED = 4,
    COMP_OFFSET_U = 5,
    COMP_OFFSET_V = 6,
    COMP_OFFSET_W = 7,
    COMP_OFFSET_Q = 8,
    COMP_LUMA = 9,
    COMP_HEIGHT = 10,
    COMP_UNUSED = 14,
    COMP_INTENSITY = 15,
    COMP_INDEX = 16,
    COMP_DEPTH = 17,
    COMP_STENCIL = 18,
    COMP_EMPTY = 19,
  };

  enum Representation : std::uint32_t {
    REP_NORM_INT = 0,
    REP_HALF = 1,
    REP_FLOAT = 2,
    REP_INDEX = 3,
    REP_COMPRESSED = 4,
    REP_UNKNOWN = 5,
    REP_INT = 6,
  };

  // Bits of the mask of Matches.
  enum MatchBits : std::uint32_t {
    MATCH_LAYOUT = 0x01,  // flag bits 1..7, bits per pixel, the four components
    MATCH_EXTRA_FLAG = 0x02,
    MATCH_ENDIAN = 0x04,  // flag bit 0
    MATCH_TILING = 0x08,
    MATCH_HINT = 0x10,  // renderer hints (-1 matches any)
    MATCH_FORMAT = 0x20,
    MATCH_ALL = 0x3F,
  };

  static constexpr std::uint32_t kComponents = 4;
  static constexpr std::uint8_t kLittleEndianFlag = 0x01;

  struct ComponentDesc {
    std::uint32_t m_eKind;
    std::uint32_t m_eRepresentation;
    std::uint8_t m_ucBits;
    std::uint8_t m_bSigned;
  };

  // Palettised 8 bits, little-endian, no renderer hint.
  constexpr NiPixelFormat()
      : m_akComponents{{COMP_INDEX, REP_INDEX, 8, 0},
                       {COMP_EMPTY, REP_UNKNOWN, 0, 0},
                       {COMP_EMPTY, REP_UNKNOWN, 0, 0},
                       {COMP_EMPTY, REP_UNKNOWN, 0, 0}} {}

  // Every field; the predefined formats are built with this one.
  constexpr NiPixelFormat(std::uint32_t format, std::uint8_t bitsPerPixel, std::uint32_t tiling,
                          bool littleEndian, std::int32_t rendererHint, std::uint8_t extraFlag,
                          ComponentDesc c0, ComponentDesc c1, ComponentDesc c2, ComponentDesc c3)
      : m_ucFlags(littleEndian ? kLittleEndianFlag : 0),
        m_ucBitsPerPixel(bitsPerPixel),
        m_ucExtraFlag(extraFlag),
        m_eFormat(format),
        m_eTiling(tiling),
        m_iRendererHint(rendererHint),
        m_akComponents{c0, c1, c2, c3} {}

  // A format from its code and four components (kind, representation,
  // bits); bits per pixel is the sum of the four bit counts.
  NiPixelFormat(std::uint32_t format, std::uint32_t kind0, std::uint32_t rep0, std::uint8_t bits0,
                std::uint32_t kind1, std::uint32_t rep1, std::uint8_t bits1, std::uint32_t kind2,
                std::uint32_t rep2, std::uint8_t bits2, std::uint32_t kind3, std::uint32_t rep3,
                std::uint8_t bits3);

  // A little-endian normalised-integer layout from channel masks.
  static NiPixelFormat FromMasks(std::uint8_t bitsPerPixel, std::uint32_t red, std::uint32_t green,
                                 std::uint32_t blue, std::uint32_t alpha);
  // The predefined format that matches an old file's code and masks; an
  // unknown combination gets the code FORMAT_UNKNOWN.
  static NiPixelFormat FromLegacyMasks(std::uint32_t format, std::uint8_t bitsPerPixel, std::uint32_t red,
                                       std::uint32_t green, std::uint32_t blue, std::uint32_t alpha);

  // Everything but the extra flag and the extra data; renderer hints match
  // when equal or when either is -1.
  bool operator==(const NiPixelFormat& other) const;
  bool operator!=(const NiPixelFormat& other) const { return !(*this == other); }
  // Compares only what `mask` (MatchBits) selects.
  bool Matches(const NiPixelFormat& other, std::uint32_t mask) const;

  std::uint32_t GetFormat() const { return m_eFormat; }
  void SetFormat(std::uint32_t format) { m_eFormat = format; }
  std::uint8_t GetBitsPerPixel() const { return m_ucBitsPerPixel; }
  std::uint8_t GetFlags() const { return m_ucFlags; }
  bool GetLittleEndian() const { return (m_ucFlags & kLittleEndianFlag) != 0; }
  void SetLittleEndian(bool little) {
    m_ucFlags = static_cast<std::uint8_t>(little ? (m_ucFlags | kLittleEndianFlag)
                                                 : (m_ucFlags & ~kLittleEndianFlag));
  }
  std::uint8_t GetExtraFlag() const { return m_ucExtraFlag; }
  std::uint32_t GetTiling() const { return m_eTiling; }
  std::int32_t GetRendererHint() const { return m_iRendererHint; }
  std::uint32_t GetExtraData() const { return m_uiExtraData; }
  const ComponentDesc& GetComponent(std::uint32_t index) const { return m_akComponents[index]; }

  bool IsCompressed() const {
    return m_eFormat == FORMAT_DXT1 || m_eFormat == FORMAT_DXT3 || m_eFormat == FORMAT_DXT5;
  }
  bool IsPalettized() const { return m_eFormat == FORMAT_PAL || m_eFormat == FORMAT_PALALPHA; }

  // The mask of a component kind within the pixel word (components are
  // packed from the lowest bits upward, up to the first empty one); 0 when
  // the layout has no such component or the position passes 32 bits.
  std::uint32_t GetMask(std::uint32_t kind) const;
  // The bit count of a component kind; 0 when absent.
  std::uint8_t GetBits(std::uint32_t kind) const;
  // True when a component of that kind with a non-zero bit count exists.
  bool HasComponent(std::uint32_t kind) const { return GetBits(kind) != 0; }

  // Stream forms. Files up to 10.3.0.2 hold a code and four masks; later
  // files hold the fields, with the extra flag and per-component signed
  // bytes that count from 20.3.0.4. Saving writes the newest form.
  bool LoadBinary(NiObjectStream& stream);
  void SaveBinary(NiObjectStream& stream) const;

  // The predefined formats (little-endian, tiling 0, no renderer hint
  // unless the name ends in BE or the format is a renderer's).
  static const NiPixelFormat PAL4;
  static const NiPixelFormat PALA4;
  static const NiPixelFormat PAL8;
  static const NiPixelFormat PALA8;
  static const NiPixelFormat RGB24;
  static const NiPixelFormat BGR24;
  static const NiPixelFormat RGBA32;
  static const NiPixelFormat BGRA32;
  static const NiPixelFormat BGR565;
  static const NiPixelFormat RGBA5551;
  static const NiPixelFormat BGRA5551;
  static const NiPixelFormat BGRA4444;
  static const NiPixelFormat BGRA4443;
  static const NiPixelFormat DXT1;
  static const NiPixelFormat DXT3;
  static const NiPixelFormat DXT5;
  static const NiPixelFormat BUMP16;
  static const NiPixelFormat BUMPLUMA32;
  static const NiPixelFormat BUMPLUMA32_ALT;  // the code-17 layout
  static const NiPixelFormat BGRX32;
  static const NiPixelFormat ARGB32;
  static const NiPixelFormat A8;
  static const NiPixelFormat L8;
  static const NiPixelFormat I8;
  static const NiPixelFormat I4;
  static const NiPixelFormat IA8;
  static const NiPixelFormat IA4;
  static const NiPixelFormat RGBA128F;
  static const NiPixelFormat RGBA64H;
  static const NiPixelFormat RG64F;
  static const NiPixelFormat RG32H;
  static const NiPixelFormat R32F;
  static const NiPixelFormat R16H;
  static const NiPixelFormat BGR565BE;
  static const NiPixelFormat BGRA4443BE;
  static const NiPixelFormat RGBA64HBE;
  static const NiPixelFormat RGBA128FBE;
  static const NiPixelFormat RGBA32BE;
  static const NiPixelFormat BGRA5551BE;
  static const NiPixelFormat RGBA1010102;
  static const NiPixelFormat D24S8;
  static const NiPixelFormat D16;

 private:
  std::uint8_t m_ucFlags = kLittleEndianFlag;
  std::uint8_t m_ucBitsPerPixel = 8;
  std::uint8_t m_ucExtraFlag = 0;
  std::uint32_t m_eFormat = FORMAT_PAL;
  std::uint32_t m_eTiling = 0;
  std::int32_t m_iRendererHint = -1;
  std::uint32_t m_uiExtraData = 0;
  ComponentDesc m_akComponents[kComponents];
};
