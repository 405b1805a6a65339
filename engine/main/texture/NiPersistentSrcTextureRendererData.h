#pragma once
// A texture's pixels already converted for one target platform, so that a
// scene file can carry ready-to-upload data beside its source texture. One
// block holds the pixels of every face, then the level widths, heights and
// offsets (the last offset is the face size). The renderers derive their
// own classes and may register their own loader under this class name.
#include <cstdint>

#include "engine/main/object/NiObject.h"
#include "engine/main/texture/NiPalette.h"
#include "engine/main/texture/NiPixelFormat.h"

class NiPersistentSrcTextureRendererData : public NiObject {
  NiDeclareType

      public : enum PlatformID : std::uint32_t {
        NI_ANY = 0,
        NI_XENON = 1,
        NI_PS3 = 2,
        NI_DX9 = 3,
        NI_WII = 4,
        NI_D3D10 = 5,
        NI_NUM_PLATFORM_IDS = 6,
      };

  NiPersistentSrcTextureRendererData() = default;
  ~NiPersistentSrcTextureRendererData() override;

  // Allocates the block for `levels` levels of `faces` faces of `faceSize`
  // bytes; false when it cannot be had.
  virtual bool AllocateData(std::uint32_t levels, std::uint32_t faces, std::uint32_t faceSize);
  virtual void FreeData();

  const NiPixelFormat& GetPixelFormat() const { return m_kPixelFormat; }
  void SetPixelFormat(const NiPixelFormat& format) { m_kPixelFormat = format; }
  NiPalette* GetPalette() const { return m_spPalette; }
  void SetPalette(NiPalette* palette) { m_spPalette = palette; }
  std::uint32_t GetNumMipmapLevels() const { return m_uiMipmapLevels; }
  std::uint32_t GetNumFaces() const { return m_uiFaces; }
  std::uint32_t GetPixelStride() const { return m_uiPixelStride; }
  void SetPixelStride(std::uint32_t stride) { m_uiPixelStride = stride; }
  std::uint32_t GetWidth(std::uint32_t level = 0) const;
  std::uint32_t GetHeight(std::uint32_t level = 0) const;
  std::uint32_t GetOffset(std::uint32_t level) const;
  std::uint32_t GetFaceSize() const;
  std::uint32_t GetPadSize() const { return m_uiPadOffsetInBytes; }
  std::uint32_t GetTargetPlatform() const { return m_eTargetPlatform; }
  void SetTargetPlatform(std::uint32_t platform) { m_eTargetPlatform = platform; }
  std::uint8_t* GetPixels(std::uint32_t level = 0, std::uint32_t face = 0);
  // Fills the level table after AllocateData.
  void SetLevel(std::uint32_t level, std::uint32_t width, std::uint32_t height, std::uint32_t offset);

  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
  // Puts the base class's loader back under the class name.
  static void RestoreLoader();

 protected:
  std::uint32_t m_auiReserved[3] = {};
  NiPixelFormat m_kPixelFormat;
  std::uint8_t* m_pucPixels = nullptr;
  std::uint32_t* m_puiWidth = nullptr;
  std::uint32_t* m_puiHeight = nullptr;
  std::uint32_t* m_puiOffsetInBytes = nullptr;
  // Streamed from 20.2.0.6; older files give the face size.
  std::uint32_t m_uiPadOffsetInBytes = 0;
  std::uint32_t m_uiMipmapLevels = 0;
  std::uint32_t m_uiPixelStride = 0;
  std::uint32_t m_uiFaces = 0;
  std::uint32_t m_eTargetPlatform = NI_ANY;
  NiPalettePtr m_spPalette;
};

using NiPersistentSrcTextureRendererDataPtr = NiPointer<NiPersistentSrcTextureRendererData>;
