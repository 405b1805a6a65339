#include "engine/renderers/dx9/NiDX9ImplicitBufferData.h"

NiDX9ImplicitBufferData* NiDX9ImplicitBufferData::Create(NiDX9Device& device,
                                                         const NiDX9PresentParams& params,
                                                         Ni2DBuffer*& buffer, std::uint32_t maxBuffers,
                                                         bool independentBitDepths) {
  auto* data = new NiDX9ImplicitBufferData(&device);
  data->m_kParams = params;
  NiDX9SurfaceDesc desc;
  if (dx9::Failed(device.GetRenderTarget(0, data->m_pkSurface)) || !data->ReadSurface(&desc)) {
    delete data;
    return nullptr;
  }
  if (!HasLimits()) SetLimits(maxBuffers > 0 ? maxBuffers - 1 : 0, independentBitDepths);
  data->AttachTo(buffer, desc, false);
  return data;
}

bool NiDX9ImplicitBufferData::DisplayFrame() {
  return m_pkDevice != nullptr && !dx9::Failed(m_pkDevice->Present());
}

bool NiDX9ImplicitBufferData::Recreate(NiDX9Device& device) {
  if (m_pkSurface != nullptr) Shutdown();
  ForgetBoundRenderTarget(0);
  SetBoundDepthStencil(nullptr);
  m_pkDevice = &device;
  NiDX9SurfaceDesc desc;
  if (dx9::Failed(device.GetRenderTarget(0, m_pkSurface)) || !ReadSurface(&desc)) {
    ReleaseReferences();
    return false;
  }
  return true;
}
