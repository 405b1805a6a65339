#pragma once
// A texture whose image is a render target: the renderer draws into the
// texture's 2D buffer and the result is sampled like any other texture.
#include <cstdint>

#include "engine/main/render/Ni2DBuffer.h"
#include "engine/main/texture/NiTexture.h"

class NiRenderer;

class NiRenderedTexture : public NiTexture {
  NiDeclareType

      public :
      // Null without a renderer, for a size that is not a pair of non-zero
      // powers of two on a renderer without non-power-of-two support, or when
      // the renderer refuses to make the texture's data.
      static NiRenderedTexture*
      Create(std::uint32_t width, std::uint32_t height, NiRenderer* renderer,
             const FormatPrefs& prefs = FormatPrefs(), std::uint8_t flag = 0);

  ~NiRenderedTexture() override;

  // The buffer's size, 0 without a buffer.
  std::uint32_t GetWidth() const override;
  std::uint32_t GetHeight() const override;
  virtual Ni2DBuffer* GetBuffer() const { return m_spBuffer; }

  void AddDebugStrings(NiDebugStringList* strings) const override;

  // Whether a size may be used on a renderer with the capability flags.
  static bool IsSizeAllowed(std::uint32_t width, std::uint32_t height, std::uint32_t caps);

 protected:
  NiRenderedTexture() = default;

  Ni2DBufferPtr m_spBuffer;
};

using NiRenderedTexturePtr = NiPointer<NiRenderedTexture>;
