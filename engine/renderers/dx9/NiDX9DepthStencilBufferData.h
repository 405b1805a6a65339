#pragma once
// The buffer data of a depth-stencil surface. It binds through the binding
// cache, tells whether its format has depth and stencil components, and
// unbinds itself from the device when it goes while bound.
#include "engine/renderers/dx9/NiDX92DBufferData.h"

class NiDX9DepthStencilBufferData : public NiDX92DBufferData {
 public:
  ~NiDX9DepthStencilBufferData() override;
  bool BindDepthStencil(NiDX9Device& device) override;
  bool HasDepth() const;
  bool HasStencil() const;

 protected:
  using NiDX92DBufferData::NiDX92DBufferData;
};
