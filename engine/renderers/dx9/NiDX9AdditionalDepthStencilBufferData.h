#pragma once
// A depth-stencil surface the renderer makes for a depth-stencil buffer of
// the engine. Every one is in a process-wide list while it lives, so that
// a device reset can release and remake them all.
#include <cstdint>

#include "engine/main/render/NiDepthStencilBuffer.h"
#include "engine/renderers/dx9/NiDX9DepthStencilBufferData.h"

class NiDX9Renderer;

class NiDX9AdditionalDepthStencilBufferData : public NiDX9DepthStencilBufferData {
 public:
  ~NiDX9AdditionalDepthStencilBufferData() override;
  // Null (and the buffer left without data) for a format the device does
  // not take as a depth-stencil surface.
  static NiDX9AdditionalDepthStencilBufferData* Create(NiDX9Renderer& renderer, NiDepthStencilBuffer& buffer,
                                                       const NiPixelFormat* format,
                                                       std::uint16_t multiSample);
  bool Recreate(NiDX9Device& device) override;

  static std::uint32_t GetLiveCount();
  static void ShutdownAll();
  static void RecreateAll(NiDX9Device& device);

 private:
  explicit NiDX9AdditionalDepthStencilBufferData(NiDX9Renderer& renderer);
  bool MakeSurface(NiDX9Device& device);

  NiDX9Renderer* m_pkRenderer;
  std::uint32_t m_uiFormat = 0;
};
