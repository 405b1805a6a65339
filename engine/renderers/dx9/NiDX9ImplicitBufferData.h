#pragma once
// The device's own back buffer: presenting it shows the frame. It keeps
// the presentation parameters the device was made or last reset with.
#include "engine/renderers/dx9/NiDX9OnscreenBufferData.h"

class NiDX9ImplicitBufferData : public NiDX9OnscreenBufferData {
 public:
  // Null when the device has no render target 0. The first one sets the
  // binding cache's limits from the two values given.
  static NiDX9ImplicitBufferData* Create(NiDX9Device& device, const NiDX9PresentParams& params,
                                         Ni2DBuffer*& buffer, std::uint32_t maxBuffers,
                                         bool independentBitDepths);
  bool CanDisplayFrame() const override { return true; }
  bool DisplayFrame() override;
  bool Recreate(NiDX9Device& device) override;
  NiDX9PresentParams& GetPresentParams() { return m_kParams; }

 private:
  using NiDX9OnscreenBufferData::NiDX9OnscreenBufferData;
  NiDX9PresentParams m_kParams;
};
