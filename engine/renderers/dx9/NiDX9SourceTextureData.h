#pragma once
// The Direct3D 9 data of a source texture: it chooses a device format,
// converts the pixels (or takes ready persistent data), makes a managed
// texture with its mipmap levels, dropping the top `skip` levels, copies
// every level in, and uploads again when the pixels change. A texture that
// cannot be made shows the engine's replacement image for its reason.
#include <cstdint>

#include "engine/main/texture/NiPixelData.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/renderers/dx9/NiDX9TextureData.h"

class NiDX9PersistentSrcTextureRendererData;

class NiDX9SourceTextureData : public NiDX9TextureData {
 public:
  // Reasons of the replacement image.
  static constexpr std::uint32_t kErrorBadFormat = 0x80000004u;
  static constexpr std::uint32_t kErrorFileNotFound = 0x80000005u;
  static constexpr std::uint32_t kErrorBadDimensions = 0x80000006u;
  static constexpr std::uint32_t kErrorFileFormatNotSupported = 0x80000007u;
  static constexpr std::uint32_t kErrorFileLoadFailed = 0x80000008u;

  // The data of the texture, registered as its renderer data; null only
  // when not even the replacement image can be made.
  static NiDX9SourceTextureData* Create(NiSourceTexture& texture, NiDX9Renderer& renderer);

  bool IsReplacement() const { return m_bReplacement; }
  std::uint32_t GetReplacementReason() const { return m_uiReplacementReason; }
  bool IsMipmapped() const { return m_bMipmap; }
  std::uint32_t GetSizeInBytes() const { return m_uiSizeInBytes; }
  std::uint32_t GetSkippedLevels() const { return m_uiSkippedLevels; }
  // Uploads again when the texture's pixels or palette changed since the
  // last upload (never for the replacement image).
  void Update();

  // Takes the level count, size, format and byte size of a Direct3D
  // texture made elsewhere; false for a palettised one.
  bool InitializeFromD3DTexture(NiDX9Handle texture) override;

  // Top levels dropped from every source texture made from now on.
  static void SetSkipLevels(std::uint16_t levels) { ms_usSkipLevels = levels; }
  static std::uint16_t GetSkipLevels() { return ms_usSkipLevels; }

  // Copies rows of `rows` rows of `rowBytes` each from `source` into a
  // locked level of pitch `pitch`, row by row when the pitch differs.
  static void CopyRows(std::uint8_t* destination, std::int32_t pitch, const std::uint8_t* source,
                       std::uint32_t rowBytes, std::uint32_t rows);
  // Copies rows of 32-bit pixels whose four 8-bit channels are the
  // source's in another byte order (`order[i]` is the source byte of
  // destination byte i); false when the two formats are not such a pair.
  static bool GetByteOrder(const NiPixelFormat& source, const NiPixelFormat& destination,
                           std::uint8_t order[4]);
  static void CopyRowsReordered(std::uint8_t* destination, std::int32_t pitch, const std::uint8_t* source,
                                std::uint32_t width, std::uint32_t rows, const std::uint8_t order[4]);
  // Rows and bytes per row of a level of the format.
  static void GetLevelLayout(const NiPixelFormat& format, std::uint32_t stride, std::uint32_t width,
                             std::uint32_t height, std::uint32_t& rowBytes, std::uint32_t& rows);

 private:
  NiDX9SourceTextureData(NiSourceTexture& texture, NiDX9Renderer& renderer);
  bool UploadPixelData(NiPixelData& pixels, const NiPixelFormat& format);
  // Makes the texture and copies the levels of `pixels` in (reordering
  // bytes when `order` is given).
  bool UploadLevels(NiPixelData& pixels, const NiPixelFormat& format, const std::uint8_t* order);
  bool UploadPersistent(NiDX9PersistentSrcTextureRendererData& data);
  // Has D3DX read a ".bmp", ".tga" or ".dds" file straight into a texture
  // of the file's kind (plain, cube or volume); false when the file is not
  // one of those, cannot be read, or is refused (a bump-map request takes
  // only bump formats).
  bool LoadDirect(const char* fileName);
  void ShowReplacement(std::uint32_t reason);
  bool CheckDimensions(std::uint32_t width, std::uint32_t height) const;

  NiSourceTexture* m_pkSource;
  bool m_bReplacement = false;
  bool m_bMipmap = false;
  std::uint32_t m_uiReplacementReason = 0;
  std::uint32_t m_uiSizeInBytes = 0;
  std::uint32_t m_uiSkippedLevels = 0;
  std::uint32_t m_uiPixelRevision = 0;
  std::uint32_t m_uiPaletteRevision = 0;
  NiPalettePtr m_spPalette;

  static std::uint16_t ms_usSkipLevels;
};
