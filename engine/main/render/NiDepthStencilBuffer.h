#pragma once
// The depth and stencil form of a 2D buffer; its renderer data is made from
// a depth-stencil pixel format (format code 15).
#include <cstdint>

#include "engine/main/render/Ni2DBuffer.h"
#include "engine/main/texture/NiPixelFormat.h"

class NiRenderer;

class NiDepthStencilBuffer : public Ni2DBuffer {
  NiDeclareType

      public :
      // Null for a format that is not a depth-stencil format, or when the
      // renderer cannot make the buffer.
      static NiDepthStencilBuffer*
      Create(std::uint32_t width, std::uint32_t height, const NiPixelFormat& format, std::uint32_t flags = 0);
  // A depth-stencil buffer that suits the colour buffer, made by the
  // renderer; null without a renderer or when none fits.
  static NiDepthStencilBuffer* CreateCompatible(const Ni2DBuffer* buffer, NiRenderer* renderer);
  static NiDepthStencilBuffer* CreateWithData(std::uint32_t width, std::uint32_t height, RendererData* data);

  // True at once with data; otherwise the renderer decides, and without a
  // renderer it is true.
  virtual bool CreateRendererData(const NiPixelFormat& format, std::uint32_t flags);

  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  NiDepthStencilBuffer() = default;
};

using NiDepthStencilBufferPtr = NiPointer<NiDepthStencilBuffer>;
