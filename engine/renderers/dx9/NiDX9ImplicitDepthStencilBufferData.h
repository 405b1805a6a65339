#pragma once
// The device's own depth-stencil surface.
#include "engine/renderers/dx9/NiDX9DepthStencilBufferData.h"

class NiDX9ImplicitDepthStencilBufferData : public NiDX9DepthStencilBufferData {
 public:
  // Null when the device has no depth-stencil surface.
  static NiDX9ImplicitDepthStencilBufferData* Create(NiDX9Device& device, Ni2DBuffer*& buffer);
  bool Recreate(NiDX9Device& device) override;

 private:
  using NiDX9DepthStencilBufferData::NiDX9DepthStencilBufferData;
};
