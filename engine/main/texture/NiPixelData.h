#pragma once
// The pixels of an image: every mipmap level of one face, or of six faces
// for a cube map, in one block described by a pixel format and, for
// palettised formats, a palette. The block holds, in order, the pixels of
// all faces (face i starts at i times the face size), the level widths, the
// level heights and the level offsets (levels + 1 entries, the last being
// the face size).
#include <cstdint>

#include "engine/main/object/NiObject.h"
#include "engine/main/texture/NiPalette.h"
#include "engine/main/texture/NiPixelFormat.h"

class NiPixelData : public NiObject {
  NiDeclareType

      public :
      // The allocation hint of pixel blocks.
      static constexpr std::uint32_t kPixelBlockHint = 0x40020000;
  // The largest pixel block a pixel-data object takes (sizes are 32-bit).
  static constexpr std::uint64_t kMaxBlockSize = 0x7FFFFFFF;

  // `levels` 0 asks for the full mipmap chain. When the block cannot be had
  // (no memory, or a size beyond kMaxBlockSize) the object holds no pixels:
  // check GetPixels() before use.
  NiPixelData(std::uint32_t width, std::uint32_t height, const NiPixelFormat& format,
              std::uint32_t levels = 1, std::uint32_t faces = 1);
  // A copy with its own palette copy and pixels.
  NiPixelData(const NiPixelData& other);
  ~NiPixelData() override;
  NiPixelData& operator=(const NiPixelData&) = delete;

  // 0 when either size is 0; otherwise one level more than the binary
  // logarithm of the larger size.
  static std::uint32_t ComputeMipmapLevels(std::uint32_t width, std::uint32_t height);

  const NiPixelFormat& GetPixelFormat() const { return m_kPixelFormat; }
  NiPalette* GetPalette() const { return m_spPalette; }
  void SetPalette(NiPalette* palette) { m_spPalette = palette; }

  std::uint32_t GetNumMipmapLevels() const { return m_uiMipmapLevels; }
  std::uint32_t GetNumFaces() const { return m_uiFaces; }
  // 0 for compressed and sub-byte formats.
  std::uint32_t GetPixelStride() const { return m_uiPixelStride; }
  std::uint32_t GetWidth(std::uint32_t level = 0) const;
  std::uint32_t GetHeight(std::uint32_t level = 0) const;
  // Byte offset of a level within a face.
  std::uint32_t GetOffset(std::uint32_t level) const;
  std::uint32_t GetSizeInBytes(std::uint32_t level = 0) const;
  std::uint32_t GetFaceSizeInBytes() const;
  std::uint32_t GetTotalSizeInBytes() const { return GetFaceSizeInBytes() * m_uiFaces; }

  // The first byte of a level of a face; null without a block or for a
  // level or face out of range.
  std::uint8_t* GetPixels(std::uint32_t level = 0, std::uint32_t face = 0);
  const std::uint8_t* GetPixels(std::uint32_t level = 0, std::uint32_t face = 0) const;

  std::uint32_t GetRevisionID() const { return m_uiRevisionID; }
  void MarkAsChanged() { ++m_uiRevisionID; }

  // Reverses the bytes of every pixel unit in place and toggles the
  // format's little-endian flag; false, changing nothing, when the format
  // has no single unit size (16, 32 or 64 bits).
  bool SwapPixelBytes();

  // The format, the palette link, the level table, the face size and count
  // and the pixels. A level table that does not describe the format's own
  // layout (or has more than kMaxLoadedLevels levels) fails the load.
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static constexpr std::uint32_t kMaxLoadedLevels = 16;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 protected:
  // The empty object of the create function: no block.
  NiPixelData();

 private:
  // Sets the level arrays' sizes in a fresh block for `levels` levels of
  // `width` by `height`; false when the block cannot be had.
  bool AllocateBlock(std::uint32_t width, std::uint32_t height, std::uint32_t levels, std::uint32_t faces);
  // Allocates a block for the given face size and level count; the arrays
  // point into it. False when it cannot be had.
  bool AllocateRaw(std::uint32_t faceSize, std::uint32_t levels, std::uint32_t faces);
  void FreeBlock();

  NiPixelFormat m_kPixelFormat;
  NiPalettePtr m_spPalette;
  std::uint8_t* m_pucPixels = nullptr;
  std::uint32_t* m_puiWidth = nullptr;
  std::uint32_t* m_puiHeight = nullptr;
  std::uint32_t* m_puiOffsetInBytes = nullptr;
  std::uint32_t m_uiMipmapLevels = 0;
  std::uint32_t m_uiPixelStride = 0;
  std::uint32_t m_uiRevisionID = 1;
  std::uint32_t m_uiFaces = 0;
};

using NiPixelDataPtr = NiPointer<NiPixelData>;
