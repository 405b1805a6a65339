#pragma once
// A 2D surface the renderer draws into: its width and height and the
// renderer's data for the surface. Copies between buffers go to the
// current renderer.
#include <cstdint>

#include "engine/main/object/NiObject.h"
#include "engine/system/NiRefObject.h"

class NiPixelFormat;

class Ni2DBuffer : public NiObject {
  NiDeclareType

      public :
      // The renderer's data about a surface.
      class RendererData : public NiRefObject {
   public:
    // Whether the data carries a device surface.
    virtual bool HasSurface() const = 0;
    // The surface's pixel format (null when the data has none) and its
    // creation flags.
    virtual const NiPixelFormat* GetPixelFormat() const { return nullptr; }
    virtual std::uint32_t GetFlags() const { return 0; }
  };

  ~Ni2DBuffer() override;

  // A buffer without renderer data; null when memory runs out.
  static Ni2DBuffer* Create(std::uint32_t width, std::uint32_t height);
  // A buffer around existing renderer data, which it registers with the
  // renderer; null without data or surface.
  static Ni2DBuffer* CreateWithData(std::uint32_t width, std::uint32_t height, RendererData* data);

  std::uint32_t GetWidth() const { return m_uiWidth; }
  std::uint32_t GetHeight() const { return m_uiHeight; }
  RendererData* GetRendererData() const { return m_spRendererData; }
  void SetRendererData(RendererData* data) { m_spRendererData = data; }

  // Forwarded to the renderer when both buffers hold data; false otherwise.
  virtual bool FastCopy(Ni2DBuffer& destination, const void* sourceRect, std::uint32_t x, std::uint32_t y);
  virtual bool Copy(Ni2DBuffer& destination, const void* sourceRect, const void* destinationRect,
                    std::uint32_t filter);

  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  Ni2DBuffer() = default;

  std::uint32_t m_uiWidth = 0;
  std::uint32_t m_uiHeight = 0;
  NiPointer<RendererData> m_spRendererData;
};

using Ni2DBufferPtr = NiPointer<Ni2DBuffer>;
