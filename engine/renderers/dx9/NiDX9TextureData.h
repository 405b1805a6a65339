#pragma once
// The base of the Direct3D 9 data of every engine texture: the renderer,
// the Direct3D texture (one reference), its level count, its pixel format
// and the kind of texture (1 source, 2 rendered, 4 dynamic). It also holds
// the two format choices the renderer makes for textures: the closest
// supported format for a format request, and the format a source image is
// converted to for upload.
#include <cstdint>

#include "engine/main/texture/NiPixelFormat.h"
#include "engine/main/texture/NiTexture.h"
#include "engine/renderers/dx9/NiDX9Device.h"

class NiDX9Renderer;

class NiDX9TextureData : public NiTexture::RendererData {
 public:
  static constexpr std::uint16_t TEXTURETYPE_SOURCE = 1;
  static constexpr std::uint16_t TEXTURETYPE_RENDERED = 2;
  static constexpr std::uint16_t TEXTURETYPE_DYNAMIC = 4;

  ~NiDX9TextureData() override;

  NiDX9Renderer* GetRenderer() const { return m_pkRenderer; }
  NiTexture* GetTexture() const { return m_pkTexture; }
  NiDX9Handle GetD3DTexture() const { return m_pkD3DTexture; }
  std::uint16_t GetLevels() const { return m_usLevels; }
  std::uint16_t GetTextureType() const { return m_usTextureType; }
  const NiPixelFormat& GetPixelFormat() const { return m_kPixelFormat; }
  // The renderer's texture-format index of the pixel format (0 for one
  // made from a Direct3D format, 22 for none).
  std::uint32_t GetFormatIndex() const { return m_uiFormatIndex; }

  // Takes the level count, size and format of a Direct3D texture; false
  // for a palettised one.
  virtual bool InitializeFromD3DTexture(NiDX9Handle texture);

  // The closest format of a table for a request; null when none fits.
  static const NiPixelFormat* FindClosestPixelFormat(const NiTexture::FormatPrefs& prefs,
                                                     const NiDX9Renderer& renderer, std::uint32_t table,
                                                     std::uint32_t* index = nullptr);
  // The format of a table (plain textures unless told) a source image of
  // `source` is converted to; null when none fits.
  static const NiPixelFormat* FindSourcePixelFormat(const NiPixelFormat& source,
                                                    const NiTexture::FormatPrefs& prefs,
                                                    const NiDX9Renderer& renderer,
                                                    std::uint32_t* index = nullptr, std::uint32_t table = 0);

  // Detaches and deletes the Direct3D 9 data of every live texture.
  static void PurgeAllRendererData(NiDX9Renderer* renderer);
  // The scene-file loader of persistent texture data: the Direct3D 9
  // form while a renderer lives, the engine's own otherwise.
  static void RegisterPersistentLoader();
  static void RestorePersistentLoader();

 protected:
  NiDX9TextureData(NiTexture* texture, NiDX9Renderer* renderer, std::uint16_t type);
  // Takes over a Direct3D texture reference (releasing the old one).
  void SetD3DTexture(NiDX9Handle texture);
  void SetSize(std::uint32_t width, std::uint32_t height) {
    m_uiWidth = width;
    m_uiHeight = height;
  }

  NiTexture* m_pkTexture;
  NiDX9Renderer* m_pkRenderer;
  NiDX9Handle m_pkD3DTexture = nullptr;
  std::uint16_t m_usLevels = 0;
  std::uint16_t m_usTextureType;
  NiPixelFormat m_kPixelFormat;
  std::uint32_t m_uiFormatIndex = 22;
};
