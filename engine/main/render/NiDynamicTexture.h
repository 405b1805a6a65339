#pragma once
// A texture whose texels the application writes through a lock. The
// renderer makes and keeps the device texture; the requested size stands
// until it exists.
#include <cstdint>

#include "engine/main/texture/NiTexture.h"

class NiDynamicTexture : public NiTexture {
  NiDeclareType

      public :
      // Uses the current renderer; null without one, for a size it cannot
      // take (see NiRenderedTexture::IsSizeAllowed) or when it refuses.
      static NiDynamicTexture*
      Create(std::uint32_t width, std::uint32_t height, const FormatPrefs& prefs = FormatPrefs(),
             std::uint8_t flag = 0);

  ~NiDynamicTexture() override = default;

  // The renderer data's size when it exists, else the requested size.
  std::uint32_t GetWidth() const override;
  std::uint32_t GetHeight() const override;
  // The texels, with `pitch` set to the bytes per row (0 and null when the
  // renderer cannot lock).
  virtual void* Lock(std::uint32_t& pitch);
  virtual bool UnLock();

  std::uint32_t GetRequestedWidth() const { return m_uiWidth; }
  std::uint32_t GetRequestedHeight() const { return m_uiHeight; }
  std::uint8_t GetFlag() const { return m_ucFlag; }

  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  NiDynamicTexture() = default;

  std::uint32_t m_uiWidth = 0;
  std::uint32_t m_uiHeight = 0;
  std::uint8_t m_ucFlag = 0;
};

using NiDynamicTexturePtr = NiPointer<NiDynamicTexture>;
