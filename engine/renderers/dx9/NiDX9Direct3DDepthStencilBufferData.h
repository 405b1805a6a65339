#pragma once
// The buffer data of a depth-stencil surface made by the caller. The data
// holds one reference to the surface; its owner may drop the surface and
// attach another one later (a shadow pass swaps its depth surfaces so).
#include "engine/renderers/dx9/NiDX9DepthStencilBufferData.h"

class NiDX9Direct3DDepthStencilBufferData : public NiDX9DepthStencilBufferData {
 public:
  // Null when the surface is null or cannot be described; `buffer`
  // receives the data, or a new depth-stencil buffer of the surface's size
  // when null.
  static NiDX9Direct3DDepthStencilBufferData* Create(NiDX9Device& device, NiDX9Handle surface,
                                                     Ni2DBuffer*& buffer);
  // Releases the surface and its pixel format (unbinding it first when it
  // is the device's depth-stencil surface).
  void DropSurface();
  // Takes a reference to another surface and rebuilds the pixel format
  // from its description; false (and no surface) when it cannot be
  // described.
  bool AttachSurface(NiDX9Handle surface);

 private:
  using NiDX9DepthStencilBufferData::NiDX9DepthStencilBufferData;
};
