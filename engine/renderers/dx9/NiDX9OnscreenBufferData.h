#pragma once
// The buffer data of a surface that is shown on screen.
#include "engine/renderers/dx9/NiDX92DBufferData.h"

class NiDX9OnscreenBufferData : public NiDX92DBufferData {
 protected:
  using NiDX92DBufferData::NiDX92DBufferData;
};
