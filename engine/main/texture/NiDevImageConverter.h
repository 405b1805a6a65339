#pragma once
// The engine's full image converter: a list of image-file readers (asked
// from the head: scene files, TGA, SGI, DDS, BMP), conversion of pixel data
// between formats with byte swapping and block-compressed expansion, mipmap
// chains, bump maps, and the choice of a destination format from a
// texture's format preferences for each target platform.
#include <cstdint>

#include "engine/main/texture/DxtBlockExpander.h"
#include "engine/main/texture/ImageFileReader.h"
#include "engine/main/texture/NiImageConverter.h"
#include "engine/system/NiTPointerList.h"

class NiDevImageConverter : public NiImageConverter {
  NiDeclareType

      public :
      // The target platforms of FindDestinationFormat. Kinds 1 and 2 (and any
      // above 7) have no destination format.
      enum Platform : std::uint32_t {
        PLATFORM_ANY = 0,
        PLATFORM_WII = 3,  // palettes, intensity formats, big-endian 16-bit
        PLATFORM_DX9 = 4,
        PLATFORM_XENON = 5,  // big-endian floats, ARGB
        PLATFORM_D3D10 = 6,
        PLATFORM_PS3 = 7,
      };
  // Texture pixel layouts (format preferences); 6 is the default layout.
  enum PixelLayout : std::uint32_t {
    LAYOUT_PALETTIZED_8 = 0,
    LAYOUT_HIGH_COLOR_16 = 1,
    LAYOUT_TRUE_COLOR_32 = 2,
    LAYOUT_COMPRESSED = 3,
    LAYOUT_BUMPMAP = 4,
    LAYOUT_PALETTIZED_4 = 5,
    LAYOUT_DEFAULT = 6,
    LAYOUT_SINGLE_COLOR_8 = 7,
    LAYOUT_SINGLE_COLOR_16 = 8,
    LAYOUT_SINGLE_COLOR_32 = 9,
    LAYOUT_DOUBLE_COLOR_32 = 10,
    LAYOUT_DOUBLE_COLOR_64 = 11,
    LAYOUT_FLOAT_COLOR_32 = 12,
    LAYOUT_FLOAT_COLOR_64 = 13,
    LAYOUT_FLOAT_COLOR_128 = 14,
    LAYOUT_SINGLE_COLOR_4 = 15,
  };
  // Texture alpha formats (format preferences).
  enum AlphaFormat : std::uint32_t { ALPHA_NONE = 0, ALPHA_BINARY = 1, ALPHA_SMOOTH = 2 };

  // The readers BMP, DDS, SGI, TGA and scene files, each put at the head.
  NiDevImageConverter();
  ~NiDevImageConverter() override;

  bool CanReadImageFile(const char* path) override;
  bool ReadImageFileInfo(const char* path, NiPixelFormat& format, bool& mipmap, std::uint32_t& width,
                         std::uint32_t& height, std::uint32_t& faces) override;
  NiPixelData* ReadImageFile(const char* path, NiPixelData* existing) override;
  bool CanConvertPixelData(const NiPixelFormat& source, const NiPixelFormat& destination) override;
  NiPixelData* ConvertPixelData(NiPixelData& source, const NiPixelFormat& destination, NiPixelData* existing,
                                bool mipmap) override;

  // PAL4, PALA4, PAL8, PALA8, RGB24 or RGBA32.
  virtual bool IsBasicFormat(const NiPixelFormat& format);
  virtual bool IsBasicFormatWithAlpha(const NiPixelFormat& format);
  virtual bool IsBasicFormatWithoutAlpha(const NiPixelFormat& format);
  // The full mipmap chain (RGB24 or RGBA32) of a basic-format source, in
  // `existing` when it fits; null for other sources.
  virtual NiPixelData* GenerateMipmapLevels(NiPixelData& source, NiPixelData* existing);
  // A pixel-data object whose level i is read from paths[i] (level 0 may be
  // given as `firstLevel`); null when a level is missing or of another size.
  virtual NiPixelData* ReadMipmapChain(const char* const* paths, std::uint32_t count,
                                       NiPixelData* firstLevel);
  // Converts `level` (or every level for -1) of every face of the source
  // into `destination`, which must have the same size and face count.
  virtual bool ConvertPixelDataInto(NiPixelData& destination, const NiPixelData& source, std::int32_t level);
  // Height differences of an RGB24 or RGBA32 source as a bump map.
  virtual NiPixelData* GenerateBumpMap(const NiPixelData& source, const NiPixelFormat& format);
  // The reader is asked before every other; the converter owns it.
  virtual void AddReader(ImageFileReader* reader);
  // The destination format for a platform and a texture's pixel layout and
  // alpha format; false when the platform takes none.
  virtual bool FindDestinationFormat(std::uint32_t platform, std::uint32_t layout, std::uint32_t alphaFormat,
                                     const NiPixelFormat& source, NiPixelFormat& result);
  // The pixel data itself when it already has the chosen format, else a new
  // converted copy; null when no format is chosen or it cannot be made.
  virtual NiPixelData* ConvertToPreferredFormat(std::uint32_t platform, std::uint32_t layout,
                                                std::uint32_t alphaFormat, NiPixelData& data);
  NiTPointerList<ImageFileReader>& GetReaderList() { return m_kReaders; }

 protected:
  NiPixelFormat FormatForWii(std::uint32_t layout, std::uint32_t alpha, const NiPixelFormat& s);
  NiPixelFormat FormatForDX9(std::uint32_t layout, std::uint32_t alpha, const NiPixelFormat& s);
  NiPixelFormat FormatForXenon(std::uint32_t layout, std::uint32_t alpha, const NiPixelFormat& s);
  NiPixelFormat FormatForD3D10(std::uint32_t layout, std::uint32_t alpha, const NiPixelFormat& s);
  NiPixelFormat FormatForPS3(std::uint32_t layout, std::uint32_t alpha, const NiPixelFormat& s);

 private:
  // Copies `path` standardised into `out` and its extension into
  // `extension`; false when the path is too long.
  static bool PreparePath(const char* path, char* out, char* extension);

  DxtBlockExpander m_kExpander;
  NiTPointerList<ImageFileReader> m_kReaders;
};
