#pragma once
// The base of every texture: a named object with the format preferences
// for the renderer's copy, the renderer's device data, and a place in the
// process-wide list of all live textures (guarded by its own lock).
#include <cstdint>

#include "engine/main/object/NiObjectNET.h"
#include "engine/system/NiMemObject.h"

class NiTexture : public NiObjectNET {
  NiDeclareType

      public :
      // The requested layout of the renderer's copy (the layouts of
      // NiDevImageConverter::PixelLayout), alpha format and mipmap mode.
      struct FormatPrefs {
    enum PixelLayout : std::uint32_t {
      PALETTIZED_8,
      HIGH_COLOR_16,
      TRUE_COLOR_32,
      COMPRESSED,
      BUMPMAP,
      PALETTIZED_4,
      PIX_DEFAULT,
      SINGLE_COLOR_8,
      SINGLE_COLOR_16,
      SINGLE_COLOR_32,
      DOUBLE_COLOR_32,
      DOUBLE_COLOR_64,
      FLOAT_COLOR_32,
      FLOAT_COLOR_64,
      FLOAT_COLOR_128,
      SINGLE_COLOR_4,
    };
    enum AlphaFormat : std::uint32_t { NONE, BINARY, SMOOTH, ALPHA_DEFAULT };
    enum MipFlag : std::uint32_t { NO, YES, MIP_DEFAULT };

    std::uint32_t m_ePixelLayout = PIX_DEFAULT;
    std::uint32_t m_eAlphaFmt = ALPHA_DEFAULT;
    std::uint32_t m_eMipMapped = MIP_DEFAULT;

    bool operator==(const FormatPrefs& o) const {
      return m_ePixelLayout == o.m_ePixelLayout && m_eAlphaFmt == o.m_eAlphaFmt &&
             m_eMipMapped == o.m_eMipMapped;
    }
  };

  // The renderer's device data of a texture, owned by the texture.
  class RendererData : public NiMemObject {
   public:
    RendererData(std::uint32_t width, std::uint32_t height) : m_uiWidth(width), m_uiHeight(height) {}
    virtual ~RendererData() = default;
    std::uint32_t GetWidth() const { return m_uiWidth; }
    std::uint32_t GetHeight() const { return m_uiHeight; }

   protected:
    std::uint32_t m_uiWidth;
    std::uint32_t m_uiHeight;
  };

  NiTexture();
  ~NiTexture() override;

  virtual std::uint32_t GetWidth() const;
  virtual std::uint32_t GetHeight() const;

  const FormatPrefs& GetFormatPreferences() const { return m_kFormatPrefs; }
  void SetFormatPreferences(const FormatPrefs& prefs) { m_kFormatPrefs = prefs; }
  RendererData* GetRendererData() const { return m_pkRendererData; }
  // Takes over the data, destroying what was there.
  void SetRendererData(RendererData* data);

  // "--- NiTexture ---" after the named-object lines.
  void AddDebugStrings(NiDebugStringList* strings) const override;

  // The list of all live textures: call `visit` for each, in creation
  // order, under the list's lock, until it returns true; that texture or
  // null is returned.
  using Visitor = bool (*)(NiTexture* texture, void* context);
  static NiTexture* FindInList(Visitor visit, void* context);
  static std::uint32_t GetListCount();

  // Whether textures whose mipmap preference is MIP_DEFAULT get mipmaps
  // when the renderer creates their data; off until the program says.
  static void SetMipmapByDefault(bool mipmap) { ms_bMipmapByDefault = mipmap; }
  static bool GetMipmapByDefault() { return ms_bMipmapByDefault; }

 protected:
  FormatPrefs m_kFormatPrefs;
  RendererData* m_pkRendererData = nullptr;

 private:
  NiTexture* m_pkPrev = nullptr;
  NiTexture* m_pkNext = nullptr;

  static inline bool ms_bMipmapByDefault = false;
};

using NiTexturePtr = NiPointer<NiTexture>;
