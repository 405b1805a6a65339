#pragma once
// The depth-stencil surface of a swap chain: made from the swap chain's
// presentation parameters (back-buffer size, automatic depth-stencil
// format and multisampling), since Direct3D gives only the device's first
// swap chain a depth-stencil surface of its own. It is released before a
// device reset and made again afterwards.
#include "engine/renderers/dx9/NiDX9DepthStencilBufferData.h"

class NiDX9SwapChainDepthStencilBufferData : public NiDX9DepthStencilBufferData {
 public:
  // Null when the parameters ask for no depth-stencil surface, name no
  // format or size, or the device cannot make the surface; `buffer`
  // receives the data, or a new depth-stencil buffer when null.
  static NiDX9SwapChainDepthStencilBufferData* Create(NiDX9Device& device, const NiDX9PresentParams& params,
                                                      Ni2DBuffer*& buffer);
  // A new surface from the kept parameters on the (reset) device.
  bool Recreate(NiDX9Device& device) override;
  const NiDX9PresentParams& GetPresentParams() const { return m_kParams; }

 private:
  using NiDX9DepthStencilBufferData::NiDX9DepthStencilBufferData;
  bool MakeSurface(NiDX9SurfaceDesc* desc);

  NiDX9PresentParams m_kParams;
};
